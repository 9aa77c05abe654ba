// A calculation object with every object defined into a reference host,
// and what the variable tests look at: the library trace with the host's
// calls merged in ("host getCurrentValue 360"), and the host context of
// every current-value request.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
class Recorder {
public:
    explicit Recorder(ddhost::RefHost& host) : m_host(host) {
        m_host.setCallHook([this](const std::string& call) { lines.push_back("host " + call); });
        ddlib::setTrace(&lines);
    }
    ~Recorder() {
        ddlib::setTrace(nullptr);
        m_host.setCallHook(nullptr);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The lines that start with `prefix`, in order.
    std::vector<std::string> only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
        return out;
    }
    // The identifiers of the current values read, in order.
    std::vector<std::string> reads() const {
        std::vector<std::string> out;
        for (const std::string& line : only("host getCurrentValue ")) out.push_back(line.substr(21));
        return out;
    }

    std::vector<std::string> lines;

private:
    ddhost::RefHost& m_host;
};

struct Defined : DefinedModule<ContextHost> {
    // A fresh copy of the registered variable, as the host hands it over.
    std::unique_ptr<CDDVariable> variable(long id) const { return copyOf<CDDVariable>(id); }
    void set(long id, const CDDCommonVariant& value) { host.setValue(id, value); }
};

}  // namespace vartest
