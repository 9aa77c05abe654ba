// Registration and unregistration of the module's registry key.
#pragma once

#include "win/winapi.h"

// S_OK on success; SELFREG_E_CLASS when the registry cannot be reached, the
// key cannot be created or a value cannot be written.
HRESULT registerModule();
// S_OK on success, also when the key does not exist; SELFREG_E_CLASS when
// the registry cannot be reached or the key cannot be deleted.
HRESULT unregisterModule();
