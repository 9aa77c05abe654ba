// The validity operations against the reference host: which objects are
// valid under which current values, and which values each answer reads.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"

namespace {

enum class Ask { Variable, Menu, Method };

bool ask(CAttributeCalculation& calc, Ask which, int hostContext, CDDObject* object) {
    switch (which) {
    case Ask::Variable: return calc.CalculateVariableValidity(hostContext, object);
    case Ask::Menu: return calc.CalculateMenuValidity(hostContext, object);
    case Ask::Method: return calc.CalculateMethodValidity(hostContext, object);
    }
    return false;
}

const char* messageOf(Ask which) {
    switch (which) {
    case Ask::Variable: return ":   0,  0 : illegal object ID (calculate Variable validity) for object ";
    case Ask::Menu: return ":   0,  0 : illegal object ID (calculate Menu validity) for object ";
    case Ask::Method: return ":   0,  0 : illegal object ID (calculate Method validity) for object ";
    }
    return "";
}

// The operation that owns identifiers of this kind, if any.
bool askFor(enumDDObjectKind kind, Ask& which) {
    switch (kind) {
    case DD_KIND_VARIABLE: which = Ask::Variable; return true;
    case DD_KIND_MENU: which = Ask::Menu; return true;
    case DD_KIND_METHOD: which = Ask::Method; return true;
    default: return false;
    }
}

constexpr Ask kAll[] = {Ask::Variable, Ask::Menu, Ask::Method};

// The host after Init and DefineObjects, with its call log recording.
class Validity : public ::testing::Test {
protected:
    void SetUp() override {
        calc.Init(&host);
        calc.DefineObjects();
        ASSERT_EQ(host.objectCount(), 865u);
        host.setCallLog(&calls);
    }

    long idOf(const char* name) const {
        const CDDObject* object = host.findObject(name);
        if (object == nullptr) throw std::invalid_argument(std::string("no object ") + name);
        return object->getcDefinition().getID();
    }
    // A copy of the registered object, as the host would pass it.
    std::unique_ptr<CDDObject> objectOf(long id) const { return std::unique_ptr<CDDObject>(host.object(id)->clone()); }

    // One request; the log then holds only its calls.
    bool request(Ask which, long id, int hostContext = 7) {
        calls.clear();
        auto object = objectOf(id);
        return ask(calc, which, hostContext, object.get());
    }

    std::vector<std::string> readsOf(std::initializer_list<long> ids) const {
        std::vector<std::string> log;
        for (long id : ids) {
            log.push_back("getObjectRegistry");
            log.push_back("getCurrentValue " + std::to_string(id));
        }
        return log;
    }

    ddhost::RefHost host;  // outlives the calculation object
    CAttributeCalculation calc;
    std::vector<std::string> calls;
};

// ---------------------------------------------------------------------------
// What each object's validity depends on, written by object name.

// The current values that rules read.
struct Values {
    int calibrationType;  // trans1_calibration_type
    int simulationMode;   // trans1_simulation_mode_V9H6
    int fSafeType;        // func1_AI_FSafeType
    int paSelect;         // phys_pa_select_v0h0
    int linType;          // trans1_lin_type
    long coordinates;     // trans1_tab_coordinate_number_loc
};

// Valid unless calibrated by pressure (3).
const std::set<std::string> kNotPressure = {
    "trans1_primary_value_unit", "trans1_level", "trans1_level_offset", "trans1_lin_type",
    "trans1_lin_diameter", "trans1_lin_volume", "trans1_tab_entry", "trans1_tab_x_value",
    "trans1_tab_y_value", "trans1_full_calibration_V0H2", "trans1_density_factor_V3H2",
    "trans1_zero_offset_V3H3", "trans1_volume_unit_VAH3", "std_V0H2", "std_V0H9", "std_V2H1",
    "std_V2H2", "std_V2H3", "OnlineDialog_linearization", "ZPLinearisationMenu", "Tab_s_QN_v2_online",
    "Tab_s_QN_v2_offline", "meth_full_calibration_V0H2"};
// Valid only when calibrated by level (1).
const std::set<std::string> kLevelOnly = {"trans1_level_unit", "trans1_emtpy_calibration_V0H1", "std_V0H1",
                                          "meth_emtpy_calibration_V0H1"};
// Valid when the PA selection is the measured value (0).
const std::set<std::string> kMeasuredValue = {"trans1_primary_value_value", "std_V0H0"};
// Valid while a table linearisation is chosen.
const std::set<std::string> kTableInUse = {"trans1_tab_coordinate_number_loc", "Tab_s_input_table_coordinate"};

struct Expected {
    bool valid;
    std::vector<long> reads;  // identifiers, in order
};

class Model {
public:
    Model(long calibration, long simulation, long fSafe, long paSelect,
                   long linType, long coordinates)
        : m_cal(calibration), m_sim(simulation), m_fsafe(fSafe), m_pa(paSelect), m_lin(linType),
          m_count(coordinates) {}

    Expected operator()(const std::string& name, const Values& v) const {
        if (kNotPressure.count(name)) return {v.calibrationType != 3, {m_cal}};
        if (kLevelOnly.count(name)) return {v.calibrationType == 1, {m_cal}};
        if (name == "trans1_dry_calibration_unit_V3H1") {
            if (v.calibrationType == 0) return {true, {m_cal}};
            return {v.calibrationType == 2, {m_cal, m_cal}};
        }
        if (name == "trans1_simulation_value_V9H7") return {v.simulationMode != 0, {m_sim}};
        if (name == "func1_AI_FSafeValue") return {v.fSafeType == 0, {m_fsafe}};
        if (kMeasuredValue.count(name)) return {v.paSelect == 0, {m_pa}};
        if (name == "write_linearization_table") return {v.linType == 240, {m_lin}};

        // The table is in use at 1, 240 or 241, tested in this order.
        const bool inUse = v.linType == 1 || v.linType == 240 || v.linType == 241;
        const std::vector<long> typeReads(v.linType == 1 ? 1 : v.linType == 240 ? 2 : 3, m_lin);
        if (kTableInUse.count(name)) return {inUse, typeReads};
        // trans1_tab_x_value_N and trans1_tab_y_value_N: the point's number N.
        const std::string number = name.size() > 19 ? name.substr(19) : std::string();
        if (name.starts_with("trans1_tab_") && (name[11] == 'x' || name[11] == 'y') &&
            name.compare(12, 7, "_value_") == 0 && !number.empty() &&
            number.find_first_not_of("0123456789") == std::string::npos) {
            const long n = std::stol(number);
            Expected e{inUse && v.coordinates > n, typeReads};
            if (inUse) e.reads.push_back(m_count);
            return e;
        }
        return {true, {}};
    }

private:
    long m_cal, m_sim, m_fsafe, m_pa, m_lin, m_count;
};

TEST_F(Validity, EveryObjectAnswersFromItsRuleWithItsReads) {
    const Model model(idOf("trans1_calibration_type"), idOf("trans1_simulation_mode_V9H6"),
                      idOf("func1_AI_FSafeType"), idOf("phys_pa_select_v0h0"), idOf("trans1_lin_type"),
                      idOf("trans1_tab_coordinate_number_loc"));
    // Every name of the groups above is an object.
    for (const auto* group : {&kNotPressure, &kLevelOnly, &kMeasuredValue, &kTableInUse})
        for (const std::string& name : *group) ASSERT_NE(host.findObject(name), nullptr) << name;

    const Values scenarios[] = {
        {0, 0, 0, 0, 0, 0},        // the host's default values
        {1, 1, 1, 1, 1, 0},
        {2, 2, 0, 0, 240, 5},
        {3, 0, 2, 2, 241, 30},
        {4, 255, 0, 1, 242, 31},   // a calibration type that is none of its codes
        {3, 3, 1, 0, 240, 31},     // trans1_lin_type invalid, the table still in use
        {0, 1, 0, 0, 20, 31},
        {2, 0, 0, 0, 1, 31},
        {1, 0, 0, 0, 241, 5},
        {0, 0, 0, 0, 240, 0},
        {-1, -1, -1, -1, -1, -1},
    };
    bool first = true;
    for (const Values& v : scenarios) {
        if (!first) {  // the first scenario runs on the values the host has without any set
            host.setValueByName("trans1_calibration_type", CDDCommonVariant(v.calibrationType));
            host.setValueByName("trans1_simulation_mode_V9H6", CDDCommonVariant(v.simulationMode));
            host.setValueByName("func1_AI_FSafeType", CDDCommonVariant(v.fSafeType));
            host.setValueByName("phys_pa_select_v0h0", CDDCommonVariant(v.paSelect));
            host.setValueByName("trans1_lin_type", CDDCommonVariant(v.linType));
            host.setValueByName("trans1_tab_coordinate_number_loc", CDDCommonVariant(v.coordinates));
        }
        first = false;
        int conditional = 0, rules = 0, valid = 0;
        for (long id = 1; id <= DD_OBJECT_COUNT; ++id) {
            Ask which = Ask::Variable;
            if (!askFor(kObjectTable[id].kind, which)) continue;
            ++rules;
            const std::string name = kObjectTable[id].name;
            const Expected expected = model(name, v);
            conditional += !expected.reads.empty();
            std::vector<std::string> log;
            for (long read : expected.reads) {
                log.push_back("getObjectRegistry");
                log.push_back("getCurrentValue " + std::to_string(read));
            }
            const bool answer = request(which, id);
            valid += answer;
            EXPECT_EQ(answer, expected.valid)
                << name << " at calibration type " << v.calibrationType << ", simulation " << v.simulationMode
                << ", fail-safe " << v.fSafeType << ", PA selection " << v.paSelect << ", lin type "
                << v.linType << ", " << v.coordinates << " coordinates";
            EXPECT_EQ(calls, log) << name << " at lin type " << v.linType << ", calibration type "
                                  << v.calibrationType;
        }
        EXPECT_EQ(rules, 577);
        EXPECT_EQ(conditional, 97);
        EXPECT_GE(valid, 480);
    }
    EXPECT_TRUE(host.errors().empty());
}

// Point by point, as the number of used coordinates grows: exactly the
// points below the number are valid, y and x alike.
TEST_F(Validity, TablePointsBelowTheNumberOfUsedCoordinates) {
    host.setValueByName("trans1_lin_type", CDDCommonVariant(241));
    for (long count : {0L, 1L, 5L, 30L, 31L}) {
        host.setValueByName("trans1_tab_coordinate_number_loc", CDDCommonVariant(count));
        for (int n = 0; n <= 30; ++n) {
            for (const char* axis : {"y", "x"}) {
                const std::string name = std::string("trans1_tab_") + axis + "_value_" + std::to_string(n);
                EXPECT_EQ(request(Ask::Variable, idOf(name.c_str())), n < count) << name << " at " << count;
            }
        }
        EXPECT_TRUE(request(Ask::Variable, idOf("trans1_tab_coordinate_number_loc")));
        EXPECT_TRUE(request(Ask::Menu, idOf("Tab_s_input_table_coordinate")));
    }
}

// ---------------------------------------------------------------------------
// Dispatch

TEST_F(Validity, IdentifiersOfAnotherKindAreReportedWithTheObjectsName) {
    size_t reports = 0;
    for (long id = 1; id <= DD_OBJECT_COUNT; ++id) {
        Ask own = Ask::Variable;
        const bool hasRule = askFor(kObjectTable[id].kind, own);
        for (Ask which : kAll) {
            if (hasRule && which == own) continue;
            EXPECT_FALSE(request(which, id)) << id;
            EXPECT_EQ(calls, (std::vector<std::string>{"getErrorLog", "reportError"})) << id;
            ASSERT_EQ(host.errors().size(), ++reports) << id;
            EXPECT_EQ(host.errors().back().str(), std::string(messageOf(which)) + kObjectTable[id].name) << id;
        }
    }
    // Every object without a rule three times, every rule twice.
    EXPECT_EQ(reports, 3u * (865 - 577) + 2u * 577);
}

TEST_F(Validity, ReportTextsByteForByte) {
    // A menu asked as a variable; the menu's own operation answers its rule.
    EXPECT_FALSE(request(Ask::Variable, 17));
    ASSERT_EQ(host.errors().size(), 1u);
    EXPECT_STREQ(host.errors()[0].ptr(),
                 ":   0,  0 : illegal object ID (calculate Variable validity) for object __menu_Observe");
    EXPECT_TRUE(request(Ask::Menu, 17));
    // A command asked as a menu.
    EXPECT_FALSE(request(Ask::Menu, 2));
    ASSERT_EQ(host.errors().size(), 2u);
    EXPECT_STREQ(host.errors()[1].ptr(),
                 ":   0,  0 : illegal object ID (calculate Menu validity) for object read__XRV__phys_device_man_id");
}

TEST_F(Validity, IdentifiersOutsideTheTable) {
    struct Case {
        long id;
        bool reported;
    };
    const Case cases[] = {{-1, false}, {-5, false}, {INT_MIN, false}, {0, true}, {866, true}, {100000, true}};
    for (const Case& c : cases) {
        for (Ask which : kAll) {
            const size_t before = host.errors().size();
            calls.clear();
            CDDMethod object(CDDDefinition(c.id, "ghost object", DD_KIND_METHOD));
            EXPECT_FALSE(ask(calc, which, 7, &object)) << c.id;
            if (c.reported) {
                ASSERT_EQ(host.errors().size(), before + 1) << c.id;
                EXPECT_EQ(host.errors().back().str(), std::string(messageOf(which)) + "ghost object");
                EXPECT_EQ(calls, (std::vector<std::string>{"getErrorLog", "reportError"}));
            } else {
                EXPECT_EQ(host.errors().size(), before) << c.id;
                EXPECT_TRUE(calls.empty()) << c.id;
            }
        }
    }
    // The name reaches the text as it is, also when it is empty.
    CDDVariable unnamed(CDDDefinition(0, "", DD_KIND_VARIABLE));
    EXPECT_FALSE(calc.CalculateMethodValidity(7, &unnamed));
    EXPECT_STREQ(host.errors().back().ptr(), ":   0,  0 : illegal object ID (calculate Method validity) for object ");
}

// The rule is chosen by the identifier alone: neither the object's class nor
// the rest of its definition changes the answer.
TEST_F(Validity, TheObjectPassedDoesNotChangeTheAnswer) {
    const long level = idOf("trans1_level");
    for (int calibration : {3, 0}) {
        host.setValueByName("trans1_calibration_type", CDDCommonVariant(calibration));
        CDDMenu menu(CDDDefinition(level, "not the variable", DD_KIND_MENU));
        calls.clear();
        EXPECT_EQ(calc.CalculateVariableValidity(7, &menu), calibration != 3);
        EXPECT_EQ(calls, readsOf({idOf("trans1_calibration_type")}));
    }
    EXPECT_TRUE(host.errors().empty());
}

// Nothing is cached: each request reads again and sees a changed value.
TEST_F(Validity, EveryRequestReadsAnew) {
    const long unit = idOf("trans1_dry_calibration_unit_V3H1");
    const long type = idOf("trans1_calibration_type");
    host.setValue(type, CDDCommonVariant(2));
    EXPECT_TRUE(request(Ask::Variable, unit));
    EXPECT_TRUE(request(Ask::Variable, unit));
    EXPECT_EQ(calls, readsOf({type, type}));
    host.setValue(type, CDDCommonVariant(1));
    EXPECT_FALSE(request(Ask::Variable, unit));
    host.setValue(type, CDDCommonVariant(0));
    EXPECT_TRUE(request(Ask::Variable, unit));
    EXPECT_EQ(calls, readsOf({type}));
}

// The second comparison of a rule uses the value of its own read.
TEST_F(Validity, EachComparisonComparesItsOwnRead) {
    const long unit = idOf("trans1_dry_calibration_unit_V3H1");
    const long type = idOf("trans1_calibration_type");
    int reads = 0;
    host.setCallHook([&](const std::string& call) {
        if (call == "getCurrentValue " + std::to_string(type))
            host.setValue(type, CDDCommonVariant(++reads == 1 ? 1 : 2));  // 1, then 2
    });
    EXPECT_TRUE(request(Ask::Variable, unit));
    EXPECT_EQ(reads, 2);
}

// A host that also records the context and definition of each value read.
class RecordingHost : public ddhost::RefHost {
public:
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        contexts.push_back(hostContext);
        definitions.push_back(variable);
        return RefHost::getCurrentValue(hostContext, variable);
    }
    std::vector<int> contexts;
    std::vector<CDDDefinition*> definitions;
};

TEST(ValidityReads, PassTheRequestsContextAndTheDefinitionTablesEntry) {
    RecordingHost host;
    CAttributeCalculation calc;
    calc.Init(&host);
    calc.DefineObjects();
    const long point = host.findObject("trans1_tab_x_value_3")->getcDefinition().getID();
    host.setValueByName("trans1_lin_type", CDDCommonVariant(240));
    for (int context : {0, -3, 123456, INT_MIN}) {
        host.contexts.clear();
        host.definitions.clear();
        std::unique_ptr<CDDObject> object(host.object(point)->clone());
        EXPECT_FALSE(calc.CalculateVariableValidity(context, object.get()));
        EXPECT_EQ(host.contexts, (std::vector<int>{context, context, context}));
        EXPECT_EQ(host.definitions, (std::vector<CDDDefinition*>{calc.m_definitions[360], calc.m_definitions[360],
                                                                  calc.m_definitions[516]}));
    }
}

// An exception from the host leaves the rule; the values read so far are
// deleted on the way (the sanitizer build sees a leak otherwise).
TEST_F(Validity, HostExceptionsPassToTheCaller) {
    host.setValueByName("trans1_lin_type", CDDCommonVariant(241));
    int reads = 0;
    host.setCallHook([&](const std::string& call) {
        if (call.rfind("getCurrentValue", 0) == 0 && ++reads == 3) throw std::runtime_error("host failure");
    });
    EXPECT_THROW(request(Ask::Variable, idOf("trans1_tab_y_value_0")), std::runtime_error);
    EXPECT_EQ(reads, 3);
    host.setCallHook(nullptr);
    EXPECT_FALSE(request(Ask::Variable, idOf("trans1_tab_y_value_0")));  // no coordinates used
}

// ---------------------------------------------------------------------------
// Requests outside the host's session

TEST(ValidityLifecycle, WithoutHostOrDefinitionsNothingIsValid) {
    const long rule = 339;       // trans1_primary_value_unit: reads a value
    const long constant = 1;     // always valid once defined
    CDDVariable conditional(CDDDefinition(rule, "trans1_primary_value_unit", DD_KIND_VARIABLE));
    CDDVariable always(CDDDefinition(constant, "__XRV__phys_device_man_id", DD_KIND_VARIABLE));
    CDDVariable menuId(CDDDefinition(17, "__menu_Observe", DD_KIND_VARIABLE));

    ddhost::RefHost host;
    std::vector<std::string> calls;
    host.setCallLog(&calls);
    CAttributeCalculation calc;

    // Before Init: no host to read from or report to.
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &conditional));
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &always));
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &menuId));

    // After Init, before DefineObjects: no definitions to read with; a wrong
    // identifier is still reported.
    calc.Init(&host);
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &conditional));
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &always));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &menuId));
    EXPECT_EQ(host.errors().size(), 1u);

    calc.DefineObjects();
    calls.clear();
    EXPECT_TRUE(calc.CalculateVariableValidity(7, &conditional));
    EXPECT_TRUE(calc.CalculateVariableValidity(7, &always));
    EXPECT_EQ(calls.size(), 2u);

    // After Exit the host is gone again.
    calc.Exit();
    calls.clear();
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &conditional));
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &always));
    EXPECT_FALSE(calc.CalculateVariableValidity(7, &menuId));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(host.errors().size(), 1u);
}

}  // namespace
