// The validity rules of all variables, menus and methods.
//
// A rule is one of a few conditions on the current values of other
// variables, or no condition at all (always valid).  The conditions are
// constant records; each object's identifier names the condition of its
// rule.  The per-object functions valid_<name> are generated from the
// object table and all go through one routine that evaluates the record.
#include "validity/ValidityRules.h"

#include <array>
#include <cstdint>

#include "core/AttributeCalculation.h"

namespace {

// The variables whose current values the conditions compare.
constexpr int kPaSelect = 125;            // phys_pa_select_v0h0
constexpr int kFSafeType = 233;           // func1_AI_FSafeType
constexpr int kCalibrationType = 353;     // trans1_calibration_type
constexpr int kLinType = 360;             // trans1_lin_type
constexpr int kSimulationMode = 479;      // trans1_simulation_mode_V9H6
constexpr int kCoordinateNumber = 516;    // trans1_tab_coordinate_number_loc

// The linearisation table holds this many points, numbered from 0.
constexpr int kTablePoints = 31;

// The conditions that rules evaluate; ALWAYS stands for the rules that
// answer true without reading anything.
enum RuleCondition : std::uint8_t {
    ALWAYS,
    NOT_PRESSURE,       // calibration type is not 3 (pressure)
    LEVEL,              // calibration type is 1 (level)
    DRY,                // calibration type is 0 or 2 (dry calibration H or %)
    SIMULATION_ON,      // simulation mode is not 0 (off)
    FSAFE_DEFAULT,      // fail-safe type is 0 (default value as output)
    MEASURED_VALUE,     // PA selection is 0 (measured value)
    MANUAL_TABLE,       // linearisation type is 240 (manual)
    TABLE_IN_USE,       // linearisation type is 1, 240 or 241
    // POINT_0 + N, for N = 0 to 30: the table is in use and the number of
    // used coordinates is greater than N.
    POINT_0,
    CONDITION_COUNT = POINT_0 + kTablePoints
};

constexpr DDClause one(DDComparison comparison) { return {{comparison}, 1}; }
constexpr DDCondition when(DDClause clause) { return {{clause}, 1, false}; }
constexpr DDCondition unless(DDClause clause) { return {{clause}, 1, true}; }

// Linearisation type 1 "Activate table", 240 "Manual" or 241 "Semi
// automatic", tested in this order.
constexpr DDClause kTableClause = {{ddEq(kLinType, 1), ddEq(kLinType, 240), ddEq(kLinType, 241)}, 3};

constexpr std::array<DDCondition, CONDITION_COUNT> makeConditions() {
    std::array<DDCondition, CONDITION_COUNT> c{};
    c[NOT_PRESSURE] = unless(one(ddEq(kCalibrationType, 3)));
    c[LEVEL] = when(one(ddEq(kCalibrationType, 1)));
    c[DRY] = when({{ddEq(kCalibrationType, 0), ddEq(kCalibrationType, 2)}, 2});
    c[SIMULATION_ON] = when(one(ddNe(kSimulationMode, 0)));
    c[FSAFE_DEFAULT] = when(one(ddEq(kFSafeType, 0)));
    c[MEASURED_VALUE] = when(one(ddEq(kPaSelect, 0)));
    c[MANUAL_TABLE] = when(one(ddEq(kLinType, 240)));
    c[TABLE_IN_USE] = when(kTableClause);
    // The number of used coordinates is read only when the table is in use.
    for (int n = 0; n < kTablePoints; ++n)
        c[POINT_0 + n] = {{kTableClause, one(ddGt(kCoordinateNumber, n))}, 2, false};
    return c;
}
constexpr std::array<DDCondition, CONDITION_COUNT> kConditions = makeConditions();

struct ConditionalRule {
    std::int16_t id;
    RuleCondition condition;
};

// The objects whose validity depends on values, apart from the table's
// points (below).
constexpr ConditionalRule kConditionalRules[] = {
    {339, NOT_PRESSURE},    // trans1_primary_value_unit
    {340, NOT_PRESSURE},    // trans1_level
    {359, NOT_PRESSURE},    // trans1_level_offset
    {360, NOT_PRESSURE},    // trans1_lin_type
    {361, NOT_PRESSURE},    // trans1_lin_diameter
    {362, NOT_PRESSURE},    // trans1_lin_volume
    {372, NOT_PRESSURE},    // trans1_tab_entry
    {373, NOT_PRESSURE},    // trans1_tab_x_value
    {374, NOT_PRESSURE},    // trans1_tab_y_value
    {470, NOT_PRESSURE},    // trans1_full_calibration_V0H2
    {477, NOT_PRESSURE},    // trans1_density_factor_V3H2
    {478, NOT_PRESSURE},    // trans1_zero_offset_V3H3
    {481, NOT_PRESSURE},    // trans1_volume_unit_VAH3
    {789, NOT_PRESSURE},    // std_V0H2
    {795, NOT_PRESSURE},    // std_V0H9
    {796, NOT_PRESSURE},    // std_V2H1
    {797, NOT_PRESSURE},    // std_V2H2
    {798, NOT_PRESSURE},    // std_V2H3
    {718, NOT_PRESSURE},    // menu OnlineDialog_linearization
    {773, NOT_PRESSURE},    // menu ZPLinearisationMenu
    {775, NOT_PRESSURE},    // menu Tab_s_QN_v2_online
    {776, NOT_PRESSURE},    // menu Tab_s_QN_v2_offline
    {792, NOT_PRESSURE},    // method meth_full_calibration_V0H2

    {341, LEVEL},           // trans1_level_unit
    {469, LEVEL},           // trans1_emtpy_calibration_V0H1
    {788, LEVEL},           // std_V0H1
    {791, LEVEL},           // method meth_emtpy_calibration_V0H1

    {476, DRY},             // trans1_dry_calibration_unit_V3H1
    {480, SIMULATION_ON},   // trans1_simulation_value_V9H7
    {234, FSAFE_DEFAULT},   // func1_AI_FSafeValue
    {336, MEASURED_VALUE},  // trans1_primary_value_value
    {787, MEASURED_VALUE},  // std_V0H0
    {772, MANUAL_TABLE},    // method write_linearization_table

    {516, TABLE_IN_USE},    // trans1_tab_coordinate_number_loc
    {579, TABLE_IN_USE},    // menu Tab_s_input_table_coordinate
};

// Point N of the table: trans1_tab_y_value_N and trans1_tab_x_value_N.
constexpr int kFirstPointY = 517;

constexpr std::array<std::uint8_t, DD_TABLE_SIZE> makeConditionIndex() {
    std::array<std::uint8_t, DD_TABLE_SIZE> index{};
    // An object named twice does not compile.
    auto assign = [&index](int id, int condition) {
        if (index[id] != ALWAYS) throw "two rules for one object";
        index[id] = static_cast<std::uint8_t>(condition);
    };
    for (const ConditionalRule& rule : kConditionalRules) assign(rule.id, rule.condition);
    for (int n = 0; n < kTablePoints; ++n) {
        assign(kFirstPointY + 2 * n, POINT_0 + n);
        assign(kFirstPointY + 2 * n + 1, POINT_0 + n);
    }
    return index;
}
// Indexed by identifier: the condition of the object's rule.
constexpr std::array<std::uint8_t, DD_TABLE_SIZE> kConditionOf = makeConditionIndex();

// The one routine behind every rule.  A rule that always holds reads
// nothing; any other evaluates its condition, and the values it read are
// deleted when it returns.
bool ruleHolds(CAttributeCalculation& calculation, int hostContext, int id) {
    if (kConditionOf[id] == ALWAYS) return true;
    CTempObjectList temps;
    return calculation.evaluate(hostContext, temps, kConditions[kConditionOf[id]]);
}

}  // namespace

const DDCondition* validityCondition(long id) {
    if (id < 1 || id > DD_OBJECT_COUNT || kConditionOf[id] == ALWAYS) return nullptr;
    return &kConditions[kConditionOf[id]];
}

// The per-object rules.  No rule looks at its object.
#define DD_RULE(id, fn) \
    bool CAttributeCalculation::valid_##fn(int hostContext, CDDObject*) { return ruleHolds(*this, hostContext, id); }
#define DD_RULE_VARIABLE(id, fn) DD_RULE(id, fn)
#define DD_RULE_MENU(id, fn) DD_RULE(id, fn)
#define DD_RULE_METHOD(id, fn) DD_RULE(id, fn)
#define DD_RULE_COMMAND(id, fn)
#define DD_RULE_BLOCK(id, fn)
#define DD_RULE_COLLECTION(id, fn)
#define DD_RULE_UNIT(id, fn)
#define DD_RULE_REFRESH(id, fn)
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_RULE_##kind(id, fn)
#include "core/object_table.def"
#undef DD_OBJECT
