// The two "Transfer" methods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "variables/ObjectIds.h"

namespace {

using methtest::countOf;
using methtest::statements;
using Calls = std::vector<std::string>;

// Runs the two transfer methods through methtest::Methods and checks the statements each one
// issues. For method_set_qn, the long value of phys_factory_reset decides whether a message naming
// the reset is handed over before saveValues. A scripted abort after that message replaces saving
// with processAbort and putResult. method_set only saves and never asks whether an abort is
// pending. The fixture's m is shared by the loop's cases, so each case sets its variable and
// script again before running.
struct Transfer : ::testing::Test {
    methtest::Methods m;
};

// The two reset codes are named; every other value shows nothing and hands
// over no locals.  saveValues follows unless an abort comes after the
// message.
TEST_F(Transfer, TheResetChoiceIsNamedThenTheValuesAreSaved) {
    const struct {
        CDDCommonVariant value;
        const char* shown;
    } cases[] = {
        {CDDCommonVariant(2506), "phys_device_reset_cmd"},
        {CDDCommonVariant(2712), "factory_reset_ADDRESS"},
        {CDDCommonVariant(2712.0), "factory_reset_ADDRESS"},
        {CDDCommonVariant(0), nullptr},
        {CDDCommonVariant(1), nullptr},
        {CDDCommonVariant(2505), nullptr},
        {CDDCommonVariant(-2506), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.getString().str());
        m.set("phys_factory_reset", c.value);
        m.script({});
        auto report = m.run(ID_method_set_qn);
        EXPECT_EQ(report.result, 0);
        Calls expected = {"getLongValue phys_factory_reset"};
        if (c.shown) expected.insert(expected.end(), {"putLocals", "putMessage"});
        expected.push_back("saveValues");
        EXPECT_EQ(statements(report), expected);
        if (!c.shown) continue;
        // The one set of locals handed over carries status 0, the shown name in sz, and iLen 0.
        EXPECT_EQ(methtest::handedLocals(report), Calls{std::string("status=0 sz=") + c.shown + " iLen=0 "});
        for (const auto& call : report.transcript.calls)
            if (call.op == "putMessage") {
                EXPECT_EQ(call.text->str(), c.shown);
                EXPECT_EQ(call.code, 0);
            }

        // The second script argument makes an abort follow the message, so the run returns -2 and
        // never reaches saveValues.
        m.script({}, 1);
        report = m.run(ID_method_set_qn);
        EXPECT_EQ(report.result, -2);
        EXPECT_EQ(statements(report), (Calls{expected[0], "putLocals", "putMessage", "processAbort", "putResult"}));
        // With the run's second argument true, the same script yields the plain sequence that ends
        // in saveValues.
        EXPECT_EQ(statements(m.run(ID_method_set_qn, true)), expected);
    }
}

TEST_F(Transfer, TheOtherOnlySaves) {
    // An abort is scripted here too, yet method_set still returns 0 and never polls for it.
    m.script({}, 1);
    const auto report = m.run(ID_method_set);
    EXPECT_EQ(report.result, 0);
    EXPECT_EQ(methtest::briefCalls(report), (Calls{"beginMethod method_set", "saveValues", "getResult", "end"}));
    EXPECT_EQ(countOf(report, "isAbortPending"), 0);
}

}  // namespace
