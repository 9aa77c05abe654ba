// The information object: identity of the device and of the module, and the
// names of the objects that play standard roles for the host.
#include <new>

#include "attrcalc/IDeviceInformation.h"
#include "core/ModuleTexts.h"
#include "core/TextOps.h"

namespace {
// Parameters of the module: names and values, ending at the first empty
// name.  This module has none.
const char* const s_parameterNames[] = {""};
// Each value stands at the same position as its name, and both lookups walk the two arrays with
// one index, stopping at the first empty name; with the single empty entry here, neither loop body
// ever runs.
const char* const s_parameterValues[] = {""};

// Answers every query with a fixed number or one of the s_ texts and keeps no state, so calls may
// come in any order and any number of times.
class CDeviceInformation : public IDeviceInformation {
public:
    int GetTypeCode() override { return 1; }
    int GetManufacturerId() override { return 17; }
    int GetImageId1() override { return 101; }
    int GetImageId2() override { return kResourceBitmapSmall; }
    CStrPP GetManufacturer() override { return s_manufacturer; }
    int GetIdentNumber() override { return 5379; }
    int GetImageId3() override { return kResourceIconGroup; }
    int GetImageId4() override { return kResourceBitmapLarge; }
    CStrPP GetDeviceName() override { return s_deviceName; }
    CStrPP GetDescription() override { return s_description; }
    int GetClassCode() override { return 11; }
    CStrPP GetHelpFileName() override { return s_helpFileName; }

    // A role without a name answers an empty string; roles 14 and 10007 name the same menu.
    CStrPP GetStandardItemName(int role) override {
        switch (role) {
        case 0: return CStrPP("download_variables");
        case 1: return CStrPP("upload_variables");
        case 2: return CStrPP("DTM_online_root_menu");
        case 4: return CStrPP("DTM_offline_root_menu");
        case 6: return CStrPP("DTM_Observe");
        case 8: return CStrPP("DTM_Simulation_menu");
        case 9: return CStrPP("DTM_Diagnosis_menu");
        case 14: return CStrPP("__menu_Observe");
        case 15: return CStrPP("__XRV__CommunicationMenu");
        case 10003: return CStrPP("DTM_reset");
        case 10004: return CStrPP("DTM_write_locking");
        case 10007: return CStrPP("__menu_Observe");
        default: return CStrPP();
        }
    }

    // Lists, comma-separated, the names whose value is not empty: names a and b with values "1"
    // and "" give "a".
    CStrPP GetParameterNames() override {
        CStrPP result;
        for (int k = 0; CStrPP::strCompare(s_parameterNames[k], "") != 0; ++k) {
            if (CStrPP::strCompare(s_parameterValues[k], "") == 0) continue;
            // The comma goes before every name but the first, decided by whether the result is
            // still empty.
            if (CStrPP::strCompare(result.ptr(), "") != 0) result.AddStr(",");
            result.AddStr(s_parameterNames[k]);
        }
        return result;
    }

    // The first entry with this name wins, so a duplicate name is never reached; an unknown name
    // answers an empty string, as does a name whose value is empty.
    CStrPP GetParameterValue(const CStrPP& name) override {
        CStrPP result;
        for (int k = 0; CStrPP::strCompare(s_parameterNames[k], "") != 0; ++k) {
            if (CStrPP::strCompare(s_parameterNames[k], name.ptr()) == 0) {
                result = s_parameterValues[k];
                break;
            }
        }
        return result;
    }

    // Index 0 names the same menu as standard role 15; any other index answers an empty string.
    CStrPP GetCommunicationItemName(int index) override {
        switch (index) {
        case 0: return CStrPP("__XRV__CommunicationMenu");
        case 1: return CStrPP("__XRV__BusAddress");
        case 2: return CStrPP("phys_tag_desc");
        default: return CStrPP();
        }
    }

    CStrPP GetModuleBasePath() override { return s_moduleBasePath; }
    CStrPP GetModulePath() override { return s_modulePath; }
    CStrPP GetVersionLabel() override { return s_versionLabel; }
    CStrPP GetFileVersion() override { return s_fileVersion; }
    CStrPP GetRevision() override { return s_revision; }
    CStrPP GetTechnicalDescription() override { return s_technicalDescription; }
    CStrPP GetBuildTime() override { return s_buildTime; }
};
}  // namespace

// With std::nothrow, a failed allocation answers null instead of throwing; the object is the
// caller's from here on.
IDeviceInformation* createDeviceInformation() { return new (std::nothrow) CDeviceInformation; }
