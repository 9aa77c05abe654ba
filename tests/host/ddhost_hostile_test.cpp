// ddhost and its registry file under hostile conditions, on the stand-in
// module (fixtures/fake_module.cpp): signals during a save, limits on file
// size, memory and names, other users' files, numbers with leading zeros,
// and the messages of each.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../support/StopDuringSave.h"
#include "../support/TestFiles.h"
#include "RunCommand.h"
#include "win/registry.h"

namespace {

using hosttest::run;
using testsupport::readFile;
using testsupport::writeFile;
using Names = std::vector<std::string>;

const std::string kFake = FAKE_MODULE_PATH;
const std::string kDdhost = DDHOST_PATH;
const std::string kNobody = "65534";

std::vector<std::string> ddhost(const std::vector<std::string>& args) {
    std::vector<std::string> all{kDdhost, "--module", kFake};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// The same, run as the user `id` (its uid and gid, no other groups).
std::vector<std::string> asUser(const std::string& id, const std::vector<std::string>& args) {
    std::vector<std::string> all{"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// The same, run as nobody (uid and gid 65534).
std::vector<std::string> asNobody(const std::vector<std::string>& args) { return asUser(kNobody, args); }

// The same, run by a shell that first sets `limit` (ulimit arguments).
std::vector<std::string> limited(const std::string& limit, const std::vector<std::string>& args) {
    std::vector<std::string> all{"sh", "-c", "ulimit " + limit + " && exec \"$@\"", "sh"};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// A registry file of about `bytes` bytes: values of 256 KiB below one key.
std::string largeRegistry(std::size_t bytes) {
    std::string text = "WINPLAT-REGISTRY 2\nK \"HKEY_USERS\\large\"\n";
    const std::string data(std::size_t{2} << 18, 'a');
    for (int i = 0; text.size() < bytes; ++i)
        text += "V \"v" + std::to_string(i) + "\" 3 " + std::to_string(data.size() / 2) + " " + data + "\n";
    return text + "END\n";
}

// A folder of its own for each test, removed at the end.
class DdhostHostile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hosttest-hostile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        if (m_dir.empty()) return;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir, ignored))
            if (entry.is_directory()) std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                                                   std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string path(const std::string& name) const { return m_dir + "/" + name; }

    Names folder(const std::string& name = "") const {
        return testsupport::folderNames(name.empty() ? m_dir : path(name));
    }

    // Whether the folder holds a temporary file.
    bool temporaryFile() const { return testsupport::temporaryFileIn(m_dir); }

    // Whether nobody can run ddhost on the stand-in module here (as root,
    // through setpriv).
    bool nobodyCanRun() const {
        return ::geteuid() == 0 && run(asNobody(ddhost({"objects"})), m_dir, ">/dev/null").status == 0;
    }

    std::string m_dir;
};

// Starts ddhost with `args` in `directory`, its outputs on /dev/null and
// INT, TERM and HUP at their default action but those `ignored`.
pid_t spawn(const std::vector<std::string>& args, const std::string& directory,
            std::initializer_list<int> ignored = {}) {
    std::vector<std::string> all = ddhost(args);
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        if (null < 0 || ::chdir(directory.c_str()) != 0) _exit(127);
        for (int fd : {0, 1, 2}) ::dup2(null, fd);
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::signal(sig, SIG_DFL);
        for (int sig : ignored) ::signal(sig, SIG_IGN);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// Waits (30 s at most, then kills it) for the process to end; answers the
// signal that ended it, or 0 when it exited (with *exitStatus, when given,
// set to its exit status).
int endingSignal(pid_t pid, int* exitStatus = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "ddhost did not end";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (exitStatus != nullptr) *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// Starts `ddhost register --registry reg.txt` in `directory` (with the
// signals `ignored` ignored) until a run is stopped in the middle of its
// save, five tries at most: a busy machine can let a save pass unseen.
// Answers that run's pid, stopped (SIGCONT lets it go on), or -1.
pid_t registerStoppedDuringSave(const std::string& directory, std::initializer_list<int> ignored = {}) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const pid_t pid = spawn({"register", "--registry", "reg.txt"}, directory, ignored);
        if (pid <= 0) return -1;
        if (testsupport::stopDuringSave(pid, [&] { return testsupport::temporaryFileIn(directory); })) return pid;
        ::kill(pid, SIGCONT);
        endingSignal(pid);
    }
    return -1;
}

TEST_F(DdhostHostile, SignalsDuringASaveLeaveNoTemporaryFile) {
    const std::string registry = path("reg.txt");
    writeFile(registry, largeRegistry(std::size_t{12} << 20));
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        const pid_t pid = registerStoppedDuringSave(m_dir);
        ASSERT_GT(pid, 0) << "no save was caught in the middle";
        ::kill(pid, signal);
        ::kill(pid, SIGCONT);
        EXPECT_EQ(endingSignal(pid), signal);
        EXPECT_FALSE(temporaryFile());
        std::string error;
        EXPECT_TRUE(winplat::parseRegistryText(readFile(registry), nullptr, &error)) << error;
    }

    // SIGKILL cannot be caught: what it leaves, the next run removes.
    const pid_t pid = registerStoppedDuringSave(m_dir);
    ASSERT_GT(pid, 0) << "no save was caught in the middle";
    EXPECT_TRUE(temporaryFile());
    ::kill(pid, SIGKILL);
    EXPECT_EQ(endingSignal(pid), SIGKILL);
    writeFile(path("reg.txt.0123456789ab.tmp"), "left by a killed run");
    const auto r = run(ddhost({"unregister", "--registry", "reg.txt"}), m_dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(folder(), (Names{"reg.txt", "reg.txt.lock"}));
}

// Run as nohup runs it (SIGHUP ignored), ddhost completes a save that a
// hangup comes during.
TEST_F(DdhostHostile, AnIgnoredHangupDoesNotStopASave) {
    const std::string registry = path("reg.txt");
    writeFile(registry, largeRegistry(std::size_t{12} << 20));
    const pid_t pid = registerStoppedDuringSave(m_dir, {SIGHUP});
    ASSERT_GT(pid, 0) << "no save was caught in the middle";
    ::kill(pid, SIGHUP);
    ::kill(pid, SIGCONT);
    int status = -1;
    EXPECT_EQ(endingSignal(pid, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(temporaryFile());
    EXPECT_NE(readFile(registry).find("Fake Device"), std::string::npos);
}

TEST_F(DdhostHostile, LimitsOnFileSizeAndNames) {
    const std::string bigText = largeRegistry(std::size_t{4} << 20);
    writeFile(path("big.txt"), bigText);

    // Writes beyond the file size limit fail and say why; the registry file
    // stays as it was.
    auto r = run(limited("-f 1000", ddhost({"register", "--registry", "big.txt"})), m_dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ddhost: cannot write registry file \"big.txt\": cannot write temporary file \"big.txt."),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(r.err.ends_with(".tmp\": File too large\n")) << r.err;
    EXPECT_EQ(readFile(path("big.txt")), bigText);
    EXPECT_EQ(folder(), (Names{"big.txt", "big.txt.lock"}));
    r = run(limited("-f 1", ddhost({"dump"})), m_dir, ">dump.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "ddhost: cannot write output: File too large\n");
    std::filesystem::remove(path("dump.txt"));

    // A name that leaves no room for the temporary file's suffix is refused
    // before the registration runs.
    const long nameMax = ::pathconf(m_dir.c_str(), _PC_NAME_MAX);
    if (nameMax > 17) {
        const std::string name(static_cast<std::size_t>(nameMax) - 16, 'r');
        r = run(ddhost({"register", "--registry", name}), m_dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("\": file name too long: its " + std::to_string(name.size()) +
                             " bytes and the 17 that a save adds for its temporary file exceed the " +
                             std::to_string(nameMax) + " bytes that a name may have in its folder\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(folder(), (Names{"big.txt", "big.txt.lock"}));
    }

}

// Running out of memory: a registry file of 15 MB under a limit of 32 MiB
// of address space.
TEST_F(DdhostHostile, RunningOutOfMemorySaysSo) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer needs more address space than the memory limit leaves";
#else
    const std::string limit = "-v 32768";
    writeFile(path("big.txt"), largeRegistry(std::size_t{4} << 20));
    if (run(limited(limit, ddhost({"register", "--registry", "big.txt"})), m_dir).status != 0)
        GTEST_SKIP() << "ddhost needs more than " << limit << " KiB here";
    writeFile(path("huge.txt"), largeRegistry(std::size_t{15} << 20));
    const auto r = run(limited(limit, ddhost({"register", "--registry", "huge.txt"})), m_dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "ddhost: out of memory\n");
#endif
}

// As root for other users' files, and as nobody.
TEST_F(DdhostHostile, PermissionsOfTheRegistryFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    ASSERT_EQ(::chmod(m_dir.c_str(), 0777), 0);
    if (!nobodyCanRun()) GTEST_SKIP() << "nobody cannot run ddhost from the build folder";
    const std::string empty = "WINPLAT-REGISTRY 2\nEND\n";

    // Another user's read-only file in a folder that anyone may write: not
    // replaced, and nothing made beside it.
    writeFile(path("other.txt"), empty);
    ASSERT_EQ(::chown(path("other.txt").c_str(), 1234, 1234), 0);
    ASSERT_EQ(::chmod(path("other.txt").c_str(), 0444), 0);
    auto r = run(asNobody(ddhost({"register", "--registry", "other.txt"})), m_dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ddhost: cannot lock registry file \"other.txt\": not writable: Permission denied\n");
    EXPECT_EQ(readFile(path("other.txt")), empty);
    EXPECT_EQ(folder(), Names{"other.txt"});

    // Root keeps a user's file the user's: the user can go on using it.
    writeFile(path("own.txt"), empty);
    ASSERT_EQ(::chown(path("own.txt").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path("own.txt").c_str(), 0600), 0);
    r = run(ddhost({"register", "--registry", "own.txt"}), m_dir);
    EXPECT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::stat(path("own.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    r = run(asNobody(ddhost({"unregister", "--registry", "own.txt"})), m_dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");

    // A folder that nobody may write but not read: the file is replaced, its
    // folder cannot be synced, and that is only a warning.
    ASSERT_EQ(::mkdir(path("blind").c_str(), 0733), 0);
    ASSERT_EQ(::chmod(path("blind").c_str(), 0733), 0);
    r = run(asNobody(ddhost({"register", "--registry", "blind/reg.txt"})), m_dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "ddhost: warning: registry file \"blind/reg.txt\": saved, but a crash may still lose it: "
                     "cannot sync folder \"blind\": Permission denied\n");
    EXPECT_NE(readFile(path("blind/reg.txt")).find("Fake Device"), std::string::npos);

    // Another user's writable file: saved, but the caller can keep neither
    // its owner nor its group, and says so; where the file system takes
    // access control lists, their access is carried over to named entries.
    writeFile(path("given.txt"), empty);
    ASSERT_EQ(::chown(path("given.txt").c_str(), 4321, 4321), 0);
    ASSERT_EQ(::chmod(path("given.txt").c_str(), 0666), 0);
    const bool lists = ::getxattr(path("given.txt").c_str(), "system.posix_acl_access", nullptr, 0) >= 0 ||
                       errno != EOPNOTSUPP;
    const std::string kept = lists ? "; the access control list keeps its access in a named entry" : "";
    r = run(asUser("1234", ddhost({"register", "--registry", "given.txt"})), m_dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "ddhost: warning: registry file \"given.txt\": owner uid 4321 becomes uid 1234" + kept + "\n" +
                         "ddhost: warning: registry file \"given.txt\": group gid 4321 becomes gid 1234: the caller "
                         "is not a member of gid 4321" + kept + "\n");
    EXPECT_NE(readFile(path("given.txt")).find("Fake Device"), std::string::npos);

    // Another user's writable file in a sticky folder: the rename could not
    // replace it, so it is refused before the registration runs, and its
    // owner goes on using it.
    ASSERT_EQ(::mkdir(path("sticky").c_str(), 0700), 0);
    ASSERT_EQ(::chmod(path("sticky").c_str(), 01777), 0);
    writeFile(path("sticky/reg.txt"), empty);
    ASSERT_EQ(::chown(path("sticky/reg.txt").c_str(), 4321, 4321), 0);
    ASSERT_EQ(::chmod(path("sticky/reg.txt").c_str(), 0666), 0);
    r = run(asUser("1234", ddhost({"register", "--registry", "sticky/reg.txt"})), m_dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ddhost: cannot lock registry file \"sticky/reg.txt\": cannot be replaced: its folder is sticky "
                     "and the file belongs to another user, uid 4321\n");
    EXPECT_EQ(readFile(path("sticky/reg.txt")), empty);
    EXPECT_EQ(folder("sticky"), Names{"reg.txt"});
    r = run(asUser("4321", ddhost({"register", "--registry", "sticky/reg.txt"})), m_dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

// A registry file of more than one name is refused before the
// registration runs: saving it would split the names.
TEST_F(DdhostHostile, AHardLinkedRegistryFileIsRefused) {
    auto r = run(ddhost({"register", "--registry", "reg.txt"}), m_dir);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string registered = readFile(path("reg.txt"));
    ASSERT_EQ(::link(path("reg.txt").c_str(), path("alias.txt").c_str()), 0);
    r = run(ddhost({"unregister", "--registry", "alias.txt"}), m_dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ddhost: cannot lock registry file \"alias.txt\": the file has 2 hard links: a save would "
                     "split the names (replacing one name leaves the others with the old content)\n");
    EXPECT_EQ(readFile(path("reg.txt")), registered);
    EXPECT_EQ(readFile(path("alias.txt")), registered);
    EXPECT_EQ(folder(), (Names{"alias.txt", "reg.txt", "reg.txt.lock"}));
}

// Every number on the command line is decimal, whatever zeros lead it.
TEST_F(DdhostHostile, NumbersAreDecimal) {
    const struct {
        std::vector<std::string> args;
        int status;
        std::string output;  // the start of stdout, or the message on stderr
    } cases[] = {
        {{"show", "0000000001"}, 0, "1 alpha (variable)\n"},
        {{"show", "000000000000000000000000000003"}, 0, "3 blk (block)\n"},
        {{"show", "010"}, 2, "ddhost: no object 010\n"},
        {{"show", "99999999999999999999"}, 2, "ddhost: no object 99999999999999999999\n"},
        {{"show", "alpha", "--set", "beta=010"}, 0, "1 alpha (variable)\n  valid: false\n  attributesAvailable: true\n  label: \"10\"\n"},
        {{"run", "007"}, 0, "method meth (7)\n"},
        {{"run", "meth", "--abort-after", "09"}, 0, "method meth (7)\n"},
        {{"run", "meth", "--abort-after", "0"}, 2, "ddhost: --abort-after 0 is outside the range 1 to 2147483647\n"},
        {{"run", "meth", "--abort-after", "2147483648"}, 2,
         "ddhost: --abort-after 2147483648 is outside the range 1 to 2147483647\n"},
        {{"run", "meth", "--abort-after", "0x10"}, 2, "ddhost: --abort-after 0x10 is not a decimal integer\n"},
        {{"run", "meth", "--argument", "-0010"}, 0, "method meth (7)\n"},
        {{"run", "meth", "--argument", "-2147483649"}, 2, "ddhost: --argument -2147483649 is outside the int range\n"},
        {{"run", "meth", "--argument", " 1"}, 2, "ddhost: --argument  1 is not a decimal integer\n"},
        {{"run", "meth", "--answer", "099999999999"}, 2,
         "ddhost: --answer integer 099999999999 is outside the int range\n"},
    };
    for (const auto& c : cases) {
        const auto r = run(ddhost(c.args));
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + (c.args.size() > 2 ? " " + c.args[2] + " " + c.args[3] : ""));
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.status == 0)
            EXPECT_TRUE(r.out.starts_with(c.output)) << r.out;
        else
            EXPECT_EQ(r.err, c.output);
    }
}

// Each message names what failed and why.
TEST_F(DdhostHostile, MessagesNameTheReason) {
    ASSERT_EQ(::mkfifo(path("fifo.so").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(path("folder.so").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(kFake.c_str(), path("link.so").c_str()), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("socket.so");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    writeFile(path("crlf.txt"), "WINPLAT-REGISTRY 2\r\nEND\r\n");

    const struct {
        std::vector<std::string> args;  // after ddhost
        int status;
        std::string message;
    } cases[] = {
        // A module that is not a regular file is refused unopened (a FIFO
        // would block the loader).
        {{"--module", "fifo.so", "info"}, 1, "ddhost: cannot load module fifo.so: not a regular file (a FIFO)\n"},
        {{"--module", "folder.so", "info"}, 1, "ddhost: cannot load module folder.so: is a directory\n"},
        {{"--module", "/dev/null", "info"}, 1,
         "ddhost: cannot load module /dev/null: not a regular file (a character device)\n"},
        {{"--module", "socket.so", "info"}, 1, "ddhost: cannot load module socket.so: not a regular file (a socket)\n"},
        {{"--module", "missing.so", "info"}, 1, "ddhost: cannot load module missing.so: No such file or directory\n"},
        {{"--module", "", "info"}, 1, "ddhost: cannot load module: the module path is empty\n"},
        {{"--module", "link.so", "objects"}, 0, ""},
        {{"--module", kFake, "register", "--registry", "crlf.txt"}, 1,
         "ddhost: cannot read registry file \"crlf.txt\": line 1: CRLF line endings: the lines of a registry file "
         "end in a line feed alone\n"},
        // The command-line parser's own messages.
        {{"show"}, 2, "ddhost: object is required\nRun with --help for more information.\n"},
        {{"--module"}, 2, "ddhost: --module: 1 required TEXT missing\nRun with --help for more information.\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"timeout", "10", kDdhost};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = run(args, m_dir);
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.message);
    }
    ::close(listener);
}

}  // namespace
