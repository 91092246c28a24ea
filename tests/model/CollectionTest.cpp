// The five member collections of VS: find-or-create and its type check, bare
// creation, lookup, deletion by name, by iterator and of every member, what
// the observers hear and when, the iteration order, and what the destructor
// of VS leaves behind.  The collections behave alike, so one typed suite
// covers them all.

#include <gtest/gtest.h>

#include "Support.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Qor/Exception.h"
#include "Qor/Testing.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace {

using namespace RuzizuVE;

// ---- The collections -------------------------------------------------------

#define COLLECTION_UNDER_TEST(Tag, M, x, X, id_, own_, other_)                                    \
    struct Tag {                                                                                  \
        using Member = M;                                                                         \
        using Map = Qor::HashMap<M, Qor::Name, M>;                                                \
        using Iterator = Map::Iterator;                                                           \
        static constexpr char const* label = #Tag;                                                \
        static constexpr Qor::AttributeId id = id_;                                               \
        static constexpr VsDataType ownType = own_;                                               \
        static constexpr VsDataType otherType = other_;                                           \
        static constexpr char const* ownTypeName = #own_;                                         \
        static constexpr char const* otherTypeName = #other_;                                     \
        static Qor::Ptr<M> create(VS& vs, Qor::Name n, VsDataType t) { return vs.new##X(n, t); }  \
        static Qor::Ptr<M> is(VS& vs, Qor::Name n, VsDataType t) { return vs.x##Is(n, t); }       \
        static Qor::Ptr<M> find(VS const& vs, Qor::Name n) { return vs.x(n); }                    \
        static Qor::Ptr<M> del(VS& vs, Qor::Name n) { return vs.x##Del(n); }                      \
        static Qor::Ptr<M> del(VS& vs, Iterator& it) { return vs.x##Del(it); }                    \
        static void delAll(VS& vs) { vs.x##DelAll(); }                                            \
        static void notify(VS& vs, Qor::Name n) { vs.x##Notify(n); }                              \
        static Iterator begin(VS& vs) { return vs.x##Iterator(); }                                \
        static Map const& map(VS const& vs) { return vs.x##Map(); }                               \
    };
// The lower-case stem is pasted into calls such as clusterIs and clusterDel, the capitalized one
// into newCluster. The other type must differ from the own type to provoke a conflict, which is
// why the clusters borrow vniRangeType while the rest use clusterType. Both enumerators are also
// turned into text, since the exception message quotes them.
COLLECTION_UNDER_TEST(Clusters, Cluster, cluster, Cluster, 258, clusterType, vniRangeType)
COLLECTION_UNDER_TEST(MulticastAddrRanges, MulticastAddrRange, multicastAddrRange, MulticastAddrRange,
                      259, multicastAddrRangeType, clusterType)
COLLECTION_UNDER_TEST(NetworkScopes, NetworkScope, networkScope, NetworkScope, 260, networkScopeType,
                      clusterType)
COLLECTION_UNDER_TEST(VniRanges, VniRange, vniRange, VniRange, 261, vniRangeType, clusterType)
COLLECTION_UNDER_TEST(VxlanSegments, VxlanSegment, vxlanSegment, VxlanSegment, 262, vxlanSegmentType,
                      clusterType)
#undef COLLECTION_UNDER_TEST

// In the order in which the destructor of VS empties them.
template <class F>
void forEachCollection(F&& f) {
    // The callable needs a call operator that is a template without parameters, as in a lambda
    // starting with [&]<class C>(). It is the same object in all five calls, so a counter it
    // captures by reference can number the collections.
    f.template operator()<Clusters>();
    f.template operator()<MulticastAddrRanges>();
    f.template operator()<NetworkScopes>();
    f.template operator()<VniRanges>();
    f.template operator()<VxlanSegments>();
}

// ---- Order -----------------------------------------------------------------

// Where a name stands in every collection, computed apart from the map.
struct Position {
    // Must stay the first field: the defaulted comparison goes field by field in declaration
    // order, so the name decides only between equal hashes.
    std::uint32_t bitrevHash;
    std::string name;
    auto operator<=>(Position const&) const = default;
};

// Reversing the bits makes the lowest bit of the hash weigh most. A hash of 1 becomes 0x80000000
// and a hash of 2 becomes 0x40000000, so the name with hash 2 comes first. The bucket count plays
// no part, and the order therefore has to survive growth of the map.
Position positionOf(std::string const& name) { return {Qor::bitReverse(Qor::Name(name).hash()), name}; }

std::vector<std::string> inIterationOrder(std::vector<std::string> names) {
    // Sorts its own copy, so callers may pass a list they still need in insertion order.
    // Duplicates are kept, which lets a comparison notice a member that was heard twice.
    std::sort(names.begin(), names.end(),
              [](auto const& a, auto const& b) { return positionOf(a) < positionOf(b); });
    return names;
}

template <class C>
std::vector<std::string> walk(VS const& vs) {
    // Copies the names out, so the result stays usable after the members are deleted.
    std::vector<std::string> out;
    for (typename C::Map::IteratorConst it(C::map(vs)); it; ++it) out.push_back(it->name().str());
    return out;
}

// Two names of one hash, so that the order by name is seen to break the tie.
std::pair<std::string, std::string> const& collidingNames() {
    // Runs the search once and keeps the pair for later callers. It tries h0, h1, h2 and so on
    // until emplace refuses a hash that is already in the map; the entry found there and the
    // current name then differ in text but share the hash. The first of the pair is the one found
    // earlier, which says nothing about their alphabetical order.
    static auto const pair = [] {
        std::unordered_map<std::uint32_t, std::string> seen;
        for (int i = 0;; ++i) {
            std::string s = "h" + std::to_string(i);
            auto [at, fresh] = seen.emplace(Qor::Name(s).hash(), s);
            if (!fresh) return std::make_pair(at->second, s);
        }
    }();
    return pair;
}

// ---- Observers -------------------------------------------------------------

struct Heard {
    // The id tells which hook ran, so a notification sent through the wrong collection's hook
    // fails the comparison even if the name is right.
    Qor::AttributeId id;
    std::string name;
    bool operator==(Heard const&) const = default;
    friend std::ostream& operator<<(std::ostream& os, Heard const& h) {
        return os << h.id << ":'" << h.name << "'";
    }
};

// Hears every collection of its VS; an optional action runs inside each hook.
class Recorder : public VS::Notifiee {
public:
    std::vector<Heard> heard;
    std::vector<Qor::AttributeId> exceptions;
    // Runs after the name is recorded, so whatever a nested change makes this observer hear comes
    // later in its list than the event that caused it.
    std::function<void(Qor::AttributeId, Qor::Name const&)> action;
    bool throws = false;

    // Each hook passes its own literal id rather than taking one from the traits, which checks the
    // traits' ids and the hooks against each other.
    void onCluster(Qor::Name n) override { hear(258, n); }
    void onMulticastAddrRange(Qor::Name n) override { hear(259, n); }
    void onNetworkScope(Qor::Name n) override { hear(260, n); }
    void onVniRange(Qor::Name n) override { hear(261, n); }
    void onVxlanSegment(Qor::Name n) override { hear(262, n); }
    // An exception in a hook is a test failure unless the test asked for it through throws. The
    // base handler is called in either case, so that overriding it does not replace its work.
    void onNotificationException(Qor::AttributeId id) override {
        exceptions.push_back(id);
        if (!throws) testsupport::failOnHookException(id);
        VS::Notifiee::onNotificationException(id);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto const& h : heard) out.push_back(h.name);
        return out;
    }

private:
    // The order matters: recording comes first, so an observer that deletes members or throws has
    // still heard the event. The thrown value is a plain int, which a handler for std::exception
    // would not catch.
    void hear(Qor::AttributeId id, Qor::Name const& n) {
        heard.push_back({id, n.str()});
        if (action) action(id, n);
        if (throws) throw 42;
    }
};

// The observer holds a counted reference to the VS unless it is made weak afterwards. A test that
// keeps the result therefore has to release it before the VS can die.
Qor::Ptr<Recorder> listenTo(VS::Ptr const& vs) {
    auto r = Qor::newCounted<Recorder>();
    r->isRegisteredNotifieeIs(true);
    r->notifierIs(vs);
    return r;
}

std::vector<Heard> heardAs(Qor::AttributeId id, std::vector<std::string> const& names) {
    std::vector<Heard> out;
    for (auto const& n : names) out.push_back({id, n});
    return out;
}

// numbered("d", 3) gives d0, d1 and d2; zero gives an empty list.
std::vector<std::string> numbered(char const* prefix, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

using testsupport::Counters;

// ---- Fixture ---------------------------------------------------------------


template <class C>
class VsCollection : public ::testing::Test {
protected:
    using M = typename C::Member;

    // The byte count is taken before anything is created, so that TearDown can demand exactly this
    // value again.
    void SetUp() override {
        bytes_ = Qor::testing::sizedBytesOutstanding();
        vs = Qor::newCounted<VS>(Qor::Name("vs"));
        first = listenTo(vs);
        second = listenTo(vs);
    }
    void TearDown() override {
        // The observers go before the VS. An action may refer to local variables of the test body,
        // which has ended by now, and the destructor of VS still notifies whoever is listening.
        first = second = nullptr;
        vs = nullptr;
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes_) << "counted objects left behind";
    }

    // The change count rises by one for an insertion and by one for a removal and never falls.
    // Creating a member and deleting it again gives {0, 2}, so a test can tell that from nothing
    // having happened.
    Counters counters() const { return {C::map(*vs).memberCount(), C::map(*vs).changeCount()}; }
    // Uses the bare creation, which notifies nobody, so a test can fill first and still expect its
    // own events alone. The names must not be taken, or the creation throws.
    void fill(std::vector<std::string> const& names) {
        for (auto const& n : names) C::create(*vs, Qor::Name(n), C::ownType);
    }
    // Clears the heard names only; recorded exceptions stay until a test clears them itself.
    void forget() {
        first->heard.clear();
        second->heard.clear();
    }
    // Both observers heard exactly this, in this order.
    void expectHeard(std::vector<std::string> const& names) {
        // An empty list asserts silence. The id is compared as well as the name.
        EXPECT_EQ(first->heard, heardAs(C::id, names));
        EXPECT_EQ(second->heard, heardAs(C::id, names));
    }

    VS::Ptr vs;
    Qor::Ptr<Recorder> first, second;

private:
    std::int64_t bytes_ = 0;
};

using AllCollections =
    ::testing::Types<Clusters, MulticastAddrRanges, NetworkScopes, VniRanges, VxlanSegments>;
// Each TYPED_TEST below runs once per collection. The fixture is a template, so its members have
// to be reached through this-> inside the tests.
TYPED_TEST_SUITE(VsCollection, AllCollections, testsupport::LabelNames);

// ---- Find-or-create --------------------------------------------------------

TYPED_TEST(VsCollection, FindOrCreateFollowsItsTable) {
    using C = TypeParam;
    // The outcomes are: a new member, the existing member unchanged, or an exception because the
    // type differs.
    enum Outcome { created, same, conflict };
    struct Step {
        char const* name;  // null: the null name, which is the empty name
        bool ownType;
        Outcome outcome;
        // The name as the exception quotes it, set for conflicts only. A quote inside the name is
        // expected with a backslash before it.
        char const* quotedName;
    };
    // The steps share one VS and build on each other: the second needs the a of the first, and the
    // null name finds the member made under the empty name. Reordering them changes the outcomes.
    Step const steps[] = {
        {"a", true, created, nullptr},
        {"a", true, same, nullptr},
        {"a", false, conflict, "'a'"},
        {"", true, created, nullptr},
        {nullptr, true, same, nullptr},
        {"", false, conflict, "''"},
        // A record keeps whatever type it was made with.
        {"o'brien", false, created, nullptr},
        {"o'brien", true, conflict, "'o\\'brien'"},
        {"o'brien", false, same, nullptr},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        Step const& s = steps[i];
        SCOPED_TRACE(::testing::Message() << "step " << i << ": '" << (s.name ? s.name : "(null)") << "'");
        Qor::Name const name = s.name ? Qor::Name(s.name) : Qor::Name();
        VsDataType const type = s.ownType ? C::ownType : C::otherType;
        // Looked up before the call, so that the cases can tell a member that was there from one
        // just made.
        Qor::Ptr<typename C::Member> const existing = C::find(*this->vs, name);
        Counters const before = this->counters();
        this->forget();

        switch (s.outcome) {
        case created: {
            ASSERT_FALSE(existing);
            auto m = C::is(*this->vs, name, type);
            ASSERT_TRUE(m);
            EXPECT_EQ(m->name(), name);
            EXPECT_EQ(m->type(), type);
            EXPECT_EQ(m->parent().ptr(), this->vs.ptr());
            EXPECT_EQ(m->parentAttrId(), C::id);
            EXPECT_EQ(C::find(*this->vs, name), m);
            // One insertion is one member and one change; a lookup or a conflict must leave both
            // numbers alone.
            EXPECT_EQ(this->counters(), (Counters{before.members + 1, before.changes + 1}));
            this->expectHeard({name.str()});
            break;
        }
        case same: {
            ASSERT_TRUE(existing);
            EXPECT_EQ(C::is(*this->vs, name, type), existing);
            EXPECT_EQ(this->counters(), before);
            this->expectHeard({});
            break;
        }
        case conflict: {
            ASSERT_TRUE(existing);
            VsDataType const current = existing->type();
            // The requested type comes first, then the current one. For clusters the third step
            // asks for vniRangeType while a has clusterType; the step that asks for o'brien with
            // the own type has them the other way round.
            std::string const expected =
                std::string("Reinstantiating the entity with name ") + s.quotedName +
                " where constructor parameter attribute _type has a different value of '" +
                (s.ownType ? C::ownTypeName : C::otherTypeName) + "' than the current value of '" +
                (s.ownType ? C::otherTypeName : C::ownTypeName) + "' not allowed";
            try {
                C::is(*this->vs, name, type);
                ADD_FAILURE() << "no exception";
            } catch (Qor::NameInUseException const& e) {
                EXPECT_EQ(std::string(e.what()), expected);
            }
            // A refused request must leave the record's type, its membership and both counters as
            // they were, and must not be announced.
            EXPECT_EQ(existing->type(), current);
            EXPECT_EQ(C::find(*this->vs, name), existing);
            EXPECT_EQ(this->counters(), before);
            this->expectHeard({});
            break;
        }
        }
    }
}

// The creator's reference is what it returns, even when an observer took the
// member out again while hearing of it.
TYPED_TEST(VsCollection, FindOrCreateReturnsAMemberThatAnObserverDeletedAtOnce) {
    using C = TypeParam;
    VS* const vs = this->vs.ptr();
    // Captures a plain pointer, because a counted one stored in the observer would keep the VS
    // alive. The deletion notifies in turn and enters this action again, but the member is already
    // out of the map, so the second deletion finds nothing and the recursion ends.
    this->first->action = [vs](Qor::AttributeId, Qor::Name const& n) { C::del(*vs, n); };
    auto m = C::is(*vs, Qor::Name("brief"), C::ownType);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), Qor::Name("brief"));
    EXPECT_FALSE(C::find(*vs, Qor::Name("brief")));
    EXPECT_FALSE(m->parent());
    // The map has given up its reference and the deletion's result was dropped inside the action,
    // so the returned pointer is the only one left.
    EXPECT_EQ(m->references(), 1u);
    EXPECT_EQ(this->counters(), (Counters{0, 2}));
}

// ---- Bare creation and absent names ----------------------------------------

TYPED_TEST(VsCollection, BareCreationIsSilentAndRefusesATakenName) {
    using C = TypeParam;
    auto m = C::create(*this->vs, Qor::Name("n"), C::ownType);
    ASSERT_TRUE(m);
    EXPECT_EQ(C::find(*this->vs, Qor::Name("n")), m);
    EXPECT_EQ(m->parent().ptr(), this->vs.ptr());
    EXPECT_EQ(m->parentAttrId(), C::id);
    EXPECT_EQ(this->counters(), (Counters{1, 1}));
    this->expectHeard({});

    // Measured while m exists, so that the comparison below shows whether the refused creation
    // left a second record behind.
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    try {
        C::create(*this->vs, Qor::Name("n"), C::otherType);
        ADD_FAILURE() << "no exception";
    } catch (Qor::NameInUseException const& e) {
        // Bare creation reports just the quoted name, although the types differ too: it refuses
        // any taken name and does not compare types.
        EXPECT_EQ(std::string(e.what()), "'n'");
    }
    EXPECT_EQ(C::find(*this->vs, Qor::Name("n")), m);
    EXPECT_EQ(m->type(), C::ownType);
    EXPECT_EQ(this->counters(), (Counters{1, 1}));
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
    this->expectHeard({});
}

TYPED_TEST(VsCollection, AbsentNamesAndEndedIteratorsChangeNothing) {
    using C = TypeParam;
    this->fill({"a", "b"});
    Counters const before = this->counters();

    EXPECT_FALSE(C::find(*this->vs, Qor::Name("c")));
    EXPECT_FALSE(C::del(*this->vs, Qor::Name("c")));
    // Deletion takes the iterator by reference, so both cases need a named variable. This one is
    // walked to its end; the other never had a map.
    typename C::Iterator ended = C::begin(*this->vs);
    while (ended) ++ended;
    EXPECT_FALSE(C::del(*this->vs, ended));
    typename C::Iterator onNoMap;
    EXPECT_FALSE(C::del(*this->vs, onNoMap));

    EXPECT_EQ(this->counters(), before);
    EXPECT_EQ(walk<C>(*this->vs), inIterationOrder({"a", "b"}));
    this->expectHeard({});
}

// ---- Deletion --------------------------------------------------------------

TYPED_TEST(VsCollection, DeletionByNameRemovesBeforeNotifyingAndHandsOverTheMember) {
    using C = TypeParam;
    this->fill({"a", "b"});
    VS* const vs = this->vs.ptr();
    // A plain pointer, so that the reference count checked below is not raised by the test. It
    // stays valid inside the hook because the deletion still holds the reference it is about to
    // return.
    typename C::Member* const target = C::find(*vs, Qor::Name("a")).ptr();
    int hooks = 0;
    this->first->action = [&](Qor::AttributeId, Qor::Name const&) {
        ++hooks;
        EXPECT_FALSE(C::find(*vs, Qor::Name("a")));
        EXPECT_FALSE(target->parent());
        EXPECT_EQ(C::map(*vs).memberCount(), 1u);
    };

    auto m = C::del(*vs, Qor::Name("a"));
    // Without this count the expectations inside the action could be skipped unnoticed.
    EXPECT_EQ(hooks, 1);
    ASSERT_EQ(m.ptr(), target);
    // The caller holds the collection's reference, and nobody else does.
    EXPECT_EQ(m->references(), 1u);
    EXPECT_EQ(m->name(), Qor::Name("a"));
    EXPECT_FALSE(m->parent());
    // The parent is cleared by the removal, but the id of the collection it came from remains.
    EXPECT_EQ(m->parentAttrId(), C::id);
    // Two insertions and one removal make three changes.
    EXPECT_EQ(this->counters(), (Counters{1, 3}));
    EXPECT_EQ(walk<C>(*vs), std::vector<std::string>{"b"});
    this->expectHeard({"a"});
}

TYPED_TEST(VsCollection, DeletionByIteratorStaysOnTheRemovedMember) {
    using C = TypeParam;
    auto const names = numbered("d", 6);
    auto const order = inIterationOrder(names);
    // First, middle and last place. The last one checks that stepping off a removed member can
    // also end the walk.
    for (std::size_t at : {std::size_t{0}, std::size_t{2}, order.size() - 1}) {
        SCOPED_TRACE(::testing::Message() << "position " << at);
        // Empties the collection before refilling it, since creation refuses taken names. The
        // deletions are announced, hence the forget() after the refill.
        C::delAll(*this->vs);
        this->fill(names);
        this->forget();

        auto it = C::begin(*this->vs);
        for (std::size_t i = 0; i < at; ++i) ++it;
        auto m = C::del(*this->vs, it);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->name().str(), order[at]);
        EXPECT_EQ(it.ptr(), m.ptr());
        EXPECT_FALSE(m->parent());
        EXPECT_FALSE(C::find(*this->vs, m->name()));
        this->expectHeard({order[at]});

        // The iterator still stands on the removed member and must find its successor from there:
        // after the deletion at position 2 it reaches order[3], and after position 5 it ends.
        ++it;
        if (at + 1 < order.size()) {
            ASSERT_TRUE(it);
            EXPECT_EQ(it->name().str(), order[at + 1]);
        } else {
            EXPECT_FALSE(it);
        }
    }
}

// A second deletion through an iterator that still stands on a removed member
// has nothing left to remove.
TYPED_TEST(VsCollection, DeletionThroughTheSameIteratorTwiceRemovesOnce) {
    using C = TypeParam;
    this->fill({"a", "b", "c"});
    auto it = C::begin(*this->vs);
    auto m = C::del(*this->vs, it);
    ASSERT_TRUE(m);
    this->forget();
    Counters const before = this->counters();

    EXPECT_FALSE(C::del(*this->vs, it));
    EXPECT_EQ(this->counters(), before);
    this->expectHeard({});
}

TYPED_TEST(VsCollection, DeleteAllNotifiesEveryMemberOnceInIterationOrder) {
    using C = TypeParam;
    // Emptying an empty collection must not count as a change.
    C::delAll(*this->vs);
    EXPECT_EQ(this->counters(), (Counters{0, 0}));
    this->expectHeard({});

    auto const names = numbered("m", 20);
    this->fill(names);
    VS* const vs = this->vs.ptr();
    std::vector<std::uint32_t> countsHeard;
    this->first->action = [&](Qor::AttributeId, Qor::Name const&) {
        countsHeard.push_back(C::map(*vs).memberCount());
    };
    C::delAll(*vs);
    this->expectHeard(inIterationOrder(names));
    EXPECT_EQ(C::map(*vs).memberCount(), 0u);
    EXPECT_FALSE(C::begin(*vs));
    // Each member is gone before its own notification.
    ASSERT_EQ(countsHeard.size(), names.size());
    // With 20 members the first notification sees 19 left and the last sees 0. Removing all
    // members first and notifying afterwards would show 0 throughout.
    for (std::size_t i = 0; i < countsHeard.size(); ++i) EXPECT_EQ(countsHeard[i], names.size() - 1 - i);
}

// An observer that changes the collection while hearing of a removal: the walk
// goes on from the removed member's place, so what lands after it goes in the
// same pass and what lands before it stays.  The larger collection is past the
// size from which the walk fetches members ahead of itself.
TYPED_TEST(VsCollection, DeleteAllGoesOnFromTheRemovedMembersPlace) {
    using C = TypeParam;
    enum Change { insertOneAfter, insertOneBefore, recreateRemoved, insertManyAround, deleteSuccessor, deleteAllNested };
    struct Case {
        char const* what;
        Change change;
    };
    Case const cases[] = {
        {"inserts one member after the current place", insertOneAfter},
        {"inserts one member before the current place", insertOneBefore},
        {"re-creates the member just removed, at the same place", recreateRemoved},
        {"inserts enough members around it to grow the map", insertManyAround},
        {"deletes the successor", deleteSuccessor},
        {"deletes everything left", deleteAllNested},
    };
    auto const pool = numbered("x", 200);
    for (std::size_t baseSize : {std::size_t{10}, std::size_t{5000}})
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(baseSize);
        auto const base = numbered("b", baseSize);
        auto const order = inIterationOrder(base);
        // The fourth place leaves members on both sides, so an insertion can land before or after
        // the walk, and order[4] is its direct successor.
        std::string const trigger = order[3];
        // Strictly after: the trigger's own place does not count, so a re-created trigger is
        // expected to stay.
        auto after = [&](std::string const& n) { return positionOf(trigger) < positionOf(n); };
        auto vs = Qor::newCounted<VS>(Qor::Name("vs"));
        for (auto const& n : base) C::create(*vs, Qor::Name(n), C::ownType);
        // The acting observer is registered first; the passive one shows what another listener
        // hears when the collection changes in the middle of a notification.
        auto acting = listenTo(vs), passive = listenTo(vs);

        std::vector<std::string> inserted;
        bool done = false;
        acting->action = [&, raw = vs.ptr()](Qor::AttributeId, Qor::Name const& n) {
            if (done || n.str() != trigger) return;
            // Set before the change is made, because nested deletions come back into this action.
            done = true;
            auto insert = [&](std::string const& name) {
                C::create(*raw, Qor::Name(name), C::ownType);
                inserted.push_back(name);
            };
            // The trigger stands early in a large map: look as far as it takes.
            auto firstOf = [&](bool wantAfter) {
                for (int i = 0;; ++i) {
                    std::string const p = "x" + std::to_string(i);
                    if (after(p) == wantAfter && p != trigger) return p;
                }
            };
            // Insertions record their names, from which the expectation is computed below. The two
            // deleting cases insert nothing, so exactly the base members are expected to go.
            switch (c.change) {
            case insertOneAfter: insert(firstOf(true)); break;
            case insertOneBefore: {
                std::string const p = firstOf(false);
                ASSERT_LT(positionOf(p), positionOf(trigger));
                insert(p);
                break;
            }
            case recreateRemoved: insert(trigger); break;
            case insertManyAround:
                for (auto const& p : pool) insert(p);
                break;
            case deleteSuccessor: C::del(*raw, Qor::Name(order[4])); break;
            case deleteAllNested: C::delAll(*raw); break;
            }
        };
        C::delAll(*vs);

        // The base members all go, once each. An inserted name joins them if it lies after the
        // trigger and otherwise survives. For a re-created trigger this means one removal heard
        // and one member left.
        std::vector<std::string> removed = base, left;
        for (auto const& n : inserted) (after(n) ? removed : left).push_back(n);
        removed = inIterationOrder(removed);
        left = inIterationOrder(left);
        // Exact order holds for the acting observer even with nested deletions: it records the
        // trigger before it deletes order[4], and the walk then goes on with order[5].
        EXPECT_EQ(acting->heard, heardAs(C::id, removed));
        // The passive observer hears a nested removal before the one that
        // caused it, but each member once.
        EXPECT_EQ(inIterationOrder(passive->names()), removed);
        EXPECT_EQ(walk<C>(*vs), left);
        EXPECT_EQ(C::map(*vs).memberCount(), left.size());
        for (auto const& n : left) {
            auto m = C::find(*vs, Qor::Name(n));
            ASSERT_TRUE(m);
            EXPECT_EQ(m->parent().ptr(), vs.ptr());
        }
        // Releases the observers while the variables that the action refers to still exist. The
        // surviving members go afterwards with their VS.
        acting = passive = nullptr;
    }
}

// A record's own observer may act when the record dies.  Here a removed
// member dies as the walk steps off it, and its observer deletes the member
// that comes next.
class DyingWish : public VsDataModel::Notifiee {
public:
    std::function<void()> wish;
    void onZeroReferences() override {
        if (wish) wish();
    }
};

TYPED_TEST(VsCollection, DeleteAllVisitsNoMemberThatAnObserverRemovedMeanwhile) {
    using C = TypeParam;
    auto const names = numbered("z", 6);
    auto const order = inIterationOrder(names);
    this->fill(names);
    VS* const vs = this->vs.ptr();
    auto wish = Qor::newCounted<DyingWish>();
    {
        // The inner block ends the test's own reference, so the member can die during the walk.
        auto dying = C::find(*vs, Qor::Name(order[2]));
        wish->isRegisteredNotifieeIs(true);
        wish->notifierIs(dying);
        // A counted reference from the observer would keep the member above zero, and the wish
        // would never run.
        wish->isWeakReferenceIs(true);
    }
    int granted = 0;
    // The member at order[2] dies as the walk moves on, and order[3] is then removed from inside
    // that step. The walk has to continue with order[4] instead of a member that is already gone.
    // The nested removal is still announced in its place, so the observers hear the plain
    // iteration order.
    wish->wish = [&] {
        ++granted;
        C::del(*vs, Qor::Name(order[3]));
    };

    C::delAll(*vs);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(C::map(*vs).memberCount(), 0u);
    this->expectHeard(order);
}

// ---- Notification ----------------------------------------------------------

TYPED_TEST(VsCollection, AThrowingObserverIsReportedWithTheCollectionsIdAndTheRestGoOn) {
    using C = TypeParam;
    struct Case {
        char const* what;
        std::function<void(VS&)> run;
        // One notification per name, and so also the number of exceptions expected.
        std::vector<std::string> heard;
    };
    std::vector<Case> const cases = {
        {"find-or-create", [](VS& vs) { C::is(vs, Qor::Name("new"), C::ownType); }, {"new"}},
        {"delete by name", [](VS& vs) { C::del(vs, Qor::Name("a")); }, {"a"}},
        {"delete by iterator",
         [](VS& vs) {
             // Deletion by iterator needs a variable to bind to; it removes whichever of a and b
             // comes first in iteration order.
             auto it = C::begin(vs);
             C::del(vs, it);
         },
         {inIterationOrder({"a", "b"})[0]}},
        {"delete all", [](VS& vs) { C::delAll(vs); }, inIterationOrder({"a", "b"})},
        {"notify", [](VS& vs) { C::notify(vs, Qor::Name("ghost")); }, {"ghost"}},
    };
    // Stays on for the whole loop, so the cleanup by delAll records exceptions too. That is why
    // the list is cleared before each run.
    this->first->throws = true;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        C::delAll(*this->vs);
        this->fill({"a", "b"});
        this->forget();
        this->first->exceptions.clear();

        EXPECT_NO_THROW(c.run(*this->vs));
        this->expectHeard(c.heard);
        EXPECT_EQ(this->first->exceptions, std::vector<Qor::AttributeId>(c.heard.size(), C::id));
        // The second observer hears the same names, and the failure of the first is not reported
        // to it.
        EXPECT_TRUE(this->second->exceptions.empty());
    }
    EXPECT_EQ(this->first->lastNotificationExceptionId(), C::id);
}

TYPED_TEST(VsCollection, NotifyingANameThatIsNoMemberStillNotifies) {
    using C = TypeParam;
    this->fill({"a"});
    Counters const before = this->counters();
    // The name is passed on without being looked up, so neither an absent nor a present member
    // affects the counters.
    C::notify(*this->vs, Qor::Name("ghost"));
    C::notify(*this->vs, Qor::Name("a"));
    this->expectHeard({"ghost", "a"});
    EXPECT_EQ(this->counters(), before);
    EXPECT_FALSE(C::find(*this->vs, Qor::Name("ghost")));
}

// ---- Independence and order ------------------------------------------------

TYPED_TEST(VsCollection, OneNameInEveryCollectionMakesIndependentMembers) {
    using C = TypeParam;
    VS& vs = *this->vs;
    std::vector<Qor::Entity const*> members;
    // Plain pointers suffice, as the collections keep the members alive.
    forEachCollection([&]<class D>() { members.push_back(D::is(vs, Qor::Name("shared"), D::ownType).ptr()); });
    // Sorted because std::unique compares neighbours only; it returns the end when all five
    // addresses differ.
    std::sort(members.begin(), members.end());
    EXPECT_EQ(std::unique(members.begin(), members.end()), members.end());

    EXPECT_TRUE(C::del(vs, Qor::Name("shared")));
    forEachCollection([&]<class D>() {
        SCOPED_TRACE(D::label);
        auto m = D::find(vs, Qor::Name("shared"));
        // The deletion must affect the collection under test alone; the other four keep their
        // member, its parent and its attribute id.
        if constexpr (std::is_same_v<C, D>) {
            EXPECT_FALSE(m);
        } else {
            ASSERT_TRUE(m);
            EXPECT_EQ(m->parent().ptr(), &vs);
            EXPECT_EQ(m->parentAttrId(), D::id);
            EXPECT_EQ(D::map(vs).memberCount(), 1u);
        }
    });
}

TYPED_TEST(VsCollection, IterationOrderIsByBitReversedHashThenNameAcrossGrowth) {
    using C = TypeParam;
    auto const& [tieA, tieB] = collidingNames();
    ASSERT_EQ(Qor::Name(tieA).hash(), Qor::Name(tieB).hash());
    // Inserted in an order unrelated to the iteration order, the tie's later
    // name first.
    std::vector<std::string> names{tieB, tieA};
    // 7919 leaves 119 when divided by 300, and 119 shares no factor with 300, so the numbers 0 to
    // 299 each come up once: m0, m119, m238, m57 and so on. A repeat would make the creation
    // throw.
    for (int i = 0; i < 300; ++i) names.push_back("m" + std::to_string((i * 7919) % 300));

    std::uint32_t const initialBuckets = C::map(*this->vs).bucketCount();
    std::vector<std::string> inserted;
    // Ascending, and the last entry equals the number of names, so next does not pass the end of
    // the array before the loop is over. The check at 2 sees the colliding pair alone.
    std::size_t const checkpoints[] = {1, 2, 3, 9, 40, 130, names.size()};
    std::size_t next = 0;
    for (auto const& n : names) {
        C::create(*this->vs, Qor::Name(n), C::ownType);
        inserted.push_back(n);
        if (inserted.size() == checkpoints[next]) {
            SCOPED_TRACE(::testing::Message() << inserted.size() << " members");
            EXPECT_EQ(walk<C>(*this->vs), inIterationOrder(inserted));
            ++next;
        }
    }
    // Confirms that the map did grow; otherwise the checks above would say nothing about growth.
    EXPECT_GT(C::map(*this->vs).bucketCount(), initialBuckets);

    std::vector<std::string> kept;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Index 0 is tieB, so this also deletes one of two names with equal hashes and expects the
        // other to stay.
        if (i % 3 == 0) C::del(*this->vs, Qor::Name(names[i]));
        else kept.push_back(names[i]);
    }
    EXPECT_EQ(walk<C>(*this->vs), inIterationOrder(kept));
}

// ---- Destruction of VS -----------------------------------------------------

struct Filled {
    // Each collection gets its own names, and one name they all share.
    std::vector<std::vector<std::string>> names;
    VS::Ptr vs;
    Qor::Ptr<Recorder> first, second;
};

Filled filledVs() {
    Filled f;
    f.vs = Qor::newCounted<VS>(Qor::Name("vs"));
    int k = 0;
    forEachCollection([&]<class C>() {
        // The collections get 4, 5, 6, 7 and 8 names of their own, such as Clusters0. The
        // differing sizes and labels make a mixed-up group visible.
        std::vector<std::string> names = numbered(C::label, 4 + k++);
        names.push_back("shared");
        for (auto const& n : names) C::create(*f.vs, Qor::Name(n), C::ownType);
        f.names.push_back(names);
    });
    // Weak, so that releasing the test's reference destroys the VS.
    f.first = listenTo(f.vs);
    f.second = listenTo(f.vs);
    f.first->isWeakReferenceIs(true);
    f.second->isWeakReferenceIs(true);
    return f;
}

TEST(VsDestruction, RemovesMembersCollectionByCollectionThenUnlinksTheObserversSilently) {
    // The inner block releases everything before the count is compared again at the end.
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    {
        Filled f = filledVs();
        // Keeps one member alive beyond its VS, to show that it loses its parent instead of
        // pointing to a dead one.
        Qor::Ptr<Cluster> held = f.vs->cluster(Qor::Name("shared"));
        std::vector<Heard> expected;
        int k = 0;
        forEachCollection([&]<class C>() {
            auto group = heardAs(C::id, inIterationOrder(f.names[k++]));
            expected.insert(expected.end(), group.begin(), group.end());
        });

        // The only counted reference to the VS, since the observers are weak, so the destructor
        // runs inside this assignment.
        f.vs = nullptr;
        EXPECT_EQ(f.first->heard, expected);
        EXPECT_EQ(f.second->heard, expected);
        EXPECT_EQ(f.first->notifier(), nullptr);
        EXPECT_EQ(f.second->notifier(), nullptr);
        ASSERT_TRUE(held);
        EXPECT_FALSE(held->parent());
    }
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
}

// Members that an observer adds where no later pass removes them are released
// with their maps, and must not keep the dead VS as their parent.
TEST(VsDestruction, MembersAddedBehindThePassesEndWithoutParent) {
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    {
        Filled f = filledVs();
        // Plain, because a counted pointer in the action would stop the VS from being destroyed.
        VS* const raw = f.vs.ptr();
        // These references keep the late members alive, so that their parents can be examined
        // after the VS is gone.
        Qor::Ptr<Cluster> lateCluster;
        Qor::Ptr<NetworkScope> lateScope;
        Qor::Ptr<VxlanSegment> behind;
        Qor::Ptr<VniRange> ahead;
        std::string const lastSegment = inIterationOrder(f.names.back()).back();
        std::string behindName;
        for (int i = 0; behindName.empty(); ++i) {
            // Searched in advance, since the action needs a name that sorts before the last
            // segment and is thus already passed when that segment is removed.
            std::string const candidate = "behind" + std::to_string(i);
            if (positionOf(candidate) < positionOf(lastSegment)) behindName = candidate;
        }
        f.first->action = [&](Qor::AttributeId id, Qor::Name const& n) {
            // Ahead of its collection's pass: that pass removes it.
            if (id == 258 && !ahead) ahead = raw->newVniRange(Qor::Name("ahead"), vniRangeType);
            if (id == 261 && !lateScope) {
                // The passes over clusters and network scopes are over once VNI ranges are being
                // removed, so both additions stay behind. The cluster is created silently, while
                // the find-or-create of the scope is announced. The check on lateScope lets this
                // happen once only.
                lateCluster = raw->newCluster(Qor::Name("late"), clusterType);
                lateScope = raw->networkScopeIs(Qor::Name("late"), networkScopeType);
            }
            // Anything before the last place of the segments' pass stays.
            if (id == 262 && n.str() == lastSegment)
                behind = raw->newVxlanSegment(Qor::Name(behindName), vxlanSegmentType);
        };

        f.vs = nullptr;
        for (Qor::Entity* m : std::initializer_list<Qor::Entity*>{lateCluster.ptr(), lateScope.ptr(), behind.ptr(),
                                                                  ahead.ptr()}) {
            // A null pointer would mean that its branch of the action never ran.
            ASSERT_NE(m, nullptr);
            EXPECT_FALSE(m->parent());
        }
        auto heardOnce = [&](Heard const& h) {
            return std::count(f.first->heard.begin(), f.first->heard.end(), h) == 1;
        };
        // Created without a notification, so the one event with this name is its removal by the
        // pass over the VNI ranges.
        EXPECT_TRUE(heardOnce({261, "ahead"}));
        // The find-or-create was heard as it came; nothing is heard of the
        // members left behind.
        EXPECT_TRUE(heardOnce({260, "late"}));
        EXPECT_FALSE(heardOnce({258, "late"}));
        EXPECT_FALSE(heardOnce({262, behindName}));
    }
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
}

}  // namespace
