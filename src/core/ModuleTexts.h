// The module's static texts and constant tables.
#pragma once

#include <cstdint>

#include "ddlib/ddlib.h"

// Single-language identity texts, constructed in this order when the module
// is loaded.  The two path texts are filled once by the application
// object's start-up and do not change afterwards.
extern CStrPP s_manufacturer;
extern CStrPP s_deviceName;
extern CStrPP s_description;
extern CStrPP s_helpFileName;
extern CStrPP s_versionLabel;
extern CStrPP s_fileVersion;
extern CStrPP s_revision;
extern CStrPP s_technicalDescription;
extern CStrPP s_buildTime;
extern CStrPP s_moduleBasePath;
extern CStrPP s_modulePath;

// Computes the module's path from the file name of `module` with the
// on-disk name of each component, and the path without its extension.
void computeModulePaths(const void* module, CStrPP& modulePath, CStrPP& moduleBasePath);
// The same from a file name, which is changed during the walk and restored.
void modulePathsFromFileName(char* fileName, CStrPP& modulePath, CStrPP& moduleBasePath);

// The data category of each object identifier.
extern const std::uint16_t s_dataCategories[866];

// The module's resources.  ELF has no resource section: the identifiers and
// contents are kept as constant data.
struct ModuleResources {
    static constexpr int kIconGroup = 102;
    static constexpr int kBitmapSmall = 103;
    static constexpr int kBitmapLarge = 104;
    static constexpr int kMakerString = 1000;
    static constexpr const char* kMakerName = "VARNSKOG";
    static constexpr int kLanguage = 0x0407;
};

// The version block's fields.
struct ModuleVersionInfo {
    static constexpr int kFileVersion[4] = {1, 5, 153, 348};
    static constexpr int kProductVersion[4] = {1, 5, 153, 348};
    static constexpr int kLanguage = 0x0407;
    static constexpr int kCodePage = 1200;
    static constexpr const char* kFields[][2] = {
        {"CompanyName", "VARNSKOG"},
        {"FileDescription", "XRVPBAttrCalc"},
        {"FileVersion", "1,5,153,348"},
        {"InternalName", "XRVQNPB15030101"},
        {"OriginalFilename", "XRVQNPB15030101.dll"},
        {"ProductName", "Quillmark generated DTM"},
        {"ProductVersion", "1,5,153,348"},
        {"OLESelfRegister", ""},
        {"Comments", ""},
        {"LegalTrademarks", ""},
        {"PrivateBuild", ""},
        {"SpecialBuild", ""},
    };
};
