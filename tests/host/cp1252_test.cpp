// Windows-1252 <-> UTF-8 conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "ddhost/Cp1252.h"

namespace {

using ddhost::cp1252ToCodePoint;
using ddhost::cp1252ToUtf8;
using ddhost::escapeUnprintable;
using ddhost::utf8ToCp1252;

// The five bytes that the tests expect to have no character: each decodes to U+FFFD and cannot be
// encoded back. The other 256 - 5 = 251 bytes give the count checked at the end of the next test.
const std::set<int> kUndefined{0x81, 0x8D, 0x8F, 0x90, 0x9D};

// Goes through all 256 bytes, decoding each through both cp1252ToCodePoint and cp1252ToUtf8, and
// encodes every defined byte back to itself.
TEST(Cp1252, EveryByteDecodesAndTheDefinedOnesComeBack) {
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const char32_t c = cp1252ToCodePoint(static_cast<unsigned char>(b));
        const std::string utf8 = cp1252ToUtf8(byte);
        if (kUndefined.count(b)) {
            EXPECT_EQ(static_cast<std::uint32_t>(c), 0xFFFDu);
            EXPECT_EQ(utf8, "\xEF\xBF\xBD");
            // U+FFFD has no Windows-1252 byte, so the way back throws instead of returning the
            // undefined byte.
            EXPECT_THROW(utf8ToCp1252(utf8), std::invalid_argument);
            continue;
        }
        // Everything outside 0x80..0x9F stands for itself (Latin-1).
        const auto code = static_cast<std::uint32_t>(c);
        if (b < 0x80 || b > 0x9F) {
            EXPECT_EQ(code, static_cast<std::uint32_t>(b));
        } else {
            // A defined byte from 0x80 to 0x9F must map above U+00FF, so it cannot collide with a
            // byte that stands for itself.
            EXPECT_GT(code, 0xFFu);
        }
        // No two bytes may decode to the same code point; otherwise utf8ToCp1252 could not return
        // the original byte.
        EXPECT_TRUE(seen.insert(c).second) << "two bytes decode to U+" << std::hex << code;
        // The UTF-8 length follows from the code point: for example 0xDF stays U+00DF, which is
        // below 0x800, so 2 bytes. No code point here is expected to reach the four-byte range.
        EXPECT_EQ(utf8.size(), c < 0x80 ? 1u : c < 0x800 ? 2u : 3u);
        EXPECT_EQ(utf8ToCp1252(utf8), byte);
    }
    // 251 distinct code points, one for each defined byte.
    EXPECT_EQ(seen.size(), 251u);
}

TEST(Cp1252, SpotChecks) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {0x80, "\xE2\x82\xAC"},  // euro sign
        {0x8A, "\xC5\xA0"},      // S with caron
        {0x96, "\xE2\x80\x93"},  // en dash
        {0x99, "\xE2\x84\xA2"},  // trade mark sign
        {0x9F, "\xC5\xB8"},      // Y with diaeresis
        {0xA0, "\xC2\xA0"},      // no-break space
        {0xDF, "\xC3\x9F"},      // sharp s
        {0xFC, "\xC3\xBC"},      // u with diaeresis
    };
    // The byte is printed as an int so that a failure names its case.
    for (const auto& c : cases) EXPECT_EQ(cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
}

TEST(Cp1252, WholeTextsBothWays) {
    // The NUL is added as its own string so that the literal is not cut short. 0x9D is undefined
    // and must come out as U+FFFD while the text around it survives.
    const std::string cp1252 = std::string("Me\xDF") + "wertanzeige |fr|Valeur \x80 " + std::string(1, '\0') + "\x9D!";
    const std::string utf8 = cp1252ToUtf8(cp1252);
    EXPECT_EQ(utf8, std::string("Me\xC3\x9Fwertanzeige |fr|Valeur \xE2\x82\xAC ") + std::string(1, '\0') + "\xEF\xBF\xBD!");
    EXPECT_EQ(cp1252ToUtf8(""), "");
    EXPECT_EQ(utf8ToCp1252(""), "");
    // \x65 is written as an escape because a plain 'e' after \x9F would be read as part of that
    // hex escape.
    EXPECT_EQ(utf8ToCp1252("Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC"), "Gr\xFC\xDF\x65 \x80");
}

TEST(Cp1252, EncodingRejectsBadUtf8AndForeignCharacters) {
    const struct {
        const char* name;
        std::string utf8;
        std::size_t position;  // 1-based byte of the error
    } cases[] = {
        {"lone continuation byte", "ab\x80", 3},
        {"overlong slash", "\xC0\xAF", 1},
        {"overlong three-byte", "x\xE0\x80\xAF", 2},
        {"surrogate", "\xED\xA0\x80", 1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 1},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", 1},
        {"truncated at the end", "ok\xE2\x82", 3},
        {"interrupted sequence", "\xC3(", 1},
        {"arrow U+2192", "a\xE2\x86\x92", 2},
        {"replacement character", "\xEF\xBF\xBD", 1},
        {"C1 control U+0081", "\xC2\x81", 1},
        {"emoji", "\xF0\x9F\x98\x80", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            utf8ToCp1252(c.utf8);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // Only the "at byte N" part of the message is checked, where N is the first byte of
            // the sequence at fault. For example, in "x\xE0\x80\xAF" the overlong sequence starts
            // at byte 2.
            EXPECT_NE(std::string(e.what()).find("at byte " + std::to_string(c.position)), std::string::npos)
                << e.what();
        }
    }
}

// Messages: every byte that is not part of a printable character becomes
// \xHH, each byte of a sequence on its own.
TEST(Cp1252, MessagesEscapeWhatIsNotPrintable) {
    const struct {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"printable ASCII and UTF-8 stay", "a \"b\\c\" \xC3\xA9 \xC2\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "a \"b\\c\" \xC3\xA9 \xC2\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"controls and DEL", std::string("a\x1b[1m\n\t\r") + '\0' + "\x7f", "a\\x1b[1m\\x0a\\x09\\x0d\\x00\\x7f"},
        {"C1 control in UTF-8", "\xC2\x9B" "1m", "\\xc2\\x9b1m"},
        {"Windows-1252 bytes are not UTF-8", "Gr\xFC\xDF" "e", "Gr\\xfc\\xdfe"},
        {"interrupted sequence", "\xC3(", "\\xc3("},
        {"truncated at the end", "ok\xE2\x82", "ok\\xe2\\x82"},
        {"overlong form", "\xC0\xAF", "\\xc0\\xaf"},
        {"surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
        // Characters that reorder or break what a terminal shows: the first
        // and last of each run (U+200E..U+200F, U+202A..U+202E,
        // U+2066..U+2069, U+2028..U+2029); their neighbours stay.
        {"bidirectional controls and separators",
         "\xE2\x80\x8E\xE2\x80\x8F|\xE2\x80\xAA\xE2\x80\xAE|\xE2\x81\xA6\xE2\x81\xA9|\xE2\x80\xA8\xE2\x80\xA9",
         "\\xe2\\x80\\x8e\\xe2\\x80\\x8f|\\xe2\\x80\\xaa\\xe2\\x80\\xae|\\xe2\\x81\\xa6\\xe2\\x81\\xa9|"
         "\\xe2\\x80\\xa8\\xe2\\x80\\xa9"},
        {"their neighbours", "\xE2\x80\x8D\xE2\x80\x90\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
         "\xE2\x80\x8D\xE2\x80\x90\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapeUnprintable(c.in), c.out);
        // Escaped output contains only printable ASCII, and a backslash is left as it is (first
        // case), so escaping a second time must change nothing.
        EXPECT_EQ(escapeUnprintable(c.out), c.out) << "escaped twice";
    }
}

}  // namespace
