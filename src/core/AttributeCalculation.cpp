// The calculation object: lifecycle, builder table, attribute and execute
// dispatch.
#include "core/AttributeCalculation.h"

#include "methods/WriteLockSetting.h"

CAttributeCalculation::CAttributeCalculation() : m_host(nullptr), m_builders(), m_definitions() {}

CAttributeCalculation::~CAttributeCalculation() {
    releaseDefinitions();
    m_host = nullptr;
}

// A second call, with or without Exit before it, takes the new host (null:
// none, as after Exit) and reads the setting anew; the builder table comes
// out the same, and the definitions stay.
void CAttributeCalculation::Init(IAttributeCalcHost* host) {
    m_host = host;
    m_writeLockReleaseCode = writeLockReleaseCodeSetting();
    initBuilderTable();
    OnInit();
}

bool CAttributeCalculation::IsAvailable() { return true; }

void CAttributeCalculation::Exit() { m_host = nullptr; }

void CAttributeCalculation::initBuilderTable() {
#define DD_OBJECT(id, name, fn, kind, type, mask, group) m_builders[id] = &CAttributeCalculation::attr_##fn;
#include "core/object_table.def"
#undef DD_OBJECT
}

void CAttributeCalculation::OnInit() {}

CDDObject* CAttributeCalculation::CalculateAttributes(int hostContext, CDDObject* object) {
    // No object is answered like an identifier outside the table: the null
    // comes back.
    if (object == nullptr) return object;
    const long id = object->getcDefinition().getID();
    const DDObjectEntry* entry = objectEntry(id);
    if (!entry) return object;
    // A request before Init or before DefineObjects has completed, or after
    // Exit, has no host or definitions to work with; an object of another
    // class than its identifier's kind would reach a builder that misreads
    // it.  Both come back unchanged.
    if (!m_host || !m_builders[id] || !defined() || object->classKind() != entry->kind) return object;
    // Only a build that completed leaves the object marked available: a null
    // from the host ends the build, and the object comes back as far as it
    // was built, marked not available, as it is when an exception passes on
    // to the host; whatever an earlier request had marked.
    const AttributeBuilder builder = m_builders[id];
    return hostRequest(
        object, [&] { return (this->*builder)(hostContext, object); },
        [object] { object->putAttributesAvailable(false); });
}

int CAttributeCalculation::ExecuteMethod(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort) {
    static constexpr ExecuteStub kStubs[DD_TABLE_SIZE] = {
#define DD_STUB_METHOD(fn) &CAttributeCalculation::exec_##fn,
#define DD_STUB_VARIABLE(fn) nullptr,
#define DD_STUB_COMMAND(fn) nullptr,
#define DD_STUB_MENU(fn) nullptr,
#define DD_STUB_BLOCK(fn) nullptr,
#define DD_STUB_COLLECTION(fn) nullptr,
#define DD_STUB_UNIT(fn) nullptr,
#define DD_STUB_REFRESH(fn) nullptr,
        nullptr,
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_STUB_##kind(fn)
#include "core/object_table.def"
#undef DD_OBJECT
    };

    // No method is answered like an identifier outside the table.
    const long id = method ? method->getcDefinition().getID() : DD_TABLE_SIZE;
    if (id < 0) return -1;
    if (id > DD_OBJECT_COUNT || !kStubs[id]) {
        reportError(CStrPP(":   0,  0 : illegal method ID (execute)"));
        return -1;
    }
    // Without a host or definitions a method cannot run.
    if (!m_host || !defined()) return -1;
    return hostRequest(-1, [&] { return (this->*kStubs[id])(hostContext, method, methodArgument, ignoreAbort); });
}
