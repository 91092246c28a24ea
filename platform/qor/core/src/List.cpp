#include "Qor/List.h"

#include <algorithm>
#include <new>

namespace Qor::detail {

constinit thread_local SnapshotReserve snapshotReserve __attribute__((tls_model("initial-exec"))){};

namespace {
// Capacities double from the smallest, so this many blocks never run out.
constexpr std::uint32_t maxBlocks = 32;
constexpr std::uint32_t smallestBlock = 64;

// Frees the thread's reserve when the thread ends.
struct ReserveRelease {
    ~ReserveRelease() {
        SnapshotReserve& r = snapshotReserve;
        for (std::uint32_t i = 0; i < r.count; ++i) delete[] r.blocks[i].slots;
        delete[] r.blocks;
        r = {};
    }
};
}  // namespace

SnapshotSlots snapshotSlotsGrow(std::uint32_t n) {
    SnapshotReserve& r = snapshotReserve;
    if (!r.blocks) {
        thread_local ReserveRelease release;
        (void)release;
        r.blocks = new SnapshotBlock[maxBlocks]{};
    }
    // The current block is full (or there is none yet): the next one serves.
    std::uint32_t const at = r.count == 0 ? 0 : r.current + 1;
    if (at >= maxBlocks) throw std::bad_alloc();
    SnapshotBlock& b = r.blocks[at];
    if (at >= r.count || b.capacity < n) {
        std::uint32_t const before = at > 0 ? r.blocks[at - 1].capacity : 0;
        std::uint32_t const capacity = std::max({n, smallestBlock, before * 2});
        void** fresh = new void*[capacity];
        delete[] b.slots;
        b = {fresh, capacity, 0};
        r.count = std::max(r.count, at + 1);
    }
    SnapshotMark const mark{r.current, at > r.current ? r.blocks[r.current].used : 0};
    r.current = at;
    b.used = n;
    return {b.slots, mark};
}

}  // namespace Qor::detail
