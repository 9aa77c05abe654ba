// Runs a program as a shell would and collects its exit status and output.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hosttest {

struct RunResult {
    int status = -1;  // the exit status, or -1 when the program did not exit normally
    std::string out, err;
};

inline std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs `args` (program first) in `directory` (when given).  `redirections`
// (shell syntax, such as ">/dev/full" or "2>&-") apply last, so they take
// the place of the collected output.
inline RunResult run(const std::vector<std::string>& args, const std::string& directory = "",
                     const std::string& redirections = "") {
    char errName[] = "/tmp/hosttest-stderr-XXXXXX";
    const int fd = mkstemp(errName);
    if (fd >= 0) close(fd);
    std::string command;
    if (!directory.empty()) command = "cd " + shellQuoted(directory) + " && ";
    for (const auto& a : args) command += shellQuoted(a) + " ";
    command += "2>" + shellQuoted(errName) + " " + redirections;
    RunResult result;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) result.out.append(buf, n);
        const int raw = pclose(pipe);
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::ifstream errFile(errName);
    std::stringstream ss;
    ss << errFile.rdbuf();
    result.err = ss.str();
    std::remove(errName);
    return result;
}

}  // namespace hosttest
