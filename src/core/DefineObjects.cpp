// Definition of every object into the host's object registry.
#include <memory>

#include "core/AttributeCalculation.h"

void CAttributeCalculation::DefineObjects() {
    // Without a host there is no registry to define into; once defined, a
    // second call would define every object again and leak the first
    // definitions; a call from the host while a pass runs would do the same.
    if (!m_host || m_definition != Definition::NONE) return;
    m_definition = Definition::RUNNING;

    // A pass that ends early (an exception, which passes on to the host, or
    // a registry that the host does not answer, which is reported) releases
    // its definitions: the module counts as not defined, and the next call
    // defines again.  The objects handed over stay the registry's.
    bool completed = false;
    try {
        completed = hostRequest(false, [this] {
            defineVariableLists();
            defineBlocks();
            defineConnections();
            defineItemArrays();
            defineArrays();
            defineRecords();
            defineVariables();
            defineCommands();
            defineMenus();
            defineMethods();
            defineCollections();
            defineRelations();
            defineResponseCodes();
            registerCommandTransactions();
            registerDependentRelations();
            return true;
        });
    } catch (...) {
        releaseDefinitions();
        throw;
    }
    if (completed) {
        m_definition = Definition::COMPLETE;
    } else {
        releaseDefinitions();
    }
}

void CAttributeCalculation::releaseDefinitions() {
    for (CDDDefinition*& definition : m_definitions) {
        delete definition;
        definition = nullptr;
    }
    m_definition = Definition::NONE;
}

// Kinds that this device description does not use define nothing.
void CAttributeCalculation::defineVariableLists() {}
void CAttributeCalculation::defineConnections() {}
void CAttributeCalculation::defineItemArrays() {}
void CAttributeCalculation::defineArrays() {}
void CAttributeCalculation::defineRecords() {}
void CAttributeCalculation::defineResponseCodes() {}

void CAttributeCalculation::defineBlocks() { defineKind(DD_KIND_BLOCK); }
void CAttributeCalculation::defineVariables() { defineKind(DD_KIND_VARIABLE); }
void CAttributeCalculation::defineCommands() { defineKind(DD_KIND_COMMAND); }
void CAttributeCalculation::defineMenus() { defineKind(DD_KIND_MENU); }
void CAttributeCalculation::defineMethods() { defineKind(DD_KIND_METHOD); }
void CAttributeCalculation::defineCollections() { defineKind(DD_KIND_COLLECTION); }

void CAttributeCalculation::defineRelations() {
    defineKind(DD_KIND_UNIT);
    defineKind(DD_KIND_REFRESH);
}

void CAttributeCalculation::defineKind(enumDDObjectKind kind) {
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id)
        if (kObjectTable[id].kind == kind) defineObject(kObjectTable[id]);
}

std::unique_ptr<CDDObject> newObjectOfKind(enumDDObjectKind kind, const CDDDefinition& definition) {
    switch (kind) {
    case DD_KIND_VARIABLE: return std::make_unique<CDDVariable>(definition);
    case DD_KIND_COMMAND: return std::make_unique<CDDCommand>(definition);
    case DD_KIND_MENU: return std::make_unique<CDDMenu>(definition);
    case DD_KIND_EDIT_DISPLAY: return std::make_unique<CDDEditDisplay>(definition);
    case DD_KIND_METHOD: return std::make_unique<CDDMethod>(definition);
    case DD_KIND_REFRESH: return std::make_unique<CDDRefresh>(definition);
    case DD_KIND_UNIT: return std::make_unique<CDDUnit>(definition);
    case DD_KIND_WRITE_AS_ONE: return std::make_unique<CDDWriteAsOne>(definition);
    case DD_KIND_ARRAY: return std::make_unique<CDDArray>(definition);
    case DD_KIND_COLLECTION: return std::make_unique<CDDCollection>(definition);
    case DD_KIND_ITEM_ARRAY: return std::make_unique<CDDItemArray>(definition);
    case DD_KIND_CONNECTION: return std::make_unique<CDDConnection>(definition);
    case DD_KIND_BLOCK: return std::make_unique<CDDBlock>(definition, DD_BLOCK_KIND_0);
    case DD_KIND_RECORD: return std::make_unique<CDDRecord>(definition);
    case DD_KIND_VARIABLE_LIST: return std::make_unique<CDDVariableList>(definition);
    case DD_KIND_RESPONSE_CODES: return std::make_unique<CDDResponseCodes>(definition);
    }
    return nullptr;
}

void CAttributeCalculation::defineObject(const DDObjectEntry& entry) {
    const CStrPP name(entry.name);
    auto definition = std::make_unique<CDDDefinition>(entry.id, name, entry.kind);
    m_definitions[entry.id] = definition.release();
    std::unique_ptr<CDDObject> object = newObjectOfKind(entry.kind, *m_definitions[entry.id]);

    if (entry.kind == DD_KIND_VARIABLE) {
        auto* variable = static_cast<CDDVariable*>(object.get());
        variable->setTypeInfo(new CDDType(entry.type));
        for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
            variable->getClass()->putClassInfo(flag, (entry.classMask >> flag) & 1u);
    }
    registry().addObject(object.get());
}
