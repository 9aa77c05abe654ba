// An in-process calculation object for host tests: every attribute request
// goes to one function that the test chooses.
#pragma once

#include <functional>
#include <vector>

#include "attrcalc/IAttributeCalculation.h"

namespace hosttest {

class TestCalculation : public IAttributeCalculation {
public:
    // By default: record the context, mark the attributes available.
    std::function<CDDObject*(int, CDDObject*)> onCalculate = [this](int context, CDDObject* object) {
        contexts.push_back(context);
        object->putAttributesAvailable(true);
        return object;
    };
    std::vector<int> contexts;

    void Init(IAttributeCalcHost*) override {}
    bool IsAvailable() override { return true; }
    void Exit() override {}
    void DefineObjects() override {}
#define HOSTTEST_CALC(n) \
    CDDObject* CalculateAttributes##n(int c, CDDObject* o) override { return onCalculate(c, o); }
    HOSTTEST_CALC(1) HOSTTEST_CALC(2) HOSTTEST_CALC(3) HOSTTEST_CALC(4) HOSTTEST_CALC(5) HOSTTEST_CALC(6)
    HOSTTEST_CALC(7) HOSTTEST_CALC(8) HOSTTEST_CALC(9) HOSTTEST_CALC(10) HOSTTEST_CALC(11) HOSTTEST_CALC(12)
    HOSTTEST_CALC(13) HOSTTEST_CALC(14) HOSTTEST_CALC(15) HOSTTEST_CALC(16) HOSTTEST_CALC(17) HOSTTEST_CALC(18)
#undef HOSTTEST_CALC
    bool CalculateMenuValidity(int, CDDObject*) override { return true; }
    bool CalculateMethodValidity(int, CDDObject*) override { return true; }
    int ExecuteMethod(int, CDDObject*, int, bool) override { return -1; }
    bool CalculateVariableValidity(int, CDDObject*) override { return true; }
};

}  // namespace hosttest
