/*
 * The out-of-line steps of CMethodRun, the frame that runMethod wraps around each method body.
 * begin gets the builtins object from the host and opens the method with beginMethod. The
 * statements' operations then forward to that object, passing definition names that nameOf looks
 * up from identifiers, and finish reads the result and deletes the object. Prompts first hand over
 * a new collection of the declared locals. Prompts, identifier calls and command calls end with
 * checkAbort, whose thrown int runMethod catches so that endAborted runs before finish.
 */
#include "methods/MethodRun.h"

CMethodRun::CMethodRun(CAttributeCalculation& calculation, const DDMethodCall& call)
    : m_calculation(calculation), m_call(call) {}

CMethodRun::~CMethodRun() = default;

// Frame ---------------------------------------------------------------------------------------

bool CMethodRun::begin() {
    // reset takes ownership of the host's new object, so either finish or the destructor deletes
    // it.
    m_builtins.reset(m_call.host->createMethodBuiltins(m_call.hostContext));
    if (!m_builtins) {
        m_calculation.reportError(CStrPP(":   0,  0 : no builtins object for the method run (execute)"));
        // runMethod answers -1 on this path without running any statement or calling finish.
        return false;
    }
    m_builtins->beginMethod(m_call.hostContext, m_call.host, m_call.method->getcDefinition(), m_call.methodArgument);
    return true;
}

// runMethod calls this from its catch of an int; finish then reads the -2 back through getResult.
void CMethodRun::endAborted() { m_builtins->putResult(-2); }

int CMethodRun::finish() {
    const int result = m_builtins->getResult();
    // The builtins object is deleted here, while m_temps and the values it keeps live on until the
    // run object itself goes.
    m_builtins.reset();
    return result;
}

// id is an ID_ value used directly as an index into m_definitions, so it must name an existing
// definition.
CStrPP CMethodRun::nameOf(int id) const { return m_calculation.m_definitions[id]->getName(); }

void CMethodRun::handOverLocals() {
    auto locals = std::make_unique<CVBCollection>();
    for (const CMethodLocal* local : m_locals) {
        // Each value stays in m_temps until the run ends, so every handover keeps one more value
        // per local.
        const CDDCommonVariant* value = m_temps.keep(local->newValue());
        locals->Add(CStrPP(local->name()), *value);
    }
    // The builtins object owns the collection once the call has returned.
    m_builtins->putLocals(locals.get());
    locals.release();
}

void CMethodRun::checkAbort() {
    // With ignoreAbort set, a pending abort stays pending and the statements go on.
    if (m_builtins->isAbortPending() && !m_call.ignoreAbort) {
        m_builtins->processAbort(0);
        // The int 0 unwinds the statements to runMethod's catch; m_result already holds the call's
        // answer.
        throw 0;
    }
}

// Prompts --------------------------------------------------------------------------------------

const CDDCommonVariant& CMethodRun::acknowledge(const char* text) {
    handOverLocals();
    m_result = CDDCommonVariant(m_builtins->acknowledge(CStrPP(text), 0));
    checkAbort();
    return m_result;
}

const CDDCommonVariant& CMethodRun::getDevVarValue(const char* prompt, const long* itemIds, int variable) {
    handOverLocals();
    m_result = CDDCommonVariant(m_builtins->getDevVarValue(CStrPP(prompt), itemIds, nameOf(variable)));
    checkAbort();
    return m_result;
}

void CMethodRun::putMessage(const char* text) {
    handOverLocals();
    m_builtins->putMessage(CStrPP(text), 0);
    checkAbort();
}

const CDDCommonVariant& CMethodRun::selectFromList(const char* prompt, const char* options) {
    handOverLocals();
    m_result = CDDCommonVariant(m_builtins->selectFromList(CStrPP(prompt), 0, CStrPP(options)));
    checkAbort();
    return m_result;
}

// Item identifiers and commands ----------------------------------------------------------------

const CDDCommonVariant& CMethodRun::getVarId(int variable) {
    m_result = CDDCommonVariant(m_builtins->getVarId(nameOf(variable)));
    checkAbort();
    return m_result;
}

void CMethodRun::readCommand(int command) {
    m_builtins->readCommand(nameOf(command));
    checkAbort();
}

void CMethodRun::writeCommand(int command) {
    m_builtins->writeCommand(nameOf(command));
    checkAbort();
}

// Values ---------------------------------------------------------------------------------------

const CDDCommonVariant& CMethodRun::getIntValue(int variable) {
    // Value reads, assignments and addAbortMethod skip the abort check, so a pending abort only
    // shows at the next prompt, identifier or command call.
    m_result = CDDCommonVariant(m_builtins->getIntValue(nameOf(variable)));
    return m_result;
}

const CDDCommonVariant& CMethodRun::getLongValue(int variable) {
    m_result = CDDCommonVariant(m_builtins->getLongValue(nameOf(variable)));
    return m_result;
}

const CDDCommonVariant& CMethodRun::getFloatValue(int variable) {
    m_result = CDDCommonVariant(m_builtins->getFloatValue(nameOf(variable)));
    return m_result;
}

const CDDCommonVariant& CMethodRun::assignInt(int variable, int value) {
    m_result = CDDCommonVariant(m_builtins->assignInt(nameOf(variable), value));
    return m_result;
}

const CDDCommonVariant& CMethodRun::assignLong(int variable, long value) {
    m_result = CDDCommonVariant(m_builtins->assignLong(nameOf(variable), value));
    return m_result;
}

const CDDCommonVariant& CMethodRun::assignFloat(int variable, float value) {
    m_result = CDDCommonVariant(m_builtins->assignFloat(nameOf(variable), value));
    return m_result;
}

const CDDCommonVariant& CMethodRun::addAbortMethod(int method) {
    m_result = CDDCommonVariant(m_builtins->addAbortMethod(nameOf(method)));
    return m_result;
}

void CMethodRun::saveValues() { m_builtins->saveValues(); }

void CMethodRun::abortMethod() {
    m_builtins->abortMethod();
    // Thrown even when ignoreAbort is set, since checkAbort is not consulted.
    throw 0;
}
