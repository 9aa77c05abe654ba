// The three validity operations: each hands the question to the rule of the
// object's identifier, when the identifier is one of its own kind.
#include "core/AttributeCalculation.h"

namespace {

// Indexed by identifier: the validity rule of each variable, menu and
// method; null for the kinds that have none and for entry 0.
#define DD_ENTRY_VARIABLE(fn) &CAttributeCalculation::valid_##fn,
#define DD_ENTRY_MENU(fn) &CAttributeCalculation::valid_##fn,
#define DD_ENTRY_METHOD(fn) &CAttributeCalculation::valid_##fn,
#define DD_ENTRY_COMMAND(fn) nullptr,
#define DD_ENTRY_BLOCK(fn) nullptr,
#define DD_ENTRY_COLLECTION(fn) nullptr,
#define DD_ENTRY_UNIT(fn) nullptr,
#define DD_ENTRY_REFRESH(fn) nullptr,
constexpr CAttributeCalculation::ValidityRule kValidityRules[] = {
    nullptr,
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_ENTRY_##kind(fn)
#include "core/object_table.def"
#undef DD_OBJECT
};
static_assert(sizeof(kValidityRules) / sizeof(kValidityRules[0]) == DD_TABLE_SIZE);

bool dispatchValidity(CAttributeCalculation& calculation, enumDDObjectKind kind, const char* message,
                      int hostContext, CDDObject* object) {
    // No object is answered like an identifier outside the table, and
    // reported without a name.
    const CDDDefinition* definition = object ? &object->getcDefinition() : nullptr;
    const long id = definition ? definition->getID() : DD_TABLE_SIZE;
    if (id < 0) return false;
    const DDObjectEntry* entry = objectEntry(id);
    if (entry == nullptr || entry->kind != kind) {
        const CStrPP prefix(":   0,  0 : ");
        calculation.reportError(prefix + message + (definition ? definition->getName() : CStrPP()));
        return false;
    }
    // Without a host (before Init, after Exit) or before the objects are
    // defined, no rule can read a value: nothing is valid.  A null from the
    // host ends the rule: not valid.
    if (calculation.m_host == nullptr || !calculation.defined()) return false;
    return calculation.hostRequest(false, [&] { return (calculation.*kValidityRules[id])(hostContext, object); });
}

}  // namespace

bool CAttributeCalculation::CalculateVariableValidity(int hostContext, CDDObject* variable) {
    return dispatchValidity(*this, DD_KIND_VARIABLE, "illegal object ID (calculate Variable validity) for object ",
                            hostContext, variable);
}

bool CAttributeCalculation::CalculateMenuValidity(int hostContext, CDDObject* menu) {
    return dispatchValidity(*this, DD_KIND_MENU, "illegal object ID (calculate Menu validity) for object ",
                            hostContext, menu);
}

bool CAttributeCalculation::CalculateMethodValidity(int hostContext, CDDObject* method) {
    return dispatchValidity(*this, DD_KIND_METHOD, "illegal object ID (calculate Method validity) for object ",
                            hostContext, method);
}
