// Collects the host's calls ("host getCurrentValue 360") and the object
// library's trace in one list while it lives, for tests that look at the
// order of what a builder does.
#pragma once

#include <string>
#include <vector>

#include "ddhost/RefHost.h"

class CallRecorder {
public:
    explicit CallRecorder(ddhost::RefHost& host) : m_host(host) {
        m_host.setCallHook([this](const std::string& call) { lines.push_back("host " + call); });
        ddlib::setTrace(&lines);
    }
    ~CallRecorder() {
        ddlib::setTrace(nullptr);
        m_host.setCallHook(nullptr);
    }
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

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
    // The host's calls without the "host " prefix, and without the
    // requests for the registry, which precede every registry call.
    std::vector<std::string> registryCalls() const {
        std::vector<std::string> out;
        for (const std::string& line : only("host "))
            if (line != "host getObjectRegistry") out.push_back(line.substr(5));
        return out;
    }

    std::vector<std::string> lines;

private:
    ddhost::RefHost& m_host;
};
