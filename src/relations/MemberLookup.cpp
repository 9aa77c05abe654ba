// Resolving collection members through the host's registry: the variable
// behind a member, and the texts of a member shown as a menu item.
#include <memory>

#include "core/AttributeCalculation.h"

CDDDefinition* CAttributeCalculation::lookupMember(int hostContext, CTempObjectList& temps, int collection,
                                                   const char* member) {
    CDDCollection* instance =
        temps.keep(m_host->getObjectRegistry()->getCollectionInstance(hostContext, m_definitions[collection]));
    CDDObject* object =
        temps.keep(m_host->getObjectRegistry()->getCollectionMember(hostContext, instance, CStrPP(member)));
    return object ? object->getDefinition() : nullptr;
}

void CAttributeCalculation::putMemberTexts(int hostContext, CDDMenuItem& item, int collection, const char* member) {
    // The second instance is the builder's alone and goes as soon as the
    // texts are copied; the member found in it goes with it.
    std::unique_ptr<CDDCollection> instance(
        m_host->getObjectRegistry()->getCollectionInstance(hostContext, m_definitions[collection]));
    CDDMemberSet* members = instance ? instance->getMemberSet() : nullptr;
    CDDMember* found = members ? members->getItem(CStrPP(member)) : nullptr;
    if (found) {
        item.putDescription(found->getDescription());
        item.putHelp(found->getHelp());
    }
    instance.reset();
}

CDDCommonVariant* CAttributeCalculation::readValueOf(int hostContext, CTempObjectList& temps,
                                                     CDDDefinition* variable) {
    return temps.keep(m_host->getObjectRegistry()->getCurrentValue(hostContext, variable));
}
