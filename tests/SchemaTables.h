#pragma once
// The schemas' rows as X-macros, for tests and fuzzers that stamp out one case
// per type, attribute or enumerator.  The library never reads these: its own
// per-type code is written out member by member from the same schemas.
//
// Each type's table (SCHEMA_TABLE_<Type>; with its bases' rows first,
// SCHEMA_ROWS_<Type>) takes one macro per kind of attribute and gives its rows
// in declaration order:
//   STORED(Owner, id, Type, name, mutator, hook, default, virtual-or-empty)
//   FIXED(Owner, id, Type, name)                  set once by the constructor
//   SET(Owner, id, Key, name, Entry, hook, immediateHook,
//       newX, xIs, xDel, xDelAll, xNotify)          keys with a bool each
//   COLLECTION(Owner, id, Member, name, hook, immediateHook,
//              newX, xIs, xDel, xDelAll, xNotify)   members keyed by name
//   FUNCTION(Owner, id, Result, name, flagsSecondWord, argName, argTypeName)
// A module's type list takes ENTITY(T) and ENUM(E, typeFunction).

// Stands for a kind of row that a walk skips.
#define SCHEMA_IGNORE(...)

// ---- generated: tables VeredeCommonTypes ----
// From schema/*.toml by scripts/generate: edit the schema, not this block.
// Module VeredeCommonTypes: its enumerations' enumerators, each type's own attributes
// (SCHEMA_TABLE_) and those with its bases' first (SCHEMA_ROWS_), and its types,
// in declaration order.
// clang-format off
#define SCHEMA_ENUM_SoapResult(X) X(soapSuccess) X(soapError)
#define SCHEMA_ENUM_SoapMsgType(X) X(unknownSoapMsg) X(checkForUpdatesMsg) X(createCollectorForEventsMsg) X(createFilterMsg) X(fetchDvPortsMsg) X(refreshDvPortsMsg) X(loginMsg) X(setCollectorPageMsg) X(retrievePropMsg) X(retrieveServiceContMsg) X(queryNetworkMsg) X(currentTimeMsg)
#define SCHEMA_ENUM_SessionState(X) X(stateUnknown) X(stateDisconnected) X(stateConnected)
#define SCHEMA_ENUM_FTStatus(X) X(ftDisabled) X(ftActive) X(ftStandby)
#define SCHEMA_ENUM_VmType(X) X(vmStandard) X(vmKernel)
#define SCHEMA_TABLE_WebServiceStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(WebServiceStatus, 258, double, lastStateChange, lastStateChangeIs, onLastStateChange, 0.0, virtual) \
    STORED(WebServiceStatus, 259, ::Qor::String8, lastMsgSent, lastMsgSentIs, onLastMsgSent, ::Qor::String8(), virtual) \
    STORED(WebServiceStatus, 260, double, timeOfLastMsg, timeOfLastMsgIs, onTimeOfLastMsg, 0.0, virtual) \
    STORED(WebServiceStatus, 261, double, responseTimeForLastMsg, responseTimeForLastMsgIs, onResponseTimeForLastMsg, 0.0, virtual) \
    STORED(WebServiceStatus, 262, ::Qor::String8, lastSuccessfulMsg, lastSuccessfulMsgIs, onLastSuccessfulMsg, ::Qor::String8(), virtual) \
    STORED(WebServiceStatus, 263, unsigned int, numSuccessfulMsg, numSuccessfulMsgIs, onNumSuccessfulMsg, 0u, virtual) \
    STORED(WebServiceStatus, 264, ::Qor::String8, lastFailedMsg, lastFailedMsgIs, onLastFailedMsg, ::Qor::String8(), virtual) \
    STORED(WebServiceStatus, 265, unsigned int, numFailedMsg, numFailedMsgIs, onNumFailedMsg, 0u, virtual) \
    STORED(WebServiceStatus, 266, double, lastSuccessfulMsgTime, lastSuccessfulMsgTimeIs, onLastSuccessfulMsgTime, 0.0, virtual) \
    STORED(WebServiceStatus, 267, double, lastFailedMsgTime, lastFailedMsgTimeIs, onLastFailedMsgTime, 0.0, virtual) \
    STORED(WebServiceStatus, 268, ::Qor::String8, lastErrorCode, lastErrorCodeIs, onLastErrorCode, ::Qor::String8(), virtual)
#define SCHEMA_TABLE_SoapStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    FUNCTION(SoapStatus, 386, ::Qor::String, soapMsgDisplay, 0x410u, soapMsg, "RuzizuVE::SoapMsgType")
#define SCHEMA_TABLE_RestStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_TABLE_SessionStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(SessionStatus, 258, ::RuzizuVE::SessionState, sessionState, sessionStateIs, onSessionState, ::RuzizuVE::stateUnknown, ) \
    STORED(SessionStatus, 259, double, lastStateChangeTime, lastStateChangeTimeIs, onLastStateChangeTime, 0.0, )
#define SCHEMA_ROWS_WebServiceStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_WebServiceStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_SoapStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_WebServiceStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_SoapStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_RestStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_WebServiceStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_RestStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_SessionStatus(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_SessionStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_TYPES_VeredeCommonTypes(ENTITY, ENUM) ENTITY(WebServiceStatus) ENUM(SoapResult, _fwkType_SoapResult) ENUM(SoapMsgType, _fwkType_SoapMsgType) ENTITY(SoapStatus) ENTITY(RestStatus) ENUM(SessionState, _fwkType_SessionState) ENTITY(SessionStatus) ENUM(FTStatus, _fwkType_FTStatus) ENUM(VmType, _fwkType_VmType)
// clang-format on
// ---- end generated: tables VeredeCommonTypes ----

// ---- generated: tables VeredeVsTypes ----
// From schema/*.toml by scripts/generate: edit the schema, not this block.
// Module VeredeVsTypes: its enumerations' enumerators, each type's own attributes
// (SCHEMA_TABLE_) and those with its bases' first (SCHEMA_ROWS_), and its types,
// in declaration order.
// clang-format off
#define SCHEMA_ENUM_VsDataType(X) X(unknownVsDataType) X(heartBeatType) X(clusterType) X(multicastAddrRangeType) X(networkScopeType) X(vniRangeType) X(vxlanSegmentType) X(batchedVsDataType)
#define SCHEMA_ENUM_ControlPlaneMode(X) X(multicast) X(hybrid) X(unicast)
#define SCHEMA_TABLE_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    FIXED(VsDataModel, 258, ::RuzizuVE::VsDataType, type) \
    STORED(VsDataModel, 259, ::Qor::String8, displayName, displayNameIs, onDisplayName, ::Qor::String8(), virtual) \
    STORED(VsDataModel, 260, ::Qor::String8, desc, descIs, onDesc, ::Qor::String8(), virtual) \
    STORED(VsDataModel, 261, unsigned int, revision, revisionIs, onRevision, 0u, virtual)
#define SCHEMA_TABLE_Cluster(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(Cluster, 386, ::Qor::String8, dvs, dvsIs, onDvs, ::Qor::String8(), ) \
    STORED(Cluster, 387, ::Qor::String8, datacenter, datacenterIs, onDatacenter, ::Qor::String8(), ) \
    FUNCTION(Cluster, 388, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::Cluster")
#define SCHEMA_TABLE_MulticastAddrRange(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(MulticastAddrRange, 386, ::Ovrix::IpAddr, begin, beginIs, onBegin, ::Ovrix::IpAddr(), ) \
    STORED(MulticastAddrRange, 387, ::Ovrix::IpAddr, end, endIs, onEnd, ::Ovrix::IpAddr(), ) \
    FUNCTION(MulticastAddrRange, 388, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::MulticastAddrRange")
#define SCHEMA_TABLE_NetworkScope(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(NetworkScope, 386, ::Qor::String8, dataCenter, dataCenterIs, onDataCenter, ::Qor::String8(), ) \
    SET(NetworkScope, 387, ::Qor::String8, cluster, QorCluster, onCluster, onClusterqorImmediate, newCluster, clusterIs, clusterDel, clusterDelAll, clusterNotify) \
    FUNCTION(NetworkScope, 388, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::NetworkScope")
#define SCHEMA_TABLE_VniRange(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(VniRange, 386, unsigned int, begin, beginIs, onBegin, 0u, ) \
    STORED(VniRange, 387, unsigned int, end, endIs, onEnd, 0u, ) \
    FUNCTION(VniRange, 388, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::VniRange")
#define SCHEMA_TABLE_VxlanSegment(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(VxlanSegment, 386, ::Vxlan::VniOrNone, vni, vniIs, onVni, ::Vxlan::VniOrNone(::Vxlan::VniOrNone::none), ) \
    STORED(VxlanSegment, 387, ::RuzizuVE::ControlPlaneMode, controlPlaneMode, controlPlaneModeIs, onControlPlaneMode, ::RuzizuVE::multicast, ) \
    STORED(VxlanSegment, 388, ::Ovrix::IpAddr, multicastIpAddr, multicastIpAddrIs, onMulticastIpAddr, ::Ovrix::IpAddr(), ) \
    STORED(VxlanSegment, 389, ::Qor::String8, networkScope, networkScopeIs, onNetworkScope, ::Qor::String8(), ) \
    SET(VxlanSegment, 390, ::Qor::String8, dvsPortGroup, QorDvsPortGroup, onDvsPortGroup, onDvsPortGroupqorImmediate, newDvsPortGroup, dvsPortGroupIs, dvsPortGroupDel, dvsPortGroupDelAll, dvsPortGroupNotify) \
    FUNCTION(VxlanSegment, 391, bool, isOlderThan, 0x400u, rhs, "RuzizuVE::VxlanSegment")
#define SCHEMA_TABLE_VsConfig(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(VsConfig, 258, ::Qor::String8, url, urlIs, onUrl, ::Qor::String8(), ) \
    STORED(VsConfig, 259, ::Qor::String8, username, usernameIs, onUsername, ::Qor::String8(), ) \
    STORED(VsConfig, 260, ::Qor::String8, password, passwordIs, onPassword, ::Qor::String8(), )
#define SCHEMA_TABLE_VS(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    COLLECTION(VS, 258, ::RuzizuVE::Cluster, cluster, onCluster, onClusterqorImmediate, newCluster, clusterIs, clusterDel, clusterDelAll, clusterNotify) \
    COLLECTION(VS, 259, ::RuzizuVE::MulticastAddrRange, multicastAddrRange, onMulticastAddrRange, onMulticastAddrRangeqorImmediate, newMulticastAddrRange, multicastAddrRangeIs, multicastAddrRangeDel, multicastAddrRangeDelAll, multicastAddrRangeNotify) \
    COLLECTION(VS, 260, ::RuzizuVE::NetworkScope, networkScope, onNetworkScope, onNetworkScopeqorImmediate, newNetworkScope, networkScopeIs, networkScopeDel, networkScopeDelAll, networkScopeNotify) \
    COLLECTION(VS, 261, ::RuzizuVE::VniRange, vniRange, onVniRange, onVniRangeqorImmediate, newVniRange, vniRangeIs, vniRangeDel, vniRangeDelAll, vniRangeNotify) \
    COLLECTION(VS, 262, ::RuzizuVE::VxlanSegment, vxlanSegment, onVxlanSegment, onVxlanSegmentqorImmediate, newVxlanSegment, vxlanSegmentIs, vxlanSegmentDel, vxlanSegmentDelAll, vxlanSegmentNotify)
#define SCHEMA_ROWS_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_Cluster(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_Cluster(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_MulticastAddrRange(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_MulticastAddrRange(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_NetworkScope(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_NetworkScope(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_VniRange(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VniRange(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_VxlanSegment(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VsDataModel(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VxlanSegment(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_VsConfig(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VsConfig(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_ROWS_VS(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_VS(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_TYPES_VeredeVsTypes(ENTITY, ENUM) ENUM(VsDataType, _fwkType_VsDataType) ENUM(ControlPlaneMode, _fwkType_ControlPlaneMode) ENTITY(VsDataModel) ENTITY(Cluster) ENTITY(MulticastAddrRange) ENTITY(NetworkScope) ENTITY(VniRange) ENTITY(VxlanSegment) ENTITY(VsConfig) ENTITY(VS)
// clang-format on
// ---- end generated: tables VeredeVsTypes ----

// ---- generated: tables RuzizuVeTypes ----
// From schema/*.toml by scripts/generate: edit the schema, not this block.
// Module RuzizuVeTypes: its enumerations' enumerators, each type's own attributes
// (SCHEMA_TABLE_) and those with its bases' first (SCHEMA_ROWS_), and its types,
// in declaration order.
// clang-format off
#define SCHEMA_TABLE_ViConfig(STORED, FIXED, SET, COLLECTION, FUNCTION) \
    STORED(ViConfig, 258, ::Qor::String8, url, urlIs, onUrl, ::Qor::String8(), ) \
    STORED(ViConfig, 259, ::Qor::String8, username, usernameIs, onUsername, ::Qor::String8(), ) \
    STORED(ViConfig, 260, ::Qor::String8, password, passwordIs, onPassword, ::Qor::String8(), ) \
    STORED(ViConfig, 261, bool, autoVlan, autoVlanIs, onAutoVlan, true, ) \
    STORED(ViConfig, 262, ::Qor::String8, allowedVlans, allowedVlansIs, onAllowedVlans, ::Qor::String8("1-4094"), )
#define SCHEMA_ROWS_ViConfig(STORED, FIXED, SET, COLLECTION, FUNCTION) SCHEMA_TABLE_ViConfig(STORED, FIXED, SET, COLLECTION, FUNCTION)
#define SCHEMA_TYPES_RuzizuVeTypes(ENTITY, ENUM) ENTITY(ViConfig)
// clang-format on
// ---- end generated: tables RuzizuVeTypes ----
