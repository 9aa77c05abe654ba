// The registry file under hostile conditions: files of other users, access
// control lists, names at the folder's limit, temporary files that killed
// saves left behind, and signals during a save.

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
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

    // Empties the test's folder and writes an empty registry file there,
    // with the permission bits `mode`.
    void freshRegistryFile(mode_t mode) {
        emptyFolder();
        writeFile(kEmpty);
        ASSERT_EQ(::chmod(file_.c_str(), mode), 0);
    }

    void emptyFolder() const {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directory(dir_);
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

// Takes the lock of `file` and saves the registry there (unless `save` is
// false), in a child process run as `caller`. The status has bit 1 for the
// lock taken and bit 2 for the save made (90: the child could not become
// the caller); the lines of the message are the lock's error, the save's
// error, the lock's warning and then the save's warnings.
struct LockAndSave {
    int status = -1;
    std::string lockError, saveError, lockWarning;
    std::vector<std::string> warnings;
};

// The body of such a child, for start().
auto lockAndSaveBody(const Caller& caller, const std::string& file, bool save = true) {
    return [=](std::string& message) {
        if (!become(caller)) return 90;
        std::string lockError, saveError, lockWarning, warning;
        winplat::RegistryFileLock lock;
        const bool locked = lock.lock(file, &lockError, &lockWarning);
        const bool saved = save && winplat::saveRegistry(file, &saveError, &warning);
        message = lockError + "\n" + saveError + "\n" + lockWarning + "\n" + warning;
        return (locked ? 1 : 0) | (saved ? 2 : 0);
    };
}

LockAndSave lockAndSaveResult(const ChildResult& result) {
    LockAndSave out;
    out.status = result.status;
    std::stringstream in(result.message);
    std::getline(in, out.lockError);
    std::getline(in, out.saveError);
    std::getline(in, out.lockWarning);
    for (std::string line; std::getline(in, line);) out.warnings.push_back(line);
    return out;
}

LockAndSave lockAndSave(const Caller& caller, const std::string& file, bool save = true) {
    return lockAndSaveResult(finish(start(lockAndSaveBody(caller, file, save))));
}

// `text` with the random part of each temporary file's name of `file`
// ("<file>.<12 hex digits>.tmp") written "{random}".
std::string withoutRandom(std::string text, const std::string& file) {
    const std::string start = file + ".";
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        const std::size_t digits = at + start.size();
        if (digits + 16 <= text.size() && text.compare(digits + 12, 4, ".tmp") == 0 &&
            text.find_first_not_of("0123456789abcdef", digits) == digits + 12)
            text.replace(digits, 12, "{random}");
    }
    return text;
}

// `text` with each "{folder}" replaced by `folder`.
std::string withFolder(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find("{folder}")) != std::string::npos;) text.replace(at, 8, folder);
    return text;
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

// Owner and permission bits: refused before anything changes where the
// bits forbid writing or replacing, kept where the caller can set them,
// and a warning for what the caller cannot keep.
TEST_F(RegistryFileHostile, PermissionsAreObeyedAndOwnersKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    const std::string nobodyGets = " becomes " + userText(kNobody);
    const std::string notAMember = ": the caller is not a member of ";
    // Where the file system takes lists, the access of an owner or group
    // that is not kept is carried over.
    const std::string kept = takesAcls(dir_) ? "; the access control list keeps its access in a named entry" : "";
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
         {"owner uid 1234" + nobodyGets + kept}, kNobody, 5000},
        {"another user's writable file of a foreign group", 0777, true, 1234, 1234, 0666, true, {}, "",
         {"owner uid 1234" + nobodyGets + kept,
          "group gid 1234 becomes " + groupText(kNobody) + notAMember + "gid 1234" + kept},
         kNobody, kNobody},
        {"nobody's own file of a named group that nobody is not in", 0777, true, kNobody, 1, 0666, true, {}, "",
         {"group " + groupText(1) + " becomes " + groupText(kNobody) + notAMember +
          (groupName(1).empty() ? groupText(1) : groupName(1)) + kept},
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
    // A save by a member who cannot keep the owner gives the owner a named
    // entry, where the file system takes lists: the mask (the group's bits)
    // then lets what the owner's entry lets.
    const bool lists = takesAcls(dir_);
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
        mode_t savedMode;  // the registry file's at the end
    } cases[] = {
        {"a shared file in a group's folder", 0, kShared, 0770, 1234, kShared, 0660,
         {member, otherMember, member, otherMember}, 0660, 1234, kShared, 0660},
        {"a file that its group may write but not read", 0, kShared, 0770, 1234, kShared, 0620,
         {member, otherMember, member}, 0660, 1234, kShared, lists ? 0660u : 0620u},
        {"a user's private file in the user's folder, root first", kNobody, kNobody, 0700, kNobody, kNobody, 0600,
         {rootStrict, nobody({}, 077)}, 0600, kNobody, kNobody, 0600},
        {"no registry file yet: 0666 less the umask", 0, 0, 0755, 0, 0, 0, {rootLoose}, 0640, 0, 0, 0},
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
            EXPECT_EQ(statOf(file).st_mode & 07777, c.savedMode);
        }
    }
}

// The lock file of `file` lets `who` read where the registry file lets it
// read or write, and nowhere else.
void expectLockReadable(const Caller& who, const std::string& file) {
    SCOPED_TRACE("uid " + std::to_string(who.uid));
    EXPECT_EQ(mayAccess(who, file + ".lock", R_OK), mayAccess(who, file, R_OK) || mayAccess(who, file, W_OK));
}

// A save keeps the registry file's access control list exactly: a named
// user keeps the write that it gives, and the file's group gains nothing
// that its mask gave. The lock file lets read exactly where the registry
// file lets write: the entries under the mask are reduced to what it lets
// them have, read is added where there is write, and the mask is worked
// out again (so a user whom the mask lets nothing gets nothing). The
// named user can lock and save afterwards; as it cannot keep the owner
// and group, the list carries their access over.
TEST_F(RegistryFileHostile, ASaveKeepsTheAccessControlList) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    if (!takesAcls(dir_)) GTEST_SKIP() << "the test folder's file system takes no access control lists";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    constexpr gid_t kShared = 5000;
    const Caller member{1234, 1234, {kShared}};  // in the file's group, which may at most read
    const struct {
        const char* what;
        const char* acl;            // the registry file's
        const char* lockAcl;        // the lock file's
        const char* savedByNobody;  // the registry file's after the named user's save; null: it may not write
    } cases[] = {
        {"a named user who may write, a group that may read", "u::rw,u:65534:rw,g::r,m::rw,o::-",
         "u::rw,u:65534:rw,g::r,m::rw,o::-", "u::rw,u:0:rw,g::-,g:5000:r,m::rw,o::-"},
        {"a named user who may write but not read", "u::rw,u:65534:w,g::r,m::rw,o::-",
         "u::rw,u:65534:rw,g::r,m::rw,o::-", "u::w,u:0:rw,g::-,g:5000:r,m::rw,o::-"},
        {"write that the mask takes away", "u::rw,u:65534:rw,g::r,g:1234:w,m::r,o::-",
         "u::rw,u:65534:r,g::r,g:1234:-,m::r,o::-", nullptr},
        {"read that the mask takes away", "u::rw,u:65534:r,g::r,m::w,o::-", "u::rw,u:65534:-,g::-,m::-,o::-",
         nullptr},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = caseFile({kNobody, kNobody, 0755}, Owned{0, kShared, 0640});
        setAcl(file, c.acl);
        const std::string acl = canonical(c.acl);
        ASSERT_EQ(aclOf(file), acl);
        const bool memberReads = mayAccess(member, file, R_OK);

        const LockAndSave root = lockAndSave(kRoot, file);
        EXPECT_EQ(root.status, 3) << root.lockError << "\n" << root.saveError;
        EXPECT_EQ(root.warnings, Names{});
        EXPECT_EQ(aclOf(file), acl);
        EXPECT_EQ(aclOf(file + ".lock"), canonical(c.lockAcl));
        EXPECT_EQ(statOf(file).st_uid, 0u);
        EXPECT_EQ(statOf(file).st_gid, kShared);
        for (const Caller& who : {member, nobody()}) expectLockReadable(who, file);

        // The group's member may read as before, but not write.
        EXPECT_EQ(mayAccess(member, file, R_OK), memberReads);
        EXPECT_FALSE(mayAccess(member, file, W_OK));
        const LockAndSave refused = lockAndSave(member, file);
        EXPECT_EQ(refused.status, 0);
        EXPECT_EQ(refused.lockError, quotedPath(file) + ": not writable: Permission denied");

        // The named user saves where it may write.
        const bool nobodyWrites = c.savedByNobody != nullptr;
        EXPECT_EQ(mayAccess(nobody(), file, W_OK), nobodyWrites);
        const LockAndSave named = lockAndSave(nobody(), file);
        EXPECT_EQ(named.status, nobodyWrites ? 3 : 0) << named.lockError << "\n" << named.saveError;
        EXPECT_EQ(aclOf(file), nobodyWrites ? canonical(c.savedByNobody) : acl);
        EXPECT_EQ(mayAccess(member, file, R_OK), memberReads);
        EXPECT_FALSE(mayAccess(member, file, W_OK));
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
        return "lock file " + lockFile + ": cannot set the access control list of " + temporaryFile + ": " + error;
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
        freshRegistryFile(0640);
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
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(withoutRandom(result.lockError, file_), quotedPath(file_) + ": " + c.lockError);
        EXPECT_EQ(withoutRandom(result.saveError, file_), quotedPath(file_) + ": " + c.saveError);
        EXPECT_EQ(readFile(), kEmpty);
        EXPECT_EQ(aclOf(file_), canonical(c.acl));
        EXPECT_EQ(folder(), Names{"registry.txt"});
    }
}

// The step of a new file's setup that a save or a lock reached, as the
// setup hook tells it: the new file's path and the step.
struct Step {
    std::string path, step;
};

// The write end of the pipe on which a child tells the steps it reaches.
int g_stepPipe = -1;

// The setup hook of such a child: tells the step, then stops until it is
// let go on.
void tellStepAndStop(const char* path, const char* step) {
    const std::string line = std::string(path) + "\t" + step + "\n";
    if (::write(g_stepPipe, line.data(), line.size()) == static_cast<ssize_t>(line.size())) ::raise(SIGSTOP);
}

// Runs `body` in a child process (as start() does) that stops at each step
// of a new file's setup; `atStep` runs in this process while it is
// stopped (given the step and the child's process id), then it goes on.
// Answers the child's result, and the steps in `steps`. A child that tells
// no step for 60 s is killed.
template <class Body>
ChildResult runStoppingAtEachStep(Body body, const std::function<void(const Step&, pid_t)>& atStep,
                                  std::vector<Step>& steps) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    g_stepPipe = fds[1];
    winplat::setRegistryFileSetupHook(tellStepAndStop);
    const Child child = start([&](std::string& message) {
        ::close(fds[0]);
        return body(message);
    });
    winplat::setRegistryFileSetupHook(nullptr);
    g_stepPipe = -1;
    ::close(fds[1]);
    std::string told;
    char buffer[1024];
    while (child.pid > 0) {
        pollfd ready{fds[0], POLLIN, 0};
        if (::poll(&ready, 1, 60000) <= 0) {
            ::kill(child.pid, SIGKILL);
            break;
        }
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        told.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = told.find('\n')) != std::string::npos; told.erase(0, end + 1)) {
            const std::size_t tab = told.find('\t');
            steps.push_back({told.substr(0, tab), told.substr(tab + 1, end - tab - 1)});
            siginfo_t info{};
            if (::waitid(P_PID, static_cast<id_t>(child.pid), &info, WSTOPPED | WEXITED | WNOWAIT) != 0 ||
                info.si_code != CLD_STOPPED)
                break;
            ::waitid(P_PID, static_cast<id_t>(child.pid), &info, WSTOPPED);  // taken: it is stopped
            atStep(steps.back(), child.pid);
            ::kill(child.pid, SIGCONT);
        }
    }
    ::close(fds[0]);
    return finish(child);
}

// How `who` could open `path`: "r" for reading, "w" for writing, "" not
// at all.
std::string opens(const Caller& who, const std::string& path) {
    const ChildResult result = finish(start([&](std::string& message) {
        if (!become(who)) return 90;
        for (const auto& [flags, how] : {std::pair{O_RDONLY, "r"}, std::pair{O_WRONLY, "w"}}) {
            const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (fd >= 0) message += how;
            if (fd >= 0) ::close(fd);
        }
        return 0;
    }));
    EXPECT_EQ(result.status, 0);
    return result.message;
}

// The steps as "<path> <step>", with the temporary files' random names
// written "{random}".
Names stepNames(const std::vector<Step>& steps, const std::string& file) {
    Names names;
    for (const Step& s : steps) names.push_back(withoutRandom(s.path, file) + " " + s.step);
    return names;
}

// Every new file of a lock and a save beside an existing registry file is
// open to no one but its creator while it is made: not to a user whom the
// umask would have let read it, not to one whom the folder's default list
// names, and not to the new owning group of a file whose owner and group
// its saver cannot keep. A watcher tries to open each one at each step of
// its setup.
TEST_F(RegistryFileHostile, NoNewFileIsOpenWhileItIsMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    const bool lists = takesAcls(dir_);
    const Caller named{1234, 1234, {}};
    const Caller ofNamedsGroup{1235, 1234, {}};
    const struct {
        const char* what;
        Owned file;
        const char* acl;            // the registry file's; null: its mode's
        const char* folderDefault;  // the folder's default list; null: none
        Caller saver;
        Caller watcher;
    } cases[] = {
        {"a private file saved by root with umask 022", {0, 0, 0600}, nullptr, nullptr, kRoot, nobody()},
        {"a folder whose default list lets the watcher read and write", {0, 0, 0600}, nullptr,
         "u::rwx,u:65534:rw,g::rx,m::rwx,o::rx", kRoot, nobody()},
        {"a named user's save, watched by a member of its group", {0, 5000, 0660},
         "u::rw,u:1234:rw,g::rw,m::rw,o::-", nullptr, named, ofNamedsGroup},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!lists && (c.acl != nullptr || c.folderDefault != nullptr)) {
            std::cout << "skipped: " << c.what << ": the test folder's file system takes no access control lists\n";
            continue;
        }
        const std::string file = caseFile({0, 0, 0777}, c.file);
        const std::string folder = file.substr(0, file.rfind('/'));
        if (c.acl != nullptr) setAcl(file, c.acl);
        if (c.folderDefault != nullptr) setAcl(folder, c.folderDefault, ACL_TYPE_DEFAULT);

        std::vector<Step> steps;
        Names opened;
        const LockAndSave result = lockAndSaveResult(runStoppingAtEachStep(
            lockAndSaveBody(c.saver, file),
            [&](const Step& step, pid_t) {
                const std::string how = opens(c.watcher, step.path);
                if (!how.empty()) opened.push_back(withoutRandom(step.path, file) + " " + step.step + ": " + how);
            },
            steps));
        EXPECT_EQ(result.status, 3) << result.lockError << "\n" << result.saveError;
        EXPECT_EQ(opened, Names{});
        // The lock file's and then the save's, each through every step.
        const std::string temporary = file + ".{random}.tmp ";
        const Names oneFile{temporary + "created", temporary + "owned", temporary + "accessed"};
        Names both = oneFile;
        both.insert(both.end(), oneFile.begin(), oneFile.end());
        EXPECT_EQ(stepNames(steps, file), both);
        EXPECT_EQ(opens(c.watcher, file), "");
        EXPECT_EQ(opens(c.watcher, file + ".lock"), "");
    }
}

// A run that starts while another makes the lock file neither opens the
// lock file half made nor is refused: it makes its own and takes its
// turn, and the other run then takes the lock file that is in place.
TEST_F(RegistryFileHostile, ARunThatStartsWhileALockFileIsMadeTakesItsTurn) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    constexpr gid_t kShared = 5000;
    const Caller member{1234, 1234, {kShared}, 077};
    const Caller otherMember = nobody({kShared}, 077);
    const std::string file = caseFile({0, kShared, 0770}, Owned{1234, kShared, 0660});
    const std::string folder = file.substr(0, file.rfind('/'));
    fillSmall();

    std::vector<Step> steps;
    std::optional<LockAndSave> meanwhile;
    const LockAndSave first = lockAndSaveResult(runStoppingAtEachStep(
        lockAndSaveBody(member, file),
        [&](const Step&, pid_t) {
            if (!meanwhile) meanwhile = lockAndSave(otherMember, file);
        },
        steps));
    ASSERT_TRUE(meanwhile.has_value());
    EXPECT_EQ(meanwhile->status, 3) << meanwhile->lockError << "\n" << meanwhile->saveError;
    EXPECT_EQ(first.status, 3) << first.lockError << "\n" << first.saveError;
    EXPECT_EQ(testsupport::folderNames(folder), (Names{"registry.txt", "registry.txt.lock"}));
    const struct stat lock = statOf(file + ".lock");
    EXPECT_EQ(lock.st_uid, kNobody);
    EXPECT_EQ(lock.st_gid, kShared);
    EXPECT_EQ(lock.st_mode & 07777, 0660u);
}

// A signal while a lock file is made leaves none: the lock gives up before
// the lock file is put in place, removes what it made, and the signal ends
// the process.
TEST_F(RegistryFileHostile, ASignalWhileALockFileIsMadeLeavesNone) {
    writeFile(kEmpty);
    std::vector<Step> steps;
    const ChildResult result = runStoppingAtEachStep(
        [&](std::string& message) {
            ::signal(SIGTERM, SIG_DFL);
            winplat::RegistryFileLock lock;
            return lock.lock(file_, &message) ? 0 : 1;
        },
        [&](const Step& step, pid_t child) {
            if (step.step == "created") ::kill(child, SIGTERM);
        },
        steps);
    EXPECT_EQ(result.signal, SIGTERM) << result.status << " " << result.message;
    EXPECT_EQ(stepNames(steps, file_).size(), 3u);
    EXPECT_EQ(folder(), Names{"registry.txt"});
}

// A lock file is put in place by a hard link or, on a file system without
// them, by a rename that replaces nothing. One that cannot be put in place
// refuses the lock and leaves no file behind.
TEST_F(RegistryFileHostile, ALockFileIsLinkedOrRenamedIntoPlace) {
    const struct {
        const char* what;
        int linkError;      // 0: the link works
        std::string error;  // after the file's name; empty: locked
    } cases[] = {
        {"a hard link", 0, ""},
        {"no hard links: a rename", EPERM, ""},
        {"neither", EIO,
         "lock file " + quotedPath(file_ + ".lock") + ": cannot be made from temporary file " +
             quotedPath(file_ + ".{random}.tmp") + ": Input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshRegistryFile(0620);
        if (c.linkError != 0) {
            ASSERT_TRUE(winplat::failRegistryCall("link", c.linkError));
        }
        winplat::RegistryFileLock lock;
        std::string error;
        const bool locked = lock.lock(file_, &error);
        winplat::clearRegistryFailures();
        if (c.error.empty()) {
            EXPECT_TRUE(locked) << error;
            EXPECT_EQ(folder(), (Names{"registry.txt", "registry.txt.lock"}));
            EXPECT_EQ(statOf(file_ + ".lock").st_mode & 07777, 0660u);
            EXPECT_EQ(statOf(file_ + ".lock").st_nlink, 1u);
        } else {
            EXPECT_FALSE(locked);
            EXPECT_EQ(withoutRandom(error, file_), quotedPath(file_) + ": " + c.error);
            EXPECT_EQ(folder(), Names{"registry.txt"});
        }
    }
}

// A lock file made by someone who may write the registry file but cannot
// give the lock file its owner or group: where the file system takes
// lists, named entries let the registry file's owner and group read it
// wherever they may write the registry file, so those who may write it
// take the lock. Without lists, the maker is told who may be locked out
// and how to mend it.
TEST_F(RegistryFileHostile, ALockFileMadeByAnotherUserLetsThoseWhoWriteTakeIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    if (!takesAcls(dir_)) GTEST_SKIP() << "the test folder's file system takes no access control lists";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    constexpr gid_t kShared = 5000;
    const Caller member{1234, 1234, {kShared}};
    const Caller ofNobodysGroup{1235, kNobody, {}};
    auto lockedOut = [](const std::string& maker, const std::string& who) {
        return "belongs to " + maker + ": " + who +
               " may write it but may not be able to take its lock; root can give the lock file the registry "
               "file's owner and group (chown), or remove it while no save runs";
    };
    const struct {
        const char* what;
        Owned file;
        const char* acl;  // the registry file's; null: the file system is taken to take none
        Caller maker, taker;
        const char* lockAcl;  // null: none
        std::string warning;  // the maker's, after the lock file's name
    } cases[] = {
        {"a named user's, taken by the owning group", {0, kShared, 0660}, "u::rw,u:65534:rw,g::rw,m::rw,o::-",
         nobody(), member, "u::rw,u:0:rw,g::-,g:5000:rw,m::rw,o::-", ""},
        {"the owner's, of a group it is not in", {kNobody, kShared, 0660}, "u::rw,g::rw,o::-", nobody(), member,
         "u::rw,g::-,g:5000:rw,m::rw,o::-", ""},
        {"without lists: the owner's, of a group it is not in", {kNobody, kShared, 0660}, nullptr, nobody(), member,
         nullptr,
         lockedOut(userText(kNobody) + " and group " + groupText(kNobody),
                   "the members of the registry file's group, " + groupText(kShared) + ",")},
        {"without lists: a group member's", {1234, kShared, 0660}, nullptr, nobody({kShared}),
         Caller{1234, 1234, {}}, nullptr,
         lockedOut(userText(kNobody) + " and group " + groupText(kShared),
                   "the registry file's owner, " + userText(1234) + ",")},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = caseFile({0, 0, 0777}, c.file);
        if (c.acl != nullptr) setAcl(file, c.acl);
        for (const char* function : {"acl_get_file", "acl_set_fd"}) {
            if (c.acl == nullptr) {
                ASSERT_TRUE(winplat::failRegistryCall(function, EOPNOTSUPP));
            }
        }
        // The maker's run ends before it saves (as one whose module fails).
        const LockAndSave made = lockAndSave(c.maker, file, false);
        winplat::clearRegistryFailures();
        EXPECT_EQ(made.status, 1) << made.lockError;
        const std::string lockFile = quotedPath(file) + ": lock file " + quotedPath(file + ".lock") + ": ";
        EXPECT_EQ(made.lockWarning, c.warning.empty() ? "" : lockFile + c.warning);
        EXPECT_EQ(statOf(file + ".lock").st_uid, c.maker.uid);

        const LockAndSave taken = lockAndSave(c.taker, file);
        if (c.lockAcl == nullptr) {
            EXPECT_EQ(taken.status & 1, 0);
            EXPECT_TRUE(taken.lockError.starts_with(lockFile + "cannot open: Permission denied")) << taken.lockError;
            continue;
        }
        EXPECT_EQ(aclOf(file + ".lock"), canonical(c.lockAcl));
        EXPECT_EQ(taken.status, 3) << taken.lockError << "\n" << taken.saveError;
        for (const Caller& who : {member, ofNobodysGroup}) expectLockReadable(who, file);
    }
}

// A save by someone who cannot keep the registry file's owner or group
// carries their access over: the old owner and group keep theirs through
// named entries, the saver's own group gains nothing, and no one else's
// access changes. Root without CAP_FOWNER still keeps owner and list.
TEST_F(RegistryFileHostile, ASaveByAnotherUserCarriesTheAccessOver) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    if (!takesAcls(dir_)) GTEST_SKIP() << "the test folder's file system takes no access control lists";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    constexpr gid_t kShared = 5000;
    const Caller member{1234, 1234, {kShared}};   // in the old group
    const Caller ofNobodysGroup{1235, kNobody, {}};  // in the saver's group
    Caller rootWithoutFowner;
    rootWithoutFowner.withoutFowner = true;
    const struct {
        const char* what;
        Owned file;
        const char* acl;
        Caller saver;
        const char* saved;  // the list afterwards
        std::size_t warnings;
    } cases[] = {
        {"owner and group to named entries", {0, kShared, 0660}, "u::rw,u:65534:rw,g::rw,m::rw,o::-", nobody(),
         "u::rw,u:0:rw,g::-,g:5000:rw,m::rw,o::-", 2},
        {"the new group's named entry becomes the owning group's", {0, kShared, 0660},
         "u::rw,u:65534:rw,g::rw,g:65534:r,m::rw,o::-", nobody(), "u::rw,u:0:rw,g::r,g:5000:rw,m::rw,o::-", 2},
        {"a mask that must widen: the others reduced under the old one", {0, kShared, 0660},
         "u::rw,u:65534:rw,g::rw,g:1234:rw,m::w,o::-", nobody(),
         "u::w,u:0:rw,g::-,g:1234:w,g:5000:w,m::rw,o::-", 2},
        {"the owner kept, the group to a named entry", {kNobody, kShared, 0660}, "u::rw,g::rw,o::-", nobody(),
         "u::rw,g::-,g:5000:rw,m::rw,o::-", 1},
        {"root without CAP_FOWNER keeps owner and list", {kNobody, kShared, 0660},
         "u::rw,u:1234:rw,g::r,m::rw,o::-", rootWithoutFowner, "u::rw,u:1234:rw,g::r,m::rw,o::-", 0},
    };
    fillSmall();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = caseFile({0, 0, 0777}, c.file);
        setAcl(file, c.acl);
        auto access = [&](const Caller& who) {
            return std::pair{mayAccess(who, file, R_OK), mayAccess(who, file, W_OK)};
        };
        const auto memberBefore = access(member), ofNobodysGroupBefore = access(ofNobodysGroup);

        const LockAndSave result = lockAndSave(c.saver, file);
        EXPECT_EQ(result.status, 3) << result.lockError << "\n" << result.saveError;
        EXPECT_EQ(aclOf(file), canonical(c.saved));
        EXPECT_EQ(result.warnings.size(), c.warnings);
        const std::string kept = "; the access control list keeps its access in a named entry";
        for (const std::string& warning : result.warnings) EXPECT_TRUE(warning.ends_with(kept)) << warning;
        EXPECT_EQ(statOf(file).st_uid, c.saver.uid == 0 ? c.file.uid : c.saver.uid);
        EXPECT_EQ(access(member), memberBefore);
        EXPECT_EQ(access(ofNobodysGroup), ofNobodysGroupBefore);
        for (const Caller& who : {member, ofNobodysGroup}) expectLockReadable(who, file);
        // The old group's members who may write still save.
        EXPECT_EQ(lockAndSave(member, file).status, memberBefore.second ? 3 : 0);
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
        emptyFolder();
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
