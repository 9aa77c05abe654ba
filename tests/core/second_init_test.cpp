// A second Init, with or without Exit before it: the calculation object
// takes the new host interface (null: none, as after Exit) and reads its
// setting anew; what DefineObjects made stays, and DefineObjects does not
// define again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ddhost/Module.h"
#include "ddhost/RefHost.h"

namespace {

const std::string kModule = ATTRCALC_MODULE_PATH;

// Deleted through its virtual destructor, as the host owns it.
using Calculation = std::unique_ptr<IAttributeCalculation>;

constexpr long kLevelOffset = 359;   // reads current values
constexpr long kCommand = 2;         // asks for its block's instance
constexpr long kMethodAbort = 790;   // runs on builtins
constexpr long kMenu = 17;           // not a method: reported by ExecuteMethod

// A host that logs its calls; instances are calculated with `calc`.
struct LoggedHost {
    explicit LoggedHost(IAttributeCalculation* calc) {
        host.setCalculation(calc);
        host.setCallLog(&log);
    }
    ddhost::RefHost host;
    std::vector<std::string> log;
};

// One of each request, on copies of the objects that `registry` holds.
// Answers whether the attribute requests were answered.
bool requestEverything(IAttributeCalculation& calc, const ddhost::RefHost& registry) {
    std::unique_ptr<CDDObject> variable(registry.object(kLevelOffset)->clone());
    std::unique_ptr<CDDObject> command(registry.object(kCommand)->clone());
    std::unique_ptr<CDDObject> method(registry.object(kMethodAbort)->clone());
    CDDMethod menuAsMethod(CDDDefinition(kMenu, "m", DD_KIND_METHOD));
    calc.CalculateAttributes1(1, variable.get());
    calc.CalculateAttributes1(1, command.get());
    calc.CalculateVariableValidity(1, variable.get());
    calc.ExecuteMethod(1, method.get(), 0, false);
    calc.ExecuteMethod(1, &menuAsMethod, 0, false);
    return variable->hasAttributesAvailable() && command->hasAttributesAvailable();
}

// Fills the host's registry as DefineObjects of another calculation object
// does, so that it can answer instances.
void fillRegistry(const ddhost::Module& module, ddhost::RefHost& host) {
    Calculation other(module.GetAttributeCalculation());
    host.setCalculation(other.get());
    other->Init(&host);
    other->DefineObjects();
    other->Exit();
}

bool logHas(const std::vector<std::string>& log, const std::string& prefix) {
    for (const std::string& line : log)
        if (line.starts_with(prefix)) return true;
    return false;
}

TEST(SecondInit, TheNewHostAnswersEveryRequestAndTheDefinitionsStay) {
    ddhost::Module module(kModule);
    for (const bool exitFirst : {false, true}) {
        SCOPED_TRACE(exitFirst ? "Exit before the second Init" : "no Exit before the second Init");
        Calculation calc(module.GetAttributeCalculation());
        LoggedHost first(calc.get()), second(calc.get());
        calc->Init(&first.host);
        calc->DefineObjects();
        ASSERT_EQ(first.host.objectCount(), 865u);
        if (exitFirst) calc->Exit();
        first.log.clear();

        // Defined already: the new host's registry receives nothing.
        calc->Init(&second.host);
        calc->DefineObjects();
        EXPECT_TRUE(second.log.empty());
        EXPECT_EQ(second.host.objectCount(), 0u);
        // The new host holds the objects of its own (for the instances that
        // it answers).
        fillRegistry(module, second.host);
        second.host.setCalculation(calc.get());
        second.log.clear();

        // Every request goes to the new host alone: its values, its
        // instances, its builtins and its error log.
        EXPECT_TRUE(requestEverything(*calc, first.host));
        EXPECT_TRUE(first.log.empty());
        EXPECT_TRUE(first.host.errors().empty());
        EXPECT_TRUE(logHas(second.log, "getCurrentValue "));
        EXPECT_TRUE(logHas(second.log, "getBlockInstance "));
        EXPECT_TRUE(logHas(second.log, "createMethodBuiltins"));
        ASSERT_EQ(second.host.errors().size(), 1u);
        EXPECT_STREQ(second.host.errors().front().ptr(), ":   0,  0 : illegal method ID (execute)");

        // A null host: requests are answered as after Exit, and nothing is
        // reported.
        second.log.clear();
        calc->Init(nullptr);
        EXPECT_FALSE(requestEverything(*calc, first.host));
        EXPECT_TRUE(first.log.empty());
        EXPECT_TRUE(second.log.empty());

        // And back to the first host.
        calc->Init(&first.host);
        EXPECT_TRUE(requestEverything(*calc, first.host));
        EXPECT_TRUE(logHas(first.log, "getCurrentValue "));
        EXPECT_TRUE(second.log.empty());
        calc->Exit();
    }
}

TEST(SecondInit, BeforeDefineObjectsTheLastHostReceivesTheObjects) {
    ddhost::Module module(kModule);
    Calculation calc(module.GetAttributeCalculation());
    LoggedHost first(calc.get()), second(calc.get());
    calc->Init(&first.host);
    calc->Init(&second.host);
    calc->DefineObjects();
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(second.host.objectCount(), 865u);
    calc->Exit();
}

}  // namespace
