/*
 * Loads a module as a shared library and binds the five exports the host calls. It throws
 * ModuleError when the path is empty, names no regular file, cannot be loaded or lacks an export.
 * Module owns the dlopen handle: unload closes it from the destructor, from move assignment and
 * from a failed constructor. A move leaves the source with a null handle, so only one object
 * closes it. The bound function pointers and the table dataCategories returns are valid only while
 * the handle stays open.
 */
#include "ddhost/Module.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "win/text.h"

namespace ddhost {
namespace {

// dlerror is cleared first so that a later dlerror reports only this lookup; a null symbol counts
// as a missing export.
template <class F>
F findExport(void* handle, const std::string& path, const char* name) {
    dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) throw ModuleError("module " + path + " has no export " + name);
    return reinterpret_cast<F>(symbol);
}

}  // namespace

// When /proc/self/exe resolves to /opt/a/host, the result is /opt/a/ followed by kModuleFileName.
// Without a resolved path or a slash in it, the bare file name is returned.
std::string defaultModulePath() {
    char* resolved = realpath("/proc/self/exe", nullptr);
    if (resolved == nullptr) return kModuleFileName;
    std::string exe(resolved);
    std::free(resolved);
    const auto slash = exe.rfind('/');
    if (slash == std::string::npos) return kModuleFileName;
    return exe.substr(0, slash + 1) + kModuleFileName;
}

Module::Module(const std::string& path) : m_path(path) {
    if (path.empty()) throw ModuleError("cannot load module: the module path is empty");
    // dlopen searches the library path for a bare file name; a host means
    // the file it was given.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // dlopen would wait for a writer on a FIFO and read a device: only a
    // regular file (or a link to one) is opened.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        throw ModuleError("cannot load module " + path + ": " + std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        throw ModuleError("cannot load module " + path + ": " + winplat::notRegularFile(st.st_mode));
    dlerror();
    // RTLD_NOW resolves every symbol at this point, so an unresolvable dependency fails here
    // rather than at a later call; RTLD_LOCAL keeps the module's symbols to itself.
    m_handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        const char* why = dlerror();
        throw ModuleError("cannot load module " + path + ": " + (why ? why : "unknown error"));
    }
    // A constructor that throws runs no destructor, so the handle is closed here before the error
    // is passed on.
    try {
        m_register = findExport<PFN_DllRegisterServer>(m_handle, path, "DllRegisterServer");
        m_unregister = findExport<PFN_DllUnregisterServer>(m_handle, path, "DllUnregisterServer");
        m_dataCategory = findExport<PFN_GetAttributeCalcDataCategory>(m_handle, path, "GetAttributeCalcDataCategory");
        m_calculation = findExport<PFN_GetAttributeCalculation>(m_handle, path, "GetAttributeCalculation");
        m_information = findExport<PFN_GetInformation>(m_handle, path, "GetInformation");
    } catch (...) {
        unload();
        throw;
    }
}

Module::~Module() { unload(); }

Module::Module(Module&& other) noexcept
    : m_path(std::move(other.m_path)),
      m_handle(std::exchange(other.m_handle, nullptr)),
      m_register(other.m_register),
      m_unregister(other.m_unregister),
      m_dataCategory(other.m_dataCategory),
      m_calculation(other.m_calculation),
      m_information(other.m_information) {}

Module& Module::operator=(Module&& other) noexcept {
    if (this != &other) {
        unload();
        m_path = std::move(other.m_path);
        m_handle = std::exchange(other.m_handle, nullptr);
        m_register = other.m_register;
        m_unregister = other.m_unregister;
        m_dataCategory = other.m_dataCategory;
        m_calculation = other.m_calculation;
        m_information = other.m_information;
    }
    return *this;
}

void Module::unload() noexcept {
    if (m_handle != nullptr) dlclose(m_handle);
    m_handle = nullptr;
}

std::span<const std::uint16_t> Module::dataCategories() const {
    const std::uint16_t* table = nullptr;
    int count = 0;
    m_dataCategory(&table, &count);
    // A null table or a count of zero or less gives an empty span.
    if (table == nullptr || count <= 0) return {};
    return {table, static_cast<std::size_t>(count)};
}

// The caller owns the returned object from here on.
std::unique_ptr<IDeviceInformation> Module::information() const {
    std::unique_ptr<IDeviceInformation> info(m_information());
    if (!info) throw ModuleError("module " + m_path + " answered no information object");
    return info;
}

}  // namespace ddhost
