// Loading module files, the session's lifecycle and ddhost, on the small
// stand-in module (fixtures/fake_module.cpp).
#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RunCommand.h"
#include "ddhost/Module.h"
#include "ddhost/Render.h"
#include "ddhost/Session.h"

namespace {

using ddhost::Module;
using ddhost::ModuleError;
using ddhost::Session;
using hosttest::run;

const std::string kFake = FAKE_MODULE_PATH;
const std::string kPartial = PARTIAL_MODULE_PATH;
const std::string kDdhost = DDHOST_PATH;

// Builds a Module only to see whether loading fails, and returns the ModuleError message or an
// empty string on success. A Module that loads is destroyed again before the function returns. Any
// other exception type passes through to the test.
std::string errorOf(const std::string& path) {
    try {
        Module m(path);
    } catch (const ModuleError& e) {
        return e.what();
    }
    return "";
}

// The stand-in's counters, read through a handle of the test's own, so
// that they outlive the sessions' handles.
struct Counters {
    // This extra Module stays alive for the whole test, so the library stays mapped and the
    // exported counter functions can still be called after each Session has dropped its own
    // handle.
    Module keep{kFake};
    // Each counter is found by name in the kept handle and called with no arguments. The Session
    // tests read live as 1 while a session exists and 0 after it. They read exits as growing by
    // one for each closed session.
    int live() const { return reinterpret_cast<int (*)()>(dlsym(keep.handle(), "fake_live_calculations"))(); }
    int exits() const { return reinterpret_cast<int (*)()>(dlsym(keep.handle(), "fake_exit_calls"))(); }
};

// Three kinds of failure must all name the path: a missing file must also carry the loader's "No
// such file" text, a library lacking GetAttributeCalcDataCategory must name that export, and a
// plain text file must fail at the load itself.
TEST(ModuleLoader, ClearErrorsForMissingFilesAndExports) {
    const std::string missing = errorOf("/nonexistent/dir/XRVQNPB15030101.so");
    EXPECT_NE(missing.find("cannot load module /nonexistent/dir/XRVQNPB15030101.so"), std::string::npos) << missing;
    EXPECT_NE(missing.find("No such file"), std::string::npos) << missing;

    const std::string partial = errorOf(kPartial);
    EXPECT_NE(partial.find(kPartial), std::string::npos) << partial;
    EXPECT_NE(partial.find("has no export GetAttributeCalcDataCategory"), std::string::npos) << partial;

    // Not a shared object at all.
    const std::string text = (std::filesystem::temp_directory_path() / "hosttest-not-a-module.so").string();
    // The temporary ofstream is flushed and closed at the end of this statement, so the file is
    // complete before errorOf tries to load it.
    std::ofstream(text) << "not a module\n";
    EXPECT_NE(errorOf(text).find("cannot load module " + text), std::string::npos);
    // EXPECT failures do not end the test, so the temporary file is removed even when the check
    // above fails.
    std::remove(text.c_str());
}

TEST(ModuleLoader, FindsTheExportsAndUnloads) {
    {
        Module m(kFake);
        EXPECT_EQ(m.path(), kFake);
        EXPECT_EQ(m.DllRegisterServer(), 0);
        const auto categories = m.dataCategories();
        // The fake module reports eight data categories, and the last one is 4.
        ASSERT_EQ(categories.size(), 8u);
        EXPECT_EQ(categories[7], 4);
        EXPECT_EQ(m.information()->GetIdentNumber(), 4242);
        std::unique_ptr<IAttributeCalculation> calc(m.GetAttributeCalculation());
        EXPECT_TRUE(calc->IsAvailable());
        // The calculation object's code lives in the loaded library, so it has to be destroyed
        // while the module is still loaded. Resetting it here, before the move and the scope end,
        // keeps that order.
        calc.reset();  // its code goes with the module

        // The move hands the handle over and leaves the source null, so only moved closes the
        // library at scope end and it is never closed twice.
        Module moved(std::move(m));
        EXPECT_EQ(m.handle(), nullptr);
        EXPECT_NE(moved.handle(), nullptr);
        // After the scope ends, dlopen with RTLD_NOLOAD looks for the library without loading it,
        // so a null result shows that no handle opened in this test is still open.
        EXPECT_EQ(moved.DllUnregisterServer(), 0);
    }
    // After the last handle is gone the file is no longer mapped.
    EXPECT_EQ(dlopen(kFake.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// With the module's folder as the working directory, a bare file name must load. dlopen by itself
// searches only library paths for names without a slash, so success shows that Module resolves the
// name against the current directory.
TEST(ModuleLoader, ABareFileNameMeansTheCurrentDirectory) {
    const std::filesystem::path file(kFake);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(file.parent_path());
    // The error is caught into a string instead of being checked inside the try block. That way
    // the previous working directory is restored before any check runs, and a failure cannot leave
    // later tests in the wrong directory.
    std::string error;
    try {
        Module m(file.filename().string());
    } catch (const ModuleError& e) {
        error = e.what();
    }
    std::filesystem::current_path(previous);
    EXPECT_EQ(error, "");
}

TEST(ModuleLoader, DefaultPathIsBesideTheExecutable) {
    // The expected path is the directory of the running executable, read from /proc/self/exe,
    // followed by the fixed module file name.
    const std::string path = ddhost::defaultModulePath();
    char exe[4096] = {};
    // readlink does not add a terminator, so the buffer starts zeroed and one byte is held back. A
    // result of 0 or -1 fails the test.
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    EXPECT_EQ(path, std::filesystem::path(exe).parent_path().string() + "/XRVQNPB15030101.so");
}

TEST(Session, DefinesCalculatesAndReleasesEverything) {
    // Counters is created before the session, so exitsBefore is read with the library already
    // mapped. The final check then demands exactly one exit call for the one session.
    Counters counters;
    const int exitsBefore = counters.exits();
    std::vector<std::string> log;
    {
        // The designated initializers set only two options. callLog receives one text for each
        // host call the module makes, and hostContext is 42.
        Session session(kFake, {.callLog = &log, .hostContext = 42});
        EXPECT_EQ(counters.live(), 1);
        // Seven objects are defined by the module. The log shows that definition starts by asking
        // for the registry and then adds object 1.
        EXPECT_EQ(session.host().objectCount(), 7u);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], "getObjectRegistry");
        EXPECT_EQ(log[1], "addObject 1");

        // Setting beta by name before the calculation is visible in alpha's label, "12". validity
        // reports false for alpha.
        session.host().setValueByName("beta", CDDCommonVariant(12));
        auto alpha = session.calculate("alpha");
        EXPECT_EQ(static_cast<CDDVariable&>(*alpha).label()->str(), "12");
        EXPECT_EQ(session.validity(*alpha), std::optional<bool>(false));

        // The menu asks for the collection, then its member alpha, whose
        // builder reads beta: all nested calls arrive with the context.
        log.clear();
        // In the expected log, every nested request is preceded by its own getObjectRegistry call.
        // This shows the module fetches the registry again for each request while building the
        // object with id 6.
        auto page = session.calculate(6);
        EXPECT_EQ(static_cast<CDDMenu&>(*page).label()->str(), "12");
        EXPECT_EQ(log, (std::vector<std::string>{"getObjectRegistry", "getCollectionInstance 4", "getObjectRegistry",
                                                 "getCollectionMember 4 first", "getObjectRegistry",
                                                 "getCurrentValue 2"}));
        auto command = session.calculate("cmd");
        // objectJson renders the calculated command, and its block field holds the block's name,
        // blk.
        EXPECT_EQ(ddhost::objectJson(*command)["block"], "blk");

        auto block = session.calculate(3);
        // validity returns nullopt for a block, which carries no validity, unlike the false given
        // for alpha.
        EXPECT_EQ(session.validity(*block), std::nullopt);
        // The fake module's ids run from 1 to 7. Id 8 and the unknown name gamma throw
        // out_of_range rather than giving null.
        EXPECT_THROW(session.calculate(8), std::out_of_range);
        EXPECT_THROW(session.calculate("gamma"), std::out_of_range);
    }
    // Leaving the scope released the calculation (live back to 0) and made exactly one exit call.
    EXPECT_EQ(counters.live(), 0);
    EXPECT_EQ(counters.exits(), exitsBefore + 1);
}

TEST(Session, AHostFailureDuringDefinitionReleasesTheCalculation) {
    Counters counters;
    // Each entry names one host call text. The hook throws on that call, which covers a failure at
    // the first definition, a later one, a reply registration and a dependent-relation
    // registration. Every time, the constructor must pass the error on and still leave no live
    // calculation.
    for (const char* failing : {"addObject 1", "addObject 4", "putReplyVariables 5", "putDependentRelations 2"}) {
        SCOPED_TRACE(failing);
        auto hook = [failing](const std::string& call) {
            if (call == failing) throw std::runtime_error("host failure");
        };
        // The constructor throws, so no Session destructor runs. The live count of 0 checked next
        // therefore shows the release happens while the constructor unwinds.
        EXPECT_THROW({ Session session(kFake, {.callHook = hook}); }, std::runtime_error);
        EXPECT_EQ(counters.live(), 0);
    }
    // A module file that cannot be loaded surfaces as ModuleError, not as the runtime_error used
    // for host failures.
    EXPECT_THROW({ Session session("/nonexistent.so"); }, ModuleError);
}

// ddhost on the stand-in module ------------------------------------------------------------

TEST(Ddhost, ShowPrintsTextOrJsonWithTheGivenValues) {
    // run starts ddhost as a child process and returns its exit status, stdout and stderr. The
    // non-ASCII bytes given to --set must come back unchanged in alpha's label. The module's own
    // error report must reach stderr while the exit status stays 0.
    auto r = run({kDdhost, "--module", kFake, "show", "alpha", "--set", "beta=Gr\xC3\xBC\xC3\x9F\x65"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("1 alpha (variable)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  valid: false\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  label: \"Gr\xC3\xBC\xC3\x9F\x65\"\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("module reported: beta is a text"), std::string::npos) << r.err;

    // Options may come after the command. Object 2 is beta, and the JSON shows its type's
    // enumerators with descriptions.
    r = run({kDdhost, "show", "2", "--json", "--module", kFake});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = ddhost::Json::parse(r.out);
    EXPECT_EQ(j["name"], "beta");
    EXPECT_EQ(j["valid"], true);
    EXPECT_EQ(j["help"], "Gr\xC3\xBC\xC3\x9F\x65");
    EXPECT_EQ(j["type"]["enumerators"][0]["description"], "zero");

    // When --set names beta twice, the last value wins. 1.5e1 is read as a number and shows as the
    // label 15.
    r = run({kDdhost, "--module", kFake, "show", "alpha", "--set", "beta=0", "--set", "beta=1.5e1", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ddhost::Json::parse(r.out)["label"], "15");
}

// Every case must exit with status 2 and print its message on stderr. For the cases with an empty
// message, find("") returns 0, so only the status and the empty stdout are checked.
TEST(Ddhost, WrongArgumentsExitWith2) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"show", "alpha", "--set", "gamma=1"}, "no variable named gamma"},
        {{"show", "alpha", "--set", "blk=1"}, "blk is not a variable"},
        {{"dump", "--set", "beta=99999999999"}, "int range"},
        {{"show", "alpha", "--set", "beta"}, "NAME=VALUE"},
        {{"show", "alpha", "--set", "beta=\xE2\x86\x92"}, "Windows-1252"},
        {{"show", "gamma"}, "no object gamma"},
        {{"show", "99"}, "no object 99"},
        {{"run", "gamma"}, "no method gamma"},
        {{"run", "alpha"}, "no method alpha"},
        {{"run", "meth", "--set", "gamma=1"}, "no variable named gamma"},
        {{"run", "meth", "--device", "blk=1"}, "--device: blk is not a variable"},
        {{"run", "meth", "--device", "beta"}, "NAME=VALUE"},
        {{"run", "meth", "--answer", "99999999999"}, "--answer integer 99999999999 is outside the int range"},
        {{"run", "meth", "--abort-after", "0"}, "--abort-after"},
        {{"run", "meth", "--argument", "one"}, "--argument"},
        {{"run"}, ""},
        {{"show"}, ""},
        {{"frobnicate"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Each case is prefixed with --module and the fake module, so failures come from the
        // arguments and not from loading.
        std::vector<std::string> args{kDdhost, "--module", kFake};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = run(args);
        SCOPED_TRACE(r.err);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos);
        // "1 alpha" is the heading show prints for object 1, so its absence shows that nothing
        // reached stdout before the argument error.
        EXPECT_EQ(r.out.find("1 alpha"), std::string::npos);
    }
    // A module that cannot be loaded is a runtime failure with status 1, not an argument error.
    // --help, by contrast, exits with 0.
    const auto missing = run({kDdhost, "--module", "/nonexistent/module.so", "objects"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot load module /nonexistent/module.so"), std::string::npos) << missing.err;
    EXPECT_EQ(run({kDdhost, "--help"}).status, 0);
}

// The stand-in's method runs nothing: no builtins object, the result -1.
TEST(Ddhost, RunPrintsTheTranscriptOfARun) {
    auto r = run({kDdhost, "--module", kFake, "run", "7", "--json", "--argument", "3", "--ignore-abort"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Comparing the compact dump string pins both the values and the key order. The expected keys
    // are not sorted, which shows that parsing keeps the printed order.
    EXPECT_EQ(ddhost::Json::parse(r.out).dump(),
              R"({"method":"meth","id":7,"result":-1,"calls":[],"assigned":{},"device":{},"abortMethods":[],)"
              R"("errors":[]})");
    r = run({kDdhost, "--module", kFake, "run", "meth"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The text form puts each transcript section on its own line and prints "(none)" for an empty
    // one.
    EXPECT_EQ(r.out, "method meth (7)\nresult: -1\ncalls: (none)\nassigned: (none)\ndevice: (none)\n"
                     "abort methods: (none)\nerrors: (none)\n");
}

TEST(Ddhost, DumpObjectsAndInfo) {
    auto r = run({kDdhost, "--module", kFake, "dump", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = ddhost::Json::parse(r.out);
    // Written object by object, the dump reads as the whole document's.
    EXPECT_EQ(r.out, j.dump(2) + "\n");
    ASSERT_EQ(j["objects"].size(), 7u);
    // Objects come out in id order 1 to 7.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(j["objects"][i]["id"], i + 1);
    EXPECT_EQ(j["objects"][2]["kind"], "block");
    // A block has no validity, so its entry lacks the valid key altogether instead of holding
    // null.
    EXPECT_FALSE(j["objects"][2].contains("valid"));
    EXPECT_EQ(j["objects"][6]["valid"], true);
    // The registrations are grouped under the command or item name, each mapped to a list of
    // variable or relation names.
    EXPECT_EQ(j["requestVariables"], ddhost::Json::parse(R"({"cmd":["alpha"]})"));
    EXPECT_EQ(j["replyVariables"], ddhost::Json::parse(R"({"cmd":[]})"));
    EXPECT_EQ(j["dependentRelations"], ddhost::Json::parse(R"({"beta":["page"]})"));

    r = run({kDdhost, "--module", kFake, "dump"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The text dump prints a heading of id, name and kind, followed by one indented line per
    // attribute.
    EXPECT_NE(r.out.find("5 cmd (command)\n  attributesAvailable: true\n  block: blk\n  index: 5\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("request variables:\n  cmd (transaction 0): alpha\n"), std::string::npos) << r.out;

    r = run({kDdhost, "--module", kFake, "objects"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("   3  block       blk\n"), std::string::npos) << r.out;
    // objects prints exactly one line per object, with no header or trailer, so the seven objects
    // give seven newlines.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 7);

    r = run({kDdhost, "--module", kFake, "info"});
    ASSERT_EQ(r.status, 0) << r.err;
    // String answers are printed quoted. GetStandardItemName and GetParameterValue show one line
    // per role or parameter name asked for.
    for (const char* line : {"GetTypeCode: 1\n", "GetManufacturer: \"Fake \xE2\x82\xAC Works\"\n",
                             "GetIdentNumber: 4242\n", "GetStandardItemName(2): \"page\"\n",
                             "GetStandardItemName(10003): \"meth\"\n", "GetParameterNames: \"p,q\"\n",
                             "GetParameterValue(\"p\"): \"pv\"\n", "GetParameterValue(\"q\"): \"\"\n",
                             "GetCommunicationItemName(0): \"comm\"\n", "GetCommunicationItemName(2): \"\"\n",
                             "GetBuildTime: \"never\"\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    // Role 3 has no name, and roles without a name are left out of the text form entirely.
    EXPECT_EQ(r.out.find("GetStandardItemName(3)"), std::string::npos);

    // The same answers as JSON; the stand-in has no resources.
    r = run({kDdhost, "--module", kFake, "info", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // In JSON, roles and parameters become lists of objects, and communication items 0 to 2 are
    // listed even when they are empty.
    EXPECT_EQ(ddhost::Json::parse(r.out).dump(),
              "{\"GetTypeCode\":1,\"GetManufacturerId\":17,\"GetImageId1\":101,\"GetImageId2\":103,"
              "\"GetManufacturer\":\"Fake \xE2\x82\xAC Works\",\"GetIdentNumber\":4242,\"GetImageId3\":102,"
              "\"GetImageId4\":104,\"GetDeviceName\":\"Fake Device\",\"GetDescription\":\"Fake\",\"GetClassCode\":11,"
              "\"GetHelpFileName\":\"fake.html\","
              "\"GetStandardItemName\":[{\"role\":2,\"name\":\"page\"},{\"role\":10003,\"name\":\"meth\"}],"
              "\"GetParameterNames\":\"p,q\","
              "\"GetParameterValue\":[{\"name\":\"p\",\"value\":\"pv\"},{\"name\":\"q\",\"value\":\"\"}],"
              "\"GetCommunicationItemName\":[\"comm\",\"\",\"\"],\"GetModuleBasePath\":\"/fake/module\","
              "\"GetModulePath\":\"/fake/module.so\",\"GetVersionLabel\":\"Version:\",\"GetFileVersion\":\"0.0.1\","
              "\"GetRevision\":\"1\",\"GetTechnicalDescription\":\"fake\",\"GetBuildTime\":\"never\",\"resources\":[]}");
}

TEST(Ddhost, RegisterAndUnregisterKeepTheRegistryInAFile) {
    // The directory name carries the process id, so concurrent runs of this test do not share a
    // registry file.
    const auto dir = std::filesystem::temp_directory_path() / ("hosttest-registry-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "reg.txt").string();

    auto r = run({kDdhost, "--module", kFake, "register", "--registry", file});
    ASSERT_EQ(r.status, 0) << r.err;
    // register prints the DllRegisterServer result as eight hex digits, then the key and the
    // values the module wrote, indented by depth.
    EXPECT_EQ(r.out, "DllRegisterServer: 0x00000000\n"
                     "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillmark\\PB\\DTMs\\K27\n"
                     "  Fake Device\n"
                     "    DLLPATH: REG_SZ \"/fake/module.so\"\n"
                     "    BottomBarStyle: REG_DWORD 1\n");
    ASSERT_TRUE(std::filesystem::exists(file));

    // The default file is in the current directory.
    r = run({kDdhost, "--module", kFake, "unregister"}, dir.string());
    // The second argument to run sets the child's working directory. unregister without --registry
    // uses ddhost-registry.txt there. That file holds no key, so the missing key is reported, yet
    // the file is still created.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("K27: no such key"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "ddhost-registry.txt"));

    // The registered key survives in the file until unregistered.
    r = run({kDdhost, "--module", kFake, "unregister", "--registry", file});
    EXPECT_EQ(r.status, 0) << r.err;
    // Against the file that register wrote, the key is found and removed. Only the result code and
    // the key path are printed.
    EXPECT_EQ(r.out, "DllUnregisterServer: 0x00000000\n"
                     "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quillmark\\PB\\DTMs\\K27\n");

    // A registry file with unreadable content makes register fail with status 1 rather than
    // overwrite the file.
    std::ofstream(file) << "not a registry\n";
    r = run({kDdhost, "--module", kFake, "register", "--registry", file});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot read registry file"), std::string::npos) << r.err;
    // This cleanup is reached only if no ASSERT above ended the test early.
    std::filesystem::remove_all(dir);
}

}  // namespace
