/*
 * Unit tests for small core helpers: the temporary object list's deletion order, joining of CStrPP
 * texts, the class-flag and handling reset helpers as seen through ddlib's trace hook, and the
 * contents of the object table. Marker appends its name to a shared log when destroyed, so the
 * deletion order can be compared with an expected vector. TraceScope collects trace lines into its
 * own vector for as long as it lives.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/AttributeCalculation.h"
#include "core/TempObjectList.h"
#include "core/TextOps.h"

namespace {

// A library object that records its own deletion.
class Marker : public CDDBase {
public:
    // The log is held by reference, so it must outlive every Marker, clones from cloneBase
    // included, because each destructor writes to it.
    Marker(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~Marker() override { m_log.push_back(m_name); }
    Marker* cloneBase() const override { return new Marker(m_log, m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(TempObjectList, DeletesNewestFirstOnReturnAndOnException) {
    std::vector<std::string> deleted;
    {
        CTempObjectList list;
        Marker* a = new Marker(deleted, "A");
        // keep hands back the pointer it was given, so an object can be kept and used in one
        // expression.
        EXPECT_EQ(list.keep(a), a);
        list.keep(new Marker(deleted, "B"));
        list.keep(new Marker(deleted, "C"));
        EXPECT_TRUE(deleted.empty());
    }
    // Leaving the scope deletes the kept objects newest first: C, then B, then A.
    EXPECT_EQ(deleted, (std::vector<std::string>{"C", "B", "A"}));

    deleted.clear();
    try {
        CTempObjectList list;
        list.keep(new Marker(deleted, "first"));
        list.keep(new Marker(deleted, "second"));
        // The throw leaves the block early; unwinding still runs the list's destructor, which
        // deletes second before first.
        throw std::runtime_error("host failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(deleted, (std::vector<std::string>{"second", "first"}));
}

TEST(TempObjectList, EmptyListDeletesNothing) {
    std::vector<std::string> deleted;
    { CTempObjectList list; }
    EXPECT_TRUE(deleted.empty());
}

TEST(TextOps, JoinsWithoutChangingEitherText) {
    const CStrPP prefix(":   0,  0 : ");
    const CStrPP message("illegal method ID (execute)");
    const CStrPP joined = prefix + message;
    EXPECT_STREQ(joined.ptr(), ":   0,  0 : illegal method ID (execute)");
    // The prefix still has 12 characters after the join, so operator+ builds a new text rather
    // than appending to its left operand.
    EXPECT_EQ(prefix.Length(), 12);
    EXPECT_STREQ(message.ptr(), "illegal method ID (execute)");
    EXPECT_STREQ((prefix + CStrPP()).ptr(), ":   0,  0 : ");
    EXPECT_STREQ((prefix + "x").ptr(), ":   0,  0 : x");
    // A C string on the left joins as well, and the backslash passes through unchanged.
    EXPECT_STREQ(("a\\" + CStrPP("b")).ptr(), "a\\b");
}

class TraceScope {
public:
    // The destructor body clears the hook before the lines member is destroyed, so no trace is
    // written into a dead vector.
    TraceScope() { ddlib::setTrace(&lines); }
    ~TraceScope() { ddlib::setTrace(nullptr); }
    std::vector<std::string> lines;
};

TEST(ResetHelpers, ClearTheTenFlagsInTheirOrder) {
    CAttributeCalculation calc;
    CDDVariable variable(CDDDefinition(1, "v", DD_KIND_VARIABLE));
    // Every flag is set first, so each reset shows as a change and the flags outside the ten can
    // be seen to stay true.
    for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag) variable.getClass()->putClassInfo(flag, true);

    TraceScope trace;
    calc.resetVariableClassInfo(variable.getClass());
    std::vector<std::string> expected;
    for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        expected.push_back("CDDVariableClass::putClassInfo(" + std::to_string(flag) + ",false)");
    // Eleven lines: one for the getClass() call, then one putClassInfo per cleared flag.
    ASSERT_EQ(trace.lines.size(), 11u);  // the getClass() call first
    EXPECT_EQ(std::vector<std::string>(trace.lines.begin() + 1, trace.lines.end()), expected);

    for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag) {
        // The kept flags are those missing from the reset list: for example, flag 2 is cleared
        // while flag 3 stays set.
        const bool kept = flag <= 1 || (flag >= 3 && flag <= 8) || flag == 17;
        EXPECT_EQ(variable.classInfo().getClassInfo(flag), kept) << flag;
    }

    CDDMethod method(CDDDefinition(20, "m", DD_KIND_METHOD));
    CDDMethodClass* methodClass = method.getClass();
    trace.lines.clear();
    calc.resetMethodClassInfo(methodClass);
    // The method class is passed in directly, so no getClass() line appears, only the ten puts
    // from flag 2 through flag 12.
    ASSERT_EQ(trace.lines.size(), 10u);
    EXPECT_EQ(trace.lines.front(), "CDDMethodClass::putClassInfo(2,false)");
    EXPECT_EQ(trace.lines.back(), "CDDMethodClass::putClassInfo(12,false)");

    trace.lines.clear();
    calc.resetVariableHandling(&variable);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"CDDVariable::putHandling(0,false)",
                                                      "CDDVariable::putHandling(1,false)"}));
}

TEST(ObjectTable, HoldsEveryIdentifierOnceWithItsKindCounts) {
    // There is one slot per kind value, so every kind in the table must be below 19.
    int counts[19] = {};
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id) {
        ASSERT_EQ(kObjectTable[id].id, id);
        ++counts[kObjectTable[id].kind];
    }
    EXPECT_EQ(counts[DD_KIND_VARIABLE], 345);
    EXPECT_EQ(counts[DD_KIND_COMMAND], 266);
    EXPECT_EQ(counts[DD_KIND_MENU], 163);
    EXPECT_EQ(counts[DD_KIND_METHOD], 69);
    EXPECT_EQ(counts[DD_KIND_COLLECTION], 4);
    EXPECT_EQ(counts[DD_KIND_UNIT], 12);
    EXPECT_EQ(counts[DD_KIND_REFRESH], 3);
    EXPECT_EQ(counts[DD_KIND_BLOCK], 3);
    // The kind counts add up to 865, and objectEntry answers null for 0 and for 866, just outside
    // the table.
    EXPECT_EQ(objectEntry(0), nullptr);
    EXPECT_EQ(objectEntry(866), nullptr);
}

TEST(ObjectTable, NamesAreUniqueIgnoringCaseAndMasksAreTheKnownOnes) {
    std::map<std::string, int> seen;
    std::map<std::uint32_t, int> masks;
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id) {
        std::string lower = kObjectTable[id].name;
        EXPECT_GE(lower.size(), 5u);
        EXPECT_LE(lower.size(), 41u);
        // The cast to unsigned char keeps std::tolower defined for negative chars, so names are
        // compared without regard to case.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.emplace(lower, id).second) << kObjectTable[id].name;
        if (kObjectTable[id].kind == DD_KIND_VARIABLE) ++masks[kObjectTable[id].classMask];
    }
    // Masks are counted for variables only, and their counts add up to 345, the variable total.
    EXPECT_EQ(masks, (std::map<std::uint32_t, int>{
                         {0x4000, 219}, {0x4200, 63}, {0x1000, 55}, {0x4800, 4}, {0x8200, 3}, {0x0400, 1}}));
    // Spot checks typed from the object list.
    EXPECT_STREQ(kObjectTable[41].name, "physical_block");
    EXPECT_EQ(kObjectTable[860].classMask, 0x0400u);
    EXPECT_EQ(kObjectTable[148].type, DD_TYPE_UNSIGNED);
    EXPECT_EQ(kObjectTable[194].type, DD_TYPE_INTEGER);
    EXPECT_STREQ(kObjectTable[865].name, "is_online");
}

}  // namespace
