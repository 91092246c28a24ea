#pragma once
// Module VeredeVsTypes: the VS data model (its records and their container
// VS) and the settings for reaching the VS side.

#include "RuzizuVE/Support.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

#define RUZIZUVE_ENUM_VsDataType(X)                                                              \
    X(unknownVsDataType) X(heartBeatType) X(clusterType) X(multicastAddrRangeType)               \
    X(networkScopeType) X(vniRangeType) X(vxlanSegmentType) X(batchedVsDataType)
#define RUZIZUVE_ENUM_ControlPlaneMode(X) X(multicast) X(hybrid) X(unicast)

RUZIZUVE_DECLARE_ENUM(VsDataType, VsDataTypeInstance, _fwkType_VsDataType)
RUZIZUVE_DECLARE_ENUM(ControlPlaneMode, ControlPlaneModeInstance, _fwkType_ControlPlaneMode)

class Cluster;
class MulticastAddrRange;
class NetworkScope;
class VniRange;
class VxlanSegment;

// clang-format off
#define RUZIZUVE_TABLE_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION)                                               \
    FIXED(VsDataModel, 258, ::RuzizuVE::VsDataType, type)                                                                  \
    STORED(VsDataModel, 259, ::Qor::String8, displayName, displayNameIs, onDisplayName, ::Qor::String8(), virtual)         \
    STORED(VsDataModel, 260, ::Qor::String8, desc, descIs, onDesc, ::Qor::String8(), virtual)                              \
    STORED(VsDataModel, 261, unsigned int, revision, revisionIs, onRevision, 0u, virtual)

#define RUZIZUVE_TABLE_Cluster(STORED, FIXED, SET, COLLECTION, FUNCTION)                                                   \
    STORED(Cluster, 386, ::Qor::String8, dvs, dvsIs, onDvs, ::Qor::String8(), )                                            \
    STORED(Cluster, 387, ::Qor::String8, datacenter, datacenterIs, onDatacenter, ::Qor::String8(), )                       \
    FUNCTION(Cluster, 388, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::Cluster")

#define RUZIZUVE_TABLE_MulticastAddrRange(STORED, FIXED, SET, COLLECTION, FUNCTION)                                        \
    STORED(MulticastAddrRange, 386, ::Ovrix::IpAddr, begin, beginIs, onBegin, ::Ovrix::IpAddr(), )                         \
    STORED(MulticastAddrRange, 387, ::Ovrix::IpAddr, end, endIs, onEnd, ::Ovrix::IpAddr(), )                               \
    FUNCTION(MulticastAddrRange, 388, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::MulticastAddrRange")

#define RUZIZUVE_TABLE_NetworkScope(STORED, FIXED, SET, COLLECTION, FUNCTION)                                              \
    STORED(NetworkScope, 386, ::Qor::String8, dataCenter, dataCenterIs, onDataCenter, ::Qor::String8(), )                  \
    SET(NetworkScope, 387, ::Qor::String8, cluster, QorCluster, onCluster, onClusterqorImmediate,                          \
        newCluster, clusterIs, clusterDel, clusterDelAll, clusterNotify)                                                   \
    FUNCTION(NetworkScope, 388, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::NetworkScope")

#define RUZIZUVE_TABLE_VniRange(STORED, FIXED, SET, COLLECTION, FUNCTION)                                                  \
    STORED(VniRange, 386, unsigned int, begin, beginIs, onBegin, 0u, )                                                     \
    STORED(VniRange, 387, unsigned int, end, endIs, onEnd, 0u, )                                                           \
    FUNCTION(VniRange, 388, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::VniRange")

#define RUZIZUVE_TABLE_VxlanSegment(STORED, FIXED, SET, COLLECTION, FUNCTION)                                              \
    STORED(VxlanSegment, 386, ::Vxlan::VniOrNone, vni, vniIs, onVni, ::Vxlan::VniOrNone(::Vxlan::VniOrNone::none), )       \
    STORED(VxlanSegment, 387, ::RuzizuVE::ControlPlaneMode, controlPlaneMode, controlPlaneModeIs, onControlPlaneMode, ::RuzizuVE::multicast, ) \
    STORED(VxlanSegment, 388, ::Ovrix::IpAddr, multicastIpAddr, multicastIpAddrIs, onMulticastIpAddr, ::Ovrix::IpAddr(), ) \
    STORED(VxlanSegment, 389, ::Qor::String8, networkScope, networkScopeIs, onNetworkScope, ::Qor::String8(), )            \
    SET(VxlanSegment, 390, ::Qor::String8, dvsPortGroup, QorDvsPortGroup, onDvsPortGroup, onDvsPortGroupqorImmediate,      \
        newDvsPortGroup, dvsPortGroupIs, dvsPortGroupDel, dvsPortGroupDelAll, dvsPortGroupNotify)                          \
    FUNCTION(VxlanSegment, 391, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::VxlanSegment")

#define RUZIZUVE_TABLE_VsConfig(STORED, FIXED, SET, COLLECTION, FUNCTION)                                                  \
    STORED(VsConfig, 258, ::Qor::String8, url, urlIs, onUrl, ::Qor::String8(), )                                           \
    STORED(VsConfig, 259, ::Qor::String8, username, usernameIs, onUsername, ::Qor::String8(), )                            \
    STORED(VsConfig, 260, ::Qor::String8, password, passwordIs, onPassword, ::Qor::String8(), )

#define RUZIZUVE_TABLE_VS(STORED, FIXED, SET, COLLECTION, FUNCTION)                                                        \
    COLLECTION(VS, 258, ::RuzizuVE::Cluster, cluster, onCluster, onClusterqorImmediate, \
               newCluster, clusterIs, clusterDel, clusterDelAll, clusterNotify)                                    \
    COLLECTION(VS, 259, ::RuzizuVE::MulticastAddrRange, multicastAddrRange, onMulticastAddrRange, onMulticastAddrRangeqorImmediate, \
               newMulticastAddrRange, multicastAddrRangeIs, multicastAddrRangeDel, multicastAddrRangeDelAll, multicastAddrRangeNotify) \
    COLLECTION(VS, 260, ::RuzizuVE::NetworkScope, networkScope, onNetworkScope, onNetworkScopeqorImmediate, \
               newNetworkScope, networkScopeIs, networkScopeDel, networkScopeDelAll, networkScopeNotify)                \
    COLLECTION(VS, 261, ::RuzizuVE::VniRange, vniRange, onVniRange, onVniRangeqorImmediate, \
               newVniRange, vniRangeIs, vniRangeDel, vniRangeDelAll, vniRangeNotify)                                \
    COLLECTION(VS, 262, ::RuzizuVE::VxlanSegment, vxlanSegment, onVxlanSegment, onVxlanSegmentqorImmediate, \
               newVxlanSegment, vxlanSegmentIs, vxlanSegmentDel, vxlanSegmentDelAll, vxlanSegmentNotify)
// clang-format on

class VsDataModel : public ::Qor::Entity {
    RUZIZUVE_ENTITY_COMMON(VsDataModel, ::Qor::Entity)
    RUZIZUVE_ROOT_ENTITY_BEGIN(VsDataModel)
    VsDataModel(::Qor::Name name, ::RuzizuVE::VsDataType type);
    RUZIZUVE_ENTITY_MEMBERS(RUZIZUVE_TABLE_VsDataModel)
    RUZIZUVE_ROOT_ENTITY_END(VsDataModel)
};

// The VS records: members of the collections of VS, each its own map node,
// chained to the next record of its hash chain by fwkHmNext.
//
// isOlderThan: Cluster, NetworkScope and VxlanSegment compare revisions (this
// one lower); MulticastAddrRange and VniRange answer whether any of name,
// displayName, desc, type, begin and end differ, which is symmetric and
// ignores revision.  A null rhs raises Qor::RangeException "null ValidPtr".
#define RUZIZUVE_VS_RECORD(T)                                                                    \
    class T : public VsDataModel {                                                               \
        RUZIZUVE_ENTITY_COMMON(T, VsDataModel)                                                   \
        T(::Qor::Name name, ::RuzizuVE::VsDataType type);                                        \
        RUZIZUVE_ENTITY_MEMBERS(RUZIZUVE_TABLE_##T)                                              \
        bool isOlderThan(PtrConst const& rhs) const;                                             \
        ::Qor::Ptr<T> fwkHmNext;                                                                 \
        using QorHashMapTraits = ::Qor::HashMapRecordTraits<T>;                                  \
    };
RUZIZUVE_VS_RECORD(Cluster)
RUZIZUVE_VS_RECORD(MulticastAddrRange)
RUZIZUVE_VS_RECORD(NetworkScope)
RUZIZUVE_VS_RECORD(VniRange)
RUZIZUVE_VS_RECORD(VxlanSegment)

class VsConfig : public ::Qor::Entity {
    RUZIZUVE_ENTITY_COMMON(VsConfig, ::Qor::Entity)
    RUZIZUVE_ROOT_ENTITY_BEGIN(VsConfig)
    explicit VsConfig(::Qor::Name name);
    RUZIZUVE_ENTITY_MEMBERS(RUZIZUVE_TABLE_VsConfig)
    RUZIZUVE_ROOT_ENTITY_END(VsConfig)
};

class VS : public ::Qor::Entity {
    RUZIZUVE_ENTITY_COMMON(VS, ::Qor::Entity)
    RUZIZUVE_ROOT_ENTITY_BEGIN(VS)
    explicit VS(::Qor::Name name);
    RUZIZUVE_ENTITY_MEMBERS(RUZIZUVE_TABLE_VS)
    RUZIZUVE_ROOT_ENTITY_END(VS)
};

// The module's types in declaration order.
#define RUZIZUVE_TYPES_VeredeVsTypes(ENTITY, ENUM)                                               \
    ENUM(VsDataType, _fwkType_VsDataType)                                                        \
    ENUM(ControlPlaneMode, _fwkType_ControlPlaneMode)                                            \
    ENTITY(VsDataModel)                                                                          \
    ENTITY(Cluster)                                                                              \
    ENTITY(MulticastAddrRange)                                                                   \
    ENTITY(NetworkScope)                                                                         \
    ENTITY(VniRange)                                                                             \
    ENTITY(VxlanSegment)                                                                         \
    ENTITY(VsConfig)                                                                             \
    ENTITY(VS)

// New entities with their defaults, no parent and one reference.
RUZIZUVE_DECLARE_FACTORY(VS, vSFactory)
RUZIZUVE_DECLARE_FACTORY(VsConfig, vsConfigFactory)

namespace detail {
// VS mounts its collections' members itself (attrlog/).
template <>
void qorChildAttrLogIs<VS>(::Qor::QorType const& type, ::Qor::Ptr<::Qor::QorAttr const> const& attr,
                           ::Qor::Ptr<::Qor::PtrInterface> const& child,
                           ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out);
inline constexpr std::size_t qorAttrCacheSlotsVeredeVsTypes = 54;
RUZIZUVE_INTERNAL ::Qor::QorAttr* const* qorAttrCacheVeredeVsTypes();
}  // namespace detail

RUZIZUVE_ROOT_NOTIFIEE_CLASS(VsDataModel)
RUZIZUVE_DERIVED_NOTIFIEE_CLASS(Cluster, VsDataModel)
RUZIZUVE_DERIVED_NOTIFIEE_CLASS(MulticastAddrRange, VsDataModel)
RUZIZUVE_DERIVED_NOTIFIEE_CLASS(NetworkScope, VsDataModel)
RUZIZUVE_DERIVED_NOTIFIEE_CLASS(VniRange, VsDataModel)
RUZIZUVE_DERIVED_NOTIFIEE_CLASS(VxlanSegment, VsDataModel)
RUZIZUVE_ROOT_NOTIFIEE_CLASS(VsConfig)
RUZIZUVE_ROOT_NOTIFIEE_CLASS(VS)

}  // namespace RuzizuVE

#pragma GCC visibility pop
