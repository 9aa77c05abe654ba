// A calculation object with every object defined into a reference host,
// and what the variable tests look at: the library trace with the host's
// calls merged in ("host getCurrentValue 360"), and the host context of
// every current-value request.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CallRecorder.h"
#include "DefinedModule.h"
#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"

namespace vartest {

class ContextHost : public ddhost::RefHost {
public:
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        contexts.push_back(hostContext);
        return RefHost::getCurrentValue(hostContext, variable);
    }
    std::vector<int> contexts;
};

// Collects the library trace and the host's calls in one list while it
// lives.
using Recorder = CallRecorder;

struct Defined : DefinedModule<ContextHost> {
    // A fresh copy of the registered variable, as the host hands it over.
    std::unique_ptr<CDDVariable> variable(long id) const { return copyOf<CDDVariable>(id); }
    void set(long id, const CDDCommonVariant& value) { host.setValue(id, value); }
};

}  // namespace vartest
