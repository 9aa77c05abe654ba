// The device description's objects: identifier, name, kind and, for a
// variable, the type code and class mask that it is defined with.
//
// object_table.def lists every object once, in identifier order, as
//   DD_OBJECT(id, "name", function_name, KIND, type, classMask, group)
// where function_name is the name with runs of underscores reduced to one
// and leading and trailing ones dropped (the per-object functions are named
// attr_<function_name>, valid_<function_name>, exec_<function_name>), KIND
// is the object kind without its DD_KIND_ prefix, and group is the part of
// the module that builds the object's attributes: 2 physical-block and
// device-wide variables, 4 commands, 5 blocks, collections, units and
// refresh relations, 6 menus, 7 methods, 8 function-block variables, 9
// transducer-block variables.
#pragma once

#include <cstdint>
#include <memory>

#include "ddlib/ddlib.h"

constexpr int DD_OBJECT_COUNT = 865;
// Every per-identifier table has one entry more, so that the identifier
// indexes it directly; entry 0 stays empty.
constexpr int DD_TABLE_SIZE = DD_OBJECT_COUNT + 1;

struct DDObjectEntry {
    std::int16_t id;
    const char* name;
    enumDDObjectKind kind;
    enumDDVariableType type;
    std::uint32_t classMask;
    std::uint8_t group;
};

// Indexed by identifier; entry 0 is empty (identifier 0, null name).
extern const DDObjectEntry kObjectTable[DD_TABLE_SIZE];

// The entry of an identifier from 1 to 865, or null.
inline const DDObjectEntry* objectEntry(long id) {
    return id >= 1 && id <= DD_OBJECT_COUNT ? &kObjectTable[id] : nullptr;
}

// A new object of the library class of `kind`, holding a copy of
// `definition` (which may name another kind); null for a kind without a
// class.
std::unique_ptr<CDDObject> newObjectOfKind(enumDDObjectKind kind, const CDDDefinition& definition);
