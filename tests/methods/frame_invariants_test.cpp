// What every method body built here keeps of the frame, on one path of each
// method: the run begins and ends alike, the abort check follows exactly the
// seven operations and ends the run at each of them, aborts can be ignored,
// the locals come right before the prompts, and an exception from any
// builtin call ends the run with the builtins object deleted once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "MethodPaths.h"
#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

using ddhost::BuiltinCall;
using ddhost::MethodRunReport;
using methtest::briefCalls;
using methtest::countOf;
using methtest::Row;
using methtest::rows;

const std::set<std::string> kChecked = {"acknowledge", "getDevVarValue", "putMessage", "selectFromList",
                                        "getVarId",    "readCommand",    "writeCommand"};
const std::set<std::string> kPrompts = {"acknowledge", "getDevVarValue", "putMessage", "selectFromList"};

class FrameInvariants : public ::testing::TestWithParam<Row> {
protected:
    MethodRunReport run(int abortAfter = 0, bool ignoreAbort = false, int argument = 0) {
        methtest::Methods& m = module();
        m.script(GetParam().answers, abortAfter);
        m.startWith(GetParam().values);
        return m.run(GetParam().id, ignoreAbort, argument, GetParam().parameters);
    }
    methtest::Methods& module() {
        static methtest::Methods m;
        return m;
    }
};

std::string nameOf(long id) { return kObjectTable[id].name; }

TEST_P(FrameInvariants, ARunBeginsAndEndsAlikeWithItsChecksAndLocalsInPlace) {
    const MethodRunReport r = run(0, false, 5);
    const auto& calls = r.transcript.calls;
    EXPECT_EQ(r.result, GetParam().result);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().op, "beginMethod");
    EXPECT_EQ(calls.front().method->str(), nameOf(GetParam().id));
    EXPECT_EQ(calls.front().argument, 5);
    EXPECT_EQ(calls[calls.size() - 2].op, "getResult");
    EXPECT_EQ(calls.back().op, "end");
    EXPECT_EQ(countOf(r, "beginMethod"), 1);
    EXPECT_EQ(countOf(r, "getResult"), 1);
    EXPECT_EQ(countOf(r, "end"), 1);
    EXPECT_EQ(countOf(r, "processAbort"), 0);
    EXPECT_EQ(countOf(r, "putResult"), GetParam().result == -2 ? 1 : 0);
    for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + calls[i].op);
        // The abort check after exactly the seven operations.
        EXPECT_EQ(kChecked.count(calls[i].op) == 1, calls[i + 1].op == "isAbortPending");
        if (calls[i].op == "isAbortPending") {
            EXPECT_EQ(kChecked.count(calls[i - 1].op), 1u);
        }
        // The locals right before each prompt, and only there.
        EXPECT_EQ(kPrompts.count(calls[i].op) == 1, calls[i - 1].op == "putLocals");
        if (calls[i].op == "putLocals") {
            EXPECT_EQ(kPrompts.count(calls[i + 1].op), 1u);
        }
    }
}

TEST_P(FrameInvariants, AnAbortAtEachCheckEndsTheRunThere) {
    const MethodRunReport normal = run();
    const auto all = briefCalls(normal);
    const int checks = countOf(normal, "isAbortPending");
    for (int k = 1; k <= checks; ++k) {
        SCOPED_TRACE("abort at check " + std::to_string(k));
        const MethodRunReport r = run(k);
        EXPECT_EQ(r.result, -2);
        // The calls up to the k-th check, then the end of an abort.
        std::vector<std::string> expected;
        int seen = 0;
        for (const auto& call : all) {
            expected.push_back(call);
            if (call == "isAbortPending" && ++seen == k) break;
        }
        for (const char* op : {"processAbort", "putResult", "getResult", "end"}) expected.push_back(op);
        EXPECT_EQ(briefCalls(r), expected);
        const auto& calls = r.transcript.calls;
        EXPECT_EQ(calls[calls.size() - 4].code, 0);
        EXPECT_EQ(calls[calls.size() - 3].code, -2);
    }
}

TEST_P(FrameInvariants, IgnoredAbortsChangeNothing) {
    const MethodRunReport normal = run();
    const MethodRunReport ignored = run(1, true);
    EXPECT_EQ(briefCalls(ignored), briefCalls(normal));
    EXPECT_EQ(ignored.result, GetParam().result);
    for (const auto& call : ignored.transcript.calls)
        if (call.op == "isAbortPending") {
            EXPECT_TRUE(call.returned->getBool());
        }
}

// The p-th builtins call after beginMethod throws: an int ends the
// statements like an abort; anything else leaves the run without
// putResult and getResult.  Either way the builtins object is deleted once.
TEST_P(FrameInvariants, AnExceptionFromAnyBuiltinCallEndsTheRun) {
    // The calls of the statements: those after beginMethod, before the
    // frame's putResult or getResult.
    const MethodRunReport normal = run();
    const auto& normalCalls = normal.transcript.calls;
    const int statementsCalls = static_cast<int>(
        std::find_if(normalCalls.begin(), normalCalls.end(),
                     [](const BuiltinCall& c) { return c.op == "putResult" || c.op == "getResult"; }) -
        normalCalls.begin() - 1);
    methtest::Methods& m = module();
    for (int p = 1; p <= statementsCalls; ++p) {
        for (bool intThrown : {true, false}) {
            SCOPED_TRACE("call " + std::to_string(p) + (intThrown ? " throws an int" : " throws a runtime_error"));
            int seen = -1;  // beginMethod is not counted
            m.host.setCallHook([&](const std::string& call) {
                if (call.rfind("builtins ", 0) != 0 || ++seen != p) return;
                if (intThrown) throw 3;
                throw std::runtime_error("host failure");
            });
            bool escaped = false;
            MethodRunReport r;
            try {
                r = run();
            } catch (const std::runtime_error&) {
                escaped = true;
                r.transcript = m.host.transcript();
            }
            m.host.setCallHook(nullptr);
            EXPECT_EQ(escaped, !intThrown);
            EXPECT_EQ(countOf(r, "end"), 1);
            EXPECT_EQ(r.transcript.calls.back().op, "end");
            if (intThrown) {
                EXPECT_EQ(r.result, -2);
                const auto& calls = r.transcript.calls;
                EXPECT_EQ(calls[calls.size() - 3].op, "putResult");
                EXPECT_EQ(calls[calls.size() - 2].op, "getResult");
            } else {
                EXPECT_EQ(countOf(r, "putResult") + countOf(r, "getResult"), 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, FrameInvariants, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return nameOf(info.param.id); });

}  // namespace
