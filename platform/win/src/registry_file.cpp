// Saving and loading the registry file safely: looking at the file before
// it is locked or replaced, the lock beside it, the temporary file that a
// save writes and renames into place, the signals held back meanwhile, the
// owner and mode that the new file keeps, and the sync of its folder.

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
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
// O_CREAT), never through a link and without waiting in open, so that a
// FIFO or device put in its place after the look is refused unread.
// Returns the descriptor with `st` describing the open file, or -1 with
// `problem` set, or with `missing` set for a missing file that is not to be
// created.
int openRegular(const std::string& path, int flags, struct stat& st, bool& missing, std::string& problem) {
    missing = false;
    const Found found = examine(path, st, problem);
    if (found == Found::refused) return -1;
    if (found == Found::missing && (flags & O_CREAT) == 0) {
        missing = true;
        return -1;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        missing = errno == ENOENT && (flags & O_CREAT) == 0;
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
        if (!name_.empty() && !renamed_ && ::lstat(name_.c_str(), &st) == 0 && st.st_dev == own_.st_dev &&
            st.st_ino == own_.st_ino)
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
    // `replaced` (when given) gets its permission bits, and its owner and
    // group where the caller may give them (root always), otherwise its
    // group alone where the caller belongs to that group.
    bool write(std::string_view text, const struct stat* replaced, std::string& problem) {
        if (replaced != nullptr) {
            if (::fchown(fd_, replaced->st_uid, replaced->st_gid) != 0 &&
                ::fchown(fd_, static_cast<uid_t>(-1), replaced->st_gid) != 0) {
                // Neither: the file keeps the caller's owner and group, as a
                // new file gets them.
            }
            if (::fchmod(fd_, replaced->st_mode & 0777) != 0) {
                problem = failure("cannot set the mode of temporary file", name_, errno);
                return false;
            }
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

private:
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

// Looks at the registry file `path` before it is locked or replaced. It is
// refused (with `problem` set) when it is there but not a regular file or
// not writable for the caller by its permission bits, and when the names
// of its temporary and lock files would not fit its folder.
Found examineTarget(const std::string& path, struct stat& st, std::string& problem) {
    const Found found = examine(path, st, problem);
    if (found == Found::refused) return found;
    if (!namesFit(path, problem)) return Found::refused;
    if (found == Found::regular && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        problem = failure("not writable", errno);
        return Found::refused;
    }
    return found;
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

    struct stat st {};
    const Found found = examineTarget(path, st, problem);
    if (found == Found::refused) return report(error, path, problem);
    {
        // The temporary file goes before the signals are let through.
        const HeldSignals held;
        TemporaryFile temp;
        if (!temp.create(path, problem) || !temp.write(text, found == Found::regular ? &st : nullptr, problem) ||
            held.interrupted(problem) || !temp.renameTo(path, problem))
            return report(error, path, problem);
    }
    // The file is in place; a crash may still lose it.
    if (!syncFolder(folderOf(path), problem) && warning != nullptr) *warning = quotedPath(path) + ": " + problem;
    return true;
}

bool loadRegistry(const std::string& path, std::string* error) {
    if (path.empty()) return report(error, path, "no file name");
    bool missing = false;
    std::string problem;
    struct stat st {};
    const int fd = openRegular(path, O_RDONLY, st, missing, problem);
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
    struct stat st {};
    std::string problem;
    if (examineTarget(path, st, problem) == Found::refused) return report(error, path, problem);
    const std::string lockPath = path + ".lock";
    bool missing = false;
    const int fd = openRegular(lockPath, O_RDONLY | O_CREAT, st, missing, problem);
    if (fd < 0) return report(error, path, "lock file " + quotedPath(lockPath) + ": " + problem);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        problem = failure("cannot lock", lockPath, errno);
        ::close(fd);
        return report(error, path, problem);
    }
    fd_ = fd;
    // Every save of a locked file holds its lock: temporary files found
    // now were left by saves that were killed.
    removeStaleTemporaryFiles(path);
    return true;
}

}  // namespace winplat
