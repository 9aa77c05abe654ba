// Interfaces that a host gives the attribute calculation module.  The host
// implements them; the module calls them on the thread of the request that
// it runs.  Lifecycle, null answers, exceptions, ownership and texts: see
// attrcalc/exports.h.
#pragma once

#include "ddlib/ddlib.h"

class IMethodBuiltins;

// The host's object registry: it receives the defined objects and the
// registrations, and answers for instances and current values.  Owned by
// the host; the module asks for it anew before each use and never keeps or
// deletes it.  An exception that an operation throws passes through the
// module to the host.
class IObjectRegistry {
public:
    virtual ~IObjectRegistry() = default;

    // Keeps a copy of the object; the caller deletes its own right after.
    // Called once per object by DefineObjects, and again for each object
    // when DefineObjects runs again after one that ended early: the new
    // object then replaces the one kept.
    virtual void addObject(CDDObject* object) = 0;
    // The variables that one command transaction sends / receives.  The
    // registry copies what it keeps; the caller deletes both arguments
    // right after the call.
    virtual void putRequestVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    virtual void putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    // The relations whose content depends on the item's value.  Both
    // arguments stay the caller's.
    virtual void putDependentRelations(CDDDefinition* item, CDDDefinitionSet* relations) = 0;
    // Instances and members: new objects, owned by the caller, which deletes
    // them before its request returns.  The definitions and the collection
    // passed in stay the caller's.  A null answer ends the request
    // (attrcalc/exports.h, "What the host answers").
    //
    // An instance is an object of the registry whose attributes the host has
    // had calculated: typically a copy of the registered object on which the
    // host calls a CalculateAttributes operation with the same hostContext,
    // a request nested in the one that asks.
    // - getBlockInstance: the module reads nothing of the block itself; it
    //   copies the whole instance into the command's block attribute
    //   (CDDCommand::putBlock).  A plain copy of the registered block is
    //   answered without an error, but the command's block then has no type
    //   and no number.
    // - getCollectionInstance: the instance must carry its member set
    //   (getMemberSet), as a calculated collection does: every member with
    //   its name, definition, description and help.  The module reads the
    //   member of the name it needs (its description and help become a menu
    //   item's texts) and passes the instance to getCollectionMember, which
    //   finds that member in it.  A plain copy of the registered collection
    //   is not enough: it has no member set, so the menu items get no texts,
    //   and getCollectionMember finds no member in it; answering null then
    //   ends the request (":   0,  0 : the host answered no collection
    //   member").
    // - getCollectionMember: a new object for the variable that the member
    //   of that name in the given instance stands for, typically a copy of
    //   the registered variable whose definition the member holds.  The
    //   module reads only its definition (getDefinition): it puts that
    //   definition on menu items, unit relations and their reread sets, and
    //   asks getCurrentValue for its value.  The object's attributes are not
    //   read; they need not be calculated.  For a member that stands for no
    //   variable (one whose definition() is null), answer a new object whose
    //   getDefinition() answers null (an object of a class of the host's
    //   that overrides getDefinition): the module leaves out what it would
    //   have set with the definition, without a report.  A null answer is a
    //   member missing: it ends the request.
    // A nested request that the host makes here must hold what the host
    // creates in owners (std::unique_ptr) until it hands the object over:
    // an exception that passes through the nested request, for example from
    // one of the host's own operations, then frees it on its way to the
    // module and on through the module to the host.
    virtual CDDBlock* getBlockInstance(int hostContext, CDDDefinition* block) = 0;
    virtual CDDCollection* getCollectionInstance(int hostContext, CDDDefinition* collection) = 0;
    virtual CDDObject* getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) = 0;
    // A new value, owned by the caller: the variable's current value, of any
    // kind (the module compares it with the object library's operators, or
    // uses its text).  Asked anew for every use; the module keeps no value
    // between calls.  A null answer ends the request.
    virtual CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) = 0;
};

// Where the module's error reports go.  The module reaches it through
// IAttributeCalcHost::getErrorLog, then reportError with the text (Windows-
// 1252, beginning with ":   0,  0 : "); it uses nothing that comes back.
// Owned by the host.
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

    // A new builtins object for one method run, owned by the run, which
    // deletes it to end the run, before ExecuteMethod returns.  Null: the
    // run is reported and answers -1.
    virtual IMethodBuiltins* createMethodBuiltins(int hostContext) = 0;
    // Null ends the request (attrcalc/exports.h, "What the host answers").
    virtual IObjectRegistry* getObjectRegistry() = 0;
    // Null: the report is dropped.
    virtual IHostErrorLog* getErrorLog() = 0;
};
