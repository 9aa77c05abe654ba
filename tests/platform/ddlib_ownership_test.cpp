// Who owns what: put/Add/Insert copy, set adopts, getters hand out kept parts,
// objects deep-copy, and every class deletes through CDDBase.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ddlib/ddlib.h"

namespace {

// Shortcut for building a definition. Most checks compare only ids, so the name and kind default.
CDDDefinition def(long id, const char* name = "x", enumDDObjectKind kind = DD_KIND_VARIABLE) {
    return CDDDefinition(id, name, kind);
}

// A part that counts its own deletion; its clones are plain parts and do
// not count.
int g_freed = 0;
// Counted<T> takes T's constructors and raises g_freed when it is destroyed, so a test can tell
// whether an owner deleted the exact object it adopted. Marking the destructor override compiles
// only if T's destructor is virtual.
template <class T>
struct Counted : T {
    using T::T;
    ~Counted() override { ++g_freed; }
};

// ---------------------------------------------------------------------------
// set... adopts
// ---------------------------------------------------------------------------
struct AdoptCase {
    // One adoption setter, with owner and part types hidden behind CDDBase so a single loop can
    // run every case; the name feeds SCOPED_TRACE.
    const char* name;
    std::function<CDDBase*()> makeOwner;
    std::function<CDDBase*()> makePart;  // a Counted<> part
    // Hands the raw part to the owner, which adopts it.
    std::function<void(CDDBase&, CDDBase*)> set;
    // Returns what the owner holds, as the mutable and the const getter see it; both must give the
    // same pointer.
    std::function<const CDDBase*(CDDBase&)> get;  // the non-const getter when there is one
    std::function<const CDDBase*(const CDDBase&)> cget;
};

// Wraps typed factories, setter and getters into an AdoptCase. Each lambda static_casts the
// CDDBase back to Owner or Part, which matches the real types only because makeOwner and makePart
// of the same case create those classes.
template <class Owner, class Part>
AdoptCase adopt(const char* name, std::function<Owner*()> makeOwner, std::function<Part*()> makePart,
                void (Owner::*set)(Part*), std::function<const Part*(Owner&)> get,
                const Part* (Owner::*cget)() const) {
    // The member-function pointers are called with .* on the cast owner.
    return AdoptCase{
        name,
        [makeOwner] { return makeOwner(); },
        [makePart] { return makePart(); },
        [set](CDDBase& o, CDDBase* p) { (static_cast<Owner&>(o).*set)(static_cast<Part*>(p)); },
        [get](CDDBase& o) -> const CDDBase* { return get(static_cast<Owner&>(o)); },
        [cget](const CDDBase& o) -> const CDDBase* { return (static_cast<const Owner&>(o).*cget)(); },
    };
}

std::vector<AdoptCase> adoptCases() {
    using V = CDDVariable;
    using DL = CDDDefinitionList;
    using VS = CDDVariableDefinitionSet;
    // Each factory returns a new object on every call, so one case can make first, second and
    // third parts. Adoptable parts are Counted, owners are plain, and each owner gets a definition
    // of its own kind.
    auto variable = [] { return new CDDVariable(def(1)); };
    auto defList = [] { return new Counted<CDDDefinitionList>; };
    auto varSet = [] { return new Counted<CDDVariableDefinitionSet>; };
    auto menu = [] { return new CDDMenu(def(2, "m", DD_KIND_MENU)); };
    auto refresh = [] { return new CDDRefresh(def(3, "r", DD_KIND_REFRESH)); };
    auto transaction = [] { return new CDDTransaction(1); };
    auto command = [] { return new CDDCommand(def(4, "c", DD_KIND_COMMAND)); };
    auto dataItems = [] { return new Counted<CDDDataItemList>; };

    std::vector<AdoptCase> cases;
    cases.push_back(adopt<V, CDDType>(
        "CDDVariable::setTypeInfo", variable, [] { return new Counted<CDDType>(DD_TYPE_INTEGER); }, &V::setTypeInfo,
        [](V& v) -> const CDDType* { return v.getTypeInfo(); }, &V::typeInfo));
    // The five variable action setters share one getter, actions(which), so they are built in a
    // loop that pairs each setter with the enum selecting its list.
    struct ActionSetter {
        const char* name;
        void (V::*set)(DL*);
        enumDDActionList which;
    } actionSetters[] = {
        {"CDDVariable::setPreReadActions", &V::setPreReadActions, DD_PRE_READ},
        {"CDDVariable::setPostReadActions", &V::setPostReadActions, DD_POST_READ},
        {"CDDVariable::setPreWriteActions", &V::setPreWriteActions, DD_PRE_WRITE},
        {"CDDVariable::setPostWriteActions", &V::setPostWriteActions, DD_POST_WRITE},
        {"CDDVariable::setPostEditActions", &V::setPostEditActions, DD_POST_EDIT},
    };
    for (const auto& s : actionSetters) {
        // `which` and `setter` are copied into the lambdas, which outlive both the loop variable
        // and the local array.
        auto which = s.which;
        auto setter = s.set;
        cases.push_back(AdoptCase{
            s.name,
            variable,
            defList,
            [setter](CDDBase& o, CDDBase* p) { (static_cast<V&>(o).*setter)(static_cast<DL*>(p)); },
            [which](CDDBase& o) -> const CDDBase* { return static_cast<V&>(o).actions(which); },
            [which](const CDDBase& o) -> const CDDBase* { return static_cast<const V&>(o).actions(which); },
        });
    }
    // Request and reply share the transaction and list factories; each case uses its own setter
    // and getter pair.
    cases.push_back(adopt<CDDTransaction, CDDDataItemList>(
        "CDDTransaction::setRequest", transaction, dataItems, &CDDTransaction::setRequest,
        [](CDDTransaction& t) -> const CDDDataItemList* { return t.getRequest(); }, &CDDTransaction::request));
    cases.push_back(adopt<CDDTransaction, CDDDataItemList>(
        "CDDTransaction::setReply", transaction, dataItems, &CDDTransaction::setReply,
        [](CDDTransaction& t) -> const CDDDataItemList* { return t.getReply(); }, &CDDTransaction::reply));
    cases.push_back(adopt<CDDCommand, CDDIndex>(
        "CDDCommand::setIndex", command, [] { return new Counted<CDDIndex>(3); }, &CDDCommand::setIndex,
        [](CDDCommand& c) -> const CDDIndex* { return c.index(); }, &CDDCommand::index));
    cases.push_back(adopt<CDDCommand, CDDTransactionSet>(
        "CDDCommand::setTransactionSet", command, [] { return new Counted<CDDTransactionSet>; },
        &CDDCommand::setTransactionSet,
        [](CDDCommand& c) -> const CDDTransactionSet* { return c.getTransactionSet(); }, &CDDCommand::transactionSet));
    cases.push_back(adopt<CDDMenu, CDDMenuItemList>(
        "CDDMenu::setMenuItems", menu, [] { return new Counted<CDDMenuItemList>; }, &CDDMenu::setMenuItems,
        [](CDDMenu& m) -> const CDDMenuItemList* { return m.getMenuItems(); }, &CDDMenu::menuItems));
    cases.push_back(adopt<CDDMenu, DL>("CDDMenu::setPreReadActions", menu, defList, &CDDMenu::setPreReadActions,
                                       [](CDDMenu& m) -> const DL* { return m.preReadActions(); },
                                       &CDDMenu::preReadActions));
    cases.push_back(adopt<CDDMenu, DL>("CDDMenu::setPreWriteActions", menu, defList, &CDDMenu::setPreWriteActions,
                                       [](CDDMenu& m) -> const DL* { return m.preWriteActions(); },
                                       &CDDMenu::preWriteActions));
    cases.push_back(adopt<CDDMenu, DL>("CDDMenu::setPostWriteActions", menu, defList, &CDDMenu::setPostWriteActions,
                                       [](CDDMenu& m) -> const DL* { return m.postWriteActions(); },
                                       &CDDMenu::postWriteActions));
    // Unit and refresh both adopt CDDVariableDefinitionSet parts; refresh has two such slots,
    // reread and changed.
    cases.push_back(adopt<CDDUnit, VS>(
        "CDDUnit::setReread", [] { return new CDDUnit(def(5, "u", DD_KIND_UNIT)); }, varSet, &CDDUnit::setReread,
        [](CDDUnit& u) -> const VS* { return u.getReread(); }, &CDDUnit::reread));
    cases.push_back(adopt<CDDRefresh, VS>("CDDRefresh::setReread", refresh, varSet, &CDDRefresh::setReread,
                                          [](CDDRefresh& r) -> const VS* { return r.getReread(); },
                                          &CDDRefresh::reread));
    cases.push_back(adopt<CDDRefresh, VS>("CDDRefresh::setChanged", refresh, varSet, &CDDRefresh::setChanged,
                                          [](CDDRefresh& r) -> const VS* { return r.getChanged(); },
                                          &CDDRefresh::changed));
    cases.push_back(adopt<CDDCollection, CDDMemberSet>(
        "CDDCollection::setMemberSet", [] { return new CDDCollection(def(6, "col", DD_KIND_COLLECTION)); },
        [] { return new Counted<CDDMemberSet>; }, &CDDCollection::setMemberSet,
        [](CDDCollection& c) -> const CDDMemberSet* { return c.getMemberSet(); }, &CDDCollection::memberSet));
    return cases;
}

TEST(Ownership, SetAdoptsReplacesAndFrees) {
    // For each case the steps are: empty, set, set the same part again, replace, set null, set
    // again, then delete the owner. g_freed goes 0, 0, 1, 2, 3 along the way.
    for (const auto& c : adoptCases()) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so the counts cover only this case's parts.
        g_freed = 0;
        // The owner is deleted through a CDDBase pointer, so its own destructor runs only if the
        // base destructor is virtual.
        std::unique_ptr<CDDBase> owner(c.makeOwner());
        EXPECT_EQ(c.cget(*owner), nullptr) << "nothing is held before the first set";

        // From here `first` belongs to the owner; the test never deletes it.
        CDDBase* first = c.makePart();
        c.set(*owner, first);
        EXPECT_EQ(c.get(*owner), first) << "the set object itself is held, not a copy";
        EXPECT_EQ(c.get(*owner), first) << "repeated gets give the same part";
        EXPECT_EQ(c.cget(*owner), first);
        EXPECT_EQ(g_freed, 0);

        // Setting the part already held keeps it.
        c.set(*owner, first);
        // Setting the pointer the owner already holds must not delete it, so the count stays 0 and
        // the held pointer stays valid.
        EXPECT_EQ(g_freed, 0);
        EXPECT_EQ(c.cget(*owner), first);

        CDDBase* second = c.makePart();
        c.set(*owner, second);
        // Replacing `first` with `second` deletes `first`: the count becomes 1.
        EXPECT_EQ(g_freed, 1) << "the replaced part is freed";
        EXPECT_EQ(c.cget(*owner), second);

        // Setting null frees what was held and leaves nothing.
        c.set(*owner, nullptr);
        EXPECT_EQ(g_freed, 2);
        EXPECT_EQ(c.cget(*owner), nullptr);

        CDDBase* third = c.makePart();
        c.set(*owner, third);
        // Destroying the owner deletes `third`, the third counted part: `first` went on
        // replacement and `second` on the null set.
        owner.reset();
        EXPECT_EQ(g_freed, 3) << "the owner frees its part";
    }
}

TEST(Ownership, CopiesOfAnOwnerHoldTheirOwnParts) {
    // A copy clones the adopted part; deleting either side frees only its own.
    for (const auto& c : adoptCases()) {
        SCOPED_TRACE(c.name);
        g_freed = 0;
        std::unique_ptr<CDDBase> owner(c.makeOwner());
        CDDBase* part = c.makePart();
        c.set(*owner, part);
        // cloneBase copies the owner through the base class; the copy's part must be a new object.
        std::unique_ptr<CDDBase> copy(owner->cloneBase());
        const CDDBase* copied = c.cget(*copy);
        ASSERT_NE(copied, nullptr);
        EXPECT_NE(copied, part);
        owner.reset();
        // Deleting the original frees only its own Counted part; the copy still reads its part at
        // the same address.
        EXPECT_EQ(g_freed, 1);
        EXPECT_EQ(c.cget(*copy), copied);
        // The copy's part is a plain clone, so deleting the copy leaves the counter at 1.
        copy.reset();
        EXPECT_EQ(g_freed, 1) << "the clone is a plain part";
    }
}

// ---------------------------------------------------------------------------
// Getters hand out kept parts
// ---------------------------------------------------------------------------
TEST(Ownership, GettersReturnThePartTheOwnerKeeps) {
    CDDVariable v(def(1));
    // getClass returns the class info the variable keeps, not a copy, so putClassInfo through it
    // shows in classInfo(), and classInfo() refers to that same object.
    CDDVariableClass* cls = v.getClass();
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(v.getClass(), cls);
    cls->putClassInfo(DD_CLASS_DYNAMIC, true);
    EXPECT_TRUE(v.classInfo().getClassInfo(DD_CLASS_DYNAMIC));
    EXPECT_EQ(&v.classInfo(), cls);

    // The method's class info works the same way, with DD_METHOD_CLASS_14 as the flag.
    CDDMethod m(def(2, "m", DD_KIND_METHOD));
    CDDMethodClass* mcls = m.getClass();
    ASSERT_NE(mcls, nullptr);
    EXPECT_EQ(m.getClass(), mcls);
    mcls->putClassInfo(DD_METHOD_CLASS_14, true);
    EXPECT_TRUE(m.classInfo().getClassInfo(DD_METHOD_CLASS_14));

    CDDType t(DD_TYPE_ENUMERATED);
    // The type keeps its enumerator, bit-enumerator and dedicated-value sets. Each getter returns
    // the same pointer on every call, and each const accessor refers to that same object, so an
    // Add through the pointer shows in enumerators().
    CDDEnumeratorSet* enums = t.getEnumeratorSet();
    EXPECT_EQ(t.getEnumeratorSet(), enums);
    EXPECT_EQ(&t.enumerators(), enums);
    CDDEnumerator e;
    e.putValue(4);
    enums->Add(e);
    EXPECT_EQ(t.enumerators().count(), 1);
    CDDBitEnumeratorSet* bits = t.getBitEnumeratorSet();
    EXPECT_EQ(t.getBitEnumeratorSet(), bits);
    EXPECT_EQ(&t.bitEnumerators(), bits);
    CDDDedicatedValueSet* dedicated = t.getDedicatedValues();
    EXPECT_EQ(t.getDedicatedValues(), dedicated);
    EXPECT_EQ(&t.dedicatedValues(), dedicated);

    CDDDataItem item;
    // The data item's reference is a kept part too: a definition put through the pointer is read
    // back through reference().
    CDDReference* ref = item.getReference();
    EXPECT_EQ(item.getReference(), ref);
    ref->putDefinition(def(9));
    ASSERT_NE(item.reference().definition(), nullptr);
    EXPECT_EQ(item.reference().definition()->getID(), 9);

    CDDDefinition d(7, "meth", DD_KIND_METHOD);
    // The parameter list is kept by the definition. getBegin() is null while the list is empty and
    // points at the first element after an Add.
    CDDNamedVariantList* params = d.getNamedParameters();
    EXPECT_EQ(d.getNamedParameters(), params);
    EXPECT_EQ(params->getBegin(), nullptr);
    params->Add(CDDNamedVariant("p", CDDCommonVariant(3)));
    EXPECT_EQ(d.namedParameters().count(), 1);
    EXPECT_EQ(params->getBegin(), params->getBegin());
    EXPECT_EQ(params->getBegin()->getName().str(), "p");

    // Through the CDDObject base, getDefinition() and getcDefinition() reach the same kept
    // definition.
    CDDObject* obj = &v;
    EXPECT_EQ(obj->getDefinition(), obj->getDefinition());
    EXPECT_EQ(obj->getDefinition(), &obj->getcDefinition());
}

TEST(Ownership, MemberSetGetItemFindsByExactBytes) {
    // getItem compares names byte for byte. Two names that differ only in case are both kept and
    // each is found at its own index; an upper-case, shorter or empty name finds nothing.
    CDDMemberSet set;
    set.Add(CDDMember("Abc"));
    set.Add(CDDMember("abc"));
    set.Add(CDDMember("\xE4\xF6"));
    CDDMember* lower = set.getItem("abc");
    ASSERT_NE(lower, nullptr);
    // The result points into the set: index 1, the second Add.
    EXPECT_EQ(lower, &set.at(1));
    EXPECT_EQ(set.getItem("abc"), lower);
    EXPECT_EQ(set.getItem("Abc"), &set.at(0));
    EXPECT_EQ(set.getItem("\xE4\xF6"), &set.at(2));
    EXPECT_EQ(set.getItem("ABC"), nullptr);
    // "ab" is a prefix of "abc" but is not found, so the whole name has to match.
    EXPECT_EQ(set.getItem("ab"), nullptr);
    EXPECT_EQ(set.getItem(""), nullptr);
    // The found member is the set's own.
    lower->putDescription("changed");
    EXPECT_EQ(set.at(1).getDescription().str(), "changed");
}

// ---------------------------------------------------------------------------
// Add, Insert and put... copy
// ---------------------------------------------------------------------------
TEST(Ownership, AddAndInsertCopy) {
    // Every original is changed and then deleted; the receiver must still
    // read what it was given (ASan sees any kept pointer).
    auto d = std::make_unique<CDDDefinition>(11, "first", DD_KIND_METHOD);
    // The parameter gives the definition a list of its own, so a receiver that shared that list
    // would show it after `d` is deleted.
    d->getNamedParameters()->Add(CDDNamedVariant("arg", CDDCommonVariant(1)));
    CDDDefinitionList list;
    // A position of -1 appends, as AddPositionInsertsBeforeOrAppends shows.
    list.Add(*d, -1, 0);
    CDDDefinitionSet set;
    set.Insert(*d);
    CDDVariableDefinitionSet vset;
    vset.Insert(*d);
    *d = CDDDefinition(12, "other", DD_KIND_VARIABLE);
    // The original is overwritten and then freed; a receiver that kept a pointer to it would read
    // id 12 or freed memory instead of id 11.
    d.reset();
    // Each of the three containers must hold its own copy at index 0, with the values from before
    // the overwrite.
    for (const CDDDefinition* got : {&list.at(0), &set.at(0), &vset.at(0)}) {
        EXPECT_EQ(got->getID(), 11);
        EXPECT_EQ(got->getName().str(), "first");
        EXPECT_EQ(got->getKind(), DD_KIND_METHOD);
        EXPECT_EQ(got->namedParameters().count(), 1);
    }

    auto e = std::make_unique<CDDEnumerator>();
    e->putValue(3);
    e->putDescription("three");
    CDDEnumeratorSet enums;
    enums.Add(*e);
    // The enumerator is changed after the Add and then deleted; the set keeps value 3 and "three".
    e->putDescription("changed");
    e->putValue(4);
    e.reset();
    EXPECT_EQ(enums.at(0).getValue(), 3);
    EXPECT_EQ(enums.at(0).getDescription().str(), "three");

    auto b = std::make_unique<CDDBitEnumerator>(0x4L);
    // The method is a definition stored by value, so replacing it on the original leaves id 20 in
    // the set's copy.
    b->putMethod(def(20, "meth", DD_KIND_METHOD));
    CDDBitEnumeratorSet bits;
    bits.Add(*b);
    b->putMethod(def(21, "other", DD_KIND_METHOD));
    b.reset();
    ASSERT_NE(bits.at(0).getMethod(), nullptr);
    EXPECT_EQ(bits.at(0).getMethod()->getID(), 20);

    auto dv = std::make_unique<CDDDedicatedValue>(CDDCommonVariant(2.5));
    dv->putDescription("half");
    CDDDedicatedValueSet dvs;
    dvs.Add(*dv);
    // Only the description changes here; both the value and the description must be the ones given
    // to Add.
    dv->putDescription("changed");
    dv.reset();
    EXPECT_EQ(dvs.at(0).getValue(), CDDCommonVariant(2.5));
    EXPECT_EQ(dvs.at(0).getDescription().str(), "half");

    auto item = std::make_unique<CDDDataItem>();
    // Both the mask and the definition inside the item's reference are copied; the later changes
    // on the original must not show.
    item->putMask(0xF0);
    item->getReference()->putDefinition(def(30));
    CDDDataItemList items;
    items.Add(*item, -1, 0);
    item->putMask(1);
    item->getReference()->putDefinition(def(31));
    item.reset();
    EXPECT_EQ(*items.at(0).mask(), 0xF0);
    EXPECT_EQ(items.at(0).reference().definition()->getID(), 30);

    auto mi = std::make_unique<CDDMenuItem>(def(40));
    mi->putQualification(DD_QUALIFICATION_HIDDEN, true);
    CDDMenuItemList menuItems;
    menuItems.Add(*mi, -1, 0);
    // The flag is turned off on the original after the Add; the copy keeps one qualification with
    // its flag true.
    mi->putQualification(DD_QUALIFICATION_HIDDEN, false);
    mi->putDefinition(def(41));
    mi.reset();
    EXPECT_EQ(menuItems.at(0).definition()->getID(), 40);
    ASSERT_EQ(menuItems.at(0).qualifications().size(), 1u);
    // qualifications() holds pairs, and .second is the flag that was given to putQualification.
    EXPECT_TRUE(menuItems.at(0).qualifications()[0].second);

    auto member = std::make_unique<CDDMember>("m1");
    member->putDescription("first");
    CDDMemberSet members;
    // Add copies the member; the later description change on the original does not reach the set.
    members.Add(*member);
    member->putDescription("changed");
    member.reset();
    EXPECT_EQ(members.at(0).getDescription().str(), "first");

    auto named = std::make_unique<CDDNamedVariant>("n", CDDCommonVariant("v"));
    CDDNamedVariantList namedList;
    // The list keeps its own copy: getBegin() and at(0) both read the name and value from before
    // the overwrite.
    namedList.Add(*named);
    *named = CDDNamedVariant("z", CDDCommonVariant(1));
    named.reset();
    EXPECT_EQ(namedList.getBegin()->getName().str(), "n");
    EXPECT_EQ(namedList.at(0).getString().str(), "v");

    auto key = std::make_unique<CStrPP>("key");
    auto value = std::make_unique<CDDCommonVariant>("value");
    CVBCollection locals;
    // Add takes a key and a value and copies both; keyAt and valueAt read them by index.
    locals.Add(*key, *value);
    *key = "other";
    *value = CDDCommonVariant(5);
    key.reset();
    value.reset();
    EXPECT_EQ(locals.keyAt(0).str(), "key");
    EXPECT_EQ(locals.valueAt(0).getString().str(), "value");
}

TEST(Ownership, TransactionInsertCopiesDeeply) {
    // A transaction's adopted lists are cloned into the set.
    auto t = std::make_unique<CDDTransaction>(2);
    auto* request = new CDDDataItemList;
    CDDDataItem item;
    item.putMask(0x0F);
    request->Add(item, -1, 0);
    t->setRequest(request);
    CDDTransactionSet set;
    set.Insert(*t);
    ASSERT_EQ(set.count(), 1);
    const CDDDataItemList* copied = set.at(0).request();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, request);

    // Growing the original's list and giving it a reply after the Insert must not reach the set's
    // copy: the count stays 1 and the reply stays null.
    t->getRequest()->Add(item, -1, 0);
    t->setReply(new CDDDataItemList);
    t.reset();  // frees `request`
    EXPECT_EQ(set.at(0).getNumber(), 2);
    EXPECT_EQ(set.at(0).request()->count(), 1);
    EXPECT_EQ(*set.at(0).request()->at(0).mask(), 0x0F);
    EXPECT_EQ(set.at(0).reply(), nullptr);
}

TEST(Ownership, PutCopies) {
    auto block = std::make_unique<CDDBlock>(def(50, "blk", DD_KIND_BLOCK), DD_BLOCK_KIND_0);
    block->putNumber(3);
    CDDCommand cmd(def(51, "cmd", DD_KIND_COMMAND));
    // putBlock stores a copy, so cmd.block() differs from `block` and keeps number 3 after the
    // original is changed and deleted.
    cmd.putBlock(*block);
    ASSERT_NE(cmd.block(), nullptr);
    EXPECT_NE(cmd.block(), block.get());
    block->putNumber(4);
    block.reset();
    EXPECT_EQ(*cmd.block()->number(), 3);
    EXPECT_EQ(cmd.block()->getcDefinition().getID(), 50);
    // A second put replaces the first block.
    cmd.putBlock(CDDBlock(def(52, "blk2", DD_KIND_BLOCK), DD_BLOCK_KIND_0));
    EXPECT_EQ(cmd.block()->getcDefinition().getID(), 52);

    // One definition is put into five different owners. After the original is overwritten and
    // freed, each owner still reads id 60 and its name, so each keeps a copy of its own.
    auto d = std::make_unique<CDDDefinition>(60, "unit var", DD_KIND_VARIABLE);
    CDDUnit unit(def(61, "u", DD_KIND_UNIT));
    unit.putUnit(*d);
    CDDReference ref;
    ref.putDefinition(*d);
    CDDMenuItem mi;
    mi.putDefinition(*d);
    CDDMember member("m");
    member.putDefinition(*d);
    CDDBitEnumerator bit(1);
    bit.putMethod(*d);
    *d = def(62);
    d.reset();
    for (const CDDDefinition* got :
         {unit.unit(), ref.definition(), mi.definition(), member.definition(), bit.getMethod()}) {
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->getID(), 60);
        EXPECT_EQ(got->getName().str(), "unit var");
    }

    auto v = std::make_unique<CDDCommonVariant>("default");
    CDDType type(DD_TYPE_STRING);
    // The default, min, max and constant values all take copies of the variant; index 0 is the
    // range slot used here.
    type.putDefaultValue(*v);
    type.putMinValues(0, *v);
    type.putMaxValues(0, *v);
    CDDDataItem item;
    item.putConstantValue(*v);
    *v = CDDCommonVariant(1);
    v.reset();
    EXPECT_EQ(type.defaultValue()->getString().str(), "default");
    EXPECT_EQ(type.minValues().at(0).getString().str(), "default");
    EXPECT_EQ(type.maxValues().at(0).getString().str(), "default");
    EXPECT_EQ(item.constantValue()->getString().str(), "default");

    auto text = std::make_unique<CStrPP>("label");
    CDDVariable var(def(70));
    // The label is copied; the later change on the original and its deletion leave "label".
    var.putLabel(*text);
    *text = "changed";
    text.reset();
    EXPECT_EQ(var.label()->str(), "label");
}

TEST(Ownership, PutRangeValuesKeepsOnePerIndex) {
    CDDType type(DD_TYPE_INTEGER);
    // Range values are stored per index. The second put at index 1 replaces 10 with 20, and index
    // 0, put later, is still read at at(0), so two indexes give size 2 for minValues.
    type.putMinValues(1, CDDCommonVariant(10));
    type.putMinValues(0, CDDCommonVariant(0));
    type.putMinValues(1, CDDCommonVariant(20));
    type.putMaxValues(0, CDDCommonVariant(100));
    ASSERT_EQ(type.minValues().size(), 2u);
    EXPECT_EQ(type.minValues().at(0), CDDCommonVariant(0));
    EXPECT_EQ(type.minValues().at(1), CDDCommonVariant(20));
    ASSERT_EQ(type.maxValues().size(), 1u);
    EXPECT_EQ(type.maxValues().at(0), CDDCommonVariant(100));
}

// ---------------------------------------------------------------------------
// Position in lists
// ---------------------------------------------------------------------------
TEST(Ownership, AddPositionInsertsBeforeOrAppends) {
    // Position table: -1 appends, 0 to 2 insert before that index, and 3 (the count) or 100
    // (beyond it) append. For example, 1 into {1, 2, 3} gives {1, 9, 2, 3}. The last argument is
    // 77 every time and does not change the order in these checks.
    struct Case {
        long position;
        std::vector<long> expected;
    } cases[] = {
        {-1, {1, 2, 3, 9}}, {0, {9, 1, 2, 3}}, {1, {1, 9, 2, 3}}, {2, {1, 2, 9, 3}}, {3, {1, 2, 3, 9}}, {100, {1, 2, 3, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        CDDDefinitionList defs;
        CDDDataItemList items;
        CDDMenuItemList menuItems;
        for (long id : {1L, 2L, 3L}) {
            defs.Add(def(id), -1, 0);
            // A data item is identified by its mask and a menu item by its definition id, so all
            // three lists give comparable id vectors.
            CDDDataItem item;
            item.putMask(id);
            items.Add(item, -1, 0);
            menuItems.Add(CDDMenuItem(def(id)), -1, 0);
        }
        defs.Add(def(9), c.position, 77);
        CDDDataItem item;
        item.putMask(9);
        items.Add(item, c.position, 77);
        menuItems.Add(CDDMenuItem(def(9)), c.position, 77);

        std::vector<long> gotDefs, gotItems, gotMenu;
        for (int i = 0; i < defs.count(); ++i) gotDefs.push_back(defs.at(i).getID());
        for (int i = 0; i < items.count(); ++i) gotItems.push_back(*items.at(i).mask());
        for (int i = 0; i < menuItems.count(); ++i) gotMenu.push_back(menuItems.at(i).definition()->getID());
        EXPECT_EQ(gotDefs, c.expected);
        EXPECT_EQ(gotItems, c.expected);
        EXPECT_EQ(gotMenu, c.expected);
    }
}

TEST(Ownership, DefinitionSetKeepsOrderAndRepeats) {
    CDDVariableDefinitionSet set;
    // Insert neither sorts nor drops repeats: ids 5, 3, 5 and 1 stay in that order, with 5 twice.
    for (long id : {5L, 3L, 5L, 1L}) set.Insert(def(id));
    ASSERT_EQ(set.count(), 4);
    EXPECT_EQ(set.at(0).getID(), 5);
    EXPECT_EQ(set.at(1).getID(), 3);
    EXPECT_EQ(set.at(2).getID(), 5);
    EXPECT_EQ(set.at(3).getID(), 1);
}

// ---------------------------------------------------------------------------
// Deep copies
// ---------------------------------------------------------------------------
TEST(DeepCopy, VariableCopiesAreIndependent) {
    // The original holds a label, a class flag, an adopted enumerated type with one enumerator, a
    // one-entry pre-read list and an empty post-edit list. The `type` and `actions` pointers are
    // kept so the test can check the original still holds those same objects.
    CDDVariable original(def(100, "temp"));
    original.putLabel("Temperature");
    original.getClass()->putClassInfo(DD_CLASS_DYNAMIC, true);
    auto* type = new CDDType(DD_TYPE_ENUMERATED);
    CDDEnumerator e;
    e.putValue(1);
    type->getEnumeratorSet()->Add(e);
    original.setTypeInfo(type);
    auto* actions = new CDDDefinitionList;
    actions->Add(def(200, "act", DD_KIND_METHOD), -1, 0);
    original.setPreReadActions(actions);
    auto* postEdit = new CDDDefinitionList;
    original.setPostEditActions(postEdit);

    std::unique_ptr<CDDObject> cloned(original.clone());
    // clone() returns a CDDObject pointer; the typeid check comes first because the static_cast is
    // only right if the clone really is a CDDVariable.
    ASSERT_EQ(typeid(*cloned), typeid(CDDVariable));
    std::unique_ptr<CDDVariable> viaClone(static_cast<CDDVariable*>(cloned.release()));
    CDDVariable viaCopy(original);

    // The clone and the copy constructor are checked the same way.
    for (CDDVariable* copy : {viaClone.get(), &viaCopy}) {
        ASSERT_NE(copy->typeInfo(), nullptr);
        EXPECT_NE(copy->typeInfo(), original.typeInfo());
        EXPECT_NE(copy->actions(DD_PRE_READ), original.actions(DD_PRE_READ));
        // The empty post-edit list is cloned into a new object too, while the unset post-read slot
        // stays null.
        EXPECT_NE(copy->actions(DD_POST_EDIT), original.actions(DD_POST_EDIT));
        EXPECT_EQ(copy->actions(DD_POST_READ), nullptr);
        EXPECT_NE(&copy->classInfo(), &original.classInfo());
        EXPECT_EQ(copy->getcDefinition().getID(), 100);
        EXPECT_EQ(copy->typeInfo()->enumerators().count(), 1);
        EXPECT_EQ(copy->actions(DD_PRE_READ)->count(), 1);
        EXPECT_TRUE(copy->classInfo().getClassInfo(DD_CLASS_DYNAMIC));

        // Change the copy: the original keeps its state.
        copy->getTypeInfo()->getEnumeratorSet()->Add(e);
        copy->getTypeInfo()->putSize(4);
        copy->getClass()->putClassInfo(DD_CLASS_DYNAMIC, false);
        copy->putLabel("Other");
        copy->setPreReadActions(new CDDDefinitionList);
        copy->setTypeInfo(new CDDType(DD_TYPE_FLOAT));
    }
    // The original still points at the very objects it adopted.
    EXPECT_EQ(original.typeInfo(), type);
    EXPECT_EQ(original.typeInfo()->getType(), DD_TYPE_ENUMERATED);
    EXPECT_EQ(original.typeInfo()->enumerators().count(), 1);
    EXPECT_FALSE(original.typeInfo()->size().has_value());
    EXPECT_TRUE(original.classInfo().getClassInfo(DD_CLASS_DYNAMIC));
    EXPECT_EQ(original.label()->str(), "Temperature");
    EXPECT_EQ(original.actions(DD_PRE_READ), actions);
    EXPECT_EQ(actions->count(), 1);

    // The original's own parts are still its to replace.
    original.setPostEditActions(nullptr);
    // Clearing the original's post-edit list leaves viaCopy's own clone.
    EXPECT_NE(viaCopy.actions(DD_POST_EDIT), nullptr);
}

TEST(DeepCopy, AssignmentOfOwnersDeepCopies) {
    CDDTransaction a(1), b(2);
    auto* list = new CDDDataItemList;
    a.setRequest(list);
    b.setRequest(new CDDDataItemList);
    // Copy assignment clones a's list in place of b's own and copies the number as well.
    b = a;  // frees b's list, clones a's
    ASSERT_NE(b.request(), nullptr);
    EXPECT_NE(b.request(), list);
    EXPECT_EQ(b.getNumber(), 1);
    // Self-assignment must keep the held request list.
    b = b;
    EXPECT_NE(b.request(), nullptr);
}

TEST(DeepCopy, CommandMenuCollectionRefreshCopiesAreIndependent) {
    // The command's clone gets a new block, index and transaction set, and the transaction inside
    // the cloned set gets its own request list, so the copy is deep two levels down.
    CDDCommand cmd(def(1, "cmd", DD_KIND_COMMAND));
    cmd.putBlock(CDDBlock(def(2, "blk", DD_KIND_BLOCK), DD_BLOCK_KIND_0));
    cmd.setIndex(new CDDIndex(5));
    auto* transactions = new CDDTransactionSet;
    CDDTransaction t(0);
    t.setRequest(new CDDDataItemList);
    transactions->Insert(t);
    cmd.setTransactionSet(transactions);
    std::unique_ptr<CDDObject> cmdCopy(cmd.clone());
    auto& cc = static_cast<CDDCommand&>(*cmdCopy);
    EXPECT_NE(cc.block(), cmd.block());
    EXPECT_NE(cc.index(), cmd.index());
    EXPECT_EQ(cc.index()->getIndex(), 5);
    EXPECT_NE(cc.transactionSet(), cmd.transactionSet());
    EXPECT_NE(cc.transactionSet()->at(0).request(), cmd.transactionSet()->at(0).request());
    // Inserting into the clone's set leaves the original at count 1.
    cc.getTransactionSet()->Insert(t);
    EXPECT_EQ(cmd.transactionSet()->count(), 1);

    CDDMenu menu(def(3, "menu", DD_KIND_MENU));
    menu.setMenuItems(new CDDMenuItemList);
    menu.setPreWriteActions(new CDDDefinitionList);
    // The menu copy constructor gives new item and action lists; an item added to the copy does
    // not appear in the original.
    CDDMenu menuCopy(menu);
    menuCopy.getMenuItems()->Add(CDDMenuItem(def(4)), -1, 0);
    EXPECT_EQ(menu.menuItems()->count(), 0);
    EXPECT_NE(menuCopy.preWriteActions(), menu.preWriteActions());

    CDDCollection col(def(5, "col", DD_KIND_COLLECTION));
    col.setMemberSet(new CDDMemberSet);
    col.getMemberSet()->Add(CDDMember("a"));
    std::unique_ptr<CDDObject> colCopy(col.clone());
    // The member is found in the clone by name and given help; the original's member still has
    // none.
    static_cast<CDDCollection&>(*colCopy).getMemberSet()->getItem("a")->putHelp("help");
    EXPECT_FALSE(col.memberSet()->at(0).help().has_value());

    CDDRefresh refresh(def(6, "r", DD_KIND_REFRESH));
    refresh.setReread(new CDDVariableDefinitionSet);
    refresh.setChanged(new CDDVariableDefinitionSet);
    CDDRefresh refreshCopy(refresh);
    refreshCopy.getReread()->Insert(def(7));
    EXPECT_EQ(refresh.reread()->count(), 0);
    EXPECT_NE(refreshCopy.changed(), refresh.changed());
    // The changed set is cloned as its own class, CDDVariableDefinitionSet.
    EXPECT_EQ(typeid(*refreshCopy.getChanged()), typeid(CDDVariableDefinitionSet));
}

// ---------------------------------------------------------------------------
// One of each class, deleted through CDDBase
// ---------------------------------------------------------------------------
std::vector<std::unique_ptr<CDDBase>> oneOfEach() {
    // Builds one filled object of each class, with parts set so that cloning and deleting have
    // something to copy and free. `add` wraps each raw pointer in a unique_ptr at once, so from
    // then on `all` owns the object.
    std::vector<std::unique_ptr<CDDBase>> all;
    auto add = [&](CDDBase* p) { all.emplace_back(p); };
    const long arr[] = {1, 2, 3};

    // The long texts are meant to need heap storage, so copies and frees act on real buffers.
    add(new CStrPP("text with some length beyond small buffers........"));
    add(new CDDCommonVariant(arr, 3));
    add(new CDDNamedVariant("name", CDDCommonVariant("a long text value beyond small buffers.......")));
    auto* namedList = new CDDNamedVariantList;
    namedList->Add(CDDNamedVariant("n", CDDCommonVariant(1)));
    add(namedList);
    auto* locals = new CVBCollection;
    locals->Add("k", CDDCommonVariant("v"));
    add(locals);
    auto* d = new CDDDefinition(1, "definition", DD_KIND_METHOD);
    d->getNamedParameters()->Add(CDDNamedVariant("p", CDDCommonVariant(2.0)));
    add(d);
    auto* dl = new CDDDefinitionList;
    // The containers take copies of *d, so `d` itself stays owned only by `all`.
    dl->Add(*d, -1, 0);
    add(dl);
    auto* ds = new CDDDefinitionSet;
    ds->Insert(*d);
    add(ds);
    auto* vds = new CDDVariableDefinitionSet;
    vds->Insert(*d);
    add(vds);
    auto* vc = new CDDVariableClass;
    vc->putClassInfo(2, true);
    add(vc);
    add(new CDDMethodClass);
    auto* e = new CDDEnumerator;
    e->putDescription("enumerator description");
    add(e);
    auto* be = new CDDBitEnumerator(1);
    be->putMethod(*d);
    add(be);
    add(new CDDDedicatedValue(CDDCommonVariant("dedicated")));
    auto* es = new CDDEnumeratorSet;
    es->Add(*e);
    add(es);
    auto* bes = new CDDBitEnumeratorSet;
    bes->Add(*be);
    add(bes);
    auto* dvs = new CDDDedicatedValueSet;
    dvs->Add(CDDDedicatedValue(CDDCommonVariant(1)));
    add(dvs);
    auto* type = new CDDType(DD_TYPE_ENUMERATED);
    type->getEnumeratorSet()->Add(*e);
    type->putDefaultValue(CDDCommonVariant("default"));
    add(type);
    auto* var = new CDDVariable(*d);
    // Owners adopt clones made with cloneBase, not the listed objects, since each listed object is
    // already owned by `all`.
    var->setTypeInfo(static_cast<CDDType*>(type->cloneBase()));
    var->setPreReadActions(static_cast<CDDDefinitionList*>(dl->cloneBase()));
    var->putLabel("label");
    add(var);
    auto* ref = new CDDReference;
    ref->putDefinition(*d);
    add(ref);
    auto* item = new CDDDataItem;
    item->putConstantValue(CDDCommonVariant("constant"));
    add(item);
    auto* items = new CDDDataItemList;
    items->Add(*item, -1, 0);
    add(items);
    auto* tr = new CDDTransaction(1);
    tr->setRequest(static_cast<CDDDataItemList*>(items->cloneBase()));
    add(tr);
    auto* ts = new CDDTransactionSet;
    ts->Insert(*tr);
    add(ts);
    add(new CDDIndex(3));
    add(new CDDTransactionRef(1, *d));
    auto* cmd = new CDDCommand(def(2, "cmd", DD_KIND_COMMAND));
    cmd->putBlock(CDDBlock(def(3, "blk", DD_KIND_BLOCK), DD_BLOCK_KIND_0));
    cmd->setIndex(new CDDIndex(1));
    cmd->setTransactionSet(static_cast<CDDTransactionSet*>(ts->cloneBase()));
    add(cmd);
    auto* mi = new CDDMenuItem(*d);
    mi->putHelp("help");
    add(mi);
    auto* mil = new CDDMenuItemList;
    mil->Add(*mi, -1, 0);
    add(mil);
    auto* menu = new CDDMenu(def(4, "menu", DD_KIND_MENU));
    menu->setMenuItems(static_cast<CDDMenuItemList*>(mil->cloneBase()));
    menu->setPostWriteActions(new CDDDefinitionList);
    add(menu);
    auto* method = new CDDMethod(*d);
    method->putLabel("method");
    add(method);
    auto* unit = new CDDUnit(def(5, "unit", DD_KIND_UNIT));
    unit->setReread(new CDDVariableDefinitionSet);
    unit->putUnit(*d);
    add(unit);
    auto* refresh = new CDDRefresh(def(6, "refresh", DD_KIND_REFRESH));
    refresh->setChanged(static_cast<CDDVariableDefinitionSet*>(vds->cloneBase()));
    add(refresh);
    auto* member = new CDDMember("member");
    member->putDefinition(*d);
    add(member);
    auto* ms = new CDDMemberSet;
    ms->Add(*member);
    add(ms);
    auto* col = new CDDCollection(def(7, "col", DD_KIND_COLLECTION));
    col->setMemberSet(static_cast<CDDMemberSet*>(ms->cloneBase()));
    add(col);
    auto* block = new CDDBlock(def(8, "blk", DD_KIND_BLOCK), DD_BLOCK_KIND_0);
    block->putNumber(1);
    add(block);
    // The last eight classes are built from a definition alone.
    add(new CDDEditDisplay(*d));
    add(new CDDWriteAsOne(*d));
    add(new CDDArray(*d));
    add(new CDDItemArray(*d));
    add(new CDDConnection(*d));
    add(new CDDRecord(*d));
    add(new CDDVariableList(*d));
    add(new CDDResponseCodes(*d));
    return all;
}

TEST(Lifetime, EveryClassClonesToItsOwnClassAndDeletesThroughBase) {
    // Each object is cloned through the base pointer; the clone must be a new object of exactly
    // the same dynamic class.
    auto all = oneOfEach();
    std::vector<std::unique_ptr<CDDBase>> clones;
    for (const auto& p : all) {
        SCOPED_TRACE(typeid(*p).name());
        std::unique_ptr<CDDBase> c(p->cloneBase());
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c.get(), p.get());
        EXPECT_EQ(typeid(*c), typeid(*p)) << "clone must not slice";
        clones.push_back(std::move(c));
    }
    // Free originals first: the clones must not share anything with them.
    all.clear();
    for (auto& c : clones) {
        // Cloning a clone shows that clones are themselves complete objects of the same class.
        std::unique_ptr<CDDBase> again(c->cloneBase());
        EXPECT_EQ(typeid(*again), typeid(*c));
    }
    // Clearing deletes every clone through CDDBase.
    clones.clear();
}

}  // namespace
