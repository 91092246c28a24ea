// The VS adapter's outbound side and lifecycle: the resynchronisation step,
// member records byte for byte and the member adapters behind them, when a
// member is written, deferred or left alone, failures while a member adapter
// is mounted, the collection passes and the flow, the output state's answer,
// binding a peer's member, remount, removal, and mounting a member by the
// name of its collection attribute.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "Qor/QorType.h"
#include "Qor/Testing.h"
#include "VsTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;
using Qor::testing::adapterLog;
using Tx = std::tuple<AttributeId, unsigned int, unsigned int>;

// Splits an adapter's flag word in two. What lies inside the mask is the notification part, which
// mounting a member replaces. What lies outside belongs to the adapter itself and has to survive.
constexpr std::uint32_t mask = Bits::notificationBitMask();

// Builds the expected log of one resynchronisation step: ids 258 to 262 in ascending order, each
// with the same transaction type and 0 as the third field. The comparison is on whole vectors, so
// a missing id, an extra one or a changed order fails the row.
std::vector<Tx> fiveOf(SA::AttrTransactionType type) {
    std::vector<Tx> out;
    for (AttributeId id = 258; id <= 262; ++id) out.emplace_back(id, unsigned(type), 0u);
    return out;
}

// The left operand is taken by value, so expected lists can be chained without changing the ones
// they were built from. Order matters: the result is compared with the records in the order they
// were written.
std::vector<std::string> operator+(std::vector<std::string> a, std::vector<std::string> const& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "+id name" for the names [from, to) of the list.
template <class M>
std::vector<std::string> adds(std::vector<std::string> const& names, std::size_t from,
                              std::size_t to) {
    // A range that is empty or starts past the end gives an empty list, and `to` is cut to the
    // number of names. The blocked pass relies on this: with blockedAt 0 it asks for [0, 0) and
    // expects no member records after the begin marker.
    std::vector<std::string> out;
    for (std::size_t i = from; i < to && i < names.size(); ++i)
        out.push_back("+" + std::to_string(CollOf<M>::id) + " " + names[i]);
    return out;
}
template <class M>
std::string marker(char const* kind) {
    // Gives the same text that taken() yields for a marker frame, for example "begin 258" for the
    // Cluster collection.
    return std::string(kind) + " " + std::to_string(CollOf<M>::id);
}

// An output state whose only pending work is M's collection.
template <class M>
Ptr<VsFlowOut> onlyUnsynced(VsSide& v) {
    // A state started at 0x7fffffff has word 0x3e: all five synced bits set and nothing owed.
    // Clearing M's bit makes that collection the sole work, for Cluster 0x3e becomes 0x3c. The
    // attribute id has to be moved to the collection as well, because a collection pass does
    // nothing while the state stands at another stage.
    Ptr<VsFlowOut> const fo = v.state(0x7fffffff);
    CollOf<M>::syncedIs(*fo, false);
    fo->attrIdIs(CollOf<M>::id);
    return fo;
}
template <class M>
bool synced(VsSide const& v) {
    return v.word() & CollOf<M>::syncedBit;
}

// The records a drain of M's dirty names writes, in the dirty map's order.
template <class M>
std::vector<std::string> drainOf(VsSide& v, VsFlowOut& fo) {
    using S = CollOf<M>;
    using Map = std::remove_reference_t<decltype(S::dirty(fo))>;
    // Has to be called before the pass, which empties the map it reads. The sign comes from the VS
    // and not from the map: a dirty name that still has a member becomes "+id name", one whose
    // member has gone becomes "-id name". Walking the map itself avoids assuming that names drain
    // in the order they were marked.
    std::vector<std::string> out;
    for (typename Map::Iterator it(S::dirty(fo)); it; ++it) {
        std::string const name(it->key.data(), it->key.size());
        out.push_back((S::get(*v.vs, Name(name.c_str())) ? "+" : "-") + std::to_string(S::id) +
                      " " + name);
    }
    return out;
}

// ---- Resynchronisation step --------------------------------------------------------

TEST(VsResync, FiveCollectionTransactionsInOrderWhileApplying) {
    struct Row {
        char const* what;
        unsigned int state;
        bool applying;
        std::optional<SA::SyncMode> mode;  // none: the constructor's step
        std::vector<Tx> want;
    };
    // The step depends on three things. Demuxer state 2 silences it, and so does a missing
    // applying bit. Otherwise sync mode 2 asks for begin transactions, and modes 1 and 3 and
    // construction ask for end transactions.
    std::vector<Row> const rows{
        {"built while applying: end", 0, true, std::nullopt, fiveOf(SA::attrTransactionEnd)},
        {"built, demuxer state 1", 1, true, std::nullopt, fiveOf(SA::attrTransactionEnd)},
        {"built, demuxer state 2: none", 2, true, std::nullopt, {}},
        {"built without applying: none", 0, false, std::nullopt, {}},
        {"sync mode 2: begin", 0, true, SA::syncModeFull, fiveOf(SA::attrTransactionBegin)},
        {"sync mode 1: end", 0, true, SA::syncModeDirectory, fiveOf(SA::attrTransactionEnd)},
        {"sync mode 3: end", 1, true, SA::syncModeUpdate, fiveOf(SA::attrTransactionEnd)},
        {"sync mode 2, demuxer state 2: none", 2, true, SA::syncModeFull, {}},
        {"sync mode 2 without applying: none", 0, false, SA::syncModeFull, {}},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        AttrLogSide side;
        auto const vs = vSFactory(Name("vs"));
        side.demuxer()->stateValueIs(r.state);
        Ptr<Sa> sa;
        // Two routes reach the step. Without a mode the applying bit is passed to the constructor,
        // which issues the transactions itself. With a mode the adapter is built without the bit
        // and must log nothing, so that whatever is logged afterwards comes from syncModeIs alone.
        // The applying bit is set before the mode because the step reads it when the mode changes.
        if (!r.mode) {
            sa = vs->qorNboAttrLogSaIs(Bits(r.applying ? SA::applyingBit : 0), 1, side.out(),
                                       nullptr);
        } else {
            sa = vs->qorNboAttrLogSaIs(Bits(0), 1, side.out(), nullptr);
            EXPECT_TRUE(adapterLog(*sa).transactions.empty());
            sa->flagIs(SA::applyingBit, r.applying);
            sa->syncModeIs(*r.mode);
            EXPECT_EQ(sa->syncMode(), *r.mode);
        }
        EXPECT_EQ(adapterLog(*sa).transactions, r.want);
        // Transactions go to the demuxer's side of the log and put no frame on the stream,
        // whichever row is run.
        EXPECT_TRUE(takeFrames(side).empty());
        vs->isNondestructingIs(false);
    }
    // Without a demuxer neither step issues one.
    auto const bare = Qor::newCounted<Qor::NboAttrLog::Out>();
    auto const vs = vSFactory(Name("vs"));
    Ptr<Sa> const sa = vs->qorNboAttrLogSaIs(Bits(SA::applyingBit), 1, bare, nullptr);
    sa->flagIs(SA::applyingBit, true);
    sa->syncModeIs(SA::syncModeFull);
    EXPECT_TRUE(adapterLog(*sa).transactions.empty());
}

// ---- Member records and member adapters --------------------------------------------

template <class M>
class VsMember : public ::testing::Test {};
TYPED_TEST_SUITE(VsMember, VsMembers);

TYPED_TEST(VsMember, AddAndDeleteRecordsByteForByte) {
    using S = CollOf<TypeParam>;
    VsSide v;
    // In the mask but never handed on; 0x20000 is handed on.
    v.sa->flagIs(0x400 | 0x800 | 0x1000 | 0x20000, true);
    // The put reaches the VS adapter through its notification, and one call does all of it: a
    // member adapter is mounted under a fresh eid, the add record carrying that eid is written,
    // and the adapter is activated.
    auto const m = S::put(*v.vs, Name("seg-1"), vxlanSegmentType);
    auto const msa = v.memberSa(m);
    ASSERT_TRUE(msa);
    EntityId const eid = msa->entityId();
    EXPECT_FALSE(eid.isNull());
    EXPECT_FALSE(eid == v.sa->entityId());
    // The eid in the record is only of use to the peer if the local demuxer resolves it to the
    // same adapter, so both directions are checked.
    EXPECT_EQ(v.side.demuxer()->reactor(eid).ptr(), msa.ptr());
    EXPECT_TRUE(sameBytes(v.side.out()->take(), memberAddFrame(v.sa->entityId(), S::id, "seg-1",
                                                               int(vxlanSegmentType), eid)));
    // The member adapter gets the VS adapter's notification bits less memberFlagsRemoved. With
    // 0x400, 0x800, 0x1000 and 0x20000 set on the VS adapter, 0x20000 is the one of these that
    // arrives.
    EXPECT_EQ(msa->flags() & mask, v.sa->flags() & mask & ~memberFlagsRemoved);
    EXPECT_TRUE(msa->flag(0x20000));
    EXPECT_TRUE(msa->flag(SA::sendEnabledBit)) << "activated";
    EXPECT_EQ(adapterLog(*v.sa).fixChildFlags, 1u);
    EXPECT_FALSE(msa->flowOut()) << "no full-state flow outside sync mode 2 and a flush";
    EXPECT_FALSE(v.sa->flag(SA::applyingBit));
    // The output state is optional here: a member written at once may leave none behind. If there
    // is one, the name must not remain in it, or a later flow would write the member a second
    // time.
    if (auto const fo = v.fo()) {
        EXPECT_EQ(S::dirty(*fo).memberCount(), 0u);
    }

    // The delete record names the member and carries no eid. The adapter is unmounted in the same
    // call, so its eid no longer resolves once del returns.
    S::del(*v.vs, Name("seg-1"));
    EXPECT_TRUE(
        sameBytes(v.side.out()->take(), memberDeleteFrame(v.sa->entityId(), S::id, "seg-1")));
    EXPECT_FALSE(v.memberSa(m)) << "the member's adapter left with it";
    EXPECT_FALSE(v.side.demuxer()->reactor(eid));
    EXPECT_FALSE(S::del(*v.vs, Name("seg-1")));
    EXPECT_TRUE(v.all().empty()) << "a name that is not there is not reported";
}

// The member adapter found on the stream: its notification bits are replaced
// by those given, and the flag word that results says whether it is
// announced again; one of a foreign class is left where it is.
TEST(VsMemberAdapter, ExistingAdapterOnTheStream) {
    using S = CollOf<VxlanSegment>;
    struct Row {
        char const* what;
        bool foreign;
        std::uint32_t own;       // the existing adapter's flags
        bool viaWriter;          // bits from the VS adapter's flags, else given
        std::uint32_t bits;      // given, or set on the VS adapter
        std::uint32_t wantMask;  // the member adapter's flags in the mask afterwards
        bool record;
    };
    std::uint32_t const ann = SA::announcedBit;
    // The existing notification bits are replaced, not merged. In the first row 0x40000 is
    // overwritten by 0x20000, the result lacks the announced bit, and so a record is due. In the
    // second row the given bits include the announced bit, which stays set, and nothing is
    // written. In the third row the adapter was announced but the given bits clear that, so it is
    // written again.
    std::vector<Row> const rows{
        {"ours, not announced: announced again", false, 0x40000, false, 0x20000, 0x20000, true},
        {"ours, announced and kept so: nothing", false, ann | 0x40000, false, ann | 0x20000,
         ann | 0x20000, false},
        {"ours, announced, the bits clear it: written", false, ann, false, 0x20000, 0x20000, true},
        {"through the writer: 0x3c30 not handed on", false, 0x1000 | 0x40000, true, 0x400 | 0x20000,
         0x20000, true},
        {"through the writer, announced carried over: nothing", false, ann, true, ann, ann, false},
        {"foreign class: a new adapter, the foreign one stays", true, 0, false, 0x20000, 0x20000,
         true},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        VsSide v;
        auto const m = v.fill<VxlanSegment>(1)[0];
        Ptr<Sa> existing;
        // The foreign adapter belongs to the same member and the same stream but is of the base
        // model's class, so the lookup meets it and has to pass over it.
        if (r.foreign)
            existing = Qor::newCounted<VsDataModel::QorNboAttrLogSa>(
                Bits(r.own), Ptr<VsDataModel>(m), 1, v.side.out(), nullptr);
        else
            existing = Qor::newCounted<VxlanSegment::QorNboAttrLogSa>(Bits(r.own), m, 1,
                                                                      v.side.out(), nullptr);
        existing->hasNotificationActiveIs(true);
        existing->qorOnInit();
        // Read after initialisation, so that flags set while mounting count as the adapter's own
        // and are expected to survive too.
        std::uint32_t const outside = existing->flags() & ~mask;
        Ptr<Sa> got;
        // The writer route derives the bits from the VS adapter's flags and goes through a
        // notification, which returns nothing, so the adapter is looked up afterwards. The direct
        // route hands the bits over unchanged and returns the adapter it used.
        if (r.viaWriter) {
            v.sa->flagIs(r.bits, true);
            S::notify(*v.vs, m->qorName());
            got = v.memberSa(m);
        } else {
            got = S::adapterIs(*v.sa, Bits(r.bits), m);
        }
        ASSERT_TRUE(got);
        EXPECT_TRUE(dynamic_cast<VxlanSegment::QorNboAttrLogSa*>(got.ptr()));
        auto const records = memberRecords(v.frames());
        if (r.foreign) {
            // A foreign adapter can't serve as the member's, so a second adapter is mounted beside
            // it. The foreign one keeps its eid on the demuxer and its flags.
            EXPECT_NE(got.ptr(), existing.ptr());
            EXPECT_EQ(v.side.demuxer()->reactor(existing->entityId()).ptr(), existing.ptr());
            EXPECT_EQ(existing->flags() & mask, r.own & mask) << "left alone";
        } else {
            EXPECT_EQ(got.ptr(), existing.ptr());
            EXPECT_EQ(got->flags() & ~mask, outside) << "only the notification part is replaced";
        }
        EXPECT_EQ(got->flags() & mask, r.wantMask);
        if (r.record) {
            ASSERT_EQ(records.size(), 1u);
            EXPECT_TRUE(records[0].add);
            // A reused adapter keeps its eid, and a new one brings its own; in both cases the
            // record must name the adapter that was returned.
            EXPECT_EQ(records[0].eid, got->entityId());
        } else {
            EXPECT_TRUE(records.empty());
        }
    }
}

// ---- Written now, later or never ---------------------------------------------------

TEST(VsOutbound, MemberWrittenNowDeferredOrLeftAlone) {
    using S = CollOf<Cluster>;
    // "later" and "never" both write nothing at first. They differ in what is left: a deferred
    // member stays as a dirty name in an output state, while an ignored one leaves no trace for a
    // later flow to pick up.
    enum When { now, later, never };
    struct Row {
        char const* what;
        std::uint32_t set, clear;
        bool full;
        When when;
    };
    // Lack of room defers a member in or out of flow-out mode, and the defer bit does so in
    // flow-out mode even when there is room. Flushing overrides both, so the row that is full and
    // deferred still writes at once. The stale, sync-mode change and suspended bits, or a cleared
    // send-enabled bit, drop the change altogether.
    std::vector<Row> const rows{
        {"room, outside flow-out mode", 0, 0, false, now},
        {"full output outside flow-out mode", 0, 0, true, later},
        {"flow-out mode with room", SA::flowOutModeBit, 0, false, now},
        {"flow-out mode, full", SA::flowOutModeBit, 0, true, later},
        {"flow-out mode with the defer bit", SA::flowOutModeBit | SA::deferBit, 0, false, later},
        {"flushing, full and deferred", SA::flowOutModeBit | SA::deferBit | SA::flushingBit, 0,
         true, now},
        {"stale", SA::staleBit, 0, false, never},
        {"sync-mode change", SA::syncModeChangeBit, 0, false, never},
        {"suspended", SA::suspendedBit, 0, false, never},
        {"send-enabled clear", 0, SA::sendEnabledBit, false, never},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        VsSide v;
        v.sa->flagIs(r.set, true);
        v.sa->flagIs(r.clear, false);
        // Ten is too little for a member record, so the write has to wait although the stream is
        // otherwise usable.
        if (r.full) v.roomIs(10);
        auto const m = S::put(*v.vs, Name("c"), clusterType);
        auto const written = v.taken();
        switch (r.when) {
            case now:
                EXPECT_EQ(written, std::vector<std::string>{"+258 c"});
                ASSERT_TRUE(v.memberSa(m));
                if (auto const fo = v.fo()) {
                    EXPECT_EQ(S::dirty(*fo).memberCount(), 0u);
                }
                break;
            case never:
                EXPECT_TRUE(written.empty());
                EXPECT_FALSE(v.memberSa(m));
                if (auto const fo = v.fo()) {
                    EXPECT_EQ(S::dirty(*fo).memberCount(), 0u);
                }
                break;
            case later: {
                // Nothing may be mounted for a deferred member. Its adapter appears together with
                // its record, once the flow gets to the name.
                EXPECT_TRUE(written.empty());
                EXPECT_FALSE(v.memberSa(m));
                auto const fo = v.fo();
                ASSERT_TRUE(fo);
                EXPECT_EQ(S::dirty(*fo).memberCount(), 1u);
                // 0x3e means that bit 0x1 is clear and all five synced bits are set. The new state
                // thus owes only the one dirty name; a state that started at 0 would have word 0x1
                // and would send all the collections again.
                EXPECT_EQ(v.word() & 0x3f, 0x3eu) << "made for a deferred change";
                // Both causes of the delay have to go before the flows run, the flags as well as
                // the small room, or the name would merely be put off again.
                v.sa->flagIs(r.set, false);
                v.roomReset();
                v.side.runFlows();
                EXPECT_EQ(v.taken(), std::vector<std::string>{"+258 c"});
                auto const msa = v.memberSa(m);
                ASSERT_TRUE(msa);
                EXPECT_FALSE(v.fo()) << "nothing owed";
                break;
            }
        }
        v.sa->flagIs(r.set, false);
        v.sa->flagIs(r.clear, true);
    }
}

TEST(VsOutbound, UnavailableEntityIdLeavesTheNameDirtyAndTheFlowBlocked) {
    using S = CollOf<Cluster>;
    VsSide v;
    std::size_t const mounted = v.side.demuxer()->reactorCount();
    // With no eid to be had the member cannot be mounted, and an add record without a usable eid
    // is worthless to the peer. The change is therefore kept as a dirty name, and the state is
    // marked blocked at attribute 258.
    v.side.demuxer()->entityIdUnavailableIs(true);
    auto const m = S::put(*v.vs, Name("c"), clusterType);
    EXPECT_TRUE(v.all().empty());
    ASSERT_TRUE(v.fo());
    EXPECT_TRUE(v.fo()->blocked());
    EXPECT_EQ(v.fo()->attrId(), 258);
    EXPECT_EQ(S::dirty(*v.fo()).memberCount(), 1u);
    EXPECT_FALSE(v.memberSa(m));
    // The count equals the one from before the put, which shows that the failed attempt took its
    // half-mounted adapter off again.
    EXPECT_EQ(v.side.demuxer()->reactorCount(), mounted);
    EXPECT_TRUE(adapterLog(*v.sa).notificationExceptions.empty()) << "nothing propagates";
    // The flow stops at the collection while no id is to be had.
    v.side.runFlows();
    EXPECT_TRUE(v.all().empty());
    ASSERT_TRUE(v.fo());
    EXPECT_TRUE(v.fo()->blocked());
    EXPECT_EQ(S::dirty(*v.fo()).memberCount(), 1u);
    v.side.demuxer()->entityIdUnavailableIs(false);
    // The retry needs no new change to the VS: the dirty name alone makes the flow mount the
    // member and write it, and the state goes once it owes nothing.
    v.side.runFlows();
    auto const records = memberRecords(v.frames());
    ASSERT_EQ(records.size(), 1u);
    auto const msa = v.memberSa(m);
    ASSERT_TRUE(msa);
    EXPECT_EQ(records[0].eid, msa->entityId());
    EXPECT_EQ(records[0].name, "c");
    EXPECT_FALSE(v.fo());
}

TEST(VsOutbound, RecordExceptionWhileMountingIsTriedThreeTimes) {
    using S = CollOf<Cluster>;
    // With one or two failures a later attempt succeeds within the limit, so the caller sees an
    // ordinary add. With three, all attempts are used up, and the exception is noted once on the
    // VS adapter under attribute 258.
    for (unsigned int failures : {1u, 2u, 3u}) {
        SCOPED_TRACE(failures);
        VsSide v;
        std::size_t const mounted = v.side.demuxer()->reactorCount();
        v.side.demuxer()->attrLogRecordFailuresIs(failures);
        auto const m = S::put(*v.vs, Name("c"), clusterType);
        if (failures < 3) {
            EXPECT_EQ(v.taken(), std::vector<std::string>{"+258 c"});
            EXPECT_TRUE(v.memberSa(m));
            EXPECT_TRUE(adapterLog(*v.sa).notificationExceptions.empty());
            // Exactly one adapter more than before: the attempts that failed before the successful
            // one must not leave theirs mounted.
            EXPECT_EQ(v.side.demuxer()->reactorCount(), mounted + 1);
        } else {
            EXPECT_TRUE(v.all().empty());
            EXPECT_FALSE(v.memberSa(m));
            EXPECT_EQ(adapterLog(*v.sa).notificationExceptions, std::vector<AttributeId>{258});
            EXPECT_EQ(v.side.demuxer()->reactorCount(), mounted) << "no adapter left behind";
        }
        // The applying bit has to be clear on the failing path too, or the next local change would
        // be taken for a peer's and not be written.
        EXPECT_FALSE(v.sa->flag(SA::applyingBit));
    }
    // Three attempts, not four: the fourth failure meets the next member.
    VsSide v;
    // Four failures are armed. Member "c" uses three and is given up, leaving one. Member "d"
    // meets that one on its first attempt and is written on its second. A limit of four would have
    // used them all on "c" and noted nothing different for "d", so the missing "c" record is what
    // tells the two apart.
    v.side.demuxer()->attrLogRecordFailuresIs(4);
    S::put(*v.vs, Name("c"), clusterType);
    EXPECT_TRUE(v.all().empty());
    S::put(*v.vs, Name("d"), clusterType);
    EXPECT_EQ(v.taken(), std::vector<std::string>{"+258 d"});
    EXPECT_EQ(adapterLog(*v.sa).notificationExceptions, std::vector<AttributeId>{258});
}

TEST(VsOutbound, MemberAdapterGetsAFullStateFlowInSyncModeTwoOrWhileFlushing) {
    using S = CollOf<VxlanSegment>;
    struct Row {
        char const* what;
        SA::SyncMode mode;
        bool flushing;
        bool fullState;
    };
    std::vector<Row> const rows{
        {"sync mode 0", SA::syncModeNone, false, false},
        {"sync mode 3", SA::syncModeUpdate, false, false},
        {"sync mode 2", SA::syncModeFull, false, true},
        {"while flushing", SA::syncModeNone, true, true},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        VsSide v;
        v.sa->syncModeIs(r.mode);
        // The flushing bit has to be on while the members are put, since the choice is made when
        // each member is mounted. It is cleared before the output is looked at.
        v.sa->flagIs(SA::flushingBit, r.flushing);
        auto const m = S::put(*v.vs, Name("x"), vxlanSegmentType);
        S::put(*v.vs, Name("y"), vxlanSegmentType);
        v.sa->flagIs(SA::flushingBit, false);
        EXPECT_EQ(v.taken(), (std::vector<std::string>{"+262 x", "+262 y"}));
        // One call for each of the two members, whether or not they get a full-state flow.
        EXPECT_EQ(adapterLog(*v.sa).fixChildFlags, 2u);
        auto const msa = v.memberSa(m);
        ASSERT_TRUE(msa);
        ASSERT_EQ(static_cast<bool>(msa->flowOut()), r.fullState);
        if (r.fullState) {
            // A start id of 0 means that the member's own attributes are sent from the first one
            // on, not just those that change later.
            EXPECT_EQ(msa->flowOut()->startId(), 0);
        }
        EXPECT_FALSE(msa->flag(SA::announcedBit));
    }
}

// ---- Collection passes and the flow ------------------------------------------------

TEST(VsFlow, FreshFullStateOverEmptyCollectionsWritesBeginThenEnd) {
    VsSide v;
    auto const fo = v.state(0);
    // Only bit 0x1, for attribute 6, is set. The five synced bits are clear, which means that each
    // collection is still owed.
    EXPECT_EQ(v.word(), 0x1u);
    EXPECT_EQ(v.sa->handleAttrFlowOut(0), 0);
    std::vector<std::string> want{"rec 6"};
    // An empty collection still gets its begin and end. The pair is what tells the peer that the
    // collection is complete and empty.
    for (AttributeId id = 258; id <= 262; ++id)
        want = want +
               std::vector<std::string>{"begin " + std::to_string(id), "end " + std::to_string(id)};
    EXPECT_EQ(v.taken(), want);
    EXPECT_EQ(v.word() & 0x3e, 0x3eu);
    EXPECT_FALSE(fo->hasDirtyAttributes());
    EXPECT_FALSE(v.sa->flag(SA::flushingBit));
    // With nothing owed, a call for an id between the served ones or just past them answers 0,
    // meaning there is nothing to resume, and writes nothing.
    for (AttributeId id : {7, 100, 263}) EXPECT_EQ(v.sa->handleAttrFlowOut(id), 0);
    EXPECT_TRUE(v.all().empty());
}

template <class M>
class VsPass : public ::testing::Test {};
TYPED_TEST_SUITE(VsPass, VsMembers);

TYPED_TEST(VsPass, PausedPassResumesAfterItsMemberWithOneBeginAndOneEnd) {
    using S = CollOf<TypeParam>;
    for (bool nextLeaves : {false, true}) {
        SCOPED_TRACE(nextLeaves ? "the next member left meanwhile" : "resumes at the next member");
        VsSide v;
        v.fill<TypeParam>(4);
        // Expected records follow the order in which the collection lists its names, which need
        // not be the order in which they were filled in.
        auto const names = S::names(*v.vs);
        auto const fo = onlyUnsynced<TypeParam>(v);
        adapterKnobs(*v.sa).flowOutPaused = true;
        // A return value equal to the collection's id says where the flow has to resume. The pause
        // takes effect after a member has been written, so the begin marker and names[0] are out,
        // and the collection does not count as synced yet.
        EXPECT_EQ(v.sa->handleAttrFlowOut(S::id), S::id);
        EXPECT_EQ(v.taken(), std::vector<std::string>{marker<TypeParam>("begin")} +
                                 adds<TypeParam>(names, 0, 1));
        EXPECT_FALSE(synced<TypeParam>(v));
        adapterKnobs(*v.sa).flowOutPaused = false;
        std::size_t from = 1;
        // The member at which the pass would resume is removed while it is paused. Its delete
        // record goes out at once, and the bookmark has to move on: with four names, 0 was
        // written, 1 is gone, and the pass resumes at 2.
        if (nextLeaves) {
            S::del(*v.vs, Name(names[1].c_str()));
            EXPECT_EQ(v.taken(),
                      std::vector<std::string>{"-" + std::to_string(S::id) + " " + names[1]});
            from = 2;
        }
        EXPECT_EQ(v.sa->handleAttrFlowOut(S::id), 0);
        EXPECT_EQ(v.taken(), adds<TypeParam>(names, from, 4) +
                                 std::vector<std::string>{marker<TypeParam>("end")});
        EXPECT_TRUE(synced<TypeParam>(v));
        EXPECT_FALSE(fo->hasDirtyAttributes());
        // One call for each member actually written: four when all stay, three when names[1] left
        // before its turn.
        EXPECT_EQ(adapterLog(*v.sa).fixChildFlags, 4u - (nextLeaves ? 1u : 0u));
    }
}

TYPED_TEST(VsPass, BlockedPassResumesAtTheMemberItCouldNotWrite) {
    using S = CollOf<TypeParam>;
    std::size_t const markerBytes = Qor::testing::markerFrame(EntityId(3, 0), S::id, 0, 0).size();
    // Measured with "m0", the length of name that fill() gives by default. The eids used for
    // measuring are placeholders for size only, because an eid takes the same number of bytes
    // whatever its value.
    std::size_t const recordBytes =
        memberAddFrame(EntityId(3, 0), S::id, "m0", int(clusterType), EntityId(5, 0)).size();
    for (bool byRoom : {false, true}) {
        SCOPED_TRACE(byRoom ? "no room for the second member" : "no entity id for the first");
        VsSide v;
        v.fill<TypeParam>(3);
        auto const names = S::names(*v.vs);
        auto const fo = onlyUnsynced<TypeParam>(v);
        // Index of the first member that can't be written. Lack of room lets the first member
        // through and stops the second, so it is 1. Lack of an eid stops the very first, so it is
        // 0, and just the begin marker gets out.
        std::size_t const blockedAt = byRoom ? 1 : 0;
        if (byRoom) {
            v.side.out()->maxMessageSizeIs(1);  // only the record room counts
            // The begin marker and one record use up their exact sizes, which leaves scalarRoom -
            // 1: one less than the room a further record needs. The second member is thus refused
            // by the smallest margin.
            v.roomIs(markerBytes + recordBytes + Qor::NboAttrLog::Out::scalarRoom - 1);
        } else {
            v.side.demuxer()->entityIdUnavailableIs(true);
        }
        EXPECT_EQ(v.sa->handleAttrFlowOut(S::id), S::id);
        EXPECT_EQ(v.taken(), std::vector<std::string>{marker<TypeParam>("begin")} +
                                 adds<TypeParam>(names, 0, blockedAt));
        // Blocking differs from pausing in where the pass resumes. A pause comes after a written
        // member, a block before an unwritten one, and that member is held as a dirty name next to
        // the bookmark so that it can't be skipped.
        EXPECT_EQ(S::dirty(*fo).memberCount(), 1u) << "the member not written stays dirty";
        EXPECT_EQ(fo->bookmarks(), 1u);
        v.side.demuxer()->entityIdUnavailableIs(false);
        v.roomReset();
        EXPECT_EQ(v.sa->handleAttrFlowOut(S::id), 0);
        // No second begin marker, and the member that was held back comes first. It must be taken
        // out of the dirty map once written, or the drain at the end of the pass would repeat it.
        EXPECT_EQ(v.taken(), adds<TypeParam>(names, blockedAt, 3) +
                                 std::vector<std::string>{marker<TypeParam>("end")});
        EXPECT_EQ(S::dirty(*fo).memberCount(), 0u);
        EXPECT_EQ(fo->bookmarks(), 0u);
        EXPECT_FALSE(fo->hasDirtyAttributes());
    }
}

TYPED_TEST(VsPass, WithoutAnOutputStateEveryMemberAndNoMarker) {
    using S = CollOf<TypeParam>;
    VsSide v;
    v.fill<TypeParam>(3);
    auto const names = S::names(*v.vs);
    // Without a state there is nowhere to keep progress, so the whole collection is written in one
    // go and reported as complete. The pass must not create a state merely to record that.
    EXPECT_TRUE(S::coll(*v.sa));
    EXPECT_EQ(v.taken(), adds<TypeParam>(names, 0, 3));
    EXPECT_FALSE(v.fo());
}

// The passes of a first serialisation: every collection begins, none ends
// there, and none counts as synced until the flow closes it.
TYPED_TEST(VsPass, InstantiateSerializeBeginsEveryCollectionAndEndsNone) {
    using S = CollOf<TypeParam>;
    VsSide v;
    v.fill<TypeParam>(2);
    auto const names = S::names(*v.vs);
    v.state(0);
    v.sa->qorInstantiateSerialize();
    std::vector<std::string> want;
    for (AttributeId id = 258; id <= 262; ++id) {
        want.push_back("begin " + std::to_string(id));
        // Members come directly after the begin marker of their own collection and before the next
        // one's. For id 260 the list reads begin 258, begin 259, begin 260, its two members, begin
        // 261, begin 262.
        if (id == S::id) want = want + adds<TypeParam>(names, 0, 2);
    }
    EXPECT_EQ(v.taken(), want);
    EXPECT_EQ(v.word() & 0x3e, 0u);
}

TYPED_TEST(VsPass, DirtyNamesAfterTheWalk) {
    using S = CollOf<TypeParam>;
    struct Row {
        char const* what;
        bool synced;
        bool skipWalk;
        bool atItsStage;
    };
    // A synced collection skips the walk and its markers and writes what is dirty, but only when
    // the state stands at that collection. At another stage the names have to stay in the map,
    // because their turn is still to come.
    std::vector<Row> const rows{
        {"synced, at its stage: the dirty names only", true, false, true},
        {"synced, at another stage: nothing", true, false, false},
        {"skip-walk bit: an end without a begin, then the dirty names", false, true, true},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        VsSide v;
        v.fill<TypeParam>(2);
        auto const names = S::names(*v.vs);
        auto const fo = v.state(0x7fffffff);
        S::syncedIs(*fo, r.synced);
        // This bit tells the pass that the members have been walked already. What remains is to
        // close the collection and drain the names, hence an end marker with no begin before it.
        if (r.skipWalk)
            fo->qorDataBitsIs(fo->qorDataBits() | Qor::NboAttrLog::FlowOut::skipMemberWalkBit);
        // One name without a member and one with: the drain has to write a delete record for
        // "gone" and an add record for names[1].
        for (auto const& n : {std::string("gone"), names[1]}) S::dirtyIs(*fo, Name(n.c_str()));
        // The expectation is taken now, while the names are still in the map.
        auto const drain = drainOf<TypeParam>(v, *fo);
        fo->attrIdIs(r.atItsStage ? S::id : 0);
        // The answer is true in the row that writes nothing too: names waiting for another stage
        // don't make the pass incomplete.
        EXPECT_TRUE(S::coll(*v.sa));
        if (!r.atItsStage) {
            EXPECT_TRUE(v.all().empty());
            EXPECT_EQ(S::dirty(*fo).memberCount(), 2u);
            continue;
        }
        std::vector<std::string> want;
        // The end marker comes before the drained names. They are separate changes that follow the
        // closed collection, not part of its contents.
        if (!r.synced) want.push_back(marker<TypeParam>("end"));
        EXPECT_EQ(v.taken(), want + drain);
        EXPECT_TRUE(synced<TypeParam>(v));
        EXPECT_EQ(S::dirty(*fo).memberCount(), 0u);
    }
}

TYPED_TEST(VsPass, FreeResyncStateDropsOnlyTheBookmarkOfACollection) {
    using S = CollOf<TypeParam>;
    VsSide v;
    v.fill<TypeParam>(3);
    auto const names = S::names(*v.vs);
    auto const fo = onlyUnsynced<TypeParam>(v);
    // Pausing after the first member is the way to get a state that holds a live bookmark.
    adapterKnobs(*v.sa).flowOutPaused = true;
    EXPECT_EQ(v.sa->handleAttrFlowOut(S::id), S::id);
    v.all();
    ASSERT_EQ(fo->bookmarks(), 1u);
    // These are the ids directly outside 258 to 262. At such a stage the bookmark belongs to no
    // current pass and is left alone, and the stage itself isn't moved.
    for (AttributeId at : {257, 263}) {
        fo->attrIdIs(at);
        v.sa->freeResyncState(Ptr<Qor::NboAttrLog::FlowOut>(fo));
        EXPECT_EQ(fo->bookmarks(), 1u) << at;
        EXPECT_EQ(fo->attrId(), at);
    }
    fo->attrIdIs(S::id);
    v.sa->freeResyncState(Ptr<Qor::NboAttrLog::FlowOut>(fo));
    EXPECT_EQ(fo->bookmarks(), 0u);
    // The pass then starts again, begin marker first.
    adapterKnobs(*v.sa).flowOutPaused = false;
    // Without its bookmark the pass can't tell how far it had come, so it writes the first member
    // again although the paused pass had already sent it.
    EXPECT_EQ(v.sa->handleAttrFlowOut(S::id), 0);
    EXPECT_EQ(v.taken(), std::vector<std::string>{marker<TypeParam>("begin")} +
                             adds<TypeParam>(names, 0, 3) +
                             std::vector<std::string>{marker<TypeParam>("end")});
}

// ---- The output state's answer -----------------------------------------------------

template <class M>
void oneDirtyNameIsWork(VsFlowOut& fo) {
    // Expects a state that owes nothing else, and leaves it that way, so the calls can follow one
    // another. The name needs no member behind it: its presence in the map is enough to count as
    // work.
    SCOPED_TRACE(CollOf<M>::attrName);
    CollOf<M>::dirtyIs(fo, Name("n"));
    EXPECT_TRUE(fo.hasDirtyAttributes());
    CollOf<M>::dirtyDel(fo, Name("n"));
    EXPECT_FALSE(fo.hasDirtyAttributes());
}

TEST(VsFlowOut, HasDirtyAttributesFollowsItsStartAndItsMaps) {
    struct Row {
        AttributeId start;
        std::uint32_t word;
        bool dirty;
    };
    // The starting attribute decides what counts as sent already. Start 6 still owes attribute 6,
    // so bit 0x1 is set. Start 7 is past it and owes just the collections, giving 0x0. Start 261
    // has passed 258, 259 and 260, giving 0x2, 0x4 and 0x8. The word 0x0 is therefore not an idle
    // state; 0x3e is.
    std::vector<Row> const rows{
        {0x7fffffff, 0x3e, false},
        {0, 0x1, true},
        {6, 0x1, true},
        {7, 0x0, true},
        {259, 0x2, true},
        {261, 0x2 | 0x4 | 0x8, true},
        {262, 0x2 | 0x4 | 0x8 | 0x10, true},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.start);
        VsSide v;
        auto const fo = v.state(r.start);
        EXPECT_EQ(v.word(), r.word);
        EXPECT_EQ(fo->hasDirtyAttributes(), r.dirty);
        // Each owed item alone keeps it true.
        fo->qorDirtyBitSet0().qorIsIsNondestructingDirtyIs(false);
        CollOf<Cluster>::syncedIs(*fo, true);
        CollOf<MulticastAddrRange>::syncedIs(*fo, true);
        CollOf<NetworkScope>::syncedIs(*fo, true);
        CollOf<VniRange>::syncedIs(*fo, true);
        CollOf<VxlanSegment>::syncedIs(*fo, true);
        EXPECT_FALSE(fo->hasDirtyAttributes());
        fo->qorDirtyBitSet0().qorIsIsNondestructingDirtyIs(true);
        EXPECT_TRUE(fo->hasDirtyAttributes());
        fo->qorDirtyBitSet0().qorIsIsNondestructingDirtyIs(false);
        // These bits work the other way round from bit 0x1: a cleared bit means that the
        // collection is owed. Each is put back before the next one is tried, so that a single bit
        // is responsible for each answer.
        for (std::uint32_t bit : {0x2u, 0x4u, 0x8u, 0x10u, 0x20u}) {
            fo->qorDirtyBitSet0().value &= ~bit;
            EXPECT_TRUE(fo->hasDirtyAttributes()) << bit;
            fo->qorDirtyBitSet0().value |= bit;
        }
        oneDirtyNameIsWork<Cluster>(*fo);
        oneDirtyNameIsWork<MulticastAddrRange>(*fo);
        oneDirtyNameIsWork<NetworkScope>(*fo);
        oneDirtyNameIsWork<VniRange>(*fo);
        oneDirtyNameIsWork<VxlanSegment>(*fo);
    }
}

// ---- Applying a peer's member ------------------------------------------------------

// The reverse log stands at the eid of the peer's member add record, as the
// inbound side leaves it when it calls the collection's mutator.
TEST(VsApplying, PeersMemberIsBoundAndNothingWritten) {
    using S = CollOf<VxlanSegment>;
    struct Row {
        char const* what;
        bool existing;  // a stale adapter of the member is on the stream already
        bool evenVsEid;
    };
    std::vector<Row> const rows{
        {"new member, odd VS eid: the log is left as read", false, false},
        {"new member, even VS eid: written over with it", false, true},
        {"existing stale adapter", true, false},
        {"existing stale adapter, even VS eid", true, true},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        VsSide v;
        // Whether the record's eid is overwritten in the log depends on the parity of the VS's own
        // eid, so the adapter is moved to the even value 4 for this case. It keeps the high half
        // of its eid and its stream.
        if (r.evenVsEid)
            v.sa->doEntityIdIs(EntityId(4, v.sa->entityId().high), v.side.demuxer(), true);
        EntityId const peer(9, 0x80000123u);
        Ptr<VxlanSegment> m;
        Ptr<Sa> before;
        if (r.existing) {
            // add() puts the member into the VS without the adapter reacting, which leaves time to
            // mount a stale adapter under an eid of its own. The notification is then given by
            // hand further down.
            m = S::add(*v.vs, Name("x"), vxlanSegmentType);
            before = m->qorNboAttrLogSaIs(Bits(0), 1, v.side.out(), nullptr);
            before->qorOnInit();
            before->flagIs(SA::staleBit, true);
        }
        auto const in = v.side.in();
        std::size_t const at = in->readPosition();
        // Only the eid is put into the reverse log, as name and type would have been read before
        // the mutator is called. The position noted above marks where it starts.
        in->append(valueOf([&](Ptr<Qor::NboAttrLog::Out> const& o) { o << peer; }));
        // With this bit set, the next notification is taken as the peer's change: the adapter
        // reads the member's eid from the log instead of choosing one, and writes no record. The
        // bit lasts for that one change and is cleared by it.
        v.sa->flagIs(SA::applyingBit, true);
        if (r.existing)
            S::notify(*v.vs, Name("x"));
        else
            m = S::put(*v.vs, Name("x"), vxlanSegmentType);
        EXPECT_TRUE(v.all().empty());
        EXPECT_FALSE(v.sa->flag(SA::applyingBit));
        auto const msa = v.memberSa(m);
        ASSERT_TRUE(msa);
        if (r.existing) {
            // The stale adapter is revived, not replaced: it is the same object, now mounted under
            // the peer's eid and no longer stale.
            EXPECT_EQ(msa.ptr(), before.ptr());
        }
        EXPECT_EQ(msa->entityId(), peer);
        EXPECT_EQ(v.side.demuxer()->reactor(peer).ptr(), msa.ptr());
        EXPECT_FALSE(msa->flag(SA::staleBit));
        // A member bound from a peer's record takes a different path from one announced here,
        // which calls this once for each member.
        EXPECT_EQ(adapterLog(*v.sa).fixChildFlags, 0u);
        ASSERT_EQ(in->readPosition(), at + 8) << "the eid is consumed";
        // An eid takes 8 bytes. Going back to its start shows what the log holds now: with an odd
        // VS eid still the peer's (9, 0x80000123), with an even one the VS adapter's own.
        in->readPositionIs(at);
        EXPECT_EQ(in->nextEntityId(), r.evenVsEid ? v.sa->entityId() : peer);
        // A peer's removal applied writes nothing either.
        v.sa->flagIs(SA::applyingBit, true);
        S::del(*v.vs, Name("x"));
        EXPECT_TRUE(v.all().empty());
        EXPECT_FALSE(v.sa->flag(SA::applyingBit));
    }
}

// ---- Remount and removal -----------------------------------------------------------

// A member adapter that reports its remount.
template <class M>
class RemountWatched : public M::QorNboAttrLogSa {
public:
    using M::QorNboAttrLogSa::QorNboAttrLogSa;
    // May be empty, and is until watch() has initialised the adapter.
    std::function<void(std::string const&)> heard;
    // Reports before handing on to the base class, so the listener sees things as they stand
    // before this member leaves its stream. The base call must stay, or the adapter would remain
    // on the old stream.
    void doRemountSelf(Ptr<Qor::NboAttrLog::Out> const& out) override {
        if (heard) {
            Qor::Name const& n = this->qorNotifierEntity()->qorName();
            heard(std::to_string(CollOf<M>::id) + " " + std::string(n.data(), n.size()));
        }
        M::QorNboAttrLogSa::doRemountSelf(out);
    }
};

// Mounts the watched adapters ahead of any announcement. Because they derive from the member's own
// adapter class, the VS adapter takes them for its own and reuses them, and the remount then goes
// through the override. The returned pointers keep them alive, so their state can be checked once
// they are off the stream.
template <class M>
std::vector<Ptr<Sa>> watch(VsSide& v, std::vector<Ptr<M>> const& members,
                           std::function<void(std::string const&)> const& heard) {
    std::vector<Ptr<Sa>> out;
    for (auto const& m : members) {
        auto const sa = Qor::newCounted<RemountWatched<M>>(Bits(0), m, 1, v.side.out(), nullptr);
        sa->hasNotificationActiveIs(true);
        sa->qorOnInit();
        sa->heard = heard;
        out.push_back(Ptr<Sa>(sa));
    }
    return out;
}

template <class M>
std::vector<std::string> remountOrder(VsSide const& v) {
    std::vector<std::string> out;
    // Uses the same "id name" form that RemountWatched reports, in the collection's own order.
    for (auto const& n : CollOf<M>::names(*v.vs))
        out.push_back(std::to_string(CollOf<M>::id) + " " + n);
    return out;
}

TEST(VsRemount, MemberAdaptersLeaveTheOldStreamClusterFirst) {
    for (bool elsewhere : {true, false}) {
        SCOPED_TRACE(elsewhere ? "onto another stream" : "onto none");
        // Declared before the VS side so that it is destroyed after it: in the first round the VS
        // adapter ends up mounted on this stream.
        AttrLogSide other{Qor::String8("C")};
        VsSide v;
        auto const old = v.side.out();
        std::vector<std::string> order;
        bool movedFirst = true;
        auto const heard = [&](std::string const& what) {
            order.push_back(what);
            // If the VS adapter still stands on the old stream while a member is already moving,
            // the order is wrong. Any single report of that kind is enough to fail the round.
            if (v.sa->nboAttrLogOut().ptr() == old.ptr()) movedFirst = false;
        };
        // Filled last collection first: the order is not the order of mounting.
        auto const x = watch(v, v.fill<VxlanSegment>(2, "x"), heard);
        auto const r = watch(v, v.fill<VniRange>(1, "r"), heard);
        auto const c = watch(v, v.fill<Cluster>(3, "c"), heard);
        for (auto const& n : CollOf<VxlanSegment>::names(*v.vs))
            CollOf<VxlanSegment>::notify(*v.vs, Name(n.c_str()));
        for (auto const& n : CollOf<VniRange>::names(*v.vs))
            CollOf<VniRange>::notify(*v.vs, Name(n.c_str()));
        for (auto const& n : CollOf<Cluster>::names(*v.vs))
            CollOf<Cluster>::notify(*v.vs, Name(n.c_str()));
        // Two segments, one range and three clusters make the six records.
        ASSERT_EQ(memberRecords(v.frames()).size(), 6u) << "announced by the VS adapter";
        // One that the VS adapter never announced is on the stream as well.
        auto const n = watch(v, v.fill<NetworkScope>(1, "n"), heard);
        // The VS adapter, the six announced members and the one that was not announced. Remounting
        // has to find that last one too, so it can't go by which members were announced.
        ASSERT_EQ(v.side.demuxer()->reactorCount(), 8u);
        v.sa->doRemountSelf(elsewhere ? other.out() : nullptr);
        EXPECT_EQ(order, remountOrder<Cluster>(v) + remountOrder<NetworkScope>(v) +
                             remountOrder<VniRange>(v) + remountOrder<VxlanSegment>(v));
        EXPECT_TRUE(movedFirst) << "the VS adapter is remounted before its members";
        EXPECT_EQ(v.side.demuxer()->reactorCount(), 0u) << "nothing left on the old stream";
        // The members come off in both rounds, even when there is a new stream. They aren't
        // carried over, so the new stream holds just the VS adapter.
        for (auto const& held : {x, r, c, n})
            for (auto const& msa : held) EXPECT_FALSE(msa->nboAttrLogOut());
        // Leaving is silent on both streams: no delete records on the old one and no add records
        // on the new one.
        EXPECT_TRUE(old->take().empty());
        EXPECT_TRUE(other.out()->take().empty());
        EXPECT_EQ(v.sa->nboAttrLogOut().ptr(), elsewhere ? other.out().ptr() : nullptr);
        EXPECT_EQ(other.demuxer()->reactorCount(), elsewhere ? 1u : 0u);
    }
}

template <class M>
void addAndRemove(VsSide& v) {
    using S = CollOf<M>;
    S::put(*v.vs, Name("m"), clusterType);
    S::del(*v.vs, Name("m"));
    // Discards the two records, so that output piling up isn't mistaken for a leak.
    v.side.out()->take();
}

TEST(VsRemoval, LeavingMemberTakesItsAdapterOffTheStream) {
    VsSide v;
    std::size_t const mounted = v.side.demuxer()->reactorCount();
    auto const m = CollOf<Cluster>::put(*v.vs, Name("m"), clusterType);
    EXPECT_EQ(v.side.demuxer()->reactorCount(), mounted + 1);
    CollOf<Cluster>::del(*v.vs, Name("m"));
    EXPECT_EQ(v.side.demuxer()->reactorCount(), mounted);
    EXPECT_EQ(m->qorNotifieeList().count(), 0u) << "and stops listening to it";
    v.side.out()->take();
    auto const cycle = [&v](int i) {
        switch (i % 5) {
            case 0:
                addAndRemove<Cluster>(v);
                break;
            case 1:
                addAndRemove<MulticastAddrRange>(v);
                break;
            case 2:
                addAndRemove<NetworkScope>(v);
                break;
            case 3:
                addAndRemove<VniRange>(v);
                break;
            default:
                addAndRemove<VxlanSegment>(v);
                break;
        }
    };
    // Four rounds for each of the five collections before the baseline is read, so that storage
    // set up on first use isn't counted. The 10000 that follow are 2000 for each collection,
    // enough for even a small loss in each round to show.
    for (int i = 0; i < 20; ++i) cycle(i);
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    for (int i = 0; i < 10000; ++i) cycle(i);
    EXPECT_EQ(v.side.demuxer()->reactorCount(), mounted);
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes) << "adapters or members left alive";
}

TEST(VsRemoval, DeferredDeleteTakesTheAdapterOffAtOnce) {
    using S = CollOf<VxlanSegment>;
    VsSide v;
    std::size_t const mounted = v.side.demuxer()->reactorCount();
    auto const m = S::put(*v.vs, Name("x"), vxlanSegmentType);
    v.all();
    // Too small for the delete record, so the record has to wait. The adapter must not wait with
    // it: the member is gone, and an adapter kept until the flow runs would outlive it.
    v.roomIs(10);
    S::del(*v.vs, Name("x"));
    EXPECT_TRUE(v.all().empty());
    EXPECT_EQ(v.side.demuxer()->reactorCount(), mounted);
    EXPECT_FALSE(v.memberSa(m));
    v.roomReset();
    v.side.runFlows();
    // The record is written from the dirty name alone. By now there is no member under that name,
    // which is what makes it a delete.
    EXPECT_EQ(v.taken(), std::vector<std::string>{"-262 x"});
}

// ---- Mounting a member by its collection attribute ---------------------------------

Ptr<Qor::QorAttr const> vsAttr(char const* name, AttributeId id) {
    // Takes the descriptor registered on the type if there is one, and otherwise makes a free one
    // with the given name and id. It isn't added to the type, so it changes nothing for other
    // tests.
    Qor::QorType* const t = VS::_fwkType();
    if (Ptr<Qor::QorAttr> a = t->attr(Name(name))) return Ptr<Qor::QorAttr const>(a);
    return Ptr<Qor::QorAttr const>(Qor::newCounted<Qor::QorAttr>(
        Name(name), id, t, nullptr, nullptr, Qor::QorAttr::AttrFlags{},
        Qor::QorAttr::QorAttrIntrospectionFlags{}));
}

TEST(VsChildAttrLog, CollectionAttributeMountsTheMember) {
    using S = CollOf<VxlanSegment>;
    Qor::QorType* const type = VS::_fwkType();
    ASSERT_TRUE(type);
    auto const collection = vsAttr("vxlanSegment", 262);
    ASSERT_EQ(collection->id(), 262);
    {
        SCOPED_TRACE("\"vxlanSegment\": one member add");
        VsSide v;
        v.sa->flagIs(0x400 | 0x800 | 0x20000, true);
        auto const m = S::add(*v.vs, Name("x"), vxlanSegmentType);
        type->childAttrLogIs(collection, Ptr<Qor::PtrInterface>(m), v.side.out());
        auto const msa = v.memberSa(m);
        ASSERT_TRUE(msa);
        EXPECT_TRUE(sameBytes(
            v.side.out()->take(),
            memberAddFrame(v.sa->entityId(), 262, "x", int(vxlanSegmentType), msa->entityId())));
        // This way of mounting takes out 0x400 alone, so 0x800 reaches the member here, although
        // the VS adapter's own writer holds it back.
        EXPECT_EQ(msa->flags() & mask, v.sa->flags() & mask & ~0x400u) << "only 0x400 is taken out";
    }
    {
        SCOPED_TRACE("announced: nothing");
        VsSide v;
        // Set on both adapters. The member's notification bits are replaced by those of the VS
        // adapter, so its announced bit survives only if the VS adapter has it too.
        v.sa->flagIs(SA::announcedBit, true);
        auto const m = S::add(*v.vs, Name("x"), vxlanSegmentType);
        Ptr<Sa> const msa = m->qorNboAttrLogSaIs(Bits(SA::announcedBit), 1, v.side.out(), nullptr);
        msa->qorOnInit();
        type->childAttrLogIs(collection, Ptr<Qor::PtrInterface>(m), v.side.out());
        EXPECT_TRUE(v.all().empty());
        EXPECT_EQ(v.memberSa(m).ptr(), msa.ptr());
    }
    // "VxlanSegment" carries the right id, 262, but differs in its first letter from the
    // collection's name. That it mounts nothing shows that the name decides and not the id.
    for (auto const& [name, id] : {std::pair<char const*, AttributeId>{"VxlanSegment", 262},
                                   std::pair<char const*, AttributeId>{"isNondestructing", 6}}) {
        SCOPED_TRACE(name);
        VsSide v;
        auto const m = S::add(*v.vs, Name("x"), vxlanSegmentType);
        type->childAttrLogIs(vsAttr(name, id), Ptr<Qor::PtrInterface>(m), v.side.out());
        EXPECT_TRUE(v.all().empty()) << "the base descriptor writes nothing";
        EXPECT_FALSE(v.memberSa(m));
    }
}

TEST(VsChildAttrLog, WithoutWhatItNeedsRaisesAndWritesNothing) {
    auto const collection = vsAttr("vxlanSegment", 262);
    VsSide v;
    auto const unmounted = vSFactory(Name("other"));
    auto const stranger = make<Cluster>("not-a-vs");
    auto const orphan = Qor::newCounted<VxlanSegment>(Name("orphan"), vxlanSegmentType);
    auto const foster = Qor::newCounted<VxlanSegment>(Name("foster"), vxlanSegmentType);
    // The parent attribute id 262 fits the collection, so it's the parent's type alone that makes
    // this row fail.
    foster->parentIs(Ptr<Qor::Entity>(stranger));
    foster->parentAttrIdIs(262);
    struct Row {
        char const* what;
        Ptr<Qor::PtrInterface> child;
    };
    // The rows fail at different points: finding a parent, finding that it is a VS, finding that
    // the child is a VxlanSegment, and finding the VS's adapter on this stream. All four have to
    // end in the same exception.
    std::vector<Row> const rows{
        {"no parent", Ptr<Qor::PtrInterface>(orphan)},
        {"a parent that is not a VS", Ptr<Qor::PtrInterface>(foster)},
        {"a child of another type",
         Ptr<Qor::PtrInterface>(CollOf<Cluster>::add(*v.vs, Name("c"), clusterType))},
        {"a VS without an adapter on the stream", Ptr<Qor::PtrInterface>(CollOf<VxlanSegment>::add(
                                                      *unmounted, Name("x"), vxlanSegmentType))},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        // Caught by hand so that the text can be compared as well as the type.
        try {
            VS::_fwkType()->childAttrLogIs(collection, r.child, v.side.out());
            ADD_FAILURE() << "nothing raised";
        } catch (Qor::RangeException const& e) {
            EXPECT_STREQ(e.what(), "null ValidPtr");
        }
        EXPECT_TRUE(v.all().empty());
        // Just the VS adapter: a refused child must not leave an adapter mounted on the stream.
        EXPECT_EQ(v.side.demuxer()->reactorCount(), 1u);
    }
    foster->parentIs(nullptr);
    unmounted->isNondestructingIs(false);
}

}  // namespace
