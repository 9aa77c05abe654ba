// The module, defined into the reference host, and method runs on the host's
// builtins: the transcript of each run, and a brief form of its calls for
// tables of expected statements.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "DefinedModule.h"
#include "ddhost/Builtins.h"
#include "ddhost/RefHost.h"

namespace methtest {

constexpr int kContext = 7;

// One call: its operation, then the name it was given and the value it
// assigned, where it has them: "assignInt phys_factory_reset 1".
inline std::string brief(const ddhost::BuiltinCall& call) {
    std::string out = call.op;
    for (const auto* name : {&call.variable, &call.command, &call.method})
        if (*name) out += " " + (*name)->str();
    if (call.value) out += " " + call.value->getString().str();
    return out;
}

// Every call of the run, briefly.
inline std::vector<std::string> briefCalls(const std::vector<ddhost::BuiltinCall>& calls) {
    std::vector<std::string> out;
    for (const auto& call : calls) out.push_back(brief(call));
    return out;
}

inline std::vector<std::string> briefCalls(const ddhost::MethodRunReport& report) {
    return briefCalls(report.transcript.calls);
}

// The calls of the statements: those between beginMethod and the frame's
// getResult, briefly, without the abort questions.
inline std::vector<std::string> statements(const std::vector<ddhost::BuiltinCall>& calls) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i + 2 < calls.size(); ++i)
        if (calls[i].op != "isAbortPending") out.push_back(brief(calls[i]));
    return out;
}

inline std::vector<std::string> statements(const ddhost::MethodRunReport& report) {
    return statements(report.transcript.calls);
}

// The locals that each putLocals of the run handed over, one text a call:
// "name=value " for each local, in their order.
inline std::vector<std::string> handedLocals(const ddhost::MethodRunReport& report) {
    std::vector<std::string> out;
    for (const auto& call : report.transcript.calls)
        if (call.op == "putLocals") {
            std::string entries;
            for (const auto& [name, value] : *call.locals) entries += name.str() + "=" + value.getString().str() + " ";
            out.push_back(entries);
        }
    return out;
}

// The number of calls of one operation.
inline int countOf(const ddhost::MethodRunReport& report, const std::string& op) {
    int n = 0;
    for (const auto& call : report.transcript.calls) n += call.op == op;
    return n;
}

struct Methods : DefinedModule<ddhost::RefHost> {
    // The method object carries `parameters` as its named parameters.
    ddhost::MethodRunReport run(long id, bool ignoreAbort = false, int argument = 0,
                                const std::vector<CDDNamedVariant>& parameters = {}) {
        return ddhost::executeMethod(host, calc, kContext, id, argument, ignoreAbort, parameters);
    }
    // The answers (parsed as ddhost parses them) and the abort point of the
    // runs that follow.
    void script(const std::vector<const char*>& answers, int abortAfter = 0) {
        ddhost::RunScript s;
        for (const char* a : answers) s.answers.push_back(ddhost::parsePromptAnswer(a));
        s.abortAfter = abortAfter;
        host.setRunScript(std::move(s));
    }
    // These host values, and no others, copied to the device.
    void startWith(const std::vector<std::pair<const char*, CDDCommonVariant>>& values) {
        host.clearValues();
        for (const auto& [name, value] : values) set(name, value);
        host.copyValuesToDevice();
    }
    void set(const char* name, const CDDCommonVariant& value) { host.setValueByName(name, value); }
    const CDDCommonVariant* valueOf(const char* name) const { return host.value(host.variableId(name)); }
    const CDDCommonVariant* deviceValueOf(const char* name) const { return host.deviceValue(host.variableId(name)); }
};

}  // namespace methtest
