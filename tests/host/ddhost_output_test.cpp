// ddhost's own output and messages, on the stand-in module
// (fixtures/fake_module.cpp): output that cannot be written, messages with
// bytes that are not printable, an unknown subcommand.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunCommand.h"

namespace {

using hosttest::run;

const std::string kFake = FAKE_MODULE_PATH;
const std::string kDdhost = DDHOST_PATH;

// A folder of its own for the registry file, removed at the end.
class DdhostOutput : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
        m_dir = std::filesystem::temp_directory_path() / ("hosttest-output-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir);
    }

    std::string registry() const { return (m_dir / "reg.txt").string(); }

    std::filesystem::path m_dir;
};

std::vector<std::string> ddhost(const std::vector<std::string>& args) {
    std::vector<std::string> all{kDdhost, "--module", kFake};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// Only printable ASCII, line ends and UTF-8 sequences of U+00A0 and above.
bool onlyPrintable(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || (c >= 0x20 && c < 0x7F)) continue;
        // The tests' texts hold two-byte sequences at most.
        if (c < 0xC2 || c > 0xDF || i + 1 >= text.size()) return false;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((next & 0xC0) != 0x80 || (c == 0xC2 && next < 0xA0)) return false;
        ++i;
    }
    return true;
}

TEST_F(DdhostOutput, OutputThatCannotBeWrittenFailsEverySubcommand) {
    const std::vector<std::vector<std::string>> commands = {
        {"info"},
        {"info", "--json"},
        {"objects"},
        {"show", "alpha"},
        {"show", "alpha", "--json"},
        {"dump"},
        {"dump", "--json"},
        {"run", "meth"},
        {"run", "meth", "--json"},
        {"register", "--registry", registry()},
        {"unregister", "--registry", registry()},
        {"--help"},
    };
    const struct {
        const char* redirection;
        const char* reason;
    } outputs[] = {
        {">/dev/full", "ddhost: cannot write output: No space left on device\n"},
        {">&-", "ddhost: cannot write output: standard output is closed\n"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0] + (command.size() > 1 ? " " + command[1] : ""));
        const auto written = run(ddhost(command));
        EXPECT_EQ(written.status, 0) << written.err;
        EXPECT_FALSE(written.out.empty());
        for (const auto& output : outputs) {
            SCOPED_TRACE(output.redirection);
            const auto r = run(ddhost(command), "", output.redirection);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, output.reason);
        }
    }
}

TEST_F(DdhostOutput, AFailedRunKeepsItsStatusAndOutputNotWrittenIsNoError) {
    // A wrong argument stays a wrong argument when the output fails too.
    auto r = run(ddhost({"show", "gamma"}), "", ">/dev/full");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "ddhost: no object gamma\n");
    // Nothing written, nothing lost: a closed output that a run never uses.
    r = run(ddhost({"show", "gamma"}), "", ">&-");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "ddhost: no object gamma\n");
}

// The stand-in module reports an error when beta holds a text, so that a
// run that succeeds writes to stderr.
TEST_F(DdhostOutput, MessagesThatCannotBeWrittenFailTheRun) {
    const std::vector<std::string> command = ddhost({"show", "alpha", "--set", "beta=x"});
    auto r = run(command);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "ddhost: module reported: beta is a text\n");
    const std::string shown = r.out;

    for (const char* redirection : {"2>/dev/full", "2>&-"}) {
        SCOPED_TRACE(redirection);
        r = run(command, "", redirection);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, shown);
    }
    // Both outputs on the full device: nothing can be reported.
    r = run(command, "", ">/dev/full 2>&1");
    EXPECT_EQ(r.status, 1);
    // Without a message nothing is written to stderr, so its state does not
    // matter.
    r = run(ddhost({"show", "alpha"}), "", "2>&-");
    EXPECT_EQ(r.status, 0);
}

TEST_F(DdhostOutput, MessagesEscapeBytesThatAreNotPrintable) {
    const struct {
        std::vector<std::string> args;
        std::string message;  // a line of stderr, as it must appear
        int status;
    } cases[] = {
        // A name given by the user: controls, DEL, a C1 control in UTF-8 and
        // bytes that are not UTF-8 are escaped; printable UTF-8 stays.
        {{"show", "a\x1b[2Jb\nc\td\x7f" "e\xC2\x85" "f\xFF\xC3(g\xC3\xA9"},
         "ddhost: no object a\\x1b[2Jb\\x0ac\\x09d\\x7fe\\xc2\\x85f\\xff\\xc3(g\xC3\xA9\n", 2},
        {{"run", "m\x01"}, "ddhost: no method m\\x01\n", 2},
        // Characters that reorder or break a line: a right-to-left
        // override and a line separator.
        {{"show", "evil\xE2\x80\xAEtxt\xE2\x80\xA8x"}, "ddhost: no object evil\\xe2\\x80\\xaetxt\\xe2\\x80\\xa8x\n", 2},
        {{"show", "alpha", "--set", "v\r=1"}, "ddhost: --set: no variable named v\\x0d\n", 2},
        {{"run", "meth", "--answer", "\x9b" "1"}, "\\x9b1", 2},
        // A message of the command-line parser.
        {{"run", "meth", "--abort-after", "\x1b"}, "ddhost: --abort-after \\x1b is not a decimal integer\n", 2},
        // A path given by the user, in the loader's message.
        {{"--module", "/nonexistent/m\x07.so", "info"}, "ddhost: cannot load module /nonexistent/m\\x07.so: ", 1},
        // The registry file's messages come escaped already and stay as
        // they are: nothing is escaped twice.
        {{"register", "--registry", "/nonexistent/r\x01/reg.txt"}, "\"/nonexistent/r\\x01/reg.txt\"", 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{kDdhost};
        if (c.args[0] != "--module") args.insert(args.end(), {"--module", kFake});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = run(args);
        SCOPED_TRACE(r.err);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message), std::string::npos);
        EXPECT_TRUE(onlyPrintable(r.err));
    }
}

// The names and texts that register and unregister show come from a file
// that anyone may have written: on standard output too, no byte of them
// reaches the terminal as a control.
TEST_F(DdhostOutput, RegistryNamesAreEscapedOnStandardOutput) {
    const std::string key = "K \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillmark\\PB\\DTMs\\K27";
    {
        std::ofstream file(registry(), std::ios::binary);
        file << "WINPLAT-REGISTRY 2\n"
             << "K \"HKEY_LOCAL_MACHINE\\SOFTWARE\"\nK \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillmark\"\n"
             << "K \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillmark\\PB\"\n"
             << "K \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillmark\\PB\\DTMs\"\n"
             << key << "\"\n"
             << key << "\\evil%1b[31mRED%0a%0dX%07\"\n"
             << "V \"v%1b%0a\" 1 3 411b00\n"  // REG_SZ "A\x1b"
             << "V \"DLLPATH\" 1 11 2f782f6d9b0a2e736f0700\n"
             << "END\n";
    }
    const auto r = run(ddhost({"unregister", "--registry", registry()}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "DllUnregisterServer: 0x00000000\n"
                     "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillmark\\PB\\DTMs\\K27\n"
                     "  evil\\x1b[31mRED\\x0a\\x0dX\\x07\n"
                     "    v\\x1b\\x0a: REG_SZ \"A\\x1b\"\n"
                     // The module's path: bytes, not Windows-1252 text.
                     "    DLLPATH: REG_SZ \"/x/m\\x9b\\n.so\\x07\"\n");
    EXPECT_TRUE(onlyPrintable(r.out));
}

TEST_F(DdhostOutput, AnUnknownSubcommandIsNamed) {
    const std::string list = " (the subcommands are info, objects, show, dump, run, register, unregister)\n";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"frobnicate"}, "ddhost: unknown subcommand \"frobnicate\"" + list},
        {{"--module", kFake, "shwo", "alpha"}, "ddhost: unknown subcommand \"shwo\"" + list},
        {{"du\x1bmp"}, "ddhost: unknown subcommand \"du\\x1bmp\"" + list},
        // Without a word that could be one, the parser's own message.
        {{}, "ddhost: A subcommand is required\nRun with --help for more information.\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{kDdhost};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
