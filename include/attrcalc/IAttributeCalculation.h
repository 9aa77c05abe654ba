// The calculation object: the interface through which a host drives the
// module.  The order of the operations is the contract between host and
// module: a host compiled against this header calls them by their place in
// the table.  Lifecycle, requests, null answers, exceptions, ownership,
// texts and threads: see attrcalc/exports.h.
#pragma once

#include "ddlib/ddlib.h"
#include "attrcalc/IAttributeCalcHost.h"

// Made by GetAttributeCalculation and deleted by the host through the
// virtual destructor, which frees the module's definitions and calls nothing
// of the host.  Call order: Init, DefineObjects, requests, Exit, delete.
// Calls come from one thread at a time, for the whole module, not per
// calculation object (attrcalc/exports.h, "Threads").
//
// The eighteen CalculateAttributes operations behave alike: each fills the
// object it was given with its attributes, whatever its kind (the host
// chooses which operation it calls), and returns that same object; they are
// numbered by their place in the table.  `hostContext` is the host's own
// value for the request, handed back unchanged to every host operation that
// the request calls.
class IAttributeCalculation {
public:
    virtual ~IAttributeCalculation() = default;
    // Keeps `host` until Exit (never deleted by the module) and reads the
    // module's setting.  Called once, first.  A second call, with or without
    // Exit before it, replaces the host interface (null: none, as after
    // Exit) and reads the setting anew; the definitions stay, and
    // DefineObjects, once completed, does not define again, so the new
    // host's registry must hold the objects already.  Init and Exit are
    // called between requests, never from inside a host operation that this
    // calculation object called.
    virtual void Init(IAttributeCalcHost* host) = 0;
    // True, in every state.
    virtual bool IsAvailable() = 0;
    // Drops the host interface; requests from then on are answered as before
    // Init.  The definitions stay until the object is deleted.
    virtual void Exit() = 0;
    // Defines the 865 objects into the host's registry (addObject), then
    // registers each command transaction's request and reply variables and
    // the value-dependent relations.  Done once it completed; does nothing
    // without a host, once done, or while it runs.  One that ends early
    // releases what it made, and the next call defines again.
    virtual void DefineObjects() = 0;
    // Attribute requests: fill `object` and return it.  Unchanged for an
    // identifier outside 1 to 865, an object whose class is not its
    // identifier's kind, or before DefineObjects has completed; null for
    // null.  Only a request that completed leaves the object marked
    // available.  A null from the host ends the request (reported once): the
    // object is returned as it stands, marked not available; so is it when
    // an exception passes through to the host, also one of that report.
    virtual CDDObject* CalculateAttributes1(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes2(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes3(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes4(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes5(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes6(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes7(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes8(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes9(int hostContext, CDDObject* object) = 0;
    // The three validity requests (menus here, methods after
    // CalculateAttributes10, variables after CalculateAttributes15): whether
    // the object is valid now.  The rule is chosen by the identifier alone,
    // whatever the object's class; nothing of the object but its
    // definition's identifier (and name, for a report) is read.  False for
    // an identifier of another kind (reported unless negative), for null
    // (reported), before DefineObjects has completed, and when the host
    // answers null where an object is needed (reported).
    virtual bool CalculateMenuValidity(int hostContext, CDDObject* menu) = 0;
    virtual CDDObject* CalculateAttributes10(int hostContext, CDDObject* object) = 0;
    virtual bool CalculateMethodValidity(int hostContext, CDDObject* method) = 0;
    // Runs the method on a builtins object that it asks the host for
    // (IMethodBuiltins.h) and answers the run's result (-2: aborted).  The
    // method is chosen by the identifier alone, whatever the object's class;
    // the run reads the object's definition (its named parameters) only.  -1
    // when the method cannot run: not a method (reported unless the
    // identifier is negative), null (reported), before DefineObjects has
    // completed, no builtins object or input the method cannot use
    // (reported), a null from the host where an object is needed (reported).
    // `methodArgument` and `ignoreAbort` go to the run unchanged.
    virtual int ExecuteMethod(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort) = 0;
    virtual CDDObject* CalculateAttributes11(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes12(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes13(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes14(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes15(int hostContext, CDDObject* object) = 0;
    virtual bool CalculateVariableValidity(int hostContext, CDDObject* variable) = 0;
    virtual CDDObject* CalculateAttributes16(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes17(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes18(int hostContext, CDDObject* object) = 0;
};
