// A fixture for the registry file's tests: a fresh folder per test and
// small helpers to fill the registry and to read and write files.

#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/TestFiles.h"
#include "win/registry.h"
#include "win/winapi.h"

// A child process that runs a body and passes back its exit status and a
// message.
struct Child {
    pid_t pid = -1;
    int pipe = -1;
};

struct ChildResult {
    int status = -1;  // the exit status, -1 when it did not exit
    int signal = 0;   // the signal that ended it, 0 when it exited
    std::string message;
};

template <class Body>
Child start(Body body) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string message;
        const int status = body(message);
        if (::write(fds[1], message.data(), message.size()) < 0) _exit(100);
        _exit(status);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Collects the child's message and status; a child that has not ended
// after `limit` is killed (and its status is then SIGKILL's).
inline ChildResult finish(Child child, std::chrono::seconds limit = std::chrono::seconds(60)) {
    ChildResult result;
    if (child.pid <= 0) return result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    while (true) {
        pollfd ready{child.pipe, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) == 0) {
            ::kill(child.pid, SIGKILL);
            break;
        }
        const ssize_t n = ::read(child.pipe, buffer, sizeof buffer);
        if (n <= 0) break;
        result.message.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(child.pipe);
    int status = 0;
    if (::waitpid(child.pid, &status, 0) == child.pid) {
        if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    }
    return result;
}

class RegistryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        winplat::clearRegistry();
        winplat::clearRegistryFailures();
        std::string pattern = ::testing::TempDir() + "winreg_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ + "/registry.txt";
    }
    void TearDown() override {
        winplat::clearRegistry();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    static HKEY create(HKEY parent, const std::string& path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(parent, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    static void set(HKEY key, const std::string& name, DWORD type, const std::vector<BYTE>& data) {
        EXPECT_EQ(RegSetValueExA(key, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
    }
    static void writeFile(const std::string& path, const std::string& text) { testsupport::writeFile(path, text); }
    static std::string readFile(const std::string& path) { return testsupport::readFile(path); }
    void writeFile(const std::string& text) const { writeFile(file_, text); }
    std::string readFile() const { return readFile(file_); }

    // A registry holding one key with one value, to see that a failed load
    // keeps it.
    static void fillSmall() {
        HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Keep");
        set(key, "v", REG_DWORD, {1, 0, 0, 0});
        RegCloseKey(key);
    }

    // The names in the test's folder, sorted.
    std::vector<std::string> folder() const { return testsupport::folderNames(dir_); }

    std::string dir_;
    std::string file_;
};
