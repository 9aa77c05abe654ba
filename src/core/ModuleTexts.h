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

// Identifiers of the module's resources (see Resources.cpp).
constexpr int kResourceIconGroup = 102;
constexpr int kResourceBitmapSmall = 103;
constexpr int kResourceBitmapLarge = 104;
