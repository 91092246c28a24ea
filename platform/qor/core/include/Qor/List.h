#pragma once
// The intrusive observer list and the snapshot a notification pass walks.

#include <cstdint>
#include <memory>

#include "Qor/Ptr.h"

namespace Qor {

// Singly linked through the observer's own qorListLink_ field; holds no counts.
template <class N>
class ListRaw {
public:
    // The observers in list order, side by side: a snapshot reads them
    // there rather than following one link after another.
    struct Order {
        N* const* observers;
        std::uint32_t count;
    };

    ListRaw() noexcept = default;
    ListRaw(ListRaw const&) = delete;
    ListRaw& operator=(ListRaw const&) = delete;

    N* head() const noexcept { return head_; }
    N* tail() const noexcept { return tail_; }
    std::uint32_t count() const noexcept { return count_; }
    std::uint32_t version() const noexcept { return version_; }

    void linkHead(N* n) noexcept {
        n->qorListLink_ = head_;
        head_ = n;
        if (!tail_) tail_ = n;
        changed(1);
    }
    void linkTail(N* n) noexcept {
        n->qorListLink_ = nullptr;
        if (tail_) tail_->qorListLink_ = n;
        else head_ = n;
        tail_ = n;
        changed(1);
    }
    // Leaves the observer's own link as it was; false when it is not linked.
    bool unlink(N const* n) noexcept {
        N* prev = nullptr;
        for (N* p = head_; p; prev = p, p = p->qorListLink_) {
            if (p != n) continue;
            if (prev) prev->qorListLink_ = p->qorListLink_;
            else head_ = p->qorListLink_;
            if (tail_ == p) tail_ = prev;
            changed(-1);
            return true;
        }
        return false;
    }
    // Empties the list without telling anybody.
    void deleteAll() noexcept {
        for (N* p = head_; p;) {
            N* next = p->qorListLink_;
            p->qorListLink_ = nullptr;
            p = next;
        }
        head_ = tail_ = nullptr;
        ++version_;
        count_ = 0;
        orderValid_ = false;
    }

    // Made again by the first pass after the list changed, so that a pass
    // over an unchanged list allocates nothing; may throw, leaving the list
    // as it was.
    Order order() const {
        if (!orderValid_) [[unlikely]] orderRebuild();
        return {order_.get(), orderCount_};
    }

private:
    void changed(int delta) noexcept {
        ++version_;
        count_ += delta;
        orderValid_ = false;
    }
    [[gnu::noinline]] void orderRebuild() const {
        if (orderCapacity_ < count_) {
            std::uint32_t const capacity = count_ > 2 * orderCapacity_ ? count_ : 2 * orderCapacity_;
            order_ = std::make_unique_for_overwrite<N*[]>(capacity);
            orderCapacity_ = capacity;
        }
        // Bounded by the count as well as the links, like every walk of the list.
        std::uint32_t n = 0;
        for (N* p = head_; p && n != count_; p = p->qorListLink_) order_[n++] = p;
        orderCount_ = n;
        orderValid_ = true;
    }

    N* head_ = nullptr;
    N* tail_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t version_ = 0;
    mutable std::unique_ptr<N*[]> order_;
    mutable std::uint32_t orderCapacity_ = 0;
    mutable std::uint32_t orderCount_ = 0;
    mutable bool orderValid_ = false;
};

namespace detail {
// Where a snapshot longer than its inline slots keeps its entries: a stack
// per thread, reserved once and kept, so that a long list costs no heap
// allocation per pass.  Snapshots are scoped, so they give their slots back
// in the order opposite to taking them; a nested pass takes slots above its
// caller's, in a further block when the current one is full, so slots never
// move while a pass holds them.
struct SnapshotMark {
    std::uint32_t block;
    std::uint32_t used;
};
struct SnapshotSlots {
    void** slots;
    SnapshotMark mark;
};
struct SnapshotBlock {
    void** slots;
    std::uint32_t capacity;
    std::uint32_t used;
};
// Blocks above `current` are free whatever their `used` says.
struct SnapshotReserve {
    SnapshotBlock* blocks;
    std::uint32_t count;
    std::uint32_t current;
};
// Initial-exec, like the guard's state: a long pass reaches it without a call.
extern constinit thread_local SnapshotReserve snapshotReserve __attribute__((tls_model("initial-exec")));
// The next block, made or enlarged; may throw, leaving the reserve as it was.
SnapshotSlots snapshotSlotsGrow(std::uint32_t n);

inline SnapshotSlots snapshotSlotsTake(std::uint32_t n) {
    SnapshotReserve& r = snapshotReserve;
    if (r.current < r.count) {
        SnapshotBlock& b = r.blocks[r.current];
        if (b.capacity - b.used >= n) {
            SnapshotMark const mark{r.current, b.used};
            b.used += n;
            return {b.slots + mark.used, mark};
        }
    }
    return snapshotSlotsGrow(n);
}
inline void snapshotSlotsGive(SnapshotMark mark) noexcept {
    SnapshotReserve& r = snapshotReserve;
    r.current = mark.block;
    r.blocks[mark.block].used = mark.used;
}
}  // namespace detail

// One count per observer, in list order.  Advancing releases the observer
// passed and then skips, releasing them, the observers that only the snapshot
// still holds; the first observer is never skipped.  The slots are raw: an
// entry at or past the position is counted, one before it no longer is.
//
// A plain value, so that a pass that keeps it in locals (and drops it itself
// when an exception leaves) has its position in registers across the hooks;
// SnapshotIterator is the same with a destructor.
template <class N>
struct Snapshot {
    // Enough for the lists a pass mostly walks: below it, a pass reaches no
    // thread-local state for its slots.
    static constexpr std::uint32_t inlineCapacity = 16;
    using Slots = N* [inlineCapacity];

    N** at;
    N** end;
    detail::SnapshotMark mark;
    bool reserved;
    // The thread-safe switch as the counts were taken: they are released
    // the same way, and the switch is read once per pass.
    bool shared;

    // Short lists use the caller's slots, longer ones the thread's reserve.
    static Snapshot take(ListRaw<N> const& list, Slots& slots) {
        // First, as it may throw: nothing is taken yet.
        auto const order = list.order();
        std::uint32_t const n = order.count;
        N* const* const from = order.observers;
        N** at = slots;
        detail::SnapshotMark mark{};
        bool const reserved = n > inlineCapacity;
        if (reserved) [[unlikely]] {
            detail::SnapshotSlots const taken = detail::snapshotSlotsTake(n);
            at = reinterpret_cast<N**>(taken.slots);
            mark = taken.mark;
        }
        bool const shared = VFPtrInterface::enableThreadSafePointers;
        if (shared) [[unlikely]] {
            for (std::uint32_t i = 0; i != n; ++i) {
                N* const p = from[i];
                p->newRef();
                at[i] = p;
            }
        } else {
#pragma GCC unroll 4
            for (std::uint32_t i = 0; i != n; ++i) {
                N* const p = from[i];
                p->qorNewRefUnshared();
                at[i] = p;
            }
        }
        return Snapshot{at, at + n, mark, reserved, shared};
    }

    bool done() const noexcept { return at == end; }
    N* ptr() const noexcept { return *at; }

    // The position moves before each release, so that a release that throws
    // leaves no entry to be released twice.
    void advance() {
        if (shared) advance<true>(at, end);
        else advance<false>(at, end);
    }
    // False at the end: a pass loops on it, with no test of its own.
    // `passed` is the observer at the position, which the caller already
    // holds in a register.  Each release's zero-reference handling, when
    // due, runs as around(handling).  The hints lay a pass out as one
    // straight loop, with a single taken branch per observer.
    template <bool shared, class Around>
    [[gnu::always_inline]] static bool advance(N**& at, N** const end, N* const passed, Around const& around) {
        ++at;
        passed->qorDeleteRef(shared, around);
        for (;;) {
            if (at == end) [[unlikely]] return false;
            N* const next = *at;
            if (next->references() != 1) [[likely]] return true;
            ++at;
            next->qorDeleteRef(shared, around);
        }
    }
    template <bool shared>
    static bool advance(N**& at, N** const end) {
        return advance<shared>(at, end, *at, [](auto const& handle) { handle(); });
    }

    // Releases what is left (only while an exception unwinds a pass: nobody
    // hears of a failure then) and gives the reserve back.
    void drop() noexcept { drop(at, end, *this); }
    static void drop(N** at, N** const end, Snapshot const& taken) noexcept {
        while (at != end) [[unlikely]] {
            try {
                (*at++)->qorDeleteRef(taken.shared);
            } catch (...) {
            }
        }
        if (taken.reserved) [[unlikely]] detail::snapshotSlotsGive(taken.mark);
    }
};

template <class N>
class SnapshotIterator {
public:
    explicit SnapshotIterator(ListRaw<N> const& list) : s_(Snapshot<N>::take(list, slots_)) {}
    SnapshotIterator(SnapshotIterator const&) = delete;
    SnapshotIterator& operator=(SnapshotIterator const&) = delete;
    ~SnapshotIterator() { s_.drop(); }

    bool done() const noexcept { return s_.done(); }
    N* ptr() const noexcept { return s_.ptr(); }
    void advance() { s_.advance(); }

private:
    typename Snapshot<N>::Slots slots_;
    Snapshot<N> s_;
};

}  // namespace Qor
