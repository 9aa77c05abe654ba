// Windows-1252 <-> UTF-8.  The module's texts are Windows-1252 bytes; the
// host shows them as UTF-8 and turns what a user types (UTF-8) back into
// Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "win/text.h"

namespace ddhost {

// The character of one Windows-1252 byte.  The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give U+FFFD.
char32_t cp1252ToCodePoint(unsigned char byte);

// The whole text as UTF-8 (never fails; undefined bytes become U+FFFD).
std::string cp1252ToUtf8(std::string_view cp1252);

// The whole text as Windows-1252.  Throws std::invalid_argument when the
// input is not valid UTF-8 or holds a character that Windows-1252 cannot
// show (U+FFFD included); the message names the offending byte position.
std::string utf8ToCp1252(std::string_view utf8);

// The text for a message on a terminal (win/text.h): the registry file's
// messages and ddhost's own escape alike.
using winplat::escapeUnprintable;

}  // namespace ddhost
