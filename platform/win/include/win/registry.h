// Host and test interface of the in-process registry behind the Reg*A
// functions of win/winapi.h.
//
// There is one registry per process, kept in the winplat shared library, so
// a host and the modules it loads see the same keys. It starts empty and
// lives in memory only; a host that wants it to persist saves it to a file
// and loads it back. All functions here are safe to call from any thread.
//
// File format (text, one record a line, every line ends in "\n"):
//
//   WINPLAT-REGISTRY 2                      first line, exactly
//   K "<key path>"                          a key
//   V "<value name>" <type> <size> <hex>    a value of the last K line
//   END                                     last line, exactly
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
// before the END line are ignored. Names hold no zero byte, key names no
// backslash; duplicate keys or values (ignoring ASCII case) are errors.
//
// Completeness. The END line is written last, so a file without it, or
// with anything after it, is refused as truncated, and so is a file whose
// last line has no line end. Files of the earlier format (first line
// "WINPLAT-REGISTRY 1", no END line, the records otherwise the same) are
// still read when every line parses and the last line ends in "\n"; that
// format carries nothing more that could prove a file complete. Saving
// always writes the current format.
//
// Limits, generous for real registries and there to bound the memory and
// time that a damaged or hostile file can take: a file of at most
// kRegistryFileMaxBytes bytes, lines of at most kRegistryLineMaxBytes bytes
// (the line end not counted; a value's data of up to about half of that)
// and keys at most kRegistryKeyMaxDepth levels below their root. Loading
// refuses a file beyond them, and saving refuses a registry that would be
// beyond them, so a saved file always loads back.
//
// Messages. Errors name the file, quoted, followed by what failed:
//   "reg.txt": is a directory
//   "reg.txt": not a regular file (a FIFO)
//   "reg.txt": cannot open: Permission denied
//   "reg.txt": line 7: unknown record
//   "reg.txt": truncated: no END line
//   "reg.txt": not writable: Permission denied
//   "reg.txt": the file has 2 hard links: a save would split the names ...
//   "reg.txt": cannot write temporary file "reg.txt.3f9a01c2b7e4.tmp": ...
// In a quoted path, '"' and '\\' are written as \" and \\, and every byte
// that is not printable (controls, DEL, the C1 controls, the characters
// that reorder or break a line, such as U+202E, and bytes that are not part
// of UTF-8) as \xHH; printable UTF-8 stays as it is. Names from the file
// are shown in the file's own quoted form. So messages never hold control
// bytes.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "win/winapi.h"

namespace winplat {

struct RegistryValue {
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;

    // Written out, so that the header stays C++17.
    friend bool operator==(const RegistryValue& a, const RegistryValue& b) {
        return a.name == b.name && a.type == b.type && a.data == b.data;
    }
    friend bool operator!=(const RegistryValue& a, const RegistryValue& b) { return !(a == b); }
};

struct RegistryKey {
    std::string name;
    std::vector<RegistryValue> values;  // in the order first written
    std::vector<RegistryKey> subkeys;   // sorted by name, ignoring ASCII case

    friend bool operator==(const RegistryKey& a, const RegistryKey& b) {
        return a.name == b.name && a.values == b.values && a.subkeys == b.subkeys;
    }
    friend bool operator!=(const RegistryKey& a, const RegistryKey& b) { return !(a == b); }
};

// The whole registry as a tree: an unnamed top whose subkeys are the four
// roots, named "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
// "HKEY_LOCAL_MACHINE" and "HKEY_USERS", in that order.
RegistryKey registrySnapshot();

// Removes every key and value. Open handles to removed keys answer
// ERROR_KEY_DELETED from then on; handles to the roots stay usable.
void clearRegistry();

// Limits of a registry file (see above).
constexpr std::size_t kRegistryFileMaxBytes = std::size_t{16} << 20;  // 16 MiB
constexpr std::size_t kRegistryLineMaxBytes = std::size_t{1} << 20;   // 1 MiB
constexpr int kRegistryKeyMaxDepth = 512;

// Writes the registry to `path`, which must be a regular file or not exist.
// Refused up front, before anything is made: a symbolic link (replacing it
// would replace the link, not the file it names); a file of more than one
// name (hard links: replacing one name would leave the others with the
// old content); a file that the caller may not write by its permission
// bits (faccessat W_OK); and what the rename could not replace: a file in
// a folder in which the caller may not make and remove names (faccessat
// W_OK | X_OK), or another user's file in a sticky folder (such as /tmp)
// when the caller owns neither the file nor the folder and lacks
// CAP_FOWNER. So is a name too long for its temporary file:
// "<path>.<12 hex digits>.tmp" must fit the folder's limit on names
// (pathconf _PC_NAME_MAX), and a file whose access control list cannot be
// read. The text goes to a new temporary file beside `path`, created
// exclusively under that unique name. Where `path` exists, the new file is
// created open to no one (mode 0; the folder's default list gives no one
// anything under a mask of none) and only then takes `path`'s access: its
// owner and group where the caller may give them (root always; otherwise
// the group alone where the caller belongs to it), then its access control
// list exactly (its extended list, or the plain list of its permission
// bits: what the folder's default list gave the new file goes). Where the
// caller cannot give the owner or the group, the list carries their access
// over, so that no one gains anything and everyone who could write still
// can: the old owner and the old group get named entries with what the
// owner and owning-group entries gave; the owner entry gets what the
// caller could do before (faccessat), and a named entry of the caller's
// goes; the owning-group entry gets what the new group had (its named
// entry, which goes, or else what `other` and every group entry have in
// common); every other entry keeps its effective permissions. A new file
// where there was none gets 0666 less the umask, and what the folder's
// default list gives. The file is synced and renamed over `path`; then the
// folder is synced. Where the file system takes no access control lists
// (EOPNOTSUPP for both files), the permission bits are all there is; a
// list that cannot be set otherwise refuses the save. A failure before
// the rename leaves `path` as it was and removes the temporary file if
// this call created it; nothing else is touched. Returns false and sets
// *error (when given) if the file cannot be written. Once the rename
// has succeeded the save has succeeded, and what went amiss only sets
// *warning (when given), one warning a line, each naming the file:
//   "reg.txt": owner alice (uid 1000) becomes bob (uid 1001)
//   "reg.txt": group src (gid 40) becomes bob (gid 1001): the caller is not a member of src
//   "reg.txt": saved, but a crash may still lose it: cannot sync folder ".": ...
// (the owner or group of the replaced file that the new file could not
// get, by name where the system knows one, followed by "; the access
// control list keeps its access in a named entry" where it does; a folder
// that cannot be synced).
//
// Signals. SIGINT, SIGTERM and SIGHUP are held back in the calling thread
// while the temporary file exists, unless the process ignores them (as
// under nohup, or SIGINT in a background job): an ignored signal is not
// held back, so it is discarded and the save goes on. When a signal that
// is held back comes, the save gives up before the rename, removes its
// temporary file and then lets the signal through, which takes its usual
// course: with the default action the process ends as that signal ends
// it; with a handler of the process's, the handler runs and the save
// returns false ("interrupted by a signal"). A signal that the caller
// itself holds back is left to the caller. (A signal that another thread
// of the process takes, or SIGKILL, can still leave the temporary file:
// see RegistryFileLock.)
bool saveRegistry(const std::string& path, std::string* error = nullptr, std::string* warning = nullptr);

// Replaces the registry by the contents of `path`. A missing file gives an
// empty registry. Anything but a regular file (a directory, a symbolic
// link, a FIFO, a device, a socket) is refused without being read, or
// opened in a way that could block; a file of more than one name (hard
// links) is read as any other. A file that cannot be read or is
// malformed, truncated or too large leaves the registry unchanged and
// returns false with a message in *error (when given), naming the line
// for a malformed file. Open handles behave as after clearRegistry.
bool loadRegistry(const std::string& path, std::string* error = nullptr);

// Parses the bytes of a registry file (all of it: the check for
// truncation needs the end) into a tree of the form registrySnapshot
// answers, in *tree (when given). loadRegistry reads a file and parses it
// with this; the registry itself is not touched. Returns false with a
// message in *error (when given), naming the line where there is one.
bool parseRegistryText(std::string_view text, RegistryKey* tree, std::string* error = nullptr);

// An exclusive lock on a registry file, for a load-modify-save cycle:
// processes (and threads) that each hold a RegistryFileLock for the same
// path take turns, so that no one's changes are lost. The lock is an
// advisory lock (flock) on "<path>.lock", opened for reading, and left in
// place afterwards: removing it would let two processes lock different
// files. Whoever may write the registry file may take its lock.
//
// A lock file that a lock creates appears under its name only when it is
// whole: it is made under a temporary name of a save's form, given its
// access, then linked into place (on a file system without hard links,
// renamed where nothing has the name); where another run put one in
// place first, that one is used. While it is made, SIGINT, SIGTERM and
// SIGHUP are held back as during a save: one that comes makes the lock
// give up before the lock file is put in place ("interrupted by a
// signal"), remove its temporary file and then take its course. A lock
// file that cannot be given its access is never put in place, and the
// lock is refused. Beside an existing registry file it takes the registry
// file's access as a save's new file does (created open to no one, then
// the owner and group, then the access control list, carried over where
// the owner or group cannot be given), with read added wherever the
// registry file lets write: in the permission bits, read for each class
// that has write; in the list, each entry under the mask is first reduced
// to what the mask lets it have, read is added to each entry that lets
// write, and the mask is worked out again, so the lock file lets read
// where the registry file lets read or write, and nowhere else. With no
// registry file yet it gets 0666 less the umask. Where the file system
// takes no lists and the lock file cannot get the registry file's owner
// or group, those who may write the registry file through the class that
// it lost may not be able to open it: *warning (when given) names them
// and how to mend it.
//
// A lock file that is removed while a lock waits for it is not taken: the
// lock opens the lock file anew. An existing lock file that the caller
// may not open is reported with what to do: its owner or root can make it
// readable (chmod) or remove it while no save runs.
//
// loadRegistry and saveRegistry do not lock by themselves; a save replaces
// the file in one rename, so a reader without the lock sees the old file
// or the new one. Every save of a locked file is to hold its lock: a lock
// that has been taken removes the temporary files of `path` that killed
// saves (and runs killed while they made a lock file) left behind (names
// of exactly the temporary files' form, in its folder, regular files
// only; never what a link names).
class RegistryFileLock {
public:
    RegistryFileLock() = default;
    ~RegistryFileLock();
    RegistryFileLock(const RegistryFileLock&) = delete;
    RegistryFileLock& operator=(const RegistryFileLock&) = delete;

    // Waits until the lock for `path` is free and takes it (releasing one
    // held before). Returns false with a message in *error (when given)
    // if `path` is one that saveRegistry refuses up front (the same
    // message; no lock file is made then), or if the lock file cannot be
    // opened or locked. Sets *warning (when given) as the class comment
    // says, and leaves it alone otherwise.
    bool lock(const std::string& path, std::string* error = nullptr, std::string* warning = nullptr);

    // Releases the lock; also done by the destructor.
    void unlock();

    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Number of open registry handles (predefined roots not counted).
int openRegistryHandles();

// Fault injection for tests: from now on the named registry function
// ("RegConnectRegistryA", "RegCreateKeyExA", "RegOpenKeyExA",
// "RegDeleteKeyA", "RegCloseKey", "RegSetValueExA" or "RegQueryValueExA")
// returns `code` at once, doing nothing else (output handles are set to
// null). The access control list calls of the registry file's saves and
// locks ("acl_get_file", which reads the registry file's list, and
// "acl_set_fd", which gives a new file its list) and the link that puts a
// new lock file in place ("link"; EPERM stands for a file system without
// hard links) fail instead, with `code` as errno. A code of ERROR_SUCCESS
// removes the fault for that function. Returns false for an unknown
// function name.
bool failRegistryCall(const char* function, LONG code);

// Test hook: from now on `hook` (null: none) is called, in the thread that
// saves or locks, with the path of each new file of a save or a lock and
// the step of its setup that it has reached: "created" (beside an existing
// registry file, still open to no one), "owned" (its owner and group
// given) and "accessed" (its access control list or mode given, before it
// is written or put in place). A new file where there is no registry file
// yet reaches "created" only.
using RegistryFileSetupHook = void (*)(const char* path, const char* step);
void setRegistryFileSetupHook(RegistryFileSetupHook hook);

// Removes every injected fault.
void clearRegistryFailures();

}  // namespace winplat
