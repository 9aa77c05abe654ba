// The calibration methods: the post-edit action of the calibration type, the
// empty and full calibration entries, and the two fixed-unit post-read
// actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

using methtest::countOf;
using methtest::statements;
using Calls = std::vector<std::string>;

struct Calibration : ::testing::Test {
    methtest::Methods m;
};

// While offline the unit of the primary value follows the calibration type;
// online nothing but the read of is_online happens.  No abort check is made,
// so an abort requested from the first question on changes nothing.
TEST_F(Calibration, PostEditOfTheCalibrationTypeFollowsTheType) {
    const Calls head = {"getIntValue is_online", "getIntValue trans1_calibration_type"};
    const struct {
        int online, type;
        Calls tail;  // after the head
    } cases[] = {
        {1, 0, {}},
        {0, 0, {"getLongValue trans1_dry_calibration_unit_V3H1", "assignLong trans1_primary_value_unit 1001", "saveValues"}},
        {0, 1, {"getLongValue trans1_level_unit", "assignLong trans1_primary_value_unit 1010", "saveValues"}},
        {0, 2, {"assignLong trans1_primary_value_unit 1342", "saveValues"}},
        {0, 3, {"saveValues"}},
        {0, -7, {"saveValues"}},
    };
    m.set("trans1_dry_calibration_unit_V3H1", CDDCommonVariant(1001));
    m.set("trans1_level_unit", CDDCommonVariant(1010));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.online) + "/" + std::to_string(c.type));
        m.set("is_online", CDDCommonVariant(c.online));
        m.set("trans1_calibration_type", CDDCommonVariant(c.type));
        m.script({}, 1);
        const auto report = m.run(ID_meth_post_edit_trans1_calibration_type);
        EXPECT_EQ(report.result, 0);
        Calls expected = c.online ? Calls{"getIntValue is_online"} : head;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(statements(report), expected);
        EXPECT_EQ(countOf(report, "isAbortPending"), 0);
        // The unit goes as a long.
        for (const auto& call : report.transcript.calls)
            if (call.op == "assignLong") {
                EXPECT_EQ(call.value->kind(), CDDCommonVariant::LONG);
            }
    }
}

// 791 and 792: one routine, with the variable entered and the prompt that
// differ.  Calibration type 1 takes the level unit, every other type the
// dry-calibration unit.  Both end through abortMethod (result -2); an entry
// is saved, a cancelled one is not.
TEST_F(Calibration, EmptyAndFullCalibrationEnterThePointAndEndThroughTheMethodAbort) {
    const struct {
        long method;
        int type;
        const char* answer;
        const char* unit;
        const char* entered;
        bool saved;
    } cases[] = {
        {ID_meth_emtpy_calibration_V0H1, 1, "2.5", "trans1_level_unit", "trans1_emtpy_calibration_V0H1", true},
        {ID_meth_emtpy_calibration_V0H1, 0, "cancel", "trans1_dry_calibration_unit_V3H1",
         "trans1_emtpy_calibration_V0H1", false},
        {ID_meth_emtpy_calibration_V0H1, 3, "4", "trans1_dry_calibration_unit_V3H1", "trans1_emtpy_calibration_V0H1",
         true},
        {ID_meth_full_calibration_V0H2, 2, "cancel", "trans1_dry_calibration_unit_V3H1",
         "trans1_full_calibration_V0H2", false},
        {ID_meth_full_calibration_V0H2, 1, "7.25", "trans1_level_unit", "trans1_full_calibration_V0H2", true},
        {ID_meth_full_calibration_V0H2, -1, "1", "trans1_dry_calibration_unit_V3H1", "trans1_full_calibration_V0H2",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " type " + std::to_string(c.type) + " " + c.answer);
        // The type comes from the device.
        m.host.copyValuesToDevice();
        m.host.setDeviceValueByName("trans1_calibration_type", CDDCommonVariant(c.type));
        m.script({c.answer});
        const auto report = m.run(c.method);
        EXPECT_EQ(report.result, -2);
        const std::string unit = c.unit;
        Calls expected = {"addAbortMethod meth_abort",
                          "readCommand read_trans1_calibration_type",
                          "getIntValue trans1_calibration_type",
                          "readCommand read_" + unit,
                          "getVarId " + unit,
                          "putLocals",
                          std::string("getDevVarValue ") + c.entered};
        if (c.saved) expected.push_back("saveValues");
        expected.insert(expected.end(), {"abortMethod", "putResult"});
        EXPECT_EQ(statements(report), expected);

        // The unit variable's identifier is the one item of the prompt, and
        // the locals at the prompt are ret (not yet assigned) and var_id.
        const long unitId = m.host.variableId(unit);
        for (const auto& call : report.transcript.calls) {
            if (call.op == "getDevVarValue") {
                EXPECT_EQ(call.items, std::vector<long>{unitId});
            }
            if (call.op == "putLocals") {
                ASSERT_EQ(call.locals->size(), 2u);
                EXPECT_EQ((*call.locals)[0].first.str(), "ret");
                EXPECT_EQ((*call.locals)[0].second.kind(), CDDCommonVariant::INT);
                EXPECT_EQ((*call.locals)[0].second.getInt(), 0);
                EXPECT_EQ((*call.locals)[1].first.str(), "var_id");
                EXPECT_EQ((*call.locals)[1].second.getLongArray(), std::vector<long>{unitId});
            }
        }
        ASSERT_EQ(report.transcript.abortMethods.size(), 1u);
        EXPECT_EQ(report.transcript.abortMethods[0].str(), "meth_abort");
    }
}

// An abort at each of the four checks of 791 ends the run there; ignored,
// the run still ends through abortMethod.
TEST_F(Calibration, AnAbortAtEachCheckOfTheCalibrationEntryEndsIt) {
    m.set("trans1_calibration_type", CDDCommonVariant(1));
    m.host.copyValuesToDevice();
    const Calls full = {"addAbortMethod meth_abort",
                        "readCommand read_trans1_calibration_type",
                        "getIntValue trans1_calibration_type",
                        "readCommand read_trans1_level_unit",
                        "getVarId trans1_level_unit",
                        "putLocals",
                        "getDevVarValue trans1_emtpy_calibration_V0H1",
                        "saveValues",
                        "abortMethod",
                        "putResult"};
    // The number of statements that run before the abort, by check.
    const int ranBefore[] = {2, 4, 5, 7};
    for (int check = 1; check <= 4; ++check) {
        SCOPED_TRACE(check);
        m.script({}, check);
        const auto report = m.run(ID_meth_emtpy_calibration_V0H1);
        EXPECT_EQ(report.result, -2);
        Calls expected(full.begin(), full.begin() + ranBefore[check - 1]);
        expected.insert(expected.end(), {"processAbort", "putResult"});
        EXPECT_EQ(statements(report), expected);

        const auto ignored = m.run(ID_meth_emtpy_calibration_V0H1, true);
        EXPECT_EQ(ignored.result, -2);
        EXPECT_EQ(statements(ignored), full);
    }
}

TEST_F(Calibration, TheFixedUnitVariablesGetTheirOnlyUnitCode) {
    const struct {
        long method;
        Calls expected;
    } cases[] = {
        {ID_meth_local_dry_calibration_per_cent_unit, {"assignLong local_dry_calibration_per_cent_unit 1342", "saveValues"}},
        {ID_meth_local_dry_calibration_per_meter, {"assignLong local_dry_calibration_per_meter 1010", "saveValues"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        m.script({}, 1);
        const auto report = m.run(c.method);
        EXPECT_EQ(report.result, 0);
        EXPECT_EQ(statements(report), c.expected);
        EXPECT_EQ(countOf(report, "isAbortPending"), 0);
        EXPECT_EQ(report.transcript.calls[1].value->kind(), CDDCommonVariant::LONG);
    }
}

}  // namespace
