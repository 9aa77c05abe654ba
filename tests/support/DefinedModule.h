// The module's calculation object, linked into the test, after Init with a
// host of the test's choice (the reference host or an extension of it) and
// DefineObjects; Exit when the fixture ends.
#pragma once

#include <memory>

#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"

template <class Host = ddhost::RefHost>
struct DefinedModule {
    DefinedModule() {
        host.setCalculation(&calc);
        calc.Init(&host);
        calc.DefineObjects();
    }
    ~DefinedModule() { calc.Exit(); }
    DefinedModule(const DefinedModule&) = delete;
    DefinedModule& operator=(const DefinedModule&) = delete;

    // A fresh copy of the registered object, as the host hands it over.
    template <class T = CDDObject>
    std::unique_ptr<T> copyOf(long id) const {
        return std::unique_ptr<T>(static_cast<T*>(host.object(id)->clone()));
    }

    CAttributeCalculation calc;
    Host host;
};
