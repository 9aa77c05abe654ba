// The reference host's builtins for method runs, against hand-made objects:
// the two stores of values, the commands, the scripted answers and aborts,
// the transcript and its rendering.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "attrcalc/IMethodBuiltins.h"
#include "ddhost/Builtins.h"
#include "ddhost/RefHost.h"
#include "ddhost/Render.h"

namespace {

using ddhost::AnswerError;
using ddhost::BuiltinCall;
using ddhost::Json;
using ddhost::RefHost;

// Variables 1 to 3, a read command 10 that receives 1 and 2, a write
// command 11 that sends 2 (twice, as a status byte's two parts do) and a
// method 20, registered as a module registers them.
class Builtins : public ::testing::Test {
protected:
    // Registers the objects through the host as a module would, then ties each command to the
    // variables it requests and replies with through a transaction reference with transaction 0.
    Builtins() {
        for (long id : {1L, 2L, 3L}) {
            CDDVariable v(CDDDefinition(id, ("v" + std::to_string(id)).c_str(), DD_KIND_VARIABLE));
            host.addObject(&v);
        }
        CDDCommand read(kRead), write(kWrite);
        host.addObject(&read);
        host.addObject(&write);
        CDDMethod method(CDDDefinition(20, "meth", DD_KIND_METHOD));
        host.addObject(&method);
        CDDTransactionRef readRef(0, kRead), writeRef(0, kWrite);
        CDDDefinitionSet none, received, sent;
        received.Insert(host.object(1)->getcDefinition());
        received.Insert(host.object(2)->getcDefinition());
        sent.Insert(host.object(2)->getcDefinition());
        // v2 goes into the sent set twice; the device transcript below still lists it once.
        sent.Insert(host.object(2)->getcDefinition());
        // The read command requests nothing and replies with v1 and v2; the write command requests
        // v2 and replies with nothing.
        host.putRequestVariables(&readRef, &none);
        host.putReplyVariables(&readRef, &received);
        host.putRequestVariables(&writeRef, &sent);
        host.putReplyVariables(&writeRef, &none);
    }

    // Each call makes a new builtins object for context 1, and the caller owns it; a new object
    // starts the scripted answers from the first one again.
    std::unique_ptr<IMethodBuiltins> builtins() { return std::unique_ptr<IMethodBuiltins>(host.createMethodBuiltins(1)); }
    // Parses every answer text now, so a malformed answer fails here rather than during the run;
    // with abortAfter 3, the first two abort checks answer false and the later ones true, while 0
    // never makes an abort pending.
    void script(std::vector<const char*> answers, int abortAfter = 0) {
        ddhost::RunScript s;
        for (const char* a : answers) s.answers.push_back(ddhost::parsePromptAnswer(a));
        s.abortAfter = abortAfter;
        host.setRunScript(s);
    }
    const std::vector<BuiltinCall>& calls() const { return host.transcript().calls; }

    const CDDDefinition kRead{10, "read_v", DD_KIND_COMMAND};
    const CDDDefinition kWrite{11, "write_v", DD_KIND_COMMAND};
    RefHost host;
};

TEST_F(Builtins, ValuesAreTheHostValuesAndAssignmentsWriteThem) {
    // 1e39 is beyond the float range, so reading v1 as a float gives infinity; the string "12
    // apples" reads as the int 12.
    host.setValue(1, CDDCommonVariant(1e39));
    host.setValue(2, CDDCommonVariant("12 apples"));
    auto b = builtins();
    EXPECT_EQ(b->getFloatValue("v1"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(b->getIntValue("v2"), 12);
    EXPECT_EQ(b->getLongValue("v3"), 0);  // unset
    EXPECT_EQ(b->getFloatValue("v3"), 0.0f);
    EXPECT_TRUE(b->assignInt("v3", 5));
    EXPECT_TRUE(b->assignFloat("v1", 0.25f));
    EXPECT_TRUE(b->assignLong("v3", -7L));
    // The last write of v3 was assignLong, so the stored kind is LONG, and reading it as an int
    // still gives -7.
    EXPECT_EQ(host.value(3)->kind(), CDDCommonVariant::LONG);
    EXPECT_EQ(host.value(3)->getLong(), -7);
    EXPECT_EQ(b->getIntValue("v3"), -7);
    // Each variable once, in order of first write, with its last value.
    const auto& assigned = host.transcript().assigned;
    // v3 was written twice (as an int and then as a long) but appears once, with -7; v1 comes
    // second.
    ASSERT_EQ(assigned.size(), 2u);
    EXPECT_EQ(assigned[0].first.str(), "v3");
    EXPECT_EQ(assigned[0].second.getLong(), -7);
    EXPECT_EQ(assigned[1].first.str(), "v1");
    EXPECT_EQ(assigned[1].second.kind(), CDDCommonVariant::FLOAT);
    // What is not a registered variable is an error.
    EXPECT_THROW(b->getIntValue("nothing"), std::invalid_argument);
    // read_v is a command and meth is a method, so neither is accepted as a variable.
    EXPECT_THROW(b->assignInt("read_v", 1), std::invalid_argument);
    EXPECT_THROW(b->getVarId("meth"), std::invalid_argument);
    EXPECT_EQ(b->getVarId("v2"), 2);
}

TEST_F(Builtins, ReadsAndWritesMoveTheRegisteredVariablesBetweenDeviceAndHost) {
    // Trace: the host holds v1=5 and v2=6, both copied to the device; the device then gets v2=60
    // and v3=70, and the host's v1 becomes 50.
    host.setValue(1, CDDCommonVariant(5));
    host.setValue(2, CDDCommonVariant(6));
    host.copyValuesToDevice();
    host.setDeviceValue(2, CDDCommonVariant(60));
    host.setDeviceValueByName("v3", CDDCommonVariant(70));
    host.setValue(1, CDDCommonVariant(50));
    auto b = builtins();
    // The write sends the host's v2 (6), which replaces the device's 60.
    b->writeCommand("write_v");  // sends v2 = 6
    EXPECT_EQ(host.deviceValue(2)->getInt(), 6);
    // The read replaces the host's 50 with the device's 5 and keeps v2 at 6; v3 is not in the
    // reply, so the host leaves it unset.
    b->readCommand("read_v");  // receives v1 = 5 and v2 = 6
    EXPECT_EQ(host.value(1)->getInt(), 5);
    EXPECT_EQ(host.value(2)->getInt(), 6);
    EXPECT_EQ(host.value(3), nullptr);
    ASSERT_EQ(host.transcript().device.size(), 1u);
    EXPECT_EQ(host.transcript().device[0].first.str(), "v2");
    // The read assigned v1 and v2 on the host, with v1 listed first.
    ASSERT_EQ(host.transcript().assigned.size(), 2u);
    EXPECT_EQ(host.transcript().assigned[0].first.str(), "v1");

    // A device value never set reads as the int 0.
    RefHost empty;
    CDDVariable v(CDDDefinition(1, "v1", DD_KIND_VARIABLE));
    empty.addObject(&v);
    CDDCommand read(kRead);
    empty.addObject(&read);
    CDDTransactionRef ref(0, kRead);
    CDDDefinitionSet received;
    received.Insert(v.getcDefinition());
    empty.putReplyVariables(&ref, &received);
    empty.setValue(1, CDDCommonVariant(9));
    std::unique_ptr<IMethodBuiltins>(empty.createMethodBuiltins(1))->readCommand("read_v");
    // The unset device value replaced the host's 9 with the int 0.
    EXPECT_EQ(empty.value(1)->kind(), CDDCommonVariant::INT);
    EXPECT_EQ(empty.value(1)->getInt(), 0);

    // v1 is not a command and write_nothing is not registered; meth cannot take a device value
    // because it is not a variable.
    EXPECT_THROW(b->readCommand("v1"), std::invalid_argument);
    EXPECT_THROW(b->writeCommand("write_nothing"), std::invalid_argument);
    EXPECT_THROW(host.setDeviceValueByName("meth", CDDCommonVariant(1)), std::invalid_argument);
}

TEST_F(Builtins, PromptsTakeTheAnswersInOrderAndConfirmWhenNoneIsLeft) {
    host.setValue(3, CDDCommonVariant(4));
    // Answers are used in order: 0 and 7 go to the first two prompts, -1 to the next, cancel and
    // then 2.5 and "text" to the entries, and 8 to the acknowledge after putMessage.
    script({"0", "7", "-1", "cancel", "2.5", "text", "8"});
    auto b = builtins();
    EXPECT_EQ(b->acknowledge("a", 0), 0);
    EXPECT_EQ(b->selectFromList("s", 0, "x;y"), 7);
    // The answer is returned even though the list has only two entries.
    EXPECT_EQ(b->selectFromList("s", 0, "x;y"), -1);  // out of range all the same
    EXPECT_EQ(b->getDevVarValue("e", nullptr, "v3"), 0);  // cancel: nothing stored
    EXPECT_EQ(host.value(3)->getInt(), 4);
    EXPECT_FALSE(b->isAbortPending());
    // An entry that stores a value returns 1, and the answer's literal kind (DOUBLE here) becomes
    // the variable's kind.
    EXPECT_EQ(b->getDevVarValue("e", nullptr, "v3"), 1);
    EXPECT_EQ(host.value(3)->kind(), CDDCommonVariant::DOUBLE);
    EXPECT_EQ(host.value(3)->getDouble(), 2.5);
    EXPECT_EQ(b->getDevVarValue("e", nullptr, "v2"), 1);
    EXPECT_EQ(host.value(2)->getString().str(), "text");
    b->putMessage("m", 0);  // takes no answer
    EXPECT_EQ(b->acknowledge("a", 0), 8);
    // None left: the user confirms.
    EXPECT_EQ(b->acknowledge("a", 0), 1);
    // With no answers left, a list selection answers 0, and an entry answers 1 while keeping the
    // variable's value.
    EXPECT_EQ(b->selectFromList("s", 0, "x"), 0);
    EXPECT_EQ(b->getDevVarValue("e", nullptr, "v3"), 1);
    EXPECT_EQ(host.value(3)->getDouble(), 2.5);
    // Only v3 and v2 were stored; the cancelled entry and the confirmed one added nothing.
    ASSERT_EQ(host.transcript().assigned.size(), 2u);

    // Each run starts from the first answer.
    EXPECT_EQ(builtins()->acknowledge("a", 0), 0);

    // acknowledge and selectFromList take ints only.
    for (const char* answer : {"cancel", "1.0", "yes"}) {
        script({answer});
        EXPECT_THROW(builtins()->acknowledge("a", 0), AnswerError) << answer;
        EXPECT_THROW(builtins()->selectFromList("a", 0, "x"), AnswerError) << answer;
    }
}

TEST_F(Builtins, AnEntryReadsAsManyItemIdentifiersAsItsPromptAsksFor) {
    // Each prompt lists the item identifiers it must read: the highest %{n} index plus one, and
    // none for malformed placeholders.
    const struct {
        const char* prompt;
        std::vector<long> read;
    } cases[] = {
        {"level in '%{0}' (V0H1)", {101}},
        {"%{2} and %{0}", {101, 102, 103}},
        {"no placeholder, 5 %", {}},
        {"%{x} %{} %{1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        // Exactly as many as the prompt asks for: a read beyond would be out of
        // bounds of the heap block.
        auto items = std::make_unique<long[]>(c.read.size() + 1);
        // Identifiers 101, 102, … make the recorded items show exactly which slots were read.
        for (std::size_t i = 0; i < c.read.size(); ++i) items[i] = 101 + static_cast<long>(i);
        host.clearTranscript();
        builtins()->getDevVarValue(c.prompt, items.get(), "v1");
        // The transcript was cleared, so the entry is the first recorded call; at throws if
        // nothing was recorded.
        const BuiltinCall& call = calls().at(0);
        EXPECT_EQ(call.text->str(), c.prompt);  // shown as passed
        ASSERT_TRUE(call.hasItems);
        EXPECT_EQ(call.items, c.read);
    }
    host.clearTranscript();
    // A null item array is still recorded as having items, but with no list.
    builtins()->getDevVarValue("%{0}", nullptr, "v1");
    EXPECT_TRUE(calls().at(0).hasItems);
    EXPECT_EQ(calls().at(0).items, std::nullopt);

    EXPECT_EQ(ddhost::itemIdsAskedFor("%{0}"), 1);
    // The count is the highest index plus one, so %{10} alone asks for 11 identifiers.
    EXPECT_EQ(ddhost::itemIdsAskedFor("%{10} %{3}"), 11);
    EXPECT_EQ(ddhost::itemIdsAskedFor("%{999999999}"), 1000000000);
    // Nine digits still make a placeholder; ten do not.
    EXPECT_EQ(ddhost::itemIdsAskedFor("%{1234567890}"), 0);  // ten digits: no placeholder
    // The doubled percent does not hide %{1}, so two identifiers are asked for; the unclosed %{
    // counts for nothing.
    EXPECT_EQ(ddhost::itemIdsAskedFor("%%{1}%{"), 2);
}

TEST_F(Builtins, AbortsResultsAndAbortMethods) {
    script({}, 3);
    auto b = builtins();
    std::vector<bool> pending;
    for (int i = 0; i < 4; ++i) pending.push_back(b->isAbortPending());
    EXPECT_EQ(pending, (std::vector<bool>{false, false, true, true}));
    // The result starts at 0 until putResult sets it.
    EXPECT_EQ(b->getResult(), 0);
    b->putResult(-2);
    EXPECT_EQ(b->getResult(), -2);
    EXPECT_TRUE(b->addAbortMethod("meth"));
    // Only methods are accepted; the rejected variable is not recorded, so the list holds meth
    // alone.
    EXPECT_THROW(b->addAbortMethod("v1"), std::invalid_argument);
    ASSERT_EQ(host.transcript().abortMethods.size(), 1u);
    EXPECT_EQ(host.transcript().abortMethods[0].str(), "meth");

    // A new script without an abort count replaces the old one, and a new builtins object reads
    // it.
    script({});
    b = builtins();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(b->isAbortPending());
}

TEST_F(Builtins, TheTranscriptRecordsEveryCallAndTheDeletion) {
    std::vector<std::string> log;
    host.setCallLog(&log);
    host.setValue(1, CDDCommonVariant(3));
    // The hook sees each call's log text and can make that call throw.
    host.setCallHook([](const std::string& call) {
        if (call == "builtins saveValues") throw std::runtime_error("failed");
    });
    {
        // Ending this block destroys the builtins object, which records the final end call before
        // the transcript is read.
        auto b = builtins();
        const CDDDefinition method(20, "meth", DD_KIND_METHOD);
        b->beginMethod(1, &host, method, 9);
        auto* locals = new CVBCollection;
        locals->Add("ret", CDDCommonVariant(0));
        b->putLocals(locals);  // the builtins object owns it now
        b->getIntValue("v1");
        b->processAbort(0);
        // The log keeps the saveValues line, but the transcript leaves the failed call out.
        EXPECT_THROW(b->saveValues(), std::runtime_error);  // failed: not done, not recorded
        b->abortMethod();
    }
    std::vector<std::string> ops;
    for (const auto& call : calls()) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"beginMethod", "putLocals", "getIntValue", "processAbort", "abortMethod",
                                             "end"}));
    EXPECT_EQ(calls()[0].method->str(), "meth");
    EXPECT_EQ(calls()[0].argument, 9);
    ASSERT_EQ(calls()[1].locals->size(), 1u);
    EXPECT_EQ((*calls()[1].locals)[0].first.str(), "ret");
    // The value returned by getIntValue is recorded with the kind LONG.
    EXPECT_EQ(calls()[2].returned->kind(), CDDCommonVariant::LONG);
    EXPECT_EQ(calls()[3].code, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"createMethodBuiltins", "builtins beginMethod", "builtins putLocals",
                                             "builtins getIntValue v1", "builtins processAbort",
                                             "builtins saveValues", "builtins abortMethod", "builtins end"}));

    // A putLocals that fails leaves the collection with the caller.
    host.setCallHook([](const std::string& call) {
        if (call == "builtins putLocals") throw std::runtime_error("failed");
    });
    // The unique_ptr still owns the collection after putLocals throws, so it is freed once here.
    auto kept = std::make_unique<CVBCollection>();
    EXPECT_THROW(builtins()->putLocals(kept.get()), std::runtime_error);
}

TEST(PromptAnswers, CancelOrAValueLiteral) {
    // Only the exact lower-case "cancel" cancels; "Cancel" is taken as a string literal.
    EXPECT_TRUE(ddhost::parsePromptAnswer("cancel").cancel);
    const auto one = ddhost::parsePromptAnswer("1");
    EXPECT_FALSE(one.cancel);
    EXPECT_EQ(one.value.kind(), CDDCommonVariant::INT);
    EXPECT_EQ(ddhost::parsePromptAnswer("-1e3").value.kind(), CDDCommonVariant::DOUBLE);
    EXPECT_EQ(ddhost::parsePromptAnswer("Cancel").value.kind(), CDDCommonVariant::STRING);
    // This integer literal and an exponent beyond the double range are both refused rather than
    // cut to fit.
    EXPECT_THROW(ddhost::parsePromptAnswer("99999999999"), AnswerError);
    EXPECT_THROW(ddhost::parsePromptAnswer("1e999"), AnswerError);
}

TEST(RunReport, JsonAndTextOfOneRun) {
    ddhost::MethodRunReport report;
    report.method = CDDDefinition(793, "meth_set_unit_to_bus", DD_KIND_METHOD);
    report.result = -2;
    auto& calls = report.transcript.calls;
    // Fields left unset in a call are left out of both renderings; a call with hasItems but no
    // list shows items as null.
    calls.push_back(BuiltinCall{.op = "beginMethod", .method = CStrPP("meth_set_unit_to_bus"), .argument = 3});
    calls.push_back(BuiltinCall{.op = "putLocals",
                                .locals = std::vector<std::pair<CStrPP, CDDCommonVariant>>{{"ret", CDDCommonVariant(0)}}});
    calls.push_back(BuiltinCall{.op = "getDevVarValue", .variable = CStrPP("v"), .text = CStrPP("in '%{0}' \xFC\n"),
                                .hasItems = true, .items = std::vector<long>{229}, .returned = CDDCommonVariant(1)});
    calls.push_back(BuiltinCall{.op = "getDevVarValue", .variable = CStrPP("v"), .text = CStrPP("x"), .hasItems = true});
    calls.push_back(BuiltinCall{.op = "assignFloat", .variable = CStrPP("hys"),
                                .value = CDDCommonVariant(std::numeric_limits<float>::infinity()),
                                .returned = CDDCommonVariant(true)});
    calls.push_back(BuiltinCall{.op = "selectFromList", .text = CStrPP("p"), .options = CStrPP("a;b"), .code = 0,
                                .returned = CDDCommonVariant(1L)});
    calls.push_back(BuiltinCall{.op = "end"});
    // Assigned and device values render as objects keyed by name, in the given order; non-finite
    // floats become the strings "nan" and "inf", and finite ones stay numbers.
    report.transcript.assigned = {{"hys", CDDCommonVariant(std::nanf(""))}, {"lim", CDDCommonVariant(-3.4e38f)}};
    report.transcript.device = {{"lim", CDDCommonVariant(0.1f)}};
    report.transcript.abortMethods = {"meth_abort"};
    report.errors = {":   0,  0 : x"};

    const Json j = ddhost::runReportJson(report);
    // In the text, the byte 0xFC comes out as the two bytes C3 BC, and the newline as an escaped
    // \n.
    EXPECT_EQ(j.dump(),
              R"({"method":"meth_set_unit_to_bus","id":793,"result":-2,"calls":[)"
              R"({"op":"beginMethod","method":"meth_set_unit_to_bus","argument":3},)"
              R"({"op":"putLocals","locals":[{"name":"ret","value":{"int":0}}]},)"
              R"({"op":"getDevVarValue","variable":"v","text":"in '%{0}' )" "\xC3\xBC\\n" R"(","items":[229],"returned":{"int":1}},)"
              R"({"op":"getDevVarValue","variable":"v","text":"x","items":null},)"
              R"({"op":"assignFloat","variable":"hys","value":{"float":"inf"},"returned":{"bool":true}},)"
              R"({"op":"selectFromList","text":"p","options":"a;b","code":0,"returned":{"long":1}},)"
              R"({"op":"end"}],)"
              R"("assigned":{"hys":{"float":"nan"},"lim":{"float":-3.4e+38}},"device":{"lim":{"float":0.1}},)"
              R"("abortMethods":["meth_abort"],"errors":[":   0,  0 : x"]})");
    // A negative infinite double renders as the string "-inf" under its kind.
    EXPECT_EQ(ddhost::runValueJson(CDDCommonVariant(-std::numeric_limits<double>::infinity())).dump(),
              R"({"double":"-inf"})");

    // The text form puts each call on one indented line of key=value pairs; strings are quoted,
    // values are shown as their kind and value, and each error is quoted.
    EXPECT_EQ(ddhost::runReportText(report),
              "method meth_set_unit_to_bus (793)\n"
              "result: -2\n"
              "calls:\n"
              "  beginMethod method=meth_set_unit_to_bus argument=3\n"
              "  putLocals locals=[ret int 0]\n"
              "  getDevVarValue variable=v text=\"in '%{0}' \xC3\xBC\\n\" items=[229] returned=int 1\n"
              "  getDevVarValue variable=v text=\"x\" items=null\n"
              "  assignFloat variable=hys value=float inf returned=bool true\n"
              "  selectFromList text=\"p\" options=\"a;b\" code=0 returned=long 1\n"
              "  end\n"
              "assigned:\n"
              "  hys: float nan\n"
              "  lim: float -3.4e+38\n"
              "device:\n"
              "  lim: float 0.1\n"
              "abort methods: meth_abort\n"
              "errors:\n"
              "  \":   0,  0 : x\"\n");
}

}  // namespace
