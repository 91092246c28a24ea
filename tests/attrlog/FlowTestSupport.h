#pragma once
// Helpers of the flow tests: the frames a side wrote as short texts, and the
// two keyed sets behind one interface.  Keys in these tests are no secrets,
// so a member record is shown with its key.

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "AttrLogTestSupport.h"
#include "Qor/StreamAdapter.h"

namespace attrlogtests {

template <class V>
std::vector<V> operator+(std::vector<V> a, std::vector<V> const& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "begin 387", "abort 268", "end 387"; a member record of the keyed set
// keyedId as "+key=1" or "-key"; any other record as "rec 259".
inline std::string describe(Frame const& f, AttributeId keyedId = 0) {
    if (f.kind == Qor::NboAttrLog::FrameKind::marker) {
        static char const* const names[] = {"begin ", "abort ", "end "};
        return std::string(f.markerType < 3 ? names[f.markerType] : "marker? ") +
               std::to_string(f.header.attributeId);
    }
    AttributeId const aid = f.header.attributeId;
    if (keyedId == 0 || (aid != keyedId && aid != -keyedId)) return "rec " + std::to_string(aid);
    auto const& v = f.value;
    std::uint64_t n = 0;
    std::size_t k = 0;
    if (!varintAt(v, 0, n, k)) return "short member record";
    if (v.size() < k + n) return "short member key";
    std::string const key(v.begin() + std::ptrdiff_t(k), v.begin() + std::ptrdiff_t(k + n));
    std::size_t const at = k + n;
    if (aid < 0) return v.size() == at ? "-" + key : "removal with a value";
    if (v.size() != at + 1) return "member without its value";
    return "+" + key + "=" + std::to_string(int(v[at]));
}

inline std::vector<std::string> describeAll(std::vector<Frame> const& frames,
                                            AttributeId keyedId = 0) {
    std::vector<std::string> out;
    for (auto const& f : frames) out.push_back(describe(f, keyedId));
    return out;
}

inline std::vector<std::string> taken(AttrLogSide& side, AttributeId keyedId = 0) {
    return describeAll(takeFrames(side), keyedId);
}

// The keyed set of NetworkScope (cluster, 387) or VxlanSegment (dvsPortGroup, 390).
template <class T>
struct SetOf;
#define ATTRLOG_SET_OF(Type, aid, bit, name, X)                                                  \
    template <>                                                                                  \
    struct SetOf<RuzizuVE::Type> {                                                               \
        using T = RuzizuVE::Type;                                                                \
        static constexpr AttributeId id = aid;                                                   \
        static constexpr std::uint32_t syncedBit = bit;                                          \
        static void put(T& e, std::string const& k, bool v) {                                    \
            e.name##Is(Qor::String8(k.c_str()), v);                                              \
        }                                                                                        \
        static void del(T& e, std::string const& k) { e.name##Del(Qor::String8(k.c_str())); }    \
        static auto& dirty(T::QorNboAttrLogSa::FlowOut& fo) { return fo.qorIs##X##Dirty(); }     \
        static void dirtyIs(T::QorNboAttrLogSa::FlowOut& fo, std::string const& k) {             \
            fo.qorIs##X##DirtyIs(Qor::String8(k.c_str()), true);                                 \
        }                                                                                        \
        static bool coll(T::QorNboAttrLogSa& sa) { return sa.qorHandle##X##SerializeColl(); }    \
        static void react(T::QorNboAttrLogSa& sa, std::string const& k) {                        \
            sa.on##X(Qor::String8(k.c_str()));                                                   \
        }                                                                                        \
        /* Keys in the set's own order. */                                                       \
        static std::vector<std::string> keys(T const& e) {                                       \
            std::vector<std::string> out;                                                        \
            for (auto it = e.name##IteratorConst(); it; ++it)                                    \
                out.emplace_back(it->key.data(), it->key.size());                                \
            return out;                                                                          \
        }                                                                                        \
        static std::map<std::string, bool> members(T const& e) {                                 \
            std::map<std::string, bool> out;                                                     \
            for (auto it = e.name##IteratorConst(); it; ++it)                                    \
                out.emplace(std::string(it->key.data(), it->key.size()), it->value);             \
            return out;                                                                          \
        }                                                                                        \
    };
ATTRLOG_SET_OF(NetworkScope, 387, 0x2, cluster, Cluster)
ATTRLOG_SET_OF(VxlanSegment, 390, 0x10, dvsPortGroup, DvsPortGroup)

// Carries A's output to B by hand, one flow round at a time, and keeps what
// A sent as short texts (describe), so that a scenario sees the order on the
// stream as well as B's end state.  Over a SocketLink the bytes reach B in
// pieces of the link's reads (three bytes, or one), each piece pumped, so
// that frames arrive split.
template <class L>
struct Tap {
    Peers<L>& p;
    AttributeId keyedId;
    std::vector<std::string> wire;

    explicit Tap(Peers<L>& peers, AttributeId keyed = 0) : p(peers), keyedId(keyed) {}

    void carry() {
        Bytes const bytes = p.a.out()->take();
        for (auto& s : describeAll(Qor::testing::decodeFrames(bytes), keyedId))
            wire.push_back(std::move(s));
        if constexpr (std::is_base_of_v<SocketLink, L>) {
            std::size_t const piece = std::is_same_v<L, ByteSocketLink> ? 1 : 3;
            for (std::size_t i = 0; i < bytes.size(); i += piece) {
                p.b.receive(Bytes(
                    bytes.begin() + std::ptrdiff_t(i),
                    bytes.begin() + std::ptrdiff_t(std::min(i + piece, bytes.size()))));
                p.b.pump();
            }
        } else {
            p.b.receive(bytes);
            p.b.pump();
        }
    }
    // One flow step of each side, then A's bytes to B.
    void round() {
        p.a.runFlows();
        p.b.runFlows();
        carry();
    }
    // Rounds until the adapter owes nothing; gives how many ran.
    template <class Sa>
    unsigned int drain(Sa const& sa, unsigned int maxRounds = 256) {
        unsigned int n = 0;
        while (sa->flowOut() && n < maxRounds) {
            round();
            ++n;
        }
        return n;
    }
    // What went out about the keyed set or texts: records of other attributes left out.
    std::vector<std::string> without(std::string const& prefix) const {
        std::vector<std::string> out;
        for (auto const& w : wire)
            if (w.compare(0, prefix.size(), prefix) != 0) out.push_back(w);
        return out;
    }
    std::size_t count(std::string const& what) const {
        return std::size_t(std::count(wire.begin(), wire.end(), what));
    }
};

}  // namespace attrlogtests
