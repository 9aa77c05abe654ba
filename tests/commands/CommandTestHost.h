// The reference host with two additions for the command tests: it counts
// the block instances that it has handed out and that are still alive, and
// it keeps the library trace quiet while it calculates a block instance, so
// that a trace shows the builder's own calls only (with the request for the
// instance written into it as "host getBlockInstance <id>").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DefinedModule.h"
#include "QuietTrace.h"
#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"

namespace cmdtest {

class TrackedBlock : public CDDBlock {
public:
    explicit TrackedBlock(const CDDBlock& block) : CDDBlock(block) { ++s_alive; }
    ~TrackedBlock() override { --s_alive; }
    static inline int s_alive = 0;
};

class TrackingHost : public ddhost::RefHost {
public:
    CDDBlock* getBlockInstance(int hostContext, CDDDefinition* block) override {
        ++blockRequests;
        lastBlockContext = hostContext;
        if (ddlib::trace() && block) ddlib::trace()->push_back("host getBlockInstance " + std::to_string(block->getID()));
        QuietTrace quiet;
        std::unique_ptr<CDDBlock> instance(RefHost::getBlockInstance(hostContext, block));
        return new TrackedBlock(*instance);
    }

    int blockRequests = 0;
    int lastBlockContext = 0;
};

// A calculation object with every object defined into a tracking host.
struct Defined : DefinedModule<TrackingHost> {
    // A fresh copy of the registered (empty) command.
    std::unique_ptr<CDDCommand> emptyCommand(long id) const { return copyOf<CDDCommand>(id); }
};

}  // namespace cmdtest
