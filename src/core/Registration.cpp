// The module's registry key, through which a host finds it.
#include "core/ModuleTexts.h"
#include "core/Registration.h"
#include "core/TextOps.h"
#include "win/winapi.h"

namespace {
const char kBaseKey[] = "SOFTWARE\\Quillmark\\PB\\DTMs\\K27";

LONG setText(HKEY key, const char* name, const CStrPP& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.ptr()),
                          static_cast<DWORD>(text.Length() + 1));
}

LONG setDword(HKEY key, const char* name, DWORD value) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}
}  // namespace

HRESULT registerModule() {
    // A key that names no module, or a cut path of it, would send the host
    // to a file that is not there: nothing is written.
    switch (s_modulePathStatus) {
    case ModulePathStatus::WHOLE: break;
    case ModulePathStatus::TOO_LONG: return kPathTooLong;
    case ModulePathStatus::UNKNOWN: return SELFREG_E_CLASS;
    }
    HKEY root = nullptr;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) != ERROR_SUCCESS) return SELFREG_E_CLASS;

    const CStrPP path = "SOFTWARE\\Quillmark\\PB\\DTMs\\K27\\" + s_deviceName;
    HKEY key = nullptr;
    HRESULT result = S_OK;
    if (RegCreateKeyExA(root, path.ptr(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
        // Every value is written, in this order, even after one has failed.
        const LONG results[] = {
            setText(key, "DLLPATH", s_modulePath),
            setText(key, "Description", s_description),
            setText(key, "TechnicalDescription", s_technicalDescription),
            setDword(key, "BottomBarStyle", 1),
            setDword(key, "WriteNotAvailableVariablesToDevice", 1),
        };
        for (LONG r : results)
            if (r != ERROR_SUCCESS) result = SELFREG_E_CLASS;
        RegCloseKey(key);
    } else {
        result = SELFREG_E_CLASS;
    }
    RegCloseKey(root);
    return result;
}

HRESULT unregisterModule() {
    HKEY root = nullptr;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) != ERROR_SUCCESS) return SELFREG_E_CLASS;

    HRESULT result = S_OK;
    HKEY base = nullptr;
    const LONG opened = RegOpenKeyExA(root, kBaseKey, 0, KEY_WRITE, &base);
    if (opened == ERROR_SUCCESS) {
        const LONG deleted = RegDeleteKeyA(base, s_deviceName.ptr());
        // A key that is not there is as good as deleted.
        if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND) result = SELFREG_E_CLASS;
        RegCloseKey(base);
    } else if (opened != ERROR_FILE_NOT_FOUND) {
        result = SELFREG_E_CLASS;
    }
    RegCloseKey(root);
    return result;
}
