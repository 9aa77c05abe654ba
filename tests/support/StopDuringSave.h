// Catching a save of the registry file in the middle: a look for its
// temporary file, and a process stopped while it has one, so that a signal
// sent then surely comes during the save.
#pragma once

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "TestFiles.h"

namespace testsupport {

// Whether the folder at `folder` holds a temporary file of a save (a name
// ending in ".tmp"); waits up to `wait` for one.
inline bool temporaryFileIn(const std::string& folder, std::chrono::seconds wait = std::chrono::seconds(0)) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    do {
        for (const std::string& name : folderNames(folder))
            if (name.ends_with(".tmp")) return true;
        std::this_thread::yield();
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

// Waits (10 s at most) until `saving` answers true (a temporary file of a
// save is there), stops the process `pid` with SIGSTOP and answers true when
// the save is still going on then: the process stays stopped for the caller
// to signal and continue (SIGCONT). A save that ended before the stop is let
// go on, and the next one is waited for. Answers false when no save was
// caught before the process ended (it is left to be waited for) or in time.
inline bool stopDuringSave(pid_t pid, const std::function<bool()>& saving) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid)
            return false;
        if (!saving()) {
            std::this_thread::yield();
            continue;
        }
        if (::kill(pid, SIGSTOP) != 0 ||
            ::waitid(P_PID, static_cast<id_t>(pid), &info, WSTOPPED | WEXITED | WNOWAIT) != 0 ||
            info.si_code != CLD_STOPPED)
            return false;
        if (saving()) return true;
        ::kill(pid, SIGCONT);
    }
    return false;
}

}  // namespace testsupport
