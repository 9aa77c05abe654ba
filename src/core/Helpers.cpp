// Helpers that builders, validity rules and method bodies share.
#include "core/AttributeCalculation.h"

// Clears ten class-info flags of a variable class; resetMethodClassInfo clears the same ten flags
// on a method class.
void CAttributeCalculation::resetVariableClassInfo(CDDVariableClass* classInfo) {
    for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12}) classInfo->putClassInfo(flag, false);
}

void CAttributeCalculation::resetVariableHandling(CDDVariable* variable) {
    variable->putHandling(DD_HANDLING_WRITE, false);
    variable->putHandling(DD_HANDLING_READ, false);
}

void CAttributeCalculation::resetMethodClassInfo(CDDMethodClass* classInfo) {
    for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12}) classInfo->putClassInfo(flag, false);
}

// id indexes m_definitions directly, with no range check, so it must be a defined identifier.
CDDCommonVariant* CAttributeCalculation::readValue(int hostContext, CTempObjectList& temps, int id) {
    // keep deletes the value itself when the list cannot take it.
    return readValueOf(hostContext, temps, m_definitions[id]);
}

// The comparison's constant becomes an int variant before compareValue sees it.
bool CAttributeCalculation::testValue(int hostContext, CTempObjectList& temps, const DDComparison& comparison) {
    const CDDCommonVariant constant(static_cast<int>(comparison.constant));
    return compareValue(*readValue(hostContext, temps, comparison.variable), comparison.op, constant);
}

// An op outside the four cases answers false.
bool CAttributeCalculation::compareValue(const CDDCommonVariant& value, DDCmp op, const CDDCommonVariant& constant) {
    switch (op) {
    case DDCmp::EQ: return value == constant;
    case DDCmp::NE: return value != constant;
    case DDCmp::LT: return value < constant;
    case DDCmp::GT: return value > constant;
    }
    return false;
}

// The clauses are ANDed and the comparisons inside each clause are ORed, and both loops stop as
// soon as the outcome is settled; negate flips the end result. For (A or B) and (C): A true skips
// reading B, then C false gives false, and negated gives true. A condition with no clauses holds;
// an empty clause fails.
bool CAttributeCalculation::evaluate(int hostContext, CTempObjectList& temps, const DDCondition& condition) {
    bool holds = true;
    for (int c = 0; c < condition.count && holds; ++c) {
        const DDClause& clause = condition.all[c];
        bool any = false;
        for (int i = 0; i < clause.count && !any; ++i) any = testValue(hostContext, temps, clause.any[i]);
        holds = any;
    }
    return condition.negate ? !holds : holds;
}

CDDCommonVariant CAttributeCalculation::selectValue(int hostContext, CTempObjectList& temps, int id) {
    CDDCommonVariant selector;
    selector = *readValue(hostContext, temps, id);
    return selector;
}

void CAttributeCalculation::reportError(const CStrPP& text) {
    if (m_host == nullptr) return;
    if (IHostErrorLog* log = m_host->getErrorLog()) log->reportError(text);
}

// The registry is fetched before endIfANestedRequestEnded runs, and only after that is a null
// pointer turned into CMissingHostObject, which reportMissing can report.
IObjectRegistry& CAttributeCalculation::registry() {
    // The registry stays the host's.
    IObjectRegistry* registry = m_host->getObjectRegistry();
    endIfANestedRequestEnded();
    if (registry == nullptr) throw CMissingHostObject{"object registry"};
    return *registry;
}

// For a missing "object registry" the host's log gets ":   0,  0 : the host answered no object
// registry".
void CAttributeCalculation::reportMissing(const CMissingHostObject& fault) {
    reportError(CStrPP(":   0,  0 : the host answered no ") + fault.missing);
}
