/*
 * Converts texts between Windows-1252 and UTF-8. Bytes 0x80 to 0x9F map through a table whose
 * unassigned slots give U+FFFD. Every other byte equals its code point. Encoding back decodes
 * UTF-8 strictly and searches the same table in reverse. Malformed input or a character with no
 * byte throws std::invalid_argument naming the 1-based byte position.
 */
#include "ddhost/Cp1252.h"

#include <stdexcept>

namespace ddhost {
namespace {

// Stands for bytes with no character. utf8ToCp1252 skips it in its reverse search, so U+FFFD is
// rejected rather than mapped to an unassigned byte.
constexpr char32_t kReplacement = 0xFFFD;

// Bytes 0x80 to 0x9F; all others stand for the code point of the same value.
constexpr char32_t kHighControls[32] = {
    0x20AC, kReplacement, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kReplacement, 0x017D, kReplacement,  // 88-8F
    kReplacement, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kReplacement, 0x017E, 0x0178,  // 98-9F
};

// Writes 1 to 4 bytes by the code point's range: U+00E9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

[[noreturn]] void fail(const char* what, std::size_t position) {
    // The position is 0-based, so a fault at the first byte reports "at byte 1".
    throw std::invalid_argument(std::string(what) + " at byte " + std::to_string(position + 1));
}

// Decodes one UTF-8 sequence starting at `pos`, advancing it.
char32_t decodeUtf8(std::string_view in, std::size_t& pos) {
    const std::size_t start = pos;
    const auto lead = static_cast<unsigned char>(in[pos++]);
    if (lead < 0x80) return lead;
    int length;
    char32_t c;
    char32_t minimum;
    // A lead byte from 0x80 to 0xBF, or 0xF8 and above, matches no form and fails.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        fail("invalid UTF-8", start);
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= in.size()) fail("incomplete UTF-8 sequence", start);
        const auto next = static_cast<unsigned char>(in[pos]);
        if ((next & 0xC0) != 0x80) fail("invalid UTF-8", start);
        c = (c << 6) | (next & 0x3F);
        ++pos;
    }
    // Rejects overlong forms: C0 80 decodes to 0, below the 2-byte minimum 0x80. It also rejects
    // values above U+10FFFF and surrogates.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) fail("invalid UTF-8", start);
    return c;
}

}  // namespace

char32_t cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

std::string cp1252ToUtf8(std::string_view cp1252) {
    // Runs of ASCII bytes, which stand for themselves, are copied whole.
    std::string out;
    out.reserve(cp1252.size());
    std::size_t run = 0;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp1252[i]);
        if (byte < 0x80) continue;
        out.append(cp1252, run, i - run);
        appendUtf8(out, cp1252ToCodePoint(byte));
        run = i + 1;
    }
    out.append(cp1252, run);
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t c = decodeUtf8(utf8, pos);
        // U+0080 to U+009F fall through to the table search and fail, since no table entry is
        // below U+0100.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        bool found = false;
        if (c != kReplacement) {
            for (int i = 0; i < 32; ++i) {
                if (kHighControls[i] == c) {
                    out += static_cast<char>(0x80 + i);
                    found = true;
                    break;
                }
            }
        }
        // A text decoded from an unassigned byte holds U+FFFD and therefore cannot be encoded
        // back.
        if (!found) fail("character not representable in Windows-1252", start);
    }
    return out;
}

}  // namespace ddhost
