// GetModuleFileNameA: the path of a loaded file, found with dladdr.

#include <dlfcn.h>
#include <link.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "win/winapi.h"

namespace {

// The real path of the loaded file containing `address`.
struct LoadedFile {
    std::string path;      // empty when the file is not known
    bool tooLong = false;  // the file is known, but its real path is longer than the system resolves
};

LoadedFile loadedFile(const void* address) {
    const char* file = "/proc/self/exe";
    if (address != nullptr) {
        Dl_info info{};
        link_map* map = nullptr;
        if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || map == nullptr)
            return {};
        // The main program's link map has an empty name (dladdr would report
        // argv[0] for it, which need not be a usable path).
        if (map->l_name != nullptr && map->l_name[0] != '\0') file = map->l_name;
    }
    char* resolved = realpath(file, nullptr);
    if (resolved == nullptr) return {std::string(), errno == ENAMETOOLONG};
    std::string path(resolved);
    std::free(resolved);
    return {std::move(path), false};
}

}  // namespace

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0) return 0;
    const LoadedFile file = loadedFile(module);
    if (file.tooLong) {
        buffer[0] = '\0';
        return size;
    }
    const std::string& path = file.path;
    if (path.empty()) {
        buffer[0] = '\0';
        return 0;
    }
    if (path.size() < size) {
        std::memcpy(buffer, path.c_str(), path.size() + 1);
        return static_cast<DWORD>(path.size());
    }
    std::memcpy(buffer, path.data(), size - 1);
    buffer[size - 1] = '\0';
    return size;
}
