// The reference host's registry, instances, values and recording, against
// hand-made objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestCalculation.h"
#include "attrcalc/IMethodBuiltins.h"
#include "ddhost/RefHost.h"

namespace {

using ddhost::RefHost;
using hosttest::TestCalculation;

// Every test definition built this way has the variable kind; only the id and the name vary.
CDDDefinition variableDef(long id, const char* name) { return CDDDefinition(id, name, DD_KIND_VARIABLE); }
// Ids 1 to 4 are defined by the fixture. Id 99 is never registered and serves for lookups that
// must miss.
const CDDDefinition kAlpha = variableDef(1, "alpha");
const CDDDefinition kBeta = variableDef(2, "beta");
const CDDDefinition kBlock(3, "blk", DD_KIND_BLOCK);
const CDDDefinition kCollection(4, "coll", DD_KIND_COLLECTION);
const CDDDefinition kUnregistered = variableDef(99, "nowhere");

// A host with four registered objects, as a module defines them: each
// object is made, handed over and deleted right after.  Calculating the
// collection gives it members "first" (alpha), "second" (blk) and "stray"
// (an object the registry does not hold).
class Registry : public ::testing::Test {
protected:
    // The calculation is attached before any definition. Each define hands over an object that is
    // deleted as soon as define returns, so the registry has to keep copies.
    Registry() {
        host.setCalculation(&calc);
        define(std::make_unique<CDDVariable>(kAlpha));
        define(std::make_unique<CDDVariable>(kBeta));
        define(std::make_unique<CDDBlock>(kBlock, DD_BLOCK_KIND_0));
        define(std::make_unique<CDDCollection>(kCollection));
        // The fake builder records each context and gives every collection a new member set. It
        // also marks the object's attributes available and returns the very object it was given.
        calc.onCalculate = [this](int context, CDDObject* object) {
            calc.contexts.push_back(context);
            if (auto* collection = dynamic_cast<CDDCollection*>(object)) {
                // The member set is allocated with new and handed to setMemberSet as a raw
                // pointer. This test never deletes it.
                auto* members = new CDDMemberSet;
                for (const auto& [name, definition] :
                     {std::pair{"first", kAlpha}, std::pair{"second", kBlock}, std::pair{"stray", kUnregistered}}) {
                    CDDMember member(name);
                    member.putDefinition(definition);
                    members->Add(member);
                }
                collection->setMemberSet(members);
            }
            object->putAttributesAvailable(true);
            return object;
        };
    }

    // The unique_ptr deletes the object when define returns, which is how a module treats objects
    // after addObject.
    void define(std::unique_ptr<CDDObject> object) { host.getObjectRegistry()->addObject(object.get()); }

    // calc is declared before host, so host is destroyed first, while the calculation it points to
    // is still alive.
    TestCalculation calc;
    RefHost host;
};

TEST_F(Registry, KeepsCopiesIndependentOfTheModulesObjects) {
    auto original = std::make_unique<CDDVariable>(variableDef(9, "nine"));
    original->putLabel("before");
    // The label is changed and the original deleted only after addObject. kept still reads
    // "before", so the copy is taken at the time of the call.
    host.addObject(original.get());
    original->putLabel("after");
    const CDDObject* kept = host.object(9);
    original.reset();  // the module deletes its object right after the call

    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->classKind(), DD_KIND_VARIABLE);
    EXPECT_EQ(static_cast<const CDDVariable*>(kept)->label()->str(), "before");
    EXPECT_EQ(host.findObject("nine"), kept);
    // findObject matches names case-sensitively.
    EXPECT_EQ(host.findObject("Nine"), nullptr);
    EXPECT_EQ(host.object(10), nullptr);
    // The five objects are the fixture's four plus id 9. additionOrder lists ids in the order they
    // were handed over.
    EXPECT_EQ(host.objectCount(), 5u);
    EXPECT_EQ(host.additionOrder(), (std::vector<long>{1, 2, 3, 4, 9}));

    // Identifier order differs from the order of definition.
    CDDMenu early(CDDDefinition(0, "zero", DD_KIND_MENU));
    host.addObject(&early);
    // identifiers are sorted ascending, so id 0 comes first, while additionOrder puts it last.
    EXPECT_EQ(host.identifiers(), (std::vector<long>{0, 1, 2, 3, 4, 9}));
    EXPECT_EQ(host.additionOrder().back(), 0);
}

TEST_F(Registry, RefusesNullAndReplacesSecondDefinitions) {
    // A null object is refused with runtime_error and leaves the count unchanged.
    EXPECT_THROW(host.addObject(nullptr), std::runtime_error);
    EXPECT_EQ(host.objectCount(), 4u);

    // A definition pass made again hands over objects held already: the new
    // one replaces the held one in its place, and its name leads to it.
    {
        // Adding id 1 again under a new name replaces the held object in place. The count and the
        // addition order stay the same, and the old name no longer finds anything.
        CDDVariable again(variableDef(1, "alpha_again"));
        again.putLabel("second");
        host.addObject(&again);
        CDDVariable beta(kBeta);
        beta.putLabel("beta again");
        host.addObject(&beta);
    }
    ASSERT_EQ(host.objectCount(), 4u);
    EXPECT_EQ(host.additionOrder(), (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ(static_cast<const CDDVariable*>(host.object(1))->label()->str(), "second");
    EXPECT_EQ(host.findObject("alpha_again"), host.object(1));
    EXPECT_EQ(host.findObject("alpha"), nullptr);
    EXPECT_EQ(host.findObject("beta"), host.object(2));
    EXPECT_EQ(static_cast<const CDDVariable*>(host.findObject("beta"))->label()->str(), "beta again");
}

// Two objects of one name: the first keeps the name, and replacing either
// moves only that object's own name.
TEST_F(Registry, AReplacedObjectTakesOnlyItsOwnName) {
    // Id 5 shares the name alpha with id 1. findObject keeps returning the first object registered
    // under that name.
    CDDVariable twin(variableDef(5, "alpha"));
    host.addObject(&twin);
    EXPECT_EQ(host.findObject("alpha"), host.object(1));

    // Replacing id 5 under a new name maps alpha_twin to id 5 and leaves alpha on id 1.
    CDDVariable twinAgain(variableDef(5, "alpha_twin"));
    host.addObject(&twinAgain);
    EXPECT_EQ(host.findObject("alpha"), host.object(1));
    EXPECT_EQ(host.findObject("alpha_twin"), host.object(5));

    // Replacing id 1 removes the name alpha altogether. It does not pass to id 5, which also
    // carried that name.
    CDDVariable alphaAgain(variableDef(1, "alpha_new"));
    host.addObject(&alphaAgain);
    EXPECT_EQ(host.findObject("alpha"), nullptr);
    EXPECT_EQ(host.findObject("alpha_new"), host.object(1));
    EXPECT_EQ(host.findObject("alpha_twin"), host.object(5));
    EXPECT_EQ(host.additionOrder(), (std::vector<long>{1, 2, 3, 4, 5}));
}

TEST_F(Registry, InstancesAreNewCalculatedCopiesThatTheCallerOwns) {
    CDDDefinition block = kBlock, collection = kCollection;
    // Each call returns a new calculated copy, separate from the registered object. The caller
    // owns it through unique_ptr.
    std::unique_ptr<CDDBlock> b1(host.getBlockInstance(77, &block));
    std::unique_ptr<CDDBlock> b2(host.getBlockInstance(78, &block));
    ASSERT_TRUE(b1 && b2);
    EXPECT_NE(b1.get(), b2.get());
    EXPECT_NE(static_cast<const CDDObject*>(b1.get()), host.object(3));
    EXPECT_TRUE(b1->getAttributesAvailable());
    // The calculation marks only the copy. The registered object keeps no attributes-available
    // value.
    EXPECT_FALSE(host.object(3)->hasAttributesAvailable());  // the registered object stays as defined
    b1->putNumber(9);
    // Setting a number on b1 leaves b2 untouched, so instances share no state.
    EXPECT_FALSE(b2->number().has_value());

    std::unique_ptr<CDDCollection> c(host.getCollectionInstance(79, &collection));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getcDefinition().getID(), 4);
    // Members are found by name in the member set of the calculated collection. Each call returns
    // a new object of the member's registered kind, even when the same name is asked for twice.
    std::unique_ptr<CDDObject> first(host.getCollectionMember(80, c.get(), "first"));
    std::unique_ptr<CDDObject> second(host.getCollectionMember(81, c.get(), "second"));
    std::unique_ptr<CDDObject> firstAgain(host.getCollectionMember(82, c.get(), "first"));
    ASSERT_TRUE(first && second && firstAgain);
    EXPECT_EQ(first->getcDefinition().getID(), 1);
    EXPECT_EQ(first->classKind(), DD_KIND_VARIABLE);
    EXPECT_TRUE(first->getAttributesAvailable());
    EXPECT_EQ(second->classKind(), DD_KIND_BLOCK);
    EXPECT_NE(first.get(), firstAgain.get());
    // Every calculation ran with the context of its request.
    EXPECT_EQ(calc.contexts, (std::vector<int>{77, 78, 79, 80, 81, 82}));
}

TEST_F(Registry, UnknownObjectsAndMembersAreHostErrors) {
    CDDDefinition collection = kCollection;
    // This instance is calculated, so it holds the members first, second and stray. uncalculated
    // never went through the builder and has no member set.
    std::unique_ptr<CDDCollection> instance(host.getCollectionInstance(1, &collection));
    CDDCollection uncalculated(kCollection);
    // This host never had setCalculation called, so building any instance must fail.
    RefHost noCalculation;
    CDDBlock someBlock(kBlock, DD_BLOCK_KIND_0);
    noCalculation.addObject(&someBlock);

    const struct {
        const char* name;
        std::function<CDDObject*()> call;
    } cases[] = {
        {"unknown block", [&] { CDDDefinition d(50, "x", DD_KIND_BLOCK); return host.getBlockInstance(1, &d); }},
        {"block that is a variable", [&] { CDDDefinition d = kAlpha; return host.getBlockInstance(1, &d); }},
        {"null block", [&] { return host.getBlockInstance(1, nullptr); }},
        {"unknown collection",
         [&] { CDDDefinition d(51, "y", DD_KIND_COLLECTION); return host.getCollectionInstance(1, &d); }},
        {"collection that is a block", [&] { CDDDefinition d = kBlock; return host.getCollectionInstance(1, &d); }},
        {"unknown member", [&] { return host.getCollectionMember(1, instance.get(), "third"); }},
        {"member name differing in case", [&] { return host.getCollectionMember(1, instance.get(), "First"); }},
        {"member naming an unregistered object", [&] { return host.getCollectionMember(1, instance.get(), "stray"); }},
        {"collection without members", [&] { return host.getCollectionMember(1, &uncalculated, "first"); }},
        {"null collection", [&] { return host.getCollectionMember(1, nullptr, "first"); }},
        {"no calculation object",
         [&] { CDDDefinition d = kBlock; return noCalculation.getBlockInstance(1, &d); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDDObject* answer = nullptr;
        // The assignment never happens when the call throws, so answer stays null and nothing is
        // handed back to leak.
        EXPECT_THROW(answer = c.call(), std::runtime_error);
        EXPECT_EQ(answer, nullptr);
    }
}

TEST_F(Registry, AFailingOrMisbehavingCalculationLeavesNothingBehind) {
    CDDDefinition block = kBlock;
    // An exception from the builder reaches the caller of getBlockInstance.
    calc.onCalculate = [](int, CDDObject*) -> CDDObject* { throw std::runtime_error("builder failed"); };
    EXPECT_THROW(host.getBlockInstance(1, &block), std::runtime_error);

    CDDBlock other(kBlock, DD_BLOCK_KIND_0);
    // A builder that returns some other object than the one it was given is refused with
    // runtime_error.
    calc.onCalculate = [&](int, CDDObject*) -> CDDObject* { return &other; };
    EXPECT_THROW(host.getBlockInstance(1, &block), std::runtime_error);

    // A builder that asks for its own instance would recurse without end.
    int depth = 0;
    // Each builder run requests the same block again with the same context. The host's guard must
    // stop this with runtime_error at a depth above 1 and below 100.
    calc.onCalculate = [&](int context, CDDObject* object) -> CDDObject* {
        ++depth;
        CDDDefinition again = kBlock;
        std::unique_ptr<CDDBlock> inner(host.getBlockInstance(context, &again));
        return object;
    };
    EXPECT_THROW(host.getBlockInstance(1, &block), std::runtime_error);
    EXPECT_GT(depth, 1);
    EXPECT_LT(depth, 100);
    // The guard unwinds: a well-behaved calculation works again.
    calc.onCalculate = [](int, CDDObject* object) { return object; };
    // After the guard has thrown and unwound, a normal builder works again, so the guard's depth
    // state is restored.
    EXPECT_NE(std::unique_ptr<CDDBlock>(host.getBlockInstance(1, &block)), nullptr);
}

TEST_F(Registry, CurrentValuesAreNewObjectsWithTheSetValueOrTheInt0) {
    CDDDefinition alpha = kAlpha, beta = kBeta, nowhere = kUnregistered;
    // Each getCurrentValue returns a new variant, which read wraps in unique_ptr for the caller to
    // own.
    auto read = [&](CDDDefinition& d) { return std::unique_ptr<CDDCommonVariant>(host.getCurrentValue(5, &d)); };

    auto a1 = read(alpha), a2 = read(alpha);
    EXPECT_NE(a1.get(), a2.get());
    EXPECT_EQ(a1->kind(), CDDCommonVariant::INT);
    // A variable with no set value reads as INT 0, and so does id 99, which has no object at all.
    EXPECT_EQ(a1->getInt(), 0);
    EXPECT_EQ(read(nowhere)->getInt(), 0);

    // setValue by id accepts id 99, which has no object. setValueByName, by contrast, needs a
    // registered variable.
    host.setValue(1, CDDCommonVariant(2.5));
    host.setValueByName("beta", CDDCommonVariant("Gr\xFC\xDF\x65"));
    host.setValue(99, CDDCommonVariant(7L));
    auto a = read(alpha);
    EXPECT_EQ(a->kind(), CDDCommonVariant::DOUBLE);
    EXPECT_EQ(a->getDouble(), 2.5);
    *a = CDDCommonVariant(1);  // the caller's copy, not the store
    EXPECT_EQ(read(alpha)->getDouble(), 2.5);
    EXPECT_EQ(read(beta)->getString().str(), "Gr\xFC\xDF\x65");
    EXPECT_EQ(read(nowhere)->kind(), CDDCommonVariant::LONG);

    host.setValueByName("alpha", CDDCommonVariant(-3));
    EXPECT_EQ(read(alpha)->getInt(), -3);
    // clearValue puts one id back to the INT 0 default. clearValues drops every stored value, so
    // value(2) becomes null.
    host.clearValue(1);
    EXPECT_EQ(read(alpha)->kind(), CDDCommonVariant::INT);
    EXPECT_EQ(read(alpha)->getInt(), 0);
    EXPECT_NE(host.value(2), nullptr);
    host.clearValues();
    EXPECT_EQ(host.value(2), nullptr);

    // An unknown name and a name that is not a variable throw invalid_argument. A null definition
    // throws runtime_error.
    EXPECT_THROW(host.setValueByName("gamma", CDDCommonVariant(1)), std::invalid_argument);
    EXPECT_THROW(host.setValueByName("blk", CDDCommonVariant(1)), std::invalid_argument);
    EXPECT_THROW(host.getCurrentValue(5, nullptr), std::runtime_error);
}

TEST_F(Registry, RegistrationsAreCopiesInCallOrder) {
    {
        CDDTransactionRef ref(0, CDDDefinition(5, "cmd", DD_KIND_COMMAND));
        CDDDefinitionSet request, reply;
        request.Insert(kAlpha);
        // Inserting the same definition twice leaves two entries in the stored set.
        request.Insert(kAlpha);  // repeats stay
        reply.Insert(kBeta);
        host.putRequestVariables(&ref, &request);
        host.putReplyVariables(&ref, &reply);
        // The set is copied at call time, so inserting beta afterwards is not seen by the
        // registry.
        request.Insert(kBeta);  // after the call: not seen by the registry
        CDDTransactionRef second(1, CDDDefinition(6, "cmd2", DD_KIND_COMMAND));
        CDDDefinitionSet empty;
        host.putRequestVariables(&second, &empty);
        CDDDefinition item = kBeta;
        CDDDefinitionSet relations;
        relations.Insert(CDDDefinition(7, "rel", DD_KIND_UNIT));
        // The item and its relations are stored as copies, which can still be read after the scope
        // ends.
        host.putDependentRelations(&item, &relations);
    }
    ASSERT_EQ(host.requestVariables().size(), 2u);
    ASSERT_EQ(host.replyVariables().size(), 1u);
    const auto& r = host.requestVariables()[0];
    EXPECT_EQ(r.transaction.getTransaction(), 0);
    EXPECT_EQ(r.transaction.getCommand().getID(), 5);
    ASSERT_EQ(r.variables.size(), 2u);
    EXPECT_EQ(r.variables[1].getName().str(), "alpha");
    EXPECT_EQ(host.requestVariables()[1].transaction.getTransaction(), 1);
    EXPECT_TRUE(host.requestVariables()[1].variables.empty());
    EXPECT_EQ(host.replyVariables()[0].variables.at(0).getID(), 2);
    ASSERT_EQ(host.dependentRelations().size(), 1u);
    EXPECT_EQ(host.dependentRelations()[0].item.getID(), 2);
    EXPECT_EQ(host.dependentRelations()[0].relations.at(0).getKind(), DD_KIND_UNIT);

    // A null transaction or item is refused with runtime_error.
    EXPECT_THROW(host.putRequestVariables(nullptr, nullptr), std::runtime_error);
    EXPECT_THROW(host.putDependentRelations(nullptr, nullptr), std::runtime_error);
}

// Request and reply registrations are keyed by transaction number and command. Registering (0,
// cmd) again replaces the first entry at index 0, while transaction 1 stays a separate entry.
// Dependent relations are replaced per item id.
TEST_F(Registry, ARegistrationMadeAgainReplacesTheFirstInItsPlace) {
    const CDDDefinition command(5, "cmd", DD_KIND_COMMAND);
    CDDTransactionRef first(0, command), other(1, command), firstAgain(0, command);
    CDDDefinitionSet alpha, beta;
    alpha.Insert(kAlpha);
    beta.Insert(kBeta);
    host.putRequestVariables(&first, &alpha);
    host.putRequestVariables(&other, &alpha);  // another transaction of the command
    host.putReplyVariables(&first, &alpha);
    host.putRequestVariables(&firstAgain, &beta);
    host.putReplyVariables(&firstAgain, &beta);
    CDDDefinition item = kAlpha, otherItem = kBeta;
    host.putDependentRelations(&item, &alpha);
    host.putDependentRelations(&otherItem, &alpha);
    host.putDependentRelations(&item, &beta);

    ASSERT_EQ(host.requestVariables().size(), 2u);
    EXPECT_EQ(host.requestVariables()[0].transaction.getTransaction(), 0);
    EXPECT_EQ(host.requestVariables()[0].variables.at(0).getID(), 2);
    EXPECT_EQ(host.requestVariables()[1].variables.at(0).getID(), 1);
    ASSERT_EQ(host.replyVariables().size(), 1u);
    EXPECT_EQ(host.replyVariables()[0].variables.at(0).getID(), 2);
    ASSERT_EQ(host.dependentRelations().size(), 2u);
    EXPECT_EQ(host.dependentRelations()[0].item.getID(), 1);
    EXPECT_EQ(host.dependentRelations()[0].relations.at(0).getID(), 2);
    EXPECT_EQ(host.dependentRelations()[1].item.getID(), 2);
}

TEST_F(Registry, ErrorLogAndBuiltins) {
    // Errors reported through getErrorLog and directly through reportError are appended in order.
    // The text is kept byte for byte, including 0x80.
    host.getErrorLog()->reportError(":   0,  0 : illegal \x80");
    host.reportError("second");
    ASSERT_EQ(host.errors().size(), 2u);
    EXPECT_EQ(host.errors()[0].str(), ":   0,  0 : illegal \x80");
    // getObjectRegistry returns the host itself seen as IObjectRegistry, not a separate object.
    EXPECT_EQ(host.getObjectRegistry(), static_cast<IObjectRegistry*>(&host));
    std::unique_ptr<IMethodBuiltins> builtins(host.createMethodBuiltins(3));
    EXPECT_NE(builtins, nullptr);
}

TEST_F(Registry, CallLogNamesEachCallAndTheHookCanFailIt) {
    // Each call is logged as its name, plus the definition id where there is one and the member
    // name for getCollectionMember. Deleting the builtins object adds "builtins end".
    std::vector<std::string> log;
    host.setCallLog(&log);
    CDDDefinition alpha = kAlpha, collection = kCollection;
    {
        host.getObjectRegistry();
        CDDVariable extra(variableDef(8, "eight"));
        host.addObject(&extra);
        CDDTransactionRef ref(0, CDDDefinition(5, "cmd", DD_KIND_COMMAND));
        CDDDefinitionSet set;
        host.putRequestVariables(&ref, &set);
        host.putReplyVariables(&ref, &set);
        host.putDependentRelations(&alpha, &set);
        std::unique_ptr<CDDCollection> c(host.getCollectionInstance(1, &collection));
        std::unique_ptr<CDDObject> member(host.getCollectionMember(1, c.get(), "second"));
        std::unique_ptr<CDDCommonVariant> value(host.getCurrentValue(1, &alpha));
        host.getErrorLog()->reportError("x");
        delete host.createMethodBuiltins(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"getObjectRegistry", "addObject 8", "putRequestVariables 5",
                                             "putReplyVariables 5", "putDependentRelations 1",
                                             "getCollectionInstance 4", "getCollectionMember 4 second",
                                             "getCurrentValue 1", "getErrorLog", "reportError",
                                             "createMethodBuiltins", "builtins end"}));

    // A failing call is logged, throws, and leaves the registry unchanged.
    std::vector<std::string> hooked;
    // The hook sees the same text that was logged. Because the failing calls still appear in the
    // log, each call is logged before the hook can throw.
    host.setCallHook([&](const std::string& call) {
        hooked.push_back(call);
        if (call == "addObject 10" || call == "getCurrentValue 1") throw std::runtime_error("host failure");
    });
    log.clear();
    CDDVariable ten(variableDef(10, "ten"));
    EXPECT_THROW(host.addObject(&ten), std::runtime_error);
    // The failed addObject left no object 10 behind.
    EXPECT_EQ(host.object(10), nullptr);
    EXPECT_THROW(host.getCurrentValue(1, &alpha), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"addObject 10", "getCurrentValue 1"}));
    EXPECT_EQ(hooked, log);

    // A null log and an empty hook switch both off. The next addObject succeeds, and the log keeps
    // its two entries.
    host.setCallLog(nullptr);
    host.setCallHook({});
    host.addObject(&ten);
    EXPECT_NE(host.object(10), nullptr);
    EXPECT_EQ(log.size(), 2u);
}

// A hook alone, without a log, sees the same texts.
TEST_F(Registry, AHookWithoutALogSeesEveryCall) {
    std::vector<std::string> hooked;
    // With no log set, the hook still receives every call text in order.
    host.setCallHook([&](const std::string& call) { hooked.push_back(call); });
    CDDDefinition alpha = kAlpha, collection = kCollection;
    CDDVariable nine(variableDef(9, "nine"));
    host.addObject(&nine);
    std::unique_ptr<CDDCollection> c(host.getCollectionInstance(1, &collection));
    std::unique_ptr<CDDObject> member(host.getCollectionMember(1, c.get(), "first"));
    std::unique_ptr<CDDCommonVariant> value(host.getCurrentValue(1, &alpha));
    EXPECT_EQ(hooked, (std::vector<std::string>{"addObject 9", "getCollectionInstance 4",
                                                "getCollectionMember 4 first", "getCurrentValue 1"}));
}

// Objects are found by the name they were registered with; a second object
// of the same name leaves the first one found.
TEST_F(Registry, FindsObjectsByTheirRegisteredName) {
    ASSERT_NE(host.findObject("beta"), nullptr);
    EXPECT_EQ(host.findObject("beta")->getcDefinition().getID(), 2);
    // A prefix of a name does not match.
    EXPECT_EQ(host.findObject("bet"), nullptr);
    CDDVariable twin(variableDef(12, "beta"));
    host.addObject(&twin);
    // Id 12 is registered, but the name beta still leads to id 2.
    EXPECT_EQ(host.findObject("beta")->getcDefinition().getID(), 2);
    EXPECT_NE(host.object(12), nullptr);
    // variableId returns the id registered under a name.
    EXPECT_EQ(host.variableId(std::string("alpha")), 1);
}

}  // namespace
