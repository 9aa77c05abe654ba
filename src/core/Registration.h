// Registration and unregistration of the module's registry key.
#pragma once

#include "attrcalc/exports.h"
#include "win/winapi.h"

// The result of a registration refused because the module's path is longer
// than any path the module takes (ModuleTexts.h): the system's own error
// code for a file name that is too long (error 206,
// ERROR_FILENAME_EXCED_RANGE, as an HRESULT of the system's errors).
constexpr HRESULT kPathTooLong = ATTRCALC_E_PATH_TOO_LONG;

// S_OK on success.  kPathTooLong when the module's path is too long to be
// known whole, SELFREG_E_CLASS when it is not known at all; either writes
// nothing.  SELFREG_E_CLASS when the registry cannot be reached, the key
// cannot be created or a value cannot be written.
HRESULT registerModule();
// S_OK on success, also when the key does not exist; SELFREG_E_CLASS when
// the registry cannot be reached or the key cannot be deleted.
HRESULT unregisterModule();
