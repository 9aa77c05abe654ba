// Texts for messages, shared by the registry's messages and the hosts.

#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace winplat {

// The text for a message on a terminal: printable characters stay as they
// are, every other byte (controls, DEL, the C1 controls and bytes that are
// not part of valid UTF-8) becomes \xHH.  Text without such bytes comes
// back unchanged, so escaping twice changes nothing.
std::string escapeUnprintable(std::string_view utf8);

// What a file of type `mode` (a stat st_mode) that is not a regular file
// is, for a message: "is a directory", "not a regular file (a FIFO)", "not
// a regular file (a character device)" and so on.
std::string notRegularFile(mode_t mode);

}  // namespace winplat
