// The registration of the command transactions' variables while the
// objects are defined, as the reference host records it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandTestHost.h"
#include "commands/CommandTable.h"

namespace {

using cmdtest::TrackingHost;

// Identifiers in set order with repeats kept, so comparisons check both order and multiplicity.
std::vector<long> ids(const std::vector<CDDDefinition>& definitions) {
    std::vector<long> result;
    for (const CDDDefinition& d : definitions) result.push_back(d.getID());
    return result;
}

// Only reference items count; the constant contributes nothing to a registered set.
std::vector<long> rowVariables(const DDCommandRow& row) {
    std::vector<long> result;
    for (int i = 0; i < row.itemCount; ++i)
        if (row.items[i].kind == DD_ITEM_REFERENCE) result.push_back(row.items[i].value);
    return result;
}

// Defines every object with a call log and the library trace, the host's
// calls written into the trace as well.
struct RecordedDefinition {
    // The host gets the calculation and a call log before Init; the hook writes every host call
    // into the trace, then runs the optional failing hook, which may throw.
    explicit RecordedDefinition(ddhost::RefHost::CallHook failing = nullptr) {
        host.setCalculation(&calc);
        host.setCallLog(&calls);
        host.setCallHook([this, failing](const std::string& call) {
            trace.push_back("host " + call);
            if (failing) failing(call);
        });
        // Init runs before the trace is set, so the trace holds only what DefineObjects does.
        calc.Init(&host);
        ddlib::setTrace(&trace);
        // When the constructor throws, the members are destroyed, so the library's trace pointer
        // is cleared first instead of being left on a dead vector.
        try {
            calc.DefineObjects();
        } catch (...) {
            ddlib::setTrace(nullptr);
            throw;
        }
        ddlib::setTrace(nullptr);
    }
    // Runs only for a fully constructed object, since a throwing constructor skips the destructor.
    ~RecordedDefinition() { calc.Exit(); }

    // The logs are declared before calc and host, so they are built earlier and destroyed later
    // than the objects that point to them.
    std::vector<std::string> calls, trace;
    CAttributeCalculation calc;
    TrackingHost host;
};

TEST(CommandRegistration, EveryCommandInAscendingIdentifierWithItsRowsVariables) {
    RecordedDefinition d;
    const auto& requests = d.host.requestVariables();
    const auto& replies = d.host.replyVariables();
    // One request entry and one reply entry for each of the 266 commands.
    ASSERT_EQ(requests.size(), 266u);
    ASSERT_EQ(replies.size(), 266u);

    int insertions = 0;
    std::set<long> distinct;
    for (int r = 0; r < DD_COMMAND_COUNT; ++r) {
        const DDCommandRow& row = kCommandTable[r];
        SCOPED_TRACE(kObjectTable[row.id].name);
        // Both entries of a command name its transaction 0, with the command's identifier, name
        // and kind as in the object table.
        for (const auto* registered : {&requests[r], &replies[r]}) {
            EXPECT_EQ(registered->transaction.getTransaction(), 0);
            EXPECT_EQ(registered->transaction.getCommand().getID(), row.id);
            EXPECT_EQ(registered->transaction.getCommand().getName().str(), kObjectTable[row.id].name);
            EXPECT_EQ(registered->transaction.getCommand().getKind(), DD_KIND_COMMAND);
            for (const CDDDefinition& v : registered->variables) {
                EXPECT_EQ(v.getKind(), DD_KIND_VARIABLE);
                EXPECT_EQ(v.getName().str(), kObjectTable[v.getID()].name);
                distinct.insert(v.getID());
                ++insertions;
            }
        }
        const std::vector<long> none;
        // Entry r matches table row r, so registration follows the table's ascending identifiers.
        EXPECT_EQ(ids(requests[r].variables), row.isRead() ? none : rowVariables(row));
        EXPECT_EQ(ids(replies[r].variables), row.isRead() ? rowVariables(row) : none);
    }
    // 445 references in all and 290 distinct variables, the same counts the table test finds.
    EXPECT_EQ(insertions, 445);
    EXPECT_EQ(distinct.size(), 290u);
    EXPECT_EQ(requests.front().transaction.getCommand().getID(), 2);
    EXPECT_EQ(requests.back().transaction.getCommand().getID(), 861);
}

// Hand-typed: repeats kept, item order rather than identifier order, masks
// gone, the constant contributing nothing.
TEST(CommandRegistration, SelectedSets) {
    RecordedDefinition d;
    struct Case {
        long command;
        std::vector<long> request, reply;
    };
    const Case cases[] = {
        {2, {}, {1}},
        {14, {}, {10, 10, 10, 10, 12, 11, 11, 13, 10, 11, 11, 10}},
        {141, {}, {}},
        {140, {}, {139}},
        {274, {}, {222, 223, 224}},
        {275, {222, 223, 224}, {}},
        {282, {}, {281, 281, 229, 231}},
        {305, {256, 257, 255, 258}, {}},
        {643, {576, 575}, {}},
        {644, {}, {578, 577}},
        {861, {}, {860}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Finds a command's entry by identifier, because entries are looked up per case rather
        // than by table position.
        auto at = [&](const std::vector<ddhost::TransactionVariables>& all) {
            return std::find_if(all.begin(), all.end(), [&](const ddhost::TransactionVariables& t) {
                return t.transaction.getCommand().getID() == c.command;
            });
        };
        const auto request = at(d.host.requestVariables());
        const auto reply = at(d.host.replyVariables());
        ASSERT_NE(request, d.host.requestVariables().end());
        ASSERT_NE(reply, d.host.replyVariables().end());
        EXPECT_EQ(ids(request->variables), c.request);
        EXPECT_EQ(ids(reply->variables), c.reply);
    }
}

// After the last object and before the dependent relations, the registry
// is asked anew for each call, request before reply, command by command.
TEST(CommandRegistration, CallsAlternateBetweenRequestAndReply) {
    RecordedDefinition d;
    const auto& calls = d.calls;
    // The request registration of command 2, the first row, marks where registration begins.
    const auto first = std::find(calls.begin(), calls.end(), "putRequestVariables 2");
    ASSERT_NE(first, calls.end());
    const auto lastAdd = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& c) {
        return c.rfind("addObject ", 0) == 0;
    });
    ASSERT_NE(lastAdd, calls.rend());
    EXPECT_EQ(*lastAdd, "addObject 855");
    // base() of a reverse iterator points one past its element, so at least one call must lie
    // between the last addObject and the first registration, namely the getObjectRegistry checked
    // below.
    EXPECT_LT(lastAdd.base() - calls.begin(), first - calls.begin());

    auto call = first - 1;  // the getObjectRegistry before it
    ASSERT_EQ(*call, "getObjectRegistry");
    for (const DDCommandRow& row : kCommandTable) {
        const std::string id = std::to_string(row.id);
        const std::vector<std::string> expected{"getObjectRegistry", "putRequestVariables " + id, "getObjectRegistry",
                                                "putReplyVariables " + id};
        // Four calls per command, with the registry fetched again before each put.
        ASSERT_GE(calls.end() - call, 4) << id;
        EXPECT_EQ(std::vector<std::string>(call, call + 4), expected);
        call += 4;
    }
    // Nothing of the registration comes later, and no relation came earlier.
    const auto isRegistration = [](const std::string& c) {
        return c.rfind("putRequestVariables", 0) == 0 || c.rfind("putReplyVariables", 0) == 0;
    };
    // Everything after the last row's four calls is checked, and so is everything before the first
    // registration.
    EXPECT_EQ(std::count_if(call, calls.end(), isRegistration), 0);
    EXPECT_EQ(std::count_if(calls.begin(), first,
                            [](const std::string& c) { return c.rfind("putDependentRelations", 0) == 0; }),
              0);
}

// The library calls of one command's registration, and the deletion of
// what it created once the registry has copied it.
TEST(CommandRegistration, LibraryCallsOfOneCommand) {
    RecordedDefinition d;
    // Command 133: both sets are created before the four insertions, the sets and the transaction
    // ref are deleted after both host calls, and the next command, 134, starts only then.
    const auto at = std::find(d.trace.begin(), d.trace.end(), "new CDDTransactionRef(0,def(133))");
    ASSERT_NE(at, d.trace.end());
    ASSERT_GE(d.trace.end() - at, 15);
    const std::vector<std::string> expected{
        "new CDDTransactionRef(0,def(133))",
        "new CDDDefinitionSet()",
        "new CDDDefinitionSet()",
        "CDDDefinitionSet::Insert(def(121))",
        "CDDDefinitionSet::Insert(def(122))",
        "CDDDefinitionSet::Insert(def(123))",
        "CDDDefinitionSet::Insert(def(124))",
        "host getObjectRegistry",
        "host putRequestVariables 133",
        "host getObjectRegistry",
        "host putReplyVariables 133",
        "delete CDDDefinitionSet",
        "delete CDDDefinitionSet",
        "delete CDDTransactionRef",
        "new CDDTransactionRef(0,def(134))",
    };
    EXPECT_EQ(std::vector<std::string>(at, at + 15), expected);

    // Command 141 holds only the constant, so the registry call follows the two set creations with
    // no Insert between them.
    const auto constant = std::find(d.trace.begin(), d.trace.end(), "new CDDTransactionRef(0,def(141))");
    ASSERT_NE(constant, d.trace.end());
    ASSERT_GE(d.trace.end() - constant, 4);
    EXPECT_EQ(std::vector<std::string>(constant + 1, constant + 4),
              (std::vector<std::string>{"new CDDDefinitionSet()", "new CDDDefinitionSet()", "host getObjectRegistry"}));
}

// A registry that fails in the middle: the commands registered before stay
// registered, no later command and no dependent relation is registered, and
// nothing created for the failing command is left behind (see the leak
// check of the sanitizer build).
TEST(CommandRegistration, RegistryFailureStopsTheDefinition) {
    struct Case {
        std::string failing;
        std::size_t requests, replies;
    };
    // The row index of a command in the table; for example, command 2 gives 0.
    const auto position = [](long id) {
        return static_cast<std::size_t>(ddcmd::findRow(id) - kCommandTable);
    };
    // A failure on the reply of 92 leaves its request registered but not its reply; a failure on
    // the request of 861, the last row at position 265, leaves only the 265 earlier commands.
    const Case cases[] = {
        {"putRequestVariables 2", 0, 0},
        {"putReplyVariables 92", position(92) + 1, position(92)},
        {"putRequestVariables 861", 265, 265},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        std::vector<std::string> calls;
        CAttributeCalculation calc;
        TrackingHost host;
        host.setCallLog(&calls);
        host.setCallHook([&c](const std::string& call) {
            if (call == c.failing) throw std::runtime_error("registry failure");
        });
        calc.Init(&host);
        EXPECT_THROW(calc.DefineObjects(), std::runtime_error);
        EXPECT_EQ(host.requestVariables().size(), c.requests);
        EXPECT_EQ(host.replyVariables().size(), c.replies);
        // The failing call is the last one logged, so the host was called no more after the throw.
        EXPECT_EQ(calls.back(), c.failing);
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& s) { return s.rfind("putDependentRelations", 0) == 0; }),
                  0);
        // Exit is called here for each case, because the calculation was not torn down by the
        // failed DefineObjects.
        calc.Exit();
    }
}

}  // namespace
