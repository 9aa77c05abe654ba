// Refresh relations and blocks: built from their tables, without asking
// the host anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RelationTestHost.h"
#include "relations/RelationRecords.h"
#include "variables/ObjectIds.h"

namespace {

using reltest::Defined;
using reltest::Recorder;
using reltest::names;

TEST(RefreshRelations, RereadAndChangedSetsFromTheTable) {
    struct Expected {
        int id;
        std::vector<std::string> changed, reread;
    };
    // The changed set and the reread set for each refresh relation, listed in table order.
    const Expected expected[] = {
        {ID_trans1_lin_type_refresh,
         {"trans1_lin_type"},
         {"trans1_tab_entry", "trans1_tab_x_value", "trans1_tab_y_value", "trans1_primary_value_unit"}},
        {ID_trans1_calibration_type_refresh,
         {"trans1_calibration_type"},
         {"trans1_sensor_unit", "trans1_level_unit", "trans1_volume_unit_VAH3"}},
        // Each lower range value before its upper one, though its
        // identifier is the higher.
        {ID_phys_pa_set_unit_to_bus_func1,
         {"phys_pa_set_unit_to_bus"},
         {"func1_AI_pv_lower_range_value", "func1_AI_pv_upper_range_value", "func1_AI_out_lower_range_value",
          "func1_AI_out_upper_range_value", "func1_AI_out_unit"}},
    };
    // The record table must hold exactly the three relations checked here.
    ASSERT_EQ(ddrel::refreshRecords().size(), 3u);
    Defined d;
    for (const Expected& e : expected) {
        SCOPED_TRACE(kObjectTable[e.id].name);
        // A new recorder per relation, so each trace holds only that relation's build.
        Recorder recorder(d.host);
        auto refresh = d.build<CDDRefresh>(e.id);
        // No line starting with "host " means the relation is built from its table alone.
        EXPECT_TRUE(recorder.only("host ").empty());
        EXPECT_EQ(names(refresh->changed()), e.changed);
        EXPECT_EQ(names(refresh->reread()), e.reread);
        EXPECT_TRUE(refresh->getAttributesAvailable());

        // Built again on the built object: both sets replaced, not added to.
        d.calc.CalculateAttributes(0, refresh.get());
        // The same contents after the second build show that the old sets were replaced; if
        // entries had been appended, each name would appear twice.
        EXPECT_EQ(names(refresh->changed()), e.changed);
        EXPECT_EQ(names(refresh->reread()), e.reread);
    }
}

TEST(RefreshRelations, RereadSetBeforeChangedSet) {
    Defined d;
    Recorder recorder(d.host);
    // The trace shows that a set is attached with `setReread(0)` before any entry goes in, and
    // that the set is fetched again before each insertion.
    auto refresh = d.build<CDDRefresh>(ID_trans1_calibration_type_refresh);
    const std::vector<std::string> expected = {
        "new CDDVariableDefinitionSet()",       "CDDRefresh::setReread(0)",
        "CDDRefresh::getReread()",              "CDDDefinitionSet::Insert(def(343))",
        "CDDRefresh::getReread()",              "CDDDefinitionSet::Insert(def(341))",
        "CDDRefresh::getReread()",              "CDDDefinitionSet::Insert(def(481))",
        "new CDDVariableDefinitionSet()",       "CDDRefresh::setChanged(0)",
        "CDDRefresh::getChanged()",             "CDDDefinitionSet::Insert(def(353))",
        "CDDObject::putAttributesAvailable(true)",
    };
    EXPECT_EQ(recorder.lines, expected);
}

TEST(Blocks, TypeNumberAndKindFromTheTableWhateverTheBlockCarried) {
    struct Expected {
        int id;
        enumDDBlockType type;
    };
    // The function block is type 2 and the transducer block type 1,
    // though the function block's identifier is the lower.
    const Expected expected[] = {{ID_physical_block, DD_BLOCK_PHYSICAL},
                                 {ID_function_block_1, DD_BLOCK_FUNCTION},
                                 {ID_transducer_block_1, DD_BLOCK_TRANSDUCER}};
    ASSERT_EQ(ddrel::blockRecords().size(), 3u);
    Defined d;
    for (const Expected& e : expected) {
        SCOPED_TRACE(kObjectTable[e.id].name);
        // A copy of the defined block, so the stale values set below do not touch the defined one.
        auto block = d.copyOf<CDDBlock>(e.id);
        // Gives each block a type other than its expected one: the physical block gets transducer,
        // and the others get physical.
        block->putType(e.type == DD_BLOCK_PHYSICAL ? DD_BLOCK_TRANSDUCER : DD_BLOCK_PHYSICAL);
        block->putNumber(7);
        // Number 7 and kind 3 are stale values that the build must overwrite with 1 and 0.
        block->putBlockKind(static_cast<enumDDBlockKind>(3));

        Recorder recorder(d.host);
        // The build returns the same object it was given, after changing it in place.
        EXPECT_EQ(d.calc.CalculateAttributes(0, block.get()), block.get());
        const std::vector<std::string> calls = {
            "CDDBlock::putType(" + std::to_string(e.type) + ")",
            "CDDBlock::putNumber(1)",
            "CDDBlock::putBlockKind(0)",
            "CDDObject::putAttributesAvailable(true)",
        };
        // Exactly these four calls in this order: type, number, kind, then availability, with no
        // host calls between them.
        EXPECT_EQ(recorder.lines, calls);
        EXPECT_EQ(block->type(), e.type);
        EXPECT_EQ(block->number(), 1);
        EXPECT_EQ(block->blockKind(), DD_BLOCK_KIND_0);
        EXPECT_TRUE(block->getAttributesAvailable());
    }
}

}  // namespace
