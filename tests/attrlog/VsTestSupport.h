#pragma once
// Helpers of the VS adapter's tests: a side with a mounted VS, the five
// collections behind one interface, and the member records taken apart.
// Member names in these tests are no secrets, so a record is shown with its
// name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AttrLogTestSupport.h"
#include "Qor/StreamAdapter.h"

namespace attrlogtests {

using Bits = Qor::PtrInterface::NotifieeConst::Qor_BitSet;
using VsSa = RuzizuVE::VS::QorNboAttrLogSa;
using VsFlowOut = RuzizuVE::VS::QorNboAttrLogSa::FlowOut;
using Qor::Name;

// The flags a VS adapter never hands on to its members' adapters.
inline constexpr std::uint32_t memberFlagsRemoved = 0x3c30;
inline constexpr std::uint32_t memberAddWord = 151;

// One collection of VS: its identifier, has-synced bit, attribute name and
// the operations of the container, the VS adapter and its output state on it.
template <class M>
struct CollOf;
#define ATTRLOG_VS_COLL_OF(Member, aid, bit, name, X)                                            \
    template <>                                                                                  \
    struct CollOf<RuzizuVE::Member> {                                                            \
        using T = RuzizuVE::Member;                                                              \
        using Sa = RuzizuVE::Member::QorNboAttrLogSa;                                            \
        static constexpr AttributeId id = aid;                                                   \
        static constexpr std::uint32_t syncedBit = bit;                                          \
        static constexpr char const* attrName = #name;                                           \
        /* Notifies the container's observers. */                                                \
        static Ptr<T> put(RuzizuVE::VS& vs, Name const& n, RuzizuVE::VsDataType t) {             \
            return vs.name##Is(n, t);                                                            \
        }                                                                                        \
        /* Notifies nobody. */                                                                   \
        static Ptr<T> add(RuzizuVE::VS& vs, Name const& n, RuzizuVE::VsDataType t) {             \
            return vs.new##X(n, t);                                                              \
        }                                                                                        \
        static Ptr<T> del(RuzizuVE::VS& vs, Name const& n) { return vs.name##Del(n); }          \
        static Ptr<T> get(RuzizuVE::VS const& vs, Name const& n) { return vs.name(n); }         \
        static void notify(RuzizuVE::VS& vs, Name const& n) { vs.name##Notify(n); }             \
        static std::uint32_t count(RuzizuVE::VS const& vs) { return vs.name##Count(); }         \
        static void react(VsSa& sa, Name const& n) { sa.on##X(n); }                             \
        static void sing(VsSa& sa, Name const& n, Ptr<T> const& m) {                             \
            sa.qorHandle##X##SerializeSing(n, m);                                                \
        }                                                                                        \
        static bool coll(VsSa& sa) { return sa.qorHandle##X##SerializeColl(); }                 \
        static Ptr<Sa> adapterIs(VsSa& sa, Bits bits, Ptr<T> const& m) {                        \
            return Ptr<Sa>(sa.name##NboAttrLogAdapterIs(bits, m, 1, sa.nboAttrLogOut(),          \
                                                        sa.msgChannelEntry()));                  \
        }                                                                                        \
        static Ptr<Sa> adapterDel(VsSa& sa, Ptr<T> const& m) {                                   \
            return Ptr<Sa>(sa.name##NboAttrLogAdapterDel(m));                                    \
        }                                                                                        \
        static auto& dirty(VsFlowOut& fo) { return fo.qorIs##X##Dirty(); }                      \
        static void dirtyIs(VsFlowOut& fo, Name const& n) { fo.qorIs##X##DirtyIs(n, true); }    \
        static void dirtyDel(VsFlowOut& fo, Name const& n) { fo.qorIs##X##DirtyDel(n); }        \
        static void syncedIs(VsFlowOut& fo, bool b) { fo.qorDirtyBitSet0().qor##X##HasSyncedIs(b); } \
        /* Member names in the collection's own order. */                                        \
        static std::vector<std::string> names(RuzizuVE::VS const& vs) {                          \
            std::vector<std::string> out;                                                        \
            for (auto it = vs.name##IteratorConst(); it; ++it)                                   \
                out.emplace_back(it->qorName().data(), it->qorName().size());                    \
            return out;                                                                          \
        }                                                                                        \
    };
ATTRLOG_VS_COLL_OF(Cluster, 258, 0x2, cluster, Cluster)
ATTRLOG_VS_COLL_OF(MulticastAddrRange, 259, 0x4, multicastAddrRange, MulticastAddrRange)
ATTRLOG_VS_COLL_OF(NetworkScope, 260, 0x8, networkScope, NetworkScope)
ATTRLOG_VS_COLL_OF(VniRange, 261, 0x10, vniRange, VniRange)
ATTRLOG_VS_COLL_OF(VxlanSegment, 262, 0x20, vxlanSegment, VxlanSegment)
#undef ATTRLOG_VS_COLL_OF

using VsMembers = ::testing::Types<RuzizuVE::Cluster, RuzizuVE::MulticastAddrRange,
                                   RuzizuVE::NetworkScope, RuzizuVE::VniRange,
                                   RuzizuVE::VxlanSegment>;

inline bool isCollectionId(AttributeId aid) {
    AttributeId const a = aid < 0 ? -aid : aid;
    return a >= 258 && a <= 262;
}

// A member record of a VS adapter taken apart: add (+id: name, type, the
// member adapter's eid) or delete (-id: name).
struct MemberRecord {
    Header header;
    bool add = false;
    AttributeId id = 0;  // the collection's, positive for both kinds
    std::string name;
    int type = 0;
    EntityId eid;
};

inline std::uint32_t u32At(Bytes const& v, std::size_t at) {
    return std::uint32_t(v[at]) << 24 | std::uint32_t(v[at + 1]) << 16 |
           std::uint32_t(v[at + 2]) << 8 | v[at + 3];
}

// Null for anything but a whole member record of the five collections.
inline std::optional<MemberRecord> memberRecordOf(Frame const& f) {
    if (f.kind != Qor::NboAttrLog::FrameKind::record || !isCollectionId(f.header.attributeId))
        return std::nullopt;
    auto const& v = f.value;
    std::uint64_t n = 0;
    std::size_t k = 0;
    if (!varintAt(v, 0, n, k) || v.size() < k + n) return std::nullopt;
    MemberRecord r;
    r.header = f.header;
    r.add = f.header.attributeId > 0;
    r.id = r.add ? f.header.attributeId : -f.header.attributeId;
    r.name.assign(v.begin() + std::ptrdiff_t(k), v.begin() + std::ptrdiff_t(k + n));
    std::size_t const at = k + n;
    if (!r.add) {
        if (v.size() != at) return std::nullopt;
        return r;
    }
    if (v.size() != at + 12) return std::nullopt;
    r.type = int(u32At(v, at));
    r.eid = EntityId(u32At(v, at + 4), u32At(v, at + 8));
    return r;
}

inline std::vector<MemberRecord> memberRecords(std::vector<Frame> const& frames) {
    std::vector<MemberRecord> out;
    for (auto const& f : frames)
        if (auto r = memberRecordOf(f)) out.push_back(*r);
    return out;
}

// The frames of eid only: a VS adapter's, leaving out what its members' own
// adapters wrote.
inline std::vector<Frame> framesOf(std::vector<Frame> const& frames, EntityId eid) {
    std::vector<Frame> out;
    for (auto const& f : frames)
        if (f.header.entityId() == eid) out.push_back(f);
    return out;
}

// "begin 258", "end 262"; a member record as "+258 name" or "-258 name", or
// "malformed 258" when its header or value is not the member record's; any
// other record as "rec 6".
inline std::string describeVs(Frame const& f) {
    if (f.kind == Qor::NboAttrLog::FrameKind::marker) {
        static char const* const names[] = {"begin ", "abort ", "end "};
        return std::string(f.markerType < 3 ? names[f.markerType] : "marker? ") +
               std::to_string(f.header.attributeId);
    }
    AttributeId const aid = f.header.attributeId;
    if (!isCollectionId(aid)) return "rec " + std::to_string(aid);
    auto const r = memberRecordOf(f);
    Header const& h = f.header;
    bool const headerOk = h.variableSize == 1 && h.fixedSize == 0 && h.furtherByte == 0 &&
                          h.furtherWord == (aid > 0 ? memberAddWord : 0);
    if (!r || !headerOk) return "malformed " + std::to_string(aid);
    return (r->add ? "+" : "-") + std::to_string(r->id) + " " + r->name;
}

inline std::vector<std::string> describeVsAll(std::vector<Frame> const& frames) {
    std::vector<std::string> out;
    for (auto const& f : frames) out.push_back(describeVs(f));
    return out;
}

// The member records a VS adapter with eid vsEid writes, whole.
inline Bytes memberAddFrame(EntityId vsEid, AttributeId id, std::string const& name, int type,
                            EntityId memberEid) {
    return Qor::testing::recordFrame(Header(vsEid, id, 1, 0, memberAddWord, 0),
                                     [&](Ptr<Qor::NboAttrLog::Out> const& o) {
                                         o << Qor::String8(name.c_str());
                                         o << type;
                                         o << memberEid;
                                     });
}
inline Bytes memberDeleteFrame(EntityId vsEid, AttributeId id, std::string const& name) {
    return Qor::testing::recordFrame(
        Header(vsEid, -id, 1, 0, 0, 0),
        [&](Ptr<Qor::NboAttrLog::Out> const& o) { o << Qor::String8(name.c_str()); });
}

// A VS mounted on a side without an announcement, nothing written yet.
struct VsSide {
    AttrLogSide side;
    Ptr<RuzizuVE::VS> vs = RuzizuVE::vSFactory(Name("vs"));
    Ptr<VsSa> sa;

    explicit VsSide(char const* sideName = "A", Bits bits = 0) : side(Qor::String8(sideName)) {
        sa = Qor::dynamicPtrCast<VsSa>(side.mount(vs, false, bits));
        side.out()->take();
    }
    ~VsSide() { vs->isNondestructingIs(false); }

    Ptr<VsFlowOut> fo() const { return sa->flowOut(); }
    // An output state from start identifier start (0x7fffffff: all synced).
    Ptr<VsFlowOut> state(AttributeId start) {
        side.demuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(), false,
                                      start);
        return sa->flowOut();
    }
    std::uint32_t word() const { return fo() ? fo()->qorDirtyBitSet0().value : 0; }

    // Members m0, m1, ... of M's collection, added without a notification.
    template <class M>
    std::vector<Ptr<M>> fill(int n, char const* prefix = "m") {
        std::vector<Ptr<M>> out;
        for (int i = 0; i < n; ++i)
            out.push_back(CollOf<M>::add(*vs, Name((prefix + std::to_string(i)).c_str()),
                                         RuzizuVE::clusterType));
        return out;
    }
    // The member's adapter on this side's stream, of the collection's class, or null.
    template <class M>
    Ptr<typename M::QorNboAttrLogSa> memberSa(Ptr<M> const& m) const {
        return Qor::dynamicPtrCast<typename M::QorNboAttrLogSa>(
            m->qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const>(side.out())));
    }

    // Everything written since the last take; the VS adapter's frames only.
    std::vector<Frame> all() { return takeFrames(side); }
    std::vector<Frame> frames() { return framesOf(all(), sa->entityId()); }
    std::vector<std::string> taken() { return describeVsAll(frames()); }

    void roomIs(std::size_t free) { side.out()->capacityIs(side.out()->unsentBytes() + free); }
    void roomReset() {
        side.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
        side.out()->maxMessageSizeIs(Qor::NboAttrLog::Out::defaultMaxMessageSize);
    }
};

}  // namespace attrlogtests
