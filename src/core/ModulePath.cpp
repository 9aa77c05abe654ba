// The module's own path, with the on-disk name of each component.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/ModuleTexts.h"
#include "core/TextOps.h"
#include "win/winapi.h"

namespace {
constexpr char kSeparator = '/';
}

ModulePathStatus readWholeFileName(const std::function<DWORD(char* buffer, DWORD size)>& read,
                                   std::string& name) {
    name.clear();
    std::string buffer;
    for (DWORD size = MAX_PATH;; size = std::min(2 * size, kLongestModuleFileName)) {
        buffer.assign(size, '\0');
        const DWORD length = read(buffer.data(), size);
        if (length == 0) return ModulePathStatus::UNKNOWN;
        if (length < size) {
            name.assign(buffer.data(), length);
            return ModulePathStatus::WHOLE;
        }
        // The name did not fit: what was written is cut, and goes.
        if (size >= kLongestModuleFileName) return ModulePathStatus::TOO_LONG;
    }
}

ModulePathStatus computeModulePaths(const void* module, CStrPP& modulePath, CStrPP& moduleBasePath) {
    std::string fileName;
    const ModulePathStatus status = readWholeFileName(
        [module](char* buffer, DWORD size) {
            return GetModuleFileNameA(static_cast<HMODULE>(const_cast<void*>(module)), buffer, size);
        },
        fileName);
    // A name that is not whole is no path of the module: both stay empty.
    if (status == ModulePathStatus::WHOLE) modulePathsFromFileName(fileName.data(), modulePath, moduleBasePath);
    return status;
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
