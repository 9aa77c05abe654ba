// The reference host with one fault placed at a chosen host call, for tests
// of what the module does when its host fails: counted from arm(), the n-th
// host call throws, or the n-th call that answers an object answers null
// (and then, when asked to, the report of that null fails too).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ddhost/RefHost.h"

namespace faulttest {

// What a failing host call throws.
struct HostFault : std::runtime_error {
    explicit HostFault(const std::string& call) : std::runtime_error("host fault at " + call) {}
};

class FaultHost : public ddhost::RefHost {
public:
    enum class Fault {
        THROW,        // any host or registry call throws HostFault
        NULL_ANSWER,  // a call that answers an object answers null
    };

    FaultHost() {
        m_placedAt.reserve(128);
        lastReport.reserve(128);
        setCallHook([this](const std::string& call) {
            if (m_fault == Fault::THROW && due(call)) throw HostFault(call);
        });
    }

    // From now on the calls of the fault's kind are counted (when `only` is
    // given, only the calls of that operation, or with that log line:
    // "getCurrentValue", "addObject 2"), and the `at`-th fails; at 0 they
    // are only counted.  With `onward`, every call counted after the `at`-th
    // fails as well, as a host that has lost something keeps failing.
    void arm(Fault fault, long at, std::string_view only = {}, bool onward = false) {
        m_fault = fault;
        m_at = at;
        m_only = only;
        m_onward = onward;
        m_counted = 0;
        m_placedAt.clear();
    }
    // No further fault; the count goes on.
    void disarm() { m_at = 0; }

    // How the report that follows a null answer placed by arm() goes: it is
    // delivered, or the error log throws when it is asked for, or its
    // reportError throws.  `onNull` (when set) runs as each null is
    // answered, for a test to fail what the module does next (allocating
    // the report's text).
    enum class Report { DELIVERED, LOG_THROWS, REPORT_THROWS };
    Report report = Report::DELIVERED;
    std::function<void()> onNull;

    // The calls counted since arm().
    long counted() const { return m_counted; }
    // The call that failed ("getCurrentValue 353", or the operation's name
    // for a null answer), the first one with `onward`, or empty while none
    // has.
    const std::string& placedAt() const { return m_placedAt; }
    bool placed() const { return !m_placedAt.empty(); }

    IObjectRegistry* getObjectRegistry() override {
        return due(Fault::NULL_ANSWER, "getObjectRegistry") ? nullptr : RefHost::getObjectRegistry();
    }
    IHostErrorLog* getErrorLog() override {
        if (report == Report::LOG_THROWS && reportDue()) throw HostFault("getErrorLog");
        return due(Fault::NULL_ANSWER, "getErrorLog") ? nullptr : RefHost::getErrorLog();
    }
    CDDBlock* getBlockInstance(int hostContext, CDDDefinition* block) override {
        return due(Fault::NULL_ANSWER, "getBlockInstance") ? nullptr : RefHost::getBlockInstance(hostContext, block);
    }
    CDDCollection* getCollectionInstance(int hostContext, CDDDefinition* collection) override {
        return due(Fault::NULL_ANSWER, "getCollectionInstance") ? nullptr
                                                                 : RefHost::getCollectionInstance(hostContext, collection);
    }
    CDDObject* getCollectionMember(int hostContext, CDDCollection* collection, CStrPP memberName) override {
        return due(Fault::NULL_ANSWER, "getCollectionMember")
                   ? nullptr
                   : RefHost::getCollectionMember(hostContext, collection, memberName);
    }
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        return due(Fault::NULL_ANSWER, "getCurrentValue") ? nullptr : RefHost::getCurrentValue(hostContext, variable);
    }

    // Reports are counted and the last one kept in place of the reference
    // host's list, so that a report allocates nothing that stays (the
    // tests count the allocations alive).  The call is counted and may
    // throw like any other.
    void reportError(const CStrPP& text) override {
        if (m_fault == Fault::THROW && due("reportError")) throw HostFault("reportError");
        if (report == Report::REPORT_THROWS && reportDue()) throw HostFault("reportError");
        ++reports;
        lastReport.assign(text.ptr());
    }
    long reports = 0;
    std::string lastReport;

    // The text that the module reports for a null answer of an operation;
    // empty for the error log, whose null leaves nothing to report to.
    static std::string reportFor(std::string_view operation) {
        const std::string prefix = ":   0,  0 : the host answered no ";
        if (operation == "getObjectRegistry") return prefix + "object registry";
        if (operation == "getCurrentValue") return prefix + "current value";
        if (operation == "getBlockInstance") return prefix + "block instance";
        if (operation == "getCollectionInstance") return prefix + "collection instance";
        if (operation == "getCollectionMember") return prefix + "collection member";
        return "";
    }

private:
    bool due(Fault fault, std::string_view call) {
        if (m_fault != fault || !due(call)) return false;
        if (fault == Fault::NULL_ANSWER && onNull) onNull();
        return true;
    }
    // Whether a report is to fail: a null has been placed and the fault is
    // still armed.
    bool reportDue() const { return m_fault == Fault::NULL_ANSWER && m_at != 0 && placed(); }
    bool due(std::string_view call) {
        if (!m_only.empty() && call != m_only && call.substr(0, m_only.size() + 1) != std::string(m_only) + " ")
            return false;
        ++m_counted;
        if (m_at == 0 || (m_onward ? m_counted < m_at : m_counted != m_at)) return false;
        if (m_placedAt.empty()) m_placedAt.assign(call);
        return true;
    }

    Fault m_fault = Fault::THROW;
    long m_at = 0;
    std::string_view m_only;
    bool m_onward = false;
    long m_counted = 0;
    std::string m_placedAt;
};

}  // namespace faulttest
