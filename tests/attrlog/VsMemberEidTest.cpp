// A peer's member add names the eid that the member's adapter is to take
// here.  One that no adapter may take (the null eid, the VS's own, another
// adapter's) refuses the record whole: no member is created and nothing is
// left on the stream, so that the member's later removal cannot leave an
// adapter behind.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

// B's side of the stream, with a VS and a cluster mounted by hand under fixed
// eids, as the peer would have announced them.
struct Receiver {
    Ptr<VS> vs = Qor::newCounted<VS>(Qor::Name("vs"));
    Ptr<Cluster> other = make<Cluster>("other");
    AttrLogSide b{Qor::String8("B")};
    EntityId const vsEid{3, 0};
    EntityId const otherEid{5, 0};

    Receiver() {
        b.onErrorIs(AttrLogSide::OnError::keepGoing);
        vs->qorNboAttrLogSaIs(0, 1, b.out(), nullptr)->doEntityIdIs(vsEid, b.demuxer(), true);
        other->qorNboAttrLogSaIs(0, 1, b.out(), nullptr)->doEntityIdIs(otherEid, b.demuxer(), true);
    }
    void add(AttributeId id, char const* name, unsigned int type, EntityId eid) {
        b.receive(Qor::testing::recordFrame(Header(vsEid, id, 1, 0, 151, 0),
                                            [=](Ptr<Qor::NboAttrLog::Out> const& o) {
                                                o << Qor::String8(name) << type << eid;
                                            }));
        b.pump();
    }
    void del(AttributeId id, char const* name) {
        b.receive(Qor::testing::recordFrame(
            Header(vsEid, -id, 1, 0),
            [=](Ptr<Qor::NboAttrLog::Out> const& o) { o << Qor::String8(name); }));
        b.pump();
    }
};

TEST(VsMemberEid, AnEidNoAdapterMayTakeRefusesTheMemberAdd) {
    struct Case {
        char const* what;
        EntityId eid;
    };
    for (Case const& c : {Case{"the null eid", EntityId(0, 0)}, Case{"the VS's own", EntityId(3, 0)},
                          Case{"another adapter's", EntityId(5, 0)}}) {
        SCOPED_TRACE(c.what);
        Receiver r;
        std::size_t const adapters = r.b.demuxer()->reactorCount();
        r.add(258, "c1", clusterType, c.eid);
        EXPECT_EQ(r.b.stats().errors, 1u);
        EXPECT_FALSE(r.vs->cluster(Qor::Name("c1")));
        EXPECT_EQ(r.b.demuxer()->reactor(EntityId(3, 0))->qorNotifierEntity(), r.vs.ptr());
        EXPECT_EQ(r.b.demuxer()->reactor(EntityId(5, 0))->qorNotifierEntity(), r.other.ptr());
        r.del(258, "c1");
        EXPECT_EQ(r.b.demuxer()->reactorCount(), adapters) << "an adapter outlived its member";

        // A free eid is taken, and given back with the member.
        r.add(258, "c1", clusterType, EntityId(7, 0x7ff00000u));
        ASSERT_TRUE(r.vs->cluster(Qor::Name("c1")));
        EXPECT_EQ(r.b.demuxer()->reactor(EntityId(7, 0x7ff00000u))->qorNotifierEntity(),
                  r.vs->cluster(Qor::Name("c1")).ptr());
        r.del(258, "c1");
        EXPECT_EQ(r.b.demuxer()->reactorCount(), adapters);
        EXPECT_EQ(r.b.stats().errors, 1u);
    }
}

}  // namespace
