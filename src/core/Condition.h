// Conditions on other variables' current values, as constant data.
#pragma once

#include <cstdint>

// How a current value (left) is compared with an int constant (right).
enum class DDCmp : std::uint8_t { EQ, NE, LT, GT };

// One comparison: the current value of the variable with this identifier,
// compared with an int constant.
struct DDComparison {
    std::int16_t variable;
    DDCmp op;
    std::int32_t constant;
};

// Comparisons joined by ||, evaluated left to right; the first that holds
// ends the clause.
struct DDClause {
    DDComparison any[4];
    std::uint8_t count;
};

// Clauses joined by &&, evaluated left to right; the first that fails ends
// the condition.  Every comparison that is evaluated reads its variable
// anew.  `negate` turns the outcome round (a rule that is valid unless a
// comparison holds).
struct DDCondition {
    DDClause all[2];
    std::uint8_t count;
    bool negate;
};

// Shorthands for data tables.
constexpr DDComparison ddEq(int variable, int constant) {
    return {static_cast<std::int16_t>(variable), DDCmp::EQ, constant};
}
constexpr DDComparison ddNe(int variable, int constant) {
    return {static_cast<std::int16_t>(variable), DDCmp::NE, constant};
}
constexpr DDComparison ddLt(int variable, int constant) {
    return {static_cast<std::int16_t>(variable), DDCmp::LT, constant};
}
constexpr DDComparison ddGt(int variable, int constant) {
    return {static_cast<std::int16_t>(variable), DDCmp::GT, constant};
}
