// GetModuleFileNameA: the path of a loaded file, found with dladdr.

#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "win/winapi.h"

namespace {

// Real path of the loaded file containing `address`, or "" when unknown.
std::string loadedFilePath(const void* address) {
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
    if (resolved == nullptr) return {};
    std::string path(resolved);
    std::free(resolved);
    return path;
}

}  // namespace

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0) return 0;
    const std::string path = loadedFilePath(module);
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
