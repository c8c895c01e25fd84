/*
 * Replaces the global allocation operators with versions on malloc and aligned_alloc that add to a
 * per-thread total while counting is on. A counter notes the total when it is made and reports the
 * difference, so counters can nest, and an outer one includes what an inner one saw.
 */
#include "AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Per thread, so allocations on other threads neither show up in a count nor race with it.
thread_local bool counting = false;
thread_local long allocations = 0;

// A request for 0 bytes becomes 1, because malloc(0) may return null and that would be taken for a
// failure.
void* allocate(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (counting)
        ++allocations;
    // For a size of 20 and an alignment of 16, (20 + 15) / 16 * 16 gives 32 bytes.
    const std::size_t align = std::max(std::size_t(alignment), sizeof(void*));
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* p =
            std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align))
        return p;
    throw std::bad_alloc();
}

// The nothrow forms go through here, so they count like the throwing ones and turn bad_alloc into
// null.
template <typename Allocate> void* allocateOrNull(Allocate allocateFn) noexcept
{
    try {
        return allocateFn();
    } catch (...) {
        return nullptr;
    }
}

} // namespace

AllocationCounter::AllocationCounter() : m_start(allocations), m_wasCounting(counting)
{
    counting = true;
}

AllocationCounter::~AllocationCounter()
{
    // Puts back the earlier state rather than false, so an enclosing counter goes on counting;
    // nested counters must therefore end in reverse order.
    counting = m_wasCounting;
}

long AllocationCounter::count() const
{
    // Reads the calling thread's total, so call it on the thread that made the counter.
    return allocations - m_start;
}

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull([size] { return allocate(size); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateOrNull([size] { return allocate(size); });
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateOrNull([=] { return allocateAligned(size, alignment); });
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocateOrNull([=] { return allocateAligned(size, alignment); });
}

// free takes memory from both malloc and aligned_alloc, so the delete forms need neither size nor
// alignment.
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
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}
