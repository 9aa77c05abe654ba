// The pointer resets: the two questions, the write commands with their write
// check, the texts shown, and the locals before each prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "methods/MethodRun.h"
#include "methods/PointerReset.h"
#include "variables/ObjectIds.h"

namespace {

using methtest::statements;
using Calls = std::vector<std::string>;

struct PointerMethod {
    long id;
    const char* maxCommand;
    const char* minCommand;
};

const PointerMethod kMethods[] = {
    {ID_reset_temperatur_pointer, "write_trans1_max_temperature", "write_trans1_min_temperature"},
    {ID_reset_pressure_pointer, "write_trans1_max_sensor_value", "write_trans1_min_sensor_value"},
};

// "MAX" and "MIN" in an expected call stand for the method's commands.
Calls forMethod(const Calls& calls, const PointerMethod& method) {
    Calls out;
    for (std::string call : calls) {
        if (call == "writeCommand MAX") call = std::string("writeCommand ") + method.maxCommand;
        if (call == "writeCommand MIN") call = std::string("writeCommand ") + method.minCommand;
        out.push_back(call);
    }
    return out;
}

// The texts of the acknowledgements, by their first words.
std::vector<std::string> acknowledged(const ddhost::MethodRunReport& report) {
    std::vector<std::string> out;
    for (const auto& call : report.transcript.calls)
        if (call.op == "acknowledge") out.push_back(call.text->str().substr(0, call.text->str().find("   ")));
    return out;
}

const Calls kQuestions = {"putLocals", "selectFromList", "putLocals", "selectFromList"};

Calls questionsThen(const Calls& tail) {
    Calls out = kQuestions;
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

struct PointerReset : ::testing::Test {
    methtest::Methods m;
};

// Every pair of answers, for both methods: the commands, the text shown and
// a normal end.
TEST_F(PointerReset, TheAnswersChooseTheCommandsAndTheText) {
    const struct {
        const char* mode;
        const char* confirm;
        Calls tail;
        std::vector<std::string> texts;
    } cases[] = {
        // Declined: the abort text, then a normal end.
        {"2", "0", {"putLocals", "acknowledge", "saveValues"}, {"Process was aborted,\nsettings are possibly not completed."}},
        {"0", "1", {"writeCommand MAX", "putLocals", "acknowledge", "saveValues"}, {"Pointer max (R) is reset"}},
        {"1", "1", {"writeCommand MIN", "putLocals", "acknowledge", "saveValues"}, {"Pointer min (R) is reset"}},
        {"2", "1",
         {"writeCommand MAX", "writeCommand MIN", "putLocals", "acknowledge", "saveValues"},
         {"Pointers max (R) & min (R) are reset"}},
        // Answers outside the choices: nothing after the second question.
        {"3", "1", {"saveValues"}, {}},
        {"-1", "1", {"saveValues"}, {}},
        {"0", "2", {"saveValues"}, {}},
        {"1", "-1", {"saveValues"}, {}},
    };
    for (const auto& method : kMethods) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(method.id) + " " + c.mode + "/" + c.confirm);
            m.script({c.mode, c.confirm});
            const auto report = m.run(method.id);
            EXPECT_EQ(report.result, 0);
            EXPECT_EQ(statements(report), forMethod(questionsThen(c.tail), method));
            EXPECT_EQ(acknowledged(report), c.texts);
        }
    }
}

// Each collection of locals holds status, choice_mode and choise_reset, in
// this order, with their values at the prompt.
TEST_F(PointerReset, TheLocalsAtEachPrompt) {
    m.script({"2", "1"});
    const auto report = m.run(ID_reset_temperatur_pointer);
    for (const auto& call : report.transcript.calls) {
        if (call.op == "putLocals") {
            for (const auto& [name, value] : *call.locals) EXPECT_EQ(value.kind(), CDDCommonVariant::INT);
        }
    }
    EXPECT_EQ(methtest::handedLocals(report), (std::vector<std::string>{"status=0 choice_mode=0 choise_reset=0 ",
                                                 "status=0 choice_mode=2 choise_reset=0 ",
                                                 "status=0 choice_mode=2 choise_reset=1 "}));
}

// The write check, driven through the routine with an outcome of the
// test's: a status of 3000 or more (as a signed int) after a write shows the
// abort text and ends the run through abortMethod; no further command and
// no saveValues follow.
TEST_F(PointerReset, AFailedWriteShowsTheAbortTextAndEndsTheRun) {
    const struct {
        const char* mode;
        int failing;  // the command after which the status is set
        int status;
        Calls tail;
    } cases[] = {
        {"2", ID_write_trans1_max_temperature, 3000,
         {"writeCommand MAX", "putLocals", "acknowledge", "abortMethod", "putResult"}},
        {"2", ID_write_trans1_min_temperature, 65535,
         {"writeCommand MAX", "writeCommand MIN", "putLocals", "acknowledge", "abortMethod", "putResult"}},
        {"1", ID_write_trans1_min_temperature, 3001,
         {"writeCommand MIN", "putLocals", "acknowledge", "abortMethod", "putResult"}},
        // Below 3000, negative included, the write passes.
        {"2", ID_write_trans1_max_temperature, 2999,
         {"writeCommand MAX", "writeCommand MIN", "putLocals", "acknowledge", "saveValues"}},
        {"0", ID_write_trans1_max_temperature, -5000, {"writeCommand MAX", "putLocals", "acknowledge", "saveValues"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.failing) + " " + std::to_string(c.status));
        m.script({c.mode, "1"});
        m.host.clearTranscript();
        auto method = m.copyOf(ID_reset_temperatur_pointer);
        const DDMethodCall call{methtest::kContext, method.get(), 0, false, &m.host};
        const int result = runMethod(m.calc, call, [&](CMethodRun& run) {
            resetPointers(run, kTemperaturePointers, [&](CIntLocal& status, int command) {
                if (command == c.failing) status = c.status;
            });
        });
        const bool fails = c.status >= 3000;
        EXPECT_EQ(result, fails ? -2 : 0);
        const auto& calls = m.host.transcript().calls;
        EXPECT_EQ(statements(calls), forMethod(questionsThen(c.tail), kMethods[0]));
        // The last collection carries the status that failed the check.
        const ddhost::BuiltinCall* last = nullptr;
        for (const auto& each : calls)
            if (each.op == "putLocals") last = &each;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ((*last->locals)[0].second.getInt(), c.status);
        for (const auto& each : calls)
            if (each.op == "acknowledge") {
                EXPECT_EQ(each.text->str().rfind(fails ? "Process was aborted," : "Pointer", 0), 0u);
            }
    }
}

// An abort pending after a question ends the run at once; ignored, the run
// goes on as if none were pending.
TEST_F(PointerReset, AnAbortAfterAQuestionOrAWriteEndsTheRun) {
    const struct {
        int check;
        Calls tail;  // after the first question
    } cases[] = {
        {1, {"processAbort", "putResult"}},
        {2, {"putLocals", "selectFromList", "processAbort", "putResult"}},
        {3, {"putLocals", "selectFromList", "writeCommand MAX", "processAbort", "putResult"}},
        {4, {"putLocals", "selectFromList", "writeCommand MAX", "writeCommand MIN", "processAbort", "putResult"}},
        {5, {"putLocals", "selectFromList", "writeCommand MAX", "writeCommand MIN", "putLocals", "acknowledge",
             "processAbort", "putResult"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        m.script({"2", "1"}, c.check);
        const auto report = m.run(ID_reset_pressure_pointer);
        EXPECT_EQ(report.result, -2);
        Calls expected = {"putLocals", "selectFromList"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(statements(report), forMethod(expected, kMethods[1]));

        const auto ignored = m.run(ID_reset_pressure_pointer, true);
        EXPECT_EQ(ignored.result, 0);
        EXPECT_EQ(statements(ignored).back(), "saveValues");
        EXPECT_EQ(methtest::countOf(ignored, "writeCommand"), 2);
    }
}

}  // namespace
