// Saving and loading the registry file safely: looking at the file before
// it is locked or replaced, the lock beside it, the temporary file that a
// save writes and renames into place, the signals held back meanwhile, the
// mode, access control list, owner and group that the new file keeps, and
// the sync of its folder.

#include <acl/libacl.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "registry_tree.h"
#include "win/registry.h"
#include "win/text.h"

using namespace winplat::detail;

namespace {

// A path for messages, quoted: '"' and '\\' get a backslash before them,
// and every byte that is not printable is escaped (see the header).  The
// backslashes go in first: escaping keeps printable ASCII as it is, and
// '"' and '\\' belong to no UTF-8 sequence, so they change nothing else.
std::string quotedPath(std::string_view path) {
    std::string marked;
    marked.reserve(path.size());
    for (char c : path) {
        if (c == '"' || c == '\\') marked += '\\';
        marked += c;
    }
    return '"' + winplat::escapeUnprintable(marked) + '"';
}

std::string failure(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

std::string failure(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + quotedPath(path) + ": " + std::strerror(error);
}

// Sets *error to a message about `path` and answers false.
bool report(std::string* error, const std::string& path, const std::string& problem) {
    if (error != nullptr) *error = quotedPath(path) + ": " + problem;
    return false;
}

enum class Found { regular, missing, refused };

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `path` itself (not what a link names) is the file open as `fd`.
bool namesFile(const std::string& path, int fd) {
    struct stat own {}, named {};
    return ::fstat(fd, &own) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(own, named);
}

// An access control list as libacl gives it, freed with it.
struct AclFree {
    void operator()(acl_t acl) const { acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

// The registry file that a save replaces, as the files that take its place
// copy it: its owner, group and permission bits, and its access control
// list (null where its file system takes none).
struct Target {
    struct stat st {};
    Acl acl;
};

// Looks at `path` itself (a link, not what it names). Sets `problem` when
// it answers refused: not a regular file, or not to be looked at.
Found examine(const std::string& path, struct stat& st, std::string& problem) {
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) return Found::regular;
        problem = winplat::notRegularFile(st.st_mode);
        return Found::refused;
    }
    if (errno == ENOENT) return Found::missing;
    problem = failure("cannot open", errno);
    return Found::refused;
}

// Opens the regular file `path` with `flags` (O_RDONLY, perhaps with
// O_CREAT | O_EXCL), never through a link and without waiting in open, so
// that a FIFO or device put in its place after the look is refused unread.
// Returns the descriptor with `st` describing the open file, or -1 with
// `problem` set and `openError` the error of open (0 when the file was
// opened but refused).
int openFile(const std::string& path, int flags, struct stat& st, std::string& problem, int& openError) {
    openError = 0;
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        openError = errno;
        problem = failure("cannot open", errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        problem = failure("cannot open", errno);
    } else if (!S_ISREG(st.st_mode)) {
        problem = winplat::notRegularFile(st.st_mode);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// Opens the regular file `path` for reading as openFile does. Returns the
// descriptor, or -1 with `problem` set, or with `missing` set for a missing
// file.
int openRegular(const std::string& path, struct stat& st, bool& missing, std::string& problem) {
    const Found found = examine(path, st, problem);
    missing = found == Found::missing;
    if (found != Found::regular) return -1;
    int openError = 0;
    const int fd = openFile(path, O_RDONLY, st, problem, openError);
    missing = openError == ENOENT;
    return fd;
}

// Reads a whole file of at most kRegistryFileMaxBytes bytes, `size` of
// them when it was opened.
bool readAll(int fd, off_t size, std::string& text, std::string& problem) {
    constexpr std::size_t kLimit = winplat::kRegistryFileMaxBytes;
    if (static_cast<std::uintmax_t>(size) > kLimit) {
        problem = tooLong(kLimit);
        return false;
    }
    text.clear();
    text.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = failure("cannot read", errno);
            return false;
        }
        if (n == 0) return true;
        if (text.size() + static_cast<std::size_t>(n) > kLimit) {  // it grew
            problem = tooLong(kLimit);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Syncs a file's data; a file system that cannot sync (EINVAL) is taken as
// it is.
bool sync(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The name that a getpwuid_r or getgrgid_r call (`lookup`, given the
// entry, the buffer and its size, and the result) finds, or "" for none.
template <class Entry, class Lookup>
std::string lookedUpName(Lookup lookup, char* Entry::*name) {
    std::vector<char> buffer(1024);
    while (true) {
        Entry entry{};
        Entry* found = nullptr;
        const int status = lookup(&entry, buffer.data(), buffer.size(), &found);
        if (status == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return status == 0 && found != nullptr && found->*name != nullptr ? std::string(found->*name) : "";
    }
}

// The names of a user and a group, "" where the system knows none.
std::string userName(uid_t uid) {
    return winplat::escapeUnprintable(lookedUpName<passwd>(
        [uid](passwd* entry, char* buffer, std::size_t size, passwd** found) {
            return ::getpwuid_r(uid, entry, buffer, size, found);
        },
        &passwd::pw_name));
}

std::string groupName(gid_t gid) {
    return winplat::escapeUnprintable(lookedUpName<group>(
        [gid](group* entry, char* buffer, std::size_t size, group** found) {
            return ::getgrgid_r(gid, entry, buffer, size, found);
        },
        &group::gr_name));
}

// A user or group for messages: "alice (uid 1000)", or "uid 1000" where it
// has no name.
std::string withNumber(const std::string& name, const char* kind, unsigned long id) {
    const std::string number = std::string(kind) + " " + std::to_string(id);
    return name.empty() ? number : name + " (" + number + ")";
}

std::string userText(uid_t uid) { return withNumber(userName(uid), "uid", uid); }

std::string groupText(gid_t gid) { return withNumber(groupName(gid), "gid", gid); }

// What became of a file's owner and group: the errors of the fchown calls
// that failed (0 for none).
struct Ownership {
    int ownerError = 0;
    int groupError = 0;
};

// Gives the file open as `fd` the owner and group of `model` where the
// caller may give them (root always), otherwise the group alone where the
// caller belongs to it; else it keeps those that the caller's new file got.
Ownership takeOwnership(int fd, const struct stat& model) {
    if (::fchown(fd, model.st_uid, model.st_gid) == 0) return {};
    const int ownerError = errno;
    if (::fchown(fd, static_cast<uid_t>(-1), model.st_gid) == 0) return {ownerError, 0};
    return {ownerError, errno};
}

// Reads the access control list of the file `path` into `acl`: its extended
// list, or the plain list of its permission bits where it has none; null
// where its file system takes none (EOPNOTSUPP). Returns false with
// `problem` set when the list cannot be read.
bool readAcl(const std::string& path, Acl& acl, std::string& problem) {
    acl_t got = nullptr;
    int error = injectedFailure("acl_get_file");
    if (error == 0) {
        got = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
        error = errno;
    }
    acl.reset(got);
    if (got != nullptr || error == EOPNOTSUPP) return true;
    problem = failure("cannot read the access control list", error);
    return false;
}

// Calls `visit` with each entry of `acl`. Returns false when an entry
// cannot be read or `visit` answers false.
template <class Visit>
bool forEachEntry(acl_t acl, Visit visit) {
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY;; which = ACL_NEXT_ENTRY) {
        const int got = acl_get_entry(acl, which, &entry);
        if (got <= 0) return got == 0;
        if (!visit(entry)) return false;
    }
}

// The access control list of a lock file of a registry file whose list is
// `acl`: that list, with read added to each entry that lets its user or
// group write (its write bit, and the mask's too where the mask applies),
// as lockFileMode adds it to the permission bits; null where `acl` is.
// Returns false, with errno set, when it cannot be made.
bool lockFileAcl(acl_t acl, Acl& lock) {
    lock.reset();
    if (acl == nullptr) return true;
    lock.reset(acl_dup(acl));
    if (!lock) return false;
    auto writes = [](acl_entry_t entry, acl_permset_t& permset) {
        return acl_get_permset(entry, &permset) == 0 && acl_get_perm(permset, ACL_WRITE) == 1;
    };
    bool maskWrites = true;  // no mask: nothing is masked
    const bool entriesRead = forEachEntry(lock.get(), [&](acl_entry_t entry) {
        acl_tag_t tag;
        acl_permset_t permset;
        if (acl_get_tag_type(entry, &tag) != 0) return false;
        if (tag == ACL_MASK) maskWrites = writes(entry, permset);
        return true;
    });
    return entriesRead && forEachEntry(lock.get(), [&](acl_entry_t entry) {
        acl_tag_t tag;
        acl_permset_t permset;
        if (acl_get_tag_type(entry, &tag) != 0) return false;
        const bool masked = tag == ACL_USER || tag == ACL_GROUP_OBJ || tag == ACL_GROUP;
        if (!writes(entry, permset) || (masked && !maskWrites)) return true;
        return acl_add_perm(permset, ACL_READ) == 0 && acl_set_permset(entry, permset) == 0;
    });
}

// Gives the file open as `fd` the access control list `acl` or, where the
// registry file's file system takes none (`acl` null), the plain list of
// the permission bits `mode`. Either replaces the entries that the
// folder's default list gave the new file. Where neither file system takes
// a list (EOPNOTSUPP on both files), the permission bits are all there is.
// Returns false, with errno set, when the list cannot be set.
bool giveAcl(int fd, acl_t acl, mode_t mode) {
    Acl plain;
    if (acl == nullptr) {
        plain.reset(acl_from_mode(mode));
        if (!plain) return false;
    }
    const int injected = injectedFailure("acl_set_fd");
    if (injected == 0 && acl_set_fd(fd, acl != nullptr ? acl : plain.get()) == 0) return true;
    if (injected != 0) errno = injected;
    return acl == nullptr && errno == EOPNOTSUPP;
}

// The permission bits of the lock file of a registry file of mode `mode`:
// its own, with the read bit added for each class that has the write bit,
// since the lock is opened for reading to be taken.
mode_t lockFileMode(mode_t mode) { return (mode & 0777) | ((mode & 0222) << 1); }

// What a new file takes of the registry file's access: all of it as it is
// (the file that replaces it), or with read added wherever write is (its
// lock file: see lockFileMode and lockFileAcl).
enum class Reading { asIs, addedWhereWrite };

// Gives the new `file` ("temporary file", "lock file") `name`, open as
// `fd`, the permission bits and the access control list of `model` (see
// giveAcl), as `reading` says, then its owner and group as takeOwnership
// does.  The mode and the list go first: a caller without CAP_FOWNER can
// no longer set them once the file is another user's.  Returns false, with
// `problem` set, when the mode or the list cannot be set.
bool takeAccess(int fd, const Target& model, Reading reading, const char* file, const std::string& name,
                Ownership& ownership, std::string& problem) {
    auto cannotSet = [&](const char* what) {
        const int error = errno;
        problem = failure(("cannot set the " + std::string(what) + " of " + file).c_str(), name, error);
        return false;
    };
    const bool lock = reading == Reading::addedWhereWrite;
    const mode_t mode = lock ? lockFileMode(model.st.st_mode) : model.st.st_mode & 0777;
    if (::fchmod(fd, mode) != 0) return cannotSet("mode");
    Acl lockAcl;
    if (lock && !lockFileAcl(model.acl.get(), lockAcl)) return cannotSet("access control list");
    if (!giveAcl(fd, lock ? lockAcl.get() : model.acl.get(), mode)) return cannotSet("access control list");
    ownership = takeOwnership(fd, model.st);
    return true;
}

// The warnings about the owner or group of `replaced` that the file open
// as `fd` did not get.
std::vector<std::string> ownershipLost(int fd, const struct stat& replaced, Ownership ownership) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    std::vector<std::string> warnings;
    if (st.st_uid != replaced.st_uid) {
        std::string warning = "owner " + userText(replaced.st_uid) + " becomes " + userText(st.st_uid);
        if (ownership.ownerError != 0 && ownership.ownerError != EPERM)
            warning += std::string(": ") + std::strerror(ownership.ownerError);
        warnings.push_back(std::move(warning));
    }
    if (st.st_gid != replaced.st_gid) {
        std::string warning = "group " + groupText(replaced.st_gid) + " becomes " + groupText(st.st_gid);
        if (ownership.groupError == EPERM) {
            const std::string name = groupName(replaced.st_gid);
            warning += ": the caller is not a member of " + (name.empty() ? groupText(replaced.st_gid) : name);
        } else if (ownership.groupError != 0) {
            warning += std::string(": ") + std::strerror(ownership.groupError);
        }
        warnings.push_back(std::move(warning));
    }
    return warnings;
}

// A temporary file's name is the registry file's name followed by
// ".<12 hex digits>.tmp".
constexpr std::size_t kRandomDigits = 12;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::size_t kTemporarySuffixBytes = 1 + kRandomDigits + kTemporaryEnd.size();

// 48 random bits as kRandomDigits hex digits, for temporary file names.
std::string randomName() {
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        static std::atomic<std::uint64_t> counter{0};
        bits = (static_cast<std::uint64_t>(::getpid()) << 32) ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (++counter * 0x9E3779B97F4A7C15u);
    }
    std::string out;
    for (std::size_t i = 0; i < kRandomDigits / 2; ++i) appendHex(out, static_cast<unsigned char>(bits >> (8 * i)));
    return out;
}

// The temporary file of one save. Unless it was renamed into place, it is
// removed at the end, but only while its name still names the file that
// this save created.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        struct stat st {};
        if (!name_.empty() && !renamed_ && ::lstat(name_.c_str(), &st) == 0 && sameFile(st, own_))
            ::unlink(name_.c_str());
    }

    // Creates a new file "<target>.<random>.tmp", never opening one that
    // exists (or a link), with mode 0666 less the umask.
    bool create(const std::string& target, std::string& problem) {
        for (int attempt = 0;; ++attempt) {
            std::string name = target + "." + randomName() + std::string(kTemporaryEnd);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd >= 0) {
                if (::fstat(fd, &own_) != 0) {  // cannot tell it apart later: remove it now
                    problem = failure("cannot create temporary file", name, errno);
                    ::close(fd);
                    ::unlink(name.c_str());
                    return false;
                }
                fd_ = fd;
                name_ = std::move(name);
                return true;
            }
            if ((errno != EEXIST && errno != EINTR) || attempt >= 100) {
                problem = failure("cannot create temporary file", name, errno);
                return false;
            }
        }
    }

    // Writes `text`, syncs and closes. A file that takes the place of
    // `replaced` (when given) gets its permission bits and its access
    // control list, and its owner and group as takeOwnership gives them;
    // what it could not get of these two is told by ownershipWarnings().
    bool write(std::string_view text, const Target* replaced, std::string& problem) {
        if (replaced != nullptr) {
            Ownership ownership;
            if (!takeAccess(fd_, *replaced, Reading::asIs, "temporary file", name_, ownership, problem)) return false;
            ownershipWarnings_ = ownershipLost(fd_, replaced->st, ownership);
        }
        if (!writeAll(fd_, text)) {
            problem = failure("cannot write temporary file", name_, errno);
            return false;
        }
        if (!sync(fd_)) {
            problem = failure("cannot sync temporary file", name_, errno);
            return false;
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            problem = failure("cannot write temporary file", name_, errno);
            return false;
        }
        return true;
    }

    bool renameTo(const std::string& target, std::string& problem) {
        if (::rename(name_.c_str(), target.c_str()) != 0) {
            problem = failure("cannot replace it with", name_, errno);
            return false;
        }
        renamed_ = true;
        return true;
    }

    // The owner or group of the replaced file that this one did not get.
    const std::vector<std::string>& ownershipWarnings() const { return ownershipWarnings_; }

private:
    std::vector<std::string> ownershipWarnings_;
    std::string name_;
    int fd_ = -1;
    struct stat own_ {};
    bool renamed_ = false;
};

bool syncFolder(const std::string& folder, std::string& problem) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || !sync(fd)) {
        problem = failure("cannot sync folder", folder, errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

// The last component of `path`.
std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the names of the temporary and lock files of `path` fit its
// folder's limit on names (a temporary file's name is the longer).
bool namesFit(const std::string& path, std::string& problem) {
    errno = 0;
    const long limit = ::pathconf(folderOf(path).c_str(), _PC_NAME_MAX);
    if (limit < 0) return true;  // no limit, or no folder: creating the files will tell
    const std::size_t length = nameOf(path).size();
    if (length + kTemporarySuffixBytes <= static_cast<std::size_t>(limit)) return true;
    problem = "file name too long: its " + std::to_string(length) + " bytes and the " +
              std::to_string(kTemporarySuffixBytes) + " that a save adds for its temporary file exceed the " +
              std::to_string(limit) + " bytes that a name may have in its folder";
    return false;
}

// Whether the calling thread may replace other users' files in a sticky
// folder: CAP_FOWNER in its effective set.
bool mayReplaceOthersFiles() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    return (data[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// Whether a save's rename can put a new file at `path`, whose file, when
// there, `existing` describes: the caller must be able to make and remove
// names in the folder, and in a sticky folder another user's file can be
// replaced only by the folder's owner or with CAP_FOWNER. A folder that is
// not there is left to the creation of the files to tell.
bool replaceable(const std::string& path, const struct stat* existing, std::string& problem) {
    const std::string folder = folderOf(path);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == ENOENT) return true;
        problem = "folder " + quotedPath(folder) + " not writable: " + std::strerror(errno);
        return false;
    }
    struct stat folderSt {};
    if (existing == nullptr || ::stat(folder.c_str(), &folderSt) != 0 || (folderSt.st_mode & S_ISVTX) == 0)
        return true;
    const uid_t caller = ::geteuid();
    if (existing->st_uid == caller || folderSt.st_uid == caller || mayReplaceOthersFiles()) return true;
    problem = "cannot be replaced: its folder is sticky and the file belongs to another user, " +
              userText(existing->st_uid);
    return false;
}

// Looks at the registry file `path` once (see examineTarget).
Found examineTargetOnce(const std::string& path, struct stat& st, std::string& problem) {
    const Found found = examine(path, st, problem);
    if (found == Found::refused) return found;
    if (found == Found::regular && st.st_nlink > 1) {
        problem = "the file has " + std::to_string(st.st_nlink) +
                  " hard links: a save would split the names (replacing one name leaves the others with the old "
                  "content)";
        return Found::refused;
    }
    if (!namesFit(path, problem)) return Found::refused;
    if (found == Found::regular && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        problem = failure("not writable", errno);
        return Found::refused;
    }
    if (!replaceable(path, found == Found::regular ? &st : nullptr, problem)) return Found::refused;
    return found;
}

// Looks at the registry file `path` before it is locked or replaced, into
// `target`. It is refused (with `problem` set) when it is there but not a
// regular file, has more than one name, or is not writable for the caller
// by its permission bits; when the names of its temporary and lock files
// would not fit its folder; when the rename of a save could not replace
// it; and when its access control list cannot be read. The list is read by
// name, so the name is looked at again afterwards: a file that took its
// place meanwhile (another process's save) is looked at anew.
Found examineTarget(const std::string& path, Target& target, std::string& problem) {
    for (int attempt = 0;; ++attempt) {
        const Found found = examineTargetOnce(path, target.st, problem);
        if (found != Found::regular) return found;
        if (!readAcl(path, target.acl, problem)) return Found::refused;
        struct stat again {};
        if (::lstat(path.c_str(), &again) == 0 && S_ISREG(again.st_mode) && sameFile(again, target.st)) return found;
        if (attempt == 100) {
            problem = "kept being replaced while it was looked at";
            return Found::refused;
        }
    }
}

// Takes the exclusive lock of the file open as `fd`, waiting for it.
// Returns false, with errno set, when it cannot be taken.
bool lockExclusive(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return false;
    return true;
}

// Removes the lock file `lockPath` that this lock created but could not
// give the registry file's access, and closes it (`fd`). It is removed
// while locked, and only while its name still names it: a lock that
// opened it meanwhile finds, once it holds it, that the name no longer
// names its file and opens the lock file anew (RegistryFileLock::lock).
void removeCreatedLockFile(int fd, const std::string& lockPath) {
    lockExclusive(fd);
    if (namesFile(lockPath, fd)) ::unlink(lockPath.c_str());
    ::close(fd);
}

// Opens the lock file `lockPath` of a registry file, which `registry`
// describes when it is there, creating the lock file when it is missing:
// with the registry file's access (see takeAccess), or with 0666
// less the umask when there is no registry file yet. A lock file that
// cannot be given that access is removed again. An existing lock file is
// opened without O_CREAT, which the kernel may refuse for another user's
// file in a sticky folder. The caller may write the registry file
// (examineTarget let it through), so a lock file that it may not open is
// one to be mended, and `problem` says how. Returns the descriptor, or -1
// with `problem` set.
int openLockFile(const std::string& lockPath, const Target* registry, std::string& problem) {
    for (int attempt = 0;; ++attempt) {
        struct stat st {};
        const Found found = examine(lockPath, st, problem);
        if (found == Found::refused) return -1;
        const bool create = found == Found::missing;
        int openError = 0;
        const int fd = openFile(lockPath, create ? O_RDONLY | O_CREAT | O_EXCL : O_RDONLY, st, problem, openError);
        if (fd >= 0) {
            Ownership ignored;
            if (create && registry != nullptr &&
                !takeAccess(fd, *registry, Reading::addedWhereWrite, "lock file", lockPath, ignored, problem)) {
                removeCreatedLockFile(fd, lockPath);
                return -1;
            }
            return fd;
        }
        // Another process removed or made it between the look and the open.
        if (attempt < 100 && ((openError == ENOENT && !create) || (openError == EEXIST && create))) continue;
        if (openError == EACCES && !create)
            problem += ": whoever may write the registry file must be able to read its lock file; its owner, " +
                       userText(st.st_uid) + ", or root can make it readable (chmod) or remove it while no save runs";
        return -1;
    }
}

// Whether `name` is that of a temporary file of the registry file named
// `target` (in the same folder).
bool isTemporaryName(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + kTemporarySuffixBytes || !name.starts_with(target) ||
        !name.ends_with(kTemporaryEnd) || name[target.size()] != '.')
        return false;
    const std::string_view digits = name.substr(target.size() + 1, kRandomDigits);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Removes the temporary files of `path` that saves left when they were
// killed: names of the temporary files' exact form, regular files only; a
// link of such a name is left (unlinkat would remove the link, never what
// it names, but it is no file of a save). A folder that cannot be listed
// keeps them.
void removeStaleTemporaryFiles(const std::string& path) {
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    DIR* listing = ::fdopendir(folder);
    if (listing == nullptr) {
        ::close(folder);
        return;
    }
    const std::string target = nameOf(path);
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing))
        if (isTemporaryName(entry->d_name, target)) stale.emplace_back(entry->d_name);
    for (const std::string& name : stale) {
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(folder, name.c_str(), 0);
    }
    ::closedir(listing);  // closes `folder` too
}

// Holds SIGINT, SIGTERM and SIGHUP back (in the calling thread) while a
// save has its temporary file. A save asks interrupted() before it renames
// the file into place, gives up when one of them came, and removes its
// temporary file before the destructor lets the signal through, which then
// takes its usual course (ends the process, or runs the process's
// handler). A signal that the caller held back already is left alone, and
// so is one that the process ignores: held back, it would wait as pending
// instead of being discarded.
class HeldSignals {
public:
    HeldSignals() {
        sigemptyset(&held_);
        for (int sig : kSignals) {
            struct sigaction action {};
            if (::sigaction(sig, nullptr, &action) == 0 && (action.sa_flags & SA_SIGINFO) == 0 &&
                action.sa_handler == SIG_IGN)
                continue;
            sigaddset(&held_, sig);
        }
        active_ = ::pthread_sigmask(SIG_BLOCK, &held_, &previous_) == 0;
    }
    ~HeldSignals() {
        if (active_) ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    bool interrupted(std::string& problem) const {
        sigset_t pending;
        if (!active_ || ::sigpending(&pending) != 0) return false;
        for (int sig : kSignals) {
            if (sigismember(&held_, sig) == 1 && sigismember(&pending, sig) == 1 &&
                sigismember(&previous_, sig) != 1) {
                problem = std::string("interrupted by a signal (") + ::strsignal(sig) + ")";
                return true;
            }
        }
        return false;
    }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    sigset_t held_{};
    sigset_t previous_{};
    bool active_ = false;
};

}  // namespace

namespace winplat {

bool saveRegistry(const std::string& path, std::string* error, std::string* warning) {
    if (path.empty()) return report(error, path, "no file name");
    const std::string text = processRegistryText();
    std::string problem;
    // Never write a file that would not load back (a registry beyond the
    // limits).
    Roots check;
    if (!parseRegistry(text, check, problem)) return report(error, path, "cannot save the registry: " + problem);

    Target target;
    const Found found = examineTarget(path, target, problem);
    if (found == Found::refused) return report(error, path, problem);
    std::vector<std::string> warnings;
    {
        // The temporary file goes before the signals are let through.
        const HeldSignals held;
        TemporaryFile temp;
        if (!temp.create(path, problem) || !temp.write(text, found == Found::regular ? &target : nullptr, problem) ||
            held.interrupted(problem) || !temp.renameTo(path, problem))
            return report(error, path, problem);
        warnings = temp.ownershipWarnings();
    }
    // The file is in place; a crash may still lose it.
    if (!syncFolder(folderOf(path), problem)) warnings.push_back("saved, but a crash may still lose it: " + problem);
    if (!warnings.empty() && warning != nullptr) {
        warning->clear();
        for (const std::string& line : warnings)
            *warning += (warning->empty() ? "" : "\n") + quotedPath(path) + ": " + line;
    }
    return true;
}

bool loadRegistry(const std::string& path, std::string* error) {
    if (path.empty()) return report(error, path, "no file name");
    bool missing = false;
    std::string problem;
    struct stat st {};
    const int fd = openRegular(path, st, missing, problem);
    if (fd < 0 && missing) {
        clearRegistry();
        return true;
    }
    if (fd < 0) return report(error, path, problem);
    std::string text;
    const bool read = readAll(fd, st.st_size, text, problem);
    ::close(fd);
    if (!read) return report(error, path, problem);
    Roots roots;
    if (!parseRegistry(text, roots, problem)) return report(error, path, problem);
    replaceProcessRegistry(roots);
    return true;
}

RegistryFileLock::~RegistryFileLock() { unlock(); }

void RegistryFileLock::unlock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
    fd_ = -1;
}

bool RegistryFileLock::lock(const std::string& path, std::string* error) {
    unlock();
    if (path.empty()) return report(error, path, "no file name");
    // A path that save refuses gets no lock file.
    Target target;
    std::string problem;
    const Found found = examineTarget(path, target, problem);
    if (found == Found::refused) return report(error, path, problem);
    const std::string lockPath = path + ".lock";
    for (int attempt = 0;; ++attempt) {
        const int fd = openLockFile(lockPath, found == Found::regular ? &target : nullptr, problem);
        if (fd < 0) return report(error, path, "lock file " + quotedPath(lockPath) + ": " + problem);
        if (!lockExclusive(fd)) {
            problem = failure("cannot lock", lockPath, errno);
            ::close(fd);
            return report(error, path, problem);
        }
        // A lock that created the file but could not give it the registry
        // file's access removed it while holding it (removeCreatedLockFile).
        if (namesFile(lockPath, fd)) {
            fd_ = fd;
            break;
        }
        ::close(fd);
        if (attempt == 100)
            return report(error, path, "lock file " + quotedPath(lockPath) + ": kept being removed while it was locked");
    }
    // Every save of a locked file holds its lock: temporary files found
    // now were left by saves that were killed.
    removeStaleTemporaryFiles(path);
    return true;
}

}  // namespace winplat
