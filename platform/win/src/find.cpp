// FindFirstFileA / FindClose: single-entry lookups in a directory.

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "win/winapi.h"

namespace {

// An open search. It holds nothing beyond its identity: FindFirstFileA
// does the whole lookup at once.
struct FindHandle {};

struct FindState {
    std::mutex mutex;
    std::set<FindHandle*> open;
};

// Never destroyed: a module may close a handle while the process exits.
FindState& findState() {
    static FindState* s = new FindState;
    return *s;
}

bool equalNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        char ca = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
        char cb = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (ca != cb) return false;
        if (ca == '\0') return true;
    }
}

// The on-disk name of `name` in `directory`: the entry of exactly that name,
// otherwise one that matches ignoring ASCII case; empty when there is none.
std::string findEntry(const std::string& directory, const std::string& name) {
    DIR* dir = opendir(directory.c_str());
    if (dir == nullptr) return std::string();
    std::string found;
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
        // Several entries may differ only in case: take the first in byte
        // order, so that the answer does not depend on the directory order.
        if (equalNoCase(entry->d_name, name.c_str()) && (found.empty() || found > entry->d_name))
            found = entry->d_name;
    }
    closedir(dir);
    return found;
}

// The directory as it stands on disk: each component is looked up like the
// last one, so that names are matched ignoring case all along the path, as
// on a file system that ignores case.  Empty when a component is missing.
std::string resolveDirectory(const std::string& directory) {
    std::string resolved = directory[0] == '/' ? "/" : ".";
    std::size_t position = 0;
    while (position < directory.size()) {
        const std::size_t end = std::min(directory.find('/', position), directory.size());
        const std::string component = directory.substr(position, end - position);
        position = end + 1;
        if (component.empty() || component == ".") continue;
        std::string onDisk = component == ".." ? component : findEntry(resolved, component);
        if (onDisk.empty()) return std::string();
        resolved = (resolved == "/" ? std::string() : resolved) + "/" + onDisk;
    }
    return resolved;
}

}  // namespace

HANDLE FindFirstFileA(LPCSTR path, WIN32_FIND_DATAA* data) {
    if (path == nullptr || data == nullptr) return INVALID_HANDLE_VALUE;
    const std::string full(path);
    const std::size_t slash = full.rfind('/');
    std::string directory;
    std::string name;
    if (slash == std::string::npos) {
        directory = ".";
        name = full;
    } else {
        directory = resolveDirectory(slash == 0 ? "/" : full.substr(0, slash));
        name = full.substr(slash + 1);
    }
    if (directory.empty() || name.empty() || name.size() >= MAX_PATH) return INVALID_HANDLE_VALUE;

    const std::string found = findEntry(directory, name);
    if (found.empty() || found.size() >= MAX_PATH) return INVALID_HANDLE_VALUE;

    const std::string entryPath = (directory == "/" ? std::string() : directory) + "/" + found;
    struct stat st {};
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (stat(entryPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) attributes = FILE_ATTRIBUTE_DIRECTORY;

    std::memset(data, 0, sizeof *data);
    data->dwFileAttributes = attributes;
    std::memcpy(data->cFileName, found.c_str(), found.size() + 1);

    auto* handle = new FindHandle;
    FindState& s = findState();
    std::lock_guard lock(s.mutex);
    s.open.insert(handle);
    return handle;
}

BOOL FindClose(HANDLE handle) {
    FindState& s = findState();
    std::lock_guard lock(s.mutex);
    auto it = s.open.find(static_cast<FindHandle*>(handle));
    if (it == s.open.end()) return FALSE;
    delete *it;
    s.open.erase(it);
    return TRUE;
}

namespace winplat {

int openFindHandles() {
    FindState& s = findState();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.open.size());
}

}  // namespace winplat
