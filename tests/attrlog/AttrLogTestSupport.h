#pragma once
// Helpers of the stream-adapter tests: two peers over a link, the frames a
// side wrote, and value fields built with the log's own writers.  Nothing
// here prints a payload: a record may carry a password.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Qor/AttrLogDriver.h"
#include "RuzizuVE/attrlog/RuzizuVeTypes.h"
#include "RuzizuVE/attrlog/VeredeCommonTypes.h"
#include "RuzizuVE/attrlog/VeredeVsTypes.h"

namespace attrlogtests {

using Bytes = std::vector<std::uint8_t>;
using Header = Qor::NboAttrLog::MsgHeader;
using Tok = Qor::Connection::Out::TransactToken;
using Qor::AttributeId;
using Qor::EntityId;
using Qor::Ptr;
using Qor::testing::AttrLogSide;
using Qor::testing::Frame;
using Qor::testing::MemoryLink;
using Qor::testing::SocketLink;
using Sa = Qor::Entity::QorNboAttrLogSa;
using SA = Qor::StreamAdapter;

inline std::string textOf(std::size_t n) {
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = char('a' + i % 26);
    return s;
}

// What writer w puts in a value field.
inline Bytes valueOf(std::function<void(Ptr<Qor::NboAttrLog::Out> const&)> const& w) {
    auto frames = Qor::testing::decodeFrames(
        Qor::testing::recordFrame(Header(EntityId(3, 0), 258, 1, 0), w));
    return frames.at(0).value;
}

// The frames a side has written since the last take.
inline std::vector<Frame> takeFrames(AttrLogSide& side) {
    return Qor::testing::decodeFrames(side.out()->take());
}

inline ::testing::AssertionResult sameBytes(Bytes const& got, Bytes const& want) {
    if (got == want) return ::testing::AssertionSuccess();
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
    return ::testing::AssertionFailure() << "bytes differ at offset " << i << " (sizes "
                                         << got.size() << " and " << want.size() << ")";
}

// Counts what an ordinary observer (not an adapter) hears.
class SessionListener : public RuzizuVE::SessionStatus::Notifiee {
public:
    unsigned int state = 0, time = 0;
    void onSessionState() override { ++state; }
    void onLastStateChangeTime() override { ++time; }
};

// Two sides, a link of the given kind, and entities mounted on side A.
template <class Link>
struct Peers {
    AttrLogSide a{Qor::String8("A")};
    AttrLogSide b{Qor::String8("B")};
    Link link{a, b};

    template <class T>
    Ptr<typename T::QorNboAttrLogSa> mount(Ptr<T> const& e, bool announce = true) {
        auto sa = Qor::dynamicPtrCast<typename T::QorNboAttrLogSa>(a.mount(e, announce));
        link.settle();
        return sa;
    }
    // The entity B created for the n-th announcement, as T.
    template <class T>
    T* mirror(std::size_t n = 0) const {
        return n < b.created().size() ? dynamic_cast<T*>(b.created()[n].ptr()) : nullptr;
    }
};

}  // namespace attrlogtests
