// Two peers, each entity type but VS: A announces,
// B creates the entity; every scalar and text attribute changed on A is
// applied on B once, B's other observers hear it once, and nothing comes
// back; over memory and over a socketpair whose frames arrive split.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

template <class T, class L>
struct Case {
    using Entity = T;
    using Link = L;
};

template <class C>
class EndToEnd : public ::testing::Test {};
using Cases = ::testing::Types<
    Case<WebServiceStatus, MemoryLink>, Case<WebServiceStatus, SocketLink>,
    Case<SoapStatus, MemoryLink>, Case<SoapStatus, SocketLink>, Case<RestStatus, MemoryLink>,
    Case<RestStatus, SocketLink>, Case<SessionStatus, MemoryLink>,
    Case<SessionStatus, SocketLink>, Case<VsDataModel, MemoryLink>, Case<VsDataModel, SocketLink>,
    Case<Cluster, MemoryLink>, Case<Cluster, SocketLink>, Case<MulticastAddrRange, MemoryLink>,
    Case<MulticastAddrRange, SocketLink>, Case<NetworkScope, MemoryLink>,
    Case<NetworkScope, SocketLink>, Case<VniRange, MemoryLink>, Case<VniRange, SocketLink>,
    Case<VxlanSegment, MemoryLink>, Case<VxlanSegment, SocketLink>, Case<VsConfig, MemoryLink>,
    Case<VsConfig, SocketLink>, Case<ViConfig, MemoryLink>,
    Case<ViConfig, SocketLink>>;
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
    counter->isRegisteredNotifieeIs(true);
    counter->notifierIs(Ptr<Qor::PtrInterface const>(mirror));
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
using Links = ::testing::Types<MemoryLink, SocketLink>;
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
    counter->isRegisteredNotifieeIs(true);
    counter->notifierIs(Ptr<Qor::PtrInterface const>(mirror));
    Qor::String8 const text(textOf(70000).c_str());
    e->datacenterIs(text);
    p.link.settle();
    EXPECT_EQ(mirror->datacenter(), text);
    EXPECT_EQ(counter->heard[387], 1u);
    EXPECT_EQ(p.b.demuxer()->flowInCount(), 0u);
    EXPECT_EQ(p.b.stats().errors, 0u);
    counter->notifierIs(nullptr);
}

}  // namespace
