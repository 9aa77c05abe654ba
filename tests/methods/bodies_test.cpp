// The method bodies' branches: the statements that each body makes for the
// values it reads and the answers it gets, and what it leaves in the host
// values and in the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

using ddhost::MethodRunReport;
using methtest::statements;
using Values = std::vector<std::pair<const char*, CDDCommonVariant>>;
using Lines = std::vector<std::string>;

// Fixture around one methtest::Methods. gtest builds a new fixture for each test, so host and
// device values, and any call hook or call log set on m, last only within one TEST_F.
class Bodies : public ::testing::Test {
protected:
    // A run with these host values (the device starts as their copy) and
    // answers.
    MethodRunReport run(long id, const Values& values = {}, const std::vector<const char*>& answers = {},
                        int abortAfter = 0, bool ignoreAbort = false) {
        // The answers and the abort point are scripted before the values are loaded and the run
        // starts. In these tests an abortAfter of n makes the abort pending after the n-th checked
        // operation (a prompt, a getVarId, or a read or write command); 0 gives no abort.
        m.script(answers, abortAfter);
        m.startWith(values);
        // With ignoreAbort the pending abort is passed over and the body runs on, as the
        // meth_abort and set-unit-to-bus cases show.
        return m.run(id, ignoreAbort);
    }
    // Gives nullopt when the host has no such variable. Otherwise it gives the value as a double,
    // so an int value such as 1 compares equal to 1.0 or to an int literal.
    std::optional<double> hostValue(const char* name) const {
        const CDDCommonVariant* v = m.valueOf(name);
        return v ? std::optional<double>(v->getDouble()) : std::nullopt;
    }
    // The same lookup on the device side. It gives nullopt when the device has no such variable,
    // as after a run that started with no values and aborted before its write command.
    std::optional<double> deviceValue(const char* name) const {
        const CDDCommonVariant* v = m.deviceValueOf(name);
        return v ? std::optional<double>(v->getDouble()) : std::nullopt;
    }

    // The method runner and its host; every run and both lookups go through it.
    methtest::Methods m;
};

// Device resets --------------------------------------------------------------------------

TEST_F(Bodies, DeviceResetsWriteTheirCodeAndSaveTwice) {
    // The tail every reset shares: the write command, then two saves.
    const Lines send = {"writeCommand write_phys_factory_reset", "saveValues", "saveValues"};
    // Appends that tail to the statements a case makes before the write.
    auto with = [&](Lines head) {
        head.insert(head.end(), send.begin(), send.end());
        return head;
    };
    // Each case names the method, the start values, the scripted answers, the whole expected
    // statement list and the device's reset variable after the run.
    const struct {
        long id;
        Values values;
        std::vector<const char*> answers;
        Lines statements;
        std::optional<double> written;  // the device's phys_factory_reset afterwards
    } cases[] = {
        {ID_method_phys_factory_reset_params, {}, {}, with({"putLocals", "acknowledge", "assignInt phys_factory_reset 1"}), 1},
        // The answer to the prompt is not used.
        {ID_method_phys_factory_reset_params, {}, {"0"}, with({"putLocals", "acknowledge", "assignInt phys_factory_reset 1"}), 1},
        {ID_method_phys_factory_reset_warm, {}, {}, with({"putLocals", "acknowledge", "assignInt phys_factory_reset 2506"}), 2506},
        {ID_method_phys_factory_reset_address, {}, {}, with({"assignInt phys_factory_reset 2712"}), 2712},
        {ID_method_phys_factory_reset_device_specific, {}, {"9"}, with({"putLocals", "getDevVarValue phys_factory_reset"}), 9},
        // A cancelled entry still sends the reset, with the value the
        // variable holds.
        {ID_method_phys_factory_reset_device_specific, {{"phys_factory_reset", 7}}, {"cancel"},
         with({"putLocals", "getDevVarValue phys_factory_reset"}), 7},
        {ID_method_phys_factory_reset_device_specific, {}, {}, with({"putLocals", "getDevVarValue phys_factory_reset"}), 0},
    };
    // Every case must end with result 0 and a device value equal to what the body set before the
    // write. 1, 2506 and 2712 are fixed, 9 comes from the answer, 7 from the held value, and 0
    // when nothing is answered or held.
    for (const auto& c : cases) {
        // Labels a failure with the method name and, when there is one, the first answer.
        SCOPED_TRACE(kObjectTable[c.id].name + std::string(c.answers.empty() ? "" : " answering ") +
                     (c.answers.empty() ? "" : c.answers[0]));
        const MethodRunReport r = run(c.id, c.values, c.answers);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(statements(r), c.statements);
        EXPECT_EQ(deviceValue("phys_factory_reset"), c.written);
    }

    // The address reset shows nothing.
    EXPECT_EQ(methtest::briefCalls(run(ID_method_phys_factory_reset_address)),
              (Lines{"beginMethod method_phys_factory_reset_address", "assignInt phys_factory_reset 2712",
                     "writeCommand write_phys_factory_reset", "isAbortPending", "saveValues", "saveValues",
                     "getResult", "end"}));

    // An abort after the prompt leaves the device alone; the warm start's
    // locals are its text and its length.
    for (long id : {ID_method_phys_factory_reset_params, ID_method_phys_factory_reset_warm,
                    ID_method_phys_factory_reset_device_specific}) {
        // Answer "4" with the abort pending after the first checked operation, which for these
        // three methods is the prompt. The result is -2, there is no write command, and the device
        // still has no reset variable because the run started with no values.
        const MethodRunReport r = run(id, {}, {"4"}, 1);
        EXPECT_EQ(r.result, -2);
        EXPECT_EQ(methtest::countOf(r, "writeCommand"), 0) << id;
        EXPECT_EQ(deviceValue("phys_factory_reset"), std::nullopt) << id;
    }
    // A warm reset with nothing scripted: calls[0] is beginMethod, calls[1] the putLocals and
    // calls[2] the prompt.
    const MethodRunReport warm = run(ID_method_phys_factory_reset_warm);
    const auto& locals = *warm.transcript.calls[1].locals;
    ASSERT_EQ(locals.size(), 2u);
    EXPECT_EQ(locals[0].first.str(), "sz");
    // The local sz holds exactly the text the prompt shows.
    EXPECT_EQ(locals[0].second.getString().str(), warm.transcript.calls[2].text->str());
    EXPECT_EQ(locals[1].first.str(), "iLen");
    EXPECT_EQ(locals[1].second.kind(), CDDCommonVariant::INT);
    // iLen is handed over as an INT, not a float or long, with the value 512.
    EXPECT_EQ(locals[1].second.getInt(), 512);
    // The device-specific reset has one local, an empty string, and its getDevVarValue prompt
    // carries no item list.
    const MethodRunReport specific = run(ID_method_phys_factory_reset_device_specific);
    ASSERT_EQ(specific.transcript.calls[1].locals->size(), 1u);
    EXPECT_EQ((*specific.transcript.calls[1].locals)[0].second.getString().str(), "");
    EXPECT_EQ(specific.transcript.calls[2].items, std::nullopt);
}

// Software revision ------------------------------------------------------------------------

// The wrapping of a 64-bit value to the int that the body keeps.
int wrap32(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }

// Each character from phys_software_rev_001 to _005 is read once for the test against '0'. Only if
// it is at least '0' is it read again for the test against '9', and only if that holds too is it
// read a third time for its value. So a digit costs 3 reads, a code below '0' 1, and one above '9'
// 2.
TEST_F(Bodies, TheRevisionNumberIsMadeOfTheDigitsAmongTheSecondToSixthCharacters) {
    const struct {
        std::vector<int> codes;  // phys_software_rev_000 to _005
        int number;
        // For "V2.01." the characters 2 . 0 1 . cost 3+1+3+3+1 = 11 reads, and the digits build 2,
        // 20, 201.
        int reads;
    } cases[] = {
        {{'V', '2', '.', '0', '1', '.'}, 201, 3 + 1 + 3 + 3 + 1},
        {{'9', 'a', 'b', 'c', 'd', 'e'}, 0, 5 * 2},  // the first character never counts
        {{0, '9', '9', '9', '9', '9'}, 99999, 5 * 3},  // beyond a two-byte unsigned, unchanged
        {{0, 0, '/', ':', 47, 58}, 0, 1 + 1 + 2 + 1 + 2},
        {{0, -1, '5', 0, 0, 0}, 5, 1 + 3 + 1 + 1 + 1},  // signed comparison
    };
    const char* names[] = {"phys_software_rev_000", "phys_software_rev_001", "phys_software_rev_002",
                           "phys_software_rev_003", "phys_software_rev_004", "phys_software_rev_005"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Values values;
        // Only as many revision variables are set as the case lists, six in every case here.
        for (std::size_t i = 0; i < c.codes.size(); ++i) values.emplace_back(names[i], c.codes[i]);
        const MethodRunReport r = run(ID_GetNumericSoftwareRevision, values);
        EXPECT_EQ(r.result, 0);
        // The read count shows which comparisons ran, not only which number came out.
        EXPECT_EQ(methtest::countOf(r, "getIntValue"), c.reads);
        // The result is stored as an INT, even when it is larger than two bytes hold, as with
        // 99999.
        EXPECT_EQ(m.valueOf("phys_software_rev_numeric")->kind(), CDDCommonVariant::INT);
        EXPECT_EQ(m.valueOf("phys_software_rev_numeric")->getInt(), c.number);
        const Lines s = statements(r);
        EXPECT_EQ(s.front(), "readCommand read_phys_software_rev_numeric");
        // The assignment is second to last, followed by the save; the read command comes first.
        EXPECT_EQ(s[s.size() - 2], "assignInt phys_software_rev_numeric " + std::to_string(c.number));
        EXPECT_EQ(s.back(), "saveValues");
    }

    // Whatever the repeated reads answer, the number is made without
    // overflow and cut to 32 bits: here every third read answers the
    // largest int.
    int reads = 0;
    // The hook rewrites the revision variable named in each getIntValue just before the body gets
    // its value. reads counts every such read across all five characters.
    m.host.setCallHook([&](const std::string& call) {
        // rfind at position 0 is a prefix test; every other call is left alone.
        if (call.rfind("builtins getIntValue phys_software_rev_", 0) != 0) return;
        const std::string name = call.substr(std::string("builtins getIntValue ").size());
        // With 3 reads per character, reads 1 and 2 answer '7', so both range tests pass. Read 3
        // answers INT_MAX, which becomes the character's value.
        m.host.setValueByName(name, CDDCommonVariant(++reads % 3 == 0 ? INT_MAX : '7'));
    });
    run(ID_GetNumericSoftwareRevision);
    // Cleared so later runs read the stored values again.
    m.host.setCallHook(nullptr);
    std::int64_t expected = 0;
    // Each digit is INT_MAX - 48, summed in 64 bits and wrapped after each step. The first step
    // gives 2147483599; the second gives 10 * 2147483599 + 2147483599 = 23622319589, whose low 32
    // bits are 2147483109.
    for (int i = 0; i < 5; ++i) expected = wrap32(expected * 10 + INT_MAX - 48);
    EXPECT_EQ(m.valueOf("phys_software_rev_numeric")->getInt(), static_cast<int>(expected));

    // An abort after the read command reads no character.
    const MethodRunReport aborted = run(ID_GetNumericSoftwareRevision, {}, {}, 1);
    // The abort is pending right after the read command, the first checked operation, so
    // processAbort and putResult follow and no getIntValue runs.
    EXPECT_EQ(statements(aborted),
              (Lines{"readCommand read_phys_software_rev_numeric", "processAbort", "putResult"}));
}

// Unit to bus ----------------------------------------------------------------------------------

TEST_F(Bodies, TheOfflineUnitToBusFollowsCalibrationTypeAndLinearisation) {
    // Each unit source has its own number, so the assignment shows which one the body chose.
    // func1_AI_out_unit starts at 1001, which stays when no branch assigns.
    const Values units = {{"trans1_sensor_unit", 1130},  {"trans1_volume_unit_VAH3", 1038},
                          {"trans1_dry_calibration_unit_V3H1", 1010}, {"trans1_level_unit", 1011},
                          {"func1_AI_out_unit", 1001},   {"func1_AI_pv_lower_range_value", 1.5},
                          {"func1_AI_pv_upper_range_value", 2.5}};
    // The tail every case ends with: both PV range ends copied to the out range ends, then one
    // save.
    const Lines range = {"getFloatValue func1_AI_pv_lower_range_value", "assignFloat func1_AI_out_lower_range_value 1.5",
                         "getFloatValue func1_AI_pv_upper_range_value", "assignFloat func1_AI_out_upper_range_value 2.5",
                         "saveValues"};
    const std::string cal = "getIntValue trans1_calibration_type", lin = "getIntValue trans1_lin_type";
    // Type 3 takes the sensor unit without reading the lin type. Any other type with a non-zero
    // lin type (1 or 240) takes the volume unit. A lin type of 0 reads the calibration type again
    // and picks dry calibration for 0, level for 1, a fixed 1342 for 2, and nothing for other
    // values such as 4 or -1.
    const struct {
        int calibrationType, linType;
        Lines unit;
        int outUnit;
    } cases[] = {
        {3, 1, {cal, "getLongValue trans1_sensor_unit", "assignLong func1_AI_out_unit 1130"}, 1130},
        {0, 1, {cal, lin, "getLongValue trans1_volume_unit_VAH3", "assignLong func1_AI_out_unit 1038"}, 1038},
        {2, 240, {cal, lin, "getLongValue trans1_volume_unit_VAH3", "assignLong func1_AI_out_unit 1038"}, 1038},
        {0, 0, {cal, lin, cal, "getLongValue trans1_dry_calibration_unit_V3H1", "assignLong func1_AI_out_unit 1010"}, 1010},
        {1, 0, {cal, lin, cal, "getLongValue trans1_level_unit", "assignLong func1_AI_out_unit 1011"}, 1011},
        {2, 0, {cal, lin, cal, "assignLong func1_AI_out_unit 1342"}, 1342},
        {4, 0, {cal, lin, cal}, 1001},
        {-1, 0, {cal, lin, cal}, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.calibrationType) + "/" + std::to_string(c.linType));
        // A fresh copy of the unit values for each case, with the two types appended.
        Values values = units;
        values.emplace_back("trans1_calibration_type", c.calibrationType);
        values.emplace_back("trans1_lin_type", c.linType);
        const MethodRunReport r = run(ID_set_unit_to_bus_offline_post_edit, values);
        Lines expected = c.unit;
        expected.insert(expected.end(), range.begin(), range.end());
        EXPECT_EQ(statements(r), expected);
        EXPECT_EQ(hostValue("func1_AI_out_unit"), c.outUnit);
        // The copied lower range end is kept as FLOAT.
        EXPECT_EQ(m.valueOf("func1_AI_out_lower_range_value")->kind(), CDDCommonVariant::FLOAT);
    }
}

// Both reads come after the write. An abort stops the run right after whichever command it
// follows: 1 after the write, 2 after the first read.
TEST_F(Bodies, TheOnlineUnitToBusWritesThenReadsTheUnitBeforeTheRange) {
    const Lines all = {"writeCommand write_phys_pa_set_unit_to_bus", "readCommand read_func1_AI_out_scale_2",
                       "readCommand read_func1_AI_out_scale"};
    EXPECT_EQ(statements(run(ID_set_unit_to_bus_online_post_edit)), all);
    EXPECT_EQ(statements(run(ID_set_unit_to_bus_online_post_edit, {}, {}, 1)),
              (Lines{all[0], "processAbort", "putResult"}));
    EXPECT_EQ(statements(run(ID_set_unit_to_bus_online_post_edit, {}, {}, 2)),
              (Lines{all[0], all[1], "processAbort", "putResult"}));
}

// meth_set_unit_to_bus returns -2 on every path. It ends through abortMethod, or through
// processAbort when a pending abort is not ignored. A non-zero answer, negative included, saves
// first; 0 skips the save. An ignored abort runs as if none were pending.
TEST_F(Bodies, SetUnitToBusAlwaysEndsThroughAnAbort) {
    const struct {
        std::vector<const char*> answers;
        int abortAfter;
        bool ignoreAbort;
        Lines statements;
    } cases[] = {
        {{"1"}, 0, false, {"addAbortMethod meth_abort", "putLocals", "acknowledge", "saveValues", "abortMethod", "putResult"}},
        {{"-5"}, 0, false, {"addAbortMethod meth_abort", "putLocals", "acknowledge", "saveValues", "abortMethod", "putResult"}},
        {{"0"}, 0, false, {"addAbortMethod meth_abort", "putLocals", "acknowledge", "abortMethod", "putResult"}},
        {{"1"}, 1, true, {"addAbortMethod meth_abort", "putLocals", "acknowledge", "saveValues", "abortMethod", "putResult"}},
        {{"1"}, 1, false, {"addAbortMethod meth_abort", "putLocals", "acknowledge", "processAbort", "putResult"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answers[0]) + " " + std::to_string(c.abortAfter) + " " + std::to_string(c.ignoreAbort));
        const MethodRunReport r = run(ID_meth_set_unit_to_bus, {}, c.answers, c.abortAfter, c.ignoreAbort);
        EXPECT_EQ(r.result, -2);
        EXPECT_EQ(statements(r), c.statements);
        // meth_abort is registered exactly once, whatever the path.
        ASSERT_EQ(r.transcript.abortMethods.size(), 1u);
        EXPECT_EQ(r.transcript.abortMethods[0].str(), "meth_abort");
        // calls[0] is beginMethod and calls[1] addAbortMethod, which is not checked, so calls[2]
        // is the putLocals. Its one local ret is still 0 there, because the locals are taken
        // before the answer comes back.
        const auto& locals = *r.transcript.calls[2].locals;
        ASSERT_EQ(locals.size(), 1u);
        EXPECT_EQ(locals[0].first.str(), "ret");
        EXPECT_EQ(locals[0].second.getInt(), 0);
    }
}

// Alarm and status limit ---------------------------------------------------------------------

TEST_F(Bodies, TheAlarmHysteresisIsCheckedAgainstTheSpanOfTheLimits) {
    // The expected replacement for an invalid hysteresis is a twentieth of the span: 100 gives 5,
    // 0 gives 0, infinity stays infinity and NaN stays NaN. A hysteresis from 0 up to just below
    // the span is kept. One equal to the span or beyond, negative, or NaN is replaced.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        double hiHi, loLo, hysteresis;
        std::optional<float> assigned;  // nothing: valid
    } cases[] = {
        {100, 0, 0.5, std::nullopt},
        {100, 0, 99.99, std::nullopt},
        {100, 0, 100, 5.0f},  // equal to the span
        {100, 0, 150, 5.0f},
        {0, 100, 0.5, std::nullopt},  // the span is taken as 100, not -100
        {0, 100, 100, 5.0f},
        {5, 5, -1, 0.0f},  // a negative hysteresis, a span of 0
        {0, 0, 0, 0.0f},
        {3.4e38, -3.4e38, 1e30, std::nullopt},  // the span is beyond the float range: infinity
        {3.4e38, -3.4e38, -1, inf},
        {100, 0, nan, 5.0f},  // a hysteresis that is no number is invalid
        {nan, 0, 0, std::nullopt},  // a span that is no number: every hysteresis of 0 or more is valid
        {nan, 0, 1e30, std::nullopt},
        {nan, 0, -1, std::numeric_limits<float>::quiet_NaN()},
    };
    // The three reads every case starts with.
    const Lines reads = {"getFloatValue func1_AI_hi_hi_lim", "getFloatValue func1_AI_lo_lo_lim",
                         "getFloatValue func1_AI_alarm_hys"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hiHi) + " " + std::to_string(c.loLo) + " " + std::to_string(c.hysteresis));
        const MethodRunReport r = run(ID_method_check_func1_AI_alarm_hys, {{"func1_AI_hi_hi_lim", c.hiHi},
                                                                            {"func1_AI_lo_lo_lim", c.loLo},
                                                                            {"func1_AI_alarm_hys", c.hysteresis}});
        EXPECT_EQ(r.result, 0);
        Lines expected = reads;
        // An invalid value adds the replacement with its save, the two getVarId calls behind
        // var_id, and the prompt with its locals.
        if (c.assigned) {
            // The float goes through CDDCommonVariant's own text form, so infinity and NaN are
            // expected in the form the assignment statement prints them.
            const std::string value = CDDCommonVariant(*c.assigned).getString().str();
            for (const char* line : {"assignFloat func1_AI_alarm_hys ", "saveValues", "getVarId func1_AI_alarm_hys",
                                     "getVarId func1_AI_out_unit", "putLocals", "acknowledge"})
                expected.push_back(line == std::string("assignFloat func1_AI_alarm_hys ") ? line + value : line);
        }
        // The closing save comes on every path, so an invalid hysteresis saves twice.
        expected.push_back("saveValues");
        EXPECT_EQ(statements(r), expected);
    }

    // The locals at the prompt, and the prompt without the item identifiers.
    const MethodRunReport r = run(ID_method_check_func1_AI_alarm_hys, {{"func1_AI_hi_hi_lim", 0.0},
                                                                        {"func1_AI_lo_lo_lim", 100.0},
                                                                        {"func1_AI_alarm_hys", 100.0}});
    // Limits 0 and 100 in swapped order, with a hysteresis of 100, equal to the span.
    const auto& calls = r.transcript.calls;
    const auto prompt = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == "acknowledge"; });
    ASSERT_NE(prompt, calls.end());
    EXPECT_EQ(prompt->code, 0);
    // The locals are the ones handed over by the call just before the prompt.
    const auto& locals = *(prompt - 1)->locals;
    std::vector<std::string> names;
    for (const auto& [name, value] : locals) names.push_back(name.str());
    EXPECT_EQ(names, (std::vector<std::string>{"hi_hi_lim", "lo_lo_lim", "hyst", "hyst_new", "fDiff", "var_id"}));
    EXPECT_EQ(locals[0].second.kind(), CDDCommonVariant::FLOAT);
    // lo_lo_lim holds 100 as read. fDiff holds 100, not -100, and hyst_new holds the replacement
    // 5.
    EXPECT_EQ(locals[1].second.getDouble(), 100.0);
    EXPECT_EQ(locals[3].second.getDouble(), 5.0);
    EXPECT_EQ(locals[4].second.getDouble(), 100.0);
    // var_id is a long array of the two looked-up identifiers and a closing 0.
    EXPECT_EQ(locals[5].second.getLongArray(), (std::vector<long>{ID_func1_AI_alarm_hys, ID_func1_AI_out_unit, 0}));

    // An abort after a getVarId skips the prompt and the closing save; the
    // new hysteresis stays assigned.
    const MethodRunReport aborted = run(ID_method_check_func1_AI_alarm_hys,
                                        {{"func1_AI_hi_hi_lim", 100.0}, {"func1_AI_alarm_hys", 200.0}}, {}, 2);
    // Hi-hi is 100, the hysteresis 200 and lo-lo unset. The abort is pending after the second
    // checked operation, the second getVarId, so only the save after the replacement runs.
    EXPECT_EQ(methtest::countOf(aborted, "saveValues"), 1);
    EXPECT_EQ(methtest::countOf(aborted, "acknowledge"), 0);
    // The replacement stays in the host after the abort.
    EXPECT_EQ(hostValue("func1_AI_alarm_hys"), 5.0);
}

// The simulated limit becomes 0 for simulated qualities 48 and 32, but not for 16, 0 or 33. The
// out limit becomes 0 only when the mode is 16 and the out quality 32 or 48. Mode and out quality
// are read in every case, even mode 8.
TEST_F(Bodies, StatusLimitsGoTo0ForTheLimitedQualities) {
    const std::string simulated = "getIntValue func1_AI_simulate_status_quality",
                      mode = "getIntValue func1_AI_target_mode", quality = "getIntValue func1_AI_out_status_quality",
                      simulatedLimit = "assignInt func1_AI_simulate_status_limit 0",
                      outLimit = "assignInt func1_AI_out_status_limit 0";
    const struct {
        int simulatedQuality, mode, outQuality;
        Lines statements;
    } cases[] = {
        {48, 8, 32, {simulated, simulatedLimit, mode, quality, "saveValues"}},
        {16, 16, 32, {simulated, mode, quality, outLimit, "saveValues"}},
        {32, 16, 48, {simulated, simulatedLimit, mode, quality, outLimit, "saveValues"}},
        {0, 16, 0, {simulated, mode, quality, "saveValues"}},
        {33, 15, 48, {simulated, mode, quality, "saveValues"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.simulatedQuality) + " " + std::to_string(c.mode) + " " +
                     std::to_string(c.outQuality));
        // Only these three inputs are set in the host.
        const MethodRunReport r = run(ID_method_set_status_limit_1, {{"func1_AI_simulate_status_quality", c.simulatedQuality},
                                                                     {"func1_AI_target_mode", c.mode},
                                                                     {"func1_AI_out_status_quality", c.outQuality}});
        EXPECT_EQ(statements(r), c.statements);
    }
}

// Each limit is set to a range end, written, and then given back its earlier host value before the
// next limit starts; the device keeps the range ends.
TEST_F(Bodies, TheAlarmPresetWritesTheRangeEndsAndGivesTheLimitsBack) {
    const Values limits = {{"func1_AI_hi_hi_lim", 10.0}, {"func1_AI_lo_lo_lim", -10.0}};
    const MethodRunReport r = run(ID_method_preset_alarm, limits);
    EXPECT_EQ(statements(r),
              (Lines{"getFloatValue func1_AI_hi_hi_lim", "assignFloat func1_AI_hi_hi_lim 3.4e+38",
                     "writeCommand write_func1_AI_hi_hi_lim", "assignFloat func1_AI_hi_hi_lim 10",
                     "getFloatValue func1_AI_lo_lo_lim", "assignFloat func1_AI_lo_lo_lim -3.4e+38",
                     "writeCommand write_func1_AI_lo_lo_lim", "assignFloat func1_AI_lo_lo_lim -10", "saveValues"}));
    EXPECT_EQ(m.deviceValueOf("func1_AI_hi_hi_lim")->kind(), CDDCommonVariant::FLOAT);
    // The device holds the written floats exactly, compared as float.
    EXPECT_EQ(m.deviceValueOf("func1_AI_hi_hi_lim")->getFloat(), 3.4e38f);
    EXPECT_EQ(m.deviceValueOf("func1_AI_lo_lo_lim")->getFloat(), -3.4e38f);
    EXPECT_EQ(hostValue("func1_AI_hi_hi_lim"), 10.0);
    EXPECT_EQ(hostValue("func1_AI_lo_lo_lim"), -10.0);

    // An abort after the first write leaves the hi-hi limit at the range end
    // and the lo-lo part undone; after the second, the lo-lo limit too.
    run(ID_method_preset_alarm, limits, {}, 1);
    // After an abort following the first write, the hi-hi limit is not given back, and the lo-lo
    // limit is untouched on host and device.
    EXPECT_EQ(m.valueOf("func1_AI_hi_hi_lim")->getFloat(), 3.4e38f);
    EXPECT_EQ(hostValue("func1_AI_lo_lo_lim"), -10.0);
    EXPECT_EQ(deviceValue("func1_AI_lo_lo_lim"), -10.0);
    // After an abort following the second write, hi-hi is already restored, lo-lo stays at its
    // range end, and no save runs.
    const MethodRunReport second = run(ID_method_preset_alarm, limits, {}, 2);
    EXPECT_EQ(hostValue("func1_AI_hi_hi_lim"), 10.0);
    EXPECT_EQ(m.valueOf("func1_AI_lo_lo_lim")->getFloat(), -3.4e38f);
    EXPECT_EQ(methtest::countOf(second, "saveValues"), 0);
}

// Whole-device transfer actions and the online flag -----------------------------------------------

TEST_F(Bodies, TheDownloadReadClearsTheAbortMarkerAndRegistersTheAbortMethodFirst) {
    // local_abort starts at 1. It is cleared before the abort method is registered and before any
    // read.
    const MethodRunReport r = run(ID_pre_read_download_variables, {{"local_abort", 1}});
    EXPECT_EQ(statements(r), (Lines{"assignInt local_abort 0", "addAbortMethod meth_abort",
                                    "readCommand read_trans1_calibration_type", "readCommand read_trans1_lin_type",
                                    "readCommand read_trans1_tab_actual_number", "saveValues"}));
    ASSERT_EQ(r.transcript.abortMethods.size(), 1u);
    EXPECT_EQ(r.transcript.abortMethods[0].str(), "meth_abort");
    EXPECT_EQ(hostValue("local_abort"), 0.0);
    // An abort after the second read skips the third read and the save.
    EXPECT_EQ(statements(run(ID_pre_read_download_variables, {}, {}, 2)),
              (Lines{"assignInt local_abort 0", "addAbortMethod meth_abort", "readCommand read_trans1_calibration_type",
                     "readCommand read_trans1_lin_type", "processAbort", "putResult"}));
}

TEST_F(Bodies, TheAbortMethodMarksTheAbortAndTellsTheUser) {
    const MethodRunReport r = run(ID_meth_abort);
    EXPECT_EQ(statements(r), (Lines{"assignInt local_abort 1", "putLocals", "acknowledge", "saveValues"}));
    // calls[1] is the assignment and calls[2] the putLocals, which hands over no locals.
    EXPECT_TRUE(r.transcript.calls[2].locals->empty());
    EXPECT_EQ(hostValue("local_abort"), 1.0);
    // It can still abort after its prompt.
    EXPECT_EQ(statements(run(ID_meth_abort, {}, {}, 1)),
              (Lines{"assignInt local_abort 1", "putLocals", "acknowledge", "processAbort", "putResult"}));
    // With the abort ignored, it saves just as the plain run does.
    EXPECT_EQ(statements(run(ID_meth_abort, {}, {}, 1, true)),
              (Lines{"assignInt local_abort 1", "putLocals", "acknowledge", "saveValues"}));
}

TEST_F(Bodies, TheWholeDeviceWriteReleasesTheWriteLockAndRestoresTheDiagnosticValue) {
    // A backup of 1 that differs from the diagnostic value 7, so the copy is visible.
    const Values values = {{"phys_write_locking", 3}, {"phys_write_locking_DIAGNOSTIC", 7},
                           {"phys_write_locking_BACKUP", 1}};
    const MethodRunReport pre = run(ID_pre_write_upload_variables, values);
    EXPECT_EQ(pre.result, 0);
    // The diagnostic value is copied into the backup before the lock variable is assigned and
    // written.
    EXPECT_EQ(statements(pre), (Lines{"getIntValue phys_write_locking_DIAGNOSTIC", "assignInt phys_write_locking_BACKUP 7",
                                      "assignInt phys_write_locking 2457", "writeCommand write_phys_write_locking",
                                      "saveValues"}));
    EXPECT_EQ(deviceValue("phys_write_locking"), 2457.0);
    EXPECT_EQ(hostValue("phys_write_locking_BACKUP"), 7.0);
    // An abort after the write skips the save.
    EXPECT_EQ(methtest::countOf(run(ID_pre_write_upload_variables, values, {}, 1), "saveValues"), 0);

    // The post-write writes back whatever the backup holds, and never saves.
    for (int abortAfter : {0, 1}) {
        // With or without an abort after the write command, the backup's value 1 reaches the
        // device, because the abort only comes after the write.
        const MethodRunReport post = run(ID_post_write_upload_variables, values, {}, abortAfter);
        EXPECT_EQ(statements(post).at(0), "getIntValue phys_write_locking_BACKUP");
        EXPECT_EQ(statements(post).at(1), "assignInt phys_write_locking 1");
        EXPECT_EQ(statements(post).at(2), "writeCommand write_phys_write_locking");
        EXPECT_EQ(methtest::countOf(post, "saveValues"), 0);
        EXPECT_EQ(deviceValue("phys_write_locking"), 1.0);
    }
}

TEST(BodiesSetting, TheReleaseCodeComesFromTheSettingAndAnInvalidOneWritesNothing) {
    // The setting is taken from the environment; a four-digit code replaces the value written to
    // the lock.
    ASSERT_EQ(setenv("DTM_WRITE_LOCK_RELEASE_CODE", "1234", 1), 0);
    {
        methtest::Methods m;
        const MethodRunReport r = m.run(ID_pre_write_upload_variables);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(m.deviceValueOf("phys_write_locking")->getInt(), 1234);
    }
    // Five digits is outside the allowed range.
    ASSERT_EQ(setenv("DTM_WRITE_LOCK_RELEASE_CODE", "98765", 1), 0);
    {
        methtest::Methods m;
        std::vector<std::string> log;
        // The log records host calls, to show that the builtins are never created.
        m.host.setCallLog(&log);
        const MethodRunReport r = m.run(ID_pre_write_upload_variables);
        // The run fails with -1 before any call: empty transcript, one error in the text below,
        // and nothing written to the device.
        EXPECT_EQ(r.result, -1);
        EXPECT_TRUE(r.transcript.calls.empty());
        EXPECT_EQ(std::count(log.begin(), log.end(), "createMethodBuiltins"), 0);
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_EQ(r.errors[0].str(), ":   0,  0 : invalid setting DTM_WRITE_LOCK_RELEASE_CODE: the write-lock release "
                                     "code must be four digits from 1000 to 9999");
        EXPECT_EQ(m.deviceValueOf("phys_write_locking"), nullptr);
        // The other methods run as before.
        EXPECT_EQ(m.run(ID_post_write_upload_variables).result, 0);
    }
    // Removes the setting so later tests run without it.
    unsetenv("DTM_WRITE_LOCK_RELEASE_CODE");
}

// Only 0 is turned into 1 and saved. Any other value, negative included, is only read and left as
// it is, with no save.
TEST_F(Bodies, TheOnlineFlagIsSetOnlyFrom0) {
    const struct {
        int value;
        Lines statements;
    } cases[] = {
        {0, {"getIntValue is_online", "assignInt is_online 1", "saveValues"}},
        {1, {"getIntValue is_online"}},
        {5, {"getIntValue is_online"}},
        {-1, {"getIntValue is_online"}},
    };
    for (const auto& c : cases) {
        const MethodRunReport r = run(ID_set_online_flag, {{"is_online", c.value}});
        EXPECT_EQ(statements(r), c.statements) << c.value;
        EXPECT_EQ(hostValue("is_online"), c.value == 0 ? 1 : c.value);
    }
}

TEST_F(Bodies, TheStandardEntriesOnlySave) {
    // Each of the six standard entries makes only the save.
    for (long id : {ID_std_NodeAddress, ID_std_LoadinDevice, ID_std_LoadinPC, ID_std_Funktionsleiste,
                    ID_std_Statuszeile, ID_std_Update})
        EXPECT_EQ(statements(run(id)), Lines{"saveValues"}) << id;
    // The full host-call log for one entry. No isAbortPending follows the save, since saveValues
    // is not a checked operation.
    std::vector<std::string> log;
    m.host.setCallLog(&log);
    run(ID_std_Update);
    EXPECT_EQ(log, (Lines{"createMethodBuiltins", "builtins beginMethod", "builtins saveValues", "builtins getResult",
                          "builtins end"}));
}

}  // namespace
