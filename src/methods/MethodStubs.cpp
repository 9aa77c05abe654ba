// The execute stubs: each hands its four arguments and the host to its
// method's body and answers what the body answers.  The stub of
// method_set_tab_entry, whose body takes a point index first, is written
// with that body.
#include "core/AttributeCalculation.h"

#define DD_STUB_PLAIN(fn)                                                                                      \
    int CAttributeCalculation::exec_##fn(int hostContext, CDDObject* method, int methodArgument, bool ignoreAbort) { \
        return run_##fn(hostContext, method, methodArgument, ignoreAbort, m_host);                               \
    }
#define DD_STUB_POINT(fn)
#define DD_METHOD(id, fn, methodClass, access, label, help, form) DD_STUB_##form(fn)
#include "methods/method_table.def"
#undef DD_METHOD
