// Resolving collection members through the host's registry: the variable
// behind a member, and the texts of a member shown as a menu item.
#include <memory>

#include "core/AttributeCalculation.h"

CDDDefinition* CAttributeCalculation::lookupMember(int hostContext, CTempObjectList& temps, int collection,
                                                   const char* member) {
    CDDCollection* instance = temps.keep(
        answered(registry().getCollectionInstance(hostContext, m_definitions[collection]), "collection instance"));
    CDDObject* object = temps.keep(
        answered(registry().getCollectionMember(hostContext, instance, CStrPP(member)), "collection member"));
    // A member object that stands for no variable leaves nothing to set.
    return object->getDefinition();
}

void CAttributeCalculation::putMemberTexts(int hostContext, CDDMenuItem& item, int collection, const char* member) {
    // The second instance is the builder's alone and goes as soon as the
    // texts are copied; the member found in it goes with it.
    std::unique_ptr<CDDCollection> instance(
        answered(registry().getCollectionInstance(hostContext, m_definitions[collection]), "collection instance"));
    CDDMemberSet* members = instance->getMemberSet();
    CDDMember* found = members ? members->getItem(CStrPP(member)) : nullptr;
    if (found) {
        item.putDescription(found->getDescription());
        item.putHelp(found->getHelp());
    }
    instance.reset();
}

CDDCommonVariant* CAttributeCalculation::readValueOf(int hostContext, CTempObjectList& temps,
                                                     CDDDefinition* variable) {
    return temps.keep(answered(registry().getCurrentValue(hostContext, variable), "current value"));
}
