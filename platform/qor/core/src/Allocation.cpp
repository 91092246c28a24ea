#include "Allocation.h"

#include <cstdlib>
#include <new>

#if RUZIZUVE_WITH_MIMALLOC
#include <mimalloc.h>
#endif

#include "Qor/Counting.h"

namespace Qor {

bool VFPtrInterface::enableThreadSafePointers = false;

namespace detail {
std::atomic<std::int64_t> bytesOutstanding{0};
std::atomic<std::uint64_t> allocations{0};
constinit thread_local std::uint64_t threadHeapAllocations __attribute__((tls_model("initial-exec"))) = 0;
}  // namespace detail

// Counted objects, bucket arrays and the storage of texts come from here.
// Containers free their members in the order they walk them, which for a
// hashed container is random in memory.  The ordinary heap then merges each
// block with neighbours long out of the cache; mimalloc frees into a list of
// the block's own page, and keeps objects of one size together, so a large
// container costs about what a small one does per member.  It also keeps the
// large bucket arrays that a growing map frees for the next one, where the
// ordinary heap returns them to the system and faults them in again.
namespace detail {
#if RUZIZUVE_WITH_MIMALLOC
namespace {
// The same walk over a large container lands on a fresh page at nearly every
// member, and on ordinary pages each such step is also a page walk, which
// stalls even the prefetches sent ahead of it: large pages let the walk run at
// what the cache misses cost.  MIMALLOC_LARGE_OS_PAGES in the environment
// still decides; and where the system has no large pages to give, mimalloc
// takes ordinary ones.
[[gnu::constructor(101)]] void largePagesByDefault() noexcept {
    if (!std::getenv("MIMALLOC_LARGE_OS_PAGES")) mi_option_enable(mi_option_large_os_pages);
}
}  // namespace
#endif

void* allocate(std::size_t size) {
#if RUZIZUVE_WITH_MIMALLOC
    ++threadHeapAllocations;
    return mi_new(size);
#else
    return ::operator new(size);
#endif
}

void deallocate(void* p, std::size_t size) noexcept {
#if RUZIZUVE_WITH_MIMALLOC
    mi_free_size(p, size);
#else
    ::operator delete(p, size);
#endif
}
}  // namespace detail

void* VFPtrInterface::operator new(std::size_t size) {
    void* p = detail::allocate(size);
    detail::bytesOutstanding.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    detail::allocations.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void VFPtrInterface::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    detail::bytesOutstanding.fetch_sub(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    detail::deallocate(p, size);
}

}  // namespace Qor
