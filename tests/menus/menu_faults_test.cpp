// Menu builds in which one allocation fails, at every point in turn: the
// failure passes to the caller, and everything allocated on the way (items,
// lists, values read, collection instances and member objects) is freed.
#include <gtest/gtest.h>

#include "FailingAllocator.h"

#include <new>

#include "MenuTestHost.h"

using failing_allocator::failAllocation;
using failing_allocator::failNoAllocation;

namespace {

// The host's record of calls is the test's, not the build's.
void forgetCalls(menutest::Defined& d) {
    d.host.calls.clear();
    d.host.calls.shrink_to_fit();
}

TEST(MenuFaults, BuildFreesEverythingWhereverAnAllocationFails) {
    menutest::Defined d;
    d.set(ID_trans1_calibration_type, CDDCommonVariant(2));
    d.set(ID_phys_device_id, CDDCommonVariant("a designation longer than a short string"));
    // Member items under conditions, a label from a value, action lists with
    // and without a condition, a member item of func1_short.
    for (long id : {ID_Page_display_measure, ID_Table_Main_Specialist, ID_download_variables, ID_upload_variables,
                    ID_Group_display_func1_out}) {
        SCOPED_TRACE(kObjectTable[id].name);
        d.build(id);  // settles lazy initialisations
        int failures = 0;
        for (long n = 1;; ++n) {
            forgetCalls(d);
            const long live = failing_allocator::live();
            bool failed = false;
            {
                auto menu = d.menu(id);
                failAllocation(n);
                try {
                    d.calc.CalculateAttributes(0, menu.get());
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
                failNoAllocation();
                EXPECT_EQ(menu->getAttributesAvailable(), !failed) << "allocation " << n;
                EXPECT_EQ(d.host.handedOut, 0) << "allocation " << n;
            }
            forgetCalls(d);
            EXPECT_EQ(failing_allocator::live(), live) << "allocation " << n;
            if (!failed) break;
            ++failures;
        }
        EXPECT_GT(failures, 10);
    }
}

}  // namespace
