// Member lookups, relation builders and the registration of dependent
// relations when a host call throws or an allocation fails, at every point
// in turn: the failure passes to the caller, and everything allocated on
// the way (collection instances, member objects, values, sets) is freed.
#include <gtest/gtest.h>

#include "FailingAllocator.h"

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "RelationTestHost.h"
#include "variables/ObjectIds.h"

using failing_allocator::failAllocation;
using failing_allocator::failNoAllocation;

namespace {

using reltest::Defined;
using reltest::TrackedCollection;
using reltest::TrackedMember;

struct HostFault : std::runtime_error {
    HostFault() : std::runtime_error("host fault") {}
};

// One task on a defined module.
using Work = std::function<void(Defined&)>;

void lookUp(Defined& d) {
    CTempObjectList temps;
    d.calc.lookupMember(0, temps, ID_profil_par, "std_V3H0");
    d.calc.lookupMember(0, temps, ID_func1_blank, "actual_mode");
}

void putTexts(Defined& d) {
    CDDMenuItem item;
    d.calc.putMemberTexts(0, item, ID_profil_par, "std_V0H0");
}

Work build(long id) {
    return [id](Defined& d) {
        auto object = d.copyOf<CDDObject>(id);
        d.calc.CalculateAttributes(0, object.get());
    };
}

struct Scenario {
    const char* name;
    Work work;
};

// The member lookups, and relations with many lookups and reads: the
// longest decision of 815, 821's ten-entry reread set, 822 in level
// simulation.
const Scenario kScenarios[] = {
    {"lookupMember", lookUp},
    {"putMemberTexts", putTexts},
    {"UNIT_RELATION_V0H0", build(ID_UNIT_RELATION_V0H0)},
    {"UNIT_RELATION_others", build(ID_UNIT_RELATION_others)},
    {"TB_SIMULATION_MODE_UNIT", build(ID_TB_SIMULATION_MODE_UNIT)},
};

void setValues(Defined& d) {
    d.set(ID_trans1_calibration_type, CDDCommonVariant(4));
    d.set(ID_trans1_lin_type, CDDCommonVariant(0));
    d.set(ID_trans1_simulation_mode_V9H6, CDDCommonVariant(2));
}

// Runs `work` with failure point 1, 2, ... armed by `arm` (and disarmed
// after the run) until a run goes through; after every run nothing that it
// allocated may be left, registry objects included.  Returns the number of
// runs that failed with `Failure`.
template <class Failure>
int failEachPointInTurn(const std::function<void(long)>& arm, const std::function<void()>& disarm,
                        const std::function<void()>& work) {
    work();  // settles lazy initialisations and the host's own buffers
    for (long n = 1;; ++n) {
        const long live = failing_allocator::live();
        bool failed = false;
        arm(n);
        try {
            work();
        } catch (const Failure&) {
            failed = true;
        }
        disarm();
        EXPECT_EQ(TrackedCollection::s_alive, 0) << "point " << n;
        EXPECT_EQ(TrackedMember::s_alive, 0) << "point " << n;
        EXPECT_EQ(failing_allocator::live(), live) << "failing at point " << n << " leaves memory behind";
        if (!failed) return static_cast<int>(n - 1);
        if (n == 100000) {
            ADD_FAILURE() << "no run goes through";
            return static_cast<int>(n);
        }
    }
}

TEST(RelationFaults, AHostCallThatThrowsLeavesNothingBehind) {
    Defined d;
    setValues(d);
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        int calls = 0;
        const int faults = failEachPointInTurn<HostFault>(
            [&](long n) {
                calls = 0;
                d.host.setCallHook([&calls, n](const std::string&) {
                    if (++calls == n) throw HostFault();
                });
            },
            [&] { d.host.setCallHook(nullptr); },
            [&] {
                d.host.contexts.clear();
                scenario.work(d);
            });
        EXPECT_GE(faults, 2);
    }
}

TEST(RelationFaults, AnAllocationThatFailsLeavesNothingBehind) {
    Defined d;
    setValues(d);
    std::vector<Scenario> scenarios(std::begin(kScenarios), std::end(kScenarios));
    scenarios.push_back({"profil_par", build(ID_profil_par)});
    scenarios.push_back({"phys_pa_set_unit_to_bus_func1", build(ID_phys_pa_set_unit_to_bus_func1)});
    scenarios.push_back({"AI_1_OUT_SCALE_UNIT", build(ID_AI_1_OUT_SCALE_UNIT)});
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        const int failures = failEachPointInTurn<std::bad_alloc>(failAllocation, failNoAllocation, [&] {
            d.host.contexts.clear();
            scenario.work(d);
        });
        EXPECT_GT(failures, 5);
    }
}

// A registry that keeps nothing of the registrations and fails the n-th.
class FailingRegistrationHost : public reltest::MemberHost {
public:
    void putDependentRelations(CDDDefinition* item, CDDDefinitionSet* relations) override {
        if (++calls == failAt) throw HostFault();
        EXPECT_NE(item, nullptr);
        EXPECT_NE(relations, nullptr);
    }
    int calls = 0;
    int failAt = 0;
};

TEST(RelationFaults, ARegistrationThatThrowsEndsTheRegistrationWithoutLeaks) {
    DefinedModule<FailingRegistrationHost> d;
    for (int failAt : {1, 3, 4, 200, 346}) {
        SCOPED_TRACE(failAt);
        d.host.calls = 0;
        d.host.failAt = failAt;
        const long live = failing_allocator::live();
        EXPECT_THROW(d.calc.registerDependentRelations(), HostFault);
        EXPECT_EQ(d.host.calls, failAt);  // nothing after the failing item
        EXPECT_EQ(failing_allocator::live(), live);
    }

    d.host.failAt = 0;
    const int failures = failEachPointInTurn<std::bad_alloc>(failAllocation, failNoAllocation,
                                                             [&] { d.calc.registerDependentRelations(); });
    EXPECT_GE(failures, 346);
}

}  // namespace
