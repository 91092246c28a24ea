#pragma once
// Helpers of the flow tests: the frames a side wrote as short texts, and the
// two keyed sets behind one interface.  Keys in these tests are no secrets,
// so a member record is shown with its key.

#include <string>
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
    if (v.size() < 4) return "short member record";
    std::size_t const n = std::size_t(v[0]) << 24 | std::size_t(v[1]) << 16 |
                          std::size_t(v[2]) << 8 | v[3];
    if (v.size() < 4 + n) return "short member key";
    std::string const key(v.begin() + 4, v.begin() + 4 + std::ptrdiff_t(n));
    if (aid < 0) return v.size() == 4 + n ? "-" + key : "removal with a value";
    if (v.size() != 5 + n) return "member without its value";
    return "+" + key + "=" + std::to_string(int(v[4 + n]));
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
template <>
struct SetOf<RuzizuVE::NetworkScope> {
    using T = RuzizuVE::NetworkScope;
    static constexpr AttributeId id = 387;
    static constexpr std::uint32_t syncedBit = 0x2;
    static void put(T& e, std::string const& k, bool v) { e.clusterIs(Qor::String8(k.c_str()), v); }
    static void del(T& e, std::string const& k) { e.clusterDel(Qor::String8(k.c_str())); }
    static auto& dirty(T::QorNboAttrLogSa::FlowOut& fo) { return fo.qorIsClusterDirty(); }
    static void dirtyIs(T::QorNboAttrLogSa::FlowOut& fo, std::string const& k) {
        fo.qorIsClusterDirtyIs(Qor::String8(k.c_str()), true);
    }
    static bool coll(T::QorNboAttrLogSa& sa) { return sa.qorHandleClusterSerializeColl(); }
    static void react(T::QorNboAttrLogSa& sa, std::string const& k) {
        sa.onCluster(Qor::String8(k.c_str()));
    }
    // Keys in the set's own order.
    static std::vector<std::string> keys(T const& e) {
        std::vector<std::string> out;
        for (auto it = e.clusterIteratorConst(); it; ++it) out.emplace_back(it->key.data(), it->key.size());
        return out;
    }
};
template <>
struct SetOf<RuzizuVE::VxlanSegment> {
    using T = RuzizuVE::VxlanSegment;
    static constexpr AttributeId id = 390;
    static constexpr std::uint32_t syncedBit = 0x10;
    static void put(T& e, std::string const& k, bool v) {
        e.dvsPortGroupIs(Qor::String8(k.c_str()), v);
    }
    static void del(T& e, std::string const& k) { e.dvsPortGroupDel(Qor::String8(k.c_str())); }
    static auto& dirty(T::QorNboAttrLogSa::FlowOut& fo) { return fo.qorIsDvsPortGroupDirty(); }
    static void dirtyIs(T::QorNboAttrLogSa::FlowOut& fo, std::string const& k) {
        fo.qorIsDvsPortGroupDirtyIs(Qor::String8(k.c_str()), true);
    }
    static bool coll(T::QorNboAttrLogSa& sa) { return sa.qorHandleDvsPortGroupSerializeColl(); }
    static void react(T::QorNboAttrLogSa& sa, std::string const& k) {
        sa.onDvsPortGroup(Qor::String8(k.c_str()));
    }
    static std::vector<std::string> keys(T const& e) {
        std::vector<std::string> out;
        for (auto it = e.dvsPortGroupIteratorConst(); it; ++it)
            out.emplace_back(it->key.data(), it->key.size());
        return out;
    }
};

}  // namespace attrlogtests
