// The registry file on the file system: only regular files, the temporary
// file of a save, the file's mode, the lock, and runs in parallel.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "RegistryFileTest.h"
#include "win/registry.h"
#include "win/winapi.h"

namespace {

using RegistryFileSystem = RegistryFileTest;
using Names = std::vector<std::string>;

std::string quotedPath(const std::string& path) { return "\"" + path + "\""; }

mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

// A directory, a FIFO, a device or a link is never read or written, and a
// FIFO is not opened in a way that waits for a writer.
TEST_F(RegistryFileSystem, OnlyRegularFilesAreLoadedOrSaved) {
    const std::string target = dir_ + "/target.txt";
    writeFile(target, "WINPLAT-REGISTRY 2\nEND\n");
    writeFile("x");
    ASSERT_EQ(::mkdir((dir_ + "/folder").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(target.c_str(), (dir_ + "/link").c_str()), 0);
    ASSERT_EQ(::symlink((dir_ + "/nowhere").c_str(), (dir_ + "/dangling").c_str()), 0);
    const Names contents = folder();
    fillSmall();
    const auto before = winplat::registrySnapshot();

    struct Case {
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {dir_ + "/folder", "is a directory"},
        {dir_ + "/folder/", "is a directory"},
        {dir_ + "/fifo", "not a regular file (a FIFO)"},
        {"/dev/zero", "not a regular file (a character device)"},
        {"/dev/null", "not a regular file (a character device)"},
        {dir_ + "/link", "not a regular file (a symbolic link)"},
        {dir_ + "/dangling", "not a regular file (a symbolic link)"},
        {file_ + "/below-a-file", "cannot open: Not a directory"},
        {"", "no file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string expected = quotedPath(c.path) + ": " + c.problem;
        std::string error;
        EXPECT_FALSE(winplat::loadRegistry(c.path, &error));
        EXPECT_EQ(error, expected);
        EXPECT_EQ(winplat::registrySnapshot(), before);
        error.clear();
        EXPECT_FALSE(winplat::saveRegistry(c.path, &error));
        EXPECT_EQ(error, expected);
        if (c.path.starts_with(dir_)) {  // the lock makes no lock file for it
            winplat::RegistryFileLock lock;
            error.clear();
            EXPECT_FALSE(lock.lock(c.path, &error));
            EXPECT_EQ(error, expected);
        }
    }

    // Everything is as it was, and no temporary or lock file is left.
    EXPECT_EQ(folder(), contents);
    EXPECT_TRUE(S_ISFIFO(modeOf(dir_ + "/fifo")));
    EXPECT_TRUE(S_ISLNK(modeOf(dir_ + "/link")));
    EXPECT_EQ(readFile(target), "WINPLAT-REGISTRY 2\nEND\n");
    EXPECT_EQ(readFile(), "x");
    for (const auto& entry : std::filesystem::directory_iterator("/dev"))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
}

// A file of more than one name (hard links) is loaded, but lock and save
// refuse it before anything changes: a save would replace one name and
// leave the others with the old content.
TEST_F(RegistryFileSystem, HardLinkedFilesAreLoadedButNotSaved) {
    const std::string text = "WINPLAT-REGISTRY 2\nK \"HKEY_USERS\\linked\"\nEND\n";
    writeFile(text);
    fillSmall();
    std::vector<std::string> names{file_};
    for (const char* name : {"/second.txt", "/third.txt"}) {
        names.push_back(dir_ + name);
        ASSERT_EQ(::link(file_.c_str(), names.back().c_str()), 0);
        const Names contents = folder();
        for (const std::string& path : names) {
            SCOPED_TRACE(path);
            const std::string expected = quotedPath(path) + ": the file has " + std::to_string(names.size()) +
                                         " hard links: a save would split the names (replacing one name leaves "
                                         "the others with the old content)";
            winplat::RegistryFileLock lock;
            std::string error;
            EXPECT_FALSE(lock.lock(path, &error));
            EXPECT_EQ(error, expected);
            error.clear();
            EXPECT_FALSE(winplat::saveRegistry(path, &error));
            EXPECT_EQ(error, expected);
            EXPECT_EQ(folder(), contents);
            EXPECT_EQ(readFile(path), text);
        }
    }
    std::string error;
    ASSERT_TRUE(winplat::loadRegistry(names.back(), &error)) << error;
    EXPECT_EQ(winplat::registrySnapshot().subkeys[3].subkeys.at(0).name, "linked");
}

// The temporary file has a name of its own and is created new, so a link
// or file at any other name beside the registry file is never written.
TEST_F(RegistryFileSystem, ATemporaryFileIsAlwaysANewFile) {
    const std::string victim = dir_ + "/victim.txt";
    writeFile(victim, "victim");
    ASSERT_EQ(::symlink(victim.c_str(), (file_ + ".tmp").c_str()), 0);
    fillSmall();
    const auto saved = winplat::registrySnapshot();
    std::string error;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;

    EXPECT_EQ(readFile(victim), "victim");
    EXPECT_TRUE(S_ISLNK(modeOf(file_ + ".tmp")));
    EXPECT_EQ(folder(), (Names{"registry.txt", "registry.txt.tmp", "victim.txt"}));
    winplat::clearRegistry();
    ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
    EXPECT_EQ(winplat::registrySnapshot(), saved);
}

// A save that fails while writing (here: the file size limit) leaves the
// file as it was and removes its own temporary file, and nothing else.
TEST_F(RegistryFileSystem, AFailedSaveRemovesOnlyItsOwnTemporaryFile) {
    writeFile("previous");
    writeFile(file_ + ".tmp", "not this save's");
    fillSmall();
    const ChildResult result = finish(start([&](std::string& message) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        return winplat::saveRegistry(file_, &message) ? 0 : 1;
    }));
    EXPECT_EQ(result.status, 1);
    // The temporary file is the file's name, a dot, 12 hex digits and ".tmp".
    const std::string head = "\"" + file_ + "\": cannot write temporary file \"" + file_ + ".";
    const std::string tail = ".tmp\": File too large";
    const std::string& message = result.message;
    EXPECT_TRUE(message.size() == head.size() + 12 + tail.size() && message.starts_with(head) &&
                message.ends_with(tail) &&
                message.find_first_not_of("0123456789abcdef", head.size()) == head.size() + 12)
        << message;
    EXPECT_EQ(readFile(), "previous");
    EXPECT_EQ(readFile(file_ + ".tmp"), "not this save's");
    EXPECT_EQ(folder(), (Names{"registry.txt", "registry.txt.tmp"}));

    // A folder that does not exist: nothing is created.
    std::string error;
    EXPECT_FALSE(winplat::saveRegistry(dir_ + "/no/such/dir/registry.txt", &error));
    EXPECT_NE(error.find("cannot create temporary file \"" + dir_ + "/no/such/dir/registry.txt."),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST_F(RegistryFileSystem, SavingKeepsTheModeAndANewFileFollowsTheUmask) {
    const mode_t oldMask = ::umask(022);
    std::string error;
    ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;
    EXPECT_EQ(modeOf(file_) & 07777, 0644u);
    // A file that its bits let no one write is saved by root alone (for
    // anyone else it is refused).
    std::vector<mode_t> modes{0600u, 0640u, 0604u, 0666u};
    if (::geteuid() == 0) modes.push_back(0400u);
    for (mode_t mode : modes) {
        ASSERT_EQ(::chmod(file_.c_str(), mode), 0);
        ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;
        EXPECT_EQ(modeOf(file_) & 07777, mode) << std::oct << mode;
    }
    std::filesystem::remove(file_);
    ::umask(077);
    ASSERT_TRUE(winplat::saveRegistry(file_, &error)) << error;
    EXPECT_EQ(modeOf(file_) & 07777, 0600u);
    ::umask(oldMask);
}

TEST_F(RegistryFileSystem, TheLockIsAnExclusiveLockOnALockFileBeside) {
    const std::string lockFile = file_ + ".lock";
    std::string error;
    {
        winplat::RegistryFileLock lock;
        EXPECT_FALSE(lock.locked());
        ASSERT_TRUE(lock.lock(file_, &error)) << error;
        EXPECT_TRUE(lock.locked());
        const int other = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(other, 0);
        EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), -1);
        EXPECT_EQ(errno, EWOULDBLOCK);
        lock.unlock();
        EXPECT_FALSE(lock.locked());
        EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
        ::close(other);

        ASSERT_TRUE(lock.lock(file_, &error)) << error;  // left to the destructor
    }
    const int other = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::close(other);
    // Locking creates only the lock file, and leaves it.
    EXPECT_EQ(folder(), Names{"registry.txt.lock"});
    EXPECT_TRUE(S_ISREG(modeOf(lockFile)));

    // A lock file that is not a regular file is refused, unopened.
    const std::string a = dir_ + "/a", b = dir_ + "/b", c = dir_ + "/c";
    ASSERT_EQ(::mkdir((a + ".lock").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((b + ".lock").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(lockFile.c_str(), (c + ".lock").c_str()), 0);
    for (const auto& [path, problem] : {std::pair{a, "is a directory"}, std::pair{b, "not a regular file (a FIFO)"},
                                        std::pair{c, "not a regular file (a symbolic link)"}}) {
        winplat::RegistryFileLock lock;
        EXPECT_FALSE(lock.lock(path, &error));
        EXPECT_EQ(error, quotedPath(path) + ": lock file " + quotedPath(path + ".lock") + ": " + problem);
        EXPECT_FALSE(lock.locked());
    }
}

DWORD counter() {
    HKEY key = nullptr;
    DWORD value = 0, size = sizeof value;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Counter", 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    if (RegQueryValueExA(key, "n", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
        value = 0;
    RegCloseKey(key);
    return value;
}

bool setCounter(DWORD value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Counter", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const LONG status = RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// Processes that each count up in the file, under the lock, lose no count;
// a reader without the lock always finds a whole file.
TEST_F(RegistryFileSystem, ParallelRunsTakeTurnsAndReadersSeeWholeFiles) {
    constexpr int kRuns = 4, kSteps = 15, kReads = 100;
    std::vector<Child> children;
    for (int run = 0; run < kRuns; ++run) {
        children.push_back(start([&](std::string& message) {
            for (int step = 0; step < kSteps; ++step) {
                winplat::RegistryFileLock lock;
                if (!lock.lock(file_, &message)) return 1;
                if (!winplat::loadRegistry(file_, &message)) return 2;
                if (!setCounter(counter() + 1)) return 3;
                if (!winplat::saveRegistry(file_, &message)) return 4;
            }
            return 0;
        }));
        ASSERT_GT(children.back().pid, 0);
    }
    DWORD last = 0;
    for (int read = 0; read < kReads; ++read) {
        std::string error;
        ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
        EXPECT_GE(counter(), last);
        last = counter();
    }
    for (const Child& child : children) {
        const ChildResult result = finish(child);
        EXPECT_EQ(result.status, 0) << result.message;
    }
    std::string error;
    ASSERT_TRUE(winplat::loadRegistry(file_, &error)) << error;
    EXPECT_EQ(counter(), static_cast<DWORD>(kRuns * kSteps));
    EXPECT_EQ(folder(), (Names{"registry.txt", "registry.txt.lock"}));
}

}  // namespace
