// The constant record from which the menu builder builds one menu.
//
// A record names only what the menu has.  A text pointer that is null means
// the menu lacks that attribute: no label (only the empty label is set), no
// help (no help call at all).  An action list pointer that is null means no
// such list is set.  Items depend on other variables' current values only
// through conditional blocks, whose conditions are the core's condition
// records (core/Condition.h).
//
// Records, their entry tables, blocks and conditions are constant data; the
// builder reads them and keeps nothing between requests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Condition.h"
#include "ddlib/ddlib.h"

// Where the access call stands in a build: before the label, right after
// the label (before the help), or after the last item.
enum MenuAccessPosition : std::uint8_t { ACCESS_FIRST, ACCESS_AFTER_LABEL, ACCESS_AFTER_ITEMS };

enum MenuItemKind : std::uint8_t {
    ITEM_DEFINITION,  // the item is made from an object's definition
    ITEM_MEMBER,      // the item shows a collection member
};

// The qualifications put on an item, in call order, each with true.
struct MenuQualifications {
    enumDDMenuItemQualificationType values[2];
    std::uint8_t count;
};

constexpr MenuQualifications kNoQualification = {{}, 0};
constexpr MenuQualifications kReadOnly = {{DD_QUALIFICATION_READ_ONLY}, 1};
constexpr MenuQualifications kHidden = {{DD_QUALIFICATION_HIDDEN}, 1};
constexpr MenuQualifications kHiddenReadOnly = {{DD_QUALIFICATION_HIDDEN, DD_QUALIFICATION_READ_ONLY}, 2};

// A test on current values: one comparison with an int constant, or the
// "or" of two, evaluated left to right.
using MenuCondition = DDCondition;

// One item of a menu.
struct MenuItemRecord {
    MenuItemKind kind;
    std::int16_t objectId;      // ITEM_DEFINITION: a variable, menu or method
    std::int16_t collectionId;  // ITEM_MEMBER: the collection
    const char* memberName;     // ITEM_MEMBER: the member's name in it
    MenuQualifications qualifications;
};

struct MenuBlock;

// An entry of a menu: an item, or, where `block` is set, a conditional block
// (the item is then unused).
struct MenuEntry {
    MenuItemRecord item;
    const MenuBlock* block;
};

// A run of entries, processed in order.
struct MenuEntries {
    const MenuEntry* list = nullptr;
    std::uint16_t count = 0;
};

// A conditional block: the condition is evaluated once; `thenEntries` are
// processed while it holds, `elseEntries` otherwise.  An else-if is an else
// branch that holds one further block.
struct MenuBlock {
    MenuCondition condition;
    MenuEntries thenEntries;
    MenuEntries elseEntries;
};

// One method of an action list; with `onlyWhen`, the method is added only
// while that test holds (the list itself is handed over in every case).
struct MenuAction {
    std::int16_t method;
    const MenuCondition* onlyWhen = nullptr;
};

struct MenuActionList {
    const MenuAction* actions;
    std::uint8_t count;
};

// The data of one menu.
struct MenuRecord {
    std::int16_t id;   // the menu's object identifier
    const char* name;  // the menu's object name
    enumDDAccessType access;
    MenuAccessPosition accessPosition = ACCESS_FIRST;
    // At most one of the two: a constant label, or the variable whose
    // current value, as text, is the label.
    const char* label = nullptr;
    std::int16_t labelVariable = 0;
    const char* help = nullptr;
    const MenuActionList* preReadActions = nullptr;
    const MenuActionList* preWriteActions = nullptr;
    const MenuActionList* postWriteActions = nullptr;
    MenuEntries entries = {};
};

// Shorthands for the record tables ------------------------------------------------

constexpr MenuEntry menuItem(int objectId, MenuQualifications qualifications = kNoQualification) {
    return {{ITEM_DEFINITION, static_cast<std::int16_t>(objectId), 0, nullptr, qualifications}, nullptr};
}

constexpr MenuEntry menuMember(int collectionId, const char* memberName,
                               MenuQualifications qualifications = kNoQualification) {
    return {{ITEM_MEMBER, 0, static_cast<std::int16_t>(collectionId), memberName, qualifications}, nullptr};
}

constexpr MenuEntry menuBlock(const MenuBlock& block) { return {{}, &block}; }

template <std::size_t N>
constexpr MenuEntries menuEntries(const MenuEntry (&entries)[N]) {
    static_assert(N <= 0xFFFF);
    return {entries, static_cast<std::uint16_t>(N)};
}

// A test of one comparison, or the "or" of two.
constexpr MenuCondition menuIf(DDComparison comparison) { return {{{{comparison}, 1}}, 1, false}; }
constexpr MenuCondition menuIfEither(DDComparison first, DDComparison second) {
    return {{{{first, second}, 2}}, 1, false};
}
