// The registration of value-dependent relations at the end of
// DefineObjects, as the reference host records it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RelationTestHost.h"
#include "variables/ObjectIds.h"

namespace {

// Collects each definition's identifier in the set's own order, so comparing against a vector
// checks order as well as content.
std::vector<long> ids(const std::vector<CDDDefinition>& definitions) {
    std::vector<long> out;
    for (const CDDDefinition& d : definitions) out.push_back(d.getID());
    return out;
}

// Defines every object with the host's calls and the library trace
// recorded; `lines` keeps what came after the registration of the command
// transactions, from the first request for the registry on.
struct RecordedDefinition {
    // The host is given the calculation before Init, and the recorder lives only in the inner
    // block, so it stops recording before the constructor returns and `lines` is copied while it
    // is still alive.
    RecordedDefinition() {
        host.setCalculation(&calc);
        calc.Init(&host);
        {
            reltest::Recorder recorder(host);
            calc.DefineObjects();
            // Searches from the back for the last registration of command transactions;
            // `last.base()` points just past that line, so the search for the registry request
            // starts after it. If the line is missing, the expectation fails and the search starts
            // from the first line.
            auto last = std::find(recorder.lines.rbegin(), recorder.lines.rend(), "host putReplyVariables 861");
            EXPECT_NE(last, recorder.lines.rend());
            lines.assign(std::find(last.base(), recorder.lines.end(), "host getObjectRegistry"), recorder.lines.end());
        }
    }
    // Exit pairs with the Init in the constructor, so each test's calculation is shut down.
    ~RecordedDefinition() { calc.Exit(); }

    CAttributeCalculation calc;
    reltest::MemberHost host;
    std::vector<std::string> lines;
};

TEST(DependentRelations, EveryVariableAndProfilParOnceOnOneRegistry) {
    RecordedDefinition d;
    const auto& registered = d.host.dependentRelations();
    // 346 is the 345 variables counted below plus profil_par.
    ASSERT_EQ(registered.size(), 346u);

    // The registry is asked for once, after the command transactions, and
    // serves every registration.
    ASSERT_FALSE(d.lines.empty());
    EXPECT_EQ(d.lines.front(), "host getObjectRegistry");
    // Keeps only host calls, found by a prefix test at position 0, and drops the set traces
    // between them.
    std::vector<std::string> hostCalls;
    for (const std::string& line : d.lines)
        if (line.rfind("host ", 0) == 0) hostCalls.push_back(line);
    // 347 is one registry request plus 346 registrations, so registration i is `hostCalls[i + 1]`.
    ASSERT_EQ(hostCalls.size(), 347u);
    EXPECT_EQ(std::count(hostCalls.begin(), hostCalls.end(), "host getObjectRegistry"), 1);

    std::set<long> items;
    for (std::size_t i = 0; i < registered.size(); ++i) {
        const CDDDefinition& item = registered[i].item;
        // `insert` gives false in `.second` when the identifier is already in the set, which
        // reports a duplicate registration.
        EXPECT_TRUE(items.insert(item.getID()).second) << item.getID() << " twice";
        EXPECT_EQ(item.getName().str(), kObjectTable[item.getID()].name);
        EXPECT_EQ(hostCalls[i + 1], "host putDependentRelations " + std::to_string(item.getID()));
        // profil_par is the only registered item expected as a collection; every other item must
        // be a variable.
        const enumDDObjectKind kind = item.getID() == ID_profil_par ? DD_KIND_COLLECTION : DD_KIND_VARIABLE;
        EXPECT_EQ(item.getKind(), kind) << item.getID();
    }
    int variables = 0;
    // The table is walked from identifier 1 through DD_OBJECT_COUNT inclusive, so every variable
    // in it must appear among the registered items.
    for (int id = 1; id <= DD_OBJECT_COUNT; ++id) {
        if (kObjectTable[id].kind != DD_KIND_VARIABLE) continue;
        ++variables;
        EXPECT_EQ(items.count(id), 1u) << id;
    }
    EXPECT_EQ(variables, 345);
    EXPECT_EQ(items.count(ID_profil_par), 1u);
}

TEST(DependentRelations, ThreeSetsFirstThenEmptySetsInTheDescriptionsOrder) {
    RecordedDefinition d;
    const auto& registered = d.host.dependentRelations();
    ASSERT_EQ(registered.size(), 346u);

    // Only the first three registrations carry relations: two single-entry sets and one
    // seven-entry set.
    EXPECT_EQ(registered[0].item.getID(), ID_trans1_calibration_type);
    EXPECT_EQ(ids(registered[0].relations), std::vector<long>{ID_TB_SIMULATION_MODE_UNIT});
    EXPECT_EQ(registered[1].item.getID(), ID_trans1_simulation_mode_V9H6);
    EXPECT_EQ(ids(registered[1].relations), std::vector<long>{ID_TB_SIMULATION_MODE_UNIT});
    EXPECT_EQ(registered[2].item.getID(), ID_profil_par);
    EXPECT_EQ(ids(registered[2].relations), (std::vector<long>{815, 816, 817, 818, 819, 820, 821}));
    // Every relation in those sets is a unit whose name matches its table entry.
    for (std::size_t i = 0; i < 3; ++i)
        for (const CDDDefinition& relation : registered[i].relations) {
            EXPECT_EQ(relation.getKind(), DD_KIND_UNIT);
            EXPECT_EQ(relation.getName().str(), kObjectTable[relation.getID()].name);
        }

    std::vector<long> order;
    // From index 3 on, every set is empty; `order` records the sequence in which those items
    // arrive.
    for (std::size_t i = 3; i < registered.size(); ++i) {
        EXPECT_TRUE(registered[i].relations.empty()) << registered[i].item.getID();
        order.push_back(registered[i].item.getID());
    }
    // Not in identifier order: the matrix placeholders first, 803 before
    // 800, the identity placeholders and is_online last.
    EXPECT_EQ(std::vector<long>(order.begin(), order.begin() + 4), (std::vector<long>{787, 788, 789, 794}));
    // Gives an identifier's index in `order`, or `order.size()` when it is absent.
    auto at = [&](long id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_LT(at(803), at(800));
    EXPECT_LT(at(139), at(121));
    EXPECT_LT(at(226), at(225));
    EXPECT_EQ(std::vector<long>(order.end() - 13, order.end()),
              (std::vector<long>{1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 15, 16, 865}));
    // Being found in `order` means lin_type is registered among the empty sets, not with
    // relations.
    EXPECT_NE(at(ID_trans1_lin_type), static_cast<long>(order.size()));
}

TEST(DependentRelations, EachSetIsMadeHandedOverAndDeletedBeforeTheNext) {
    RecordedDefinition d;
    // After the request for the registry: per item a new set, its
    // insertions, the registration and the set's deletion.
    std::vector<std::string> expected = {"host getObjectRegistry"};
    for (const auto& entry : d.host.dependentRelations()) {
        expected.push_back("new CDDDefinitionSet()");
        for (const CDDDefinition& relation : entry.relations)
            expected.push_back("CDDDefinitionSet::Insert(def(" + std::to_string(relation.getID()) + "))");
        expected.push_back("host putDependentRelations " + std::to_string(entry.item.getID()));
        expected.push_back("delete CDDDefinitionSet");
    }
    // Exact equality shows that nothing is interleaved: each set is deleted before the next one is
    // created.
    EXPECT_EQ(d.lines, expected);
}

}  // namespace
