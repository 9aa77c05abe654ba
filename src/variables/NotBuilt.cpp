// Variables whose attributes are not built yet answer through the core's
// placeholder routine.
#include "core/AttributeCalculation.h"

#define DD_NOT_BUILT_VARIABLE(fn) \
    CDDObject* CAttributeCalculation::attr_##fn(int, CDDObject* object) { return attributesNotBuiltYet(object); }
#define DD_NOT_BUILT_2(fn)
#define DD_NOT_BUILT_8(fn) DD_NOT_BUILT_VARIABLE(fn)
#define DD_NOT_BUILT_9(fn) DD_NOT_BUILT_VARIABLE(fn)
#define DD_NOT_BUILT_4(fn)
#define DD_NOT_BUILT_5(fn)
#define DD_NOT_BUILT_6(fn)
#define DD_NOT_BUILT_7(fn)
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_NOT_BUILT_##group(fn)
#include "core/object_table.def"
#undef DD_OBJECT
