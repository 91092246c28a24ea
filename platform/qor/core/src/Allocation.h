#pragma once
// The framework's own heap: counted objects and hash-map bucket arrays.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Qor::detail {

void* allocate(std::size_t size);
void deallocate(void* p, std::size_t size) noexcept;

// What the sized allocation of counted objects has handed out and not taken
// back, and how often; the box cache's blocks count as well.  For the test
// counters, and no part of the library's interface.
[[gnu::visibility("hidden")]] extern std::atomic<std::int64_t> bytesOutstanding;
[[gnu::visibility("hidden")]] extern std::atomic<std::uint64_t> allocations;
// Allocations that pass the program's operator new by; per thread, so that
// counting costs the heap no shared write.
[[gnu::visibility("hidden")]] extern constinit thread_local std::uint64_t threadHeapAllocations
    __attribute__((tls_model("initial-exec")));

}  // namespace Qor::detail
