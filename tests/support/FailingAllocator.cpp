/*
 * Routes every global new and delete through allocate and release, which keep two counters and a
 * countdown; arming the countdown makes one later allocation throw std::bad_alloc, and the nothrow
 * forms turn that throw into null.
 */
#include "FailingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

long g_live = 0;       // allocations not yet freed
long g_made = 0;       // allocations made
long g_countdown = 0;  // the allocation that fails, counted from arming; 0: none

void* allocate(std::size_t size) {
    // With the countdown at 3, the third allocation after arming brings it to 0 and throws; that
    // attempt counts in neither live nor made, and the countdown stays 0 after it.
    if (g_countdown > 0 && --g_countdown == 0) throw std::bad_alloc();
    // A zero-size request asks malloc for one byte, so it can still succeed.
    void* p = std::malloc(size ? size : 1);
    if (p == nullptr) throw std::bad_alloc();
    ++g_live;
    ++g_made;
    return p;
}

void release(void* p) noexcept {
    if (p == nullptr) return;
    --g_live;
    std::free(p);
}

}  // namespace

namespace failing_allocator {
void failAllocation(long n) { g_countdown = n; }
void failNoAllocation() { g_countdown = 0; }
long live() { return g_live; }
long made() { return g_made; }
}  // namespace failing_allocator

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
