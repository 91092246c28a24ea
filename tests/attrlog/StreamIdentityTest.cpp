// Who an eid names on a stream: a binding or announcement under an eid that
// an adapter holds displaces nothing; a re-announcement reaches the entity
// already there; an adapter that leaves takes its half-received text along;
// one adapter's failing flow leaves the others' flows running.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::NboAttrLog::PeerRole;
using Qor::testing::adapterKnobs;

Bytes announcementOf(char const* type, char const* name, int recordType, EntityId eid) {
    std::vector<char const*> chain{type};
    return Qor::testing::recordFrame(Header(EntityId(1, 0), 136, 1, 0),
                                     announcement(chain, name, recordType, eid));
}

std::size_t announcementsIn(std::vector<Frame> const& frames) {
    std::size_t n = 0;
    for (Frame const& f : frames)
        if (f.header.entityId() == EntityId(1, 0) && f.header.attributeId == 136) ++n;
    return n;
}

// An announcement under an eid that an adapter on the receiving side holds
// creates nothing: the entity B created from that eid's announcement (type and
// name) is a re-announcement, which drops the eid's partial text; any other,
// B's own entity among them even when type and name match, is refused and
// counted, and the holder stays bound with its partial text.
TEST(StreamIdentity, AnnouncementUnderAHeldEidReachesTheSameEntityOrIsRefused) {
    char const* const inUse = "in use by another entity";
    char const* const handedOut = "this side handed out";
    struct Row {
        char const* what;
        char const* type;
        char const* name;
        // Whose eid: A's entity's (B's copy holds it), B's own entity's, or
        // A's entity's with B's own adapter bound there once the copy's left.
        enum { copy, own, rebound } eid;
        char const* refusal;  // the end of the refusal's text; none: accepted
    };
    std::vector<Row> const rows{
        {"the same entity again", "RuzizuVE::WebServiceStatus", "w", Row::copy, nullptr},
        {"another name", "RuzizuVE::WebServiceStatus", "w2", Row::copy, inUse},
        {"another type (a derived one)", "RuzizuVE::SoapStatus", "w", Row::copy, inUse},
        {"B's own entity's eid", "RuzizuVE::WebServiceStatus", "intruder", Row::own, handedOut},
        {"B's own entity, type and name alike", "RuzizuVE::SessionStatus", "mine", Row::own,
         handedOut},
        {"B's own Cluster, type and name alike", "RuzizuVE::Cluster", "cl", Row::own, handedOut},
        {"B's own entity now under A's eid", "RuzizuVE::SessionStatus", "mine", Row::rebound,
         handedOut},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        bool const accepted = r.refusal == nullptr;
        Peers<MemoryLink> p;
        auto const w = make<WebServiceStatus>("w");
        Ptr<Sa> const sent = p.mount(w);
        auto const mine = make<SessionStatus>("mine");
        auto const cl = make<Cluster>("cl");
        Ptr<Sa> const ownSession = p.b.mount(mine, false);
        Ptr<Sa> const ownCluster = p.b.mount(cl, false);
        Ptr<Sa> const own = std::string(r.type) == "RuzizuVE::Cluster" ? ownCluster : ownSession;
        ASSERT_EQ(p.b.created().size(), 1u);
        if (r.eid == Row::rebound) {
            ASSERT_TRUE(p.b.created()[0]->qorNboAttrLogSaDel(p.b.out()));
            own->doEntityIdIs(sent->entityId(), p.b.demuxer(), true);
        }
        EntityId const eid = r.eid == Row::own ? own->entityId() : sent->entityId();
        Ptr<Sa> const holder = p.b.demuxer()->reactor(eid);
        ASSERT_TRUE(holder);
        p.b.demuxer()->flowInIs(eid);  // a partial text under the eid
        p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
        p.b.receive(announcementOf(r.type, r.name, -1, eid));
        p.b.pump();
        EXPECT_EQ(p.b.created().size(), 1u) << "nothing created";
        EXPECT_EQ(p.b.demuxer()->reactor(eid), holder);
        EXPECT_EQ(bool(p.b.demuxer()->flowIn(eid)), !accepted)
            << "the partial text stays unless re-announced";
        EXPECT_EQ(p.b.stats().reannouncements, accepted ? 1u : 0u);
        EXPECT_EQ(p.b.stats().errors, accepted ? 0u : 1u);
        if (!accepted && !p.b.errors().empty()) {
            EXPECT_EQ(p.b.errors().back(),
                      std::string("attribute-log record: announcement under an entity id ") +
                          r.refusal);
        }
        w->isNondestructingIs(false);
    }
}

// A binding under a held eid is refused and changes nothing; the adapter
// that holds it keeps it, and the refused one keeps its own binding.
TEST(StreamIdentity, BindingUnderAHeldEidIsRefused) {
    AttrLogSide side;
    auto const x = make<SessionStatus>("x");
    auto const y = make<SessionStatus>("y");
    Ptr<Sa> const sx = side.mount(x, false);
    Ptr<Sa> const sy = side.mount(y, false);
    EntityId const ex = sx->entityId(), ey = sy->entityId();
    try {
        sy->doEntityIdIs(ex, side.demuxer(), true);
        ADD_FAILURE() << "no refusal";
    } catch (Qor::AttrLogRecordException const& e) {
        EXPECT_STREQ(e.what(),
                     "attribute-log record: entity id held by another adapter on the stream");
    }
    EXPECT_EQ(side.demuxer()->reactor(ex), sx);
    EXPECT_EQ(side.demuxer()->reactor(ey), sy);
    EXPECT_EQ(sy->entityId(), ey);
    EXPECT_THROW(side.demuxer()->reactorIs(ex, sy), Qor::AttrLogRecordException);
    EXPECT_EQ(side.demuxer()->reactor(ex), sx);
}

// The two replacements of the hooks take the old adapter off first, so the
// new one binds under the same eid: a foreign-class adapter replaced by the
// creation hook, and an entity re-created under the eid its predecessor held
// (a member re-typed from the log).
TEST(StreamIdentity, ReplacementsTakeTheOldAdapterOffAndRebindItsEid) {
    using Bits = Qor::PtrInterface::NotifieeConst::Qor_BitSet;
    {
        SCOPED_TRACE("foreign adapter");
        AttrLogSide side;
        auto const soap = make<SoapStatus>("soap");
        auto const foreign = Qor::newCounted<WebServiceStatus::QorNboAttrLogSa>(
            Bits(0), Ptr<WebServiceStatus>(soap), 1, side.out(), nullptr);
        foreign->hasNotificationActiveIs(true);
        foreign->doEntityIdIs(EntityId(41, 7), side.demuxer(), true);
        Ptr<Sa> const own = soap->qorNboAttrLogSaIs(0, 1, side.out(), nullptr);
        ASSERT_NE(own, foreign);
        EXPECT_NO_THROW(own->doEntityIdIs(EntityId(41, 7), side.demuxer(), true));
        EXPECT_EQ(side.demuxer()->reactor(EntityId(41, 7)), own);
    }
    {
        SCOPED_TRACE("re-created entity");
        Peers<MemoryLink> p;
        auto const w = make<VxlanSegment>("seg");
        p.mount(w);
        Ptr<Qor::Entity> const old = p.b.created().at(0);
        EntityId const eid = old->qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const>(p.b.out()))
                                 ->entityId();
        EXPECT_TRUE(old->qorNboAttrLogSaDel(p.b.out()));
        auto const fresh = Qor::newCounted<VxlanSegment>(Qor::Name("seg"), vniRangeType);
        Ptr<Sa> const sa = fresh->qorNboAttrLogSaIs(0, 1, p.b.out(), nullptr);
        EXPECT_NO_THROW(sa->doEntityIdIs(eid, p.b.demuxer(), true));
        EXPECT_EQ(p.b.demuxer()->reactor(eid), sa);
        w->networkScopeIs(Qor::String8("scope"));
        p.link.settle();
        EXPECT_EQ(fresh->networkScope(), Qor::String8("scope"));
        EXPECT_EQ(p.b.stats().errors, 0u);
        w->isNondestructingIs(false);
    }
}

// Mounting twice announces once; a peer that announces one eid over and over
// leaves one entity.
TEST(StreamIdentity, ReannouncementsLeaveOneEntity) {
    Peers<MemoryLink> p;
    auto const c = make<Cluster>("cl-a");
    Ptr<Sa> const first = p.a.mount(c);
    EXPECT_EQ(announcementsIn(takeFrames(p.a)), 1u);
    Ptr<Sa> const second = p.a.mount(c);
    EXPECT_EQ(second, first);
    EXPECT_EQ(announcementsIn(takeFrames(p.a)), 0u) << "mounted already: not announced again";

    // The announcement of c, as A writes it, sent 100,000 times.
    first->doSerializeOrphan();
    Bytes const once = p.a.out()->take();
    ASSERT_EQ(Qor::testing::decodeFrames(once).size(), 1u);
    Bytes batch;
    for (int i = 0; i < 1000; ++i) batch.insert(batch.end(), once.begin(), once.end());
    for (int round = 0; round < 100; ++round) {
        p.b.receive(batch);
        p.b.pump();
    }
    EXPECT_EQ(p.b.created().size(), 1u);
    EXPECT_EQ(p.b.stats().reannouncements, 99999u);
    EXPECT_EQ(p.b.demuxer()->reactorCount(), 1u);
    c->revisionIs(9u);
    p.link.settle();
    EXPECT_EQ(dynamic_cast<Cluster&>(*p.b.created()[0]).revision(), 9u);
    EXPECT_EQ(p.b.stats().errors, 0u);
    c->isNondestructingIs(false);
}

// A peer that starts afresh under the eids of the last one (a new process
// after a reconnect) sends its first chunks from offset 0.  Whether B dropped
// its copies meanwhile or keeps them, no half-received text of the old peer
// stands in the way: both attributes arrive.
TEST(StreamIdentity, NewPeerUnderTheOldEidsIsNotHeldUpByTheOldPartialText) {
    for (bool const keepCopies : {false, true}) {
        SCOPED_TRACE(keepCopies ? "B keeps its copy" : "B drops its copy's adapter");
        AttrLogSide b{Qor::String8("B")};
        b.onErrorIs(AttrLogSide::OnError::keepGoing);
        EntityId eid;
        {
            AttrLogSide a1{Qor::String8("A1")};
            MemoryLink link(a1, b);
            auto const w = make<WebServiceStatus>("w");
            Ptr<Sa> const sa = a1.mount(w);
            link.settle();
            sa->flagIs(SA::flowOutModeBit, true);
            w->lastMsgSentIs(Qor::String8(textOf(3 * 32768).c_str()));  // one chunk goes at once
            link.transfer();
            b.pump();
            ASSERT_EQ(b.demuxer()->flowInCount(), 1u) << "B holds a partial text";
            eid = sa->entityId();
            w->isNondestructingIs(false);
            a1.demuxer()->reactorDelAll();
        }
        ASSERT_EQ(b.created().size(), 1u);
        if (!keepCopies) {
            EXPECT_TRUE(b.created()[0]->qorNboAttrLogSaDel(b.out()));
            EXPECT_EQ(b.demuxer()->flowInCount(), 0u);
        }
        AttrLogSide a2{Qor::String8("A2")};
        MemoryLink link(a2, b);
        auto const w = make<WebServiceStatus>("w");
        Ptr<Sa> const sa = a2.mount(w, false);
        sa->doEntityIdIs(eid, a2.demuxer(), true);
        sa->doSerializeOrphan();
        link.settle();
        w->lastMsgSentIs(Qor::String8("m2"));
        w->lastErrorCodeIs(Qor::String8("e2"));
        link.settle();
        auto* const copy = dynamic_cast<WebServiceStatus*>(b.created().back().ptr());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(b.created().size(), keepCopies ? 1u : 2u);
        EXPECT_TRUE(sameText(copy->lastMsgSent(), Qor::String8("m2")));
        EXPECT_TRUE(sameText(copy->lastErrorCode(), Qor::String8("e2")));
        EXPECT_EQ(b.stats().errors, 0u) << (b.errors().empty() ? "" : b.errors()[0].c_str());
        w->isNondestructingIs(false);
        for (auto const& e : b.created()) e->isNondestructingIs(false);
    }
}

// An adapter whose flow raises on every round (announced on a read-only
// stream) leaves the flows of the adapters after it running; the caller
// still hears of the failure.
TEST(StreamIdentity, OneAdaptersFailingFlowLeavesTheOthersRunning) {
    AttrLogSide side;
    auto const refused = make<SessionStatus>("refused");
    auto const other = make<Cluster>("other");
    Ptr<Sa> const ro = side.mount(refused, true, SA::readOnlyOutboundBit);
    Ptr<Sa> const rw = side.mount(other);
    ASSERT_LT(ro->entityId().value(), rw->entityId().value()) << "the failing one runs first";
    side.out()->take();
    unsigned int failures = 0;
    for (int round = 0; round < 8; ++round) {
        try {
            side.runFlows();
        } catch (Qor::ReadOnlyException const& e) {
            EXPECT_EQ(e.text(), "write refused on read-only stream: isNondestructing");
            ++failures;
        }
    }
    EXPECT_EQ(failures, 8u);
    std::size_t records = 0;
    for (Frame const& f : takeFrames(side))
        if (f.header.entityId() == rw->entityId()) ++records;
    EXPECT_EQ(records, 6u) << "every record of the second adapter's full state";
    EXPECT_FALSE(rw->flowOut());
    EXPECT_TRUE(ro->flowOut());
}

}  // namespace
