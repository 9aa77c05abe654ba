// The reference host: the host interface, object registry and error log
// that a DTM host gives the attribute calculation module.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "attrcalc/IAttributeCalcHost.h"
#include "attrcalc/IAttributeCalculation.h"
#include "ddhost/Builtins.h"

namespace ddhost {

// The variables that one command transaction sends or receives, as the
// module registered them.
struct TransactionVariables {
    CDDTransactionRef transaction;
    std::vector<CDDDefinition> variables;
};

// The relations whose content depends on one item's value.
struct DependentRelations {
    CDDDefinition item;
    std::vector<CDDDefinition> relations;
};

class RefHost : public IAttributeCalcHost, public IObjectRegistry, public IHostErrorLog {
public:
    // Called with the call's log line before each host and registry
    // operation; whatever it throws leaves the operation undone and passes
    // to the module.
    using CallHook = std::function<void(const std::string& call)>;

    RefHost();
    ~RefHost() override;
    RefHost(const RefHost&) = delete;
    RefHost& operator=(const RefHost&) = delete;

    // The calculation object that instances are calculated with (not
    // owned).  Instances need it; everything else works without.
    void setCalculation(IAttributeCalculation* calculation) { m_calculation = calculation; }
    IAttributeCalculation* calculation() const { return m_calculation; }

    // IAttributeCalcHost --------------------------------------------------------
    // A new builtins object for one run (Builtins.h), owned by the caller: it
    // plays the run script, works on the host values and the device, and
    // records every operation in the transcript; its deletion ends the run.
    IMethodBuiltins* createMethodBuiltins(int hostContext) override;
    IObjectRegistry* getObjectRegistry() override;
    IHostErrorLog* getErrorLog() override;

    // IObjectRegistry -------------------------------------------------------------
    // Keeps a copy of the object under its identifier; a null object is a
    // host error (std::runtime_error).  An object with an identifier already
    // held (a definition pass made again after one that ended early)
    // replaces the held one in its place.  The put... operations keep
    // copies of what they are given, in call order, one per transaction or
    // item: a second registration of one replaces the first in its place.
    void addObject(CDDObject* object) override;
    void putRequestVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override;
    void putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) override;
    void putDependentRelations(CDDDefinition* item, CDDDefinitionSet* relations) override;
    // New objects owned by the caller: a copy of the registered object,
    // its attributes calculated through CalculateAttributes1 with the
    // same hostContext.  An unknown object or member, or one of the wrong
    // kind, is a host error (std::runtime_error).
    CDDBlock* getBlockInstance(int hostContext, CDDDefinition* block) override;
    CDDCollection* getCollectionInstance(int hostContext, CDDDefinition* collection) override;
    CDDObject* getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) override;
    // A new value owned by the caller: the value set for the variable, or
    // the int 0.
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override;

    // IHostErrorLog -----------------------------------------------------------------
    void reportError(const CStrPP& text) override;

    // The registry's content ----------------------------------------------------
    std::size_t objectCount() const { return m_objects.size(); }
    // Identifiers in the order the objects were added.
    const std::vector<long>& additionOrder() const { return m_order; }
    // Identifiers in ascending order.
    std::vector<long> identifiers() const;
    // The registered copy, or null.
    const CDDObject* object(long id) const;
    const CDDObject* findObject(std::string_view name) const;

    // A new copy of registered object `id` with its attributes calculated;
    // throws std::runtime_error for an unknown identifier or without a
    // calculation object.
    std::unique_ptr<CDDObject> calculatedInstance(int hostContext, long id);

    const std::vector<TransactionVariables>& requestVariables() const { return m_request; }
    const std::vector<TransactionVariables>& replyVariables() const { return m_reply; }
    const std::vector<DependentRelations>& dependentRelations() const { return m_dependent; }

    // Current values ------------------------------------------------------------
    void setValue(long id, const CDDCommonVariant& value);
    // By the name of a registered variable; throws std::invalid_argument
    // for a name that no registered object has or that names no variable.
    void setValueByName(std::string_view name, const CDDCommonVariant& value);
    // The identifier of the registered variable with this name; throws
    // std::invalid_argument as setValueByName does.
    long variableId(std::string_view name) const;
    void clearValue(long id) { m_values.erase(id); }
    void clearValues() { m_values.clear(); }
    // The value set for `id`, or null.
    const CDDCommonVariant* value(long id) const;

    // The texts reported through the error log, as the module sent them.
    const std::vector<CStrPP>& errors() const { return m_errors; }

    // Method runs ------------------------------------------------------------------
    // The device's values (Builtins.h): set by hand, or as a copy of the host
    // values; the value written to `id`, or null.
    void setDeviceValue(long id, const CDDCommonVariant& value);
    void setDeviceValueByName(std::string_view name, const CDDCommonVariant& value);
    void copyValuesToDevice() { m_device = m_values; }
    const CDDCommonVariant* deviceValue(long id) const;
    // What the user does in each run.
    void setRunScript(RunScript script) { m_script = std::move(script); }
    const RunScript& runScript() const { return m_script; }
    const RunTranscript& transcript() const { return m_transcript; }
    void clearTranscript() { m_transcript = RunTranscript(); }

    // Recording and fault injection for tests --------------------------------
    // Each host, registry and builtins call appends one line
    // ("getObjectRegistry", "addObject 41", "getCurrentValue 353",
    // "putRequestVariables 2", "builtins writeCommand write_phys_tag_desc",
    // "builtins saveValues", ...) to the log while one is set, and goes to the
    // hook.  The deletion of a builtins object ("builtins end") is logged but
    // not hooked.
    void setCallLog(std::vector<std::string>* log) { m_log = log; }
    void setCallHook(CallHook hook) { m_hook = std::move(hook); }

private:
    friend class RefBuiltins;

    // The host values and the device's values, by variable identifier.
    using Values = std::map<long, CDDCommonVariant>;

    void replaceObject(std::unique_ptr<CDDObject>& held, std::unique_ptr<CDDObject> replacement);
    // The value held for `id`, or null; an unset value reads as the int 0.
    static const CDDCommonVariant* find(const Values& values, long id);
    static const CDDCommonVariant& valueOrZero(const Values& values, long id);

    // Logs a call and hands it to the hook.  Nothing is built while neither
    // a log nor a hook is set: enterWith calls `text` for the call's line
    // only then.
    bool watched() const { return m_log != nullptr || static_cast<bool>(m_hook); }
    void enter(const char* call) {
        if (watched()) enter(std::string(call));
    }
    void enter(const std::string& call);
    template <class Text>
    void enterWith(const Text& text) {
        if (watched()) enter(text());
    }
    const CDDObject& registered(long id, const char* operation) const;
    std::unique_ptr<CDDObject> calculate(int hostContext, const CDDObject& registered);
    static TransactionVariables record(const CDDTransactionRef* transaction, const CDDDefinitionSet* variables,
                                       const char* operation);

    IAttributeCalculation* m_calculation = nullptr;
    std::map<long, std::unique_ptr<CDDObject>> m_objects;
    // Names as the registered objects hold them.
    std::unordered_map<std::string_view, long> m_byName;
    std::vector<long> m_order;
    std::vector<TransactionVariables> m_request, m_reply;
    std::vector<DependentRelations> m_dependent;
    Values m_values;
    Values m_device;
    RunScript m_script;
    RunTranscript m_transcript;
    std::vector<CStrPP> m_errors;
    std::vector<std::string>* m_log = nullptr;
    CallHook m_hook;
    int m_depth = 0;  // nested instance calculations
};

}  // namespace ddhost
