/*
 * Builds kObjectTable from object_table.def: the empty entry 0, then one entry per DD_OBJECT line.
 */
#include "core/ObjectTable.h"

const DDObjectEntry kObjectTable[DD_TABLE_SIZE] = {
    {0, nullptr, DD_KIND_VARIABLE, DD_TYPE_FLOAT, 0, 0},
#define DD_OBJECT(id, name, fn, kind, type, mask, group) \
    {id, name, DD_KIND_##kind, static_cast<enumDDVariableType>(type), mask, group},
#include "core/object_table.def"
#undef DD_OBJECT
};
