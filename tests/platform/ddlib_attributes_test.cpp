// "Set or not" of attributes, and the call trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ddlib/ddlib.h"

namespace {

// Checks three things in ddlib. Attributes tell a value written as empty, false or zero apart from
// one never written, and copies keep that difference. Class flags record whether each index was
// written. The trace sink installed with ddlib::setTrace records calls, the library's own
// constructions and deletions, and argument texts. A table of AttributeCase entries drives the
// first check: each entry makes a fresh object, writes its empty value and reads back whether it
// is set. The Trace fixture owns the sink vector and installs it for the length of each test.
CDDDefinition def(long id, const char* name = "x", enumDDObjectKind kind = DD_KIND_VARIABLE) {
    return CDDDefinition(id, name, kind);
}

// ---------------------------------------------------------------------------
// Set to empty differs from never set
// ---------------------------------------------------------------------------
struct AttributeCase {
    const char* name;
    // Returns a new heap object; the tests take ownership through unique_ptr, so each call must
    // allocate a fresh one.
    std::function<CDDBase*()> make;
    std::function<void(CDDBase&)> putEmpty;       // writes the empty text, false or zero
    std::function<bool(const CDDBase&)> isSet;    // has_value() or has...()
    std::function<bool(const CDDBase&)> isEmpty;  // the value read back is the empty one
};

// Builds a case from a put/get member-pointer pair for an optional text attribute. The casts
// assume make produced a T. isEmpty dereferences the optional, so it is only meaningful after
// isSet has returned true.
template <class T>
AttributeCase text(const char* name, std::function<T*()> make, void (T::*put)(const CStrPP&),
                   const std::optional<CStrPP>& (T::*get)() const) {
    return AttributeCase{
        name,
        [make] { return make(); },
        [put](CDDBase& o) { (static_cast<T&>(o).*put)(CStrPP("")); },
        [get](const CDDBase& o) { return (static_cast<const T&>(o).*get)().has_value(); },
        [get](const CDDBase& o) { return (static_cast<const T&>(o).*get)()->Length() == 0; },
    };
}

// Builds a case for a non-text optional attribute whose put is a lambda. The empty value is
// captured by copy and compared with ==, so V needs an equality operator.
template <class T, class V>
AttributeCase value(const char* name, std::function<T*()> make, std::function<void(T&)> put,
                    std::function<const std::optional<V>&(const T&)> get, V empty) {
    return AttributeCase{
        name,
        [make] { return make(); },
        [put](CDDBase& o) { put(static_cast<T&>(o)); },
        [get](const CDDBase& o) { return get(static_cast<const T&>(o)).has_value(); },
        [get, empty](const CDDBase& o) { return *get(static_cast<const T&>(o)) == empty; },
    };
}

// Each factory is shared by several cases, but every call makes a separate object, so cases never
// see each other's writes.
std::vector<AttributeCase> attributeCases() {
    std::function<CDDVariable*()> variable = [] { return new CDDVariable(def(1)); };
    std::function<CDDMenu*()> menu = [] { return new CDDMenu(def(2, "m", DD_KIND_MENU)); };
    std::function<CDDMethod*()> method = [] { return new CDDMethod(def(3, "m", DD_KIND_METHOD)); };
    std::function<CDDCollection*()> collection = [] { return new CDDCollection(def(4, "c", DD_KIND_COLLECTION)); };
    std::function<CDDMenuItem*()> menuItem = [] { return new CDDMenuItem(def(5)); };
    std::function<CDDMember*()> member = [] { return new CDDMember("mem"); };
    std::function<CDDType*()> type = [] { return new CDDType(DD_TYPE_FLOAT); };
    std::function<CDDDataItem*()> dataItem = [] { return new CDDDataItem; };
    std::function<CDDBlock*()> block = [] { return new CDDBlock(def(6, "b", DD_KIND_BLOCK), DD_BLOCK_KIND_0); };
    std::function<CDDCommand*()> command = [] { return new CDDCommand(def(7, "c", DD_KIND_COMMAND)); };

    // The text cases write CStrPP(""). The value cases write the value given as their last
    // argument: empty text or 0 for variants, 0 or 0.0 for numbers, false for flags, and a chosen
    // enumerator for kinds.
    std::vector<AttributeCase> cases = {
        text<CDDVariable>("variable label", variable, &CDDVariable::putLabel, &CDDVariable::label),
        text<CDDVariable>("variable help", variable, &CDDVariable::putHelp, &CDDVariable::help),
        text<CDDVariable>("variable constant unit", variable, &CDDVariable::putConstantUnit,
                          &CDDVariable::constantUnit),
        text<CDDMenu>("menu label", menu, &CDDMenu::putLabel, &CDDMenu::label),
        text<CDDMenu>("menu help", menu, &CDDMenu::putHelp, &CDDMenu::help),
        text<CDDMethod>("method label", method, &CDDMethod::putLabel, &CDDMethod::label),
        text<CDDMethod>("method help", method, &CDDMethod::putHelp, &CDDMethod::help),
        text<CDDCollection>("collection label", collection, &CDDCollection::putLabel, &CDDCollection::label),
        text<CDDMenuItem>("menu item description", menuItem, &CDDMenuItem::putDescription,
                          &CDDMenuItem::description),
        text<CDDMenuItem>("menu item help", menuItem, &CDDMenuItem::putHelp, &CDDMenuItem::help),
        text<CDDMember>("member description", member, &CDDMember::putDescription, &CDDMember::description),
        text<CDDMember>("member help", member, &CDDMember::putHelp, &CDDMember::help),
        text<CDDType>("display format", type, &CDDType::putDisplayFormat, &CDDType::displayFormat),
        text<CDDType>("edit format", type, &CDDType::putEditFormat, &CDDType::editFormat),
        value<CDDType, CDDCommonVariant>(
            "default value", type, [](CDDType& t) { t.putDefaultValue(CDDCommonVariant("")); },
            [](const CDDType& t) -> const std::optional<CDDCommonVariant>& { return t.defaultValue(); },
            CDDCommonVariant("")),
        value<CDDType, int>(
            "size", type, [](CDDType& t) { t.putSize(0); },
            [](const CDDType& t) -> const std::optional<int>& { return t.size(); }, 0),
        value<CDDType, double>(
            "scaling factor", type, [](CDDType& t) { t.putScalingFactor(0.0); },
            [](const CDDType& t) -> const std::optional<double>& { return t.scalingFactor(); }, 0.0),
        value<CDDType, int>(
            "max range number", type, [](CDDType& t) { t.putMaxRangeNo(0); },
            [](const CDDType& t) -> const std::optional<int>& { return t.maxRangeNo(); }, 0),
        value<CDDType, long>(
            "max enum index", type, [](CDDType& t) { t.putMaxEnumIndex(0); },
            [](const CDDType& t) -> const std::optional<long>& { return t.maxEnumIndex(); }, 0L),
        value<CDDType, long>(
            "max bit enum index", type, [](CDDType& t) { t.putMaxBitEnumIndex(0); },
            [](const CDDType& t) -> const std::optional<long>& { return t.maxBitEnumIndex(); }, 0L),
        value<CDDVariable, bool>(
            "write handling", variable, [](CDDVariable& v) { v.putHandling(DD_HANDLING_WRITE, false); },
            [](const CDDVariable& v) -> const std::optional<bool>& { return v.handling(DD_HANDLING_WRITE); }, false),
        value<CDDVariable, bool>(
            "read handling", variable, [](CDDVariable& v) { v.putHandling(DD_HANDLING_READ, false); },
            [](const CDDVariable& v) -> const std::optional<bool>& { return v.handling(DD_HANDLING_READ); }, false),
        value<CDDMethod, bool>(
            "method validity", method, [](CDDMethod& m) { m.putValidity(false); },
            [](const CDDMethod& m) -> const std::optional<bool>& { return m.validity(); }, false),
        value<CDDDataItem, long>(
            "data item mask", dataItem, [](CDDDataItem& d) { d.putMask(0); },
            [](const CDDDataItem& d) -> const std::optional<long>& { return d.mask(); }, 0L),
        value<CDDDataItem, CDDCommonVariant>(
            "data item constant", dataItem, [](CDDDataItem& d) { d.putConstantValue(CDDCommonVariant(0)); },
            [](const CDDDataItem& d) -> const std::optional<CDDCommonVariant>& { return d.constantValue(); },
            CDDCommonVariant(0)),
        value<CDDDataItem, enumDDDataItemType>(
            "data item kind", dataItem, [](CDDDataItem& d) { d.putKind(DD_ITEM_CONSTANT); },
            [](const CDDDataItem& d) -> const std::optional<enumDDDataItemType>& { return d.kind(); },
            DD_ITEM_CONSTANT),
        value<CDDBlock, int>(
            "block number", block, [](CDDBlock& b) { b.putNumber(0); },
            [](const CDDBlock& b) -> const std::optional<int>& { return b.number(); }, 0),
        value<CDDBlock, enumDDBlockType>(
            "block type", block, [](CDDBlock& b) { b.putType(DD_BLOCK_PHYSICAL); },
            [](const CDDBlock& b) -> const std::optional<enumDDBlockType>& { return b.type(); }, DD_BLOCK_PHYSICAL),
        value<CDDMenu, enumDDAccessType>(
            "menu access", menu, [](CDDMenu& m) { m.putAccess(DD_ACCESS_ONLINE); },
            [](const CDDMenu& m) -> const std::optional<enumDDAccessType>& { return m.access(); }, DD_ACCESS_ONLINE),
        value<CDDMethod, enumDDAccessType>(
            "method access", method, [](CDDMethod& m) { m.putAccess(DD_ACCESS_ONLINE); },
            [](const CDDMethod& m) -> const std::optional<enumDDAccessType>& { return m.access(); },
            DD_ACCESS_ONLINE),
    };
    // Plain-flag readers that are not optionals.
    cases.push_back(AttributeCase{
        "objects' attributes available",
        variable,
        [](CDDBase& o) { static_cast<CDDObject&>(o).putAttributesAvailable(false); },
        [](const CDDBase& o) { return static_cast<const CDDObject&>(o).hasAttributesAvailable(); },
        [](const CDDBase& o) { return !static_cast<const CDDObject&>(o).getAttributesAvailable(); },
    });
    // Enumerator help is read through hasHelp and getHelp instead of an optional, so the case is
    // written out by hand.
    cases.push_back(AttributeCase{
        "enumerator help",
        [] { return new CDDEnumerator; },
        [](CDDBase& o) { static_cast<CDDEnumerator&>(o).putHelp(""); },
        [](const CDDBase& o) { return static_cast<const CDDEnumerator&>(o).hasHelp(); },
        [](const CDDBase& o) { return static_cast<const CDDEnumerator&>(o).getHelp().Length() == 0; },
    });
    cases.push_back(AttributeCase{
        "bit enumerator help",
        [] { return new CDDBitEnumerator(1); },
        [](CDDBase& o) { static_cast<CDDBitEnumerator&>(o).putHelp(""); },
        [](const CDDBase& o) { return static_cast<const CDDBitEnumerator&>(o).hasHelp(); },
        [](const CDDBase& o) { return static_cast<const CDDBitEnumerator&>(o).getHelp().Length() == 0; },
    });
    // For the command operation, DD_OPERATION_READ serves as the written value; isEmpty checks
    // that the same enumerator reads back.
    cases.push_back(AttributeCase{
        "command operation",
        [command] { return command(); },
        [](CDDBase& o) { static_cast<CDDCommand&>(o).putOperation(DD_OPERATION_READ); },
        [](const CDDBase& o) { return static_cast<const CDDCommand&>(o).operation().has_value(); },
        [](const CDDBase& o) { return *static_cast<const CDDCommand&>(o).operation() == DD_OPERATION_READ; },
    });
    // The list is rebuilt on every call, so each test run starts from unwritten objects.
    return cases;
}

TEST(Attributes, SetToEmptyDiffersFromNeverSet) {
    for (const auto& c : attributeCases()) {
        SCOPED_TRACE(c.name);
        // Two objects from the same factory: one stays untouched, the other gets the empty value.
        std::unique_ptr<CDDBase> neverSet(c.make());
        std::unique_ptr<CDDBase> setEmpty(c.make());
        // A fresh object must report the attribute as not set.
        EXPECT_FALSE(c.isSet(*neverSet));
        c.putEmpty(*setEmpty);
        EXPECT_TRUE(c.isSet(*setEmpty));
        // Written empty still counts as set, and the value read back equals the one written.
        EXPECT_TRUE(c.isEmpty(*setEmpty));
        // The difference survives a copy.
        std::unique_ptr<CDDBase> neverCopy(neverSet->cloneBase());
        std::unique_ptr<CDDBase> emptyCopy(setEmpty->cloneBase());
        // Only the set flag is compared on the copies; the copied value itself is not checked.
        EXPECT_FALSE(c.isSet(*neverCopy));
        EXPECT_TRUE(c.isSet(*emptyCopy));
    }
}

// Class flags are indexed from 0 up to DD_CLASS_FLAG_COUNT - 1; each index keeps a value and a
// separate written flag.
TEST(Attributes, ClassFlagsKnowWhetherTheyWereSet) {
    CDDVariable v(def(1));
    CDDVariableClass* cls = v.getClass();
    // Before any write, every index reports unwritten and false.
    for (int f = 0; f < DD_CLASS_FLAG_COUNT; ++f) {
        EXPECT_FALSE(cls->hasClassInfo(f)) << f;
        EXPECT_FALSE(cls->getClassInfo(f)) << f;
    }
    // DD_CLASS_LOCAL is written as false, so it is written while still reading false; DD_CLASS_18
    // and index 0 read true.
    cls->putClassInfo(DD_CLASS_LOCAL, false);
    cls->putClassInfo(DD_CLASS_18, true);
    cls->putClassInfo(0, true);
    for (int f = 0; f < DD_CLASS_FLAG_COUNT; ++f) {
        SCOPED_TRACE(f);
        // For example, f == DD_CLASS_LOCAL gives hasClassInfo true and getClassInfo false, while
        // any unwritten index gives false for both.
        const bool written = f == DD_CLASS_LOCAL || f == DD_CLASS_18 || f == 0;
        EXPECT_EQ(cls->hasClassInfo(f), written);
        EXPECT_EQ(cls->getClassInfo(f), f == DD_CLASS_18 || f == 0);
    }
    // A later write of the same flag wins.
    cls->putClassInfo(DD_CLASS_LOCAL, true);
    cls->putClassInfo(DD_CLASS_18, false);
    EXPECT_TRUE(cls->getClassInfo(DD_CLASS_LOCAL));
    EXPECT_FALSE(cls->getClassInfo(DD_CLASS_18));
    // Writing false over true keeps the index marked as written.
    EXPECT_TRUE(cls->hasClassInfo(DD_CLASS_18));

    // Indexes outside 0..18 are neither stored nor reported.
    for (int f : {-1, DD_CLASS_FLAG_COUNT, 1000}) {
        cls->putClassInfo(f, true);
        EXPECT_FALSE(cls->hasClassInfo(f)) << f;
        EXPECT_FALSE(cls->getClassInfo(f)) << f;
    }

    // Method classes behave the same way. getClass gives a writable class, while classInfo is read
    // here.
    CDDMethod m(def(2, "m", DD_KIND_METHOD));
    m.getClass()->putClassInfo(DD_METHOD_CLASS_2, false);
    // A false write marks DD_METHOD_CLASS_2 as written; DD_METHOD_CLASS_14 was never written and
    // stays unset.
    EXPECT_TRUE(m.classInfo().hasClassInfo(DD_METHOD_CLASS_2));
    EXPECT_FALSE(m.classInfo().getClassInfo(DD_METHOD_CLASS_2));
    EXPECT_FALSE(m.classInfo().hasClassInfo(DD_METHOD_CLASS_14));
}

TEST(Attributes, PutOverwritesAndMemberGettersFallBackToEmpty) {
    CDDVariable v(def(1));
    v.putLabel("a");
    v.putLabel("b");
    // A second putLabel replaces the first value and does not append to it.
    EXPECT_EQ(v.label()->str(), "b");

    CDDMember m("name");
    // Member description and help read back as empty text when never written, rather than failing.
    EXPECT_EQ(m.getDescription().Length(), 0);
    EXPECT_EQ(m.getHelp().Length(), 0);
    // A byte above 0x7F must come back unchanged, so no character conversion happens on the way in
    // or out.
    m.putDescription("d \xB5");
    EXPECT_EQ(m.getDescription().str(), "d \xB5");
    EXPECT_EQ(m.getName().str(), "name");

    CDDMenuItem item;
    // A default-constructed menu item has no definition.
    EXPECT_EQ(item.definition(), nullptr);
    item.putQualification(DD_QUALIFICATION_HIDDEN, true);
    item.putQualification(DD_QUALIFICATION_READ_ONLY, false);
    // Writing HIDDEN a second time replaces its value in place. The list keeps one entry per
    // qualification, in the order each was first written.
    item.putQualification(DD_QUALIFICATION_HIDDEN, false);
    const std::vector<std::pair<enumDDMenuItemQualificationType, bool>> expected = {
        {DD_QUALIFICATION_HIDDEN, false}, {DD_QUALIFICATION_READ_ONLY, false}};
    EXPECT_EQ(item.qualifications(), expected);
}

// ---------------------------------------------------------------------------
// Call trace
// ---------------------------------------------------------------------------
class Trace : public ::testing::Test {
protected:
    // Installs the vector as the sink for the whole test.
    void SetUp() override { ddlib::setTrace(&lines); }
    // Removes the sink so no later code writes into this fixture's vector after it is destroyed.
    void TearDown() override { ddlib::setTrace(nullptr); }

    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    long countOf(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
    // rfind(prefix, 0) == 0 tests whether a line starts with prefix.
    long countPrefix(const std::string& prefix) const {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    std::vector<std::string> lines;
};

TEST_F(Trace, RecordsCallsInTheOrderMade) {
    // trace() returns the sink that was installed.
    EXPECT_EQ(ddlib::trace(), &lines);
    CDDVariable v(def(1));
    CDDVariableClass* cls = v.getClass();
    // Drops whatever constructing v and calling getClass recorded, so only the putClassInfo calls
    // below are compared.
    lines.clear();
    const int flags[] = {DD_CLASS_18, 2, DD_CLASS_DYNAMIC, DD_CLASS_LOCAL, DD_CLASS_DIAGNOSTIC,
                         DD_CLASS_11, DD_CLASS_13, DD_CLASS_15, DD_CLASS_CONTAINED, DD_CLASS_16};
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) {
        // value is false for i = 1, 4 and 7 and true otherwise, so both spellings appear in the
        // trace.
        const bool value = i % 3 != 1;
        cls->putClassInfo(flags[i], value);
        // A traced putClassInfo shows the flag as its number followed by true or false.
        expected.push_back("CDDVariableClass::putClassInfo(" + std::to_string(flags[i]) + "," +
                           (value ? "true" : "false") + ")");
    }
    EXPECT_EQ(lines, expected);

    lines.clear();
    CDDMethod m(def(2, "m", DD_KIND_METHOD));
    m.getClass()->putClassInfo(DD_METHOD_CLASS_14, true);
    m.putLabel("L\xE4");
    m.putValidity(false);
    // Constructing the method adds no line, but getClass is recorded, and the label text appears
    // in quotes with its bytes unchanged.
    EXPECT_EQ(lines, (std::vector<std::string>{"CDDMethod::getClass()", "CDDMethodClass::putClassInfo(14,true)",
                                               "CDDMethod::putLabel(\"L\xE4\")", "CDDMethod::putValidity(false)"}));
}

TEST_F(Trace, NewAndDeleteForOwnConstructionsOnly) {
    {
        // 0x80000000L is traced as -2147483648, its value read as a signed 32-bit number.
        CDDBitEnumerator bit(0x80000000L);
        CDDIndex index(7);
        CDDMember member("m");
    }
    // The deletions come at the end of the scope in reverse order of declaration.
    EXPECT_EQ(lines, (std::vector<std::string>{"new CDDBitEnumerator(-2147483648)", "new CDDIndex(7)",
                                               "new CDDMember(\"m\")", "delete CDDMember", "delete CDDIndex",
                                               "delete CDDBitEnumerator"}));

    lines.clear();
    { CDDVariableDefinitionSet set; }
    EXPECT_EQ(lines, (std::vector<std::string>{"new CDDVariableDefinitionSet()", "delete CDDVariableDefinitionSet"}));

    // An adopted part is deleted when replaced.
    lines.clear();
    // Constructing the transaction is traced, unlike the variable and method above.
    CDDTransaction t(3);
    t.setRequest(new CDDDataItemList);
    t.setRequest(new CDDDataItemList);
    // Each setRequest is traced with the argument 0. Only the replaced list is deleted, right
    // after the second setRequest line; the list still held dies with t at the end of the test.
    EXPECT_EQ(lines, (std::vector<std::string>{"new CDDTransaction(3)", "new CDDDataItemList()",
                                               "CDDTransaction::setRequest(0)", "new CDDDataItemList()",
                                               "CDDTransaction::setRequest(0)", "delete CDDDataItemList"}));
}

TEST_F(Trace, CopiesInsideTheLibraryAreSilent) {
    CDDEnumerator e;
    e.putValue(1);
    CDDBitEnumerator bit(2);
    CDDMember member("m");
    CDDMenuItem item(def(4));
    CDDDataItem dataItem;
    CDDTransaction t(1);
    t.setRequest(new CDDDataItemList);
    auto* type = new CDDType(DD_TYPE_ENUMERATED);
    CDDVariable v(def(5));
    v.setTypeInfo(type);
    v.setPreReadActions(new CDDDefinitionList);

    CDDEnumeratorSet enums;
    CDDBitEnumeratorSet bits;
    CDDMemberSet members;
    CDDMenuItemList items;
    CDDDataItemList dataItems;
    CDDTransactionSet transactions;
    CDDCommand cmd(def(6, "c", DD_KIND_COMMAND));
    CDDBlock block(def(7, "b", DD_KIND_BLOCK), DD_BLOCK_KIND_0);

    // Clears the lines from setting up the objects, so only what happens inside the block below is
    // checked.
    lines.clear();
    {
        CDDType copyOfType(*type);
        // Twenty additions force the set's storage to grow and move its elements; those moves must
        // leave no trace lines either.
        for (int i = 0; i < 20; ++i) enums.Add(e);  // the vector grows and moves its copies
        bits.Add(bit);
        members.Add(member);
        items.Add(item, -1, 0);
        items.Add(item, 0, 0);  // inserting in front shifts the earlier copy
        dataItems.Add(dataItem, -1, 0);
        transactions.Insert(t);
        std::unique_ptr<CDDObject> vCopy(v.clone());
        CDDVariable vCopy2(v);
        cmd.putBlock(block);
        std::unique_ptr<CDDBase> cmdCopy(cmd.cloneBase());
        CDDMenuItemList itemsCopy(items);
        std::unique_ptr<CDDBase> transactionsCopy(transactions.cloneBase());
    }
    // Neither the copies made in the block nor their destruction at its end may add new or delete
    // lines.
    for (const auto& line : lines) {
        EXPECT_NE(line.rfind("new ", 0), 0u) << line;
        EXPECT_NE(line.rfind("delete ", 0), 0u) << line;
    }
    // The operations themselves are recorded once each.
    EXPECT_EQ(countOf("CDDEnumeratorSet::Add(1)"), 20);
    EXPECT_TRUE(has("CDDBitEnumeratorSet::Add(2)"));
    EXPECT_TRUE(has("CDDMemberSet::Add(\"m\")"));
    EXPECT_TRUE(has("CDDMenuItemList::Add(-1,0)"));
    EXPECT_TRUE(has("CDDMenuItemList::Add(0,0)"));
    EXPECT_TRUE(has("CDDTransactionSet::Insert(1)"));
    EXPECT_TRUE(has("CDDCommand::putBlock(def(7))"));
}

TEST_F(Trace, EveryTracedConstructionHasItsDeletion) {
    {
        CDDVariable v(def(1));
        // setTypeInfo and setPostEditActions take over the heap objects, which must be deleted
        // along with v.
        v.setTypeInfo(new CDDType(DD_TYPE_INTEGER));
        v.setPostEditActions(new CDDDefinitionList);
        v.getTypeInfo()->getDedicatedValues()->Add(CDDDedicatedValue(CDDCommonVariant(1)));
        CDDMenu menu(def(2, "m", DD_KIND_MENU));
        menu.setMenuItems(new CDDMenuItemList);
        menu.getMenuItems()->Add(CDDMenuItem(def(3)), -1, 0);
        CDDCollection col(def(3, "c", DD_KIND_COLLECTION));
        col.setMemberSet(new CDDMemberSet);
        col.getMemberSet()->Add(CDDMember("a"));
        CVBCollection locals;
        locals.Add("k", CDDCommonVariant(2L));
        CDDTransactionRef ref(2, def(9, "cmd", DD_KIND_COMMAND));
        // A clone copies the variable's parts, and those copies must also be freed when the block
        // ends.
        std::unique_ptr<CDDObject> copy(v.clone());
    }
    for (const char* cls : {"CDDType", "CDDDefinitionList", "CDDDedicatedValue", "CDDMenuItemList", "CDDMenuItem",
                            "CDDMemberSet", "CDDMember", "CVBCollection", "CDDTransactionRef"}) {
        SCOPED_TRACE(cls);
        // The "(" after the class name keeps "new CDDMember(" from also counting "new
        // CDDMemberSet(". countOf matches whole lines, so "delete CDDMember" does not match
        // "delete CDDMemberSet".
        const long made = countPrefix(std::string("new ") + cls + "(");
        EXPECT_GE(made, 1);
        EXPECT_EQ(countOf(std::string("delete ") + cls), made);
    }
    // Variant arguments are shown with their type name before the value, and definitions as
    // def(id).
    EXPECT_TRUE(has("new CDDDedicatedValue(int 1)"));
    EXPECT_TRUE(has("new CDDTransactionRef(2,def(9))"));
    EXPECT_TRUE(has("CVBCollection::Add(\"k\",long 2)"));
}

// Long arguments are traced by their low 32 bits read as a signed number.
TEST_F(Trace, RecordsArgumentsIn32BitMeaning) {
    CDDEnumerator e;
    CDDType type(DD_TYPE_BIT_ENUMERATED);
    CDDDataItem item;
    lines.clear();
    e.putValue(0x80000000L);
    type.putMaxBitEnumIndex(0x80000000L);
    // 0x1FFFFFFFF keeps only its low 32 bits, 0xFFFFFFFF, which reads as -1; 0xFFFFFFFF for the
    // mask gives -1 the same way.
    type.putMaxEnumIndex(0x1FFFFFFFFL);
    item.putMask(0xFFFFFFFFL);
    type.putDefaultValue(CDDCommonVariant(0x80000000L));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "CDDEnumerator::putValue(-2147483648)",
                         "CDDType::putMaxBitEnumIndex(-2147483648)",
                         "CDDType::putMaxEnumIndex(-1)",
                         "CDDDataItem::putMask(-1)",
                         "CDDType::putDefaultValue(long -2147483648)",
                     }));
}

TEST_F(Trace, NothingIsRecordedWithoutASink) {
    // Removes the sink that SetUp installed, so the calls below have nowhere to write.
    ddlib::setTrace(nullptr);
    EXPECT_EQ(ddlib::trace(), nullptr);
    {
        CDDVariable v(def(1));
        v.getClass()->putClassInfo(2, true);
        v.setPreReadActions(new CDDDefinitionList);
        CDDIndex index(1);
    }
    // Construction, calls and deletion made with no sink leave the fixture's vector untouched.
    EXPECT_TRUE(lines.empty());

    // The sink can be swapped at any time; lines go to the one installed.
    std::vector<std::string> other;
    // Swapping sinks takes effect for the next line; the construction and deletion of the index go
    // only to other.
    ddlib::setTrace(&other);
    { CDDIndex index(3); }
    ddlib::setTrace(&lines);
    // lines stays empty because nothing was written to it while other was installed.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(other, (std::vector<std::string>{"new CDDIndex(3)", "delete CDDIndex"}));
}

}  // namespace
