// Faults placed at every point in turn: a host call that throws, a host
// call that answers null where an object is needed (its report delivered,
// or failing: the error log throwing, its reportError throwing, the
// allocation of the report's text failing), and an allocation that fails,
// at each point of a whole definition pass, of every object's
// attribute request and of every validity request.  After each fault
// nothing that the request allocated is left (allocations counted; the
// sanitizer build's leak check sees the rest), the request ended as decided
// (the exception passed to the host, or the null reported once and answered
// as for an unknown object), an attribute request's object is not marked
// available, and the next request answers as a clean one.  Attribute
// requests are also swept on an object that a clean request has built
// before, as a host may hand the same object again: the fault leaves it not
// available, and a clean request on it afterwards builds it as on a fresh
// one.  A null whose report fails ends the request all the same: the
// report's exception passes to the host, and the object is not available.
//
// Every host call of every request gets its fault.  So does every
// allocation, except in the largest requests (more than 300 allocations:
// the menus and unit relations with member items, whose collection
// instances are built again and again, and the output unit), where the
// first 60, the last 60 and 60 spread between do, and in the definition pass
// (some 20000), where the first, the last and a spread of 1000 each do; a
// few representative large requests get every one.  On an object built
// before, every host call gets its fault, and every fourth allocation of
// those chosen.  Each sweep prints its counts.
#include <gtest/gtest.h>

#include "FailingAllocator.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "AttributeOperations.h"
#include "DefinedModule.h"
#include "FaultHost.h"
#include "core/AttributeCalculation.h"
#include "ddhost/Render.h"
#include "variables/ObjectIds.h"

namespace {

using faulttest::FaultHost;
using faulttest::HostFault;
using Fault = FaultHost::Fault;

enum class Injected {
    HOST_THROWS,
    HOST_ANSWERS_NULL,
    ALLOCATION_FAILS,
    // A null answer whose report fails:
    NULL_LOG_THROWS,          // the host's getErrorLog throws
    NULL_REPORT_THROWS,       // the error log's reportError throws
    NULL_REPORT_ALLOC_FAILS,  // the allocation of the report's text fails
};

std::string nameOf(Injected injected) {
    switch (injected) {
    case Injected::HOST_THROWS: return "HostThrows";
    case Injected::HOST_ANSWERS_NULL: return "HostAnswersNull";
    case Injected::ALLOCATION_FAILS: return "AllocationFails";
    case Injected::NULL_LOG_THROWS: return "NullAndErrorLogThrows";
    case Injected::NULL_REPORT_THROWS: return "NullAndReportThrows";
    case Injected::NULL_REPORT_ALLOC_FAILS: return "NullAndReportAllocationFails";
    }
    return "?";
}

void PrintTo(Injected injected, std::ostream* os) { *os << nameOf(injected); }

// Places one fault of a kind: point n (from 1) of what runs between arm()
// and disarm() fails; at 0 the points are only counted.  points() is the
// number counted in the last armed stretch.
class Injector {
public:
    Injector(Injected injected, FaultHost& host) : m_injected(injected), m_host(&host) {}

    void arm(long n) {
        switch (m_injected) {
        case Injected::HOST_THROWS: m_host->arm(Fault::THROW, n); break;
        case Injected::HOST_ANSWERS_NULL: m_host->arm(Fault::NULL_ANSWER, n); break;
        case Injected::ALLOCATION_FAILS:
            m_made = failing_allocator::made();
            failing_allocator::failAllocation(n);
            break;
        case Injected::NULL_LOG_THROWS:
            m_host->report = FaultHost::Report::LOG_THROWS;
            m_host->arm(Fault::NULL_ANSWER, n);
            break;
        case Injected::NULL_REPORT_THROWS:
            m_host->report = FaultHost::Report::REPORT_THROWS;
            m_host->arm(Fault::NULL_ANSWER, n);
            break;
        case Injected::NULL_REPORT_ALLOC_FAILS:
            // The first allocation after the null is the report's text.
            m_host->onNull = [] { failing_allocator::failAllocation(1); };
            m_host->arm(Fault::NULL_ANSWER, n);
            break;
        }
    }
    void disarm() {
        if (m_injected == Injected::ALLOCATION_FAILS) {
            failing_allocator::failNoAllocation();
            m_points = failing_allocator::made() - m_made;
        } else {
            m_host->disarm();
            m_host->report = FaultHost::Report::DELIVERED;
            m_host->onNull = nullptr;
            failing_allocator::failNoAllocation();
            m_points = m_host->counted();
        }
    }
    long points() const { return m_points; }

private:
    Injected m_injected;
    FaultHost* m_host;
    long m_made = 0;
    long m_points = 0;
};

// The points of a stretch with `points` of them at which a fault is placed:
// all of them when there are no more than `upTo`; otherwise the first
// `spread`, about `spread` spread evenly over the points between and the
// last `spread`.
std::vector<long> choosePoints(long points, long upTo, long spread) {
    std::vector<long> chosen;
    if (points <= upTo || points <= 3 * spread) {
        for (long n = 1; n <= points; ++n) chosen.push_back(n);
        return chosen;
    }
    const long stride = std::max(1L, (points - 2 * spread) / spread);
    for (long n = 1; n <= spread; ++n) chosen.push_back(n);
    for (long n = spread + stride; n <= points - spread; n += stride) chosen.push_back(n);
    for (long n = std::max(chosen.back() + 1, points - spread + 1); n <= points; ++n) chosen.push_back(n);
    return chosen;
}

// Every point.
std::vector<long> everyPoint(long points) { return choosePoints(points, points, 0); }

// What one run of a request did.
struct Outcome {
    bool hostFault = false;  // a HostFault passed through the module
    bool badAlloc = false;   // a std::bad_alloc passed through the module
    std::string answer;      // what it answered, as text, when nothing passed
    bool available = false;  // whether the object of an attribute request is marked available
    std::string again;       // with an object built before: a clean request's answer on it afterwards
};

// What a sweep did, printed for the record.
struct Totals {
    long requests = 0;  // requests swept
    long points = 0;    // points that a fault could be placed at
    long faults = 0;    // runs with a fault placed
    long again = 0;     // of them, on an object built before
    void add(const Totals& other) {
        requests += other.requests;
        points += other.points;
        faults += other.faults;
        again += other.again;
    }
    void print(const char* what, Injected injected) const {
        std::printf("%s, %s: %ld requests, %ld points, %ld faults placed (%ld on objects built before)\n", what,
                    nameOf(injected).c_str(), requests, points, faults, again);
    }
};

// Checks one run in which the fault was placed: the request ended as
// decided for the fault.
void expectEndedAsDecided(Injected injected, const Outcome& outcome, const FaultHost& host, long reportsBefore,
                          const std::string& notAnswered) {
    switch (injected) {
    case Injected::HOST_THROWS:
    case Injected::NULL_LOG_THROWS:
    case Injected::NULL_REPORT_THROWS:
        EXPECT_TRUE(outcome.hostFault) << "the host's exception does not reach the host";
        EXPECT_EQ(host.reports, reportsBefore) << "an exception is not reported";
        break;
    case Injected::ALLOCATION_FAILS:
    case Injected::NULL_REPORT_ALLOC_FAILS:
        EXPECT_TRUE(outcome.badAlloc) << "the failed allocation does not reach the host";
        EXPECT_EQ(host.reports, reportsBefore) << "an exception is not reported";
        break;
    case Injected::HOST_ANSWERS_NULL: {
        EXPECT_FALSE(outcome.hostFault || outcome.badAlloc);
        const std::string report = FaultHost::reportFor(host.placedAt());
        EXPECT_EQ(host.reports, reportsBefore + (report.empty() ? 0 : 1)) << host.placedAt();
        if (!report.empty()) {
            EXPECT_EQ(host.lastReport, report);
        }
        if (!notAnswered.empty()) {
            EXPECT_EQ(outcome.answer, notAnswered);
        }
        break;
    }
    }
}

// ---------------------------------------------------------------------------
// Requests on a defined module

// Values that lead the conditions into their longer paths: the table in use
// with every point, a dry calibration, a simulation, the fail-safe default
// and the measured value selected.
struct Defined : DefinedModule<FaultHost> {
    Defined() {
        host.setValue(ID_trans1_lin_type, CDDCommonVariant(240));
        host.setValue(ID_trans1_tab_coordinate_number_loc, CDDCommonVariant(31));
        host.setValue(ID_trans1_calibration_type, CDDCommonVariant(2));
        host.setValue(ID_trans1_simulation_mode_V9H6, CDDCommonVariant(2));
        host.setValue(ID_func1_AI_FSafeType, CDDCommonVariant(0));
        host.setValue(ID_phys_pa_select_v0h0, CDDCommonVariant(0));
    }
};

// One request of the host on a fresh copy of object `id`.
struct Request {
    long id;
    bool validity;  // its validity, or else its attributes
};

// With `again`, the copy is one that a clean attribute request has built
// before; a clean request on it after the run tells how it stands.
Outcome run(Defined& d, const Request& request, Injector* injector, long n, bool again = false) {
    std::unique_ptr<CDDObject> object(d.host.object(request.id)->clone());
    if (again) d.calc.CalculateAttributes(0, object.get());
    Outcome outcome;
    CDDObject* answered = nullptr;
    bool valid = false;
    if (injector) injector->arm(n);
    try {
        if (!request.validity) {
            answered = d.calc.CalculateAttributes(0, object.get());
        } else {
            valid = askValidity(d.calc, object.get());
        }
    } catch (const HostFault&) {
        outcome.hostFault = true;
    } catch (const std::bad_alloc&) {
        outcome.badAlloc = true;
    }
    if (injector) injector->disarm();
    outcome.available = object->getAttributesAvailable();
    if (again) {
        d.calc.CalculateAttributes(0, object.get());
        outcome.again = ddhost::objectJson(*object).dump();
    }
    if (outcome.hostFault || outcome.badAlloc) return outcome;
    if (request.validity)
        outcome.answer = valid ? "valid" : "not valid";
    else
        outcome.answer = answered == object.get() ? ddhost::objectJson(*object).dump() : "another object";
    return outcome;
}

// Places the fault at each chosen point of the request in turn, then one
// point past the last, where the run must go through as a clean one does.
Totals sweep(Defined& d, Injected injected, const Request& request, bool all) {
    const std::string clean = run(d, request, nullptr, 0).answer;
    Injector injector(injected, d.host);
    run(d, request, &injector, 0);
    const long points = injector.points();

    std::vector<long> chosen = all ? everyPoint(points) : choosePoints(points, 300, 60);
    chosen.push_back(points + 1);
    Totals totals{1, points, 0, 0};
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const long n = chosen[i];
        // On an object built before too: the attribute requests, at every
        // host call and at every fourth allocation chosen.
        const bool alsoAgain = !request.validity && (injected != Injected::ALLOCATION_FAILS || i % 4 == 0);
        bool placed = false;
        for (const bool again : {false, true}) {
            if (again && (!placed || !alsoAgain)) continue;
            const long live = failing_allocator::live();
            const long reports = d.host.reports;
            {
                const Outcome outcome = run(d, request, &injector, n, again);
                // A request on an object built before may allocate less (a
                // text that fits where the earlier one stood): its points
                // are its own.
                placed = injected == Injected::ALLOCATION_FAILS ? outcome.badAlloc : d.host.placed();
                if (!again) {
                    EXPECT_EQ(placed, n <= points) << "point " << n << " of " << points;
                }
                if (!placed) {
                    EXPECT_EQ(outcome.answer, clean) << "a run without a fault";
                    EXPECT_TRUE(request.validity || outcome.available) << "a run without a fault";
                } else {
                    // A null ends the request as for an unknown object: the
                    // object as it stands, or not valid.  Only a request that
                    // completed leaves its object marked available.
                    expectEndedAsDecided(injected, outcome, d.host, reports, request.validity ? "not valid" : "");
                    EXPECT_NE(outcome.answer, "another object");
                    EXPECT_FALSE(outcome.available) << (again ? "on an object built before" : "");
                }
                if (again) {
                    EXPECT_EQ(outcome.again, clean) << "a clean request on the object after point " << n;
                }
            }
            EXPECT_EQ(failing_allocator::live(), live) << "point " << n << " leaves allocations behind";
            if (placed) {
                ++totals.faults;
                if (again) ++totals.again;
            }
            if (::testing::Test::HasFailure()) break;
        }
        if (n > points) break;
        EXPECT_EQ(run(d, request, nullptr, 0).answer, clean) << "the request after point " << n;
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "object " << request.id << ", point " << n << " (" << d.host.placedAt() << ")";
            break;
        }
    }
    return totals;
}

// Large requests whose every allocation gets its fault: member lookups with
// reads (a unit relation), member items (a menu tab) and the largest
// collection.  The allocations of the other large requests are swept in
// part (choosePoints), among them the output unit's 542 enumerators.
bool representative(long id) { return id == ID_UNIT_RELATION_V0H0 || id == ID_Tab_m_QN_v0 || id == ID_profil_par; }

class FaultSweep : public ::testing::TestWithParam<Injected> {
protected:
    // Sweeps the requests of every object whose kind `which` accepts.  Host
    // calls are few: each of them gets its fault.
    void sweepObjects(const char* what, bool validity, const std::function<bool(enumDDObjectKind)>& which) {
        Defined d;
        Totals totals;
        for (long id = 1; id <= DD_OBJECT_COUNT && !HasFailure(); ++id) {
            if (!which(kObjectTable[id].kind)) continue;
            SCOPED_TRACE(kObjectTable[id].name);
            const bool all = GetParam() != Injected::ALLOCATION_FAILS || representative(id);
            totals.add(sweep(d, GetParam(), {id, validity}, all));
        }
        totals.print(what, GetParam());
    }
};

bool hasValidity(enumDDObjectKind kind) {
    return kind == DD_KIND_VARIABLE || kind == DD_KIND_MENU || kind == DD_KIND_METHOD;
}

TEST_P(FaultSweep, AttributesOfEveryVariable) {
    sweepObjects("attributes of the variables", false, [](enumDDObjectKind k) { return k == DD_KIND_VARIABLE; });
}

TEST_P(FaultSweep, AttributesOfEveryCommand) {
    sweepObjects("attributes of the commands", false, [](enumDDObjectKind k) { return k == DD_KIND_COMMAND; });
}

TEST_P(FaultSweep, AttributesOfEveryMenu) {
    sweepObjects("attributes of the menus", false, [](enumDDObjectKind k) { return k == DD_KIND_MENU; });
}

TEST_P(FaultSweep, AttributesOfEveryOtherObject) {
    sweepObjects("attributes of the methods, relations, collections and blocks", false, [](enumDDObjectKind k) {
        return k != DD_KIND_VARIABLE && k != DD_KIND_COMMAND && k != DD_KIND_MENU;
    });
}

TEST_P(FaultSweep, EveryValidity) { sweepObjects("validities", true, hasValidity); }

// A host that keeps answering null once it has begun to, at every object it
// is asked for from the first call of an operation on (the registry, the
// current values, the instances, the members): every request ends at the
// first null with one report, whatever requests the host made of the
// module while it answered, and no attribute request leaves its object
// marked available, on a fresh object or on one built before.
TEST(KeptNull, EveryRequestEndsAtTheFirstNullWithOneReport) {
    Defined d;
    long requests = 0;
    long ended = 0;
    for (const char* operation :
         {"getObjectRegistry", "getCurrentValue", "getBlockInstance", "getCollectionInstance", "getCollectionMember"}) {
        SCOPED_TRACE(operation);
        for (long id = 1; id <= DD_OBJECT_COUNT && !::testing::Test::HasFailure(); ++id) {
            SCOPED_TRACE(kObjectTable[id].name);
            const bool validity = hasValidity(kObjectTable[id].kind);
            for (const Request request : {Request{id, false}, Request{id, true}}) {
                if (request.validity && !validity) continue;
                for (const bool again : {false, true}) {
                    if (again && request.validity) continue;
                    ++requests;
                    const long live = failing_allocator::live();
                    const long reports = d.host.reports;
                    std::unique_ptr<CDDObject> object(d.host.object(id)->clone());
                    if (again) d.calc.CalculateAttributes(0, object.get());
                    d.host.arm(Fault::NULL_ANSWER, 1, operation, true);
                    bool valid = false;
                    if (request.validity)
                        valid = askValidity(d.calc, object.get());
                    else
                        EXPECT_EQ(d.calc.CalculateAttributes(0, object.get()), object.get());
                    d.host.disarm();
                    if (!d.host.placed()) {
                        EXPECT_EQ(d.host.reports, reports);
                        continue;
                    }
                    ++ended;
                    EXPECT_EQ(d.host.reports, reports + 1);
                    EXPECT_EQ(d.host.lastReport, FaultHost::reportFor(operation));
                    EXPECT_FALSE(valid);
                    EXPECT_FALSE(!request.validity && object->getAttributesAvailable());
                    object.reset();
                    EXPECT_EQ(failing_allocator::live(), live);
                }
            }
        }
    }
    std::printf("a host that keeps answering null: %ld requests, %ld ended\n", requests, ended);
    EXPECT_GT(ended, 0);
}

// ---------------------------------------------------------------------------
// The definition pass

// One definition pass into a new host, with the fault at point n (0: none).
// A pass that a fault ends leaves no definition, and the module answers as
// before its objects were defined; when `again`, the next pass, into a
// registry that starts empty, must define everything as `clean` did.
// Answers whether the fault was placed, and the points of the pass.
std::pair<bool, long> definitionPass(Injected injected, long n, const std::vector<std::string>* again) {
    CAttributeCalculation calc;
    FaultHost host;
    host.setCalculation(&calc);
    Injector injector(injected, host);
    calc.Init(&host);
    Outcome outcome;
    injector.arm(n);
    try {
        calc.DefineObjects();
    } catch (const HostFault&) {
        outcome.hostFault = true;
    } catch (const std::bad_alloc&) {
        outcome.badAlloc = true;
    }
    injector.disarm();
    const bool placed = injected == Injected::ALLOCATION_FAILS ? outcome.badAlloc : host.placed();
    EXPECT_EQ(calc.defined(), !placed);
    if (placed) {
        expectEndedAsDecided(injected, outcome, host, 0, "");
        for (const CDDDefinition* definition : calc.m_definitions) EXPECT_EQ(definition, nullptr);

        // Nothing runs, nothing is asked of the host.
        std::vector<std::string> calls;
        host.setCallLog(&calls);
        CDDVariable offset(CDDDefinition(ID_trans1_level_offset, "trans1_level_offset", DD_KIND_VARIABLE));
        EXPECT_EQ(calc.CalculateAttributes(0, &offset), &offset);
        EXPECT_FALSE(offset.hasAttributesAvailable());
        EXPECT_FALSE(calc.CalculateVariableValidity(0, &offset));
        EXPECT_TRUE(calls.empty());
        host.setCallLog(nullptr);

        if (again) {
            ddhost::RefHost next;
            std::vector<std::string> calls;
            next.setCallLog(&calls);
            calc.Init(&next);
            calc.DefineObjects();
            EXPECT_TRUE(calc.defined());
            EXPECT_TRUE(calls == *again) << "the pass after point " << n << " differs from a clean one";
            calc.Exit();
        }
    }
    calc.Exit();
    return {placed, injector.points()};
}

// A fault at every point of a definition pass; the next pass is checked
// after every 25th.  A pass makes some 20000 allocations: the first 1000
// (the blocks and the first variables) and the last 1000 (the end of the
// registrations) each get their fault, and about 1000 spread between.
TEST_P(FaultSweep, EveryPointOfADefinitionPass) {
    const Injected injected = GetParam();
    std::vector<std::string> clean;
    {
        CAttributeCalculation calc;
        ddhost::RefHost host;
        host.setCallLog(&clean);
        calc.Init(&host);
        calc.DefineObjects();
        calc.Exit();
    }
    const long points = definitionPass(injected, 0, nullptr).second;
    std::vector<long> chosen =
        injected == Injected::ALLOCATION_FAILS ? choosePoints(points, 0, 1000) : everyPoint(points);
    chosen.push_back(points + 1);

    Totals totals{1, points, 0};
    for (std::size_t i = 0; i < chosen.size() && !HasFailure(); ++i) {
        const long n = chosen[i];
        const long live = failing_allocator::live();
        const bool placed = definitionPass(injected, n, i % 25 == 0 || n >= points ? &clean : nullptr).first;
        EXPECT_EQ(placed, n <= points) << "point " << n << " of " << points;
        EXPECT_EQ(failing_allocator::live(), live) << "point " << n << " leaves allocations behind";
        if (placed) ++totals.faults;
    }
    totals.print("a definition pass", injected);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, FaultSweep,
                         ::testing::Values(Injected::HOST_THROWS, Injected::HOST_ANSWERS_NULL,
                                           Injected::ALLOCATION_FAILS, Injected::NULL_LOG_THROWS,
                                           Injected::NULL_REPORT_THROWS, Injected::NULL_REPORT_ALLOC_FAILS),
                         [](const ::testing::TestParamInfo<Injected>& info) { return nameOf(info.param); });

}  // namespace
