// Texts for messages.

#include "win/text.h"

#include <sys/stat.h>

#include <cstddef>

namespace {

// The length of the UTF-8 sequence at the start of `s` when it is a
// printable character of U+00A0 or above (no C1 control, no surrogate, no
// overlong form, none that reorders or breaks a line), otherwise 0.
std::size_t printableUtf8(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return 0;
        code = (code << 6) | (c & 0x3F);
    }
    static const char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return code >= 0xA0 && !winplat::reordersOrBreaksLine(code) ? length : 0;
}

// Appends `c` as \xhh.
void appendEscaped(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

}  // namespace

namespace winplat {

bool reordersOrBreaksLine(char32_t code) {
    return code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0x2028 || code == 0x2029;
}

// A byte that starts no printable character is escaped on its own; the
// bytes after it are looked at afresh, so each byte of a sequence that is
// not printable is escaped as well.
std::string escapeUnprintable(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c <= 0x7E) {
            out += static_cast<char>(c);
            ++i;
        } else if (std::size_t length = printableUtf8(utf8.substr(i)); length != 0) {
            out.append(utf8.substr(i, length));
            i += length;
        } else {
            appendEscaped(out, c);
            ++i;
        }
    }
    return out;
}

std::string escapeUnprintableCp1252(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (const char ch : cp1252) {
        const auto c = static_cast<unsigned char>(ch);
        const bool printable =
            c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
        if (printable)
            out += ch;
        else
            appendEscaped(out, c);
    }
    return out;
}

std::string notRegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    const char* kind = S_ISLNK(mode)    ? "a symbolic link"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "of an unknown kind";
    return std::string("not a regular file (") + kind + ")";
}

}  // namespace winplat
