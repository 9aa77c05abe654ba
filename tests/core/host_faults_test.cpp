// What the module does with a host that hands it nothing or fails it: a
// null object in a request, a definition pass that ends early, and a host
// that answers null where the module needs an object.
#include <gtest/gtest.h>

#include "FailingAllocator.h"

#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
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

// The answer of a clean, defined module for object `id`, as the host shows
// it.
std::string cleanAnswer(long id) {
    DefinedModule<> d;
    auto object = d.copyOf(id);
    d.calc.CalculateAttributes(0, object.get());
    return ddhost::objectJson(*object).dump();
}

// ---------------------------------------------------------------------------
// A null object

TEST(NullObject, IsAnsweredLikeAnIdentifierOutsideTheTable) {
    DefinedModule<> d;
    std::vector<std::string> calls;
    d.host.setCallLog(&calls);
    IAttributeCalculation& calc = d.calc;

    // Attributes: the null comes back, nothing is asked or reported.
    for (AttributeOperation operation : kAttributeOperations) EXPECT_EQ((calc.*operation)(1, nullptr), nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(d.host.errors().empty());

    // Validity and execution: not valid, -1, with the report of an unknown
    // identifier; a null object has no name to add.
    EXPECT_FALSE(calc.CalculateVariableValidity(1, nullptr));
    EXPECT_FALSE(calc.CalculateMenuValidity(1, nullptr));
    EXPECT_FALSE(calc.CalculateMethodValidity(1, nullptr));
    EXPECT_EQ(calc.ExecuteMethod(1, nullptr, 0, false), -1);
    const std::vector<std::string> expected = {
        ":   0,  0 : illegal object ID (calculate Variable validity) for object ",
        ":   0,  0 : illegal object ID (calculate Menu validity) for object ",
        ":   0,  0 : illegal object ID (calculate Method validity) for object ",
        ":   0,  0 : illegal method ID (execute)",
    };
    std::vector<std::string> reported;
    for (const CStrPP& text : d.host.errors()) reported.push_back(text.str());
    EXPECT_EQ(reported, expected);
    d.calc.Exit();

    // Without a host there is nobody to report to.
    CAttributeCalculation alone;
    EXPECT_EQ(alone.CalculateAttributes1(1, nullptr), nullptr);
    EXPECT_FALSE(alone.CalculateVariableValidity(1, nullptr));
    EXPECT_EQ(alone.ExecuteMethod(1, nullptr, 0, false), -1);
}

// ---------------------------------------------------------------------------
// A definition pass that ends early

// The variables whose builders name commands, menus or methods, defined
// after them: with the pass ended at the first command they would find no
// definitions.
constexpr long kVariablesNamingLaterObjects[] = {ID_phys_tag_desc, ID_phys_pa_set_unit_to_bus_offline,
                                                  ID_phys_pa_set_unit_to_bus_online,
                                                  ID_local_dry_calibration_per_cent_unit,
                                                  ID_local_dry_calibration_per_meter};

TEST(InterruptedDefinition, CountsAsNotDefinedUntilAPassCompletes) {
    std::vector<std::string> clean;
    for (long id : kVariablesNamingLaterObjects) clean.push_back(cleanAnswer(id));

    // The pass ends at the first command: by the host's exception, by an
    // allocation that fails there, or by a registry that the host does not
    // answer.
    enum class End { HOST_THROWS, ALLOCATION_FAILS, NO_REGISTRY };
    for (End end : {End::HOST_THROWS, End::ALLOCATION_FAILS, End::NO_REGISTRY}) {
        SCOPED_TRACE(static_cast<int>(end));
        const long live = failing_allocator::live();
        {
            CAttributeCalculation calc;
            FaultHost host;  // the next pass replaces the objects it holds
            host.setCalculation(&calc);
            calc.Init(&host);
            // 812 objects come before the first command, each after its
            // registry request.
            switch (end) {
            case End::HOST_THROWS: host.arm(Fault::THROW, 1, "addObject 2"); break;
            case End::NO_REGISTRY: host.arm(Fault::NULL_ANSWER, 3 + 345 + 1, "getObjectRegistry"); break;
            case End::ALLOCATION_FAILS:
                host.setCallHook([](const std::string& call) {
                    if (call == "addObject 2") failing_allocator::failAllocation(1);
                });
                break;
            }
            if (end == End::HOST_THROWS) {
                EXPECT_THROW(calc.DefineObjects(), HostFault);
            } else if (end == End::ALLOCATION_FAILS) {
                EXPECT_THROW(calc.DefineObjects(), std::bad_alloc);
            } else {
                calc.DefineObjects();
                EXPECT_EQ(host.reports, 1);
                EXPECT_EQ(host.lastReport, ":   0,  0 : the host answered no object registry");
            }
            failing_allocator::failNoAllocation();
            host.disarm();
            host.setCallHook(nullptr);
            ASSERT_EQ(host.objectCount(), 348u);  // the blocks and the variables
            for (const CDDDefinition* definition : calc.m_definitions) EXPECT_EQ(definition, nullptr);

            // Requests are answered as before the pass: nothing runs and
            // nothing is asked of the host.
            std::vector<std::string> calls;
            host.setCallLog(&calls);
            for (long id : kVariablesNamingLaterObjects) {
                auto variable = std::unique_ptr<CDDObject>(host.object(id)->clone());
                EXPECT_EQ(calc.CalculateAttributes1(0, variable.get()), variable.get());
                EXPECT_FALSE(variable->hasAttributesAvailable()) << id;
                EXPECT_FALSE(calc.CalculateVariableValidity(0, variable.get()));
            }
            CDDMethod method(CDDDefinition(ID_method_phys_factory_reset_params, "method_phys_factory_reset_params",
                                           DD_KIND_METHOD));
            EXPECT_EQ(calc.ExecuteMethod(0, &method, 0, false), -1);
            EXPECT_TRUE(calls.empty());
            host.setCallLog(nullptr);

            // The next call defines every object again, and the answers
            // are a clean module's.
            calc.DefineObjects();
            EXPECT_EQ(host.objectCount(), 865u);
            EXPECT_EQ(host.dependentRelations().size(), 346u);
            EXPECT_EQ(host.requestVariables().size(), 266u);
            EXPECT_EQ(host.replyVariables().size(), 266u);
            for (std::size_t i = 0; i < std::size(kVariablesNamingLaterObjects); ++i) {
                auto variable = std::unique_ptr<CDDObject>(host.object(kVariablesNamingLaterObjects[i])->clone());
                calc.CalculateAttributes1(0, variable.get());
                EXPECT_EQ(ddhost::objectJson(*variable).dump(), clean[i]);
            }
            calc.Exit();
        }
        EXPECT_EQ(failing_allocator::live(), live);
    }
}

// ---------------------------------------------------------------------------
// A null from the host where an object is needed

struct NullCase {
    const char* operation;  // the host operation that answers null
    long id;                // the object of the request that meets it
    bool validity;          // a validity request, or else an attribute request
    const char* report;
};

// Each null that a request can meet, in a request that meets it: a value
// read by a variable and by a validity rule, the block of a command, the
// collection instance and member of a unit relation and of a menu's member
// item, the registry itself.
const NullCase kNullCases[] = {
    {"getCurrentValue", ID_trans1_level_offset, false, ":   0,  0 : the host answered no current value"},
    {"getCurrentValue", ID_trans1_primary_value_unit, true, ":   0,  0 : the host answered no current value"},
    {"getBlockInstance", ID_read_XRV_phys_device_man_id, false, ":   0,  0 : the host answered no block instance"},
    {"getCollectionInstance", ID_UNIT_RELATION_V0H0, false,
     ":   0,  0 : the host answered no collection instance"},
    {"getCollectionMember", ID_UNIT_RELATION_V0H0, false, ":   0,  0 : the host answered no collection member"},
    {"getCollectionInstance", ID_Tab_m_QN_v0, false, ":   0,  0 : the host answered no collection instance"},
    {"getCollectionMember", ID_Tab_m_QN_v0, false, ":   0,  0 : the host answered no collection member"},
    {"getObjectRegistry", ID_trans1_level_offset, false, ":   0,  0 : the host answered no object registry"},
    {"getObjectRegistry", ID_trans1_primary_value_unit, true, ":   0,  0 : the host answered no object registry"},
};

// The request ends where it meets the null: nothing it made is left, the
// object comes back as it stands (not marked available) or not valid, and
// the null is reported.  The next request answers as before.
TEST(HostNull, EndsTheRequestWithAReport) {
    DefinedModule<FaultHost> d;
    d.host.setValue(ID_trans1_calibration_type, CDDCommonVariant(2));
    for (const NullCase& c : kNullCases) {
        SCOPED_TRACE(std::string(c.operation) + " in " + kObjectTable[c.id].name);
        auto clean = d.copyOf(c.id);
        const bool cleanValid = c.validity ? askValidity(d.calc, clean.get()) : false;
        if (!c.validity) d.calc.CalculateAttributes(0, clean.get());

        const long live = failing_allocator::live();
        const long reports = d.host.reports;
        {
            auto object = d.copyOf(c.id);
            d.host.arm(Fault::NULL_ANSWER, 1, c.operation);
            if (c.validity) {
                EXPECT_FALSE(askValidity(d.calc, object.get()));
            } else {
                EXPECT_EQ(d.calc.CalculateAttributes(0, object.get()), object.get());
                EXPECT_FALSE(object->getAttributesAvailable());
            }
            d.host.disarm();
            EXPECT_TRUE(d.host.placed());
        }
        EXPECT_EQ(failing_allocator::live(), live);
        EXPECT_EQ(d.host.reports, reports + 1);
        EXPECT_EQ(d.host.lastReport, c.report);

        auto again = d.copyOf(c.id);
        if (c.validity) {
            EXPECT_EQ(askValidity(d.calc, again.get()), cleanValid);
        } else {
            d.calc.CalculateAttributes(0, again.get());
            EXPECT_EQ(ddhost::objectJson(*again).dump(), ddhost::objectJson(*clean).dump());
        }
    }
}

// What a builder had set before the null stays: the offset's label is
// there; its handling, set after the first value read, is not.
TEST(HostNull, TheObjectComesBackAsFarAsItWasBuilt) {
    DefinedModule<FaultHost> d;
    auto clean = d.copyOf<CDDVariable>(ID_trans1_level_offset);
    d.calc.CalculateAttributes(0, clean.get());
    auto offset = d.copyOf<CDDVariable>(ID_trans1_level_offset);
    d.host.arm(Fault::NULL_ANSWER, 1, "getCurrentValue");
    d.calc.CalculateAttributes(0, offset.get());
    ASSERT_TRUE(offset->label().has_value());
    EXPECT_EQ(offset->label()->str(), clean->label()->str());
    EXPECT_TRUE(clean->handling(DD_HANDLING_READ).has_value());
    EXPECT_FALSE(offset->handling(DD_HANDLING_READ).has_value());
    EXPECT_FALSE(offset->getAttributesAvailable());
}

// ---------------------------------------------------------------------------
// Requests nested in a request

// A host that calculates what it hands out through the module (as the
// reference host does) and answers null for one current value asked while
// it answers a collection member: that nested request of its own reports
// the null; every request around it ends where its answer comes back,
// without a second report and without asking for anything more.
class NullInsideAMemberHost : public FaultHost {
public:
    CDDObject* getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) override {
        if (!failInside) ++asksAfter;
        ++m_inside;
        CDDObject* member = FaultHost::getCollectionMember(hostContext, collection, memberName);
        --m_inside;
        return member;
    }
    CDDCollection* getCollectionInstance(int hostContext, CDDDefinition* collection) override {
        if (!failInside) ++asksAfter;
        return FaultHost::getCollectionInstance(hostContext, collection);
    }
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        if (m_inside > 0 && failInside) {
            failInside = false;
            return nullptr;
        }
        if (!failInside) ++asksAfter;
        return FaultHost::getCurrentValue(hostContext, variable);
    }
    bool failInside = false;
    int asksAfter = 0;  // values, instances and members asked for after the null

private:
    int m_inside = 0;
};

TEST(NestedRequest, ANestedNullEndsTheRequestItServesWithOneReport) {
    DefinedModule<NullInsideAMemberHost> d;
    // A unit relation and a menu whose member items stand for variables
    // whose attributes read values.
    for (long id : {ID_UNIT_RELATION_V0H0, ID_Tab_s_QN_v0}) {
        SCOPED_TRACE(kObjectTable[id].name);
        for (const bool builtBefore : {false, true}) {
            const long live = failing_allocator::live();
            {
                auto object = d.copyOf(id);
                if (builtBefore) d.calc.CalculateAttributes(0, object.get());
                const long reports = d.host.reports;
                d.host.failInside = true;
                d.host.asksAfter = 0;
                EXPECT_EQ(d.calc.CalculateAttributes(0, object.get()), object.get());
                EXPECT_FALSE(d.host.failInside) << "the member's attributes read no value";
                EXPECT_EQ(d.host.reports, reports + 1);
                EXPECT_EQ(d.host.lastReport, ":   0,  0 : the host answered no current value");
                EXPECT_EQ(d.host.asksAfter, 0) << "a request went on after the null";
                EXPECT_FALSE(object->getAttributesAvailable());
            }
            EXPECT_EQ(failing_allocator::live(), live) << "the member that came back is freed";
        }
        auto again = d.copyOf(id);
        d.calc.CalculateAttributes(0, again.get());
        EXPECT_EQ(ddhost::objectJson(*again).dump(), cleanAnswer(id));
    }
}

// A method's attribute request asks the method's validity of the module's
// own interface; a null there ends the validity request, which reports it,
// and the attribute request ends with it: no validity is put, nothing is
// marked available, one report.
TEST(NestedRequest, AMethodsValidityThatEndsEndsItsAttributeRequest) {
    DefinedModule<FaultHost> d;
    for (const bool builtBefore : {false, true}) {
        auto method = d.copyOf<CDDMethod>(ID_meth_full_calibration_V0H2);
        if (builtBefore) d.calc.CalculateAttributes(0, method.get());
        const std::optional<bool> validityBefore = method->validity();
        const long reports = d.host.reports;
        d.host.arm(Fault::NULL_ANSWER, 1, "getCurrentValue");
        EXPECT_EQ(d.calc.CalculateAttributes(0, method.get()), method.get());
        d.host.disarm();
        ASSERT_TRUE(d.host.placed());
        EXPECT_EQ(d.host.reports, reports + 1);
        EXPECT_EQ(d.host.lastReport, ":   0,  0 : the host answered no current value");
        EXPECT_EQ(method->validity(), validityBefore) << "the builder went on after the validity request";
        EXPECT_FALSE(method->getAttributesAvailable());
    }
}

// A host without an error log hears no report: a request that meets a null
// registry, a validity request for an unknown object and a definition pass
// without a registry end as they do with one, silently.
class NoErrorLogHost : public FaultHost {
public:
    IHostErrorLog* getErrorLog() override {
        ++errorLogRequests;
        return nullptr;
    }
    int errorLogRequests = 0;
};

TEST(HostNull, WithoutAnErrorLogNothingIsReported) {
    DefinedModule<NoErrorLogHost> d;
    auto offset = d.copyOf(ID_trans1_level_offset);
    d.host.arm(Fault::NULL_ANSWER, 1, "getObjectRegistry");
    EXPECT_EQ(d.calc.CalculateAttributes(0, offset.get()), offset.get());
    d.host.disarm();
    auto menu = d.copyOf(ID_Tab_m_QN_v0);
    EXPECT_FALSE(d.calc.CalculateVariableValidity(0, menu.get()));
    EXPECT_EQ(d.calc.ExecuteMethod(0, nullptr, 0, false), -1);
    EXPECT_EQ(d.host.errorLogRequests, 3);
    EXPECT_EQ(d.host.reports, 0);

    CAttributeCalculation calc;
    NoErrorLogHost host;
    calc.Init(&host);
    host.arm(Fault::NULL_ANSWER, 1, "getObjectRegistry");
    calc.DefineObjects();
    for (const CDDDefinition* definition : calc.m_definitions) EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(host.errorLogRequests, 1);
    calc.Exit();
}

// The error log's own failure is the host's: it passes to the host, and
// the request has cleaned up before it reports.
TEST(HostNull, AReportThatThrowsPassesToTheHost) {
    DefinedModule<FaultHost> d;
    const long live = failing_allocator::live();
    {
        auto offset = d.copyOf(ID_trans1_level_offset);
        d.host.setCallHook([](const std::string& call) {
            if (call == "getErrorLog") throw HostFault(call);
        });
        d.host.arm(Fault::NULL_ANSWER, 1, "getCurrentValue");
        EXPECT_THROW(d.calc.CalculateAttributes(0, offset.get()), HostFault);
        d.host.setCallHook(nullptr);
    }
    EXPECT_EQ(failing_allocator::live(), live);
}

}  // namespace
