// libFuzzer target: drives the attribute calculation module through the
// reference host with the request sequence that the input encodes
// (ModuleInput.h): attribute requests through any of the eighteen
// operations, validity requests of each kind and method runs, on objects of
// any identifier and class, with current values of every kind, scripted
// answers, abort points and method parameters.
//
// One calculation object serves the whole process: it is initialised and
// defines its objects once, and every input starts from no current values,
// no device values, no run script and the hostContext 1.
//
// Besides what the sanitizers find, a run stops on a broken contract:
//  - an attribute request answers another object than it was given;
//  - an attribute request that reported nothing, on an object of its
//    identifier's kind, leaves the object not marked available (only a
//    request that ended early may);
//  - a method run leaves a builtins object undeleted;
//  - an exception other than the host's own leaves a request (the host
//    throws AnswerError when a scripted answer does not fit its prompt).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "AttributeOperations.h"
#include "DefinedModule.h"
#include "ModuleInput.h"
#include "core/ObjectTable.h"
#include "ddhost/Builtins.h"
#include "ddhost/RefHost.h"

namespace {

using namespace fuzzinput;

// Requests decoded from one input at most, so that one input's time stays
// bounded.
constexpr int kMaxRequests = 128;

[[noreturn]] void broken(const char* contract) {
    std::fprintf(stderr, "module_fuzzer: %s\n", contract);
    std::abort();
}

// The reference host; error reports are counted, not kept, and the builtins
// objects that it hands out are counted.
class FuzzHost : public ddhost::RefHost {
public:
    void reportError(const CStrPP& text) override {
        if (text.str().empty()) broken("the module reported an empty error text");
        ++m_errors;
    }
    long errors() const { return m_errors; }

    IMethodBuiltins* createMethodBuiltins(int hostContext) override {
        IMethodBuiltins* builtins = RefHost::createMethodBuiltins(hostContext);
        ++m_builtinsMade;
        return builtins;
    }

    long builtinsMade() const { return m_builtinsMade; }

private:
    long m_errors = 0;
    long m_builtinsMade = 0;
};

using Module = DefinedModule<FuzzHost>;

Module& module() {
    static Module instance;
    return instance;
}

// The object that a request hands the module.
std::unique_ptr<CDDObject> makeObject(const ObjectChoice& choice) {
    const CDDObject* registered = module().host.object(choice.id);
    if (choice.shape == 0) {
        if (registered != nullptr) return std::unique_ptr<CDDObject>(registered->clone());
        return newObjectOfKind(DD_KIND_VARIABLE, CDDDefinition(choice.id, CStrPP(), DD_KIND_VARIABLE));
    }
    const enumDDObjectKind classKind = kKinds[choice.shape - 1];
    enumDDObjectKind kind = classKind;
    if (choice.kind != 0)
        kind = kKinds[(choice.kind - 1) % kKindCount];
    else if (registered != nullptr)
        kind = registered->getcDefinition().getKind();
    CStrPP name;
    if (choice.name)
        name = CStrPP(choice.name->data(), choice.name->size());
    else if (registered != nullptr)
        name = registered->getcDefinition().getName();
    return newObjectOfKind(classKind, CDDDefinition(choice.id, name, kind));
}

struct Performer {
    IAttributeCalculation& calc = module().calc;
    FuzzHost& host = module().host;
    int context = 1;

    void operator()(const SetValue& r) { host.setValue(r.id, r.value); }
    void operator()(const ClearValue& r) { host.clearValue(r.id); }
    void operator()(const SetDevice& r) { host.setDeviceValue(r.id, r.value); }
    void operator()(const CopyToDevice&) { host.copyValuesToDevice(); }
    void operator()(const SetContext& r) { context = r.context; }

    void operator()(const Attributes& r) {
        const auto object = makeObject(r.object);
        const DDObjectEntry* entry = objectEntry(object->getcDefinition().getID());
        const bool built = entry != nullptr && object->classKind() == entry->kind;
        for (int i = 0; i < r.times; ++i) {
            const long errors = host.errors();
            if ((calc.*kAttributeOperations[r.which])(context, object.get()) != object.get())
                broken("an attribute request answered another object than it was given");
            if (built && host.errors() == errors && !object->getAttributesAvailable())
                broken("an attribute request that completed left its object not marked available");
        }
    }

    void operator()(const Validity& r) {
        const auto object = makeObject(r.object);
        if (r.calculated && calc.CalculateAttributes1(context, object.get()) != object.get())
            broken("an attribute request answered another object than it was given");
        switch (r.which) {
        case ValidityKind::menu: calc.CalculateMenuValidity(context, object.get()); break;
        case ValidityKind::method: calc.CalculateMethodValidity(context, object.get()); break;
        case ValidityKind::variable: calc.CalculateVariableValidity(context, object.get()); break;
        }
    }

    void operator()(const Execute& r) {
        const auto method = makeObject(r.object);
        for (const Parameter& p : r.parameters)
            method->getDefinition()->getNamedParameters()->Add(
                CDDNamedVariant(CStrPP(p.name.data(), p.name.size()), p.value));
        ddhost::RunScript script;
        script.abortAfter = r.abortAfter;
        for (const Answer& a : r.answers)
            script.answers.push_back(ddhost::PromptAnswer{.cancel = a.cancel, .value = a.value});
        host.setRunScript(std::move(script));
        host.clearTranscript();
        const long made = host.builtinsMade();
        try {
            calc.ExecuteMethod(context, method.get(), r.argument, r.ignoreAbort);
        } catch (const ddhost::AnswerError&) {
            // The host's own refusal of an answer that does not fit the prompt.
        }
        long ended = 0;
        for (const auto& call : host.transcript().calls) ended += call.op == "end";
        if (ended != host.builtinsMade() - made) broken("a method run left its builtins object undeleted");
    }
};

// Drops what an input left on the host, so that the next one starts afresh
// and an input frees all that it allocated (libFuzzer looks for leaks in an
// input that does not).
void resetHost() {
    FuzzHost& host = module().host;
    host.clearValues();
    host.copyValuesToDevice();
    host.setRunScript({});
    host.clearTranscript();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    module();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Performer perform;
    Reader in(data, size);
    try {
        for (int n = 0; n < kMaxRequests && !in.atEnd(); ++n) std::visit(perform, decode(in));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "module_fuzzer: a request ended in %s: %s\n", typeid(e).name(), e.what());
        std::abort();
    }
    resetHost();
    return 0;
}
