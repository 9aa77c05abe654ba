#include "ddhost/RefHost.h"

#include <stdexcept>

namespace ddhost {
namespace {

// Deeper nesting of instance calculations (a builder asking for an
// instance whose builder asks for one...) means a cycle.
constexpr int kMaxNesting = 16;

std::string idText(long id) { return std::to_string(id); }

std::string objectText(const CDDDefinition& d) { return idText(d.getID()) + " (" + d.name().str() + ")"; }

class NestingGuard {
public:
    explicit NestingGuard(int& depth) : m_depth(depth) {
        if (m_depth >= kMaxNesting)
            throw std::runtime_error("instance calculations nested more than " + std::to_string(kMaxNesting) +
                                     " deep: the objects refer to each other in a cycle");
        ++m_depth;
    }
    ~NestingGuard() { --m_depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& m_depth;
};

}  // namespace

RefHost::RefHost() = default;
RefHost::~RefHost() = default;

void RefHost::enter(const std::string& call) {
    if (m_log != nullptr) m_log->push_back(call);
    if (m_hook) m_hook(call);
}

// IAttributeCalcHost ------------------------------------------------------------------

IObjectRegistry* RefHost::getObjectRegistry() {
    enter("getObjectRegistry");
    return this;
}

IHostErrorLog* RefHost::getErrorLog() {
    enter("getErrorLog");
    return this;
}

void RefHost::reportError(const CStrPP& text) {
    enter("reportError");
    m_errors.push_back(text);
}

// IObjectRegistry ----------------------------------------------------------------------

void RefHost::addObject(CDDObject* object) {
    enterWith([&] {
        return object ? "addObject " + idText(object->getcDefinition().getID()) : std::string("addObject null");
    });
    if (object == nullptr) throw std::runtime_error("addObject: no object");
    const long id = object->getcDefinition().getID();
    if (m_objects.count(id) != 0) throw std::runtime_error("addObject: object " + idText(id) + " is defined twice");
    std::unique_ptr<CDDObject> copy(object->clone());
    const auto slot = m_objects.emplace(id, std::move(copy)).first;
    // The name's key is the registered copy's own name, which lives as long
    // as the registry and never changes.
    const std::string_view name = slot->second->getcDefinition().name().str();
    bool named = false;
    try {
        named = m_byName.emplace(name, id).second;
        m_order.push_back(id);
    } catch (...) {
        if (named) m_byName.erase(name);
        m_objects.erase(slot);
        throw;
    }
}

TransactionVariables RefHost::record(const CDDTransactionRef* transaction, const CDDDefinitionSet* variables,
                                     const char* operation) {
    if (transaction == nullptr || variables == nullptr)
        throw std::runtime_error(std::string(operation) + ": no transaction or no variable set");
    TransactionVariables entry{*transaction, {}};
    entry.variables.reserve(static_cast<std::size_t>(variables->count()));
    for (int i = 0; i < variables->count(); ++i) entry.variables.push_back(variables->at(i));
    return entry;
}

void RefHost::putRequestVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) {
    enterWith([&] {
        return "putRequestVariables " + (transaction ? idText(transaction->getCommand().getID()) : std::string("null"));
    });
    m_request.push_back(record(transaction, variables, "putRequestVariables"));
}

void RefHost::putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) {
    enterWith([&] {
        return "putReplyVariables " + (transaction ? idText(transaction->getCommand().getID()) : std::string("null"));
    });
    m_reply.push_back(record(transaction, variables, "putReplyVariables"));
}

void RefHost::putDependentRelations(CDDDefinition* item, CDDDefinitionSet* relations) {
    enterWith([&] { return "putDependentRelations " + (item ? idText(item->getID()) : std::string("null")); });
    if (item == nullptr || relations == nullptr)
        throw std::runtime_error("putDependentRelations: no item or no relation set");
    DependentRelations entry{*item, {}};
    entry.relations.reserve(static_cast<std::size_t>(relations->count()));
    for (int i = 0; i < relations->count(); ++i) entry.relations.push_back(relations->at(i));
    m_dependent.push_back(std::move(entry));
}

const CDDObject& RefHost::registered(long id, const char* operation) const {
    const CDDObject* found = object(id);
    if (found == nullptr) throw std::runtime_error(std::string(operation) + ": no object " + idText(id));
    return *found;
}

std::unique_ptr<CDDObject> RefHost::calculate(int hostContext, const CDDObject& registered) {
    if (m_calculation == nullptr) throw std::runtime_error("no calculation object to calculate attributes with");
    NestingGuard guard(m_depth);
    std::unique_ptr<CDDObject> copy(registered.clone());
    CDDObject* answer = m_calculation->CalculateAttributes1(hostContext, copy.get());
    if (answer != copy.get())
        throw std::runtime_error("CalculateAttributes answered another object than it was given for object " +
                                 objectText(registered.getcDefinition()));
    return copy;
}

std::unique_ptr<CDDObject> RefHost::calculatedInstance(int hostContext, long id) {
    return calculate(hostContext, registered(id, "calculatedInstance"));
}

CDDBlock* RefHost::getBlockInstance(int hostContext, CDDDefinition* block) {
    enterWith([&] { return "getBlockInstance " + (block ? idText(block->getID()) : std::string("null")); });
    if (block == nullptr) throw std::runtime_error("getBlockInstance: no definition");
    const CDDObject& original = registered(block->getID(), "getBlockInstance");
    if (dynamic_cast<const CDDBlock*>(&original) == nullptr)
        throw std::runtime_error("getBlockInstance: object " + objectText(original.getcDefinition()) +
                                 " is not a block");
    return static_cast<CDDBlock*>(calculate(hostContext, original).release());
}

CDDCollection* RefHost::getCollectionInstance(int hostContext, CDDDefinition* collection) {
    enterWith(
        [&] { return "getCollectionInstance " + (collection ? idText(collection->getID()) : std::string("null")); });
    if (collection == nullptr) throw std::runtime_error("getCollectionInstance: no definition");
    const CDDObject& original = registered(collection->getID(), "getCollectionInstance");
    if (dynamic_cast<const CDDCollection*>(&original) == nullptr)
        throw std::runtime_error("getCollectionInstance: object " + objectText(original.getcDefinition()) +
                                 " is not a collection");
    return static_cast<CDDCollection*>(calculate(hostContext, original).release());
}

CDDObject* RefHost::getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) {
    enterWith([&] {
        return "getCollectionMember " +
               (collection ? idText(collection->getcDefinition().getID()) : std::string("null")) + " " +
               memberName.str();
    });
    if (collection == nullptr) throw std::runtime_error("getCollectionMember: no collection");
    const auto where = [&] { return "getCollectionMember: collection " + objectText(collection->getcDefinition()); };
    CDDMemberSet* members = collection->getMemberSet();
    if (members == nullptr) throw std::runtime_error(where() + " has no members");
    const CDDMember* member = members->getItem(memberName);
    if (member == nullptr) throw std::runtime_error(where() + " has no member " + memberName.str());
    if (member->definition() == nullptr)
        throw std::runtime_error(where() + ": member " + memberName.str() + " names no object");
    return calculate(hostContext, registered(member->definition()->getID(), "getCollectionMember")).release();
}

CDDCommonVariant* RefHost::getCurrentValue(int hostContext, CDDDefinition* variable) {
    enterWith([&] { return "getCurrentValue " + (variable ? idText(variable->getID()) : std::string("null")); });
    if (variable == nullptr) throw std::runtime_error("getCurrentValue: no definition");
    const CDDCommonVariant* set = value(variable->getID());
    return set ? new CDDCommonVariant(*set) : new CDDCommonVariant(0);
}

// Content ----------------------------------------------------------------------------------

std::vector<long> RefHost::identifiers() const {
    std::vector<long> ids;
    ids.reserve(m_objects.size());
    for (const auto& entry : m_objects) ids.push_back(entry.first);
    return ids;
}

const CDDObject* RefHost::object(long id) const {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second.get();
}

const CDDObject* RefHost::findObject(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : object(it->second);
}

void RefHost::setValue(long id, const CDDCommonVariant& value) { m_values.insert_or_assign(id, value); }

void RefHost::setValueByName(std::string_view name, const CDDCommonVariant& value) {
    setValue(variableId(name), value);
}

const CDDCommonVariant* RefHost::value(long id) const {
    auto it = m_values.find(id);
    return it == m_values.end() ? nullptr : &it->second;
}

long RefHost::variableId(std::string_view name) const {
    const CDDObject* found = findObject(name);
    if (found == nullptr) throw std::invalid_argument("no variable named " + std::string(name));
    if (found->getcDefinition().getKind() != DD_KIND_VARIABLE)
        throw std::invalid_argument(std::string(name) + " is not a variable");
    return found->getcDefinition().getID();
}

void RefHost::setDeviceValue(long id, const CDDCommonVariant& value) { m_device.insert_or_assign(id, value); }

void RefHost::setDeviceValueByName(std::string_view name, const CDDCommonVariant& value) {
    setDeviceValue(variableId(name), value);
}

const CDDCommonVariant* RefHost::deviceValue(long id) const {
    auto it = m_device.find(id);
    return it == m_device.end() ? nullptr : &it->second;
}

}  // namespace ddhost
