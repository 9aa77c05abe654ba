// The variable builder: the one routine through which every variable's
// attribute builder sets the variable's attributes from its record.
#pragma once

#include "core/AttributeCalculation.h"
#include "variables/VariableRecord.h"

// Sets every attribute that the record gives on the variable (a
// CDDVariable passed as its base), in the record's order of steps, reading
// other variables' current values through the calculation object's host
// where the record says so, marks the attributes available and returns the
// same object.  Nothing is kept between calls.
CDDObject* buildVariable(CAttributeCalculation& calc, int hostContext, CDDObject* object,
                         const DDVariableRecord& record);
