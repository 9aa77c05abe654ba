// The registry file under hostile conditions: files of other users, names
// at the folder's limit, temporary files that killed saves left behind,
// and signals during a save.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../support/StopDuringSave.h"
#include "RegistryFileTest.h"
#include "win/registry.h"
#include "win/winapi.h"

namespace {

using RegistryFileHostile = RegistryFileTest;
using Names = std::vector<std::string>;

constexpr uid_t kNobody = 65534;
constexpr std::size_t kTemporarySuffix = 17;  // ".<12 hex digits>.tmp"

std::string quotedPath(const std::string& path) { return "\"" + path + "\""; }

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Becomes nobody, with `groups` as the only supplementary groups.
bool becomeNobody(const std::vector<gid_t>& groups) {
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
           ::setresuid(kNobody, kNobody, kNobody) == 0;
}

// Owner and permission bits: refused before anything changes where the
// bits forbid writing, kept where the caller can set them.
TEST_F(RegistryFileHostile, PermissionsAreObeyedAndOwnersKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
    ASSERT_EQ(::chmod(dir_.c_str(), 0711), 0);
    const struct Case {
        const char* what;
        mode_t folderMode;
        bool exists;  // the file is there, with the owner, group and mode below
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool asNobody;
        std::vector<gid_t> groups;  // nobody's supplementary groups
        std::string refusal;        // the problem of lock and save alike; empty: saved
        std::string warning;        // what the warning holds
        uid_t savedOwner;
        gid_t savedGroup;
    } cases[] = {
        {"another user's read-only file, for nobody", 0777, true, 1234, 1234, 0444, true, {},
         "not writable: Permission denied", "", 0, 0},
        {"nobody's own file without its write bit", 0777, true, kNobody, kNobody, 0444, true, {},
         "not writable: Permission denied", "", 0, 0},
        {"a user's private file, for root", 0755, true, kNobody, kNobody, 0600, false, {}, "", "", kNobody, kNobody},
        {"a file of another user and group, for root", 0755, true, 1234, 5678, 0640, false, {}, "", "", 1234, 5678},
        {"another user's writable file of a group of nobody's", 0777, true, 1234, 5000, 0666, true, {5000}, "", "",
         kNobody, 5000},
        {"another user's writable file of a foreign group", 0777, true, 1234, 1234, 0666, true, {}, "", "", kNobody,
         kNobody},
        {"a new file in a folder that nobody may write but not read", 0733, false, 0, 0, 0, true, {}, "",
         "cannot sync folder", kNobody, kNobody},
    };
    fillSmall();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = dir_ + "/case" + std::to_string(index++);
        const std::string file = folder + "/registry.txt";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        if (c.exists) {
            writeFile(file, "WINPLAT-REGISTRY 2\nEND\n");
            ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
            ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        }
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

        // The lock, then the save, as nobody or root.
        const ChildResult result = finish(start([&](std::string& message) {
            if (c.asNobody && !becomeNobody(c.groups)) return 90;
            std::string lockError, saveError, warning;
            winplat::RegistryFileLock lock;
            const bool locked = lock.lock(file, &lockError);
            const bool saved = winplat::saveRegistry(file, &saveError, &warning);
            message = lockError + "\n" + saveError + "\n" + warning;
            return (locked ? 1 : 0) | (saved ? 2 : 0);
        }));
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);  // to look at it
        const auto lines = [&] {
            std::vector<std::string> parts;
            std::stringstream in(result.message);
            for (std::string line; std::getline(in, line);) parts.push_back(line);
            parts.resize(3);
            return parts;
        }();
        if (!c.refusal.empty()) {
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(lines[0], quotedPath(file) + ": " + c.refusal);
            EXPECT_EQ(lines[1], lines[0]);
            // Nothing changed: the file, and no lock or temporary file.
            EXPECT_EQ(readFile(file), "WINPLAT-REGISTRY 2\nEND\n");
            EXPECT_EQ(statOf(file).st_uid, c.owner);
            EXPECT_EQ(statOf(file).st_mode & 07777, c.mode);
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
            EXPECT_EQ(names, Names{"registry.txt"});
            continue;
        }
        EXPECT_EQ(result.status, 3) << result.message;
        if (c.warning.empty()) {
            EXPECT_EQ(lines[2], "");
        } else {
            EXPECT_NE(lines[2].find(c.warning), std::string::npos) << lines[2];
            EXPECT_NE(lines[2].find("Permission denied"), std::string::npos) << lines[2];
        }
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
    writeFile(file, "WINPLAT-REGISTRY 2\nEND\n");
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

    // Whether a temporary file of the registry file is there.
    bool temporaryFile() const {
        const Names names = folder();
        return std::any_of(names.begin(), names.end(), [](const std::string& name) { return name.ends_with(".tmp"); });
    }

    // Waits (10 s at most) until a temporary file of the registry file is
    // there.
    bool awaitTemporaryFile() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (temporaryFile()) return true;
            std::this_thread::yield();
        }
        return false;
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
        const bool seen = awaitTemporaryFile();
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
    const bool seen = awaitTemporaryFile();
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
