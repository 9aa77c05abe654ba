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

const std::string kModule = ATTRCALC_MODULE_PATH;
const std::string kDdhost = DDHOST_PATH;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(ModuleEndToEnd, DefinesAll865ObjectsWithTheirKinds) {
    ddhost::Session session(kModule);
    const ddhost::RefHost& host = session.host();
    ASSERT_EQ(host.objectCount(), 865u);

    std::map<enumDDObjectKind, int> kinds;
    std::set<std::string> names;
    long expected = 1;
    for (long id : host.identifiers()) {
        ASSERT_EQ(id, expected++);
        const CDDObject* object = host.object(id);
        const CDDDefinition& d = object->getcDefinition();
        EXPECT_EQ(object->classKind(), d.getKind()) << id;
        ++kinds[d.getKind()];
        EXPECT_TRUE(names.insert(lower(d.getName().str())).second) << "name repeated: " << d.getName().str();
        EXPECT_EQ(host.findObject(d.getName().str()), object);
    }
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
            const CDDObject* command = host.object(entry.transaction.getCommand().getID());
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->classKind(), DD_KIND_COMMAND);
            for (const auto& v : entry.variables) EXPECT_EQ(host.object(v.getID())->classKind(), DD_KIND_VARIABLE);
        }
    for (const auto& entry : host.dependentRelations()) EXPECT_NE(host.object(entry.item.getID()), nullptr);
}

TEST(ModuleEndToEnd, CalculatesEveryObjectAsAFreshCopy) {
    ddhost::Session session(kModule);
    for (long id : session.host().identifiers()) {
        auto object = session.calculate(id);
        ASSERT_NE(object, nullptr);
        EXPECT_NE(object.get(), session.host().object(id));
        EXPECT_TRUE(object->getAttributesAvailable()) << id;
        EXPECT_EQ(session.validity(*object).has_value(), ddhost::hasValidity(object->getcDefinition().getKind()));
    }
}

TEST(ModuleEndToEnd, DdhostRejectsUnknownVariablesAndDumpsEveryObject) {
    auto r = run({kDdhost, "--module", kModule, "show", "trans1_level_offset", "--set", "no_such_variable=1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no variable named no_such_variable"), std::string::npos) << r.err;

    r = run({kDdhost, "--module", kModule, "show", "no_such_object"});
    EXPECT_EQ(r.status, 2);

    r = run({kDdhost, "--module", kModule, "dump", "--json", "--set", "trans1_calibration_type=3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    ASSERT_EQ(j["objects"].size(), 865u);
    for (std::size_t i = 0; i < 865; ++i) {
        const Json& o = j["objects"][i];
        EXPECT_EQ(o["id"], i + 1);
        const std::string kind = o["kind"];
        EXPECT_EQ(o.contains("valid"), kind == "variable" || kind == "menu" || kind == "method") << o["name"];
    }
    // Every method with its class, access, label and validity.
    int methods = 0;
    for (const Json& o : j["objects"]) {
        if (o["kind"] != "method") continue;
        ++methods;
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

TEST(ModuleEndToEnd, DdhostInfoAndRegistration) {
    auto r = run({kDdhost, "--module", kModule, "info"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"GetIdentNumber: 5379\n", "GetStandardItemName(14): \"__menu_Observe\"\n",
                             "GetStandardItemName(10007): \"__menu_Observe\"\n",
                             // The resources, read from the module file.
                             "  icon-group\t102\t0x0407\t16x16\t8\n", "  string\t1000\t0x0407\t\"VARNSKOG\"\n",
                             "  version-string\t0x0407\t1200\tOLESelfRegister\t\"\"\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    const std::string real = std::filesystem::canonical(kModule).string();
    EXPECT_NE(r.out.find("GetModulePath: \"" + real + "\"\n"), std::string::npos) << r.out;

    const auto dir = std::filesystem::temp_directory_path() / ("hosttest-e2e-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    r = run({kDdhost, "--module", kModule, "register"}, dir.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("    DLLPATH: REG_SZ \"" + real + "\"\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    BottomBarStyle: REG_DWORD 1\n"), std::string::npos) << r.out;
    r = run({kDdhost, "--module", kModule, "unregister"}, dir.string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("DLLPATH"), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
