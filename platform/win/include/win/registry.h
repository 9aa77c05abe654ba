// Host and test interface of the in-process registry behind the Reg*A
// functions of win/winapi.h.
//
// There is one registry per process, kept in the winplat shared library, so
// a host and the modules it loads see the same keys. It starts empty and
// lives in memory only; a host that wants it to persist saves it to a file
// and loads it back. All functions here are safe to call from any thread.
//
// File format (text, one record a line, lines end in "\n"):
//
//   WINPLAT-REGISTRY 1                      first line, exactly
//   K "<key path>"                          a key
//   V "<value name>" <type> <size> <hex>    a value of the last K line
//
// The key path starts with a root name (HKEY_CLASSES_ROOT,
// HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE or HKEY_USERS) followed by the key
// names, each after one backslash. Every key below a root has its own K
// line (keys without values too); a K line's parent appears before it. A
// root has a K line (its name alone) only when it has values.
// Values follow their key's K line in their order. <type> and <size> are
// decimal; <hex> is the data as 2*size lowercase hex digits and is left out,
// together with the space before it, when size is 0. Within quotes, bytes
// 0x20..0x7E stand for themselves except '"' and '%'; every other byte is
// written as '%' and two hex digits ("%22", "%25", "%0a", ...). Empty lines
// are ignored. Names hold no zero byte, key names no backslash; duplicate
// keys or values (ignoring ASCII case) are errors.

#pragma once

#include <string>
#include <vector>

#include "win/winapi.h"

namespace winplat {

struct RegistryValue {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;

    bool operator==(const RegistryValue&) const = default;
};

struct RegistryKey {
    std::string name;
    std::vector<RegistryValue> values;  // in the order first written
    std::vector<RegistryKey> subkeys;   // sorted by name, ignoring ASCII case

    bool operator==(const RegistryKey&) const = default;
};

// The whole registry as a tree: an unnamed top whose subkeys are the four
// roots, named "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
// "HKEY_LOCAL_MACHINE" and "HKEY_USERS", in that order.
RegistryKey registrySnapshot();

// Removes every key and value. Open handles to removed keys answer
// ERROR_KEY_DELETED from then on; handles to the roots stay usable.
void clearRegistry();

// Writes the registry to `path` (through a temporary file beside it that
// replaces `path` once complete). Returns false and sets *error (when given)
// if the file cannot be written.
bool saveRegistry(const std::string& path, std::string* error = nullptr);

// Replaces the registry by the contents of `path`. A missing file gives an
// empty registry. A file that cannot be read or is malformed leaves the
// registry unchanged and returns false with a message in *error (when
// given), naming the line for a malformed file. Open handles behave as after
// clearRegistry.
bool loadRegistry(const std::string& path, std::string* error = nullptr);

// Number of open registry handles (predefined roots not counted).
int openRegistryHandles();

// Fault injection for tests: from now on the named registry function
// ("RegConnectRegistryA", "RegCreateKeyExA", "RegOpenKeyExA",
// "RegDeleteKeyA", "RegCloseKey", "RegSetValueExA" or "RegQueryValueExA")
// returns `code` at once, doing nothing else (output handles are set to
// null). A code of ERROR_SUCCESS removes the fault for that function.
// Returns false for an unknown function name.
bool failRegistryCall(const char* function, LONG code);

// Removes every injected fault.
void clearRegistryFailures();

}  // namespace winplat
