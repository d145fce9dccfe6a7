#pragma once

// Replaces the global allocation functions of the program that includes this
// (once, in one source) with ones that count every allocation, so a test or
// benchmark can tell that a step allocates nothing.

#include <atomic>
#include <cstdlib>
#include <new>

namespace shape_test {
inline std::atomic<long> g_allocations{0};
inline long allocationCount()
{
    return g_allocations.load(std::memory_order_relaxed);
}
}  // namespace shape_test

void* operator new(std::size_t n)
{
    shape_test::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    shape_test::g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept
{
    return operator new(n, tag);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
