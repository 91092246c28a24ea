// A VS with members in its collections, mirrored from A to B and back.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

// The fixture holds nothing: each test builds its own Peers from TypeParam, so no state carries
// over between tests or link kinds.
template <class L>
struct VsSmoke : ::testing::Test {};
using Links = ::testing::Types<Qor::testing::MemoryLink, Qor::testing::SocketLink>;
// Every TYPED_TEST below runs twice, once over the in-memory link and once over the socket link.
TYPED_TEST_SUITE(VsSmoke, Links);

TYPED_TEST(VsSmoke, MembersTravelBothWays) {
    Peers<TypeParam> p;
    Ptr<VS> vs = Qor::newCounted<VS>(Qor::Name("vs"));
    // Both members exist before the mount, so B has to learn of them from the state written for a
    // newly mounted VS, not from a change notification.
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

    // From here on the VS is mounted, so an addition and a removal in different collections have
    // to travel as changes, within one settle.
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
    // B removes a member that A created, so removal does not depend on which side made the member.
    b->clusterDel(Qor::Name("c1"));
    p.link.settle();
    EXPECT_FALSE(vs->cluster(Qor::Name("c1")));
    EXPECT_FALSE(p.link.owed().owed());

    // Removed members leave no adapters behind on either side.
    std::size_t const aBefore = p.a.demuxer()->reactorCount();
    // The baselines are taken after settling, with c2 and n1 still present; only adapters left
    // over from the loop can shift the counts.
    std::size_t const bBefore = p.b.demuxer()->reactorCount();
    for (int i = 0; i < 200; ++i) {
        vs->vniRangeIs(Qor::Name("r"), vniRangeType);
        // Settling between the addition and the removal lets B create the member in each round.
        // Without it the two changes could merge under the name's one dirty entry, and the loop
        // would test nothing. One adapter left per round would raise a count by 200.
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

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

// A's VS mirrored on B, and B's copy mounted towards C: a member that B
// creates from A's record reaches C with an adapter whose eid B's stream
// towards C handed out, not the eid A sent, which belongs to the other
// stream.
TEST(VsRelay, MembersReachAThirdPeerUnderEidsOfTheirOwnStream) {
    using Qor::testing::AttrLogSide;
    using Qor::testing::MemoryLink;
    // fromA and toC are both B's ends, one per stream, and each has its own demuxer and output.
    AttrLogSide a{Qor::String8("A")}, fromA{Qor::String8("B from A")},
        toC{Qor::String8("B to C")}, c{Qor::String8("C")};
    MemoryLink ab{a, fromA}, bc{toC, c};
    auto settle = [&] {
        // ab goes first so that what B takes from A can move on over bc in the same pass. The
        // limit of 8 passes ends the loop even if the two sides keep answering each other.
        for (int i = 0; i < 8 && ab.settle() + bc.settle() > 2; ++i) {
        }
    };
    Ptr<VS> const vs = Qor::newCounted<VS>(Qor::Name("relayed"));
    a.mount(vs);
    settle();
    ASSERT_EQ(fromA.created().size(), 1u);
    Ptr<Qor::Entity> const atB = fromA.created()[0];
    // The same entity is mounted again, not a copy, so B's VS then has an adapter on each stream.
    toC.mount(atB);
    settle();
    ASSERT_EQ(c.created().size(), 1u);
    auto* const atC = dynamic_cast<VS*>(c.created()[0].ptr());
    ASSERT_NE(atC, nullptr);

    vs->vniRangeIs(Qor::Name("r1"), vniRangeType)->beginIs(10);
    settle();
    ASSERT_TRUE(atC->vniRange(Qor::Name("r1")));
    EXPECT_EQ(atC->vniRange(Qor::Name("r1"))->begin(), 10u);

    auto* const b = dynamic_cast<VS*>(atB.ptr());
    // The lookup is by output stream: one member object yields a different adapter for fromA and
    // for toC.
    Ptr<Qor::Entity::QorNboAttrLogSa> const fromASa = b->vniRange(Qor::Name("r1"))->qorNboAttrLogSa(
        Ptr<Qor::NboAttrLog::Out const>(fromA.out()));
    Ptr<Qor::Entity::QorNboAttrLogSa> const toCSa = b->vniRange(Qor::Name("r1"))->qorNboAttrLogSa(
        Ptr<Qor::NboAttrLog::Out const>(toC.out()));
    ASSERT_TRUE(fromASa && toCSa);
    EXPECT_NE(fromASa.ptr(), toCSa.ptr());
    EXPECT_NE(toCSa->entityId().value(), fromASa->entityId().value());
    // The eid must also lead back to this very adapter in the demuxer of the stream towards C.
    EXPECT_EQ(toC.demuxer()->reactor(toCSa->entityId()).ptr(), toCSa.ptr());

    vs->vniRangeDel(Qor::Name("r1"));
    settle();
    EXPECT_FALSE(atC->vniRange(Qor::Name("r1")));
    // Checked after the removal, so the counts cover the member's whole life across both links.
    for (AttrLogSide const* s : {&a, &fromA, &toC, &c}) EXPECT_EQ(s->stats().errors, 0u);
    EXPECT_EQ(a.stats().records, 0u) << "nothing back to A";
    EXPECT_EQ(toC.stats().records, 0u) << "nothing back to B";
    vs->isNondestructingIs(false);
}

}  // namespace
