#include "core/TempObjectList.h"

CTempObjectList::~CTempObjectList() {
    delete m_object;
    delete m_next;
}

void CTempObjectList::keepBase(CDDBase* object) {
    if (m_object) {
        // Allocate first: if that fails the list stays as it was.
        CTempObjectList* older = new CTempObjectList;
        older->m_next = m_next;
        older->m_object = m_object;
        m_next = older;
    }
    m_object = object;
}
