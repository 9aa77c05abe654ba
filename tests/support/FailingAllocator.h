// A global allocator for test programs that makes one chosen allocation
// fail and counts the allocations not yet freed.  A program that links
// FailingAllocator.cpp replaces operator new and delete for the whole
// program.
#pragma once

namespace failing_allocator {

// The n-th allocation from now on (n >= 1) throws std::bad_alloc; 0 arms
// nothing.
void failAllocation(long n);
// Disarms a failure that has not happened yet.
void failNoAllocation();
// Allocations not yet freed.
long live();
// Allocations made since the program started (failed ones not counted).
long made();

}  // namespace failing_allocator
