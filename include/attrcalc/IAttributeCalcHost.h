// Interfaces that a host gives the attribute calculation module.
#pragma once

#include "ddlib/ddlib.h"

class IMethodBuiltins;

// The host's object registry: it receives the defined objects and the
// registrations, and answers for instances and current values.  Owned by
// the host; the module asks for it anew before each use and never keeps or
// deletes it.
class IObjectRegistry {
public:
    virtual ~IObjectRegistry() = default;

    // Keeps a copy of the object; the caller deletes its own right after.
    virtual void addObject(CDDObject* object) = 0;
    // The variables that one command transaction sends / receives.  The
    // registry copies what it keeps; the caller deletes both arguments
    // right after the call.
    virtual void putRequestVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    virtual void putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    // The relations whose content depends on the item's value.
    virtual void putDependentRelations(CDDDefinition* item, CDDDefinitionSet* relations) = 0;
    // New objects, owned by the caller.
    virtual CDDBlock* getBlockInstance(int hostContext, CDDDefinition* block) = 0;
    virtual CDDCollection* getCollectionInstance(int hostContext, CDDDefinition* collection) = 0;
    virtual CDDObject* getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) = 0;
    // A new value, owned by the caller: the variable's current value.
    virtual CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) = 0;
};

// Where the module's error reports go.  The module reaches it through
// IAttributeCalcHost::getErrorLog, then reportError with the text; it uses
// nothing that comes back.  Owned by the host.
class IHostErrorLog {
public:
    virtual ~IHostErrorLog() = default;
    virtual void reportError(const CStrPP& text) = 0;
};

// The host interface that IAttributeCalculation::Init receives.  The module
// keeps the pointer until Exit and never deletes it.
class IAttributeCalcHost {
public:
    virtual ~IAttributeCalcHost() = default;

    // A new builtins object for one method run, owned by the method body,
    // which deletes it to end the run.
    virtual IMethodBuiltins* createMethodBuiltins(int hostContext) = 0;
    virtual IObjectRegistry* getObjectRegistry() = 0;
    virtual IHostErrorLog* getErrorLog() = 0;
};
