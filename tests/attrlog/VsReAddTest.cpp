// A member removed while its removal cannot be written, then added again
// under the same name and type: the peer must end with the new member, not
// keep the one it had.  The owed removal and the addition share the name's
// one dirty entry, so that the peer hears a lone addition of a name it holds
// with that type, keeps its member and rebinds it; the new member's adapter
// writes none of its state outside a flush, so the removed member's values
// stay on the peer.  Open: enable once the core writes the removal, or the
// new member's state, in that case.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

TEST(VsReAdd, DISABLED_AMemberAddedAgainWhileItsRemovalIsOwedReplacesThePeersMember) {
    Peers<MemoryLink> p;
    Ptr<VS> const vs = Qor::newCounted<VS>(Qor::Name("vs"));
    p.mount(vs);
    VS* const b = p.mirror<VS>();
    ASSERT_NE(b, nullptr);
    vs->networkScopeIs(Qor::Name("m0"), networkScopeType)->descIs(Qor::String8("the old one"));
    p.link.settle();
    ASSERT_TRUE(b->networkScope(Qor::Name("m0")));
    ASSERT_EQ(b->networkScope(Qor::Name("m0"))->desc(), Qor::String8("the old one"));

    p.a.out()->readyIs(false);
    vs->networkScopeDel(Qor::Name("m0"));
    p.a.out()->readyIs(true);
    vs->networkScopeIs(Qor::Name("m0"), networkScopeType);
    p.link.settle();
    EXPECT_FALSE(p.link.owed().owed());
    ASSERT_TRUE(b->networkScope(Qor::Name("m0")));
    EXPECT_EQ(b->networkScope(Qor::Name("m0"))->desc(), Qor::String8());
    vs->isNondestructingIs(false);
    b->isNondestructingIs(false);
}

}  // namespace
