// The records of the variables that the variable builder builds, one per
// variable, named kVariable_<function_name>.
#pragma once

#include "variables/VariableRecord.h"

#define DD_VARIABLE_RECORD_2(fn) extern const DDVariableRecord kVariable_##fn;
#define DD_VARIABLE_RECORD_4(fn)
#define DD_VARIABLE_RECORD_5(fn)
#define DD_VARIABLE_RECORD_6(fn)
#define DD_VARIABLE_RECORD_7(fn)
#define DD_VARIABLE_RECORD_8(fn) DD_VARIABLE_RECORD_2(fn)
#define DD_VARIABLE_RECORD_9(fn) DD_VARIABLE_RECORD_2(fn)
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_VARIABLE_RECORD_##group(fn)
#include "core/object_table.def"
#undef DD_OBJECT
