// Loading the attribute calculation module as a host does: dlopen the file,
// find the five exports by name, unload when done.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "attrcalc/exports.h"

namespace ddhost {

// The module's file name in the build's bin/ folder.
inline constexpr const char* kModuleFileName = "XRVQNPB15030101.so";

// The module file beside the running executable (found through
// /proc/self/exe); just kModuleFileName when that cannot be read.
std::string defaultModulePath();

// A module file that cannot be loaded, or lacks an export.
class ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Module {
public:
    // Loads the file (RTLD_NOW | RTLD_LOCAL) and finds all five exports.  A
    // path without "/" names a file in the current directory, not one on
    // the library search path.  Only a regular file (or a link to one) is
    // loaded: an empty path, a missing file, a directory, FIFO, device or
    // socket is refused before anything opens it.  Throws ModuleError
    // naming the file and what failed, for a missing export the export.
    explicit Module(const std::string& path);
    // Unloads the module.  Everything the module created must be gone by
    // then: the objects' code lives in the module.
    ~Module();
    Module(Module&& other) noexcept;
    Module& operator=(Module&& other) noexcept;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const std::string& path() const { return m_path; }
    // The dlopen handle, for looking up further symbols.
    void* handle() const { return m_handle; }

    // The exports, called as they are.
    std::int32_t DllRegisterServer() const { return m_register(); }
    std::int32_t DllUnregisterServer() const { return m_unregister(); }
    void GetAttributeCalcDataCategory(const std::uint16_t** table, int* count) const { m_dataCategory(table, count); }
    IAttributeCalculation* GetAttributeCalculation() const { return m_calculation(); }
    IDeviceInformation* GetInformation() const { return m_information(); }

    // Conveniences over the exports.
    std::span<const std::uint16_t> dataCategories() const;
    // A new information object; throws ModuleError when the module answers
    // none.
    std::unique_ptr<IDeviceInformation> information() const;

private:
    void unload() noexcept;

    std::string m_path;
    void* m_handle = nullptr;
    PFN_DllRegisterServer m_register = nullptr;
    PFN_DllUnregisterServer m_unregister = nullptr;
    PFN_GetAttributeCalcDataCategory m_dataCategory = nullptr;
    PFN_GetAttributeCalculation m_calculation = nullptr;
    PFN_GetInformation m_information = nullptr;
};

}  // namespace ddhost
