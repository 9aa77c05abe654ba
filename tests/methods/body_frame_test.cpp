// What every run of the calibration, pointer-reset, linearisation-table and
// transfer methods keeps of the frame, on every path: begin and end, the
// abort check after exactly the checked operations, the locals before
// exactly the prompts, and the abort ending.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

// The 16 named methods plus the 31 table-entry methods _0 to _30, which the loop takes as
// consecutive identifiers; the total is checked as 47 below.
std::vector<long> methods() {
    std::vector<long> ids = {ID_meth_post_edit_trans1_calibration_type,
                             ID_meth_emtpy_calibration_V0H1,
                             ID_meth_full_calibration_V0H2,
                             ID_meth_local_dry_calibration_per_cent_unit,
                             ID_meth_local_dry_calibration_per_meter,
                             ID_reset_temperatur_pointer,
                             ID_reset_pressure_pointer,
                             ID_method_set_tab_entry,
                             ID_method_get_actual_number,
                             ID_method_start_table_transfer,
                             ID_method_end_table_transfer,
                             ID_read_linearization_table,
                             ID_read_linearization_table_offline,
                             ID_write_linearization_table,
                             ID_method_set_qn,
                             ID_method_set};
    for (long id = ID_method_set_tab_entry_0; id <= ID_method_set_tab_entry_30; ++id) ids.push_back(id);
    return ids;
}

// Operations that must be followed directly by isAbortPending, and the only ones that may be.
const std::set<std::string> kChecked = {"acknowledge", "getDevVarValue", "putMessage", "selectFromList",
                                        "getVarId",    "readCommand",    "writeCommand"};
// Operations that must follow putLocals directly; putLocals may come before nothing else.
const std::set<std::string> kPrompts = {"acknowledge", "getDevVarValue", "putMessage", "selectFromList"};

// Values that lead the methods down their longer paths: online off, the
// last table point, a reset code that is named.
void longerPaths(methtest::Methods& m) {
    m.set("trans1_tab_entry", CDDCommonVariant(3));
    m.set("trans1_tab_coordinate_number_loc", CDDCommonVariant(3));
    m.set("phys_factory_reset", CDDCommonVariant(2506));
}

TEST(BodyFrame, EveryRunKeepsTheFrameOnEveryPath) {
    // One Methods serves every method and every path.
    methtest::Methods m;
    longerPaths(m);
    const auto ids = methods();
    ASSERT_EQ(ids.size(), 47u);
    const struct {
        // The abort is pending after no checked operation, or after the first, second, third or
        // fifth, plus the first with the abort ignored.
        int abortAfter;
        bool ignore;
    } paths[] = {{0, false}, {1, false}, {2, false}, {3, false}, {5, false}, {1, true}};
    // Every method gets a parameter; only method_set_tab_entry reads it.
    const std::vector<CDDNamedVariant> parameters = {CDDNamedVariant("", CDDCommonVariant(2))};
    for (long id : ids) {
        for (const auto& path : paths) {
            SCOPED_TRACE(std::string(kObjectTable[id].name) + " abort after " + std::to_string(path.abortAfter) +
                         (path.ignore ? " ignored" : ""));
            ddhost::RunScript script;
            // Every run gets the answers "2" then "1", whatever its prompts.
            script.answers = {ddhost::parsePromptAnswer("2"), ddhost::parsePromptAnswer("1")};
            script.abortAfter = path.abortAfter;
            m.host.setRunScript(script);
            // 9 is the argument handed to beginMethod, checked below.
            const auto report =
                ddhost::executeMethod(m.host, m.calc, methtest::kContext, id, 9, path.ignore, parameters);
            const auto& calls = report.transcript.calls;
            EXPECT_TRUE(report.errors.empty());
            ASSERT_GE(calls.size(), 3u);
            EXPECT_EQ(calls[0].op, "beginMethod");
            EXPECT_EQ(calls[0].method->str(), kObjectTable[id].name);
            EXPECT_EQ(calls[0].argument, 9);
            EXPECT_EQ(calls.back().op, "end");
            // getResult comes just before end and returns the run's result.
            EXPECT_EQ(calls[calls.size() - 2].op, "getResult");
            EXPECT_EQ(calls[calls.size() - 2].returned->getInt(), report.result);
            EXPECT_EQ(methtest::countOf(report, "getResult"), 1);
            EXPECT_EQ(methtest::countOf(report, "beginMethod"), 1);
            // Checks every call between beginMethod and getResult; next can be getResult itself.
            for (std::size_t i = 1; i + 2 < calls.size(); ++i) {
                const std::string& op = calls[i].op;
                const std::string& next = calls[i + 1].op;
                EXPECT_EQ(kChecked.count(op) == 1, next == "isAbortPending") << i << " " << op;
                EXPECT_EQ(op == "putLocals", kPrompts.count(next) == 1) << i << " " << op;
                if (op == "processAbort") {
                    EXPECT_FALSE(path.ignore);
                    EXPECT_EQ(calls[i - 1].op, "isAbortPending");
                    EXPECT_EQ(next, "putResult");
                }
                // putResult carries -2, follows processAbort or abortMethod, and is third from the
                // end, before getResult and end.
                if (op == "putResult") {
                    EXPECT_EQ(calls[i].code, -2);
                    EXPECT_TRUE(calls[i - 1].op == "processAbort" || calls[i - 1].op == "abortMethod");
                    EXPECT_EQ(i + 3, calls.size());
                }
            }
            // A result of -2 comes with exactly one putResult, and any other result with none.
            EXPECT_EQ(report.result == -2, methtest::countOf(report, "putResult") == 1);
            // Without a pending abort, or with one ignored, processAbort never runs.
            if (path.abortAfter == 0 || path.ignore) {
                EXPECT_EQ(methtest::countOf(report, "processAbort"), 0);
            }
        }
    }
}

}  // namespace
