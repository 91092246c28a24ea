// Transaction markers from the peer: a keyed set rewritten between begin and
// end loses exactly the members the peer did not send again, once and
// without echo; an abort keeps the marks; a text's inbound state is made by
// a begin and dropped by its abort or end; markers go on down the adapter's
// family to the framework, or are dropped where they find nothing of theirs;
// and a sync-mode change opens or closes a rewrite by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "AttrLogTestSupport.h"
#include "InboundFixture.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterLog;
using Keys = std::vector<std::string>;

constexpr auto begin_ = SA::attrTransactionBegin;
constexpr auto abort_ = SA::attrTransactionAbort;
constexpr auto end_ = SA::attrTransactionEnd;

// The two keyed sets, reached alike.
struct ScopeClusters {
    using Entity = NetworkScope;
    static constexpr AttributeId id = 387;
    using Heard = ClustersHeard;
    static void set(Entity& e, std::string const& k, bool v) { e.clusterIs(Qor::String8(k.c_str()), v); }
    static void del(Entity& e, std::string const& k) { e.clusterDel(Qor::String8(k.c_str())); }
    static auto walk(Entity const& e) { return e.clusterIteratorConst(); }
};
struct SegmentPortGroups {
    using Entity = VxlanSegment;
    static constexpr AttributeId id = 390;
    using Heard = PortGroupsHeard;
    static void set(Entity& e, std::string const& k, bool v) {
        e.dvsPortGroupIs(Qor::String8(k.c_str()), v);
    }
    static void del(Entity& e, std::string const& k) { e.dvsPortGroupDel(Qor::String8(k.c_str())); }
    static auto walk(Entity const& e) { return e.dvsPortGroupIteratorConst(); }
};

// The members, or only the marked ones, sorted.
template <class S>
Keys membersOf(typename S::Entity const& e, bool onlyMarked = false) {
    Keys keys;
    for (auto it = S::walk(e); it; ++it)
        if (!onlyMarked || it->qorMarkedForDeletion()) keys.emplace_back(it->key.c_str());
    std::sort(keys.begin(), keys.end());
    return keys;
}
template <class S>
Keys markedOf(typename S::Entity const& e) {
    return membersOf<S>(e, true);
}
Keys sorted(Keys k) {
    std::sort(k.begin(), k.end());
    return k;
}
Keys split(std::string const& s) {
    std::istringstream in(s);
    Keys words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A keyed set of A's entity mirrored on B, B's set filled by hand.
template <class S>
struct SetMirror : Mirror<typename S::Entity> {
    using E = typename S::Entity;
    Ptr<typename S::Heard> heard = Qor::newCounted<typename S::Heard>();
    SetMirror() : Mirror<E>(Qor::newCounted<E>(Qor::Name("e"), networkScopeType)) {
        listenTo(*heard, this->mirror);
    }
    ~SetMirror() { heard->notifierIs(nullptr); }
    void fill(Keys const& keys) {
        for (auto const& k : keys) S::set(*this->mirror, k, true);
        heard->keys.clear();
        this->p.b.out()->take();  // B's own changes, which go to A as any change
    }
    // Events: B(egin), A(bort), E(nd), +k and ~k (member present, true or
    // false), -k (member removed), each one frame from the peer.
    void play(std::string const& events) {
        for (std::string const& w : split(events)) {
            if (w == "B") this->deliver(this->marker(S::id, begin_));
            else if (w == "A") this->deliver(this->marker(S::id, abort_));
            else if (w == "E") this->deliver(this->marker(S::id, end_));
            else if (w[0] == '-')
                this->deliver(this->frame(-S::id, 1, 0, [k = w.substr(1)](auto const& o) {
                    o << Qor::String8(k.c_str());
                }));
            else
                this->deliver(this->frame(S::id, 1, 0, [k = w.substr(1), v = w[0] == '+'](auto const& o) {
                    o << Qor::String8(k.c_str()) << v;
                }));
        }
    }
};

template <class S>
class KeyedSetRewrite : public ::testing::Test {};
using Sets = ::testing::Types<ScopeClusters, SegmentPortGroups>;
TYPED_TEST_SUITE(KeyedSetRewrite, Sets);

TYPED_TEST(KeyedSetRewrite, EndDeletesExactlyTheMembersNotSentAgain) {
    using S = TypeParam;
    struct Row {
        char const* what;
        char const* members;
        char const* events;
        char const* remaining;
        char const* heard;  // the keys B's other observers hear of
        char const* marked;
    };
    std::vector<Row> const rows{
        {"k1 sent again, k2 deleted", "k1 k2", "B +k1 E", "k1", "k2", ""},
        {"abort deletes nothing and keeps the marks", "k1 k2", "B A", "k1 k2", "", "k1 k2"},
        {"a later end deletes both", "k1 k2", "B A E", "", "k1 k2", ""},
        {"end without begin deletes nothing", "k1 k2", "E", "k1 k2", "", ""},
        {"two of three sent again", "k1 k2 k3", "B +k1 +k3 E", "k1 k3", "k2", ""},
        {"a member new in the rewrite stays", "k1", "B +k9 E", "k9", "k1 k9", ""},
        {"a removal record within the rewrite", "k1 k2", "B -k1 E", "", "k1 k2", ""},
        {"a changed value within the rewrite", "k1 k2", "B ~k1 E", "k1", "k1 k2", ""},
        {"a removal record for an absent key", "k1", "-k7", "k1", "", ""},
        {"sent again before the begin", "k1 k2", "+k1 B E", "", "k1 k2", ""},
        {"begin twice", "k1 k2", "B +k1 B E", "", "k1 k2", ""},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        SetMirror<S> m;
        m.fill(split(r.members));
        auto const& log = adapterLog(*m.sa).transactions;
        std::size_t const logged = log.size();
        m.play(r.events);
        EXPECT_EQ(membersOf<S>(*m.mirror), split(r.remaining));
        EXPECT_EQ(sorted(m.heard->keys), split(r.heard)) << "each change heard once";
        EXPECT_EQ(markedOf<S>(*m.mirror), split(r.marked));
        EXPECT_EQ(m.sentByB(), 0u) << "nothing goes back to the peer";
        EXPECT_FALSE(m.sa->flag(SA::applyingBit));
        EXPECT_EQ(m.p.b.stats().errors, 0u);
        std::size_t markers = 0;
        for (auto const& w : split(r.events)) markers += w.size() == 1;
        EXPECT_EQ(log.size(), logged + markers) << "every marker reaches the framework";
    }
}

// Deleting shrinks the map and moves its change counter under the walk.
TYPED_TEST(KeyedSetRewrite, EndDeletesEveryMarkedMemberOfALargeSet) {
    using S = TypeParam;
    SetMirror<S> m;
    Keys all, kept;
    for (int i = 0; i < 300; ++i) {
        all.push_back("m" + std::to_string(i));
        if (i % 7 == 0) kept.push_back(all.back());
    }
    m.fill(all);
    std::string events = "B";
    for (auto const& k : kept) events += " +" + k;
    m.play(events + " E");
    EXPECT_EQ(membersOf<S>(*m.mirror), sorted(kept));
    EXPECT_EQ(m.heard->keys.size(), all.size() - kept.size());
    EXPECT_TRUE(markedOf<S>(*m.mirror).empty());
}

// An observer that changes the set while the end deletes from it: hearing
// of the first deletion, it deletes the member that follows in the walk,
// marked too, and adds one of its own.  The walk goes on from where it
// stands, so that every marked member is deleted once, none is met after
// it has gone, and the new member, which the peer never marked, stays.
TYPED_TEST(KeyedSetRewrite, EndWalksOnWhenAnObserverChangesTheSet) {
    using S = TypeParam;
    for (int size : {2, 3, 40, 300}) {
        SCOPED_TRACE(size);
        SetMirror<S> m;
        Keys all;
        for (int i = 0; i < size; ++i) all.push_back("m" + std::to_string(i));
        m.fill(all);
        m.play("B");
        Keys order;
        for (auto it = S::walk(*m.mirror); it; ++it) order.emplace_back(it->key.c_str());
        bool changed = false;
        m.heard->then = [&](std::string const& k) {
            if (changed || k != order[0]) return;
            changed = true;
            S::del(*m.mirror, order[1]);
            S::set(*m.mirror, "added", true);
        };
        m.play("E");
        m.heard->then = nullptr;
        EXPECT_EQ(membersOf<S>(*m.mirror), Keys{"added"});
        Keys expected = all;
        expected.push_back("added");
        EXPECT_EQ(sorted(m.heard->keys), sorted(expected)) << "each change heard once";
        EXPECT_FALSE(m.sa->flag(SA::applyingBit));
        EXPECT_EQ(m.p.b.stats().errors, 0u);
    }
}

// An exception out of a deletion: the applying flag is clear, the members
// not yet visited keep their marks, and the marker stops there.
TYPED_TEST(KeyedSetRewrite, FailingDeletionLeavesTheRestMarked) {
    using S = TypeParam;
    SetMirror<S> m;
    m.fill(split("k1 k2 k3"));
    m.play("B");
    auto const& log = adapterLog(*m.sa).transactions;
    std::size_t const logged = log.size();
    // The first member the walk deletes makes the observer fail.
    m.heard->keys.clear();
    m.heard->failOn = S::walk(*m.mirror)->key.c_str();
    m.play("E");
    EXPECT_EQ(m.p.b.stats().errors, 1u);
    EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    EXPECT_EQ(membersOf<S>(*m.mirror).size(), 2u);
    EXPECT_EQ(markedOf<S>(*m.mirror).size(), 2u);
    EXPECT_EQ(log.size(), logged) << "the base handler is not reached";
    m.heard->failOn.clear();
    m.play("E");
    EXPECT_TRUE(membersOf<S>(*m.mirror).empty());
}

// Sync mode 2 opens a rewrite, any other closes it, while the adapter is
// applying and its demuxer's state allows collection transactions.
TYPED_TEST(KeyedSetRewrite, SyncModeOpensAndClosesARewrite) {
    using S = TypeParam;
    struct Row {
        char const* what;
        unsigned int state;
        bool applying;
        std::vector<SA::SyncMode> modes;
        char const* remaining;
        char const* marked;
    };
    std::vector<Row> const rows{
        {"mode 2 marks", 0, true, {SA::syncModeFull}, "k1 k2", "k1 k2"},
        {"state 1 allows it", 1, true, {SA::syncModeFull}, "k1 k2", "k1 k2"},
        {"state 2 does not", 2, true, {SA::syncModeFull}, "k1 k2", ""},
        {"nor a clear applying flag", 0, false, {SA::syncModeFull}, "k1 k2", ""},
        {"mode 3 then deletes the marked", 0, true, {SA::syncModeFull, SA::syncModeUpdate}, "", ""},
        {"mode 1 likewise", 0, true, {SA::syncModeFull, SA::syncModeDirectory}, "", ""},
        {"mode 0 alone deletes nothing unmarked", 0, true, {SA::syncModeNone}, "k1 k2", ""},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        SetMirror<S> m;
        m.fill(split("k1 k2"));
        m.p.b.demuxer()->stateValueIs(r.state);
        for (SA::SyncMode mode : r.modes) {
            m.sa->flagIs(SA::applyingBit, r.applying);
            m.sa->syncModeIs(mode);
        }
        EXPECT_EQ(m.sa->syncMode(), r.modes.back());
        EXPECT_EQ(membersOf<S>(*m.mirror), split(r.remaining));
        EXPECT_EQ(markedOf<S>(*m.mirror), split(r.marked));
        EXPECT_EQ(m.sentByB(), 0u);
        m.sa->flagIs(SA::applyingBit, false);
        m.p.b.demuxer()->stateValueIs(0);
    }
}

// The same through the peer's sync-mode records, which the adapter applies
// with its applying flag set and 0x2000 held around its syncModeIs.
TYPED_TEST(KeyedSetRewrite, SyncModeRecordsRewriteTheSet) {
    using S = TypeParam;
    SetMirror<S> m;
    m.fill(split("k1 k2"));
    auto mode = [&](unsigned int v) {
        m.deliver(m.frame(135, 0, 4, [v](auto const& o) { o << v; }));
    };
    mode(2);
    EXPECT_EQ(markedOf<S>(*m.mirror), split("k1 k2"));
    EXPECT_FALSE(m.flowIn()) << "no inbound state while the sync mode changes";
    m.play("+k2");
    mode(3);
    EXPECT_EQ(membersOf<S>(*m.mirror), split("k2"));
    EXPECT_EQ(m.heard->keys, split("k1"));
    EXPECT_FALSE(m.sa->flag(SA::syncModeChangeBit));
    EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    EXPECT_EQ(m.sentByB(), 0u);
    EXPECT_EQ(m.p.b.stats().errors, 0u);
}

// A new adapter built while applying closes a rewrite that another began.
TYPED_TEST(KeyedSetRewrite, NewAdapterBuiltWhileApplyingClosesARewrite) {
    using S = TypeParam;
    SetMirror<S> m;
    m.fill(split("k1 k2"));
    m.play("B +k1");
    AttrLogSide other{Qor::String8("C")};
    Ptr<Sa> const second =
        m.mirror->qorNboAttrLogSaIs(Qor::PtrInterface::NotifieeConst::Qor_BitSet(SA::applyingBit),
                                    1, other.out(), nullptr);
    EXPECT_EQ(membersOf<S>(*m.mirror), split("k1"));
    EXPECT_FALSE(second->flag(SA::applyingBit));
    auto const& log = adapterLog(*second).transactions;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], std::make_tuple(S::id, unsigned(end_), 0u));
    other.demuxer()->reactorDelAll();
}

// An adapter of the entity elsewhere whose collection transaction fails.
template <class S>
class FailingSa : public S::Entity::QorNboAttrLogSa {
public:
    using S::Entity::QorNboAttrLogSa::QorNboAttrLogSa;
    bool armed = false;
    void handleAttrTransaction(AttributeId aid, Qor::StreamAdapter::AttrTransactionType type,
                               unsigned int n) override {
        if (armed) Qor::throwInternalException("transaction refused");
        S::Entity::QorNboAttrLogSa::handleAttrTransaction(aid, type, n);
    }
};

TYPED_TEST(KeyedSetRewrite, SyncModeFlagIsClearedWhenTheRewriteFails) {
    using S = TypeParam;
    SetMirror<S> m;
    m.fill(split("k1"));
    AttrLogSide other{Qor::String8("C")};
    auto const failing = Qor::newCounted<FailingSa<S>>(
        Qor::PtrInterface::NotifieeConst::Qor_BitSet(0), Ptr<typename S::Entity>(m.mirror), 1,
        other.out(), nullptr);
    failing->doEntityIdIs(m.sa->entityId(), other.demuxer(), true);
    failing->armed = true;
    failing->flagIs(SA::applyingBit, true);
    m.deliver(m.frame(135, 0, 4, [](auto const& o) { o << 2u; }));
    EXPECT_EQ(m.p.b.stats().errors, 1u);
    EXPECT_FALSE(failing->flag(SA::syncModeChangeBit));
    EXPECT_FALSE(m.sa->flag(SA::syncModeChangeBit));
    EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    failing->armed = false;
    other.demuxer()->reactorDelAll();
}

}  // namespace

namespace {

// ---- Texts ------------------------------------------------------------------------

// A text's inbound state through the markers of one adapter type.
template <class T>
void textMarkersKeepTheInboundState(AttributeId aid) {
    SCOPED_TRACE(aid);
    Mirror<T> m(make<T>("e"));
    auto const& log = adapterLog(*m.sa).transactions;
    std::size_t const logged = log.size();
    m.deliver(m.marker(aid, begin_));
    ASSERT_TRUE(m.flowIn());
    EXPECT_EQ(m.flowIn()->aid(), aid);
    EXPECT_EQ(log.size(), logged + 1) << "the begin is passed on once";
    Qor::String8 const text(textOf(40000).c_str());
    Qor::String8::IteratorConst first(text, 0);
    m.deliver(m.frame(aid, 1, 0, chunkOf(first)));
    ASSERT_TRUE(m.flowIn());
    EXPECT_TRUE(m.flowIn()->hasPartialText());
    m.deliver(m.marker(aid, abort_));
    EXPECT_FALSE(m.flowIn()) << "the abort drops the partial text";
    EXPECT_EQ(log.size(), logged + 2);
    EXPECT_EQ(m.counter->heard[aid], 0u);

    // The peer sends the text afresh.
    Qor::String8::IteratorConst again(Qor::String8("whole"), 0);
    m.deliver(m.frame(aid, 1, 0, chunkOf(again)));
    EXPECT_EQ(m.counter->heard[aid], 1u);
    EXPECT_FALSE(m.flowIn());

    // Begin, a chunk and end: the end drops it as well.
    Qor::String8::IteratorConst second(text, 0);
    m.deliver(m.marker(aid, begin_));
    m.deliver(m.frame(aid, 1, 0, chunkOf(second)));
    m.deliver(m.marker(aid, end_));
    EXPECT_FALSE(m.flowIn());
    EXPECT_EQ(log.size(), logged + 4);
    // A marker of a text that holds no inbound state is dropped, not passed on.
    m.deliver(m.marker(aid, end_));
    m.deliver(m.marker(aid, abort_));
    EXPECT_EQ(log.size(), logged + 4);
    EXPECT_EQ(m.counter->heard[aid], 1u);
    EXPECT_EQ(m.sentByB(), 0u);
    EXPECT_EQ(m.p.b.stats().errors, 0u);
}

TEST(TextTransactions, AbortOrEndDropsThePartialTextOfEveryTextAttribute) {
    // The inherited texts reach the base type's handler, which applies its
    // own text rule; SoapStatus hands its markers to WebServiceStatus.
    for (AttributeId aid : {259, 260}) textMarkersKeepTheInboundState<VsDataModel>(aid);
    for (AttributeId aid : {259, 386, 387}) textMarkersKeepTheInboundState<Cluster>(aid);
    for (AttributeId aid : {260, 386}) textMarkersKeepTheInboundState<NetworkScope>(aid);
    for (AttributeId aid : {259, 389}) textMarkersKeepTheInboundState<VxlanSegment>(aid);
    for (AttributeId aid : {259, 262, 264, 268}) textMarkersKeepTheInboundState<WebServiceStatus>(aid);
    textMarkersKeepTheInboundState<SoapStatus>(264);
    textMarkersKeepTheInboundState<RestStatus>(259);
    for (AttributeId aid : {258, 259, 260}) textMarkersKeepTheInboundState<VsConfig>(aid);
}

TEST(TextTransactions, AbortForAnotherAttributeChangesNothing) {
    Mirror<VsDataModel> m(make<VsDataModel>("e"));
    auto const& log = adapterLog(*m.sa).transactions;
    Qor::String8 const text(textOf(40000).c_str());
    Qor::String8::IteratorConst it(text, 0);
    m.deliver(m.frame(259, 1, 0, chunkOf(it)));
    std::size_t const logged = log.size();
    m.deliver(m.marker(260, abort_));
    m.deliver(m.marker(260, end_));
    ASSERT_TRUE(m.flowIn());
    EXPECT_EQ(m.flowIn()->aid(), 259);
    EXPECT_TRUE(m.flowIn()->hasPartialText());
    EXPECT_EQ(log.size(), logged) << "not passed on";
    // The text goes on and completes.
    m.deliver(m.frame(259, 1, 0, chunkOf(it)));
    m.deliver(m.frame(259, 1, 0, chunkOf(it)));
    EXPECT_EQ(m.mirror->displayName(), text);
}

// Markers of attributes that are not texts: passed on; a begin makes the
// inbound state and an end marks it as handling the transaction.
TEST(TextTransactions, OtherAttributesPassOnAndSyncModeChangeCreatesNothing) {
    auto nonText = [](auto tag, AttributeId aid) {
        using T = typename decltype(tag)::type;
        SCOPED_TRACE(aid);
        Mirror<T> m(make<T>("e"));
        auto const& log = adapterLog(*m.sa).transactions;
        std::size_t const logged = log.size();
        m.deliver(m.marker(aid, begin_));
        Ptr<Qor::NboAttrLog::FlowIn> const fi = m.flowIn();
        ASSERT_TRUE(fi);
        EXPECT_EQ(fi->aid(), aid);
        m.deliver(m.marker(aid, end_));
        EXPECT_TRUE(fi->handlingTransaction());
        EXPECT_FALSE(m.flowIn()) << "the framework drops it";
        EXPECT_EQ(log.size(), logged + 2);
    };
    auto duringSyncModeChange = [](auto tag, AttributeId aid, bool text) {
        using T = typename decltype(tag)::type;
        SCOPED_TRACE(aid);
        Mirror<T> m(make<T>("e"));
        auto const& log = adapterLog(*m.sa).transactions;
        std::size_t const logged = log.size();
        m.sa->flagIs(SA::syncModeChangeBit, true);
        m.deliver(m.marker(aid, begin_));
        m.sa->flagIs(SA::syncModeChangeBit, false);
        EXPECT_FALSE(m.flowIn());
        EXPECT_EQ(log.size(), logged + (text ? 0 : 1));
    };
    nonText(std::type_identity<VsDataModel>(), 261);
    nonText(std::type_identity<MulticastAddrRange>(), 386);
    nonText(std::type_identity<VniRange>(), 387);
    nonText(std::type_identity<VxlanSegment>(), 386);
    nonText(std::type_identity<WebServiceStatus>(), 263);
    nonText(std::type_identity<VsConfig>(), 6);
    duringSyncModeChange(std::type_identity<VsDataModel>(), 259, true);
    duringSyncModeChange(std::type_identity<NetworkScope>(), 386, true);
    duringSyncModeChange(std::type_identity<VsConfig>(), 260, true);
    duringSyncModeChange(std::type_identity<VsDataModel>(), 261, false);
    duringSyncModeChange(std::type_identity<NetworkScope>(), 387, false);
}

// SessionStatus has no text: its markers go straight to the framework.
TEST(TextTransactions, SessionStatusMarkersTouchNoInboundState) {
    Mirror<SessionStatus> m(make<SessionStatus>("s"));
    auto const& log = adapterLog(*m.sa).transactions;
    std::size_t const logged = log.size();
    m.deliver(m.marker(258, begin_));
    EXPECT_FALSE(m.flowIn());
    EXPECT_EQ(log.size(), logged + 1);
}

}  // namespace
