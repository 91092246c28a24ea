#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeVsTypes.toml: the per-type facts the adapter macros below are handed.
// Mounting the entities of module VeredeVsTypes on the framework's attribute
// log: each type's stream adapter, the adapter's observer and its output
// state.  The keyed sets travel member by member and as whole sets, the VS
// collections as member records that mount each member's own adapter.

#include "RuzizuVE/VeredeVsTypes.h"
#include <string>
#include <unordered_map>

#include "RuzizuVE/attrlog/AttrLogSupport.h"

namespace RuzizuVE {
// Conversions of enumeration numbers from the peer.
inline auto qorEnumInstanceOf(VsDataType*) {
    return static_cast<VsDataType (*)(unsigned int)>(&VsDataTypeInstance);
}
inline auto qorEnumInstanceOf(ControlPlaneMode*) {
    return static_cast<ControlPlaneMode (*)(unsigned int)>(&ControlPlaneModeInstance);
}
}  // namespace RuzizuVE

#pragma GCC visibility push(default)

namespace RuzizuVE {

RUZIZUVE_SA_ROOT_CLASS(VsDataModel, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY()
                       RUZIZUVE_SA_TRANSACTION()
// ---- generated: adapter handlers VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                       // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
                       bool qorHandleDisplayNameSerialize();
                       // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
                       bool qorHandleDescSerialize();
// ---- end generated: adapter handlers VsDataModel ----
                       )
RUZIZUVE_SA_OBSERVER_CLASS(VsDataModel, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_VsDataModel))
RUZIZUVE_SA_FLOWOUT_CLASS(VsDataModel, ::Qor::NboAttrLog::FlowOut, QorDirtyBitSet0, qorDirtyBitSet0,
// ---- generated: dirty bits VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsIsNondestructingDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsDisplayNameDirtyIs, 0x2)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsDescDirtyIs, 0x4)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsRevisionDirtyIs, 0x8)
// ---- end generated: dirty bits VsDataModel ----
                          )

// The record types' observers forward VsDataModel's hooks as well as their own.
#define RUZIZUVE_SA_RECORD_FORWARDERS(T)                                                         \
    RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_VsDataModel) RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_##T)

RUZIZUVE_SA_DERIVED_CLASS(Cluster, VsDataModel, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY()
                          RUZIZUVE_SA_TRANSACTION()
// ---- generated: adapter handlers Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
                          bool qorHandleDvsSerialize();
                          // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
                          bool qorHandleDatacenterSerialize();
// ---- end generated: adapter handlers Cluster ----
                       )
RUZIZUVE_SA_OBSERVER_CLASS(Cluster, RUZIZUVE_SA_RECORD_FORWARDERS(Cluster))
RUZIZUVE_SA_FLOWOUT_CLASS(Cluster, VsDataModel::QorNboAttrLogSa::FlowOut, QorDirtyBitSet1, qorDirtyBitSet1,
// ---- generated: dirty bits Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsDvsDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsDatacenterDirtyIs, 0x2)
// ---- end generated: dirty bits Cluster ----
                          )

RUZIZUVE_SA_DERIVED_CLASS(MulticastAddrRange, VsDataModel, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND()
                          RUZIZUVE_SA_REPLAY())
RUZIZUVE_SA_OBSERVER_CLASS(MulticastAddrRange, RUZIZUVE_SA_RECORD_FORWARDERS(MulticastAddrRange))
RUZIZUVE_SA_FLOWOUT_CLASS(MulticastAddrRange, VsDataModel::QorNboAttrLogSa::FlowOut, QorDirtyBitSet1,
                          qorDirtyBitSet1,
// ---- generated: dirty bits MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsBeginDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsEndDirtyIs, 0x2)
// ---- end generated: dirty bits MulticastAddrRange ----
                          )

// The keyed sets' dirty maps: qorIsClusterDirty, qorIsDvsPortGroupDirty.
// ---- generated: dirty maps NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
#define RUZIZUVE_SA_MAPS_NetworkScope(M) M(Cluster, ::Qor::String8)
// ---- end generated: dirty maps NetworkScope ----
// ---- generated: dirty maps VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
#define RUZIZUVE_SA_MAPS_VxlanSegment(M) M(DvsPortGroup, ::Qor::String8)
// ---- end generated: dirty maps VxlanSegment ----

RUZIZUVE_SA_DERIVED_CLASS(NetworkScope, VsDataModel, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_REPLAY()
                          RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_TRANSACTION()
// ---- generated: adapter handlers NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
                          bool qorHandleDataCenterSerialize();
                          // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
                          void qorHandleClusterSerializeSing(::Qor::String8 key, bool value, bool deleted);
                          bool qorHandleClusterSerializeColl();
// ---- end generated: adapter handlers NetworkScope ----
                       )
RUZIZUVE_SA_OBSERVER_CLASS(NetworkScope, RUZIZUVE_SA_RECORD_FORWARDERS(NetworkScope))
RUZIZUVE_SA_FLOWOUT_CLASS_MAPS(NetworkScope, VsDataModel::QorNboAttrLogSa::FlowOut, QorDirtyBitSet1,
                          qorDirtyBitSet1, RUZIZUVE_SA_MAPS_NetworkScope,
// ---- generated: dirty bits NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsDataCenterDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorClusterHasSyncedIs, 0x2)
// ---- end generated: dirty bits NetworkScope ----
                          )

RUZIZUVE_SA_DERIVED_CLASS(VniRange, VsDataModel, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_REPLAY()
                          RUZIZUVE_SA_INBOUND())
RUZIZUVE_SA_OBSERVER_CLASS(VniRange, RUZIZUVE_SA_RECORD_FORWARDERS(VniRange))
RUZIZUVE_SA_FLOWOUT_CLASS(VniRange, VsDataModel::QorNboAttrLogSa::FlowOut, QorDirtyBitSet1, qorDirtyBitSet1,
// ---- generated: dirty bits VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsBeginDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsEndDirtyIs, 0x2)
// ---- end generated: dirty bits VniRange ----
                          )

RUZIZUVE_SA_DERIVED_CLASS(VxlanSegment, VsDataModel, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_REPLAY()
                          RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_TRANSACTION()
// ---- generated: adapter handlers VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
                          bool qorHandleNetworkScopeSerialize();
                          // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
                          void qorHandleDvsPortGroupSerializeSing(::Qor::String8 key, bool value, bool deleted);
                          bool qorHandleDvsPortGroupSerializeColl();
// ---- end generated: adapter handlers VxlanSegment ----
                       )
RUZIZUVE_SA_OBSERVER_CLASS(VxlanSegment, RUZIZUVE_SA_RECORD_FORWARDERS(VxlanSegment))
RUZIZUVE_SA_FLOWOUT_CLASS_MAPS(VxlanSegment, VsDataModel::QorNboAttrLogSa::FlowOut, QorDirtyBitSet1,
                          qorDirtyBitSet1, RUZIZUVE_SA_MAPS_VxlanSegment,
// ---- generated: dirty bits VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsVniDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsControlPlaneModeDirtyIs, 0x2)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsMulticastIpAddrDirtyIs, 0x4)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsNetworkScopeDirtyIs, 0x8)
                          RUZIZUVE_SA_DIRTY_BIT(qorDvsPortGroupHasSyncedIs, 0x10)
// ---- end generated: dirty bits VxlanSegment ----
                          )

RUZIZUVE_SA_ROOT_CLASS(VsConfig, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_REPLAY()
                       RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_TRANSACTION()
// ---- generated: adapter handlers VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                       // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
                       bool qorHandleUrlSerialize();
                       // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
                       bool qorHandleUsernameSerialize();
                       // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
                       bool qorHandlePasswordSerialize();
// ---- end generated: adapter handlers VsConfig ----
                       )
RUZIZUVE_SA_OBSERVER_CLASS(VsConfig, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_VsConfig))
RUZIZUVE_SA_FLOWOUT_CLASS(VsConfig, ::Qor::NboAttrLog::FlowOut, QorDirtyBitSet0, qorDirtyBitSet0,
// ---- generated: dirty bits VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsIsNondestructingDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsUrlDirtyIs, 0x2)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsUsernameDirtyIs, 0x4)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsPasswordDirtyIs, 0x8)
// ---- end generated: dirty bits VsConfig ----
                          )

// ---- generated: VS collections ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The collections of VS: the member type (the collection's name,
// capitalised, names the adapter's members), the collection, its identifier.
#define RUZIZUVE_SA_VS_COLLECTIONS(M) M(Cluster, cluster, 258) M(MulticastAddrRange, multicastAddrRange, 259) M(NetworkScope, networkScope, 260) M(VniRange, vniRange, 261) M(VxlanSegment, vxlanSegment, 262)
// ---- end generated: VS collections ----
// ---- generated: dirty maps VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The dirty maps of the VS output state: qorIsClusterDirty and its sisters.
#define RUZIZUVE_SA_MAPS_VS(M) M(Cluster, ::Qor::Name) M(MulticastAddrRange, ::Qor::Name) M(NetworkScope, ::Qor::Name) M(VniRange, ::Qor::Name) M(VxlanSegment, ::Qor::Name)
// ---- end generated: dirty maps VS ----

// What the VS adapter has for each collection: the reactor (virtual, in
// collection order after onIsNondestructing), the member writer, the pass,
// and the member adapter's operations.
#define RUZIZUVE_SA_VS_MEMBER_DECL(X, x, id)                                                     \
    virtual void on##X(::Qor::Name name);                                                        \
    void qorHandle##X##SerializeSing(::Qor::Name name, ::Qor::Ptr<X> const& member);             \
    bool qorHandle##X##SerializeColl();                                                          \
    ::Qor::Ptr<X::QorNboAttrLogSa> x##NboAttrLogAdapterIs(                                       \
        Qor_BitSet bits, ::Qor::Ptr<X> const& member, unsigned int n,                            \
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* parent);             \
    ::Qor::Ptr<X::QorNboAttrLogSa> x##NboAttrLogAdapterDel(::Qor::Ptr<X> const& member);         \
    /* Always null. */                                                                           \
    ::Qor::Ptr<X::QorNboAttrLogSa> x##NboAttrLogAdapter(::Qor::Ptr<X const> const& member) const; \
    ::Qor::Ptr<X::QorNboAttrLogSa> x##NboAttrLogAdapter(::Qor::Ptr<X const> const& member);
#define RUZIZUVE_SA_VS_FORWARD(X, x, id)                                                         \
    void on##X(::Qor::Name name) override {                                                      \
        if (qorAdapter_) qorAdapter_->on##X(std::move(name));                                    \
    }

RUZIZUVE_SA_ROOT_CLASS(VS, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_TRANSACTION()
                       RUZIZUVE_SA_VS_COLLECTIONS(RUZIZUVE_SA_VS_MEMBER_DECL)
                       void doNotification(::Qor::AttributeId aid, void* arg) override;
                       void qorInstantiateSerialize() override;
                       void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
                       // The member adapters this adapter mounted or bound, by
                       // collection and name: a member that leaves its
                       // collection takes its adapter off the stream.
                       using QorMemberAdapters =
                           std::unordered_map<std::string, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>>;
                       QorMemberAdapters& qorMemberAdapters(::Qor::AttributeId aid) noexcept {
                           return qorMemberAdapters_[aid - 258];
                       }
                       private: QorMemberAdapters qorMemberAdapters_[5]; public:)
RUZIZUVE_SA_OBSERVER_CLASS(VS, RUZIZUVE_SA_VS_COLLECTIONS(RUZIZUVE_SA_VS_FORWARD))
RUZIZUVE_SA_FLOWOUT_CLASS_MAPS(VS, ::Qor::NboAttrLog::FlowOut, QorDirtyBitSet0, qorDirtyBitSet0,
                               RUZIZUVE_SA_MAPS_VS,
// ---- generated: dirty bits VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
                               RUZIZUVE_SA_DIRTY_BIT(qorIsIsNondestructingDirtyIs, 0x1)
                               RUZIZUVE_SA_DIRTY_BIT(qorClusterHasSyncedIs, 0x2)
                               RUZIZUVE_SA_DIRTY_BIT(qorMulticastAddrRangeHasSyncedIs, 0x4)
                               RUZIZUVE_SA_DIRTY_BIT(qorNetworkScopeHasSyncedIs, 0x8)
                               RUZIZUVE_SA_DIRTY_BIT(qorVniRangeHasSyncedIs, 0x10)
                               RUZIZUVE_SA_DIRTY_BIT(qorVxlanSegmentHasSyncedIs, 0x20)
// ---- end generated: dirty bits VS ----
                               )

}  // namespace RuzizuVE

#pragma GCC visibility pop
