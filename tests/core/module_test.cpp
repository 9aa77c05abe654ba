// The module loaded as a host loads it: exports found by name, objects
// defined into the reference host, requests dispatched by identifier.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "AttributeOperations.h"
#include "core/ObjectTable.h"
#include "ddhost/Module.h"
#include "ddhost/RefHost.h"
#include "ddhost/Session.h"

namespace {

// Path of the module under test, taken from the ATTRCALC_MODULE_PATH macro.
const std::string kModule = ATTRCALC_MODULE_PATH;

// Deleted through its virtual destructor, as the host owns it.
using Calculation = std::unique_ptr<IAttributeCalculation>;

// The kinds in the order in which they are defined.
const enumDDObjectKind kDefinitionOrder[] = {DD_KIND_BLOCK,   DD_KIND_VARIABLE,   DD_KIND_COMMAND,
                                             DD_KIND_MENU,    DD_KIND_METHOD,     DD_KIND_COLLECTION,
                                             DD_KIND_UNIT,    DD_KIND_REFRESH};

TEST(Module, ExportsFiveFunctionsAndDefinesEveryObjectInOrder) {
    std::vector<std::string> log;
    ddhost::Session session(kModule, {.callLog = &log});

    // Each object is preceded by its own registry request.
    std::vector<std::string> expected;
    // Kinds are taken in definition order and, within a kind, identifiers rise; each addObject
    // follows its own registry request.
    for (enumDDObjectKind kind : kDefinitionOrder)
        for (int id = 1; id <= DD_OBJECT_COUNT; ++id)
            if (kObjectTable[id].kind == kind) {
                expected.push_back("getObjectRegistry");
                expected.push_back("addObject " + std::to_string(id));
            }
    // Checked first so that begin() + expected.size() stays inside the log.
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + expected.size()), expected);
    // Identifier 41 is the first block and 855 the last object of the last kind, which pins down
    // both ends of the order.
    EXPECT_EQ(expected[1], "addObject 41");
    EXPECT_EQ(expected.back(), "addObject 855");
    // Registrations come only after the last object.
    for (std::size_t i = expected.size(); i < log.size(); ++i)
        EXPECT_EQ(log[i].find("addObject"), std::string::npos) << log[i];

    const ddhost::RefHost& host = session.host();
    // One object per identifier from 1 to DD_OBJECT_COUNT.
    ASSERT_EQ(host.objectCount(), 865u);
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id) {
        const CDDObject* object = host.object(id);
        ASSERT_NE(object, nullptr) << id;
        EXPECT_EQ(object->getcDefinition().getID(), id);
        EXPECT_STREQ(object->getcDefinition().getName().ptr(), kObjectTable[id].name);
        EXPECT_EQ(object->getcDefinition().getKind(), kObjectTable[id].kind);
        // Both the definition's kind and the object's actual class are compared, so an object of
        // the wrong class with a correct definition would still fail.
        EXPECT_EQ(object->classKind(), kObjectTable[id].kind);
    }
}

TEST(Module, VariablesArriveWithTheirTypeAndAllNineteenFlags) {
    ddhost::Session session(kModule);
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id) {
        if (kObjectTable[id].kind != DD_KIND_VARIABLE) continue;
        const auto* variable = static_cast<const CDDVariable*>(session.host().object(id));
        ASSERT_NE(variable->typeInfo(), nullptr);
        EXPECT_EQ(variable->typeInfo()->getType(), kObjectTable[id].type) << id;
        for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag) {
            EXPECT_TRUE(variable->classInfo().hasClassInfo(flag)) << id << " flag " << flag;
            // Every flag must be present, and its value must equal bit `flag` of classMask;
            // identifier 222 lists flags 9 and 15, which means mask bits 0x200 and 0x8000 are set.
            EXPECT_EQ(variable->classInfo().getClassInfo(flag), ((kObjectTable[id].classMask >> flag) & 1u) != 0);
        }
    }
    // Spot checks typed from the object list.
    auto flags = [&](long id) {
        std::vector<int> set;
        const auto* v = static_cast<const CDDVariable*>(session.host().object(id));
        for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
            if (v->classInfo().getClassInfo(flag)) set.push_back(flag);
        return set;
    };
    EXPECT_EQ(flags(860), std::vector<int>{10});
    EXPECT_EQ(flags(222), (std::vector<int>{9, 15}));
    EXPECT_EQ(static_cast<const CDDVariable*>(session.host().object(148))->typeInfo()->getType(), DD_TYPE_UNSIGNED);
    EXPECT_EQ(static_cast<const CDDVariable*>(session.host().object(194))->typeInfo()->getType(), DD_TYPE_INTEGER);
    for (long block : {41L, 193L, 311L})
        EXPECT_EQ(static_cast<const CDDBlock*>(session.host().object(block))->blockKind(), DD_BLOCK_KIND_0);
}

TEST(Module, AttributeRequestsOutsideTheTableOrOfTheWrongClassComeBackUnchanged) {
    std::vector<std::string> log;
    ddhost::Session session(kModule, {.callLog = &log});
    IAttributeCalculation& calc = session.calculation();
    // 0 and -5 are below the table, 866 is one past the last identifier, and 900 is far beyond it.
    for (long id : {0L, -5L, 900L, 866L}) {
        CDDVariable variable(CDDDefinition(id, "x", DD_KIND_VARIABLE));
        log.clear();
        EXPECT_EQ(calc.CalculateAttributes1(1, &variable), &variable);
        EXPECT_FALSE(variable.hasAttributesAvailable()) << id;
        EXPECT_FALSE(variable.label().has_value());
        // An empty log means the module asked the host for nothing before coming back.
        EXPECT_TRUE(log.empty()) << id;
    }
    // A menu object carrying a variable's identifier would reach a builder
    // that takes it for a variable.
    CDDMenu menu(CDDDefinition(359, "trans1_level_offset", DD_KIND_VARIABLE));
    log.clear();
    EXPECT_EQ(calc.CalculateAttributes1(1, &menu), &menu);
    EXPECT_FALSE(menu.hasAttributesAvailable());
    EXPECT_TRUE(log.empty());
}

TEST(Module, TheEighteenAttributeOperationsBehaveAlike) {
    ddhost::Session session(kModule);
    IAttributeCalculation& c = session.calculation();
    for (const AttributeOperation op : kAttributeOperations) {
        std::unique_ptr<CDDObject> object(session.host().object(41)->clone());
        // A known block comes back as the same pointer and is marked available.
        EXPECT_EQ((c.*op)(1, object.get()), object.get());
        EXPECT_TRUE(object->getAttributesAvailable());
        std::unique_ptr<CDDObject> outside(session.host().object(41)->clone());
        *outside->getDefinition() = CDDDefinition(0, "x", DD_KIND_BLOCK);
        EXPECT_EQ((c.*op)(1, outside.get()), outside.get());
        EXPECT_FALSE(outside->hasAttributesAvailable());
    }
}

TEST(Module, ExecuteReportsIdentifiersThatAreNoMethod) {
    ddhost::Session session(kModule);
    IAttributeCalculation& calc = session.calculation();
    const struct {
        long id;
        bool reported;
    } cases[] = {{-1, false}, {0, true}, {17, true}, {866, true}, {2, true}};
    for (const auto& c : cases) {
        CDDMethod method(CDDDefinition(c.id, "m", DD_KIND_METHOD));
        const std::size_t before = session.host().errors().size();
        EXPECT_EQ(calc.ExecuteMethod(1, &method, 0, false), -1) << c.id;
        // Asserted so that back() below is read only after a report was added.
        ASSERT_EQ(session.host().errors().size(), before + (c.reported ? 1 : 0)) << c.id;
        if (c.reported) {
            EXPECT_STREQ(session.host().errors().back().ptr(), ":   0,  0 : illegal method ID (execute)");
        }
    }
}

// The calculation object straight from the export, driven through the
// lifecycle by hand.
class Lifecycle : public ::testing::Test {
protected:
    // module is declared before calc, so it is built first and destroyed after calc; calc is
    // deleted while the module object still exists.
    Lifecycle() : module(kModule), calc(module.GetAttributeCalculation()) { host.setCalculation(calc.get()); }
    ddhost::Module module;
    ddhost::RefHost host;
    Calculation calc;
};

TEST_F(Lifecycle, RequestsBeforeInitOrDefineOrAfterExitTouchNothing) {
    std::vector<std::string> log;
    host.setCallLog(&log);
    CDDVariable variable(CDDDefinition(359, "trans1_level_offset", DD_KIND_VARIABLE));
    CDDMethod method(CDDDefinition(20, "method_phys_factory_reset_params", DD_KIND_METHOD));
    CDDMenu menu(CDDDefinition(17, "__menu_Observe", DD_KIND_MENU));
    auto askEverything = [&] {
        // The object says it is available in every phase, even when it answers nothing.
        EXPECT_TRUE(calc->IsAvailable());
        EXPECT_EQ(calc->CalculateAttributes1(1, &variable), &variable);
        EXPECT_FALSE(variable.hasAttributesAvailable());
        EXPECT_FALSE(calc->CalculateVariableValidity(1, &variable));
        EXPECT_FALSE(calc->CalculateMenuValidity(1, &menu));
        EXPECT_FALSE(calc->CalculateMethodValidity(1, &method));
        EXPECT_EQ(calc->ExecuteMethod(1, &method, 0, false), -1);
    };

    askEverything();  // before Init
    // With no host yet, defining must neither call anything nor fail.
    calc->DefineObjects();  // without a host: nothing to define into
    EXPECT_TRUE(log.empty());

    calc->Init(&host);
    askEverything();  // before DefineObjects
    EXPECT_EQ(host.objectCount(), 0u);

    calc->DefineObjects();
    ASSERT_EQ(host.objectCount(), 865u);
    const std::size_t calls = log.size();
    // Once objects are defined, another pass adds no calls.
    calc->DefineObjects();  // a second time changes nothing
    EXPECT_EQ(log.size(), calls);
    EXPECT_EQ(host.objectCount(), 865u);

    calc->Exit();
    log.clear();
    askEverything();  // after Exit
    EXPECT_TRUE(log.empty());
    // No request after Exit reached the host, and no request in any phase reported an error.
    EXPECT_TRUE(host.errors().empty());
}

TEST_F(Lifecycle, TwoCalculationObjectsAreIndependent) {
    Calculation other(module.GetAttributeCalculation());
    ASSERT_NE(other.get(), calc.get());
    ddhost::RefHost otherHost;
    otherHost.setCalculation(other.get());
    calc->Init(&host);
    calc->DefineObjects();
    other->Init(&otherHost);
    other->DefineObjects();
    calc->Exit();
    // The first object is deleted after its Exit; the second must keep its own host's objects and
    // still answer.
    calc.reset();
    EXPECT_EQ(otherHost.objectCount(), 865u);
    CDDBlock block(CDDDefinition(41, "physical_block", DD_KIND_BLOCK), DD_BLOCK_KIND_0);
    EXPECT_EQ(other->CalculateAttributes1(1, &block), &block);
    EXPECT_TRUE(block.getAttributesAvailable());
    other->Exit();
}

TEST_F(Lifecycle, DeletionWithoutDefinitionsOrAfterExitCallsNothing) {
    std::vector<std::string> log;
    host.setCallLog(&log);
    calc.reset();  // never initialised
    // Deleting an object that was never initialised is covered first, then one deleted after a
    // full Init, DefineObjects and Exit.
    calc.reset(module.GetAttributeCalculation());
    calc->Init(&host);
    calc->DefineObjects();
    calc->Exit();
    log.clear();
    calc.reset();
    EXPECT_TRUE(log.empty());
}

// The file that holds the virtual table of an object.
std::string classHome(const void* object) {
    Dl_info info{};
    // Reads the object's first pointer-sized word, where the Itanium C++ ABI keeps the virtual
    // table pointer, and asks dladdr which loaded file holds that address; the answer is "?" when
    // no file is found.
    if (!dladdr(*static_cast<void* const*>(object), &info) || !info.dli_fname) return "?";
    return std::filesystem::path(info.dli_fname).filename().string();
}

// Objects that the module creates and hands to the host belong to the
// object library's classes, not to copies of them inside the module: the
// host may keep them after the module is unloaded.
class ClassHomeHost : public ddhost::RefHost {
public:
    void addObject(CDDObject* object) override {
        homes.insert(classHome(object));
        if (object->classKind() == DD_KIND_VARIABLE)
            homes.insert(classHome(static_cast<CDDVariable*>(object)->typeInfo()));
        // The object is still added normally after its class has been recorded.
        RefHost::addObject(object);
    }
    std::set<std::string> homes;
};

TEST(Module, ObjectsItCreatesUseTheLibrarysClasses) {
    ddhost::Module module(kModule);
    Calculation calc(module.GetAttributeCalculation());
    ClassHomeHost host;
    host.setCalculation(calc.get());
    calc->Init(&host);
    calc->DefineObjects();
    calc->Exit();
    // (An executable that uses a class may hold the one copy of its table.)
    EXPECT_FALSE(host.homes.empty());
    // No class may live in the module's own file; "?" would mean an address that no loaded file
    // holds.
    EXPECT_EQ(host.homes.count(std::filesystem::path(kModule).filename().string()), 0u);
    EXPECT_EQ(host.homes.count("?"), 0u);
}

}  // namespace
