// The run frame with statements of the test's own: what every run does around
// the statements, the abort check, the method abort statement, the locals
// before the prompts and the exceptions that end a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MethodTestHost.h"
#include "methods/MethodRun.h"

namespace {

using ddhost::BuiltinCall;
using methtest::brief;
using methtest::kContext;

// The method object that the runs are made for, and the run itself.
class Frame : public ::testing::Test {
protected:
    // Clears the transcript so calls() shows only this run. Then runs the statements on a fresh
    // copy of the set_online_flag method object, which lives until runMethod returns, and returns
    // the run's result. Values set with m.set stay for every run of the same test.
    template <class Statements>
    int run(Statements statements, bool ignoreAbort = false, int argument = 0) {
        m.host.clearTranscript();
        auto method = m.copyOf(ID_set_online_flag);
        return runMethod(m.calc, DDMethodCall{kContext, method.get(), argument, ignoreAbort, &m.host}, statements);
    }
    const std::vector<BuiltinCall>& calls() const { return m.host.transcript().calls; }
    std::vector<std::string> briefCalls() const { return methtest::briefCalls(calls()); }

    methtest::Methods m;
};

// Every operation once, in an order that lets each be seen.
void everyOperation(CMethodRun& run) {
    // The four prompts come first, so each shows its putLocals and abort check. Then come the
    // three other checked operations, then the reads and assignments, which have no check.
    run.acknowledge("ack");
    // The prompt gets these two items unchanged, as the first test checks.
    const long items[] = {199, 229};
    run.getDevVarValue("enter %{1}", items, ID_func1_AI_alarm_hys);
    run.putMessage("message");
    run.selectFromList("choose", "a;b");
    run.getVarId(ID_func1_AI_out_unit);
    run.readCommand(ID_read_phys_tag_desc);
    run.writeCommand(ID_write_phys_tag_desc);
    run.getIntValue(ID_is_online);
    run.getLongValue(ID_is_online);
    run.getFloatValue(ID_func1_AI_hi_hi_lim);
    run.assignInt(ID_is_online, 1);
    run.assignLong(ID_local_abort, 2L);
    run.assignFloat(ID_func1_AI_hi_hi_lim, 2.5f);
    run.addAbortMethod(ID_meth_abort);
    run.saveValues();
}

TEST_F(Frame, EveryRunBeginsAndEndsAlikeAndNamesObjectsByTheirDefinitions) {
    // On a normal finish there is no putResult: the frame goes straight from the last statement to
    // getResult and end.
    EXPECT_EQ(run(everyOperation, false, 42), 0);
    EXPECT_EQ(briefCalls(), (std::vector<std::string>{
                                "beginMethod set_online_flag", "putLocals", "acknowledge", "isAbortPending",
                                "putLocals", "getDevVarValue func1_AI_alarm_hys", "isAbortPending", "putLocals",
                                "putMessage", "isAbortPending", "putLocals", "selectFromList", "isAbortPending",
                                "getVarId func1_AI_out_unit", "isAbortPending", "readCommand read_phys_tag_desc",
                                "isAbortPending", "writeCommand write_phys_tag_desc", "isAbortPending",
                                "getIntValue is_online", "getLongValue is_online", "getFloatValue func1_AI_hi_hi_lim",
                                "assignInt is_online 1", "assignLong local_abort 2", "assignFloat func1_AI_hi_hi_lim 2.5",
                                "addAbortMethod meth_abort", "saveValues", "getResult", "end"}));
    // beginMethod gets the method's definition and the argument unchanged;
    // prompts get the texts and the flags 0; the entry reads the items that
    // its prompt asks for.
    EXPECT_EQ(calls()[0].argument, 42);
    // Index 0 is beginMethod and index 1 its putLocals. From there, acknowledge is at 2,
    // getDevVarValue at 5, selectFromList at 11 and getVarId at 13, which answers the identifier
    // it was given.
    EXPECT_EQ(calls()[2].text->str(), "ack");
    EXPECT_EQ(calls()[2].code, 0);
    EXPECT_EQ(calls()[5].text->str(), "enter %{1}");
    EXPECT_EQ(calls()[5].items, (std::vector<long>{199, 229}));
    EXPECT_EQ(calls()[11].options->str(), "a;b");
    EXPECT_EQ(calls()[11].code, 0);
    EXPECT_EQ(calls()[13].returned->getLong(), ID_func1_AI_out_unit);
    // Values keep the kind of the operation.
    EXPECT_EQ(calls()[20].value, std::nullopt);
    EXPECT_EQ(calls()[22].value->kind(), CDDCommonVariant::INT);
    EXPECT_EQ(calls()[23].value->kind(), CDDCommonVariant::LONG);
    EXPECT_EQ(calls()[24].value->kind(), CDDCommonVariant::FLOAT);
}

// Each operation answers through the result variant, with the kind of its
// result.
TEST_F(Frame, AnswersComeThroughTheResultVariantWithTheirKinds) {
    m.set("is_online", CDDCommonVariant(-5));
    m.set("func1_AI_hi_hi_lim", CDDCommonVariant(1.5));
    // The prompts take these answers in order: acknowledge gets "7", the entry gets "cancel" and
    // the selection gets "-3".
    m.script({"7", "cancel", "-3"});
    std::vector<CDDCommonVariant> answers;
    run([&](CMethodRun& r) {
        answers.push_back(r.acknowledge("a"));
        answers.push_back(r.getDevVarValue("e", nullptr, ID_is_online));
        answers.push_back(r.selectFromList("s", "x"));
        answers.push_back(r.getVarId(ID_is_online));
        answers.push_back(r.getIntValue(ID_is_online));
        answers.push_back(r.getLongValue(ID_is_online));
        answers.push_back(r.getFloatValue(ID_func1_AI_hi_hi_lim));
        answers.push_back(r.assignInt(ID_is_online, 0));
        answers.push_back(r.addAbortMethod(ID_meth_abort));
    });
    using K = CDDCommonVariant::Kind;
    // A cancelled entry answers int 0, and a selection answers a long. getIntValue also answers a
    // long: -5 here. Both successful calls of assignInt and addAbortMethod answer bool true,
    // compared as 1.
    const std::vector<std::pair<K, double>> expected = {
        {K::INT, 7}, {K::INT, 0}, {K::LONG, -3}, {K::LONG, ID_is_online}, {K::LONG, -5},
        {K::LONG, -5}, {K::FLOAT, 1.5}, {K::BOOL, 1}, {K::BOOL, 1}};
    ASSERT_EQ(answers.size(), expected.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].kind(), expected[i].first) << i;
        EXPECT_EQ(answers[i].getDouble(), expected[i].second) << i;
    }
}

TEST_F(Frame, AnAbortAtACheckEndsTheStatementsWithResultMinus2UnlessIgnored) {
    // Abort pending at the fourth check: after the selection.
    m.script({}, 4);
    EXPECT_EQ(run(everyOperation), -2);
    const auto all = briefCalls();
    const std::vector<std::string> tail(all.end() - 6, all.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"selectFromList", "isAbortPending", "processAbort", "putResult",
                                              "getResult", "end"}));
    // processAbort carries code 0, putResult carries -2, and getResult hands the -2 back as the
    // run's result.
    EXPECT_EQ(calls()[calls().size() - 4].code, 0);
    EXPECT_EQ(calls()[calls().size() - 3].code, -2);
    EXPECT_EQ(calls()[calls().size() - 2].returned->getInt(), -2);

    // Ignored: every check is asked, none ends the run.
    m.script({}, 1);
    EXPECT_EQ(run(everyOperation, true), 0);
    int questions = 0;
    for (const auto& call : calls()) {
        questions += call.op == "isAbortPending";
        EXPECT_NE(call.op, "processAbort");
        EXPECT_NE(call.op, "putResult");
        if (call.op == "isAbortPending") {
            EXPECT_TRUE(call.returned->getBool());
        }
    }
    EXPECT_EQ(questions, 7);
    EXPECT_EQ(calls().back().op, "end");
}

// saveValues and abortMethod are not checked operations, so no isAbortPending appears. abortMethod
// leaves the statements without returning, so `after` stays false whether or not aborts are
// ignored.
TEST_F(Frame, TheMethodAbortStatementEndsTheRunEvenWhenAbortsAreIgnored) {
    for (bool ignore : {false, true}) {
        bool after = false;
        EXPECT_EQ(run(
                      [&](CMethodRun& r) {
                          r.saveValues();
                          r.abortMethod();
                          after = true;
                      },
                      ignore),
                  -2);
        EXPECT_FALSE(after);
        EXPECT_EQ(briefCalls(), (std::vector<std::string>{"beginMethod set_online_flag", "saveValues", "abortMethod",
                                                          "putResult", "getResult", "end"}));
    }
}

// The locals of the statements, in their order, with the values that they
// hold at each prompt; defined before their first assignment.
TEST_F(Frame, LocalsGoToTheBuiltinsRightBeforeEachPromptAndNowhereElse) {
    // The locals are registered in the order they are declared. The first prompt therefore sees
    // the zero or empty values from before any assignment.
    run([](CMethodRun& r) {
        CIntLocal count(r, "count");
        CFloatLocal level(r, "level");
        CTextLocal<8> text(r, "text");
        CLongArrayLocal<2> ids(r, "ids");
        r.acknowledge("first");
        count = 3;
        level = 0.5f;
        // CTextLocal<8> keeps at most 7 characters plus the terminator, so "longer than eight"
        // becomes "longer " (six letters and a blank).
        text = "longer than eight";
        ids[1] = 229;
        r.saveValues();
        r.putMessage(text.text());
    });
    std::vector<const BuiltinCall*> handed;
    for (std::size_t i = 0; i < calls().size(); ++i)
        if (calls()[i].op == "putLocals") {
            handed.push_back(&calls()[i]);
            ASSERT_LT(i + 1, calls().size());
            const std::string next = calls()[i + 1].op;
            EXPECT_TRUE(next == "acknowledge" || next == "putMessage") << next;
        }
    ASSERT_EQ(handed.size(), 2u);
    // Formats each local as name=kind:value. For a long array it appends element 1, which is where
    // 229 was stored.
    auto entries = [](const BuiltinCall& call) {
        std::vector<std::string> out;
        for (const auto& [name, value] : *call.locals)
            out.push_back(name.str() + "=" + std::to_string(value.kind()) + ":" + value.getString().str() +
                          (value.kind() == CDDCommonVariant::LONG_ARRAY ? std::to_string(value.getLongArray().at(1))
                                                                        : ""));
        return out;
    };
    const std::string i = std::to_string(CDDCommonVariant::INT), f = std::to_string(CDDCommonVariant::FLOAT),
                      s = std::to_string(CDDCommonVariant::STRING), a = std::to_string(CDDCommonVariant::LONG_ARRAY);
    EXPECT_EQ(entries(*handed[0]), (std::vector<std::string>{"count=" + i + ":0", "level=" + f + ":0",
                                                             "text=" + s + ":", "ids=" + a + ":0"}));
    // A text that does not fit is cut to the buffer.
    EXPECT_EQ(entries(*handed[1]), (std::vector<std::string>{"count=" + i + ":3", "level=" + f + ":0.5",
                                                             "text=" + s + ":longer ", "ids=" + a + ":229"}));
    // Index 6 is putMessage: beginMethod, putLocals, acknowledge, isAbortPending, saveValues,
    // putLocals come first. The message is the cut text.
    EXPECT_EQ(calls()[6].text->str(), "longer ");

    // Without locals each prompt gets an empty collection.
    run([](CMethodRun& r) { r.acknowledge("a"); });
    ASSERT_EQ(calls()[1].op, "putLocals");
    EXPECT_TRUE(calls()[1].locals->empty());
}

// An int from a builtin ends the statements like an abort; any other
// exception leaves the run at once, without putResult and getResult.  An int
// from beginMethod is outside the statements and leaves the run too.  The
// builtins object is deleted on every way out, once.
TEST_F(Frame, ExceptionsFromTheBuiltins) {
    // Result means the run returned a value; Int and Other mean that kind of exception left
    // runMethod.
    enum class Out { Result, Int, Other };
    const struct {
        const char* failing;
        bool intThrown;
        Out out;
    } cases[] = {
        {"builtins writeCommand write_phys_tag_desc", true, Out::Result},
        {"builtins writeCommand write_phys_tag_desc", false, Out::Other},
        {"builtins putLocals", true, Out::Result},
        {"builtins putLocals", false, Out::Other},  // the collection stays the module's
        {"builtins isAbortPending", false, Out::Other},
        {"builtins beginMethod", true, Out::Int},
        {"builtins getResult", false, Out::Other},
    };
    // Counts the calls of one operation in the current transcript.
    auto count = [this](const char* op) {
        return std::count_if(calls().begin(), calls().end(), [op](const BuiltinCall& call) { return call.op == op; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + (c.intThrown ? " int" : " other"));
        // The hook sees each call as "builtins <op>", with the object's name for named operations,
        // and throws only at the one call given by the case.
        m.host.setCallHook([&](const std::string& call) {
            if (call != c.failing) return;
            if (c.intThrown) throw 5;
            throw std::runtime_error("host failure");
        });
        Out out = Out::Result;
        int result = 0;
        try {
            result = run(everyOperation);
        } catch (int) {
            out = Out::Int;
        } catch (const std::runtime_error&) {
            out = Out::Other;
        }
        // The hook is removed before the checks, so no later run in this test throws.
        m.host.setCallHook(nullptr);
        EXPECT_EQ(out, c.out);
        ASSERT_FALSE(calls().empty());
        // Every way out, including an exception thrown before any statement, records exactly one
        // end, and it is the last call.
        EXPECT_EQ(calls().back().op, "end");
        EXPECT_EQ(count("end"), 1);
        // An int thrown inside the statements is handled like an abort: putResult carries -2, then
        // getResult, giving a result of -2.
        if (c.out == Out::Result) {
            EXPECT_EQ(result, -2);
            EXPECT_EQ(brief(calls()[calls().size() - 3]), "putResult");
            EXPECT_EQ(calls()[calls().size() - 3].code, -2);
            EXPECT_EQ(brief(calls()[calls().size() - 2]), "getResult");
            EXPECT_EQ(count("putResult") + count("getResult"), 2);
        } else {
            EXPECT_EQ(count("putResult") + count("getResult"), 0);
        }
    }
}

// A host that makes no builtins object.
class NoBuiltinsHost : public ddhost::RefHost {
public:
    // Makes runMethod receive a null builtins object.
    IMethodBuiltins* createMethodBuiltins(int) override { return nullptr; }
};
TEST(FrameWithoutBuiltins, ANullBuiltinsObjectIsReportedAndNoStatementRuns) {
    DefinedModule<NoBuiltinsHost> m;
    auto method = m.copyOf(ID_set_online_flag);
    bool ran = false;
    // With no builtins object the run returns -1, and the statements and every builtin call are
    // skipped.
    const int result = runMethod(m.calc, DDMethodCall{kContext, method.get(), 0, false, &m.host},
                                 [&](CMethodRun&) { ran = true; });
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(ran);
    ASSERT_EQ(m.host.errors().size(), 1u);
    // The error starts with the 12-character prefix ":   0,  0 : ", and the size check requires
    // text after it.
    EXPECT_EQ(m.host.errors()[0].str().rfind(":   0,  0 : ", 0), 0u);
    EXPECT_GT(m.host.errors()[0].str().size(), 12u);
    EXPECT_TRUE(m.host.transcript().calls.empty());
}

// toFloat narrows as IEEE round-to-nearest does. 0x1.ffffffp127 lies exactly halfway between the
// largest float, 0x1.fffffep127, and 2^128. The tie goes to the even side, which is infinity. The
// next double below it rounds down to the largest float, and NaN and infinity pass through
// unchanged.
TEST(FloatNarrowing, BeyondTheFloatRangeIsInfinityAsIeeeRoundsIt) {
    constexpr float kMax = std::numeric_limits<float>::max();
    const double halfway = 0x1.ffffffp127;  // between the largest float and 2^128
    EXPECT_EQ(ddlib::toFloat(6.8e38), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ddlib::toFloat(-6.8e38), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ddlib::toFloat(halfway), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ddlib::toFloat(std::nextafter(halfway, 0.0)), kMax);
    EXPECT_EQ(ddlib::toFloat(-std::nextafter(halfway, 0.0)), -kMax);
    EXPECT_EQ(ddlib::toFloat(3.4e38), 3.4e38f);
    EXPECT_EQ(ddlib::toFloat(0.1), 0.1f);
    EXPECT_TRUE(std::isnan(ddlib::toFloat(std::nan(""))));
    EXPECT_EQ(ddlib::toFloat(std::numeric_limits<double>::infinity()), std::numeric_limits<float>::infinity());
}

}  // namespace
