/*
 * Turns the environment's text into the write-lock release code, or into nothing when that text is
 * invalid.
 */
#include "methods/WriteLockSetting.h"

#include <cstdlib>

std::optional<int> parseWriteLockReleaseCode(const char* text) {
    if (text == nullptr) return kDefaultWriteLockReleaseCode;
    int code = 0;
    for (int i = 0; i < 4; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;  // also the end of a shorter text
        code = code * 10 + (text[i] - '0');
    }
    // The fifth character rejects longer texts, and the 1000 floor rejects a leading zero: "0999"
    // gives 999 and so nothing.
    if (text[4] != '\0' || code < 1000) return std::nullopt;
    return code;
}

std::optional<int> writeLockReleaseCodeSetting() {
    return parseWriteLockReleaseCode(std::getenv(kWriteLockReleaseCodeVariable));
}
