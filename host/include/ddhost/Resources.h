// The resources of a module file: the text of its ".dtm_resources" section,
// read from the file without loading it.
#pragma once

#include <string>
#include <vector>

namespace ddhost {

// The section's lines (without line ends), or an empty list when the file
// has no such section.  Throws std::runtime_error when the file cannot be
// read or is no 64-bit ELF file.
std::vector<std::string> readModuleResources(const std::string& path);

}  // namespace ddhost
