// The command builders, run through CalculateAttributes against the
// reference host: what a built command holds, the order of the library and
// host calls, repeated builds and failing hosts.
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommandTestHost.h"
#include "commands/CommandTable.h"

namespace {

using cmdtest::Defined;
using cmdtest::TrackedBlock;

// "59/00" for a reference to variable 59 with mask 0, "const int 1" for a
// constant; anything else the item holds shows as a fault.
std::string describe(const CDDDataItem& item) {
    // A constant shows as "const int" or "const other" followed by getLong(); a mask or a
    // reference on a constant is appended, so the expected text "const int 1" matches only a bare
    // int constant.
    if (item.kind() == DD_ITEM_CONSTANT) {
        std::string text = "const ";
        // A constant without a value is reported here, before constantValue() is dereferenced
        // below.
        if (!item.constantValue()) return text + "without value";
        text += item.constantValue()->kind() == CDDCommonVariant::INT ? "int " : "other ";
        text += std::to_string(item.constantValue()->getLong());
        if (item.mask()) text += " with mask";
        if (item.reference().definition()) text += " with reference";
        return text;
    }
    // An item that is neither constant nor reference was left without a kind.
    if (item.kind() != DD_ITEM_REFERENCE) return "no kind";
    if (!item.reference().definition()) return "reference without definition";
    // The buffer keeps "no mask" unless the item has one, so a reference without a mask shows as
    // "59/no mask" and not "59/00"; %02lX gives two upper-case hex digits, so 0xFC becomes "FC"
    // and 3 becomes "03".
    char mask[16] = "no mask";
    if (item.mask()) std::snprintf(mask, sizeof mask, "%02lX", *item.mask());
    std::string text = std::to_string(item.reference().definition()->getID()) + "/" + mask;
    if (item.constantValue()) text += " with constant";
    return text;
}

// A missing list gives the single entry "no list", which differs from an empty vector, so
// expecting no items fails on an absent list as well as on extra items.
std::vector<std::string> describe(const CDDDataItemList* list) {
    std::vector<std::string> items;
    if (list == nullptr) return {"no list"};
    for (int i = 0; i < list->count(); ++i) items.push_back(describe(list->at(i)));
    return items;
}

// Gives for a table row the texts that describe() produces for a correctly built list; because
// each reference is formatted with its mask, even when it is 0, the built item must carry a mask.
// For example, value 122 with mask 0xFC gives "122/FC".
std::vector<std::string> expectedItems(const DDCommandRow& row) {
    std::vector<std::string> items;
    for (int i = 0; i < row.itemCount; ++i) {
        const DDCommandItem& item = row.items[i];
        char mask[16];
        std::snprintf(mask, sizeof mask, "%02lX", item.mask);
        items.push_back(item.kind == DD_ITEM_CONSTANT ? "const int " + std::to_string(item.value)
                                                      : std::to_string(item.value) + "/" + mask);
    }
    return items;
}

class CommandBuilder : public ::testing::Test {
protected:
    // The trace is reset even when a test returned early on a failed ASSERT, and every
    // TrackedBlock made during the test must be gone by now.
    void TearDown() override {
        ddlib::setTrace(nullptr);
        EXPECT_EQ(TrackedBlock::s_alive, 0) << "a block instance outlived its build";
    }

    // gtest builds a new fixture for each test, so host counters such as blockRequests start from
    // zero in each one.
    Defined defined;
};

TEST_F(CommandBuilder, EveryCommandHoldsItsRowAfterTheBuild) {
    for (const DDCommandRow& row : kCommandTable) {
        SCOPED_TRACE(kObjectTable[row.id].name);
        auto command = defined.emptyCommand(row.id);
        // One host serves every row in the loop, so the request count is compared with its value
        // before this build.
        const int requestsBefore = defined.host.blockRequests;

        // The context 1000 + id differs for each row, which lets the check below see it reached
        // the host unchanged; CalculateAttributes must return the command it was given.
        ASSERT_EQ(defined.calc.CalculateAttributes(1000 + row.id, command.get()), command.get());

        EXPECT_EQ(defined.host.blockRequests, requestsBefore + 1);
        EXPECT_EQ(defined.host.lastBlockContext, 1000 + row.id) << "the host context goes on unchanged";
        // No instance is alive right after the build, so the instance the host handed out was
        // released before CalculateAttributes returned.
        EXPECT_EQ(TrackedBlock::s_alive, 0);
        EXPECT_TRUE(command->hasAttributesAvailable() && command->getAttributesAvailable());
        ASSERT_NE(command->block(), nullptr);
        EXPECT_EQ(command->block()->getcDefinition().getID(), row.block);
        ASSERT_NE(command->index(), nullptr);
        EXPECT_EQ(command->index()->getIndex(), row.index);
        EXPECT_EQ(command->operation(), row.operation);
        ASSERT_NE(command->transactionSet(), nullptr);
        // Exactly one transaction, and it is numbered 0.
        ASSERT_EQ(command->transactionSet()->count(), 1);
        const CDDTransaction& transaction = command->transactionSet()->at(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        const std::vector<std::string> none;
        // A read sends an empty request and gets the row's items in the reply; a write does the
        // reverse.
        EXPECT_EQ(describe(transaction.request()), row.isRead() ? none : expectedItems(row));
        EXPECT_EQ(describe(transaction.reply()), row.isRead() ? expectedItems(row) : none);
    }
}

// Hand-typed: the rows that stand out (placeholders, repeats, masks, the
// constant, identifiers out of order, the last commands of their kind).
TEST_F(CommandBuilder, SelectedCommands) {
    // The expected block, index and operation, and the item texts of the one non-empty list.
    struct Case {
        int id;
        int block;
        long index;
        enumDDCommandOperationType operation;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {92, 41, 6, DD_OPERATION_READ, {"59/00", "60/00", "61/00"}},
        {85, 41, 2, DD_OPERATION_WRITE, {"55/00"}},
        {14, 41, 0, DD_OPERATION_READ,
         {"10/00", "10/00", "10/00", "10/00", "12/00", "11/00", "11/00", "13/00", "10/00", "11/00", "11/00", "10/00"}},
        {107, 41, 19, DD_OPERATION_WRITE, {"715/00"}},
        {133, 41, 46, DD_OPERATION_READ, {"121/00", "122/FC", "123/03", "124/00"}},
        {141, 41, 45, DD_OPERATION_WRITE, {"const int 1"}},
        {140, 41, 45, DD_OPERATION_READ, {"139/00"}},
        {861, 41, 18, DD_OPERATION_READ, {"860/00"}},
        {260, 193, 0, DD_OPERATION_READ,
         {"194/00", "195/00", "196/00", "197/00", "146/00", "147/00", "148/00", "149/00", "150/00", "151/00", "152/00",
          "153/00"}},
        {275, 193, 10, DD_OPERATION_WRITE, {"222/00", "223/FC", "224/03"}},
        {282, 193, 12, DD_OPERATION_READ, {"281/00", "281/00", "229/00", "231/00"}},
        {305, 193, 34, DD_OPERATION_WRITE, {"256/FC", "257/03", "255/00", "258/00"}},
        {204, 193, 16, DD_OPERATION_READ, {"206/00"}},
        {423, 311, 16, DD_OPERATION_READ, {"348/00", "349/FC", "350/03"}},
        {462, 311, 37, DD_OPERATION_WRITE, {"373/00", "374/00"}},
        {468, 311, 42, DD_OPERATION_READ, {"371/00"}},
        {515, 311, 74, DD_OPERATION_READ, {"482/00"}},
        {825, 311, 65, DD_OPERATION_READ, {"823/00"}},
        {585, 311, 37, DD_OPERATION_WRITE, {"518/00", "517/00"}},
        {644, 311, 37, DD_OPERATION_READ, {"578/00", "577/00"}},
    };
    // Context 0 for every case; only the built attributes are compared here.
    for (const Case& c : cases) {
        SCOPED_TRACE(kObjectTable[c.id].name);
        auto command = defined.emptyCommand(c.id);
        defined.calc.CalculateAttributes(0, command.get());
        EXPECT_EQ(command->block()->getcDefinition().getID(), c.block);
        EXPECT_EQ(command->index()->getIndex(), c.index);
        EXPECT_EQ(command->operation(), c.operation);
        const CDDTransaction& transaction = command->transactionSet()->at(0);
        // The items sit in the reply for a read and in the request for a write; the other list
        // must exist and be empty.
        const bool read = c.operation == DD_OPERATION_READ;
        EXPECT_EQ(describe(read ? transaction.reply() : transaction.request()), c.items);
        EXPECT_EQ((read ? transaction.request() : transaction.reply())->count(), 0);
    }
}

// The library trace with the host's calls written in between (the block
// instance's request is written by the tracking host itself).
class TracedBuild : public CommandBuilder {
protected:
    // Builds one command with context 5 and returns the library trace with the host calls merged
    // in, in the order they happened.
    std::vector<std::string> build(int id) {
        auto command = defined.emptyCommand(id);
        std::vector<std::string> lines;
        // getBlockInstance is skipped because the tracking host writes that line itself with the
        // block id; the ddlib::trace() check drops host calls made while the trace is quiet, such
        // as those inside the host's block calculation.
        defined.host.setCallHook([&lines](const std::string& call) {
            if (ddlib::trace() && call.rfind("getBlockInstance", 0) != 0) lines.push_back("host " + call);
        });
        // The trace is set after the hook and cleared before it, so only the build itself is
        // recorded.
        ddlib::setTrace(&lines);
        defined.calc.CalculateAttributes(5, command.get());
        ddlib::setTrace(nullptr);
        defined.host.setCallHook(nullptr);
        return lines;
    }
};

// The trace of one reference item: created, given kind 1 (the constant uses 0), reference and mask
// set, added to the named list of the transaction, and the builder's own item deleted after Add.
// The mask is printed in decimal, so 0xFC appears as putMask(252).
std::vector<std::string> referenceItem(int variable, long mask, const char* list) {
    return {"new CDDDataItem()",
            "CDDDataItem::putKind(1)",
            "CDDDataItem::getReference()",
            "CDDReference::putDefinition(def(" + std::to_string(variable) + "))",
            "CDDDataItem::putMask(" + std::to_string(mask) + ")",
            std::string("CDDTransaction::") + list + "()",
            "CDDDataItemList::Add(-1,-1)",
            "delete CDDDataItem"};
}

// Appends b to a copy of a, so expected traces can be put together piece by piece in order.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each build starts with this: the registry, the block instance, then block, index and operation,
// a new transaction set, and transaction 0 with its request list already set.
const std::vector<std::string> kHead(int block, long index, int operation) {
    return {"host getObjectRegistry",
            "host getBlockInstance " + std::to_string(block),
            "CDDCommand::putBlock(def(" + std::to_string(block) + "))",
            "new CDDIndex(" + std::to_string(index) + ")",
            "CDDCommand::setIndex(" + std::to_string(index) + ")",
            "CDDCommand::putOperation(" + std::to_string(operation) + ")",
            "new CDDTransactionSet()",
            "CDDCommand::setTransactionSet(0)",
            "new CDDTransaction(0)",
            "new CDDDataItemList()",
            "CDDTransaction::setRequest(0)"};
}

// The transaction goes into the set complete; deleting it deletes the two
// lists that it took over.
const std::vector<std::string> kTail = {"CDDCommand::getTransactionSet()",  "CDDTransactionSet::Insert(0)",
                                        "delete CDDDataItemList",           "delete CDDDataItemList",
                                        "delete CDDTransaction",            "CDDObject::putAttributesAvailable(true)"};

TEST_F(TracedBuild, ReadSetsTheReplyListBeforeItsItems) {
    // Command 133, a read at index 46: the reply list is created and set before any of its four
    // items is added, and the second and third items carry the masks 0xFC and 0x03.
    const auto expected = kHead(41, 46, 2) + std::vector<std::string>{"new CDDDataItemList()", "CDDTransaction::setReply(0)"} +
                          referenceItem(121, 0, "getReply") + referenceItem(122, 0xFC, "getReply") +
                          referenceItem(123, 0x03, "getReply") + referenceItem(124, 0, "getReply") + kTail;
    EXPECT_EQ(build(133), expected);
}

TEST_F(TracedBuild, WriteSetsTheEmptyReplyListAfterItsItems) {
    // Command 85, a write: its item goes into the request, and the empty reply list is created and
    // set only after it.
    const auto expected = kHead(41, 2, 3) + referenceItem(55, 0, "getRequest") +
                          std::vector<std::string>{"new CDDDataItemList()", "CDDTransaction::setReply(0)"} + kTail;
    EXPECT_EQ(build(85), expected);
}

TEST_F(TracedBuild, ConstantItemHasNeitherReferenceNorMask) {
    // The constant is kind 0 with the int value 1, with no reference or mask calls; it goes into
    // the request because command 141 is a write.
    const auto expected = kHead(41, 45, 3) +
                          std::vector<std::string>{"new CDDDataItem()", "CDDDataItem::putKind(0)",
                                                   "CDDDataItem::putConstantValue(int 1)", "CDDTransaction::getRequest()",
                                                   "CDDDataItemList::Add(-1,-1)", "delete CDDDataItem",
                                                   "new CDDDataItemList()", "CDDTransaction::setReply(0)"} +
                          kTail;
    EXPECT_EQ(build(141), expected);
}

// A second build replaces the index and the transaction set: the command
// holds one transaction, not two, and one block.
TEST_F(CommandBuilder, RepeatedBuildsLeaveOneTransaction) {
    // The same command object is built three times, with contexts 0, 1 and 2; each build asks for
    // one block instance, and its request keeps four items after every run.
    auto command = defined.emptyCommand(273);
    for (int run = 0; run < 3; ++run) {
        defined.calc.CalculateAttributes(run, command.get());
        ASSERT_EQ(command->transactionSet()->count(), 1);
        EXPECT_EQ(describe(command->transactionSet()->at(0).request()),
                  (std::vector<std::string>{"218/00", "219/00", "220/00", "221/00"}));
        EXPECT_EQ(command->transactionSet()->at(0).reply()->count(), 0);
        EXPECT_EQ(TrackedBlock::s_alive, 0);
    }
    EXPECT_EQ(defined.host.blockRequests, 3);
}

// A host that fails before or while handing out the block instance: the
// exception reaches the caller, nothing is set and nothing stays alive.
TEST_F(CommandBuilder, HostFailureBeforeTheBlockPassesToTheCaller) {
    // Command 416 belongs to the transducer block 311, so the second case fails on that block's
    // instance request; the first fails earlier, on the registry.
    for (const char* failing : {"getObjectRegistry", "getBlockInstance 311"}) {
        SCOPED_TRACE(failing);
        auto command = defined.emptyCommand(416);
        const std::string call = failing;
        defined.host.setCallHook([call](const std::string& c) {
            if (c == call) throw std::runtime_error("host failure");
        });
        // The exception leaves CalculateAttributes with its type unchanged.
        EXPECT_THROW(defined.calc.CalculateAttributes(0, command.get()), std::runtime_error);
        defined.host.setCallHook(nullptr);
        // Nothing was set on the command, and no tracked instance survived the failure.
        EXPECT_FALSE(command->getAttributesAvailable());
        EXPECT_EQ(command->block(), nullptr);
        EXPECT_EQ(command->transactionSet(), nullptr);
        EXPECT_EQ(TrackedBlock::s_alive, 0);
    }
}

}  // namespace
