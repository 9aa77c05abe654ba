// Variable builds in which one allocation fails, at every point in turn:
// the failure passes to the caller, and everything allocated on the way
// (values read, empty method definitions, enumerators, lists) is freed.
#include <gtest/gtest.h>

#include "FailingAllocator.h"

#include <cstdlib>
#include <new>

#include "VariableTestHost.h"
#include "variables/ObjectIds.h"
#include "variables/VariableBuilder.h"

using failing_allocator::failAllocation;
using failing_allocator::failNoAllocation;

namespace {

// Runs `build` on a fresh copy of variable `id` with allocation 1, 2, ...
// failing, until a run succeeds; returns the number of failed runs.
template <class Build>
int failEveryAllocation(vartest::Defined& d, long id, Build build) {
    build(d.variable(id).get());  // settles lazy initialisations
    int failures = 0;
    for (long n = 1;; ++n) {
        const long live = failing_allocator::live();
        bool failed = false;
        {
            auto variable = d.variable(id);
            failAllocation(n);
            try {
                build(variable.get());
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            failNoAllocation();
            if (failed) {
                EXPECT_FALSE(variable->getAttributesAvailable()) << "allocation " << n;
            } else {
                EXPECT_TRUE(variable->getAttributesAvailable());
            }
        }
        EXPECT_EQ(failing_allocator::live(), live) << "allocation " << n;
        if (!failed) return failures;
        ++failures;
    }
}

TEST(VariableFaults, BuildFreesEverythingWhereverAnAllocationFails) {
    vartest::Defined d;
    d.set(ID_trans1_lin_type, CDDCommonVariant(240));
    // Bit enumerators with their empty definitions, a read, an action list,
    // many enumerators with long texts, the class step before the label.
    for (long id : {ID_phys_diagnosis, ID_lin_table_4_sem_volume, ID_phys_pa_set_unit_to_bus_online,
                    ID_phys_matrix_last_error_code, ID_local_abort}) {
        SCOPED_TRACE(kObjectTable[id].name);
        const int failures =
            failEveryAllocation(d, id, [&](CDDVariable* variable) { d.calc.CalculateAttributes(0, variable); });
        EXPECT_GT(failures, 0);
    }
}

TEST(VariableFaults, ValuesReadBeforeAFailureAreFreed) {
    // Several reads, an enumerator that takes its description from a
    // value, and an action list whose entry depends on a value.
    static constexpr DDCondition kNotLevel = {{{{ddNe(ID_trans1_calibration_type, 1)}, 1}}, 1, false};
    static constexpr DDCondition kLevel = {{{{ddEq(ID_trans1_calibration_type, 1)}, 1}}, 1, false};
    static constexpr DDCase kFactors[] = {{1012, ddInt(100)}};
    static constexpr DDCase kUnits[] = {{1012, ddText("cm")}};
    static constexpr DDChoice kFactor = {&kNotLevel, {ID_trans1_dry_calibration_unit_V3H1, kFactors, 1}};
    static constexpr DDChoice kUnit = {
        &kLevel, {ID_trans1_level_unit, kUnits, 1}, {ID_trans1_dry_calibration_unit_V3H1, kUnits, 1}};
    static constexpr DDEnumEntry kEntries[] = {{1, "one"}, {1995, nullptr, "", ID_func1_AI_out_unit_text}};
    static constexpr DDAction kMethods[] = {{ID_method_set_status_limit_1, &kNotLevel}};
    static constexpr DDActionList kLists[] = {{DD_POST_EDIT, kMethods, 1}};
    static constexpr DDVariableRecord kRecord = {.type = DD_TYPE_ENUMERATED,
                                                 .size = 2,
                                                 .classMask = DD_MASK_CONTAINED,
                                                 .label = "L",
                                                 .entries = kEntries,
                                                 .entryCount = 2,
                                                 .scalingFactor = &kFactor,
                                                 .unitChoice = &kUnit,
                                                 .actions = kLists,
                                                 .actionListCount = 1};
    vartest::Defined d;
    d.set(ID_trans1_dry_calibration_unit_V3H1, CDDCommonVariant(1012));
    d.set(ID_func1_AI_out_unit_text, CDDCommonVariant("a unit text longer than a short string"));
    const int failures = failEveryAllocation(
        d, ID_local_abort, [&](CDDVariable* variable) { buildVariable(d.calc, 0, variable, kRecord); });
    EXPECT_GT(failures, 5);
}

}  // namespace
