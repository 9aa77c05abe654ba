// Blocks: the physical block, the analog-input function block and the
// transducer block, each with its type, number and block kind.
#include "core/AttributeCalculation.h"
#include "relations/RelationRecords.h"
#include "variables/ObjectIds.h"

namespace {

// The transducer block is type 1 and the function block type 2; every block
// carries the number 1.
constexpr DDBlockRecord kBlocks[] = {
    {ID_physical_block, DD_BLOCK_PHYSICAL, 1, DD_BLOCK_KIND_0},
    {ID_function_block_1, DD_BLOCK_FUNCTION, 1, DD_BLOCK_KIND_0},
    {ID_transducer_block_1, DD_BLOCK_TRANSDUCER, 1, DD_BLOCK_KIND_0},
};

}  // namespace

CDDObject* buildBlock(CAttributeCalculation&, int, CDDObject* object, const DDBlockRecord& record) {
    auto* block = static_cast<CDDBlock*>(object);
    block->putType(record.type);
    block->putNumber(record.number);
    block->putBlockKind(record.kind);
    block->putAttributesAvailable(true);
    return block;
}

std::span<const DDBlockRecord> ddrel::blockRecords() { return kBlocks; }

DD_RELATION_BUILDER(physical_block, buildBlock, kBlocks)
DD_RELATION_BUILDER(function_block_1, buildBlock, kBlocks)
DD_RELATION_BUILDER(transducer_block_1, buildBlock, kBlocks)
