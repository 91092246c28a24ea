#include "Qor/HashMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Qor/Testing.h"

namespace {

using Qor::String8;

// Keyed-set layout: a `key` field and a `next` link.
class SetEntry : public Qor::PtrInterface {
public:
    explicit SetEntry(String8 k, bool v = false) : key(std::move(k)), value(v) {}
    String8 const key;
    bool value;
    Qor::Ptr<SetEntry> next;
    using QorHashMapTraits = Qor::HashMapFieldTraits<SetEntry, &SetEntry::key, &SetEntry::next>;
};
using SetMap = Qor::HashMap<SetEntry, String8, bool>;

// Record layout: the key is name(), given by value, the link fwkHmNext.
class Record : public Qor::PtrInterface {
public:
    explicit Record(Qor::Name n) : name_(std::move(n)) {}
    Qor::Name name() const { return name_; }
    Qor::Ptr<Record> fwkHmNext;

    struct QorHashMapTraits {
        static Qor::Name key(Record const& e) { return e.name(); }
        static Qor::Ptr<Record>& link(Record& e) noexcept { return e.fwkHmNext; }
        static Qor::Ptr<Record> const& link(Record const& e) noexcept { return e.fwkHmNext; }
    };

private:
    Qor::Name name_;
};
using RecordMap = Qor::HashMap<Record, Qor::Name, Record>;

// Neither layout: reached through a traits specialisation.
class Tagged : public Qor::PtrInterface {
public:
    explicit Tagged(String8 t) : tag_(std::move(t)) {}

private:
    friend struct Qor::HashMapTraits<Tagged>;
    String8 tag_;
    Qor::Ptr<Tagged> chain_;
};

}  // namespace

template <>
struct Qor::HashMapTraits<Tagged> {
    static String8 const& key(Tagged const& e) { return e.tag_; }
    static Ptr<Tagged>& link(Tagged& e) noexcept { return e.chain_; }
    static Ptr<Tagged> const& link(Tagged const& e) noexcept { return e.chain_; }
};
using TaggedMap = Qor::HashMap<Tagged, String8, bool>;

namespace {

// Pairs with one FNV-1a hash: they share a bucket at every size and order by
// their bytes alone.
char const* const collidingA[] = {"key583084", "key583085"};
char const* const collidingB[] = {"key1092000", "key1092001"};

std::uint32_t positionHash(std::string const& s) { return Qor::bitReverse(String8(s).hash()); }

bool positionLess(std::string const& a, std::string const& b) {
    std::uint32_t ha = positionHash(a), hb = positionHash(b);
    return ha != hb ? ha < hb : a < b;
}

std::vector<std::string> sortedByPosition(std::vector<std::string> keys) {
    std::sort(keys.begin(), keys.end(), positionLess);
    return keys;
}

// Several hundred keys (or `count`), the empty key and the colliding pairs
// among them, in a fixed shuffled order.
std::vector<std::string> manyKeys(int count = 300) {
    std::vector<std::string> keys{""};
    for (int i = 0; i < 2; ++i) {
        keys.push_back(collidingA[i]);
        keys.push_back(collidingB[i]);
    }
    for (int i = 0; i < count; ++i) keys.push_back("member-" + std::to_string(i));
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    return keys;
}

template <class Map>
std::string keyOf(typename Map::EntryType const& e) {
    return std::string(Map::Traits::key(e).view());
}

template <class Map>
auto insert(Map& m, std::string const& k) {
    auto e = Qor::newCounted<typename Map::EntryType>(typename Map::KeyType(k));
    EXPECT_EQ(m.newMember(e), e.ptr()) << k;
    return e;
}

template <class Map>
std::vector<std::string> walk(Map const& m) {
    std::vector<std::string> out;
    for (typename Map::IteratorConst it(m); it; ++it) out.push_back(keyOf<Map>(*it));
    return out;
}

// The chains as stored, checking that each entry sits in the bucket its hash
// names.
template <class Map>
std::vector<std::string> walkBuckets(Map const& m) {
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < m.bucketCount(); ++i) {
        for (auto* e = m.bucket(i); e; e = Map::next(*e)) {
            EXPECT_EQ(m.bucketIndex(positionHash(keyOf<Map>(*e))), i) << keyOf<Map>(*e);
            out.push_back(keyOf<Map>(*e));
        }
    }
    return out;
}

TEST(BitReverse, ReversesAllThirtyTwoBits) {
    struct Case {
        std::uint32_t in, out;
    } const cases[] = {
        {0u, 0u},
        {1u, 0x80000000u},
        {0xFFFFFFFFu, 0xFFFFFFFFu},
        {0x0000FFFFu, 0xFFFF0000u},
        {0x000000F0u, 0x0F000000u},
        {0x12345678u, 0x1E6A2C48u},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(Qor::bitReverse(c.in), c.out) << std::hex << c.in;
        EXPECT_EQ(Qor::bitReverse(c.out), c.in) << std::hex << c.out;
    }
    for (std::uint32_t bit = 0; bit < 32; ++bit) EXPECT_EQ(Qor::bitReverse(1u << bit), 0x80000000u >> bit);
}

template <class Map>
class HashMapLayouts : public ::testing::Test {};
using Layouts = ::testing::Types<SetMap, RecordMap, TaggedMap>;
TYPED_TEST_SUITE(HashMapLayouts, Layouts);

TYPED_TEST(HashMapLayouts, OrdersFindsAndRemovesByKey) {
    using Map = TypeParam;
    Map m(1);
    std::vector<std::string> keys = manyKeys();
    std::vector<Qor::Ptr<typename Map::EntryType>> held;
    for (auto const& k : keys) held.push_back(insert(m, k));

    EXPECT_EQ(walk(m), sortedByPosition(keys));
    EXPECT_EQ(walkBuckets(m), sortedByPosition(keys));
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(m[typename Map::KeyType(keys[i])], held[i].ptr());
    EXPECT_EQ(m[typename Map::KeyType("absent")], nullptr);

    auto removed = m.memberDel(typename Map::KeyType(keys[0]));
    EXPECT_EQ(removed, held[0]);
    EXPECT_EQ(m[typename Map::KeyType(keys[0])], nullptr);
    EXPECT_EQ(m.memberCount(), keys.size() - 1);
    keys.erase(keys.begin());
    EXPECT_EQ(walk(m), sortedByPosition(keys));
}

struct GrowthCase {
    std::uint32_t initialBuckets;
    bool reversed;
};
void PrintTo(GrowthCase const& c, std::ostream* os) {
    *os << c.initialBuckets << " buckets, " << (c.reversed ? "reversed" : "shuffled");
}

class HashMapGrowth : public ::testing::TestWithParam<GrowthCase> {};

// After every insertion, whatever the starting size and insertion order.
TEST_P(HashMapGrowth, OrderIsTheSortedOrderAtEverySize) {
    SetMap m(GetParam().initialBuckets);
    std::uint32_t const initial = m.bucketCount();
    std::vector<std::string> keys = manyKeys();
    if (GetParam().reversed) std::reverse(keys.begin(), keys.end());
    std::vector<std::string> inserted;  // kept in position order
    for (auto const& k : keys) {
        insert(m, k);
        inserted.insert(std::lower_bound(inserted.begin(), inserted.end(), k, positionLess), k);
        ASSERT_EQ(walk(m), inserted) << "after " << k;
        EXPECT_EQ(m.bucketCount(), std::max(initial, std::bit_ceil(m.memberCount())));
    }
    EXPECT_EQ(walkBuckets(m), sortedByPosition(keys));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HashMapGrowth,
                         ::testing::Values(GrowthCase{1, false}, GrowthCase{1, true},
                                           GrowthCase{8, false}, GrowthCase{1024, true}));

TEST(HashMap, BucketCountIsRoundedUpToAPowerOfTwo) {
    struct Case {
        std::uint32_t asked, got;
    } const cases[] = {{0, 1}, {1, 1}, {3, 4}, {64, 64}, {65, 128}};
    for (auto const& c : cases) EXPECT_EQ(SetMap(c.asked).bucketCount(), c.got) << c.asked;
}

TEST(HashMap, LookupFindsOnlyTheKeyAndCreatesNothing) {
    SetMap m(1);
    auto a = insert(m, collidingA[0]);
    insert(m, "other");
    SetMap const& cm = m;
    std::uint32_t const changes = m.changeCount();

    EXPECT_EQ(cm[String8(collidingA[0])], a.ptr());
    // Same hash, same chain, another key.
    EXPECT_EQ(cm[String8(collidingB[0])], nullptr);
    EXPECT_EQ(cm[String8("")], nullptr);
    EXPECT_EQ(m.memberCount(), 2u);
    EXPECT_EQ(m.changeCount(), changes);

    auto empty = insert(m, "");
    EXPECT_EQ(cm[String8("")], empty.ptr());
    EXPECT_EQ(cm[String8()], empty.ptr());
}

// A map holding "a", "b" and one colliding pair.
struct Populated {
    Populated() {
        for (char const* k : {"a", "b", collidingA[0], collidingB[0]}) insert(m, k);
    }
    SetMap m{1};
};

TEST(HashMap, CountAndChangeCounterFollowMembership) {
    struct Step {
        char const* what;
        std::function<void(SetMap&)> run;
        int members;
        int changes;
    };
    std::vector<Step> const steps{
        {"insert a new key",
         [](SetMap& m) { insert(m, "c"); }, +1, +1},
        {"insert a present key",
         [](SetMap& m) {
             auto dup = Qor::newCounted<SetEntry>(String8("a"));
             EXPECT_EQ(m.newMember(dup), m[String8("a")]);
             EXPECT_EQ(dup->references(), 1u);
         },
         0, 0},
        {"change a value", [](SetMap& m) { m[String8("a")]->value = true; }, 0, 0},
        {"look up", [](SetMap& m) { (void)m[String8("zz")]; }, 0, 0},
        {"delete by key",
         [](SetMap& m) { EXPECT_TRUE(m.memberDel(String8("a"))); }, -1, +1},
        {"delete an absent key",
         [](SetMap& m) { EXPECT_FALSE(m.memberDel(String8("zz"))); }, 0, 0},
        {"deleteMemberG of a member",
         [](SetMap& m) {
             String8 const k(collidingA[0]);
             EXPECT_TRUE(m.deleteMemberG(m[k], SetMap::bitrevHash(k)));
         },
         -1, +1},
        {"deleteMemberG of a non-member",
         [](SetMap& m) {
             auto stranger = Qor::newCounted<SetEntry>(String8(collidingB[0]));
             EXPECT_FALSE(m.deleteMemberG(stranger.ptr(), SetMap::bitrevHash(stranger->key)));
         },
         0, 0},
        {"delete all", [](SetMap& m) { m.deleteAllG(); }, -4, +4},
    };
    for (auto const& s : steps) {
        SCOPED_TRACE(s.what);
        Populated fresh;
        SetMap& map = fresh.m;
        std::uint32_t const members = map.memberCount(), changes = map.changeCount();
        s.run(map);
        EXPECT_EQ(static_cast<int>(map.memberCount() - members), s.members);
        EXPECT_EQ(static_cast<int>(map.changeCount() - changes), s.changes);
    }
}

TEST(HashMap, HoldsOneCountPerEntryAndHandsItOverOnRemoval) {
    SetMap m(1);
    auto first = insert(m, collidingB[0]);  // chained in front of its partner
    auto second = insert(m, collidingA[0]);
    ASSERT_EQ(first->next, second);
    EXPECT_EQ(first->references(), 2u);

    Qor::Ptr<SetEntry> removed = m.memberDel(first->key);
    EXPECT_EQ(removed, first);
    EXPECT_EQ(first->references(), 2u);  // ours and the one handed over
    EXPECT_EQ(first->next, nullptr);
    EXPECT_EQ(second->references(), 2u);
    EXPECT_EQ(m.bucket(m.bucketIndex(SetMap::bitrevHash(second->key))), second.ptr());
}

// The same behind another entry, where the count comes off a link.
TEST(HashMap, HandsOverTheCountOfAnEntryBehindAnother) {
    SetMap m(1);
    auto first = insert(m, collidingB[0]);  // chained in front of its partner
    auto second = insert(m, collidingA[0]);
    ASSERT_EQ(first->next, second);

    Qor::Ptr<SetEntry> removed = m.memberTakeG(second.ptr(), SetMap::bitrevHash(second->key));
    EXPECT_EQ(removed, second);
    EXPECT_EQ(second->references(), 2u);  // ours and the one handed over
    EXPECT_EQ(first->next, nullptr);
    EXPECT_EQ(first->references(), 2u);
    EXPECT_EQ(m.memberCount(), 1u);
    EXPECT_FALSE(m.memberTakeG(second.ptr(), SetMap::bitrevHash(second->key))) << "no longer a member";
    EXPECT_EQ(second->references(), 2u);
}

// Maps that have never held a key start out alike; each must still be a map
// of its own, whichever way its first entry arrives.
TEST(HashMap, FreshMapsShareNoEntries) {
    SetMap a(1), b(1), c(1);
    auto inA = insert(a, "in-a");
    EXPECT_EQ(b["in-a"], nullptr);
    EXPECT_FALSE(SetMap::Iterator(b));
    EXPECT_EQ(b.memberCount(), 0u);

    // Linked by hand, as a caller that links its own entries does.
    auto inC = Qor::newCounted<SetEntry>(String8("in-c"));
    c.bucketIs(c.bucketIndex(SetMap::bitrevHash(inC->key)), inC);
    c.memberCountIs(1);
    EXPECT_EQ(c["in-c"], inC.ptr());
    EXPECT_EQ(b["in-c"], nullptr);
    EXPECT_EQ(a["in-c"], nullptr);

    for (char const* k : {"b0", "b1", "b2"}) insert(b, k);
    EXPECT_EQ(b.memberCount(), 3u);
    EXPECT_EQ(a.memberCount(), 1u);
    EXPECT_EQ(a["in-a"], inA.ptr());
    EXPECT_EQ(a["b0"], nullptr);
    a.deleteAllG();
    EXPECT_EQ(b["b1"]->key, "b1");
    SetMap d(1);
    EXPECT_FALSE(SetMap::Iterator(d));
}

TEST(HashMap, DeleteAllAndDestructionReleaseEveryEntry) {
    std::int64_t const before = Qor::testing::sizedBytesOutstanding();
    Qor::Ptr<SetEntry> kept;
    {
        SetMap m(1);
        for (auto const& k : manyKeys()) insert(m, k);
        kept = m[String8(collidingA[0])];
        m.deleteAllG();
        EXPECT_EQ(m.memberCount(), 0u);
        EXPECT_EQ(walkBuckets(m), std::vector<std::string>{});
        EXPECT_EQ(kept->references(), 1u);
        EXPECT_EQ(kept->next, nullptr);

        for (auto const& k : manyKeys()) insert(m, k);
        EXPECT_GT(Qor::testing::sizedBytesOutstanding(), before);
    }
    kept = nullptr;
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), before);
}

// A walk over a map that changes under it, growing several times: at every
// member of the initial set the walk removes that member, inserts the key just
// after it and the key just before it, and every fourth time removes a member
// further on.
// The larger map starts at the size from which a walk fetches entries ahead of
// itself and reads them for their keys and successors; it must never read an
// entry that the walk's changes have released.  Each map grows during the walk.
class HashMapIteratorSizes : public ::testing::TestWithParam<int> {};
// Every third key starts the map: just short of the size at which it would
// grow past the threshold before the walk.
constexpr int lookaheadSized = 3 * static_cast<int>(SetMap::lookaheadMinBuckets) - 6;

TEST_P(HashMapIteratorSizes, WalkSurvivesRemovalsAndInsertionsAroundIt) {
    std::vector<std::string> const all = sortedByPosition(manyKeys(GetParam()));
    SetMap m(1);
    std::set<std::size_t> initial;
    for (std::size_t i = 0; i < all.size(); i += 3) {
        insert(m, all[i]);
        initial.insert(i);
    }
    std::uint32_t const bucketsBefore = m.bucketCount();
    if (GetParam() > 300) {
        ASSERT_GE(bucketsBefore, SetMap::lookaheadMinBuckets);
    }

    std::vector<std::string> expected;
    std::set<std::size_t> removedAhead;
    for (std::size_t i : initial) {
        if (removedAhead.count(i)) continue;
        expected.push_back(all[i]);
        if (i + 1 < all.size()) expected.push_back(all[i + 1]);
        if (i % 12 == 0 && i + 3 < all.size()) removedAhead.insert(i + 3);
    }

    std::vector<std::string> visited;
    for (SetMap::Iterator it(m); it; ++it) {
        visited.push_back(it->key.str());
        auto pos = std::lower_bound(all.begin(), all.end(), it->key.str(), positionLess);
        std::size_t i = static_cast<std::size_t>(pos - all.begin());
        if (!initial.count(i)) continue;
        ASSERT_TRUE(m.deleteMemberG(it.ptr(), SetMap::bitrevHash(it->key)));
        EXPECT_EQ(it->references(), 1u);  // only the iterator keeps it
        if (i + 1 < all.size()) insert(m, all[i + 1]);
        if (i > 0) insert(m, all[i - 1]);
        if (i % 12 == 0 && i + 3 < all.size()) {
            EXPECT_TRUE(m.memberDel(String8(all[i + 3])));
        }
    }
    EXPECT_EQ(visited, expected);
    EXPECT_GT(m.bucketCount(), bucketsBefore);
    // Growth in the middle of the walk left every entry in its bucket, in order.
    EXPECT_EQ(walkBuckets(m), walk(m));
}

INSTANTIATE_TEST_SUITE_P(Keys, HashMapIteratorSizes,
                         ::testing::Values(300, lookaheadSized));

// An entry that runs what it is given when it goes.
class DyingEntry : public Qor::PtrInterface {
public:
    explicit DyingEntry(String8 k) : key(std::move(k)) {}
    ~DyingEntry() override {
        if (onDeath) onDeath();
    }
    String8 const key;
    Qor::Ptr<DyingEntry> next;
    std::function<void()> onDeath;
    using QorHashMapTraits = Qor::HashMapFieldTraits<DyingEntry, &DyingEntry::key, &DyingEntry::next>;
};
using DyingMap = Qor::HashMap<DyingEntry, String8, bool>;

// A walk that takes out each member it stands on and lets it go, so that the
// walk's step releases it.  Whatever the release sets off decides the rest:
// the step resumes after the position of the member it passed, not at the
// successor that member had when it was taken.
struct TakenWalkCase {
    char const* name;
    // Offset, from the taken member's position, of the key the member's death
    // inserts (+1, -1) or removes (+2); 0 for none.
    int onDeath;
    // Whether the walker keeps each taken member, so that the step's release
    // runs nothing; the walker then removes the key 2 ahead before the step
    // when onDeath is 2.
    bool kept;
};
std::ostream& operator<<(std::ostream& o, TakenWalkCase const& c) { return o << c.name; }
class HashMapTakenWalk : public ::testing::TestWithParam<TakenWalkCase> {};

TEST_P(HashMapTakenWalk, ResumesAfterThePassedPosition) {
    TakenWalkCase const& c = GetParam();
    std::vector<std::string> const all = sortedByPosition(manyKeys(60));
    DyingMap m(1);
    // Every other key: the ones between are free for insertions.
    for (std::size_t i = 0; i < all.size(); i += 2) insert(m, all[i]);
    auto indexOf = [&all](String8 const& k) {
        return static_cast<std::size_t>(std::lower_bound(all.begin(), all.end(), k.str(), positionLess) -
                                        all.begin());
    };
    auto change = [&m, &all, &c](std::size_t i) {
        if (c.onDeath == 1 && i + 1 < all.size()) insert(m, all[i + 1]);
        if (c.onDeath == -1 && i > 0) insert(m, all[i - 1]);
        if (c.onDeath == 2 && i + 2 < all.size()) {
            EXPECT_TRUE(m.memberDel(String8(all[i + 2])));
        }
    };

    std::vector<std::string> expected;
    for (std::size_t i = 0; i < all.size(); i += (c.onDeath == 2 ? 4 : 2)) {
        expected.push_back(all[i]);
        if (c.onDeath == 1 && i + 1 < all.size()) expected.push_back(all[i + 1]);
    }

    std::vector<std::string> visited;
    std::vector<Qor::Ptr<DyingEntry>> keep;
    for (DyingMap::Iterator it(m); it; ++it) {
        std::size_t const i = indexOf(it->key);
        visited.push_back(it->key.str());
        // Inserted by the walk's own changes: passed over, left in the map.
        if (i % 2) continue;
        Qor::Ptr<DyingEntry> taken = m.memberTakeG(it);
        ASSERT_EQ(taken.ptr(), it.ptr());
        EXPECT_FALSE(m.memberTakeG(it)) << "taken already";
        if (c.kept) {
            keep.push_back(taken);
            change(i);
        } else {
            taken->onDeath = [change, i] { change(i); };
        }
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(walkBuckets(m), walk(m));
}

INSTANTIATE_TEST_SUITE_P(Changes, HashMapTakenWalk,
                         ::testing::Values(TakenWalkCase{"Nothing", 0, false}, TakenWalkCase{"InsertsAfter", 1, false},
                                           TakenWalkCase{"InsertsBefore", -1, false},
                                           TakenWalkCase{"RemovesAhead", 2, false},
                                           TakenWalkCase{"KeptNothing", 0, true},
                                           TakenWalkCase{"KeptInsertsAfter", 1, true},
                                           TakenWalkCase{"KeptRemovesAhead", 2, true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(HashMapIterator, StartsAtTheKeyOrWhereItWouldStand) {
    std::vector<std::string> const keys = sortedByPosition(manyKeys());
    SetMap m(1);
    for (std::size_t i = 0; i < keys.size(); i += 2) insert(m, keys[i]);

    // Every key, present or not, and one beyond the last member.
    std::vector<std::string> probes = keys;
    std::string beyond;
    for (int n = 0; beyond.empty(); ++n) {
        std::string p = "probe" + std::to_string(n);
        if (positionLess(keys.back(), p)) beyond = p;
    }
    probes.push_back(beyond);

    for (auto const& p : probes) {
        SetMap::IteratorConst it(m, String8(p));
        std::string want;
        for (std::size_t i = 0; i < keys.size(); i += 2) {
            if (!positionLess(keys[i], p)) {
                want = keys[i];
                break;
            }
        }
        if (want.empty()) {
            EXPECT_FALSE(it) << p;
            EXPECT_FALSE(it.hasBookmark());
            EXPECT_EQ(it.bucket, -1);
            continue;
        }
        ASSERT_TRUE(it) << p;
        EXPECT_EQ(it->key.str(), want) << p;
        EXPECT_EQ(it.bucket, static_cast<std::int32_t>(m.bucketIndex(positionHash(want))));
    }
}

TEST(HashMapIterator, EndedStaysEndedAndCopiesAdvanceIndependently) {
    SetMap m(1);
    for (char const* k : {"x", "y", "z"}) insert(m, k);
    std::vector<std::string> const order = walk(m);

    SetMap::Iterator a(m);
    SetMap::IteratorConst b(a);
    ++a;
    EXPECT_EQ(b->key.str(), order[0]);
    EXPECT_EQ(a->key.str(), order[1]);
    SetMap::IteratorConst c = b;
    ++b;
    EXPECT_EQ(c->key.str(), order[0]);

    ++a;
    ++a;
    EXPECT_FALSE(a);
    ++a;
    EXPECT_FALSE(a);
    EXPECT_EQ(a.bucket, -1);

    SetMap::Iterator none;
    ++none;
    EXPECT_FALSE(none);
    SetMap empty(1);
    SetMap::IteratorConst onEmpty(empty);
    EXPECT_FALSE(onEmpty);
    EXPECT_EQ(onEmpty.bucket, -1);
}

TEST(HashMap, FindNextWalksEverythingInOrder) {
    SetMap m(1);
    std::vector<std::string> const keys = manyKeys();
    for (auto const& k : keys) insert(m, k);
    std::vector<std::string> const expected = sortedByPosition(keys);

    // By links and findNextBucketG, as a walk over an unchanged map goes.
    std::vector<std::string> byLinks;
    std::int32_t bucket = 7;
    for (SetEntry* e = m.findNextG(nullptr, String8(), bucket); e;) {
        EXPECT_EQ(bucket, static_cast<std::int32_t>(m.bucketIndex(SetMap::bitrevHash(e->key))));
        byLinks.push_back(e->key.str());
        e = e->next ? e->next.ptr() : m.findNextBucketG(bucket);
    }
    EXPECT_EQ(byLinks, expected);
    EXPECT_EQ(bucket, -1);

    // By position alone, as after a change.
    std::vector<std::string> byPosition;
    bucket = -1;
    for (SetEntry* e = m.findNextG(nullptr, String8(), bucket); e; e = m.findNextG(e, e->key, bucket)) {
        EXPECT_EQ(bucket, static_cast<std::int32_t>(m.bucketIndex(SetMap::bitrevHash(e->key))));
        byPosition.push_back(e->key.str());
    }
    EXPECT_EQ(byPosition, expected);
    EXPECT_EQ(bucket, -1);

    // A removed entry's key still leads to its successor.
    Qor::Ptr<SetEntry> gone = m.memberDel(String8(expected[10]));
    EXPECT_EQ(m.findNextG(gone.ptr(), gone->key, bucket)->key.str(), expected[11]);
}

}  // namespace
