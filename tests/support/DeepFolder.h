// A chain of folders in a temporary folder of its own, as deep as a test
// needs: deeper than the system resolves a path (PATH_MAX) too.  It is made,
// filled and removed through folder descriptors, since no path names the
// depths beyond PATH_MAX.  Everything in the temporary folder goes when the
// object does.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

class DeepFolder {
public:
    // Folders named `name` one inside the other until the deepest one's path
    // is longer than `depth` bytes.
    DeepFolder(std::size_t depth, const std::string& name) : m_name(name) {
        char pattern[] = "/tmp/deepfolderXXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        m_path = m_root = pattern;
        m_folders.push_back(open(pattern, O_RDONLY | O_DIRECTORY));
        while (m_folders.back() >= 0 && m_path.size() <= depth) {
            const int parent = m_folders.back();
            if (mkdirat(parent, m_name.c_str(), 0700) != 0) break;
            m_folders.push_back(openat(parent, m_name.c_str(), O_RDONLY | O_DIRECTORY));
            m_path += "/" + m_name;
        }
    }
    ~DeepFolder() {
        if (m_folders.empty()) return;
        for (const std::string& file : m_files) unlinkat(m_folders.back(), file.c_str(), 0);
        for (std::size_t i = m_folders.size(); i-- > 1;) {
            if (m_folders[i] >= 0) close(m_folders[i]);
            unlinkat(m_folders[i - 1], m_name.c_str(), AT_REMOVEDIR);
        }
        if (m_folders[0] >= 0) close(m_folders[0]);
        // What is left lies within reach of a path.
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    // Whether the chain stands as deep as asked.
    bool ready(std::size_t depth) const { return !m_folders.empty() && m_folders.back() >= 0 && m_path.size() > depth; }
    // The temporary folder, and the deepest folder's path (longer than
    // PATH_MAX names no folder that the system can open by it).
    const std::string& root() const { return m_root; }
    const std::string& path() const { return m_path; }
    // The deepest folder, open.
    int deepest() const { return m_folders.back(); }

    // Copies the file at `from` into the deepest folder as `name`.
    bool copyIn(const std::string& from, const std::string& name) {
        std::ifstream in(from, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const int fd = openat(deepest(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0700);
        if (fd < 0) return false;
        m_files.push_back(name);
        const bool written =
            !bytes.empty() && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        return close(fd) == 0 && written;
    }

private:
    std::string m_name;
    std::string m_root;
    std::string m_path;
    std::vector<int> m_folders;  // the temporary folder, then each level
    std::vector<std::string> m_files;  // copied into the deepest folder
};

}  // namespace testsupport
