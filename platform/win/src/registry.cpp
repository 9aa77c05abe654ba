// The in-process registry: a tree of keys below four fixed roots, handles
// that refer to keys, and the Reg*A functions on top of it; snapshots,
// clearing, and the faults that tests inject. The registry file's text is
// in registry_text.cpp, saving and loading the file in registry_file.cpp.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "registry_tree.h"
#include "win/registry.h"
#include "win/winapi.h"

using namespace winplat::detail;

namespace {

// The functions that tests may make fail: the registry's own, and the
// access control list calls of the registry file's saves and locks.
const char* const kFunctionNames[] = {"RegConnectRegistryA", "RegCreateKeyExA", "RegOpenKeyExA",
                                      "RegDeleteKeyA",       "RegCloseKey",     "RegSetValueExA",
                                      "RegQueryValueExA",    "acl_get_file",    "acl_set_fd",
                                      "link"};

// Handles handed out are multiples of 4 from here on and are never reused,
// so a closed handle stays invalid.
constexpr std::uintptr_t kFirstHandle = 0x1000;

// One mutex guards the key tree, the handle table, the handle counter and the injected failures,
// and every function below locks it before touching any of them. Handles hold shared pointers, so
// a deleted key stays alive while a handle refers to it; that is what lets resolve report
// ERROR_KEY_DELETED instead of reading freed memory.
struct State {
    std::mutex mutex;
    Roots roots;
    std::unordered_map<std::uintptr_t, std::shared_ptr<Node>> handles;
    std::uintptr_t nextHandle = kFirstHandle;
    // Maps a function name to the status that the call returns instead of running. It never holds
    // ERROR_SUCCESS, because failRegistryCall erases the entry for that code.
    std::map<std::string, LONG> failures;

    // The roots exist from construction on, so resolve and rootIndex can index s.roots without
    // checking for null.
    State() { makeRoots(roots); }
};

// Never destroyed: modules may still close handles while the process exits.
State& state() {
    static State* s = new State;
    return *s;
}

// Predefined keys are recognised by value before the handle table is consulted, so they never need
// an entry there; any other value yields -1.
int rootIndex(HKEY key) {
    const HKEY predefined[kRootCount] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS};
    for (int i = 0; i < kRootCount; ++i)
        if (key == predefined[i]) return i;
    return -1;
}

// Resolves a handle. Sets `status` to ERROR_INVALID_HANDLE or
// ERROR_KEY_DELETED and returns null when it cannot be used.
std::shared_ptr<Node> resolve(State& s, HKEY key, LONG& status) {
    std::shared_ptr<Node> node;
    int root = rootIndex(key);
    if (root >= 0) {
        node = s.roots[root];
    } else {
        auto it = s.handles.find(reinterpret_cast<std::uintptr_t>(key));
        if (it == s.handles.end()) {
            status = ERROR_INVALID_HANDLE;
            return nullptr;
        }
        node = it->second;
    }
    // clearLocked marks only the children of a root, and RegDeleteKeyA refuses roots, so a root
    // handle stays usable after clearing.
    if (node->deleted) {
        status = ERROR_KEY_DELETED;
        return nullptr;
    }
    status = ERROR_SUCCESS;
    return node;
}

// Handles run 0x1000, 0x1004, 0x1008 and so on. Each one holds a shared pointer to its node until
// RegCloseKey erases it.
HKEY newHandle(State& s, std::shared_ptr<Node> node) {
    std::uintptr_t id = s.nextHandle;
    s.nextHandle += 4;
    s.handles.emplace(id, std::move(node));
    return reinterpret_cast<HKEY>(id);
}

// Returns true, with `status` set to the stored code, only for an exact name match.
bool injected(State& s, const char* function, LONG& status) {
    auto it = s.failures.find(function);
    if (it == s.failures.end()) return false;
    status = it->second;
    return true;
}

// Descendants are marked as well, so a handle opened on a grandchild also sees ERROR_KEY_DELETED.
void markDeleted(Node& node) {
    node.deleted = true;
    for (auto& [name, child] : node.children) markDeleted(*child);
}

// Empties every root, marking the removed keys deleted.
void clearLocked(State& s) {
    // The root nodes themselves survive, so handles to roots stay valid.
    for (auto& root : s.roots) {
        for (auto& [name, child] : root->children) markDeleted(*child);
        root->children.clear();
        root->values.clear();
    }
}

void setNull(PHKEY result) {
    if (result != nullptr) *result = nullptr;
}

}  // namespace

// ------------------------------------------------------------ Reg*A

LSTATUS RegConnectRegistryA(LPCSTR machine, HKEY predefined, PHKEY result) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    // The injected failure comes before argument checks, so even a call with a null `result`
    // returns the injected status.
    if (injected(s, "RegConnectRegistryA", status)) {
        setNull(result);
        return status;
    }
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    // Null and "" both mean the local registry.
    if (machine != nullptr && *machine != '\0') return ERROR_BAD_NETPATH;
    int root = rootIndex(predefined);
    if (root < 0) return ERROR_INVALID_HANDLE;
    *result = newHandle(s, s.roots[root]);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR cls, DWORD options, REGSAM access,
                        void* security, PHKEY result, LPDWORD disposition) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegCreateKeyExA", status)) {
        setNull(result);
        return status;
    }
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    std::vector<std::string> parts;
    // An empty subKey yields no parts, so the new handle refers to `key` itself and the
    // disposition is REG_OPENED_EXISTING_KEY.
    if (!splitPath(subKey, parts)) return ERROR_INVALID_PARAMETER;
    bool created = false;
    // Once a part is missing, each later part is created too. For example, "A\B\C" with only A
    // present creates B and C and reports REG_CREATED_NEW_KEY.
    for (const auto& part : parts) {
        auto it = node->children.find(part);
        if (it != node->children.end()) {
            node = it->second;
            continue;
        }
        auto child = std::make_shared<Node>();
        child->name = part;
        // The parent link is locked before use, so it is a weak reference and the children maps
        // alone own nodes.
        child->parent = node;
        node->children.emplace(part, child);
        node = std::move(child);
        created = true;
    }
    *result = newHandle(s, std::move(node));
    if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegOpenKeyExA", status)) {
        setNull(result);
        return status;
    }
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    std::vector<std::string> parts;
    // A null or empty subKey passes splitPath with no parts, giving a fresh handle to the same
    // key. A missing part fails without creating anything.
    if (!splitPath(subKey, parts)) return ERROR_INVALID_PARAMETER;
    for (const auto& part : parts) {
        auto it = node->children.find(part);
        if (it == node->children.end()) return ERROR_FILE_NOT_FOUND;
        node = it->second;
    }
    *result = newHandle(s, std::move(node));
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegDeleteKeyA", status)) return status;
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    std::vector<std::string> parts;
    if (!splitPath(subKey, parts)) return ERROR_INVALID_PARAMETER;
    for (const auto& part : parts) {
        auto it = node->children.find(part);
        if (it == node->children.end()) return ERROR_FILE_NOT_FOUND;
        node = it->second;
    }
    // A root has no parent, and an empty subKey names `key` itself, which is refused when that key
    // is a root.
    std::shared_ptr<Node> parent = node->parent.lock();
    if (!parent) return ERROR_ACCESS_DENIED;  // a root
    // Only leaf keys can be deleted, so subkeys must be removed first.
    if (!node->children.empty()) return ERROR_ACCESS_DENIED;
    // The node is flagged before it is unlinked, so handles still holding it get ERROR_KEY_DELETED
    // from resolve.
    node->deleted = true;
    parent->children.erase(node->name);
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegCloseKey", status)) return status;
    // Closing a predefined key succeeds and does nothing. Closing a table handle twice gives
    // ERROR_INVALID_HANDLE, since ids are never reused.
    if (rootIndex(key) >= 0) return ERROR_SUCCESS;
    if (s.handles.erase(reinterpret_cast<std::uintptr_t>(key)) == 0) return ERROR_INVALID_HANDLE;
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegSetValueExA", status)) return status;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    // Null data with size 0 stores an empty value.
    if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
    // A null name and "" both address the key's default value.
    std::string valueName = name != nullptr ? name : "";
    std::vector<BYTE> bytes;
    if (size != 0) bytes.assign(data, data + size);
    // An existing value is replaced in place and keeps its position; a new one is appended, so
    // values stay in order of first setting.
    if (Value* v = node->findValue(valueName)) {
        v->type = type;
        v->data = std::move(bytes);
    } else {
        node->values.push_back(Value{std::move(valueName), type, std::move(bytes)});
    }
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG status;
    if (injected(s, "RegQueryValueExA", status)) return status;
    if (reserved != nullptr) return ERROR_INVALID_PARAMETER;
    // `size` without `data` is a length query.
    if (data != nullptr && size == nullptr) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> node = resolve(s, key, status);
    if (!node) return status;
    const Value* v = node->findValue(name != nullptr ? name : "");
    if (v == nullptr) return ERROR_FILE_NOT_FOUND;
    if (type != nullptr) *type = v->type;
    const auto length = static_cast<DWORD>(v->data.size());
    if (data != nullptr) {
        // When the buffer is too short nothing is copied, but `*type` has already been written.
        // For example, a 10-byte value with *size 4 returns ERROR_MORE_DATA and sets *size to 10.
        if (*size < length) {
            *size = length;
            return ERROR_MORE_DATA;
        }
        if (length != 0) std::memcpy(data, v->data.data(), length);
    }
    if (size != nullptr) *size = length;
    return ERROR_SUCCESS;
}

// ------------------------------------------------------- host interface

namespace {

// Builds a deep copy, so the caller can read it after the lock is released; values keep their
// stored order.
winplat::RegistryKey keySnapshot(const Node& node) {
    winplat::RegistryKey key;
    key.name = node.name;
    for (const auto& v : node.values) key.values.push_back(winplat::RegistryValue{v.name, v.type, v.data});
    for (const auto& [name, child] : node.children) key.subkeys.push_back(keySnapshot(*child));
    return key;
}

}  // namespace

namespace winplat::detail {

void makeRoots(Roots& roots) {
    for (int i = 0; i < kRootCount; ++i) {
        roots[i] = std::make_shared<Node>();
        roots[i]->name = kRootNames[i];
    }
}

// For example, "A\B" gives {A, B} and a single trailing backslash is dropped ("A\" gives {A}).
// "A\\B", "\A" and "\" return false because they leave an empty component; null or "" give no
// parts and succeed.
bool splitPath(const char* path, std::vector<std::string>& parts) {
    parts.clear();
    if (path == nullptr || *path == '\0') return true;
    std::string p(path);
    if (p.back() == '\\') p.pop_back();
    std::size_t start = 0;
    while (true) {
        std::size_t end = p.find('\\', start);
        std::string part = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty()) return false;
        parts.push_back(std::move(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// The top key is unnamed, with one subkey per root in root order.
RegistryKey snapshotOf(const Roots& roots) {
    RegistryKey top;
    for (const auto& root : roots) top.subkeys.push_back(keySnapshot(*root));
    return top;
}

// Formatting under the lock keeps the text consistent with one state of the tree.
std::string processRegistryText() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return registryText(s.roots);
}

// The live root nodes are kept and only their contents are swapped, so root handles stay valid.
// Handles to the old keys see ERROR_KEY_DELETED. Moved children are re-parented because their
// parent links still point at the roots passed in.
void replaceProcessRegistry(Roots& roots) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    clearLocked(s);
    for (int i = 0; i < kRootCount; ++i) {
        s.roots[i]->values = std::move(roots[i]->values);
        s.roots[i]->children = std::move(roots[i]->children);
        for (auto& [name, child] : s.roots[i]->children) child->parent = s.roots[i];
    }
}

}  // namespace winplat::detail

// Returns 0 when nothing is injected, which callers treat as "run the real call".
int winplat::detail::injectedFailure(const char* function) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    LONG code = 0;
    return injected(s, function, code) ? static_cast<int>(code) : 0;
}

namespace winplat {

RegistryKey registrySnapshot() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return snapshotOf(s.roots);
}

void clearRegistry() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    clearLocked(s);
}

// The count includes handles whose keys were deleted and handles to roots from
// RegConnectRegistryA.
int openRegistryHandles() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.handles.size());
}

// A null or unlisted name changes nothing and returns false. ERROR_SUCCESS removes the failure;
// any other code replaces the stored one.
bool failRegistryCall(const char* function, LONG code) {
    if (function == nullptr) return false;
    bool known = false;
    for (const char* name : kFunctionNames)
        if (std::strcmp(name, function) == 0) known = true;
    if (!known) return false;
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (code == ERROR_SUCCESS) {
        s.failures.erase(function);
    } else {
        s.failures[function] = code;
    }
    return true;
}

// Only the injected failures go; keys, values and handles are untouched.
void clearRegistryFailures() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.failures.clear();
}

}  // namespace winplat
