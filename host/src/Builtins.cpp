/*
 * Runs a module's method against the reference host. executeMethod clones a registered method,
 * clears the host's transcript and calls the calculation object's ExecuteMethod. The RefBuiltins
 * object that createMethodBuiltins hands out first announces each operation: it logs it and passes
 * it to the call hook, which may throw. It then carries the operation out on the host's value
 * stores and records it in the host's transcript. Prompt answers are taken in order from a copy of
 * the run script. Command reads and writes move values between host and device stores along the
 * transaction variables the module registered.
 */
#include "ddhost/Builtins.h"


#include <memory>

#include "attrcalc/IMethodBuiltins.h"
#include "ddhost/RefHost.h"
#include "ddhost/ValueLiteral.h"

namespace ddhost {

// The reference host's builtins object for one run.  Each operation is first
// logged and handed to the call hook (which may fail it: the operation is
// then not done and not recorded), then done and recorded in the host's
// transcript.
class RefBuiltins : public IMethodBuiltins {
public:
    // The script is copied, so a change to the host's script while this object lives does not
    // change the answers of this run.
    explicit RefBuiltins(RefHost& host) : m_host(host), m_script(host.m_script) {}

    // The end of the run is recorded where memory allows; a deletion never
    // fails.
    ~RefBuiltins() override {
        try {
            if (m_host.m_log != nullptr) m_host.m_log->push_back("builtins end");
            m_host.m_transcript.calls.push_back(BuiltinCall{.op = "end"});
        } catch (...) {
        }
    }

    // Only the method's name and argument are recorded; the hostContext and host pointer are
    // ignored.
    void beginMethod(int hostContext, IAttributeCalcHost*, const CDDDefinition& method, int methodArgument) override {
        BuiltinCall& call = enter("beginMethod");
        call.method = method.getName();
        call.argument = methodArgument;
    }

    // The collection is this object's once the call returns: it is deleted
    // as the last step, after the recording, which may fail.
    void putLocals(CVBCollection* locals) override {
        // The call is built here but recorded only after the announcement, so a failing hook
        // records nothing.
        BuiltinCall call{.op = "putLocals"};
        announce("putLocals");
        call.locals.emplace();
        // Key and value pairs are copied in index order; a null collection records an empty list
        // rather than no list.
        for (int i = 0; locals && i < locals->count(); ++i) call.locals->emplace_back(locals->keyAt(i), locals->valueAt(i));
        record(std::move(call));
        delete locals;
    }

    // Answers the last value passed to putResult, or 0 before any.
    int getResult() override { return returned(enter("getResult"), m_result); }

    void putResult(int result) override {
        enter("putResult").code = result;
        m_result = result;
    }

    // With abortAfter 3, the first two questions answer false and the third and every later one
    // true; with abortAfter 0 or less the answer is always false.
    bool isAbortPending() override {
        BuiltinCall& call = enter("isAbortPending");
        ++m_abortQuestions;
        return returned(call, m_script.abortAfter > 0 && m_abortQuestions >= m_script.abortAfter);
    }

    void processAbort(int reason) override { enter("processAbort").code = reason; }

    int acknowledge(const CStrPP& text, int flags) override {
        BuiltinCall call{.op = "acknowledge", .text = text, .code = flags};
        announce("acknowledge");
        // Takes the next script answer, or 1 when none is left; a bad answer throws before
        // anything is recorded.
        const int chosen = intChoice("acknowledge", 1);
        return returned(record(std::move(call)), chosen);
    }

    bool addAbortMethod(const CStrPP& method) override {
        BuiltinCall call{.op = "addAbortMethod", .method = method};
        announce("addAbortMethod", &method);
        // Throws std::invalid_argument unless a registered method has this name, so an unknown
        // name is neither added to abortMethods nor recorded.
        registered(method, DD_KIND_METHOD, "method");
        m_host.m_transcript.abortMethods.push_back(method);
        return returned(record(std::move(call)), true);
    }

    bool assignFloat(const CStrPP& variable, float value) override { return assign("assignFloat", variable, value); }
    bool assignInt(const CStrPP& variable, int value) override { return assign("assignInt", variable, value); }
    bool assignLong(const CStrPP& variable, long value) override { return assign("assignLong", variable, value); }

    // The call is logged and hooked before the value is read.
    float getFloatValue(const CStrPP& variable) override {
        BuiltinCall& call = read("getFloatValue", variable);
        // read has already checked the name; an unset variable reads as the int 0 and is narrowed
        // through ddlib::toFloat.
        return returned(call, ddlib::toFloat(hostValue(variable).getDouble()));
    }
    long getIntValue(const CStrPP& variable) override {
        BuiltinCall& call = read("getIntValue", variable);
        return returned(call, hostValue(variable).getLong());
    }
    long getLongValue(const CStrPP& variable) override {
        BuiltinCall& call = read("getLongValue", variable);
        return returned(call, hostValue(variable).getLong());
    }

    int getDevVarValue(const CStrPP& prompt, const long* itemIds, const CStrPP& variable) override {
        // hasItems marks this as an operation whose items appear even when they are null.
        BuiltinCall call{.op = "getDevVarValue", .variable = variable, .text = prompt, .hasItems = true};
        announce("getDevVarValue", &variable);
        // An unknown variable name throws here, before any answer is consumed.
        const long id = m_host.variableId(variable.str());
        // The number of ids copied comes from the prompt's placeholders: "%{0} of %{2}" copies 3
        // ids.
        if (itemIds != nullptr) call.items = std::vector<long>(itemIds, itemIds + itemIdsAskedFor(prompt.str()));
        int entered = 1;
        // With no answer left, the user confirms: 1 is returned and the value stays. A "cancel"
        // answer returns 0 and also leaves it. Any other answer is written to the host values and
        // to the assigned list.
        if (const PromptAnswer* answer = nextAnswer()) {
            if (answer->cancel)
                entered = 0;
            else
                write(m_host.m_values, m_host.m_transcript.assigned, id, variable, answer->value);
        }
        return returned(record(std::move(call)), entered);
    }

    void abortMethod() override { enter("abortMethod"); }
    void saveValues() override { enter("saveValues"); }

    void putMessage(const CStrPP& text, int flags) override {
        BuiltinCall call{.op = "putMessage", .text = text, .code = flags};
        announce("putMessage");
        record(std::move(call));
    }

    long selectFromList(const CStrPP& prompt, int flags, const CStrPP& options) override {
        BuiltinCall call{.op = "selectFromList", .text = prompt, .options = options, .code = flags};
        announce("selectFromList");
        // Takes the next script answer, or 0 when none is left.
        const long chosen = intChoice("selectFromList", 0);
        return returned(record(std::move(call)), chosen);
    }

    long getVarId(const CStrPP& variable) override {
        BuiltinCall call{.op = "getVarId", .variable = variable};
        announce("getVarId", &variable);
        // Throws std::invalid_argument for a name that is not a registered variable, before
        // anything is recorded.
        const long id = m_host.variableId(variable.str());
        return returned(record(std::move(call)), id);
    }

    // A read receives the command's reply variables from the device.
    void readCommand(const CStrPP& command) override {
        // Values written to the host are listed in the transcript's assigned list.
        transfer("readCommand", command, m_host.m_reply, m_host.m_device, m_host.m_values,
                 m_host.m_transcript.assigned);
    }

    // A write sends the command's request variables to the device.
    void writeCommand(const CStrPP& command) override {
        // Values written to the device are listed in the transcript's device list.
        transfer("writeCommand", command, m_host.m_request, m_host.m_values, m_host.m_device,
                 m_host.m_transcript.device);
    }

private:
    using Store = RefHost::Values;

    // Logs and hooks an operation: "builtins OP", or "builtins OP NAME" for
    // one with a name argument.
    void announce(const char* op, const CStrPP* name = nullptr) {
        // The lambda runs only while a log or hook is set, so the line is not built otherwise.
        m_host.enterWith([&] { return std::string("builtins ") + op + (name ? " " + name->str() : std::string()); });
    }

    // The returned reference is filled in at once by the callers, before any other call is
    // recorded.
    BuiltinCall& record(BuiltinCall call) {
        m_host.m_transcript.calls.push_back(std::move(call));
        return m_host.m_transcript.calls.back();
    }

    // Logs and hooks an operation without a name argument and records it.
    BuiltinCall& enter(const char* op) {
        // Announcing first means a hook failure leaves the operation unrecorded.
        announce(op);
        return record(BuiltinCall{.op = op});
    }

    // Stores the value in the call as a variant and passes it back unchanged, so callers can write
    // return returned(call, x).
    template <class T>
    static T returned(BuiltinCall& call, T value) {
        call.returned = CDDCommonVariant(value);
        return value;
    }

    // Logs, hooks and records a read of a variable.
    BuiltinCall& read(const char* op, const CStrPP& variable) {
        announce(op, &variable);
        // This checks the name only: an unknown variable throws before the call is recorded.
        m_host.variableId(variable.str());
        return record(BuiltinCall{.op = op, .variable = variable});
    }

    const CDDCommonVariant& hostValue(const CStrPP& variable) {
        return RefHost::valueOrZero(m_host.m_values, m_host.variableId(variable.str()));
    }

    template <class T>
    bool assign(const char* op, const CStrPP& variable, T value) {
        announce(op, &variable);
        const long id = m_host.variableId(variable.str());
        // The value keeps the kind of the builtin used: assignFloat stores a float and assignLong
        // a long.
        const CDDCommonVariant assigned(value);
        write(m_host.m_values, m_host.m_transcript.assigned, id, variable, assigned);
        return returned(record(BuiltinCall{.op = op, .variable = variable, .value = assigned}), true);
    }

    // The store takes the value by identifier. The written list keeps one entry per name, in order
    // of first write. Writing A=1, B=2 and then A=3 leaves [(A,3), (B,2)].
    static void write(Store& store, WrittenValues& written, long id, const CStrPP& name, const CDDCommonVariant& value) {
        store.insert_or_assign(id, value);
        for (auto& entry : written)
            if (entry.first.str() == name.str()) {
                entry.second = value;
                return;
            }
        written.emplace_back(name, value);
    }

    // The registered object of this name and kind; throws
    // std::invalid_argument ("no KIND named NAME") when there is none.
    const CDDDefinition& registered(const CStrPP& name, enumDDObjectKind kind, const char* kindName) const {
        const CDDObject* found = m_host.findObject(name.str());
        // A name held by an object of another kind fails just as an unknown name does.
        if (found == nullptr || found->getcDefinition().getKind() != kind)
            throw std::invalid_argument(std::string("no ") + kindName + " named " + name.str());
        return found->getcDefinition();
    }

    // The variables that the module registered for the command's
    // transactions, in registration order.
    std::vector<CDDDefinition> transferred(const std::vector<TransactionVariables>& registrations,
                                           const CStrPP& command) const {
        // Every registration for this command contributes, in registration order. A command with
        // two registered transactions yields both lists joined, and duplicates are kept.
        const long id = registered(command, DD_KIND_COMMAND, "command").getID();
        std::vector<CDDDefinition> variables;
        for (const TransactionVariables& entry : registrations)
            if (entry.transaction.getCommand().getID() == id)
                variables.insert(variables.end(), entry.variables.begin(), entry.variables.end());
        return variables;
    }

    // A read or write command: the command's registered variables go from
    // one store to the other, as unset values read as the int 0.
    void transfer(const char* op, const CStrPP& command, const std::vector<TransactionVariables>& registrations,
                  const Store& from, Store& to, WrittenValues& written) {
        BuiltinCall call{.op = op, .command = command};
        announce(op, &command);
        // An unknown command throws inside transferred before any value moves. Each variable is
        // written even when unset in the source store, as the int 0.
        for (const CDDDefinition& v : transferred(registrations, command))
            write(to, written, v.getID(), v.getName(), RefHost::valueOrZero(from, v.getID()));
        record(std::move(call));
    }

    const PromptAnswer* nextAnswer() {
        // One sequence of answers is shared by getDevVarValue, acknowledge and selectFromList;
        // each answer is used once.
        return m_nextAnswer < m_script.answers.size() ? &m_script.answers[m_nextAnswer++] : nullptr;
    }

    // The next answer to a prompt that takes an int, or what the user
    // confirms when no answer is left.
    int intChoice(const char* op, int confirmed) {
        const PromptAnswer* answer = nextAnswer();
        if (answer == nullptr) return confirmed;
        // The answer is consumed even when it fails; a cancel or a non-int value throws
        // AnswerError.
        if (answer->cancel || answer->value.kind() != CDDCommonVariant::INT)
            throw AnswerError("\"" + answer->literal + "\" given to " + op + " is not an int");
        return answer->value.getInt();
    }

    RefHost& m_host;
    const RunScript m_script;
    std::size_t m_nextAnswer = 0;
    int m_abortQuestions = 0;
    int m_result = 0;
};

// hostContext is unused; the caller owns and deletes the new object, which ends the run.
IMethodBuiltins* RefHost::createMethodBuiltins(int) {
    enter("createMethodBuiltins");
    return new RefBuiltins(*this);
}

PromptAnswer parsePromptAnswer(std::string_view text) {
    // Only the exact text "cancel" cancels. Anything else is parsed as a value literal: "12" gives
    // an int and "1.5" a double. A parse error turns into AnswerError with the same message.
    if (text == "cancel") return PromptAnswer{.cancel = true, .literal = std::string(text)};
    try {
        return PromptAnswer{.value = parseValueLiteral(text), .literal = std::string(text)};
    } catch (const std::invalid_argument& e) {
        throw AnswerError(e.what());
    }
}

// Answers the highest placeholder index plus one. "%{0} %{3}" gives 4. "%{}", "%{x}" and an
// unclosed "%{5" are ignored.
int itemIdsAskedFor(std::string_view prompt) {
    int count = 0;
    for (std::size_t at = prompt.find("%{"); at != std::string_view::npos; at = prompt.find("%{", at + 1)) {
        std::size_t end = at + 2;
        int n = 0;
        // At most 9 digits are read, so n stays below 1,000,000,000 and n + 1 fits in an int.
        while (end < prompt.size() && end - (at + 2) < 9 && prompt[end] >= '0' && prompt[end] <= '9')
            n = n * 10 + (prompt[end++] - '0');
        if (end > at + 2 && end < prompt.size() && prompt[end] == '}' && n + 1 > count) count = n + 1;
    }
    return count;
}

MethodRunReport executeMethod(RefHost& host, IAttributeCalculation& calculation, int hostContext, long id,
                              int methodArgument, bool ignoreAbort, const std::vector<CDDNamedVariant>& parameters) {
    const CDDObject* registered = host.object(id);
    if (registered == nullptr) throw std::runtime_error("no object " + std::to_string(id));
    // The run works on a clone, so the parameters added below never reach the registered copy.
    const std::unique_ptr<CDDObject> method(registered->clone());
    for (const CDDNamedVariant& parameter : parameters) method->getDefinition()->getNamedParameters()->Add(parameter);
    // The transcript is cleared before the run, so the report holds only this run's calls.
    host.clearTranscript();
    const std::size_t errorsBefore = host.errors().size();
    MethodRunReport report;
    report.method = method->getcDefinition();
    report.result = calculation.ExecuteMethod(hostContext, method.get(), methodArgument, ignoreAbort);
    report.transcript = host.transcript();
    // Only the errors reported during this run are kept, from the count noted before it.
    report.errors.assign(host.errors().begin() + static_cast<std::ptrdiff_t>(errorsBefore), host.errors().end());
    return report;
}

}  // namespace ddhost
