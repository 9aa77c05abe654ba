// The attribute builders of the variables: each passes its record to the
// variable builder.
#include "variables/VariableBuilder.h"
#include "variables/VariableRecords.h"

// Defines the member attr_fn of CAttributeCalculation, which forwards its object to buildVariable
// with the record kVariable_fn.
#define DD_VARIABLE_BUILDER_2(fn)                                                        \
    CDDObject* CAttributeCalculation::attr_##fn(int hostContext, CDDObject* object) { \
        return buildVariable(*this, hostContext, object, kVariable_##fn);             \
    }
// Objects in groups 4 to 7 get no builder from this file.
#define DD_VARIABLE_BUILDER_4(fn)
#define DD_VARIABLE_BUILDER_5(fn)
#define DD_VARIABLE_BUILDER_6(fn)
#define DD_VARIABLE_BUILDER_7(fn)
#define DD_VARIABLE_BUILDER_8(fn) DD_VARIABLE_BUILDER_2(fn)
#define DD_VARIABLE_BUILDER_9(fn) DD_VARIABLE_BUILDER_2(fn)
// Each row of the object table picks its builder macro by its group number.
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_VARIABLE_BUILDER_##group(fn)
#include "core/object_table.def"
#undef DD_OBJECT
