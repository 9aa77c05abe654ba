// The built module, loaded by path as a host loads it, and ddhost run on it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "RunCommand.h"
#include "ddhost/Render.h"
#include "ddhost/Session.h"

namespace {

using ddhost::Json;
using hosttest::run;

// ATTRCALC_MODULE_PATH and DDHOST_PATH are set at build time, so every test here loads or runs
// those exact files; later tests copy the module elsewhere rather than move it.
const std::string kModule = ATTRCALC_MODULE_PATH;
const std::string kDdhost = DDHOST_PATH;

// Each byte passes through unsigned char before tolower, so bytes above 0x7F never reach it as
// negative values; used below to treat names that differ only in case as the same name.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Identifiers must run 1, 2, 3 and so on with no gap up to 865, each object's class kind must
// match its definition's kind, and each name must be found again by findObject.
TEST(ModuleEndToEnd, DefinesAll865ObjectsWithTheirKinds) {
    ddhost::Session session(kModule);
    const ddhost::RefHost& host = session.host();
    ASSERT_EQ(host.objectCount(), 865u);

    std::map<enumDDObjectKind, int> kinds;
    std::set<std::string> names;
    long expected = 1;
    for (long id : host.identifiers()) {
        // ASSERT rather than EXPECT: after a gap, every later identifier would fail too, so the
        // loop stops at the first one.
        ASSERT_EQ(id, expected++);
        const CDDObject* object = host.object(id);
        const CDDDefinition& d = object->getcDefinition();
        EXPECT_EQ(object->classKind(), d.getKind()) << id;
        ++kinds[d.getKind()];
        // Lowercasing before the insert makes "Foo" and "foo" count as a repeat; insert's second
        // member is false when the name is already in the set.
        EXPECT_TRUE(names.insert(lower(d.getName().str())).second) << "name repeated: " << d.getName().str();
        EXPECT_EQ(host.findObject(d.getName().str()), object);
    }
    // The eight counts add up to the total: 345 + 266 + 163 + 69 + 3 + 12 + 4 + 3 = 865.
    EXPECT_EQ(kinds, (std::map<enumDDObjectKind, int>{{DD_KIND_VARIABLE, 345},
                                                      {DD_KIND_COMMAND, 266},
                                                      {DD_KIND_MENU, 163},
                                                      {DD_KIND_METHOD, 69},
                                                      {DD_KIND_REFRESH, 3},
                                                      {DD_KIND_UNIT, 12},
                                                      {DD_KIND_COLLECTION, 4},
                                                      {DD_KIND_BLOCK, 3}}));
    // Spot checks.
    EXPECT_EQ(host.findObject("physical_block")->getcDefinition().getID(), 41);
    EXPECT_EQ(host.object(353)->getcDefinition().getName().str(), "trans1_calibration_type");
    EXPECT_EQ(host.object(812)->classKind(), DD_KIND_COLLECTION);
    EXPECT_EQ(host.object(855)->classKind(), DD_KIND_REFRESH);

    // Registrations name defined objects of the right kinds.
    for (const auto* list : {&host.requestVariables(), &host.replyVariables()})
        for (const auto& entry : *list) {
            // Each request and reply registration names its command by ID; the ASSERT stops before
            // classKind is called through a null pointer for a command that is not defined.
            const CDDObject* command = host.object(entry.transaction.getCommand().getID());
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->classKind(), DD_KIND_COMMAND);
            for (const auto& v : entry.variables) EXPECT_EQ(host.object(v.getID())->classKind(), DD_KIND_VARIABLE);
        }
    // A dependent relation only has to name an object that exists, whatever its kind.
    for (const auto& entry : host.dependentRelations()) EXPECT_NE(host.object(entry.item.getID()), nullptr);
}

// Calculation must hand back a new object, never the host's stored one, with its attributes filled
// in.
TEST(ModuleEndToEnd, CalculatesEveryObjectAsAFreshCopy) {
    ddhost::Session session(kModule);
    for (long id : session.host().identifiers()) {
        auto object = session.calculate(id);
        ASSERT_NE(object, nullptr);
        EXPECT_NE(object.get(), session.host().object(id));
        EXPECT_TRUE(object->getAttributesAvailable()) << id;
        // Comparing has_value with hasValidity checks both ways: a validity missing where the kind
        // needs one, and one present where it does not.
        EXPECT_EQ(session.validity(*object).has_value(), ddhost::hasValidity(object->getcDefinition().getKind()));
    }
}

TEST(ModuleEndToEnd, DdhostRejectsUnknownVariablesAndDumpsEveryObject) {
    auto r = run({kDdhost, "--module", kModule, "show", "trans1_level_offset", "--set", "no_such_variable=1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no variable named no_such_variable"), std::string::npos) << r.err;

    r = run({kDdhost, "--module", kModule, "show", "no_such_object"});
    EXPECT_EQ(r.status, 2);

    // Comparing the output with its own re-serialization at indent 2 plus a newline pins the exact
    // layout as well as the content.
    r = run({kDdhost, "--module", kModule, "dump", "--json", "--set", "trans1_calibration_type=3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    EXPECT_EQ(r.out, j.dump(2) + "\n");
    ASSERT_EQ(j["objects"].size(), 865u);
    for (std::size_t i = 0; i < 865; ++i) {
        const Json& o = j["objects"][i];
        // Array order follows identifiers, so index i holds ID i + 1; index 40 is ID 41, the
        // physical_block checked above.
        EXPECT_EQ(o["id"], i + 1);
        const std::string kind = o["kind"];
        // Only variables, menus and methods carry a "valid" key; every other kind must leave it
        // out.
        EXPECT_EQ(o.contains("valid"), kind == "variable" || kind == "menu" || kind == "method") << o["name"];
    }
    // Every method with its class, access, label and validity.
    int methods = 0;
    for (const Json& o : j["objects"]) {
        if (o["kind"] != "method") continue;
        ++methods;
        // Every method has exactly one class flag, and it is either 2 or 14.
        ASSERT_EQ(o["classFlags"].size(), 1u) << o["name"];
        EXPECT_TRUE(o["classFlags"][0] == 2 || o["classFlags"][0] == 14) << o["name"];
        EXPECT_TRUE(o["access"] == "online" || o["access"] == "offline") << o["name"];
        EXPECT_TRUE(o["label"].is_string()) << o["name"];
        EXPECT_EQ(o["validity"], o["valid"]) << o["name"];
    }
    EXPECT_EQ(methods, 69);
    EXPECT_EQ(j["objects"][40]["name"], "physical_block");
    EXPECT_EQ(j["objects"][40]["kind"], "block");
    for (const char* key : {"requestVariables", "replyVariables", "dependentRelations"})
        EXPECT_TRUE(j.contains(key) && j[key].is_object()) << key;
}

TEST(ModuleEndToEnd, DdhostRunPrintsTheTranscriptOfEachPath) {
    // A cancelled entry still sends the reset, with the host's value.
    auto r = run({kDdhost, "--module", kModule, "run", "method_phys_factory_reset_device_specific", "--json",
                  "--answer", "cancel", "--set", "phys_factory_reset=7"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j = Json::parse(r.out);
    EXPECT_EQ(j["method"], "method_phys_factory_reset_device_specific");
    EXPECT_EQ(j["id"], 23);
    EXPECT_EQ(j["result"], 0);
    // The raw string pieces join into one text, and it is compared with dump() whole, so key order
    // and spacing are part of what is checked.
    EXPECT_EQ(j["calls"][0].dump(), R"({"op":"beginMethod","method":"method_phys_factory_reset_device_specific",)"
                                    R"("argument":0})");
    EXPECT_EQ(j["calls"][1].dump(), R"({"op":"putLocals","locals":[{"name":"sz","value":{"string":""}}]})");
    EXPECT_EQ(j["calls"][2].dump(), R"({"op":"getDevVarValue","variable":"phys_factory_reset",)"
                                    R"("text":"Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset",)"
                                    R"("items":null,"returned":{"int":0}})");
    EXPECT_EQ(j["calls"].back().dump(), R"({"op":"end"})");
    EXPECT_EQ(j["assigned"].dump(), "{}");
    // The device keeps the value 7 from --set even though the entry was cancelled, and "assigned"
    // stays empty.
    EXPECT_EQ(j["device"].dump(), R"({"phys_factory_reset":{"int":7}})");

    // Beyond the float range: infinity, as a text.
    r = run({kDdhost, "--module", kModule, "run", "198", "--json", "--set", "func1_AI_hi_hi_lim=3.4e38", "--set",
             "func1_AI_lo_lo_lim=-3.4e38", "--set", "func1_AI_alarm_hys=-1"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = Json::parse(r.out);
    // JSON has no number for infinity, so a float result that overflows is written as the text
    // "inf".
    EXPECT_EQ(j["assigned"].dump(), R"({"func1_AI_alarm_hys":{"float":"inf"}})");

    // Numbers are decimal, whatever zeros lead them.
    r = run({kDdhost, "--module", kModule, "run", "set_online_flag", "--json", "--argument", "010"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A leading zero does not make the number octal: "010" reaches the method as 10, not 8.
    EXPECT_EQ(Json::parse(r.out)["calls"][0]["argument"], 10);

    // Aborts, ignored aborts, the argument, the device.
    r = run({kDdhost, "--module", kModule, "run", "pre_write_upload_variables", "--json", "--abort-after", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = Json::parse(r.out);
    // After the first abort the result is -2, and the processAbort record sits fourth from the end
    // of the call list.
    EXPECT_EQ(j["result"], -2);
    EXPECT_EQ(j["device"].dump(), R"({"phys_write_locking":{"int":2457}})");
    EXPECT_EQ(j["calls"][j["calls"].size() - 4].dump(), R"({"op":"processAbort","code":0})");
    // Even with --ignore-abort the result is -2; the negative argument passes through unchanged,
    // and the abort method run is listed by name.
    r = run({kDdhost, "--module", kModule, "run", "793", "--json", "--abort-after", "1", "--ignore-abort",
             "--argument", "-4", "--answer", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = Json::parse(r.out);
    EXPECT_EQ(j["result"], -2);
    EXPECT_EQ(j["calls"][0]["argument"], -4);
    EXPECT_EQ(j["abortMethods"].dump(), R"(["meth_abort"])");
    // --device gives the value the device holds and --set the value the host holds; they differ
    // here on purpose.
    r = run({kDdhost, "--module", kModule, "run", "GetNumericSoftwareRevision", "--json", "--device",
             "phys_software_rev_002=51", "--set", "phys_software_rev_002=52"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Json::parse(r.out)["assigned"]["phys_software_rev_numeric"].dump(), R"({"int":3})");

    // As text, one call a line, in UTF-8.
    r = run({kDdhost, "--module", kModule, "run", "20"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The literal is split after \xBC because a following "c" would otherwise continue the hex
    // escape.
    EXPECT_NE(r.out.find("\n  acknowledge text=\"Factory Reset  |de|R\xC3\xBC" "cksetzen in Auslieferzustand  |fr|"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n  end\n"), std::string::npos);

    // An answer that does not fit its prompt is a wrong argument.
    r = run({kDdhost, "--module", kModule, "run", "793", "--answer", "yes"});
    // A bad answer is rejected before any transcript is written, so standard output is empty.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--answer \"yes\" given to acknowledge is not an int"), std::string::npos) << r.err;

    // An invalid release code setting: reported, nothing written.
    r = run({"env", "DTM_WRITE_LOCK_RELEASE_CODE=12a4", kDdhost, "--module", kModule, "run", "862", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    j = Json::parse(r.out);
    EXPECT_EQ(j["result"], -1);
    EXPECT_TRUE(j["calls"].empty());
    ASSERT_EQ(j["errors"].size(), 1u);
    // The error must not repeat the invalid value.
    EXPECT_EQ(j["errors"][0].get<std::string>().find("12a4"), std::string::npos);
}

TEST(ModuleEndToEnd, DdhostInfoAndRegistration) {
    auto r = run({kDdhost, "--module", kModule, "info"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"GetIdentNumber: 5379\n", "GetStandardItemName(14): \"__menu_Observe\"\n",
                             "GetStandardItemName(10007): \"__menu_Observe\"\n",
                             // The resources, read from the module file.
                             "  icon-group\t102\t0x0407\t16x16\t8\n", "  string\t1000\t0x0407\t\"VARNSKOG\"\n",
                             "  version-string\t0x0407\t1200\tOLESelfRegister\t\"\"\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    // canonical resolves links and relative parts; the module reports its resolved path, so that
    // is the text expected.
    const std::string real = std::filesystem::canonical(kModule).string();
    EXPECT_NE(r.out.find("GetModulePath: \"" + real + "\"\n"), std::string::npos) << r.out;

    // The process ID keeps the folder apart from that of another test process running at the same
    // time.
    const auto dir = std::filesystem::temp_directory_path() / ("hosttest-e2e-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    r = run({kDdhost, "--module", kModule, "register"}, dir.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("    DLLPATH: REG_SZ \"" + real + "\"\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    BottomBarStyle: REG_DWORD 1\n"), std::string::npos) << r.out;
    r = run({kDdhost, "--module", kModule, "unregister"}, dir.string());
    EXPECT_EQ(r.status, 0) << r.err;
    // After unregister, no DLLPATH value may remain in the listing.
    EXPECT_EQ(r.out.find("DLLPATH"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);

    // The same answers as JSON.
    r = run({kDdhost, "--module", kModule, "info", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    EXPECT_EQ(j["GetIdentNumber"], 5379);
    EXPECT_EQ(j["GetModulePath"], real);
    // The whole object, with role and name, must equal some entry of the list; a name alone would
    // not match.
    EXPECT_NE(std::find(j["GetStandardItemName"].begin(), j["GetStandardItemName"].end(),
                        Json::parse(R"({"role": 14, "name": "__menu_Observe"})")),
              j["GetStandardItemName"].end())
        << j["GetStandardItemName"];
    EXPECT_EQ(j["resources"][0], "icon-group\t102\t0x0407\t16x16\t8");
    // Exactly three communication item names are expected.
    EXPECT_EQ(j["GetCommunicationItemName"].size(), 3u);
}

// A path is bytes, not Windows-1252 text: the module's own path in a folder
// of a UTF-8 name is shown as it is; one with bytes that are not UTF-8 shows
// them as \xHH in text and as U+FFFD in JSON.
TEST(ModuleEndToEnd, ModulePathsAreShownAsTheirBytes) {
    // mkdtemp replaces the XXXXXX in place, which is why it is given the string's own buffer;
    // canonical then removes links, so dir matches the module's resolved path.
    std::string pattern = (std::filesystem::temp_directory_path() / "hosttest-paths-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string dir = std::filesystem::canonical(pattern).string();
    const struct {
        std::string folder, text, json;
    } cases[] = {
        {"\xC3\xA9", "\xC3\xA9", "\xC3\xA9"},
        {"\xE9", "\\xe9", "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string folder = dir + "/" + c.folder;
        // Each case gets a folder of its own, so each copy_file writes a new file.
        std::filesystem::create_directory(folder);
        const std::string module = folder + "/XRVQNPB15030101.so";
        std::filesystem::copy_file(kModule, module);
        const std::string shown = dir + "/" + c.text + "/XRVQNPB15030101.so";

        auto r = run({kDdhost, "--module", module, "info"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("GetModulePath: \"" + shown + "\"\n"), std::string::npos) << r.out;
        r = run({kDdhost, "--module", module, "info", "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Json::parse(r.out)["GetModulePath"], dir + "/" + c.json + "/XRVQNPB15030101.so");
        r = run({kDdhost, "--module", module, "register", "--registry", dir + "/reg.txt"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("    DLLPATH: REG_SZ \"" + shown + "\"\n"), std::string::npos) << r.out;
        // A message shows the path as it is too.
        r = run({kDdhost, "--module", folder + "/missing.so", "info"});
        EXPECT_EQ(r.err, "ddhost: cannot load module " + dir + "/" + c.text + "/missing.so: No such file or directory\n");
    }
    std::filesystem::remove_all(dir);
}

// The whole dump does not fit the output's buffer: the write that fails
// during the run names the reason.
TEST(ModuleEndToEnd, ADumpToAFullDiskSaysWhy) {
    for (const char* format : {"", "--json"}) {
        std::vector<std::string> args{kDdhost, "--module", kModule, "dump"};
        // An empty format adds no flag, so the first pass checks the text dump.
        if (*format != '\0') args.push_back(format);
        // Every write to /dev/full fails with ENOSPC, so the dump must end with status 1 and give
        // that reason.
        const auto r = run(args, "", ">/dev/full");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "ddhost: cannot write output: No space left on device\n");
    }
}

}  // namespace
