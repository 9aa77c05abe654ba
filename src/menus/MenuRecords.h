// The records of the 163 menus, one per menu, named kMenu_<function_name>.
#pragma once

#include "menus/MenuRecord.h"

#define DD_MENU_RECORD_2(fn)
#define DD_MENU_RECORD_4(fn)
#define DD_MENU_RECORD_5(fn)
#define DD_MENU_RECORD_6(fn) extern const MenuRecord kMenu_##fn;
#define DD_MENU_RECORD_7(fn)
#define DD_MENU_RECORD_8(fn)
#define DD_MENU_RECORD_9(fn)
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_MENU_RECORD_##group(fn)
#include "core/object_table.def"
#undef DD_OBJECT
#undef DD_MENU_RECORD_2
#undef DD_MENU_RECORD_4
#undef DD_MENU_RECORD_5
#undef DD_MENU_RECORD_6
#undef DD_MENU_RECORD_7
#undef DD_MENU_RECORD_8
#undef DD_MENU_RECORD_9

// Texts that menus of several tables share.
extern const char kResetHelp[];
