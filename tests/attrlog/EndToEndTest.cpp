// Two peers, each entity type but VS: A announces,
// B creates the entity; every scalar and text attribute changed on A is
// applied on B once, B's other observers hear it once, and nothing comes
// back; over memory and over a socketpair whose frames arrive split (and
// read a byte at a time, each byte pumped).

#include <gtest/gtest.h>

#include <optional>

#include "AttrLogTestSupport.h"
#include "FlowTestSupport.h"
#include "SchemaTypeLists.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;

template <class T, class L>
struct Case {
    using Entity = T;
    using Link = L;
};

template <class C>
class EndToEnd : public ::testing::Test {};
// Every type but VS over memory and over a socket, then each over a socket
// read a byte at a time.
template <class... Ts>
auto casesOf(schematypes::List<Ts...>)
    -> decltype((schematypes::List<>{} + ... +
                 schematypes::List<Case<Ts, MemoryLink>, Case<Ts, SocketLink>>{}) +
                schematypes::List<Case<Ts, ByteSocketLink>...>{});
using Cases = schematypes::AsTypes<decltype(casesOf(
    schematypes::Without<schematypes::Entities, VS>{}))>;
TYPED_TEST_SUITE(EndToEnd, Cases);

TYPED_TEST(EndToEnd, AnnouncedEntityMirrorsEveryAttributeOnceWithoutEcho) {
    using T = typename TypeParam::Entity;
    Peers<typename TypeParam::Link> p;
    Ptr<T> const e = make<T>("entity-1");
    auto const sa = p.mount(e);
    ASSERT_TRUE(sa);

    ASSERT_EQ(p.b.created().size(), 1u);
    T* const mirror = p.template mirror<T>();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->fwkType(), T::_fwkType());
    EXPECT_EQ(mirror->name(), e->name());
    if constexpr (requires(T const& t) { t.type(); }) {
        EXPECT_EQ(mirror->type(), e->type());
    }
    auto const peerSa = p.b.demuxer()->reactor(sa->entityId());
    ASSERT_TRUE(peerSa);
    EXPECT_EQ(peerSa->qorNotifierEntity(), mirror);

    auto counter = Qor::newCounted<Counter<T>>();
    listenTo(*counter, mirror);
    unsigned int const recordsAtA = p.a.stats().records;

    int k = 1;
    for (auto const& row : attributeRows<T>()) {
        SCOPED_TRACE(row.id);
        row.set(*e, k++);
        p.link.settle();
        EXPECT_TRUE(row.same(*e, *mirror));
        EXPECT_EQ(counter->heard[row.id], 1u);
    }
    e->isNondestructingIs(true);
    p.link.settle();
    EXPECT_TRUE(mirror->isNondestructing());
    EXPECT_EQ(counter->heard[6], 1u);
    mirror->isNondestructingIs(false);  // a local change on B goes to A, as any change
    p.link.settle();

    EXPECT_EQ(p.a.stats().records, recordsAtA + 1) << "only B's own change travels back";
    EXPECT_EQ(p.b.stats().errors, 0u);
    EXPECT_EQ(p.a.stats().errors, 0u);
    EXPECT_FALSE(peerSa->flag(SA::applyingBit));
    e->isNondestructingIs(false);
    counter->notifierIs(nullptr);
}

}  // namespace

namespace {

template <class L>
class EndToEndText : public ::testing::Test {};
using Links = ::testing::Types<MemoryLink, SocketLink, ByteSocketLink>;
TYPED_TEST_SUITE(EndToEndText, Links);

// A text of several chunks: the first goes at once, the flow sends the rest,
// and the peer applies the whole text once, at its last chunk.
TYPED_TEST(EndToEndText, LongTextArrivesWholeOnce) {
    Peers<TypeParam> p;
    auto const e = make<Cluster>("c");
    p.mount(e);
    auto* const mirror = p.template mirror<Cluster>();
    ASSERT_NE(mirror, nullptr);
    auto counter = Qor::newCounted<Counter<Cluster>>();
    listenTo(*counter, mirror);
    Qor::String8 const text(textOf(70000).c_str());
    e->datacenterIs(text);
    p.link.settle();
    EXPECT_EQ(mirror->datacenter(), text);
    EXPECT_EQ(counter->heard[387], 1u);
    EXPECT_EQ(p.b.demuxer()->flowInCount(), 0u);
    EXPECT_EQ(p.b.stats().errors, 0u);
    counter->notifierIs(nullptr);
}

// A WebServiceStatus on A, mirrored on B, with an ordinary observer on B's
// copy and a tap on what A sends.
template <class L>
struct TextPeers {
    Peers<L> p;
    Tap<L> tap{p};
    Ptr<WebServiceStatus> e = make<WebServiceStatus>("w");
    Ptr<WebServiceStatus::QorNboAttrLogSa> sa = p.mount(e);
    WebServiceStatus* mirror = p.template mirror<WebServiceStatus>();
    Ptr<Counter<WebServiceStatus>> counter = Qor::newCounted<Counter<WebServiceStatus>>();

    TextPeers() {
        // A refused record is counted, so that a scenario ends and says so.
        p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
        if (!mirror) return;
        listenTo(*counter, mirror);
    }
    ~TextPeers() {
        counter->notifierIs(nullptr);
        e->isNondestructingIs(false);
        if (mirror) mirror->isNondestructingIs(false);
    }
    // In flow-out mode, numSuccessfulMsg (263) deferred, then a flow paused
    // stage by stage until it would resume at `at`; the pause is lifted.
    bool pauseFlowAt(AttributeId at) {
        sa->flagIs(SA::flowOutModeBit, true);
        sa->flagIs(SA::deferBit, true);
        e->numSuccessfulMsgIs(5);
        sa->flagIs(SA::deferBit, false);
        adapterKnobs(*sa).flowOutPaused = true;
        for (int i = 0; i < 16 && sa->qorFlowResumeId() != at; ++i) tap.round();
        adapterKnobs(*sa).flowOutPaused = false;
        return sa->qorFlowResumeId() == at;
    }
    // B's end: no partial left, nothing echoed, no error.
    void checkQuietB() {
        EXPECT_EQ(p.b.demuxer()->flowInCount(), 0u) << "no partial left on B";
        EXPECT_TRUE(takeFrames(p.b).empty()) << "nothing echoed";
        EXPECT_EQ(p.b.stats().errors, 0u);
    }
};

// lastErrorCode (268) of a WebServiceStatus, three chunks, between two
// peers: the first chunk goes at once and flows send the others, across
// paused rounds; B applies the text once, at its last chunk.  A change while
// the text is parked aborts B's partial and sends the current value; another
// text deferred meanwhile waits until the parked one is out.  In flow-out
// mode, once a change has superseded the parked text, no text starts at once
// until the abort has gone: any chunk before it is one B refuses.
TYPED_TEST(EndToEndText, ThreeChunkTextAcrossFlowsChangesAndAnotherText) {
    struct Row {
        char const* what;
        bool flowOutMode;
        // P: a paused round, O: a round with room for one chunk, C: A changes
        // the text to "short", T: then to "third", D: A changes lastFailedMsg
        // (264) while deferred, F: A changes it to a two-chunk text
        std::string steps;
        std::vector<std::string> wire;  // all A sent, the first chunk included
        char const* ends;               // B's lastErrorCode at the end; null: the long text
    };
    std::string const chunk = "rec 268", abort = "abort 268", failedChunk = "rec 264";
    std::vector<Row> const rows{
        {"flows in turn", false, "OO", {chunk, chunk, chunk}, nullptr},
        {"paused rounds between", false, "PPOPO", {chunk, chunk, chunk}, nullptr},
        {"a change while parked", false, "PC", {chunk, abort, chunk}, "short"},
        {"a change after the second chunk", false, "OC", {chunk, chunk, abort, chunk}, "short"},
        {"flow-out mode, paused rounds between", true, "POPO", {chunk, chunk, chunk}, nullptr},
        {"flow-out mode, a change while parked", true, "PC", {chunk, abort, chunk}, "short"},
        {"flow-out mode, a third change before the abort has gone", true, "CT",
         {chunk, abort, chunk}, "third"},
        {"flow-out mode, another text before the abort has gone", true, "CF",
         {chunk, abort, failedChunk, failedChunk, chunk}, "short"},
        {"another text deferred while one is parked", false, "D",
         {chunk, chunk, chunk, failedChunk}, nullptr},
    };
    Qor::String8 const text(textOf(40000).c_str());
    Qor::String8 const longFailed(std::string(20000, 'f').c_str());
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        TextPeers<TypeParam> f;
        auto& [p, tap, e, sa, mirror, counter] = f;
        ASSERT_NE(mirror, nullptr);
        sa->flagIs(SA::flowOutModeBit, r.flowOutMode);

        e->lastErrorCodeIs(text);
        tap.carry();
        EXPECT_EQ(tap.wire, std::vector<std::string>{chunk}) << "the first chunk at once";
        std::optional<Qor::String8> failed;
        for (char const step : r.steps) {
            SCOPED_TRACE(step);
            if (step == 'C') {
                e->lastErrorCodeIs(Qor::String8("short"));
            } else if (step == 'T') {
                e->lastErrorCodeIs(Qor::String8("third"));
            } else if (step == 'D') {
                adapterKnobs(*sa).defer = true;
                e->lastFailedMsgIs(*(failed = Qor::String8("other")));
                adapterKnobs(*sa).defer = false;
            } else if (step == 'F') {
                e->lastFailedMsgIs(*(failed = longFailed));
            } else {
                adapterKnobs(*sa).flowOutPaused = step == 'P';
                if (step == 'O') p.a.out()->capacityIs(40000);
                tap.round();
                adapterKnobs(*sa).flowOutPaused = false;
                p.a.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
            }
            if (!sa->flowOut()) continue;  // the last chunk is out
            EXPECT_EQ(counter->heard[268], 0u) << "nothing applied before the last chunk";
            EXPECT_EQ(p.b.demuxer()->flowInCount(), 1u) << "B holds the partial text";
        }
        tap.drain(sa);
        EXPECT_FALSE(sa->flowOut()) << "nothing left owed";
        EXPECT_EQ(tap.wire, r.wire);
        EXPECT_TRUE(sameText(mirror->lastErrorCode(), r.ends ? Qor::String8(r.ends) : text));
        EXPECT_EQ(counter->heard[268], 1u) << "applied once";
        if (failed) {
            EXPECT_TRUE(sameText(mirror->lastFailedMsg(), *failed));
            EXPECT_EQ(counter->heard[264], 1u);
        }
        f.checkQuietB();
    }
}

// In flow-out mode, a flow paused so that it resumes at lastSuccessfulMsg
// (262) with numSuccessfulMsg (263) still owed; then lastMsgSent (259),
// behind it, and lastErrorCode (268), ahead of it, change to texts of three
// chunks, in either order.  The first to change starts at once and the other
// waits for it.  Waiting at 268 for 259, the flow may not go back: it ends
// its pass, and the next, from 0, finishes 259 and then sends 268.  Both
// arrive, over a tap that shows the order and over the link's settle(),
// which must end with nothing owed.
TYPED_TEST(EndToEndText, TextsChangedBehindAndAheadOfAPausedFlowBothArrive) {
    std::string const behind = "rec 259", ahead = "rec 268", scalar = "rec 263";
    Qor::String8 const sent(textOf(40000).c_str());
    Qor::String8 const error(std::string(40000, 'e').c_str());
    for (bool behindFirst : {true, false}) {
        std::string const first = behindFirst ? behind : ahead;
        std::string const second = behindFirst ? ahead : behind;
        std::vector<std::string> const wire{first,  scalar, first, first,
                                            second, second, second};
        for (bool bySettle : {false, true}) {
            SCOPED_TRACE(std::string(behindFirst ? "259 first" : "268 first") +
                         (bySettle ? ", settle" : ", tap"));
            TextPeers<TypeParam> f;
            auto& [p, tap, e, sa, mirror, counter] = f;
            ASSERT_NE(mirror, nullptr);
            ASSERT_TRUE(f.pauseFlowAt(262));
            ASSERT_TRUE(tap.wire.empty());

            if (behindFirst) e->lastMsgSentIs(sent);
            e->lastErrorCodeIs(error);
            if (!behindFirst) e->lastMsgSentIs(sent);
            if (bySettle) {
                p.link.settle();
            } else {
                tap.drain(sa, 8);
                EXPECT_EQ(tap.wire, wire);
            }
            EXPECT_FALSE(sa->flowOut()) << "nothing left owed";
            EXPECT_TRUE(sameText(mirror->lastMsgSent(), sent));
            EXPECT_TRUE(sameText(mirror->lastErrorCode(), error));
            EXPECT_EQ(mirror->numSuccessfulMsg(), 5u);
            EXPECT_EQ(counter->heard[259], 1u);
            EXPECT_EQ(counter->heard[268], 1u);
            f.checkQuietB();
        }
    }
}

// A change deferred behind a paused flow's resume point, with nothing owed
// ahead of it: the flow, resumed, ends its pass without writing, and the
// next one, from 0, must run in the same step, since a driver (here the
// link's settle()) sees a step that wrote nothing as the end of the work.
TYPED_TEST(EndToEndText, ChangeBehindAResumedFlowGoesOutInTheSameSettle) {
    TextPeers<TypeParam> f;
    auto& [p, tap, e, sa, mirror, counter] = f;
    ASSERT_NE(mirror, nullptr);
    ASSERT_TRUE(f.pauseFlowAt(264));
    ASSERT_EQ(tap.wire, std::vector<std::string>{"rec 263"});

    sa->flagIs(SA::deferBit, true);
    e->lastStateChangeIs(42.5);
    sa->flagIs(SA::deferBit, false);
    Qor::testing::SettleResult const r = p.link.settleAll();
    EXPECT_FALSE(r.owed()) << r.flowsOwed << " flows, " << r.bytesOwed << " bytes owed";
    EXPECT_FALSE(sa->flowOut());
    EXPECT_EQ(mirror->lastStateChange(), 42.5);
    EXPECT_EQ(mirror->numSuccessfulMsg(), 5u);
    f.checkQuietB();
}

// A full-state flow scheduled (doThis()) while a text is parked: the peer's
// partial is aborted, and the new flow sends the whole state, the text
// afresh; B applies it once.  A text changed before the new flow has run
// (in flow-out mode too, where a text may otherwise start at once) waits for
// it, behind the abort.
TYPED_TEST(EndToEndText, FullStateFlowWhileATextIsParkedAbortsThePartialFirst) {
    for (bool flowOutMode : {false, true}) {
        SCOPED_TRACE(flowOutMode ? "flow-out mode" : "flow mode");
        TextPeers<TypeParam> f;
        auto& [p, tap, e, sa, mirror, counter] = f;
        ASSERT_NE(mirror, nullptr);
        sa->flagIs(SA::flowOutModeBit, flowOutMode);
        Qor::String8 const text(textOf(40000).c_str());
        e->lastErrorCodeIs(text);
        tap.carry();
        ASSERT_EQ(p.b.demuxer()->flowInCount(), 1u);
        sa->doThis();
        Qor::String8 const failed(std::string(20000, 'f').c_str());
        e->lastFailedMsgIs(failed);
        tap.drain(sa);
        std::vector<std::string> ofText;
        for (auto const& w : tap.wire)
            if (w.find(" 268") != std::string::npos) ofText.push_back(w);
        EXPECT_EQ(ofText, (std::vector<std::string>{"rec 268", "abort 268", "rec 268", "rec 268",
                                                     "rec 268"}));
        EXPECT_EQ(tap.wire.at(1), "abort 268") << "the abort goes first";
        EXPECT_EQ(tap.count("rec 264"), 2u);
        EXPECT_TRUE(sameText(mirror->lastErrorCode(), text));
        EXPECT_TRUE(sameText(mirror->lastFailedMsg(), failed));
        EXPECT_EQ(counter->heard[268], 1u);
        EXPECT_EQ(counter->heard[264], 1u);
        f.checkQuietB();
    }
}

}  // namespace

namespace {

// A relay: A's entity mirrored on B, and B's copy mounted on a second stream
// towards C.  C creates its own copy; each change on A reaches C once, with
// the same value, and nothing goes back on either link.
template <class T>
class Relay : public ::testing::Test {};
using RelayTypes = schematypes::AsTypes<schematypes::Without<schematypes::Entities, VS>>;
TYPED_TEST_SUITE(Relay, RelayTypes);

TYPED_TEST(Relay, CopyMountedOnASecondStreamPassesEveryChangeOnOnce) {
    using T = TypeParam;
    AttrLogSide a{Qor::String8("A")}, fromA{Qor::String8("B from A")},
        toC{Qor::String8("B to C")}, c{Qor::String8("C")};
    MemoryLink ab{a, fromA}, bc{toC, c};
    auto settle = [&] {
        for (int i = 0; i < 8 && ab.settle() + bc.settle() > 2; ++i) {
        }
    };
    Ptr<T> const e = make<T>("relayed");
    a.mount(e);
    settle();
    ASSERT_EQ(fromA.created().size(), 1u);
    Ptr<Qor::Entity> const atB = fromA.created()[0];
    toC.mount(atB);
    settle();
    ASSERT_EQ(c.created().size(), 1u);
    auto* const atC = dynamic_cast<T*>(c.created()[0].ptr());
    ASSERT_NE(atC, nullptr);
    EXPECT_EQ(atC->name(), e->name());
    auto counter = Qor::newCounted<Counter<T>>();
    listenTo(*counter, atC);

    int k = 1;
    Qor::String8 const longText(textOf(40000).c_str());
    for (auto const& row : attributeRows<T>()) {
        SCOPED_TRACE(row.id);
        row.set(*e, k++);
        settle();
        EXPECT_TRUE(row.same(*e, *atC));
        EXPECT_EQ(counter->heard[row.id], 1u);
        if (!row.setText) continue;
        row.setText(*e, longText);  // several chunks on each link
        settle();
        EXPECT_TRUE(row.same(*e, *atC));
        EXPECT_EQ(counter->heard[row.id], 2u);
    }
    if constexpr (requires { SetOf<T>::id; }) {
        using S = SetOf<T>;
        S::put(*e, "k1", true);
        S::put(*e, "k2", false);
        settle();
        S::del(*e, "k1");
        settle();
        EXPECT_EQ(S::members(*atC), S::members(*e));
    }
    for (AttrLogSide const* s : {&a, &fromA, &toC, &c}) EXPECT_EQ(s->stats().errors, 0u);
    EXPECT_EQ(a.stats().records, 0u) << "nothing back to A";
    EXPECT_EQ(toC.stats().records, 0u) << "nothing back to B";
    counter->notifierIs(nullptr);
}

}  // namespace
