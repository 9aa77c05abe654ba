// The registry file under hostile conditions: files of other users, access
// control lists, names at the folder's limit, temporary files that killed
// saves left behind, and signals during a save.

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <pwd.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/StopDuringSave.h"
#include "RegistryFileTest.h"
#include "win/registry.h"
#include "win/winapi.h"

namespace {

constexpr char kEmpty[] = "WINPLAT-REGISTRY 2\nEND\n";

// Who owns a file or folder, and its permission bits.
struct Owned {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

class RegistryFileHostile : public RegistryFileTest {
protected:
    // A folder of its own for the next case of a table, owned as `folder`
    // says, holding a registry file (an empty registry) owned as `file`
    // says when given. Answers the registry file's path.
    std::string caseFile(const Owned& folder, const std::optional<Owned>& file) {
        const std::string path = dir_ + "/case" + std::to_string(cases_++);
        const std::string registry = path + "/registry.txt";
        EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
        if (file) {
            writeFile(registry, kEmpty);
            EXPECT_EQ(::chown(registry.c_str(), file->uid, file->gid), 0);
            EXPECT_EQ(::chmod(registry.c_str(), file->mode), 0);
        }
        EXPECT_EQ(::chown(path.c_str(), folder.uid, folder.gid), 0);
        EXPECT_EQ(::chmod(path.c_str(), folder.mode), 0);
        return registry;
    }

private:
    int cases_ = 0;
};
using Names = std::vector<std::string>;

constexpr uid_t kNobody = 65534;
constexpr std::size_t kTemporarySuffix = 17;  // ".<12 hex digits>.tmp"

std::string quotedPath(const std::string& path) { return "\"" + path + "\""; }

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// A user or group as messages name them: "nobody (uid 65534)", or
// "uid 1234" where the system knows no name.
std::string userText(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    const std::string number = "uid " + std::to_string(uid);
    return entry != nullptr ? entry->pw_name + (" (" + number + ")") : number;
}

std::string groupName(gid_t gid) {
    const group* entry = ::getgrgid(gid);
    return entry != nullptr ? entry->gr_name : "";
}

std::string groupText(gid_t gid) {
    const std::string number = "gid " + std::to_string(gid);
    return groupName(gid).empty() ? number : groupName(gid) + " (" + number + ")";
}

// Who takes a lock and saves: root as the test runs (uid 0), or a user with
// the groups given; with a umask, and perhaps without CAP_FOWNER.
struct Caller {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
    mode_t umask = 022;
    bool withoutFowner = false;
};

const Caller kRoot{};

Caller nobody(std::vector<gid_t> groups = {}, mode_t umask = 022) { return {kNobody, kNobody, std::move(groups), umask}; }

// Removes CAP_FOWNER from the calling thread's effective capabilities.
bool dropFowner() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    data[CAP_TO_INDEX(CAP_FOWNER)].effective &= ~CAP_TO_MASK(CAP_FOWNER);
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool become(const Caller& caller) {
    ::umask(caller.umask);
    if (caller.withoutFowner && !dropFowner()) return false;
    if (caller.uid == 0) return true;
    return ::setgroups(caller.groups.size(), caller.groups.data()) == 0 &&
           ::setresgid(caller.gid, caller.gid, caller.gid) == 0 &&
           ::setresuid(caller.uid, caller.uid, caller.uid) == 0;
}

// Takes the lock of `file` and saves the registry there, in a child
// process run as `caller`. The status has bit 1 for the lock taken and bit
// 2 for the save made (90: the child could not become the caller); the
// lines of the message are the lock's error, the save's error and then the
// save's warnings.
struct LockAndSave {
    int status = -1;
    std::string lockError, saveError;
    std::vector<std::string> warnings;
};

LockAndSave lockAndSave(const Caller& caller, const std::string& file) {
    const ChildResult result = finish(start([&](std::string& message) {
        if (!become(caller)) return 90;
        std::string lockError, saveError, warning;
        winplat::RegistryFileLock lock;
        const bool locked = lock.lock(file, &lockError);
        const bool saved = winplat::saveRegistry(file, &saveError, &warning);
        message = lockError + "\n" + saveError + "\n" + warning;
        return (locked ? 1 : 0) | (saved ? 2 : 0);
    }));
    LockAndSave out;
    out.status = result.status;
    std::stringstream in(result.message);
    std::getline(in, out.lockError);
    std::getline(in, out.saveError);
    for (std::string line; std::getline(in, line);) out.warnings.push_back(line);
    return out;
}

// `text` with each "{folder}" replaced by `folder`.
std::string withFolder(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find("{folder}")) != std::string::npos;) text.replace(at, 8, folder);
    return text;
}

// Owner and permission bits: refused before anything changes where the
// bits forbid writing or replacing, kept where the caller can set them,
// and a warning for what the caller cannot keep.
TEST_F(RegistryFileHostile, PermissionsAreObeyedAndOwnersKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    const std::string nobodyGets = " becomes " + userText(kNobody);
    const std::string notAMember = ": the caller is not a member of ";
    const struct Case {
        const char* what;
        mode_t folderMode;
        bool exists;  // the file is there, with the owner, group and mode below
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool asNobody;
        std::vector<gid_t> groups;          // nobody's supplementary groups
        std::string refusal;                // the problem of lock and save alike; empty: saved
        std::vector<std::string> warnings;  // after the file's name
        uid_t savedOwner;
        gid_t savedGroup;
    } cases[] = {
        {"another user's read-only file, for nobody", 0777, true, 1234, 1234, 0444, true, {},
         "not writable: Permission denied", {}, 0, 0},
        {"nobody's own file without its write bit", 0777, true, kNobody, kNobody, 0444, true, {},
         "not writable: Permission denied", {}, 0, 0},
        {"nobody's writable file in a folder that nobody may not write", 0755, true, kNobody, kNobody, 0666, true, {},
         "folder \"{folder}\" not writable: Permission denied", {}, 0, 0},
        {"a user's private file, for root", 0755, true, kNobody, kNobody, 0600, false, {}, "", {}, kNobody, kNobody},
        {"a file of another user and group, for root", 0755, true, 1234, 5678, 0640, false, {}, "", {}, 1234, 5678},
        {"another user's writable file of a group of nobody's", 0777, true, 1234, 5000, 0666, true, {5000}, "",
         {"owner uid 1234" + nobodyGets}, kNobody, 5000},
        {"another user's writable file of a foreign group", 0777, true, 1234, 1234, 0666, true, {}, "",
         {"owner uid 1234" + nobodyGets, "group gid 1234 becomes " + groupText(kNobody) + notAMember + "gid 1234"},
         kNobody, kNobody},
        {"nobody's own file of a named group that nobody is not in", 0777, true, kNobody, 1, 0666, true, {}, "",
         {"group " + groupText(1) + " becomes " + groupText(kNobody) + notAMember +
          (groupName(1).empty() ? groupText(1) : groupName(1))},
         kNobody, kNobody},
        {"a new file in a folder that nobody may write but not read", 0733, false, 0, 0, 0, true, {}, "",
         {"saved, but a crash may still lose it: cannot sync folder \"{folder}\": Permission denied"}, kNobody,
         kNobody},
    };
    fillSmall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file =
            caseFile({0, 0, c.folderMode}, c.exists ? std::optional<Owned>({c.owner, c.group, c.mode}) : std::nullopt);
        const std::string folder = file.substr(0, file.rfind('/'));

        // The lock, then the save, as nobody or root.
        const LockAndSave result = lockAndSave(c.asNobody ? nobody(c.groups) : kRoot, file);
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);  // to look at it
        if (!c.refusal.empty()) {
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(result.lockError, quotedPath(file) + ": " + withFolder(c.refusal, folder));
            EXPECT_EQ(result.saveError, result.lockError);
            // Nothing changed: the file, and no lock or temporary file.
            EXPECT_EQ(readFile(file), kEmpty);
            EXPECT_EQ(statOf(file).st_uid, c.owner);
            EXPECT_EQ(statOf(file).st_mode & 07777, c.mode);
            EXPECT_EQ(testsupport::folderNames(folder), Names{"registry.txt"});
            continue;
        }
        EXPECT_EQ(result.status, 3) << result.lockError << "\n" << result.saveError;
        std::vector<std::string> warnings;
        for (const auto& line : c.warnings) warnings.push_back(quotedPath(file) + ": " + withFolder(line, folder));
        EXPECT_EQ(result.warnings, warnings);
        const struct stat st = statOf(file);
        EXPECT_EQ(st.st_uid, c.savedOwner);
        EXPECT_EQ(st.st_gid, c.savedGroup);
        if (c.exists) {
            EXPECT_EQ(st.st_mode & 07777, c.mode);
        }
        winplat::RegistryKey tree;
        std::string error;
        ASSERT_TRUE(winplat::parseRegistryText(readFile(file), &tree, &error)) << error;
        EXPECT_EQ(tree, winplat::registrySnapshot());
    }
}

// In a sticky folder (such as /tmp) a rename replaces a file only for the
// file's owner, the folder's owner and a caller with CAP_FOWNER. Anyone
// else is refused before anything is made: no lock file is left that the
// file's owner could not open or remove.
TEST_F(RegistryFileHostile, StickyFoldersAreLookedAtFirst) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    constexpr uid_t kMissing = static_cast<uid_t>(-1);
    Caller rootWithoutFowner;
    rootWithoutFowner.withoutFowner = true;
    const std::string another = "cannot be replaced: its folder is sticky and the file belongs to another user, ";
    const struct {
        const char* what;
        uid_t folderOwner;
        uid_t fileOwner;  // kMissing: no file
        Caller caller;
        std::string refusal;  // empty: locked and saved
    } cases[] = {
        {"another user's file, for nobody", 0, 1234, nobody(), another + "uid 1234"},
        {"another user's file in another user's folder, for root without CAP_FOWNER", 1234, kNobody,
         rootWithoutFowner, another + userText(kNobody)},
        {"another user's file in nobody's folder, for nobody", kNobody, 1234, nobody(), ""},
        {"nobody's own file", 0, kNobody, nobody(), ""},
        {"a new file, for nobody", 0, kMissing, nobody(), ""},
        {"a user's file, for root", 0, kNobody, kRoot, ""},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file =
            caseFile({c.folderOwner, c.folderOwner, 01777},
                     c.fileOwner != kMissing ? std::optional<Owned>({c.fileOwner, c.fileOwner, 0666}) : std::nullopt);
        const std::string folder = file.substr(0, file.rfind('/'));

        const LockAndSave result = lockAndSave(c.caller, file);
        if (c.refusal.empty()) {
            EXPECT_EQ(result.status, 3) << result.lockError << "\n" << result.saveError;
            continue;
        }
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.lockError, quotedPath(file) + ": " + c.refusal);
        EXPECT_EQ(result.saveError, result.lockError);
        EXPECT_EQ(readFile(file), kEmpty);
        EXPECT_EQ(testsupport::folderNames(folder), Names{"registry.txt"});
        // The file's owner goes on as before.
        const LockAndSave owner = lockAndSave(Caller{c.fileOwner, c.fileOwner, {}}, file);
        EXPECT_EQ(owner.status, 3) << owner.lockError << "\n" << owner.saveError;
        EXPECT_EQ(owner.warnings, Names{});
    }
}

// The lock file that a lock creates lets everyone who may write the
// registry file take the lock, whatever the umask and user of whoever made
// it: it gets the registry file's mode, with read added where there is
// write, and its owner and group.
TEST_F(RegistryFileHostile, EveryoneWhoMayWriteTheFileCanTakeItsLock) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    constexpr gid_t kShared = 5000;
    const Caller member{1234, 1234, {kShared}, 077};
    const Caller otherMember = nobody({kShared}, 077);
    Caller rootStrict;
    rootStrict.umask = 077;
    Caller rootLoose;
    rootLoose.umask = 027;
    const struct {
        const char* what;
        uid_t folderOwner;
        gid_t folderGroup;
        mode_t folderMode;
        uid_t owner;  // of the registry file
        gid_t group;
        mode_t mode;  // 0: no registry file yet
        std::vector<Caller> callers;  // in turn, each to lock and save
        mode_t lockMode;
        uid_t lockOwner;
        gid_t lockGroup;
    } cases[] = {
        {"a shared file in a group's folder", 0, kShared, 0770, 1234, kShared, 0660,
         {member, otherMember, member, otherMember}, 0660, 1234, kShared},
        {"a file that its group may write but not read", 0, kShared, 0770, 1234, kShared, 0620,
         {member, otherMember, member}, 0660, 1234, kShared},
        {"a user's private file in the user's folder, root first", kNobody, kNobody, 0700, kNobody, kNobody, 0600,
         {rootStrict, nobody({}, 077)}, 0600, kNobody, kNobody},
        {"no registry file yet: 0666 less the umask", 0, 0, 0755, 0, 0, 0, {rootLoose}, 0640, 0, 0},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = caseFile({c.folderOwner, c.folderGroup, c.folderMode},
                                          c.mode != 0 ? std::optional<Owned>({c.owner, c.group, c.mode}) : std::nullopt);
        for (const Caller& caller : c.callers) {
            SCOPED_TRACE("uid " + std::to_string(caller.uid));
            const LockAndSave result = lockAndSave(caller, file);
            EXPECT_EQ(result.status, 3) << result.lockError << "\n" << result.saveError;
        }
        const struct stat lock = statOf(file + ".lock");
        EXPECT_EQ(lock.st_mode & 07777, c.lockMode) << std::oct << (lock.st_mode & 07777);
        EXPECT_EQ(lock.st_uid, c.lockOwner);
        EXPECT_EQ(lock.st_gid, c.lockGroup);
        if (c.mode != 0) {
            EXPECT_EQ(statOf(file).st_mode & 07777, c.mode);
        }
    }
}

// Access control lists, in the short numeric text form:
// "u::rw-,u:65534:rw-,g::r--,m::rw-,o::---".
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, decltype(&acl_free)>;

std::string aclText(acl_t acl) {
    if (acl == nullptr) return std::string("(none: ") + std::strerror(errno) + ")";
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string out = text != nullptr ? text : "(no text)";
    acl_free(text);
    return out;
}

// A list written by hand ("u::rw,u:65534:rw,g::r,m::rw,o::-") in the form
// that aclOf answers.
std::string canonical(const char* text) { return aclText(Acl(acl_from_text(text), acl_free).get()); }

// The access (or default) control list of the file or folder at `path`.
std::string aclOf(const std::string& path, acl_type_t type = ACL_TYPE_ACCESS) {
    return aclText(Acl(acl_get_file(path.c_str(), type), acl_free).get());
}

void setAcl(const std::string& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
    const Acl acl(acl_from_text(text), acl_free);
    ASSERT_NE(acl, nullptr) << text;
    ASSERT_EQ(acl_set_file(path.c_str(), type, acl.get()), 0) << path << ": " << std::strerror(errno);
}

// Whether the file system of `path` takes access control lists.
bool takesAcls(const std::string& path) {
    const Acl acl(acl_get_file(path.c_str(), ACL_TYPE_ACCESS), acl_free);
    return acl != nullptr || errno != EOPNOTSUPP;
}

// Whether `caller` may access `path` as `how` says (R_OK, W_OK), asked in
// a child process run as the caller.
bool mayAccess(const Caller& caller, const std::string& path, int how) {
    const ChildResult result = finish(start([&](std::string&) {
        if (!become(caller)) return 90;
        return ::faccessat(AT_FDCWD, path.c_str(), how, AT_EACCESS) == 0 ? 0 : 1;
    }));
    EXPECT_NE(result.status, 90);
    return result.status == 0;
}

// A save keeps the registry file's access control list exactly: a named
// user keeps the write that it gives, the file's group gains nothing that
// its mask gave, and the named user can lock and save afterwards. The lock
// file gets the list with read added where it lets write.
TEST_F(RegistryFileHostile, ASaveKeepsTheAccessControlList) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    if (!takesAcls(dir_)) GTEST_SKIP() << "the test folder's file system takes no access control lists";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    constexpr gid_t kShared = 5000;
    const Caller member{1234, 1234, {kShared}};  // in the file's group, which may only read
    const struct {
        const char* what;
        const char* acl;      // the registry file's
        const char* lockAcl;  // the lock file's
        bool nobodyWrites;    // the named user, nobody
    } cases[] = {
        {"a named user who may write, a group that may read", "u::rw,u:65534:rw,g::r,m::rw,o::-",
         "u::rw,u:65534:rw,g::r,m::rw,o::-", true},
        {"a named user who may write but not read", "u::rw,u:65534:w,g::r,m::rw,o::-",
         "u::rw,u:65534:rw,g::r,m::rw,o::-", true},
        {"write that the mask takes away", "u::rw,u:65534:rw,g::r,g:1234:w,m::r,o::-",
         "u::rw,u:65534:rw,g::r,g:1234:w,m::r,o::-", false},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = caseFile({kNobody, kNobody, 0755}, Owned{0, kShared, 0640});
        setAcl(file, c.acl);
        const std::string acl = canonical(c.acl);
        ASSERT_EQ(aclOf(file), acl);

        const LockAndSave root = lockAndSave(kRoot, file);
        EXPECT_EQ(root.status, 3) << root.lockError << "\n" << root.saveError;
        EXPECT_EQ(root.warnings, Names{});
        EXPECT_EQ(aclOf(file), acl);
        EXPECT_EQ(aclOf(file + ".lock"), canonical(c.lockAcl));
        EXPECT_EQ(statOf(file).st_uid, 0u);
        EXPECT_EQ(statOf(file).st_gid, kShared);

        // The group's member may read, as before, but not write.
        EXPECT_TRUE(mayAccess(member, file, R_OK));
        EXPECT_FALSE(mayAccess(member, file, W_OK));
        const LockAndSave refused = lockAndSave(member, file);
        EXPECT_EQ(refused.status, 0);
        EXPECT_EQ(refused.lockError, quotedPath(file) + ": not writable: Permission denied");

        // The named user saves as before; the list stays.
        EXPECT_EQ(mayAccess(nobody(), file, W_OK), c.nobodyWrites);
        const LockAndSave named = lockAndSave(nobody(), file);
        EXPECT_EQ(named.status, c.nobodyWrites ? 3 : 0) << named.lockError << "\n" << named.saveError;
        EXPECT_EQ(aclOf(file), acl);
    }
}

// A folder's default access control list, which every new file in it
// gets, adds no one to a saved file or its lock file: they keep the
// registry file's list, plain or extended.
TEST_F(RegistryFileHostile, AFoldersDefaultAclAddsNoOne) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    if (!takesAcls(dir_)) GTEST_SKIP() << "the test folder's file system takes no access control lists";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    const struct {
        const char* what;
        const char* acl;  // the registry file's
        const char* lockAcl;
    } cases[] = {
        {"a file without a list of its own", "u::rw,g::r,o::-", "u::rw,g::r,o::-"},
        {"a file with a list of its own", "u::rw,u:1234:w,g::r,m::rw,o::-", "u::rw,u:1234:rw,g::r,m::rw,o::-"},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = caseFile({0, 0, 0755}, Owned{0, 0, 0640});
        const std::string folder = file.substr(0, file.rfind('/'));
        setAcl(file, c.acl);
        setAcl(folder, "u::rwx,u:65534:rw,g::rx,m::rwx,o::rx", ACL_TYPE_DEFAULT);
        // A new file there is one that nobody may read.
        writeFile(folder + "/new", "");
        ASSERT_TRUE(mayAccess(nobody(), folder + "/new", R_OK)) << aclOf(folder + "/new");

        const LockAndSave root = lockAndSave(kRoot, file);
        EXPECT_EQ(root.status, 3) << root.lockError << "\n" << root.saveError;
        EXPECT_EQ(aclOf(file), canonical(c.acl));
        EXPECT_EQ(aclOf(file + ".lock"), canonical(c.lockAcl));
        EXPECT_FALSE(mayAccess(nobody(), file, R_OK));
        EXPECT_FALSE(mayAccess(nobody(), file + ".lock", R_OK));
    }
}

// A list that cannot be read or set refuses the lock and the save: the
// file is left as it was, and no lock or temporary file is left. Where
// neither file takes a list, the permission bits are all there is.
TEST_F(RegistryFileHostile, AnAclThatCannotBeKeptRefusesTheSave) {
    if (!takesAcls(dir_)) GTEST_SKIP() << "the test folder's file system takes no access control lists";
    const std::string lockFile = quotedPath(file_ + ".lock");
    const std::string temporaryFile = "temporary file " + quotedPath(file_ + ".{random}.tmp");
    auto lockNotSet = [&](const char* error) {
        return "lock file " + lockFile + ": cannot set the access control list of lock file " + lockFile + ": " +
               error;
    };
    auto saveNotSet = [&](const char* error) {
        return "cannot set the access control list of " + temporaryFile + ": " + error;
    };
    const struct {
        const char* what;
        std::vector<std::pair<const char*, int>> faults;
        const char* acl;
        std::string lockError, saveError;  // after the file's name; empty: locked and saved
    } cases[] = {
        {"the list cannot be set", {{"acl_set_fd", EIO}}, "u::rw,u:65534:rw,g::r,m::rw,o::-",
         lockNotSet("Input/output error"), saveNotSet("Input/output error")},
        {"the new files take no list, the registry file has one", {{"acl_set_fd", EOPNOTSUPP}}, "u::rw,g::r,o::-",
         lockNotSet("Operation not supported"), saveNotSet("Operation not supported")},
        {"the list cannot be read", {{"acl_get_file", EACCES}}, "u::rw,u:65534:rw,g::r,m::rw,o::-",
         "cannot read the access control list: Permission denied",
         "cannot read the access control list: Permission denied"},
        {"no file takes a list", {{"acl_get_file", EOPNOTSUPP}, {"acl_set_fd", EOPNOTSUPP}}, "u::rw,g::r,o::-", "",
         ""},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
        writeFile(kEmpty);
        ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
        setAcl(file_, c.acl);
        winplat::clearRegistryFailures();
        for (const auto& [function, error] : c.faults) ASSERT_TRUE(winplat::failRegistryCall(function, error));

        LockAndSave result = lockAndSave(kRoot, file_);
        winplat::clearRegistryFailures();
        if (c.lockError.empty()) {
            EXPECT_EQ(result.status, 3) << result.lockError << "\n" << result.saveError;
            EXPECT_EQ(statOf(file_).st_mode & 07777, 0640u);
            EXPECT_EQ(statOf(file_ + ".lock").st_mode & 07777, 0640u);
            continue;
        }
        // The temporary file's name is random.
        const std::string prefix =
            quotedPath(file_) + ": cannot set the access control list of temporary file \"" + file_ + ".";
        if (result.saveError.starts_with(prefix) && result.saveError.size() > prefix.size() + 12)
            result.saveError.replace(prefix.size(), 12, "{random}");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.lockError, quotedPath(file_) + ": " + c.lockError);
        EXPECT_EQ(result.saveError, quotedPath(file_) + ": " + c.saveError);
        EXPECT_EQ(readFile(), kEmpty);
        EXPECT_EQ(aclOf(file_), canonical(c.acl));
        EXPECT_EQ(folder(), Names{"registry.txt"});
    }
}

// A lock file that is removed while a lock waits for it (as a lock that
// created it but could not give it the registry file's access removes it)
// is not taken: the lock opens the lock file anew, and so takes the one
// that every later lock takes.
TEST_F(RegistryFileHostile, ALockFileRemovedWhileWaitedForIsNotTaken) {
    writeFile(kEmpty);
    const std::string lockPath = file_ + ".lock";
    writeFile(lockPath, "");
    // Held at a number of its own, which the child's lock does not take.
    const int opened = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    const int held = ::fcntl(opened, F_DUPFD_CLOEXEC, 100);
    ::close(opened);
    ASSERT_GE(held, 100);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // The child locks, then holds the lock until it is told to end.
    const std::string done = dir_ + "/done";
    const Child child = start([&](std::string& message) {
        ::close(held);  // the parent's, which would keep the old file locked
        winplat::RegistryFileLock lock;
        if (!lock.lock(file_, &message)) return 1;
        while (!std::filesystem::exists(done)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return 0;
    });
    ASSERT_GT(child.pid, 0);
    // Once the child has the lock file open to wait for it, it is removed
    // and let go.
    const std::string fds = "/proc/" + std::to_string(child.pid) + "/fd";
    bool waiting = false;
    for (int i = 0; i < 2000 && !waiting; ++i) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(fds, ignored))
            if (entry.path().filename() != std::to_string(held) &&
                std::filesystem::read_symlink(entry.path(), ignored) == lockPath)
                waiting = true;
        if (!waiting) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(waiting);
    ASSERT_EQ(::unlink(lockPath.c_str()), 0);
    ::close(held);

    // The child holds the new lock file's lock: another lock must wait.
    bool waited = false;
    for (int i = 0; i < 2000 && !waited; ++i) {
        const int other = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
        waited = other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (other >= 0) ::close(other);
        if (!waited) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    writeFile(done, "");
    const ChildResult result = finish(child);
    EXPECT_TRUE(waited);
    EXPECT_EQ(result.status, 0) << result.message;
}

// A lock file that was made before (or by hand) and that the caller
// cannot open: the message says what to do about it.
TEST_F(RegistryFileHostile, AnUnreadableLockFileSaysWhatToDo) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    writeFile(kEmpty);
    ASSERT_EQ(::chown(file_.c_str(), kNobody, kNobody), 0);
    writeFile(file_ + ".lock", "");
    ASSERT_EQ(::chown((file_ + ".lock").c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod((file_ + ".lock").c_str(), 0600), 0);
    const LockAndSave result = lockAndSave(nobody(), file_);
    EXPECT_EQ(result.status & 1, 0);
    EXPECT_EQ(result.lockError, quotedPath(file_) + ": lock file " + quotedPath(file_ + ".lock") +
                                    ": cannot open: Permission denied: whoever may write the registry file must be "
                                    "able to read its lock file; its owner, uid 1234, or root can make it readable "
                                    "(chmod) or remove it while no save runs");
}

// The temporary file's name is the longest: a registry file's name must
// leave room for its suffix, or lock and save refuse it before anything is
// made. Loading needs no other name.
TEST_F(RegistryFileHostile, NamesAtTheFoldersLimit) {
    errno = 0;
    const long limit = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
    if (limit < 0) GTEST_SKIP() << "the folder's names have no limit";
    const auto fits = static_cast<std::size_t>(limit) - kTemporarySuffix;
    auto tooLong = [&](std::size_t length) {
        return "file name too long: its " + std::to_string(length) + " bytes and the " +
               std::to_string(kTemporarySuffix) + " that a save adds for its temporary file exceed the " +
               std::to_string(limit) + " bytes that a name may have in its folder";
    };
    const struct {
        std::size_t length;
        std::string problem;  // empty: locked and saved
    } cases[] = {
        {fits, ""},
        {fits + 1, tooLong(fits + 1)},
        {static_cast<std::size_t>(limit) - 5, tooLong(static_cast<std::size_t>(limit) - 5)},
        {static_cast<std::size_t>(limit), tooLong(static_cast<std::size_t>(limit))},
        {static_cast<std::size_t>(limit) + 1, "cannot open: File name too long"},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string file = dir_ + "/" + std::string(c.length, 'r');
        std::string lockError, saveError;
        winplat::RegistryFileLock lock;
        const bool locked = lock.lock(file, &lockError);
        const bool saved = winplat::saveRegistry(file, &saveError);
        lock.unlock();
        if (c.problem.empty()) {
            EXPECT_TRUE(locked) << lockError;
            EXPECT_TRUE(saved) << saveError;
            EXPECT_EQ(folder(), (Names{std::string(c.length, 'r'), std::string(c.length, 'r') + ".lock"}));
            std::string error;
            EXPECT_TRUE(winplat::loadRegistry(file, &error)) << error;
        } else {
            EXPECT_FALSE(locked);
            EXPECT_FALSE(saved);
            EXPECT_EQ(lockError, quotedPath(file) + ": " + c.problem);
            EXPECT_EQ(saveError, lockError);
            EXPECT_EQ(folder(), Names{});
        }
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
    }
    // A file of a name too long for a save still loads.
    const std::string file = dir_ + "/" + std::string(fits + 1, 'r');
    writeFile(file, kEmpty);
    std::string error;
    EXPECT_TRUE(winplat::loadRegistry(file, &error)) << error;
}

// Saves killed by SIGKILL leave their temporary files; the next lock of
// the file removes them: regular files of exactly that form of name only.
TEST_F(RegistryFileHostile, TakingTheLockRemovesTemporaryFilesOfKilledSaves) {
    const std::string victim = dir_ + "/victim";
    writeFile(victim, "victim");
    writeFile("previous");
    const Names stale{"registry.txt.0123456789ab.tmp", "registry.txt.ffffffffffff.tmp"};
    const Names kept{
        "other.txt.0123456789ab.tmp",          // another file's
        "registry.txt.0123456789AB.tmp",       // not lower-case hex
        "registry.txt.0123456789a.tmp",        // 11 digits
        "registry.txt.0123456789abc.tmp",      // 13 digits
        "registry.txt.0123456789ab.tmp.x",     // more after it
        "registry.txt.0123456789ab-tmp",       // not ".tmp"
        "registry.txt.tmp",                    // no digits
        "xregistry.txt.0123456789ab.tmp",      // another file's
    };
    for (const auto& name : stale) writeFile(dir_ + "/" + name, "stale");
    for (const auto& name : kept) writeFile(dir_ + "/" + name, "kept");
    // Names of the form that are no regular files.
    ASSERT_EQ(::symlink(victim.c_str(), (file_ + ".aaaaaaaaaaaa.tmp").c_str()), 0);
    ASSERT_EQ(::mkdir((file_ + ".bbbbbbbbbbbb.tmp").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((file_ + ".cccccccccccc.tmp").c_str(), 0600), 0);

    winplat::RegistryFileLock lock;
    std::string error;
    ASSERT_TRUE(lock.lock(file_, &error)) << error;
    Names expected = kept;
    for (const char* name : {"registry.txt", "registry.txt.lock", "registry.txt.aaaaaaaaaaaa.tmp",
                             "registry.txt.bbbbbbbbbbbb.tmp", "registry.txt.cccccccccccc.tmp", "victim"})
        expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder(), expected);
    EXPECT_EQ(readFile(), "previous");
    EXPECT_EQ(readFile(victim), "victim");
    for (const auto& name : kept) EXPECT_EQ(readFile(dir_ + "/" + name), "kept") << name;
}

class RegistryFileSignals : public RegistryFileTest {
protected:
    // Fills the registry with about 13 MB of text, so that a save takes a
    // while.
    static void fillLarge() {
        HKEY key = create(HKEY_LOCAL_MACHINE, "Large");
        for (int i = 0; i < 16; ++i) set(key, "v" + std::to_string(i), REG_BINARY, std::vector<BYTE>(400 << 10, 0x5a));
        RegCloseKey(key);
    }

    // Whether a temporary file of the registry file is there; waits up to
    // 10 s for one when asked to.
    bool temporaryFile(bool wait = false) const {
        return testsupport::temporaryFileIn(dir_, std::chrono::seconds(wait ? 10 : 0));
    }

    // No temporary file is left, and the registry file, where there is one,
    // is whole.
    void expectNoTemporaryFileAndAWholeFile() const {
        for (const auto& name : folder()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
        if (std::filesystem::exists(file_)) {
            std::string error;
            EXPECT_TRUE(winplat::parseRegistryText(readFile(), nullptr, &error)) << error;
        }
    }
};

// A save in progress: INT, TERM and HUP end the process as they usually do,
// after the save removed its temporary file.
TEST_F(RegistryFileSignals, ASignalEndsTheProcessAfterTheTemporaryFileIsRemoved) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(sig));
        std::filesystem::remove(file_);
        const Child child = start([&](std::string& message) {
            ::signal(sig, SIG_DFL);
            fillLarge();
            for (int i = 0; i < 100; ++i)
                if (!winplat::saveRegistry(file_, &message)) return 1;
            return 0;
        });
        ASSERT_GT(child.pid, 0);
        const bool seen = temporaryFile(true);
        ::kill(child.pid, sig);
        const ChildResult result = finish(child);
        EXPECT_TRUE(seen);
        EXPECT_EQ(result.signal, sig) << result.status << " " << result.message;
        expectNoTemporaryFileAndAWholeFile();
    }
}

// With a handler of the process's the save gives up (unless the signal came
// just after its last look), removes its temporary file, and the handler
// runs.
volatile sig_atomic_t g_handled = 0;

TEST_F(RegistryFileSignals, WithAHandlerTheSaveGivesUpAndTheHandlerRuns) {
    const Child child = start([&](std::string& message) {
        struct sigaction action {};
        action.sa_handler = [](int) { g_handled = 1; };
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGTERM, &action, nullptr);
        fillLarge();
        for (int i = 0; i < 100 && g_handled == 0; ++i)
            if (!winplat::saveRegistry(file_, &message)) break;
        return g_handled != 0 ? 0 : 1;
    });
    ASSERT_GT(child.pid, 0);
    const bool seen = temporaryFile(true);
    ::kill(child.pid, SIGTERM);
    const ChildResult result = finish(child);
    EXPECT_TRUE(seen);
    EXPECT_EQ(result.status, 0) << result.message;
    if (!result.message.empty()) {
        EXPECT_EQ(result.message, quotedPath(file_) + ": interrupted by a signal (Terminated)");
    }
    expectNoTemporaryFileAndAWholeFile();
}

// A signal that the process ignores (as under nohup, or SIGINT in a
// background job) is not held back, so the kernel discards it: a save that
// it comes during is made.
TEST_F(RegistryFileSignals, AnIgnoredSignalDoesNotStopASave) {
    const std::string done = dir_ + "/done";
    const Child child = start([&](std::string& message) {
        ::signal(SIGHUP, SIG_IGN);
        fillLarge();
        while (!std::filesystem::exists(done))
            if (!winplat::saveRegistry(file_, &message)) return 1;
        return 0;
    });
    ASSERT_GT(child.pid, 0);
    const bool during = testsupport::stopDuringSave(child.pid, [&] { return temporaryFile(); });
    ::kill(child.pid, SIGHUP);
    ::kill(child.pid, SIGCONT);
    writeFile(done, "");
    const ChildResult result = finish(child);
    EXPECT_TRUE(during);
    EXPECT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(result.message, "");
    std::filesystem::remove(done);
    expectNoTemporaryFileAndAWholeFile();
}

// A signal that the caller holds back is the caller's: the save goes on and
// leaves it pending.
TEST_F(RegistryFileSignals, ASignalThatTheCallerHoldsBackIsLeftToIt) {
    const ChildResult result = finish(start([&](std::string& message) {
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        if (::sigprocmask(SIG_BLOCK, &term, nullptr) != 0 || ::raise(SIGTERM) != 0) return 90;
        fillSmall();
        if (!winplat::saveRegistry(file_, &message)) return 1;
        sigset_t pending;
        ::sigpending(&pending);
        if (sigismember(&pending, SIGTERM) != 1) return 2;
        int taken = 0;
        return ::sigwait(&term, &taken) == 0 && taken == SIGTERM ? 0 : 3;
    }));
    EXPECT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(folder(), Names{"registry.txt"});
    std::string error;
    ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
}

}  // namespace
