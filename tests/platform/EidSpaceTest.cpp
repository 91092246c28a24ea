// The eids a demuxer hands out: the end's role in the high word's top bit,
// the demuxer's id in the rest, odd low words from 3 that pass over what a
// peer has bound; and what a binding keeps or drops.

#include <gtest/gtest.h>

#include "Qor/AttrLogDriver.h"
#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"

namespace {

using Qor::EntityId;
using Qor::Ptr;
using Qor::NboAttrLog::Demuxer;
using Qor::NboAttrLog::PeerRole;
using Qor::testing::AttrLogSide;
using Qor::testing::MemoryLink;
using Sa = Qor::Entity::QorNboAttrLogSa;

Ptr<Sa> adapterOn(AttrLogSide& side) {
    auto sa = Qor::newCounted<Sa>(0, 1, side.out(), nullptr);
    sa->qorOnInit();
    return sa;
}

// Two ends with the same demuxer id and the same counter (what a fork
// leaves) still hand out disjoint eids: the role's bit tells them apart.
TEST(EidSpace, TheRoleSetsTheHighWordsTopBit) {
    for (PeerRole const role : {PeerRole::first, PeerRole::second}) {
        AttrLogSide side{Qor::String8("s"), role};
        std::uint32_t const high = side.demuxer()->id() |
                                   (role == PeerRole::second ? Demuxer::secondRoleBit : 0u);
        EXPECT_EQ(adapterOn(side)->entityId(), EntityId(3, high));
        EXPECT_EQ(adapterOn(side)->entityId(), EntityId(5, high));
        side.demuxer()->reactorDelAll();
    }
}

TEST(EidSpace, TheRoleIsSetBeforeTheFirstEid) {
    AttrLogSide side;
    side.roleIs(PeerRole::second);
    side.roleIs(PeerRole::first);
    Ptr<Sa> const sa = adapterOn(side);
    EXPECT_NO_THROW(side.roleIs(PeerRole::first));
    EXPECT_THROW(side.roleIs(PeerRole::second), Qor::InternalException);
    EXPECT_EQ(side.role(), PeerRole::first);
    side.demuxer()->reactorDelAll();
}

TEST(EidSpace, ALinkMakesItsSidesFirstAndSecond) {
    AttrLogSide a, b;
    a.roleIs(PeerRole::second);
    MemoryLink link(a, b);
    EXPECT_EQ(a.role(), PeerRole::first);
    EXPECT_EQ(b.role(), PeerRole::second);
}

// An eid a peer has bound here is never handed out: a mount meets no refusal.
TEST(EidSpace, HandingOutPassesOverBoundEids) {
    AttrLogSide side;
    std::uint32_t const high = side.demuxer()->id();
    Ptr<Sa> const bound = Qor::newCounted<Sa>(0, 1, side.out(), nullptr);
    bound->doEntityIdIs(EntityId(3, high), side.demuxer(), true);
    Ptr<Sa> const next = Qor::newCounted<Sa>(0, 1, side.out(), nullptr);
    next->doEntityIdIs(EntityId(5, high), side.demuxer(), true);
    EXPECT_EQ(adapterOn(side)->entityId(), EntityId(7, high));
    side.demuxer()->reactorDelAll();
}

// Bound again where it stands, an adapter keeps its half-received text;
// bound elsewhere or taken off, it drops it.
TEST(EidSpace, ABindingThatStandsKeepsItsPartialText) {
    AttrLogSide side;
    Ptr<Sa> const sa = adapterOn(side);
    EntityId const eid = sa->entityId();
    auto const partial = [&] {
        Qor::NboAttrLog::qorFlowInIterator<Qor::String8::Iterator>(
            side.demuxer()->flowInIs(sa->entityId()).ptr(), 259, false);
    };
    partial();
    sa->doEntityIdIs(eid, side.demuxer(), true);
    ASSERT_TRUE(side.demuxer()->flowIn(eid));
    EXPECT_TRUE(side.demuxer()->flowIn(eid)->hasPartialText());
    sa->doEntityIdIs(EntityId(41, 9), side.demuxer(), true);
    EXPECT_FALSE(side.demuxer()->flowIn(eid));
    partial();
    side.demuxer()->reactorDel(EntityId(41, 9));
    EXPECT_EQ(side.demuxer()->flowInCount(), 0u);
}

}  // namespace
