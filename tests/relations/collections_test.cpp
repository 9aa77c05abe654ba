// Collections with their members, and the two member lookups that unit
// relations and menus share.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RelationTestHost.h"
#include "relations/RelationRecords.h"
#include "variables/ObjectIds.h"

namespace {

using reltest::Defined;
using reltest::Recorder;
using reltest::TrackedCollection;
using reltest::TrackedMember;

// Dereferences the member set without a null check, so callers must first make sure the collection
// has one and that i is below its count, as the member-table test asserts before its loop.
const CDDMember& memberAt(const CDDCollection& collection, int i) { return collection.memberSet()->at(i); }

// Requires exactly four collection records, in this order, and checks within each one that member
// names are unique, every member points at a variable and every description is non-empty.
TEST(Collections, MemberTablesPointAtVariablesUnderUniqueNames) {
    // Each row pairs a collection id with its member count, in the order collectionRecords()
    // returns them.
    const int expectedCounts[][2] = {{ID_func1, 4}, {ID_func1_short, 1}, {ID_func1_blank, 11}, {ID_profil_par, 41}};
    ASSERT_EQ(ddrel::collectionRecords().size(), 4u);
    for (std::size_t c = 0; c < 4; ++c) {
        const DDCollectionRecord& record = ddrel::collectionRecords()[c];
        SCOPED_TRACE(kObjectTable[record.id].name);
        EXPECT_EQ(record.id, expectedCounts[c][0]);
        EXPECT_EQ(record.count, expectedCounts[c][1]);
        EXPECT_EQ(kObjectTable[record.id].kind, DD_KIND_COLLECTION);
        // Uniqueness is checked per collection only: the same name may appear in two collections,
        // as actual_mode does in func1_blank and func1.
        std::set<std::string> names;
        for (int m = 0; m < record.count; ++m) {
            const DDMemberRecord& member = record.members[m];
            // insert().second is false when the name is already in the set, so a repeated member
            // is reported with "twice".
            EXPECT_TRUE(names.insert(member.name).second) << member.name << " twice";
            EXPECT_EQ(kObjectTable[member.variable].kind, DD_KIND_VARIABLE) << member.name;
            EXPECT_NE(std::string(member.description), "") << member.name;
        }
    }
}

// The members named std_ plus a position stand for the variable at that
// position; those whose names are also names of the placeholder variables
// carry the placeholder's label as their description.
TEST(Collections, ProfileMembersShareTheirPlaceholdersLabels) {
    Defined d;
    int shared = 0;
    const DDCollectionRecord& profile = *ddrel::findCollection(ID_profil_par);
    for (int m = 0; m < profile.count; ++m) {
        const DDMemberRecord& member = profile.members[m];
        // std_VAH8 carries the description of std_VAH6, position included.
        const std::string name = member.name;
        // The position is the four characters after "std_", so std_V3H5 gives "V3H5", and that
        // member's description must start with those four characters.
        const std::string position = name == "std_VAH8" ? "VAH6" : name.substr(4, 4);
        EXPECT_EQ(std::string(member.description).substr(0, 4), position);
        // Only some members share their name with a registered placeholder variable; the others
        // are skipped and not counted.
        const CDDObject* placeholder = d.host.findObject(member.name);
        if (placeholder == nullptr) continue;
        ++shared;
        SCOPED_TRACE(member.name);
        // The placeholder is a different object from the variable the member points at; only its
        // label is shared.
        EXPECT_NE(placeholder->getcDefinition().getID(), member.variable);
        auto variable = d.build<CDDVariable>(placeholder->getcDefinition().getID());
        ASSERT_TRUE(variable->label());
        EXPECT_EQ(variable->label()->str(), member.description);
    }
    // Of the 41 profile members, 19 have a placeholder of the same name.
    EXPECT_EQ(shared, 19);
}

// Walks every variable reference in both unit record tables: the unit, each test's unit and
// compared variables, and the reread list. A reference without a member name must be a variable id
// itself; one with a member name must resolve to a member of that collection.
TEST(Collections, EveryMemberThatAUnitRelationNamesExists) {
    int named = 0;
    auto check = [&](const DDVariableRef& ref) {
        if (ref.member == nullptr) {
            EXPECT_EQ(kObjectTable[ref.id].kind, DD_KIND_VARIABLE) << ref.id;
            return;
        }
        ++named;
        EXPECT_NE(ddrel::findMember(ref.id, ref.member), nullptr) << ref.id << "." << ref.member;
    };
    for (auto records : {ddrel::staticUnitRecords(), ddrel::conditionalUnitRecords()}) {
        for (const DDUnitRecord& record : records) {
            check(record.unit);
            for (int t = 0; t < record.testCount; ++t) {
                check(record.tests[t].unit);
                for (int c = 0; c < record.tests[t].count; ++c) check(record.tests[t].all[c].variable);
            }
            for (int r = 0; r < record.rereadCount; ++r) check(record.reread[r]);
        }
    }
    EXPECT_GT(named, 50);
    // The deciding members stand for the calibration and the operation mode.
    EXPECT_EQ(ddrel::findMember(ID_profil_par, "std_V3H0")->variable, ID_trans1_calibration_type);
    EXPECT_EQ(ddrel::findMember(ID_profil_par, "std_V2H0")->variable, ID_trans1_lin_type);
    // findMember answers null for a name the collection lacks; the missing-member test below
    // depends on this name.
    EXPECT_EQ(ddrel::findMember(ID_profil_par, "std_V6H3"), nullptr);
}

// A collection is built from its record alone. The recorder must show no host call, exactly one
// label write with the empty string, and each member's name, variable, description and empty help
// in record order.
TEST(Collections, BuiltWithTheEmptyLabelAndEachMemberFromItsRecord) {
    Defined d;
    for (const DDCollectionRecord& record : ddrel::collectionRecords()) {
        SCOPED_TRACE(kObjectTable[record.id].name);
        Recorder recorder(d.host);
        auto collection = d.build<CDDCollection>(record.id);
        EXPECT_TRUE(recorder.only("host ").empty());
        ASSERT_TRUE(collection->label());
        EXPECT_EQ(collection->label()->str(), "");
        EXPECT_EQ(recorder.only("CDDCollection::putLabel(").size(), 1u);
        ASSERT_NE(collection->memberSet(), nullptr);
        ASSERT_EQ(collection->memberSet()->count(), record.count);
        for (int m = 0; m < record.count; ++m) {
            const CDDMember& member = memberAt(*collection, m);
            EXPECT_EQ(member.getName().str(), record.members[m].name);
            ASSERT_NE(member.definition(), nullptr);
            EXPECT_EQ(member.definition()->getID(), record.members[m].variable);
            EXPECT_EQ(member.definition()->getName().str(), kObjectTable[record.members[m].variable].name);
            EXPECT_EQ(member.getDescription().str(), record.members[m].description);
            ASSERT_TRUE(member.help());
            EXPECT_EQ(member.help()->str(), "");
        }
        EXPECT_TRUE(collection->getAttributesAvailable());

        // Building again on the built object gives the same members once.
        d.calc.CalculateAttributes(0, collection.get());
        ASSERT_EQ(collection->memberSet()->count(), record.count);
        for (int m = 0; m < record.count; ++m)
            EXPECT_EQ(memberAt(*collection, m).getName().str(), record.members[m].name);
    }
}

TEST(Collections, TextsAsTheDeviceDescriptionWritesThem) {
    Defined d;
    auto profile = d.build<CDDCollection>(ID_profil_par);
    auto blank = d.build<CDDCollection>(ID_func1_blank);
    auto func1 = d.build<CDDCollection>(ID_func1);
    // Windows-1252 bytes: ß is 0xDF, ä 0xE4, ü 0xFC.
    EXPECT_EQ(memberAt(*profile, 0).getDescription().str(), "V0H0   Measured value  |de|V0H0   Me\xDF" "wert");
    EXPECT_EQ(memberAt(*profile, 17).getDescription().str(), "V3H5   Temperatur Unit  |de|V3H5   Temperatureinheit");
    EXPECT_EQ(memberAt(*profile, 20).getDescription().str(), "V6H0   Ident Number");
    // Index 31 is std_VAH8, but its text belongs to VAH6, the same exception the placeholder test
    // makes.
    EXPECT_EQ(memberAt(*profile, 31).getName().str(), "std_VAH8");
    EXPECT_EQ(memberAt(*profile, 31).getDescription().str(), "VAH6   Service Data  |de|VAH6   Service Daten");
    EXPECT_EQ(memberAt(*profile, 39).getDescription().str(),
              "V6H3   Output Status Qualitiy  |de|V6H3   Out Status Qualit\xE4t");
    // Index 40 is the last of the 41 profile members.
    EXPECT_EQ(memberAt(*profile, 40).getName().str(), "std_V6H6");
    EXPECT_EQ(memberAt(*blank, 9).getDescription().str(),
              "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement "
              "sup\xE9rieure  |it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia");
    // All four func1 members carry the same description.
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(memberAt(*func1, m).getDescription().str(),
                  "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entr\xE9" "e analogique  |it|Blocco "
                  "funzionale 1 - Ingresso analogico  |es|Bloque de funci\xF3n 1 - Entrada anal\xF3gica");
}

// The member lookups --------------------------------------------------------------

TEST(MemberLookup, FindsTheVariableBehindTheMemberThroughTwoRegistryCalls) {
    Defined d;
    Recorder recorder(d.host);
    CTempObjectList temps;
    // Each lookup asks the host for a collection instance and then for a member object, fetching
    // the registry before each call. Context 7 is passed through to every host call.
    CDDDefinition* first = d.calc.lookupMember(7, temps, ID_profil_par, "std_V0H0");
    CDDDefinition* second = d.calc.lookupMember(7, temps, ID_profil_par, "std_V0H0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getID(), ID_trans1_primary_value_value);
    // Nothing is cached: the same member twice is two instances and two
    // member objects, all kept until the list goes.
    EXPECT_NE(first, second);
    const std::vector<std::string> expected = {
        "host getObjectRegistry", "host getCollectionInstance 812",
        "host getObjectRegistry", "host getCollectionMember 812 std_V0H0",
        "host getObjectRegistry", "host getCollectionInstance 812",
        "host getObjectRegistry", "host getCollectionMember 812 std_V0H0",
    };
    EXPECT_EQ(recorder.only("host "), expected);
    // Both instances and both member objects are owned by temps, so they remain alive until the
    // list is destroyed.
    EXPECT_EQ(TrackedCollection::s_alive, 2);
    EXPECT_EQ(TrackedMember::s_alive, 2);
    for (int context : d.host.contexts) EXPECT_EQ(context, 7);
}

// A member item as a menu makes it: the member's variable, then the texts
// from a second instance that goes at once.
struct MemberItem {
    // The definition is set only when the lookup finds a variable. The texts are fetched
    // separately, so an item can end up with texts but no definition.
    MemberItem(Defined& d, CTempObjectList& temps, int collection, const char* member) {
        CDDDefinition* variable = d.calc.lookupMember(0, temps, collection, member);
        if (variable) item.putDefinition(*variable);
        d.calc.putMemberTexts(0, item, collection, member);
    }
    CDDMenuItem item;
};

TEST(MemberLookup, MemberItemsCarryTheDescriptionOfTheCollectionNamedWithThem) {
    Defined d;
    CTempObjectList temps;
    MemberItem measured(d, temps, ID_profil_par, "std_V0H0");
    ASSERT_NE(measured.item.definition(), nullptr);
    EXPECT_EQ(measured.item.definition()->getName().str(), "trans1_primary_value_value");
    EXPECT_EQ(measured.item.description()->str(), "V0H0   Measured value  |de|V0H0   Me\xDF" "wert");
    ASSERT_TRUE(measured.item.help());
    EXPECT_EQ(measured.item.help()->str(), "");

    // The same member name in two collections: the same variable, each
    // collection's own description.
    MemberItem blank(d, temps, ID_func1_blank, "actual_mode");
    MemberItem func1(d, temps, ID_func1, "actual_mode");
    EXPECT_EQ(blank.item.definition()->getID(), ID_func1_AI_actual_mode);
    EXPECT_EQ(func1.item.definition()->getID(), ID_func1_AI_actual_mode);
    EXPECT_EQ(blank.item.description()->str(),
              "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual");
    // The first 31 characters are exactly "Function Block 1 - Analog Input", the text that all
    // func1 members share.
    EXPECT_EQ(func1.item.description()->str().substr(0, 31), "Function Block 1 - Analog Input");

    MemberItem ident(d, temps, ID_profil_par, "std_V6H0");
    // A description without language parts is passed through whole.
    EXPECT_EQ(ident.item.description()->str(), "V6H0   Ident Number");
}

// Each item keeps one instance and one member object from its lookup in temps, six objects in all.
// The instance fetched for its texts is deleted before the item is finished.
TEST(MemberLookup, ThreeMemberItemsKeepSixObjectsAndDeleteThreeInstancesAtOnce) {
    Defined d;
    {
        CTempObjectList temps;
        Recorder recorder(d.host);
        int made = 0;
        for (const char* member : {"std_V0H0", "std_V3H0", "std_V9H6"}) {
            MemberItem item(d, temps, ID_profil_par, member);
            // The second instance is gone before the item is used.
            EXPECT_EQ(TrackedCollection::s_alive, ++made);
        }
        // Two instance requests per item, one for the lookup and one for the texts, but only one
        // member request per item.
        EXPECT_EQ(recorder.only("host getCollectionInstance").size(), 6u);
        EXPECT_EQ(recorder.only("host getCollectionMember").size(), 3u);
        EXPECT_EQ(TrackedCollection::s_alive, 3);
        EXPECT_EQ(TrackedMember::s_alive, 3);
    }
    // Destroying temps at the end of the block frees every kept instance and member object.
    EXPECT_EQ(TrackedCollection::s_alive, 0);
    EXPECT_EQ(TrackedMember::s_alive, 0);
}

TEST(MemberLookup, TextsFromTheSecondInstanceInTheirOrder) {
    Defined d;
    CDDMenuItem item;
    Recorder recorder(d.host);
    d.calc.putMemberTexts(0, item, ID_profil_par, "std_V2H0");
    // The texts are read from the instance's member set by name; no member object is requested.
    // Help is always written, here as the empty string.
    const std::vector<std::string> expected = {
        "host getObjectRegistry",
        "host getCollectionInstance 812",
        "CDDCollection::getMemberSet()",
        "CDDMemberSet::getItem(\"std_V2H0\")",
        "CDDMenuItem::putDescription(\"V2H0   Operation Mode  |de|V2H0   Betriebsart\")",
        "CDDMenuItem::putHelp(\"\")",
    };
    EXPECT_EQ(recorder.lines, expected);
    // With no temps list involved, the instance is deleted before putMemberTexts returns.
    EXPECT_EQ(TrackedCollection::s_alive, 0);
}

// A host that answers what the module cannot use: no member object, no
// collection instance, an instance without members, or a member object that
// stands for no variable.
class EmptyAnswersHost : public reltest::MemberHost {
public:
    // NORMAL defers to MemberHost; each other value makes one of the two lookups give a defective
    // answer.
    enum class Answer { NORMAL, NO_MEMBER, NO_INSTANCE, NO_MEMBER_SET, NO_DEFINITION };
    Answer answer = Answer::NORMAL;

    CDDCollection* getCollectionInstance(int hostContext, CDDDefinition* collection) override {
        if (answer == Answer::NO_INSTANCE) return nullptr;
        CDDCollection* instance = MemberHost::getCollectionInstance(hostContext, collection);
        // The instance is built and counted normally, and only then loses its member set.
        if (answer == Answer::NO_MEMBER_SET) instance->setMemberSet(nullptr);
        return instance;
    }
    CDDObject* getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) override {
        // The member object is counted like any other, but its getDefinition answers null.
        if (answer == Answer::NO_DEFINITION) return new Undefined(CDDVariable(CDDDefinition()));
        // NO_MEMBER, NO_INSTANCE and NO_MEMBER_SET all answer no member object here.
        if (answer != Answer::NORMAL) return nullptr;
        return MemberHost::getCollectionMember(hostContext, collection, memberName);
    }

private:
    // A member object without a definition.
    struct Undefined : TrackedMember {
        using TrackedMember::TrackedMember;
        CDDDefinition* getDefinition() override { return nullptr; }
    };
};

TEST(MemberLookup, WhatAnAnsweredInstanceOrMemberLacksIsSkippedWithoutAReport) {
    DefinedModule<EmptyAnswersHost> d;
    // A member object that stands for no variable: the lookup answers no
    // definition; the texts come from the instance's member set.
    d.host.answer = EmptyAnswersHost::Answer::NO_DEFINITION;
    {
        CTempObjectList temps;
        CDDMenuItem item;
        // A member without a definition is not an error: the lookup returns null and throws
        // nothing.
        EXPECT_EQ(d.calc.lookupMember(0, temps, ID_profil_par, "std_V0H0"), nullptr);
        d.calc.putMemberTexts(0, item, ID_profil_par, "std_V0H0");
        // The texts are still set, because putMemberTexts reads the member set, not the member
        // object.
        EXPECT_TRUE(item.description().has_value());
        EXPECT_TRUE(item.help().has_value());
    }
    EXPECT_EQ(TrackedCollection::s_alive, 0);
    EXPECT_EQ(TrackedMember::s_alive, 0);

    // A unit relation goes on without the members it cannot resolve: no
    // comparison holds, and the reread set holds what the table gives.
    auto unit = d.copyOf<CDDUnit>(ID_UNIT_RELATION_V0H1_level_lohi);
    d.calc.CalculateAttributes(0, unit.get());
    ASSERT_NE(unit->unit(), nullptr);
    // With no comparison able to hold, the unit falls back to ID_VAR_NO_UNIT.
    EXPECT_EQ(unit->unit()->getID(), ID_VAR_NO_UNIT);
    ASSERT_NE(unit->reread(), nullptr);
    ASSERT_EQ(unit->reread()->count(), 2);
    EXPECT_EQ(unit->reread()->at(0).getID(), ID_trans1_level_lo);
    EXPECT_TRUE(unit->getAttributesAvailable());

    // An instance without members, and a member name that the collection
    // does not have: the menu item gets no texts.
    for (auto answer : {EmptyAnswersHost::Answer::NO_MEMBER_SET, EmptyAnswersHost::Answer::NORMAL}) {
        d.host.answer = answer;
        CDDMenuItem item;
        d.calc.putMemberTexts(0, item, ID_profil_par, "std_V6H3");
        EXPECT_FALSE(item.description());
        EXPECT_FALSE(item.help());
        EXPECT_EQ(TrackedCollection::s_alive, 0);
    }
    // None of these defective answers adds a report to the host's error list.
    EXPECT_TRUE(d.host.errors().empty());
}

TEST(MemberLookup, NoInstanceOrNoMemberObjectEndsTheRequestWithAReport) {
    DefinedModule<EmptyAnswersHost> d;
    const struct {
        EmptyAnswersHost::Answer answer;
        const char* report;
    } cases[] = {
        {EmptyAnswersHost::Answer::NO_INSTANCE, ":   0,  0 : the host answered no collection instance"},
        {EmptyAnswersHost::Answer::NO_MEMBER, ":   0,  0 : the host answered no collection member"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        d.host.answer = c.answer;
        // The helpers end the request where the null is met ...
        {
            CTempObjectList temps;
            // A null instance or a null member object throws CMissingHostObject out of the lookup.
            EXPECT_THROW(d.calc.lookupMember(0, temps, ID_profil_par, "std_V0H0"), CMissingHostObject);
        }
        // putMemberTexts never asks for a member object, so only the missing instance can make it
        // throw.
        if (c.answer == EmptyAnswersHost::Answer::NO_INSTANCE) {
            CDDMenuItem item;
            EXPECT_THROW(d.calc.putMemberTexts(0, item, ID_profil_par, "std_V0H0"), CMissingHostObject);
        }
        // The throw leaks nothing: every instance made before it is freed by the time the block
        // ends.
        EXPECT_EQ(TrackedCollection::s_alive, 0);

        // ... and the request reports it and answers the object as it
        // stands: the unit relation's reread set is not made yet.
        const std::size_t before = d.host.errors().size();
        auto unit = d.copyOf<CDDUnit>(ID_UNIT_RELATION_V0H1_level_lohi);
        // CalculateAttributes catches the exception, adds exactly one report and returns the
        // object unchanged.
        EXPECT_EQ(d.calc.CalculateAttributes(0, unit.get()), unit.get());
        // Unlike the undefined-member case, the reread set is still null and attributes are marked
        // unavailable.
        EXPECT_EQ(unit->reread(), nullptr);
        EXPECT_FALSE(unit->getAttributesAvailable());
        ASSERT_EQ(d.host.errors().size(), before + 1);
        EXPECT_STREQ(d.host.errors().back().ptr(), c.report);
        EXPECT_EQ(TrackedCollection::s_alive, 0);
        EXPECT_EQ(TrackedMember::s_alive, 0);
    }
}

}  // namespace
