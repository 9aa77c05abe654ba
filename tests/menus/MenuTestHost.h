// What the menu tests stand on: a reference host whose registry answers
// collection instances with the members of the device description's
// collections (made here from the module's collection records, so that the
// menus can be tested apart from the collection builder) and member objects
// as plain copies of the registered variables (not calculated through the
// module, so that they read no values); a record of the library trace and the host's calls in one list;
// and a host call that fails on demand.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DefinedModule.h"
#include "QuietTrace.h"
#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"
#include "relations/RelationRecords.h"
#include "variables/ObjectIds.h"

namespace menutest {

// The thrown host error of a failing call.
struct HostFailure : std::runtime_error {
    HostFailure() : std::runtime_error("host call fails") {}
};

class MenuHost;

// An object that the registry hands to the module (a current value, a
// collection instance, a member object), which tells its host when it is
// deleted.
template <class Base>
class Handed : public Base {
public:
    Handed(const Base& original, MenuHost& host, std::string what);
    ~Handed() override;
    Handed(const Handed&) = delete;
    Handed& operator=(const Handed&) = delete;

private:
    MenuHost& m_host;
    std::string m_what;
};

class MenuHost : public ddhost::RefHost {
public:
    MenuHost() {
        setCallHook([this](const std::string& call) { onCall(call); });
    }

    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        auto next = answers.find(variable->getID());
        if (next != answers.end() && !next->second.empty()) {
            setValue(variable->getID(), next->second.front());
            next->second.erase(next->second.begin());
        }
        std::unique_ptr<CDDCommonVariant> value(RefHost::getCurrentValue(hostContext, variable));
        return new Handed<CDDCommonVariant>(*value, *this, "value " + std::to_string(variable->getID()));
    }

    CDDCollection* getCollectionInstance(int, CDDDefinition* collection) override {
        const long id = collection->getID();
        onCall("getCollectionInstance " + std::to_string(id));
        QuietTrace quiet;
        CDDCollection instance(object(id)->getcDefinition());
        instance.putLabel("");
        instance.setMemberSet(new CDDMemberSet());
        if (const DDCollectionRecord* c = ddrel::findCollection(id))
            for (int i = 0; i < c->count; ++i) {
                CDDMember member(c->members[i].name);
                member.putDefinition(object(c->members[i].variable)->getcDefinition());
                member.putDescription(c->members[i].description);
                member.putHelp("");
                instance.getMemberSet()->Add(member);
            }
        return new Handed<CDDCollection>(instance, *this, "collection " + std::to_string(id));
    }

    CDDObject* getCollectionMember(int, CDDCollection* collection, CStrPP memberName) override {
        onCall("getCollectionMember " + std::to_string(collection->getcDefinition().getID()) + " " +
               memberName.str());
        QuietTrace quiet;
        const CDDMember* member = collection->getMemberSet()->getItem(memberName);
        if (member == nullptr) throw std::runtime_error("no member " + memberName.str());
        const auto& variable = static_cast<const CDDVariable&>(*object(member->definition()->getID()));
        return new Handed<CDDVariable>(variable, *this, "member " + memberName.str());
    }

    // Values that the next reads of a variable answer, one per read; the
    // last stays the variable's value.
    std::map<long, std::vector<CDDCommonVariant>> answers;
    // Host calls in order ("getObjectRegistry", "getCurrentValue 353",
    // "getCollectionInstance 812", "getCollectionMember 812 std_V0H0").
    std::vector<std::string> calls;
    // While set, every host call and library operation is also appended here,
    // host calls as "host <call>", deletions of what the host handed over as
    // "deleted <what>".
    std::vector<std::string>* lines = nullptr;
    // The host call with this number (1 = the next) throws HostFailure.
    long failAt = 0;
    // Objects handed to the module and not yet deleted.
    long handedOut = 0;

private:
    template <class Base>
    friend class Handed;

    void onCall(const std::string& call) {
        calls.push_back(call);
        if (lines) lines->push_back("host " + call);
        if (failAt > 0 && --failAt == 0) throw HostFailure();
    }
};

template <class Base>
Handed<Base>::Handed(const Base& original, MenuHost& host, std::string what)
    : Base(original), m_host(host), m_what(std::move(what)) {
    ++m_host.handedOut;
}

template <class Base>
Handed<Base>::~Handed() {
    --m_host.handedOut;
    if (m_host.lines) m_host.lines->push_back("deleted " + m_what);
}

struct Defined : DefinedModule<MenuHost> {
    Defined() { host.calls.clear(); }  // the definition's calls
    std::unique_ptr<CDDMenu> menu(long id) const { return copyOf<CDDMenu>(id); }
    void set(long id, const CDDCommonVariant& value) { host.setValue(id, value); }
    // Builds menu `id` as the host asks for it and returns it.
    std::unique_ptr<CDDMenu> build(long id, int hostContext = 0) {
        auto m = menu(id);
        calc.CalculateAttributes(hostContext, m.get());
        return m;
    }
    // The variables whose current values were read, in order.
    std::vector<long> reads() const {
        std::vector<long> out;
        for (const std::string& call : host.calls)
            if (call.rfind("getCurrentValue ", 0) == 0) out.push_back(std::stol(call.substr(16)));
        return out;
    }
};

// Records the library trace and the host's calls in one list while it lives.
class Recorder {
public:
    explicit Recorder(MenuHost& host) : m_host(host) {
        m_host.lines = &lines;
        ddlib::setTrace(&lines);
    }
    ~Recorder() {
        ddlib::setTrace(nullptr);
        m_host.lines = nullptr;
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<std::string> lines;

private:
    MenuHost& m_host;
};

}  // namespace menutest
