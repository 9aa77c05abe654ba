// The calculation object: lifecycle, builder table, attribute and execute
// dispatch.
#include "core/AttributeCalculation.h"

#include "methods/WriteLockSetting.h"

CAttributeCalculation::CAttributeCalculation() : m_host(nullptr), m_builders(), m_definitions() {}

CAttributeCalculation::~CAttributeCalculation() {
    for (int id = 0; id < DD_TABLE_SIZE; ++id) {
        if (m_definitions[id]) {
            delete m_definitions[id];
            m_definitions[id] = nullptr;
        }
    }
    m_host = nullptr;
}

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
    const long id = object->getcDefinition().getID();
    const DDObjectEntry* entry = objectEntry(id);
    if (!entry) return object;
    // A request before Init or DefineObjects, or after Exit, has no host or
    // definitions to work with; an object of another class than its
    // identifier's kind would reach a builder that misreads it.  Both come
    // back unchanged.
    if (!m_host || !m_builders[id] || !m_definitions[id] || object->classKind() != entry->kind) return object;
    return (this->*m_builders[id])(hostContext, object);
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

    const long id = method->getcDefinition().getID();
    if (id < 0) return -1;
    if (id > DD_OBJECT_COUNT || !kStubs[id]) {
        reportError(CStrPP(":   0,  0 : illegal method ID (execute)"));
        return -1;
    }
    // Without a host or definitions a method cannot run.
    if (!m_host || !m_definitions[id]) return -1;
    return (this->*kStubs[id])(hostContext, method, methodArgument, ignoreAbort);
}
