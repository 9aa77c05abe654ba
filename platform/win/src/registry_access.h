// The access that a new file beside the registry file takes of it: the
// file that a save renames into place, and the lock file. Its owner and
// group, its access control list or permission bits, and what the lock
// file adds; the warnings about what could not be kept. Private to the
// winplat library (registry_access.cpp; registry_file.cpp uses it).

#pragma once

#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#pragma GCC visibility push(hidden)

namespace winplat::detail {

// An access control list as libacl gives it, freed with it.
struct AclFree {
    void operator()(acl_t acl) const { acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

// The registry file whose access new files take: its owner, group and
// permission bits, its access control list (null where its file system
// takes none), and what the caller may do with it (R_OK, W_OK and X_OK,
// as faccessat answers them for the caller).
struct Target {
    struct stat st {};
    Acl acl;
    int callerMay = 0;
};

// Reads the access control list of the registry file `path`, whose
// look `target.st` holds, into `target`: its extended list, or the plain
// list of its permission bits where it has none; null where its file
// system takes none (EOPNOTSUPP). Also what the caller may do with it.
// Returns false with `problem` set when the list cannot be read.
bool readAccess(const std::string& path, Target& target, std::string& problem);

// The two kinds of new file: the one that replaces the registry file,
// and its lock file, which lets read wherever the registry file lets
// write, since a lock is opened for reading to be taken.
enum class NewFile { replacement, lock };

// The permission bits that a new file beside an existing registry file
// is created with: none, so that it is open to no one (its creator has
// its descriptor) until it has its access.
constexpr mode_t kClosedMode = 0;

// What a new file got of the registry file's access.
struct Given {
    int ownerError = 0;   // the error of the fchown that could not give the owner (0: given)
    int groupError = 0;   // the same for the group
    bool listed = false;  // it has an access control list; else permission bits alone
};

// Gives the new file `name`, open as `fd` and still open to no one, the
// access of the registry file `model`, for a new file of kind `file`:
// first its owner and group where the caller may give them (root always;
// otherwise the group alone where the caller belongs to it), then its
// access control list, which replaces whatever the folder's default list
// gave it. Where the owner or group could not be given, the list carries
// their access over to named entries (see registry_access.cpp). Where
// neither file system takes a list, the permission bits are all there
// is. Returns false, with `what` naming what could not be set ("owner",
// "mode", "access control list") and errno set.
bool giveAccess(int fd, const std::string& name, const Target& model, NewFile file, Given& given,
                const char*& what);

// The warnings about the owner or group of `replaced` that the new file
// `made` did not get, one a line.
std::vector<std::string> ownershipLost(const struct stat& made, const struct stat& replaced, const Given& given);

// For a lock file `made` that has no access control list and not the
// owner or group of the registry file `registry`: the warning that names
// who may write the registry file through the class that the lock file
// did not get (its owner, its group's members) and so may not be able to
// take its lock, and how to mend it; "" where there is no one (the lock
// file lets everyone read, or the class could not write).
std::string lockedOut(const struct stat& made, const struct stat& registry, const Given& given);

// A user or group for messages: "alice (uid 1000)", or "uid 1000" where
// the system knows no name.
std::string userText(uid_t uid);
std::string groupText(gid_t gid);

// Calls the hook that setRegistryFileSetupHook set, when there is one,
// with the path of a new file and the step of its setup that it reached.
void setupStep(const std::string& path, const char* step);

}  // namespace winplat::detail

#pragma GCC visibility pop
