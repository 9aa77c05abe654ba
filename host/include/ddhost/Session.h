// One host session with the module: load it, get the calculation object,
// Init it with the reference host and let it define its objects; at the
// end Exit, delete and unload.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ddhost/Module.h"
#include "ddhost/RefHost.h"

namespace ddhost {

struct SessionOptions {
    // Set on the host before Init, so that they see DefineObjects too.
    std::vector<std::string>* callLog = nullptr;
    RefHost::CallHook callHook{};
    // The hostContext of every request the session makes.
    int hostContext = 1;
};

class Session {
public:
    // Loads the module, then GetAttributeCalculation, Init, DefineObjects.
    // Throws ModuleError when the module cannot be loaded or answers no
    // calculation object; whatever Init or DefineObjects throw passes on,
    // after the calculation object has been released and the module
    // unloaded.
    explicit Session(const std::string& modulePath, SessionOptions options = {});
    // Exit, delete the calculation object, drop the registry, unload.
    // Objects that the session handed out must be gone before.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Module& module() { return m_module; }
    RefHost& host() { return m_host; }
    const RefHost& host() const { return m_host; }
    IAttributeCalculation& calculation() { return *m_calculation; }
    int hostContext() const { return m_hostContext; }

    // A fresh copy of the registered object with its attributes calculated.
    // Throws std::out_of_range for an object that is not registered.
    std::unique_ptr<CDDObject> calculate(long id);
    std::unique_ptr<CDDObject> calculate(std::string_view name);

    // The module's validity answer for a variable, menu or method (by the
    // definition's kind); nothing for other kinds.
    std::optional<bool> validity(CDDObject& object);

private:
    struct Releaser {
        void operator()(IAttributeCalculation* calculation) const;
    };

    Module m_module;  // unloaded last
    RefHost m_host;
    std::unique_ptr<IAttributeCalculation, Releaser> m_calculation;
    int m_hostContext;
};

// The kinds that have a validity.
bool hasValidity(enumDDObjectKind kind);

}  // namespace ddhost
