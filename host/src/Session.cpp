/*
 * Owns one loaded module's calculation object and answers calculated objects and validity through
 * it. The constructor wires the host's call log and hook, registers the calculation with the host,
 * then runs Init and DefineObjects in that order. The releaser ends the calculation with Exit
 * before deleting it.
 */
#include "ddhost/Session.h"

#include <stdexcept>

namespace ddhost {

bool hasValidity(enumDDObjectKind kind) {
    return kind == DD_KIND_VARIABLE || kind == DD_KIND_MENU || kind == DD_KIND_METHOD;
}

void Session::Releaser::operator()(IAttributeCalculation* calculation) const {
    calculation->Exit();
    delete calculation;
}

Session::Session(const std::string& modulePath, SessionOptions options)
    : m_module(modulePath), m_hostContext(options.hostContext) {
    m_host.setCallLog(options.callLog);
    m_host.setCallHook(std::move(options.callHook));
    IAttributeCalculation* calculation = m_module.GetAttributeCalculation();
    // Thrown before m_calculation holds anything, so a failed constructor never calls Exit.
    if (calculation == nullptr) throw ModuleError("module " + modulePath + " answered no calculation object");
    m_calculation.reset(calculation);
    m_host.setCalculation(calculation);
    calculation->Init(&m_host);
    calculation->DefineObjects();
}

Session::~Session() {
    // Exit and delete run here, before any member is destroyed, and the host's pointer is cleared
    // only after the calculation is gone.
    m_calculation.reset();
    m_host.setCalculation(nullptr);
}

std::unique_ptr<CDDObject> Session::calculate(long id) {
    if (m_host.object(id) == nullptr) throw std::out_of_range("no object " + std::to_string(id));
    return m_host.calculatedInstance(m_hostContext, id);
}

std::unique_ptr<CDDObject> Session::calculate(std::string_view name) {
    const CDDObject* found = m_host.findObject(name);
    if (found == nullptr) throw std::out_of_range("no object " + std::string(name));
    return m_host.calculatedInstance(m_hostContext, found->getcDefinition().getID());
}

std::optional<bool> Session::validity(CDDObject& object) {
    switch (object.getcDefinition().getKind()) {
    case DD_KIND_VARIABLE: return m_calculation->CalculateVariableValidity(m_hostContext, &object);
    case DD_KIND_MENU: return m_calculation->CalculateMenuValidity(m_hostContext, &object);
    case DD_KIND_METHOD: return m_calculation->CalculateMethodValidity(m_hostContext, &object);
    // Kinds other than variable, menu and method, the same set that hasValidity accepts, have no
    // validity and answer empty.
    default: return std::nullopt;
    }
}

}  // namespace ddhost
