#pragma once
// Counts every heap allocation of a benchmark program, so that a case can
// report what it allocates.  It replaces the program's global operator new
// and delete with malloc and free: include it from one source per program.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <Qor/Testing.h>

namespace benchsupport {
inline std::atomic<unsigned long> allocationCount{0};
// Both heaps: the program's operator new, and the framework's own (counted
// objects, bucket arrays, texts), which passes it by.  The latter is this
// thread's.
inline unsigned long allocations() {
    return allocationCount.load() + static_cast<unsigned long>(Qor::testing::heapAllocationsOfThread());
}
}  // namespace benchsupport

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    benchsupport::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
