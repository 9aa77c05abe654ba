// What the builder-local object list does when memory runs out.
#include <gtest/gtest.h>

#include <new>

#include "FailingAllocator.h"

#include "core/TempObjectList.h"

namespace {
int g_liveMarkers = 0;

class Marker : public CDDBase {
public:
    Marker() { ++g_liveMarkers; }
    ~Marker() override { --g_liveMarkers; }
    Marker* cloneBase() const override { return new Marker; }
};

TEST(TempObjectListAllocation, AFailedKeepDeletesTheObjectAndKeepsTheList) {
    {
        CTempObjectList list;
        list.keep(new Marker);  // the first needs no allocation
        Marker* second = new Marker;
        failing_allocator::failAllocation(1);  // the pair for the second fails
        EXPECT_THROW(list.keep(second), std::bad_alloc);
        EXPECT_EQ(g_liveMarkers, 1) << "the object that could not be kept is deleted";
        list.keep(new Marker);  // the list still works
        EXPECT_EQ(g_liveMarkers, 2);
    }
    EXPECT_EQ(g_liveMarkers, 0);
}

}  // namespace
