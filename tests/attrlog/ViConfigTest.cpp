// ViConfig on the attribute log: the text thresholds and the flush's resume
// identifiers, a peer's partial text dropped by an abort, transaction markers
// against the inbound state, the refusals, sync mode without a parent, the
// handed-in road and bad input of every record kind.  Texts are compared
// with sameText, which never shows a password.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "InboundFixture.h"
#include "Qor/Activity.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;
using Qor::testing::adapterLog;
using FlowOut = ViConfig::QorNboAttrLogSa::FlowOut;

// One ViConfig mounted on a side, its first full-state flow drained.
struct Vi {
    // The members are built in this order and destroyed in reverse, so the adapter pointer goes
    // before the entity, and the entity before the side that carries the stream.
    AttrLogSide side{Qor::String8("A")};
    Ptr<ViConfig> e = make<ViConfig>("vi");
    Ptr<ViConfig::QorNboAttrLogSa> sa;
    Vi() {
        // Mounting returns the general adapter type. The cast gives access to ViConfig's own
        // serialisers and output state.
        sa = Qor::dynamicPtrCast<ViConfig::QorNboAttrLogSa>(side.mount(e));
        // The first full-state transfer may need several flushes, so flows run until the output
        // state is gone, four times at the most. A test that needs "no output state" as its
        // starting point relies on this.
        for (int i = 0; i < 4 && sa->flowOut(); ++i) side.runFlows();
        // Taking the bytes and dropping them removes the announcement and the initial values, so
        // that later frame counts cover just what the test itself causes.
        side.out()->take();
    }
    // The read-only stream test leaves isNondestructing true on its entity, and this sets it back.
    // The body runs before the members are destroyed, so the adapter and the side still exist if
    // the setter causes a write.
    ~Vi() { e->isNondestructingIs(false); }
    // The capacity is set relative to what is still unsent, so the argument is the room left from
    // this moment on. It is not kept up afterwards: after a write the free room is smaller by the
    // bytes written, and a test that needs the same room again must call this again.
    void roomIs(std::size_t freeBytes) {
        side.out()->capacityIs(side.out()->unsentBytes() + freeBytes);
    }
    void roomUnlimited() { side.out()->capacityIs(Qor::Connection::Out::defaultCapacity); }
    Ptr<FlowOut> fo() const { return sa->flowOut(); }
    // Opens an output state with nothing dirty. The start identifier 0x7fffffff lies above the
    // attribute identifiers, so no bit is set, as OutputStateBitsFollowTheStartIdentifier checks.
    // While this state exists, a change marks a bit and waits for a flush.
    Ptr<FlowOut> openFlowOut() {
        sa->streamDemuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(),
                                           false, 0x7fffffff);
        return fo();
    }
    // Zero means either that no output state exists or that it exists with nothing dirty. Tests
    // that must tell the two apart check fo() as well.
    std::uint32_t dirty() const { return fo() ? fo()->qorDirtyBitSet0().value : 0; }
    // The chunk offsets of the records written since the last take, by attribute.
    std::vector<std::pair<AttributeId, std::uint32_t>> chunks() {
        // Takes the frames off the stream, so a second call in a row returns nothing. It thus
        // serves both to check what was written and to discard it.
        std::vector<std::pair<AttributeId, std::uint32_t>> out;
        for (auto const& f : takeFrames(side)) {
            if (f.kind != Qor::NboAttrLog::FrameKind::record) {
                // A marker is told apart from a record by its negated attribute, with the marker
                // type in place of the offset: {-259, 1} is an abort marker for attribute 259, and
                // {259, 0} is a record of 259 at offset 0.
                out.emplace_back(-f.header.attributeId, f.markerType);
                continue;
            }
            auto const& v = f.value;
            std::uint64_t off = 0;
            std::size_t k = 0;
            // A text's value begins with its chunk offset as a varint. A fixed-size value has
            // none, so its offset counts as 0, and so does one whose varint cannot be read.
            if (!f.header.variableSize || !varintAt(v, 0, off, k)) off = 0;
            out.emplace_back(f.header.attributeId, std::uint32_t(off));
        }
        return out;
    }
};
using Chunks = std::vector<std::pair<AttributeId, std::uint32_t>>;

// The iterator is held by reference and moves on with each write, so calling this again on the
// same iterator gives the following chunk. The iterator has to outlive the returned writer.
Writer chunkOf(Qor::String8::IteratorConst& it) {
    return [&it](Ptr<Qor::NboAttrLog::Out> const& o) { o << it; };
}

// ---- Outbound: texts and the flush -------------------------------------------------

TEST(ViConfigOutbound, EmptyTextIsOneEmptyChunk) {
    Vi v;
    // A non-empty url comes first, so that setting the empty text afterwards is a real change of
    // value.
    v.e->urlIs(Qor::String8("https://vi"));
    v.side.out()->take();
    v.e->urlIs(Qor::String8());
    auto const frames = takeFrames(v.side);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].header, Header(v.sa->entityId(), 258, 1, 0, 0, 0));
    EXPECT_TRUE(sameBytes(frames[0].value, valueOf([](auto const& o) {
        Qor::String8::IteratorConst it(Qor::String8(), 0);
        o << it;
    })));
    EXPECT_FALSE(v.fo());
}

// The limit is 49152 = 32768 + 16384, a whole message and one chunk. It does not depend on the
// text's length: the password here has seven characters and is still held back at 49151.
TEST(ViConfigOutbound, FirstChunkNeedsMoreThan49151FreeBytes) {
    struct Row {
        std::size_t room;
        bool written;
    };
    for (Row const& r : {Row{49151, false}, Row{49152, true}}) {
        SCOPED_TRACE(r.room);
        Vi v;
        v.roomIs(r.room);
        v.e->passwordIs(Qor::String8("hunter2"));
        if (r.written) {
            EXPECT_EQ(v.chunks(), (Chunks{{260, 0}}));
            EXPECT_FALSE(v.fo());
            continue;
        }
        // With one byte too few nothing is written at all. The text is parked instead: its
        // identifier, its dirty bit 0x8 and an iterator still at position 0 are kept for a flush
        // to take up.
        EXPECT_TRUE(v.chunks().empty());
        ASSERT_TRUE(v.fo());
        EXPECT_EQ(v.fo()->attrId(), 260);
        EXPECT_EQ(v.dirty(), 0x8u);
        EXPECT_EQ(v.fo()->outstandingKeys(), 1u);
        ASSERT_TRUE(v.fo()->valueIter());
        EXPECT_EQ(v.fo()->valueIter()->position(), 0);
    }
}

// 40000 bytes travel in chunks of 16384: the first at once, each later one
// only in a flush with a whole message (32768 bytes) free.
TEST(ViConfigOutbound, RemainingChunksGoThroughFlushesThatResume) {
    Vi v;
    // The 40000 bytes split at offsets 0, 16384 and 32768, so the last chunk holds 7232 bytes. The
    // change itself sends the first chunk, and the iterator then stands at 16384, the offset of
    // the next one.
    v.e->allowedVlansIs(Qor::String8(textOf(40000).c_str()));
    EXPECT_EQ(v.chunks(), (Chunks{{262, 0}}));
    ASSERT_TRUE(v.fo());
    EXPECT_EQ(v.dirty(), 0x20u);
    ASSERT_TRUE(v.fo()->valueIter());
    EXPECT_EQ(v.fo()->valueIter()->position(), 16384);

    // One byte short of a whole message: the flush writes nothing and returns its own start
    // identifier, which asks to be called again at 262.
    v.roomIs(32767);
    EXPECT_EQ(v.sa->handleAttrFlowOut(262), 262);
    EXPECT_TRUE(v.chunks().empty());
    // Exactly a whole message is free, which allows one chunk. That chunk takes more than 16384
    // bytes of the room, so the test before the third chunk fails and the flush returns 262 again,
    // with the iterator at 32768.
    v.roomIs(32768);
    EXPECT_EQ(v.sa->handleAttrFlowOut(262), 262);
    EXPECT_EQ(v.chunks(), (Chunks{{262, 16384}})) << "one chunk, then no whole message free";
    EXPECT_EQ(v.fo()->valueIter()->position(), 32768);
    // With ample room the last chunk completes the text. The flush answers 0 for "nothing left",
    // clears the dirty bit and gives up the iterator, while the output state itself still exists.
    v.roomUnlimited();
    EXPECT_EQ(v.sa->handleAttrFlowOut(262), 0);
    EXPECT_EQ(v.chunks(), (Chunks{{262, 32768}}));
    EXPECT_EQ(v.dirty(), 0u);
    EXPECT_FALSE(v.fo()->valueIterOccupied());
    EXPECT_FALSE(v.sa->flag(SA::flushingBit));
}

TEST(ViConfigOutbound, ChangeWhileAnOutputStateExistsWaitsForTheFlush) {
    Vi v;
    // An existing output state is enough to hold a change back, even with ample room and nothing
    // else dirty. Writing at once could otherwise overtake values that are still waiting in that
    // state.
    v.openFlowOut();
    v.e->usernameIs(Qor::String8("root"));
    EXPECT_TRUE(v.chunks().empty());
    EXPECT_EQ(v.dirty(), 0x4u);
    EXPECT_TRUE(v.fo()->blocked()) << "the framework was asked and said no";
    // Running the flows writes the marked username and, with nothing left to send, ends the output
    // state.
    v.side.runFlows();
    EXPECT_EQ(v.chunks(), (Chunks{{259, 0}}));
    EXPECT_FALSE(v.fo());
}

TEST(ViConfigOutbound, UsernameStoppedByRoomResumesAndTheFlushGoesOnToPassword) {
    Vi v;
    v.openFlowOut();
    // Neither text is written here because the output state is open. The changes only set their
    // bits: 0x4 for username and 0x8 for password, together the 0xc checked below.
    v.e->usernameIs(Qor::String8(textOf(40000).c_str()));
    v.e->passwordIs(Qor::String8("hunter2"));
    // Called only to empty the stream. The result is not needed.
    v.chunks();
    // There is room for exactly one chunk: after its 16384 bytes about half a message is free,
    // below the 32768 that the next chunk requires.
    v.roomIs(32768 + 100);
    EXPECT_EQ(v.sa->handleAttrFlowOut(259), 259);
    EXPECT_EQ(v.chunks(), (Chunks{{259, 0}}));
    // Username keeps its bit until its last chunk is out, and password has not been reached yet,
    // so both bits are still set.
    EXPECT_EQ(v.dirty(), 0xcu);
    v.roomUnlimited();
    EXPECT_EQ(v.sa->handleAttrFlowOut(259), 0);
    // The second flush continues username at 16384 rather than starting over, then goes on to
    // password within the same call.
    EXPECT_EQ(v.chunks(), (Chunks{{259, 16384}, {259, 32768}, {260, 0}}));
    EXPECT_EQ(v.dirty(), 0u);
}

// What each flush stage answers.
TEST(ViConfigOutbound, FlushReturnsTheIdentifierToResumeAt) {
    // One flush from a given starting point: its dirty bits, the obstacle put in its way, the
    // identifier it must return and the frames it must write.
    struct Row {
        char const* what;
        AttributeId start;
        std::uint32_t dirty;
        bool paused;           // continueFlowOut says no
        std::size_t room;      // 0: unlimited
        bool refuse;           // prepareImmediateTransmission says no
        AttributeId want;
        Chunks written;
    };
    // Room for the abort marker and one short record, after which less than a
    // message is free: the record takes more than the 5 bytes left over.  The
    // marker's size follows the eid's, so it is measured for each row.
    std::size_t const justOne = 1;
    // The scalars 6 and 261 ask about a pause after their record, so a paused flush has written
    // them and returns the next stage, 258 or 262. Texts ask before each chunk, so a paused text
    // has written nothing and returns itself. A blocked scalar also returns itself. After url
    // completes with password dirty the answer is 259, the next stage in order, although username
    // is clean. The leading {-259, 1} shows that pending aborts go out first, even for a start
    // identifier that is no stage.
    std::vector<Row> const rows{
        {"7 is no stage", 7, 0x3f, false, 0, false, 0, {{-259, 1}}},
        {"300 is no stage", 300, 0x3f, false, 0, false, 0, {{-259, 1}}},
        {"the framework's part, then a pause", 0, 0, true, 0, false, 6, {{-259, 1}}},
        {"the framework's part, then all stages", 0, 0x3f, false, 0, false, 0,
         {{-259, 1}, {6, 0}, {258, 0}, {259, 0}, {260, 0}, {261, 0}, {262, 0}}},
        {"6 paused", 6, 0x1, true, 0, false, 258, {{-259, 1}, {6, 0}}},
        {"6 blocked", 6, 0x1, false, 0, true, 6, {{-259, 1}}},
        {"url complete, pause, nothing dirty", 258, 0x2, false, justOne, false, 0,
         {{-259, 1}, {258, 0}}},
        {"url complete, pause, password dirty", 258, 0xa, false, justOne, false, 259,
         {{-259, 1}, {258, 0}}},
        {"url paused before its chunk", 258, 0x2, true, 0, false, 258, {{-259, 1}}},
        {"261 paused", 261, 0x10, true, 0, false, 262, {{-259, 1}, {261, 0}}},
        {"261 blocked", 261, 0x10, false, 0, true, 261, {{-259, 1}}},
        {"262 complete", 262, 0x20, false, 0, false, 0, {{-259, 1}, {262, 0}}},
        {"262 paused", 262, 0x20, true, 0, false, 262, {{-259, 1}}},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Vi v;
        // The dirty bits are set directly, with no setter called, so a row can combine bits and
        // start identifiers freely, such as bits 0x3f with the unknown start 7.
        v.openFlowOut()->qorDirtyBitSet0().value = r.dirty;
        v.fo()->pendingAbortIs(259);
        v.fo()->qorDataBitsIs(FlowOut::blockedBit);  // cleared by every flush
        adapterKnobs(*v.sa).flowOutPaused = r.paused;
        if (r.refuse) adapterKnobs(*v.sa).immediateTransmission = false;
        // The value justOne is a tag, not a byte count. The real room is computed here because the
        // marker's size is known only once the adapter has its entity identifier. A room of 0
        // leaves the capacity as it is.
        if (r.room == justOne)
            v.roomIs(32768 + Qor::testing::markerFrame(v.sa->entityId(), 259, 1, 0).size() + 5);
        else if (r.room)
            v.roomIs(r.room);
        EXPECT_EQ(v.sa->handleAttrFlowOut(r.start), r.want);
        EXPECT_EQ(v.chunks(), r.written);
        // The aborts are used up by the flush whatever it returns, so a resumed flush does not
        // send the same marker twice.
        EXPECT_TRUE(v.fo()->pendingAborts().empty());
        EXPECT_FALSE(v.sa->flag(SA::flushingBit));
    }
}

// A new output state marks the attributes whose identifier is at or above the start. Start 260
// gives password 0x8, autoVlan 0x10 and allowedVlans 0x20, together 0x38. Start 0 gives all six
// bits, 0x3f, and both -1 and 0x7fffffff give none.
TEST(ViConfigOutbound, OutputStateBitsFollowTheStartIdentifier) {
    Vi v;
    auto fo = [&](AttributeId start) {
        return Qor::dynamicPtrCast<FlowOut>(
            v.sa->flowOutIs(v.side.out(), Qor::ConnectDesc(), false, start));
    };
    EXPECT_EQ(fo(0)->qorDirtyBitSet0().value, 0x3fu);
    EXPECT_EQ(fo(260)->qorDirtyBitSet0().value, 0x38u) << "password, autoVlan, allowedVlans";
    EXPECT_EQ(fo(0x7fffffff)->qorDirtyBitSet0().value, 0u);
    EXPECT_EQ(fo(-1)->qorDirtyBitSet0().value, 0u);
    auto const clean = fo(0x7fffffff);
    EXPECT_FALSE(clean->hasDirtyAttributes());
    // Setting one bit through its named setter must be enough for the state to count as dirty.
    clean->qorDirtyBitSet0().qorIsAllowedVlansDirtyIs(true);
    EXPECT_TRUE(clean->hasDirtyAttributes());
}

TEST(ViConfigOutbound, FreeResyncStateDropsOnlyAParkedText) {
    Vi v;
    // Ten bytes are far below what a first chunk needs, so the url is parked and the state holds
    // an iterator that can be freed.
    v.roomIs(10);
    v.e->urlIs(Qor::String8("https://vi"));
    Ptr<Qor::NboAttrLog::FlowOut> const fo(v.fo());
    ASSERT_TRUE(fo->valueIterOccupied());
    // The state's current attribute decides what is freed. It is moved by hand to the scalar 261,
    // for which the parked iterator must stay, and then back to the text 258, for which it must
    // go.
    fo->attrIdIs(261);
    v.sa->freeResyncState(fo);
    EXPECT_TRUE(fo->valueIterOccupied());
    fo->attrIdIs(258);
    v.sa->freeResyncState(fo);
    EXPECT_FALSE(fo->valueIterOccupied());
}

// Each text serialiser writes its own attribute: whole with room (true), and
// without room parked under its own identifier and dirty bit (false).
TEST(ViConfigOutbound, EachTextSerialiserWritesItsOwnAttribute) {
    struct Row {
        AttributeId id;
        std::uint32_t bit;
        bool (ViConfig::QorNboAttrLogSa::*serialise)();
    };
    using VSa = ViConfig::QorNboAttrLogSa;
    for (Row const& r : {Row{258, 0x2, &VSa::qorHandleUrlSerialize},
                         Row{259, 0x4, &VSa::qorHandleUsernameSerialize},
                         Row{260, 0x8, &VSa::qorHandlePasswordSerialize},
                         Row{262, 0x20, &VSa::qorHandleAllowedVlansSerialize}}) {
        SCOPED_TRACE(r.id);
        Vi v;
        // The serialiser writes the current value although nothing has changed. It is the caller's
        // task to decide whether a text has to be sent.
        EXPECT_TRUE(((*v.sa).*r.serialise)());
        EXPECT_EQ(v.chunks(), (Chunks{{r.id, 0}}));
        EXPECT_FALSE(v.fo());
        // The same call without room returns false and leaves the text parked. The identifier, the
        // bit and the iterator's key must all name the same attribute, or a later flush would
        // resume the wrong text.
        v.roomIs(10);
        EXPECT_FALSE(((*v.sa).*r.serialise)());
        EXPECT_TRUE(v.chunks().empty());
        ASSERT_TRUE(v.fo());
        EXPECT_EQ(v.fo()->attrId(), r.id);
        EXPECT_EQ(v.dirty(), r.bit);
        EXPECT_EQ(v.fo()->valueIterKey(), r.id);
    }
}

// A reactor replayed by identifier; an override is honoured.
class Replaying : public ViConfig::QorNboAttrLogSa {
public:
    using ViConfig::QorNboAttrLogSa::QorNboAttrLogSa;
    // The identifiers in the order in which the reactors ran. The overrides do not call the base
    // class, so a replayed reactor writes nothing to the stream.
    std::vector<AttributeId> heard;
    void onIsNondestructing() override { heard.push_back(6); }
    void onUrl() override { heard.push_back(258); }
    void onUsername() override { heard.push_back(259); }
    void onPassword() override { heard.push_back(260); }
    void onAutoVlan() override { heard.push_back(261); }
    void onAllowedVlans() override { heard.push_back(262); }
};

TEST(ViConfigOutbound, DoNotificationReplaysTheReactorOfItsIdentifier) {
    AttrLogSide side;
    auto const e = make<ViConfig>("vi");
    auto const sa = Qor::newCounted<Replaying>(Qor::PtrInterface::NotifieeConst::Qor_BitSet(0), e,
                                               1, side.out(), nullptr);
    // The list is deliberately out of order and holds 5 and 7, which belong to no attribute. The
    // result keeps the calling order and lacks these two: an unknown identifier is passed over in
    // silence.
    for (AttributeId id : {262, 5, 6, 258, 259, 7, 260, 261}) sa->doNotification(id, nullptr);
    EXPECT_EQ(sa->heard, (std::vector<AttributeId>{262, 6, 258, 259, 260, 261}));
}

// ---- The peer -------------------------------------------------------------------------

// A's ViConfig mirrored on B, with a plain observer on B's copy.
struct ViPeers : Mirror<ViConfig> {
    // Discards what the origin wrote while the pair was set up, so that later transfers carry only
    // the test's own changes.
    ViPeers() : Mirror<ViConfig>(make<ViConfig>("vi")) { p.a.out()->take(); }
    // Looks the adapter up by the stream it was mounted on, because the sending end is reached
    // through the entity rather than stored here.
    Ptr<ViConfig::QorNboAttrLogSa> originSa() const {
        return Qor::dynamicPtrCast<ViConfig::QorNboAttrLogSa>(
            origin->qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const>(p.a.out())));
    }
    // The receiving end's state for a record or transaction that is still open, found by entity
    // identifier. Null means that nothing is half received.
    Ptr<Qor::NboAttrLog::FlowIn> flowIn() const { return p.b.demuxer()->flowIn(sa->entityId()); }
};

TEST(ViConfigPeer, AnnouncementMakesThePeerCreateAConfigOfThatName) {
    // The empty name is tried as well, since it has to be announced and recreated like any other.
    for (char const* name : {"vi-config", ""}) {
        SCOPED_TRACE(name);
        Peers<MemoryLink> p;
        auto const sa = p.mount(make<ViConfig>(name));
        ASSERT_TRUE(sa);
        ASSERT_EQ(p.b.created().size(), 1u);
        auto* const mirror = p.mirror<ViConfig>();
        ASSERT_NE(mirror, nullptr);
        EXPECT_EQ(mirror->name(), Qor::Name(name));
        auto const peerSa = p.b.demuxer()->reactor(sa->entityId());
        ASSERT_TRUE(Qor::dynamicPtrCast<ViConfig::QorNboAttrLogSa>(peerSa));
        EXPECT_EQ(peerSa->qorNotifierEntity(), mirror);
        EXPECT_EQ(p.b.stats().errors, 0u);
        EXPECT_EQ(p.a.stats().records, 0u) << "nothing echoed";
    }
}

TEST(ViConfigPeer, PendingAbortMakesThePeerDropItsPartialText) {
    ViPeers v;
    ASSERT_TRUE(v.sa);
    // Of the three chunks of this text only the first leaves at once. Transferring and pumping
    // without running a flow therefore leaves the peer with 16384 of the 40000 bytes and an open
    // inbound state for 260.
    v.origin->passwordIs(Qor::String8(textOf(40000).c_str()));
    v.p.link.transfer();  // only the first chunk, no flow yet
    v.p.b.pump();
    ASSERT_TRUE(v.flowIn());
    EXPECT_EQ(v.flowIn()->aid(), 260);
    // A new value replaces one that is partly sent. The peer has to be told to forget the first
    // part, so the identifier is noted as a pending abort and the new text waits for the flush,
    // which sends the marker first. Without the marker, a chunk at offset 0 would meet the old
    // partial text.
    v.origin->passwordIs(Qor::String8("hunter2"));
    EXPECT_EQ(v.originSa()->flowOut()->pendingAborts(), std::vector<AttributeId>{260});
    v.p.link.settle();
    EXPECT_TRUE(sameText(v.mirror->password(), Qor::String8("hunter2")));
    // The peer's observer hears one change, for the final value, which shows that the replaced
    // text never reached the entity.
    EXPECT_EQ(v.counter->heard[260], 1u) << "the partial text was never applied";
    EXPECT_FALSE(v.flowIn());
    EXPECT_EQ(v.p.b.stats().errors, 0u);
    EXPECT_EQ(v.p.a.stats().records, 0u) << "nothing echoed";
}

TEST(ViConfigPeer, HandedInRecordResendsTheCurrentValueAndChangesNothing) {
    ViPeers v;
    ASSERT_TRUE(v.sa);
    // The peer's copy gets values that differ from the ones handed in below, so that a resent
    // frame shows whose value it carries. What these changes wrote and the notifications they
    // caused are then cleared away.
    v.mirror->autoVlanIs(false);
    v.mirror->urlIs(Qor::String8("https://b"));
    v.mirror->usernameIs(Qor::String8("b-user"));
    v.mirror->passwordIs(Qor::String8("hunter2"));
    v.p.b.out()->take();
    v.counter->heard.clear();
    auto whole = [](char const* t) {
        return Writer([t](Ptr<Qor::NboAttrLog::Out> const& o) {
            Qor::String8::IteratorConst it(Qor::String8(t), 0);
            o << it;
        });
    };
    // The value field is what the handed-in record carries, and resent is the value expected in
    // the answer, which is the one the mirror already holds.
    struct Row {
        AttributeId aid;
        std::uint8_t var;
        std::uint32_t fixed;
        Writer value;
        Writer resent;
    };
    std::vector<Row> const rows{
        {261, 0, 1, [](auto const& o) { o << true; }, [](auto const& o) { o << false; }},
        {6, 0, 1, [](auto const& o) { o << true; }, [](auto const& o) { o << false; }},
        {258, 1, 0, whole("other"), whole("https://b")},
        {259, 1, 0, whole("other"), whole("b-user")},
        {260, 1, 0, whole("other"), whole("hunter2")},
        {262, 1, 0, whole("other"), whole("1-4094")},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.aid);
        Qor::testing::handIn(v.sa, v.frame(r.aid, r.var, r.fixed, r.value));
        auto const frames = takeFrames(v.p.b);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].header.attributeId, r.aid);
        EXPECT_TRUE(sameBytes(frames[0].value, valueOf(r.resent)));
    }
    // After all six records the mirror has its earlier values, its observer has heard nothing and
    // no inbound state is left over.
    EXPECT_FALSE(v.mirror->autoVlan());
    EXPECT_FALSE(v.mirror->isNondestructing());
    EXPECT_TRUE(sameText(v.mirror->url(), Qor::String8("https://b")));
    EXPECT_TRUE(sameText(v.mirror->username(), Qor::String8("b-user")));
    EXPECT_TRUE(sameText(v.mirror->password(), Qor::String8("hunter2")));
    EXPECT_TRUE(sameText(v.mirror->allowedVlans(), Qor::String8("1-4094")));
    EXPECT_TRUE(v.counter->heard.empty());
    EXPECT_FALSE(v.flowIn());
}

// ---- Inbound ------------------------------------------------------------------------------

TEST(ViConfigInbound, AllowedVlansInThreeChunksIsAppliedAtTheThird) {
    ViPeers v;
    ASSERT_TRUE(v.sa);
    Qor::String8 const text(textOf(40000).c_str());
    // One iterator serves the three frames, so they carry the chunks at 0, 16384 and 32768 in
    // sequence.
    Qor::String8::IteratorConst it(text, 0);
    for (int i = 0; i < 2; ++i) {
        v.deliver(v.frame(262, 1, 0, chunkOf(it)));
        // Until the text is complete the entity keeps its default "1-4094". The received part
        // lives in the inbound state alone.
        EXPECT_TRUE(sameText(v.mirror->allowedVlans(), Qor::String8("1-4094")));
        ASSERT_TRUE(v.flowIn());
        EXPECT_EQ(v.flowIn()->aid(), 262);
    }
    v.deliver(v.frame(262, 1, 0, chunkOf(it)));
    EXPECT_TRUE(sameText(v.mirror->allowedVlans(), text));
    EXPECT_EQ(v.counter->heard[262], 1u);
    EXPECT_FALSE(v.flowIn());
    EXPECT_TRUE(takeFrames(v.p.b).empty()) << "no echo";
    EXPECT_FALSE(v.sa->flag(SA::applyingBit));
}

TEST(ViConfigInbound, ZeroSizePasswordWithoutInboundStateIsTheEmptyText) {
    ViPeers v;
    ASSERT_TRUE(v.sa);
    // The mirror starts with a non-empty password, since clearing an empty one would prove
    // nothing.
    v.mirror->passwordIs(Qor::String8("hunter2"));
    v.p.b.out()->take();
    // The value field has no bytes at all, not even an offset. With no partial text open this is
    // accepted as the empty text and not counted as an error.
    v.deliver(v.frame(260, 1, 0, [](auto const&) {}));
    EXPECT_TRUE(v.mirror->password().empty());
    EXPECT_FALSE(v.flowIn());
    EXPECT_EQ(v.p.b.stats().errors, 0u);
    EXPECT_TRUE(takeFrames(v.p.b).empty());
}

// A marker against the entity's inbound state: what stays, and whether the
// framework's handler hears it.
TEST(ViConfigInbound, TransactionMarkersAgainstTheInboundState) {
    // One marker and the state it meets. The type values are 0 for begin, 1 for abort and 2 for
    // end, and base tells whether the framework's handler is expected to log the call.
    struct Row {
        char const* what;
        AttributeId held;  // a partial text of this attribute (0: none; < 0: state without text)
        AttributeId aid;
        std::uint8_t type;
        bool syncModeChange;
        AttributeId after;  // the inbound state's attribute afterwards (-1: none)
        bool partialAfter;
        bool base;
    };
    // A text's marker is passed to the framework only if it fits the inbound state: an abort for
    // 259 while 258 is held, or with no state, is dropped. A begin opens a state unless the sync
    // mode is changing. The scalar autoVlan differs in that its markers go to the framework in
    // every case listed, even during a sync-mode change or while url is held.
    std::vector<Row> const rows{
        {"abort drops the partial", 259, 259, 1, false, -1, false, true},
        {"end drops the partial", 259, 259, 2, false, -1, false, true},
        {"begin keeps the partial", 259, 259, 0, false, 259, true, true},
        {"abort of another text while url is held", 258, 259, 1, false, 258, true, false},
        {"abort of a text without state", 0, 259, 1, false, -1, false, false},
        {"begin of a text makes the state", 0, 259, 0, false, 259, false, true},
        {"begin of a text during a sync-mode change", 0, 259, 0, true, -1, false, false},
        {"begin of autoVlan makes the state", 0, 261, 0, false, 261, false, true},
        {"begin of autoVlan during a sync-mode change", 0, 261, 0, true, -1, false, true},
        {"end of autoVlan closes its state", -261, 261, 2, false, -1, false, true},
        {"abort of autoVlan while url is held", 258, 261, 1, false, 258, true, true},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        ViPeers v;
        ASSERT_TRUE(v.sa);
        // 20000 bytes are more than one chunk of 16384, so delivering a single chunk leaves a
        // partial text behind.
        Qor::String8 const text(textOf(20000).c_str());
        Qor::String8::IteratorConst it(text, 0);
        if (r.held > 0) v.deliver(v.frame(r.held, 1, 0, chunkOf(it)));
        // A negative entry opens a state for the attribute without delivering a record, so it has
        // an attribute but no partial text.
        if (r.held < 0) v.p.b.demuxer()->flowInIs(v.sa->entityId())->aidIs(-r.held);
        // The count is taken before the marker because the setup may have logged transactions of
        // its own. Only the difference is compared.
        auto const logged = adapterLog(*v.sa).transactions.size();
        // The flag is raised for this one call and lowered again, so that the checks and the
        // teardown run without it.
        v.sa->flagIs(SA::syncModeChangeBit, r.syncModeChange);
        v.sa->handleAttrTransaction(r.aid, SA::AttrTransactionType(r.type), 0);
        v.sa->flagIs(SA::syncModeChangeBit, false);
        auto const fi = v.flowIn();
        EXPECT_EQ(fi ? fi->aid() : -1, r.after);
        EXPECT_EQ(fi && fi->hasPartialText(), r.partialAfter);
        EXPECT_EQ(adapterLog(*v.sa).transactions.size(), logged + (r.base ? 1 : 0));
        EXPECT_EQ(v.counter->heard[258] + v.counter->heard[259], 0u) << "no partial applied";
    }
}

// An end marker marks the state as being handled only if it names the attribute that the state
// holds. With 6 held, the end of 261 leaves it alone and the end of 6 marks it.
TEST(ViConfigInbound, EndMarkerOfTheHeldAttributeMarksItsHandling) {
    ViPeers v;
    ASSERT_TRUE(v.sa);
    auto const fi = v.p.b.demuxer()->flowInIs(v.sa->entityId());
    fi->aidIs(6);
    v.sa->handleAttrTransaction(261, SA::attrTransactionEnd, 0);
    EXPECT_FALSE(fi->handlingTransaction());
    v.sa->handleAttrTransaction(6, SA::attrTransactionEnd, 0);
    EXPECT_TRUE(fi->handlingTransaction());
}

TEST(ViConfigInbound, ReentryAndReadOnlyProxyAreRefused) {
    ViPeers v;
    ASSERT_TRUE(v.sa);
    // Errors are passed on to the test instead of only being counted, so the exception type and
    // its text can be checked.
    v.p.b.onErrorIs(AttrLogSide::OnError::rethrow);
    // Setting the flag by hand stands for a record that arrives while another one is being applied
    // to the same entity.
    v.sa->flagIs(SA::applyingBit, true);
    try {
        v.deliver(v.frame(261, 0, 1, [](auto const& o) { o << false; }));
        ADD_FAILURE() << "applied while applying";
    } catch (Qor::InternalException const& e) {
        EXPECT_STREQ(e.what(), "entity reactor is already active");
    }
    EXPECT_TRUE(v.mirror->autoVlan());
    // The refused call must not clear a flag that belongs to the outer one, or the guard would be
    // lost while that one is still at work. The test therefore lowers it itself before going on.
    EXPECT_TRUE(v.sa->flag(SA::applyingBit)) << "left as it was";
    v.sa->flagIs(SA::applyingBit, false);

    v.sa->flagIs(SA::readOnlyInboundBit, true);
    // The peer's name is part of the refusal text, next to the entity's full name, so it is set
    // before the record is delivered.
    v.p.b.out()->peerNameIs(Qor::String8("peer-A"));
    Qor::String8::IteratorConst it(Qor::String8("hunter2"), 0);
    try {
        v.deliver(v.frame(260, 1, 0, chunkOf(it)));
        ADD_FAILURE() << "applied through a read-only proxy";
    } catch (Qor::InternalException const& e) {
        EXPECT_EQ(std::string(e.what()), "write-update from readonly proxy: " +
                                             std::string(v.mirror->fullName().c_str()) +
                                             " peerName: peer-A");
    }
    // The refusal comes before the value is applied, and the applying flag and the inbound state
    // are both clean afterwards, so the next record finds a usable adapter.
    EXPECT_TRUE(v.mirror->password().empty());
    EXPECT_FALSE(v.sa->flag(SA::applyingBit));
    EXPECT_FALSE(v.flowIn());
    // The read-only flag is still set at this point. Converting the proxy to writable is what lets
    // the same kind of record through.
    adapterKnobs(*v.sa).convertedToWritable = true;
    v.deliver(v.frame(261, 0, 1, [](auto const& o) { o << false; }));
    EXPECT_FALSE(v.mirror->autoVlan());
    EXPECT_FALSE(v.sa->flag(SA::applyingBit));
}

TEST(ViConfigInbound, SyncModeOneWithoutAParentChangesOnlyTheModes) {
    ViPeers v;
    ASSERT_TRUE(v.sa);
    ASSERT_FALSE(v.mirror->parent());
    auto entry = Qor::newCounted<Qor::MsgChannel::Constrainer::QorEntry>();
    // The entry records the modes set on it. It is passed as a plain pointer and, being declared
    // after the peers, would be destroyed before them, so the last line of the test detaches it
    // while it still exists.
    v.sa->msgChannelIs(entry.ptr());
    // Attribute 135 carries the sync mode as a fixed four-byte value. With no parent entity to
    // work on, value 1 changes the adapter's mode and the channel's mode and nothing else.
    v.deliver(v.frame(135, 0, 4, [](auto const& o) { o << 1u; }));
    EXPECT_EQ(v.sa->syncMode(), SA::syncModeDirectory);
    EXPECT_EQ(entry->modeLog(), std::vector<Qor::MsgChannel::Mode>{Qor::MsgChannel::modeSyncMode});
    EXPECT_FALSE(v.sa->flag(SA::syncModeChangeBit));
    EXPECT_FALSE(v.sa->flag(SA::applyingBit));
    EXPECT_TRUE(v.counter->heard.empty());
    EXPECT_TRUE(takeFrames(v.p.b).empty());
    EXPECT_EQ(v.p.b.stats().errors, 0u);
    v.sa->msgChannelIs(nullptr);
}

TEST(ViConfigInbound, AdapterWithoutEntityReadsTheRecordAndAppliesNothing) {
    ViPeers v;
    ASSERT_TRUE(v.sa);
    // Both the observer and the adapter are taken off the entity. The adapter stays on the stream,
    // so records for its identifier still reach it.
    v.counter->notifierIs(nullptr);
    v.sa->notifierIs(nullptr);
    Qor::String8 const text(textOf(20000).c_str());
    Qor::String8::IteratorConst it(text, 0);
    // The record must be consumed even with no entity to change: the first chunk opens an inbound
    // state and the second, ending the 20000 bytes, closes it. Skipping the bytes would leave the
    // reader out of step.
    v.deliver(v.frame(262, 1, 0, chunkOf(it)));
    ASSERT_TRUE(v.flowIn()) << "read into the inbound state";
    v.deliver(v.frame(262, 1, 0, chunkOf(it)));
    EXPECT_FALSE(v.flowIn());
    v.deliver(v.frame(261, 0, 1, [](auto const& o) { o << false; }));
    EXPECT_TRUE(v.mirror->autoVlan());
    EXPECT_TRUE(sameText(v.mirror->allowedVlans(), Qor::String8("1-4094")));
    EXPECT_TRUE(adapterLog(*v.sa).baseMessages.empty());
    EXPECT_EQ(v.p.b.stats().errors, 0u);
}

// ---- Hooks and lifecycle ------------------------------------------------------------------

TEST(ViConfigHooks, SecondMountOnOneStreamGivesTheSameAdapterAndWritesNothing) {
    using Bits = Qor::PtrInterface::NotifieeConst::Qor_BitSet;
    AttrLogSide side;
    auto const e = make<ViConfig>("vi");
    Ptr<Sa> const first = side.mount(e);
    side.out()->take();
    // Keeps the flags of the first mount, so that the second one can be shown to replace the
    // notification bits with 0x20000 and leave the other bits alone.
    std::uint32_t const before = first->flags();
    Ptr<Sa> const again = e->qorNboAttrLogSaIs(Bits(0x20000), 1, side.out(), nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->flags() & Bits::notificationBitMask(), 0x20000u);
    EXPECT_EQ(again->flags() & ~Bits::notificationBitMask(), before & ~Bits::notificationBitMask());
    // No second announcement is written, and the entity still has a single observer. The mount
    // finds the existing adapter by its stream.
    EXPECT_EQ(side.out()->unsentBytes(), 0u);
    EXPECT_EQ(e->qorNotifieeList().count(), 1u);
}

// An adapter of another class on the stream, which an observer of the
// entity stands for.
class ForeignObserver : public ViConfig::Notifiee {
public:
    // A plain pointer that keeps nothing alive. The test holds the adapter in its own counted
    // pointer for as long as this observer is in use.
    Sa* adapter = nullptr;
    Ptr<Qor::PtrInterface const> qorReactor() const override {
        return Ptr<Qor::PtrInterface const>(adapter);
    }
    Qor::PtrInterface const* qorRawReactor() const override { return adapter; }
};

TEST(ViConfigHooks, ForeignAdapterIsReplaced) {
    AttrLogSide side;
    auto const e = make<ViConfig>("vi");
    // The general adapter class is created directly, then initialised, which gives it an entity
    // identifier and a place in the demuxer. It shares the stream but is not of ViConfig's own
    // adapter class.
    auto const foreign = Qor::newCounted<Sa>(Qor::PtrInterface::NotifieeConst::Qor_BitSet(0), 1,
                                             side.out(), nullptr);
    foreign->qorOnInit();
    EntityId const old = foreign->entityId();
    auto const stand = Qor::newCounted<ForeignObserver>();
    stand->adapter = foreign.ptr();
    listenTo(*stand, e);
    // The entity finds its adapter for a stream through the reactor that its observers report, so
    // the observer makes the foreign one visible here.
    ASSERT_EQ(e->qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const>(side.out())), foreign);
    // The adapter found is of the wrong class and cannot be reused. It is removed from the demuxer
    // and a new one takes its place, without writing anything.
    Ptr<Sa> const own = e->qorNboAttrLogSaIs(0, 1, side.out(), nullptr);
    EXPECT_NE(own, foreign);
    EXPECT_TRUE(Qor::dynamicPtrCast<ViConfig::QorNboAttrLogSa>(own));
    EXPECT_FALSE(side.demuxer()->reactor(old)) << "the foreign adapter left the demuxer";
    EXPECT_EQ(side.out()->unsentBytes(), 0u);
    stand->notifierIs(nullptr);
}

TEST(ViConfigHooks, NewEntityFromTheLogTakesTheNameOnly) {
    for (char const* name : {"vi-1", ""}) {
        SCOPED_TRACE(name);
        auto const in = Qor::newCounted<Qor::NboAttrLog::In>();
        // The log holds a name and nothing more. The new entity therefore has its defaults, such
        // as autoVlan true, with no parent and no observers.
        in->append(valueOf([name](auto const& o) { o << Qor::String8(name); }));
        auto const made = ViConfig::_fwkType()->newEntity(in, 0, 1, nullptr);
        auto* const vi = dynamic_cast<ViConfig*>(made.ptr());
        ASSERT_NE(vi, nullptr);
        EXPECT_EQ(vi->name(), Qor::Name(name));
        EXPECT_FALSE(vi->parent());
        EXPECT_TRUE(vi->autoVlan());
        EXPECT_EQ(vi->qorNotifieeList().count(), 0u);
    }
}

TEST(ViConfigLifecycle, ObserverAtTheHeadAheadOfAnOlderObserver) {
    AttrLogSide side;
    auto const e = make<ViConfig>("vi");
    auto const plain = Qor::newCounted<Counter<ViConfig>>();
    // This observer is attached before the mount, so finding the adapter's observer at the head
    // proves that it is put in front and not appended.
    listenTo(*plain, e);
    auto const sa = Qor::dynamicPtrCast<ViConfig::QorNboAttrLogSa>(side.mount(e, false));
    EXPECT_EQ(e->qorNotifieeList().count(), 2u);
    EXPECT_EQ(e->qorNotifieeList().head(), sa->qorObserver());
    EXPECT_FALSE(sa->isRegistered()) << "only the observer stands on the list";
    EXPECT_EQ(sa->qorObserver()->qorRawReactor(), static_cast<Sa const*>(sa.ptr()));
    e->autoVlanIs(false);
    EXPECT_EQ(takeFrames(side).size(), 1u);
    EXPECT_EQ(plain->heard[261], 1u);
    plain->notifierIs(nullptr);
}

TEST(ViConfigLifecycle, WeakAdapterKeepsNoCount) {
    auto const e = make<ViConfig>("vi");
    // The baseline count. Weak mounting leaves it unchanged, strong mounting adds one, and it must
    // be reached again once both sides have gone out of scope.
    std::uint32_t const refs = e->references();
    {
        AttrLogSide side;
        auto const sa = side.mount(e, false, SA::weakBit);
        EXPECT_TRUE(sa->isWeakReference());
        EXPECT_EQ(e->references(), refs);
        AttrLogSide strong;
        auto const other = strong.mount(e, false);
        EXPECT_EQ(e->references(), refs + 1) << "a strong adapter holds one";
    }
    EXPECT_EQ(e->references(), refs);
}

TEST(ViConfigLifecycle, DeactivationAndReactivationKeepTheRegistrationState) {
    // Deactivation takes the observer off the entity's list but has to remember whether it was on
    // it. An observer unregistered beforehand must not appear on the list after reactivation.
    for (bool registered : {true, false}) {
        SCOPED_TRACE(registered);
        AttrLogSide side;
        auto const e = make<ViConfig>("vi");
        auto const sa = Qor::dynamicPtrCast<ViConfig::QorNboAttrLogSa>(side.mount(e, false));
        auto* const o = sa->qorObserver();
        if (!registered) o->isRegisteredNotifieeIs(false);
        sa->hasNotificationActiveIs(false);
        EXPECT_FALSE(o->hasNotificationActive());
        EXPECT_FALSE(o->isRegistered());
        EXPECT_EQ(e->qorNotifieeList().count(), 0u);
        e->urlIs(Qor::String8("https://vi"));
        EXPECT_TRUE(takeFrames(side).empty()) << "a deactivated adapter hears nothing";
        sa->hasNotificationActiveIs(true);
        EXPECT_TRUE(o->hasNotificationActive());
        EXPECT_EQ(o->isRegistered(), registered);
        EXPECT_EQ(e->qorNotifieeList().count(), registered ? 1u : 0u);
        if (registered) {
            EXPECT_EQ(e->qorNotifieeList().head(), o);
        }
        // Zombie marking deactivates through the observer, and undoes it.
        sa->qorDoZombieReactors(true);
        EXPECT_TRUE(o->qorMarkedForDeletion());
        EXPECT_EQ(e->qorNotifieeList().count(), 0u);
        sa->qorDoZombieReactors(false);
        EXPECT_EQ(e->qorNotifieeList().count(), registered ? 1u : 0u);
    }
}

// The reactors' guard: what a change sends and what the flags are after.
TEST(ViConfigOutbound, GuardsSendNothing) {
    // The bits to set and to clear before a change, and whether the applying flag is expected to
    // remain. A zero mask leaves that side of the setup out.
    struct Row {
        char const* what;
        std::uint32_t set, clear;
        bool applyingAfter;
    };
    // A change made while applying a peer's value must not be echoed, and the reactor uses up the
    // applying flag as it stays silent. During a sync-mode change the flag has to stay, since that
    // check comes first and returns without touching it.
    std::vector<Row> const rows{
        {"applying a peer's value", SA::applyingBit, 0, false},
        {"a sync-mode change", SA::syncModeChangeBit | SA::applyingBit, 0, true},
        {"stale", SA::staleBit, 0, false},
        {"0x100", SA::suspendedBit, 0, false},
        {"send-enabled clear", 0, SA::sendEnabledBit, false},
    };
    for (Row const& r : rows) {
        // Scalars and texts are tried separately, since a text could also leave a parked iterator
        // or an output state behind.
        for (bool text : {false, true}) {
            SCOPED_TRACE(std::string(r.what) + (text ? ", url" : ", autoVlan"));
            Vi v;
            v.sa->flagIs(r.set, true);
            v.sa->flagIs(r.clear, false);
            std::uint32_t const before = v.sa->flags();
            if (text) v.e->urlIs(Qor::String8("https://vi"));
            else v.e->autoVlanIs(false);
            EXPECT_TRUE(takeFrames(v.side).empty());
            EXPECT_FALSE(v.fo());
            EXPECT_EQ(v.sa->flag(SA::applyingBit), r.applyingAfter);
            // Apart from the applying flag, whose expected value is checked just above, the
            // reactor may not alter any flag.
            EXPECT_EQ(v.sa->flags() & ~SA::applyingBit, before & ~SA::applyingBit);
            // These flags are put back before the fixture's destructor calls a setter on the
            // entity.
            v.sa->flagIs(SA::syncModeChangeBit | SA::applyingBit, false);
            v.sa->flagIs(SA::sendEnabledBit, true);
        }
    }
}

// On a read-only stream each reactor refuses with its own attribute's
// descriptor; through a mutator the observer hears of it under the id.
TEST(ViConfigOutbound, ReadOnlyStreamRefusesWithEachAttributesDescriptor) {
    // Two ways to reach the same reactor: change goes through the entity's setter, and react calls
    // it directly.
    struct Row {
        AttributeId id;
        char const* name;
        std::function<void(ViConfig&)> change;
        std::function<void(ViConfig::QorNboAttrLogSa&)> react;
    };
    std::vector<Row> const rows{
        {6, "isNondestructing", [](auto& e) { e.isNondestructingIs(true); },
         [](auto& sa) { sa.onIsNondestructing(); }},
        {258, "url", [](auto& e) { e.urlIs(Qor::String8("https://vi")); },
         [](auto& sa) { sa.onUrl(); }},
        {259, "username", [](auto& e) { e.usernameIs(Qor::String8("root")); },
         [](auto& sa) { sa.onUsername(); }},
        {260, "password", [](auto& e) { e.passwordIs(Qor::String8("hunter2")); },
         [](auto& sa) { sa.onPassword(); }},
        {261, "autoVlan", [](auto& e) { e.autoVlanIs(false); }, [](auto& sa) { sa.onAutoVlan(); }},
        {262, "allowedVlans", [](auto& e) { e.allowedVlansIs(Qor::String8("10-20")); },
         [](auto& sa) { sa.onAllowedVlans(); }},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.name);
        Vi v;
        v.sa->flagIs(SA::readOnlyOutboundBit, true);
        // Through the setter the exception does not reach the caller. It is caught on the way and
        // logged under the attribute's identifier, which is why the reactor is called directly
        // below to see its text.
        r.change(*v.e);
        EXPECT_EQ(adapterLog(*v.sa).notificationExceptions, std::vector<AttributeId>{r.id});
        try {
            r.react(*v.sa);
            ADD_FAILURE() << "no refusal";
        } catch (Qor::ReadOnlyException const& e) {
            // Compared unseen: a faulty text might carry the value.
            EXPECT_TRUE(sameText(Qor::String8(e.what()),
                                 Qor::String8("write refused on read-only stream: ") + r.name));
        }
        EXPECT_TRUE(takeFrames(v.side).empty());
        EXPECT_FALSE(v.fo());
        EXPECT_FALSE(v.sa->flag(SA::applyingBit));
        // With the stream converted to writable the same reactor sends its record, although the
        // read-only flag is still set. This shows that the refusal left nothing behind that blocks
        // later writes.
        adapterKnobs(*v.sa).convertedToWritable = true;
        r.react(*v.sa);
        auto const frames = takeFrames(v.side);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].header.attributeId, r.id);
    }
}

// ---- Bad peer input -----------------------------------------------------------------------

// Every kind of record that ViConfig's adapter reads, whole.
std::vector<Cut> viCuts() {
    auto text = [](char const* t) {
        return Writer([t](Ptr<Qor::NboAttrLog::Out> const& o) {
            Qor::String8::IteratorConst it(Qor::String8(t), 0);
            o << it;
        });
    };
    // Each entry gives a name for the trace, the attribute, whether the value is variable-size,
    // its fixed size and a writer for the complete value. Texts have a fixed size of 0.
    return {
        {"isNondestructing", 6, 0, 1, [](auto const& o) { o << true; }},
        {"url", 258, 1, 0, text("https://vi")},
        {"username", 259, 1, 0, text("root")},
        {"password", 260, 1, 0, text("hunter2")},
        {"autoVlan", 261, 0, 1, [](auto const& o) { o << false; }},
        {"allowedVlans", 262, 1, 0, text("10-20")},
        {"sync mode", 135, 0, 4, [](auto const& o) { o << 2u; }},
    };
}

TEST(ViConfigBadInput, EveryRecordKindCutAtEveryByteIsRefusedAndAppliesNothing) {
    for (Cut const& c : viCuts()) {
        Bytes const whole = valueOf(c.value);
        // An empty value field of a text is the empty text, not a cut record.
        bool const isText = c.var == 1;
        // A record is tried under each header form that fits it, including a scalar declared as
        // variable-size, because the declared form decides how the reader learns the value's
        // length.
        for (auto const& [var, fixed] : headerForms(c)) {
            // Scalars start at 0 bytes, texts at 1. The loop stops before the full size, which
            // would be a valid record.
            for (std::size_t n = isText ? 1 : 0; n < whole.size(); ++n) {
                SCOPED_TRACE(std::string(c.what) + " cut at " + std::to_string(n) +
                             (var == c.var ? "" : ", declared variable-size"));
                // A fresh pair for each cut keeps the error count at exactly one and rules out
                // effects from the cut before.
                ViPeers v;
                ASSERT_TRUE(v.sa);
                v.deliver(v.frame(c.aid, var, fixed,
                                  [&](auto const& o) { o->qorPutBytes(whole.data(), n); }));
                EXPECT_EQ(v.p.b.stats().errors, 1u);
                EXPECT_TRUE(v.counter->heard.empty());
                EXPECT_EQ(v.sa->syncMode(), SA::syncModeNone);
                EXPECT_FALSE(v.sa->flag(SA::applyingBit));
                EXPECT_FALSE(v.flowIn());
                EXPECT_TRUE(v.mirror->password().empty());
                EXPECT_TRUE(v.mirror->autoVlan());
                // The next record is read as usual.
                v.deliver(v.frame(261, 0, 1, [](auto const& o) { o << false; }));
                EXPECT_FALSE(v.mirror->autoVlan());
            }
        }
    }
}

// Handed in, a record's value is read only for a scalar or a sync mode (a
// text is answered unread): cut short, it is refused and nothing is answered.
TEST(ViConfigBadInput, HandedInRecordsCutShortAreRefusedAndAnswerNothing) {
    for (Cut const& c : viCuts()) {
        // A text handed in is answered without reading its value, so a cut in it cannot be
        // noticed.
        if (c.var == 1) continue;
        Bytes const whole = valueOf(c.value);
        for (auto const& [var, fixed] : headerForms(c)) {
            for (std::size_t n = 0; n < whole.size(); ++n) {
                SCOPED_TRACE(std::string(c.what) + " cut at " + std::to_string(n) +
                             (var == c.var ? "" : ", declared variable-size"));
                ViPeers v;
                ASSERT_TRUE(v.sa);
                Bytes const f = v.frame(c.aid, var, fixed,
                                        [&](auto const& o) { o->qorPutBytes(whole.data(), n); });
                // The record goes straight to the adapter, past the side's error handling, so the
                // exception reaches the test and no error count is involved.
                EXPECT_THROW(Qor::testing::handIn(v.sa, f), Qor::AttrLogRecordException);
                EXPECT_TRUE(takeFrames(v.p.b).empty());
                EXPECT_EQ(v.sa->syncMode(), SA::syncModeNone);
                EXPECT_TRUE(v.counter->heard.empty());
                EXPECT_FALSE(v.sa->flag(SA::applyingBit));
            }
        }
    }
}

// A ViConfig's announcement cut anywhere in its value, or with only its name
// cut short before a whole eid section, creates nothing; the whole one
// creates the entity.
TEST(ViConfigBadInput, AnnouncementCutAtEveryByteCreatesNothing) {
    // A single side receives the prepared frames. It counts errors and keeps going, so the same
    // side can take one bad announcement after another.
    AttrLogSide b{Qor::String8("B")};
    b.onErrorIs(AttrLogSide::OnError::keepGoing);
    Header const h(EntityId(1, 0), 136, 1, 0);
    Bytes const value =
        valueOf(announcement({"RuzizuVE::ViConfig"}, "vi-config", -1, EntityId(3, 9)));
    Bytes const name = valueOf([](auto const& o) { o << Qor::String8("vi-config"); });
    // Writes the announcement section by section, so that just the name is short while the
    // identifier section behind it is whole. A reader that ran past the end of the name would find
    // bytes there, and the announcement must fail all the same.
    auto nameCut = [&name](std::size_t n) {
        return Writer([&name, n](Ptr<Qor::NboAttrLog::Out> const& o) {
            o->currentPayloadSectionIs(1);
            o << Qor::TypeId("RuzizuVE::ViConfig");
            o->currentPayloadSectionIs(3);
            o->qorPutBytes(name.data(), n);
            o->currentPayloadSectionIs(4);
            o << EntityId(3, 9);
        });
    };
    std::vector<std::pair<std::string, Bytes>> cut;
    for (std::size_t n = 0; n < value.size(); ++n)
        cut.emplace_back("value cut at " + std::to_string(n),
                         Qor::testing::recordFrame(
                             h, [&](auto const& o) { o->qorPutBytes(value.data(), n); }));
    for (std::size_t n = 0; n < name.size(); ++n)
        cut.emplace_back("name cut at " + std::to_string(n),
                         Qor::testing::recordFrame(h, nameCut(n)));
    for (std::size_t i = 0; i < cut.size(); ++i) {
        SCOPED_TRACE(cut[i].first);
        b.receive(cut[i].second);
        b.pump();
        // The side is shared by all cuts, so the error count grows by one with each: after the cut
        // at index i it is i + 1.
        EXPECT_EQ(b.stats().errors, i + 1);
        EXPECT_TRUE(b.created().empty());
        EXPECT_EQ(b.demuxer()->reactorCount(), 0u);
    }
    // The same writer with the full name length is accepted, which shows that the frames above
    // failed because of the cut and not because of how they were built.
    b.receive(Qor::testing::recordFrame(h, nameCut(name.size())));
    b.pump();
    ASSERT_EQ(b.created().size(), 1u);
    EXPECT_EQ(b.created()[0]->name(), Qor::Name("vi-config"));
    // Removes the adapter made for the new entity from the demuxer before the side goes.
    b.demuxer()->reactorDelAll();
}

}  // namespace

namespace {

// A password of n characters that no other text of the tests holds: a tag,
// then letters and digits from a fixed pseudo-random sequence.
std::string secretOf(std::size_t n) {
    static char const alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::string s = "Vx-Secret-";
    std::uint32_t x = 0x7f3a9c1du;
    while (s.size() < n) {
        // The arithmetic is unsigned and wraps at 32 bits, which the language defines, so the
        // sequence is the same in each run and on each platform.
        x = x * 1664525u + 1013904223u;
        // The upper half of the state is used, as the low bits of such a generator repeat after
        // short periods. One is taken off the array size for the terminating zero.
        s.push_back(alphabet[(x >> 16) % (sizeof alphabet - 1)]);
    }
    // Matters only for a length below that of the tag, which the loop leaves untouched. At 16 the
    // tag is followed by six generated characters.
    s.resize(n);
    return s;
}

// The pieces of a password long enough to give part of it away: every
// window of 8 characters.
class Leaks {
public:
    // The pieces are views into the object's own copy of the password, so that string must not
    // change, and a copied object would have views into the one it was copied from. A password of
    // 16 characters gives 9 windows.
    explicit Leaks(std::string const& password) : password_(password) {
        for (std::size_t i = 0; i + window <= password_.size(); ++i)
            pieces_.insert(std::string_view(password_).substr(i, window));
    }
    // Where text holds a piece, or npos.
    std::size_t in(std::string const& text) const {
        // Below 8 characters there is no window, so the password is searched for as a whole.
        if (password_.size() < window) return text.find(password_);
        // Each position needs one lookup, whatever the password's length. A run of 7 or fewer
        // characters of the password does not count as a piece.
        for (std::size_t i = 0; i + window <= text.size(); ++i)
            if (pieces_.count(std::string_view(text).substr(i, window))) return i;
        return std::string::npos;
    }

private:
    static constexpr std::size_t window = 8;
    std::string password_;
    std::unordered_set<std::string_view> pieces_;
};

// The password of T (ViConfig or VsConfig) crosses the log, is refused on a
// read-only stream and arrives malformed, while every trace of the library
// is collected; gives the traces and error texts.  A long password travels
// in several chunks and must arrive whole.
template <class T>
std::vector<std::string> secretTexts(std::string const& password) {
    std::vector<std::string> texts;
    // The sink refers to the local list, so it has to be removed on each way out of the function,
    // including the early return.
    Qor::testing::traceSinkIs([&texts](Qor::testing::TraceRecord const& r) {
        texts.push_back(r.facility + ' ' + r.text + ' ' + r.stream + ' ' + r.module + ' ' +
                        r.function);
    });
    {
        // The pair lives in an inner block that ends before the sink is removed, so traces written
        // during its teardown are collected as well.
        Mirror<T> v(make<T>("cfg"));
        v.p.a.out()->take();
        auto const originSa = Qor::dynamicPtrCast<typename T::QorNboAttrLogSa>(
            v.origin->qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const>(v.p.a.out())));
        if (!v.sa || !originSa) {
            ADD_FAILURE() << "not mirrored";
            Qor::testing::traceSinkIs({});
            return texts;
        }
        updateSessionStatus(sessionStatusFactory(Qor::Name("s")), stateConnected);
        Qor::String8 const secret(password.c_str());
        unsigned int const before = v.p.b.stats().records;
        v.origin->passwordIs(secret);
        v.p.link.settle();
        EXPECT_TRUE(sameText(v.mirror->password(), secret));
        EXPECT_EQ(v.counter->heard[260], 1u);
        std::size_t const chunkSize = v.p.a.out()->chunkSize();
        // Division rounded up: with chunks of 16384 bytes, 16 characters give one record and 40000
        // give (40000 + 16383) / 16384 = 3.
        EXPECT_EQ(v.p.b.stats().records - before, (password.size() + chunkSize - 1) / chunkSize)
            << "one record per chunk";
        originSa->flagIs(SA::readOnlyOutboundBit, true);
        try {
            // The reactor is called directly, so the refusal arrives as an exception whose text
            // can be collected.
            originSa->onPassword();
            ADD_FAILURE() << "no refusal";
        } catch (Qor::Exception const& e) {
            texts.emplace_back(e.what());
        }
        originSa->flagIs(SA::readOnlyOutboundBit, false);
        // A chunk cut short, and (for a long password) a first chunk followed
        // by one out of sequence.
        Bytes const whole = valueOf([&](auto const& o) {
            Qor::String8::IteratorConst it(secret, 0);
            o << it;
        });
        // Fourteen bytes cannot hold even the short password, so the record is cut short in both
        // cases and the bytes that did arrive are part of the secret.
        v.deliver(v.frame(260, 1, 0, [&](auto const& o) { o->qorPutBytes(whole.data(), 14); }));
        unsigned int errors = 1;
        if (password.size() > chunkSize) {
            Qor::String8::IteratorConst it(secret, 0);
            v.deliver(v.frame(260, 1, 0, chunkOf(it)));
            Qor::String8::IteratorConst skipped(secret, 0);
            // Two chunks are produced and thrown away just to move the iterator on. The next frame
            // then starts at 32768, while the receiver, holding one chunk, expects 16384.
            for (int i = 0; i < 2; ++i) valueOf(chunkOf(skipped));
            v.deliver(v.frame(260, 1, 0, chunkOf(skipped)));
            ++errors;
        }
        EXPECT_EQ(v.p.b.stats().errors, errors);
        EXPECT_TRUE(sameText(v.mirror->password(), secret)) << "nothing bad applied";
        // The error texts kept by the receiving side are added to the traces, so the search covers
        // both.
        for (auto const& t : v.p.b.errors()) texts.emplace_back(t.c_str());
    }
    Qor::testing::traceSinkIs({});
    return texts;
}

// Neither a trace nor an error text carries the password, nor a piece of it,
// for both configurations and for a password of one and of several chunks.
TEST(ConfigSecrets, NoTraceOrErrorTextCarriesThePassword) {
    Qor::TraceFacility* const facility = Qor::TraceFacility::facility(Qor::String8("RuzizuVE"));
    // The facility is shared by the whole process, so its settings are noted here and put back at
    // the end.
    bool const wasEnabled = facility->enabled(), wasLevel5 = facility->levelEnabled(5);
    facility->enabledIs(true);
    facility->levelEnabledIs(5, true);
    for (std::size_t const length : {16u, 40000u}) {
        std::string const password = secretOf(length);
        for (bool const vs : {false, true}) {
            SCOPED_TRACE(std::string(vs ? "VsConfig" : "ViConfig") + ", " +
                         std::to_string(length) + " characters");
            std::vector<std::string> const texts =
                vs ? secretTexts<VsConfig>(password) : secretTexts<ViConfig>(password);
            // Guards against an empty success: if nothing had been collected, the search below
            // would find nothing and prove nothing.
            ASSERT_GE(texts.size(), 3u) << "a trace, the refusal and the bad record";
            Leaks const leaks(password);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                std::size_t const at = leaks.in(texts[i]);
                // Reports the number of the text and the offset, not the text itself, so that a
                // failure does not print the password.
                EXPECT_EQ(at, std::string::npos) << "text " << i << " at offset " << at;
            }
        }
    }
    facility->enabledIs(wasEnabled);
    facility->levelEnabledIs(5, wasLevel5);
}

// What a failing comparison of the tests reports about a password: its
// length and where it parts, never its bytes, for a password of one chunk
// and one of several, against one that parts from it deep inside.
TEST(ConfigSecrets, FailingComparisonsDoNotShowThePassword) {
    // Gives the first chunk of a text only, which for the long password is 16384 of its 40000
    // bytes.
    auto chunk = [](Qor::String8 const& t) {
        return valueOf([&t](auto const& o) {
            Qor::String8::IteratorConst it(t, 0);
            o << it;
        });
    };
    for (std::size_t const length : {16u, 40000u}) {
        SCOPED_TRACE(length);
        std::string const password = secretOf(length);
        std::string near = password;
        // The texts part at index 15 for the short password and at 12000 for the long one. Both
        // lie within the first chunk, so the byte comparison of chunks sees the difference too.
        char& parts = near[std::min<std::size_t>(near.size() - 1, 12000)];
        // Whatever stands there is replaced by a different letter, so the two texts are sure to
        // differ.
        parts = parts == 'A' ? 'B' : 'A';
        Qor::String8 const secret(password.c_str()), other("Vi-Other"), close(near.c_str());
        // The password appears on the left and on the right, against a short text, the empty one
        // and a near copy. The near copy shares almost all of its pieces, so a message that showed
        // either side would be noticed.
        std::vector<::testing::AssertionResult> const failures{
            sameText(secret, other), sameText(other, secret), sameText(secret, Qor::String8()),
            sameText(secret, close), sameBytes(chunk(secret), chunk(other)),
            sameBytes(chunk(other), chunk(secret)), sameBytes(chunk(secret), chunk(close))};
        Leaks const leaks(password);
        for (std::size_t i = 0; i < failures.size(); ++i) {
            SCOPED_TRACE(i);
            // Each comparison has to fail, since the message of a passing one would say nothing
            // about what a failure prints.
            ASSERT_FALSE(failures[i]);
            EXPECT_EQ(leaks.in(failures[i].message()), std::string::npos);
        }
    }
}

}  // namespace
