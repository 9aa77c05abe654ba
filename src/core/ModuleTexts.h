// The module's static texts and constant tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ddlib/ddlib.h"
#include "win/winapi.h"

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

// Whether the module knows its path, found by the application object's
// start-up: WHOLE when the system named its file whole, TOO_LONG when the
// name is longer than any the module reads, UNKNOWN when the system named no
// file.  Only a whole name gives paths; otherwise both path texts stay empty
// and registration refuses.
enum class ModulePathStatus { WHOLE, TOO_LONG, UNKNOWN };
extern ModulePathStatus s_modulePathStatus;

// The size of the largest buffer that the module reads its file name into:
// a name of up to 32767 bytes, the longest path that systems with drives
// name, is taken whole.  The system here resolves none longer than
// PATH_MAX (4096 bytes with the zero); GetModuleFileNameA answers a longer
// one as fitting no buffer.
constexpr DWORD kLongestModuleFileName = 32768;

// Reads a file name through `read`, which answers as GetModuleFileNameA
// does (the length written, the size when the name did not fit, 0 when
// there is none), into a buffer that starts at MAX_PATH bytes and doubles
// until the name fits, up to kLongestModuleFileName bytes.  `name` is the
// whole name when WHOLE is answered, otherwise empty: a cut name is never
// given.
ModulePathStatus readWholeFileName(const std::function<DWORD(char* buffer, DWORD size)>& read,
                                   std::string& name);
// Computes the module's path from the whole file name of `module` with the
// on-disk name of each component, and the path without its extension; both
// stay as they were unless the name is whole.
ModulePathStatus computeModulePaths(const void* module, CStrPP& modulePath, CStrPP& moduleBasePath);
// The same from a file name, which is changed during the walk and restored.
void modulePathsFromFileName(char* fileName, CStrPP& modulePath, CStrPP& moduleBasePath);

// The data category of each object identifier.
extern const std::uint16_t s_dataCategories[866];

// Identifiers of the module's resources (see Resources.cpp).
constexpr int kResourceIconGroup = 102;
constexpr int kResourceBitmapSmall = 103;
constexpr int kResourceBitmapLarge = 104;
