// Invariants of the validity rules' data, checked without a host.
#include <gtest/gtest.h>

#include <set>

#include "core/ObjectTable.h"
#include "validity/ValidityRules.h"

namespace {

// Only these three kinds have a validity operation; every other kind must have no condition.
bool hasRule(enumDDObjectKind kind) {
    return kind == DD_KIND_VARIABLE || kind == DD_KIND_MENU || kind == DD_KIND_METHOD;
}

TEST(ValidityData, ConditionalRulesByKind) {
    int rules = 0, variables = 0, menus = 0, methods = 0;
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id) {
        const enumDDObjectKind kind = kObjectTable[id].kind;
        if (!hasRule(kind)) {
            EXPECT_EQ(validityCondition(id), nullptr) << "object without a rule: " << id;
            continue;
        }
        ++rules;
        // A rule without a condition counts only in rules; the 480 checked below are exactly
        // these.
        if (!validityCondition(id)) continue;
        variables += kind == DD_KIND_VARIABLE;
        menus += kind == DD_KIND_MENU;
        methods += kind == DD_KIND_METHOD;
    }
    EXPECT_EQ(rules, 577);
    // 33 rules on calibration, simulation, fail-safe, PA selection and
    // linearisation type, and 64 on the linearisation table.
    EXPECT_EQ(variables, 26 + 63);
    EXPECT_EQ(menus, 4 + 1);
    EXPECT_EQ(methods, 3);
    EXPECT_EQ(rules - variables - menus - methods, 480);

    // Identifiers outside the table's range, negative, zero and past its end, must also yield
    // null.
    for (long id : {-1L, 0L, 866L, 100000L}) EXPECT_EQ(validityCondition(id), nullptr) << id;
}

TEST(ValidityData, ConditionsAreWellFormedAndReadOnlyTheKnownVariables) {
    // phys_pa_select_v0h0, func1_AI_FSafeType, trans1_calibration_type,
    // trans1_lin_type, trans1_simulation_mode_V9H6,
    // trans1_tab_coordinate_number_loc.
    const std::set<int> readable = {125, 233, 353, 360, 479, 516};
    // Collects every variable read, so the final comparison fails when a readable variable is read
    // by no rule.
    std::set<int> read;
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id) {
        const DDCondition* condition = validityCondition(id);
        if (!condition) continue;
        // A condition is an all-of list of one or two clauses, each an any-of list of one to four
        // comparisons.
        ASSERT_GE(condition->count, 1) << id;
        ASSERT_LE(condition->count, 2) << id;
        for (int c = 0; c < condition->count; ++c) {
            const DDClause& clause = condition->all[c];
            ASSERT_GE(clause.count, 1) << id;
            ASSERT_LE(clause.count, 4) << id;
            for (int i = 0; i < clause.count; ++i) {
                const int variable = clause.any[i].variable;
                EXPECT_TRUE(readable.count(variable)) << id << " reads " << variable;
                EXPECT_EQ(kObjectTable[variable].kind, DD_KIND_VARIABLE) << id;
                // A rule that read its own object would make its validity depend on the object
                // being asked.
                EXPECT_NE(variable, id) << "a rule that reads its own object: " << id;
                read.insert(variable);
            }
        }
    }
    EXPECT_EQ(read, readable);
}

}  // namespace
