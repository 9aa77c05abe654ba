// Every method runs once through the module loaded as a host loads it
// (dlopen), along the path with the most calls where MethodPaths.h names
// one, otherwise as the user confirms every prompt: each run ends with its
// builtins object deleted, reports nothing and, on a named path, answers
// that path's result.  CI also runs this program under valgrind: it is one
// process that defines every object once and runs all the methods.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MethodPaths.h"
#include "ddhost/Builtins.h"
#include "ddhost/Session.h"

namespace {

constexpr int kMethodCount = 69;

TEST(EveryMethod, RunsOnceThroughTheLoadedModule) {
    ddhost::Session session(ATTRCALC_MODULE_PATH);
    ddhost::RefHost& host = session.host();
    std::map<long, const methtest::Row*> paths;
    for (const auto& row : methtest::rows()) paths[row.id] = &row;

    int methods = 0;
    for (long id : host.identifiers()) {
        const CDDDefinition& method = host.object(id)->getcDefinition();
        if (method.getKind() != DD_KIND_METHOD) continue;
        ++methods;
        SCOPED_TRACE(method.getName().str());
        const auto path = paths.find(id);
        const methtest::Row* row = path == paths.end() ? nullptr : path->second;

        host.clearValues();
        ddhost::RunScript script;
        if (row != nullptr) {
            for (const auto& [name, value] : row->values) host.setValueByName(name, value);
            for (const char* answer : row->answers) script.answers.push_back(ddhost::parsePromptAnswer(answer));
        }
        host.copyValuesToDevice();
        host.setRunScript(script);
        const ddhost::MethodRunReport report =
            ddhost::executeMethod(host, session.calculation(), session.hostContext(), id, 0, false,
                                  row != nullptr ? row->parameters : std::vector<CDDNamedVariant>{});

        ASSERT_FALSE(report.transcript.calls.empty());
        EXPECT_EQ(report.transcript.calls.front().op, "beginMethod");
        EXPECT_EQ(report.transcript.calls.back().op, "end");
        EXPECT_TRUE(report.errors.empty()) << report.errors.front().str();
        if (row != nullptr) {
            EXPECT_EQ(report.result, row->result);
        }
    }
    EXPECT_EQ(methods, kMethodCount);
}

}  // namespace
