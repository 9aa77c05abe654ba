// The host's services for one method run.
#pragma once

#include "ddlib/ddlib.h"

class IAttributeCalcHost;

// Created by IAttributeCalcHost::createMethodBuiltins for one run; the
// method body owns it, and deleting it ends the run.  Names (of variables,
// commands and methods) and texts are passed as CStrPP by const reference.
// A `long` has 32-bit meaning.
class IMethodBuiltins {
public:
    virtual ~IMethodBuiltins() = default;

    // First call of a run.
    virtual void beginMethod(int hostContext, IAttributeCalcHost* host, const CDDDefinition& method,
                             int methodArgument) = 0;
    // Takes ownership of the collection of the method's locals when it
    // returns; a call that throws leaves the collection with the caller.
    virtual void putLocals(CVBCollection* locals) = 0;
    virtual int getResult() = 0;
    virtual void putResult(int result) = 0;
    virtual bool isAbortPending() = 0;
    virtual void processAbort(int reason) = 0;
    // Shows the text and waits for the user.
    virtual int acknowledge(const CStrPP& text, int flags) = 0;
    // Registers a method to run on abort.
    virtual bool addAbortMethod(const CStrPP& method) = 0;
    virtual bool assignFloat(const CStrPP& variable, float value) = 0;
    virtual float getFloatValue(const CStrPP& variable) = 0;
    // The user enters the variable's value; "%{0}" in the prompt stands for
    // the first item identifier of the array (which may be null).
    virtual int getDevVarValue(const CStrPP& prompt, const long* itemIds, const CStrPP& variable) = 0;
    virtual bool assignInt(const CStrPP& variable, int value) = 0;
    virtual long getIntValue(const CStrPP& variable) = 0;
    virtual bool assignLong(const CStrPP& variable, long value) = 0;
    virtual long getLongValue(const CStrPP& variable) = 0;
    virtual void abortMethod() = 0;
    virtual void putMessage(const CStrPP& text, int flags) = 0;
    virtual void saveValues() = 0;
    // Index of the chosen option, from 0; options are separated by ";".
    virtual long selectFromList(const CStrPP& prompt, int flags, const CStrPP& options) = 0;
    // The item identifier of a variable, for getDevVarValue.
    virtual long getVarId(const CStrPP& variable) = 0;
    virtual void readCommand(const CStrPP& command) = 0;
    virtual void writeCommand(const CStrPP& command) = 0;
};
