/*
 * Interposes the C allocation functions: each call adds to a process-wide tally, then goes on to
 * glibc, which owns the memory. The readers return running totals, so a caller measures a stretch
 * by subtracting two readings.
 */
#include "Allocations.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// glibc's own entry points, under the names it exports for this purpose.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {
// Constant-initialised, so calls made during static construction already count.
std::atomic<int64_t> g_allocations{0};
std::atomic<int64_t> g_frees{0};

void CountAllocation() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    CountAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    CountAllocation();
    return __libc_calloc(count, size);
}
// Counts as one allocation and no free, even when the block moves, so allocations minus frees
// isn't the number of live blocks.
void* realloc(void* p, std::size_t size) {
    CountAllocation();
    return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    CountAllocation();
    // A power of two shares no bit with its predecessor: 32 & 31 is 0, but 24 & 23 is 16, hence
    // EINVAL. The rejected call has already been counted.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr)
        return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) {
    // free(nullptr) releases nothing, so it isn't counted.
    if (p != nullptr)
        g_frees.fetch_add(1, std::memory_order_relaxed);
    __libc_free(p);
}
}

namespace bench {

int64_t Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}

int64_t Frees() {
    return g_frees.load(std::memory_order_relaxed);
}

}  // namespace bench
