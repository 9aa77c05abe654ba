// The built module and its libraries copied into deep folders and run by
// ddhost from there: the module's path is used whole, or registration is
// refused; a cut path is never answered or registered.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../support/DeepFolder.h"
#include "RunCommand.h"

extern char** environ;

namespace {

const std::string kModule = ATTRCALC_MODULE_PATH;
const std::string kDdhost = DDHOST_PATH;
const std::string kModuleName = std::filesystem::path(kModule).filename().string();

// Copies the module and the two libraries that it needs, by the names that
// it needs them by, from beside it into the deepest folder.
bool copyModule(testsupport::DeepFolder& deep) {
    const std::filesystem::path from = std::filesystem::path(kModule).parent_path();
    for (const std::string& file : {kModuleName, std::string("libddlib.so.1"), std::string("libwinplat.so.1")})
        if (!deep.copyIn((from / file).string(), file)) return false;
    return true;
}

// Runs `args` (program first) with `folder`, a descriptor, as the current
// folder: a folder that no path can name.
hosttest::RunResult runIn(int folder, const std::vector<std::string>& args) {
    hosttest::RunResult result;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (out == nullptr || err == nullptr) return result;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addfchdir_np(&actions, folder);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    for (auto [file, text] : {std::pair{out, &result.out}, std::pair{err, &result.err}}) {
        std::rewind(file);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
        std::fclose(file);
    }
    return result;
}

// The line of `output` that begins with `start`, or empty.
std::string lineOf(const std::string& output, const std::string& start) {
    for (std::size_t at = 0; at < output.size();) {
        const std::size_t end = std::min(output.find('\n', at), output.size());
        if (output.compare(at, start.size(), start) == 0) return output.substr(at, end - at);
        at = end + 1;
    }
    return "";
}

// A folder over 300 bytes deep, with blanks in its names: the information
// object answers the whole path, and registration writes it whole.
TEST(LongModulePath, AModuleInAFolderOver300BytesDeepIsRegisteredWhole) {
    testsupport::DeepFolder deep(300, "Level Transmitter DTM " + std::string(80, 'x'));
    ASSERT_TRUE(deep.ready(300));
    ASSERT_TRUE(copyModule(deep));
    const std::string module = std::filesystem::canonical(deep.path()).string() + "/" + kModuleName;
    ASSERT_GT(module.size(), 300u);
    const std::string base = module.substr(0, module.rfind('.'));

    const auto info = hosttest::run({kDdhost, "--module", deep.path() + "/" + kModuleName, "info"});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(lineOf(info.out, "GetModulePath: "), "GetModulePath: \"" + module + "\"");
    EXPECT_EQ(lineOf(info.out, "GetModuleBasePath: "), "GetModuleBasePath: \"" + base + "\"");

    const std::string registry = deep.root() + "/registry";
    const auto registered =
        hosttest::run({kDdhost, "--module", deep.path() + "/" + kModuleName, "register", "--registry", registry});
    ASSERT_EQ(registered.status, 0) << registered.err;
    EXPECT_EQ(lineOf(registered.out, "DllRegisterServer: "), "DllRegisterServer: 0x00000000");
    EXPECT_EQ(lineOf(registered.out, "    DLLPATH: "), "    DLLPATH: REG_SZ \"" + module + "\"");
}

// A module loaded from a folder deeper than the system resolves a path (by
// a name relative to that folder) does not know its path: it answers no
// path rather than a cut one, and its registration fails with the code for
// a file name that is too long and writes nothing.
TEST(LongModulePath, AModuleDeeperThanTheSystemResolvesRefusesToRegister) {
    testsupport::DeepFolder deep(PATH_MAX, std::string(250, 'd'));
    ASSERT_TRUE(deep.ready(PATH_MAX));
    ASSERT_TRUE(copyModule(deep));

    const auto info = runIn(deep.deepest(), {kDdhost, "--module", "./" + kModuleName, "info"});
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(lineOf(info.out, "GetModulePath: "), "GetModulePath: \"\"");
    EXPECT_EQ(lineOf(info.out, "GetModuleBasePath: "), "GetModuleBasePath: \"\"");

    const std::string registry = deep.root() + "/registry";
    const auto registered =
        runIn(deep.deepest(), {kDdhost, "--module", "./" + kModuleName, "register", "--registry", registry});
    EXPECT_EQ(registered.status, 1) << registered.err;
    EXPECT_EQ(lineOf(registered.out, "DllRegisterServer: "), "DllRegisterServer: 0x800700CE");
    EXPECT_NE(lineOf(registered.out, "HKEY_LOCAL_MACHINE\\"), "");
    EXPECT_NE(registered.out.find(": no such key"), std::string::npos) << registered.out;
    EXPECT_NE(registered.err.find("ddhost: DllRegisterServer failed: the module's path is too long"),
              std::string::npos)
        << registered.err;
}

}  // namespace
