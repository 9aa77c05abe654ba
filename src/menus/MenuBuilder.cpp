// The menu builder.
#include "menus/MenuBuilder.h"

#include <memory>

namespace {

// One build: the builder-local state of a request and its steps.
class Build {
public:
    Build(CAttributeCalculation& calc, int hostContext, CDDMenu& menu)
        : m_calc(calc), m_hostContext(hostContext), m_menu(menu) {}

    void run(const MenuRecord& r) {
        if (r.accessPosition == ACCESS_FIRST) m_menu.putAccess(r.access);
        m_menu.putLabel("");
        if (r.label)
            m_menu.putLabel(r.label);
        else if (r.labelVariable != 0)
            m_menu.putLabel(m_calc.readValue(m_hostContext, m_temps, r.labelVariable)->getString());
        if (r.accessPosition == ACCESS_AFTER_LABEL) m_menu.putAccess(r.access);
        if (r.help) {
            m_menu.putHelp("");
            m_menu.putHelp(r.help);
        }
        if (r.preReadActions) m_menu.setPreReadActions(actionList(*r.preReadActions).release());
        if (r.preWriteActions) m_menu.setPreWriteActions(actionList(*r.preWriteActions).release());
        if (r.postWriteActions) m_menu.setPostWriteActions(actionList(*r.postWriteActions).release());
        // The menu owns the list from here on, also while it stays empty.
        m_menu.setMenuItems(std::make_unique<CDDMenuItemList>().release());
        addEntries(r.entries);
        if (r.accessPosition == ACCESS_AFTER_ITEMS) m_menu.putAccess(r.access);
        m_menu.putAttributesAvailable(true);
    }

private:
    bool holds(const MenuCondition& condition) { return m_calc.evaluate(m_hostContext, m_temps, condition); }

    std::unique_ptr<CDDDefinitionList> actionList(const MenuActionList& actions) {
        auto list = std::make_unique<CDDDefinitionList>();
        for (int i = 0; i < actions.count; ++i) {
            const MenuAction& action = actions.actions[i];
            if (!action.onlyWhen || holds(*action.onlyWhen)) list->Add(*m_calc.m_definitions[action.method], -1, -1);
        }
        return list;
    }

    void addEntries(const MenuEntries& entries) {
        for (int i = 0; i < entries.count; ++i) {
            const MenuEntry& entry = entries.list[i];
            if (entry.block) {
                // The condition is evaluated once; an else-if is a block in
                // the else branch and reads anew.
                const MenuBlock& block = *entry.block;
                addEntries(holds(block.condition) ? block.thenEntries : block.elseEntries);
            } else {
                addItem(entry.item);
            }
        }
    }

    void addItem(const MenuItemRecord& r) {
        std::unique_ptr<CDDMenuItem> item;
        if (r.kind == ITEM_DEFINITION) {
            item = std::make_unique<CDDMenuItem>(*m_calc.m_definitions[r.objectId]);
        } else {
            // The variable behind the member (collection instance and member
            // object kept until the build ends), then the member's texts
            // from a second instance that goes at once.
            item = std::make_unique<CDDMenuItem>();
            if (CDDDefinition* member = m_calc.lookupMember(m_hostContext, m_temps, r.collectionId, r.memberName))
                item->putDefinition(*member);
            m_calc.putMemberTexts(m_hostContext, *item, r.collectionId, r.memberName);
        }
        for (int q = 0; q < r.qualifications.count; ++q) item->putQualification(r.qualifications.values[q], true);
        // The list adds a copy; the builder's item goes right after.
        m_menu.getMenuItems()->Add(*item, -1, -1);
    }

    CAttributeCalculation& m_calc;
    const int m_hostContext;
    CDDMenu& m_menu;
    CTempObjectList m_temps;  // values read, collection instances and member objects
};

}  // namespace

CDDObject* buildMenu(CAttributeCalculation& calc, int hostContext, CDDObject* object, const MenuRecord& record) {
    Build build(calc, hostContext, *static_cast<CDDMenu*>(object));
    build.run(record);
    return object;
}
