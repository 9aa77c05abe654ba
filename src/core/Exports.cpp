// The module's exported functions.  No exception leaves them.
#include <new>

#include "attrcalc/exports.h"
#include "core/AttributeCalculation.h"
#include "core/ModuleTexts.h"
#include "core/Registration.h"

IDeviceInformation* createDeviceInformation();

#define DD_EXPORT extern "C" __attribute__((visibility("default")))

// Any exception from registerModule is answered as ATTRCALC_SELFREG_E_CLASS, so the host always
// gets a result code; DllUnregisterServer does the same.
DD_EXPORT std::int32_t DllRegisterServer(void) {
    try {
        return registerModule();
    } catch (...) {
        return ATTRCALC_SELFREG_E_CLASS;
    }
}

DD_EXPORT std::int32_t DllUnregisterServer(void) {
    try {
        return unregisterModule();
    } catch (...) {
        return ATTRCALC_SELFREG_E_CLASS;
    }
}

// Either output pointer may be null and that output is then skipped; the count is the length of
// s_dataCategories.
DD_EXPORT void GetAttributeCalcDataCategory(const std::uint16_t** table, int* count) {
    if (table) *table = s_dataCategories;
    if (count) *count = 866;
}

DD_EXPORT IAttributeCalculation* GetAttributeCalculation(void) {
    // The nothrow new answers null on allocation failure instead of throwing.
    return new (std::nothrow) CAttributeCalculation;
}

DD_EXPORT IDeviceInformation* GetInformation(void) { return createDeviceInformation(); }
