// The analog-input function block's variables, built through the
// calculation object as the host asks for them: checked against the object
// table and the rules that their data follows, each value-dependent builder
// against its decision table with the values that it reads and where in
// its calls it reads them, and the texts and codes that the blocks share.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "VariableTestHost.h"
#include "variables/ObjectIds.h"

using vartest::bits;
using vartest::contains;
using vartest::Defined;
using vartest::Recorder;
using vartest::steps;
using vartest::values;
using Lines = std::vector<std::string>;

namespace {

// Fixture for every test below: it adds a setter for current values and the list of the block's
// variable ids to the request helpers it inherits, and keeps those helpers' shared member d, whose
// host records the calls and reads made during a build.
class FunctionBlockVariablesTest : public vartest::VariableRequests {
protected:
    // Stores a current value under an object id in d. A later build in the same test sees it,
    // which is how the value-dependent cases pick their branch. The value keeps its own kind (int,
    // double or text), and several cases rely on that kind.
    void set(long id, const CDDCommonVariant& value) { d.set(id, value); }

    // The block's variables but the output unit enumeration.
    static std::vector<long> blockVariables() {
        // Starts from the ids that variablesOf returns for 8 and removes only the first occurrence
        // of the output unit enumeration. The first test expects exactly 74 ids to remain.
        std::vector<long> ids = variablesOf(8);
        ids.erase(std::find(ids.begin(), ids.end(), ID_func1_AI_out_unit));
        return ids;
    }
};

// Collects each enumerator's description text in set order, so two lists compare equal only when
// they have the same texts in the same order. An empty set gives an empty vector.
std::vector<std::string> descriptions(const CDDEnumeratorSet& set) {
    std::vector<std::string> out;
    for (int i = 0; i < set.count(); ++i) out.push_back(set.at(i).getDescription().str());
    return out;
}

// Returns the description of the first enumerator with the given value. When no enumerator
// matches, it records a non-fatal gtest failure and returns an empty string, so the calling
// expectation still runs and the test goes on.
std::string description(const CDDEnumeratorSet& set, long value) {
    for (int i = 0; i < set.count(); ++i)
        if (set.at(i).getValue() == value) return set.at(i).getDescription().str();
    ADD_FAILURE() << "no enumerator " << value;
    return {};
}

// Turns a variable's action list into its definition ids. A variable with no list at all gives
// {-1}, while a list that exists but is empty gives {}, so the tests can tell the two apart.
std::vector<long> actionIds(const CDDVariable& variable, enumDDActionList which) {
    std::vector<long> out;
    const CDDDefinitionList* list = variable.actions(which);
    // The -1 marker matches the none constant of the action-list test. It must stay a value that
    // no real method id can take.
    if (!list) return {-1};  // no list at all
    for (int i = 0; i < list->count(); ++i) out.push_back(list->at(i).getID());
    return out;
}

// The 25 quality codes in the order the measured value's list offers them (7 + 2 + 8 + 8). The
// tests compare whole vectors, so both the order and the count matter.
const std::vector<long> kQuality25 = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                      20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7};
// The 35 codes of the output quality list in its order. It is kQuality25 with eight more codes in
// the first group and two more in the second.
const std::vector<long> kQuality35 = {32, 33, 34, 35, 36, 37, 38, 40, 41, 48, 49, 50, 51, 53, 54, 56, 57, 16,
                                      17, 18, 19, 20, 21, 22, 23, 24, 25, 0,  1,  2,  3,  4,  5,  6,  7};

// Removes every 2 and 5 and keeps the order of the rest. The 25-code list becomes 23 codes and the
// 35-code list becomes 33.
std::vector<long> without2And5(std::vector<long> codes) {
    codes.erase(std::remove_if(codes.begin(), codes.end(), [](long c) { return c == 2 || c == 5; }), codes.end());
    return codes;
}

// ---------------------------------------------------------------------------
// All 74 variables
// ---------------------------------------------------------------------------
TEST_F(FunctionBlockVariablesTest, EveryVariableCarriesTheTypeAndClassOfItsDefinition) {
    // Three builders replace the type given at definition with their own.
    const std::map<long, enumDDVariableType> ownType = {{ID_func1_AI_blk_profile, DD_TYPE_ENUMERATED},
                                                        {ID_func1_AI_blk_profile_rev, DD_TYPE_ENUMERATED},
                                                        {ID_func1_AI_blk_reserve, DD_TYPE_UNSIGNED}};
    // Each id is checked against its object-table entry. The map above overrides only the expected
    // type of the three builders listed there.
    const std::vector<long> ids = blockVariables();
    // ASSERT rather than EXPECT, so a changed variable list stops the test before the loop runs
    // over the wrong set.
    ASSERT_EQ(ids.size(), 74u);
    for (long id : ids) {
        // The object table is indexed directly by id. Its entry supplies the name used in traces
        // and the type given at definition.
        const DDObjectEntry& entry = kObjectTable[id];
        SCOPED_TRACE(entry.name);
        auto variable = build(id);
        const auto own = ownType.find(id);
        // When the id is absent from the map, find returns end and the definition's type is
        // expected. Otherwise the builder's own type is expected.
        expectAsDefined(*variable, id, own == ownType.end() ? entry.type : own->second);
    }
}

TEST_F(FunctionBlockVariablesTest, OnlyTheValueDependentBuildersReadValuesWithTheRequestsContext) {
    // With every current value 0: the limits read the decimal point; the
    // output value its own value twice, the decimal point and the target
    // mode; the status variables their quality and the target mode.
    const Lines limit = {"231"};
    // For each id, the reads it must record, in call order. An id missing from the map must record
    // no read at all, which is what makes the test name's "only" true.
    const std::map<long, Lines> reads = {
        {ID_func1_AI_alarm_hys, limit},
        {ID_func1_AI_hi_hi_lim, limit},
        {ID_func1_AI_hi_lim, limit},
        {ID_func1_AI_lo_lim, limit},
        {ID_func1_AI_lo_lo_lim, limit},
        {ID_func1_AI_out_value, {"222", "222", "231", "210"}},
        {ID_func1_AI_out_status_quality, {"210", "210", "210"}},
        {ID_func1_AI_out_status_limit, {"223", "223", "210", "210"}},
        {ID_func1_AI_simulate_status_limit, {"256", "256"}},
    };
    // Unlike the build helper, this loop creates the bare variable and passes it to
    // CalculateAttributes itself. That lets it choose the context, 41 here, and check that every
    // read carries it.
    for (long id : blockVariables()) {
        SCOPED_TRACE(kObjectTable[id].name);
        d.host.contexts.clear();
        Recorder recorder(d.host);
        auto variable = d.variable(id);
        // The context number is arbitrary. Each host call made during this calculation must record
        // the same value.
        d.calc.CalculateAttributes(41, variable.get());
        const auto expected = reads.find(id);
        EXPECT_EQ(recorder.reads(), expected == reads.end() ? Lines{} : expected->second);
        // Each recorded read must go through getObjectRegistry. A read made any other way would
        // leave the two counts unequal.
        EXPECT_EQ(recorder.only("host getObjectRegistry").size(), recorder.reads().size());
        for (int context : d.host.contexts) EXPECT_EQ(context, 41);
    }
}

// Target mode 16 is the MAN case of the writability test, and decimal point 5 is an in-range
// digit. Both therefore steer the value-dependent builders off their fallback rows before each is
// built twice.
TEST_F(FunctionBlockVariablesTest, ASecondRequestGivesTheSameAttributes) {
    set(ID_func1_AI_target_mode, CDDCommonVariant(16));
    set(ID_func1_AI_out_decimal_point, CDDCommonVariant(5));
    for (long id : blockVariables()) {
        SCOPED_TRACE(kObjectTable[id].name);
        expectSecondRequestAlike(id);
    }
}

TEST_F(FunctionBlockVariablesTest, MaximumEnumerationIndexFollowsTheDefault) {
    // The profile revision has a default and still its largest value as
    // index.
    int enumerations = 0;
    // The helper's result is used as "this variable is an enumeration". Its second argument is
    // true only for the profile revision, the one enumeration whose default coexists with its
    // largest value as index.
    for (long id : blockVariables()) {
        SCOPED_TRACE(kObjectTable[id].name);
        if (expectMaximumIndexRule(id, id == ID_func1_AI_blk_profile_rev)) ++enumerations;
    }
    // 25 of the 74 variables must be enumerations. Adding or dropping an enumerated variable
    // changes this count.
    EXPECT_EQ(enumerations, 25);
}

TEST_F(FunctionBlockVariablesTest, DefaultsAndBoundsKeepTheKindOfTheirConstant) {
    // One row per variable: the kind the default must keep, or EMPTY when there must be no
    // default, and its numeric value.
    struct Case {
        long id;
        CDDCommonVariant::Kind kind;  // EMPTY: no default
        double value;
    };
    const auto I = CDDCommonVariant::INT, D = CDDCommonVariant::DOUBLE, none = CDDCommonVariant::EMPTY;
    // Kinds are compared exactly, so a row keeps the kind of the constant as written. For example,
    // the upper range defaults are INT 100 while the lower ones are DOUBLE 0.
    const Case cases[] = {
        {ID_func1_AI_alarm_hys, D, 0.5},
        {ID_func1_AI_hi_hi_lim, D, 3.4e38},
        {ID_func1_AI_hi_lim, D, 3.4e38},
        {ID_func1_AI_lo_lim, D, -3.4e38},
        {ID_func1_AI_lo_lo_lim, D, -3.4e38},
        {ID_func1_AI_pv_ftime, I, 1},
        {ID_func1_AI_pv_upper_range_value, I, 100},
        {ID_func1_AI_pv_lower_range_value, D, 0},
        {ID_func1_AI_out_upper_range_value, I, 100},
        {ID_func1_AI_out_lower_range_value, D, 0},
        {ID_func1_AI_out_value, D, 0},
        {ID_func1_AI_out_status_quality, I, 0},
        {ID_func1_AI_out_status_limit, none, 0},
        {ID_func1_AI_out_decimal_point, I, 2},
        {ID_func1_AI_FSafeType, I, 1},
        {ID_func1_AI_FSafeValue, I, 0},
        {ID_func1_AI_simulate_value, D, 0},
        {ID_func1_AI_simulate_status_limit, none, 0},
        {ID_func1_AI_simulation_enabled, I, 0},
        {ID_func1_AI_out_unit_text, none, 0},
        {ID_func1_AI_blk_profile, none, 0},
        {ID_func1_AI_blk_profile_rev, I, 768},
        {ID_func1_AI_blk_dd_reference, none, 0},
        {ID_func1_AI_st_rev, I, 0},
        {ID_func1_AI_batch_id, I, 0},
        {ID_func1_AI_hi_hi_alm_state, I, 0},
        {ID_func1_AI_hi_hi_alm_value, none, 0},
        {ID_func1_AI_target_mode, I, 8},
        {ID_func1_AI_current_state_alarm_sum, none, 0},
        {ID_dummy_float_value, none, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kObjectTable[c.id].name);
        auto variable = build(c.id);
        const std::optional<CDDCommonVariant>& value = variable->typeInfo()->defaultValue();
        // ASSERT, because the lines after it dereference the optional. A missing default would
        // otherwise be dereferenced.
        ASSERT_EQ(value.has_value(), c.kind != none);
        if (!value) continue;
        EXPECT_EQ(value->kind(), c.kind);
        EXPECT_EQ(value->getDouble(), c.value);
    }
    // The filter time: one range from the double 0.0 to the int 300, in
    // seconds.
    auto time = build(ID_func1_AI_pv_ftime);
    // maxRangeNo 0 stands for a single range at index 0. Each bound at index 0 keeps its own kind:
    // double below, int above.
    EXPECT_EQ(time->typeInfo()->maxRangeNo(), 0);
    EXPECT_EQ(time->typeInfo()->minValues().at(0).kind(), D);
    EXPECT_EQ(time->typeInfo()->minValues().at(0).getDouble(), 0.0);
    EXPECT_EQ(time->typeInfo()->maxValues().at(0).kind(), I);
    EXPECT_EQ(time->typeInfo()->maxValues().at(0).getInt(), 300);
    EXPECT_EQ(time->constantUnit()->str(), "s");
    EXPECT_EQ(time->typeInfo()->displayFormat()->str(), "%G");
}

TEST_F(FunctionBlockVariablesTest, ActionListsNameTheirMethods) {
    // Matches the -1 that actionIds returns for a variable with no list of that kind.
    const long none = -1;
    struct Case {
        long id;
        enumDDActionList which;
        std::vector<long> methods;
    };
    // Both low-low limit and hysteresis must name the hysteresis check method. The three rows
    // holding none must have no post-edit list at all, as opposed to an empty one.
    const Case cases[] = {
        {ID_func1_AI_tag_desc, DD_POST_READ, {ID_set_online_flag}},
        {ID_func1_AI_alarm_hys, DD_POST_EDIT, {ID_method_check_func1_AI_alarm_hys}},
        {ID_func1_AI_lo_lo_lim, DD_POST_EDIT, {ID_method_check_func1_AI_alarm_hys}},
        {ID_func1_AI_simulate_status_quality, DD_POST_EDIT, {ID_method_set_status_limit_1}},
        {ID_func1_AI_simulate_status_limit, DD_POST_EDIT, {ID_method_set_status_limit_1}},
        {ID_func1_AI_pv_ftime, DD_POST_EDIT, {none}},
        {ID_func1_AI_out_value, DD_POST_EDIT, {none}},
        {ID_func1_AI_simulate_value, DD_POST_EDIT, {none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kObjectTable[c.id].name);
        EXPECT_EQ(actionIds(*build(c.id), c.which), c.methods);
    }
}

// ---------------------------------------------------------------------------
// Value-dependent builders
// ---------------------------------------------------------------------------
TEST_F(FunctionBlockVariablesTest, LimitFormatsFollowTheDecimalPoint) {
    struct Case {
        CDDCommonVariant decimalPoint;
        const char* format;
    };
    // Digits 0 to 7 give ".Ne" with the digit as precision. For example, 8 and -1 fall back to
    // ".4e". A double counts only when it is integral: 6.0 acts as 6, but 2.5 falls back. The text
    // "2" also falls back.
    const Case cases[] = {
        {CDDCommonVariant(0), ".0e"},   {CDDCommonVariant(1), ".1e"},   {CDDCommonVariant(2), ".2e"},
        {CDDCommonVariant(3), ".3e"},   {CDDCommonVariant(4), ".4e"},   {CDDCommonVariant(5), ".5e"},
        {CDDCommonVariant(6), ".6e"},   {CDDCommonVariant(7), ".7e"},   {CDDCommonVariant(8), ".4e"},
        {CDDCommonVariant(-1), ".4e"},  {CDDCommonVariant(6.0), ".6e"}, {CDDCommonVariant(2.5), ".4e"},
        {CDDCommonVariant("2"), ".4e"},
    };
    // All five limit variables share the same decision table, so each case is run against each of
    // them.
    for (long id : {ID_func1_AI_alarm_hys, ID_func1_AI_hi_hi_lim, ID_func1_AI_hi_lim, ID_func1_AI_lo_lim,
                    ID_func1_AI_lo_lo_lim}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(kObjectTable[id].name + std::string(" ") + c.format);
            set(ID_func1_AI_out_decimal_point, c.decimalPoint);
            Recorder recorder(d.host);
            auto variable = build(id, recorder);
            // Read once, after the default, before the second format.
            EXPECT_EQ(steps(recorder.lines, true), "lhctnd<231>nwa.");
            // Exactly two display formats are put: "%G" first, then the one chosen from the
            // decimal point. The order is part of the expectation.
            EXPECT_EQ(recorder.only("CDDType::putDisplayFormat"),
                      (Lines{"CDDType::putDisplayFormat(\"%G\")",
                             std::string("CDDType::putDisplayFormat(\"") + c.format + "\")"}));
            // The edit format stays "%G" whatever the decimal point, so only the display format
            // depends on it.
            EXPECT_EQ(variable->typeInfo()->editFormat()->str(), "%G");
        }
    }
}

TEST_F(FunctionBlockVariablesTest, OutputFormatFollowsItsMagnitudeAndTheDecimalPoint) {
    struct Case {
        CDDCommonVariant value;
        CDDCommonVariant decimalPoint;
        const char* format;
        const char* steps;
    };
    // A value beyond the bounds is read once; any other twice.
    const char* once = "lhctnd<222><231>nw<210>w.";
    const char* twice = "lhctnd<222><222><231>nw<210>w.";
    // Within the bounds, digit N gives ".Nf". Beyond them it gives ".(N+1)g": for example, 1e10
    // with 3 gives ".4g" and -1e10 with 7 gives ".8g".
    const Case cases[] = {
        {CDDCommonVariant(0), CDDCommonVariant(0), ".0f", twice},
        {CDDCommonVariant(12.5), CDDCommonVariant(7), ".7f", twice},
        {CDDCommonVariant(1e10), CDDCommonVariant(0), ".1g", once},
        {CDDCommonVariant(1e10), CDDCommonVariant(3), ".4g", once},
        {CDDCommonVariant(-1e10), CDDCommonVariant(7), ".8g", twice},
        {CDDCommonVariant(1000000000), CDDCommonVariant(5), ".6g", once},
        // The bounds themselves are not beyond.
        {CDDCommonVariant(999999999), CDDCommonVariant(2), ".2f", twice},
        {CDDCommonVariant(-999999999), CDDCommonVariant(4), ".4f", twice},
        {CDDCommonVariant(999999999.0), CDDCommonVariant(1), ".1f", twice},
        // Any other decimal point: the last row.
        {CDDCommonVariant(5.5), CDDCommonVariant(8), "7.4f", twice},
        {CDDCommonVariant(5.5), CDDCommonVariant(-1), "7.4f", twice},
        {CDDCommonVariant(1e10), CDDCommonVariant(-1), "8.4g", once},
        {CDDCommonVariant(-2e9), CDDCommonVariant(8), "8.4g", twice},
        {CDDCommonVariant(1e10), CDDCommonVariant("3"), "8.4g", once},
        {CDDCommonVariant(1e10), CDDCommonVariant(3.0), ".4g", once},
        // A text compares with neither bound.
        {CDDCommonVariant("big"), CDDCommonVariant(2), ".2f", twice},
    };
    // Each case sets both the value and the decimal point before the build, so no row depends on
    // the previous one's values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        set(ID_func1_AI_out_value, c.value);
        set(ID_func1_AI_out_decimal_point, c.decimalPoint);
        Recorder recorder(d.host);
        auto variable = build(ID_func1_AI_out_value, recorder);
        // Compares the whole sequence. It fixes the number of value reads for the row, then one
        // decimal-point read, then one target-mode read.
        EXPECT_EQ(steps(recorder.lines, true), c.steps);
        // As for the limits, "%G" is put first and the chosen format second. For example, the text
        // "big" compares with neither bound and takes the within-bounds ".2f".
        EXPECT_EQ(recorder.only("CDDType::putDisplayFormat"),
                  (Lines{"CDDType::putDisplayFormat(\"%G\")",
                         std::string("CDDType::putDisplayFormat(\"") + c.format + "\")"}));
        EXPECT_EQ(variable->typeInfo()->editFormat()->str(), "%G");
    }
}

TEST_F(FunctionBlockVariablesTest, OutputIsWritableOnlyInMan) {
    struct Case {
        CDDCommonVariant mode;
        bool man;
    };
    // Only mode 16, as int or integral double, counts as MAN. The text "16" does not, nor do 8,
    // 128 and 0.
    const Case cases[] = {{CDDCommonVariant(16), true},  {CDDCommonVariant(16.0), true}, {CDDCommonVariant(8), false},
                          {CDDCommonVariant(128), false}, {CDDCommonVariant(0), false},   {CDDCommonVariant("16"), false}};
    const Lines reset = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};
    for (const Case& c : cases) {
        set(ID_func1_AI_target_mode, c.mode);
        // The output value and both output status variables are checked for every mode, since they
        // share this rule.
        for (long id : {ID_func1_AI_out_value, ID_func1_AI_out_status_quality, ID_func1_AI_out_status_limit}) {
            SCOPED_TRACE(kObjectTable[id].name + std::string(c.man ? " MAN" : " other"));
            Recorder recorder(d.host);
            auto variable = build(id, recorder);
            // Write before read in MAN.
            Lines handling = reset;
            if (c.man) handling.push_back("CDDVariable::putHandling(0,true)");
            handling.push_back("CDDVariable::putHandling(1,true)");
            EXPECT_EQ(recorder.only("CDDVariable::putHandling"), handling);
            EXPECT_EQ(variable->handling(DD_HANDLING_WRITE), std::optional<bool>(c.man));
            EXPECT_EQ(variable->handling(DD_HANDLING_READ), std::optional<bool>(true));
            // The output value is left out because it has no post-edit list at all, as the
            // action-list test requires.
            if (id != ID_func1_AI_out_value) {
                // The list is handed over in every mode, empty outside MAN.
                EXPECT_EQ(actionIds(*variable, DD_POST_EDIT),
                          c.man ? std::vector<long>{ID_method_set_status_limit_1} : std::vector<long>{});
            }
        }
    }
}

TEST_F(FunctionBlockVariablesTest, OutputQualityOffers35CodesOr33InMan) {
    // Mode 16 takes the MAN branch. The other three cover the two remaining listed modes and a
    // value outside the list.
    for (int mode : {16, 8, 128, 0}) {
        SCOPED_TRACE(mode);
        set(ID_func1_AI_target_mode, CDDCommonVariant(mode));
        Recorder recorder(d.host);
        auto variable = build(ID_func1_AI_out_status_quality, recorder);
        // The mode is read before the first code, again between making the
        // list and handing it over, and once more for the handling.
        EXPECT_EQ(steps(recorder.lines, true), "lhctsid<210>va<210>aw<210>w.");
        const CDDType& type = *variable->typeInfo();
        // In MAN codes 2 and 5 are dropped, giving 33 codes. Any other mode keeps all 35 in the
        // order of kQuality25's larger sibling.
        EXPECT_EQ(values(type.enumerators()), mode == 16 ? without2And5(kQuality35) : kQuality35);
        // The index stays 0 and the default stays 0 whichever list is built.
        EXPECT_EQ(type.maxEnumIndex(), 0);
        EXPECT_EQ(type.defaultValue()->getInt(), 0);
        // Each enumerator's help must be empty, and that holds in all four modes.
        for (int i = 0; i < type.enumerators().count(); ++i) EXPECT_EQ(type.enumerators().at(i).getHelp().str(), "");
    }
}

TEST_F(FunctionBlockVariablesTest, StatusLimitsOfferBelowAndAboveOnlyWhileTheQualityIsNotGood) {
    struct Case {
        CDDCommonVariant quality;
        std::vector<long> codes;
        int reads;  // of the quality
    };
    // Going by the cases, a good quality leaves only codes 0 and 3, and any other quality leaves
    // all four.
    const std::vector<long> okAndConstant = {0, 3}, all = {0, 1, 2, 3};
    // Quality 32 is decided on the first read, 48 on the second, and any other value after two
    // reads. An integral double 32.0 matches, while the text "32" does not and gets all four
    // codes.
    const Case cases[] = {
        {CDDCommonVariant(32), okAndConstant, 1}, {CDDCommonVariant(48), okAndConstant, 2},
        {CDDCommonVariant(32.0), okAndConstant, 1}, {CDDCommonVariant(33), all, 2},
        {CDDCommonVariant(16), all, 2},           {CDDCommonVariant(0), all, 2},
        {CDDCommonVariant(99), all, 2},           {CDDCommonVariant("32"), all, 2},
    };
    // Pairs a limit variable with the quality it reads. The after field holds the rest of the
    // expected sequence, which differs between the two.
    struct Status {
        long limit, quality;
        const char* after;  // the calls after the quality's reads and the codes
    };
    // The output limit reads the target mode twice more after its codes. The simulation's limit
    // reads nothing further.
    const Status statuses[] = {
        {ID_func1_AI_out_status_limit, ID_func1_AI_out_status_quality, "va<210>aw<210>w."},
        {ID_func1_AI_simulate_status_limit, ID_func1_AI_simulate_status_quality, "vaw."},
    };
    for (const Status& s : statuses) {
        for (const Case& c : cases) {
            SCOPED_TRACE(kObjectTable[s.limit].name + std::string(" ") + std::to_string(c.reads));
            set(s.quality, c.quality);
            Recorder recorder(d.host);
            auto variable = build(s.limit, recorder);
            // Recorded reads appear as the object id in angle brackets, so the expected string is
            // built from the quality's id.
            const std::string quality = "<" + std::to_string(s.quality) + ">";
            // The quality is read before the first code.
            EXPECT_EQ(steps(recorder.lines, true), "lhctsi" + quality + (c.reads == 2 ? quality : "") + s.after);
            EXPECT_EQ(values(variable->typeInfo()->enumerators()), c.codes);
            // The maximum index stays 3 even when only codes 0 and 3 are offered, and no default
            // is set in either case.
            EXPECT_EQ(variable->typeInfo()->maxEnumIndex(), 3);
            EXPECT_FALSE(variable->typeInfo()->defaultValue().has_value());
        }
    }
}

TEST_F(FunctionBlockVariablesTest, SimulatedStatusIsWritableAndItsQualityConstant) {
    for (int mode : {16, 8}) {
        set(ID_func1_AI_target_mode, CDDCommonVariant(mode));
        Recorder recorder(d.host);
        auto quality = build(ID_func1_AI_simulate_status_quality, recorder);
        EXPECT_EQ(steps(recorder.lines, true), "lhctsidvaw.");
        EXPECT_EQ(values(quality->typeInfo()->enumerators()), without2And5(kQuality25));
        EXPECT_EQ(quality->handling(DD_HANDLING_WRITE), std::optional<bool>(true));
    }
    // Both the simulation's status variables are writable whatever the
    // quality, and carry flag 11 beside 14.
    set(ID_func1_AI_simulate_status_quality, CDDCommonVariant(32));
    auto limit = build(ID_func1_AI_simulate_status_limit);
    EXPECT_EQ(limit->handling(DD_HANDLING_WRITE), std::optional<bool>(true));
    EXPECT_TRUE(limit->classInfo().getClassInfo(DD_CLASS_11));
}

// ---------------------------------------------------------------------------
// Constant builders
// ---------------------------------------------------------------------------
TEST_F(FunctionBlockVariablesTest, ModesOfferAutoManAndOutOfService) {
    // The three mode enumerations and the permitted-mode bits must all offer 8, 16 and 128 in this
    // order.
    const std::vector<long> modes = {8, 16, 128};
    for (long id : {ID_func1_AI_target_mode, ID_func1_AI_actual_mode, ID_func1_AI_normal_mode}) {
        auto variable = build(id);
        EXPECT_EQ(values(variable->typeInfo()->enumerators()), modes);
        EXPECT_EQ(variable->typeInfo()->defaultValue()->getInt(), 8);
        // Only the target mode is writable. The actual and normal modes must report write as
        // false, not as absent.
        EXPECT_EQ(variable->handling(DD_HANDLING_WRITE), std::optional<bool>(id == ID_func1_AI_target_mode));
    }
    auto permitted = build(ID_func1_AI_permitted_mode);
    EXPECT_EQ(bits(permitted->typeInfo()->bitEnumerators()), modes);
    EXPECT_EQ(permitted->typeInfo()->maxBitEnumIndex(), 0);
    // The mode texts are those of the physical block's modes.
    auto block = build(ID_phys_target_mode);
    // The function block's texts for each mode must match the physical block's target mode texts
    // for the same value.
    for (long mode : modes)
        EXPECT_EQ(description(build(ID_func1_AI_target_mode)->typeInfo()->enumerators(), mode),
                  description(block->typeInfo()->enumerators(), mode));
}

TEST_F(FunctionBlockVariablesTest, AlarmSumsBeginWithTheEmptyLabelAndContainerFlag) {
    // Iterates a contiguous id range. This needs the four alarm sums to have consecutive ids, in
    // the same order as the physical block's.
    for (long id = ID_func1_AI_current_state_alarm_sum; id <= ID_func1_AI_disabled_state_alarm_sum; ++id) {
        SCOPED_TRACE(kObjectTable[id].name);
        // Offset within the function block's range, applied to the physical range. For example,
        // the second function sum maps to the second physical sum.
        const long physical = id - ID_func1_AI_current_state_alarm_sum + ID_phys_current_state_alarm_sum;
        // The physical label is built before the recorder is attached, so its calls do not appear
        // in this variable's record.
        const std::string label = build(physical)->label()->str();
        Recorder recorder(d.host);
        auto variable = build(id, recorder);
        // The empty label, the class flags cleared and 14 set, then the
        // common steps: three labels, the class flags cleared twice.
        EXPECT_EQ(steps(recorder.lines), "lclhctsiw.");
        EXPECT_EQ(recorder.only("CDDVariable::putLabel"),
                  (Lines{"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"\")",
                         "CDDVariable::putLabel(\"" + label + "\")"}));
        // Class flag 2 must be cleared exactly twice, once by the builder and once by the common
        // steps.
        EXPECT_EQ(std::count(recorder.lines.begin(), recorder.lines.end(), "CDDVariableClass::putClassInfo(2,false)"), 2);
        EXPECT_EQ(variable->label()->str(), label);
        const CDDType& type = *variable->typeInfo();
        // Five bits with 32768 as the largest, which is also the maximum bit index. No default is
        // set.
        EXPECT_EQ(bits(type.bitEnumerators()), (std::vector<long>{512, 1024, 2048, 4096, 32768}));
        EXPECT_EQ(type.maxBitEnumIndex(), 32768);
        EXPECT_FALSE(type.defaultValue().has_value());
        // One empty method definition per bit.
        EXPECT_EQ(recorder.only("CDDBitEnumerator::putMethod").size(), 5u);
    }
    // Each limit bit reads as the state of its alarm record.
    auto sum = build(ID_func1_AI_current_state_alarm_sum);
    const CDDBitEnumeratorSet& set = sum->typeInfo()->bitEnumerators();
    const long states[] = {ID_func1_AI_hi_hi_alm_state, ID_func1_AI_hi_alm_state, ID_func1_AI_lo_lo_alm_state,
                           ID_func1_AI_lo_alm_state};
    // The first four bits, in order, must carry the "1" text of the high-high, high, low-low and
    // low alarm states.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(set.at(i).getDescription().str(), description(build(states[i])->typeInfo()->enumerators(), 1));
    EXPECT_TRUE(contains(set.at(0).getDescription().str(), "|it|Valore limite superiore allarme   |es|"));
}

TEST_F(FunctionBlockVariablesTest, AlarmRecordsAreReadOnlyAndDifferInTheirTexts) {
    // Iterates the alarm records as consecutive groups of five fields, from the first record's
    // first field to the last record's value. This needs that id layout.
    for (long id = ID_func1_AI_hi_hi_alm_unacknowledged; id <= ID_func1_AI_lo_lo_alm_value; ++id) {
        SCOPED_TRACE(kObjectTable[id].name);
        auto variable = build(id);
        EXPECT_EQ(variable->handling(DD_HANDLING_WRITE), std::optional<bool>(false));
        EXPECT_EQ(variable->handling(DD_HANDLING_READ), std::optional<bool>(true));
        // The field's position within its record of five. 0 is the first field, 2 the time stamp
        // and 4 the value, since the range ends on a value.
        const int field = (id - ID_func1_AI_hi_hi_alm_unacknowledged) % 5;
        const CDDType& type = *variable->typeInfo();
        if (field == 0) {
            EXPECT_EQ(variable->help()->str(), " ");
        }
        if (field == 2) {  // the time stamp's type carries its code alone
            // The time stamp's type must report none of these four properties as set.
            EXPECT_FALSE(type.size() || type.scalingFactor() || type.displayFormat() || type.maxRangeNo());
        }
        if (field == 4) {
            // The value field reports -1 as its range number and has no default.
            EXPECT_EQ(type.maxRangeNo(), -1);
            EXPECT_FALSE(type.defaultValue().has_value());
        }
    }
    // The warnings (hi, lo) share their texts, as do the alarms (hi_hi,
    // lo_lo); time stamp and cause are labelled alike in all four.
    const auto label = [&](long id) { return build(id)->label()->str(); };
    EXPECT_EQ(label(ID_func1_AI_hi_alm_unacknowledged), label(ID_func1_AI_lo_alm_unacknowledged));
    EXPECT_NE(label(ID_func1_AI_hi_alm_unacknowledged), label(ID_func1_AI_hi_hi_alm_unacknowledged));
    EXPECT_EQ(label(ID_func1_AI_hi_hi_alm_value), label(ID_func1_AI_lo_lo_alm_value));
    EXPECT_EQ(label(ID_func1_AI_hi_alm_time_stamp), label(ID_func1_AI_lo_lo_alm_time_stamp));
    EXPECT_EQ(label(ID_func1_AI_hi_alm_subcode), "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa");
    // The high-high state offers 0 and 1 with index 0. Its "0" text is the physical block's first
    // alarm-sum bit text.
    auto hiHi = build(ID_func1_AI_hi_hi_alm_state);
    EXPECT_EQ(values(hiHi->typeInfo()->enumerators()), (std::vector<long>{0, 1}));
    EXPECT_EQ(hiHi->typeInfo()->maxEnumIndex(), 0);
    EXPECT_EQ(description(hiHi->typeInfo()->enumerators(), 0),
              build(ID_phys_current_state_alarm_sum)->typeInfo()->bitEnumerators().at(0).getDescription().str());
    EXPECT_EQ(description(build(ID_func1_AI_lo_alm_state)->typeInfo()->enumerators(), 0),
              "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia");
}

TEST_F(FunctionBlockVariablesTest, DecimalPointOffersItsDigitsAsDedicatedValues) {
    auto variable = build(ID_func1_AI_out_decimal_point);
    const CDDType& type = *variable->typeInfo();
    const CDDDedicatedValueSet& digits = type.dedicatedValues();
    // ASSERT, because the loop indexes eight entries. Fewer entries would make at() go past the
    // set.
    ASSERT_EQ(digits.count(), 8);
    // Entry i must hold the int i, with the digit as its description and an empty help. This is
    // the same 0 to 7 range that the format tables accept.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(digits.at(i).getValue().kind(), CDDCommonVariant::INT);
        EXPECT_EQ(digits.at(i).getValue().getInt(), i);
        EXPECT_EQ(digits.at(i).getDescription().str(), std::to_string(i));
        EXPECT_EQ(digits.at(i).getHelp().str(), "");
    }
    // Both formats are "%d" with a size of 1, unlike the "%G" of the values that use this digit.
    EXPECT_EQ(type.displayFormat()->str(), "%d");
    EXPECT_EQ(type.editFormat()->str(), "%d");
    EXPECT_EQ(type.size(), 1);
    // The linearisation offers only 0. The fail-safe type offers 0, 1 and 2 with index 0.
    EXPECT_EQ(values(build(ID_func1_AI_lin_type)->typeInfo()->enumerators()), (std::vector<long>{0}));
    auto failSafe = build(ID_func1_AI_FSafeType);
    EXPECT_EQ(values(failSafe->typeInfo()->enumerators()), (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(failSafe->typeInfo()->maxEnumIndex(), 0);
}

TEST_F(FunctionBlockVariablesTest, ScalePlaceholdersSetTheEmptyLabelOnceAndNothingElseButTheirType) {
    struct Case {
        long id;
        int size;  // 0: none
        const char* format;
    };
    // Two byte-sized placeholders formatted "%u" and a float with no size formatted "%G". The size
    // is the only thing that changes the call sequence.
    for (const Case& c : {Case{ID_dummy_2bytes_value, 2, "%u"}, Case{ID_dummy_1byte_value, 1, "%u"},
                          Case{ID_dummy_float_value, 0, "%G"}}) {
        SCOPED_TRACE(kObjectTable[c.id].name);
        Recorder recorder(d.host);
        auto variable = build(c.id, recorder);
        // With a size, one more step appears in the sequence. Without one, that step is absent.
        EXPECT_EQ(steps(recorder.lines), c.size ? "lctsn." : "lctn.");
        // Exactly one empty label is put and no help is put at all.
        EXPECT_EQ(recorder.only("CDDVariable::putLabel"), Lines{"CDDVariable::putLabel(\"\")"});
        EXPECT_TRUE(recorder.only("CDDVariable::putHelp").empty());
        // A size of 0 in the row means the type must report no size, not a size of zero.
        EXPECT_EQ(variable->typeInfo()->size(), c.size ? std::optional<int>(c.size) : std::nullopt);
        EXPECT_EQ(variable->typeInfo()->displayFormat()->str(), c.format);
        EXPECT_EQ(variable->typeInfo()->maxRangeNo(), -1);
    }
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------
TEST_F(FunctionBlockVariablesTest, BlocksShareTheirHeaderModeAndAlarmSumTexts) {
    // Labels and helps as the physical block has them; the helps of the
    // parent class and the class name the block.
    const std::pair<long, long> same[] = {
        {ID_phys_blk_reserve, ID_func1_AI_blk_reserve},
        {ID_phys_blk_object, ID_func1_AI_blk_object},
        {ID_phys_blk_dd_reference, ID_func1_AI_blk_dd_reference},
        {ID_phys_blk_dd_rev, ID_func1_AI_blk_dd_rev},
        {ID_phys_blk_profile, ID_func1_AI_blk_profile},
        {ID_phys_blk_profile_rev, ID_func1_AI_blk_profile_rev},
        {ID_phys_blk_execution_time, ID_func1_AI_blk_execution_time},
        {ID_phys_blk_num_parameters, ID_func1_AI_blk_num_parameters},
        {ID_phys_blk_index_view_1, ID_func1_AI_blk_index_view_1},
        {ID_phys_blk_num_view_lists, ID_func1_AI_blk_num_view_lists},
        {ID_phys_st_rev, ID_func1_AI_st_rev},
        {ID_phys_tag_desc, ID_func1_AI_tag_desc},
        {ID_phys_strategy, ID_func1_AI_strategy},
        {ID_phys_alert_key, ID_func1_AI_alert_key},
        {ID_phys_target_mode, ID_func1_AI_target_mode},
        {ID_phys_actual_mode, ID_func1_AI_actual_mode},
        {ID_phys_permitted_mode, ID_func1_AI_permitted_mode},
        {ID_phys_normal_mode, ID_func1_AI_normal_mode},
        {ID_phys_current_state_alarm_sum, ID_func1_AI_current_state_alarm_sum},
        {ID_phys_unacknowledged_state_alarm_sum, ID_func1_AI_unacknowledged_state_alarm_sum},
        {ID_phys_unreported_state_alarm_sum, ID_func1_AI_unreported_state_alarm_sum},
        {ID_phys_disabled_state_alarm_sum, ID_func1_AI_disabled_state_alarm_sum},
        {ID_phys_pa_input_value_ui1, ID_func1_AI_out_status_quality},
        {ID_phys_pa_input_value_ui1_limit, ID_func1_AI_out_status_limit},
    };
    // For each pair, the physical and function variables are built fresh and their labels must be
    // equal.
    for (const auto& [physical, function] : same) {
        SCOPED_TRACE(kObjectTable[function].name);
        auto a = build(physical), b = build(function);
        EXPECT_EQ(a->label()->str(), b->label()->str());
        // Relies on id order. The two status pairs at the end have ids from out_status_quality on,
        // so their helps are skipped here: the output's Spanish wording differs, as the next test
        // shows.
        if (function < ID_func1_AI_out_status_quality) {
            EXPECT_EQ(a->help()->str(), b->help()->str());
        }
    }
    // Parent class and class are compared by the block they name instead of by equal text.
    for (const auto& [physical, function] :
         {std::pair<long, long>{ID_phys_blk_parent_class, ID_func1_AI_blk_parent_class},
          std::pair<long, long>{ID_phys_blk_class, ID_func1_AI_blk_class}}) {
        // Each physical help must mention the physical block, and each function help the function
        // block.
        EXPECT_TRUE(contains(build(physical)->help()->str(), "physical block"));
        EXPECT_TRUE(contains(build(function)->help()->str(), "function block"));
    }
    // Profiles and revisions alike.
    EXPECT_EQ(descriptions(build(ID_phys_blk_profile)->typeInfo()->enumerators()),
              descriptions(build(ID_func1_AI_blk_profile)->typeInfo()->enumerators()));
    // The profile revisions must offer the same descriptions in the same order in both blocks.
    EXPECT_EQ(descriptions(build(ID_phys_blk_profile_rev)->typeInfo()->enumerators()),
              descriptions(build(ID_func1_AI_blk_profile_rev)->typeInfo()->enumerators()));
    // The first profile text must match exactly, including its sections.
    EXPECT_EQ(build(ID_func1_AI_blk_profile)->typeInfo()->enumerators().at(0).getDescription().str(),
              "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, Compact Class A  "
              "|es|PROFIBUS PA, Compact Class A");
}

TEST_F(FunctionBlockVariablesTest, QualityListsAndStatusHelpsDifferOnlyWhereTheBlocksDo) {
    set(ID_func1_AI_target_mode, CDDCommonVariant(8));
    // Target mode 8 is not MAN, so the output quality list built here keeps all 35 codes.
    auto measured = build(ID_phys_pa_input_value_ui1);
    auto output = build(ID_func1_AI_out_status_quality);
    auto simulated = build(ID_func1_AI_simulate_status_quality);
    const CDDEnumeratorSet& m = measured->typeInfo()->enumerators();
    const CDDEnumeratorSet& o = output->typeInfo()->enumerators();
    const CDDEnumeratorSet& s = simulated->typeInfo()->enumerators();

    // The three lists in their order: 25, 35, 23 codes.
    EXPECT_EQ(values(m), kQuality25);
    // The output list must be kQuality35 in full, and the simulated list the 25 codes without 2
    // and 5.
    EXPECT_EQ(values(o), kQuality35);
    EXPECT_EQ(values(s), without2And5(kQuality25));
    // A code describes itself alike in every list that has it.
    for (long code : kQuality25) {
        // Each code of the 25 must be described alike in the output list. The simulated list lacks
        // 2 and 5, so those are skipped there: description would otherwise record a failure.
        SCOPED_TRACE(code);
        EXPECT_EQ(description(o, code), description(m, code));
        if (code != 2 && code != 5) {
            EXPECT_EQ(description(s, code), description(m, code));
        }
    }
    // Some bytes: the trailing blank of "Good", the output's own codes, 41
    // and 48 alike, Windows-1252 letters.
    EXPECT_EQ(description(m, 32), "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ");
    // Codes 48 and 41 of the output list must share one text.
    EXPECT_EQ(description(o, 48), description(o, 41));
    EXPECT_EQ(description(o, 49),
              "Good (cascade): initialisiation acknowledged  |de|Gut (Kaskade): Initialisierung quittiert");
    EXPECT_EQ(description(o, 51), "Good (cascade): not invited  |de|Gut (Kaskade): R\xFC"
                                  "ckkopplung fehlt");
    EXPECT_EQ(description(o, 24), "Uncertain: Simulated value  |de|Unsicher: Simulationswert");
    EXPECT_EQ(description(o, 25), "Uncertain: Sensor calibration  |de|Unsicher: Sensorabgleich");
    EXPECT_EQ(description(m, 21), "Uncertain: Range violation  |de|Unsicher: au\xDF"
                                  "erhalb Wertebereich  |fr|Douteux : hors plage de valeurs  "
                                  "|it|Incerto: oltre il campo valori  |es|Inseguro: por fuera del margen");
    // The simulated label must be the measured value's label, character for character.
    EXPECT_EQ(measured->label()->str(), "Quality  |de|Qualit\xE4t  |fr|Qualit\xE9  |it|Qualit\xE0  |es|Calidad");
    EXPECT_EQ(simulated->label()->str(), measured->label()->str());

    // The limit codes alike in all three.
    set(ID_func1_AI_out_status_quality, CDDCommonVariant(0));
    set(ID_func1_AI_simulate_status_quality, CDDCommonVariant(0));
    // Both qualities are set to 0, which is neither 32 nor 48, so each limit list offers all four
    // codes before the three lists are compared.
    const auto limits = descriptions(build(ID_phys_pa_input_value_ui1_limit)->typeInfo()->enumerators());
    EXPECT_EQ(descriptions(build(ID_func1_AI_out_status_limit)->typeInfo()->enumerators()), limits);
    EXPECT_EQ(descriptions(build(ID_func1_AI_simulate_status_limit)->typeInfo()->enumerators()), limits);
    // The first limit text has no German section.
    EXPECT_EQ(limits[0], "OK  |fr|OK  |it|OK  |es|OK");

    // Three wordings of the status help, the same up to the Spanish
    // section: the measured value's ends in a period, the simulation's
    // not, the output's not and says "Contienen".
    const std::string head = "Contains the following states of quality: Good, Uncertain, Bad.  "
                             "|de|Enth\xE4lt folgende Qualtit\xE4tszustandsmeldungen: Gut, Unsicher, Schlecht.  "
                             "|fr|Contient les messages d'\xE9tat de qualit\xE9 suivants : bon, douteux, mauvais.  "
                             "|it|Contiene i seguenti messaggi di stato di qualit\xE0: buono, incerto, scarto.  ";
    const std::string spanish = "los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";
    // The three helps share the head and differ only in the Spanish section: a final period for
    // the measured value, none for the simulation, and "Contienen" for the output.
    EXPECT_EQ(measured->help()->str(), head + "|es|Contiene " + spanish + ".");
    EXPECT_EQ(simulated->help()->str(), head + "|es|Contiene " + spanish);
    EXPECT_EQ(output->help()->str(), head + "|es|Contienen " + spanish);
    // Each limit variable's help must equal the help of its quality variable.
    EXPECT_EQ(build(ID_func1_AI_simulate_status_limit)->help()->str(), simulated->help()->str());
    EXPECT_EQ(build(ID_func1_AI_out_status_limit)->help()->str(), output->help()->str());
}

TEST_F(FunctionBlockVariablesTest, TextsKeepTheirBlanksMisspellingsAndMissingSections) {
    // Both lambdas build a fresh variable for each call and return its text.
    const auto help = [&](long id) { return build(id)->help()->str(); };
    const auto label = [&](long id) { return build(id)->label()->str(); };
    // Trailing blanks.
    for (long id : {ID_func1_AI_alarm_hys, ID_func1_AI_pv_ftime, ID_func1_AI_out_value, ID_func1_AI_channel,
                    ID_func1_AI_out_decimal_point, ID_func1_AI_simulate_value, ID_func1_AI_hi_alm_state}) {
        SCOPED_TRACE(kObjectTable[id].name);
        // Each of these helps must end in a blank, so trimming texts would break these checks.
        EXPECT_EQ(help(id).back(), ' ');
    }
    EXPECT_EQ(label(ID_func1_AI_blk_dd_rev).back(), ' ');
    EXPECT_NE(help(ID_func1_AI_simulate_status_quality).back(), '.');
    // As written.
    EXPECT_TRUE(contains(help(ID_func1_AI_alarm_hys), "la limite d'alarme inf\xE9rieure de lhyst\xE9r\xE8se. "));
    EXPECT_TRUE(contains(label(ID_func1_AI_alarm_hys), "|fr|Valeur limite de l'hyst\xE9r\xE8se   |it|"));
    EXPECT_TRUE(contains(help(ID_func1_AI_normal_mode), "des normalen Beriebsmodus   geben"));
    EXPECT_TRUE(contains(help(ID_func1_AI_out_value), "(incluse le curve caratteri    stiche e"));
    EXPECT_TRUE(contains(help(ID_func1_AI_blk_dd_reference), "de la descripci\xF3    n del aparato"));
    // The French helps of the upper and the lower warning state swap the
    // directions.
    EXPECT_TRUE(contains(help(ID_func1_AI_hi_alm_state), "|fr|Etat : Etat de la valeur d'avertissement inf\xE9rieure  "));
    EXPECT_TRUE(contains(help(ID_func1_AI_lo_alm_state), "|fr|Etat : Etat de la valeur d'avertissement sup\xE9rieure  "));
    // Missing sections.
    for (long id : {ID_func1_AI_tag_desc, ID_func1_AI_batch_id, ID_func1_AI_batch_unit, ID_func1_AI_batch_operation,
                    ID_func1_AI_batch_phase}) {
        EXPECT_FALSE(contains(label(id), "|de|")) << kObjectTable[id].name;
    }
    // The linearisation's only text has an English and a German section.
    EXPECT_EQ(build(ID_func1_AI_lin_type)->typeInfo()->enumerators().at(0).getDescription().str(),
              "linear  |de|Linear");
}

}  // namespace
