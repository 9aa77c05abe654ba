// Validity rules as data.
//
// Every variable, menu and method has one validity rule.  Most are always
// valid; the others hold while a condition on other variables' current
// values holds.  Each condition is a constant DDCondition record that
// CAttributeCalculation::evaluate walks, reading every value it compares
// anew from the host.
#pragma once

#include "core/Condition.h"

// The condition of object `id`'s validity rule, or null when the rule
// always answers true.  Also null for identifiers outside 1 to 865 and for
// objects without a rule (commands, blocks, collections, units, refresh
// relations).
const DDCondition* validityCondition(long id);
