#include "Qor/HashMap.h"

#include <algorithm>
#include <bit>

namespace Qor {

namespace {
std::uint32_t roundedBuckets(std::uint32_t n) noexcept {
    return std::bit_ceil(std::clamp(n, 1u, HashMapGeneric::maxBuckets));
}
}  // namespace

HashMapGeneric::HashMapGeneric(Ops const& ops, std::uint32_t buckets)
    : ops_(ops),
      buckets_(new Ptr<PtrInterface>[roundedBuckets(buckets)]),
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
    std::unique_ptr<Ptr<PtrInterface>[]> fresh(new Ptr<PtrInterface>[std::size_t{n} * 2]);
    // The hash bit just below the current index bits picks 2i or 2i+1; chains
    // are sorted, so the 2i+1 entries are a suffix.
    std::uint32_t const splitBit = 0x80000000u >> log2_;
    std::uint32_t ahead = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        prefetchAheadG(ahead, static_cast<std::int32_t>(i));
        PtrInterface* prev = nullptr;
        PtrInterface* p = buckets_[i].ptr();
        while (p && !(ops_.bitrevHash(p) & splitBit)) {
            prev = p;
            p = ops_.next(p);
        }
        if (p) {
            fresh[2 * i + 1] = p;  // counted before the cut, so p never drops to zero
            if (prev) ops_.nextIs(prev, nullptr);
            else buckets_[i] = nullptr;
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
        for (p = head(i); p; prev = p, p = ops_.next(p)) {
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
    ops_.nextIs(e, p);
    if (prev) ops_.nextIs(prev, e);
    else headIs(i, e);
    ++memberCount_;
    ++changeCount_;
    return e;
}

bool HashMapGeneric::deleteMemberG(PtrInterface const* e, std::uint32_t bitrevHash) {
    if (!e) return false;
    std::uint32_t const i = bucketIndex(bitrevHash);
    PtrInterface* prev = nullptr;
    PtrInterface* p = head(i);
    while (p && p != e) {
        prev = p;
        p = ops_.next(p);
    }
    if (!p) return false;
    Ptr<PtrInterface> held(p);
    PtrInterface* n = ops_.next(p);
    if (prev) ops_.nextIs(prev, n);
    else headIs(i, n);
    ops_.nextIs(p, nullptr);
    --memberCount_;
    ++changeCount_;
    held.release();
    return true;
}

void HashMapGeneric::deleteAllG() {
    std::uint32_t i = 0;
    while (i < bucketCount_) {
        if (!buckets_[i]) {
            ++i;
            continue;
        }
        Ptr<PtrInterface> e = std::move(buckets_[i]);
        buckets_[i] = ops_.next(e.ptr());
        ops_.nextIs(e.ptr(), nullptr);
        if (memberCount_) --memberCount_;
        std::uint32_t const expected = ++changeCount_;
        e.release();
        // Whoever ran on that release may have changed the map, growth
        // included: start over rather than trust the index.
        if (changeCount_ != expected) i = 0;
    }
}

PtrInterface* HashMapGeneric::findNextBucketG(std::int32_t& bucket) const noexcept {
    for (std::uint32_t i = bucket < 0 ? 0 : static_cast<std::uint32_t>(bucket) + 1; i < bucketCount_; ++i) {
        if (buckets_[i]) {
            bucket = static_cast<std::int32_t>(i);
            return buckets_[i].ptr();
        }
    }
    bucket = -1;
    return nullptr;
}

void HashMapGeneric::prefetchAheadG(std::uint32_t& cursor, std::int32_t bucket) const noexcept {
    if (bucketCount_ < lookaheadMinBuckets || bucket < 0) return;
    auto const from = static_cast<std::uint32_t>(bucket);
    std::uint32_t const to = std::min(from + lookaheadBuckets, bucketCount_);
    // A walk that jumped (a fresh position, or a lookup after a change) starts
    // over from where it stands.
    if (cursor < from || cursor > to) cursor = from;
    for (; cursor < to; ++cursor) {
        if (PtrInterface const* e = head(cursor)) ops_.prefetch(e);
        // Half-way back the head has arrived, and its key and successor can
        // be asked for without a stall.
        if (cursor >= from + lookaheadBuckets / 2) {
            if (PtrInterface const* e = head(cursor - lookaheadBuckets / 2)) {
                ops_.prefetchKey(e);
                if (PtrInterface const* n = ops_.next(e)) ops_.prefetch(n);
            }
        }
    }
}

PtrInterface* HashMapGeneric::findG(std::uint32_t bitrevHash, void const* key, bool orEqual,
                                    std::int32_t& bucket) const {
    std::uint32_t const i = bucketIndex(bitrevHash);
    for (PtrInterface* p = head(i); p; p = ops_.next(p)) {
        int c = ops_.compare(p, bitrevHash, key);
        if (c > 0 || (orEqual && c == 0)) {
            bucket = static_cast<std::int32_t>(i);
            return p;
        }
    }
    bucket = static_cast<std::int32_t>(i);
    return findNextBucketG(bucket);
}

}  // namespace Qor
