// Moves of the value classes: they cannot fail (so that containers grow by
// moving), take the parts over, leave the source valid and empty, and are
// as silent in the trace as copies.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ddlib/ddlib.h"

namespace {

// The fold expression joins the four traits of every listed type with &&, so the constant is true
// only when each class can be move-constructed and move-assigned without throwing and still has
// its copy constructor and copy assignment. Declaring only a move constructor would delete the
// implicit copy constructor, and that would fail here too.
template <class... T>
constexpr bool nothrowMovable = ((std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T> &&
                                  std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) &&
                                 ...);
// This is checked at compile time, so a class whose move may throw stops the test build. Standard
// containers such as std::vector move elements on growth only when the move constructor is
// noexcept; otherwise they copy.
static_assert(nothrowMovable<CStrPP, CDDCommonVariant, CDDNamedVariant, CDDNamedVariantList, CVBCollection,
                             CDDDefinition, CDDDefinitionList, CDDDefinitionSet, CDDVariableDefinitionSet,
                             CDDEnumerator, CDDBitEnumerator, CDDDedicatedValue, CDDEnumeratorSet,
                             CDDBitEnumeratorSet, CDDDedicatedValueSet, CDDReference, CDDDataItem, CDDDataItemList,
                             CDDTransaction, CDDTransactionSet, CDDIndex, CDDTransactionRef, CDDMenuItem,
                             CDDMenuItemList, CDDMember, CDDMemberSet>,
              "every value class moves without failing and still copies");

// A text too long to be held inside the string object itself: a move that
// copied it would show as a new buffer.
const char* const kLong = "a text long enough to live on the heap";

// Builds a method definition that has both a heap-sized name and one named parameter, so a move
// has a text buffer and a list to take over. The default id 41 is what the checks expect on the
// target; id 7 is used for the object that is overwritten.
CDDDefinition definition(long id = 41) {
    CDDDefinition d(id, kLong, DD_KIND_METHOD);
    // The parameter is added through the getter, so it lands in the list the definition itself
    // keeps.
    d.getNamedParameters()->Add(CDDNamedVariant("argument", CDDCommonVariant(3)));
    return d;
}

// Checks a move construction and a move assignment (onto an object that
// held content of its own) of a copy of `full`: `check` sees the target and
// the moved-from source.
template <class T, class Check>
void checkMoves(const T& full, const T& other, Check check) {
    // Each half starts from a fresh copy, so `full` stays untouched and the lambda can compare the
    // target with it.
    T source(full);
    T constructed(std::move(source));
    check(constructed, source);
    T assignedFrom(full);
    // `assigned` starts with `other`'s content, so the move-assignment has to replace parts that
    // already exist instead of filling empty ones.
    T assigned(other);
    assigned = std::move(assignedFrom);
    check(assigned, assignedFrom);
}

TEST(Moves, TextsAndValuesTakeTheirContentAndLeaveEmptySources) {
    CStrPP text(kLong);
    // The heap buffer's address is recorded before the move. An equal pointer afterwards means the
    // buffer was handed over; a copy would give a new address.
    const char* buffer = text.ptr();
    CStrPP moved(std::move(text));
    EXPECT_EQ(moved.ptr(), buffer) << "the text is taken over, not copied";
    // The moved-from text has length 0. Assigning to it on the next line shows that it is still
    // usable as well as empty.
    EXPECT_EQ(text.Length(), 0);
    text = "usable again";
    EXPECT_STREQ(text.ptr(), "usable again");

    const long values[] = {1, 2, 3};
    // The five variants are a long text, an array of three longs, a double, a long and a bool.
    // Every source must come back as EMPTY with no text and no array left.
    for (const CDDCommonVariant& value : {CDDCommonVariant(kLong), CDDCommonVariant(values, 3), CDDCommonVariant(2.5),
                                          CDDCommonVariant(7L), CDDCommonVariant(true)}) {
        // The overwritten target is always a short text variant, so each kind is also
        // move-assigned over a text.
        checkMoves(value, CDDCommonVariant("held before"), [&](const CDDCommonVariant& target,
                                                               const CDDCommonVariant& source) {
            // Compared with `value`, which checkMoves never moved from because it copied it first.
            EXPECT_EQ(target.kind(), value.kind());
            EXPECT_TRUE(target == value);
            EXPECT_EQ(source.kind(), CDDCommonVariant::EMPTY);
            EXPECT_EQ(source.getString().Length(), 0);
            EXPECT_TRUE(source.getLongArray().empty());
        });
    }

    // The name and the value move together: the target reads the kLong name and int 5, and the
    // source loses both.
    checkMoves(CDDNamedVariant(kLong, CDDCommonVariant(5)), CDDNamedVariant("x", CDDCommonVariant(1)),
               [](const CDDNamedVariant& target, const CDDNamedVariant& source) {
                   EXPECT_STREQ(target.getName().ptr(), kLong);
                   EXPECT_EQ(target.getInt(), 5);
                   EXPECT_EQ(source.getName().Length(), 0);
                   EXPECT_EQ(source.kind(), CDDCommonVariant::EMPTY);
               });
}

TEST(Moves, AMovedFromDefinitionIsTheEmptyDefinition) {
    // The moved-from source must read like an empty definition: id 0, no name, kind
    // DD_KIND_VARIABLE and no parameters, whatever it held before.
    checkMoves(definition(), definition(7), [](const CDDDefinition& target, const CDDDefinition& source) {
        EXPECT_EQ(target.getID(), 41);
        EXPECT_STREQ(target.name().ptr(), kLong);
        EXPECT_EQ(target.getKind(), DD_KIND_METHOD);
        ASSERT_EQ(target.namedParameters().count(), 1);
        EXPECT_EQ(target.namedParameters().at(0).getInt(), 3);
        EXPECT_EQ(source.getID(), 0);
        EXPECT_EQ(source.name().Length(), 0);
        EXPECT_EQ(source.getKind(), DD_KIND_VARIABLE);
        EXPECT_EQ(source.namedParameters().count(), 0);
    });
}

// The parts that a move leaves behind are unset, as in a new object.
TEST(Moves, PartsChangeHandsAndTheSourceHasNoneLeft) {
    // Every optional part of the member is set (definition, description and help), so the source
    // checks cover the reset of each one.
    CDDMember member(kLong);
    member.putDefinition(definition());
    member.putDescription(kLong);
    member.putHelp("help");
    checkMoves(member, CDDMember("other"), [](const CDDMember& target, const CDDMember& source) {
        EXPECT_STREQ(target.name().ptr(), kLong);
        // The ASSERT stops this lambda before the next line reads through the pointer when no
        // definition arrived.
        ASSERT_NE(target.definition(), nullptr);
        EXPECT_EQ(target.definition()->getID(), 41);
        EXPECT_STREQ(target.description()->ptr(), kLong);
        EXPECT_STREQ(target.help()->ptr(), "help");
        EXPECT_EQ(source.name().Length(), 0);
        EXPECT_EQ(source.definition(), nullptr);
        // description() and help() give optional values here; has_value() being false means the
        // part is unset, which is more than an empty text.
        EXPECT_FALSE(source.description().has_value());
        EXPECT_FALSE(source.help().has_value());
    });

    // The menu item is moved onto a default-constructed one; qualifications() holds one entry for
    // the single putQualification call.
    CDDMenuItem item(definition());
    item.putDescription(kLong);
    item.putQualification(DD_QUALIFICATION_HIDDEN, true);
    checkMoves(item, CDDMenuItem(), [](const CDDMenuItem& target, const CDDMenuItem& source) {
        ASSERT_NE(target.definition(), nullptr);
        EXPECT_STREQ(target.description()->ptr(), kLong);
        EXPECT_EQ(target.qualifications().size(), 1u);
        EXPECT_EQ(source.definition(), nullptr);
        EXPECT_FALSE(source.description().has_value());
        EXPECT_FALSE(source.help().has_value());
        EXPECT_TRUE(source.qualifications().empty());
    });

    CDDEnumerator enumerator;
    enumerator.putValue(4);
    enumerator.putDescription(kLong);
    enumerator.putHelp("h");
    // A default enumerator is what the moved-from one must equal: value 0, empty description and
    // no help.
    checkMoves(enumerator, CDDEnumerator(), [](const CDDEnumerator& target, const CDDEnumerator& source) {
        EXPECT_EQ(target.getValue(), 4);
        EXPECT_STREQ(target.getDescription().ptr(), kLong);
        EXPECT_TRUE(target.hasHelp());
        EXPECT_EQ(source.getValue(), 0);
        EXPECT_EQ(source.getDescription().Length(), 0);
        EXPECT_FALSE(source.hasHelp());
    });

    CDDBitEnumerator bit(3);
    bit.putDescription(kLong);
    bit.putMethod(definition());
    // The bit number and the method definition move to the target. For the source, only the
    // description and the method are checked.
    checkMoves(bit, CDDBitEnumerator(0), [](const CDDBitEnumerator& target, const CDDBitEnumerator& source) {
        EXPECT_EQ(target.getBit(), 3);
        ASSERT_NE(target.getMethod(), nullptr);
        EXPECT_EQ(target.getMethod()->getID(), 41);
        EXPECT_EQ(source.getDescription().Length(), 0);
        EXPECT_EQ(source.getMethod(), nullptr);
    });

    // The data item combines an optional kind, a reference that the item keeps inside itself, an
    // optional mask and an optional constant. putDefinition through getReference() writes into
    // that kept reference, so the definition has to move with the item.
    CDDDataItem data;
    data.putKind(DD_ITEM_CONSTANT);
    data.getReference()->putDefinition(definition());
    data.putMask(0xF0);
    data.putConstantValue(CDDCommonVariant(kLong));
    checkMoves(data, CDDDataItem(), [](const CDDDataItem& target, const CDDDataItem& source) {
        EXPECT_EQ(target.kind(), DD_ITEM_CONSTANT);
        ASSERT_NE(target.reference().definition(), nullptr);
        EXPECT_EQ(*target.mask(), 0xF0);
        EXPECT_TRUE(*target.constantValue() == CDDCommonVariant(kLong));
        // The kind is unset after the move, as in a new CDDDataItem.
        EXPECT_FALSE(source.kind().has_value());
        EXPECT_EQ(source.reference().definition(), nullptr);
        EXPECT_FALSE(source.mask().has_value());
        EXPECT_FALSE(source.constantValue().has_value());
    });
}

// An adopted part belongs to one owner at a time: the move hands the same
// part over, and deleting both owners frees it once (the sanitizer build
// sees a second free).
TEST(Moves, AdoptedPartsMoveWithoutACopyAndAreFreedOnce) {
    // The list is allocated with new because setRequest adopts it; the test never deletes it
    // directly.
    auto* request = new CDDDataItemList;
    request->Add(CDDDataItem(), -1, -1);
    CDDTransaction transaction(2);
    transaction.setRequest(request);

    CDDTransaction moved(std::move(transaction));
    // The same pointer on the target shows the list was handed over rather than cloned.
    EXPECT_EQ(moved.request(), request);
    EXPECT_EQ(moved.getNumber(), 2);
    EXPECT_EQ(transaction.request(), nullptr);

    // `assigned` owns a reply list before the move. Afterwards reply() is null, so the target
    // takes the source's parts (here no reply) instead of keeping its own.
    CDDTransaction assigned(5);
    assigned.setReply(new CDDDataItemList);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.request(), request);
    EXPECT_EQ(assigned.reply(), nullptr);
    // Only `assigned` still holds `request` now. When the scope ends, `transaction`, `moved` and
    // `assigned` are destroyed and exactly one of them deletes the list.
    EXPECT_EQ(moved.request(), nullptr);

    CDDMemberSet members;
    members.Add(CDDMember("one"));
    // A moved-from set reports count 0 yet still accepts Add, as the next lines check.
    CDDMemberSet movedMembers(std::move(members));
    EXPECT_EQ(movedMembers.count(), 1);
    EXPECT_EQ(members.count(), 0);
    members.Add(CDDMember("two"));
    EXPECT_EQ(members.count(), 1);
}

// A set that grows moves the members it holds: their texts stay where they
// are.
TEST(Moves, ContainersGrowByMoving) {
    CDDMemberSet members;
    CDDMember first("first");
    // Only the first member's description is heap-sized, and its buffer address is taken after the
    // set already holds its copy.
    first.putDescription(kLong);
    members.Add(first);
    const char* buffer = members.at(0).description()->ptr();
    // One hundred more Adds make the set's storage grow while `first`'s copy is inside it.
    for (int i = 0; i < 100; ++i) members.Add(CDDMember("more"));
    // The same address means the element was moved into the new storage each time; a copy would
    // have allocated a new description buffer.
    EXPECT_EQ(members.at(0).description()->ptr(), buffer);
    EXPECT_STREQ(members.at(0).name().ptr(), "first");
}

// Moves leave no line, as copies do; the traced object logs its own
// deletion once, whether or not it was moved from.
TEST(Moves, AreSilentInTheTrace) {
    std::vector<std::string> trace;
    // Logging goes into `trace` until setTrace(nullptr) turns it off, which happens before the
    // vector is read or destroyed.
    ddlib::setTrace(&trace);
    {
        CDDMember member("m");
        CDDMember moved(std::move(member));
        CDDMember assigned("a");
        assigned = std::move(moved);
        CDDDefinitionList list;
        CDDDefinitionList movedList(std::move(list));
    }
    ddlib::setTrace(nullptr);
    // Five objects are created but only three "new" lines appear: one per construction from a name
    // or a default list, none for the two move constructions or the move assignment. Three deletes
    // are logged, and the list's line comes first because locals are destroyed in reverse order.
    EXPECT_EQ(trace, (std::vector<std::string>{"new CDDMember(\"m\")", "new CDDMember(\"a\")", "new CDDDefinitionList()",
                                               "delete CDDDefinitionList", "delete CDDMember", "delete CDDMember"}));
}

}  // namespace
