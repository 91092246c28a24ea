// A side's limits on what a peer makes it keep: entities created from
// announcements and the partial inbound texts held at once.  Past a limit a
// record is refused, counted, and nothing of it applied; the stream goes on.

#include <gtest/gtest.h>

#include <string>

#include "InboundFixture.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Limits = Qor::NboAttrLog::Demuxer::Limits;
using SA = Qor::StreamAdapter;

bool mentions(std::vector<Qor::String8> const& errors, char const* what) {
    for (auto const& e : errors)
        if (std::string(e.str()).find(what) != std::string::npos) return true;
    return false;
}

// One chunk of a text as a peer would send it, with its own word for the
// rest of the text.
Bytes chunk(EntityId eid, AttributeId aid, std::uint32_t offset, std::string const& bytes,
            std::uint32_t remaining) {
    return Qor::testing::recordFrame(Header(eid, aid, 1, 0), [&](auto const& o) {
        o->qorPutVarint(offset);
        o->qorPutVarint(bytes.size());
        o->qorPutVarint(remaining);
        o->qorPutBytes(reinterpret_cast<std::uint8_t const*>(bytes.data()), bytes.size());
    });
}

TEST(Limits, AnnouncementsPastTheEntityLimitCreateNothingAndTheStreamGoesOn) {
    Peers<MemoryLink> p;
    p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
    Limits limits;
    limits.entitiesFromLog = 2;
    p.b.demuxer()->limitsIs(limits);
    auto const s0 = make<SessionStatus>("s0");
    auto const c1 = make<Cluster>("c1");
    auto const s2 = make<SessionStatus>("s2");
    p.mount(s0);
    p.mount(c1);
    p.mount(s2);

    ASSERT_EQ(p.b.created().size(), 2u);
    EXPECT_EQ(p.b.created()[1]->name(), Qor::Name("c1"));
    EXPECT_EQ(p.b.demuxer()->reactorCount(), 2u);
    EXPECT_EQ(p.b.demuxer()->entitiesFromLog(), 2u);
    EXPECT_EQ(p.b.demuxer()->refusals().entitiesFromLog, 1u);
    EXPECT_EQ(p.b.stats().errors, 1u);
    EXPECT_TRUE(mentions(p.b.errors(), "entities from the log"));

    // The admitted entities still hear A; the refused one's records find no
    // adapter and are counted as such.
    unsigned const unknownBefore = p.b.stats().unknownEids;
    s0->sessionStateIs(stateConnected);
    s2->sessionStateIs(stateConnected);
    p.link.settle();
    EXPECT_EQ(p.mirror<SessionStatus>(0)->sessionState(), stateConnected);
    EXPECT_GT(p.b.stats().unknownEids, unknownBefore);
    EXPECT_EQ(p.b.stats().errors, 1u);
    s0->isNondestructingIs(false);
    c1->isNondestructingIs(false);
    s2->isNondestructingIs(false);
}

// A's text in chunks: one too long for B's limit is refused at its first chunk
// (its later chunks then find no text to continue), and texts that fit arrive,
// one after the other, each releasing what it held.
TEST(Limits, TextPastThePartialTextLimitIsNotAppliedAndLaterTextsArrive) {
    Peers<MemoryLink> p;
    p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
    Limits limits;
    limits.partialTextBytes = 1000;
    p.b.demuxer()->limitsIs(limits);
    p.a.out()->chunkSizeIs(300);
    auto const w = make<WebServiceStatus>("w");
    p.mount(w);
    auto* mirror = p.mirror<WebServiceStatus>();
    ASSERT_TRUE(mirror);

    w->lastErrorCodeIs(Qor::String8(textOf(2000).c_str()));
    p.link.settle();
    EXPECT_TRUE(mirror->lastErrorCode().empty());
    EXPECT_EQ(p.b.demuxer()->refusals().partialText, 1u);
    EXPECT_TRUE(mentions(p.b.errors(), "partial texts"));
    EXPECT_EQ(p.b.demuxer()->partialTextBytes(), 0u);

    unsigned const errors = p.b.stats().errors;
    for (int k : {900, 1000, 1000}) {
        SCOPED_TRACE(k);
        std::string bytes = textOf(std::size_t(k));
        bytes.replace(0, 4, std::to_string(k));
        Qor::String8 const text(bytes.c_str());
        w->lastErrorCodeIs(text);
        p.link.settle();
        EXPECT_TRUE(mirror->lastErrorCode() == text);
        EXPECT_EQ(p.b.demuxer()->partialTextBytes(), 0u);
    }
    EXPECT_EQ(p.b.stats().errors, errors);
    EXPECT_EQ(p.b.demuxer()->refusals().partialText, 1u);
    w->isNondestructingIs(false);
    mirror->isNondestructingIs(false);
}

// The limit is the stream's, across its entities: what one entity's partial
// text holds is not free for another until it completes or is aborted.
TEST(Limits, PartialTextsOfAllEntitiesShareTheStreamsLimit) {
    Peers<MemoryLink> p;
    p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
    Limits limits;
    limits.partialTextBytes = 1000;
    p.b.demuxer()->limitsIs(limits);
    auto const w1 = make<WebServiceStatus>("w1");
    auto const w2 = make<WebServiceStatus>("w2");
    EntityId const e1 = p.mount(w1)->entityId();
    EntityId const e2 = p.mount(w2)->entityId();
    auto* m1 = p.mirror<WebServiceStatus>(0);
    auto* m2 = p.mirror<WebServiceStatus>(1);
    ASSERT_TRUE(m1 && m2);
    Ptr<Qor::NboAttrLog::Demuxer> const d = p.b.demuxer();
    auto deliver = [&p](Bytes const& f) {
        p.b.receive(f);
        p.b.pump();
    };
    std::string const a(600, 'a');
    std::string const b(600, 'b');

    // w1's text starts in the inbound state that its begin marker made.
    deliver(Qor::testing::markerFrame(e1, 268, SA::attrTransactionBegin, 0));
    deliver(chunk(e1, 268, 0, a.substr(0, 300), 300));
    EXPECT_EQ(d->partialTextBytes(), 600u);
    deliver(chunk(e2, 268, 0, b.substr(0, 300), 300));
    EXPECT_EQ(d->refusals().partialText, 1u);
    EXPECT_FALSE(d->flowIn(e2)) << "nothing kept of the refused chunk";
    deliver(chunk(e1, 268, 300, a.substr(300), 0));
    EXPECT_TRUE(m1->lastErrorCode() == Qor::String8(a.c_str()));
    EXPECT_EQ(d->partialTextBytes(), 0u);

    // w2 from its start fits now; an abort frees what it held.
    deliver(chunk(e2, 268, 0, b.substr(0, 300), 300));
    EXPECT_EQ(d->partialTextBytes(), 600u);
    deliver(Qor::testing::markerFrame(e2, 268, SA::attrTransactionAbort, 0));
    EXPECT_EQ(d->partialTextBytes(), 0u);
    EXPECT_TRUE(m2->lastErrorCode().empty());

    // The default limits refuse a remainder of nearly 2 GiB.
    d->limitsIs(Limits{});
    deliver(chunk(e1, 268, 0, "ab", 0x7FFFFF00u));
    EXPECT_EQ(d->refusals().partialText, 2u);
    EXPECT_EQ(d->partialTextBytes(), 0u);
    EXPECT_EQ(p.b.stats().errors, 2u);
    EXPECT_TRUE(m1->lastErrorCode() == Qor::String8(a.c_str()));
    w1->isNondestructingIs(false);
    w2->isNondestructingIs(false);
}

}  // namespace
