// Mounting: the six entity hooks of every type, and the lifecycle of an
// adapter and its observer on the entity's observer list (activation,
// zombies, re-targeting, weak adapters, destruction).

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"
#include "Qor/GenericIf.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterLog;
using Bits = Qor::PtrInterface::NotifieeConst::Qor_BitSet;

// Each schema macro expands its first argument once per type it lists, so a type added to one of
// the three lists is covered by the Hooks test without an edit here. The entity is named after its
// type.
std::vector<Ptr<Qor::Entity>> everyType() {
    std::vector<Ptr<Qor::Entity>> all;
#define MOUNT_TEST_ENTITY(T) all.push_back(make<RuzizuVE::T>(#T));
    SCHEMA_TYPES_VeredeCommonTypes(MOUNT_TEST_ENTITY, SCHEMA_IGNORE)
    SCHEMA_TYPES_VeredeVsTypes(MOUNT_TEST_ENTITY, SCHEMA_IGNORE)
    SCHEMA_TYPES_RuzizuVeTypes(MOUNT_TEST_ENTITY, SCHEMA_IGNORE)
#undef MOUNT_TEST_ENTITY
    return all;
}

TEST(Hooks, EveryTypeMountsFindsAndRemovesItsOwnAdapter) {
    for (Ptr<Qor::Entity> const& e : everyType()) {
        SCOPED_TRACE(e->fwkType()->shortName().c_str());
        AttrLogSide side;
        Ptr<Qor::NboAttrLog::Out const> const out(side.out());
        EXPECT_TRUE(e->qorHasAttrLogInterface());
        // Nothing is mounted yet, so the lookup by stream, the lookup for a null stream and the
        // removal must each come back empty rather than throw.
        EXPECT_FALSE(e->qorNboAttrLogSa(out));
        EXPECT_FALSE(e->qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const>()));
        EXPECT_FALSE(e->qorNboAttrLogSaDel(out));
        Ptr<Sa> const sa = side.mount(e, false);
        ASSERT_TRUE(sa);
        EXPECT_EQ(sa->qorNotifierEntity(), e.ptr());
        EXPECT_EQ(e->qorNboAttrLogSa(out), sa);
        // The same lookup through a const reference, so that the const form of the hook is
        // exercised as well.
        EXPECT_EQ(static_cast<Qor::Entity const&>(*e).qorNboAttrLogSa(out), sa);
        EXPECT_TRUE(sa->hasNotificationActive());
        EXPECT_TRUE(sa->flag(SA::sendEnabledBit));
        // The entity's only adapter is the one asking, and an adapter is no candidate for itself,
        // so the answer is empty.
        EXPECT_FALSE(e->qorNboAttrLogSaForMsgChannel(sa));
        EXPECT_EQ(side.demuxer()->reactor(sa->entityId()), sa);
        // Removal hands back the adapter it took off. `sa` keeps that adapter alive, so its entity
        // id can still be read on the next line to show that the demuxer's entry has gone too.
        EXPECT_EQ(e->qorNboAttrLogSaDel(out), sa);
        EXPECT_FALSE(side.demuxer()->reactor(sa->entityId()));
    }
}

TEST(Hooks, SecondCreationReturnsTheAdapterAndRewritesOnlyDifferingFlags) {
    AttrLogSide side;
    auto const s = make<SessionStatus>("s");
    Ptr<Sa> const first = s->qorNboAttrLogSaIs(Bits(0x10000), 1, side.out(), nullptr);
    std::uint32_t const before = first->flags();
    // Asks again with exactly the notification bits the adapter already has. Nothing differs, so
    // the same adapter comes back and its whole flag word stays as it was.
    Ptr<Sa> const again = s->qorNboAttrLogSaIs(Bits(before & Bits::notificationBitMask()), 1,
                                               side.out(), nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->flags(), before);
    // This time the bits differ. The masked part must equal 0x20000 exactly, which shows that the
    // requested bits replace the old ones: merging in the earlier 0x10000 would give 0x30000.
    Ptr<Sa> const third = s->qorNboAttrLogSaIs(Bits(0x20000), 1, side.out(), nullptr);
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->flags() & Bits::notificationBitMask(), 0x20000u);
    EXPECT_TRUE(third->flag(SA::sendEnabledBit)) << "outside the mask, kept";
}

TEST(Hooks, NullStreamIsRefusedWithNothingChanged) {
    auto const c = make<Cluster>("c");
    // The count is taken before the call and compared afterwards, so a refusal that had already
    // put an observer on the list would show.
    std::uint32_t const observers = c->qorNotifieeList().count();
    try {
        c->qorNboAttrLogSaIs(0, 1, nullptr, nullptr);
        // Reached only if the null stream was accepted; without this line a missing exception
        // would let the test pass.
        ADD_FAILURE();
    } catch (Qor::RangeException const& e) {
        EXPECT_STREQ(e.what(), "null ValidPtr");
    }
    EXPECT_EQ(c->qorNotifieeList().count(), observers);
}

TEST(Hooks, ForeignAdapterIsReplacedAndLeavesTheDemuxer) {
    AttrLogSide side;
    auto const soap = make<SoapStatus>("soap");
    // An adapter of the WebServiceStatus class on a SoapStatus entity. It is built directly
    // instead of through the entity's hook, so activation and qorOnInit are called by hand, and
    // the assertion below confirms that it is in the demuxer before the replacement is tried.
    auto const foreign = Qor::newCounted<WebServiceStatus::QorNboAttrLogSa>(
        Bits(0), Ptr<WebServiceStatus>(soap), 1, side.out(), nullptr);
    foreign->hasNotificationActiveIs(true);
    foreign->qorOnInit();
    // Saved now because the demuxer is asked about this id once the adapter has been replaced.
    EntityId const old = foreign->entityId();
    ASSERT_EQ(side.demuxer()->reactor(old), foreign);
    Ptr<Sa> const own = soap->qorNboAttrLogSaIs(0, 1, side.out(), nullptr);
    EXPECT_NE(own, foreign);
    // The cast tells the two classes apart: an adapter of the WebServiceStatus class would yield
    // null here.
    EXPECT_TRUE(Qor::dynamicPtrCast<SoapStatus::QorNboAttrLogSa>(own));
    EXPECT_FALSE(side.demuxer()->reactor(old));
}

// The lookup passes over observers that are no stream adapter, such as the
// generic interface's, which stands last on the entity's list.
TEST(Hooks, LookupPassesOverObserversThatAreNoAdapter) {
    auto const e = make<Cluster>("c");
    Ptr<Qor::GenericIf> const gi = Cluster::_fwkType()->genericIf_(e.ptr(), false);
    ASSERT_TRUE(gi);
    AttrLogSide side, other;
    Ptr<Qor::NboAttrLog::Out const> const out(side.out()), elsewhere(other.out());
    EXPECT_FALSE(e->qorNboAttrLogSa(out));
    Ptr<Sa> const sa = side.mount(e, false);
    // One entry is the generic interface's observer, the other the adapter's.
    EXPECT_EQ(e->qorNotifieeList().count(), 2u);
    EXPECT_EQ(e->qorNboAttrLogSa(out), sa);
    // The entity has an adapter, but on the other side's stream, so the lookup must compare
    // streams and not settle for the first adapter it meets.
    EXPECT_FALSE(e->qorNboAttrLogSa(elsewhere));
    EXPECT_FALSE(e->qorNboAttrLogSaForMsgChannel(sa));
    side.demuxer()->reactorDelAll();
}

TEST(Hooks, MessageChannelFindsAnotherAdapterOfTheEntityOnAMarkedLog) {
    AttrLogSide one{Qor::String8("1")}, two{Qor::String8("2")}, three{Qor::String8("3")};
    auto const s = make<SessionStatus>("s");
    Ptr<Sa> const a = one.mount(s, false);
    Ptr<Sa> const b = two.mount(s, false);
    Ptr<Sa> const c = three.mount(s, false);
    // Without the mark on the reverse log nobody qualifies.
    EXPECT_FALSE(s->qorNboAttrLogSaForMsgChannel(a));
    // The mark goes on the inbound log of side two, not on the outbound log its adapter writes to.
    two.in()->channelFlagIs(1);
    // Of the two other adapters, b is on a marked log and c is not, so b is the answer. When b
    // asks, only a and c are left, neither is marked, and the result is empty.
    EXPECT_EQ(s->qorNboAttrLogSaForMsgChannel(a), b);
    EXPECT_FALSE(s->qorNboAttrLogSaForMsgChannel(b)) << "never itself";
    // A wanted entry picks the adapter that carries it.
    three.in()->channelFlagIs(1);
    auto entry = Qor::newCounted<Qor::MsgChannel::Constrainer::QorEntry>();
    // Both b and c are on marked logs now, but a wants an entry that neither carries, so the mark
    // alone no longer qualifies them. Once c is given the same entry, c is chosen although b is
    // marked too.
    a->msgChannelIs(entry.ptr());
    EXPECT_FALSE(s->qorNboAttrLogSaForMsgChannel(a));
    c->msgChannelIs(entry.ptr());
    EXPECT_EQ(s->qorNboAttrLogSaForMsgChannel(a), c);
    // The lookup for a null stream takes a unified adapter on a marked log.
    EXPECT_EQ(s->qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const>()), c);
    // Both adapters let go of the entry while the local handle still exists; `entry` was declared
    // after a and c and is therefore destroyed before them.
    a->msgChannelIs(nullptr);
    c->msgChannelIs(nullptr);
}

// ---- Lifecycle --------------------------------------------------------------------

template <class T>
struct Watched {
    // Declared first so that it is destroyed last: members go in reverse order (sa, plain, e,
    // side), and the streams and the demuxer outlast the adapter mounted on them.
    AttrLogSide side;
    Ptr<T> e;
    Ptr<Counter<T>> plain = Qor::newCounted<Counter<T>>();
    Ptr<typename T::QorNboAttrLogSa> sa;
    explicit Watched(Ptr<T> entity, std::uint32_t bits = 0) : e(std::move(entity)) {
        // The plain observer joins before the adapter is mounted. The tests on the list's head
        // depend on this order, since the plain observer is then the older one.
        listenTo(*plain, e);
        sa = Qor::dynamicPtrCast<typename T::QorNboAttrLogSa>(side.mount(e, false, bits));
    }
    ~Watched() { plain->notifierIs(nullptr); }
    auto* head() const { return e->qorNotifieeList().head(); }
    std::uint32_t listed() const { return e->qorNotifieeList().count(); }
};

TEST(Lifecycle, AdapterObserverStandsAtTheHeadAheadOfOlderObservers) {
    Watched<SessionStatus> w(make<SessionStatus>("s"));
    EXPECT_EQ(w.listed(), 2u);
    EXPECT_EQ(w.head(), w.sa->qorObserver());
    EXPECT_FALSE(w.sa->isRegistered()) << "the adapter itself never joins the list";
    w.e->sessionStateIs(stateConnected);
    EXPECT_EQ(takeFrames(w.side).size(), 1u);
    // The counter is indexed by attribute id, and 258 is sessionState. One change gives one frame
    // on the log and one call to the plain observer.
    EXPECT_EQ(w.plain->heard[258], 1u);
}

TEST(Lifecycle, DerivedAdapterDeliversThroughItsOwnObserverOnly) {
    Watched<Cluster> w(make<Cluster>("c"));
    EXPECT_EQ(w.listed(), 2u);
    EXPECT_EQ(w.head(), w.sa->qorObserver());
    // The VsDataModel part of a Cluster adapter has an observer of its own. It must stay off the
    // list, or a change to an inherited attribute such as revision would be delivered twice and
    // write two frames.
    EXPECT_FALSE(w.sa->VsDataModel::QorNboAttrLogSa::qorObserver()->isRegistered());
    w.e->revisionIs(3u);  // inherited attribute: reaches the adapter once
    EXPECT_EQ(takeFrames(w.side).size(), 1u);
    Watched<SoapStatus> soap(make<SoapStatus>("soap"));
    EXPECT_EQ(soap.listed(), 2u);
    soap.e->numFailedMsgIs(1u);
    EXPECT_EQ(takeFrames(soap.side).size(), 1u);
}

TEST(Lifecycle, ActivationMovesTheObserverOffAndBackToTheHead) {
    Watched<Cluster> w(make<Cluster>("c"));
    // The adapter is active already, so activating it again must not add a second entry.
    w.sa->hasNotificationActiveIs(true);
    EXPECT_EQ(w.listed(), 2u);
    w.sa->hasNotificationActiveIs(false);
    EXPECT_EQ(w.listed(), 1u);
    EXPECT_FALSE(w.sa->qorObserver()->hasNotificationActive());
    // With the adapter off the list the change writes no frame, while the plain observer still
    // hears it.
    w.e->dvsIs(Qor::String8("x"));
    EXPECT_TRUE(takeFrames(w.side).empty());
    EXPECT_EQ(w.plain->heard[386], 1u);
    w.sa->hasNotificationActiveIs(true);
    // Reactivation puts the observer back at the head, ahead of the plain one that stayed on the
    // list meanwhile.
    EXPECT_EQ(w.head(), w.sa->qorObserver());
    EXPECT_EQ(w.listed(), 2u);
    // The observer's own deactivation takes the adapter with it.
    w.sa->qorObserver()->hasNotificationActiveIs(false);
    EXPECT_FALSE(w.sa->hasNotificationActive());
    EXPECT_EQ(w.listed(), 1u);
    w.sa->hasNotificationActiveIs(true);
    EXPECT_EQ(w.listed(), 2u) << "the base part's observer stays off";
}

TEST(Lifecycle, ZombieMarkingAndItsUndoing) {
    Watched<SessionStatus> w(make<SessionStatus>("s"));
    w.sa->qorDoZombieReactors(true);
    // Marked twice but undone once below: the mark is a state, not a count.
    w.sa->qorDoZombieReactors(true);
    EXPECT_TRUE(w.sa->qorMarkedForDeletion());
    EXPECT_TRUE(w.sa->qorObserver()->qorMarkedForDeletion());
    EXPECT_FALSE(w.sa->hasNotificationActive());
    EXPECT_EQ(w.listed(), 1u);
    w.sa->qorDoZombieReactors(false);
    EXPECT_FALSE(w.sa->qorMarkedForDeletion());
    EXPECT_FALSE(w.sa->qorObserver()->qorMarkedForDeletion());
    // Undoing brings the observer back onto the list by itself, yet the adapter's own active flag
    // stays off until it is set explicitly.
    EXPECT_TRUE(w.sa->qorObserver()->hasNotificationActive());
    EXPECT_EQ(w.listed(), 2u);
    EXPECT_FALSE(w.sa->hasNotificationActive()) << "until its own activation";
    w.sa->hasNotificationActiveIs(true);
    EXPECT_TRUE(w.sa->hasNotificationActive());
}

TEST(Lifecycle, WeakAdapterKeepsNoCountOnItsEntity) {
    auto const e = make<Cluster>("c");
    auto const other = make<Cluster>("d");
    // Baselines for both entities; the later checks are differences from these, so the handles
    // held by the test itself cancel out.
    std::uint32_t const refs = e->references(), otherRefs = other->references();
    {
        Watched<Cluster> strong(e);
        EXPECT_EQ(e->references(), refs + 3) << "the holder, the adapter and the plain observer";
    }
    {
        AttrLogSide side;
        Ptr<Sa> const sa = side.mount(e, false, SA::weakBit);
        EXPECT_EQ(e->references(), refs);
        sa->notifierIs(Ptr<Qor::PtrInterface const>(other));
        // Re-targeting a weak adapter must neither release a count it never took on the old entity
        // nor take one on the new.
        EXPECT_EQ(e->references(), refs);
        EXPECT_EQ(other->references(), otherRefs);
        EXPECT_EQ(e->qorNotifieeList().count(), 0u);
        EXPECT_EQ(other->qorNotifieeList().count(), 1u);
        // Aiming at the entity it already observes must leave the count alone too.
        sa->notifierIs(Ptr<Qor::PtrInterface const>(other));
        EXPECT_EQ(other->references(), otherRefs);
        // Not of the type: the observer leaves and joins nobody.
        sa->notifierIs(Ptr<Qor::PtrInterface const>(make<SessionStatus>("s")));
        EXPECT_EQ(other->qorNotifieeList().count(), 0u);
        side.demuxer()->reactorDelAll();
    }
    // Back at the baseline, so the three counts taken in the first block were given back as well.
    EXPECT_EQ(e->references(), refs);
    EXPECT_EQ(other->references(), otherRefs);
}

// Aimed at an entity of another type of the family, an adapter has no
// entity at its own level, and its base type's level takes the entity as
// its own: neither reads the other type's entity as one of its own type.
TEST(Lifecycle, AdapterAimedAtAnotherTypeHasNoEntityOfItsOwnType) {
    auto const scope = make<NetworkScope>("n");
    auto const cluster = make<Cluster>("c");
    AttrLogSide side;
    auto const sa = Qor::dynamicPtrCast<NetworkScope::QorNboAttrLogSa>(side.mount(scope, false));
    ASSERT_TRUE(sa);
    EXPECT_EQ(sa->notifier().ptr(), scope.ptr());
    sa->notifierIs(Ptr<Qor::PtrInterface const>(cluster));
    EXPECT_FALSE(sa->notifier());
    EXPECT_FALSE(sa->qorNotifierEntity());
    // The same adapter seen at its base level. A Cluster is a VsDataModel but no NetworkScope, so
    // this level finds an entity where the derived level has none.
    auto& base = static_cast<VsDataModel::QorNboAttrLogSa&>(*sa);
    EXPECT_EQ(base.notifier().ptr(), static_cast<VsDataModel*>(cluster.ptr()));
    // Drains what was written so far, so that the check below concerns the onCluster call alone.
    takeFrames(side);
    sa->onCluster(Qor::String8("k"));
    EXPECT_TRUE(takeFrames(side).empty()) << "no member of a set the entity does not have";
    sa->notifierIs(Ptr<Qor::PtrInterface const>(scope));
    EXPECT_EQ(sa->notifier().ptr(), scope.ptr());
    side.demuxer()->reactorDelAll();
}

TEST(Lifecycle, WeakAdapterOutlivingItsEntityIsSafe) {
    AttrLogSide side;
    Ptr<VsDataModel::QorNboAttrLogSa> sa;
    {
        auto const e = make<VsDataModel>("m");
        sa = Qor::dynamicPtrCast<VsDataModel::QorNboAttrLogSa>(side.mount(e, false, SA::weakBit));
    }
    EXPECT_FALSE(sa->qorNotifierEntity());
    // The handlers are called directly, as a notification would call them. With the entity gone
    // they must write nothing.
    sa->onRevision();
    sa->onIsNondestructing();
    EXPECT_TRUE(takeFrames(side).empty());
    side.demuxer()->reactorDelAll();
}

TEST(Lifecycle, DestructionLeavesNothingOnTheList) {
    auto const e = make<MulticastAddrRange>("r");
    {
        AttrLogSide side;
        // The returned pointer is dropped, so the test keeps no handle to the adapter and the end
        // of the block alone must clear the list.
        side.mount(e, true);
        EXPECT_EQ(e->qorNotifieeList().count(), 1u);
    }
    EXPECT_EQ(e->qorNotifieeList().count(), 0u);
    e->beginIs(Ovrix::IpAddr(1));  // nobody left to hear it
}

TEST(Lifecycle, CollectionTransactionsWhileApplying) {
    AttrLogSide side;
    auto const ns = make<NetworkScope>("n");
    auto const vs = vSFactory(Qor::Name("vs"));
    Ptr<Sa> const nsSa = side.mount(ns, false);
    Ptr<Sa> const vsSa = side.mount(vs, false);
    nsSa->syncModeIs(SA::syncModeFull);
    EXPECT_TRUE(adapterLog(*nsSa).transactions.empty()) << "only while applying";
    nsSa->flagIs(SA::applyingBit, true);
    vsSa->flagIs(SA::applyingBit, true);
    nsSa->syncModeIs(SA::syncModeFull);
    vsSa->syncModeIs(SA::syncModeUpdate);
    using Tx = std::tuple<AttributeId, unsigned int, unsigned int>;
    // NetworkScope records one transaction, for its keyed set 387, and VS records five, for 258 to
    // 262 in ascending order. The second number is 0 after the full mode and 2 after the update
    // mode.
    EXPECT_EQ(adapterLog(*nsSa).transactions, std::vector<Tx>{Tx(387, 0, 0)});
    EXPECT_EQ(adapterLog(*vsSa).transactions,
              (std::vector<Tx>{Tx(258, 2, 0), Tx(259, 2, 0), Tx(260, 2, 0), Tx(261, 2, 0),
                               Tx(262, 2, 0)}));
    // With the demuxer's state value at 2 a further full sync records nothing, although the
    // adapter is still applying: the count stays at 1.
    side.demuxer()->stateValueIs(2);
    nsSa->syncModeIs(SA::syncModeFull);
    EXPECT_EQ(adapterLog(*nsSa).transactions.size(), 1u);
}

}  // namespace
