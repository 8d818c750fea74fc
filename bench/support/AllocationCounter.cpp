/*
 * Counts the heap traffic of the whole process by standing in for the C allocation functions and
 * C++ operator new and delete. A request from C++ goes through operator new into malloc or
 * aligned_alloc here, so it is counted once, and then on to the C library. Three shared atomics
 * hold the state: two only grow as requests come in, while the third rises and falls with the
 * blocks held. Callers read them through Allocations() and compare two readings. With the address
 * sanitizer, the replacements are compiled out and the totals stay at zero.
 */
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

namespace {

// Constant-initialized, so the counters are ready even for allocations made by other static
// initializers.
std::atomic<int64_t> gCalls{0};
std::atomic<int64_t> gBytes{0};
std::atomic<int64_t> gLiveBytes{0};

// Runs before the allocation is tried, so a request that then fails still counts. Without the
// replacements it has no caller, hence maybe_unused.
[[maybe_unused]] void Count(std::size_t bytes) {
    gCalls.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(static_cast<int64_t>(bytes), std::memory_order_relaxed);
}

}  // namespace

namespace tindrel::bench {

// Three separate relaxed loads, not one snapshot: while other threads allocate, the fields may be
// from slightly different moments.
AllocationTotals Allocations() {
    return {gCalls.load(std::memory_order_relaxed), gBytes.load(std::memory_order_relaxed),
            gLiveBytes.load(std::memory_order_relaxed)};
}

}  // namespace tindrel::bench

#if defined(__SANITIZE_ADDRESS__)

bool tindrel::bench::AllocationsCounted() { return false; }

#else

bool tindrel::bench::AllocationsCounted() { return true; }

// The C allocator, replaced for the whole process: the executable's
// definitions take the place of the C library's for every shared library
// too (GMP, the standard library), and hand on to the C library's own entry
// points.
extern "C" {
// The replacements must call these names; calling malloc or free from inside themselves would
// recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

}  // extern "C"

namespace {

// Adds the usable size, which may exceed the request, so that Dropped can later subtract the same
// figure from the pointer alone. Null adds nothing and is passed through.
void* Held(void* memory) {
    if (memory != nullptr) {
        gLiveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    }
    return memory;
}

void Dropped(void* memory) {
    if (memory != nullptr) {
        gLiveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    }
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    Count(size);
    return Held(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    Count(count * size);
    return Held(__libc_calloc(count, size));
}

void* realloc(void* memory, std::size_t size) noexcept {
    Count(size);
    // Read before the call, since the old block may be gone afterwards.
    const int64_t before = memory != nullptr ? static_cast<int64_t>(malloc_usable_size(memory)) : 0;
    void* moved = __libc_realloc(memory, size);
    // A failed realloc keeps the old block; a realloc to 0 frees it.
    if (moved != nullptr || size == 0) {
        // Swaps the old size for the new: growing from 24 usable bytes to 104 nets +80. For a
        // freeing realloc to 0, Held gets null and adds nothing.
        gLiveBytes.fetch_sub(before, std::memory_order_relaxed);
        Held(moved);
    }
    return moved;
}

void free(void* memory) noexcept {
    // Must come first: the usable size can only be read while the block is still allocated.
    Dropped(memory);
    __libc_free(memory);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    Count(size);
    return Held(__libc_memalign(alignment, size));
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    Count(size);
    return Held(__libc_memalign(alignment, size));
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    // Rejected before counting, with `out` untouched: 24 fails because 24 & 23 is 16, while 32 &
    // 31 is 0.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    Count(size);
    void* memory = Held(__libc_memalign(alignment, size));
    if (memory == nullptr) return ENOMEM;
    *out = memory;
    return 0;
}
}  // extern "C"

// Every form of operator new goes to the counted C allocator above; every
// form of delete to free.
namespace {

void* New(std::size_t size) {
    // malloc(0) may return null, which would look like exhaustion here, so an empty request
    // becomes one byte and is counted as one.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* NewAligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    if (void* memory = aligned_alloc(align, size == 0 ? align : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return New(size); }
void* operator new[](std::size_t size) { return New(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return NewAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return NewAligned(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    const auto align = static_cast<std::size_t>(alignment);
    return aligned_alloc(align, size == 0 ? align : size);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    const auto align = static_cast<std::size_t>(alignment);
    return aligned_alloc(align, size == 0 ? align : size);
}

// Out of line: inlined into callers, the compiler would pair each new-expression with free().
__attribute__((noinline)) void operator delete(void* memory) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
// Size and alignment arguments can be ignored: memory from __libc_memalign goes back through the
// same free, which looks up the size itself.
__attribute__((noinline)) void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
__attribute__((noinline)) void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
__attribute__((noinline)) void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

#endif
