// The command builders: one routine builds a command's block, index,
// operation and transaction from the command's row of the command table;
// each command's attr_ function hands it that row.
#include <memory>

#include "commands/CommandTable.h"
#include "core/AttributeCalculation.h"

namespace {

// Creates one data item from the row, adds it to the list that the
// transaction holds (asked anew for each item) and deletes it again.
void addItem(CAttributeCalculation& calc, CDDTransaction& transaction, bool toReply, const DDCommandItem& source) {
    auto item = std::make_unique<CDDDataItem>();
    if (source.kind == DD_ITEM_REFERENCE) {
        item->putKind(DD_ITEM_REFERENCE);
        item->getReference()->putDefinition(*calc.m_definitions[source.value]);
        item->putMask(source.mask);
    } else {
        item->putKind(DD_ITEM_CONSTANT);
        const CDDCommonVariant value(source.value);
        item->putConstantValue(value);
    }
    CDDDataItemList* list = toReply ? transaction.getReply() : transaction.getRequest();
    list->Add(*item, -1, -1);
    item.reset();
}

// What the builder creates stays in an owner until the call that hands it on
// has returned (a set... call takes the object over when it returns), so
// that an exception on the way deletes it.
CDDObject* buildCommand(CAttributeCalculation& calc, int hostContext, CDDObject* object, const DDCommandRow& row) {
    auto* command = static_cast<CDDCommand*>(object);
    CTempObjectList temps;

    CDDBlock* block = temps.keep(calc.answered(
        calc.registry().getBlockInstance(hostContext, calc.m_definitions[row.block]), "block instance"));
    command->putBlock(*block);

    auto index = std::make_unique<CDDIndex>(row.index);
    command->setIndex(index.get());
    index.release();
    command->putOperation(row.operation);

    auto transactions = std::make_unique<CDDTransactionSet>();
    command->setTransactionSet(transactions.get());
    transactions.release();

    auto transaction = std::make_unique<CDDTransaction>(0);
    auto request = std::make_unique<CDDDataItemList>();
    transaction->setRequest(request.get());
    request.release();

    // A read receives its items: the reply list is there before they are
    // added.  A write sends them: the empty reply list follows them.
    if (row.isRead()) {
        auto reply = std::make_unique<CDDDataItemList>();
        transaction->setReply(reply.get());
        reply.release();
        for (int i = 0; i < row.itemCount; ++i) addItem(calc, *transaction, true, row.items[i]);
    } else {
        for (int i = 0; i < row.itemCount; ++i) addItem(calc, *transaction, false, row.items[i]);
        auto reply = std::make_unique<CDDDataItemList>();
        transaction->setReply(reply.get());
        reply.release();
    }

    // The set keeps a copy of the complete transaction.
    command->getTransactionSet()->Insert(*transaction);
    transaction.reset();

    command->putAttributesAvailable(true);
    return command;
}

}  // namespace

#define DD_COMMAND_BUILDER_4(id, fn)                                                 \
    CDDObject* CAttributeCalculation::attr_##fn(int hostContext, CDDObject* object) { \
        return buildCommand(*this, hostContext, object, ddcmd::row<id>());            \
    }
#define DD_COMMAND_BUILDER_2(id, fn)
#define DD_COMMAND_BUILDER_5(id, fn)
#define DD_COMMAND_BUILDER_6(id, fn)
#define DD_COMMAND_BUILDER_7(id, fn)
#define DD_COMMAND_BUILDER_8(id, fn)
#define DD_COMMAND_BUILDER_9(id, fn)
#define DD_OBJECT(id, name, fn, kind, type, mask, group) DD_COMMAND_BUILDER_##group(id, fn)
#include "core/object_table.def"
#undef DD_OBJECT
