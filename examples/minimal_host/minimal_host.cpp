// The smallest host: written from the module's public headers and the
// object library alone, as a new host would be, it loads the module, lets
// it define its objects, asks for the attributes of a variable and of a
// menu whose items stand for collection members, asks one validity and
// runs one method on builtins of its own, printing what it got.  Exits 0
// when every answer is as the headers describe it.
//
//   minimal_host MODULE_FILE
//
// It builds against an installed package (CMakeLists.txt beside it, or
// pkg-config: see the README) and against the project's own build folder.
#include <dlfcn.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "attrcalc/IMethodBuiltins.h"
#include "attrcalc/exports.h"
#include "attrcalc/version.h"
#include "ddlib/ddlib.h"

namespace {

int g_failures = 0;

void check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "minimal_host: %s\n", what.c_str());
    ++g_failures;
}

// The answer for a collection member that stands for no variable: an
// object whose getDefinition() answers null.  (A null answer would end the
// request as a member missing.)
class NoVariable : public CDDVariable {
public:
    NoVariable() : CDDVariable(CDDDefinition()) {}
    NoVariable* cloneBase() const override { return new NoVariable(*this); }
    CDDDefinition* getDefinition() override { return nullptr; }
};

// The registry keeps a copy of every object it is given and answers
// instances and current values as new objects, which the module deletes.
class Registry : public IObjectRegistry {
public:
    IAttributeCalculation* calculation = nullptr;
    std::map<long, std::unique_ptr<CDDObject>> objects;
    int registrations = 0;
    std::vector<int> contexts;  // the hostContext of every call that has one

    void addObject(CDDObject* object) override {
        objects[object->getcDefinition().getID()].reset(object->clone());
    }
    void putRequestVariables(CDDTransactionRef*, CDDDefinitionSet*) override { ++registrations; }
    void putReplyVariables(CDDTransactionRef*, CDDDefinitionSet*) override { ++registrations; }
    void putDependentRelations(CDDDefinition*, CDDDefinitionSet*) override { ++registrations; }

    // An instance is a copy of the registered object whose attributes the
    // module calculates (a request nested in the one that asks).  So a
    // collection instance carries its member set, which a plain copy of
    // the registered collection lacks.
    CDDObject* instance(int hostContext, long id) {
        contexts.push_back(hostContext);
        std::unique_ptr<CDDObject> copy(objects.at(id)->clone());
        calculation->CalculateAttributes1(hostContext, copy.get());
        return copy.release();
    }
    CDDBlock* getBlockInstance(int hostContext, CDDDefinition* block) override {
        return static_cast<CDDBlock*>(instance(hostContext, block->getID()));
    }
    CDDCollection* getCollectionInstance(int hostContext, CDDDefinition* collection) override {
        return static_cast<CDDCollection*>(instance(hostContext, collection->getID()));
    }
    // The member of that name in the instance given: the variable it stands
    // for (only its definition is read), or none.  Null only when the
    // instance has no such member.
    CDDObject* getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) override {
        CDDMemberSet* members = collection->getMemberSet();
        const CDDMember* member = members ? members->getItem(memberName) : nullptr;
        if (!member) return nullptr;
        const CDDDefinition* variable = member->definition();
        if (!variable || objects.count(variable->getID()) == 0) return new NoVariable;
        contexts.push_back(hostContext);
        return objects.at(variable->getID())->clone();
    }
    // Every variable reads as the int 0.
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition*) override {
        contexts.push_back(hostContext);
        return new CDDCommonVariant(0);
    }
};

class ErrorLog : public IHostErrorLog {
public:
    std::vector<std::string> texts;
    void reportError(const CStrPP& text) override { texts.push_back(text.str()); }
};

// Builtins whose user confirms every prompt and never aborts; they note
// each operation's name.
class Builtins : public IMethodBuiltins {
public:
    Builtins(std::vector<std::string>& calls, std::string& acknowledged)
        : m_calls(calls), m_acknowledged(acknowledged) {}
    ~Builtins() override { m_calls.push_back("deleted"); }

    void beginMethod(int, IAttributeCalcHost*, const CDDDefinition& method, int) override {
        m_calls.push_back("beginMethod " + method.getName().str());
    }
    void putLocals(CVBCollection* locals) override {
        m_calls.push_back("putLocals");
        delete locals;  // ours once the call returns
    }
    int getResult() override {
        m_calls.push_back("getResult");
        return m_result;
    }
    void putResult(int result) override { m_result = result; }
    bool isAbortPending() override {
        m_calls.push_back("isAbortPending");
        return false;
    }
    void processAbort(int) override { m_calls.push_back("processAbort"); }
    int acknowledge(const CStrPP& text, int) override {
        m_calls.push_back("acknowledge");
        m_acknowledged = text.str();
        return 1;
    }
    bool addAbortMethod(const CStrPP&) override { return true; }
    bool assignFloat(const CStrPP&, float) override { return true; }
    float getFloatValue(const CStrPP&) override { return 0; }
    int getDevVarValue(const CStrPP&, const long*, const CStrPP&) override { return 1; }
    bool assignInt(const CStrPP& variable, int value) override {
        m_calls.push_back("assignInt " + variable.str() + " " + std::to_string(value));
        return true;
    }
    long getIntValue(const CStrPP&) override { return 0; }
    bool assignLong(const CStrPP&, long) override { return true; }
    long getLongValue(const CStrPP&) override { return 0; }
    void abortMethod() override { m_calls.push_back("abortMethod"); }
    void putMessage(const CStrPP&, int) override {}
    void saveValues() override { m_calls.push_back("saveValues"); }
    long selectFromList(const CStrPP&, int, const CStrPP&) override { return 0; }
    long getVarId(const CStrPP&) override { return 0; }
    void readCommand(const CStrPP&) override {}
    void writeCommand(const CStrPP&) override {}

private:
    std::vector<std::string>& m_calls;
    std::string& m_acknowledged;
    int m_result = 0;
};

class Host : public IAttributeCalcHost {
public:
    Registry registry;
    ErrorLog log;
    std::vector<std::string> calls;  // of the builtins objects, which the module deletes
    std::string acknowledged;

    IMethodBuiltins* createMethodBuiltins(int hostContext) override {
        registry.contexts.push_back(hostContext);
        return new Builtins(calls, acknowledged);
    }
    IObjectRegistry* getObjectRegistry() override { return &registry; }
    IHostErrorLog* getErrorLog() override { return &log; }
};

// A new copy of the registered object of that name, for a request.
std::unique_ptr<CDDObject> copyOf(const Registry& registry, const std::string& name) {
    for (const auto& [id, object] : registry.objects)
        if (object->getcDefinition().getName().str() == name) return std::unique_ptr<CDDObject>(object->clone());
    return nullptr;
}

void drive(IAttributeCalculation& calculation) {
    Host host;
    host.registry.calculation = &calculation;
    const int context = 7;

    calculation.Init(&host);
    calculation.DefineObjects();
    std::printf("%zu objects defined\n", host.registry.objects.size());
    check(host.registry.objects.size() == 865, "865 objects defined");
    check(host.registry.registrations > 0, "registrations made");

    // One attribute request: the object given comes back, filled.
    std::unique_ptr<CDDObject> offset = copyOf(host.registry, "trans1_level_offset");
    check(offset != nullptr, "trans1_level_offset registered");
    if (!offset) return;
    check(calculation.CalculateAttributes5(context, offset.get()) == offset.get(), "the same object returned");
    check(offset->getAttributesAvailable(), "attributes available");
    const auto& label = static_cast<const CDDVariable&>(*offset).label();
    // English first, German after "|de|", in Windows-1252 (0xFC: u umlaut).
    check(label && label->str().rfind("Level Offset", 0) == 0, "English label first");
    check(label && label->str().find("|de|F\xFCllstand") != std::string::npos, "German section in Windows-1252");
    if (label) {
        // The English section is ASCII; the sections after it are Windows-1252.
        std::string english = label->str().substr(0, label->str().find('|'));
        english.erase(english.find_last_not_of(' ') + 1);
        std::printf("trans1_level_offset: label \"%s\"\n", english.c_str());
    }

    // A menu whose items stand for collection members: their texts come
    // from the collection instance's member set.
    std::unique_ptr<CDDObject> tab = copyOf(host.registry, "Tab_m_QN_v0");
    check(tab != nullptr, "Tab_m_QN_v0 registered");
    if (!tab) return;
    check(calculation.CalculateAttributes9(context, tab.get()) == tab.get(), "the same menu returned");
    check(tab->getAttributesAvailable(), "menu attributes available");
    const CDDMenuItemList* items = static_cast<CDDMenu&>(*tab).menuItems();
    int described = 0;
    for (int i = 0; items && i < items->count(); ++i)
        if (items->at(i).description()) ++described;
    std::printf("Tab_m_QN_v0: %d items, %d with a member's description\n", items ? items->count() : 0, described);
    check(described > 0, "menu items with member texts");

    // One validity request.
    std::unique_ptr<CDDObject> method = copyOf(host.registry, "meth_abort");
    check(method != nullptr, "meth_abort registered");
    if (!method) return;
    check(calculation.CalculateMethodValidity(context, method.get()), "meth_abort valid");

    // One method run on the builtins above.
    const int result = calculation.ExecuteMethod(context, method.get(), 0, false);
    std::printf("meth_abort: result %d\n", result);
    check(result == 0, "method result 0, got " + std::to_string(result));
    const std::vector<std::string> expected{"beginMethod meth_abort", "assignInt local_abort 1", "putLocals",
                                            "acknowledge",           "isAbortPending",          "saveValues",
                                            "getResult",             "deleted"};
    check(host.calls == expected, "the run's calls in order");
    check(host.acknowledged.rfind("Process was aborted", 0) == 0 &&
              host.acknowledged.find("|de|Vorgang wurde abgebrochen") != std::string::npos,
          "the prompt in English, then German");

    check(!host.registry.contexts.empty(), "the host asked");
    for (int c : host.registry.contexts) check(c == context, "hostContext handed back unchanged");
    check(host.log.texts.empty(), "no error reported");

    calculation.Exit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: minimal_host MODULE_FILE\n");
        return 2;
    }
    std::printf("attrcalc %s, module %s\n", ATTRCALC_VERSION, argv[1]);
    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "minimal_host: %s\n", dlerror());
        return 1;
    }
    auto getCalculation =
        reinterpret_cast<PFN_GetAttributeCalculation>(dlsym(module, "GetAttributeCalculation"));
    IAttributeCalculation* calculation = getCalculation ? getCalculation() : nullptr;
    check(calculation != nullptr, "a calculation object");
    if (calculation) {
        check(calculation->IsAvailable(), "available");
        drive(*calculation);
        delete calculation;
    }
    dlclose(module);
    if (g_failures == 0) std::printf("minimal_host: every answer as described\n");
    return g_failures == 0 ? 0 : 1;
}
