// The menu builder: the one routine through which every menu's attribute
// builder sets the menu's attributes from its record.
#pragma once

#include "core/AttributeCalculation.h"
#include "menus/MenuRecord.h"

// Sets every attribute that the record gives on the menu (a CDDMenu passed
// as its base): access, label, help, action lists and the item list with
// each item's qualifications, in the family's order of calls.  Values that
// labels and conditions depend on, and the collection members that member
// items show, are read from the calculation object's host with
// `hostContext`.  Marks the attributes available and returns the same
// object; nothing is kept between calls.
CDDObject* buildMenu(CAttributeCalculation& calc, int hostContext, CDDObject* object, const MenuRecord& record);

// The record of menu `id`, or null when `id` names no menu.
const MenuRecord* menuRecord(long id);
