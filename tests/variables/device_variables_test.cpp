// The physical-block and device-wide variables, built through the
// calculation object as the host asks for them: checked against the object
// table, against the rules that their data follows, and at the points where
// their texts and values are easy to get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "VariableTestHost.h"
#include "ddhost/Render.h"
#include "variables/ObjectIds.h"

using vartest::Defined;
using vartest::Recorder;
using vartest::bits;
using vartest::contains;
using vartest::values;
using Lines = std::vector<std::string>;

namespace {

// Fixture for the variables of group 2 of the object table; every test builds them through the
// inherited `build`, which copies the registered variable and runs the calculation object on it
// with host context 3 unless another is given.
class DeviceVariablesTest : public vartest::VariableRequests {
protected:
    // Identifiers come back in ascending order, so loops over them run in table order and a
    // failing SCOPED_TRACE names the variable by its table entry.
    static std::vector<long> groupVariables() { return variablesOf(2); }
};

// Every text that a built variable carries.
std::vector<std::string> textsOf(const CDDVariable& v) {
    // Collects label, help and constant unit only when present, then the description and help of
    // every enumerator and bit enumerator, even when these are empty, and finally a default value
    // only if it is a string. The order has no meaning to the callers, which only scan each text
    // byte by byte.
    std::vector<std::string> out;
    if (v.label()) out.push_back(v.label()->str());
    if (v.help()) out.push_back(v.help()->str());
    if (v.constantUnit()) out.push_back(v.constantUnit()->str());
    // The type is dereferenced without a check; `expectAsDefined` in the first test asserts that
    // every group variable has one.
    const CDDType& t = *v.typeInfo();
    for (int i = 0; i < t.enumerators().count(); ++i) {
        out.push_back(t.enumerators().at(i).getDescription().str());
        out.push_back(t.enumerators().at(i).getHelp().str());
    }
    for (int i = 0; i < t.bitEnumerators().count(); ++i) {
        out.push_back(t.bitEnumerators().at(i).getDescription().str());
        out.push_back(t.bitEnumerators().at(i).getHelp().str());
    }
    if (t.defaultValue() && t.defaultValue()->kind() == CDDCommonVariant::STRING)
        out.push_back(t.defaultValue()->getString().str());
    return out;
}

// Counts non-overlapping matches, since each search resumes after the end of the last match:
// "a|b|c" with "|" gives 2, and "aaa" with "aa" gives 1.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// ---------------------------------------------------------------------------
// All 124 variables
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, EveryVariableCarriesTheTypeAndClassOfItsDefinition) {
    // The group is fixed at 124 variables; a change to the table's group column shows up here
    // before any per-variable check.
    const std::vector<long> ids = groupVariables();
    ASSERT_EQ(ids.size(), 124u);
    for (long id : ids) {
        const DDObjectEntry& entry = kObjectTable[id];
        SCOPED_TRACE(entry.name);
        std::vector<std::string> log;
        // The host's own call log is switched on only around this one build, so the counts below
        // see just the reads made while these attributes are calculated.
        d.host.setCallLog(&log);
        auto variable = build(id);
        d.host.setCallLog(nullptr);
        expectAsDefined(*variable, id, entry.type);
        // Only the linearisation-table points read a value: the
        // linearisation type, once.
        const bool point = id >= ID_lin_table_1_sem_level && id <= ID_lin_table_11_sem_volume;
        // Exactly one read of identifier 360; the count_if below also rules out a second read of
        // any other identifier, since both counts must match.
        EXPECT_EQ(std::count(log.begin(), log.end(), "getCurrentValue 360"), point ? 1 : 0);
        // rfind with position 0 can only match at the start, so this counts every log line that
        // begins with "getCurrentValue".
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& s) { return s.rfind("getCurrentValue", 0) == 0; }),
                  point ? 1 : 0);
    }
}

// The variable is calculated twice in place and its JSON rendering compared, so attributes that
// pile up or change on a repeated request show up as a difference.
TEST_F(DeviceVariablesTest, ASecondRequestGivesTheSameAttributes) {
    for (long id : groupVariables()) {
        SCOPED_TRACE(kObjectTable[id].name);
        expectSecondRequestAlike(id);
    }
}

TEST_F(DeviceVariablesTest, MaximumEnumerationIndexFollowsTheDefault) {
    // Three variables have a default and still their largest value as
    // index.
    const std::set<long> largestDespiteDefault = {ID_phys_blk_profile_rev, ID_phys_device_man_id, ID_phys_ident_number};
    int enumerations = 0;
    for (long id : groupVariables()) {
        SCOPED_TRACE(kObjectTable[id].name);
        // The helper answers false for variables that are neither enumerated nor bit-enumerated,
        // so only the 54 enumerated ones are counted.
        if (expectMaximumIndexRule(id, largestDespiteDefault.count(id) == 1)) ++enumerations;
    }
    EXPECT_EQ(enumerations, 54);
}

TEST_F(DeviceVariablesTest, TextsReachTheLibraryAsWindows1252) {
    for (long id : groupVariables()) {
        auto variable = build(id);
        // Each built variable's texts are scanned byte by byte: the five bytes that Windows-1252
        // leaves undefined, a leftover UTF-8 lead byte followed by a continuation byte, and a
        // carriage return all fail.
        for (const std::string& text : textsOf(*variable)) {
            SCOPED_TRACE(kObjectTable[id].name);
            for (std::size_t i = 0; i < text.size(); ++i) {
                const auto byte = static_cast<unsigned char>(text[i]);
                // Undefined in Windows-1252, or a UTF-8 sequence that was
                // not converted.
                EXPECT_TRUE(byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D) << text;
                // 0xC2 to 0xF4 are the possible lead bytes of a multi-byte UTF-8 sequence, and a
                // following byte whose top two bits are 10 is a continuation byte. The bound check
                // keeps a final lead byte from reading past the end.
                if (byte >= 0xC2 && byte <= 0xF4 && i + 1 < text.size()) {
                    EXPECT_FALSE((static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) << text;
                }
                EXPECT_NE(byte, '\r');
            }
        }
    }
    // rfind at position 0 equal to 0 means the label starts with this text; the spot checks pin
    // converted non-ASCII letters in the German, French and Spanish parts of three labels.
    EXPECT_EQ(build(ID_phys_factory_reset)
                  ->label()
                  ->str()
                  .rfind("Factory Reset  |de|R\xFC"
                         "cksetzen in Auslieferzustand  ",
                         0),
              0u);
    EXPECT_TRUE(contains(build(ID_phys_st_rev)->label()->str(), "|fr|N\xB0 de r\xE9vision statique  "));
    EXPECT_TRUE(contains(build(ID_phys_ident_number)->label()->str(), "|es|N\xBA de identificaci\xF3n PROFIBUS"));
}

// ---------------------------------------------------------------------------
// Identity constants and placeholders
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, IdentityVariablesHaveOnlyTheEmptyLabelAndNoHelp) {
    // Twelve identity constants and placeholders; each must record one putLabel with an empty text
    // and no putHelp at all.
    const long ids[] = {ID_XRV_phys_device_man_id, ID_XRV_device_man_id,    ID_XRV_phys_device_id, ID_XRV_DD_device_id,
                        ID_XRV_phys_software_rev,  ID_XRV_software_rev,     ID_XRV_dummy_8bit,     ID_XRV_dummy_16bit,
                        ID_XRV_dummy_32bit,        ID_XRV_phys_profile_rev, ID_XRV_profile_rev,    ID_XRV_ident_number};
    // Only these four set their handling, which the recorder sees as three putHandling calls; the
    // other eight record none.
    const std::set<long> read = {ID_XRV_phys_device_man_id, ID_XRV_phys_device_id, ID_XRV_phys_software_rev,
                                 ID_XRV_phys_profile_rev};
    for (long id : ids) {
        SCOPED_TRACE(kObjectTable[id].name);
        Recorder recorder(d.host);
        // The recording overload clears the recorder's lines before the calculation, so `only`
        // sees just this build's calls.
        auto variable = build(id, recorder);
        EXPECT_EQ(recorder.only("CDDVariable::putLabel"), Lines{"CDDVariable::putLabel(\"\")"});
        EXPECT_TRUE(recorder.only("CDDVariable::putHelp").empty());
        EXPECT_EQ(recorder.only("CDDVariable::putHandling").size(), read.count(id) ? 3u : 0u);
        EXPECT_EQ(variable->typeInfo()->defaultValue().has_value(), id == ID_XRV_device_man_id);
    }
    EXPECT_EQ(build(ID_XRV_device_man_id)->typeInfo()->defaultValue()->getInt(), 17);
    // Enumerator descriptions keep their trailing padding: six visible characters plus ten spaces,
    // and "2.2" plus thirteen spaces below.
    EXPECT_EQ(build(ID_XRV_DD_device_id)->typeInfo()->enumerators().at(0).getDescription().str(),
              "KLT 24" + std::string(10, ' '));
    auto softwareRevision = build(ID_XRV_software_rev);
    const CDDEnumeratorSet& revisions = softwareRevision->typeInfo()->enumerators();
    ASSERT_EQ(revisions.count(), 3);
    EXPECT_EQ(revisions.at(2).getDescription().str(), "2.2" + std::string(13, ' '));
    EXPECT_EQ(build(ID_XRV_ident_number)->typeInfo()->enumerators().at(0).getDescription().str(),
              "Tessaline S / KLT 24 / PA / V2.0...2.2");
    EXPECT_EQ(build(ID_XRV_dummy_32bit)->typeInfo()->size(), 4);
}

// ---------------------------------------------------------------------------
// Block header, modes, alarm sums, revisions
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, HeaderVariablesAreReadOnlyButTagStrategyAlertKeyAndTargetMode) {
    // Inside the header range every variable must be readable; write handling must be true for
    // just these four and false, not absent, for the rest.
    const std::set<long> writable = {ID_phys_tag_desc, ID_phys_strategy, ID_phys_alert_key, ID_phys_target_mode};
    int variables = 0;
    for (long id : groupVariables()) {
        // The header variables are taken as the contiguous identifier range from the numeric
        // software revision to the hardware revision, and exactly 34 of the group's variables fall
        // in it.
        if (id < ID_phys_software_rev_numeric || id > ID_phys_hardware_rev) continue;
        SCOPED_TRACE(kObjectTable[id].name);
        ++variables;
        auto variable = build(id);
        EXPECT_EQ(variable->handling(DD_HANDLING_READ), std::optional<bool>(true));
        EXPECT_EQ(variable->handling(DD_HANDLING_WRITE), std::optional<bool>(writable.count(id) == 1));
    }
    EXPECT_EQ(variables, 34);
}

TEST_F(DeviceVariablesTest, SplitSoftwareRevisionTakesTheLabelOfTheWholeAndNoHelp) {
    const std::string label = build(ID_phys_software_rev)->label()->str();
    // Each part of the split software revision, a contiguous identifier range, must carry exactly
    // the label of the whole revision and record no putHelp.
    for (long id = ID_phys_software_rev_numeric; id <= ID_phys_software_rev_rest; ++id) {
        Recorder recorder(d.host);
        auto variable = build(id, recorder);
        EXPECT_EQ(variable->label()->str(), label);
        EXPECT_TRUE(recorder.only("CDDVariable::putHelp").empty());
    }
    // The last part of the split revision is ten bytes long.
    EXPECT_EQ(build(ID_phys_software_rev_rest)->typeInfo()->size(), 10);
}

TEST_F(DeviceVariablesTest, ModesShareTheirValuesAsEnumeratorsAndAsBits) {
    // The five mode values, listed in enumeration order; the three single modes use them as
    // enumerator values and the permitted mode as bits.
    const std::vector<long> modes = {2, 8, 16, 32, 128};
    for (long id : {ID_phys_target_mode, ID_phys_actual_mode, ID_phys_normal_mode}) {
        auto variable = build(id);
        EXPECT_EQ(values(variable->typeInfo()->enumerators()), modes);
        EXPECT_EQ(variable->typeInfo()->defaultValue()->getInt(), 8);
    }
    auto permitted = build(ID_phys_permitted_mode);
    EXPECT_EQ(bits(permitted->typeInfo()->bitEnumerators()), modes);
    auto target = build(ID_phys_target_mode);
    // Descriptions match pairwise by position, so the permitted mode's bits must stand in the same
    // order as the target mode's enumerators.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(permitted->typeInfo()->bitEnumerators().at(i).getDescription().str(),
                  target->typeInfo()->enumerators().at(i).getDescription().str());
    // Every alarm-sum variable in this identifier range offers the bits 0 and 32768, in that
    // order.
    for (long id = ID_phys_current_state_alarm_sum; id <= ID_phys_disabled_state_alarm_sum; ++id)
        EXPECT_EQ(bits(build(id)->typeInfo()->bitEnumerators()), (std::vector<long>{0, 32768}));
}

TEST_F(DeviceVariablesTest, TagNamesTheOnlineFlagMethodAfterARead) {
    auto tag = build(ID_phys_tag_desc);
    // The post-read list of the tag holds just one entry, which must carry both the identifier and
    // the name of the online-flag method.
    const CDDDefinitionList* list = tag->actions(DD_POST_READ);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->at(0).getID(), ID_set_online_flag);
    EXPECT_EQ(list->at(0).getName().str(), "set_online_flag");
    // Every other action list must be null, not an empty list.
    for (int which = 0; which < DD_ACTION_LIST_COUNT; ++which)
        if (which != DD_POST_READ) {
            EXPECT_EQ(tag->actions(static_cast<enumDDActionList>(which)), nullptr);
        }
    // The tag's label has no German part, and the DD revision's label keeps its trailing padding
    // space.
    EXPECT_FALSE(contains(tag->label()->str(), "|de|"));
    EXPECT_EQ(build(ID_phys_blk_dd_rev)->label()->str().back(), ' ');
}

// ---------------------------------------------------------------------------
// Manufacturers
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, ManufacturerListHoldsTwoRunsOfCodes) {
    auto variable = build(ID_phys_device_man_id);
    const CDDType& type = *variable->typeInfo();
    const CDDEnumeratorSet& set = type.enumerators();
    // 117 enumerators: codes 1 through 113 (113 values) followed by 250 through 253 (4 values).
    ASSERT_EQ(set.count(), 117);
    std::vector<long> expected;
    for (long v = 1; v <= 113; ++v) expected.push_back(v);
    for (long v = 250; v <= 253; ++v) expected.push_back(v);
    EXPECT_EQ(values(set), expected);
    EXPECT_EQ(type.defaultValue()->getInt(), 17);
    // The maximum index is the largest code, 253, despite the default 17, which is why this
    // variable is in the exception set of the maximum-index test.
    EXPECT_EQ(type.maxEnumIndex(), 253);
    std::set<std::string> distinct;
    for (int i = 0; i < set.count(); ++i) {
        const std::string& text = set.at(i).getDescription().str();
        distinct.insert(text);
        // Names carry one language; the four special codes five.
        EXPECT_EQ(occurrences(text, "|"), set.at(i).getValue() >= 250 ? 8u : 0u) << text;
        EXPECT_EQ(set.at(i).getHelp().str(), "");
    }
    // 117 descriptions but 115 distinct ones, because one name appears at the three positions 4,
    // 17 and 21, removing two from the count.
    EXPECT_EQ(distinct.size(), 115u);
    for (int i : {4, 17, 21}) {
        EXPECT_EQ(set.at(i).getDescription().str(), "Elsag Bailey");
    }
    EXPECT_EQ(set.at(16).getDescription().str(), "Varnskog");
    EXPECT_EQ(set.at(116).getDescription().str(),
              "Special  |de|Sonder  |fr|Sp\xE9"
              "cial  |it|Speciale  |es|Especial");
}

// ---------------------------------------------------------------------------
// Identification, diagnosis, write locking
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, DiagnosisListsItsBitsOutOfOrderAndTheMaskTheSameWithoutTheFirst) {
    auto diagnosis = build(ID_phys_diagnosis);
    auto mask = build(ID_phys_diagnosis_mask);
    const CDDBitEnumeratorSet& all = diagnosis->typeInfo()->bitEnumerators();
    const CDDBitEnumeratorSet& supported = mask->typeInfo()->bitEnumerators();
    // Expected bits: 0 first, then bits 24 to 31, bits 16 to 23 and finally bit 7, each narrowed
    // to a signed 32-bit value by `to32`.
    std::vector<long> expected = {0};
    for (int bit : {24, 25, 26, 27, 28, 29, 30, 31, 16, 17, 18, 19, 20, 21, 22, 23, 7})
        expected.push_back(ddlib::to32(1L << bit));
    EXPECT_EQ(bits(all), expected);
    // Index 8 is bit 31 (index 0 holds 0, indices 1 to 8 hold bits 24 to 31); 1L << 31 narrowed to
    // 32 bits gives -2147483648.
    EXPECT_EQ(all.at(8).getBit(), -2147483648L);
    ASSERT_EQ(supported.count(), 17);
    for (int i = 0; i < supported.count(); ++i) {
        // The mask's entry i must equal the diagnosis entry i + 1 in bit, description and help, so
        // the mask is the diagnosis list without its leading 0.
        EXPECT_EQ(supported.at(i).getBit(), all.at(i + 1).getBit());
        EXPECT_EQ(supported.at(i).getDescription().str(), all.at(i + 1).getDescription().str());
        EXPECT_EQ(supported.at(i).getHelp().str(), all.at(i + 1).getHelp().str());
    }
    // Five bits have a help: 29, 31, 18, 19 and 23.
    std::vector<long> withHelp;
    // Bits with a non-empty help are collected in enumeration order, which is why 31 stands
    // between 29 and 18 in the expected list.
    for (int i = 0; i < all.count(); ++i)
        if (!all.at(i).getHelp().str().empty()) withHelp.push_back(all.at(i).getBit());
    EXPECT_EQ(withHelp, (std::vector<long>{1L << 29, -2147483648L, 1L << 18, 1L << 19, 1L << 23}));
    // This help of bit 31 begins with two spaces and an Italian tag; the exact string is pinned,
    // leading spaces included.
    EXPECT_EQ(all.at(8).getHelp().str(), "  |it|Autocompensazione errata.  |es|Error en la autocompensaci\xF3n.");

    EXPECT_EQ(diagnosis->typeInfo()->defaultValue()->getInt(), 0);
    // The diagnosis has default 0 and so index 0; the mask has no default and so its largest bit,
    // 0x80000000 taken as unsigned, which `to32` turns into -2147483648.
    EXPECT_EQ(diagnosis->typeInfo()->maxBitEnumIndex(), 0);
    EXPECT_FALSE(mask->typeInfo()->defaultValue().has_value());
    EXPECT_EQ(mask->typeInfo()->maxBitEnumIndex(), -2147483648L);
    // Only the diagnosis carries the dynamic class flag; the mask does not.
    EXPECT_TRUE(diagnosis->classInfo().getClassInfo(DD_CLASS_DYNAMIC));
    EXPECT_FALSE(mask->classInfo().getClassInfo(DD_CLASS_DYNAMIC));
}

TEST_F(DeviceVariablesTest, IdentificationStringsHaveTheirSizesAndDefaults) {
    struct Case {
        long id;
        int size;
        // A null pointer means the variable must have no default at all, while an empty string
        // means a string default with no characters.
        const char* defaultText;  // null: no default
        bool writable;
    };
    const Case cases[] = {
        {ID_phys_device_id, 16, "KLT 24", false},
        {ID_phys_device_ser_num, 16, nullptr, false},
        {ID_phys_diagnosis_extension, 6, nullptr, false},
        {ID_phys_diagnosis_extension_mask, 6, nullptr, false},
        {ID_phys_device_certification, 32, "CE,NE21, Exmarking see plate", false},
        {ID_phys_descriptor, 32, "", true},
        {ID_phys_message, 32, "", true},
        {ID_phys_install_date, 16, "01.10.1998", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kObjectTable[c.id].name);
        auto variable = build(c.id);
        const CDDType& type = *variable->typeInfo();
        EXPECT_EQ(type.size(), c.size);
        // ASSERT stops this case when presence differs, so a missing default is never dereferenced
        // below.
        ASSERT_EQ(type.defaultValue().has_value(), c.defaultText != nullptr);
        if (c.defaultText) {
            EXPECT_EQ(type.defaultValue()->kind(), CDDCommonVariant::STRING);
            EXPECT_EQ(type.defaultValue()->getString().str(), c.defaultText);
        }
        EXPECT_EQ(variable->handling(DD_HANDLING_WRITE), std::optional<bool>(c.writable));
    }
    // The write lock admits every value of its two bytes.
    auto lock = build(ID_phys_write_locking);
    // No enumerators, no minimum or maximum values, and a maximum range number of -1: the write
    // lock is left unrestricted over its two bytes.
    EXPECT_EQ(lock->typeInfo()->enumerators().count(), 0);
    EXPECT_TRUE(lock->typeInfo()->minValues().empty() && lock->typeInfo()->maxValues().empty());
    EXPECT_EQ(lock->typeInfo()->maxRangeNo(), -1);
    // The ident number enumerates 0 and 1 with default 1; it is also one of the three exceptions
    // that keep their largest value as index.
    auto ident = build(ID_phys_ident_number);
    EXPECT_EQ(values(ident->typeInfo()->enumerators()), (std::vector<long>{0, 1}));
    EXPECT_EQ(ident->typeInfo()->defaultValue()->getInt(), 1);
}

// ---------------------------------------------------------------------------
// Unit transfer and factory reset
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, ConfirmVariablesCarryTheirTransferMethodAfterAnEdit) {
    // Each confirm variable is paired with the post-edit method it must name.
    for (const auto& [id, method] :
         {std::pair{ID_phys_pa_set_unit_to_bus_offline, ID_set_unit_to_bus_offline_post_edit},
          std::pair{ID_phys_pa_set_unit_to_bus_online, ID_set_unit_to_bus_online_post_edit}}) {
        SCOPED_TRACE(kObjectTable[id].name);
        Recorder recorder(d.host);
        auto variable = build(id, recorder);
        // Two putHelp calls, both with an empty text, are recorded for each confirm variable.
        EXPECT_EQ(recorder.only("CDDVariable::putHelp"),
                  (Lines{"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"\")"}));
        EXPECT_EQ(values(variable->typeInfo()->enumerators()), std::vector<long>{1});
        EXPECT_EQ(variable->typeInfo()->enumerators().at(0).getDescription().str(), "confirm|de|Best\xE4tigen");
        EXPECT_FALSE(variable->typeInfo()->defaultValue().has_value());
        // One enumerator of value 1 and no default, so the maximum index is that value, 1.
        EXPECT_EQ(variable->typeInfo()->maxEnumIndex(), 1);
        // The action lists are checked only after a second calculation on the same object, so they
        // must still be right on a repeated request.
        d.calc.CalculateAttributes(3, variable.get());
        for (int which = 0; which < DD_ACTION_LIST_COUNT; ++which) {
            const CDDDefinitionList* list = variable->actions(static_cast<enumDDActionList>(which));
            // Every list other than post-edit must be null; post-edit must hold just the paired
            // method.
            if (which != DD_POST_EDIT) {
                EXPECT_EQ(list, nullptr);
                continue;
            }
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 1);
            EXPECT_EQ(list->at(0).getID(), method);
        }
    }
    Recorder recorder(d.host);
    // The unit-to-bus variable itself has an empty label and no help calls.
    auto unitToBus = build(ID_phys_pa_set_unit_to_bus, recorder);
    EXPECT_EQ(recorder.only("CDDVariable::putLabel"), Lines{"CDDVariable::putLabel(\"\")"});
    EXPECT_TRUE(recorder.only("CDDVariable::putHelp").empty());
    // The factory reset has no enumerators and no maximum values, only a default of 0.
    auto reset = build(ID_phys_factory_reset);
    EXPECT_EQ(reset->typeInfo()->enumerators().count(), 0);
    EXPECT_TRUE(reset->typeInfo()->maxValues().empty());
    EXPECT_EQ(reset->typeInfo()->defaultValue()->getInt(), 0);
}

// ---------------------------------------------------------------------------
// Operating-matrix error codes and PA input
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, ErrorCodesShareTheirListAndTheLastCodesHelpJoinsTheirHelps) {
    auto current = build(ID_phys_matrix_error_code);
    Recorder recorder(d.host);
    // Only the last error code is recorded; the current code is built without a recorder and
    // compared with it afterwards.
    auto last = build(ID_phys_matrix_last_error_code, recorder);
    const CDDEnumeratorSet& codes = last->typeInfo()->enumerators();
    const std::vector<long> expected = {0,   101, 102, 103, 106, 110, 112, 114, 116,
                                        117, 121, 122, 125, 602, 604, 605, 610, 613};
    EXPECT_EQ(values(codes), expected);
    EXPECT_EQ(values(current->typeInfo()->enumerators()), expected);
    EXPECT_FALSE(current->help().has_value());
    // Only the first recorded putHelp of the last error code is checked, and it carries an empty
    // text.
    EXPECT_EQ(recorder.only("CDDVariable::putHelp").front(), "CDDVariable::putHelp(\"\")");
    // The current code is read-only and has no help; the last code is writable and has a help that
    // joins the codes' helps.
    EXPECT_EQ(current->handling(DD_HANDLING_WRITE), std::optional<bool>(false));
    EXPECT_EQ(last->handling(DD_HANDLING_WRITE), std::optional<bool>(true));

    const std::string help = last->help()->str();
    EXPECT_EQ(help.rfind("E101: Electronic instrument fault (Alarm).\n  Contact Varnskog Service.\n\n"
                         "  E102: Electronic instrument fault for maximum display (Warning).\n",
                         0),
              0u);
    const std::string end =
        "  Schalten Sie nach Ablauf des Simulationsbetriebs wieder in den gew\xFCnschten Abgleichmodus.\n\n";
    // The joined help must end with this German closing paragraph and its two line feeds.
    EXPECT_EQ(help.substr(help.size() - end.size()), end);
    // One German tag splits the joined help into an English half and a German half; no French,
    // Italian or Spanish tag may appear.
    EXPECT_EQ(occurrences(help, "|de|"), 1u);
    for (const char* tag : {"|fr|", "|it|", "|es|"}) {
        EXPECT_FALSE(contains(help, tag));
    }
    EXPECT_TRUE(contains(help, ".\n\n  |de|  E101: Elektronischer"));
    // Each E-code's help: description, line feed, remedy, in English and
    // German; both parts stand in the joined help, English before German.
    const std::size_t german = help.find("|de|");
    // Index 0 is code 0, which has no help (checked at the end), so the loop starts at 1.
    for (int i = 1; i < codes.count(); ++i) {
        // Code 101, for example, gives the prefix "E101:".
        const std::string code = "E" + std::to_string(codes.at(i).getValue()) + ":";
        SCOPED_TRACE(code);
        const std::string& description = codes.at(i).getDescription().str();
        const std::string& codeHelp = codes.at(i).getHelp().str();
        EXPECT_EQ(description.rfind(code, 0), 0u);
        EXPECT_EQ(occurrences(description, "  |de|" + code), 1u);
        // Each code's help holds "\n  " twice, once inside the English part and once inside the
        // German part.
        EXPECT_EQ(occurrences(codeHelp, "\n  "), 2u);
        const std::size_t tag = codeHelp.find("  |de|");
        ASSERT_NE(tag, std::string::npos);
        // The English part is the code's help up to its "  |de|", and it must stand in the joined
        // help followed by a blank line.
        const std::size_t english = help.find(codeHelp.substr(0, tag) + "\n\n");
        // 6 is the length of "  |de|", so this takes the German part after the tag.
        const std::size_t germanPart = help.find(codeHelp.substr(tag + 6) + "\n\n");
        // A missing English part gives npos, which is never less than `german`, so the first check
        // also catches it.
        EXPECT_LT(english, german);
        EXPECT_GT(germanPart, german);
        // A greater-than check alone would pass on npos, so the German part is also required to be
        // found.
        EXPECT_NE(germanPart, std::string::npos);
    }
    EXPECT_EQ(codes.at(0).getHelp().str(), "");
}

TEST_F(DeviceVariablesTest, InputStatusOffersItsQualityAndLimitCodes) {
    auto quality = build(ID_phys_pa_input_value_ui1);
    // Quality codes in enumeration order: 32 to 41 without 39, then 16 to 23, then 0 to 7.
    EXPECT_EQ(values(quality->typeInfo()->enumerators()),
              (std::vector<long>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                 20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7}));
    // Position 17 holds value 0, after the nine codes of the first run and the eight of the
    // second, and its description lists all five languages.
    EXPECT_EQ(quality->typeInfo()->enumerators().at(17).getDescription().str(),
              "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo");
    EXPECT_EQ(quality->typeInfo()->enumerators().at(0).getDescription().str().back(), ' ');
    auto limit = build(ID_phys_pa_input_value_ui1_limit);
    EXPECT_EQ(values(limit->typeInfo()->enumerators()), (std::vector<long>{0, 1, 2, 3}));
    EXPECT_EQ(limit->typeInfo()->maxEnumIndex(), 3);
    EXPECT_FALSE(limit->typeInfo()->defaultValue().has_value());
    // The limit's first description has no German part, and the limit shares its help with the
    // quality code.
    EXPECT_EQ(limit->typeInfo()->enumerators().at(0).getDescription().str(), "OK  |fr|OK  |it|OK  |es|OK");
    EXPECT_EQ(limit->help()->str(), quality->help()->str());

    auto value = build(ID_phys_pa_input_value);
    // The float input has no size and a double default; its help is present but empty.
    EXPECT_FALSE(value->typeInfo()->size().has_value());
    EXPECT_EQ(value->typeInfo()->defaultValue()->kind(), CDDCommonVariant::DOUBLE);
    EXPECT_EQ(value->help()->str(), "");
    EXPECT_EQ(build(ID_phys_matrix_device_software_nr)->typeInfo()->defaultValue()->getInt(), 8220);
    EXPECT_EQ(build(ID_phys_pa_profile_rev)->typeInfo()->defaultValue()->getString().str(), "3.0");
    // This label is the bare identifier text.
    EXPECT_EQ(build(ID_phys_pa_input_value_ui2)->label()->str(), "pa_input_value_ui2");
}

// ---------------------------------------------------------------------------
// Linearisation-table points
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, TablePointsAreWritableOnlyForAManualLinearisation) {
    // Linearisation types written to identifier 360 before the points are built; only 240 must
    // make the points writable.
    for (int type : {240, 241, 0, 1, 242, 20}) {
        d.set(ID_trans1_lin_type, CDDCommonVariant(type));
        for (long id = ID_lin_table_1_sem_level; id <= ID_lin_table_11_sem_volume; ++id) {
            SCOPED_TRACE(kObjectTable[id].name);
            Recorder recorder(d.host);
            auto variable = build(id, recorder);
            // Each point reads exactly one current value, identifier 360, whatever type is set.
            EXPECT_EQ(recorder.reads(), Lines{"360"});
            const Lines handling = recorder.only("CDDVariable::putHandling");
            // Type 240 records a fourth putHandling, (0,true), between the two falses and
            // (1,true); the other types leave it out, and write handling is true only for 240.
            if (type == 240) {
                EXPECT_EQ(handling, (Lines{"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                                           "CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"}));
            } else {
                EXPECT_EQ(handling, (Lines{"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)",
                                           "CDDVariable::putHandling(1,true)"}));
            }
            EXPECT_EQ(variable->handling(DD_HANDLING_WRITE), std::optional<bool>(type == 240));
            EXPECT_EQ(variable->handling(DD_HANDLING_READ), std::optional<bool>(true));
            // The handling comes between the class flags and the type.
            const auto flag =
                std::find(recorder.lines.begin(), recorder.lines.end(), "CDDVariableClass::putClassInfo(12,true)");
            const auto handlingStart =
                std::find(recorder.lines.begin(), recorder.lines.end(), "CDDVariable::putHandling(0,false)");
            const auto type0 = std::find(recorder.lines.begin(), recorder.lines.end(), "new CDDType(0)");
            // A missing line is `end()`, which is never less than another iterator, so a missing
            // handling or type line fails one of these checks.
            EXPECT_LT(flag, handlingStart);
            EXPECT_LT(handlingStart, type0);
            EXPECT_TRUE(recorder.only("CDDVariable::putHelp").empty());
            EXPECT_TRUE(recorder.only("CDDVariable::putConstantUnit").empty());
            // The single recorded CDDVariable::set call is the type info, so no action lists are
            // set on a point.
            EXPECT_TRUE(recorder.only("CDDVariable::set").size() == 1);  // setTypeInfo only
        }
    }
}

TEST_F(DeviceVariablesTest, TablePointLabelsNumberThePointWithTwoDigits) {
    for (long id = ID_lin_table_1_sem_level; id <= ID_lin_table_11_sem_volume; ++id) {
        // Level points come first in the range and volume points after them; each axis counts its
        // points from 1.
        const bool level = id <= ID_lin_table_11_sem_level;
        const long point = level ? id - ID_lin_table_1_sem_level + 1 : id - ID_lin_table_1_sem_volume + 1;
        // Point 5 gives "05" and point 11 gives "11", so labels read "05 Input x|de|05 Eingabe x".
        const std::string number = (point < 10 ? "0" : "") + std::to_string(point);
        const std::string axis = level ? "x" : "y";
        EXPECT_EQ(build(id)->label()->str(), number + " Input " + axis + "|de|" + number + " Eingabe " + axis);
        auto variable = build(id);
        EXPECT_EQ(variable->typeInfo()->defaultValue()->kind(), CDDCommonVariant::DOUBLE);
    }
    // A change of the linearisation type reaches the next request.
    d.set(ID_trans1_lin_type, CDDCommonVariant(240));
    auto variable = build(ID_lin_table_5_sem_volume);
    EXPECT_EQ(variable->handling(DD_HANDLING_WRITE), std::optional<bool>(true));
    d.set(ID_trans1_lin_type, CDDCommonVariant(241));
    d.calc.CalculateAttributes(3, variable.get());
    EXPECT_EQ(variable->handling(DD_HANDLING_WRITE), std::optional<bool>(false));
}

// ---------------------------------------------------------------------------
// Operating-matrix placeholders
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, PlaceholdersHaveOneEnumeratorZeroThatIsTheirDefault) {
    const std::set<long> withHelp = {ID_std_V7H2, ID_std_V7H4, ID_std_V9H9, ID_VAR_NO_UNIT};
    int placeholders = 0;
    // The placeholder range also holds objects that are not variables; these are skipped, leaving
    // 21 variables.
    for (long id = ID_std_V0H0; id <= ID_VAR_NO_UNIT; ++id) {
        if (kObjectTable[id].kind != DD_KIND_VARIABLE) continue;
        SCOPED_TRACE(kObjectTable[id].name);
        ++placeholders;
        Recorder recorder(d.host);
        auto variable = build(id, recorder);
        const CDDType& type = *variable->typeInfo();
        EXPECT_EQ(values(type.enumerators()), std::vector<long>{0});
        EXPECT_EQ(type.defaultValue()->getInt(), 0);
        EXPECT_EQ(type.maxEnumIndex(), 0);
        // Only the four in `withHelp` record putHelp, twice each; every placeholder but the
        // no-unit one records three putHandling calls.
        EXPECT_EQ(recorder.only("CDDVariable::putHelp").size(), withHelp.count(id) ? 2u : 0u);
        EXPECT_EQ(recorder.only("CDDVariable::putHandling").size(), id == ID_VAR_NO_UNIT ? 0u : 3u);
        if (id != ID_VAR_NO_UNIT) {
            // Skips the first four characters of the table name; the label's first seven
            // characters must be the rest of the name followed by three spaces, so that rest must
            // be four characters long.
            EXPECT_EQ(variable->label()->str().substr(0, 7), std::string(kObjectTable[id].name + 4) + "   ");
        }
    }
    EXPECT_EQ(placeholders, 21);
    // The no-unit placeholder's only enumerator has a single space as its description.
    EXPECT_EQ(build(ID_VAR_NO_UNIT)->typeInfo()->enumerators().at(0).getDescription().str(), " ");
    const std::string v7h2 = build(ID_std_V7H2)->help()->str();
    EXPECT_TRUE(contains(v7h2,
                         "|de|H\xE4lt  den h\xF6"
                         "chsten Prozesswert.   |fr|"));
    // The help of V7H2 has a German part followed by a French tag, but no Spanish part.
    EXPECT_FALSE(contains(v7h2, "|es|"));
    EXPECT_EQ(build(ID_std_V9H9)->help()->str(), build(ID_phys_write_locking)->help()->str());
}

// ---------------------------------------------------------------------------
// Local auxiliary variables
// ---------------------------------------------------------------------------
TEST_F(DeviceVariablesTest, LocalAuxiliaryVariables) {
    // One recorder serves several builds below, since each recording build clears its lines first.
    Recorder recorder(d.host);
    auto online = build(ID_is_online, recorder);
    EXPECT_EQ(recorder.only("CDDVariable::putLabel"), Lines{"CDDVariable::putLabel(\"\")"});
    EXPECT_TRUE(recorder.only("CDDVariable::putHelp").empty());
    EXPECT_TRUE(recorder.only("CDDVariable::putHandling").empty());
    ASSERT_EQ(online->typeInfo()->enumerators().count(), 2);
    EXPECT_EQ(online->typeInfo()->enumerators().at(0).getDescription().str(), "offline");
    EXPECT_EQ(online->typeInfo()->enumerators().at(1).getDescription().str(), "online");

    auto abort = build(ID_local_abort, recorder);
    // Class flag 12 is set before the empty label is put; the label still reads "ABORT" once the
    // calculation is done.
    const auto flag =
        std::find(recorder.lines.begin(), recorder.lines.end(), "CDDVariableClass::putClassInfo(12,true)");
    const auto label = std::find(recorder.lines.begin(), recorder.lines.end(), "CDDVariable::putLabel(\"\")");
    EXPECT_LT(flag, label);
    EXPECT_TRUE(recorder.only("CDDVariable::putHandling").empty());
    EXPECT_EQ(abort->label()->str(), "ABORT");

    // Each dry-calibration variable is paired with its post-read method and the one unit code it
    // enumerates.
    for (const auto& [id, method, unit] :
         {std::tuple{ID_local_dry_calibration_per_cent_unit, ID_meth_local_dry_calibration_per_cent_unit, 1342L},
          std::tuple{ID_local_dry_calibration_per_meter, ID_meth_local_dry_calibration_per_meter, 1010L}}) {
        SCOPED_TRACE(kObjectTable[id].name);
        auto variable = build(id, recorder);
        EXPECT_TRUE(recorder.only("CDDVariable::putHandling").empty());
        EXPECT_TRUE(variable->classInfo().getClassInfo(DD_CLASS_CONTAINED));
        EXPECT_EQ(values(variable->typeInfo()->enumerators()), std::vector<long>{unit});
        // The default is read with getLong and must equal the enumerator's unit code.
        EXPECT_EQ(variable->typeInfo()->defaultValue()->getLong(), unit);
        EXPECT_FALSE(variable->typeInfo()->enumerators().at(0).getHelp().str().empty());
        ASSERT_NE(variable->actions(DD_POST_READ), nullptr);
        ASSERT_EQ(variable->actions(DD_POST_READ)->count(), 1);
        EXPECT_EQ(variable->actions(DD_POST_READ)->at(0).getID(), method);
    }
    // The help of the per-meter unit enumerator has no German part.
    EXPECT_FALSE(
        contains(build(ID_local_dry_calibration_per_meter)->typeInfo()->enumerators().at(0).getHelp().str(), "|de|"));

    // The backup and the diagnostic copy of the write lock differ only in
    // their class flag.
    auto backup = ddhost::objectJson(*build(ID_phys_write_locking_BACKUP));
    auto diagnostic = ddhost::objectJson(*build(ID_phys_write_locking_DIAGNOSTIC));
    // The backup carries class flag 12 alone and the diagnostic copy class flag 10 alone.
    EXPECT_EQ(backup["classFlags"], ddhost::Json::array({12}));
    EXPECT_EQ(diagnostic["classFlags"], ddhost::Json::array({10}));
    for (const char* key : {"id", "name", "classFlags"}) {
        backup.erase(key);
        diagnostic.erase(key);
    }
    EXPECT_EQ(backup, diagnostic);
    // The backup shares its help with the write lock it copies.
    EXPECT_EQ(build(ID_phys_write_locking_BACKUP)->help()->str(), build(ID_phys_write_locking)->help()->str());
}

}  // namespace
