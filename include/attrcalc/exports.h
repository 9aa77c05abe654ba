// The module's exported functions.  They are plain C functions, found by
// name (dlsym).  The numbers in brackets are their export ordinals, kept as
// documentation: ELF has none.
#pragma once

#include <cstdint>

#include "attrcalc/IAttributeCalculation.h"
#include "attrcalc/IDeviceInformation.h"

extern "C" {
// [3] Creates the module's registry key with its values.  0 on success, a
// non-zero error code (0x80040201) when the registry cannot be written.
std::int32_t DllRegisterServer(void);
// [4] Deletes the module's registry key.  0 on success (also when the key
// does not exist), 0x80040201 when the registry cannot be reached.
std::int32_t DllUnregisterServer(void);
// [5] Writes the address of the table of 866 two-byte data categories,
// indexed by object identifier, and the count 866.  A null output pointer
// is ignored.
void GetAttributeCalcDataCategory(const std::uint16_t** table, int* count);
// [6] A new calculation object, owned by the caller (null when memory runs
// out).
IAttributeCalculation* GetAttributeCalculation(void);
// [7] A new information object, owned by the caller (null when memory runs
// out).
IDeviceInformation* GetInformation(void);
}

using PFN_DllRegisterServer = std::int32_t (*)(void);
using PFN_DllUnregisterServer = std::int32_t (*)(void);
using PFN_GetAttributeCalcDataCategory = void (*)(const std::uint16_t**, int*);
using PFN_GetAttributeCalculation = IAttributeCalculation* (*)(void);
using PFN_GetInformation = IDeviceInformation* (*)(void);

// 0x80040201: the module could not register or unregister itself.
constexpr std::int32_t ATTRCALC_SELFREG_E_CLASS = static_cast<std::int32_t>(0x80040201u);
