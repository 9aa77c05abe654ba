// The command table as constant data: the rows of command_table.def with
// their data items, in ascending command identifier.  The command builders
// build a command's attributes from its row on every request, and the
// command transaction registration hands the same rows' variables to the
// object registry; the two therefore always agree.
#pragma once

#include <cstdint>
#include <iterator>

#include "core/ObjectTable.h"

// One data item of a command: a reference to a variable (whole, or the bits
// of a mask) or a constant.
struct DDCommandItem {
    enumDDDataItemType kind;
    int value;  // the variable's identifier for a reference, the int for a constant
    long mask;  // a reference's mask; 0 stands for the whole variable
};

struct DDCommandRow {
    int id;  // the command's identifier
    int block;  // the identifier of the block whose parameter the command accesses
    enumDDCommandOperationType operation;
    long index;  // the parameter's relative index within the block
    int itemCount;
    const DDCommandItem* items;

    bool isRead() const { return operation == DD_OPERATION_READ; }
};

namespace ddcmd {

// Identifiers and kinds of the object table, for the compile-time checks of
// the rows.
namespace objectId {
enum : int {
#define DD_OBJECT(id, name, fn, kind, type, mask, group) fn = id,
#include "core/object_table.def"
#undef DD_OBJECT
};
}  // namespace objectId

inline constexpr enumDDObjectKind kKinds[DD_TABLE_SIZE] = {
    DD_KIND_VARIABLE,  // entry 0: no object
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_KIND_##kind,
#include "core/object_table.def"
#undef DD_OBJECT
};

// An identifier of the list that is not the object it names, or an object
// of the wrong kind, stops the compilation here.
constexpr int checked(int written, int named, enumDDObjectKind kind) {
    if (written != named) throw "the identifier is not that of the object named";
    if (kKinds[written] != kind) throw "the object named is of another kind";
    return written;
}

// The items of each row, one array per command.
#define DD_REF(n, variable) DDCommandItem{DD_ITEM_REFERENCE, checked(n, objectId::variable, DD_KIND_VARIABLE), 0}
#define DD_MASKED(n, variable, mask) DDCommandItem{DD_ITEM_REFERENCE, checked(n, objectId::variable, DD_KIND_VARIABLE), mask}
#define DD_CONST(value) DDCommandItem{DD_ITEM_CONSTANT, value, 0}
#define DD_COMMAND(n, command, block, op, index, ...) inline constexpr DDCommandItem kItems_##command[] = {__VA_ARGS__};
#include "commands/command_table.def"
#undef DD_COMMAND
#undef DD_REF
#undef DD_MASKED
#undef DD_CONST

}  // namespace ddcmd

inline constexpr DDCommandRow kCommandTable[] = {
#define DD_COMMAND(n, command, block, op, index, ...)                                                   \
    DDCommandRow{ddcmd::checked(n, ddcmd::objectId::command, DD_KIND_COMMAND),                           \
                 ddcmd::checked(ddcmd::objectId::block, ddcmd::objectId::block, DD_KIND_BLOCK),           \
                 DD_OPERATION_##op, index,                                                               \
                 static_cast<int>(std::size(ddcmd::kItems_##command)), ddcmd::kItems_##command},
#include "commands/command_table.def"
#undef DD_COMMAND
};

inline constexpr int DD_COMMAND_COUNT = static_cast<int>(std::size(kCommandTable));

namespace ddcmd {

constexpr bool ascending() {
    for (int r = 1; r < DD_COMMAND_COUNT; ++r)
        if (kCommandTable[r - 1].id >= kCommandTable[r].id) return false;
    return true;
}
static_assert(ascending(), "the command table stands in ascending identifier order");

// The position of a command identifier in the table, or -1.
constexpr int findPosition(long id) {
    int low = 0, high = DD_COMMAND_COUNT;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (kCommandTable[middle].id < id)
            low = middle + 1;
        else
            high = middle;
    }
    return low < DD_COMMAND_COUNT && kCommandTable[low].id == id ? low : -1;
}

// The row of a command identifier, or null.
inline const DDCommandRow* findRow(long id) {
    const int at = findPosition(id);
    return at < 0 ? nullptr : &kCommandTable[at];
}

// The row of a command, found when the program is compiled.
template <int Id>
constexpr const DDCommandRow& row() {
    constexpr int at = findPosition(Id);
    static_assert(at >= 0, "every command of the object table has a row");
    return kCommandTable[at];
}

}  // namespace ddcmd
