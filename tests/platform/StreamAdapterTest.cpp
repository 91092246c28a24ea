// The stream-adapter base and what stands around it: activation, eids and
// the demuxer that owns its adapters, the outbound decisions and their knobs,
// the FlowOut's resume state, the FlowIn's partial text, full-state flows,
// remounting, the flow lifecycle, the anchors, the directory and the channel.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "AttrLogFixture.h"
#include "Qor/AttrLogDriver.h"
#include "Qor/Dir.h"
#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"
#include "Qor/QorType.h"
#include "Qor/Testing.h"

namespace {

using Qor::AttributeId;
using Qor::EntityId;
using Qor::Ptr;
using Qor::StreamAdapter;
using Sa = Qor::Entity::QorNboAttrLogSa;
using Qor::NboAttrLog::FlowIn;
using Qor::NboAttrLog::FlowOut;
using Qor::testing::adapterKnobs;
using Qor::testing::adapterLog;
using Qor::testing::AttrLogSide;

// An adapter that tells when it goes and records what the base hands it.
class Probe : public Sa {
public:
    // The adapter borrows destroyed and may count in it as late as its own destructor, so the int
    // must outlive the last reference to the probe; null turns the counting off.
    Probe(Qor_BitSet bits, Ptr<Qor::NboAttrLog::Out> const& out, Qor::PtrInterface* entry = nullptr,
          int* destroyed = nullptr)
        : Sa(bits, 1, out, entry), destroyed_(destroyed) {}
    ~Probe() override {
        if (destroyed_) ++*destroyed_;
    }
    // The pointer is noted before the base gets the FlowOut, so the record is complete even if the
    // base lets go of it. A test reads from freed both how often a FlowOut was given up and which
    // one it was.
    void freeResyncState(Ptr<FlowOut> const& fo) override {
        freed.push_back(fo.ptr());
        Sa::freeResyncState(fo);
    }
    // Scripted flow: each call gives the next id of the script.
    AttributeId handleAttrFlowOut(AttributeId aid) override {
        // The call is recorded before the script is looked at, so calls past the end of the script
        // show up as well.
        flowCalls.push_back(aid);
        // An exhausted script answers 0, the value that ends a flow, so a probe without a script
        // finishes at once.
        if (script.empty()) return 0;
        AttributeId const next = script.front();
        script.erase(script.begin());
        return next;
    }
    // Bare pointers that keep nothing alive. They serve for comparison only, and a test that
    // compares one must still hold its own Ptr to that FlowOut.
    std::vector<FlowOut*> freed;
    std::vector<AttributeId> flowCalls;
    // Consumed from the front: {259, 0} makes the first call answer 259 and the second 0.
    std::vector<AttributeId> script;

private:
    // Not owned, and null when nobody counts.
    int* destroyed_;
};

// One side of a log with a registered probe on it. The member order matters: side is built first
// because the initialiser of sa calls side.out(), and it is destroyed last, so the test's
// reference to the probe goes before the log does.
struct Mounted {
    AttrLogSide side;
    Ptr<Probe> sa = Qor::newCounted<Probe>(0, side.out());
    // Without this call the probe would have no eid and the demuxer would not know it; the tests
    // that look it up by entityId() rely on it.
    Mounted() { sa->qorOnInit(); }
    // The default start differs from 0 on purpose: a FlowOut whose startId() is 0 can then be told
    // apart as one made for full state.
    Ptr<FlowOut> createFlowOut(AttributeId start = 0x7fffffff) {
        return side.demuxer()->createFlowOut(sa, Qor::ConnectDesc(), false, start);
    }
};

TEST(StreamAdapter, StartsInactiveAndActivationEnablesSending) {
    AttrLogSide side;
    auto sa = Qor::newCounted<Sa>(StreamAdapter::staleBit, 1, side.out(), nullptr);
    EXPECT_FALSE(sa->hasNotificationActive());
    EXPECT_EQ(sa->flags(), StreamAdapter::staleBit);
    // Activation touches the send-enabled bit alone: the stale bit given at construction must
    // still be there in the comparison two lines on.
    sa->hasNotificationActiveIs(true);
    EXPECT_TRUE(sa->hasNotificationActive());
    EXPECT_EQ(sa->flags(), StreamAdapter::staleBit | StreamAdapter::sendEnabledBit);
    sa->hasNotificationActiveIs(false);
    EXPECT_FALSE(sa->hasNotificationActive());
    EXPECT_TRUE(sa->isStreamAdapter());
}

// A flags refresh replaces only what lies under the mask; send-enabled,
// flushing and flow-out mode stay the stream's.
TEST(StreamAdapter, NotificationFlagsKeepPerStreamBits) {
    std::uint32_t const perStream =
        StreamAdapter::flowOutModeBit | StreamAdapter::flushingBit | StreamAdapter::sendEnabledBit;
    // The weak bit stands for what a refresh may replace. It lies under the mask, so it must
    // vanish although the new flags do not mention it.
    Qor::PtrInterface::NotifieeConst::Qor_BitSet bits(perStream | StreamAdapter::weakBit);
    bits.notificationFlagsIs(StreamAdapter::applyingBit);
    // The three per-stream bits come from the old value and the applying bit from the new one.
    // Plain assignment would lose the former, plain or-ing would keep the weak bit.
    EXPECT_EQ(bits.value(), perStream | StreamAdapter::applyingBit);
    // The complement of the mask is 0x05700000, that is five bits a refresh leaves alone. A new
    // per-stream bit has to be left out of the mask too, or a refresh overwrites it.
    EXPECT_EQ(Qor::PtrInterface::NotifieeConst::Qor_BitSet::notificationBitMask(), 0xfa8fffffu);
}

TEST(StreamAdapter, EidsAreOddFromThreeUnderTheDemuxersId) {
    AttrLogSide side;
    auto d = side.demuxer();
    auto first = Qor::newCounted<Sa>(0, 1, side.out(), nullptr);
    auto second = Qor::newCounted<Sa>(0, 1, side.out(), nullptr);
    // Construction alone assigns no eid; that is left to qorOnInit, so the order of the two calls
    // below decides who gets 3 and who gets 5.
    EXPECT_FALSE(first->hasUnifiedEntityId());
    first->qorOnInit();
    second->qorOnInit();
    EXPECT_EQ(first->entityId(), EntityId(3, d->id()));
    EXPECT_EQ(second->entityId(), EntityId(5, d->id()));
    EXPECT_TRUE(first->hasUnifiedEntityId());
    EXPECT_EQ(d->reactor(first->entityId()), first);
    // Initialising twice is harmless: the adapter keeps (3, id) and does not move on to a further
    // number.
    first->qorOnInit();
    EXPECT_EQ(first->entityId(), EntityId(3, d->id()));
    AttrLogSide other;
    // Both logs number from 3, so only the demuxer's id in the second half of an EntityId keeps
    // their adapters apart.
    EXPECT_NE(other.demuxer()->id(), d->id());
}

TEST(StreamAdapter, OnInitAdoptsTheEidBeingDeserialised) {
    AttrLogSide side;
    auto sa = Qor::newCounted<Sa>(0, 1, side.out(), nullptr);
    {
        // The anchor works through current(), not through an argument, so qorOnInit has to run
        // inside this scope. Outside it the adapter would draw a number of its own.
        Qor::MsgChannel::DeserializingEidAnchor const anchor(EntityId(41, 9), nullptr);
        sa->qorOnInit();
    }
    EXPECT_EQ(sa->entityId(), EntityId(41, 9));
    // The adopted eid is the key in this side's demuxer exactly as it was given, both halves
    // included.
    EXPECT_EQ(side.demuxer()->reactor(EntityId(41, 9)), sa);
    EXPECT_EQ(Qor::MsgChannel::DeserializingEidAnchor::current(), nullptr);
}

TEST(StreamAdapter, UnavailableEidRaisesAndRegistersNothing) {
    AttrLogSide side;
    side.demuxer()->entityIdUnavailableIs(true);
    auto sa = Qor::newCounted<Sa>(0, 1, side.out(), nullptr);
    // The exception must leave no half-done state: neither an eid on the adapter nor an entry in
    // the demuxer, as the next two checks show.
    EXPECT_THROW(sa->qorOnInit(), Qor::EntityIdUnavailableException);
    EXPECT_FALSE(sa->hasUnifiedEntityId());
    EXPECT_EQ(side.demuxer()->reactorCount(), 0u);
}

// The demuxer owns its adapters: taken off and released, an adapter goes;
// re-registered under another eid, it leaves its old slot.
TEST(StreamAdapter, DemuxerOwnsItsAdapters) {
    AttrLogSide side;
    int destroyed = 0;
    auto sa = Qor::newCounted<Probe>(0, side.out(), nullptr, &destroyed);
    sa->qorOnInit();
    EntityId const first = sa->entityId();
    // One call does both halves of the move. If the old slot kept its entry, the demuxer would
    // hold a second reference and the adapter would outlive the reactorDel below.
    sa->doEntityIdIs(EntityId(99, 1), side.demuxer(), true);
    EXPECT_EQ(side.demuxer()->reactor(first), nullptr);
    EXPECT_EQ(side.demuxer()->reactor(EntityId(99, 1)), sa);
    // Only the test's own reference goes here. The count stays 0 because the demuxer still holds
    // one.
    sa = nullptr;
    EXPECT_EQ(destroyed, 0);
    // This was the last reference, so the destructor runs within the call and the count is 1 at
    // once.
    side.demuxer()->reactorDel(EntityId(99, 1));
    EXPECT_EQ(destroyed, 1);
}

TEST(StreamAdapter, ClosedLogReleasesItsAdapters) {
    int destroyed = 0;
    // Taken before the log exists, so the comparison at the end covers the log, its demuxer and
    // the adapter together.
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    {
        AttrLogSide side;
        // The temporary Ptr dies with this statement, which leaves the demuxer as the only owner;
        // closing the log is then what destroys the probe.
        Qor::newCounted<Probe>(0, side.out(), nullptr, &destroyed)->qorOnInit();
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
}

TEST(StreamAdapter, CreateFlowOutKeepsAnExistingOne) {
    Mounted m;
    auto fo = m.createFlowOut();
    ASSERT_TRUE(fo);
    EXPECT_EQ(fo->startId(), 0x7fffffff);
    EXPECT_EQ(fo->adapter(), m.sa.ptr());
    // A start of 0 is asked for, yet the FlowOut already there comes back. To begin again from 0
    // the old one has to be replaced, as doThis does.
    EXPECT_EQ(m.createFlowOut(0), fo);
    EXPECT_EQ(m.sa->flowOut(), fo);
}

// full is what the caller reports, ready is the state of the log's Out, and defer and forced go in
// through the knobs. An empty forced leaves the decision to the adapter; a set one is the answer
// itself.
struct ImmediateCase {
    char const* what;
    bool full;
    bool ready;
    bool defer;
    std::optional<bool> forced;
    bool answer;
};

// prepareImmediateTransmission: no when full, without room or deferred, or as
// forced; every no blocks the FlowOut.
TEST(StreamAdapter, ImmediateTransmissionAnswers) {
    // The two forced rows turn everything else against the knob: the yes meets a full, unready and
    // deferring stream, the no a stream with nothing in its way. Each of the other refusals has a
    // single cause, so a failing row names the condition that broke.
    ImmediateCase const cases[] = {
        {"room", false, true, false, std::nullopt, true},
        {"caller found no room", true, true, false, std::nullopt, false},
        {"stream not ready", false, false, false, std::nullopt, false},
        {"defer knob", false, true, true, std::nullopt, false},
        {"forced yes", true, false, true, true, true},
        {"forced no", false, true, false, false, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stream for each row, since a refusal leaves the FlowOut blocked and the knobs stay
        // set on the adapter.
        Mounted m;
        auto fo = m.createFlowOut();
        m.side.out()->readyIs(c.ready);
        adapterKnobs(*m.sa).defer = c.defer;
        adapterKnobs(*m.sa).immediateTransmission = c.forced;
        EXPECT_EQ(m.sa->prepareImmediateTransmission(258, c.full), c.answer);
        EXPECT_EQ(fo->blocked(), !c.answer);
    }
}

TEST(StreamAdapter, ImmediateTransmissionWithoutRoomBlocks) {
    Mounted m;
    auto fo = m.createFlowOut();
    // The caller reports room and the stream is ready; 63 bytes of capacity alone bring the
    // refusal, so the adapter looks at the capacity for itself.
    m.side.out()->capacityIs(63);
    EXPECT_FALSE(m.sa->prepareImmediateTransmission(258, false));
    EXPECT_TRUE(fo->blocked());
}

// A change while a text of the same attribute is parked supersedes it: the
// position goes and the peer's partial is to be aborted.
TEST(StreamAdapter, FullTransmissionDropsTheParkedTextOfItsAttribute) {
    Mounted m;
    auto fo = m.createFlowOut();
    fo->attrIdIs(259);
    // The text is parked under the FlowOut's current attribute, hence the attrIdIs(259) before it.
    Qor::NboAttrLog::qorFlowOutValueEnq(fo, Qor::String8::IteratorConst(Qor::String8("abc"), 1));
    // Wrong attribute: 260 is reported full, but the parked text belongs to 259 and stays.
    m.sa->prepareImmediateTransmission(260, true);
    EXPECT_TRUE(fo->valueIterOccupied());
    EXPECT_TRUE(fo->pendingAborts().empty());
    // Right attribute, but the caller is not full, so the parked position is still good. Both
    // conditions must hold before it is dropped.
    m.sa->prepareImmediateTransmission(259, false);
    EXPECT_TRUE(fo->valueIterOccupied());
    // Now both hold. Dropping the position without noting the abort would leave the peer with a
    // partial text that nothing ever finishes.
    m.sa->prepareImmediateTransmission(259, true);
    EXPECT_FALSE(fo->valueIterOccupied());
    EXPECT_EQ(fo->pendingAborts(), std::vector<AttributeId>{259});
}

struct ContinueCase {
    char const* what;
    std::size_t capacity;
    bool ready;
    bool paused;
    bool answer;
};

TEST(StreamAdapter, ContinueFlowOutNeedsRoomForAWholeMessage) {
    // The limit is 32768 bytes and is inclusive: 32768 passes, 32767 does not. The last two rows
    // have ample room, so readiness and the pause each refuse by themselves.
    ContinueCase const cases[] = {
        {"plenty", 1 << 20, true, false, true},
        {"exactly a message", 32768, true, false, true},
        {"one byte short", 32767, true, false, false},
        {"not ready", 1 << 20, false, false, false},
        {"paused", 1 << 20, true, true, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Mounted m;
        m.side.out()->capacityIs(c.capacity);
        m.side.out()->readyIs(c.ready);
        adapterKnobs(*m.sa).flowOutPaused = c.paused;
        EXPECT_EQ(m.sa->continueFlowOut(), c.answer);
        // Asked twice, because the question must not use up room or change the answer.
        EXPECT_EQ(m.sa->continueFlowOut(), c.answer);
    }
}

TEST(StreamAdapter, HandlingFlowInWhileItsFlowInHoldsTheAttributesText) {
    Mounted m;
    EXPECT_FALSE(m.sa->handlingFlowInFor(259));
    // A FlowIn alone is not enough: it holds no text yet, so the answer below is still no.
    auto fi = m.side.demuxer()->flowInIs(m.sa->entityId());
    EXPECT_FALSE(m.sa->handlingFlowInFor(259));
    // The false makes the iterator if there is none, and with it the FlowIn takes on attribute
    // 259.
    Qor::NboAttrLog::qorFlowInIterator<Qor::String8::Iterator>(fi.ptr(), 259, false);
    EXPECT_TRUE(m.sa->handlingFlowInFor(259));
    EXPECT_FALSE(m.sa->handlingFlowInFor(260));
    // The knob beats the state: the partial text of 259 is still held, yet the answer turns to no.
    adapterKnobs(*m.sa).handlingFlowIn = false;
    EXPECT_FALSE(m.sa->handlingFlowInFor(259));
}

TEST(StreamAdapter, ReadOnlyAnswersAndRefusal) {
    Mounted m;
    EXPECT_FALSE(m.sa->convertedToWritable(false));
    EXPECT_FALSE(m.sa->readOnlyRemoteOk(258));
    adapterKnobs(*m.sa).convertedToWritable = true;
    adapterKnobs(*m.sa).readOnlyRemoteOk = true;
    EXPECT_TRUE(m.sa->convertedToWritable(false));
    EXPECT_TRUE(m.sa->readOnlyRemoteOk(258));
    try {
        // A null argument is allowed here; the message then shows (none) in the place of a name.
        m.sa->doThrowReadOnly(nullptr);
        ADD_FAILURE() << "no refusal";
    } catch (Qor::ReadOnlyException const& e) {
        EXPECT_EQ(e.text(), "write refused on read-only stream: (none)");
    }
}

// The saved text position is one slot, seen only under the attribute it was
// parked for.
TEST(FlowOut, SavedPositionIsTaggedWithItsAttribute) {
    Mounted m;
    auto fo = m.createFlowOut();
    fo->attrIdIs(259);
    Qor::NboAttrLog::qorFlowOutValueEnq(fo, Qor::String8::IteratorConst(Qor::String8("abc"), 2));
    EXPECT_TRUE(fo->hasDirtyAttributes());
    // The slot is occupied, so a second text is refused even for the same attribute and even when
    // it is empty. Overwriting would lose the position at 2.
    EXPECT_THROW(Qor::NboAttrLog::qorFlowOutValueEnq(fo, Qor::String8::IteratorConst()),
                 Qor::InternalException);
    fo->attrIdIs(260);
    EXPECT_EQ(fo->valueIter(), nullptr);
    // Taking under 260 gives a default iterator and leaves the slot as it was; the text of 259 is
    // neither handed out nor lost.
    auto other = Qor::NboAttrLog::qorFlowOutValueDeq<Qor::String8::IteratorConst>(fo);
    EXPECT_EQ(other.position(), 0);
    EXPECT_TRUE(other.text().empty());
    // Clearing is bound to the attribute as well: under 260 a null does not free the slot that 259
    // holds.
    fo->valueIterIs(nullptr);
    EXPECT_TRUE(fo->valueIterOccupied());
    fo->attrIdIs(259);
    ASSERT_NE(fo->valueIter(), nullptr);
    // Taking also empties the slot. Nothing else is pending, so the FlowOut stops being dirty with
    // it.
    auto back = Qor::NboAttrLog::qorFlowOutValueDeq<Qor::String8::IteratorConst>(fo);
    EXPECT_EQ(back.text(), "abc");
    EXPECT_EQ(back.position(), 2);
    EXPECT_FALSE(fo->valueIterOccupied());
    EXPECT_FALSE(fo->hasDirtyAttributes());
}

TEST(FlowOut, OneBookmarkPerAttributeAndNoneUnderZero) {
    Mounted m;
    auto fo = m.createFlowOut();
    // No attribute is set yet, so the id is 0 and the bookmark is dropped silently, without an
    // exception.
    Qor::NboAttrLog::qorFlowOutBookmarkEnq(fo, Qor::String8("k0"));
    EXPECT_EQ(fo->bookmarks(), 0u);
    fo->attrIdIs(387);
    Qor::NboAttrLog::qorFlowOutBookmarkEnq(fo, Qor::String8("k1"));
    // The second bookmark of 387 replaces the first; unlike a parked text it is not refused.
    Qor::NboAttrLog::qorFlowOutBookmarkEnq(fo, Qor::String8("k2"));
    fo->attrIdIs(258);
    EXPECT_FALSE(fo->hasBookmark());
    // Bookmarks of several attributes live side by side and may differ in type, here a Name beside
    // a String8. Each must be taken out as the type it was put in.
    Qor::NboAttrLog::qorFlowOutBookmarkEnq(fo, Qor::Name("n"));
    EXPECT_EQ(fo->bookmarks(), 2u);
    EXPECT_EQ(Qor::NboAttrLog::qorFlowOutBookmarkDeq<Qor::Name>(fo), Qor::Name("n"));
    fo->attrIdIs(387);
    EXPECT_EQ(Qor::NboAttrLog::qorFlowOutBookmarkDeq<Qor::String8>(fo), "k2");
    EXPECT_FALSE(fo->hasBookmark());
    EXPECT_EQ(fo->bookmarks(), 0u);
}

TEST(FlowOut, PendingAbortsAreASet) {
    Mounted m;
    auto fo = m.createFlowOut();
    fo->pendingAbortIs(259);
    fo->pendingAbortIs(259);
    fo->pendingAbortIs(387);
    // The repeated 259 is listed once, and the ids stand in the order in which they were first
    // added.
    EXPECT_EQ(fo->pendingAborts(), (std::vector<AttributeId>{259, 387}));
    EXPECT_TRUE(fo->pendingAbortDel(259));
    EXPECT_FALSE(fo->pendingAbortDel(259));
    // 387 is left, and a pending abort is enough by itself to make the FlowOut dirty.
    EXPECT_TRUE(fo->hasDirtyAttributes());
}

// One partial text per FlowIn: a chunk of another attribute is refused and
// the held partial stays.
TEST(FlowIn, PartialTextBelongsToOneAttribute) {
    auto fi = Qor::newCounted<FlowIn>(EntityId(3, 1));
    using Qor::NboAttrLog::qorFlowInIterator;
    // With true nothing is created, so an empty FlowIn gives null; with false the iterator is made
    // on first use.
    EXPECT_EQ(qorFlowInIterator<Qor::String8::Iterator>(fi.ptr(), 259, true), nullptr);
    auto* it = qorFlowInIterator<Qor::String8::Iterator>(fi.ptr(), 259, false);
    ASSERT_NE(it, nullptr);
    it->textIs(Qor::String8("ab"));
    EXPECT_EQ(fi->aid(), 259);
    // A further chunk of the same attribute gets the same iterator, so the "ab" gathered so far is
    // continued and not restarted.
    EXPECT_EQ(qorFlowInIterator<Qor::String8::Iterator>(fi.ptr(), 259, false), it);
    EXPECT_THROW(qorFlowInIterator<Qor::String8::Iterator>(fi.ptr(), 260, false),
                 Qor::AttrLogRecordException);
    EXPECT_EQ(fi->aid(), 259);
    // Two kinds of refusal: a chunk for the wrong attribute is an error of the record, storing an
    // iterator under the wrong attribute is an internal one.
    EXPECT_THROW(Qor::NboAttrLog::qorFlowInIteratorIs(fi.ptr(), 260, Qor::String8::Iterator()),
                 Qor::InternalException);
    Qor::NboAttrLog::qorFlowInIteratorDel<Qor::String8::Iterator>(fi.ptr(), 259);
    EXPECT_FALSE(fi->hasPartialText());
    // Deleting the partial resets the id to 0, which frees the FlowIn for another attribute.
    EXPECT_EQ(fi->aid(), 0);
}

TEST(Demuxer, FlowInsArePerEid) {
    AttrLogSide side;
    auto d = side.demuxer();
    auto fi = d->flowInIs(EntityId(3, 1));
    EXPECT_EQ(d->flowInIs(EntityId(3, 1)), fi);
    // Looking up creates nothing; only flowInIs does.
    EXPECT_EQ(d->flowIn(EntityId(5, 1)), nullptr);
    d->flowInDel(EntityId(3, 1));
    EXPECT_EQ(d->flowIn(EntityId(3, 1)), nullptr);
}

// A full-state flow replaces the FlowOut by one from 0 and carries over what
// the peer still has to abort, a parked text included; announced stays clear.
TEST(StreamAdapter, DoThisSchedulesFullStateAndCarriesAborts) {
    Mounted m;
    auto old = m.createFlowOut();
    old->pendingAbortIs(387);
    old->attrIdIs(259);
    Qor::NboAttrLog::qorFlowOutValueEnq(old, Qor::String8::IteratorConst(Qor::String8("x"), 0));
    // The old FlowOut has one abort noted (387) and one text parked (259). The parked text can't
    // be resumed from the new FlowOut, so its attribute becomes an abort as well.
    m.sa->doThis();
    auto fresh = m.sa->flowOut();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->startId(), 0);
    // The test still holds old, so its address can't have been reused and the comparison is sound.
    EXPECT_EQ(m.sa->freed, std::vector<FlowOut*>{old.ptr()});
    // The aborts already noted come first, the parked attribute last.
    EXPECT_EQ(fresh->pendingAborts(), (std::vector<AttributeId>{387, 259}));
    EXPECT_FALSE(m.sa->flag(StreamAdapter::announcedBit));
    EXPECT_EQ(old->adapter(), nullptr);
}

TEST(StreamAdapter, RemountLeavesTheOldStreamForAFreshEidOnTheNew) {
    Mounted m;
    EntityId const oldEid = m.sa->entityId();
    // The flow stands at 259 when the move begins. The new stream has had none of the state, so
    // this place is not carried over.
    m.createFlowOut()->attrIdIs(259);
    AttrLogSide other;
    m.sa->doRemountSelf(other.out());
    EXPECT_EQ(m.side.demuxer()->reactor(oldEid), nullptr);
    EXPECT_EQ(m.sa->nboAttrLogOut(), other.out());
    // Numbering is per demuxer: the adapter is the first on the new log and gets 3 there, whatever
    // it had before.
    EXPECT_EQ(m.sa->entityId(), EntityId(3, other.demuxer()->id()));
    EXPECT_EQ(other.demuxer()->reactor(m.sa->entityId()), m.sa);
    ASSERT_TRUE(m.sa->flowOut());
    EXPECT_EQ(m.sa->flowOut()->startId(), 0);
    EXPECT_EQ(m.sa->freed.size(), 1u);
    // A null Out is the way to leave for good: off the demuxer, without a FlowOut and without an
    // eid.
    m.sa->doRemountSelf(nullptr);
    EXPECT_EQ(other.demuxer()->reactorCount(), 0u);
    EXPECT_FALSE(m.sa->flowOut());
    EXPECT_FALSE(m.sa->hasUnifiedEntityId());
}

// A flow resumes at the id it returned; after 0 its FlowOut goes unless
// something is still pending.  A resumed flow that ends with work pending is
// followed by a flow from 0 in the same step (the pending work may lie below
// where it resumed); one from 0 is not.
TEST(StreamAdapter, FlowLifecycle) {
    Mounted m;
    // Without a FlowOut there is nothing to run, and the false says so.
    EXPECT_FALSE(m.sa->qorRunFlow());
    auto fo = m.createFlowOut();
    m.sa->script = {259, 0, 0, 0};
    fo->pendingAbortIs(260);  // pending: survives the first flow's end
    EXPECT_TRUE(m.sa->qorRunFlow());
    // Resumes at 259 and gets 0. The abort of 260 is still pending, so handleAttrFlowOut is called
    // once more with 0 in this same step: two runs, three calls.
    EXPECT_TRUE(m.sa->qorRunFlow());
    EXPECT_EQ(m.sa->flowCalls, (std::vector<AttributeId>{0, 259, 0}));
    EXPECT_EQ(m.sa->flowOut(), fo);
    // This flow began at 0 and ends with 0, so there is one call and no second pass, although the
    // abort is still pending. A second pass here would repeat for as long as the abort stayed.
    EXPECT_TRUE(m.sa->qorRunFlow());
    EXPECT_EQ(m.sa->flowCalls, (std::vector<AttributeId>{0, 259, 0, 0}));
    EXPECT_EQ(m.sa->flowOut(), fo);
    fo->pendingAbortDel(260);
    // The script is used up and the probe answers 0 by itself. With nothing pending the FlowOut
    // goes at the end of this run.
    EXPECT_TRUE(m.sa->qorRunFlow());
    EXPECT_FALSE(m.sa->flowOut());
    EXPECT_EQ(m.sa->flowCalls, (std::vector<AttributeId>{0, 259, 0, 0, 0}));
}

TEST(StreamAdapter, BaseFlowWritesNothing) {
    AttrLogSide side;
    auto sa = Qor::newCounted<Sa>(0, 1, side.out(), nullptr);
    for (AttributeId aid : {0, 5, 6, 258}) EXPECT_EQ(sa->handleAttrFlowOut(aid), 0);
    EXPECT_EQ(side.out()->unsentBytes(), 0u);
}

// The base marker handler records every marker; an end or abort drops a
// FlowIn of its attribute that holds no text.
TEST(StreamAdapter, BaseMarkerHandlerDropsAnEmptyFlowIn) {
    Mounted m;
    auto d = m.side.demuxer();
    EntityId const eid = m.sa->entityId();
    // The FlowIn gets an attribute but no text, the only state in which a marker may drop it.
    d->flowInIs(eid)->aidIs(387);
    m.sa->handleAttrTransaction(387, StreamAdapter::attrTransactionBegin, 0);
    EXPECT_TRUE(d->flowIn(eid));
    // The end names 390, the FlowIn belongs to 387, so it stays.
    m.sa->handleAttrTransaction(390, StreamAdapter::attrTransactionEnd, 0);
    EXPECT_TRUE(d->flowIn(eid));
    m.sa->handleAttrTransaction(387, StreamAdapter::attrTransactionAbort, 0);
    EXPECT_FALSE(d->flowIn(eid));
    // This FlowIn holds a text, so the end of its own attribute leaves it in place.
    Qor::NboAttrLog::qorFlowInIterator<Qor::String8::Iterator>(d->flowInIs(eid).ptr(), 259, false);
    m.sa->handleAttrTransaction(259, StreamAdapter::attrTransactionEnd, 0);
    EXPECT_TRUE(d->flowIn(eid));
    // All four markers are recorded, those that dropped nothing included.
    EXPECT_EQ(adapterLog(*m.sa).transactions.size(), 4u);
    EXPECT_EQ(adapterLog(*m.sa).transactions.back(), std::make_tuple(259, 2u, 0u));
}

TEST(StreamAdapter, MarkerGoesOutWithTheAdaptersEid) {
    Mounted m;
    m.sa->sendTransactionMarker(387, StreamAdapter::attrTransactionBegin, 0);
    // The marker is decoded from the bytes that left the Out, so the check covers the encoding and
    // not just the call.
    auto frames = Qor::testing::decodeFrames(m.side.out()->take());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].kind, Qor::NboAttrLog::FrameKind::marker);
    EXPECT_EQ(frames[0].header.entityId(), m.sa->entityId());
    EXPECT_EQ(frames[0].header.attributeId, 387);
    EXPECT_EQ(frames[0].markerType, 0);
}

TEST(StreamAdapter, BaseMessageSkipsTheValueField) {
    Mounted m;
    auto in = m.side.in();
    in->append({1, 2, 3, 4, 5});
    {
        // The anchor limits reading to the three bytes of the value, although five are in the
        // buffer.
        Qor::ConnectionInSizeAnchor const value(in, 3);
        m.sa->doBaseQorNboAttrLogSaMsg(7, StreamAdapter::deserializationDefault, 3, nullptr);
        // The three bytes are used up, so one more is refused even though 4 and 5 are waiting
        // behind the value.
        EXPECT_THROW(
            m.sa->doBaseQorNboAttrLogSaMsg(7, StreamAdapter::deserializationDefault, 1, nullptr),
            Qor::AttrLogRecordException);
    }
    // The refused message took nothing: the next byte is the one right after the value.
    EXPECT_EQ(in->nextU8(), 4);
    // The refused message is listed too, so the entry is made before the length is checked.
    EXPECT_EQ(adapterLog(*m.sa).baseMessages, (std::vector<AttributeId>{7, 7}));
}

TEST(StreamAdapter, SyncModeNumbers) {
    for (unsigned int n = 0; n < 4; ++n) EXPECT_EQ(StreamAdapter::SyncModeInstance(n), n);
    try {
        StreamAdapter::SyncModeInstance(4);
        ADD_FAILURE() << "no refusal";
    } catch (Qor::RangeException const& e) {
        EXPECT_EQ(e.text(), "SyncMode");
    }
    Mounted m;
    m.sa->syncModeIs(StreamAdapter::syncModeFull);
    EXPECT_EQ(m.sa->syncMode(), StreamAdapter::syncModeFull);
}

TEST(StreamAdapter, FlushingAnchorFollowsTheFlowOutAndRestores) {
    Mounted m;
    {
        // There is no FlowOut, so the anchor holds the bit at false for its scope.
        Sa::HandlingScheduledFlowOutAnchor const a(*m.sa);
        EXPECT_FALSE(m.sa->flag(StreamAdapter::flushingBit));
    }
    m.createFlowOut();
    try {
        Sa::HandlingScheduledFlowOutAnchor const a(*m.sa);
        EXPECT_TRUE(m.sa->flag(StreamAdapter::flushingBit));
        // Leaving by an exception must restore the bit as well; otherwise the adapter would seem
        // to be flushing for good.
        throw std::runtime_error("leaves");
    } catch (std::runtime_error const&) {
    }
    EXPECT_FALSE(m.sa->flag(StreamAdapter::flushingBit));
    m.sa->doRemountSelf(nullptr);  // drops the FlowOut
    // Set by hand so that the old value is true: the anchor must put back what it found, not
    // simply clear the bit.
    m.sa->flagIs(StreamAdapter::flushingBit, true);
    {
        Sa::HandlingScheduledFlowOutAnchor const a(*m.sa);
        EXPECT_FALSE(m.sa->flag(StreamAdapter::flushingBit));
    }
    EXPECT_TRUE(m.sa->flag(StreamAdapter::flushingBit));
}

TEST(StreamAdapter, ChannelEntryRecordsItsModes) {
    AttrLogSide side;
    auto entry = Qor::newCounted<Qor::MsgChannel::Constrainer::QorEntry>();
    auto sa = Qor::newCounted<Sa>(0, 1, side.out(), entry.ptr());
    ASSERT_EQ(sa->msgChannel(), entry.ptr());
    sa->msgChannel()->modeIs(Qor::MsgChannel::modeTextRecords);
    sa->msgChannel()->modeIs(Qor::MsgChannel::modeSyncMode);
    EXPECT_EQ(entry->modeLog(),
              (std::vector<Qor::MsgChannel::Mode>{Qor::MsgChannel::modeTextRecords,
                                                  Qor::MsgChannel::modeSyncMode}));
    // The entry argument may be any counted object. One that is not a channel entry, here the Out
    // itself, gives a null msgChannel(), so callers have to check.
    auto plain = Qor::newCounted<Sa>(0, 1, side.out(), side.out().ptr());
    EXPECT_EQ(plain->msgChannel(), nullptr);
}

TEST(DemuxerManager, ListsTheDemuxersOfLiveLogs) {
    // Counted relative to the start, since logs made elsewhere in the process may be listed as
    // well.
    std::size_t const before = Qor::globalNboAttrLogDemuxerManager()->demuxers();
    Qor::NboAttrLog::Demuxer* mine;
    {
        AttrLogSide side;
        mine = side.demuxer().ptr();
        bool found = false;
        // The iterator turns false at the end of the list. The search doesn't stop at the match,
        // as it has no need to.
        for (auto it = Qor::globalNboAttrLogDemuxerManager()->nboDemuxerIterator(); it; ++it)
            found = found || it.ptr() == mine;
        EXPECT_TRUE(found);
        EXPECT_EQ(Qor::globalNboAttrLogDemuxerManager()->demuxers(), before + 1);
    }
    EXPECT_EQ(Qor::globalNboAttrLogDemuxerManager()->demuxers(), before);
}

TEST(Dir, EntriesDesignateTheirEntitiesAndRecordModes) {
    // Made outside the scope so that the entity outlives the directory that lists it.
    auto entity = Qor::newCounted<Qor::Entity>(Qor::Name("e"));
    {
        auto dir = Qor::newCounted<Qor::Dir>(Qor::Name("d"));
        auto entry = dir->entryIs(Qor::Name("e"), entity);
        EXPECT_EQ(dir->entry(Qor::Name("e")), entry);
        EXPECT_EQ(entry->entity(), entity);
        EXPECT_EQ(entity->parent().ptr(), dir.ptr());
        EXPECT_EQ(dir->entry(Qor::Name("f")), nullptr);
        entry->modeIs(3);
        EXPECT_EQ(entry->modes(), std::vector<unsigned int>{3});
    }
    // The entity is still held by the test, and its parent is cleared once the directory is gone,
    // so no stale parent is left behind.
    EXPECT_EQ(entity->parent(), nullptr);
}

}  // namespace
