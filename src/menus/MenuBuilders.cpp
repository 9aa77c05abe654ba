// The attribute builders of the menus: each passes its record to the menu
// builder.
#include "menus/MenuBuilder.h"
#include "menus/MenuRecords.h"

// Only group 6 of the object table gets a builder: each row of that group becomes an attr_<fn>
// method of CAttributeCalculation that hands kMenu_<fn> to buildMenu, and the other groups' macros
// expand to nothing.
#define DD_MENU_BUILDER_2(id, fn)
#define DD_MENU_BUILDER_4(id, fn)
#define DD_MENU_BUILDER_5(id, fn)
#define DD_MENU_BUILDER_6(id, fn)                                                     \
    CDDObject* CAttributeCalculation::attr_##fn(int hostContext, CDDObject* object) { \
        return buildMenu(*this, hostContext, object, kMenu_##fn);                     \
    }
#define DD_MENU_BUILDER_7(id, fn)
#define DD_MENU_BUILDER_8(id, fn)
#define DD_MENU_BUILDER_9(id, fn)
// Pastes the row's group onto the macro name, so every group in the table needs a DD_MENU_BUILDER_
// macro here, or an unexpanded call is left in the source.
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_MENU_BUILDER_##group(id, fn)
#include "core/object_table.def"
#undef DD_OBJECT

// Walks the same table with the same group test as the builders, so an id gets a record here
// exactly when it gets an attr_ method above.
const MenuRecord* menuRecord(long id) {
    switch (id) {
#define DD_MENU_CASE_2(id, fn)
#define DD_MENU_CASE_4(id, fn)
#define DD_MENU_CASE_5(id, fn)
#define DD_MENU_CASE_6(id, fn) \
    case id:                   \
        return &kMenu_##fn;
#define DD_MENU_CASE_7(id, fn)
#define DD_MENU_CASE_8(id, fn)
#define DD_MENU_CASE_9(id, fn)
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_MENU_CASE_##group(id, fn)
#include "core/object_table.def"
#undef DD_OBJECT
        // Ids of the other groups, and values that name no row, fall through to here.
        default:
            return nullptr;
    }
}
