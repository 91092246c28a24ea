// The records the adapters write, byte for byte: a scalar of each wire kind,
// text chunks, and the creation announcement with its sections.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

// A mounted entity whose announcement and first full-state flow are gone.
struct Mounted {
    AttrLogSide side{Qor::String8("A")};
    template <class T>
    Ptr<Sa> mount(Ptr<T> const& e) {
        Ptr<Sa> sa = side.mount(e);
        while (side.runFlows() != 0 && sa->flowOut()) {
        }
        side.out()->take();
        return sa;
    }
};

Bytes scalarValue(std::function<void(Ptr<Qor::NboAttrLog::Out> const&)> const& w) {
    return valueOf(w);
}

TEST(RecordFormat, SessionStateGivesOneEnumerationRecord) {
    Mounted m;
    auto s = Qor::newCounted<SessionStatus>(Qor::Name("s"));
    Ptr<Sa> sa = m.mount(s);
    s->sessionStateIs(stateConnected);
    auto frames = takeFrames(m.side);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].header, Header(sa->entityId(), 258, 1, 0, 0, 0));
    EXPECT_TRUE(sameBytes(frames[0].value, scalarValue([](auto const& o) { o << 2; })));
}

}  // namespace
