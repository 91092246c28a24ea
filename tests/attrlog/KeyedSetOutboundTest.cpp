// The keyed sets on the stream (NetworkScope's cluster, VxlanSegment's
// dvsPortGroup): a pass between begin and end markers, the dirty keys after
// it, resuming at the bookmark after a pause or a blocked output, and members
// that wait in the dirty map going out once with their state at that time.

#include <gtest/gtest.h>

#include "FlowTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;

// Mounts an entity with a keyed set on one side of a stream, narrows the room of its output and
// compares the records taken from it with short strings: the markers, a plus sign with a value for
// a present member, a minus sign for an absent key. A typical test makes an output state, marks
// keys dirty, flushes, takes the records, then restores the room and flushes again. A flush
// returns 0 when the set owes nothing more, otherwise the set's identifier as the place to come
// back to. Taking removes the records, so a comparison covers just what was written since the last
// taking.
template <class T>
struct Keyed {
    using S = SetOf<T>;
    using FO = typename T::QorNboAttrLogSa::FlowOut;
    AttrLogSide side{Qor::String8("A")};
    Ptr<T> e = make<T>("set");
    Ptr<typename T::QorNboAttrLogSa> sa;

    // Members k0, k1, ... (true for even i), then mounted without a flow.
    explicit Keyed(int members = 0) {
        // The members go in before the adapter is mounted, so no observer reports them and a pass
        // has to bring them out. The value follows from the number in the key, k0 true and k1
        // false, and members() relies on that rule when it builds the expected records.
        for (int i = 0; i < members; ++i) S::put(*e, key(i), i % 2 == 0);
        sa = Qor::dynamicPtrCast<typename T::QorNboAttrLogSa>(side.mount(e, false));
        // Whatever mounting wrote is discarded here, so the first frames() of a test starts with
        // the test's own output.
        side.out()->take();
    }
    ~Keyed() { e->isNondestructingIs(false); }
    static std::string key(int i) { return "k" + std::to_string(i); }

    // An output state whose only pending work is the set, unsynced or synced.
    Ptr<FO> state(bool synced) {
        // A state that starts at the set's identifier still owes the whole pass. One that starts
        // at 0x7fffffff lies beyond the set, which then counts as synced and owes only its dirty
        // keys.
        side.demuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(), false,
                                      synced ? 0x7fffffff : S::id);
        return sa->flowOut();
    }
    // The handler is called directly, not through the side's queued flows, so a test can check the
    // returned identifier and decide itself when the pass resumes.
    AttributeId flush() { return sa->handleAttrFlowOut(S::id); }
    std::vector<std::string> frames() { return taken(side, S::id); }
    // Needs an existing output state, from state() or from a deferred change, because the pointer
    // is used without a check. The same holds for dirtyKeys().
    bool synced() { return sa->flowOut()->qorDirtyBitSet1().value & S::syncedBit; }
    std::size_t dirtyKeys() { return S::dirty(*sa->flowOut()).memberCount(); }
    // The member records of keys [from, to) of the set's order.
    std::vector<std::string> members(std::size_t from, std::size_t to) {
        std::vector<std::string> out;
        // Positions refer to the set's present order, not to the order of insertion, so a removal
        // shifts the later ones. A range that ends past the last key is cut short.
        auto const keys = S::keys(*e);
        for (std::size_t i = from; i < to && i < keys.size(); ++i) {
            // The value comes from the digits after the first character: k2 gives +k2=1 and k1
            // gives +k1=0. Other keys, such as gone, have no number and would make stoi throw, so
            // the set may hold only numbered keys here.
            int const n = std::stoi(keys[i].substr(1));
            out.push_back("+" + keys[i] + "=" + (n % 2 == 0 ? "1" : "0"));
        }
        return out;
    }
    std::string begin() const { return "begin " + std::to_string(S::id); }
    std::string end() const { return "end " + std::to_string(S::id); }
    void roomIs(std::size_t free) {
        // Capacity includes the bytes already waiting, so they are added to leave exactly the
        // wanted number free.
        side.out()->capacityIs(side.out()->unsentBytes() + free);
    }
    void roomReset() {
        // Both limits go back to their defaults, since tests that force a pause change the largest
        // message size as well as the capacity.
        side.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
        side.out()->maxMessageSizeIs(Qor::NboAttrLog::Out::defaultMaxMessageSize);
    }
};

// Bytes of a whole pass over n members with keys of two characters.
template <class T>
std::size_t passBytes(int n) {
    // Measuring real passes keeps the record sizes out of the tests. An empty set gives just the
    // two markers, so half of its size is one marker, and the size for one member minus the empty
    // size is one record. Ten members at most keep the keys at two characters, k0 to k9.
    Keyed<T> k(n);
    k.state(false);
    k.flush();
    return k.side.out()->unsentBytes();
}

// The fixture holds nothing; tests build a Keyed of their own, often one per row, so no output
// state or flag carries over.
template <class T>
class KeyedSet : public ::testing::Test {};
using Sets = ::testing::Types<NetworkScope, VxlanSegment>;
TYPED_TEST_SUITE(KeyedSet, Sets);

// Covers the full pass and its shortened form. Writing a member during the walk also clears its
// dirty mark, so k1 is not repeated after the end marker, while gone is no member and is left for
// the drain.
TYPED_TEST(KeyedSet, UnsyncedSetGoesOutBetweenMarkersThenItsDirtyKeys) {
    using S = SetOf<TypeParam>;
    struct Row {
        char const* what;
        int members;
        std::vector<std::string> dirty;
        bool skipWalk;
        // members written: all (walk) or none; then the records after the end marker
        std::vector<std::string> afterEnd;
    };
    std::vector<Row> const rows{
        {"empty set: begin and end at once", 0, {}, false, {}},
        {"members, then the dirty keys left", 3, {"k1", "gone"}, false, {"-gone"}},
        {"skip-walk bit: only the end and the dirty keys", 3, {"k1"}, true, {"+k1=0"}},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Keyed<TypeParam> k(r.members);
        auto const fo = k.state(false);
        for (auto const& d : r.dirty) S::dirtyIs(*fo, d);
        // With the bit set the begin marker and the members are left out, so k1 keeps its mark and
        // follows the end marker as +k1=0. The bit is added to the present ones to keep them.
        if (r.skipWalk) fo->qorDataBitsIs(fo->qorDataBits() | Qor::NboAttrLog::FlowOut::skipMemberWalkBit);
        EXPECT_EQ(k.flush(), 0);
        std::vector<std::string> want;
        if (!r.skipWalk) want = std::vector<std::string>{k.begin()} + k.members(0, r.members);
        want = want + std::vector<std::string>{k.end()} + r.afterEnd;
        EXPECT_EQ(k.frames(), want);
        EXPECT_TRUE(k.synced());
        EXPECT_EQ(k.dirtyKeys(), 0u);
        EXPECT_FALSE(fo->hasDirtyAttributes());
        EXPECT_EQ(k.flush(), 0);
        EXPECT_TRUE(k.frames().empty()) << "a synced set with no dirty key writes nothing";
    }
}

TYPED_TEST(KeyedSet, SyncedSetWritesItsDirtyKeysInTheMapsOrder) {
    using S = SetOf<TypeParam>;
    Keyed<TypeParam> k(2);
    auto const fo = k.state(true);
    for (char const* d : {"gone-a", "k1", "gone-b"}) S::dirtyIs(*fo, d);
    std::vector<std::string> want;
    // The expected order is read from the dirty map itself, and before the drain, which empties
    // it. Insertion order would be the wrong thing to compare with.
    for (auto it = typename std::remove_reference_t<decltype(S::dirty(*fo))>::Iterator(S::dirty(*fo));
         it; ++it) {
        std::string const key(it->key.data(), it->key.size());
        want.push_back(key == "k1" ? "+k1=0" : "-" + key);
    }
    fo->attrIdIs(S::id);
    EXPECT_TRUE(S::coll(*k.sa));
    EXPECT_EQ(k.frames(), want);
    EXPECT_EQ(k.dirtyKeys(), 0u);
    // The drain happens only at the set's own stage.
    S::dirtyIs(*fo, "later");
    fo->attrIdIs(0);
    // The stage reports success although it wrote nothing, so the result alone does not tell that
    // the dirty keys are gone; the count of 1 below does.
    EXPECT_TRUE(S::coll(*k.sa));
    EXPECT_TRUE(k.frames().empty());
    EXPECT_EQ(k.dirtyKeys(), 1u);
}

// The dirty map holds keys and not values, so the record is built from the entity when the flow
// runs. True, false, true for m thus leaves as the single record +m=1, and a member removed
// meanwhile leaves as -m.
TYPED_TEST(KeyedSet, DeferredMemberGoesOutOnceWithItsStateAtTheFlow) {
    using S = SetOf<TypeParam>;
    struct Row {
        char const* what;
        bool flowOutMode;
        std::function<void(TypeParam&)> changes;
        std::string want;
    };
    auto thrice = [](TypeParam& e) {
        S::put(e, "m", true);
        S::put(e, "m", false);
        S::put(e, "m", true);
    };
    auto removed = [](TypeParam& e) {
        S::put(e, "m", true);
        S::del(e, "m");
    };
    auto readded = [](TypeParam& e) {
        S::put(e, "m", true);
        S::del(e, "m");
        S::put(e, "m", false);
    };
    std::vector<Row> const rows{
        {"changed three times", false, thrice, "+m=1"},
        {"removed while waiting", false, removed, "-m"},
        {"removed and added again", false, readded, "+m=0"},
        {"flow-out mode, changed three times", true, thrice, "+m=1"},
        {"flow-out mode, removed while waiting", true, removed, "-m"},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Keyed<TypeParam> k;
        if (r.flowOutMode) {
            // In this mode the defer bit makes the change wait although the output has plenty of
            // room. The other rows reach the same state through a room of 10 bytes, too small for
            // the record.
            k.sa->flagIs(SA::flowOutModeBit, true);
            k.sa->flagIs(SA::deferBit, true);
        } else {
            k.roomIs(10);
        }
        r.changes(*k.e);
        EXPECT_TRUE(k.frames().empty());
        ASSERT_TRUE(k.sa->flowOut());
        EXPECT_EQ(k.dirtyKeys(), 1u) << "one node however often it changed";
        // A state made for a deferral counts the set as synced, so the flow below writes the one
        // key without markers or a walk over the members.
        EXPECT_TRUE(k.synced()) << "made for one deferred change";
        k.roomReset();
        // The room has to be back before the flows run, or the member would be deferred again.
        // Once it is written the state has no work left and is dropped.
        k.side.runFlows();
        EXPECT_EQ(k.frames(), std::vector<std::string>{r.want});
        EXPECT_FALSE(k.sa->flowOut()) << "nothing owed";
    }
}

TYPED_TEST(KeyedSet, PausedPassResumesAtItsBookmarkWithoutASecondBegin) {
    using S = SetOf<TypeParam>;
    // An empty pass is two markers, so with invented sizes of 40 bytes for it and 55 for one
    // member, a marker is 20 and a record 15.
    std::size_t const empty = passBytes<TypeParam>(0), one = passBytes<TypeParam>(1);
    std::size_t const marker = empty / 2, record = one - empty;
    std::size_t const maxMessage = 100;
    struct Row {
        char const* what;
        int pauseAfter;
        std::vector<std::string> dirty;
        AttributeId firstResult;
    };
    std::vector<Row> const rows{
        {"after the second of five", 2, {}, S::id},
        {"after the last: the pass still closes", 5, {}, 0},
        {"after the last with a dirty key left", 5, {"gone"}, S::id},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Keyed<TypeParam> k(5);
        auto const fo = k.state(false);
        for (auto const& d : r.dirty) S::dirtyIs(*fo, d);
        k.side.out()->maxMessageSizeIs(maxMessage);
        // The pass goes on while a largest message still fits. After the begin marker and the
        // wanted members 99 bytes are free, one short of 100, so it stops there; one member
        // earlier a whole record more was free.
        k.roomIs(marker + std::size_t(r.pauseAfter) * record + maxMessage - 1);
        EXPECT_EQ(k.flush(), r.firstResult);
        auto want = std::vector<std::string>{k.begin()} + k.members(0, std::size_t(r.pauseAfter));
        // A pause after the fifth member does not hold back the end marker, as no member is left
        // to resume at. The set is then synced, and a remaining dirty key alone makes the flush
        // return the set's identifier.
        if (r.pauseAfter == 5) want.push_back(k.end());
        EXPECT_EQ(k.frames(), want);
        EXPECT_EQ(k.synced(), r.pauseAfter == 5);
        k.roomReset();
        EXPECT_EQ(k.flush(), 0);
        want = k.members(std::size_t(r.pauseAfter), 5);
        if (r.pauseAfter < 5) want.push_back(k.end());
        if (!r.dirty.empty()) want.push_back("-gone");
        EXPECT_EQ(k.frames(), want);
        EXPECT_TRUE(k.synced());
        EXPECT_FALSE(fo->hasDirtyAttributes());
    }
}

TYPED_TEST(KeyedSet, BlockedMemberIsWrittenAgainWhenThePassResumes) {
    std::size_t const empty = passBytes<TypeParam>(0), one = passBytes<TypeParam>(1);
    std::size_t const marker = empty / 2, record = one - empty;
    Keyed<TypeParam> k(5);
    auto const fo = k.state(false);
    k.side.out()->maxMessageSizeIs(1);  // only the record room counts
    // After the begin marker and one member, one byte less than the room for a record is free. The
    // pause check passes with a message size of 1, so the second member is tried, refused and
    // marked dirty.
    k.roomIs(marker + record + Qor::NboAttrLog::Out::scalarRoom - 1);
    EXPECT_EQ(k.flush(), SetOf<TypeParam>::id);
    EXPECT_EQ(k.frames(), std::vector<std::string>{k.begin()} + k.members(0, 1));
    EXPECT_EQ(k.dirtyKeys(), 1u) << "the blocked member stays dirty";
    EXPECT_TRUE(fo->hasBookmark());
    k.roomReset();
    EXPECT_EQ(k.flush(), 0);
    // The resumed pass starts with the refused member itself and clears its mark, so it appears
    // once and is not repeated after the end marker.
    EXPECT_EQ(k.frames(), k.members(1, 5) + std::vector<std::string>{k.end()});
    EXPECT_EQ(k.dirtyKeys(), 0u);
    EXPECT_FALSE(fo->hasBookmark());
}

// Released resume state: the next stage starts the pass again, begin marker first.
TYPED_TEST(KeyedSet, FreeResyncStateAtTheSetDropsTheBookmarkOnly) {
    using S = SetOf<TypeParam>;
    std::size_t const empty = passBytes<TypeParam>(0), one = passBytes<TypeParam>(1);
    Keyed<TypeParam> k(3);
    auto const fo = k.state(false);
    k.side.out()->maxMessageSizeIs(100);
    // Room for the begin marker and one member, with 99 bytes over, pauses the pass after the
    // first of three and leaves a bookmark to release.
    k.roomIs(empty / 2 + (one - empty) + 99);
    EXPECT_EQ(k.flush(), S::id);
    k.frames();
    fo->attrIdIs(S::id - 1);
    k.sa->freeResyncState(Ptr<Qor::NboAttrLog::FlowOut>(fo));
    fo->attrIdIs(S::id);
    EXPECT_TRUE(fo->hasBookmark()) << "another identifier leaves it";
    Qor::NboAttrLog::FlowOut& base = *fo;
    base.attrIdIs(S::id - 1);
    // The text position is queued while the state stands at the attribute before the set, then the
    // state moves to the set. It must survive the release that drops the bookmark.
    Qor::NboAttrLog::qorFlowOutValueEnq(fo, Qor::String8::IteratorConst(Qor::String8("t"), 0));
    base.attrIdIs(S::id);
    k.sa->freeResyncState(Ptr<Qor::NboAttrLog::FlowOut>(fo));
    EXPECT_FALSE(fo->hasBookmark());
    EXPECT_TRUE(fo->valueIterOccupied()) << "a text position is not the set's";
    // The text position is removed by hand, so that the flush below has only the set to write.
    fo->valueIterDrop();
    k.roomReset();
    EXPECT_EQ(k.flush(), 0);
    EXPECT_EQ(k.frames(), std::vector<std::string>{k.begin()} + k.members(0, 3) +
                              std::vector<std::string>{k.end()});
}

TYPED_TEST(KeyedSet, BookmarkedKeyRemovedBeforeTheResumeResumesAtItsSuccessor) {
    using S = SetOf<TypeParam>;
    std::size_t const empty = passBytes<TypeParam>(0), one = passBytes<TypeParam>(1);
    std::size_t const marker = empty / 2, record = one - empty;
    Keyed<TypeParam> k(5);
    k.state(false);
    k.side.out()->maxMessageSizeIs(100);
    k.roomIs(marker + 2 * record + 99);
    EXPECT_EQ(k.flush(), S::id);
    k.frames();
    auto const keys = S::keys(*k.e);
    // Taken before the removal, because afterwards the positions move up and the range from 3 to 5
    // would miss a member. The pass pauses after two members, so the bookmark names the key at
    // position 2.
    auto const after = k.members(3, 5);
    S::del(*k.e, keys[2]);
    EXPECT_EQ(k.frames(), std::vector<std::string>{"-" + keys[2]}) << "written at once";
    k.roomReset();
    EXPECT_EQ(k.flush(), 0);
    EXPECT_EQ(k.frames(), after + std::vector<std::string>{k.end()});
}

// The framework may answer "write now" while the output lacks room: the
// writer then defers, and the pass must not take the member's mark away.
TYPED_TEST(KeyedSet, PassNeverDropsAMemberItCouldNotWrite) {
    std::size_t const empty = passBytes<TypeParam>(0), one = passBytes<TypeParam>(1);
    std::size_t const marker = empty / 2, record = one - empty;
    Keyed<TypeParam> k(4);
    k.state(false);
    // Same room as for a blocked member, but the adapter now claims that it may write at once. The
    // refusal then comes from the writer itself, and the pass has to notice the mark it left.
    adapterKnobs(*k.sa).immediateTransmission = true;
    k.side.out()->maxMessageSizeIs(1);
    k.roomIs(marker + record + Qor::NboAttrLog::Out::scalarRoom - 1);
    EXPECT_EQ(k.flush(), SetOf<TypeParam>::id);
    auto written = k.frames();
    k.roomReset();
    EXPECT_EQ(k.flush(), 0);
    // Both parts are joined before comparing, so the test demands each member exactly once and in
    // order, wherever the first part ended.
    written = written + k.frames();
    EXPECT_EQ(written, std::vector<std::string>{k.begin()} + k.members(0, 4) +
                           std::vector<std::string>{k.end()});
    EXPECT_EQ(k.dirtyKeys(), 0u);
}

TYPED_TEST(KeyedSet, ReactorWritesTheMembersCurrentState) {
    using S = SetOf<TypeParam>;
    Keyed<TypeParam> k(1);
    // Calling the reactor directly shows that it looks the key up itself: k0 is present and true,
    // absent is not a member and goes out as a removal.
    S::react(*k.sa, "k0");
    S::react(*k.sa, "absent");
    auto const frames = takeFrames(k.side);
    EXPECT_EQ(describeAll(frames, S::id), (std::vector<std::string>{"+k0=1", "-absent"}));
    for (auto const& f : frames) {
        EXPECT_EQ(f.header.variableSize, 1u);
        EXPECT_EQ(f.header.fixedSize, 0u);
        EXPECT_EQ(f.header.entityIdLow, k.sa->entityId().low);
        EXPECT_EQ(f.header.entityIdHigh, k.sa->entityId().high);
    }
    S::put(*k.e, "k0", false);  // through the adapter's observer
    S::del(*k.e, "k0");
    S::del(*k.e, "k0");  // changes nothing, reports nothing
    EXPECT_EQ(k.frames(), (std::vector<std::string>{"+k0=0", "-k0"}));
}

// In each row nothing is written and the set stays unsynced, but the stage's answer differs. False
// asks to come back later; true lets the flow move on, as for a stale or suspended adapter.
TYPED_TEST(KeyedSet, GuardsOfTheWriterAndTheStage) {
    using S = SetOf<TypeParam>;
    struct Row {
        char const* what;
        std::uint32_t flags;
        bool handlingFlowIn;
        bool stageResult;
        bool applyingBefore, applyingAfterWriter;
    };
    std::vector<Row> const rows{
        {"sync-mode change: flags untouched, come back", SA::syncModeChangeBit, false, false, true, true},
        {"inbound flow of the set", 0, true, false, false, false},
        {"stale", SA::staleBit, false, true, true, false},
        {"suspended", SA::suspendedBit, false, true, true, false},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Keyed<TypeParam> k(2);
        auto const fo = k.state(false);
        // A row with flags 0 sets nothing here and gets its condition from the knob on the next
        // line.
        k.sa->flagIs(r.flags, true);
        if (r.handlingFlowIn) adapterKnobs(*k.sa).handlingFlowIn = true;
        fo->attrIdIs(S::id);
        EXPECT_EQ(S::coll(*k.sa), r.stageResult);
        k.sa->flagIs(SA::applyingBit, r.applyingBefore);
        S::react(*k.sa, "k0");
        // The writer normally consumes the applying flag even when it writes nothing. During a
        // sync-mode change it returns before that, so the flag is still set.
        EXPECT_EQ(k.sa->flag(SA::applyingBit), r.applyingAfterWriter);
        EXPECT_TRUE(k.frames().empty());
        EXPECT_FALSE(k.synced());
    }
    // Applying: the peer's own change is not echoed, and the flag is consumed.
    Keyed<TypeParam> k(1);
    k.sa->flagIs(SA::applyingBit, true);
    S::put(*k.e, "k0", false);
    EXPECT_FALSE(k.sa->flag(SA::applyingBit));
    EXPECT_TRUE(k.frames().empty());
}

TYPED_TEST(KeyedSet, ReadOnlyStreamRefusesWithTheSetsDescriptor) {
    using S = SetOf<TypeParam>;
    Keyed<TypeParam> k(1);
    k.sa->flagIs(SA::readOnlyOutboundBit, true);
    std::string const want = std::string("write refused on read-only stream: ") +
                             (S::id == 387 ? "cluster" : "dvsPortGroup");
    try {
        S::react(*k.sa, "k0");
        ADD_FAILURE() << "no refusal";
    } catch (Qor::ReadOnlyException const& e) {
        EXPECT_EQ(std::string(e.what()), want);
    }
    // The refusal is thrown both by the writer and by the stage, and neither leaves a partial
    // record on the output.
    EXPECT_FALSE(k.sa->flag(SA::applyingBit));
    k.state(false)->attrIdIs(S::id);
    EXPECT_THROW(S::coll(*k.sa), Qor::ReadOnlyException);
    EXPECT_TRUE(k.frames().empty());
}

}  // namespace
