// What the builder-local object list does when memory runs out.  This test
// program replaces the global allocator so that one chosen allocation fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/TempObjectList.h"

namespace {
// Allocations left before the next one fails; negative: never fail.
int g_allocationsBeforeFailure = -1;
int g_liveMarkers = 0;

class Marker : public CDDBase {
public:
    Marker() { ++g_liveMarkers; }
    ~Marker() override { --g_liveMarkers; }
    Marker* cloneBase() const override { return new Marker; }
};
}  // namespace

void* operator new(std::size_t size) {
    if (g_allocationsBeforeFailure == 0) {
        g_allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (g_allocationsBeforeFailure > 0) --g_allocationsBeforeFailure;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(TempObjectListAllocation, AFailedKeepDeletesTheObjectAndKeepsTheList) {
    {
        CTempObjectList list;
        list.keep(new Marker);  // the first needs no allocation
        Marker* second = new Marker;
        g_allocationsBeforeFailure = 0;  // the pair for the second fails
        EXPECT_THROW(list.keep(second), std::bad_alloc);
        EXPECT_EQ(g_liveMarkers, 1) << "the object that could not be kept is deleted";
        list.keep(new Marker);  // the list still works
        EXPECT_EQ(g_liveMarkers, 2);
    }
    EXPECT_EQ(g_liveMarkers, 0);
}

}  // namespace
