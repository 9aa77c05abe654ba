// The relation objects as constant data: unit relations, collections with
// their members, refresh relations and blocks.  Each kind is built by one
// routine that walks its record; each object's attr_ function hands the
// routine that object's record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/Condition.h"
#include "core/ObjectTable.h"

class CAttributeCalculation;
class CTempObjectList;

// A variable that a relation names: the definition-table entry of `id`, or,
// with a member name, the variable behind member `member` of collection
// `id`, found anew through the host's registry each time it is named.
struct DDVariableRef {
    std::int16_t id;
    const char* member = nullptr;
};

// Unit relations -----------------------------------------------------------------------

// One comparison of a unit decision: the current value of the variable
// (left) with an int constant (right).
struct DDValueTest {
    DDVariableRef variable;
    DDCmp op;
    std::int32_t constant;
};

// One test of a unit decision: one comparison, or two joined by and (the
// second made only when the first holds), and the unit variable that the
// test gives when it holds.
struct DDUnitTest {
    DDValueTest all[2];
    std::uint8_t count;
    DDVariableRef unit;
};

// A decision written as code of its own, for a relation whose decision is
// not a list of tests; it answers the unit variable.
using DDUnitDecision = DDVariableRef (*)(CAttributeCalculation& calc, int hostContext, CTempObjectList& temps);

// A unit relation: its unit variable (a static relation's only one; a
// conditional relation's when none of its tests holds), its tests or its
// decision, and the variables whose unit it gives, in insertion order.
struct DDUnitRecord {
    std::int16_t id;
    DDVariableRef unit;
    const DDUnitTest* tests = nullptr;
    std::uint8_t testCount = 0;
    DDUnitDecision decide = nullptr;
    const DDVariableRef* reread = nullptr;
    std::uint8_t rereadCount = 0;
};

// Collections -------------------------------------------------------------------------

// One member: its name, the variable that it stands for and its
// description (a member's help is always the empty text).
struct DDMemberRecord {
    const char* name;
    std::int16_t variable;
    const char* description;
};

struct DDCollectionRecord {
    std::int16_t id;
    const DDMemberRecord* members;
    std::uint8_t count;
};

// Refresh relations -------------------------------------------------------------------

// The variable whose change makes the host read the reread set again.
struct DDRefreshRecord {
    std::int16_t id;
    std::int16_t changed;
    const std::int16_t* reread;
    std::uint8_t rereadCount;
};

// Blocks ----------------------------------------------------------------------------------

struct DDBlockRecord {
    std::int16_t id;
    enumDDBlockType type;
    int number;
    enumDDBlockKind kind;
};

// The routine of each kind: builds `object` (a CDDUnit, CDDCollection,
// CDDRefresh or CDDBlock) from its record and returns it.
CDDObject* buildUnit(CAttributeCalculation& calc, int hostContext, CDDObject* object, const DDUnitRecord& record);
CDDObject* buildCollection(CAttributeCalculation& calc, int hostContext, CDDObject* object,
                           const DDCollectionRecord& record);
CDDObject* buildRefresh(CAttributeCalculation& calc, int hostContext, CDDObject* object,
                        const DDRefreshRecord& record);
CDDObject* buildBlock(CAttributeCalculation& calc, int hostContext, CDDObject* object, const DDBlockRecord& record);

// The records of every object of a kind, in ascending identifier order.
namespace ddrel {
std::span<const DDUnitRecord> staticUnitRecords();
std::span<const DDUnitRecord> conditionalUnitRecords();
std::span<const DDCollectionRecord> collectionRecords();
std::span<const DDRefreshRecord> refreshRecords();
std::span<const DDBlockRecord> blockRecords();

// The record of object `id` among `records`.  Asked at compile time, a
// missing record stops the compilation.
template <class Record, std::size_t N>
constexpr const Record& recordOf(const Record (&records)[N], int id) {
    for (const Record& record : records)
        if (record.id == id) return record;
    throw "no record for this object";
}

// The record of collection `id`, or null.
const DDCollectionRecord* findCollection(int id);
// The record of member `name` of collection `id`, or null.
const DDMemberRecord* findMember(int collection, const char* name);
}  // namespace ddrel

// The attr_ function of the object whose function name is `fn`: the kind's
// routine `build` on the object's record among `records`.
#define DD_RELATION_BUILDER(fn, build, records)                                        \
    CDDObject* CAttributeCalculation::attr_##fn(int hostContext, CDDObject* object) { \
        static constexpr const auto& record = ddrel::recordOf(records, ID_##fn);      \
        return build(*this, hostContext, object, record);                             \
    }
