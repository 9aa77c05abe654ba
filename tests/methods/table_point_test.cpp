// Selection of a linearisation-table point: method_set_tab_entry with the
// forms of its parameter and its bad inputs, the 31 members, and the number
// of points in use.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

using methtest::countOf;
using methtest::statements;
using Calls = std::vector<std::string>;

struct TablePoint : ::testing::Test {
    ddhost::MethodRunReport run(long id, const std::vector<CDDNamedVariant>& parameters, bool ignoreAbort = false) {
        return m.run(id, ignoreAbort, 0, parameters);
    }
    methtest::Methods m;
};

CDDNamedVariant parameter(const char* name, const CDDCommonVariant& value) { return CDDNamedVariant(name, value); }

Calls selection(int point) {
    return {"assignInt trans1_tab_entry " + std::to_string(point), "writeCommand write_trans1_tab_entry", "saveValues"};
}

// Every point selection: the 31 members and method_set_tab_entry with each
// form of its parameter.  The point is sent as it is, beyond the range of
// trans1_tab_entry too.  An abort after the command ends the run without
// saveValues unless ignored.
TEST_F(TablePoint, EverySelectionAssignsItsPointSendsItAndSaves) {
    struct Case {
        long method;
        std::vector<CDDNamedVariant> parameters;
        int point;
    };
    std::vector<Case> cases;
    for (int n = 0; n <= 30; ++n) cases.push_back({ID_method_set_tab_entry_0 + n, {}, n + 1});
    const long entryVariable = ID_trans1_tab_actual_number;  // a variable whose current value names the pair
    m.set("trans1_tab_actual_number", CDDCommonVariant(4));
    const long textVariable = ID_trans1_tab_coordinate_number_loc;  // one whose current value is a text
    m.set("trans1_tab_coordinate_number_loc", CDDCommonVariant("12"));
    const std::vector<Case> forms = {
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant(0))}, 1},
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant(30))}, 31},
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant(-1))}, 0},
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant(INT_MAX - 1))}, INT_MAX},
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant(6.75))}, 7},
        // Any name, a blank included, makes the value a variable's identifier.
        {ID_method_set_tab_entry, {parameter("index", CDDCommonVariant(static_cast<int>(entryVariable)))}, 5},
        {ID_method_set_tab_entry, {parameter(" ", CDDCommonVariant(static_cast<int>(entryVariable)))}, 5},
        // Only the first parameter counts.
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant(2)), parameter("x", CDDCommonVariant(9999))}, 3},
        // A text that is an integer literal is read as that number.
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant("5"))}, 6},
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant("-1"))}, 0},
        {ID_method_set_tab_entry, {parameter("", CDDCommonVariant("+7"))}, 8},
        {ID_method_set_tab_entry, {parameter("p", CDDCommonVariant(static_cast<int>(textVariable)))}, 13},
    };
    cases.insert(cases.end(), forms.begin(), forms.end());
    ASSERT_EQ(cases.size(), 43u);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " point " + std::to_string(c.point));
        m.script({});
        auto report = run(c.method, c.parameters);
        EXPECT_EQ(report.result, 0);
        EXPECT_TRUE(report.errors.empty());
        EXPECT_EQ(statements(report), selection(c.point));
        EXPECT_EQ(countOf(report, "putLocals"), 0);
        EXPECT_EQ(m.deviceValueOf("trans1_tab_entry")->getInt(), c.point);

        m.script({}, 1);
        report = run(c.method, c.parameters);
        EXPECT_EQ(report.result, -2);
        Calls aborted = selection(c.point);
        aborted.back() = "processAbort";
        aborted.push_back("putResult");
        EXPECT_EQ(statements(report), aborted);

        report = run(c.method, c.parameters, true);
        EXPECT_EQ(report.result, 0);
        EXPECT_EQ(statements(report), selection(c.point));
    }
}

// A parameter that names a variable: its current value is read once from the
// registry, with the run's context, before the builtins object exists.
TEST_F(TablePoint, TheNamedVariableIsReadBeforeTheRun) {
    m.set("trans1_tab_entry", CDDCommonVariant(4));
    std::vector<std::string> log;
    m.host.setCallLog(&log);
    const auto report =
        run(ID_method_set_tab_entry, {parameter("p", CDDCommonVariant(static_cast<int>(ID_trans1_tab_entry)))});
    m.host.setCallLog(nullptr);
    EXPECT_EQ(report.result, 0);
    EXPECT_EQ(statements(report), selection(5));
    const auto read = std::find(log.begin(), log.end(), "getCurrentValue 372");
    ASSERT_NE(read, log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "getCurrentValue 372"), 1);
    EXPECT_LT(read - log.begin(), std::find(log.begin(), log.end(), "createMethodBuiltins") - log.begin());
}

// Bad input from the host: reported with the position prefix, the run
// answers -1 and no builtins object is made.  A point number given as a
// text that is not an integer literal is shown with its unprintable bytes
// escaped.
TEST_F(TablePoint, BadParametersAreReportedAndNothingRuns) {
    m.set("trans1_tab_entry", CDDCommonVariant(INT_MAX));
    m.set("trans1_tab_coordinate_number_loc", CDDCommonVariant("abc"));
    const int textVariable = ID_trans1_tab_coordinate_number_loc;
    const struct {
        std::vector<CDDNamedVariant> parameters;
        const char* problem;
    } cases[] = {
        {{}, "no parameter"},
        {{parameter("p", CDDCommonVariant(0))}, "parameter names no variable: 0"},
        {{parameter("p", CDDCommonVariant(866))}, "parameter names no variable: 866"},
        {{parameter("p", CDDCommonVariant(-3))}, "parameter names no variable: -3"},
        {{parameter("p", CDDCommonVariant(static_cast<int>(ID_write_trans1_tab_entry)))},
         "parameter names no variable: 460"},
        {{parameter("p", CDDCommonVariant(static_cast<int>(ID_method_set_tab_entry)))},
         "parameter names no variable: 582"},
        {{parameter("p", CDDCommonVariant("trans1_tab_entry"))}, "parameter names no variable: 0"},
        {{parameter("", CDDCommonVariant(INT_MAX))}, "point index out of range: 2147483647"},
        {{parameter("p", CDDCommonVariant(static_cast<int>(ID_trans1_tab_entry)))},
         "point index out of range: 2147483647"},
        {{parameter("", CDDCommonVariant("abc"))}, "point index is not a number: abc"},
        {{parameter("p", CDDCommonVariant(textVariable))}, "point index is not a number: abc"},
        {{parameter("", CDDCommonVariant(""))}, "point index is not a number: "},
        {{parameter("", CDDCommonVariant("5x"))}, "point index is not a number: 5x"},
        {{parameter("", CDDCommonVariant(" 5"))}, "point index is not a number:  5"},
        {{parameter("", CDDCommonVariant("-"))}, "point index is not a number: -"},
        {{parameter("", CDDCommonVariant("1.5"))}, "point index is not a number: 1.5"},
        {{parameter("", CDDCommonVariant("a\x01\x7F\x81\x8D\x8F\x90\x9D\x80\xE9\tb"))},
         "point index is not a number: a\\x01\\x7f\\x81\\x8d\\x8f\\x90\\x9d\x80\xE9\\x09b"},
        // The first parameter decides, whatever follows it.
        {{parameter("p", CDDCommonVariant(900)), parameter("", CDDCommonVariant(1))},
         "parameter names no variable: 900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        std::vector<std::string> log;
        m.host.setCallLog(&log);
        const auto report = run(ID_method_set_tab_entry, c.parameters);
        m.host.setCallLog(nullptr);
        EXPECT_EQ(report.result, -1);
        EXPECT_TRUE(report.transcript.calls.empty());
        EXPECT_EQ(std::count(log.begin(), log.end(), "createMethodBuiltins"), 0);
        ASSERT_EQ(report.errors.size(), 1u);
        EXPECT_EQ(report.errors[0].str(), std::string(":   0,  0 : ") + c.problem + " (execute method_set_tab_entry)");
    }
}

// The number stored in the device becomes the number in use, as a long and
// unchanged, beyond its range too; no command and no abort check.
TEST_F(TablePoint, TheActualNumberIsTakenOverUnchanged) {
    for (int count : {0, 7, 31, 40, -3}) {
        SCOPED_TRACE(count);
        m.set("trans1_tab_actual_number", CDDCommonVariant(count));
        m.script({}, 1);
        const auto report = m.run(ID_method_get_actual_number);
        EXPECT_EQ(report.result, 0);
        EXPECT_EQ(statements(report),
                  (Calls{"getLongValue trans1_tab_actual_number",
                         "assignLong trans1_tab_coordinate_number_loc " + std::to_string(count), "saveValues"}));
        EXPECT_EQ(countOf(report, "isAbortPending"), 0);
        EXPECT_EQ(m.valueOf("trans1_tab_coordinate_number_loc")->kind(), CDDCommonVariant::LONG);
    }
}

}  // namespace
