// The calculation object: the interface through which a host drives the
// module.  The order of the operations is the contract between host and
// module.
#pragma once

#include "ddlib/ddlib.h"
#include "attrcalc/IAttributeCalcHost.h"

// The eighteen CalculateAttributes operations behave alike: each answers the
// attributes of any object (the host chooses which one it calls); they are
// numbered by their place in the table.
class IAttributeCalculation {
public:
    virtual ~IAttributeCalculation() = default;
    virtual void Init(IAttributeCalcHost* host) = 0;
    virtual bool IsAvailable() = 0;
    virtual void Exit() = 0;
    virtual void DefineObjects() = 0;
    virtual CDDObject* CalculateAttributes1(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes2(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes3(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes4(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes5(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes6(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes7(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes8(int hostContext, CDDObject* object) = 0;
    virtual CDDObject* CalculateAttributes9(int hostContext, CDDObject* object) = 0;
    virtual bool CalculateMenuValidity(int hostContext, CDDObject* menu) = 0;
    virtual CDDObject* CalculateAttributes10(int hostContext, CDDObject* object) = 0;
    virtual bool CalculateMethodValidity(int hostContext, CDDObject* method) = 0;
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
