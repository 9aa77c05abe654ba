// Method runs on the reference host: the user's scripted part (answers to
// prompts, aborts), the record of every builtins operation that a method body
// calls, and the report of one run.
//
// The reference host's builtins object for one run (RefHost::
// createMethodBuiltins) works on two stores of values:
//  - the host values, the store that current values come from (unset reads
//    as the int 0); get...Value reads them, assign... writes them;
//  - the device, a second store of the host's (RefHost::deviceValue);
//    readCommand copies the command's reply variables from the device to the
//    host values, writeCommand its request variables from the host values to
//    the device, as the module registered them (putRequestVariables,
//    putReplyVariables).  An unset device value reads as the int 0 too.
// Prompts take the run's answers in order (RunScript).  A name that is not
// the name of a registered object of the right kind (variable, command or
// method) is an error of the module's (std::invalid_argument).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ddlib/ddlib.h"

class IAttributeCalculation;

namespace ddhost {

class RefHost;

// A scripted answer that does not fit the prompt that takes it (a cancel or
// a value that is not an int for acknowledge or selectFromList), or one that
// cannot be read.
class AnswerError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The user's answer to one prompt: a value, or the cancel of an entry.
struct PromptAnswer {
    bool cancel = false;
    CDDCommonVariant value{};  // unless cancel
    std::string literal{};  // as the user wrote it
};

// "cancel", or a value literal as --set reads it (ValueLiteral.h); throws
// AnswerError for a literal that cannot be read.
PromptAnswer parsePromptAnswer(std::string_view text);

// What the user does during one run; every run starts from the beginning.
//  - acknowledge returns the next answer, which must be an int (1 means OK);
//    with no answer left the user confirms: 1.
//  - selectFromList returns the next answer, which must be an int, as the
//    chosen index (also one outside the options); with none left: 0.
//  - getDevVarValue takes the next answer: a cancel stores nothing and
//    returns 0, a value becomes the variable's host value and returns 1;
//    with none left the user confirms the value as it is: 1.
//  - putMessage takes no answer.  A cancel makes no abort pending.
//  - isAbortPending answers true from its abortAfter-th call on (counted
//    also when the run ignores aborts); 0 means never.
struct RunScript {
    std::vector<PromptAnswer> answers;
    int abortAfter = 0;
};

// One builtins operation as the body called it, with what it answered.
// Names and texts are the module's bytes (Windows-1252).
struct BuiltinCall {
    std::string op;  // the operation's name; "end" for the deletion
    std::optional<CStrPP> variable{}, command{}, method{}, text{}, options{};
    // getDevVarValue: the item identifiers that it read (as many as the
    // highest "%{n}" of the prompt asks for), nothing when the body passed
    // a null array.
    bool hasItems = false;
    std::optional<std::vector<long>> items{};
    std::optional<CDDCommonVariant> value{};  // the value that assign... got
    std::optional<int> code{};  // the int argument of putResult, processAbort, acknowledge, putMessage, selectFromList
    std::optional<int> argument{};  // beginMethod's method argument
    std::optional<std::vector<std::pair<CStrPP, CDDCommonVariant>>> locals{};  // putLocals
    std::optional<CDDCommonVariant> returned{};  // what an operation with a result answered
};

// A value written to one variable: the last value, in order of first write.
using WrittenValues = std::vector<std::pair<CStrPP, CDDCommonVariant>>;

// What the builtins objects of a host were asked and what they changed,
// since the host's transcript was last cleared.
struct RunTranscript {
    std::vector<BuiltinCall> calls;
    WrittenValues assigned;  // host values written during the runs (assignments, entries, read commands)
    WrittenValues device;  // device values written by write commands
    std::vector<CStrPP> abortMethods;  // registered with addAbortMethod (not run)
};

// One method run: ExecuteMethod's answer, the transcript of the run and the
// errors that the module reported during it.
struct MethodRunReport {
    CDDDefinition method;
    int result = 0;
    RunTranscript transcript;
    std::vector<CStrPP> errors;
};

// Runs registered method `id` through ExecuteMethod (with a copy of the
// registered method object, whose definition carries `parameters` as its
// named parameters, in order) on a cleared transcript.  Whatever the run
// throws passes to the caller.
MethodRunReport executeMethod(RefHost& host, IAttributeCalculation& calculation, int hostContext, long id,
                              int methodArgument, bool ignoreAbort,
                              const std::vector<CDDNamedVariant>& parameters = {});

// The number of item identifiers that a getDevVarValue prompt reads: one
// more than the highest n of its "%{n}" placeholders (n of up to nine
// digits), none without a placeholder.
int itemIdsAskedFor(std::string_view prompt);

}  // namespace ddhost
