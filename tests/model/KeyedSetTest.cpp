// The keyed sets of NetworkScope (cluster) and VxlanSegment (dvsPortGroup):
// a bool per text key, every change told to the record's own observers and
// to nobody else.  Both sets come from one pattern, so one typed suite covers
// them.

#include <gtest/gtest.h>

#include "Support.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Qor/Exception.h"
#include "Qor/Testing.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace {

using namespace RuzizuVE;

// Hears one keyed set; an optional action runs inside each hook.
template <class N>
class KeyRecorder : public N {
public:
    // Keys in the order the hook was called. A key is entered before the action runs or the hook
    // throws, so keys from changes nested in the action come after the one that caused them.
    std::vector<std::string> heard;
    std::vector<Qor::AttributeId> exceptions;
    std::function<void(Qor::String8 const&)> action;
    // Makes each hook call throw once it has recorded its key and run its action. It also marks
    // the resulting exception reports as expected.
    bool throws = false;

    // An exception nobody asked for fails the test here, since the caller that changed the set
    // never sees it. The base version runs in either case, so its own handling is kept.
    void onNotificationException(Qor::AttributeId id) override {
        exceptions.push_back(id);
        if (!throws) testsupport::failOnHookException(id);
        N::onNotificationException(id);
    }

protected:
    // The order matters: record, act, throw. A throwing observer still shows what it heard, and an
    // int is thrown so that reporting cannot depend on a standard exception type.
    void hear(Qor::String8 const& key) {
        heard.push_back(key.str());
        if (action) action(key);
        if (throws) throw 42;
    }
};

// Builds one set of uniform static functions from the two spellings of a member's name. With
// cluster and Cluster, S::is becomes clusterIs, S::create becomes newCluster and S::begin becomes
// clusterIterator, so each typed test is written once. The id is the attribute id that observers
// should be given when their hook throws, and Recorder overrides the one hook that belongs to this
// set.
#define KEYED_SET_UNDER_TEST(Tag, R, recordType, x, X, hook, id_)                                 \
    struct Tag {                                                                                  \
        using Record = R;                                                                         \
        using Map = Qor::HashMap<R::Qor##X, Qor::String8, bool>;                                  \
        using Iterator = Map::Iterator;                                                           \
        static constexpr char const* label = #Tag;                                                \
        static constexpr Qor::AttributeId id = id_;                                               \
        static Qor::Ptr<R> make() { return Qor::newCounted<R>(Qor::Name("record"), recordType); } \
        static Qor::Ptr<R::Qor##X> create(R& r, Qor::String8 k, bool v) { return r.new##X(k, v); } \
        static void is(R& r, Qor::String8 k, bool v) { r.x##Is(k, v); }                           \
        static bool get(R const& r, Qor::String8 k) { return r.x(k); }                            \
        static bool del(R& r, Qor::String8 k) { return r.x##Del(k); }                             \
        static bool del(R& r, Iterator& it) { return r.x##Del(it); }                              \
        static void delAll(R& r) { r.x##DelAll(); }                                               \
        static void notify(R& r, Qor::String8 k) { r.x##Notify(k); }                              \
        static Iterator begin(R& r) { return r.x##Iterator(); }                                   \
        static Map const& map(R const& r) { return r.x##Map(); }                                  \
        class Recorder : public KeyRecorder<R::Notifiee> {                                        \
        public:                                                                                   \
            void hook(Qor::String8 key) override { hear(key); }                                   \
        };                                                                                        \
    };
KEYED_SET_UNDER_TEST(ScopeClusters, NetworkScope, networkScopeType, cluster, Cluster, onCluster, 387)
KEYED_SET_UNDER_TEST(SegmentPortGroups, VxlanSegment, vxlanSegmentType, dvsPortGroup, DvsPortGroup,
                     onDvsPortGroup, 390)
#undef KEYED_SET_UNDER_TEST

// The other record type's set, whose observers share nothing with this one's.
template <class S>
struct OtherSetOf;
template <>
struct OtherSetOf<ScopeClusters> {
    using type = SegmentPortGroups;
};
template <>
struct OtherSetOf<SegmentPortGroups> {
    using type = ScopeClusters;
};

// The place of a key in the map's iteration. The defaulted comparison goes through the members in
// declaration order, so the reversed hash must stay first and the key only separates equal hashes.
struct Position {
    std::uint32_t bitrevHash;
    std::string key;
    auto operator<=>(Position const&) const = default;
};

// Reversing the bits lets the lowest hash bits weigh most: a hash of 2 becomes 0x40000000 and
// sorts before a hash of 1, which becomes 0x80000000. The number of buckets plays no part, so the
// expected order stays the same when the map grows.
Position positionOf(std::string const& key) { return {Qor::bitReverse(Qor::String8(key).hash()), key}; }

// Sorts without dropping duplicates. A key heard twice therefore still makes a comparison with the
// expected list fail.
std::vector<std::string> inIterationOrder(std::vector<std::string> keys) {
    std::sort(keys.begin(), keys.end(), [](auto const& a, auto const& b) { return positionOf(a) < positionOf(b); });
    return keys;
}

// Makes distinct keys by counting from zero, so the prefix k with 5 gives k0 to k4.
std::vector<std::string> numbered(char const* prefix, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Collects the keys through the const iterator, independently of what observers were told, so
// tests can compare the contents with the notifications.
template <class S>
std::vector<std::string> walk(typename S::Record const& r) {
    std::vector<std::string> out;
    for (typename S::Map::IteratorConst it(S::map(r)); it; ++it) out.push_back(it->key.str());
    return out;
}

template <class O, class R>
void listen(O const& observer, R const& record) {
    observer->isRegisteredNotifieeIs(true);
    observer->notifierIs(record);
}

using testsupport::Counters;


// Attaches two observers to one record. The second shows that a change reaches more than one
// listener and that trouble in the first does not cut it off.
template <class S>
class RecordKeyedSet : public ::testing::Test {
protected:
    using Recorder = typename S::Recorder;

    // The byte count is taken before anything is created, so that it is the level TearDown must
    // come back to. The first observer is attached before the second, and the nested removal
    // checks rely on their being called in that order.
    void SetUp() override {
        bytes_ = Qor::testing::sizedBytesOutstanding();
        record = S::make();
        first = Qor::newCounted<Recorder>();
        second = Qor::newCounted<Recorder>();
        listen(first, record);
        listen(second, record);
    }
    // The fixture's own pointers have to be dropped before the comparison, or live objects would
    // count as left behind. Pointers local to the test body are already gone by now.
    void TearDown() override {
        first = second = nullptr;
        record = nullptr;
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes_) << "counted objects left behind";
    }

    // Pairs the number of members with the change count. Together they reveal an insertion
    // followed by a removal, which the member count alone would hide.
    Counters counters() const { return {S::map(*record).memberCount(), S::map(*record).changeCount()}; }
    // Uses bare creation, which notifies nobody and refuses a key already present. The keys must
    // therefore be new to the set, and filling leaves the heard lists as they were.
    void fill(std::vector<std::string> const& keys, bool value = true) {
        for (auto const& k : keys) S::create(*record, Qor::String8(k), value);
    }
    // Clears only the heard keys. Recorded exceptions, the action and the throws flag stay in
    // force.
    void forget() {
        first->heard.clear();
        second->heard.clear();
    }
    // Compares order and number as well as content, for both observers. An empty list asserts that
    // neither heard anything.
    void expectHeard(std::vector<std::string> const& keys) {
        EXPECT_EQ(first->heard, keys);
        EXPECT_EQ(second->heard, keys);
    }

    Qor::Ptr<typename S::Record> record;
    Qor::Ptr<Recorder> first, second;

private:
    std::int64_t bytes_ = 0;
};

using BothSets = ::testing::Types<ScopeClusters, SegmentPortGroups>;
TYPED_TEST_SUITE(RecordKeyedSet, BothSets, testsupport::LabelNames);

// ---- Setting and reading ---------------------------------------------------

TYPED_TEST(RecordKeyedSet, SettingFollowsItsTable) {
    using S = TypeParam;
    struct Step {
        char const* key;
        bool value;
        bool changes;
        std::uint32_t members;
    };
    // Traced from an empty set: k enters as true, repeating true does nothing, false changes it in
    // place, and repeating false does nothing again. The key j enters as false and must still
    // count as a change, although reading it gave false before. The empty key behaves like the
    // others.
    Step const steps[] = {
        {"k", true, true, 1},   {"k", true, false, 1}, {"k", false, true, 1}, {"k", false, false, 1},
        // An absent key comes in with whatever value it is given, false too.
        {"j", false, true, 2},  {"", true, true, 3},   {"", false, true, 3},  {"k", true, true, 3},
    };
    auto& record = *this->record;
    // Holds the value an observer reads during its own notification. The new value has to be
    // stored before the hook is called, not after.
    std::vector<bool> readInHook;
    this->first->action = [&](Qor::String8 const& k) { readInHook.push_back(S::get(record, k)); };

    for (std::size_t i = 0; i < std::size(steps); ++i) {
        Step const& s = steps[i];
        SCOPED_TRACE(::testing::Message() << "step " << i << ": '" << s.key << "' := " << s.value);
        Counters const before = this->counters();
        // The key was there already if the step leaves the member count alone. For j the count
        // goes from 1 to 2, so it was absent; for k set to false it stays at 1, so it was present.
        bool const present = before.members == s.members;
        std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
        this->forget();
        readInHook.clear();

        S::is(record, Qor::String8(s.key), s.value);
        EXPECT_EQ(S::get(record, Qor::String8(s.key)), s.value);
        EXPECT_EQ(this->counters().members, s.members);
        if (!s.changes) {
            EXPECT_EQ(this->counters(), before);
            // Setting a value that is already held must not leave an allocation behind either.
            EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
            this->expectHeard({});
            continue;
        }
        // Only an insertion moves the change counter, not a new value.
        EXPECT_EQ(this->counters().changes, before.changes + (present ? 0 : 1));
        this->expectHeard({s.key});
        EXPECT_EQ(readInHook, std::vector<bool>{s.value});
    }
}

// A read returns false both for a stored false and for an absent key. The counters and the walk
// are what prove that the lookup did not quietly insert the key.
TYPED_TEST(RecordKeyedSet, ReadingAnAbsentKeyCreatesNothing) {
    using S = TypeParam;
    this->fill({"t"}, true);
    this->fill({"f"}, false);
    Counters const before = this->counters();
    EXPECT_TRUE(S::get(*this->record, Qor::String8("t")));
    EXPECT_FALSE(S::get(*this->record, Qor::String8("f")));
    EXPECT_FALSE(S::get(*this->record, Qor::String8("absent")));
    EXPECT_FALSE(S::get(*this->record, Qor::String8("")));
    EXPECT_EQ(this->counters(), before);
    EXPECT_EQ(walk<S>(*this->record), inIterationOrder({"t", "f"}));
    this->expectHeard({});
}

TYPED_TEST(RecordKeyedSet, BareCreationIsSilentAndRefusesATakenKey) {
    using S = TypeParam;
    auto e = S::create(*this->record, Qor::String8("k"), true);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->key, Qor::String8("k"));
    EXPECT_TRUE(S::get(*this->record, Qor::String8("k")));
    EXPECT_EQ(this->counters(), (Counters{1, 1}));
    this->expectHeard({});

    // The refused creation asks for false while the entry holds true, so an overwrite would show
    // in the value. The byte count is compared after the catch block, when the exception itself
    // has been released.
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    try {
        S::create(*this->record, Qor::String8("k"), false);
        ADD_FAILURE() << "no exception";
    } catch (Qor::NameInUseException const& ex) {
        EXPECT_EQ(std::string(ex.what()), "'k'");
    }
    EXPECT_TRUE(S::get(*this->record, Qor::String8("k")));
    EXPECT_EQ(this->counters(), (Counters{1, 1}));
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
    this->expectHeard({});
}

// ---- Deletion --------------------------------------------------------------

TYPED_TEST(RecordKeyedSet, DeletionByKeyReturnsTheValueItHeld) {
    using S = TypeParam;
    // The result of a deletion is the value held, not whether something was removed. A key holding
    // false and an absent key both return false, and only counters and notifications tell them
    // apart.
    enum Held { holdsTrue, holdsFalse, absent };
    struct Case {
        char const* what;
        Held held;
        bool result;
    };
    Case const cases[] = {
        {"key holding true", holdsTrue, true},
        {"key holding false", holdsFalse, false},
        {"absent key", absent, false},
    };
    auto& record = *this->record;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        S::delAll(record);
        // A second key that must survive, so that removing too much would show.
        this->fill({"other"});
        if (c.held != absent) this->fill({"k"}, c.held == holdsTrue);
        this->forget();
        Counters const before = this->counters();
        std::vector<std::pair<bool, std::uint32_t>> seenInHook;
        this->first->action = [&](Qor::String8 const& k) {
            seenInHook.emplace_back(S::get(record, k), S::map(record).memberCount());
        };

        EXPECT_EQ(S::del(record, Qor::String8("k")), c.result);
        // The action refers to seenInHook, which ends with this pass, while the delAll at the
        // start of the next pass notifies again.
        this->first->action = nullptr;
        EXPECT_FALSE(S::get(record, Qor::String8("k")));
        EXPECT_EQ(walk<S>(record), std::vector<std::string>{"other"});
        if (c.held == absent) {
            EXPECT_EQ(this->counters(), before);
            this->expectHeard({});
        } else {
            // One member is left, the other key, and the removal counts as a single change.
            EXPECT_EQ(this->counters(), (Counters{1, before.changes + 1}));
            this->expectHeard({"k"});
            // Already gone while the observers hear of it.
            EXPECT_EQ(seenInHook, (std::vector<std::pair<bool, std::uint32_t>>{{false, 1}}));
        }
    }
}

// Removes at each place in turn, because the step to the successor differs at the end. After
// removing order[1] the iterator still shows that entry, and one increment leads to order[2];
// after the last entry it leads to the end.
TYPED_TEST(RecordKeyedSet, DeletionByIteratorStaysOnTheRemovedEntry) {
    using S = TypeParam;
    auto const keys = numbered("k", 5);
    auto const order = inIterationOrder(keys);
    auto& record = *this->record;
    for (std::size_t at = 0; at < order.size(); ++at) {
        SCOPED_TRACE(::testing::Message() << "position " << at);
        S::delAll(record);
        this->fill(keys);
        // Even places keep true and odd ones get false. At place 1 the deletion returns false
        // although it removes the entry, so the member count has to confirm the removal.
        S::is(record, Qor::String8(order[at]), at % 2 == 0);
        this->forget();

        auto it = S::begin(record);
        for (std::size_t i = 0; i < at; ++i) ++it;
        auto const* removed = it.ptr();
        EXPECT_EQ(S::del(record, it), at % 2 == 0);
        EXPECT_EQ(it.ptr(), removed);
        EXPECT_EQ(it->key.str(), order[at]);
        EXPECT_EQ(S::map(record).memberCount(), order.size() - 1);
        this->expectHeard({order[at]});
        ++it;
        if (at + 1 < order.size()) {
            ASSERT_TRUE(it);
            EXPECT_EQ(it->key.str(), order[at + 1]);
        } else {
            EXPECT_FALSE(it);
        }
    }

    this->forget();
    // A default-constructed iterator stands on no entry, so deleting through it returns false and
    // notifies nobody.
    typename S::Iterator ended;
    EXPECT_FALSE(S::del(record, ended));
    this->expectHeard({});
}

// A second deletion through an iterator still standing on a removed entry has
// nothing left to remove.
TYPED_TEST(RecordKeyedSet, DeletionThroughTheSameIteratorTwiceRemovesOnce) {
    using S = TypeParam;
    // All values are true, so the false returned by the second deletion can only mean that nothing
    // was removed, not that the entry held false.
    this->fill({"a", "b", "c"});
    auto it = S::begin(*this->record);
    EXPECT_TRUE(S::del(*this->record, it));
    this->forget();
    Counters const before = this->counters();

    EXPECT_FALSE(S::del(*this->record, it));
    EXPECT_EQ(this->counters(), before);
    this->expectHeard({});
}

// Starts with an empty set, which must produce neither a change nor a notification. The walk
// before each deletion checks the computed order against the map itself, and the round with 100
// keys reuses the map emptied by the first.
TYPED_TEST(RecordKeyedSet, DeleteAllNotifiesEveryKeyOnceInIterationOrder) {
    using S = TypeParam;
    auto& record = *this->record;
    S::delAll(record);
    EXPECT_EQ(this->counters(), (Counters{0, 0}));
    this->expectHeard({});

    for (int n : {3, 100}) {
        SCOPED_TRACE(::testing::Message() << n << " keys");
        auto const keys = numbered("k", n);
        this->fill(keys);
        EXPECT_EQ(walk<S>(record), inIterationOrder(keys));
        this->forget();
        S::delAll(record);
        this->expectHeard(inIterationOrder(keys));
        EXPECT_EQ(S::map(record).memberCount(), 0u);
        EXPECT_FALSE(S::begin(record));
    }
}

TYPED_TEST(RecordKeyedSet, DeleteAllGoesOnFromTheRemovedKeysPlace) {
    using S = TypeParam;
    // What an observer does to the set while deleting everything is under way. Keys placed behind
    // the removed one are still to come and get removed; keys placed before it, or at the same
    // place, stay.
    enum Change { insertOneAfter, insertOneBefore, recreateRemoved, insertManyAround, deleteSuccessor };
    struct Case {
        char const* what;
        Change change;
    };
    Case const cases[] = {
        {"inserts one key after the current place", insertOneAfter},
        {"inserts one key before the current place", insertOneBefore},
        {"re-creates the key just removed, at the same place", recreateRemoved},
        {"inserts enough keys around it to grow the map", insertManyAround},
        {"deletes the successor", deleteSuccessor},
    };
    auto const base = numbered("b", 8);
    auto const order = inIterationOrder(base);
    // The third of eight keys, so there are existing entries on both sides and order[3] is its
    // successor.
    std::string const trigger = order[2];
    // Needs at least one key on each side of the trigger, because firstOf takes the first match
    // without checking that there is one.
    auto const pool = numbered("x", 100);
    auto after = [&](std::string const& k) { return positionOf(trigger) < positionOf(k); };
    auto& record = *this->record;

    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        S::delAll(record);
        this->fill(base);
        this->forget();

        std::vector<std::string> inserted;
        bool done = false;
        this->first->action = [&](Qor::String8 const& k) {
            // The action runs its change once only. If deletion came back to a re-created trigger,
            // the flag would keep it from being created again without end, and the extra entry in
            // the heard list would fail the test.
            if (done || k.str() != trigger) return;
            done = true;
            auto insert = [&](std::string const& key) {
                // Bare creation keeps insertions out of the heard lists, leaving only removals to
                // compare.
                S::create(record, Qor::String8(key), true);
                inserted.push_back(key);
            };
            auto firstOf = [&](bool wantAfter) {
                return *std::find_if(pool.begin(), pool.end(), [&](auto const& p) { return after(p) == wantAfter; });
            };
            switch (c.change) {
            case insertOneAfter: insert(firstOf(true)); break;
            case insertOneBefore: insert(firstOf(false)); break;
            case recreateRemoved: insert(trigger); break;
            case insertManyAround:
                for (auto const& p : pool) insert(p);
                break;
            // This deletion notifies from inside a notification. The action is entered again for
            // order[3] and returns at once, as that key is not the trigger.
            case deleteSuccessor: S::del(record, Qor::String8(order[3])); break;
            }
        };
        S::delAll(record);
        this->first->action = nullptr;

        std::vector<std::string> removed = base, left;
        // Splits the insertions by place. The re-created trigger is not behind itself, so it goes
        // to left and must survive, while an inserted key behind it joins the eight original ones
        // in removed.
        for (auto const& k : inserted) (after(k) ? removed : left).push_back(k);
        removed = inIterationOrder(removed);
        EXPECT_EQ(this->first->heard, removed);
        // The second observer hears a nested removal before the one that
        // caused it, but each key once.
        EXPECT_EQ(inIterationOrder(this->second->heard), removed);
        EXPECT_EQ(walk<S>(record), inIterationOrder(left));
        for (auto const& k : left) EXPECT_TRUE(S::get(record, Qor::String8(k)));
    }
}

// ---- Notification ----------------------------------------------------------

TYPED_TEST(RecordKeyedSet, NotifyingAnAbsentKeyStillNotifies) {
    using S = TypeParam;
    this->fill({"a"});
    Counters const before = this->counters();
    // Notification does not look the key up first: observers are told of ghost, yet it is not
    // created and still reads as false.
    S::notify(*this->record, Qor::String8("ghost"));
    this->expectHeard({"ghost"});
    EXPECT_EQ(this->counters(), before);
    EXPECT_FALSE(S::get(*this->record, Qor::String8("ghost")));
}

// The record's list holds observers of every VS record type; only the set's
// own record type hears of it.
class ModelObserver : public VsDataModel::Notifiee {
public:
    // Counts a notification from the base record type, which serves as proof that the observer is
    // attached at all.
    int displayNames = 0;
    void onDisplayName() override { ++displayNames; }
};

// Silence alone would prove little, since an observer that was never attached is silent too. The
// display name change at the end rules that out for the model observer.
TYPED_TEST(RecordKeyedSet, ObserversOfOtherRecordTypesHearNoKeyedChange) {
    using S = TypeParam;
    using Other = typename OtherSetOf<S>::type;
    auto& record = *this->record;
    auto model = Qor::newCounted<ModelObserver>();
    auto stranger = Qor::newCounted<typename Other::Recorder>();
    listen(model, this->record);
    listen(stranger, this->record);

    // The recorder hears six keys: a inserted, a changed, ghost, a deleted, then b and c from
    // deleting all. Filling with b and c adds none.
    S::is(record, Qor::String8("a"), true);
    S::is(record, Qor::String8("a"), false);
    S::notify(record, Qor::String8("ghost"));
    S::del(record, Qor::String8("a"));
    this->fill({"b", "c"});
    S::delAll(record);
    EXPECT_EQ(this->first->heard.size(), 6u);
    EXPECT_TRUE(stranger->heard.empty());
    // A count of zero shows that observers of other types are passed over, not called with a
    // failure that is then swallowed.
    EXPECT_EQ(stranger->notificationExceptionCount(), 0u);
    EXPECT_EQ(model->notificationExceptionCount(), 0u);

    // Both are on the list all the same.
    record.displayNameIs(Qor::String8("shown"));
    EXPECT_EQ(model->displayNames, 1);
}

TYPED_TEST(RecordKeyedSet, AThrowingObserverIsReportedWithTheSetsIdAndTheRestGoOn) {
    using S = TypeParam;
    using R = typename S::Record;
    struct Case {
        char const* what;
        std::function<void(R&)> run;
        std::vector<std::string> heard;
    };
    // Each case starts from a and b, both true. Setting a to false is therefore a real change, and
    // deletion by iterator removes whichever of the two comes first in iteration order.
    std::vector<Case> const cases = {
        {"insert", [](R& r) { S::is(r, Qor::String8("new"), true); }, {"new"}},
        {"change", [](R& r) { S::is(r, Qor::String8("a"), false); }, {"a"}},
        {"delete by key", [](R& r) { S::del(r, Qor::String8("a")); }, {"a"}},
        {"delete by iterator",
         [](R& r) {
             auto it = S::begin(r);
             S::del(r, it);
         },
         {inIterationOrder({"a", "b"})[0]}},
        {"delete all", [](R& r) { S::delAll(r); }, inIterationOrder({"a", "b"})},
        {"notify", [](R& r) { S::notify(r, Qor::String8("ghost")); }, {"ghost"}},
    };
    // Set before the loop, so the delAll that resets the record also makes the observer throw.
    // That is why the heard keys and the recorded exceptions are cleared afterwards.
    this->first->throws = true;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        S::delAll(*this->record);
        this->fill({"a", "b"});
        this->forget();
        this->first->exceptions.clear();

        // The exception must not reach the code that made the change, since the record has already
        // been altered by then.
        EXPECT_NO_THROW(c.run(*this->record));
        this->expectHeard(c.heard);
        // One report is expected per key heard, each with this set's id: deleting all of a and b
        // gives two, the other cases one.
        EXPECT_EQ(this->first->exceptions, std::vector<Qor::AttributeId>(c.heard.size(), S::id));
        EXPECT_TRUE(this->second->exceptions.empty());
    }
}

}  // namespace
