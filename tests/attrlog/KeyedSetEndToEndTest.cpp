// The keyed sets between two peers (NetworkScope's cluster, VxlanSegment's
// dvsPortGroup): A's resynchronisation (begin, members, end, then the dirty
// keys) leaves B with exactly A's set, deleting at the end what A no longer
// has, each deletion heard once and nothing sent back; deferred changes go
// out once with their state at the flow; an aborted rewrite deletes nothing;
// and a pass that pauses or blocks resumes at its bookmark.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "FlowTestSupport.h"
#include "InboundFixture.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;
using Keys = std::vector<std::string>;
using Members = std::map<std::string, bool>;

template <class T>
struct HeardOf;
// And a text attribute of the same type, for the scenarios that mix the two.
template <>
struct HeardOf<NetworkScope> {
    using type = ClustersHeard;
    static constexpr AttributeId textId = 386;
    static void textIs(NetworkScope& e, Qor::String8 const& t) { e.dataCenterIs(t); }
    static Qor::String8 text(NetworkScope const& e) { return e.dataCenter(); }
};
template <>
struct HeardOf<VxlanSegment> {
    using type = PortGroupsHeard;
    static constexpr AttributeId textId = 389;
    static void textIs(VxlanSegment& e, Qor::String8 const& t) { e.networkScopeIs(t); }
    static Qor::String8 text(VxlanSegment const& e) { return e.networkScope(); }
};

template <class T, class L>
struct Case {
    using Entity = T;
    using Link = L;
};

Keys sorted(Keys k) {
    std::sort(k.begin(), k.end());
    return k;
}

// A's entity with a keyed set, mirrored on B, and an ordinary observer of
// B's set.
template <class C>
struct SetPeers {
    using T = typename C::Entity;
    using L = typename C::Link;
    using S = SetOf<T>;
    Peers<L> p;
    Tap<L> tap{p, S::id};
    Ptr<T> e = make<T>("set");
    Ptr<typename T::QorNboAttrLogSa> sa;
    T* mirror = nullptr;
    Ptr<typename HeardOf<T>::type> heard = Qor::newCounted<typename HeardOf<T>::type>();

    explicit SetPeers(Members const& members) {
        for (auto const& [k, v] : members) S::put(*e, k, v);
        sa = p.mount(e);
        mirror = p.template mirror<T>();
        if (!mirror) return;
        listenTo(*heard, mirror);
    }
    ~SetPeers() {
        heard->notifierIs(nullptr);
        e->isNondestructingIs(false);
        if (mirror) mirror->isNondestructingIs(false);
    }
    // Members B holds that A never had: B's own changes, which would go to A
    // as any change, are dropped, as if lost on an earlier connection.
    void extraOnB(Keys const& keys) {
        for (auto const& k : keys) S::put(*mirror, k, true);
        p.b.out()->take();
    }
    // A resynchronises the set: an output state started at start (0: the
    // entity's whole state, as doThis() schedules; the set's identifier: the
    // set alone), its pass not yet run.
    void resyncFrom(AttributeId start) {
        p.a.demuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(), false,
                                     start);
    }
    // The set's frames A sent, its other records left out.
    Keys setWire() const { return tap.without("rec "); }
    Keys pass(Keys const& after = {}) const {
        Keys want{begin()};
        for (auto const& k : S::keys(*e))
            want.push_back("+" + k + "=" + (S::members(*e).at(k) ? "1" : "0"));
        want.push_back(end());
        return want + after;
    }
    static std::string begin() { return "begin " + std::to_string(S::id); }
    static std::string end() { return "end " + std::to_string(S::id); }
    // What B did after the scenario: nothing back to A, no error.
    void checkQuietB() {
        EXPECT_TRUE(takeFrames(p.b).empty()) << "nothing echoed back to A";
        unsigned int const atA = p.a.stats().records + p.a.stats().markers;
        p.link.settle();
        EXPECT_EQ(p.a.stats().records + p.a.stats().markers, atA);
        EXPECT_EQ(p.b.stats().errors, 0u);
        EXPECT_EQ(p.b.demuxer()->flowInCount(), 0u);
    }
};

template <class C>
class KeyedSetEndToEnd : public ::testing::Test {};
using Cases = ::testing::Types<Case<NetworkScope, MemoryLink>, Case<NetworkScope, SocketLink>,
                               Case<NetworkScope, ByteSocketLink>, Case<VxlanSegment, MemoryLink>,
                               Case<VxlanSegment, SocketLink>, Case<VxlanSegment, ByteSocketLink>>;
TYPED_TEST_SUITE(KeyedSetEndToEnd, Cases);

TYPED_TEST(KeyedSetEndToEnd, UnsyncedSetRewritesThePeersSetAndItsEndDeletesTheRest) {
    using T = typename TypeParam::Entity;
    using S = SetOf<T>;
    struct Row {
        char const* what;
        Members onA;
        Keys extraOnB;
        Keys removedWhileDeferred;  // on A, before the flow
        AttributeId start;
        Keys afterEnd;   // the dirty keys that follow the end marker
        Keys deletedOnB;
    };
    std::vector<Row> const rows{
        {"the set alone, extra members and a removal left dirty",
         {{"k0", true}, {"k1", false}, {"k2", true}, {"gone", true}},
         {"x", "y"},
         {"gone"},
         S::id,
         {"-gone"},
         {"gone", "x", "y"}},
        {"a full-state flow from 0",
         {{"k0", true}, {"k1", false}},
         {"x"},
         {},
         0,
         {},
         {"x"}},
        {"an empty set", {}, {"x", "y"}, {}, S::id, {}, {"x", "y"}},
        {"an empty set, nothing extra", {}, {}, {}, 0, {}, {}},
    };
    for (bool const flowOutMode : {false, true})
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        SCOPED_TRACE(flowOutMode ? "flow-out mode" : "flow mode");
        SetPeers<TypeParam> f(r.onA);
        ASSERT_NE(f.mirror, nullptr);
        EXPECT_EQ(S::members(*f.mirror), r.onA);
        f.extraOnB(r.extraOnB);
        f.heard->keys.clear();
        f.sa->flagIs(SA::flowOutModeBit, flowOutMode);
        f.resyncFrom(r.start);
        f.sa->flagIs(SA::deferBit, flowOutMode);
        adapterKnobs(*f.sa).defer = !flowOutMode;
        for (auto const& k : r.removedWhileDeferred) S::del(*f.e, k);
        adapterKnobs(*f.sa).defer = false;
        f.sa->flagIs(SA::deferBit, false);
        EXPECT_TRUE(f.p.a.out()->take().empty()) << "all deferred";
        f.tap.drain(f.sa);
        EXPECT_EQ(f.setWire(), f.pass(r.afterEnd));
        EXPECT_EQ(S::members(*f.mirror), S::members(*f.e));
        EXPECT_EQ(sorted(f.heard->keys), r.deletedOnB) << "one notification per deletion";
        f.checkQuietB();
    }
}

// A set already synced on the stream sends only what changed while deferred,
// each key once with its state at the flow; no markers.
TYPED_TEST(KeyedSetEndToEnd, SyncedSetSendsItsDeferredKeysOnceWithTheirCurrentState) {
    using T = typename TypeParam::Entity;
    using S = SetOf<T>;
    struct Row {
        char const* what;
        std::function<void(T&)> deferred;
        Keys wire;  // sorted
        Keys heard;
    };
    std::vector<Row> const rows{
        {"two keys deleted",
         [](T& e) {
             S::del(e, "k0");
             S::del(e, "k2");
         },
         {"-k0", "-k2"},
         {"k0", "k2"}},
        {"a key changed three times",
         [](T& e) {
             S::put(e, "m", true);
             S::put(e, "m", false);
             S::put(e, "m", true);
         },
         {"+m=1"},
         {"m"}},
        {"a member removed and added again with another value",
         [](T& e) {
             S::del(e, "k1");
             S::put(e, "k1", true);
         },
         {"+k1=1"},
         {"k1"}},
    };
    // flow-out mode defers by its defer flag; tight: room for about one
    // record a round, so that the drain stops at blocked keys and comes back.
    for (bool const flowOutMode : {false, true})
    for (bool const tight : {false, true})
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        SCOPED_TRACE(std::string(flowOutMode ? "flow-out mode" : "flow mode") +
                     (tight ? ", tight room" : ""));
        SetPeers<TypeParam> f({{"k0", true}, {"k1", false}, {"k2", true}});
        ASSERT_NE(f.mirror, nullptr);
        f.heard->keys.clear();
        f.sa->flagIs(SA::flowOutModeBit, flowOutMode);
        f.sa->flagIs(SA::deferBit, flowOutMode);
        adapterKnobs(*f.sa).defer = !flowOutMode;
        r.deferred(*f.e);
        adapterKnobs(*f.sa).defer = false;
        f.sa->flagIs(SA::deferBit, false);
        EXPECT_TRUE(f.p.a.out()->take().empty()) << "all deferred";
        if (tight) {
            f.p.a.out()->maxMessageSizeIs(1);
            f.p.a.out()->capacityIs(Qor::NboAttrLog::Out::scalarRoom + 30);
        }
        f.tap.drain(f.sa);
        f.p.a.out()->maxMessageSizeIs(Qor::NboAttrLog::Out::defaultMaxMessageSize);
        f.p.a.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
        EXPECT_FALSE(f.sa->flowOut()) << "A owes nothing";
        EXPECT_EQ(sorted(f.tap.wire), r.wire);
        EXPECT_EQ(S::members(*f.mirror), S::members(*f.e));
        EXPECT_EQ(sorted(f.heard->keys), r.heard);
        f.checkQuietB();
    }
}

// The framework aborts the rewrite mid-pass (a pending abort, sent first by
// the next flush): B deletes nothing then; the pass goes on, and its end
// deletes both members that A does not have.
TYPED_TEST(KeyedSetEndToEnd, AbortedRewriteDeletesNothingAndTheLaterEndDeletesBoth) {
    using T = typename TypeParam::Entity;
    using S = SetOf<T>;
    SetPeers<TypeParam> f({{"k0", true}, {"k1", false}, {"k2", true}});
    ASSERT_NE(f.mirror, nullptr);
    f.extraOnB({"x", "y"});
    f.heard->keys.clear();
    f.resyncFrom(S::id);
    adapterKnobs(*f.sa).flowOutPaused = true;
    for (int i = 0; i < 64 && f.tap.count(f.begin()) == 0; ++i) f.tap.round();
    ASSERT_EQ(f.tap.count(f.begin()), 1u);
    ASSERT_EQ(f.tap.count(f.end()), 0u) << "the pass stands inside the set";
    f.sa->flowOut()->pendingAbortIs(S::id);
    f.tap.round();
    EXPECT_EQ(f.tap.count("abort " + std::to_string(S::id)), 1u);
    EXPECT_EQ(f.tap.count(f.end()), 0u);
    EXPECT_TRUE(S::members(*f.mirror).count("x") && S::members(*f.mirror).count("y"));
    EXPECT_TRUE(f.heard->keys.empty()) << "the abort deletes nothing";
    adapterKnobs(*f.sa).flowOutPaused = false;
    f.tap.drain(f.sa);
    EXPECT_EQ(f.tap.count(f.begin()), 1u);
    EXPECT_EQ(f.tap.count(f.end()), 1u);
    EXPECT_EQ(S::members(*f.mirror), S::members(*f.e));
    EXPECT_EQ(sorted(f.heard->keys), (Keys{"x", "y"}));
    f.checkQuietB();
}

// A pass that pauses (continueFlowOut() false) or blocks (no room for the
// next record) mid-set resumes at its bookmark: one begin, every member
// once, one end, and B ends with exactly A's set, also when the bookmarked
// key leaves A's set before the resume.
TYPED_TEST(KeyedSetEndToEnd, InterruptedPassResumesAtItsBookmarkAndThePeerEndsEqual) {
    using T = typename TypeParam::Entity;
    using S = SetOf<T>;
    // pause: the knob makes continueFlowOut() false; room: so does a free
    // space below the largest message, with room for records left; block: no
    // room for the next record; blockAnswered: the same while the framework
    // answers "write now" all the same (the writer must then defer).
    enum class Stop { pause, room, block, blockAnswered };
    struct Row {
        char const* what;
        Stop stop;
        bool freshPeer;      // the entity's first flow, or a resync with members extra on B
        bool removeBookmark;  // A removes the key the pass stopped at
        bool restart = false;  // a full-state flow (doThis()) replaces the stopped one
    };
    std::vector<Row> const rows{
        {"paused, resync", Stop::pause, false, false},
        {"paused for room, a fresh peer", Stop::room, true, false},
        {"paused for room, resync", Stop::room, false, false},
        {"blocked, resync", Stop::block, false, false},
        {"blocked, a fresh peer", Stop::block, true, false},
        {"blocked though answered to write, resync", Stop::blockAnswered, false, false},
        {"paused, the bookmarked key removed", Stop::pause, false, true},
        {"blocked, the bookmarked key removed", Stop::block, false, true},
        {"paused, then a full-state flow begins again", Stop::pause, false, false, true},
    };
    Members members;
    for (int i = 0; i < 6; ++i) members["k" + std::to_string(i)] = i % 2 == 0;
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Peers<typename TypeParam::Link> p;
        Tap<typename TypeParam::Link> tap{p, S::id};
        Ptr<T> const e = make<T>("set");
        for (auto const& [k, v] : members) S::put(*e, k, v);
        Ptr<typename T::QorNboAttrLogSa> sa;
        if (r.freshPeer) {
            sa = Qor::dynamicPtrCast<typename T::QorNboAttrLogSa>(p.a.mount(e));
        } else {
            sa = p.mount(e);
            ASSERT_NE(p.template mirror<T>(), nullptr);
            S::put(*p.template mirror<T>(), "x", true);
            p.b.out()->take();
            p.a.demuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(),
                                         false, S::id);
        }
        auto const out = p.a.out();
        auto stopping = [&](bool on) {
            if (r.stop == Stop::pause) {
                adapterKnobs(*sa).flowOutPaused = on;
            } else if (r.stop == Stop::room) {
                // A member record takes more than the 10 bytes above the
                // largest message: about one a round.
                out->maxMessageSizeIs(on ? 100 : Qor::NboAttrLog::Out::defaultMaxMessageSize);
                out->capacityIs(on ? 110 : Qor::Connection::Out::defaultCapacity);
            } else {
                if (r.stop == Stop::blockAnswered)
                    adapterKnobs(*sa).immediateTransmission =
                        on ? std::optional<bool>(true) : std::nullopt;
                // Room for about one member record a round; only the record room counts.
                out->maxMessageSizeIs(on ? 1 : Qor::NboAttrLog::Out::defaultMaxMessageSize);
                out->capacityIs(on ? Qor::NboAttrLog::Out::scalarRoom + 10
                                   : Qor::Connection::Out::defaultCapacity);
            }
        };
        stopping(true);
        // Until the pass stands after its second member.
        auto membersSent = [&] {
            return std::count_if(tap.wire.begin(), tap.wire.end(),
                                 [](std::string const& w) { return w[0] == '+'; });
        };
        for (int i = 0; i < 64 && membersSent() < 2; ++i) tap.round();
        ASSERT_GE(membersSent(), 2);
        ASSERT_LT(membersSent(), 5) << ::testing::PrintToString(tap.wire);
        ASSERT_TRUE(sa->flowOut());
        ASSERT_TRUE(sa->flowOut()->hasBookmark());
        if (r.removeBookmark) {
            // The pass stands at the member after the last one written.
            std::string const parked = S::keys(*e).at(std::size_t(membersSent()));
            stopping(false);
            S::del(*e, parked);
            tap.carry();
            EXPECT_EQ(tap.wire.back(), "-" + parked) << "written at once";
            stopping(true);
        }
        if (r.restart) sa->doThis();
        unsigned int const rounds = tap.drain(sa);
        EXPECT_GT(rounds, 1u) << "stopped again on the way";
        stopping(false);
        tap.drain(sa);
        T* const mirror = p.template mirror<T>();
        ASSERT_NE(mirror, nullptr);
        EXPECT_EQ(S::members(*mirror), S::members(*e));
        auto const wire = tap.without("rec ");
        EXPECT_EQ(tap.count(SetPeers<TypeParam>::begin()), r.restart ? 2u : 1u)
            << "no second begin but the new flow's";
        EXPECT_EQ(tap.count(SetPeers<TypeParam>::end()), 1u);
        EXPECT_EQ(wire.front(), SetPeers<TypeParam>::begin());
        for (auto const& k : S::keys(*e)) {
            std::string const rec = "+" + k + "=" + (members.at(k) ? "1" : "0");
            if (r.restart) EXPECT_GE(tap.count(rec), 1u) << rec;
            else EXPECT_EQ(tap.count(rec), 1u) << rec;
        }
        EXPECT_TRUE(takeFrames(p.b).empty()) << "nothing echoed";
        EXPECT_EQ(p.b.stats().errors, 0u);
        e->isNondestructingIs(false);
        mirror->isNondestructingIs(false);
    }
}

// A long text changed on A while a pass stands open on the stream (B has
// seen the begin, not the end): outside flow-out mode the flow takes it; in
// flow-out mode its first chunk goes at once, between the set's records, and
// B keeps the rewrite and the partial text apart.  Either way B applies the
// text once and ends with A's set.
TYPED_TEST(KeyedSetEndToEnd, LongTextStartedWhileAPassIsOpen) {
    using T = typename TypeParam::Entity;
    using S = SetOf<T>;
    using Text = HeardOf<T>;
    for (bool const flowOutMode : {false, true}) {
        SCOPED_TRACE(flowOutMode ? "flow-out mode" : "flow mode");
        SetPeers<TypeParam> f({{"k0", true}, {"k1", false}, {"k2", true}, {"k3", false}});
        ASSERT_NE(f.mirror, nullptr);
        f.extraOnB({"x"});
        f.heard->keys.clear();
        auto counter = Qor::newCounted<Counter<T>>();
        listenTo(*counter, f.mirror);
        f.sa->flagIs(SA::flowOutModeBit, flowOutMode);
        f.resyncFrom(S::id);
        adapterKnobs(*f.sa).flowOutPaused = true;
        for (int i = 0; i < 64 && f.tap.count(f.begin()) == 0; ++i) f.tap.round();
        ASSERT_EQ(f.tap.count(f.begin()), 1u);
        ASSERT_TRUE(f.sa->flowOut()->hasBookmark());
        adapterKnobs(*f.sa).flowOutPaused = false;

        Qor::String8 const text(textOf(40000).c_str());
        Text::textIs(*f.e, text);
        f.tap.carry();
        std::string const chunk = "rec " + std::to_string(Text::textId);
        EXPECT_EQ(f.tap.count(chunk), flowOutMode ? 1u : 0u) << "the first chunk at once";
        EXPECT_EQ(f.p.b.stats().errors, 0u);
        f.tap.drain(f.sa);
        EXPECT_TRUE(sameText(Text::text(*f.mirror), text));
        EXPECT_EQ(counter->heard[Text::textId], 1u);
        EXPECT_EQ(S::members(*f.mirror), S::members(*f.e));
        EXPECT_EQ(f.heard->keys, Keys{"x"});
        EXPECT_EQ(f.tap.count(f.end()), 1u);
        EXPECT_EQ(f.tap.count(chunk), 3u);
        counter->notifierIs(nullptr);
        f.checkQuietB();
    }
}

// B's own changes while A's rewrite stands open travel to A as any change:
// a member B adds after the begin survives the end, one B removes stays
// removed, and both sides end with the same set.
TYPED_TEST(KeyedSetEndToEnd, PeersOwnChangesDuringARewriteReachAAndSurviveTheEnd) {
    using T = typename TypeParam::Entity;
    using S = SetOf<T>;
    SetPeers<TypeParam> f({{"k0", true}, {"k1", false}, {"k2", true}, {"k3", false}});
    ASSERT_NE(f.mirror, nullptr);
    f.extraOnB({"x"});
    f.resyncFrom(S::id);
    adapterKnobs(*f.sa).flowOutPaused = true;
    for (int i = 0; i < 64 && f.tap.count(f.begin()) == 0; ++i) f.tap.round();
    ASSERT_EQ(f.tap.count(f.end()), 0u);
    S::put(*f.mirror, "z", false);
    S::del(*f.mirror, "k3");
    // B's records go to A the ordinary way.
    Bytes const fromB = f.p.b.out()->take();
    EXPECT_EQ(describeAll(Qor::testing::decodeFrames(fromB), S::id), (Keys{"+z=0", "-k3"}));
    f.p.a.receive(fromB);
    f.p.a.pump();
    EXPECT_EQ(S::members(*f.e).count("z"), 1u);
    EXPECT_EQ(S::members(*f.e).count("k3"), 0u);
    adapterKnobs(*f.sa).flowOutPaused = false;
    f.tap.drain(f.sa);
    EXPECT_EQ(S::members(*f.mirror), S::members(*f.e));
    EXPECT_EQ(S::members(*f.mirror),
              (Members{{"k0", true}, {"k1", false}, {"k2", true}, {"z", false}}));
    f.checkQuietB();
    EXPECT_EQ(f.p.a.stats().errors, 0u);
}

}  // namespace
