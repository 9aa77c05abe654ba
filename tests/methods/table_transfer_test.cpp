// Transfer of the linearisation table: the start and end of a transfer of
// the coordinate variables, and the whole-table read and write of points 1
// to 11.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

using methtest::countOf;
using methtest::statements;
using Calls = std::vector<std::string>;

std::string level(int n) { return "lin_table_" + std::to_string(n) + "_sem_level"; }
std::string volume(int n) { return "lin_table_" + std::to_string(n) + "_sem_volume"; }

// The coordinates of point n in the tests' table.
float xOf(int n) { return 10.0f * n + 0.5f; }
float yOf(int n) { return 100.0f * n + 0.25f; }

struct TableTransfer : ::testing::Test {
    // A device that holds the tests' table: reading the coordinates answers
    // those of the point selected in the device.
    void deviceHoldsTable() {
        m.host.setCallHook([this](const std::string& call) {
            if (call != "builtins readCommand read_trans1_tab_x_y_value") return;
            const int n = m.deviceValueOf("trans1_tab_entry")->getInt();
            m.host.setDeviceValueByName("trans1_tab_x_value", CDDCommonVariant(xOf(n)));
            m.host.setDeviceValueByName("trans1_tab_y_value", CDDCommonVariant(yOf(n)));
        });
    }
    bool assigned(const ddhost::MethodRunReport& report, const std::string& name) const {
        for (const auto& [variable, value] : report.transcript.assigned)
            if (variable.str() == name) return true;
        return false;
    }
    methtest::Methods m;
};

// The statements of reading point n.
Calls readPoint(int n) {
    return {"assignInt trans1_tab_entry " + std::to_string(n),
            "writeCommand write_trans1_tab_entry",
            "readCommand read_trans1_tab_x_y_value",
            "getFloatValue trans1_tab_x_value",
            "getFloatValue trans1_tab_y_value",
            "assignFloat " + level(n) + " " + CDDCommonVariant(xOf(n)).getString().str(),
            "assignFloat " + volume(n) + " " + CDDCommonVariant(yOf(n)).getString().str()};
}

TEST_F(TableTransfer, TheStartWritesOpCode1EveryTime) {
    for (int time = 0; time < 2; ++time) {
        m.script({}, 1);
        const auto report = m.run(ID_method_start_table_transfer, true);
        EXPECT_EQ(report.result, 0);
        EXPECT_EQ(statements(report),
                  (Calls{"assignInt trans1_tab_op_code 1", "writeCommand write_trans1_tab_op_code", "saveValues"}));
        EXPECT_EQ(m.deviceValueOf("trans1_tab_op_code")->getInt(), 1);
    }
    m.script({}, 1);
    EXPECT_EQ(statements(m.run(ID_method_start_table_transfer)),
              (Calls{"assignInt trans1_tab_op_code 1", "writeCommand write_trans1_tab_op_code", "processAbort",
                     "putResult"}));
}

// On the last point in use the transfer ends with op code 3 and the
// device's status is shown by its name; other statuses show nothing.  On
// any other point only the two values are read.
TEST_F(TableTransfer, TheEndOfATransferShowsTheDevicesStatus) {
    const Calls head = {"getIntValue trans1_tab_coordinate_number_loc", "getIntValue trans1_tab_entry"};
    const Calls ending = {"assignInt trans1_tab_op_code 3", "writeCommand write_trans1_tab_op_code",
                          "readCommand read_trans1_tab_status", "getIntValue trans1_tab_status"};
    const struct {
        int status;
        const char* shown;
    } statuses[] = {
        {0, "lin_tab_status_NOT_INIT"}, {1, nullptr},
        {2, "lin_tab_status_NOT_INC"}, {3, "lin_tab_status_NOT_DEC"},
        {4, "lin_tab_status_NOT_ENOUGH_VALUES"}, {5, "lin_tab_status_TOO_MANY_VALUES"},
        {6, "lin_tab_status_GRADIENT"}, {7, "lin_tab_status_NOT_ACCEPTED"},
        {8, nullptr}, {9, nullptr}, {-1, nullptr},
    };
    m.set("trans1_tab_coordinate_number_loc", CDDCommonVariant(6));
    m.set("trans1_tab_entry", CDDCommonVariant(6));
    for (const auto& s : statuses) {
        SCOPED_TRACE(s.status);
        m.host.copyValuesToDevice();
        m.host.setDeviceValueByName("trans1_tab_status", CDDCommonVariant(s.status));
        m.script({});
        const auto report = m.run(ID_method_end_table_transfer);
        EXPECT_EQ(report.result, 0);
        Calls expected = head;
        expected.insert(expected.end(), ending.begin(), ending.end());
        if (s.shown) expected.insert(expected.end(), {"putLocals", "putMessage"});
        expected.push_back("saveValues");
        EXPECT_EQ(statements(report), expected);
        EXPECT_EQ(m.deviceValueOf("trans1_tab_op_code")->getInt(), 3);
        for (const auto& call : report.transcript.calls)
            if (call.op == "putLocals") {
                ASSERT_EQ(call.locals->size(), 3u);
                EXPECT_EQ((*call.locals)[0].first.str(), "status");
                EXPECT_EQ((*call.locals)[0].second.getInt(), s.status);
                EXPECT_EQ((*call.locals)[1].first.str(), "text");
                EXPECT_EQ((*call.locals)[1].second.getString().str(), s.shown);
                EXPECT_EQ((*call.locals)[2].first.str(), "tmp");
                EXPECT_EQ((*call.locals)[2].second.getInt(), 6);
            } else if (call.op == "putMessage") {
                EXPECT_EQ(call.text->str(), s.shown);
            }
    }

    // Not the last point.
    m.set("trans1_tab_entry", CDDCommonVariant(5));
    m.script({}, 1);
    auto report = m.run(ID_method_end_table_transfer);
    EXPECT_EQ(statements(report), (Calls{head[0], head[1], "saveValues"}));
    EXPECT_EQ(countOf(report, "isAbortPending"), 0);

    // An abort after the write of the op code skips the rest.
    m.set("trans1_tab_entry", CDDCommonVariant(6));
    m.script({}, 1);
    report = m.run(ID_method_end_table_transfer);
    EXPECT_EQ(report.result, -2);
    EXPECT_EQ(statements(report), (Calls{head[0], head[1], ending[0], ending[1], "processAbort", "putResult"}));
}

// A whole read, with and without its prompts: every point from the device
// into its host-held variables, then saveValues.
TEST_F(TableTransfer, AWholeReadTakesEveryPointFromTheDevice) {
    deviceHoldsTable();
    Calls points;
    for (int n = 1; n <= 11; ++n) {
        const Calls one = readPoint(n);
        points.insert(points.end(), one.begin(), one.end());
    }
    Calls withPrompts = {"putLocals", "acknowledge"};
    withPrompts.insert(withPrompts.end(), points.begin(), points.end());
    withPrompts.insert(withPrompts.end(), {"saveValues", "putLocals", "acknowledge"});
    Calls silent = points;
    silent.push_back("saveValues");

    m.script({});
    auto report = m.run(ID_read_linearization_table);
    EXPECT_EQ(report.result, 0);
    EXPECT_EQ(statements(report), withPrompts);
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(m.valueOf(level(n).c_str())->getFloat(), xOf(n)) << n;
        EXPECT_EQ(m.valueOf(volume(n).c_str())->getFloat(), yOf(n)) << n;
    }
    // The locals x and y: unassigned at the first prompt, point 11 at the
    // last.
    std::vector<std::string> handed;
    for (const auto& call : report.transcript.calls)
        if (call.op == "putLocals") {
            ASSERT_EQ(call.locals->size(), 2u);
            EXPECT_EQ((*call.locals)[0].first.str(), "x");
            EXPECT_EQ((*call.locals)[0].second.kind(), CDDCommonVariant::FLOAT);
            handed.push_back((*call.locals)[0].second.getString().str() + " " +
                             (*call.locals)[1].second.getString().str());
        }
    EXPECT_EQ(handed, (std::vector<std::string>{"0 0", "110.5 1100.25"}));

    m.script({}, 1);
    report = m.run(ID_read_linearization_table_offline, true);
    EXPECT_EQ(report.result, 0);
    EXPECT_EQ(statements(report), silent);
    EXPECT_EQ(countOf(report, "putLocals"), 0);
}

// An abort after the read command of point n: the points before n are in
// their variables, the rest are not; no saveValues, no closing prompt.
TEST_F(TableTransfer, AnAbortDuringAWholeReadKeepsThePointsAlreadyRead) {
    deviceHoldsTable();
    const struct {
        long method;
        int checksBeforePoints;
    } methods[] = {{ID_read_linearization_table, 1}, {ID_read_linearization_table_offline, 0}};
    for (const auto& method : methods) {
        for (int n = 1; n <= 11; ++n) {
            SCOPED_TRACE(std::to_string(method.method) + " point " + std::to_string(n));
            // Two checks a point: after the entry is sent and after the read.
            m.script({}, method.checksBeforePoints + 2 * n);
            const auto report = m.run(method.method);
            EXPECT_EQ(report.result, -2);
            for (int k = 1; k <= 11; ++k) {
                EXPECT_EQ(assigned(report, level(k)), k < n) << k;
                EXPECT_EQ(assigned(report, volume(k)), k < n) << k;
            }
            EXPECT_EQ(countOf(report, "saveValues"), 0);
            EXPECT_EQ(countOf(report, "acknowledge"), method.checksBeforePoints);
            const Calls got = statements(report);
            EXPECT_EQ(got[got.size() - 3], "readCommand read_trans1_tab_x_y_value");
        }
    }
}

// A whole write alternates the entry and the coordinates: point n's values
// reach the device variables after entry n has been sent.
TEST_F(TableTransfer, AWholeWriteSendsEveryPointAfterSelectingIt) {
    for (int n = 1; n <= 11; ++n) {
        m.set(level(n).c_str(), CDDCommonVariant(xOf(n)));
        m.set(volume(n).c_str(), CDDCommonVariant(yOf(n)));
    }
    // What the device holds as each write of the coordinates goes out.
    std::vector<std::string> sent;
    m.host.setCallHook([&](const std::string& call) {
        if (call != "builtins writeCommand write_trans1_tab_x_y_value") return;
        sent.push_back(m.deviceValueOf("trans1_tab_entry")->getString().str() + ": " +
                       m.valueOf("trans1_tab_x_value")->getString().str() + " " +
                       m.valueOf("trans1_tab_y_value")->getString().str());
    });
    m.script({});
    const auto report = m.run(ID_write_linearization_table);
    EXPECT_EQ(report.result, 0);

    Calls expected = {"putLocals", "acknowledge"};
    std::vector<std::string> expectedSent;
    for (int n = 1; n <= 11; ++n) {
        const std::string x = CDDCommonVariant(xOf(n)).getString().str(), y = CDDCommonVariant(yOf(n)).getString().str();
        expected.insert(expected.end(), {"assignInt trans1_tab_entry " + std::to_string(n),
                                         "writeCommand write_trans1_tab_entry", "getFloatValue " + level(n),
                                         "getFloatValue " + volume(n), "assignFloat trans1_tab_x_value " + x,
                                         "assignFloat trans1_tab_y_value " + y,
                                         "writeCommand write_trans1_tab_x_y_value"});
        expectedSent.push_back(std::to_string(n) + ": " + x + " " + y);
    }
    expected.insert(expected.end(), {"saveValues", "putLocals", "acknowledge"});
    EXPECT_EQ(statements(report), expected);
    EXPECT_EQ(sent, expectedSent);
    EXPECT_EQ(countOf(report, "writeCommand"), 22);

    // The locals i (never assigned), x and y at both prompts.
    EXPECT_EQ(methtest::handedLocals(report), (std::vector<std::string>{"i=0 x=0 y=0 ", "i=0 x=110.5 y=1100.25 "}));

    // An abort after the sixth point's coordinates leaves the rest unsent.
    sent.clear();
    m.script({}, 1 + 2 * 6);
    EXPECT_EQ(m.run(ID_write_linearization_table).result, -2);
    EXPECT_EQ(sent.size(), 6u);
}

}  // namespace
