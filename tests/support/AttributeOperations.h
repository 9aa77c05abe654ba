// The eighteen attribute operations of the calculation object, in the order
// of its interface, for tests that ask each of them; and the validity
// request that fits an object's kind.
#pragma once

#include "attrcalc/IAttributeCalculation.h"

using AttributeOperation = CDDObject* (IAttributeCalculation::*)(int, CDDObject*);

inline constexpr AttributeOperation kAttributeOperations[] = {
    &IAttributeCalculation::CalculateAttributes1,  &IAttributeCalculation::CalculateAttributes2,
    &IAttributeCalculation::CalculateAttributes3,  &IAttributeCalculation::CalculateAttributes4,
    &IAttributeCalculation::CalculateAttributes5,  &IAttributeCalculation::CalculateAttributes6,
    &IAttributeCalculation::CalculateAttributes7,  &IAttributeCalculation::CalculateAttributes8,
    &IAttributeCalculation::CalculateAttributes9,  &IAttributeCalculation::CalculateAttributes10,
    &IAttributeCalculation::CalculateAttributes11, &IAttributeCalculation::CalculateAttributes12,
    &IAttributeCalculation::CalculateAttributes13, &IAttributeCalculation::CalculateAttributes14,
    &IAttributeCalculation::CalculateAttributes15, &IAttributeCalculation::CalculateAttributes16,
    &IAttributeCalculation::CalculateAttributes17, &IAttributeCalculation::CalculateAttributes18,
};

// The validity of `object` by the operation of its kind: a variable's, a
// menu's, or else a method's.
inline bool askValidity(IAttributeCalculation& calc, CDDObject* object) {
    switch (object->getcDefinition().getKind()) {
    case DD_KIND_VARIABLE: return calc.CalculateVariableValidity(0, object);
    case DD_KIND_MENU: return calc.CalculateMenuValidity(0, object);
    default: return calc.CalculateMethodValidity(0, object);
    }
}
