// Saving and loading the registry file safely: looking at the file before
// it is locked or replaced, the lock beside it, the temporary files that a
// save writes and renames into place and that a lock file is made under,
// the signals held back meanwhile, and the sync of the folder. The access
// that a new file takes of the registry file is registry_access.cpp's.

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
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

#include "registry_access.h"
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

// A new file beside the registry file, under a temporary name
// "<target>.<random>.tmp": the file that a save writes and renames into
// place, or a lock file before it is put in place. Unless it was renamed,
// its temporary name is removed at the end, but only while that name
// still names the file that was created here.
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

    // Creates the file, never opening one that exists (or a link), open
    // for `access` (O_WRONLY, O_RDONLY). Beside an existing registry file
    // (`model` given) it is created open to no one and then given the
    // registry file's access for a new file of kind `file` (giveAccess);
    // otherwise it keeps 0666 less the umask, and what the folder's
    // default list gives, like any new file.
    bool create(const std::string& target, int access, const Target* model, NewFile file, std::string& problem) {
        for (int attempt = 0;; ++attempt) {
            std::string name = target + "." + randomName() + std::string(kTemporaryEnd);
            const int fd = ::open(name.c_str(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                                  model != nullptr ? kClosedMode : 0666);
            if (fd >= 0) {
                if (::fstat(fd, &own_) != 0) {  // cannot tell it apart later: remove it now
                    problem = failure("cannot create temporary file", name, errno);
                    ::close(fd);
                    ::unlink(name.c_str());
                    return false;
                }
                fd_ = fd;
                name_ = std::move(name);
                break;
            }
            if ((errno != EEXIST && errno != EINTR) || attempt >= 100) {
                problem = failure("cannot create temporary file", name, errno);
                return false;
            }
        }
        setupStep(name_, "created");
        if (model == nullptr) return true;
        const char* what = "";
        if (!giveAccess(fd_, name_, *model, file, given_, what) || ::fstat(fd_, &own_) != 0) {
            const int error = errno;
            problem = failure(("cannot set the " + std::string(what) + " of temporary file").c_str(), name_, error);
            return false;
        }
        setupStep(name_, "accessed");
        return true;
    }

    // Writes `text`, syncs and closes.
    bool write(std::string_view text, std::string& problem) {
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

    // Gives the file the name `path` as well, where nothing has that name:
    // a hard link or, on a file system without them, a rename that
    // replaces nothing. Sets `taken` instead when something has the name
    // already, or when the temporary name went meanwhile (a lock that
    // holds the lock removes the temporary files that it finds).
    bool placeAt(const std::string& path, bool& taken, std::string& problem) {
        taken = false;
        int error = injectedFailure("link");
        if (error == 0) {
            if (::link(name_.c_str(), path.c_str()) == 0) return true;
            error = errno;
        }
        if (error == EPERM || error == EOPNOTSUPP) {
            if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
                renamed_ = true;
                return true;
            }
            error = errno;
        }
        taken = error == EEXIST || error == ENOENT;
        if (!taken) problem = failure("cannot be made from temporary file", name_, error);
        return false;
    }

    // Hands the descriptor over to the caller.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

    // The file as it is once it has its access, and what it got of the
    // registry file's.
    const struct stat& made() const { return own_; }
    const Given& given() const { return given_; }

private:
    Given given_;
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
        if (!readAccess(path, target, problem)) return Found::refused;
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

// Makes the missing lock file `lockPath` of the registry file `path`,
// whole before it has its name: a temporary file, given the access of the
// registry file (`registry`, where there is one; see
// TemporaryFile::create), is put in place (TemporaryFile::placeAt). So no
// run ever opens a lock file that is half made, and a failure leaves
// none. SIGINT, SIGTERM and SIGHUP are held back meanwhile, as during a
// save, so that one of them leaves no file either. Returns the
// descriptor; or -1 with `taken` set when another run made the lock file
// first, or with `problem` set. Sets `warning` when some who may write the
// registry file cannot take this lock (see lockedOut).
int makeLockFile(const std::string& path, const std::string& lockPath, const Target* registry, bool& taken,
                 std::string& warning, std::string& problem) {
    taken = false;
    const HeldSignals held;
    TemporaryFile temp;
    if (!temp.create(path, O_RDONLY, registry, NewFile::lock, problem) || held.interrupted(problem) ||
        !temp.placeAt(lockPath, taken, problem))
        return -1;
    if (registry != nullptr) warning = lockedOut(temp.made(), registry->st, temp.given());
    return temp.release();
}

// Opens the lock file `lockPath` of the registry file `path`, which
// `registry` describes when it is there, making the lock file when it is
// missing (makeLockFile). An existing lock file is opened without O_CREAT,
// which the kernel may refuse for another user's file in a sticky folder.
// The caller may write the registry file (examineTarget let it through),
// so a lock file that it may not open is one to be mended, and `problem`
// says how. Returns the descriptor, or -1 with `problem` set.
int openLockFile(const std::string& path, const std::string& lockPath, const Target* registry, std::string& warning,
                 std::string& problem) {
    for (int attempt = 0;; ++attempt) {
        struct stat st {};
        const Found found = examine(lockPath, st, problem);
        if (found == Found::refused) return -1;
        // Another process may remove or make it between the look and the
        // open.
        bool again = false;
        int fd = -1;
        if (found == Found::missing) {
            fd = makeLockFile(path, lockPath, registry, again, warning, problem);
        } else {
            int openError = 0;
            fd = openFile(lockPath, O_RDONLY, st, problem, openError);
            again = openError == ENOENT;
            if (openError == EACCES)
                problem += ": whoever may write the registry file must be able to read its lock file; its owner, " +
                           userText(st.st_uid) +
                           ", or root can make it readable (chmod) or remove it while no save runs";
        }
        if (fd >= 0 || !again) return fd;
        if (attempt == 100) {
            problem = "kept being made or removed while it was opened";
            return -1;
        }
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
        const Target* replaced = found == Found::regular ? &target : nullptr;
        if (!temp.create(path, O_WRONLY, replaced, NewFile::replacement, problem) || !temp.write(text, problem) ||
            held.interrupted(problem) || !temp.renameTo(path, problem))
            return report(error, path, problem);
        if (replaced != nullptr) warnings = ownershipLost(temp.made(), replaced->st, temp.given());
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

bool RegistryFileLock::lock(const std::string& path, std::string* error, std::string* warning) {
    unlock();
    if (path.empty()) return report(error, path, "no file name");
    // A path that save refuses gets no lock file.
    Target target;
    std::string problem;
    const Found found = examineTarget(path, target, problem);
    if (found == Found::refused) return report(error, path, problem);
    const std::string lockPath = path + ".lock";
    std::string lockedOut;
    for (int attempt = 0;; ++attempt) {
        const int fd =
            openLockFile(path, lockPath, found == Found::regular ? &target : nullptr, lockedOut, problem);
        if (fd < 0) return report(error, path, "lock file " + quotedPath(lockPath) + ": " + problem);
        if (!lockExclusive(fd)) {
            problem = failure("cannot lock", lockPath, errno);
            ::close(fd);
            return report(error, path, problem);
        }
        // A lock file that was removed (or replaced) while this lock waited
        // for it is no longer the one that other locks take.
        if (namesFile(lockPath, fd)) {
            fd_ = fd;
            break;
        }
        ::close(fd);
        if (attempt == 100)
            return report(error, path, "lock file " + quotedPath(lockPath) + ": kept being removed while it was locked");
    }
    // Every save of a locked file holds its lock: temporary files found
    // now were left by saves that were killed (or by runs killed while
    // they made a lock file).
    removeStaleTemporaryFiles(path);
    if (!lockedOut.empty() && warning != nullptr)
        *warning = quotedPath(path) + ": lock file " + quotedPath(lockPath) + ": " + lockedOut;
    return true;
}

}  // namespace winplat
