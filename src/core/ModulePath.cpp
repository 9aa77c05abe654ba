// The module's own path, with the on-disk name of each component.
#include <cstring>

#include "core/ModuleTexts.h"
#include "core/TextOps.h"
#include "win/winapi.h"

namespace {
constexpr char kSeparator = '/';
}

void computeModulePaths(const void* module, CStrPP& modulePath, CStrPP& moduleBasePath) {
    char fileName[MAX_PATH] = {};
    GetModuleFileNameA(static_cast<HMODULE>(const_cast<void*>(module)), fileName, MAX_PATH);
    modulePathsFromFileName(fileName, modulePath, moduleBasePath);
}

void modulePathsFromFileName(char* fileName, CStrPP& modulePath, CStrPP& moduleBasePath) {

    // The part before the first separator (a drive on systems that have
    // drives; empty for an absolute path here) is kept as the system gave
    // it; each component after it is looked up on disk.
    char* position = std::strchr(fileName, kSeparator);
    if (!position) {
        modulePath = fileName;
    } else {
        *position = '\0';
        modulePath = fileName;
        *position = kSeparator;
        while (*position != '\0') {
            ++position;
            char* end = position;
            while (*end != '\0' && *end != kSeparator) ++end;
            const char found = *end;
            *end = '\0';
            WIN32_FIND_DATAA data;
            HANDLE handle = FindFirstFileA(fileName, &data);
            *end = found;
            if (handle == INVALID_HANDLE_VALUE) {
                modulePath = fileName;
                break;
            }
            FindClose(handle);
            modulePath = modulePath + "/" + data.cFileName;
            position = end;
        }
    }

    // The base path ends before the last "."; a path without one is kept
    // whole.
    const int dot = modulePath.FindLast(CStrPP("."));
    moduleBasePath = dot < 0 ? modulePath : modulePath.Left(dot);
}
