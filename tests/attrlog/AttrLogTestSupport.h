#pragma once
// Helpers of the stream-adapter tests: two peers over a link, the frames a
// side wrote, and value fields built with the log's own writers.  Nothing
// here prints a payload: a record may carry a password.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Qor/AttrLogDriver.h"
#include "RuzizuVE/attrlog/RuzizuVeTypes.h"
#include "RuzizuVE/attrlog/VeredeCommonTypes.h"
#include "RuzizuVE/attrlog/VeredeVsTypes.h"
#include "SchemaTables.h"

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
using Writer = std::function<void(Ptr<Qor::NboAttrLog::Out> const&)>;

// What a creation announcement carries: the type chain, the name, the
// record's type when it has one (type < 0: none), and the new eid.
inline Writer announcement(std::vector<char const*> chain, char const* name, int type, EntityId eid) {
    return [=](Ptr<Qor::NboAttrLog::Out> const& o) {
        o->currentPayloadSectionIs(1);
        for (char const* t : chain) o << Qor::TypeId(t);
        o->currentPayloadSectionIs(3);
        o << Qor::String8(name);
        if (type >= 0) o << type;
        o->currentPayloadSectionIs(4);
        o << eid;
    };
}
using Qor::testing::SocketLink;
// A socketpair read one byte at a time, the receiver pumped after every
// read: every frame arrives in pieces, and each piece is dispatched as far
// as it goes before the next one.
struct ByteSocketLink : SocketLink {
    ByteSocketLink(AttrLogSide& a, AttrLogSide& b) : SocketLink(a, b) {
        readSizeIs(1);
        pumpEveryReadIs(true);
    }
};
using Sa = Qor::Entity::QorNboAttrLogSa;
using SA = Qor::StreamAdapter;

// Makes o an ordinary registered observer of entity (a pointer or a Ptr), as
// an application would be.
template <class O, class E>
void listenTo(O& o, E const& entity) {
    o.isRegisteredNotifieeIs(true);
    o.notifierIs(Ptr<Qor::PtrInterface const>(entity));
}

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
// The varint at v[at], and in k the bytes it takes; false when cut or longer
// than five bytes.
inline bool varintAt(Bytes const& v, std::size_t at, std::uint64_t& value, std::size_t& k) {
    value = 0;
    for (k = 0; k < 5 && at + k < v.size(); ++k) {
        value |= std::uint64_t(v[at + k] & 0x7F) << (7 * k);
        if (!(v[at + k] & 0x80)) {
            ++k;
            return true;
        }
    }
    return false;
}

inline std::vector<Frame> takeFrames(AttrLogSide& side) {
    return Qor::testing::decodeFrames(side.out()->take());
}

// Two texts compared without showing either: a failure tells only their
// lengths and where they part.
inline ::testing::AssertionResult sameText(Qor::String8 const& got, Qor::String8 const& want) {
    if (got == want) return ::testing::AssertionSuccess();
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got.c_str()[i] == want.c_str()[i]) ++i;
    return ::testing::AssertionFailure() << "texts differ at offset " << i << " (lengths "
                                         << got.size() << " and " << want.size() << ")";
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

namespace attrlogtests {

// A value of each attribute kind, different for each k (and from the defaults).
template <class V>
V sample(int k);
template <>
inline double sample<double>(int k) {
    return 1.25 + k;
}
// Never the default (true) of a bool.
template <>
inline bool sample<bool>(int k) {
    return k < 0;
}
template <>
inline unsigned int sample<unsigned int>(int k) {
    return 7u + static_cast<unsigned int>(k);
}
template <>
inline Qor::String8 sample<Qor::String8>(int k) {
    return Qor::String8(("text-" + std::to_string(k)).c_str());
}
template <>
inline RuzizuVE::SessionState sample<RuzizuVE::SessionState>(int k) {
    return k % 2 ? RuzizuVE::stateConnected : RuzizuVE::stateDisconnected;
}
template <>
inline Ovrix::IpAddr sample<Ovrix::IpAddr>(int k) {
    return Ovrix::IpAddr::fromOctets(239, 1, 2, static_cast<std::uint8_t>(3 + k));
}
template <>
inline Vxlan::VniOrNone sample<Vxlan::VniOrNone>(int k) {
    return Vxlan::VniOrNone(5000u + static_cast<unsigned int>(k));
}
template <>
inline RuzizuVE::ControlPlaneMode sample<RuzizuVE::ControlPlaneMode>(int k) {
    return k % 2 ? RuzizuVE::hybrid : RuzizuVE::unicast;
}

// Every stored attribute of T's family: its identifier, a mutator call with
// sample k, and a comparison of two entities' values.
template <class E, class V, class F>
std::function<void(E&, Qor::String8 const&)> textMutator(F f) {
    if constexpr (std::is_same_v<V, Qor::String8>) return f;
    else return nullptr;
}
template <class T>
struct AttributeRow {
    AttributeId id;
    std::function<void(T&, int)> set;
    std::function<bool(T const&, T const&)> same;
    // A text attribute's mutator, for texts longer than a sample; null for the rest.
    std::function<void(T&, Qor::String8 const&)> setText;
};
#define ATTRLOG_TEST_ROW(Owner, id, Type, name, mutator, hook, default_, virtual_)              \
    {id, [](Entity& e, int k) { e.mutator(::attrlogtests::sample<Type>(k)); },                  \
     [](Entity const& a, Entity const& b) { return a.name() == b.name(); },                    \
     ::attrlogtests::textMutator<Entity, Type>(                                                  \
         [](Entity& e, Type const& v) { e.mutator(v); })},
#define ATTRLOG_TEST_ROWS(TABLE)                                                                 \
    TABLE(ATTRLOG_TEST_ROW, SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE)
#define ATTRLOG_TEST_COUNT(Owner, id, Type, name, mutator, hook, default_, virtual_)            \
    void hook() override { ++heard[id]; }
#define ATTRLOG_TEST_COUNTS(TABLE)                                                               \
    TABLE(ATTRLOG_TEST_COUNT, SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE)

// What a plain observer of T hears, by attribute.
template <class T>
struct Counter;
template <class T>
std::vector<AttributeRow<T>> attributeRows();

#define ATTRLOG_TEST_TYPE(T, ...)                                                                \
    template <>                                                                                  \
    struct Counter<RuzizuVE::T> : RuzizuVE::T::Notifiee {                                        \
        std::map<AttributeId, unsigned int> heard;                                               \
        void onIsNondestructing() override { ++heard[6]; }                                       \
        __VA_ARGS__                                                                              \
    };
#define ATTRLOG_TEST_ROWS_OF(T, ...)                                                             \
    template <>                                                                                  \
    inline std::vector<AttributeRow<RuzizuVE::T>> attributeRows<RuzizuVE::T>() {                \
        using Entity = RuzizuVE::T;                                                              \
        return {__VA_ARGS__};                                                                    \
    }
#define ATTRLOG_TEST_ENTITY(T)                                                                   \
    ATTRLOG_TEST_TYPE(T, ATTRLOG_TEST_COUNTS(SCHEMA_ROWS_##T))                                   \
    ATTRLOG_TEST_ROWS_OF(T, ATTRLOG_TEST_ROWS(SCHEMA_ROWS_##T))
SCHEMA_TYPES_VeredeCommonTypes(ATTRLOG_TEST_ENTITY, SCHEMA_IGNORE)
SCHEMA_TYPES_VeredeVsTypes(ATTRLOG_TEST_ENTITY, SCHEMA_IGNORE)
SCHEMA_TYPES_RuzizuVeTypes(ATTRLOG_TEST_ENTITY, SCHEMA_IGNORE)

// A new entity of T with a name (and, for the records, their type).
template <class T>
Ptr<T> make(char const* name) {
    if constexpr (requires(T const& t) { t.type(); }) {
        return Qor::newCounted<T>(Qor::Name(name), RuzizuVE::clusterType);
    } else {
        return Qor::newCounted<T>(Qor::Name(name));
    }
}

}  // namespace attrlogtests
