/*
 * Reads the text lines stored in the .dtm_resources section of a 64-bit ELF module. The whole file
 * is loaded into memory first, and every header, section header and name is then read from that
 * buffer through readAt, which throws on any read past its end. A file that lacks the section, or
 * whose section header size or name-table index does not fit, yields an empty list rather than an
 * error.
 */
#include "ddhost/Resources.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace ddhost {

namespace {
// Copies a T out of the buffer with memcpy, so the offset needs no alignment; the check subtracts
// from the size, so offset plus sizeof(T) is never computed and cannot overflow.
template <class T>
T readAt(const std::string& file, std::size_t offset) {
    if (offset > file.size() || file.size() - offset < sizeof(T)) throw std::runtime_error("truncated ELF file");
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}
}  // namespace

std::vector<std::string> readModuleResources(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string file;
    std::vector<char> block(std::size_t{1} << 16);
    do {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        file.append(block.data(), static_cast<std::size_t>(in.gcount()));
    } while (in);

    const auto header = readAt<Elf64_Ehdr>(file, 0);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(path + " is no 64-bit ELF file");
    if (header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum) return {};

    const auto sectionAt = [&](std::size_t index) {
        return readAt<Elf64_Shdr>(file, header.e_shoff + index * sizeof(Elf64_Shdr));
    };
    const Elf64_Shdr names = sectionAt(header.e_shstrndx);
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr section = sectionAt(i);
        const std::size_t nameOffset = names.sh_offset + section.sh_name;
        if (nameOffset >= file.size()) continue;
        // Limiting the compare to the bytes left in the file stops it from reading past the end
        // when a name runs to the end of the file without a terminator.
        if (std::strncmp(file.data() + nameOffset, ".dtm_resources", file.size() - nameOffset) != 0) continue;
        if (section.sh_offset > file.size() || file.size() - section.sh_offset < section.sh_size)
            throw std::runtime_error("truncated ELF file");
        std::string text(file.data() + section.sh_offset, section.sh_size);
        // Only the text before the first NUL counts. Splitting on '\n' keeps empty lines inside
        // the text, but a final '\n' adds no empty line: "a\n\nb\n" gives "a", "", "b".
        if (const auto end = text.find('\0'); end != std::string::npos) text.resize(end);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return lines;
    }
    return {};
}

}  // namespace ddhost
