// The counters through which tests read the sized allocation.

#include "Allocation.h"
#include "Qor/GenericValue.h"
#include "Qor/Testing.h"

namespace Qor {

namespace testing {
// A box parked idle in this thread's cache is storage returned, like a cached
// block; the caches of other threads free theirs when they end.
std::int64_t sizedBytesOutstanding() noexcept {
    std::int64_t bytes = detail::bytesOutstanding.load();
    detail::BoxCache const& cache = detail::boxCache;
    for (std::uint32_t s = 0; s < detail::BoxCache::readySlots; ++s) {
        GenericIf const* const box = cache.ready[s];
        if (!box) continue;
        std::uint32_t const w = box->referenceWord();
        if ((w & PtrInterface::countMask) == 0) bytes -= cache.readySizes[s];
    }
    return bytes;
}
std::uint64_t sizedAllocations() noexcept { return detail::allocations.load(); }
std::uint64_t heapAllocationsOfThread() noexcept { return detail::threadHeapAllocations; }
}  // namespace testing

}  // namespace Qor
