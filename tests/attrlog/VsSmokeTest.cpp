// A VS with members in its collections, mirrored from A to B and back.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

template <class L>
struct VsSmoke : ::testing::Test {};
using Links = ::testing::Types<Qor::testing::MemoryLink, Qor::testing::SocketLink>;
TYPED_TEST_SUITE(VsSmoke, Links);

TYPED_TEST(VsSmoke, MembersTravelBothWays) {
    Peers<TypeParam> p;
    Ptr<VS> vs = Qor::newCounted<VS>(Qor::Name("vs"));
    vs->clusterIs(Qor::Name("c1"), clusterType)->dvsIs(Qor::String8("dvs-1"));
    vs->vxlanSegmentIs(Qor::Name("s1"), vxlanSegmentType)->vniIs(Vxlan::VniOrNone(5001));
    auto sa = p.mount(vs);
    ASSERT_TRUE(sa);
    VS* b = p.template mirror<VS>();
    ASSERT_NE(b, nullptr);
    p.link.settle();
    ASSERT_TRUE(b->cluster(Qor::Name("c1")));
    EXPECT_EQ(b->cluster(Qor::Name("c1"))->dvs(), Qor::String8("dvs-1"));
    ASSERT_TRUE(b->vxlanSegment(Qor::Name("s1")));
    EXPECT_EQ(b->vxlanSegment(Qor::Name("s1"))->vni(), Vxlan::VniOrNone(5001));

    vs->clusterIs(Qor::Name("c2"), clusterType)->datacenterIs(Qor::String8("dc"));
    vs->vxlanSegmentDel(Qor::Name("s1"));
    p.link.settle();
    ASSERT_TRUE(b->cluster(Qor::Name("c2")));
    EXPECT_EQ(b->cluster(Qor::Name("c2"))->datacenter(), Qor::String8("dc"));
    EXPECT_FALSE(b->vxlanSegment(Qor::Name("s1")));

    // B's change comes back to A.
    b->networkScopeIs(Qor::Name("n1"), networkScopeType)->dataCenterIs(Qor::String8("x"));
    p.link.settle();
    ASSERT_TRUE(vs->networkScope(Qor::Name("n1")));
    EXPECT_EQ(vs->networkScope(Qor::Name("n1"))->dataCenter(), Qor::String8("x"));
    b->clusterDel(Qor::Name("c1"));
    p.link.settle();
    EXPECT_FALSE(vs->cluster(Qor::Name("c1")));
    EXPECT_FALSE(p.link.owed().owed());

    // Removed members leave no adapters behind on either side.
    std::size_t const aBefore = p.a.demuxer()->reactorCount();
    std::size_t const bBefore = p.b.demuxer()->reactorCount();
    for (int i = 0; i < 200; ++i) {
        vs->vniRangeIs(Qor::Name("r"), vniRangeType);
        p.link.settle();
        vs->vniRangeDel(Qor::Name("r"));
        p.link.settle();
    }
    EXPECT_EQ(p.a.demuxer()->reactorCount(), aBefore);
    EXPECT_EQ(p.b.demuxer()->reactorCount(), bBefore);
    vs->isNondestructingIs(false);
    b->isNondestructingIs(false);
}

}  // namespace
