// The 163 menu records: properties of the data, the menus whose content
// follows current values, and spot checks of single menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MenuTestHost.h"
#include "ddhost/Render.h"
#include "menus/MenuBuilder.h"
#include "relations/RelationRecords.h"

namespace {

using menutest::Defined;
using menutest::Recorder;
using Names = std::vector<std::string>;

// Calls f(item) for every item of the entries, in every branch.
template <class F>
void forEachItem(const MenuEntries& entries, F&& f) {
    // Follows both branches of every block whatever the values, so the counts below take in every
    // item that any set of values could show.
    for (int i = 0; i < entries.count; ++i) {
        const MenuEntry& e = entries.list[i];
        if (e.block) {
            forEachItem(e.block->thenEntries, f);
            forEachItem(e.block->elseEntries, f);
        } else {
            f(e.item);
        }
    }
}

// Calls f(block) for every block of the entries, nested ones included.
template <class F>
void forEachBlock(const MenuEntries& entries, F&& f) {
    // Visits a block before the blocks nested in its then and else entries.
    for (int i = 0; i < entries.count; ++i)
        if (const MenuBlock* b = entries.list[i].block) {
            f(*b);
            forEachBlock(b->thenEntries, f);
            forEachBlock(b->elseEntries, f);
        }
}

// Scans every object id and keeps, in id order, the ids for which menuRecord finds a record.
// Non-menu ids give null.
std::vector<const MenuRecord*> allRecords() {
    std::vector<const MenuRecord*> records;
    for (long id = 1; id <= DD_OBJECT_COUNT; ++id)
        if (const MenuRecord* r = menuRecord(id)) records.push_back(r);
    return records;
}

// The id indexes kObjectTable directly, so callers pass only ids from the table's range.
enumDDObjectKind kindOf(long id) { return kObjectTable[id].kind; }

// Any qualification other than hidden is written RO, and the values are joined with commas. Hidden
// then read-only gives "H,RO"; no qualifications give an empty text.
std::string qualificationText(const MenuQualifications& q) {
    std::string text;
    for (int i = 0; i < q.count; ++i)
        text += std::string(text.empty() ? "" : ",") + (q.values[i] == DD_QUALIFICATION_HIDDEN ? "H" : "RO");
    return text;
}

Names itemNames(const CDDMenu& menu) {
    Names names;
    for (int i = 0; i < menu.menuItems()->count(); ++i)
        names.push_back(menu.menuItems()->at(i).definition()->getName().str());
    return names;
}

// A null list gives no names, the same as an empty list, so tests that must tell the two apart
// check the pointer as well.
Names actionNames(const CDDDefinitionList* list) {
    Names names;
    for (int i = 0; list && i < list->count(); ++i) names.push_back(list->at(i).getName().str());
    return names;
}

// Data ---------------------------------------------------------------------------------------------

TEST(MenuData, EveryMenuHasARecordUnderItsIdentifierAndName) {
    // A record must exist exactly for the ids whose object kind is menu. The ASSERT stops the test
    // at the first mismatch.
    int menus = 0;
    for (long id = 1; id <= DD_OBJECT_COUNT; ++id) {
        const MenuRecord* r = menuRecord(id);
        ASSERT_EQ(r != nullptr, kindOf(id) == DD_KIND_MENU) << id;
        if (!r) continue;
        ++menus;
        EXPECT_EQ(r->id, id);
        EXPECT_STREQ(r->name, kObjectTable[id].name);
    }
    EXPECT_EQ(menus, 163);
    EXPECT_EQ(menuRecord(0), nullptr);
    EXPECT_EQ(menuRecord(866), nullptr);
}

// Items are counted in both branches of every block. The totals agree with each other: 652 + 156 +
// 26 = 834 definition items, 16 + 1 + 131 = 148 member items, and 834 + 148 = 982.
TEST(MenuData, ItemsByKindCollectionAndQualification) {
    int items = 0, members = 0, largest = 0;
    std::map<enumDDObjectKind, int> definitions;
    std::map<long, int> byCollection;
    // Keyed by qualification text; first counts definition items, second counts member items.
    std::map<std::string, std::pair<int, int>> qualifications;  // definition items, member items
    std::set<long> menusWithMembers, emptyMenus;
    for (const MenuRecord* r : allRecords()) {
        int count = 0;
        forEachItem(r->entries, [&](const MenuItemRecord& item) {
            ++count;
            auto& q = qualifications[qualificationText(item.qualifications)];
            if (item.kind == ITEM_DEFINITION) {
                ++definitions[kindOf(item.objectId)];
                ++q.first;
            } else {
                ++members;
                ++byCollection[item.collectionId];
                menusWithMembers.insert(r->id);
                ++q.second;
            }
        });
        items += count;
        largest = std::max(largest, count);
        if (count == 0) emptyMenus.insert(r->id);
    }
    EXPECT_EQ(items, 982);
    EXPECT_EQ(items - members, 834);
    EXPECT_EQ(definitions, (std::map<enumDDObjectKind, int>{
                               {DD_KIND_VARIABLE, 652}, {DD_KIND_MENU, 156}, {DD_KIND_METHOD, 26}}));
    EXPECT_EQ(members, 148);
    EXPECT_EQ(byCollection, (std::map<long, int>{{ID_func1_short, 1}, {ID_func1_blank, 16}, {ID_profil_par, 131}}));
    EXPECT_EQ(menusWithMembers.size(), 32u);
    // Per qualification text, the definition counts add up to 834 (679 + 125 + 26 + 4) and the
    // member counts to 148 (93 + 25 + 30 + 0). No member item is hidden without also being
    // read-only.
    EXPECT_EQ(qualifications, (std::map<std::string, std::pair<int, int>>{
                                  {"", {679, 93}}, {"RO", {125, 25}}, {"H,RO", {26, 30}}, {"H", {4, 0}}}));
    EXPECT_EQ(largest, 76);
    EXPECT_EQ(emptyMenus, (std::set<long>{ID_Bar_out_display, ID_Tab_s_opconds, ID_Tab_s_const, ID_Tab_m_const}));

    // The items that are hidden alone are the first four of
    // Page_display_measure.
    const MenuEntries& measure = menuRecord(ID_Page_display_measure)->entries;
    // These four entries are read as plain items, so they must stand at the head of the list
    // rather than inside blocks.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(qualificationText(measure.list[i].item.qualifications), "H");
}

// A menu has at most one kind of label, and help only comes with a label. The counts close up: 114
// + 4 + 25 + 4 + 14 + 2 = 163 access positions, and 160 constant labels, 2 labels by value and 1
// unlabelled menu also make 163.
TEST(MenuData, AccessLabelsAndHelp) {
    std::set<long> online, withHelp;
    std::map<MenuAccessPosition, std::pair<int, int>> positions;  // without help, with help
    std::set<long> labelledByValue, unlabelled;
    int constantLabels = 0;
    for (const MenuRecord* r : allRecords()) {
        if (r->access == DD_ACCESS_ONLINE) online.insert(r->id);
        if (r->help) withHelp.insert(r->id);
        auto& p = positions[r->accessPosition];
        // The conditional picks which counter of the pair is incremented.
        ++(r->help ? p.second : p.first);
        EXPECT_FALSE(r->label && r->labelVariable) << r->name;
        if (r->label) ++constantLabels;
        if (r->labelVariable) labelledByValue.insert(r->id);
        if (!r->label && !r->labelVariable) unlabelled.insert(r->id);
        EXPECT_FALSE(r->help && !r->label && !r->labelVariable) << r->name;
    }
    std::set<long> expectedOnline = {17, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170,
                                     171, 172, 173, 176, 746, 773, 831, 832};
    // Not every id in this range is a menu, hence the kind check. The 19 listed ids and the menus
    // of the range make 41, so the range holds 22.
    for (long id = 834; id <= 858; ++id)
        if (kindOf(id) == DD_KIND_MENU) expectedOnline.insert(id);
    EXPECT_EQ(online, expectedOnline);
    EXPECT_EQ(online.size(), 41u);
    // These ten menus with help are the 4 + 4 + 2 of the position counts below.
    EXPECT_EQ(withHelp, (std::set<long>{18, 19, 40, 161, 162, 166, 714, 839, 851, 852}));
    EXPECT_EQ(positions, (std::map<MenuAccessPosition, std::pair<int, int>>{
                             {ACCESS_FIRST, {114, 4}}, {ACCESS_AFTER_LABEL, {25, 4}}, {ACCESS_AFTER_ITEMS, {14, 2}}}));
    EXPECT_EQ(constantLabels, 160);
    EXPECT_EQ(labelledByValue, (std::set<long>{ID_Table_Main_Specialist, ID_Table_Main_Maintenance}));
    EXPECT_EQ(menuRecord(ID_Table_Main_Specialist)->labelVariable, ID_phys_device_id);
    EXPECT_EQ(unlabelled, (std::set<long>{ID_menu_Observe}));
    // Access positions that only the prose gives.
    for (long id : {737, 746, 773, 774}) EXPECT_EQ(menuRecord(id)->accessPosition, ACCESS_AFTER_LABEL) << id;
    for (long id = 738; id <= 742; ++id) EXPECT_EQ(menuRecord(id)->accessPosition, ACCESS_AFTER_ITEMS) << id;
}

// Every condition in the data is one group, not negated, of one or two comparisons joined by or,
// and each comparison is an equality or inequality test. A failed ASSERT inside the lambda only
// returns from the lambda, so the loop goes on with the next condition.
TEST(MenuData, EveryReferenceNamesAnObjectOfTheRightKind) {
    std::set<long> conditionalMenus, comparedVariables, withActions;
    std::set<int> constants;
    auto checkCondition = [&](const MenuCondition& c) {
        ASSERT_EQ(c.count, 1);
        EXPECT_FALSE(c.negate);
        ASSERT_GE(c.all[0].count, 1);
        ASSERT_LE(c.all[0].count, 2);
        for (int i = 0; i < c.all[0].count; ++i) {
            const DDComparison& k = c.all[0].any[i];
            EXPECT_TRUE(k.op == DDCmp::EQ || k.op == DDCmp::NE);
            comparedVariables.insert(k.variable);
            constants.insert(k.constant);
        }
    };
    for (const MenuRecord* r : allRecords()) {
        SCOPED_TRACE(r->name);
        forEachItem(r->entries, [&](const MenuItemRecord& item) {
            if (item.kind == ITEM_DEFINITION) {
                const enumDDObjectKind kind = kindOf(item.objectId);
                EXPECT_TRUE(kind == DD_KIND_VARIABLE || kind == DD_KIND_MENU || kind == DD_KIND_METHOD)
                    << item.objectId;
                return;
            }
            // Every member name is a member of the collection named with it.
            ASSERT_NE(ddrel::findCollection(item.collectionId), nullptr) << item.collectionId;
            EXPECT_NE(ddrel::findMember(item.collectionId, item.memberName), nullptr) << item.memberName;
        });
        forEachBlock(r->entries, [&](const MenuBlock& b) {
            conditionalMenus.insert(r->id);
            checkCondition(b.condition);
        });
        // A null pointer means the record has no actions of that kind. Any non-null pointer marks
        // the menu as having actions.
        for (const MenuActionList* list : {r->preReadActions, r->preWriteActions, r->postWriteActions}) {
            if (!list) continue;
            withActions.insert(r->id);
            for (int i = 0; i < list->count; ++i) {
                EXPECT_EQ(kindOf(list->actions[i].method), DD_KIND_METHOD);
                if (list->actions[i].onlyWhen) checkCondition(*list->actions[i].onlyWhen);
            }
        }
        if (r->labelVariable) {
            EXPECT_EQ(kindOf(r->labelVariable), DD_KIND_VARIABLE);
        }
    }
    // Only these four menus contain blocks, and only two of them have action lists.
    EXPECT_EQ(conditionalMenus, (std::set<long>{ID_Menu_S_Procedures, ID_Page_display_measure,
                                                ID_download_variables, ID_upload_variables}));
    EXPECT_EQ(withActions, (std::set<long>{ID_download_variables, ID_upload_variables}));
    EXPECT_EQ(comparedVariables,
              (std::set<long>{ID_phys_pa_select_v0h0, ID_trans1_calibration_type, ID_local_abort}));
    // The comparisons use only the constants 0 to 3.
    EXPECT_EQ(constants, (std::set<int>{0, 1, 2, 3}));
}

TEST(MenuData, TheTestCollectionsAgreeWithTheModulesCollections) {
    // The menu tests stand on the collection instances that MenuTestHost.h
    // makes; they must list the members of the module's collections.
    Defined d;
    for (const long id : {ID_func1_short, ID_func1_blank, ID_profil_par}) {
        SCOPED_TRACE(kObjectTable[id].name);
        // copyOf gives a copy of the module's collection, and CalculateAttributes fills its member
        // set for the comparison below.
        auto collection = d.copyOf<CDDCollection>(id);
        d.calc.CalculateAttributes(0, collection.get());
        ASSERT_NE(collection->memberSet(), nullptr);
        // The instance from the test host is wrapped in a unique_ptr so that the test deletes it.
        const std::unique_ptr<CDDCollection> instance(
            d.host.getCollectionInstance(0, d.calc.m_definitions[id]));
        ASSERT_EQ(instance->memberSet()->count(), collection->memberSet()->count());
        for (int i = 0; i < collection->memberSet()->count(); ++i) {
            const CDDMember& member = collection->memberSet()->at(i);
            const CDDMember& listed = instance->memberSet()->at(i);
            EXPECT_EQ(member.getName().str(), listed.getName().str());
            EXPECT_EQ(member.definition()->getID(), listed.definition()->getID());
            EXPECT_EQ(member.getDescription().str(), listed.getDescription().str());
            EXPECT_EQ(member.getHelp().str(), listed.getHelp().str());
            // Every member of these collections has an empty help text.
            EXPECT_EQ(listed.getHelp().str(), "");
        }
    }
}

// Built menus ---------------------------------------------------------------------------------------

TEST(MenuData, EveryMenuBuildsAndAsksTheRegistryOnlyForItsMembersAndValues) {
    // With every current value 0.
    const std::map<long, std::size_t> reads = {{ID_Menu_S_Procedures, 1},   {ID_Page_display_measure, 3},
                                               {ID_Table_Main_Specialist, 1}, {ID_Table_Main_Maintenance, 1},
                                               {ID_download_variables, 6},  {ID_upload_variables, 4}};
    // Menus absent from the reads map must read no value. The counts for the two transfer lists
    // agree with the cases below where the abort and the mode are both 0.
    Defined d;
    for (const MenuRecord* r : allRecords()) {
        SCOPED_TRACE(r->name);
        // Clearing the call log for each menu makes the counts below, and d.reads(), cover this
        // build only.
        d.host.calls.clear();
        // Host context 3 is passed for every build.
        auto menu = d.build(r->id, 3);
        EXPECT_TRUE(menu->getAttributesAvailable());
        EXPECT_EQ(menu->access(), r->access);
        ASSERT_TRUE(menu->label().has_value());
        ASSERT_NE(menu->menuItems(), nullptr);
        EXPECT_EQ(d.host.handedOut, 0);

        // Only member items get a description, so counting descriptions counts member items. Each
        // member item fetches one member object and two collection instances.
        int members = 0;
        for (int i = 0; i < menu->menuItems()->count(); ++i)
            if (menu->menuItems()->at(i).description()) ++members;
        std::size_t instances = 0, memberObjects = 0;
        for (const std::string& call : d.host.calls) {
            if (call.rfind("getCollectionInstance ", 0) == 0) ++instances;
            if (call.rfind("getCollectionMember ", 0) == 0) ++memberObjects;
        }
        EXPECT_EQ(memberObjects, static_cast<std::size_t>(members));
        EXPECT_EQ(instances, 2u * members);
        const auto expected = reads.find(r->id);
        EXPECT_EQ(d.reads().size(), expected == reads.end() ? 0u : expected->second);

        // A second build with the same values gives the same menu.
        EXPECT_EQ(ddhost::objectJson(*d.build(r->id, 3)), ddhost::objectJson(*menu));
    }
}

// The calibration item is dropped only when the type equals 3. The double 3.0 compares equal to 3,
// while the text "3" does not, so the text keeps both items.
TEST(MenuData, ProceduresOfferTheLevelCalibrationUnlessTheModeIsPressure) {
    const Names both = {"OnlineDialogLevelCalibration", "meth_set_unit_to_bus"};
    const Names methodOnly = {"meth_set_unit_to_bus"};
    const struct {
        CDDCommonVariant cal;
        Names items;
    } cases[] = {
        {CDDCommonVariant(0), both},         {CDDCommonVariant(1), both},   {CDDCommonVariant(2), both},
        {CDDCommonVariant(3), methodOnly},   {CDDCommonVariant(5), both},   {CDDCommonVariant(3.0), methodOnly},
        {CDDCommonVariant("3"), both},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ddhost::valueJson(c.cal).dump());
        Defined d;
        d.set(ID_trans1_calibration_type, c.cal);
        EXPECT_EQ(itemNames(*d.build(ID_Menu_S_Procedures)), c.items);
        EXPECT_EQ(d.reads(), std::vector<long>{ID_trans1_calibration_type});
        // The maintenance twin has no condition.
        d.host.calls.clear();
        EXPECT_EQ(itemNames(*d.build(ID_Menu_M_Procedures)), both);
        EXPECT_TRUE(d.reads().empty());
    }
}

// By these cases, the pair is the primary one only when the selection equals 0, so 0.5 and text
// "0" give the PA input pair. The level item is the bar when the mode equals 1, after a single
// mode read. Otherwise the mode is read again, and any value but 3 gives Val_level, text "1"
// included.
TEST(MenuData, MeasuredValuePageFollowsTheV0H0ChoiceAndTheCalibrationMode) {
    const Names head = {"trans1_calibration_type", "trans1_lin_type", "trans1_display_format_V0H3",
                        "phys_pa_select_v0h0", "trans1_primary_value_value"};
    const Names primary = {"BarVal_pv_display", "Group_display_primary"};
    const Names paInput = {"BarVal_pa_input_display", "Group_display_pa_input"};
    const Names tail = {"Val_secondary_2", "Val_sensor_display", "Val_temperature"};
    constexpr long pa = ID_phys_pa_select_v0h0, cal = ID_trans1_calibration_type;
    const struct {
        CDDCommonVariant select, mode;
        Names pair, level;
        std::vector<long> reads;
    } cases[] = {
        {CDDCommonVariant(0), CDDCommonVariant(1), primary, {"BarVal_level_display"}, {pa, cal}},
        {CDDCommonVariant(1), CDDCommonVariant(3), paInput, {}, {pa, cal, cal}},
        {CDDCommonVariant(7), CDDCommonVariant(0), paInput, {"Val_level"}, {pa, cal, cal}},
        {CDDCommonVariant(0), CDDCommonVariant(2), primary, {"Val_level"}, {pa, cal, cal}},
        {CDDCommonVariant(0), CDDCommonVariant(4), primary, {"Val_level"}, {pa, cal, cal}},
        {CDDCommonVariant(0), CDDCommonVariant(5), primary, {"Val_level"}, {pa, cal, cal}},
        {CDDCommonVariant(0.0), CDDCommonVariant(1.0), primary, {"BarVal_level_display"}, {pa, cal}},
        {CDDCommonVariant(0.5), CDDCommonVariant(3.0), paInput, {}, {pa, cal, cal}},
        {CDDCommonVariant("0"), CDDCommonVariant("1"), paInput, {"Val_level"}, {pa, cal, cal}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ddhost::valueJson(c.select).dump() + " " + ddhost::valueJson(c.mode).dump());
        Defined d;
        d.set(pa, c.select);
        d.set(cal, c.mode);
        auto menu = d.build(ID_Page_display_measure);
        // The expected list is assembled as head, pair, level and tail, in that order.
        Names expected = head;
        expected.insert(expected.end(), c.pair.begin(), c.pair.end());
        expected.insert(expected.end(), c.level.begin(), c.level.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(itemNames(*menu), expected);
        EXPECT_EQ(d.reads(), c.reads);
    }
    // The second reading of the calibration mode decides the else-if: 2
    // and then 3 gives neither level menu.
    Defined d;
    // The first mode read sees 2, which fails the test for 1; the second sees 3, so no level item
    // is added. The 5 head, 2 pair and 3 tail items make 10.
    d.host.answers[cal] = {CDDCommonVariant(2), CDDCommonVariant(3)};
    auto menu = d.build(ID_Page_display_measure);
    EXPECT_EQ(menu->menuItems()->count(), 10);
    // No value is read before the first five items are in the list.
    Recorder r(d.host);
    d.build(ID_Page_display_measure);
    // added counts the items listed before the first value read, and the loop stops at that read.
    int added = 0;
    for (const std::string& line : r.lines) {
        if (line == "CDDMenuItemList::Add(-1,-1)") ++added;
        if (line.rfind("host getCurrentValue", 0) == 0) {
            EXPECT_EQ(added, 5);
            break;
        }
    }
}

// Both table menus take their label from the device designation. Each build makes two putLabel
// calls, the empty one and then the value as text, and a single read.
TEST(MenuData, TableMenusAreLabelledWithTheCurrentDeviceDesignation) {
    const struct {
        CDDCommonVariant value;
        std::string label;
    } cases[] = {{CDDCommonVariant("KLT 24          "), "KLT 24          "},
                 {CDDCommonVariant(""), ""},
                 {CDDCommonVariant(0), "0"}};
    for (const auto& c : cases)
        for (long id : {ID_Table_Main_Specialist, ID_Table_Main_Maintenance}) {
            SCOPED_TRACE(id);
            Defined d;
            d.set(ID_phys_device_id, c.value);
            Recorder r(d.host);
            auto menu = d.build(id);
            EXPECT_EQ(menu->label()->str(), c.label);
            Names labels;
            for (const std::string& line : r.lines)
                if (line.rfind("CDDMenu::putLabel", 0) == 0) labels.push_back(line);
            EXPECT_EQ(labels, (Names{"CDDMenu::putLabel(\"\")", "CDDMenu::putLabel(\"" + c.label + "\")"}));
            EXPECT_EQ(d.reads(), std::vector<long>{ID_phys_device_id});
        }
}

// With abort 1, or with text "0", which does not equal 0, the list gets no items and only two
// reads happen, so the items need an abort value equal to 0. The pre-read action is kept unless
// the mode equals 3. Its list is set even when empty, while the two write lists stay null.
TEST(MenuData, DownloadListFollowsTheAbortAndTheCalibrationMode) {
    const struct {
        CDDCommonVariant abort, cal;
        int items;
        bool preRead;
        std::size_t reads;
    } cases[] = {
        {CDDCommonVariant(0), CDDCommonVariant(0), 76, true, 6},
        {CDDCommonVariant(0), CDDCommonVariant(1), 75, true, 7},
        {CDDCommonVariant(0), CDDCommonVariant(2), 76, true, 7},
        {CDDCommonVariant(0), CDDCommonVariant(3), 69, false, 7},
        {CDDCommonVariant(1), CDDCommonVariant(0), 0, true, 2},
        {CDDCommonVariant(1), CDDCommonVariant(3), 0, false, 2},
        {CDDCommonVariant("0"), CDDCommonVariant(0), 0, true, 2},
        {CDDCommonVariant(0.0), CDDCommonVariant(2.0), 76, true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ddhost::valueJson(c.abort).dump() + " " + ddhost::valueJson(c.cal).dump());
        Defined d;
        d.set(ID_local_abort, c.abort);
        d.set(ID_trans1_calibration_type, c.cal);
        auto menu = d.build(ID_download_variables);
        EXPECT_EQ(menu->menuItems()->count(), c.items);
        EXPECT_EQ(actionNames(menu->preReadActions()),
                  c.preRead ? Names{"pre_read_download_variables"} : Names{});
        ASSERT_NE(menu->preReadActions(), nullptr);
        EXPECT_EQ(menu->preWriteActions(), nullptr);
        EXPECT_EQ(menu->postWriteActions(), nullptr);
        EXPECT_EQ(d.reads().size(), c.reads);
        // Every case has at least two reads, and the second is always the abort. The first belongs
        // to the pre-read action's test, since action lists are built before the items.
        EXPECT_EQ(d.reads()[1], ID_local_abort);
    }
    // The runs that depend on the mode.
    Defined d;
    d.set(ID_trans1_calibration_type, CDDCommonVariant(3));
    const Names pressure = itemNames(*d.build(ID_download_variables));
    d.set(ID_trans1_calibration_type, CDDCommonVariant(0));
    const Names dry = itemNames(*d.build(ID_download_variables));
    // Removing every pressure-mode name from the mode 0 list leaves the seven items that mode 3
    // drops, matching 76 - 69.
    std::set<std::string> missing(dry.begin(), dry.end());
    for (const std::string& name : pressure) missing.erase(name);
    EXPECT_EQ(missing, (std::set<std::string>{"trans1_primary_value_unit", "trans1_volume_unit_VAH3",
                                              "trans1_lin_diameter", "trans1_lin_volume",
                                              "trans1_dry_calibration_unit_V3H1", "trans1_density_factor_V3H2",
                                              "trans1_zero_offset_V3H3"}));
    EXPECT_EQ(dry.front(), "phys_tag_desc");
    EXPECT_EQ(dry.back(), "trans1_level");
}

// Mode 0 needs four reads and every other mode needs five. Mode 1 drops one item, mode 3 drops
// six, and 1.0 behaves like 1. Every read is of the calibration type.
TEST(MenuData, UploadListFollowsTheCalibrationMode) {
    const struct {
        CDDCommonVariant cal;
        int items;
        std::size_t reads;
    } cases[] = {{CDDCommonVariant(0), 41, 4},
                 {CDDCommonVariant(1), 40, 5},
                 {CDDCommonVariant(2), 41, 5},
                 {CDDCommonVariant(3), 35, 5},
                 {CDDCommonVariant(1.0), 40, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(ddhost::valueJson(c.cal).dump());
        Defined d;
        d.set(ID_trans1_calibration_type, c.cal);
        d.set(ID_local_abort, CDDCommonVariant(1));  // not read by this list
        auto menu = d.build(ID_upload_variables);
        EXPECT_EQ(menu->menuItems()->count(), c.items);
        EXPECT_EQ(menu->preReadActions(), nullptr);
        // The write actions carry no condition, so they stay for every mode, 3 included.
        EXPECT_EQ(actionNames(menu->preWriteActions()), Names{"pre_write_upload_variables"});
        EXPECT_EQ(actionNames(menu->postWriteActions()), Names{"post_write_upload_variables"});
        EXPECT_EQ(d.reads(), std::vector<long>(c.reads, ID_trans1_calibration_type));
    }
}

// Spot checks -------------------------------------------------------------------------------------------

TEST(MenuData, CoordinateTabListsAllPointsInputBeforeOutput) {
    // Neither value set here is read, so the coordinate tab lists all 31 points whatever the type
    // and point count: 1 + 2 × 31 = 63 items.
    Defined d;
    d.set(ID_trans1_lin_type, CDDCommonVariant(240));
    d.set(ID_trans1_tab_coordinate_number_loc, CDDCommonVariant(2));
    auto menu = d.build(ID_Tab_s_input_table_coordinate);
    ASSERT_EQ(menu->menuItems()->count(), 63);
    EXPECT_EQ(menu->menuItems()->at(0).definition()->getID(), ID_trans1_tab_coordinate_number_loc);
    // For each k, the item with the higher id, 518 + 2k, comes before the one with 517 + 2k. k = 0
    // gives ids 518 then 517 at positions 1 and 2; k = 30 gives 578 then 577 at positions 61 and
    // 62.
    for (int k = 0; k <= 30; ++k) {
        EXPECT_EQ(menu->menuItems()->at(1 + 2 * k).definition()->getName().str(),
                  "trans1_tab_x_value_" + std::to_string(k));
        EXPECT_EQ(menu->menuItems()->at(1 + 2 * k).definition()->getID(), 518 + 2 * k);
        EXPECT_EQ(menu->menuItems()->at(2 + 2 * k).definition()->getID(), 517 + 2 * k);
    }
    for (int i = 0; i < 63; ++i) EXPECT_TRUE(menu->menuItems()->at(i).qualifications().empty());
    // The literal is split after \xE9 because a hex escape runs on through the hex digits that
    // follow, and the next letter, e, is one.
    EXPECT_EQ(menu->label()->str(),
              "Coordinates  |de|St\xFCtzstellen  |fr|Valeurs coordonn\xE9" "es  |it|Coordinate");
    EXPECT_TRUE(d.reads().empty());
}

// The view lists Tab_s_QN_v7 among the Tab_m tabs. Its offline access is put before anything else,
// and the build asks the host for nothing.
TEST(MenuData, MaintenanceStandardViewListsTheOnlineV7Tab) {
    Defined d;
    Recorder r(d.host);
    auto menu = d.build(ID_Tab_m_QN_Std_Matrix);
    EXPECT_EQ(itemNames(*menu), (Names{"Tab_m_QN_v0", "Tab_m_QN_v2", "Tab_m_QN_v3", "Tab_m_QN_v6", "Tab_s_QN_v7",
                                       "Tab_m_QN_v9", "Tab_m_QN_vA"}));
    EXPECT_EQ(menu->access(), DD_ACCESS_OFFLINE);
    EXPECT_EQ(r.lines.front(), "CDDMenu::putAccess(1)");
    EXPECT_EQ(menu->label()->str(),
              "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)");
    EXPECT_TRUE(d.host.calls.empty());
}

// trans1_display_format_V0H3 appears at positions 2 and 6. Positions 8 and 9 are member items with
// descriptions and an empty help, while position 6 is a definition item without a description.
TEST(MenuData, MaintenanceV0TabShowsPlaceholdersAndTheDisplayFormatTwice) {
    Defined d;
    auto menu = d.build(ID_Tab_m_QN_v0);
    const Names names = itemNames(*menu);
    EXPECT_EQ(names, (Names{"trans1_calibration_type", "trans1_lin_type", "trans1_display_format_V0H3", "std_V0H0",
                            "std_V0H1", "std_V0H2", "trans1_display_format_V0H3", "trans1_damping_V0H4",
                            "func1_AI_pv_lower_range_value", "func1_AI_pv_upper_range_value",
                            "trans1_fail_safe_V0H7", "std_V0H8", "std_V0H9"}));
    // The placeholder std_V0H0 is the variable 787, not the member.
    EXPECT_EQ(menu->menuItems()->at(3).definition()->getID(), 787);
    const std::string marks[] = {"H,RO", "H,RO", "H,RO", "", "", "", "RO", "RO", "RO", "RO", "RO", "", ""};
    for (int i = 0; i < 13; ++i) {
        std::string text;
        // Only the kind of each qualification is turned into text; the flag paired with it is not
        // looked at.
        for (const auto& [q, set] : menu->menuItems()->at(i).qualifications())
            text += std::string(text.empty() ? "" : ",") + (q == DD_QUALIFICATION_HIDDEN ? "H" : "RO");
        EXPECT_EQ(text, marks[i]) << i;
    }
    EXPECT_EQ(menu->menuItems()->at(8).description()->str(), "V0H5   PV Scale min  |de|V0H5   PV Scale Min");
    EXPECT_EQ(menu->menuItems()->at(9).description()->str(), "V0H6   PV Scale max  |de|V0H6   PV Scale Max");
    EXPECT_EQ(menu->menuItems()->at(9).help()->str(), "");
    EXPECT_FALSE(menu->menuItems()->at(6).description().has_value());
}

// The menu without a label still gets one empty putLabel. With its access after the label, the
// access call follows straight after, and no help is put.
TEST(MenuData, StandardObserveListHasOneEmptyLabelAndItsAccessRightAfter) {
    Defined d;
    Recorder r(d.host);
    auto menu = d.build(ID_menu_Observe);
    EXPECT_EQ(r.lines[0], "CDDMenu::putLabel(\"\")");
    EXPECT_EQ(r.lines[1], "CDDMenu::putAccess(0)");
    int labels = 0;
    for (const std::string& line : r.lines) labels += line.rfind("CDDMenu::putLabel", 0) == 0;
    EXPECT_EQ(labels, 1);
    EXPECT_FALSE(menu->help().has_value());
    EXPECT_EQ(itemNames(*menu), (Names{"trans1_primary_value_value", "trans1_level", "trans1_sensor_value",
                                       "func1_AI_out_value"}));
    // Here \xDF is followed by w, which is not a hex digit, so the literal needs no split.
    EXPECT_EQ(menu->menuItems()->at(0).description()->str(), "V0H0   Measured value  |de|V0H0   Me\xDFwert");
}

// The fifth item is a member of the blank collection. It carries the member's description and has
// no qualifications.
TEST(MenuData, AlarmOverviewShowsMembersOfTheBlankCollection) {
    Defined d;
    auto menu = d.build(ID_Page_alarm_overview_func1_online);
    ASSERT_EQ(menu->menuItems()->count(), 12);
    const CDDMenuItem& fifth = menu->menuItems()->at(4);
    EXPECT_EQ(fifth.definition()->getID(), ID_func1_AI_hi_hi_alm_state);
    EXPECT_EQ(fifth.description()->str(),
              "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme sup\xE9rieure  "
              "|it|Stato Valore limite superiore allarme  |es|Status Valor l\xEDmite superior de la alarma");
    EXPECT_TRUE(fifth.qualifications().empty());
    // The help text is 346 bytes. The call count below is the 8 member items times their six host
    // calls each.
    EXPECT_EQ(menu->help()->str().size(), 346u);
    // 24 registry objects asked for; the first instance and the member of
    // each of the 8 member items were kept until the build ended.
    EXPECT_EQ(d.host.calls.size(), 48u);
}

// Labels and help are compared as stored bytes. Blank runs and trailing blanks stay, and each
// Windows-1252 escape stands for a single byte.
TEST(MenuData, TextsKeepTheirBlanksAndWindows1252Bytes) {
    Defined d;
    // Three blanks before the Spanish section.
    EXPECT_EQ(d.build(ID_Tab_m_trans1_temperature)->label()->str(),
              "Sensor Temperature  |de|Sensortemperatur  |fr|Temp\xE9rature du capteur  "
              "|it|Temperatura trasduttore   |es|Temperatura del sensor");
    // The swapped labels of the transfer lists.
    EXPECT_EQ(d.build(ID_download_variables)->label()->str(),
              "&Upload Menu  |de|&Uploadmen\xFC  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Men\xFA Cargar");
    // The help keeps its trailing blank and its full 804 bytes, and its text is searched as
    // stored.
    const std::string help = d.build(ID_Val_func1_out_display)->help()->str();
    EXPECT_EQ(help.size(), 804u);
    EXPECT_EQ(help.back(), ' ');
    EXPECT_NE(help.find("dall'utiente"), std::string::npos);
    EXPECT_EQ(d.build(ID_DTM_write_locking)->help()->str().back(), ' ');
    // \xE1 is followed by m, which is not a hex digit, so no split is needed here.
    EXPECT_EQ(d.build(ID_Tab_s_trans1_control_parameter)->label()->str(),
              "Operation Parameter  |de|Betriebsparameter  |fr|Parametr.Base  |it|Param.operativo  "
              "|es|Par\xE1m.operativos");
}

}  // namespace
