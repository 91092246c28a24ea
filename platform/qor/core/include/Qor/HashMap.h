#pragma once
// The intrusive hash map: entries are counted objects chained through a
// counted link of their own, and the map holds one count per entry.
//
// Order.  An entry stands at the position (bitReverse(key.hash()), key),
// compared unsigned and then byte-wise.  A map of n buckets (a power of two)
// keeps an entry in the bucket given by the top log2(n) bits of that hash, and
// each chain sorted by position, so walking the buckets in index order gives
// the same sequence whatever n is, and doubling splits bucket i into 2i and
// 2i+1 without reordering anything.
//
// Entry layout.  The map reaches an entry's key and link through
// HashMapTraits<Entry>, to which each entry type opts in (the primary
// template stops the build, naming what is missing): a specialisation in
// namespace Qor, before the map is instantiated, with
//   static K key(Entry const&);                    // K a Key or Key const&
//   static std::uint32_t hash(Entry const&);       // optional: key(e).hash() kept
//   static std::uint32_t bitrevHash(Entry const&); // optional: bitReverse(hash(e)) kept
//   static Ptr<Entry>& link(Entry&) noexcept;
//   static Ptr<Entry> const& link(Entry const&) noexcept;
// or, in the entry, `using QorHashMapTraits = X;` naming a class X with those
// members.  The alias serves a class nested in another: a specialisation
// could only follow the enclosing class, whose members use the map already.
// HashMapRecordTraits and HashMapFieldTraits give the two layouts the
// library uses.
//
// An entry is in one map at most.  A caller that links an entry itself walks
// bucket(bucketIndex(h)) to the entry's place, links it there, raises
// memberCount() and changeCount() by one each and calls maybeGrowG(), which is
// what newMember() does.
//
// Change counter.  It advances on every insertion and every removal, never on
// a change of an entry's value and never on growth alone, so an iterator whose
// snapshot still matches may follow links and bucket indexes as they are.
//
// Lookahead.  Entries stand in hash order, not in allocation order, so a walk
// over a map larger than the caches misses on every entry; the iterator asks
// for the entries some buckets ahead while it works on the current one.  It
// reads only bucket heads and their successors as they are at that moment,
// and the entry the walk holds, so it never touches an entry that has left
// the map.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "Qor/Exception.h"
#include "Qor/Ptr.h"

namespace Qor {

[[gnu::always_inline]] constexpr std::uint32_t bitReverse(std::uint32_t v) noexcept {
    v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
    v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
    v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
    // The bytes' order in one instruction.
    return __builtin_bswap32(v);
}

template <class Entry>
inline constexpr bool qorHashMapTraitsMissing = false;

template <class Entry>
struct HashMapTraits {
    static_assert(qorHashMapTraitsMissing<Entry>,
                  "no Qor::HashMapTraits<Entry> for this hash map entry: specialise it in namespace Qor "
                  "(key, link; hash and bitrevHash optional), for example as "
                  "`template <> struct Qor::HashMapTraits<E> : Qor::HashMapRecordTraits<E> {};`, "
                  "or declare `using QorHashMapTraits = ...;` in the entry (see Qor/HashMap.h)");
};

template <class Entry>
    requires requires { typename Entry::QorHashMapTraits; }
struct HashMapTraits<Entry> : Entry::QorHashMapTraits {};

// An entity that is its own map node: keyed by its name, whose hash it keeps,
// and linked through a public `Ptr<Entry> fwkHmNext`.
template <class Entry>
struct HashMapRecordTraits {
    static auto const& key(Entry const& e) noexcept { return e.qorName(); }
    static std::uint32_t hash(Entry const& e) noexcept { return e.qorNameHash(); }
    static std::uint32_t bitrevHash(Entry const& e) noexcept { return e.qorNameBitrevHash(); }
    static Ptr<Entry>& link(Entry& e) noexcept { return e.fwkHmNext; }
    static Ptr<Entry> const& link(Entry const& e) noexcept { return e.fwkHmNext; }
};

// An entry whose key and link are public fields of its own, named by member
// pointers (a keyed set's entries, dirty maps' nodes).
template <class Entry, auto KeyField, auto LinkField>
struct HashMapFieldTraits {
    static auto const& key(Entry const& e) noexcept { return e.*KeyField; }
    static Ptr<Entry>& link(Entry& e) noexcept { return e.*LinkField; }
    static Ptr<Entry> const& link(Entry const& e) noexcept { return e.*LinkField; }
};

// Everything that does not depend on the entry type.  Entries are seen as
// PtrInterface; the typed map supplies the few entry accesses through Ops.
class HashMapGeneric {
public:
    static constexpr std::uint32_t maxBuckets = 0x80000000u;

    HashMapGeneric(HashMapGeneric const&) = delete;
    HashMapGeneric& operator=(HashMapGeneric const&) = delete;

    std::uint32_t bucketCount() const noexcept { return bucketCount_; }
    std::uint32_t memberCount() const noexcept { return memberCount_; }
    std::uint32_t changeCount() const noexcept { return changeCount_; }
    void memberCountIs(std::uint32_t n) noexcept { memberCount_ = n; }
    void changeCountIs(std::uint32_t n) noexcept { changeCount_ = n; }

    std::uint32_t bucketIndex(std::uint32_t bitrevHash) const noexcept {
        return log2_ == 0 ? 0 : bitrevHash >> (32 - log2_);
    }

    // Doubles the bucket array while the members outnumber the buckets.  Only
    // to be called right after an insertion: iterators rely on bucket indexes
    // staying put while the change counter does.
    void maybeGrowG();

    // Removes and releases every entry, without telling anybody.
    void deleteAllG();

    // The first entry of the first non-empty bucket after `bucket` (-1 starts
    // at bucket 0), moving `bucket` to it; null and -1 when none is left.
    // Inline: a walk that removes what it passes comes here for nearly every
    // entry, and at the usual load the next entry stands a bucket or two ahead.
    PtrInterface* findNextBucketG(std::int32_t& bucket) const noexcept {
        for (std::uint32_t i = static_cast<std::uint32_t>(bucket) + 1u; i < bucketCount_; ++i) {
            if (PtrInterface* const h = head(i)) {
                bucket = static_cast<std::int32_t>(i);
                return h;
            }
        }
        bucket = -1;
        return nullptr;
    }

    // Buckets a walk fetches ahead of itself, and the size from which it
    // does.  Measured on delete-all of clusters (160 bytes each, as
    // allocated): at 10,000 members (16,384 buckets) the clusters and their
    // names still fit a 2 MiB second-level cache that the fill has just
    // warmed, and the lookahead gains no time there while it adds about a
    // quarter to the instructions of a removal; at 100,000 it cuts the cost
    // to about a third.  Smaller maps do not call into it at all.  Growth
    // fetches ahead from the same size.
    static constexpr std::uint32_t lookaheadBuckets = 64;
    static constexpr std::uint32_t lookaheadMinBuckets = 32768;

protected:
    struct Ops {
        PtrInterface* (*next)(PtrInterface const* e) noexcept;
        // Counted assignment of e's link; it never drops a last count.
        void (*nextIs)(PtrInterface* e, PtrInterface* next) noexcept;
        // Sets the null link of e to next, taking over a count the caller holds.
        void (*adoptNext)(PtrInterface* e, PtrInterface* next) noexcept;
        std::uint32_t (*bitrevHash)(PtrInterface const* e) noexcept;
        // Sign of e's position against (bitrevHash, *key).
        int (*compare)(PtrInterface const* e, std::uint32_t bitrevHash, void const* key);
        // Cache hints only, for growth: the entry's own lines, and its link.
        void (*prefetch)(PtrInterface const* e) noexcept;
        void (*prefetchLink)(PtrInterface const* e) noexcept;
    };

    HashMapGeneric(Ops const& ops, std::uint32_t buckets);
    ~HashMapGeneric();

    PtrInterface* head(std::uint32_t i) const noexcept { return buckets_[i].head.ptr(); }
    void headIs(std::uint32_t i, PtrInterface* e) {
        ownBuckets();
        buckets_[i].head = e;
        buckets_[i].hash = e ? ops_.bitrevHash(e) : 0;
    }
    // Whether every entry of bucket i stands after any key of bit-reversed
    // hash h (true when it is empty), read from the bucket array alone: a
    // lookup or insertion of a key new to the map mostly ends there, without
    // touching an entry.
    bool allAfter(std::uint32_t i, std::uint32_t h) const noexcept {
        return !buckets_[i].head || buckets_[i].hash > h;
    }

    // Links e at its position; the entry already holding the key, changing
    // nothing, when there is one.
    PtrInterface* insertG(PtrInterface* e, std::uint32_t bitrevHash, void const* key);

    // A map made with one bucket reads a shared empty one until its first
    // entry: a container's sets that never hold a key cost no array.  Every
    // write to the buckets comes after this.
    void ownBuckets() {
        if (buckets_.get() == &noBuckets) [[unlikely]] buckets_.reset(new Bucket[1]);
    }

    // For the typed removal: hands over the bucket's count on its head and
    // makes n the head, taking over the caller's count on it.
    [[gnu::always_inline]] PtrInterface* headExchange(std::uint32_t i, PtrInterface* n, std::uint32_t hash) noexcept {
        PtrInterface* const old = buckets_[i].head.qorTake();
        // A swap into the emptied head: an assignment would release what it
        // replaces, out of line.
        Ptr<PtrInterface> fresh = Ptr<PtrInterface>::adopt(n);
        buckets_[i].head.swap(fresh);
        buckets_[i].hash = hash;
        return old;
    }
    void memberRemoved() noexcept {
        --memberCount_;
        ++changeCount_;
    }

private:
    void grow();

    // A chain head with its position hash.
    struct Bucket {
        Ptr<PtrInterface> head;
        std::uint32_t hash = 0;
        static void* operator new[](std::size_t size);
        static void operator delete[](void* p, std::size_t size) noexcept;
    };
    struct BucketsDelete {
        void operator()(Bucket* b) const noexcept;
    };
    static Bucket noBuckets;

    Ops const& ops_;
    std::unique_ptr<Bucket[], BucketsDelete> buckets_;
    std::uint32_t bucketCount_;
    std::uint32_t log2_;
    std::uint32_t memberCount_ = 0;
    std::uint32_t changeCount_ = 0;
};

// Value names what the entry carries for its key: the entry itself (records)
// or a field of it (a bool for keyed sets); the map never reads it.
template <class Entry, class Key, class Value>
class HashMap : public HashMapGeneric {
public:
    using EntryType = Entry;
    using KeyType = Key;
    using ValueType = Value;
    using Traits = HashMapTraits<Entry>;

    template <bool Const>
    class IteratorT;
    using Iterator = IteratorT<false>;
    using IteratorConst = IteratorT<true>;

    // The bucket count is rounded up to a power of two.
    explicit HashMap(std::uint32_t buckets = 1) : HashMapGeneric(ops(), buckets) {
        static_assert(std::is_base_of_v<PtrInterface, Entry>, "hash map entries are counted objects");
        static_assert(std::is_same_v<decltype(Traits::link(std::declval<Entry&>())), Ptr<Entry>&>,
                      "the link of a hash map entry is a Ptr to its own type");
        static_assert(std::is_convertible_v<decltype(Traits::key(std::declval<Entry const&>())), Key const&>);
    }

    static std::uint32_t bitrevHash(Key const& key) noexcept { return bitReverse(key.hash()); }
    static Entry* next(Entry const& e) noexcept { return Traits::link(e).ptr(); }
    static std::uint32_t hashOf(Entry const& e) {
        if constexpr (requires { Traits::hash(e); }) {
            return Traits::hash(e);
        } else {
            return Traits::key(e).hash();
        }
    }
    // The entry's position hash.
    static std::uint32_t bitrevHashOf(Entry const& e) {
        if constexpr (requires { Traits::bitrevHash(e); }) {
            return Traits::bitrevHash(e);
        } else {
            return bitReverse(hashOf(e));
        }
    }

    // Lookup only: the entry holding the key, or null.
    Entry* operator[](Key const& key) const {
        std::uint32_t h = bitrevHash(key);
        std::uint32_t const i = bucketIndex(h);
        if (allAfter(i, h)) return nullptr;
        for (Entry* e = bucket(i); e; e = next(*e)) {
            int c = compare(*e, h, key);
            if (c == 0) return e;
            if (c > 0) break;
        }
        return nullptr;
    }

    // Links e (the map takes a count) and returns it; when the key is present
    // already, returns that entry and changes nothing.
    Entry* newMember(Ptr<Entry> const& e) {
        if (!e) throwRangeException("null hash map entry");
        Key const& key = Traits::key(*e);
        // The entry's kept position, where it keeps one, saves hashing again.
        return static_cast<Entry*>(insertG(e.ptr(), bitrevHashOf(*e), &key));
    }

    // Removes the key's entry and hands over the map's count; null when absent.
    Ptr<Entry> memberDel(Key const& key) {
        Entry* const e = (*this)[key];
        if (!e) return nullptr;
        return memberTakeG(e, bitrevHash(key));
    }

    // The first entry after key's position with its bucket; the first entry of
    // the map when prev is null.  The key is enough: prev may have been removed.
    Entry* findNextG(Entry const* prev, Key const& key, std::int32_t& bucket) const {
        if (!prev) {
            bucket = -1;
            return findNextBucketG(bucket);
        }
        return findG(bitrevHash(key), key, false, bucket);
    }
    // The key's entry, or the one that would follow it.
    Entry* findAtOrAfterG(Key const& key, std::int32_t& bucket) const {
        return findG(bitrevHash(key), key, true, bucket);
    }
    Entry* findNextBucketG(std::int32_t& bucket) const noexcept {
        return static_cast<Entry*>(HashMapGeneric::findNextBucketG(bucket));
    }
    // The first entry whose position follows (bitrevHash, key), or equals it
    // when orEqual, with its bucket (-1 when none).
    Entry* findG(std::uint32_t bitrevHash, Key const& key, bool orEqual, std::int32_t& bucket) const {
        std::uint32_t const i = bucketIndex(bitrevHash);
        bucket = static_cast<std::int32_t>(i);
        Entry* p = this->bucket(i);
        if (p && allAfter(i, bitrevHash)) return p;
        for (; p; p = next(*p)) {
            int const c = compare(*p, bitrevHash, key);
            if (c > 0 || (orEqual && c == 0)) return p;
        }
        return findNextBucketG(bucket);
    }

    // Unlinks e from bucket i's chain and returns it, the map's count on it
    // now the caller's; null, changing nothing, when e is not there.  The
    // counts move along the links: e's count on its successor goes to
    // whatever pointed at e.
    Entry* unlinkG(std::uint32_t i, Entry const* e, Entry*& successor) noexcept {
        Entry* prev = nullptr;
        Entry* p = this->bucket(i);
        while (p && p != e) {
            prev = p;
            p = next(*p);
        }
        if (!p) return nullptr;
        Entry* const n = Traits::link(*p).qorTake();
        if (prev) {
            auto& link = Traits::link(*prev);
            link.qorTake();
            Ptr<Entry> fresh = Ptr<Entry>::adopt(n);
            link.swap(fresh);
        } else {
            headExchange(i, n, n ? bitrevHashOf(*n) : 0);
        }
        memberRemoved();
        successor = n;
        return p;
    }

    // Unlinks e, clears its link, lowers the member count and advances the
    // change counter, and hands the map's count on e to the caller; null,
    // changing nothing, when e is not in the chain bitrevHash selects.  A
    // removal that returns the member costs no count of its own this way.
    // Typed, so that a walk that removes what it passes makes no call here.
    Ptr<Entry> memberTakeG(Entry const* e, std::uint32_t bitrevHash) noexcept {
        if (!e) return nullptr;
        Entry* successor = nullptr;
        return Ptr<Entry>::adopt(unlinkG(bucketIndex(bitrevHash), e, successor));
    }

    // The entry the iterator stands on; null when it stands on none, or on
    // one that has left the map already.  While the iterator's snapshot
    // holds, its bucket locates the entry without a lookup, and the entry's
    // successor, found here, is what the iterator's next step takes: a walk
    // that removes what it passes needs neither a lookup nor the key.
    Ptr<Entry> memberTakeG(Iterator& it) noexcept {
        Entry* const e = it.ptr();
        if (!e) return nullptr;
        if (it.map != this || it.snapshot != changeCount() || it.taken || it.bucket < 0)
            return memberTakeG(e, bitrevHashOf(*e));
        Entry* n = nullptr;
        Entry* const p = unlinkG(static_cast<std::uint32_t>(it.bucket), e, n);
        if (!p) return nullptr;
        std::int32_t after = it.bucket;
        it.after = n ? n : findNextBucketG(after);
        it.afterBucket = after;
        it.taken = true;
        it.snapshot = changeCount();
        return Ptr<Entry>::adopt(p);
    }

    // The same, releasing the map's count (which may destroy e; an exception
    // from that passes through with the map already consistent).
    bool deleteMemberG(Entry const* e, std::uint32_t bitrevHash) {
        Ptr<Entry> taken = memberTakeG(e, bitrevHash);
        if (!taken) return false;
        taken.release();
        return true;
    }

    // Raw chain heads, i < bucketCount().
    Entry* bucket(std::uint32_t i) const noexcept { return static_cast<Entry*>(head(i)); }
    void bucketIs(std::uint32_t i, Ptr<Entry> const& e) { headIs(i, e.ptr()); }

    // Fetches the entries of the buckets up to lookaheadBuckets past `bucket`
    // that `cursor` (the walk's own state, 0 at its start) has not reached;
    // `here` is the entry the walk holds.  Inline and typed: a walk of a map
    // that is in the cache pays little more than the loads of the bucket
    // array for it.
    void prefetchAhead(std::uint32_t& cursor, std::int32_t bucket, Entry const& here) const noexcept {
        if (bucket < 0) return;
        auto const from = static_cast<std::uint32_t>(bucket);
        std::uint32_t const to = std::min(from + lookaheadBuckets, bucketCount());
        // A walk that jumped (a fresh position, or a lookup after a change)
        // starts over from where it stands.
        if (cursor < from || cursor > to) cursor = from;
        // Each step reads only what an earlier one asked for: a third of the
        // way back the head has arrived, and the walk asks for its key and
        // its successor; two thirds back the successor has, and the walk asks
        // for the successor's key and the entry after it.  A successor asked
        // for together with its head would stall the walk on the head's link,
        // and one never asked for stalls the removal that reads its hash.
        // An empty bucket or a chain's end stands for `here`, which is in the
        // cache: a branch on either would guess wrong at about every other
        // bucket, which cost a walk of 100,000 members a third of its time.
        std::uint32_t constexpr third = lookaheadBuckets / 3;
        auto const orHere = [&here](Entry const* e) noexcept { return e ? e : &here; };
        for (; cursor < to; ++cursor) {
            prefetchEntry(orHere(this->bucket(cursor)));
            if (cursor < from + third) continue;
            Entry const* const e = orHere(this->bucket(cursor - third));
            prefetchKey(e);
            prefetchEntry(orHere(next(*e)));
            if (cursor < from + 2 * third) continue;
            Entry const* const n = orHere(next(*orHere(this->bucket(cursor - 2 * third))));
            prefetchKey(n);
            prefetchEntry(orHere(next(*n)));
        }
    }

private:
    static Entry const& entry(PtrInterface const* e) noexcept { return static_cast<Entry const&>(*e); }
    // Cache hints only: the entry's own lines, and what its key refers to.
    static void prefetchEntry(Entry const* e) noexcept {
        auto const* p = reinterpret_cast<char const*>(e);
        for (std::size_t at = 0; at < sizeof(Entry); at += 64) __builtin_prefetch(p + at, 0, 2);
        __builtin_prefetch(p + sizeof(Entry) - 1, 0, 2);
    }
    static void prefetchKey(Entry const* e) noexcept {
        decltype(auto) k = Traits::key(*e);
        if constexpr (requires { k.data(); }) __builtin_prefetch(k.data(), 0, 2);
    }

    // Sign of e's position against (h, key).
    static int compare(Entry const& e, std::uint32_t h, Key const& key) {
        std::uint32_t const eh = bitrevHashOf(e);
        if (eh != h) return eh < h ? -1 : 1;
        decltype(auto) k = Traits::key(e);
        if (k < key) return -1;
        return key < k ? 1 : 0;
    }
    static int compareG(PtrInterface const* p, std::uint32_t h, void const* key) {
        return compare(entry(p), h, *static_cast<Key const*>(key));
    }

    static Ops const& ops() noexcept {
        static constexpr Ops table{
            [](PtrInterface const* e) noexcept -> PtrInterface* { return next(entry(e)); },
            [](PtrInterface* e, PtrInterface* n) noexcept {
                Traits::link(static_cast<Entry&>(*e)) = static_cast<Entry*>(n);
            },
            [](PtrInterface* e, PtrInterface* n) noexcept {
                Traits::link(static_cast<Entry&>(*e)) = Ptr<Entry>::adopt(static_cast<Entry*>(n));
            },
            [](PtrInterface const* e) noexcept { return bitrevHashOf(entry(e)); },
            &compareG,
            [](PtrInterface const* e) noexcept { prefetchEntry(&entry(e)); },
            [](PtrInterface const* e) noexcept { __builtin_prefetch(&Traits::link(entry(e)), 0, 2); },
        };
        return table;
    }
};

// Fields are public so that callers can keep an iterator's state themselves.
// When the change counter has moved since `snapshot`, advancing resumes after
// the current entry's position, which the counted `current` keeps readable
// even after the entry's removal.
template <class Entry, class Key, class Value>
template <bool Const>
class HashMap<Entry, Key, Value>::IteratorT {
public:
    using MapType = std::conditional_t<Const, HashMap const, HashMap>;
    using EntryType = std::conditional_t<Const, Entry const, Entry>;

    std::uint32_t snapshot = 0;
    std::int32_t bucket = -1;
    MapType* map = nullptr;
    Ptr<EntryType> current;
    // How far the lookahead has fetched.
    std::uint32_t ahead = 0;
    // Set when the map's memberTakeG(iterator) has taken `current` out, with
    // the successor it had then and its bucket (-1 when none): while the
    // snapshot holds, the next step goes there.
    bool taken = false;
    EntryType* after = nullptr;
    std::int32_t afterBucket = -1;

    // Ended, on no map.
    IteratorT() noexcept = default;
    // At the first entry.
    explicit IteratorT(MapType& m) : snapshot(m.changeCount()), map(&m) {
        current = m.findNextG(nullptr, Key(), bucket);
    }
    // At the key's entry, or where it would stand.
    IteratorT(MapType& m, Key const& key) : snapshot(m.changeCount()), map(&m) {
        current = m.findAtOrAfterG(key, bucket);
    }
    template <bool C = Const, class = std::enable_if_t<C>>
    IteratorT(IteratorT<false> const& o)
        : snapshot(o.snapshot),
          bucket(o.bucket),
          map(o.map),
          current(o.current),
          ahead(o.ahead),
          taken(o.taken),
          after(o.after),
          afterBucket(o.afterBucket) {}

    IteratorT(IteratorT const&) = default;
    IteratorT(IteratorT&&) noexcept = default;
    IteratorT& operator=(IteratorT const&) = default;
    IteratorT& operator=(IteratorT&&) = default;
    virtual ~IteratorT() = default;

    // Whether there is a place to resume from.
    virtual bool hasBookmark() const { return current != nullptr; }

    EntryType* ptr() const noexcept { return current.ptr(); }
    EntryType& operator*() const noexcept { return *current; }
    EntryType* operator->() const noexcept { return current.ptr(); }
    explicit operator bool() const noexcept { return current != nullptr; }

    // Releasing the entry passed may destroy it, and whatever that sets off
    // may change the map: the successor is settled only after that release.
    // While the change counter holds, the successor is known without a
    // lookup, and the key is kept only when the release may run anything.
    IteratorT& operator++() {
        EntryType* const p = current.ptr();
        if (!p || !map) {
            bucket = -1;
            current = nullptr;
            taken = false;
            return *this;
        }
        if (map->changeCount() == snapshot) [[likely]] {
            if (!taken) {
                // Still a member: the map's count keeps it, so dropping the
                // iterator's runs nothing.
                EntryType* n = HashMap::next(*p);
                if (!n) n = map->findNextBucketG(bucket);
                stepTo(n);
                return *this;
            }
            taken = false;
            if (!VFPtrInterface::enableThreadSafePointers &&
                (p->referenceWord() & (PtrInterface::countMask | PtrInterface::parkedBit)) > 1) {
                // Somebody else holds it too: its release runs nothing.
                bucket = afterBucket;
                stepTo(after);
                return *this;
            }
        }
        taken = false;
        Ptr<EntryType> passed = static_cast<Ptr<EntryType>&&>(current);
        Key const key = Traits::key(*passed);
        std::uint32_t const position = bitrevHashOf(*passed);
        bool const unchanged = map->changeCount() == snapshot;
        passed = nullptr;
        if (unchanged && map->changeCount() == snapshot) {
            // Nothing left or joined the map: the successor noted at the
            // removal is a member still.
            bucket = afterBucket;
            Ptr<EntryType> held(after);
            current.swap(held);
        } else {
            current = map->findG(position, key, false, bucket);
            snapshot = map->changeCount();
        }
        if (current && map->bucketCount() >= lookaheadMinBuckets) map->prefetchAhead(ahead, bucket, *current);
        return *this;
    }
    IteratorT operator++(int) {
        IteratorT r(*this);
        ++*this;
        return r;
    }

private:
    // Moves to n, a member, when the release of the entry left runs nothing.
    void stepTo(EntryType* n) {
        Ptr<EntryType> held(n);
        current.swap(held);
        if (n && map->bucketCount() >= lookaheadMinBuckets) map->prefetchAhead(ahead, bucket, *n);
    }
};

}  // namespace Qor
