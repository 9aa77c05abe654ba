/*
 * Implements the host that a loaded calculation module calls back into: one object serves as
 * calculation host, object registry and error log. Every interface call is recorded through enter
 * into an optional log and hook. Registered objects are held as clones keyed by identifier, with a
 * name index whose keys view the held copies' names and a list of identifiers in addition order.
 * Transaction and relation registrations keep one entry per key. Instance requests clone a
 * registered object and run it through the calculation object under a nesting guard, and values
 * set by identifier or variable name answer getCurrentValue.
 */
#include "ddhost/RefHost.h"

#include <stdexcept>

namespace ddhost {
namespace {

// Deeper nesting of instance calculations (a builder asking for an
// instance whose builder asks for one...) means a cycle.
constexpr int kMaxNesting = 16;

std::string idText(long id) { return std::to_string(id); }

std::string objectText(const CDDDefinition& d) { return idText(d.getID()) + " (" + d.name().str() + ")"; }

// A call's log line: the operation and the identifier of the definition it
// was given, or "null".
std::string callLine(const char* call, const CDDDefinition* d) {
    return std::string(call) + " " + (d ? idText(d->getID()) : std::string("null"));
}

// Counts nested calculations in a counter it shares by reference. The constructor throws when the
// counter already stands at kMaxNesting, before incrementing, so a failed guard leaves the count
// unchanged. Each built guard's destructor takes back exactly its own step. With the counter at
// 16, the next calculate throws.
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

// Every interface call passes through here first, so the log and the hook also see calls that are
// then rejected for bad arguments.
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
    // The log line names the object's definition, or "null" when no object is given; it is built
    // before the null check rejects that case.
    enterWith([&] { return callLine("addObject", object ? &object->getcDefinition() : nullptr); });
    if (object == nullptr) throw std::runtime_error("addObject: no object");
    const long id = object->getcDefinition().getID();
    // The registry keeps its own clone; the caller's object is not stored.
    std::unique_ptr<CDDObject> copy(object->clone());
    // An object whose identifier is already held takes the held one's place rather than adding a
    // second entry.
    if (const auto held = m_objects.find(id); held != m_objects.end()) {
        replaceObject(held->second, std::move(copy));
        return;
    }
    const auto slot = m_objects.emplace(id, std::move(copy)).first;
    // The name's key is the registered copy's own name, which lives as long
    // as the copy is held and never changes.
    const std::string_view name = slot->second->getcDefinition().name().str();
    // emplace leaves an existing name entry alone, so when two identifiers share a name the first
    // one registered keeps it. named is true only when this call inserted the entry, and only then
    // does the rollback remove it.
    bool named = false;
    try {
        named = m_byName.emplace(name, id).second;
        m_order.push_back(id);
    } catch (...) {
        // Undoes this call's own insertions, so a failure leaves the object map, name index and
        // order as they were before the call.
        if (named) m_byName.erase(name);
        m_objects.erase(slot);
        throw;
    }
}

// A definition pass made again after one that ended early hands over
// objects that the registry holds already: the new object takes the held
// one's place, in the addition order too.  Names are kept as in addObject
// (the first object of a name keeps it): the held object's name entry, if
// it is its own, moves to the new object's name.
void RefHost::replaceObject(std::unique_ptr<CDDObject>& held, std::unique_ptr<CDDObject> replacement) {
    const long id = held->getcDefinition().getID();
    const std::string_view newName = replacement->getcDefinition().name().str();
    m_byName.reserve(m_byName.size() + 1);  // no insertion below rehashes
    decltype(m_byName)::node_type name;
    // The held object's name entry is taken out only if it maps to this identifier. An entry of
    // the same name that belongs to an earlier object stays with that object.
    if (const auto own = m_byName.find(held->getcDefinition().name().str());
        own != m_byName.end() && own->second == id)
        name = m_byName.extract(own);
    // With no own entry to move, the new name is added fresh; emplace again leaves any other
    // object's entry for that name untouched.
    if (name.empty()) {
        m_byName.emplace(newName, id);  // may throw: nothing has changed yet
    } else {
        name.key() = newName;  // a view of the replacement's name, held from here on
        m_byName.insert(std::move(name));
    }
    // The swap comes last. The old object, whose name the moved key viewed until now, is destroyed
    // only when replacement leaves scope, after the index already views the new copy.
    held.swap(replacement);
}

// One entry per key: a registration made again replaces the earlier one
// in its place.
template <typename Entry, typename SameKey>
static void keepOne(std::vector<Entry>& entries, Entry entry, SameKey sameKey) {
    // A linear search finds the first matching entry and overwrites it in place, so a repeated
    // registration keeps its original position instead of moving to the end.
    for (Entry& held : entries) {
        if (sameKey(held)) {
            held = std::move(entry);
            return;
        }
    }
    entries.push_back(std::move(entry));
}

static auto sameTransaction(const CDDTransactionRef& transaction) {
    // Two registrations match when both the transaction number and the command identifier agree.
    // The lambda holds a reference to transaction and is used only within the call that builds it.
    return [&transaction](const TransactionVariables& held) {
        return held.transaction.getTransaction() == transaction.getTransaction() &&
               held.transaction.getCommand().getID() == transaction.getCommand().getID();
    };
}

// Copies the transaction and every definition of the set, in set order, into one entry; a missing
// transaction or set is an error named after operation.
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
    enterWith([&] { return callLine("putRequestVariables", transaction ? &transaction->getCommand() : nullptr); });
    // record throws on a null transaction before sameTransaction dereferences it, so this order
    // keeps the null check ahead of the dereference.
    TransactionVariables entry = record(transaction, variables, "putRequestVariables");
    keepOne(m_request, std::move(entry), sameTransaction(*transaction));
}

void RefHost::putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet* variables) {
    enterWith([&] { return callLine("putReplyVariables", transaction ? &transaction->getCommand() : nullptr); });
    TransactionVariables entry = record(transaction, variables, "putReplyVariables");
    keepOne(m_reply, std::move(entry), sameTransaction(*transaction));
}

void RefHost::putDependentRelations(CDDDefinition* item, CDDDefinitionSet* relations) {
    enterWith([&] { return callLine("putDependentRelations", item); });
    if (item == nullptr || relations == nullptr)
        throw std::runtime_error("putDependentRelations: no item or no relation set");
    DependentRelations entry{*item, {}};
    entry.relations.reserve(static_cast<std::size_t>(relations->count()));
    for (int i = 0; i < relations->count(); ++i) entry.relations.push_back(relations->at(i));
    const long id = item->getID();
    // Relations keep one entry per item identifier.
    keepOne(m_dependent, std::move(entry), [id](const DependentRelations& held) { return held.item.getID() == id; });
}

const CDDObject& RefHost::registered(long id, const char* operation) const {
    const CDDObject* found = object(id);
    if (found == nullptr) throw std::runtime_error(std::string(operation) + ": no object " + idText(id));
    return *found;
}

// Works on a clone, so the registered object is never handed to the module and keeps its state
// across requests. The clone goes back to the caller; the public instance methods release it as a
// raw pointer they hand over.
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
    enterWith([&] { return callLine("getBlockInstance", block); });
    if (block == nullptr) throw std::runtime_error("getBlockInstance: no definition");
    const CDDObject& original = registered(block->getID(), "getBlockInstance");
    // The kind is checked on the registered object; the static_cast below relies on the clone
    // having that same dynamic type.
    if (dynamic_cast<const CDDBlock*>(&original) == nullptr)
        throw std::runtime_error("getBlockInstance: object " + objectText(original.getcDefinition()) +
                                 " is not a block");
    return static_cast<CDDBlock*>(calculate(hostContext, original).release());
}

CDDCollection* RefHost::getCollectionInstance(int hostContext, CDDDefinition* collection) {
    enterWith([&] { return callLine("getCollectionInstance", collection); });
    if (collection == nullptr) throw std::runtime_error("getCollectionInstance: no definition");
    const CDDObject& original = registered(collection->getID(), "getCollectionInstance");
    if (dynamic_cast<const CDDCollection*>(&original) == nullptr)
        throw std::runtime_error("getCollectionInstance: object " + objectText(original.getcDefinition()) +
                                 " is not a collection");
    return static_cast<CDDCollection*>(calculate(hostContext, original).release());
}

CDDObject* RefHost::getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) {
    enterWith([&] {
        return callLine("getCollectionMember", collection ? &collection->getcDefinition() : nullptr) + " " +
               memberName.str();
    });
    if (collection == nullptr) throw std::runtime_error("getCollectionMember: no collection");
    // The message prefix is built only when an error is actually thrown.
    const auto where = [&] { return "getCollectionMember: collection " + objectText(collection->getcDefinition()); };
    CDDMemberSet* members = collection->getMemberSet();
    if (members == nullptr) throw std::runtime_error(where() + " has no members");
    const CDDMember* member = members->getItem(memberName);
    if (member == nullptr) throw std::runtime_error(where() + " has no member " + memberName.str());
    if (member->definition() == nullptr)
        throw std::runtime_error(where() + ": member " + memberName.str() + " names no object");
    // The member's definition is looked up again in the registry, so a member naming an
    // unregistered object fails in registered.
    return calculate(hostContext, registered(member->definition()->getID(), "getCollectionMember")).release();
}

CDDCommonVariant* RefHost::getCurrentValue(int hostContext, CDDDefinition* variable) {
    enterWith([&] { return callLine("getCurrentValue", variable); });
    if (variable == nullptr) throw std::runtime_error("getCurrentValue: no definition");
    // The caller owns the new variant. A variable with no value set answers a copy of the zero
    // variant.
    return new CDDCommonVariant(valueOrZero(m_values, variable->getID()));
}

// Content ----------------------------------------------------------------------------------

std::vector<long> RefHost::identifiers() const {
    // Lists identifiers in m_objects's iteration order, not in the addition order kept in m_order.
    std::vector<long> ids;
    ids.reserve(m_objects.size());
    for (const auto& entry : m_objects) ids.push_back(entry.first);
    return ids;
}

const CDDObject* RefHost::object(long id) const {
    auto it = m_objects.find(id);
    return it == m_objects.end() ? nullptr : it->second.get();
}

// A name resolves through the name index to an identifier and then to the held object, so it finds
// the first object registered under that name.
const CDDObject* RefHost::findObject(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : object(it->second);
}

void RefHost::setValue(long id, const CDDCommonVariant& value) { m_values.insert_or_assign(id, value); }

void RefHost::setValueByName(std::string_view name, const CDDCommonVariant& value) {
    setValue(variableId(name), value);
}

const CDDCommonVariant* RefHost::value(long id) const { return find(m_values, id); }

const CDDCommonVariant* RefHost::find(const Values& values, long id) {
    auto it = values.find(id);
    return it == values.end() ? nullptr : &it->second;
}

const CDDCommonVariant& RefHost::valueOrZero(const Values& values, long id) {
    // A function-local static, so the reference handed out stays valid after the call returns.
    static const CDDCommonVariant kUnset(0);
    const CDDCommonVariant* held = find(values, id);
    return held ? *held : kUnset;
}

// Names resolve only to objects of variable kind. A missing name and a name of another kind both
// throw invalid_argument.
long RefHost::variableId(std::string_view name) const {
    const CDDObject* found = findObject(name);
    if (found == nullptr) throw std::invalid_argument("no variable named " + std::string(name));
    if (found->getcDefinition().getKind() != DD_KIND_VARIABLE)
        throw std::invalid_argument(std::string(name) + " is not a variable");
    return found->getcDefinition().getID();
}

// Device values go to a map of their own, which getCurrentValue does not read.
void RefHost::setDeviceValue(long id, const CDDCommonVariant& value) { m_device.insert_or_assign(id, value); }

void RefHost::setDeviceValueByName(std::string_view name, const CDDCommonVariant& value) {
    setDeviceValue(variableId(name), value);
}

const CDDCommonVariant* RefHost::deviceValue(long id) const { return find(m_device, id); }

}  // namespace ddhost
