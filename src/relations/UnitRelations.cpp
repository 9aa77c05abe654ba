// Unit relations: the routine that builds every unit relation from its
// record, and the four relations whose unit variable never changes.
#include <iterator>
#include <memory>

#include "core/AttributeCalculation.h"
#include "relations/RelationRecords.h"
#include "variables/ObjectIds.h"

namespace {

// The definition of a variable that a relation names: the table's entry, or
// the member object's definition, which `temps` keeps alive until the
// builder returns.  Null when the member object stands for no variable.
CDDDefinition* resolve(CAttributeCalculation& calc, int hostContext, CTempObjectList& temps,
                       const DDVariableRef& variable) {
    if (variable.member == nullptr) return calc.m_definitions[variable.id];
    return calc.lookupMember(hostContext, temps, variable.id, variable.member);
}

// One comparison: the constant first, then the variable found and its
// value read anew.  A member that stands for no variable has no value
// to compare, and the comparison does not hold.
bool holds(CAttributeCalculation& calc, int hostContext, CTempObjectList& temps, const DDValueTest& test) {
    const CDDCommonVariant constant(static_cast<int>(test.constant));
    CDDDefinition* variable = resolve(calc, hostContext, temps, test.variable);
    if (variable == nullptr) return false;
    return CAttributeCalculation::compareValue(*calc.readValueOf(hostContext, temps, variable), test.op, constant);
}

// The tests in their order; the first that holds gives the unit variable.
DDVariableRef decide(CAttributeCalculation& calc, int hostContext, CTempObjectList& temps,
                     const DDUnitRecord& record) {
    for (int t = 0; t < record.testCount; ++t) {
        const DDUnitTest& test = record.tests[t];
        bool all = true;
        for (int c = 0; c < test.count && all; ++c) all = holds(calc, hostContext, temps, test.all[c]);
        if (all) return test.unit;
    }
    return record.unit;
}

}  // namespace

CDDObject* buildUnit(CAttributeCalculation& calc, int hostContext, CDDObject* object, const DDUnitRecord& record) {
    auto* unit = static_cast<CDDUnit*>(object);
    CTempObjectList temps;

    const DDVariableRef chosen =
        record.decide ? record.decide(calc, hostContext, temps) : decide(calc, hostContext, temps, record);
    if (const CDDDefinition* definition = resolve(calc, hostContext, temps, chosen)) unit->putUnit(*definition);

    auto reread = std::make_unique<CDDVariableDefinitionSet>();
    unit->setReread(reread.get());
    reread.release();
    // A member is looked up anew right before its insertion.
    for (int i = 0; i < record.rereadCount; ++i)
        if (const CDDDefinition* definition = resolve(calc, hostContext, temps, record.reread[i]))
            unit->getReread()->Insert(*definition);

    unit->putAttributesAvailable(true);
    return unit;
}

namespace {

// The output value, its upper and lower range values, the alarm
// hysteresis, the limits from high-high to low-low, the alarm values in the
// same order and the fail-safe value.
constexpr DDVariableRef kOutScaleReread[] = {
    {ID_func1_AI_out_value},          {ID_func1_AI_out_upper_range_value}, {ID_func1_AI_out_lower_range_value},
    {ID_func1_AI_alarm_hys},          {ID_func1_AI_hi_hi_lim},             {ID_func1_AI_hi_lim},
    {ID_func1_AI_lo_lim},             {ID_func1_AI_lo_lo_lim},             {ID_func1_AI_hi_hi_alm_value},
    {ID_func1_AI_hi_alm_value},       {ID_func1_AI_lo_alm_value},          {ID_func1_AI_lo_lo_alm_value},
    {ID_func1_AI_FSafeValue},
};
constexpr DDVariableRef kSecondary1Reread[] = {{ID_trans1_secondary_value_1_value}};
constexpr DDVariableRef kSecondary2Reread[] = {{ID_trans1_secondary_value_2_value}};
constexpr DDVariableRef kTemperatureReread[] = {
    {ID_trans1_temperature}, {ID_trans1_max_temperature}, {ID_trans1_min_temperature}};

constexpr DDUnitRecord kStaticUnits[] = {
    {.id = ID_AI_1_OUT_SCALE_UNIT,
     .unit = {ID_func1_AI_out_unit},
     .reread = kOutScaleReread,
     .rereadCount = std::size(kOutScaleReread)},
    {.id = ID_TB_SECONDARY_VALUE_1_UNIT,
     .unit = {ID_trans1_secondary_value_1_unit},
     .reread = kSecondary1Reread,
     .rereadCount = std::size(kSecondary1Reread)},
    {.id = ID_TB_SECONDARY_VALUE_2_UNIT,
     .unit = {ID_trans1_secondary_value_2_unit},
     .reread = kSecondary2Reread,
     .rereadCount = std::size(kSecondary2Reread)},
    {.id = ID_TB_TEMPERATURE_UNIT,
     .unit = {ID_trans1_temperature_unit},
     .reread = kTemperatureReread,
     .rereadCount = std::size(kTemperatureReread)},
};

}  // namespace

std::span<const DDUnitRecord> ddrel::staticUnitRecords() { return kStaticUnits; }

DD_RELATION_BUILDER(AI_1_OUT_SCALE_UNIT, buildUnit, kStaticUnits)
DD_RELATION_BUILDER(TB_SECONDARY_VALUE_1_UNIT, buildUnit, kStaticUnits)
DD_RELATION_BUILDER(TB_SECONDARY_VALUE_2_UNIT, buildUnit, kStaticUnits)
DD_RELATION_BUILDER(TB_TEMPERATURE_UNIT, buildUnit, kStaticUnits)
