#include "RuzizuVE/attrlog/VeredeVsTypes.h"

namespace RuzizuVE {

namespace detail {
RUZIZUVE_SA_STAGES_ROOT(VsDataModel)
RUZIZUVE_SA_STAGES_DERIVED(Cluster)
RUZIZUVE_SA_STAGES_DERIVED(MulticastAddrRange)
RUZIZUVE_SA_STAGES_DERIVED(NetworkScope)
RUZIZUVE_SA_STAGES_DERIVED(VniRange)
RUZIZUVE_SA_STAGES_DERIVED(VxlanSegment)
RUZIZUVE_SA_STAGES_ROOT(VsConfig)
RUZIZUVE_SA_STAGES_ROOT(VS)
}  // namespace detail

#define RUZIZUVE_SA_RECORD_CASES(T)                                                              \
    RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_VsDataModel) RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_##T)

RUZIZUVE_SA_DEFINE_HOOKS(VsDataModel)
RUZIZUVE_SA_DEFINE_ROOT(VsDataModel)
RUZIZUVE_SA_DEFINE_FLOWOUT(VsDataModel, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_DEFINE_STAGES(VsDataModel, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(VsDataModel, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_VsDataModel))
RUZIZUVE_SA_DEFINE_TRANSACTION(VsDataModel, ::Qor::Entity::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(VsDataModel, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(VsDataModel))
bool VsDataModel::QorNboAttrLogSa::qorHandleDisplayNameSerialize() {
    return qorSaStage_VsDataModel(*this, 259);
}
bool VsDataModel::QorNboAttrLogSa::qorHandleDescSerialize() {
    return qorSaStage_VsDataModel(*this, 260);
}

RUZIZUVE_SA_DEFINE_HOOKS(Cluster)
RUZIZUVE_SA_DEFINE_DERIVED(Cluster, VsDataModel)
RUZIZUVE_SA_DEFINE_FLOWOUT(Cluster, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
RUZIZUVE_SA_DEFINE_STAGES(Cluster, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(Cluster, RUZIZUVE_SA_RECORD_CASES(Cluster))
RUZIZUVE_SA_DEFINE_TRANSACTION(Cluster, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(Cluster, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_Cluster))
bool Cluster::QorNboAttrLogSa::qorHandleDvsSerialize() { return qorSaStage_Cluster(*this, 386); }
bool Cluster::QorNboAttrLogSa::qorHandleDatacenterSerialize() {
    return qorSaStage_Cluster(*this, 387);
}

RUZIZUVE_SA_DEFINE_HOOKS(MulticastAddrRange)
RUZIZUVE_SA_DEFINE_DERIVED(MulticastAddrRange, VsDataModel)
RUZIZUVE_SA_DEFINE_FLOWOUT(MulticastAddrRange, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
RUZIZUVE_SA_DEFINE_STAGES(MulticastAddrRange, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(MulticastAddrRange, RUZIZUVE_SA_RECORD_CASES(MulticastAddrRange))
RUZIZUVE_SA_DEFINE_REPLAY(MulticastAddrRange, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_MulticastAddrRange))

// The keyed set's transaction (387) is issued as the adapter is built and
// as its sync mode changes.
RUZIZUVE_SA_DEFINE_HOOKS(NetworkScope)
RUZIZUVE_SA_DEFINE_DERIVED(NetworkScope, VsDataModel, 387)
RUZIZUVE_SA_DEFINE_FLOWOUT(NetworkScope, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
// onCluster, qorHandleClusterSerializeSing, qorHandleClusterSerializeColl.
RUZIZUVE_SA_DEFINE_KEYED(NetworkScope, Cluster, cluster, 387)
RUZIZUVE_SA_DEFINE_STAGES(NetworkScope, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(NetworkScope, RUZIZUVE_SA_RECORD_CASES(NetworkScope))
RUZIZUVE_SA_DEFINE_TRANSACTION(NetworkScope, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(NetworkScope, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_NetworkScope))
bool NetworkScope::QorNboAttrLogSa::qorHandleDataCenterSerialize() {
    return qorSaStage_NetworkScope(*this, 386);
}

RUZIZUVE_SA_DEFINE_HOOKS(VniRange)
RUZIZUVE_SA_DEFINE_DERIVED(VniRange, VsDataModel)
RUZIZUVE_SA_DEFINE_FLOWOUT(VniRange, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
RUZIZUVE_SA_DEFINE_STAGES(VniRange, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(VniRange, RUZIZUVE_SA_RECORD_CASES(VniRange))
RUZIZUVE_SA_DEFINE_REPLAY(VniRange, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_VniRange))

RUZIZUVE_SA_DEFINE_HOOKS(VxlanSegment)
RUZIZUVE_SA_DEFINE_DERIVED(VxlanSegment, VsDataModel, 390)
RUZIZUVE_SA_DEFINE_FLOWOUT(VxlanSegment, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
// onDvsPortGroup, qorHandleDvsPortGroupSerializeSing, qorHandleDvsPortGroupSerializeColl.
RUZIZUVE_SA_DEFINE_KEYED(VxlanSegment, DvsPortGroup, dvsPortGroup, 390)
RUZIZUVE_SA_DEFINE_STAGES(VxlanSegment, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(VxlanSegment, RUZIZUVE_SA_RECORD_CASES(VxlanSegment))
RUZIZUVE_SA_DEFINE_TRANSACTION(VxlanSegment, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(VxlanSegment, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_VxlanSegment))
bool VxlanSegment::QorNboAttrLogSa::qorHandleNetworkScopeSerialize() {
    return qorSaStage_VxlanSegment(*this, 389);
}

RUZIZUVE_SA_DEFINE_HOOKS(VsConfig)
RUZIZUVE_SA_DEFINE_ROOT(VsConfig)
RUZIZUVE_SA_DEFINE_FLOWOUT(VsConfig, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_DEFINE_STAGES(VsConfig, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(VsConfig, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_VsConfig))
RUZIZUVE_SA_DEFINE_TRANSACTION(VsConfig, ::Qor::Entity::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(VsConfig, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(VsConfig))
bool VsConfig::QorNboAttrLogSa::qorHandleUrlSerialize() { return qorSaStage_VsConfig(*this, 258); }
bool VsConfig::QorNboAttrLogSa::qorHandleUsernameSerialize() {
    return qorSaStage_VsConfig(*this, 259);
}
bool VsConfig::QorNboAttrLogSa::qorHandlePasswordSerialize() {
    return qorSaStage_VsConfig(*this, 260);
}

// The five collections' transactions are issued as the adapter is built.
RUZIZUVE_SA_DEFINE_HOOKS(VS)
RUZIZUVE_SA_DEFINE_ROOT(VS, 258, 259, 260, 261, 262)
RUZIZUVE_SA_DEFINE_FLOWOUT(VS, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_DEFINE_STAGES(VS, ::Qor::StreamAdapter)

}  // namespace RuzizuVE
