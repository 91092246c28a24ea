#include "Qor/HashMap.h"

#include "Allocation.h"

#include <algorithm>
#include <bit>

namespace Qor {

namespace {
std::uint32_t roundedBuckets(std::uint32_t n) noexcept {
    return std::bit_ceil(std::clamp(n, 1u, HashMapGeneric::maxBuckets));
}
}  // namespace

void* HashMapGeneric::Bucket::operator new[](std::size_t size) { return detail::allocate(size); }
void HashMapGeneric::Bucket::operator delete[](void* p, std::size_t size) noexcept {
    detail::deallocate(p, size);
}

constinit HashMapGeneric::Bucket HashMapGeneric::noBuckets{};

void HashMapGeneric::BucketsDelete::operator()(Bucket* b) const noexcept {
    if (b != &noBuckets) delete[] b;
}

HashMapGeneric::HashMapGeneric(Ops const& ops, std::uint32_t buckets)
    : ops_(ops),
      buckets_(roundedBuckets(buckets) == 1 ? &noBuckets : new Bucket[roundedBuckets(buckets)]),
      bucketCount_(roundedBuckets(buckets)),
      log2_(static_cast<std::uint32_t>(std::countr_zero(bucketCount_))) {}

HashMapGeneric::~HashMapGeneric() {
    // Entries go even when one's zero-reference handling throws: nobody is left
    // to hear about it, and the entry that threw has been deleted already.
    for (;;) {
        try {
            deleteAllG();
            return;
        } catch (...) {
        }
    }
}

void HashMapGeneric::grow() {
    std::uint32_t const n = bucketCount_;
    std::unique_ptr<Bucket[], BucketsDelete> fresh(new Bucket[std::size_t{n} * 2]);
    if (buckets_.get() == &noBuckets) {
        // Nothing to move, and the shared bucket is never written.
        buckets_ = std::move(fresh);
        bucketCount_ = 2 * n;
        ++log2_;
        return;
    }
    // The hash bit just below the current index bits picks 2i or 2i+1; chains
    // are sorted, so the 2i+1 entries are a suffix.  A chain whose head has
    // the bit moves whole without being touched; the others are read for
    // their links, which a large map asks for some buckets ahead.
    std::uint32_t const splitBit = 0x80000000u >> log2_;
    bool const ahead = n >= lookaheadMinBuckets;
    auto stays = [&](std::uint32_t i) -> PtrInterface const* {
        Bucket const& b = buckets_[i];
        return b.head && !(b.hash & splitBit) ? b.head.ptr() : nullptr;
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        if (ahead && i + lookaheadBuckets < n) {
            if (PtrInterface const* e = stays(i + lookaheadBuckets)) ops_.prefetchLink(e);
        }
        if (ahead && i + lookaheadBuckets / 2 < n) {
            PtrInterface const* e = stays(i + lookaheadBuckets / 2);
            if (PtrInterface const* next = e ? ops_.next(e) : nullptr) ops_.prefetch(next);
        }
        if (buckets_[i].head && (buckets_[i].hash & splitBit)) {
            fresh[2 * i + 1] = std::move(buckets_[i]);
            continue;
        }
        PtrInterface* prev = nullptr;
        PtrInterface* p = buckets_[i].head.ptr();
        std::uint32_t h = 0;
        while (p) {
            prev = p;
            p = ops_.next(p);
            if (p && ((h = ops_.bitrevHash(p)) & splitBit)) break;
        }
        if (p) {
            fresh[2 * i + 1].head = p;  // counted before the cut, so p never drops to zero
            fresh[2 * i + 1].hash = h;
            ops_.nextIs(prev, nullptr);
        }
        fresh[2 * i] = std::move(buckets_[i]);
    }
    buckets_ = std::move(fresh);
    bucketCount_ = 2 * n;
    ++log2_;
}

void HashMapGeneric::maybeGrowG() {
    while (memberCount_ > bucketCount_ && bucketCount_ < maxBuckets) grow();
}

PtrInterface* HashMapGeneric::insertG(PtrInterface* e, std::uint32_t bitrevHash, void const* key) {
    std::uint32_t i = 0;
    PtrInterface* prev = nullptr;
    PtrInterface* p = nullptr;
    auto locate = [&] {
        i = bucketIndex(bitrevHash);
        prev = nullptr;
        int c = 1;
        p = head(i);
        if (allAfter(i, bitrevHash)) return false;
        for (; p; prev = p, p = ops_.next(p)) {
            c = ops_.compare(p, bitrevHash, key);
            if (c >= 0) break;
        }
        return p && c == 0;
    };
    if (locate()) return p;
    // Growing before linking leaves the map untouched when the array cannot
    // be had.
    if (std::uint64_t{memberCount_} + 1 > bucketCount_ && bucketCount_ < maxBuckets) {
        while (std::uint64_t{memberCount_} + 1 > bucketCount_ && bucketCount_ < maxBuckets) grow();
        locate();
    }
    ownBuckets();
    if (prev) {
        ops_.nextIs(e, p);
        ops_.nextIs(prev, e);
    } else {
        // The bucket's count on the old head moves to e's link: the old head
        // is not touched.
        ops_.adoptNext(e, buckets_[i].head.qorTake());
        headIs(i, e);
    }
    ++memberCount_;
    ++changeCount_;
    return e;
}

void HashMapGeneric::deleteAllG() {
    std::uint32_t i = 0;
    while (i < bucketCount_) {
        if (!buckets_[i].head) {
            ++i;
            continue;
        }
        Ptr<PtrInterface> e = std::move(buckets_[i].head);
        headIs(i, ops_.next(e.ptr()));
        ops_.nextIs(e.ptr(), nullptr);
        if (memberCount_) --memberCount_;
        std::uint32_t const expected = ++changeCount_;
        e.release();
        // Whoever ran on that release may have changed the map, growth
        // included: start over rather than trust the index.
        if (changeCount_ != expected) i = 0;
    }
}

}  // namespace Qor
