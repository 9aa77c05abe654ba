// ddhost run on the built module: the method parameters that --parameter
// gives the method object, as method_set_tab_entry reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunCommand.h"
#include "ddhost/Render.h"

namespace {

using ddhost::Json;

// Both paths come from the build macros, so every case runs the same ddhost binary against the
// same built module.
const std::string kModule = ATTRCALC_MODULE_PATH;
const std::string kDdhost = DDHOST_PATH;

// Runs `ddhost --module <module> run <args> --json` and parses its standard output. A nonzero exit
// status fails the test, with the error output shown. In that case a null Json is returned, so the
// lookups that follow fail as expectations instead of parse errors.
Json runJson(std::vector<std::string> args) {
    std::vector<std::string> command = {kDdhost, "--module", kModule, "run"};
    command.insert(command.end(), args.begin(), args.end());
    command.push_back("--json");
    const auto r = hosttest::run(command);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.status == 0 ? Json::parse(r.out) : Json();
}

// The assigned point is one more than the selected index. A bare number or an empty name gives the
// index directly: "4" gives 5 and "=7" gives 8. A name, even a single blank, makes 372 name a
// variable whose value is the index: trans1_tab_entry at 9 gives 10, and at 0 gives 1.
TEST(DdhostParameter, TheFirstParameterSelectsThePoint) {
    const struct {
        std::vector<std::string> args;
        int point;
    } cases[] = {
        {{"--parameter", "4"}, 5},
        {{"--parameter", "=7"}, 8},  // the empty name
        {{"--parameter", "p=372", "--set", "trans1_tab_entry=9"}, 10},
        {{"--parameter", " =372", "--set", "trans1_tab_entry=0"}, 1},  // a blank is a name
        {{"--parameter", "2", "--parameter", "x=900"}, 3},  // only the first counts
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"method_set_tab_entry"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Json j = runJson(args);
        SCOPED_TRACE(j.dump());
        EXPECT_EQ(j["result"], 0);
        EXPECT_EQ(j["errors"], Json::array());
        // The second recorded call assigns the point. The device copy of trans1_tab_entry ends
        // with the same int.
        EXPECT_EQ(j["calls"][1]["op"], "assignInt");
        EXPECT_EQ(j["calls"][1]["value"], Json({{"int", c.point}}));
        EXPECT_EQ(j["device"]["trans1_tab_entry"], Json({{"int", c.point}}));
    }
}

// Each bad parameter fails the run before any builtin call. The result is -1 with an empty call
// list and exactly one error, which carries the ":   0,  0 : " prefix and names the method.
TEST(DdhostParameter, BadParametersShowAsErrorsOfARunThatNeverStarted) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, ":   0,  0 : no parameter (execute method_set_tab_entry)"},
        {{"--parameter", "p=460"}, ":   0,  0 : parameter names no variable: 460 (execute method_set_tab_entry)"},
        {{"--parameter", "2147483647"}, ":   0,  0 : point index out of range: 2147483647 (execute method_set_tab_entry)"},
        {{"--parameter", "abc"}, ":   0,  0 : point index is not a number: abc (execute method_set_tab_entry)"},
        {{"--parameter", "p=372", "--set", "trans1_tab_entry=abc"},
         ":   0,  0 : point index is not a number: abc (execute method_set_tab_entry)"},
    };
    for (const auto& c : cases) {
        // The number 582 selects the same method as its name does, since every expected error
        // names method_set_tab_entry.
        std::vector<std::string> args = {"582"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Json j = runJson(args);
        EXPECT_EQ(j["result"], -1);
        EXPECT_EQ(j["calls"], Json::array());
        EXPECT_EQ(j["errors"], Json::array({c.error}));
    }
}

TEST(DdhostParameter, OtherMethodsIgnoreItAndABadLiteralIsAUsageError) {
    // This method assigns 4 whatever the parameter says.
    const Json j = runJson({"method_set_tab_entry_3", "--parameter", "20"});
    EXPECT_EQ(j["calls"][1]["value"], Json({{"int", 4}}));

    // A literal outside int exits with status 2 and a message naming the option, before any run
    // starts.
    const auto r = hosttest::run({kDdhost, "--module", kModule, "run", "582", "--parameter", "99999999999"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--parameter 99999999999: integer 99999999999 is outside the int range"), std::string::npos)
        << r.err;
}

}  // namespace
