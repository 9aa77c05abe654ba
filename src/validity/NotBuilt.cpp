// Validity rules and dispatchers are not built yet: every dispatcher
// answers false.
#include "core/AttributeCalculation.h"

// Defines valid_<fn> as a member that ignores its host context and object and answers false.
#define DD_RULE_VARIABLE(fn) \
    bool CAttributeCalculation::valid_##fn(int, CDDObject*) { return false; }
#define DD_RULE_MENU(fn) DD_RULE_VARIABLE(fn)
#define DD_RULE_METHOD(fn) DD_RULE_VARIABLE(fn)
#define DD_RULE_COMMAND(fn)
#define DD_RULE_BLOCK(fn)
#define DD_RULE_COLLECTION(fn)
#define DD_RULE_UNIT(fn)
#define DD_RULE_REFRESH(fn)
// Pastes each object-table row's kind onto DD_RULE_, so only variables, menus and methods get a
// valid_ member; the other kinds expand to nothing.
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_RULE_##kind(fn)
#include "core/object_table.def"
#undef DD_OBJECT

bool CAttributeCalculation::CalculateVariableValidity(int, CDDObject*) { return false; }
bool CAttributeCalculation::CalculateMenuValidity(int, CDDObject*) { return false; }
bool CAttributeCalculation::CalculateMethodValidity(int, CDDObject*) { return false; }
