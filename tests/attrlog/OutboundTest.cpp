// The outbound decisions: when a change is written at once and when it is
// left dirty for the flow; the output state's start identifiers; the text
// thresholds, parking, resuming and a change while a text is parked.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;
using Qor::testing::adapterLog;

// A side with one entity mounted and its first flow drained.
template <class T>
struct One {
    // Declared first so that it exists before the constructor mounts the entity, and is destroyed
    // last, after the adapter and the entity that use it.
    AttrLogSide side{Qor::String8("A")};
    Ptr<T> entity;
    Ptr<typename T::QorNboAttrLogSa> sa;
    explicit One(Ptr<T> e) : entity(std::move(e)) {
        sa = Qor::dynamicPtrCast<typename T::QorNboAttrLogSa>(side.mount(entity));
        // The round limit keeps a flow that never finishes from hanging the test. Draining until
        // the output state is gone means that a later non-null flowOut() comes from the change
        // under test.
        for (int i = 0; i < 4 && sa->flowOut(); ++i) side.runFlows();
        // Discards the mount's own output, so that the frames a test counts are only those its own
        // changes cause.
        side.out()->take();
    }
    ~One() { entity->isNondestructingIs(false); }
    // Capacity is set relative to what is still queued, so freeBytes is exactly what remains. With
    // 100 bytes unsent and 10 asked for, the capacity becomes 110.
    void roomIs(std::size_t freeBytes) {
        side.out()->capacityIs(side.out()->unsentBytes() + freeBytes);
    }
    // Creates the output state before any change has needed one. The start identifier 0x7fffffff
    // lies past the attributes of a SessionStatus, so its scalars start clean and a test can set
    // just the mark it wants.
    void precreateFlowOut() {
        sa->streamDemuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(),
                                           false, 0x7fffffff);
    }
};

TEST(Outbound, ScalarWrittenAtOnceOrLeftDirty) {
    struct Row {
        char const* what;
        bool flowOutMode, flushing, room, defer;
        // Empty leaves the decision to the adapter's own checks of room and flags; true or false
        // overrides them, as the two framework rows show.
        std::optional<bool> immediate;  // the framework's answer, forced
        bool dirtyBefore;
        bool written, dirtyAfter;
    };
    // The two rows with an old mark differ on purpose. Outside flow-out mode a write at once
    // settles the earlier debt and clears the bit. In flow-out mode the value is written but the
    // mark stays, so the flow still visits the attribute. Flushing overrides both a lack of room
    // and the defer flag.
    std::vector<Row> const rows{
        {"room", false, false, true, false, {}, false, true, false},
        {"room clears an old mark", false, false, true, false, {}, true, true, false},
        {"no room", false, false, false, false, {}, false, false, true},
        {"framework defers", false, false, true, false, false, false, false, true},
        {"framework sends without room", false, false, false, false, true, false, true, false},
        {"flow-out mode, room", true, false, true, false, {}, false, true, false},
        {"flow-out mode, room keeps an old mark", true, false, true, false, {}, true, true, true},
        {"flow-out mode, defer", true, false, true, true, {}, false, false, true},
        {"flow-out mode, no room", true, false, false, false, {}, false, false, true},
        {"flow-out mode, flushing without room", true, true, false, false, {}, false, true, false},
        {"flow-out mode, flushing with defer", true, true, true, true, {}, false, true, false},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        One<SessionStatus> one(sessionStatusFactory(Qor::Name("s")));
        auto& sa = *one.sa;
        if (r.dirtyBefore) {
            one.precreateFlowOut();
            sa.flowOut()->qorDirtyBitSet0().qorIsSessionStateDirtyIs(true);
        }
        // The flags go on after One has drained its first flow, so they steer only the
        // sessionState change below.
        sa.flagIs(SA::flowOutModeBit, r.flowOutMode);
        sa.flagIs(SA::flushingBit, r.flushing);
        sa.flagIs(SA::deferBit, r.defer);
        adapterKnobs(sa).immediateTransmission = r.immediate;
        if (!r.room) one.roomIs(10);
        one.entity->sessionStateIs(stateConnected);
        sa.flagIs(SA::flushingBit, false);
        auto const frames = takeFrames(one.side);
        EXPECT_EQ(frames.size(), r.written ? 1u : 0u);
        auto const fo = sa.flowOut();
        // Bit 0x2 is sessionState, attribute 258. A missing output state counts as clean, because
        // an adapter that owes nothing need not have one.
        bool const dirty = fo && (fo->qorDirtyBitSet0().value & 0x2);
        EXPECT_EQ(dirty, r.dirtyAfter);
        if (fo) {
            EXPECT_EQ(fo->qorDirtyBitSet0().value & ~0x2u, 0u) << "only the changed bit";
        }
    }
}

TEST(Outbound, GuardsSendNothing) {
    struct Row {
        char const* what;
        std::uint32_t set;
        bool applyingAfter;
    };
    // The applying mark is used up by the one write it suppresses, so the first row ends with it
    // cleared. With a sync-mode change under way the writer returns before reaching that step, and
    // the mark survives for the change it was meant for.
    std::vector<Row> const rows{
        {"a peer's value being applied", SA::applyingBit, false},
        {"a sync-mode change", SA::syncModeChangeBit | SA::applyingBit, true},
        {"stale", SA::staleBit, false},
        {"suspended", SA::suspendedBit, false},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        One<SessionStatus> one(sessionStatusFactory(Qor::Name("s")));
        one.sa->flagIs(r.set, true);
        one.entity->sessionStateIs(stateConnected);
        EXPECT_TRUE(takeFrames(one.side).empty());
        EXPECT_EQ(one.sa->flag(SA::applyingBit), r.applyingAfter);
        // The guarded change is not left dirty either: no output state appears, so no flow would
        // send it later.
        EXPECT_FALSE(one.sa->flowOut());
    }
    One<SessionStatus> one(sessionStatusFactory(Qor::Name("s")));
    // Sending is switched off for a different scalar, lastStateChangeTime. This case checks only
    // that nothing reaches the wire.
    one.sa->flagIs(SA::sendEnabledBit, false);
    one.entity->lastStateChangeTimeIs(1.0);
    EXPECT_TRUE(takeFrames(one.side).empty());
}

TEST(Outbound, ReadOnlyStreamRefusesWithTheDeclaringTypesDescriptor) {
    One<Cluster> one(Qor::newCounted<Cluster>(Qor::Name("c"), clusterType));
    one.sa->flagIs(SA::readOnlyOutboundBit, true);
    try {
        // Called directly, the writer throws to its caller. The message names the attribute
        // revision, which Cluster inherits from VsDataModel.
        one.sa->onRevision();
        ADD_FAILURE() << "no refusal";
    } catch (Qor::ReadOnlyException const& e) {
        EXPECT_STREQ(e.what(), "write refused on read-only stream: revision");
    }
    // The refusal comes before any bookkeeping, so the change is not queued as dirty behind the
    // exception.
    EXPECT_FALSE(one.sa->flowOut());
    // Through the mutator the observer hears of the refusal, under the id.
    one.entity->dvsIs(Qor::String8("x"));
    // The log holds 386 alone, the id of dvs. The exception from the direct onRevision call above
    // went to the caller and was not recorded here.
    EXPECT_EQ(adapterLog(*one.sa).notificationExceptions, std::vector<AttributeId>{386});
    EXPECT_TRUE(takeFrames(one.side).empty());
    // The read-only flag is still set; this answer alone lets the next write through.
    adapterKnobs(*one.sa).convertedToWritable = true;
    one.entity->revisionIs(2u);
    EXPECT_EQ(takeFrames(one.side).size(), 1u);
}

TEST(Outbound, OutputStateStartsFromItsStartIdentifier) {
    AttrLogSide side;
    auto const ws = make<WebServiceStatus>("w");
    auto const ss = make<SessionStatus>("s");
    auto const dm = Qor::newCounted<VsDataModel>(Qor::Name("m"), clusterType);
    auto const ns = make<NetworkScope>("n");
    auto const vx = make<VxlanSegment>("x");
    auto const vs = vSFactory(Qor::Name("vs"));
    auto const wsSa = Qor::dynamicPtrCast<WebServiceStatus::QorNboAttrLogSa>(side.mount(ws, false));
    auto const ssSa = Qor::dynamicPtrCast<SessionStatus::QorNboAttrLogSa>(side.mount(ss, false));
    auto const dmSa = Qor::dynamicPtrCast<VsDataModel::QorNboAttrLogSa>(side.mount(dm, false));
    auto const nsSa = Qor::dynamicPtrCast<NetworkScope::QorNboAttrLogSa>(side.mount(ns, false));
    auto const vxSa = Qor::dynamicPtrCast<VxlanSegment::QorNboAttrLogSa>(side.mount(vx, false));
    auto const vsSa = Qor::dynamicPtrCast<VS::QorNboAttrLogSa>(side.mount(vs, false));
    // Opens an output state at the given start identifier and casts it to the adapter's own
    // FlowOut type, which is where the dirty words can be reached. Attributes below the start
    // count as already sent.
    auto fo = [&](auto const& sa, AttributeId start) {
        using FO = typename std::remove_reference_t<decltype(*sa)>::FlowOut;
        return Qor::dynamicPtrCast<FO>(sa->flowOutIs(side.out(), Qor::ConnectDesc(), false, start));
    };
    struct Row {
        char const* what;
        std::uint32_t word0, word1;
        bool pending;
        std::uint32_t want0, want1;
        bool wantPending;
    };
    // Copies the word and the pending answer into the row at once, so opening another state on the
    // same adapter cannot alter an earlier row. The second word is filled with 0 on both sides, so
    // these rows do not test it.
    auto row0 = [](char const* w, auto const& f, std::uint32_t want, bool pending) {
        return Row{w, f->qorDirtyBitSet0().value, 0, f->hasDirtyAttributes(), want, 0, pending};
    };
    auto row1 = [](char const* w, auto const& f, std::uint32_t want0, std::uint32_t want1,
                   bool pending) {
        return Row{w,        f->qorDirtyBitSet0().value, f->qorDirtyBitSet1().value,
                   f->hasDirtyAttributes(), want0, want1, pending};
    };
    // In the first word, bit 0 is attribute 6 and bit n is attribute 257 + n: start 7 drops only
    // bit 0, turning 0xfff into 0xffe, and 269 lies past the last attribute, 268. Bits for sets
    // and collections work the other way round and are set once synced. So NetworkScope at 387 has
    // word 0 yet is pending, while at 388 it has 0x2 and is not. For the same reason VS ends at
    // 0x3e with nothing owed.
    std::vector<Row> const rows{
        row0("WebServiceStatus 0", fo(wsSa, 0), 0xfff, true),
        row0("WebServiceStatus 6", fo(wsSa, 6), 0xfff, true),
        row0("WebServiceStatus 7", fo(wsSa, 7), 0xffe, true),
        row0("WebServiceStatus 269", fo(wsSa, 269), 0, false),
        row0("SessionStatus 259", fo(ssSa, 259), 0x4, true),
        row0("SessionStatus 0x7fffffff", fo(ssSa, 0x7fffffff), 0, false),
        row0("SessionStatus -1", fo(ssSa, -1), 0, false),
        row0("VsDataModel 258: type has no bit", fo(dmSa, 258), 0xe, true),
        row0("VsDataModel 262", fo(dmSa, 262), 0, false),
        row1("NetworkScope 387: set owed", fo(nsSa, 387), 0, 0x0, true),
        row1("NetworkScope 388: set synced", fo(nsSa, 388), 0, 0x2, false),
        row1("NetworkScope 0", fo(nsSa, 0), 0xf, 0x1, true),
        row1("VxlanSegment 0", fo(vxSa, 0), 0xf, 0xf, true),
        row1("VxlanSegment 390", fo(vxSa, 390), 0, 0x0, true),
        row1("VxlanSegment -1", fo(vxSa, -1), 0, 0x10, false),
        row0("VS 0", fo(vsSa, 0), 0x1, true),
        row0("VS 0x7fffffff", fo(vsSa, 0x7fffffff), 0x3e, false),
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.word0, r.want0);
        EXPECT_EQ(r.word1, r.want1);
        EXPECT_EQ(r.pending, r.wantPending);
    }
    // One bit set and cleared again; a derived state sees its base's bits.
    auto const s = fo(ssSa, 0x7fffffff);
    s->qorDirtyBitSet0().qorIsSessionStateDirtyIs(true);
    EXPECT_TRUE(s->hasDirtyAttributes());
    s->qorDirtyBitSet0().qorIsSessionStateDirtyIs(false);
    EXPECT_FALSE(s->hasDirtyAttributes());
    auto const x = fo(vxSa, -1);
    // Revision belongs to the base VsDataModel, so its bit sits in the first word. The derived
    // check has to look there as well as at its own second word.
    x->qorDirtyBitSet0().qorIsRevisionDirtyIs(true);
    EXPECT_TRUE(x->hasDirtyAttributes());
    // SoapStatus writes into WebServiceStatus's output state.
    auto const soap = make<SoapStatus>("soap");
    auto const soapSa = side.mount(soap, false);
    EXPECT_TRUE(Qor::dynamicPtrCast<WebServiceStatus::QorNboAttrLogSa::FlowOut>(
        soapSa->flowOutIs(side.out(), Qor::ConnectDesc(), false, 0)));
}

// Text writers: lastErrorCode (268, bit 0x800) of a WebServiceStatus.
struct Text : One<WebServiceStatus> {
    Text() : One<WebServiceStatus>(make<WebServiceStatus>("w")) {}
    // Asked for afresh each time, because the flow drops the output state once nothing is owed and
    // a stored pointer would hide that.
    Ptr<WebServiceStatus::QorNboAttrLogSa::FlowOut> fo() const { return sa->flowOut(); }
    bool dirty() const { return fo() && (fo()->qorDirtyBitSet0().value & 0x800); }
    // The offset word of each chunk record of 268.
    std::vector<std::uint32_t> chunkOffsets() {
        std::vector<std::uint32_t> offsets;
        for (auto const& f : takeFrames(side)) {
            if (f.kind != Qor::NboAttrLog::FrameKind::record || f.header.attributeId != 268) continue;
            std::uint64_t offset = 0;
            std::size_t k = 0;
            // A chunk's value begins with its offset in the text as a varint, which tells a
            // resumed text from a restarted one.
            EXPECT_TRUE(varintAt(f.value, 0, offset, k));
            offsets.push_back(std::uint32_t(offset));
        }
        return offsets;
    }
};

TEST(Outbound, TextWrittenAtOnceWithRoomForAChunk) {
    Text t;
    // 49152 is three times 16384, the chunk size, and is the smallest free space at which a text
    // is started at once. The next test gives one byte less and sees the text parked.
    t.roomIs(49152);
    t.entity->lastErrorCodeIs(Qor::String8("E1"));
    EXPECT_EQ(t.chunkOffsets(), std::vector<std::uint32_t>{0});
    EXPECT_FALSE(t.fo());
}

TEST(Outbound, TextParkedWithoutRoomForAChunk) {
    Text t;
    t.roomIs(49151);
    t.entity->lastErrorCodeIs(Qor::String8("E1"));
    EXPECT_TRUE(t.chunkOffsets().empty());
    ASSERT_TRUE(t.fo());
    EXPECT_EQ(t.fo()->attrId(), 268);
    EXPECT_TRUE(t.dirty());
    // Parking records the attribute as a single outstanding key and keeps an iterator at position
    // 0, since no chunk has gone out yet.
    EXPECT_EQ(t.fo()->outstandingKeys(), 1u);
    ASSERT_TRUE(t.fo()->valueIter());
    EXPECT_EQ(t.fo()->valueIter()->position(), 0);
    EXPECT_FALSE(t.sa->qorHandleLastErrorCodeSerialize()) << "still parked, the flow owns it";
    // Lifts the limit set by roomIs, without which the flow would meet the same shortage.
    t.side.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
    t.side.runFlows();
    EXPECT_EQ(t.chunkOffsets(), std::vector<std::uint32_t>{0});
    EXPECT_FALSE(t.fo());
}

TEST(Outbound, LongTextSendsOneChunkAtOnceAndTheFlowTheRest) {
    Text t;
    t.entity->lastErrorCodeIs(Qor::String8(textOf(40000).c_str()));  // three chunks of 16384
    EXPECT_EQ(t.chunkOffsets(), std::vector<std::uint32_t>{0});
    ASSERT_TRUE(t.fo());
    EXPECT_TRUE(t.dirty());
    ASSERT_TRUE(t.fo()->valueIter());
    // The iterator stands at the first character not yet sent. The 40000 characters split into
    // 16384, 16384 and 7232, so the offsets are 0, 16384 and 32768.
    EXPECT_EQ(t.fo()->valueIter()->position(), 16384);
    // Room for one whole message only: the flow sends one chunk and parks.
    t.roomIs(40000);
    t.side.runFlows();
    EXPECT_EQ(t.chunkOffsets(), std::vector<std::uint32_t>{16384});
    EXPECT_TRUE(t.dirty());
    t.side.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
    t.side.runFlows();
    EXPECT_EQ(t.chunkOffsets(), std::vector<std::uint32_t>{32768}) << "resumed, not restarted";
    EXPECT_FALSE(t.fo());
}

TEST(Outbound, ChangeWhileParkedAbortsThePeersPartAndSendsTheNewValue) {
    Text t;
    t.entity->lastErrorCodeIs(Qor::String8(textOf(40000).c_str()));
    // Drops the first chunk of the old text, so that the checks below see only what the new value
    // causes.
    t.chunkOffsets();
    t.entity->lastErrorCodeIs(Qor::String8("short"));
    EXPECT_TRUE(t.chunkOffsets().empty()) << "handed to the flow";
    EXPECT_TRUE(t.dirty());
    // The old iterator goes at once, so the flow cannot continue a text that no longer exists. The
    // peer already holds a partial value, hence the abort owed for 268.
    EXPECT_FALSE(t.fo()->valueIterOccupied());
    EXPECT_EQ(t.fo()->pendingAborts(), std::vector<AttributeId>{268});
    t.side.runFlows();
    auto const frames = takeFrames(t.side);
    // The order matters: the marker must come before the new record, or the peer would take the
    // fresh value for part of the old text. The remaining chunks of the old text are never sent.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].kind, Qor::NboAttrLog::FrameKind::marker);
    EXPECT_EQ(frames[0].header.attributeId, 268);
    EXPECT_EQ(frames[0].markerType, SA::attrTransactionAbort);
    EXPECT_TRUE(sameBytes(frames[1].value, valueOf([](auto const& o) {
        Qor::String8::IteratorConst it(Qor::String8("short"), 0);
        o << it;
    })));
}

TEST(Outbound, FlowFinishesAnotherAttributesParkedTextFirst) {
    Text t;
    t.entity->lastErrorCodeIs(Qor::String8(textOf(40000).c_str()));
    t.entity->lastMsgSentIs(Qor::String8("m"));  // 259: handed to the flow
    // Discards the first chunk of 268. Had 259 been written at once it would be lost here too, and
    // the order below would lack it.
    t.chunkOffsets();
    t.side.runFlows();
    t.side.runFlows();
    std::vector<AttributeId> order;
    for (auto const& f : takeFrames(t.side)) order.push_back(f.header.attributeId);
    // The parked text keeps the output state until its last two chunks are out. Were 259 served in
    // between, its text would need the iterator slot that 268 still holds.
    EXPECT_EQ(order, (std::vector<AttributeId>{268, 268, 259}));
    EXPECT_FALSE(t.fo());
}

TEST(Outbound, TextWriterGuards) {
    Text t;
    t.sa->flagIs(SA::applyingBit, true);
    // Returns true although nothing is written, and uses up the applying mark. The two guards
    // below return false instead.
    EXPECT_TRUE(t.sa->qorHandleLastErrorCodeSerialize());
    EXPECT_FALSE(t.sa->flag(SA::applyingBit));
    t.sa->flagIs(SA::syncModeChangeBit, true);
    EXPECT_FALSE(t.sa->qorHandleLastErrorCodeSerialize());
    t.sa->flagIs(SA::syncModeChangeBit, false);
    adapterKnobs(*t.sa).handlingFlowIn = true;
    EXPECT_FALSE(t.sa->qorHandleLastErrorCodeSerialize());
    EXPECT_TRUE(t.chunkOffsets().empty());
}

TEST(Outbound, FreeResyncStateDropsOnlyTheTextParkedUnderItsAttribute) {
    Text t;
    t.roomIs(10);
    t.entity->lastErrorCodeIs(Qor::String8("E"));
    // Holds its own reference, so the same state can be examined after each call.
    Ptr<Qor::NboAttrLog::FlowOut> const fo(t.fo());
    // With 0 as the current attribute the parked text is left alone; only when the state names 268
    // again does the call drop it.
    fo->attrIdIs(0);
    t.sa->freeResyncState(fo);
    EXPECT_TRUE(fo->valueIterOccupied());
    fo->attrIdIs(268);
    t.sa->freeResyncState(fo);
    EXPECT_FALSE(fo->valueIterOccupied());
    auto const soap = make<SoapStatus>("soap");
    auto const soapSa = t.side.mount(soap, false);
    auto const sfo = soapSa->flowOutIs(t.side.out(), Qor::ConnectDesc(), false, 0);
    sfo->attrIdIs(259);
    // Parks a text by hand under 259, which SoapStatus inherits, to show that the derived adapter
    // also frees the state of its base's attributes.
    Qor::NboAttrLog::qorFlowOutValueEnq(sfo, Qor::String8::IteratorConst(Qor::String8("x"), 0));
    sfo->attrIdIs(0);
    soapSa->freeResyncState(sfo);
    EXPECT_TRUE(sfo->valueIterOccupied()) << "0 does nothing";
    sfo->attrIdIs(259);
    soapSa->freeResyncState(sfo);
    EXPECT_FALSE(sfo->valueIterOccupied());
}

}  // namespace

namespace {

TEST(Outbound, FlushOfADeferredScalarLeavesItClean) {
    One<SessionStatus> one(sessionStatusFactory(Qor::Name("s")));
    one.sa->flagIs(SA::flowOutModeBit, true);
    one.roomIs(10);
    one.entity->sessionStateIs(stateConnected);
    EXPECT_TRUE(takeFrames(one.side).empty());
    ASSERT_TRUE(one.sa->flowOut());
    one.side.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
    one.side.runFlows();
    EXPECT_EQ(takeFrames(one.side).size(), 1u);
    // In flow-out mode a plain write keeps an older dirty mark, so the flush has to clear it
    // itself. Otherwise the second round below would send the same value again.
    EXPECT_FALSE(one.sa->flowOut()) << "written once, nothing owed";
    one.side.runFlows();
    EXPECT_TRUE(takeFrames(one.side).empty());
}

}  // namespace

namespace {

// In flow-out mode the flush resumes the parked text rather than starting it
// again, and a change while it is parked goes to the flow.
TEST(Outbound, FlowOutModeResumesItsParkedText) {
    Text t;
    t.sa->flagIs(SA::flowOutModeBit, true);
    t.entity->lastErrorCodeIs(Qor::String8(textOf(40000).c_str()));
    EXPECT_EQ(t.chunkOffsets(), std::vector<std::uint32_t>{0});
    // One round with full room sends both remaining chunks, starting at 16384. A restart would
    // show offset 0 again.
    t.side.runFlows();
    EXPECT_EQ(t.chunkOffsets(), (std::vector<std::uint32_t>{16384, 32768}));
    EXPECT_FALSE(t.fo());
    // One character longer than the value already held, so this is a real change and parks a
    // second text after its first chunk.
    t.entity->lastErrorCodeIs(Qor::String8(textOf(40001).c_str()));
    t.chunkOffsets();
    t.entity->lastErrorCodeIs(Qor::String8("new"));
    EXPECT_TRUE(t.chunkOffsets().empty());
    EXPECT_TRUE(t.dirty());
}

}  // namespace
