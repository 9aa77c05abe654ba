// The host's services for one method run.  Lifecycle, ownership, texts and
// threads: see attrcalc/exports.h.
#pragma once

#include "ddlib/ddlib.h"

class IAttributeCalcHost;

// Created by IAttributeCalcHost::createMethodBuiltins for one run; the
// method run owns it, and deleting it (through the virtual destructor) ends
// the run.  Names (of variables, commands and methods, as their definitions
// give them) and texts are passed as CStrPP by const reference, valid during
// the call.  A `long` has 32-bit meaning.
//
// A run, as ExecuteMethod makes it:
//   1. createMethodBuiltins(hostContext), then beginMethod;
//   2. the method's statements, calling the operations below.  Right before
//      each prompt (acknowledge, getDevVarValue, putMessage, selectFromList)
//      the run hands over its locals (putLocals).  After each prompt and
//      after getVarId, readCommand and writeCommand, and only there, it asks
//      isAbortPending; when that answers true and the run does not ignore
//      aborts, it calls processAbort(0) and the run is aborted.
//      abortMethod aborts the run at once, whatever ignoreAbort says;
//   3. an aborted run calls putResult(-2);
//   4. getResult, whose answer ExecuteMethod returns; then the builtins
//      object is deleted.
// The methods that a run registers with addAbortMethod are the host's to run
// (with ignoreAbort true); the module runs none of them itself.
//
// Exceptions: an int that an operation throws while the statements run
// aborts the run as above.  Any other exception, and anything thrown by
// beginMethod, putResult or getResult, passes to the host; the builtins
// object is deleted on the way.
class IMethodBuiltins {
public:
    virtual ~IMethodBuiltins() = default;

    // First call of a run: the host interface and the method's definition.
    virtual void beginMethod(int hostContext, IAttributeCalcHost* host, const CDDDefinition& method,
                             int methodArgument) = 0;
    // Takes ownership of the collection of the method's locals (each local's
    // name and current value) when it returns; a call that throws leaves the
    // collection with the caller.
    virtual void putLocals(CVBCollection* locals) = 0;
    virtual int getResult() = 0;
    virtual void putResult(int result) = 0;
    virtual bool isAbortPending() = 0;
    virtual void processAbort(int reason) = 0;
    // Shows the text (Windows-1252, several languages, see exports.h) and
    // waits for the user; 0 means the user did not confirm, 1 is OK.
    virtual int acknowledge(const CStrPP& text, int flags) = 0;
    // Registers a method to run on abort.
    virtual bool addAbortMethod(const CStrPP& method) = 0;
    virtual bool assignFloat(const CStrPP& variable, float value) = 0;
    virtual float getFloatValue(const CStrPP& variable) = 0;
    // The user enters the variable's value; "%{0}" in the prompt stands for
    // the first item identifier of the array (which may be null; valid
    // during the call).  Answers 0 when the user cancelled, otherwise not 0
    // (1), the value entered then being the variable's.
    virtual int getDevVarValue(const CStrPP& prompt, const long* itemIds, const CStrPP& variable) = 0;
    virtual bool assignInt(const CStrPP& variable, int value) = 0;
    virtual long getIntValue(const CStrPP& variable) = 0;
    virtual bool assignLong(const CStrPP& variable, long value) = 0;
    virtual long getLongValue(const CStrPP& variable) = 0;
    // The method's abort statement: the run ends aborted after the call.
    virtual void abortMethod() = 0;
    virtual void putMessage(const CStrPP& text, int flags) = 0;
    // Keeps the values assigned so far.
    virtual void saveValues() = 0;
    // Index of the chosen option, from 0; options are separated by ";".
    virtual long selectFromList(const CStrPP& prompt, int flags, const CStrPP& options) = 0;
    // The item identifier of a variable, for getDevVarValue.
    virtual long getVarId(const CStrPP& variable) = 0;
    virtual void readCommand(const CStrPP& command) = 0;
    virtual void writeCommand(const CStrPP& command) = 0;
};
