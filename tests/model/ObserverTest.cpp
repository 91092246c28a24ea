// The observer classes: how an observer enters and leaves its notifier's list
// (head for attribute-log adapters, tail for the rest), the counts it holds on
// its notifier, its name, and the hooks the library never calls.

#include <gtest/gtest.h>

#include "EntityTypes.h"
#include "Support.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"
#include "Qor/Testing.h"
#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace {

using namespace RuzizuVE;

using ::testing::Types;
using testsupport::AllEntityTypes;

using testsupport::forEachType;
using testsupport::typeLabel;

// Builds an entity of the given type with one count, held by the returned pointer, so reference
// checks start from 1. Types derived from VsDataModel take a data type as a second constructor
// argument; the constexpr branch keeps the unsuitable call from being compiled for a given T.
template <class T>
Qor::Ptr<T> make(char const* name = "e") {
    if constexpr (std::is_base_of_v<VsDataModel, T>) {
        return Qor::newCounted<T>(Qor::Name(name), unknownVsDataType);
    } else {
        return Qor::newCounted<T>(Qor::Name(name));
    }
}

// What an observer may serve.  Only an attribute-log adapter, judged by its
// dynamic type, puts the observer at the head of the list.
class DerivedAdapter : public Qor::Entity::QorNboAttrLogSa {};

// The kinds of reactor an observer can report. The first five differ in the object returned by
// qorReactor(). With selfClaimed that object is null and the observer's own isStreamAdapter()
// returns true, which shows that such a claim does not earn a place at the head.
enum class Reactor { none, plainEntity, streamAdapterOnly, attrLogAdapter, derivedAdapter, selfClaimed };
// The linking test loops over this array, so an enumerator added above is tested only once it is
// listed here as well.
Reactor const allReactors[] = {Reactor::none,           Reactor::plainEntity,
                               Reactor::streamAdapterOnly, Reactor::attrLogAdapter,
                               Reactor::derivedAdapter,  Reactor::selfClaimed};

// Text for failure traces. The overload for Op further down serves the state test in the same way.
char const* label(Reactor r) {
    switch (r) {
    case Reactor::none: return "no reactor";
    case Reactor::plainEntity: return "plain entity";
    case Reactor::streamAdapterOnly: return "stream adapter that is no attribute-log adapter";
    case Reactor::attrLogAdapter: return "attribute-log adapter";
    case Reactor::derivedAdapter: return "class derived from the attribute-log adapter";
    case Reactor::selfClaimed: return "observer claiming to be a stream adapter itself";
    }
    // Reached only for a value outside the enumerators; it gives every path a return value.
    return "?";
}

// The expected placement rule, kept in one place for the tests that try several reactors. The
// class derived from the adapter counts as an adapter; a stream adapter of another kind and an
// observer with a mere claim go to the tail.
bool linksAtHead(Reactor r) { return r == Reactor::attrLogAdapter || r == Reactor::derivedAdapter; }

// Creates a new reactor on each call, so no two watchers share one through this function.
// Reactor::none and Reactor::selfClaimed both fall to the default and yield null.
Qor::Ptr<Qor::PtrInterface const> reactorOf(Reactor r) {
    switch (r) {
    case Reactor::plainEntity: return Qor::newCounted<Qor::Entity>(Qor::Name("reactor"));
    case Reactor::streamAdapterOnly: return Qor::newCounted<Qor::StreamAdapter>();
    case Reactor::attrLogAdapter: return Qor::newCounted<Qor::Entity::QorNboAttrLogSa>();
    case Reactor::derivedAdapter: return Qor::newCounted<DerivedAdapter>();
    default: return nullptr;
    }
}

// An observer of family N serving the reactor it was built with, as the
// library's adapters' observers do from their construction on.
template <class N>
class Watcher : public N {
public:
    // Both arguments have defaults, so a watcher built without any serves no reactor and makes no
    // claim, which places it at the tail.
    explicit Watcher(Qor::Ptr<Qor::PtrInterface const> reactor = nullptr, bool claimsAdapter = false)
        : reactor_(std::move(reactor)), claimsAdapter_(claimsAdapter) {}
    // Returns a counted copy, so the reactor's count rises while a caller holds the result and
    // falls back when that goes. The linking test relies on this when it compares the count before
    // and after.
    Qor::Ptr<Qor::PtrInterface const> qorReactor() const override { return reactor_; }
    bool isStreamAdapter() const override { return claimsAdapter_; }
    // Swaps the stored reactor and does nothing else: the list is not touched, so an observer that
    // is already linked stays where it is until it is linked again.
    void reactorIs(Qor::Ptr<Qor::PtrInterface const> r) { reactor_ = std::move(r); }

private:
    Qor::Ptr<Qor::PtrInterface const> reactor_;
    bool claimsAdapter_;
};

// The watcher type built on T's own observer class. Plain and adapter watchers of one T have the
// same C++ type, which lets tests put them in one array or loop and vary the reactor at run time.
template <class T>
using WatcherOf = Watcher<typename T::Notifiee>;

// The new watcher is neither registered nor attached. It holds the reactor by itself once this
// returns, so the reactor lives as long as the watcher keeps it.
template <class T>
Qor::Ptr<WatcherOf<T>> watcher(Reactor r = Reactor::none) {
    return Qor::newCounted<WatcherOf<T>>(reactorOf(r), r == Reactor::selfClaimed);
}

template <class T>
Qor::Ptr<WatcherOf<T>> adapterWatcher() {
    return watcher<T>(Reactor::attrLogAdapter);
}

// Sets the flag first, so the observer is linked during notifierIs and not before. A counted
// observer also adds one reference to the entity here, which the counts expected by later tests
// include.
template <class O, class E>
void attach(O const& observer, E const& entity) {
    observer->isRegisteredNotifieeIs(true);
    observer->notifierIs(entity);
}

// The node type is taken from what head() returns, so it is the base class that the list really
// links. Observers of different record types in one list can then be compared through the same
// pointer type.
template <class E>
using ListNode = std::remove_pointer_t<decltype(std::declval<E const&>().qorNotifieeList().head())>;

// The list holds exactly these observers in this order, with head, tail and
// count to match.
template <class E, class... O>
void expectList(E const& entity, O const&... observers) {
    using N = ListNode<E>;
    // Converting to the node type first makes the comparison one between addresses of the same
    // base class, whatever the observers' own types are.
    std::vector<N const*> const expected{static_cast<N const*>(observers.ptr())...};
    auto const& list = entity.qorNotifieeList();
    std::vector<N const*> actual;
    // The walk is bounded so that a list linked into a cycle fails the comparison instead of
    // looping forever. With two observers expected it gathers at most four nodes, enough to show
    // that there are too many.
    for (N const* p = list.head(); p && actual.size() <= expected.size() + 1; p = p->qorListLink_)
        actual.push_back(p);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(list.count(), expected.size());
    // An empty list must have a null tail. The tail is checked apart from the walk, because a
    // stale tail would not show until the next observer is appended.
    EXPECT_EQ(list.tail(), expected.empty() ? nullptr : expected.back());
}

// ---- Linking ---------------------------------------------------------------

template <class T>
void checkFlagAndNotifierInEitherOrder() {
    // Six reactors times two orders. In each round one setter alone must leave the list as it was,
    // and the second one must link the observer.
    for (Reactor r : allReactors) {
        for (bool flagFirst : {true, false}) {
            SCOPED_TRACE(::testing::Message() << typeLabel<T>() << ", " << label(r)
                                              << (flagFirst ? ", flag first" : ", notifier first"));
            auto e = make<T>();
            // With another observer already linked, head and tail are different places; in an
            // empty list both would give the same result.
            auto bystander = watcher<T>();
            attach(bystander, e);
            auto const reactor = reactorOf(r);
            auto o = Qor::newCounted<WatcherOf<T>>(reactor, r == Reactor::selfClaimed);
            // Taken after the watcher is built, so it covers the local pointer and the watcher's
            // own. A count above it after linking would mean that the notifier or its list had
            // kept the reactor.
            std::uint32_t const reactorRefs = reactor ? reactor->references() : 0;
            std::uint32_t const version = e->qorNotifieeList().version();

            // The first half of the pair. With the flag alone there is no list to join yet; with
            // the notifier alone the entity is known but the observer stays out of its list.
            if (flagFirst) {
                o->isRegisteredNotifieeIs(true);
                EXPECT_TRUE(o->isRegistered());
                EXPECT_EQ(o->notifier(), nullptr);
            } else {
                o->notifierIs(e);
                EXPECT_FALSE(o->isRegistered());
                EXPECT_EQ(o->notifier(), e.ptr());
            }
            expectList(*e, bystander);
            EXPECT_EQ(e->qorNotifieeList().version(), version);

            if (flagFirst) o->notifierIs(e);
            else o->isRegisteredNotifieeIs(true);
            if (linksAtHead(r)) expectList(*e, o, bystander);
            else expectList(*e, bystander, o);
            // One link raises the version by exactly one. Since it was still unchanged after the
            // first setter, the whole change belongs to the second.
            EXPECT_EQ(e->qorNotifieeList().version(), version + 1);
            // The reactor is asked, not kept.
            if (reactor) {
                EXPECT_EQ(reactor->references(), reactorRefs);
            }
        }
    }
}

TEST(ObserverLinking, FlagAndNotifierLinkInEitherOrder) {
    forEachType(Types<SessionStatus, SoapStatus, Cluster, VS>{},
                []<class T>() { checkFlagAndNotifierInEitherOrder<T>(); });
}

TEST(ObserverLinking, SettingTheFlagToItsValueChangesNothing) {
    struct Case {
        char const* state;
        bool notifier;
        bool registered;
    };
    // The four combinations of having a notifier and being registered. Only the first one puts the
    // observer in the list.
    Case const cases[] = {
        {"linked", true, true},
        {"notifier, not registered", true, false},
        {"registered, no notifier", false, true},
        {"new observer", false, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.state);
        auto e = make<ViConfig>();
        auto a = watcher<ViConfig>();
        attach(a, e);
        auto o = adapterWatcher<ViConfig>();
        if (c.registered) o->isRegisteredNotifieeIs(true);
        if (c.notifier) o->notifierIs(e);
        auto const& list = e->qorNotifieeList();
        std::uint32_t const version = list.version();
        std::uint32_t const refs = e->references();

        // Writing the present value repeatedly must neither link the observer again nor take
        // another count, so version and references are compared with those from before the loop.
        for (int i = 0; i < 3; ++i) o->isRegisteredNotifieeIs(c.registered);

        EXPECT_EQ(o->isRegistered(), c.registered);
        EXPECT_EQ(list.version(), version);
        EXPECT_EQ(e->references(), refs);
        if (c.notifier && c.registered) expectList(*e, o, a);
        else expectList(*e, a);
        // Linked once only: one unregistration takes it out for good.
        o->isRegisteredNotifieeIs(false);
        expectList(*e, a);
    }
}

TEST(ObserverLinking, AdaptersStandFirstLastLinkedFirst) {
    auto e = make<SessionStatus>();
    auto a = watcher<SessionStatus>();
    auto s1 = adapterWatcher<SessionStatus>();
    auto b = watcher<SessionStatus>();
    auto s2 = adapterWatcher<SessionStatus>();
    // The loop goes over pointers to the handles, so no handle is copied. The list grows as a; s1,
    // a; s1, a, b; s2, s1, a, b, and four links give version 4.
    for (auto const* o : {&a, &s1, &b, &s2}) attach(*o, e);
    expectList(*e, s2, s1, a, b);
    EXPECT_EQ(e->qorNotifieeList().version(), 4u);

    auto c = watcher<SessionStatus>();
    auto s3 = watcher<SessionStatus>(Reactor::derivedAdapter);
    attach(c, e);
    attach(s3, e);
    // The plain observer c goes behind b, while s3, whose reactor is of the derived class, goes
    // before s2. Neither disturbs the order of those already there.
    expectList(*e, s3, s2, s1, a, b, c);
}

// The place is chosen when the observer is linked, from the reactor it has then.
TEST(ObserverLinking, PlaceIsChosenWhenLinked) {
    auto e = make<VsConfig>();
    auto a = watcher<VsConfig>();
    auto b = watcher<VsConfig>();
    auto s = adapterWatcher<VsConfig>();
    attach(a, e);
    attach(b, e);
    attach(s, e);
    expectList(*e, s, a, b);

    // The two reactors trade kinds while both observers are linked: b now serves an adapter and s
    // serves nothing. The order must hold until they are linked again.
    b->reactorIs(Qor::newCounted<Qor::Entity::QorNboAttrLogSa>());
    s->reactorIs(nullptr);
    expectList(*e, s, a, b);

    // Starting from s, a, b, taking b out and in gives b, s, a, since b now goes to the head.
    // Doing the same with s gives b, a, s, since s now goes to the tail.
    b->isRegisteredNotifieeIs(false);
    b->isRegisteredNotifieeIs(true);
    s->isRegisteredNotifieeIs(false);
    s->isRegisteredNotifieeIs(true);
    expectList(*e, b, a, s);
}

// ---- Unlinking -------------------------------------------------------------

TEST(ObserverUnlinking, UnregisteringKeepsTheOthersInOrder) {
    // Takes out the first, the middle and the last observer in turn, because these differ in what
    // must be mended: the head, a neighbour's link, or the link and the tail together.
    for (int gone = 0; gone < 3; ++gone) {
        SCOPED_TRACE(::testing::Message() << "unregistering position " << gone);
        auto e = make<VniRange>();
        Qor::Ptr<WatcherOf<VniRange>> o[] = {watcher<VniRange>(), watcher<VniRange>(),
                                             watcher<VniRange>()};
        for (auto const& x : o) attach(x, e);
        std::uint32_t const version = e->qorNotifieeList().version();

        o[gone]->isRegisteredNotifieeIs(false);
        EXPECT_FALSE(o[gone]->isRegistered());
        // Unregistering leaves the notifier set, so registering again needs no new call to
        // notifierIs.
        EXPECT_EQ(o[gone]->notifier(), e.ptr());
        EXPECT_EQ(e->qorNotifieeList().version(), version + 1);
        // Picks the two that remain, in list order. For gone 0 these are positions 1 and 2, for
        // gone 1 they are 0 and 2, and for gone 2 they are 0 and 1.
        auto const& x = o[gone == 0 ? 1 : 0];
        auto const& y = o[gone == 2 ? 1 : 2];
        expectList(*e, x, y);

        // Head and tail still lead to the right ends.
        auto late = watcher<VniRange>();
        auto first = adapterWatcher<VniRange>();
        // Appending goes through the tail and the adapter goes through the head. After the last
        // observer was removed, a tail left pointing at it would lose this new one.
        attach(late, e);
        attach(first, e);
        expectList(*e, first, x, y, late);
    }
}

TEST(ObserverUnlinking, UnregisteringTheOnlyObserverEmptiesTheList) {
    auto e = make<WebServiceStatus>();
    auto o = watcher<WebServiceStatus>();
    attach(o, e);
    o->isRegisteredNotifieeIs(false);
    expectList(*e);
    EXPECT_EQ(e->qorNotifieeList().head(), nullptr);
    // One link and one unlink, so emptying the list does not set the version back.
    EXPECT_EQ(e->qorNotifieeList().version(), 2u);

    auto p = watcher<WebServiceStatus>();
    attach(p, e);
    expectList(*e, p);
    // The sole observer is also the last, so it must link to nothing; a leftover pointer here
    // would lead a walk out of the list.
    EXPECT_EQ(p->qorListLink_, nullptr);
}

// ---- notifierIs ------------------------------------------------------------

TEST(ObserverNotifier, CurrentNotifierAgainChangesNothing) {
    for (bool weak : {false, true}) {
        for (bool registered : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (weak ? "weak" : "counted")
                                              << (registered ? ", registered" : ", unregistered"));
            auto e = make<NetworkScope>();
            auto a = watcher<NetworkScope>();
            attach(a, e);
            auto o = watcher<NetworkScope>();
            // The weak setting is made before the notifier is given, so a weak observer is weak
            // from the moment it gets the entity.
            o->isWeakReferenceIs(weak);
            o->isRegisteredNotifieeIs(registered);
            o->notifierIs(e);
            std::uint32_t const refs = e->references();
            std::uint32_t const version = e->qorNotifieeList().version();

            o->notifierIs(e);
            // The same entity passed through a pointer to its framework base. It must be
            // recognised as the current notifier, with no unlinking and linking again that would
            // raise the version or move the observer.
            o->notifierIs(Qor::Ptr<Qor::Entity const>(e));

            EXPECT_EQ(o->notifier(), e.ptr());
            EXPECT_EQ(e->references(), refs);
            EXPECT_EQ(e->qorNotifieeList().version(), version);
            if (registered) expectList(*e, a, o);
            else expectList(*e, a);
        }
    }
    // Null given to an observer that has no notifier is also a repeat of the current value, and
    // the registered flag survives it.
    auto idle = watcher<NetworkScope>();
    idle->isRegisteredNotifieeIs(true);
    idle->notifierIs(nullptr);
    EXPECT_EQ(idle->notifier(), nullptr);
    EXPECT_TRUE(idle->isRegistered());
}

TEST(ObserverNotifier, NullUnlinksKeepsTheFlagAndALaterNotifierRelinks) {
    // Run for a plain observer and for an adapter, since linking again puts the first at the tail
    // and the second at the head, wherever they stood before.
    for (Reactor r : {Reactor::none, Reactor::attrLogAdapter}) {
        SCOPED_TRACE(label(r));
        auto e = make<Cluster>("c1");
        auto a = watcher<Cluster>();
        auto o = watcher<Cluster>(r);
        auto b = watcher<Cluster>();
        attach(a, e);
        attach(o, e);
        attach(b, e);
        std::uint32_t const refs = e->references();
        std::uint32_t const version = e->qorNotifieeList().version();

        // Drops the notifier but not the registration, so the observer gives back its count and
        // leaves the list, yet stays ready to be linked by the next notifierIs.
        o->notifierIs(nullptr);
        EXPECT_EQ(o->notifier(), nullptr);
        EXPECT_TRUE(o->isRegistered());
        EXPECT_EQ(e->references(), refs - 1);
        EXPECT_EQ(e->qorNotifieeList().version(), version + 1);
        expectList(*e, a, b);

        o->notifierIs(e);
        EXPECT_EQ(e->references(), refs);
        // One step for the unlinking and one for the new link. The plain observer started between
        // a and b and now stands behind both, so its old place is not remembered.
        EXPECT_EQ(e->qorNotifieeList().version(), version + 2);
        if (linksAtHead(r)) expectList(*e, o, a, b);
        else expectList(*e, a, b, o);
    }
}

// A registered observer moved to another entity takes its place there anew.
TEST(ObserverNotifier, MovingChangesLists) {
    for (Reactor r : {Reactor::none, Reactor::attrLogAdapter}) {
        SCOPED_TRACE(label(r));
        auto e1 = make<VxlanSegment>("e1");
        auto e2 = make<VxlanSegment>("e2");
        auto a1 = watcher<VxlanSegment>();
        auto a2 = watcher<VxlanSegment>();
        attach(a1, e1);
        attach(a2, e2);
        auto o = watcher<VxlanSegment>(r);
        attach(o, e1);

        o->notifierIs(e2);
        expectList(*e1, a1);
        if (linksAtHead(r)) expectList(*e2, o, a2);
        else expectList(*e2, a2, o);
        // The first entity is held by the local pointer and a1, the second by its local pointer,
        // a2 and the moved observer. The move thus carries the count along with the link.
        EXPECT_EQ(e1->references(), 2u);
        EXPECT_EQ(e2->references(), 3u);
    }
}

// Given an object outside its root type, an observer behaves as if given null.
template <class T, class F>
void expectForeignActsAsNull(Qor::Ptr<F> const& foreign) {
    auto own = make<T>("own");
    auto o = watcher<T>();
    o->isRegisteredNotifieeIs(true);
    std::uint32_t const foreignRefs = foreign->references();
    o->notifierIs(foreign);
    EXPECT_EQ(o->notifier(), nullptr);

    o->notifierIs(own);
    std::uint32_t const ownRefs = own->references();
    std::uint32_t const version = own->qorNotifieeList().version();
    o->notifierIs(foreign);

    EXPECT_EQ(o->notifier(), nullptr);
    EXPECT_TRUE(o->isRegistered());
    EXPECT_TRUE(o->name().empty());
    // The observer was the only one on its own entity, so the list must now be empty, with one
    // more version step and one count fewer.
    expectList(*own);
    EXPECT_EQ(own->qorNotifieeList().version(), version + 1);
    EXPECT_EQ(own->references(), ownRefs - 1);
    EXPECT_EQ(foreign->references(), foreignRefs);
    // The check compiles only for foreign types that have an observer list, so the template also
    // accepts objects without one. A version of 0 shows that the observer was never linked there,
    // not even for a moment.
    if constexpr (requires { foreign->qorNotifieeList(); }) {
        EXPECT_EQ(foreign->qorNotifieeList().count(), 0u);
        EXPECT_EQ(foreign->qorNotifieeList().version(), 0u);
    }
}

TEST(ObserverNotifier, EntityOfAnotherRootTypeActsAsNull) {
    struct Case {
        char const* what;
        std::function<void()> check;
    };
    // Each entry instantiates the helper with other types, so the calls are wrapped in
    // std::function to fit one table. VS and VsConfig appear in both directions, because refusing
    // one way does not prove the other.
    Case const cases[] = {
        {"VS observer, VsConfig", [] { expectForeignActsAsNull<VS>(make<VsConfig>()); }},
        {"VsConfig observer, VS", [] { expectForeignActsAsNull<VsConfig>(make<VS>()); }},
        {"ViConfig observer, VsConfig", [] { expectForeignActsAsNull<ViConfig>(make<VsConfig>()); }},
        {"WebServiceStatus observer, SessionStatus",
         [] { expectForeignActsAsNull<WebServiceStatus>(make<SessionStatus>()); }},
        {"SoapStatus observer, Cluster", [] { expectForeignActsAsNull<SoapStatus>(make<Cluster>()); }},
        {"Cluster observer, RestStatus", [] { expectForeignActsAsNull<Cluster>(make<RestStatus>()); }},
        {"SessionStatus observer, framework entity",
         [] { expectForeignActsAsNull<SessionStatus>(make<Qor::Entity>()); }},
        {"VniRange observer, attribute-log adapter",
         [] {
             expectForeignActsAsNull<VniRange>(Qor::newCounted<Qor::Entity::QorNboAttrLogSa>());
         }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
    }
}

// Counts the attributes common to records apart from the cluster's own two, so that a test can
// tell which group reached it.
class ClusterListener : public Cluster::Notifiee {
public:
    void onIsNondestructing() override { ++shared; }
    void onDisplayName() override { ++shared; }
    void onDesc() override { ++shared; }
    void onRevision() override { ++shared; }
    void onDvs() override { ++own; }
    void onDatacenter() override { ++own; }
    int shared = 0;
    int own = 0;
};

// Hears the range's own attributes and serves as the control: it shows that those changes did send
// notifications while the cluster listener stayed silent.
class VniRangeListener : public VniRange::Notifiee {
public:
    void onBegin() override { ++own; }
    void onEnd() override { ++own; }
    int own = 0;
};

// A record's observer accepts any record: it hears the attributes that all
// records share, and none of another record type's own.
TEST(ObserverNotifier, RecordObserverWatchesAnotherRecordType) {
    auto range = make<VniRange>("r");
    auto cluster = Qor::newCounted<ClusterListener>();
    auto control = Qor::newCounted<VniRangeListener>();
    attach(cluster, range);
    attach(control, range);
    // Both are linked in one list in the order of attachment, although their observer classes
    // belong to different record types.
    expectList(*range, cluster, control);
    EXPECT_EQ(cluster->notifier(), range.ptr());

    range->revisionIs(3);
    range->displayNameIs("d");
    range->descIs("x");
    range->isNondestructingIs(true);
    range->isNondestructingIs(false);
    range->beginIs(5);
    range->endIs(9);

    // Revision, display name and description give one call each and the flag's two changes give
    // two, which makes five. The begin and end changes reach only the range's listener.
    EXPECT_EQ(cluster->shared, 5);
    EXPECT_EQ(cluster->own, 0);
    EXPECT_EQ(control->own, 2);
}

// ---- States ----------------------------------------------------------------

enum class Op { registerOn, registerOff, toFirst, toSecond, toNull };
// The state test reads a sequence number as base-5 digits that index this array, so its size must
// match the 5 used there.
Op const allOps[] = {Op::registerOn, Op::registerOff, Op::toFirst, Op::toSecond, Op::toNull};

char const* label(Op op) {
    switch (op) {
    case Op::registerOn: return "register";
    case Op::registerOff: return "unregister";
    case Op::toFirst: return "notifier E1";
    case Op::toSecond: return "notifier E2";
    case Op::toNull: return "notifier null";
    }
    return "?";
}

// Every sequence of four operations, from a new observer: after each step the
// observer is in a list exactly when it has that notifier and is registered,
// in its place, and a counted observer holds one count on its notifier only.
TEST(ObserverState, LinkedExactlyWhenItHasANotifierAndIsRegistered) {
    // Five operations in four steps make 5 * 5 * 5 * 5 = 625 sequences, run for weak and counted
    // observers and for two reactors, 2500 in all.
    constexpr int steps = 4;
    int sequences = 1;
    for (int i = 0; i < steps; ++i) sequences *= 5;
    for (bool weak : {false, true}) {
        for (Reactor r : {Reactor::none, Reactor::attrLogAdapter}) {
            auto e1 = make<VsConfig>("e1");
            auto e2 = make<VsConfig>("e2");
            auto b1 = watcher<VsConfig>();
            auto b2 = watcher<VsConfig>();
            attach(b1, e1);
            attach(b2, e2);
            // Taken after the bystanders are attached, so their counts are included and any
            // difference later is due to the observer under test.
            std::uint32_t const base1 = e1->references();
            std::uint32_t const base2 = e2->references();

            for (int s = 0; s < sequences; ++s) {
                // Collects the operations done so far, so a failure names the path that led to it
                // and not just a sequence number.
                std::string trail = std::string(weak ? "weak" : "counted") + ", " + label(r) + ":";
                {
                    // A new observer for each sequence, in a block of its own, so it is destroyed
                    // before the checks that follow the block.
                    auto o = watcher<VsConfig>(r);
                    o->isWeakReferenceIs(weak);
                    bool registered = false;
                    VsConfig const* notifier = nullptr;
                    // Takes the lowest base-5 digit first. For s = 7 the digits are 2, 1, 0, 0:
                    // notifier E1, unregister, register, register. The observer is linked at the
                    // third step and the fourth changes nothing.
                    for (int i = 0, code = s; i < steps; ++i, code /= 5) {
                        Op const op = allOps[code % 5];
                        trail += std::string(" ") + label(op) + ";";
                        // Each case updates the simple model, a flag and a pointer, next to the
                        // real call. The checks below compare the observer with this model, not
                        // with a state worked out by hand.
                        switch (op) {
                        case Op::registerOn: registered = true; o->isRegisteredNotifieeIs(true); break;
                        case Op::registerOff: registered = false; o->isRegisteredNotifieeIs(false); break;
                        case Op::toFirst: notifier = e1.ptr(); o->notifierIs(e1); break;
                        case Op::toSecond: notifier = e2.ptr(); o->notifierIs(e2); break;
                        case Op::toNull: notifier = nullptr; o->notifierIs(nullptr); break;
                        }
                        SCOPED_TRACE(trail);
                        ASSERT_EQ(o->notifier(), notifier);
                        ASSERT_EQ(o->isRegistered(), registered);
                        // Both entities are checked after each step, so a link or a count left
                        // behind on the previous notifier is caught as well as one missing on the
                        // current notifier.
                        for (auto const* pair : {&e1, &e2}) {
                            auto const& e = *pair;
                            auto const& b = pair == &e1 ? b1 : b2;
                            bool const mine = notifier == e.ptr();
                            std::uint32_t const base = pair == &e1 ? base1 : base2;
                            // The count follows the notifier alone: a counted observer holds its
                            // one reference even while unregistered, and a weak one holds none
                            // even while linked.
                            ASSERT_EQ(e->references(), base + (mine && !weak ? 1u : 0u));
                            if (!(mine && registered)) {
                                expectList(*e, b);
                            } else if (linksAtHead(r)) {
                                expectList(*e, o, b);
                            } else {
                                expectList(*e, b, o);
                            }
                            // The list helper uses non-fatal expectations in a function of its
                            // own, so a failure there does not end the test. Returning here
                            // reports the first broken sequence without repeating it for those
                            // that follow.
                            if (::testing::Test::HasFailure()) return;
                        }
                    }
                }
                SCOPED_TRACE(trail + " destroyed");
                // Whatever state the sequence ended in, destruction must bring both entities back
                // to the starting state, which the next sequence relies on too.
                expectList(*e1, b1);
                expectList(*e2, b2);
                ASSERT_EQ(e1->references(), base1);
                ASSERT_EQ(e2->references(), base2);
            }
        }
    }
}

// ---- Counted references on the notifier -----------------------------------

TEST(ObserverReferences, WeakObserverHoldsNoCountAnywhere) {
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "registered" : "unregistered");
        auto e1 = make<VS>("e1");
        auto e2 = make<VS>("e2");
        auto o = watcher<VS>();
        o->isWeakReferenceIs(true);
        o->isRegisteredNotifieeIs(registered);
        o->notifierIs(e1);
        // The local pointer is the only holder, so the count stays at 1 through attaching, moving
        // and destroying the observer, whether or not it is in a list.
        EXPECT_EQ(e1->references(), 1u);
        o->notifierIs(e2);
        EXPECT_EQ(e1->references(), 1u);
        EXPECT_EQ(e2->references(), 1u);
        EXPECT_EQ(e2->qorNotifieeList().count(), registered ? 1u : 0u);
        o = nullptr;
        EXPECT_EQ(e1->references(), 1u);
        EXPECT_EQ(e2->references(), 1u);
        // The weak observer was destroyed before the entity, so it must have taken itself out of
        // the list; otherwise the entity would still point at it.
        expectList(*e1);
        expectList(*e2);
    }
}

TEST(ObserverReferences, CountedObserverHoldsOneOnItsCurrentNotifierOnly) {
    auto e1 = make<SessionStatus>("e1");
    auto e2 = make<SessionStatus>("e2");
    auto o = watcher<SessionStatus>();
    attach(o, e1);
    EXPECT_EQ(e1->references(), 2u);
    o->notifierIs(e2);
    EXPECT_EQ(e1->references(), 1u);
    EXPECT_EQ(e2->references(), 2u);
    // Null gives the count back, and the same entity given again takes a new one, so the final
    // destruction has exactly one to release.
    o->notifierIs(nullptr);
    EXPECT_EQ(e2->references(), 1u);
    o->notifierIs(e2);
    EXPECT_EQ(e2->references(), 2u);
    o = nullptr;
    EXPECT_EQ(e1->references(), 1u);
    EXPECT_EQ(e2->references(), 1u);
}

// The order in which the library's adapters set up their observers.
TEST(ObserverReferences, AdapterSetupLeavesNoCountOnTheEntity) {
    auto e = make<MulticastAddrRange>();
    auto plain = watcher<MulticastAddrRange>();
    attach(plain, e);
    auto o = adapterWatcher<MulticastAddrRange>();
    o->isRegisteredNotifieeIs(true);
    o->notifierIs(e);
    // Turning weak after the notifier is set gives back the count taken by the line above: the
    // entity goes from 3 references to 2, its local pointer and the plain observer. The link and
    // its place stay as they were.
    o->isWeakReferenceIs(true);
    EXPECT_EQ(e->references(), 2u);
    expectList(*e, o, plain);
    o = nullptr;
    EXPECT_EQ(e->references(), 2u);
    expectList(*e, plain);
}

// An observer holding the entity's last count leaves its list before that
// count goes, whichever way it lets go.
TEST(ObserverReferences, LastHolderLeavesTheListBeforeTheEntityGoes) {
    // letGo receives the test's own handle by reference, so the last case can destroy the observer
    // by clearing it. otherRefs is 2 where the other entity becomes the notifier and gains a
    // count, else 1.
    struct Case {
        char const* how;
        std::function<void(Qor::Ptr<WatcherOf<RestStatus>>&, Qor::Ptr<RestStatus> const&)> letGo;
        std::uint32_t otherRefs;
    };
    Case const cases[] = {
        {"notifier null", [](auto& o, auto const&) { o->notifierIs(nullptr); }, 1},
        {"another notifier", [](auto& o, auto const& other) { o->notifierIs(other); }, 2},
        {"destroyed", [](auto& o, auto const&) { o = nullptr; }, 1},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.how);
        auto other = make<RestStatus>("other");
        auto e = make<RestStatus>("e");
        // This weak observer is the probe. It does not keep the entity alive, and its notifier
        // turns null when the entity goes, which is how the test learns of it.
        auto weakOne = watcher<RestStatus>();
        weakOne->isWeakReferenceIs(true);
        attach(weakOne, e);
        auto o = watcher<RestStatus>();
        attach(o, e);
        // Leaves the counted observer as the entity's last holder. The assertion below confirms
        // that the entity is still there, so the later null can come only from letGo.
        e = nullptr;
        ASSERT_NE(weakOne->notifier(), nullptr);

        c.letGo(o, other);

        EXPECT_EQ(weakOne->notifier(), nullptr);
        EXPECT_EQ(other->references(), c.otherRefs);
    }
}

// ---- Destruction -----------------------------------------------------------

TEST(ObserverDestruction, RegisteredObserverLeavesTheListUnregisteredOneLeavesItAlone) {
    for (bool weak : {false, true}) {
        SCOPED_TRACE(weak ? "weak" : "counted");
        auto e = make<ViConfig>();
        auto a = watcher<ViConfig>();
        auto o = watcher<ViConfig>();
        auto b = watcher<ViConfig>();
        auto idle = watcher<ViConfig>();
        // Two observers that are in no list: idle has a notifier but is not registered, loose is
        // registered but has no notifier. Destroying them must leave list and version alone.
        auto loose = watcher<ViConfig>();
        for (auto* x : {&a, &o, &b, &idle}) (*x)->isWeakReferenceIs(weak);
        attach(a, e);
        attach(o, e);
        attach(b, e);
        idle->notifierIs(e);
        loose->isRegisteredNotifieeIs(true);
        auto const& list = e->qorNotifieeList();
        std::uint32_t refs = e->references();
        std::uint32_t version = list.version();

        o = nullptr;
        expectList(*e, a, b);
        EXPECT_EQ(list.version(), ++version);
        // Counted, the entity starts with 5 references, its local pointer and four observers, and
        // drops to 4 here and to 3 after idle goes. The decrement sits in the branch for counted
        // observers, so the weak run expects an unchanged 1.
        EXPECT_EQ(e->references(), weak ? refs : --refs);

        idle = nullptr;
        loose = nullptr;
        expectList(*e, a, b);
        EXPECT_EQ(list.version(), version);
        EXPECT_EQ(e->references(), weak ? refs : --refs);

        // Removes the tail by destruction. The observer added next must follow a, which needs the
        // tail to have moved back to it.
        b = nullptr;
        expectList(*e, a);
        auto c = watcher<ViConfig>();
        attach(c, e);
        expectList(*e, a, c);
    }
}

// ---- name() ----------------------------------------------------------------

TEST(ObserverName, EmptyWithoutNotifierElseTheNotifiersName) {
    // Uses the plain observer class of each entity type, not the watcher, so the defaults checked
    // first are the library's own: no notifier, not registered, counted and not linked.
    forEachType(AllEntityTypes{}, []<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto o = Qor::newCounted<typename T::Notifiee>();
        EXPECT_TRUE(o->name().empty());
        EXPECT_EQ(o->notifier(), nullptr);
        EXPECT_FALSE(o->isRegistered());
        EXPECT_FALSE(o->isWeakReference());
        EXPECT_EQ(o->qorListLink_, nullptr);

        auto e = make<T>("watched");
        // The observer is never registered here, so its name comes from having a notifier and does
        // not depend on being in a list. Asking for it must leave no extra count on the entity.
        o->notifierIs(e);
        std::uint32_t const refs = e->references();
        EXPECT_EQ(o->name(), Qor::Name("watched"));
        EXPECT_EQ(e->references(), refs);
        o->notifierIs(nullptr);
        EXPECT_TRUE(o->name().empty());
    });
    auto unnamed = make<SessionStatus>("");
    auto o = watcher<SessionStatus>();
    o->notifierIs(unnamed);
    EXPECT_TRUE(o->name().empty());
}

// ---- Hooks the library never calls ------------------------------------------

// Each keyed hook counts in `keyed`; the immediate and whole-collection hooks
// in `silent`.
class ScopeCollectionListener : public NetworkScope::Notifiee {
public:
    void onCluster(Qor::String8) override { ++keyed; }
    void onClusterqorImmediate() override { ++silent; }
    void onCluster() override { ++silent; }
    void onIsNondestructing() override { ++heard; }
    int keyed = 0;
    int silent = 0;
    int heard = 0;
};

// The same three counters for a collection that is also keyed by String8 but belongs to another
// record type.
class SegmentCollectionListener : public VxlanSegment::Notifiee {
public:
    void onDvsPortGroup(Qor::String8) override { ++keyed; }
    void onDvsPortGroupqorImmediate() override { ++silent; }
    void onDvsPortGroup() override { ++silent; }
    void onIsNondestructing() override { ++heard; }
    int keyed = 0;
    int silent = 0;
    int heard = 0;
};

// Five collections keyed by Name feed the same counters, so the test can check them with one total
// instead of one figure per collection.
class VsCollectionListener : public VS::Notifiee {
public:
    void onCluster(Qor::Name) override { ++keyed; }
    void onMulticastAddrRange(Qor::Name) override { ++keyed; }
    void onNetworkScope(Qor::Name) override { ++keyed; }
    void onVniRange(Qor::Name) override { ++keyed; }
    void onVxlanSegment(Qor::Name) override { ++keyed; }
    void onClusterqorImmediate() override { ++silent; }
    void onCluster() override { ++silent; }
    void onMulticastAddrRangeqorImmediate() override { ++silent; }
    void onMulticastAddrRange() override { ++silent; }
    void onNetworkScopeqorImmediate() override { ++silent; }
    void onNetworkScope() override { ++silent; }
    void onVniRangeqorImmediate() override { ++silent; }
    void onVniRange() override { ++silent; }
    void onVxlanSegmentqorImmediate() override { ++silent; }
    void onVxlanSegment() override { ++silent; }
    void onIsNondestructing() override { ++heard; }
    int keyed = 0;
    int silent = 0;
    int heard = 0;
};

// Changes the flag away and back, which gives two notifications and leaves it false. These are the
// two that the listeners count in `heard`.
template <class E>
void changeShared(E& e) {
    e.isNondestructingIs(true);
    e.isNondestructingIs(false);
    e.zeroReferencesIs(false);
}

// Adds the attributes that records have in common. The test uses it for the two record types and
// calls changeShared alone for VS.
template <class E>
void changeRecord(E& e) {
    changeShared(e);
    e.displayNameIs("d");
    e.descIs("x");
    e.revisionIs(4);
}

// Every keyed operation that notifies, once each: set or find-or-create,
// change, notify, delete through an iterator, by key, and delete-all of two.
#define CHANGE_KEYED(e, x, X, key, value, other)                                                  \
    do {                                                                                          \
        (e).x##Is(key("a"), value);                                                               \
        (e).x##Is(key("a"), other);                                                               \
        (e).x##Notify(key("a"));                                                                  \
        auto it = (e).x##Iterator();                                                              \
        (e).x##Del(it);                                                                           \
        (e).new##X(key("b"), value);                                                              \
        (e).x##Del(key("b"));                                                                     \
        (e).new##X(key("c"), value);                                                              \
        (e).new##X(key("d"), value);                                                              \
        (e).x##DelAll();                                                                          \
    } while (0)

// These two make the keys for the macro above, which takes the function's name as an argument:
// `text` for collections keyed by String8, `name` for those keyed by Name.
Qor::String8 text(char const* s) { return Qor::String8(s); }
Qor::Name name(char const* s) { return Qor::Name(s); }

TEST(ObserverHooks, ImmediateAndWholeCollectionHooksHearNothing) {
    {
        auto e = make<NetworkScope>();
        auto o = Qor::newCounted<ScopeCollectionListener>();
        attach(o, e);
        changeRecord(*e);
        e->dataCenterIs("dc");
        // Seven keyed calls: setting a, changing it to false, the explicit notify, deleting
        // through the iterator, deleting b, and two from deleting c and d together. The three
        // calls that create b, c and d are not in this total.
        CHANGE_KEYED(*e, cluster, Cluster, text, true, false);
        EXPECT_EQ(o->keyed, 7);
        EXPECT_EQ(o->silent, 0);
        EXPECT_EQ(o->heard, 2);
    }
    {
        auto e = make<VxlanSegment>();
        auto o = Qor::newCounted<SegmentCollectionListener>();
        attach(o, e);
        changeRecord(*e);
        // The segment's own attributes are changed as well, to show that none of them sets off a
        // collection hook.
        e->vniIs(Vxlan::VniOrNone(5));
        e->controlPlaneModeIs(hybrid);
        e->multicastIpAddrIs(Ovrix::IpAddr::fromOctets(239, 1, 1, 1));
        e->networkScopeIs("ns");
        CHANGE_KEYED(*e, dvsPortGroup, DvsPortGroup, text, true, false);
        EXPECT_EQ(o->keyed, 7);
        EXPECT_EQ(o->silent, 0);
        EXPECT_EQ(o->heard, 2);
    }
    {
        auto e = make<VS>();
        auto o = Qor::newCounted<VsCollectionListener>();
        attach(o, e);
        changeShared(*e);
        // Finding a present member notifies nobody: six notifications each.
        CHANGE_KEYED(*e, cluster, Cluster, name, clusterType, clusterType);
        // Both values are the same type constant, so the second set finds the member a instead of
        // changing it. That is the one notification fewer than in the two record cases.
        CHANGE_KEYED(*e, multicastAddrRange, MulticastAddrRange, name, multicastAddrRangeType,
                     multicastAddrRangeType);
        CHANGE_KEYED(*e, networkScope, NetworkScope, name, networkScopeType, networkScopeType);
        CHANGE_KEYED(*e, vniRange, VniRange, name, vniRangeType, vniRangeType);
        CHANGE_KEYED(*e, vxlanSegment, VxlanSegment, name, vxlanSegmentType, vxlanSegmentType);
        // Six notifications from each of five collections, 30 in all. An exact total also catches
        // a keyed hook called twice, not just one left out.
        EXPECT_EQ(o->keyed, 5 * 6);
        EXPECT_EQ(o->silent, 0);
        EXPECT_EQ(o->heard, 2);
    }
}

}  // namespace
