// The registration of every command transaction's request and reply
// variables, made once while the objects are defined.
#include <memory>

#include "commands/CommandTable.h"
#include "core/AttributeCalculation.h"

// For each command in ascending identifier order: a reference to its one
// transaction (number 0) and the definitions of the variables that the
// transaction sends and receives, in item order, repeats kept.  A constant
// item carries no variable; a mask does not reach the registry.  Both
// registry calls are made for every command, also with an empty set.
void CAttributeCalculation::registerCommandTransactions() {
    for (const DDCommandRow& row : kCommandTable) {
        auto transaction = std::make_unique<CDDTransactionRef>(0, *m_definitions[row.id]);
        auto request = std::make_unique<CDDDefinitionSet>();
        auto reply = std::make_unique<CDDDefinitionSet>();

        CDDDefinitionSet& variables = row.isRead() ? *reply : *request;
        for (int i = 0; i < row.itemCount; ++i)
            if (row.items[i].kind == DD_ITEM_REFERENCE) variables.Insert(*m_definitions[row.items[i].value]);

        registry().putRequestVariables(transaction.get(), request.get());
        registry().putReplyVariables(transaction.get(), reply.get());

        // The registry has copied what it keeps.
        request.reset();
        reply.reset();
        transaction.reset();
    }
}
