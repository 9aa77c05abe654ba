// Builds and registrations in which one allocation fails, at every point in
// turn: the failure passes to the caller, and everything that was allocated
// on the way is freed again (block instance included).
#include <gtest/gtest.h>

#include "FailingAllocator.h"

#include <cstdlib>
#include <new>
#include <string>

#include "CommandTestHost.h"
#include "commands/CommandTable.h"

using failing_allocator::failAllocation;
using failing_allocator::failNoAllocation;

namespace {

using cmdtest::Defined;
using cmdtest::TrackedBlock;

TEST(CommandFaults, BuildFreesEverythingWhereverAnAllocationFails) {
    Defined defined;
    // A read with masks, a write, the constant, a row with repeats.
    for (int id : {133, 275, 141, 14}) {
        SCOPED_TRACE(kObjectTable[id].name);
        defined.calc.CalculateAttributes(0, defined.emptyCommand(id).get());  // settles lazy initialisations

        int failures = 0, failuresAfterTheBlock = 0;
        for (long n = 1;; ++n) {
            const long live = failing_allocator::live();
            bool failed = false;
            {
                auto command = defined.emptyCommand(id);
                failAllocation(n);
                try {
                    defined.calc.CalculateAttributes(0, command.get());
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
                failNoAllocation();
                EXPECT_EQ(TrackedBlock::s_alive, 0) << "allocation " << n;
                if (failed) {
                    ++failures;
                    if (command->block() != nullptr) ++failuresAfterTheBlock;
                } else {
                    ASSERT_NE(command->transactionSet(), nullptr);
                    EXPECT_EQ(command->transactionSet()->count(), 1);
                    EXPECT_TRUE(command->getAttributesAvailable());
                }
            }
            EXPECT_EQ(failing_allocator::live(), live) << "allocation " << n << " failing leaves memory behind";
            if (!failed) break;
            ASSERT_LT(n, 10000);
        }
        // Every allocation of the builder was made to fail once, most of
        // them after the block instance was kept.
        EXPECT_GE(failuresAfterTheBlock, 10);
        EXPECT_GT(failures, failuresAfterTheBlock);
    }
}

// The failing allocation is counted from the first registry call of the
// registration, so that it falls into the first commands' registrations.
TEST(CommandFaults, RegistrationFreesEverythingWhereverAnAllocationFails) {
    for (long n = 1; n <= 120; ++n) {
        const long live = failing_allocator::live();
        {
            CAttributeCalculation calc;
            cmdtest::TrackingHost host;
            bool armed = false;
            host.setCallHook([&armed, n](const std::string& call) {
                if (!armed && call == "putRequestVariables 2") {
                    armed = true;
                    failAllocation(n);
                }
            });
            calc.Init(&host);
            EXPECT_THROW(calc.DefineObjects(), std::bad_alloc) << "allocation " << n;
            failNoAllocation();
            EXPECT_TRUE(armed);
            EXPECT_LT(host.replyVariables().size(), 60u);
            EXPECT_TRUE(host.dependentRelations().empty());
            calc.Exit();
        }
        EXPECT_EQ(failing_allocator::live(), live) << "allocation " << n << " failing leaves memory behind";
    }
}

}  // namespace
