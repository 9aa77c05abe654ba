// What the registry's sources share, private to the winplat library: the
// tree of keys that the in-process registry keeps (registry.cpp), the
// writing and parsing of the registry file's text (registry_text.cpp), and
// the ways in which saving and loading the file (registry_file.cpp) reach
// the process's registry. Nothing here is exported from the library.

#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "win/registry.h"
#include "win/winapi.h"

#pragma GCC visibility push(hidden)

namespace winplat::detail {

inline char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool equalNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

struct LessNoCase {
    bool operator()(const std::string& a, const std::string& b) const {
        std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            auto ca = static_cast<unsigned char>(lowerAscii(a[i]));
            auto cb = static_cast<unsigned char>(lowerAscii(b[i]));
            if (ca != cb) return ca < cb;
        }
        return a.size() < b.size();
    }
};

struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct Node {
    std::string name;
    std::weak_ptr<Node> parent;
    std::map<std::string, std::shared_ptr<Node>, LessNoCase> children;
    std::vector<Value> values;
    bool deleted = false;

    Value* findValue(const std::string& n) {
        for (auto& v : values)
            if (equalNoCase(v.name, n)) return &v;
        return nullptr;
    }
};

constexpr int kRootCount = 4;
inline const char* const kRootNames[kRootCount] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                   "HKEY_LOCAL_MACHINE", "HKEY_USERS"};

using Roots = std::shared_ptr<Node>[kRootCount];

// ---------------------------------------------- registry.cpp

// Sets `roots` to new, empty root keys.
void makeRoots(Roots& roots);

// Splits a subkey path at backslashes. A single trailing backslash is
// dropped; any other empty component makes the path invalid.
bool splitPath(const char* path, std::vector<std::string>& parts);

// The tree below `roots` in the form registrySnapshot answers.
RegistryKey snapshotOf(const Roots& roots);

// The registry file's text of the process's registry.
std::string processRegistryText();

// Replaces the process's registry by the keys and values of `roots` (which
// are moved from); open handles behave as after clearRegistry.
void replaceProcessRegistry(Roots& roots);

// The code that failRegistryCall set for `function`, 0 for none.
int injectedFailure(const char* function);

// ---------------------------------------------- registry_text.cpp

// The registry file's text of the keys below `roots`.
std::string registryText(const Roots& roots);

// Parses the text of a file into fresh root nodes. Returns false with a
// message.
bool parseRegistry(std::string_view text, Roots& roots, std::string& error);

// Appends `c` as two lowercase hex digits.
void appendHex(std::string& out, unsigned char c);

// The problem of a file or line longer than `limit` bytes.
std::string tooLong(std::size_t limit);

}  // namespace winplat::detail

#pragma GCC visibility pop
