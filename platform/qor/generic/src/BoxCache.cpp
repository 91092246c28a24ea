// The thread's cache of boxed values (Qor/GenericValue.h).

#include "Allocation.h"
#include "Qor/GenericValue.h"

namespace Qor {

namespace detail {
constinit thread_local BoxCache boxCache __attribute__((tls_model("initial-exec"))){};

namespace {
// Frees the thread's parked boxes and cached blocks when the thread ends.  A
// parked box that somebody still holds goes with its last release.
struct BoxCacheRelease {
    ~BoxCacheRelease() {
        BoxCache& cache = boxCache;
        cache.closed = true;
        for (GenericIf*& box : cache.ready) {
            if (GenericIf* const b = box) {
                box = nullptr;
                b->qorUnparked();
            }
        }
        for (std::size_t c = 0; c < BoxCache::classes; ++c) {
            while (void* p = cache.lists[c]) {
                cache.lists[c] = *static_cast<void**>(p);
                deallocate(p, (c + 1) * BoxCache::granule);
            }
        }
        // A box dropped later in the thread's end goes straight to the heap.
        for (auto& n : cache.counts) n = BoxCache::depth;
    }
};
void armRelease(BoxCache& cache) noexcept {
    if (cache.armed) return;
    thread_local BoxCacheRelease release;
    (void)release;
    cache.armed = true;
}

std::atomic<std::uint32_t> readySlotsTaken{0};
}  // namespace

std::uint32_t boxReadySlot() noexcept {
    std::uint32_t const slot = readySlotsTaken.fetch_add(1, std::memory_order_relaxed);
    return slot < BoxCache::readySlots ? slot : BoxCache::readySlots;
}

void boxReadyIs(std::uint32_t slot, GenericIf* box, std::size_t size) noexcept {
    BoxCache& cache = boxCache;
    if (cache.closed) return;
    armRelease(cache);
    box->qorParkedIs();
    cache.ready[slot] = box;
    cache.readySizes[slot] = static_cast<std::uint32_t>(size);
}

void boxCounted(std::size_t size) noexcept {
    bytesOutstanding.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
}

void boxReleased(std::size_t size) noexcept {
    bytesOutstanding.fetch_sub(static_cast<std::int64_t>(size), std::memory_order_relaxed);
}

// Cached blocks are of their class's full size, so that any box of the class
// can take one.
void* boxAllocateSlow(std::size_t size) {
    std::size_t const c = (size - 1) / BoxCache::granule;
    if (!boxCacheOn || c >= BoxCache::classes) return VFPtrInterface::operator new(size);
    void* p = allocate((c + 1) * BoxCache::granule);
    boxCounted(size);
    return p;
}

// The first block a thread keeps arms the release at the thread's end.
void boxDeallocateSlow(void* p, std::size_t size) noexcept {
    std::size_t const c = (size - 1) / BoxCache::granule;
    if (!boxCacheOn || c >= BoxCache::classes) return VFPtrInterface::operator delete(p, size);
    BoxCache& cache = boxCache;
    boxReleased(size);
    armRelease(cache);
    if (cache.counts[c] < BoxCache::depth) {
        *static_cast<void**>(p) = cache.lists[c];
        cache.lists[c] = p;
        ++cache.counts[c];
        return;
    }
    deallocate(p, (c + 1) * BoxCache::granule);
}
}  // namespace detail


}  // namespace Qor
