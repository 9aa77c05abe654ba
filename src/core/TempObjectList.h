// Function-local owner of objects to delete when the function ends.
#pragma once

#include "ddlib/ddlib.h"

// Builders, validity rules and method bodies keep here what they receive
// from the host (current values, block, collection and member instances)
// or create only to lend (the empty definitions of bit enumerators).  The
// list deletes everything it holds, newest first, when it goes out of
// scope, normally or by an exception.
//
// The function's own list is the head of a chain: the newest object stands
// in m_object, the older ones in pairs on the heap behind m_next.
class CTempObjectList {
public:
    CTempObjectList() : m_next(nullptr), m_object(nullptr) {}
    ~CTempObjectList();
    CTempObjectList(const CTempObjectList&) = delete;
    CTempObjectList& operator=(const CTempObjectList&) = delete;

    // Takes ownership and returns the same pointer.  When the allocation of
    // a new pair fails, the exception passes to the caller, the list stays
    // as it was and the object is deleted, not kept.
    template <class T>
    T* keep(T* object) {
        keepBase(object);
        return object;
    }

private:
    void keepBase(CDDBase* object);

    CTempObjectList* m_next;
    CDDBase* m_object;
};
