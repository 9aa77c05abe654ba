// Small stand-ins for the parts of the Windows API that the device type
// manager modules use, built on Linux facilities.
//
// Everything here is a type alias or a constant (no macros, so that names
// such as BOOL or LONG stay usable as enumerators elsewhere) plus functions
// with the Windows signatures:
//
//   GetModuleFileNameA   path of a loaded module (dladdr, /proc/self/exe)
//   FindFirstFileA       look one directory entry up, exact name first,
//   FindClose            then ignoring ASCII case
//   Reg*A                an in-process registry, one per process; see
//                        win/registry.h for saving, loading, inspecting it
//                        and for fault injection.
//
// None of these functions sets a "last error"; the registry functions
// report through their LSTATUS result as on Windows.
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------- types

using BOOL = int;
using BYTE = std::uint8_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;  // 32 bits on every platform, as on Windows
using LSTATUS = LONG;
using HRESULT = LONG;
using LPCSTR = const char*;
using LPSTR = char*;
using LPDWORD = DWORD*;
using LPBYTE = BYTE*;
using HANDLE = void*;
using REGSAM = DWORD;

// A module handle is an address inside the loaded module (any address in
// one of its mapped segments, e.g. of one of its functions or objects).
// A null module handle means the main executable.
using HINSTANCE = struct HINSTANCE__*;
using HMODULE = HINSTANCE;

// Registry key handle: opaque.
using HKEY = struct HKEY__*;
using PHKEY = HKEY*;

// ------------------------------------------------------------ constants

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr HRESULT S_OK = 0;
constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

constexpr DWORD MAX_PATH = 260;

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

// Predefined registry roots. They need not be opened and closing them does
// nothing.
inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));
inline const HKEY HKEY_USERS = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000003u));

// Access masks. They are accepted and recorded nowhere: this registry does
// not check access rights.
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Value types.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;

// Dispositions reported by RegCreateKeyExA.
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Error codes.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_BAD_NETPATH = 53;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_KEY_DELETED = 1018;

// File attributes.
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    char cFileName[MAX_PATH];
};

// ------------------------------------------------------------- modules

// Writes the real path (symbolic links resolved) of the loaded file that
// contains the address `module` into `buffer`; a null `module` means the
// main executable. Returns the number of characters written without the
// terminating zero. When the path does not fit, writes size-1 characters
// and a zero and returns `size`. A real path longer than the system
// resolves (PATH_MAX) fits no buffer: writes only the zero and returns
// `size`, whatever the size. Returns 0 when the address belongs to no
// loaded file, the path cannot be resolved otherwise, or buffer/size are
// null/0.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// ---------------------------------------------------------- file search

// Looks up the last component of `path` (separator "/"; no wildcards) in
// its parent directory ("." when the path has no separator): an entry of
// exactly that name, otherwise the first one, in byte order, whose name
// matches ignoring ASCII case. The components of the parent are looked up
// the same way, as on a file system that ignores case. Fills `data` with the entry's on-disk
// name and its attributes (FILE_ATTRIBUTE_DIRECTORY for a directory, or a
// symbolic link to one, else FILE_ATTRIBUTE_NORMAL) and returns a handle to
// be closed with FindClose. Returns INVALID_HANDLE_VALUE when there is no
// such entry, the parent cannot be read, the last component is empty (also
// for a trailing "/"), or an argument is null.
HANDLE FindFirstFileA(LPCSTR path, WIN32_FIND_DATAA* data);

// Closes a handle from FindFirstFileA. FALSE for any other value.
BOOL FindClose(HANDLE handle);

namespace winplat {
// Number of handles from FindFirstFileA not yet closed (for tests).
int openFindHandles();
}  // namespace winplat

// ------------------------------------------------------------- registry
//
// Key paths are split at backslashes only ("/" is an ordinary character of
// a key name). One trailing backslash is ignored; any other empty
// component (a leading backslash, two backslashes in a row) makes the path
// invalid (ERROR_INVALID_PARAMETER). Key and value names compare ignoring
// ASCII case and keep the spelling they were created with. A null or empty
// value name is the key's default value. Values keep the order in which
// they were first written; overwriting a value keeps its place.
//
// A handle that is not open (never returned, or closed) gives
// ERROR_INVALID_HANDLE. A handle whose key was deleted (or cleared away by
// winplat::clearRegistry / loadRegistry) stays open but gives
// ERROR_KEY_DELETED until it is closed.

// Local registry only: a null or empty machine name with one of the four
// predefined roots opens a new handle to that root; any other machine name
// gives ERROR_BAD_NETPATH.
LSTATUS RegConnectRegistryA(LPCSTR machine, HKEY predefined, PHKEY result);

// Creates `subKey` below `key` (missing parents too) or opens it when it
// exists. An empty subKey opens a new handle to `key` itself. `cls`,
// `options`, `access` and `security` are ignored. `disposition` may be null.
LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR cls, DWORD options,
                        REGSAM access, void* security, PHKEY result, LPDWORD disposition);

// Opens an existing key; ERROR_FILE_NOT_FOUND when it (or a parent) is
// missing. A null or empty subKey opens a new handle to `key` itself.
LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);

// Deletes the key `subKey` below `key`, with its values. ERROR_ACCESS_DENIED
// when it has subkeys, ERROR_FILE_NOT_FOUND when it is missing. An empty
// subKey deletes `key` itself (a predefined root cannot be deleted:
// ERROR_ACCESS_DENIED).
LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey);

// Closes a handle. Closing a predefined root succeeds and does nothing.
LSTATUS RegCloseKey(HKEY key);

// Stores `size` bytes from `data` (data may be null only when size is 0)
// with the given type, as given: nothing is added or checked.
LSTATUS RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);

// Reads a value. `reserved` must be null. `type`, `data` and `size` may
// each be null (data needs size). When data is null, *size receives the
// length; when *size is too small, *size receives the length and the
// result is ERROR_MORE_DATA. ERROR_FILE_NOT_FOUND for a missing value.
LSTATUS RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
