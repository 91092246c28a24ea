// Operations that outlive a hook which drops the last reference to their
// entity, the destruction of a VS whose observer's exception handler throws,
// and the release of a VS on another thread than the one that made it.

#include <gtest/gtest.h>

#include "Support.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Qor/Testing.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace {

using namespace RuzizuVE;

// On its first hook, releases the one reference that keeps its notifier
// alive; the operation was started through a plain pointer, so nothing else
// holds the entity.
template <class Base>
class Dropper : public Base {
public:
    Qor::Ptr<Qor::Entity>* holder = nullptr;
    int heard = 0;
    bool throws = false;
    bool rethrows = false;

    void onNotificationException(Qor::AttributeId id) override {
        if (rethrows) throw;
        if (!throws) testsupport::failOnHookException(id);
    }

protected:
    void hear() {
        ++heard;
        if (holder && *holder) *holder = nullptr;
        if (throws) throw 7;
    }
};

class VsDropper : public Dropper<VS::Notifiee> {
public:
    void onCluster(Qor::Name) override { hear(); }
    void onMulticastAddrRange(Qor::Name) override { hear(); }
    void onNetworkScope(Qor::Name) override { hear(); }
    void onVniRange(Qor::Name) override { hear(); }
    void onVxlanSegment(Qor::Name) override { hear(); }
};
class ScopeDropper : public Dropper<NetworkScope::Notifiee> {
public:
    void onCluster(Qor::String8) override { hear(); }
};
class SegmentDropper : public Dropper<VxlanSegment::Notifiee> {
public:
    void onDvsPortGroup(Qor::String8) override { hear(); }
};

struct Row {
    std::string what;
    std::function<Qor::Ptr<Qor::Entity>()> make;  // with three members
    // A weak observer that drops *holder on its first hook.
    std::function<Qor::Ptr<Qor::Entity::NotifieeConst>(Qor::Ptr<Qor::Entity>* holder)> observe;
    std::function<void(Qor::Entity&)> run;
    std::function<int(Qor::Entity::NotifieeConst const&)> heard;
    int expected;  // removals heard, the destructor's included
};

// A VS removes its members with notifications when it goes; a record drops
// its set silently.
template <class E, class O>
void addRows(std::vector<Row>& rows, std::string const& what, int heardByIterator, std::function<Qor::Ptr<E>()> make,
             std::function<void(E&)> delAll, std::function<void(E&)> delByIterator) {
    auto observe = [](Qor::Ptr<Qor::Entity>* holder) -> Qor::Ptr<Qor::Entity::NotifieeConst> {
        auto o = Qor::newCounted<O>();
        o->isRegisteredNotifieeIs(true);
        o->notifierIs(*holder);
        o->isWeakReferenceIs(true);
        o->holder = holder;
        return o;
    };
    auto heard = [](Qor::Entity::NotifieeConst const& o) { return static_cast<O const&>(o).heard; };
    auto erase = [](std::function<void(E&)> f) { return [f](Qor::Entity& e) { f(static_cast<E&>(e)); }; };
    auto made = [make] { return Qor::Ptr<Qor::Entity>(make()); };
    rows.push_back({what + "DelAll", made, observe, erase(delAll), heard, 3});
    rows.push_back({what + "Del(iterator)", made, observe, erase(delByIterator), heard, heardByIterator});
}

#define VS_ROWS(rows, x, X, type)                                                                 \
    addRows<VS, VsDropper>(                                                                       \
        rows, #x, 3,                                                                              \
        [] {                                                                                      \
            auto vs = vSFactory(Qor::Name("vs"));                                                 \
            for (char const* n : {"m0", "m1", "m2"}) vs->new##X(Qor::Name(n), type);              \
            return vs;                                                                            \
        },                                                                                        \
        [](VS& vs) { vs.x##DelAll(); },                                                           \
        [](VS& vs) {                                                                              \
            auto it = vs.x##Iterator();                                                           \
            vs.x##Del(it);                                                                        \
        })
#define SET_ROWS(rows, R, O, x, X, type)                                                          \
    addRows<R, O>(                                                                                \
        rows, #R "::" #x, 1,                                                                      \
        [] {                                                                                      \
            auto r = Qor::newCounted<R>(Qor::Name("record"), type);                               \
            for (char const* k : {"k0", "k1", "k2"}) r->new##X(Qor::String8(k), true);            \
            return r;                                                                             \
        },                                                                                        \
        [](R& r) { r.x##DelAll(); },                                                              \
        [](R& r) {                                                                                \
            auto it = r.x##Iterator();                                                            \
            r.x##Del(it);                                                                         \
        })

std::vector<Row> deletionRows() {
    std::vector<Row> rows;
    VS_ROWS(rows, cluster, Cluster, clusterType);
    VS_ROWS(rows, multicastAddrRange, MulticastAddrRange, multicastAddrRangeType);
    VS_ROWS(rows, networkScope, NetworkScope, networkScopeType);
    VS_ROWS(rows, vniRange, VniRange, vniRangeType);
    VS_ROWS(rows, vxlanSegment, VxlanSegment, vxlanSegmentType);
    SET_ROWS(rows, NetworkScope, ScopeDropper, cluster, Cluster, networkScopeType);
    SET_ROWS(rows, VxlanSegment, SegmentDropper, dvsPortGroup, DvsPortGroup, vxlanSegmentType);
    return rows;
}

// The entity goes during the first notification, yet the operation completes
// over memory that is still its own (ASan sees any read of the freed entity),
// every member is removed and heard once, and nothing is left behind.
TEST(LastReference, DeletionSurvivesAHookThatDropsTheLastReferenceToItsEntity) {
    for (Row const& row : deletionRows()) {
        SCOPED_TRACE(row.what);
        std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
        {
            Qor::Ptr<Qor::Entity> entity = row.make();
            Qor::Entity* const raw = entity.ptr();
            auto o = row.observe(&entity);

            row.run(*raw);
            EXPECT_FALSE(entity);
            EXPECT_EQ(o->notifier(), nullptr) << "the entity outlived the operation";
            EXPECT_EQ(row.heard(*o), row.expected);
        }
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
    }
}

// An observer whose hook throws and whose handler throws again: a deletion
// passes that to its caller, but the destructor of VS raises nothing: the
// release returns, every member is removed, heard and freed.
TEST(LastReference, DestroyingAVsContainsItsObserversExceptions) {
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    {
        auto vs = vSFactory(Qor::Name("vs"));
        for (char const* n : {"a", "b", "c"}) {
            vs->newCluster(Qor::Name(n), clusterType);
            vs->newMulticastAddrRange(Qor::Name(n), multicastAddrRangeType);
            vs->newNetworkScope(Qor::Name(n), networkScopeType);
            vs->newVniRange(Qor::Name(n), vniRangeType);
            vs->newVxlanSegment(Qor::Name(n), vxlanSegmentType);
        }
        auto o = Qor::newCounted<VsDropper>();
        o->isRegisteredNotifieeIs(true);
        o->notifierIs(vs);
        o->isWeakReferenceIs(true);
        o->throws = o->rethrows = true;

        EXPECT_THROW(vs->clusterDel(Qor::Name("a")), int);
        EXPECT_EQ(o->heard, 1);
        EXPECT_NO_THROW(vs.release());
        EXPECT_EQ(o->heard, 15);
        EXPECT_EQ(o->notifier(), nullptr);
    }
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
}

// Unpinning an entity that nobody else holds releases it, but only after its
// observers have heard of the change while it was still whole.
class PinWatcher : public SessionStatus::Notifiee {
public:
    SessionStatus const* entity = nullptr;
    int nondestructing = 0;
    int zeroReferences = 0;
    bool wholeWhenHeard = false;
    void onIsNondestructing() override {
        ++nondestructing;
        wholeWhenHeard = notifier() == entity && zeroReferences == 0 && entity->name() == Qor::Name("s");
    }
    void onZeroReferences() override { ++zeroReferences; }
    void onNotificationException(Qor::AttributeId id) override { testsupport::failOnHookException(id); }
};

TEST(LastReference, UnpinningTheLastHoldNotifiesBeforeTheEntityGoes) {
    auto session = Qor::newCounted<SessionStatus>(Qor::Name("s"));
    SessionStatus* const raw = session.ptr();
    auto o = Qor::newCounted<PinWatcher>();
    o->entity = raw;
    o->isRegisteredNotifieeIs(true);
    o->notifierIs(session);
    o->isWeakReferenceIs(true);
    raw->isNondestructingIs(true);
    session = nullptr;
    ASSERT_EQ(o->notifier(), raw) << "a pinned entity stays";
    o->nondestructing = 0;

    raw->isNondestructingIs(false);
    EXPECT_EQ(o->nondestructing, 1);
    EXPECT_TRUE(o->wholeWhenHeard);
    EXPECT_EQ(o->zeroReferences, 1);
    EXPECT_EQ(o->notifier(), nullptr);
}

// Counted references change atomically while the switch is on; the last of
// several threads to drop its copy destroys the VS and runs its deletions.
class Counting : public VS::Notifiee {
public:
    std::atomic<int> heard{0};
    void onCluster(Qor::Name) override { ++heard; }
    void onVxlanSegment(Qor::Name) override { ++heard; }
};

TEST(LastReference, LastReleaseOnAnotherThreadRunsTheDestructorThere) {
    bool const saved = Qor::VFPtrInterface::enableThreadSafePointers;
    Qor::VFPtrInterface::enableThreadSafePointers = true;
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    {
        auto o = Qor::newCounted<Counting>();
        std::vector<std::thread> threads;
        std::atomic<bool> go{false};
        {
            auto vs = vSFactory(Qor::Name("vs"));
            for (int i = 0; i < 50; ++i) {
                vs->newCluster(Qor::Name("c" + std::to_string(i)), clusterType);
                vs->newVxlanSegment(Qor::Name("s" + std::to_string(i)), vxlanSegmentType);
            }
            o->isRegisteredNotifieeIs(true);
            o->notifierIs(vs);
            o->isWeakReferenceIs(true);
            for (int t = 0; t < 4; ++t) {
                threads.emplace_back([copy = vs, &go]() mutable {
                    while (!go.load()) std::this_thread::yield();
                    for (int i = 0; i < 2000; ++i) {
                        VS::Ptr again = copy;
                        VS::Ptr other = again;
                        again = nullptr;
                    }
                    copy = nullptr;
                });
            }
        }
        go = true;
        for (auto& t : threads) t.join();
        EXPECT_EQ(o->heard.load(), 100);
        EXPECT_EQ(o->notifier(), nullptr);
    }
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
    Qor::VFPtrInterface::enableThreadSafePointers = saved;
}

}  // namespace
