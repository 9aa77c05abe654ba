// What the relation tests look at: a reference host whose member lookups
// answer the registered objects as they are, uncalculated, so that a
// builder's reads are its own however the variables behind the members are
// built; and collection instances and member objects that count how many
// are alive.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CallRecorder.h"
#include "DefinedModule.h"
#include "QuietTrace.h"
#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"

namespace reltest {

// A collection instance that counts the instances alive.
class TrackedCollection : public CDDCollection {
public:
    explicit TrackedCollection(const CDDCollection& collection) : CDDCollection(collection) { ++s_alive; }
    ~TrackedCollection() override { --s_alive; }
    static inline int s_alive = 0;
};

// A member object that counts the member objects alive.
class TrackedMember : public CDDVariable {
public:
    explicit TrackedMember(const CDDVariable& variable) : CDDVariable(variable) { ++s_alive; }
    ~TrackedMember() override { --s_alive; }
    static inline int s_alive = 0;
};

// The reference host, with two changes to its member lookups: a member
// object is the registered variable as the module defined it, not
// calculated (so calculating it reads no values), and it and every
// collection instance are counted while alive.  Logging and checks stay the
// reference host's; the library trace shows the builder's own calls only,
// not those that calculate a collection instance.  It also notes the host
// context of each call.
class MemberHost : public ddhost::RefHost {
public:
    CDDCollection* getCollectionInstance(int hostContext, CDDDefinition* collection) override {
        contexts.push_back(hostContext);
        QuietTrace quiet;
        std::unique_ptr<CDDCollection> instance(RefHost::getCollectionInstance(hostContext, collection));
        return new TrackedCollection(*instance);
    }

    CDDObject* getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) override {
        contexts.push_back(hostContext);
        // The reference host calculates what it answers through the
        // calculation object it is given; for a member, that is one that
        // leaves every object as it is.
        QuietTrace quiet;
        IAttributeCalculation* calculation = this->calculation();
        setCalculation(&m_unchanged);
        std::unique_ptr<CDDObject> member;
        try {
            member.reset(RefHost::getCollectionMember(hostContext, collection, memberName));
        } catch (...) {
            setCalculation(calculation);
            throw;
        }
        setCalculation(calculation);
        auto* variable = dynamic_cast<CDDVariable*>(member.get());
        if (variable == nullptr) throw std::runtime_error("a member that stands for no variable");
        return new TrackedMember(*variable);
    }

    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        contexts.push_back(hostContext);
        return RefHost::getCurrentValue(hostContext, variable);
    }

    // The host context of every registry call that takes one, in order.
    std::vector<int> contexts;

private:
    struct Unchanged : CAttributeCalculation {
        CDDObject* CalculateAttributes1(int, CDDObject* object) override { return object; }
    };
    Unchanged m_unchanged;
};

using Recorder = CallRecorder;

// The names of the definitions in a set, in order (none for no set).
inline std::vector<std::string> names(const CDDDefinitionSet* set) {
    std::vector<std::string> out;
    if (set != nullptr)
        for (int i = 0; i < set->count(); ++i) out.push_back(set->at(i).getName().str());
    return out;
}

struct Defined : DefinedModule<MemberHost> {
    void set(long id, const CDDCommonVariant& value) { host.setValue(id, value); }
    // Calculates a fresh copy of registered object `id` with the module's
    // builder, as the host asks for it.
    template <class T>
    std::unique_ptr<T> build(long id, int hostContext = 0) {
        auto object = copyOf<T>(id);
        EXPECT_EQ(calc.CalculateAttributes(hostContext, object.get()), object.get());
        return object;
    }
};

}  // namespace reltest
