// The menu builder with small records: the order of its calls, label and
// help forms, action lists, conditional blocks and their reads, member
// items and what becomes of the objects that the host hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuTestHost.h"
#include "menus/MenuBuilder.h"

namespace {

using menutest::Defined;
using menutest::Recorder;
using Lines = std::vector<std::string>;

// The operations on the menu itself, in order.
Lines menuCalls(const Lines& lines) {
    // Recorder lines mix host calls, allocations and deletions with the calls on the menu. A line
    // is kept only when it starts with one of the two class prefixes, because rfind with position
    // 0 can match only at the start.
    Lines out;
    for (const std::string& line : lines)
        if (line.rfind("CDDMenu::", 0) == 0 || line.rfind("CDDObject::", 0) == 0) out.push_back(line);
    return out;
}

// The definitions of the menu's items, in order.
std::vector<long> itemIds(const CDDMenu& menu) {
    // Reads each listed item's definition id in list order. The item list must already exist,
    // which holds even for a menu with no entries.
    std::vector<long> ids;
    for (int i = 0; i < menu.menuItems()->count(); ++i) ids.push_back(menu.menuItems()->at(i).definition()->getID());
    return ids;
}

// Dereferences the list without a null check, so it suits only action lists that the record gives.
// An empty list yields an empty vector.
std::vector<long> actionIds(const CDDDefinitionList* list) {
    std::vector<long> ids;
    for (int i = 0; i < list->count(); ++i) ids.push_back(list->at(i).getID());
    return ids;
}

// Builds `record` into a copy of an existing menu.
std::unique_ptr<CDDMenu> build(Defined& d, const MenuRecord& record, int hostContext = 0) {
    // Every build goes into a fresh copy of the same menu object, whatever id the record carries.
    // buildMenu must return the menu it was given, and EXPECT_EQ lets the test go on when it does
    // not. Ownership of the menu passes back to the caller.
    auto menu = d.menu(ID_Bar_out_display);
    EXPECT_EQ(buildMenu(d.calc, hostContext, menu.get(), record), menu.get());
    return menu;
}

// One item is enough to make the builder fetch the item list again after setting it. That fetch
// shows up as the single getMenuItems call in the expected orders below.
constexpr MenuEntry kOneItem[] = {menuItem(ID_Page_reset)};

// Only putAccess moves between the three positions. The other calls keep one order: an empty label
// then the text, an empty help then the text, the item list set while still empty, one
// getMenuItems per added item, and putAttributesAvailable last. DD_ACCESS_OFFLINE is logged as 1
// here, while the online records in the next test log 0.
TEST(MenuBuilder, AccessStandsFirstAfterTheLabelOrAfterTheItems) {
    const struct {
        MenuAccessPosition position;
        Lines calls;
    } cases[] = {
        {ACCESS_FIRST,
         {"CDDMenu::putAccess(1)", "CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"L\")", "CDDMenu::putHelp(\"\")",
          "CDDMenu::putHelp(\"H\")", "CDDMenu::setMenuItems(0)", "CDDMenu::getMenuItems()",
          "CDDObject::putAttributesAvailable(true)"}},
        {ACCESS_AFTER_LABEL,
         {"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"L\")", "CDDMenu::putAccess(1)", "CDDMenu::putHelp(\"\")",
          "CDDMenu::putHelp(\"H\")", "CDDMenu::setMenuItems(0)", "CDDMenu::getMenuItems()",
          "CDDObject::putAttributesAvailable(true)"}},
        {ACCESS_AFTER_ITEMS,
         {"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"L\")", "CDDMenu::putHelp(\"\")", "CDDMenu::putHelp(\"H\")",
          "CDDMenu::setMenuItems(0)", "CDDMenu::getMenuItems()", "CDDMenu::putAccess(1)",
          "CDDObject::putAttributesAvailable(true)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const MenuRecord record = {.id = ID_Bar_out_display,
                                   .name = "Bar_out_display",
                                   .access = DD_ACCESS_OFFLINE,
                                   .accessPosition = c.position,
                                   .label = "L",
                                   .help = "H",
                                   .entries = menuEntries(kOneItem)};
        // A fresh Defined per case keeps the host's call log and the recorder's lines from
        // carrying over between positions.
        Defined d;
        Recorder r(d.host);
        auto menu = build(d, record);
        EXPECT_EQ(menuCalls(r.lines), c.calls);
        EXPECT_EQ(menu->access(), DD_ACCESS_OFFLINE);
        // A constant label with only definition items needs nothing from the host, so the host's
        // call log stays empty.
        EXPECT_TRUE(d.host.calls.empty());
    }
}

// Both blocks share one Defined. Only the first attaches a Recorder, so the second checks the
// stored label alone.
TEST(MenuBuilder, LabelNoneOrTextAndNoHelpMakeNoFurtherCalls) {
    Defined d;
    {
        // No label: one label call with the empty text; no help: no call.
        const MenuRecord record = {.id = 1, .name = "m", .access = DD_ACCESS_ONLINE};
        Recorder r(d.host);
        auto menu = build(d, record);
        // With no label text the builder still clears the label. With no help it makes no help
        // call at all, which leaves help() without a value.
        EXPECT_EQ(menuCalls(r.lines),
                  (Lines{"CDDMenu::putAccess(0)", "CDDMenu::putLabel(\"\")", "CDDMenu::setMenuItems(0)",
                         "CDDObject::putAttributesAvailable(true)"}));
        EXPECT_EQ(menu->label()->str(), "");
        EXPECT_FALSE(menu->help().has_value());
        // A menu without items still gets its (empty) list.
        ASSERT_NE(menu->menuItems(), nullptr);
        EXPECT_EQ(menu->menuItems()->count(), 0);
    }
    {
        // A label with its blanks and language marks goes as stored.
        const MenuRecord record = {.id = 1, .name = "m", .access = DD_ACCESS_ONLINE, .label = "A  |de|B "};
        // Double blanks, the |de| mark and the trailing blank are kept byte for byte, so the
        // builder neither trims nor splits language sections.
        auto menu = build(d, record);
        EXPECT_EQ(menu->label()->str(), "A  |de|B ");
    }
}

// With a label variable the builder first clears the label, then asks the registry for the
// variable's current value and writes that value as text as the second label. The value object
// stays alive until after putAttributesAvailable and is deleted only then. Ints and doubles become
// text, so 0 gives "0" and 2.5 gives "2.5", and texts keep their trailing blanks.
TEST(MenuBuilder, LabelFromAVariableIsItsValueAsTextReadBetweenTheLabelCalls) {
    const MenuRecord record = {.id = ID_Table_Main_Specialist,
                               .name = "Table_Main_Specialist",
                               .access = DD_ACCESS_OFFLINE,
                               .accessPosition = ACCESS_AFTER_LABEL,
                               .labelVariable = ID_phys_device_id};
    const struct {
        CDDCommonVariant value;
        std::string label;
    } cases[] = {
        {CDDCommonVariant("KLT 24          "), "KLT 24          "},
        {CDDCommonVariant(""), ""},
        {CDDCommonVariant(0), "0"},
        {CDDCommonVariant(2.5), "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Defined d;
        d.set(ID_phys_device_id, c.value);
        Recorder r(d.host);
        auto menu = build(d, record, 7);
        EXPECT_EQ(menu->label()->str(), c.label);
        // This compares every recorded line, not only the menu calls. The host reads, the item
        // list allocation before setMenuItems and the final deletion are all fixed in order.
        const Lines expected = {"CDDMenu::putLabel(\"\")",
                                "host getObjectRegistry",
                                "host getCurrentValue 69",
                                "CDDMenu::putLabel(\"" + c.label + "\")",
                                "CDDMenu::putAccess(1)",
                                "new CDDMenuItemList()",
                                "CDDMenu::setMenuItems(0)",
                                "CDDObject::putAttributesAvailable(true)",
                                "deleted value 69"};
        EXPECT_EQ(r.lines, expected);
        // Zero after the build shows that the value handed over for the label is no longer held.
        EXPECT_EQ(d.host.handedOut, 0);
    }
}

// kNotPressure holds when the calibration type is not 3. Pre-read pairs a conditional action with
// an unconditional one, pre-write has only the conditional one, and post-write has none. So at
// type 3 the pre-read list shrinks to one action, and the pre-write list is set empty rather than
// left out.
TEST(MenuBuilder, ActionListsKeepTheEntriesWhoseTestHoldsAndAreHandedOverEvenWhenEmpty) {
    static constexpr MenuCondition kNotPressure = menuIf(ddNe(ID_trans1_calibration_type, 3));
    static constexpr MenuAction kPreRead[] = {{ID_pre_read_download_variables, &kNotPressure},
                                              {ID_read_linearization_table}};
    static constexpr MenuAction kOnlyIfNotPressure[] = {{ID_pre_write_upload_variables, &kNotPressure}};
    static constexpr MenuAction kPostWrite[] = {{ID_post_write_upload_variables}};
    // The counts are written by hand and must equal the lengths of the arrays they go with.
    static constexpr MenuActionList kPreReadList = {kPreRead, 2};
    static constexpr MenuActionList kPreWriteList = {kOnlyIfNotPressure, 1};
    static constexpr MenuActionList kPostWriteList = {kPostWrite, 1};
    static constexpr MenuRecord kRecord = {.id = 1,
                                           .name = "m",
                                           .access = DD_ACCESS_ONLINE,
                                           .label = "L",
                                           .preReadActions = &kPreReadList,
                                           .preWriteActions = &kPreWriteList,
                                           .postWriteActions = &kPostWriteList};
    // Type 0 makes kNotPressure hold; type 3 makes it fail.
    for (int cal : {0, 3}) {
        SCOPED_TRACE(cal);
        Defined d;
        d.set(ID_trans1_calibration_type, CDDCommonVariant(cal));
        Recorder r(d.host);
        auto menu = build(d, kRecord);
        const bool pressure = cal == 3;
        const std::vector<long> preRead =
            pressure ? std::vector<long>{ID_read_linearization_table}
                     : std::vector<long>{ID_pre_read_download_variables, ID_read_linearization_table};
        const std::vector<long> preWrite =
            pressure ? std::vector<long>{} : std::vector<long>{ID_pre_write_upload_variables};
        EXPECT_EQ(actionIds(menu->preReadActions()), preRead);
        EXPECT_EQ(actionIds(menu->preWriteActions()), preWrite);
        EXPECT_EQ(actionIds(menu->postWriteActions()), std::vector<long>{ID_post_write_upload_variables});
        // In the order pre-read, pre-write, post-write, before the item list,
        // each test with a read of its own.
        const Lines calls = menuCalls(r.lines);
        // Each set call logs the number of kept actions, so a list whose only action was dropped
        // still appears, with 0.
        const Lines expected = {"CDDMenu::putAccess(0)",
                                "CDDMenu::putLabel(\"\")",
                                "CDDMenu::putLabel(\"L\")",
                                pressure ? "CDDMenu::setPreReadActions(1)" : "CDDMenu::setPreReadActions(2)",
                                pressure ? "CDDMenu::setPreWriteActions(0)" : "CDDMenu::setPreWriteActions(1)",
                                "CDDMenu::setPostWriteActions(1)",
                                "CDDMenu::setMenuItems(0)",
                                "CDDObject::putAttributesAvailable(true)"};
        EXPECT_EQ(calls, expected);
        // Both conditional actions share the same kNotPressure object, yet the variable is read
        // twice. Each test reads its value anew instead of reusing the first result.
        EXPECT_EQ(d.reads(), (std::vector<long>{ID_trans1_calibration_type, ID_trans1_calibration_type}));
        // No entries still means a non-null, empty item list.
        EXPECT_FALSE(menu->menuItems() == nullptr);
    }
}

// a; [if V1 == 1] b; [if V2 != 3] c [else] d [end] [else if V2 == 0 or
// V2 == 2] e [end]; f
constexpr MenuEntry kInnerThen[] = {menuItem(ID_Page_reset)};
// The structure in the comment above is built bottom up. The inner block chooses c or d, the
// else-if block offers e or nothing, and the outer block chooses between b plus the inner block
// and the else-if.
constexpr MenuEntry kInnerElse[] = {menuItem(ID_Tab_s_ident)};
constexpr MenuBlock kInner = {menuIf(ddNe(ID_trans1_calibration_type, 3)), menuEntries(kInnerThen),
                              menuEntries(kInnerElse)};
constexpr MenuEntry kOuterThen[] = {menuItem(ID_Tab_m_ident), menuBlock(kInner)};
constexpr MenuEntry kElseIfThen[] = {menuItem(ID_Tab_s_ident_device)};
// menuIfEither joins two comparisons with or. The empty braces give this block no else entries, so
// when neither comparison holds the block adds nothing.
constexpr MenuBlock kElseIf = {
    menuIfEither(ddEq(ID_trans1_calibration_type, 0), ddEq(ID_trans1_calibration_type, 2)),
    menuEntries(kElseIfThen),
    {}};
// An else-if is written as an else branch whose only entry is another block.
constexpr MenuEntry kOuterElse[] = {menuBlock(kElseIf)};
constexpr MenuBlock kOuter = {menuIf(ddEq(ID_phys_pa_select_v0h0, 1)), menuEntries(kOuterThen),
                              menuEntries(kOuterElse)};
constexpr MenuEntry kConditional[] = {menuItem(ID_Tab_s_ident_opunit), menuBlock(kOuter),
                                      menuItem(ID_Tab_m_ident_opunit)};
// a and f lie outside every block, so every build lists them whatever the values.
constexpr MenuRecord kConditionalRecord = {
    .id = 1, .name = "m", .access = DD_ACCESS_OFFLINE, .label = "L", .entries = menuEntries(kConditional)};

// The expected reads trace each path. V1 is read once for the outer test, and the then path reads
// V2 once for the inner test. The else-if reads V2 once when the first comparison of the or holds
// and twice when it fails, since the or stops at the first comparison that holds. For example, V1
// 7 and V2 5 fail every comparison and give the reads V1, V2, V2 with the items a and f.
TEST(MenuBuilder, BlocksWithElseElseIfAndOrReadEachComparisonReachedAnew) {
    // The name d is taken by the Defined below, hence dd for the inner else item.
    constexpr long a = ID_Tab_s_ident_opunit, b = ID_Tab_m_ident, c = ID_Page_reset, dd = ID_Tab_s_ident,
                   e = ID_Tab_s_ident_device, f = ID_Tab_m_ident_opunit;
    constexpr long V1 = ID_phys_pa_select_v0h0, V2 = ID_trans1_calibration_type;
    const struct {
        const char* name;
        CDDCommonVariant v1, v2;
        std::vector<long> items;
        std::vector<long> reads;
    } cases[] = {
        {"then, inner then", CDDCommonVariant(1), CDDCommonVariant(0), {a, b, c, f}, {V1, V2}},
        {"then, inner else", CDDCommonVariant(1), CDDCommonVariant(3), {a, b, dd, f}, {V1, V2}},
        {"else-if, first of the or holds", CDDCommonVariant(0), CDDCommonVariant(0), {a, e, f}, {V1, V2}},
        {"else-if, second of the or holds", CDDCommonVariant(0), CDDCommonVariant(2), {a, e, f}, {V1, V2, V2}},
        {"neither", CDDCommonVariant(7), CDDCommonVariant(5), {a, f}, {V1, V2, V2}},
        // Values that are not ints compare through the library: a double
        // equals the int of the same number, a text never equals a number.
        {"double 1.0", CDDCommonVariant(1.0), CDDCommonVariant(3.0), {a, b, dd, f}, {V1, V2}},
        {"double 2.0 in the or", CDDCommonVariant(0.0), CDDCommonVariant(2.0), {a, e, f}, {V1, V2, V2}},
        {"text \"1\"", CDDCommonVariant("1"), CDDCommonVariant("0"), {a, f}, {V1, V2, V2}},
        {"text \"3\" is not 3", CDDCommonVariant(1), CDDCommonVariant("3"), {a, b, c, f}, {V1, V2}},
    };
    // A text "1" fails V1 == 1, so the outer else runs, and "0" matches neither 0 nor 2. A text
    // "3" makes V2 != 3 hold, so c is chosen.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Defined d;
        d.set(V1, k.v1);
        d.set(V2, k.v2);
        auto menu = build(d, kConditionalRecord);
        EXPECT_EQ(itemIds(*menu), k.items);
        // d.reads() lists the variables read, in order. It therefore shows which comparisons were
        // reached, and that nothing is reused between them.
        EXPECT_EQ(d.reads(), k.reads);
        EXPECT_EQ(d.host.handedOut, 0);
    }
}

// answers supplies successive values for one variable. The first comparison of the or sees 1 and
// fails, while the second sees 2 and holds, which proves that the two comparisons read separately.
TEST(MenuBuilder, EveryComparisonAsksTheRegistryAnewAndKeepsItsValueUntilTheEnd) {
    Defined d;
    d.set(ID_phys_pa_select_v0h0, CDDCommonVariant(0));
    d.host.answers[ID_trans1_calibration_type] = {CDDCommonVariant(1), CDDCommonVariant(2)};
    Recorder r(d.host);
    auto menu = build(d, kConditionalRecord, 42);
    // The second reading decides the or.
    EXPECT_EQ(itemIds(*menu), (std::vector<long>{ID_Tab_s_ident_opunit, ID_Tab_s_ident_device, ID_Tab_m_ident_opunit}));
    Lines hostAndDeletions;
    for (const std::string& line : r.lines)
        if (line.rfind("host ", 0) == 0 || line.rfind("deleted ", 0) == 0) hostAndDeletions.push_back(line);
    // Each read is a registry request followed by the value request. The values are deleted only
    // after the build, in reverse order of reading, so the last value read goes first.
    EXPECT_EQ(hostAndDeletions,
              (Lines{"host getObjectRegistry", "host getCurrentValue 125", "host getObjectRegistry",
                     "host getCurrentValue 353", "host getObjectRegistry", "host getCurrentValue 353",
                     "deleted value 353", "deleted value 353", "deleted value 125"}));
}

// Each definition item is created with its definition, given its qualifications, added to the list
// fetched again through getMenuItems, and then deleted, so the list holds its own copy. The
// kReadOnly item logs qualification 1 and the kHidden item logs 3, which shows that
// kHiddenReadOnly puts hidden before read-only.
TEST(MenuBuilder, DefinitionItemsAreCopiedIntoTheListWithHiddenBeforeReadOnly) {
    static constexpr MenuEntry kItems[] = {menuItem(ID_trans1_calibration_type, kHiddenReadOnly),
                                           menuItem(ID_phys_tag_desc, kReadOnly), menuItem(ID_Page_reset, kHidden)};
    static constexpr MenuRecord kRecord = {
        .id = 1, .name = "m", .access = DD_ACCESS_OFFLINE, .label = "L", .entries = menuEntries(kItems)};
    Defined d;
    Recorder r(d.host);
    auto menu = build(d, kRecord);
    Lines items;
    for (const std::string& line : r.lines)
        if (line.find("CDDMenuItem") != std::string::npos || line == "CDDMenu::getMenuItems()") items.push_back(line);
    EXPECT_EQ(items, (Lines{"new CDDMenuItemList()", "new CDDMenuItem(def(353))",
                            "CDDMenuItem::putQualification(3,true)", "CDDMenuItem::putQualification(1,true)",
                            "CDDMenu::getMenuItems()", "CDDMenuItemList::Add(-1,-1)", "delete CDDMenuItem",
                            "new CDDMenuItem(def(55))", "CDDMenuItem::putQualification(1,true)",
                            "CDDMenu::getMenuItems()", "CDDMenuItemList::Add(-1,-1)", "delete CDDMenuItem",
                            "new CDDMenuItem(def(19))", "CDDMenuItem::putQualification(3,true)",
                            "CDDMenu::getMenuItems()", "CDDMenuItemList::Add(-1,-1)", "delete CDDMenuItem"}));
    // The listed copies outlive the builder's items.
    ASSERT_EQ(menu->menuItems()->count(), 3);
    // The copy keeps the definition's id and name, and it gets no description or help, unlike
    // member items.
    const CDDMenuItem& first = menu->menuItems()->at(0);
    EXPECT_EQ(first.definition()->getID(), ID_trans1_calibration_type);
    EXPECT_EQ(first.definition()->getName().str(), "trans1_calibration_type");
    EXPECT_EQ(first.qualifications(),
              (std::vector<std::pair<enumDDMenuItemQualificationType, bool>>{{DD_QUALIFICATION_HIDDEN, true},
                                                                             {DD_QUALIFICATION_READ_ONLY, true}}));
    EXPECT_FALSE(first.description().has_value());
    EXPECT_FALSE(first.help().has_value());
}

// A member item starts without a definition. The builder fetches a collection instance and the
// named member, takes the member's definition, then fetches a second instance to read the
// description and help from its member set, and deletes that second instance at once. The first
// instance and the member stay alive until after putAttributesAvailable. The help is put even when
// empty, so help() holds an empty text.
TEST(MenuBuilder, MemberItemTakesTheMembersVariableAndTextsAndDropsTheSecondInstanceAtOnce) {
    static constexpr MenuEntry kItems[] = {menuMember(ID_profil_par, "std_V0H0", kHiddenReadOnly),
                                           menuItem(ID_Page_reset)};
    static constexpr MenuRecord kRecord = {
        .id = 1, .name = "m", .access = DD_ACCESS_OFFLINE, .label = "L", .entries = menuEntries(kItems)};
    Defined d;
    Recorder r(d.host);
    auto menu = build(d, kRecord, 5);
    const Lines expected = {
        "new CDDMenuItem()",
        "host getObjectRegistry",
        "host getCollectionInstance 812",
        "host getObjectRegistry",
        "host getCollectionMember 812 std_V0H0",
        "CDDMenuItem::putDefinition(def(336))",
        "host getObjectRegistry",
        "host getCollectionInstance 812",
        "CDDCollection::getMemberSet()",
        "CDDMemberSet::getItem(\"std_V0H0\")",
        "CDDMenuItem::putDescription(\"V0H0   Measured value  |de|V0H0   Meßwert\")",
        "CDDMenuItem::putHelp(\"\")",
        "deleted collection 812",
        "CDDMenuItem::putQualification(3,true)",
        "CDDMenuItem::putQualification(1,true)",
        "CDDMenu::getMenuItems()",
        "CDDMenuItemList::Add(-1,-1)",
        "delete CDDMenuItem",
        "new CDDMenuItem(def(19))",
        "CDDMenu::getMenuItems()",
        "CDDMenuItemList::Add(-1,-1)",
        "delete CDDMenuItem",
        "CDDObject::putAttributesAvailable(true)",
        // What the lookup kept goes when the build ends, newest first.
        "deleted member std_V0H0",
        "deleted collection 812",
    };
    // The check starts at the first member item. The lines before it come from the label, the
    // access and the item list set-up.
    const auto from = std::find(r.lines.begin(), r.lines.end(), "new CDDMenuItem()");
    EXPECT_EQ(Lines(from, r.lines.end()), expected);
    const CDDMenuItem& item = menu->menuItems()->at(0);
    // The item's definition is the member's variable, not the collection named in the entry.
    EXPECT_EQ(item.definition()->getID(), ID_trans1_primary_value_value);
    EXPECT_EQ(item.description()->str(), "V0H0   Measured value  |de|V0H0   Meßwert");
    EXPECT_EQ(item.help()->str(), "");
    EXPECT_EQ(d.host.handedOut, 0);
}

// Each member item makes six host calls: three registry requests, followed in turn by the first
// instance, the member and the second instance. host.calls records them without the host prefix
// that Recorder lines carry.
TEST(MenuBuilder, MemberNamesAreLookedUpInTheCollectionNamedWithThem) {
    // actual_mode is a member of func1 and of func1_blank; the item takes
    // the description of the collection it names.
    static constexpr MenuEntry kItems[] = {menuMember(ID_func1_blank, "actual_mode"),
                                           menuMember(ID_profil_par, "std_V6H0")};
    static constexpr MenuRecord kRecord = {
        .id = 1, .name = "m", .access = DD_ACCESS_OFFLINE, .label = "L", .entries = menuEntries(kItems)};
    Defined d;
    auto menu = build(d, kRecord);
    EXPECT_EQ(itemIds(*menu), (std::vector<long>{ID_func1_AI_actual_mode, ID_phys_ident_number}));
    EXPECT_EQ(menu->menuItems()->at(0).description()->str(),
              "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual");
    EXPECT_EQ(menu->menuItems()->at(1).description()->str(), "V6H0   Ident Number");
    EXPECT_EQ(d.host.calls,
              (Lines{"getObjectRegistry", "getCollectionInstance 160", "getObjectRegistry",
                     "getCollectionMember 160 actual_mode", "getObjectRegistry", "getCollectionInstance 160",
                     "getObjectRegistry", "getCollectionInstance 812", "getObjectRegistry",
                     "getCollectionMember 812 std_V6H0", "getObjectRegistry", "getCollectionInstance 812"}));
}

TEST(MenuBuilder, AFailingHostCallPassesOnAndLeavesNothingHandedOverBehind) {
    // Every host call of a build with a read, a member item and an action
    // list fails in turn.  The failure reaches the caller, what the host
    // handed over is deleted, and the items added so far stay in the menu's
    // list.
    static constexpr MenuCondition kNotPressure = menuIf(ddNe(ID_trans1_calibration_type, 3));
    static constexpr MenuAction kPreRead[] = {{ID_pre_read_download_variables, &kNotPressure}};
    static constexpr MenuActionList kPreReadList = {kPreRead, 1};
    static constexpr MenuEntry kItems[] = {menuItem(ID_Page_reset), menuMember(ID_profil_par, "std_V3H6", kReadOnly),
                                           menuBlock(kOuter), menuMember(ID_func1_short, "alarm_sum")};
    static constexpr MenuRecord kRecord = {.id = 1,
                                           .name = "m",
                                           .access = DD_ACCESS_OFFLINE,
                                           .accessPosition = ACCESS_AFTER_ITEMS,
                                           .labelVariable = ID_phys_device_id,
                                           .preReadActions = &kPreReadList,
                                           .entries = menuEntries(kItems)};
    // A first build without failures counts the host calls. The label read and the action
    // condition take two each, the two member items take six each, and the block takes the
    // remaining four.
    Defined d;
    build(d, kRecord);
    const std::size_t callCount = d.host.calls.size();
    ASSERT_EQ(callCount, 20u);
    // failAt n makes the nth host call throw. A call count equal to n shows that the build stops
    // at the failure and makes no further host call.
    for (std::size_t n = 1; n <= callCount; ++n) {
        SCOPED_TRACE(n);
        d.host.calls.clear();
        d.host.failAt = static_cast<long>(n);
        auto menu = d.menu(ID_Bar_out_display);
        EXPECT_THROW(buildMenu(d.calc, 0, menu.get(), kRecord), menutest::HostFailure);
        EXPECT_EQ(d.host.calls.size(), n);
        EXPECT_EQ(d.host.handedOut, 0);
        // The access stands after the items here, so a build that fails anywhere never sets it.
        // The attributes are never marked available either.
        EXPECT_FALSE(menu->hasAttributesAvailable());
        EXPECT_FALSE(menu->access().has_value());
        // The first four host calls, for the label read and the pre-read condition, come before
        // the item list is made. From the fifth call on, the list exists and already holds
        // Page_reset, which needs no host call.
        if (menu->menuItems() != nullptr) {
            EXPECT_GE(n, 5u);
            EXPECT_EQ(menu->menuItems()->at(0).definition()->getID(), ID_Page_reset);
        }
    }
    // failAt 0 turns failure off. The full build lists Page_reset, the two members and one item
    // from the block.
    d.host.failAt = 0;
    auto menu = build(d, kRecord);
    EXPECT_EQ(menu->menuItems()->count(), 4);
    EXPECT_EQ(d.host.handedOut, 0);
}

}  // namespace
