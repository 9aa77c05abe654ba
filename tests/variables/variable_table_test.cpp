// Every variable of the object table, whichever block it belongs to, built
// through the calculation object: it carries the type and the class flags
// of its definition and follows the rules that all variables' data share.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "VariableTestHost.h"
#include "variables/ObjectIds.h"
#include "variables/VariableRecords.h"

using vartest::Recorder;
using Lines = std::vector<std::string>;

namespace {

// The record of each variable, by identifier.
const DDVariableRecord* recordOf(long id) {
    switch (id) {
#define DD_RECORD_CASE_2(id, fn) \
    case id:                     \
        return &kVariable_##fn;
#define DD_RECORD_CASE_4(id, fn)
#define DD_RECORD_CASE_5(id, fn)
#define DD_RECORD_CASE_6(id, fn)
#define DD_RECORD_CASE_7(id, fn)
#define DD_RECORD_CASE_8(id, fn) DD_RECORD_CASE_2(id, fn)
#define DD_RECORD_CASE_9(id, fn) DD_RECORD_CASE_2(id, fn)
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_RECORD_CASE_##group(id, fn)
#include "core/object_table.def"
#undef DD_OBJECT
    }
    return nullptr;
}

std::vector<long> variables() {
    std::vector<long> ids;
    for (long id = 1; id <= DD_OBJECT_COUNT; ++id)
        if (kObjectTable[id].kind == DD_KIND_VARIABLE) ids.push_back(id);
    return ids;
}

class VariableTableTest : public vartest::VariableRequests {
protected:
    static constexpr int kHostContext = 9;

    // The host's request with the library trace and the host's calls
    // recorded into `lines`.
    std::unique_ptr<CDDVariable> buildRecorded(long id, Lines& lines) {
        auto variable = d.variable(id);
        Recorder recorder(d.host);
        EXPECT_EQ(d.calc.CalculateAttributes(kHostContext, variable.get()), variable.get());
        lines = recorder.lines;
        return variable;
    }
};

TEST_F(VariableTableTest, TheTableHoldsTheVariablesOfTheThreeBlocks) {
    std::map<int, int> byGroup;
    for (long id : variables()) {
        ASSERT_NE(recordOf(id), nullptr) << kObjectTable[id].name;
        ++byGroup[kObjectTable[id].group];
    }
    EXPECT_EQ(variables().size(), 345u);
    EXPECT_EQ(byGroup, (std::map<int, int>{{2, 124}, {8, 75}, {9, 146}}));

    // The class flags that builders set, over all variables.
    std::map<int, int> flags;
    for (long id : variables())
        for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
            if ((kObjectTable[id].classMask >> flag) & 1) ++flags[flag];
    EXPECT_EQ(flags, (std::map<int, int>{{DD_CLASS_DYNAMIC, 66},
                                         {DD_CLASS_DIAGNOSTIC, 1},
                                         {DD_CLASS_11, 4},
                                         {DD_CLASS_LOCAL, 55},
                                         {DD_CLASS_CONTAINED, 286},
                                         {DD_CLASS_15, 3}}));
}

TEST_F(VariableTableTest, EveryVariableCarriesTheTypeAndClassOfItsDefinition) {
    // Three builders give another type than the definition.
    const std::map<long, int> builderTypes = {{ID_func1_AI_blk_profile, DD_TYPE_ENUMERATED},
                                              {ID_func1_AI_blk_profile_rev, DD_TYPE_ENUMERATED},
                                              {ID_func1_AI_blk_reserve, DD_TYPE_UNSIGNED}};
    for (long id : variables()) {
        const DDObjectEntry& entry = kObjectTable[id];
        SCOPED_TRACE(entry.name);
        Lines lines;
        auto variable = buildRecorded(id, lines);
        EXPECT_TRUE(variable->getAttributesAvailable());
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "CDDObject::putAttributesAvailable(true)"), 1);
        for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
            EXPECT_EQ(variable->classInfo().getClassInfo(flag), ((entry.classMask >> flag) & 1) != 0) << flag;
        ASSERT_NE(variable->typeInfo(), nullptr);
        const auto own = builderTypes.find(id);
        EXPECT_EQ(variable->typeInfo()->getType(),
                  own != builderTypes.end() ? own->second : entry.type);

        // A variable has its label (at least the empty one), a size
        // where its type takes one and at least one value where its type
        // is an enumeration.
        EXPECT_TRUE(variable->label().has_value());
        const CDDType& type = *variable->typeInfo();
        const bool sized = type.getType() != DD_TYPE_FLOAT && type.getType() != DD_TYPE_TIME_STAMP;
        EXPECT_EQ(type.size().has_value(), sized);
        if (type.getType() == DD_TYPE_ENUMERATED) {
            EXPECT_GT(type.enumerators().count(), 0);
        }
        if (type.getType() == DD_TYPE_BIT_ENUMERATED) {
            EXPECT_GT(type.bitEnumerators().count(), 0);
        }
        // A range means range number 0, no range -1.
        if (type.maxRangeNo()) {
            EXPECT_EQ(*type.maxRangeNo(), type.minValues().empty() && type.maxValues().empty() ? -1 : 0);
        }
    }
}

TEST_F(VariableTableTest, MaximumEnumerationIndexIsTheLargestValueWithoutADefault) {
    // With a default it is 0, but for five variables whose index is their
    // largest value as well.
    const std::set<long> largestDespiteDefault = {ID_phys_blk_profile_rev, ID_phys_device_man_id,
                                                  ID_phys_ident_number, ID_func1_AI_blk_profile_rev,
                                                  ID_func1_AI_out_unit};
    for (long id : variables()) {
        SCOPED_TRACE(kObjectTable[id].name);
        expectMaximumIndexRule(id, largestDespiteDefault.count(id) == 1, kHostContext);
    }
}

TEST_F(VariableTableTest, ASecondRequestGivesTheSameAttributes) {
    for (long id : variables()) {
        SCOPED_TRACE(kObjectTable[id].name);
        expectSecondRequestAlike(id, kHostContext);
    }
}

TEST_F(VariableTableTest, OnlyTheValueDependentTransducerVariablesAskTheHost) {
    // Under the host's default values (the int 0 everywhere): what each
    // reads, in order, with the request's host context.
    const Lines format = {"471"};
    const std::map<long, Lines> reads = {
        {ID_trans1_primary_value_value, format},
        {ID_trans1_level, format},
        {ID_trans1_sensor_value, format},
        {ID_trans1_secondary_value_1_value, format},
        {ID_trans1_secondary_value_2_value, format},
        {ID_trans1_temperature, format},
        {ID_trans1_level_offset, {"353", "476", "353", "476"}},
        {ID_trans1_tab_x_value, {"360"}},
        {ID_trans1_tab_y_value, {"360", "360"}},
        {ID_trans1_lin_tab_level_V2H2, {"360"}},
        {ID_trans1_lin_tab_volume_V2H3, {"360", "360", "360"}},
        {ID_trans1_simulation_mode_V9H6, {"353"}},
        {ID_trans1_simulation_value_V9H7, {"479"}},
    };
    for (long id : variables()) {
        if (kObjectTable[id].group != 9) continue;
        SCOPED_TRACE(kObjectTable[id].name);
        d.host.contexts.clear();
        Lines lines;
        buildRecorded(id, lines);
        Lines read;
        for (const std::string& line : lines)
            if (line.rfind("host getCurrentValue ", 0) == 0) read.push_back(line.substr(21));
        const auto expected = reads.find(id);
        EXPECT_EQ(read, expected == reads.end() ? Lines{} : expected->second);
        EXPECT_EQ(d.host.contexts, std::vector<int>(read.size(), 9));
    }
}

}  // namespace
