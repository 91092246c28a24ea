// The flush of the eleven adapters: where each call resumes after each stage
// of each type, pending aborts first, the flushing flag on every way out,
// replay of one attribute, a full-state flow to a fresh peer, and remounting
// onto another stream.

#include <gtest/gtest.h>

#include "FlowTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;
using Kind = char;  // 's' scalar, 't' text, 'c' collection

// Drives handleAttrFlowOut on adapters held in a Flush: a test marks what is owed, limits the room
// or pauses the flow, then checks the identifier returned, the frames written and the marks left.
// The stage tables give the expected order, so the resume identifier after a stage is that of the
// next row, and 0 stands for a finished pass. checkStages walks the tables with an output state,
// while checkReplay walks them without one and calls doNotification instead. Marks, capacity and
// the pause stay with a Flush, so cases that must not affect each other make their own.
struct Stage {
    AttributeId id;
    Kind kind;
    int word;  // which dirty word holds the bit: 0 or 1
    std::uint32_t bit;
};

// The stages of every type, in order, with their bits.
std::vector<Stage> const webServiceStages{
    {6, 's', 0, 0x1},     {258, 's', 0, 0x2},   {259, 't', 0, 0x4},   {260, 's', 0, 0x8},
    {261, 's', 0, 0x10},  {262, 't', 0, 0x20},  {263, 's', 0, 0x40},  {264, 't', 0, 0x80},
    {265, 's', 0, 0x100}, {266, 's', 0, 0x200}, {267, 's', 0, 0x400}, {268, 't', 0, 0x800}};
std::vector<Stage> const sessionStages{{6, 's', 0, 0x1}, {258, 's', 0, 0x2}, {259, 's', 0, 0x4}};
// These stages are also the base part of Cluster, the two range types, NetworkScope and
// VxlanSegment, so the replay test puts them in front of those types' own tables. There is no
// stage 258, which lets the abort and replay tests use that number as one without a stage.
std::vector<Stage> const dataModelStages{
    {6, 's', 0, 0x1}, {259, 't', 0, 0x2}, {260, 't', 0, 0x4}, {261, 's', 0, 0x8}};
// A derived type's table lists just its own stages. Their bits sit in dirty word 1 and start again
// at 0x1, so 386 here and 6 in the base's table share a bit value but not a word.
std::vector<Stage> const clusterStages{{386, 't', 1, 0x1}, {387, 't', 1, 0x2}};
// Serves both MulticastAddrRange and VniRange. The last stage is a scalar, so a paused flow that
// has written 387 returns 0, there being no next row.
std::vector<Stage> const rangeStages{{386, 's', 1, 0x1}, {387, 's', 1, 0x2}};
std::vector<Stage> const scopeStages{{386, 't', 1, 0x1}, {387, 'c', 1, 0x2}};
std::vector<Stage> const segmentStages{
    {386, 's', 1, 0x1}, {387, 's', 1, 0x2}, {388, 's', 1, 0x4}, {389, 't', 1, 0x8}, {390, 'c', 1, 0x10}};
std::vector<Stage> const configStages{
    {6, 's', 0, 0x1}, {258, 't', 0, 0x2}, {259, 't', 0, 0x4}, {260, 't', 0, 0x8}};

// Guards each use of SetOf<T> through if constexpr, so that code is discarded for types without a
// keyed set. A type that gains a 'c' stage has to be added here, or mark() does nothing for that
// stage.
template <class T>
inline constexpr bool hasSet = std::is_same_v<T, NetworkScope> || std::is_same_v<T, VxlanSegment>;

// One entity mounted without a flow, and an output state made for deferred
// changes (nothing pending) that the test then marks.
template <class T>
struct Flush {
    AttrLogSide side{Qor::String8("A")};
    Ptr<T> e = make<T>("e");
    Ptr<typename T::QorNboAttrLogSa> sa;
    explicit Flush(bool withState = true) {
        sa = Qor::dynamicPtrCast<typename T::QorNboAttrLogSa>(side.mount(e, false));
        if (withState)
            side.demuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(),
                                          false, 0x7fffffff);
        // Discards anything written during the setup, so that aids() reports just what the test
        // itself caused.
        side.out()->take();
    }
    ~Flush() { e->isNondestructingIs(false); }
    // Null when the holder was made with withState false, so word(), mark() and marked() must not
    // be used on such a holder.
    auto fo() const { return sa->flowOut(); }
    // The requires test selects set 1 only for output states that have one; for the others the
    // function falls through to set 0, whatever w is. It returns a reference into the state,
    // because mark() sets the bit through it.
    std::uint32_t& word(int w) {
        if constexpr (requires { fo()->qorDirtyBitSet1(); }) {
            if (w == 1) return fo()->qorDirtyBitSet1().value;
        }
        return fo()->qorDirtyBitSet0().value;
    }
    // A scalar or text is owed through its bit, a collection through a key in its dirty set. The
    // key "gone" is not a member of the entity, so the flush finds it absent and writes a removal.
    // That is why checkStages expects -387, not 387, for NetworkScope.
    void mark(Stage const& s) {
        if (s.kind != 'c') {
            word(s.word) |= s.bit;
            return;
        }
        if constexpr (hasSet<T>) SetOf<T>::dirtyIs(*fo(), "gone");
    }
    bool marked(Stage const& s) {
        if (s.kind != 'c') return word(s.word) & s.bit;
        if constexpr (hasSet<T>) return SetOf<T>::dirty(*fo()).memberCount() != 0;
        return false;
    }
    // Capacity covers the unsent bytes too, so they are added in order to leave exactly the wanted
    // room: with 40 bytes unsent, roomIs(10) sets a capacity of 50.
    void roomIs(std::size_t free) { side.out()->capacityIs(side.out()->unsentBytes() + free); }
    // Takes the frames out of the output, so each call reports what was written since the last
    // one. A bare call serves to discard.
    std::vector<AttributeId> aids() {
        std::vector<AttributeId> out;
        for (auto const& f : takeFrames(side)) out.push_back(f.header.attributeId);
        return out;
    }
};

template <class T>
void checkStages(std::vector<Stage> const& stages, bool derived) {
    for (std::size_t i = 0; i < stages.size(); ++i) {
        Stage const& s = stages[i];
        bool const last = i + 1 == stages.size();
        // For SessionStatus, stage 258 has 259 as its next, and stage 259, being the last row, has
        // 0.
        AttributeId const next = last ? 0 : stages[i + 1].id;
        AttributeId const written = s.kind == 'c' ? -s.id : s.id;
        SCOPED_TRACE(s.id);
        {
            SCOPED_TRACE("room: written, clean, done");
            Flush<T> f;
            f.mark(s);
            // Only this stage is marked, so the call writes one frame, passes the later stages
            // without writing and ends the pass with 0.
            EXPECT_EQ(f.sa->handleAttrFlowOut(s.id), 0);
            EXPECT_EQ(f.aids(), std::vector<AttributeId>{written});
            EXPECT_FALSE(f.marked(s));
            EXPECT_FALSE(f.fo()->hasDirtyAttributes());
        }
        {
            SCOPED_TRACE("output full: stays at the stage");
            Flush<T> f;
            f.mark(s);
            f.roomIs(10);
            // The returned identifier is the stage itself, so the next call tries the same
            // attribute again; the mark has to survive or the value would be lost.
            EXPECT_EQ(f.sa->handleAttrFlowOut(s.id), s.id);
            EXPECT_TRUE(f.aids().empty());
            EXPECT_TRUE(f.marked(s));
        }
        {
            SCOPED_TRACE("flow paused");
            Flush<T> f;
            f.mark(s);
            adapterKnobs(*f.sa).flowOutPaused = true;
            // A scalar is written and the flow moves on; a text or a
            // collection stops before it writes and stays at its stage.
            EXPECT_EQ(f.sa->handleAttrFlowOut(s.id), s.kind == 's' ? next : s.id);
            EXPECT_EQ(f.aids().size(), s.kind == 's' ? 1u : 0u);
        }
    }
    // Nothing is marked in this holder, so the results below depend on the start identifier and
    // the pause alone.
    Flush<T> f;
    adapterKnobs(*f.sa).flowOutPaused = true;
    if (derived) {
        EXPECT_EQ(f.sa->handleAttrFlowOut(0), 6) << "from the base's call";
        // The answer is 259 because the base has no stage 258. Further down, 385 is no stage
        // either, but it lies just before the derived type's first one and so leads to 386.
        EXPECT_EQ(f.sa->handleAttrFlowOut(6), 259) << "inside the base's stages";
        EXPECT_EQ(f.sa->handleAttrFlowOut(385), 386) << "after the base's part";
    } else {
        EXPECT_EQ(f.sa->handleAttrFlowOut(0), 6) << "after the framework's part";
        EXPECT_EQ(f.sa->handleAttrFlowOut(-3), 6);
    }
    adapterKnobs(*f.sa).flowOutPaused = false;
    // With the pause lifted, an identifier that names no stage must end the pass with 0 and write
    // nothing, rather than fall into some neighbouring stage.
    for (AttributeId other : {AttributeId(7), AttributeId(257), AttributeId(1000), AttributeId(-400)}) {
        if (std::none_of(stages.begin(), stages.end(), [&](Stage const& s) { return s.id == other; })) {
            EXPECT_EQ(f.sa->handleAttrFlowOut(other), 0) << other;
        }
    }
    EXPECT_TRUE(f.aids().empty());
}

TEST(Flush, ResumeIdentifierAfterEveryStageOfEveryType) {
    checkStages<WebServiceStatus>(webServiceStages, false);
    checkStages<SoapStatus>(webServiceStages, false);
    checkStages<RestStatus>(webServiceStages, false);
    checkStages<SessionStatus>(sessionStages, false);
    checkStages<VsDataModel>(dataModelStages, false);
    checkStages<Cluster>(clusterStages, true);
    checkStages<MulticastAddrRange>(rangeStages, true);
    checkStages<NetworkScope>(scopeStages, true);
    checkStages<VniRange>(rangeStages, true);
    checkStages<VxlanSegment>(segmentStages, true);
    checkStages<VsConfig>(configStages, false);
}

TEST(Flush, BaseStagesOfADerivedTypeRunInsideItsCall) {
    Flush<Cluster> f;
    f.fo()->qorDirtyBitSet0().qorIsRevisionDirtyIs(true);
    f.fo()->qorDirtyBitSet1().qorIsDvsDirtyIs(true);
    // The revision is stage 261 in word 0 and the other mark is stage 386 in word 1. One call from
    // 0 writes both, the base's first.
    EXPECT_EQ(f.sa->handleAttrFlowOut(0), 0);
    EXPECT_EQ(f.aids(), (std::vector<AttributeId>{261, 386}));
    f.fo()->qorDirtyBitSet0().qorIsDisplayNameDirtyIs(true);
    f.roomIs(10);
    EXPECT_EQ(f.sa->handleAttrFlowOut(259), 259) << "the base's incomplete text, unchanged";
}

// A text stage that completes right before the flow must pause goes on to
// the next stage only when something is still owed.
TEST(Flush, CompleteTextThenPauseResumesAtTheNextStageOnlyWhenOwed) {
    std::size_t chunk;
    {
        // A first pass with ample room measures how many bytes the whole text record takes, so the
        // limit below need not assume a frame size.
        Flush<WebServiceStatus> f;
        f.fo()->qorDirtyBitSet0().qorIsLastMsgSentDirtyIs(true);
        f.sa->handleAttrFlowOut(259);
        chunk = f.side.out()->unsentBytes();
    }
    for (bool owed : {true, false}) {
        SCOPED_TRACE(owed);
        Flush<WebServiceStatus> f;
        f.fo()->qorDirtyBitSet0().qorIsLastMsgSentDirtyIs(true);
        if (owed) f.fo()->qorDirtyBitSet0().qorIsLastErrorCodeDirtyIs(true);
        f.side.out()->maxMessageSizeIs(100);
        // The text fits, but once it is written 99 bytes of room are left, one fewer than the
        // maximum message size of 100, so the flow must pause directly after it.
        f.roomIs(100 + chunk - 1);
        // Bit 0x8 belongs to stage 260. When it is set the flow resumes there; when it is clear
        // nothing is left to do and the pass ends with 0.
        EXPECT_EQ(f.sa->handleAttrFlowOut(259), owed ? 260 : 0);
        EXPECT_EQ(f.aids(), std::vector<AttributeId>{259});
        EXPECT_FALSE(f.fo()->qorDirtyBitSet0().value & 0x4);
    }
}

// A text stage that meets another attribute's parked text writes nothing and
// stays owed, but does not hold the flow: called past the parked text, the
// flow ends its pass with 0 (not at the waiting stage for ever), and the next
// flow, from 0, finishes the parked text first.  Each type whose last stage
// is a text, the parked one of a base type's stage included.
template <class T>
void checkWaitForTextBehind(char const* type, Stage const& parked, Stage const& waiting,
                            AttributeId from) {
    SCOPED_TRACE(type);
    Flush<T> f;
    Qor::String8 const text(textOf(20000).c_str());
    f.fo()->attrIdIs(parked.id);
    // Parks a text in mid-send: the iterator stands at 16384 of 20000 bytes, so 3616 are still to
    // go. The identifier set just before says which attribute the parked text belongs to.
    Qor::NboAttrLog::qorFlowOutValueEnq(f.fo(), Qor::String8::IteratorConst(text, 16384));
    f.mark(parked);
    f.mark(waiting);
    // The start lies behind the parked stage and not behind the waiting one, so this pass cannot
    // finish the parked text. Returning the waiting stage instead would bring each later call back
    // to the same block.
    EXPECT_EQ(f.sa->handleAttrFlowOut(from), 0) << "the pass ends";
    EXPECT_TRUE(f.aids().empty());
    EXPECT_TRUE(f.marked(waiting)) << "still owed";
    EXPECT_TRUE(f.fo()->valueIterOccupied());
    EXPECT_EQ(f.sa->handleAttrFlowOut(0), 0);
    EXPECT_EQ(f.aids(), (std::vector<AttributeId>{parked.id, waiting.id}));
    EXPECT_FALSE(f.fo()->hasDirtyAttributes());
}

TEST(Flush, TextWaitingForAParkedTextBehindTheFlowEndsThePass) {
    checkWaitForTextBehind<WebServiceStatus>("WebServiceStatus", webServiceStages[2],
                                             webServiceStages[11], 262);
    checkWaitForTextBehind<RestStatus>("RestStatus", webServiceStages[5], webServiceStages[11],
                                       264);
    checkWaitForTextBehind<VsConfig>("VsConfig", configStages[1], configStages[3], 259);
    // Here the parked text is marked in the base's word 0 and the waiting one in word 1, and
    // starting at 386 skips the base's part altogether.
    checkWaitForTextBehind<Cluster>("Cluster", dataModelStages[1], clusterStages[1], 386);
}

TEST(Flush, PendingAbortsGoFirstAndEmpty) {
    struct Row {
        char const* what;
        AttributeId from;
        std::vector<AttributeId> want;
    };
    // In the first row 259 comes twice: first its abort marker, then the record of the marked
    // attribute. In the other rows the mark is set as well, but the start identifier reaches no
    // stage, so only the markers go out.
    std::vector<Row> const rows{
        {"then the stages", 0, {258, 259, 259}},
        {"then nothing: 7 is no stage", 7, {258, 259}},
        {"then nothing: 257 is no stage", 257, {258, 259}},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Flush<SessionStatus> f;
        f.fo()->pendingAbortIs(258);
        f.fo()->pendingAbortIs(259);
        f.fo()->qorDirtyBitSet0().qorIsLastStateChangeTimeDirtyIs(true);
        EXPECT_EQ(f.sa->handleAttrFlowOut(r.from), 0);
        auto const frames = takeFrames(f.side);
        ASSERT_EQ(frames.size(), r.want.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].header.attributeId, r.want[i]);
            // The kind is checked next to the identifier, because the marker and the record for
            // 259 carry the same number.
            EXPECT_EQ(frames[i].kind == Qor::NboAttrLog::FrameKind::marker, i < 2);
            if (i < 2) {
                EXPECT_EQ(frames[i].markerType, SA::attrTransactionAbort);
            }
        }
        EXPECT_TRUE(f.fo()->pendingAborts().empty());
    }
    Flush<VsDataModel> m;
    m.fo()->pendingAbortIs(260);
    EXPECT_EQ(m.sa->handleAttrFlowOut(258), 0) << "type has no stage";
    EXPECT_EQ(m.aids(), std::vector<AttributeId>{260});
}

// In flow-out mode with defer set, a reactor writes at once only while the
// flushing flag is set: what it wrote shows the flag.
TEST(Flush, FlushingFlagIsSetDuringTheCallAndRestoredOnEveryWayOut) {
    // Both starting values matter: the flag must return to what it was, not simply be cleared, and
    // this must hold when an exception leaves the call too.
    for (bool before : {false, true}) {
        for (bool fails : {false, true}) {
            SCOPED_TRACE(std::string(before ? "set before" : "clear before") +
                         (fails ? ", reactor raises" : ""));
            Flush<SessionStatus> f;
            f.sa->flagIs(SA::flowOutModeBit, true);
            f.sa->flagIs(SA::deferBit, true);
            f.sa->flagIs(SA::flushingBit, before);
            f.fo()->qorDirtyBitSet0().qorIsSessionStateDirtyIs(true);
            if (fails) {
                f.sa->flagIs(SA::readOnlyOutboundBit, true);
                EXPECT_THROW(f.sa->handleAttrFlowOut(258), Qor::ReadOnlyException);
                // Bit 0x2 is stage 258. It may be cleared only after the write has succeeded, so a
                // raising reactor leaves the attribute owed.
                EXPECT_TRUE(f.fo()->qorDirtyBitSet0().value & 0x2) << "still owed";
            } else {
                EXPECT_EQ(f.sa->handleAttrFlowOut(258), 0);
                EXPECT_EQ(f.aids(), std::vector<AttributeId>{258});
                EXPECT_EQ(f.fo()->qorDirtyBitSet0().value, 0u) << "clean after the flush";
                EXPECT_FALSE(f.fo()->hasDirtyAttributes());
            }
            EXPECT_EQ(f.sa->flag(SA::flushingBit), before);
        }
    }
}

TEST(Flush, WithoutAnOutputStateNothingRunsAndTheFlagIsKept) {
    AttrLogSide side;
    auto const e = make<SessionStatus>("s");
    auto const sa = side.mount(e, false);
    ASSERT_FALSE(sa->flowOut());
    for (bool before : {false, true}) {
        sa->flagIs(SA::flushingBit, before);
        EXPECT_EQ(sa->handleAttrFlowOut(0), 0);
        EXPECT_EQ(sa->handleAttrFlowOut(258), 0);
        EXPECT_EQ(sa->flag(SA::flushingBit), before);
    }
    EXPECT_TRUE(takeFrames(side).empty());
}

template <class T>
void checkReplay(std::vector<Stage> const& stages, std::vector<AttributeId> const& silent) {
    for (Stage const& s : stages) {
        SCOPED_TRACE(s.id);
        // Without an output state there is nothing to defer to, so the reactor's frame appears in
        // the output at once.
        Flush<T> f(false);
        int junk = 0;
        if (s.kind != 'c') {
            f.sa->doNotification(s.id, &junk);  // the pointer is not read
            EXPECT_EQ(f.aids(), std::vector<AttributeId>{s.id});
            continue;
        }
        if constexpr (hasSet<T>) {
            // Makes "here" a member while "gone" stays absent. The call after it throws away any
            // frame that the change itself produced.
            SetOf<T>::put(*f.e, "here", true);
            f.aids();
            // The sign of the identifier does not choose the kind of record; the key's present
            // state does. Either sign gives an addition for "here" and a removal for "gone".
            for (AttributeId aid : {s.id, AttributeId(-s.id)}) {
                Qor::String8 here("here"), gone("gone");
                f.sa->doNotification(aid, &here);
                f.sa->doNotification(aid, &gone);
                EXPECT_EQ(taken(f.side, s.id), (std::vector<std::string>{"+here=1", "-gone"}));
            }
            f.sa->doNotification(s.id, nullptr);  // no key to copy: nothing
            EXPECT_TRUE(f.aids().empty());
        }
    }
    Flush<T> f(false);
    for (AttributeId aid : silent) f.sa->doNotification(aid, nullptr);
    EXPECT_TRUE(f.aids().empty());
}

TEST(Flush, ReplayRunsTheReactorOfEachStreamedAttribute) {
    std::vector<AttributeId> const framework{0, 1, 5, 135, 136, 1000, -1};
    auto with = [&](std::vector<AttributeId> more) { return framework + more; };
    auto const base = dataModelStages;
    checkReplay<WebServiceStatus>(webServiceStages, framework);
    checkReplay<SoapStatus>(webServiceStages, with({153}));
    checkReplay<RestStatus>(webServiceStages, framework);
    checkReplay<SessionStatus>(sessionStages, with({260, -258}));
    checkReplay<VsDataModel>(base, with({258, -259}));
    checkReplay<Cluster>(base + clusterStages, with({258, 388}));
    checkReplay<MulticastAddrRange>(base + rangeStages, with({258, 388}));
    // -386 is silent because 386 is a text, and a negative identifier has a reactor only for a
    // collection. -387 is therefore left out of this list.
    checkReplay<NetworkScope>(base + scopeStages, with({258, 388, -386}));
    checkReplay<VniRange>(base + rangeStages, with({258, 388}));
    checkReplay<VxlanSegment>(base + segmentStages, with({258, 391, -389}));
    checkReplay<VsConfig>(configStages, with({261}));
}

}  // namespace
