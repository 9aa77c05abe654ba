// Object identifiers by name, for the variable records: ID_<function_name>
// is the identifier of the object whose per-object functions are named
// after function_name in the object table.
#pragma once

enum DDObjectId : short {
#define DD_OBJECT(id, name, fn, kind, type, mask, group) ID_##fn = id,
#include "core/object_table.def"
#undef DD_OBJECT
};
