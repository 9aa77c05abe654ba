// Unit relations: the static ones, and the decisions of the conditional
// ones with the exact sequence of registry calls that they make.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RelationTestHost.h"
#include "variables/ObjectIds.h"

namespace {

using reltest::Defined;
using reltest::Recorder;
using reltest::names;
using V = CDDCommonVariant;

std::string unitName(const CDDUnit& unit) { return unit.unit() ? unit.unit()->getName().str() : "(none)"; }

// Every registry call is preceded by a request for the registry.
void expectRegistryAskedAnew(const Recorder& recorder) {
    const std::vector<std::string> calls = recorder.only("host ");
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] == "host getObjectRegistry") continue;
        EXPECT_TRUE(i > 0 && calls[i - 1] == "host getObjectRegistry") << calls[i];
    }
}

TEST(StaticUnits, UnitVariableAndRereadSetFromTheTableWithoutAskingTheHost) {
    struct Expected {
        int id;
        const char* unit;
        std::vector<std::string> reread;
    };
    const Expected expected[] = {
        {ID_AI_1_OUT_SCALE_UNIT,
         "func1_AI_out_unit",
         {"func1_AI_out_value", "func1_AI_out_upper_range_value", "func1_AI_out_lower_range_value",
          "func1_AI_alarm_hys", "func1_AI_hi_hi_lim", "func1_AI_hi_lim", "func1_AI_lo_lim", "func1_AI_lo_lo_lim",
          "func1_AI_hi_hi_alm_value", "func1_AI_hi_alm_value", "func1_AI_lo_alm_value", "func1_AI_lo_lo_alm_value",
          "func1_AI_FSafeValue"}},
        {ID_TB_SECONDARY_VALUE_1_UNIT, "trans1_secondary_value_1_unit", {"trans1_secondary_value_1_value"}},
        {ID_TB_SECONDARY_VALUE_2_UNIT, "trans1_secondary_value_2_unit", {"trans1_secondary_value_2_value"}},
        {ID_TB_TEMPERATURE_UNIT,
         "trans1_temperature_unit",
         {"trans1_temperature", "trans1_max_temperature", "trans1_min_temperature"}},
    };
    Defined d;
    for (const Expected& e : expected) {
        SCOPED_TRACE(kObjectTable[e.id].name);
        Recorder recorder(d.host);
        auto first = d.build<CDDUnit>(e.id);
        EXPECT_TRUE(recorder.only("host ").empty());
        EXPECT_EQ(unitName(*first), e.unit);
        EXPECT_EQ(names(first->reread()), e.reread);
        EXPECT_TRUE(first->getAttributesAvailable());

        // Built again, on an object that already carries a unit and a set:
        // the same answer, the old set replaced.
        auto again = d.build<CDDUnit>(e.id);
        d.calc.CalculateAttributes(0, again.get());
        EXPECT_EQ(unitName(*again), e.unit);
        EXPECT_EQ(names(again->reread()), e.reread);
    }
}

TEST(StaticUnits, UnitFirstThenTheSetThenItsEntriesThenAvailable) {
    Defined d;
    Recorder recorder(d.host);
    auto unit = d.build<CDDUnit>(ID_TB_TEMPERATURE_UNIT);
    const std::vector<std::string> expected = {
        "CDDUnit::putUnit(def(368))",
        "new CDDVariableDefinitionSet()",
        "CDDUnit::setReread(0)",
        "CDDUnit::getReread()",
        "CDDDefinitionSet::Insert(def(367))",
        "CDDUnit::getReread()",
        "CDDDefinitionSet::Insert(def(369))",
        "CDDUnit::getReread()",
        "CDDDefinitionSet::Insert(def(370))",
        "CDDObject::putAttributesAvailable(true)",
    };
    EXPECT_EQ(recorder.lines, expected);
}

// The unit variables that the conditional relations choose: a member of
// profil_par, or a definition-table entry.
struct Unit {
    const char* member;  // null for a definition-table entry
    const char* variable;
};
const Unit kLevel{"std_VAH2", "trans1_level_unit"};
const Unit kVolume{"std_VAH3", "trans1_volume_unit_VAH3"};
const Unit kDry{"std_V3H1", "trans1_dry_calibration_unit_V3H1"};
const Unit kPressure{"std_V3H4", "trans1_sensor_unit"};
const Unit kPrimary{nullptr, "trans1_primary_value_unit"};
const Unit kNone{nullptr, "VAR_NO_UNIT"};

// Each relation's reread set, members and definition-table entries.
const std::map<int, std::vector<Unit>> kReread = {
    {815, {{"std_V0H0", "trans1_primary_value_value"}}},
    {816, {{"std_V0H5", "func1_AI_pv_lower_range_value"}, {"std_V0H6", "func1_AI_pv_upper_range_value"}}},
    {817,
     {{"std_V0H9", "trans1_level"}, {"std_V2H2", "trans1_tab_x_value"}, {"std_V2H4", "trans1_lin_diameter"}}},
    {818,
     {{"std_V0H1", "trans1_emtpy_calibration_V0H1"}, {nullptr, "trans1_level_lo"}, {nullptr, "trans1_level_hi"}}},
    {819, {{"std_V2H3", "trans1_tab_y_value"}, {"std_V2H5", "trans1_lin_volume"}}},
    {820, {{"std_V0H2", "trans1_full_calibration_V0H2"}}},
    {821,
     {{"std_V0H8", "trans1_secondary_value_2_value"},
      {"std_V3H6", "trans1_sensor_value"},
      {"std_V3H7", "trans1_sensor_offset"},
      {"std_V7H0", "trans1_sensor_low_limit"},
      {"std_V7H1", "trans1_sensor_high_limit"},
      {"std_V7H2", "trans1_max_sensor_value"},
      {"std_VAH6", "trans1_empty_pressure_VAH6"},
      {"std_VAH8", "trans1_full_pressure_VAH8"},
      {nullptr, "trans1_cal_point_lo"},
      {nullptr, "trans1_cal_point_hi"}}},
    {822, {{nullptr, "trans1_simulation_value_V9H7"}}},
};

// One case: the current values, the unit variable chosen and the values
// read, in order: C the calibration mode, O the operation mode, S the
// simulation mode.  815 to 821 read C and O through the members std_V3H0
// and std_V2H0 of profil_par; 822 reads S and C through their own
// definitions.
struct Case {
    int relation;
    V calibration;
    V operation;
    Unit unit;
    const char* reads;
    V simulation = V(0);
};

const Case kCases[] = {
    // Calibration mode 0 to 4 with operation mode 0 (linear) and 1.
    {815, V(0), V(0), kDry, "CCCOOC"},
    {815, V(1), V(0), kLevel, "CO"},
    {815, V(2), V(0), kPrimary, "CCCOOCOC"},
    {815, V(3), V(0), kPressure, "CCCOCOCC"},
    {815, V(4), V(0), kNone, "CCCOOCOCC"},
    {815, V(0), V(1), kVolume, "CCCO"},
    {815, V(1), V(1), kLevel, "COCO"},
    {815, V(2), V(1), kVolume, "CCCO"},
    {815, V(3), V(1), kPressure, "CCCOOC"},
    {815, V(4), V(1), kVolume, "CCCO"},
    {816, V(0), V(0), kDry, "CCOOC"},
    {816, V(1), V(0), kLevel, "CO"},
    {816, V(2), V(0), kPrimary, "CCOOCOC"},
    {816, V(3), V(0), kPressure, "CCOCOCC"},
    {816, V(4), V(0), kNone, "CCOOCOCC"},
    {816, V(0), V(1), kVolume, "CCO"},
    {816, V(1), V(1), kVolume, "COCO"},
    {816, V(2), V(1), kVolume, "CCO"},
    {816, V(3), V(1), kPressure, "CCOOC"},
    {816, V(4), V(1), kVolume, "CCO"},
    {817, V(0), V(0), kDry, "CCOC"},
    {817, V(1), V(0), kLevel, "CO"},
    {817, V(2), V(0), kPrimary, "CCOCOOC"},
    {817, V(3), V(0), kNone, "CCOCOOCO"},
    {817, V(4), V(0), kNone, "CCOCOOCO"},
    {817, V(0), V(1), kDry, "CCOOC"},
    {817, V(1), V(1), kLevel, "COCO"},
    {817, V(2), V(1), kPrimary, "CCOOCOOC"},
    {817, V(3), V(1), kNone, "CCOOCOOC"},
    {817, V(4), V(1), kNone, "CCOOCOOC"},
    {818, V(0), V(0), kDry, "CCOC"},
    {818, V(1), V(0), kLevel, "CO"},
    {818, V(2), V(0), kNone, "CCOC"},
    {818, V(3), V(0), kNone, "CCOC"},
    {818, V(4), V(0), kNone, "CCOC"},
    {818, V(0), V(1), kNone, "CCO"},
    {818, V(1), V(1), kLevel, "COCO"},
    {818, V(2), V(1), kNone, "CCO"},
    {818, V(3), V(1), kNone, "CCO"},
    {818, V(4), V(1), kNone, "CCO"},
    {819, V(0), V(0), kVolume, "C"},
    {819, V(1), V(0), kVolume, "C"},
    {819, V(2), V(0), kVolume, "C"},
    {819, V(3), V(0), kNone, "C"},
    {819, V(4), V(1), kVolume, "C"},
    {820, V(0), V(0), kDry, "CC"},
    {820, V(1), V(0), kLevel, "C"},
    {820, V(2), V(0), kDry, "CCC"},
    {820, V(3), V(0), kNone, "CCC"},
    {820, V(4), V(1), kNone, "CCC"},
    {821, V(0), V(0), kPressure, "CC"},
    {821, V(1), V(1), kPressure, "CC"},
    {821, V(2), V(0), kPressure, "CC"},
    {821, V(3), V(0), kPressure, "C"},
    {821, V(3), V(1), kPressure, "C"},
    {821, V(4), V(0), kPressure, "CC"},
    // A double compares by its number; a text never equals a number, so
    // every == fails and every != holds.
    {815, V(1.0), V(0), kLevel, "CO"},
    {815, V("1"), V(0), kNone, "CCCOOCOCC"},
    {815, V(0), V("0"), kVolume, "CCCO"},
    {816, V(3.0), V(1), kPressure, "CCOOC"},
    {816, V("3"), V(1), kVolume, "CCO"},
    {819, V(3.0), V(0), kNone, "C"},
    {819, V("3"), V(0), kVolume, "C"},
    {820, V(2.0), V(0), kDry, "CCC"},
    {821, V("3"), V(0), kPressure, "CC"},
    // Simulation mode 0 to 4; in level simulation (2) the calibration
    // mode decides, read once.
    {822, V(1), V(0), kNone, "S", V(0)},
    {822, V(0), V(0), kPressure, "S", V(1)},
    {822, V(0), V(0), kDry, "SC", V(2)},
    {822, V(1), V(0), kLevel, "SC", V(2)},
    {822, V(2), V(0), kPrimary, "SC", V(2)},
    {822, V(3), V(0), kLevel, "SC", V(2)},
    {822, V(4), V(0), kLevel, "SC", V(2)},
    {822, V(0), V(0), kVolume, "S", V(3)},
    {822, V(1), V(0), kNone, "S", V(4)},
    {822, V(2.0), V(0), kPrimary, "SC", V(2.0)},
    {822, V(1), V(0), kNone, "S", V("1")},
    {822, V("0"), V(0), kLevel, "SC", V(2)},
};

void expectLookup(std::vector<std::string>& calls, const char* member) {
    calls.push_back("getCollectionInstance 812");
    calls.push_back(std::string("getCollectionMember 812 ") + member);
}

// The registry calls that a case makes, without the requests for the
// registry: each read with the lookup of its member before it (815 to 821),
// then the lookup of a unit variable that is a member, then one lookup per
// member of the reread set, in order.
std::vector<std::string> expectedCalls(const Case& c) {
    std::vector<std::string> calls;
    const bool throughMembers = c.relation != ID_TB_SIMULATION_MODE_UNIT;
    for (const char* r = c.reads; *r; ++r) {
        const char* member = *r == 'C' ? "std_V3H0" : "std_V2H0";
        const int id = *r == 'C' ? ID_trans1_calibration_type
                       : *r == 'O' ? ID_trans1_lin_type
                                   : ID_trans1_simulation_mode_V9H6;
        if (throughMembers) expectLookup(calls, member);
        calls.push_back("getCurrentValue " + std::to_string(id));
    }
    if (c.unit.member) expectLookup(calls, c.unit.member);
    for (const Unit& entry : kReread.at(c.relation))
        if (entry.member) expectLookup(calls, entry.member);
    return calls;
}

TEST(ConditionalUnits, ValuesGiveTheUnitAfterExactlyTheReadsOfTheDecision) {
    Defined d;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(kObjectTable[c.relation].name) + " calibration " + c.calibration.getString().str() +
                     " operation " + c.operation.getString().str() + " simulation " +
                     c.simulation.getString().str());
        d.set(ID_trans1_calibration_type, c.calibration);
        d.set(ID_trans1_lin_type, c.operation);
        d.set(ID_trans1_simulation_mode_V9H6, c.simulation);
        const int liveCollections = reltest::TrackedCollection::s_alive;
        const int liveMembers = reltest::TrackedMember::s_alive;

        Recorder recorder(d.host);
        auto unit = d.build<CDDUnit>(c.relation);

        EXPECT_EQ(unitName(*unit), c.unit.variable);
        EXPECT_EQ(recorder.registryCalls(), expectedCalls(c));
        expectRegistryAskedAnew(recorder);
        EXPECT_EQ(recorder.only("CDDUnit::putUnit(").size(), 1u);

        std::vector<std::string> reread;
        for (const Unit& entry : kReread.at(c.relation)) reread.push_back(entry.variable);
        EXPECT_EQ(names(unit->reread()), reread);
        EXPECT_EQ(recorder.lines.back(), "CDDObject::putAttributesAvailable(true)");

        // Everything that the registry handed out is gone with the builder.
        EXPECT_EQ(reltest::TrackedCollection::s_alive, liveCollections);
        EXPECT_EQ(reltest::TrackedMember::s_alive, liveMembers);
    }
}

TEST(ConditionalUnits, TheRequestsHostContextGoesToEveryRegistryCall) {
    Defined d;
    d.set(ID_trans1_simulation_mode_V9H6, V(2));
    for (int relation : {ID_UNIT_RELATION_V0H0, ID_TB_SIMULATION_MODE_UNIT}) {
        d.host.contexts.clear();
        d.build<CDDUnit>(relation, 4711);
        EXPECT_FALSE(d.host.contexts.empty());
        for (int context : d.host.contexts) EXPECT_EQ(context, 4711);
    }
}

}  // namespace
