// Texts for messages, shared by the registry's messages and the hosts.

#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace winplat {

// Whether `code` is a character that reorders or breaks what a terminal
// shows of a line: the bidirectional marks, embeddings, overrides and
// isolates (U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) and the
// line and paragraph separators (U+2028, U+2029).
bool reordersOrBreaksLine(char32_t code);

// The text for a message on a terminal: printable characters stay as they
// are, every other byte (controls, DEL, the C1 controls, the bytes of the
// characters that reorder or break a line and bytes that are not part of
// valid UTF-8) becomes \xHH.  Text without such bytes comes back
// unchanged, so escaping twice changes nothing.
std::string escapeUnprintable(std::string_view utf8);

// The same for Windows-1252 text: every byte that the code page prints
// stays as it is (0x80 to 0xFF included), controls, DEL and the five bytes
// that it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become \xHH.
std::string escapeUnprintableCp1252(std::string_view cp1252);

// What a file of type `mode` (a stat st_mode) that is not a regular file
// is, for a message: "is a directory", "not a regular file (a FIFO)", "not
// a regular file (a character device)" and so on.
std::string notRegularFile(mode_t mode);

}  // namespace winplat
