// The information object: identity texts and numbers of the device and of
// the module, and the names of the objects that play standard roles.
// Ownership, texts and threads: see attrcalc/exports.h.
#pragma once

#include "ddlib/ddlib.h"

// Made by GetInformation, owned by the host, which deletes it before it
// unloads the module; it needs no calculation object.  Texts are returned
// as new copies, in Windows-1252; a role, index or name that the module
// does not know gives the empty text.
class IDeviceInformation {
public:
    virtual ~IDeviceInformation() = default;
    virtual int GetTypeCode() = 0;
    virtual int GetManufacturerId() = 0;
    virtual int GetImageId1() = 0;
    virtual int GetImageId2() = 0;
    virtual CStrPP GetManufacturer() = 0;
    virtual int GetIdentNumber() = 0;
    virtual int GetImageId3() = 0;
    virtual int GetImageId4() = 0;
    virtual CStrPP GetDeviceName() = 0;
    virtual CStrPP GetDescription() = 0;
    virtual int GetClassCode() = 0;
    virtual CStrPP GetHelpFileName() = 0;
    virtual CStrPP GetStandardItemName(int role) = 0;
    virtual CStrPP GetParameterNames() = 0;
    virtual CStrPP GetParameterValue(const CStrPP& name) = 0;
    virtual CStrPP GetCommunicationItemName(int index) = 0;
    virtual CStrPP GetModuleBasePath() = 0;
    virtual CStrPP GetModulePath() = 0;
    virtual CStrPP GetVersionLabel() = 0;
    virtual CStrPP GetFileVersion() = 0;
    virtual CStrPP GetRevision() = 0;
    virtual CStrPP GetTechnicalDescription() = 0;
    virtual CStrPP GetBuildTime() = 0;
};
