#include "core/TempObjectList.h"

CTempObjectList::~CTempObjectList() {
    delete m_object;
    delete m_next;
}

void CTempObjectList::keepBase(CDDBase* object) {
    if (m_object) {
        // Allocate first: if that fails the list stays as it was, and the
        // object, which nobody else owns, is deleted before the failure
        // passes on.
        CTempObjectList* older = nullptr;
        try {
            older = new CTempObjectList;
        } catch (...) {
            delete object;
            throw;
        }
        older->m_next = m_next;
        older->m_object = m_object;
        m_next = older;
    }
    m_object = object;
}
