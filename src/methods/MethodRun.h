// The frame in which every method body runs, and the operations that a body's
// statements use.
//
// How a body is written
// ---------------------
// A body is a function of its statements, `void statements(CMethodRun& run)`,
// handed to runMethod by the method's run_<name> member (the DD_RUN macro at
// the end of this header writes that member; method_set_tab_entry, which
// takes a point index ahead of the five arguments, writes its own and hands
// runMethod a lambda that captures the index).  runMethod does what every run
// does around the statements:
//   - asks the host for the builtins object (a null one is reported and the
//     run answers -1 without a statement), calls beginMethod;
//   - runs the statements; an int thrown while they run (the abort check, the
//     method abort statement, or a builtin) ends them and sets the result -2
//     with putResult; any other exception passes to the caller;
//   - answers getResult, and deletes the builtins object on every path out,
//     exceptions of any type included.
// The statements call the builtins only through `run`:
//   - variables, commands and methods are named by their identifier
//     (ID_<function_name> of variables/ObjectIds.h); the run passes the name
//     of that object's definition;
//   - every operation that answers a value stores it in the run's result
//     variant and returns that variant; the statement reads it with the
//     accessor that it needs (getInt, getLong, getDouble, getBool);
//   - acknowledge, getDevVarValue, putMessage, selectFromList, getVarId,
//     readCommand and writeCommand, and no other operation, are followed by
//     the abort check (isAbortPending; when it answers true and the run does
//     not ignore aborts, processAbort(0) and the int 0 thrown); the value
//     that the call answered is stored before the check;
//   - abortMethod throws the int 0 at once, whatever ignoreAbort says;
//   - a float that a statement computes in double precision is narrowed with
//     ddlib::toFloat (beyond the float range an infinity, as IEEE gives).
// The method's locals are objects declared at the top of the statements, in
// the method's order of locals, each with the run and its name:
//     CIntLocal ret(run, "ret");
//     CFloatLocal fDiff(run, "fDiff");
//     CTextLocal<512> sz(run, "sz");
//     CLongArrayLocal<3> var_id(run, "var_id");
// Each starts at 0, 0.0, the empty text or zeroed elements.  Right before each
// prompt (acknowledge, getDevVarValue, putMessage, selectFromList), before
// even the prompt's texts are made, the run hands the builtins a new
// collection of every declared local with its current value (putLocals); a
// method without locals hands over an empty collection.  No other call hands
// over locals.  Bodies that share an algorithm share one function, with the
// objects and texts that differ as constant records; texts stand in
// methods/MethodTexts.h, statements that several families use in
// methods/SharedStatements.h.  A method's execute stub comes from its row of
// methods/method_table.def.
#pragma once

#include <memory>
#include <vector>

#include "core/AttributeCalculation.h"
#include "variables/ObjectIds.h"

// The five arguments with which a method's execute stub calls its body.
struct DDMethodCall {
    int hostContext;
    CDDObject* method;
    int methodArgument;
    bool ignoreAbort;
    IAttributeCalcHost* host;
};

class CMethodLocal;

// One run of one method: the builtins object, the result variant, the
// locals' values handed over before the prompts, and the operations that a
// body's statements call.
class CMethodRun {
public:
    CMethodRun(CAttributeCalculation& calculation, const DDMethodCall& call);
    ~CMethodRun();
    CMethodRun(const CMethodRun&) = delete;
    CMethodRun& operator=(const CMethodRun&) = delete;

    // Prompts: the locals are handed over first; each is followed by the
    // abort check.  acknowledge and getDevVarValue answer an int,
    // selectFromList a long.
    const CDDCommonVariant& acknowledge(const char* text);
    const CDDCommonVariant& getDevVarValue(const char* prompt, const long* itemIds, int variable);
    void putMessage(const char* text);
    const CDDCommonVariant& selectFromList(const char* prompt, const char* options);

    // Item identifier (a long) and commands, each followed by the abort check.
    const CDDCommonVariant& getVarId(int variable);
    void readCommand(int command);
    void writeCommand(int command);

    // Values: getIntValue and getLongValue answer a long, getFloatValue a
    // float, the assignments and addAbortMethod a bool.
    const CDDCommonVariant& getIntValue(int variable);
    const CDDCommonVariant& getLongValue(int variable);
    const CDDCommonVariant& getFloatValue(int variable);
    const CDDCommonVariant& assignInt(int variable, int value);
    const CDDCommonVariant& assignLong(int variable, long value);
    const CDDCommonVariant& assignFloat(int variable, float value);
    const CDDCommonVariant& addAbortMethod(int method);
    void saveValues();

    // The method abort statement: abortMethod, then the run ends (result -2).
    [[noreturn]] void abortMethod();

private:
    friend class CMethodLocal;
    template <class Statements>
    friend int runMethod(CAttributeCalculation& calculation, const DDMethodCall& call, Statements statements);

    // The frame's own steps, in the order runMethod takes them.
    bool begin();
    void endAborted();
    int finish();

    // The name of object `id`, made for one call.
    CStrPP nameOf(int id) const;
    void handOverLocals();
    void checkAbort();

    CAttributeCalculation& m_calculation;
    const DDMethodCall m_call;
    CDDCommonVariant m_result;
    // Declared before the builtins object so that the builtins object goes
    // first: the kept values of the locals are deleted after the run ends.
    CTempObjectList m_temps;
    std::unique_ptr<IMethodBuiltins> m_builtins;
    std::vector<const CMethodLocal*> m_locals;
};

// The frame: builtins object, beginMethod, the statements (an int thrown
// while they run ends them with putResult(-2)), getResult, deletion of the
// builtins object.
template <class Statements>
int runMethod(CAttributeCalculation& calculation, const DDMethodCall& call, Statements statements) {
    CMethodRun run(calculation, call);
    if (!run.begin()) return -1;
    try {
        statements(run);
    } catch (int) {
        run.endAborted();
    }
    return run.finish();
}

// Method locals ---------------------------------------------------------------------------
// A local of a method: declared in the statements with the run and its name,
// it joins the run's locals in the order of declaration.
class CMethodLocal {
public:
    CMethodLocal(const CMethodLocal&) = delete;
    CMethodLocal& operator=(const CMethodLocal&) = delete;
    const char* name() const { return m_name; }
    // A new value holding the local's current value, made with the
    // constructor of the local's type.
    virtual CDDCommonVariant* newValue() const = 0;

protected:
    CMethodLocal(CMethodRun& run, const char* name) : m_name(name) { run.m_locals.push_back(this); }
    ~CMethodLocal() = default;

private:
    const char* m_name;
};

// A local of one value of type T: CIntLocal (int) or CFloatLocal (float).
template <class T>
class CValueLocal : public CMethodLocal {
public:
    CValueLocal(CMethodRun& run, const char* name) : CMethodLocal(run, name) {}
    CValueLocal& operator=(T value) {
        m_value = value;
        return *this;
    }
    operator T() const { return m_value; }
    CDDCommonVariant* newValue() const override { return new CDDCommonVariant(m_value); }

private:
    T m_value{};
};

using CIntLocal = CValueLocal<int>;
using CFloatLocal = CValueLocal<float>;

// A text buffer of Size single-byte characters.  An assigned text that does
// not fit is cut to Size - 1 characters.
template <int Size>
class CTextLocal : public CMethodLocal {
public:
    CTextLocal(CMethodRun& run, const char* name) : CMethodLocal(run, name) {}
    CTextLocal& operator=(const char* text) {
        int n = 0;
        for (; n < Size - 1 && text[n] != '\0'; ++n) m_text[n] = text[n];
        m_text[n] = '\0';
        return *this;
    }
    const char* text() const { return m_text; }
    CDDCommonVariant* newValue() const override { return new CDDCommonVariant(static_cast<const char*>(m_text)); }

private:
    char m_text[Size] = {};
};

// An array of Count long item identifiers.
template <int Count>
class CLongArrayLocal : public CMethodLocal {
public:
    CLongArrayLocal(CMethodRun& run, const char* name) : CMethodLocal(run, name) {}
    long& operator[](int i) { return m_values[i]; }
    const long* data() const { return m_values; }
    CDDCommonVariant* newValue() const override { return new CDDCommonVariant(m_values, Count); }

private:
    long m_values[Count] = {};
};

// The run_<name> member of a method whose statements are the function
// `statements`.
#define DD_RUN(fn, statements)                                                                               \
    int CAttributeCalculation::run_##fn(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort, \
                                        IAttributeCalcHost* host) {                                            \
        return runMethod(*this, DDMethodCall{hostContext, method, methodArgument, ignoreAbort, host}, statements); \
    }
