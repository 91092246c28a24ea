#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeVsTypes.toml: edit the schema and run it; the rest is written by hand.
// Module VeredeVsTypes: the VS data model (its records and their container
// VS) and the settings for reaching the VS side.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <utility>

#include "RuzizuVE/EntityTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// ---- generated: enums ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// enum VsDataType = [unknownVsDataType, heartBeatType, clusterType, multicastAddrRangeType, networkScopeType, vniRangeType, vxlanSegmentType, batchedVsDataType]
enum VsDataType : int { unknownVsDataType, heartBeatType, clusterType, multicastAddrRangeType, networkScopeType, vniRangeType, vxlanSegmentType, batchedVsDataType };
::Qor::String8 stringValue(VsDataType value);
std::ostream& operator<<(std::ostream& os, VsDataType const& value);
::Qor::String8 valueToStrep(VsDataType const& value);
VsDataType VsDataTypeInstance(unsigned int value);
VsDataType VsDataTypeInstance(::Qor::String8 name);
VsDataType sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, VsDataType*);
::Qor::QorType* _fwkType_VsDataType();
inline ::Qor::QorType* qorEnumType(VsDataType*) { return _fwkType_VsDataType(); }
inline VsDataType qorEnumInstance(VsDataType*, unsigned int value) { return VsDataTypeInstance(value); }

// enum ControlPlaneMode = [multicast, hybrid, unicast]
enum ControlPlaneMode : int { multicast, hybrid, unicast };
::Qor::String8 stringValue(ControlPlaneMode value);
std::ostream& operator<<(std::ostream& os, ControlPlaneMode const& value);
::Qor::String8 valueToStrep(ControlPlaneMode const& value);
ControlPlaneMode ControlPlaneModeInstance(unsigned int value);
ControlPlaneMode ControlPlaneModeInstance(::Qor::String8 name);
ControlPlaneMode sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, ControlPlaneMode*);
::Qor::QorType* _fwkType_ControlPlaneMode();
inline ::Qor::QorType* qorEnumType(ControlPlaneMode*) { return _fwkType_ControlPlaneMode(); }
inline ControlPlaneMode qorEnumInstance(ControlPlaneMode*, unsigned int value) { return ControlPlaneModeInstance(value); }
// ---- end generated: enums ----

// ---- generated: class VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsDataModel : public ::Qor::Entity {
public:
    using Ptr = ::Qor::Ptr<VsDataModel>;
    using PtrConst = ::Qor::Ptr<VsDataModel const>;
    using QorBase = ::Qor::Entity;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~VsDataModel() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    // The observer list of the whole family, declared last so that it is
    // emptied before the attributes go.
    void zeroReferencesIs(bool b) override;
    void isNondestructingIs(bool b) override;
    ::Qor::ListRaw<NotifieeConst>& qorNotifieeList() const noexcept { return qorNotifieeList_; }
    VsDataModel(::Qor::Name name, ::RuzizuVE::VsDataType type);

    // { kind = "fixed", id = 258, name = "type", type = "::RuzizuVE::VsDataType" }
    ::RuzizuVE::VsDataType const& type() const noexcept { return type_; }

private:
    ::RuzizuVE::VsDataType type_;

public:
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    ::Qor::String8 const& displayName() const noexcept { return displayName_; }
    virtual void displayNameIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 displayName_ = ::Qor::String8();

public:
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    ::Qor::String8 const& desc() const noexcept { return desc_; }
    virtual void descIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 desc_ = ::Qor::String8();

public:
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    unsigned int const& revision() const noexcept { return revision_; }
    virtual void revisionIs(::RuzizuVE::detail::Param<unsigned int> v);

private:
    unsigned int revision_ = 0u;

private:
    mutable ::Qor::ListRaw<NotifieeConst> qorNotifieeList_;
};
// ---- end generated: class VsDataModel ----

// The VS records: members of the collections of VS, each its own map node,
// chained to the next record of its hash chain by fwkHmNext.
//
// isOlderThan: Cluster, NetworkScope and VxlanSegment compare revisions (this
// one lower); MulticastAddrRange and VniRange answer whether any of name,
// displayName, desc, type, begin and end differ, which is symmetric and
// ignores revision.  A null rhs raises Qor::RangeException "null ValidPtr".
// ---- generated: class Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class Cluster : public VsDataModel {
public:
    using Ptr = ::Qor::Ptr<Cluster>;
    using PtrConst = ::Qor::Ptr<Cluster const>;
    using QorBase = VsDataModel;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~Cluster() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    Cluster(::Qor::Name name, ::RuzizuVE::VsDataType type);

    // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
    ::Qor::String8 const& dvs() const noexcept { return dvs_; }
    void dvsIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 dvs_ = ::Qor::String8();

public:
    // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
    ::Qor::String8 const& datacenter() const noexcept { return datacenter_; }
    void datacenterIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 datacenter_ = ::Qor::String8();

public:
    bool isOlderThan(PtrConst const& rhs) const;
    ::Qor::Ptr<Cluster> fwkHmNext;
    using QorHashMapTraits = ::Qor::HashMapRecordTraits<Cluster>;
};
// ---- end generated: class Cluster ----

// ---- generated: class MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class MulticastAddrRange : public VsDataModel {
public:
    using Ptr = ::Qor::Ptr<MulticastAddrRange>;
    using PtrConst = ::Qor::Ptr<MulticastAddrRange const>;
    using QorBase = VsDataModel;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~MulticastAddrRange() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    MulticastAddrRange(::Qor::Name name, ::RuzizuVE::VsDataType type);

    // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    ::Ovrix::IpAddr const& begin() const noexcept { return begin_; }
    void beginIs(::RuzizuVE::detail::Param<::Ovrix::IpAddr> v);

private:
    ::Ovrix::IpAddr begin_ = ::Ovrix::IpAddr();

public:
    // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    ::Ovrix::IpAddr const& end() const noexcept { return end_; }
    void endIs(::RuzizuVE::detail::Param<::Ovrix::IpAddr> v);

private:
    ::Ovrix::IpAddr end_ = ::Ovrix::IpAddr();

public:
    bool isOlderThan(PtrConst const& rhs) const;
    ::Qor::Ptr<MulticastAddrRange> fwkHmNext;
    using QorHashMapTraits = ::Qor::HashMapRecordTraits<MulticastAddrRange>;
};
// ---- end generated: class MulticastAddrRange ----

// ---- generated: class NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class NetworkScope : public VsDataModel {
public:
    using Ptr = ::Qor::Ptr<NetworkScope>;
    using PtrConst = ::Qor::Ptr<NetworkScope const>;
    using QorBase = VsDataModel;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~NetworkScope() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    NetworkScope(::Qor::Name name, ::RuzizuVE::VsDataType type);

    // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
    ::Qor::String8 const& dataCenter() const noexcept { return dataCenter_; }
    void dataCenterIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 dataCenter_ = ::Qor::String8();

public:
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    class QorCluster : public ::Qor::PtrInterface {
    public:
        QorCluster(::Qor::String8 k, bool v) : key(std::move(k)), value(v) {}
        ~QorCluster() override;
        ::Qor::String8 key;
        bool value;
        ::Qor::Ptr<QorCluster> next;
        using QorHashMapTraits =
            ::Qor::HashMapFieldTraits<QorCluster, &QorCluster::key, &QorCluster::next>;
    };
    // Links an entry for a key that must be absent; notifies nobody.
    ::Qor::Ptr<QorCluster> newCluster(::Qor::String8 key, bool value);
    void clusterIs(::Qor::String8 key, bool value);
    bool cluster(::Qor::String8 key) const;
    bool clusterDel(::Qor::String8 key);
    bool clusterDel(::Qor::HashMap<QorCluster, ::Qor::String8, bool>::Iterator& it);
    void clusterDelAll();
    void clusterNotify(::Qor::String8 key);
    ::Qor::HashMap<QorCluster, ::Qor::String8, bool>::Iterator clusterIterator() {
        return ::Qor::HashMap<QorCluster, ::Qor::String8, bool>::Iterator(cluster_);
    }
    ::Qor::HashMap<QorCluster, ::Qor::String8, bool>::IteratorConst clusterIteratorConst() const {
        return ::Qor::HashMap<QorCluster, ::Qor::String8, bool>::IteratorConst(cluster_);
    }
    std::uint32_t clusterCount() const noexcept { return cluster_.memberCount(); }
    ::Qor::HashMap<QorCluster, ::Qor::String8, bool> const& clusterMap() const noexcept { return cluster_; }

private:
    ::Qor::HashMap<QorCluster, ::Qor::String8, bool> cluster_{1};

public:
    bool isOlderThan(PtrConst const& rhs) const;
    ::Qor::Ptr<NetworkScope> fwkHmNext;
    using QorHashMapTraits = ::Qor::HashMapRecordTraits<NetworkScope>;
};
// ---- end generated: class NetworkScope ----

// ---- generated: class VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VniRange : public VsDataModel {
public:
    using Ptr = ::Qor::Ptr<VniRange>;
    using PtrConst = ::Qor::Ptr<VniRange const>;
    using QorBase = VsDataModel;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~VniRange() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    VniRange(::Qor::Name name, ::RuzizuVE::VsDataType type);

    // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
    unsigned int const& begin() const noexcept { return begin_; }
    void beginIs(::RuzizuVE::detail::Param<unsigned int> v);

private:
    unsigned int begin_ = 0u;

public:
    // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
    unsigned int const& end() const noexcept { return end_; }
    void endIs(::RuzizuVE::detail::Param<unsigned int> v);

private:
    unsigned int end_ = 0u;

public:
    bool isOlderThan(PtrConst const& rhs) const;
    ::Qor::Ptr<VniRange> fwkHmNext;
    using QorHashMapTraits = ::Qor::HashMapRecordTraits<VniRange>;
};
// ---- end generated: class VniRange ----

// ---- generated: class VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VxlanSegment : public VsDataModel {
public:
    using Ptr = ::Qor::Ptr<VxlanSegment>;
    using PtrConst = ::Qor::Ptr<VxlanSegment const>;
    using QorBase = VsDataModel;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~VxlanSegment() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    VxlanSegment(::Qor::Name name, ::RuzizuVE::VsDataType type);

    // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
    ::Vxlan::VniOrNone const& vni() const noexcept { return vni_; }
    void vniIs(::RuzizuVE::detail::Param<::Vxlan::VniOrNone> v);

private:
    ::Vxlan::VniOrNone vni_ = ::Vxlan::VniOrNone(::Vxlan::VniOrNone::none);

public:
    // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
    ::RuzizuVE::ControlPlaneMode const& controlPlaneMode() const noexcept { return controlPlaneMode_; }
    void controlPlaneModeIs(::RuzizuVE::detail::Param<::RuzizuVE::ControlPlaneMode> v);

private:
    ::RuzizuVE::ControlPlaneMode controlPlaneMode_ = ::RuzizuVE::multicast;

public:
    // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    ::Ovrix::IpAddr const& multicastIpAddr() const noexcept { return multicastIpAddr_; }
    void multicastIpAddrIs(::RuzizuVE::detail::Param<::Ovrix::IpAddr> v);

private:
    ::Ovrix::IpAddr multicastIpAddr_ = ::Ovrix::IpAddr();

public:
    // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
    ::Qor::String8 const& networkScope() const noexcept { return networkScope_; }
    void networkScopeIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 networkScope_ = ::Qor::String8();

public:
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    class QorDvsPortGroup : public ::Qor::PtrInterface {
    public:
        QorDvsPortGroup(::Qor::String8 k, bool v) : key(std::move(k)), value(v) {}
        ~QorDvsPortGroup() override;
        ::Qor::String8 key;
        bool value;
        ::Qor::Ptr<QorDvsPortGroup> next;
        using QorHashMapTraits =
            ::Qor::HashMapFieldTraits<QorDvsPortGroup, &QorDvsPortGroup::key, &QorDvsPortGroup::next>;
    };
    // Links an entry for a key that must be absent; notifies nobody.
    ::Qor::Ptr<QorDvsPortGroup> newDvsPortGroup(::Qor::String8 key, bool value);
    void dvsPortGroupIs(::Qor::String8 key, bool value);
    bool dvsPortGroup(::Qor::String8 key) const;
    bool dvsPortGroupDel(::Qor::String8 key);
    bool dvsPortGroupDel(::Qor::HashMap<QorDvsPortGroup, ::Qor::String8, bool>::Iterator& it);
    void dvsPortGroupDelAll();
    void dvsPortGroupNotify(::Qor::String8 key);
    ::Qor::HashMap<QorDvsPortGroup, ::Qor::String8, bool>::Iterator dvsPortGroupIterator() {
        return ::Qor::HashMap<QorDvsPortGroup, ::Qor::String8, bool>::Iterator(dvsPortGroup_);
    }
    ::Qor::HashMap<QorDvsPortGroup, ::Qor::String8, bool>::IteratorConst dvsPortGroupIteratorConst() const {
        return ::Qor::HashMap<QorDvsPortGroup, ::Qor::String8, bool>::IteratorConst(dvsPortGroup_);
    }
    std::uint32_t dvsPortGroupCount() const noexcept { return dvsPortGroup_.memberCount(); }
    ::Qor::HashMap<QorDvsPortGroup, ::Qor::String8, bool> const& dvsPortGroupMap() const noexcept { return dvsPortGroup_; }

private:
    ::Qor::HashMap<QorDvsPortGroup, ::Qor::String8, bool> dvsPortGroup_{1};

public:
    bool isOlderThan(PtrConst const& rhs) const;
    ::Qor::Ptr<VxlanSegment> fwkHmNext;
    using QorHashMapTraits = ::Qor::HashMapRecordTraits<VxlanSegment>;
};
// ---- end generated: class VxlanSegment ----

// ---- generated: class VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsConfig : public ::Qor::Entity {
public:
    using Ptr = ::Qor::Ptr<VsConfig>;
    using PtrConst = ::Qor::Ptr<VsConfig const>;
    using QorBase = ::Qor::Entity;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~VsConfig() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    // The observer list of the whole family, declared last so that it is
    // emptied before the attributes go.
    void zeroReferencesIs(bool b) override;
    void isNondestructingIs(bool b) override;
    ::Qor::ListRaw<NotifieeConst>& qorNotifieeList() const noexcept { return qorNotifieeList_; }
    explicit VsConfig(::Qor::Name name);

    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    ::Qor::String8 const& url() const noexcept { return url_; }
    void urlIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 url_ = ::Qor::String8();

public:
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    ::Qor::String8 const& username() const noexcept { return username_; }
    void usernameIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 username_ = ::Qor::String8();

public:
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    ::Qor::String8 const& password() const noexcept { return password_; }
    void passwordIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 password_ = ::Qor::String8();

private:
    mutable ::Qor::ListRaw<NotifieeConst> qorNotifieeList_;
};
// ---- end generated: class VsConfig ----

// ---- generated: class VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VS : public ::Qor::Entity {
public:
    using Ptr = ::Qor::Ptr<VS>;
    using PtrConst = ::Qor::Ptr<VS const>;
    using QorBase = ::Qor::Entity;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~VS() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    // The observer list of the whole family, declared last so that it is
    // emptied before the attributes go.
    void zeroReferencesIs(bool b) override;
    void isNondestructingIs(bool b) override;
    ::Qor::ListRaw<NotifieeConst>& qorNotifieeList() const noexcept { return qorNotifieeList_; }
    explicit VS(::Qor::Name name);

    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    // Creates a member under a name that must be absent; notifies nobody.
    ::Qor::Ptr<::RuzizuVE::Cluster> newCluster(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::Cluster> clusterIs(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::Cluster> cluster(::Qor::Name key) const;
    ::Qor::Ptr<::RuzizuVE::Cluster> clusterDel(::Qor::Name key);
    ::Qor::Ptr<::RuzizuVE::Cluster> clusterDel(::Qor::HashMap<::RuzizuVE::Cluster, ::Qor::Name, ::RuzizuVE::Cluster>::Iterator& it);
    void clusterDelAll();
    void clusterNotify(::Qor::Name key);
    ::Qor::HashMap<::RuzizuVE::Cluster, ::Qor::Name, ::RuzizuVE::Cluster>::Iterator clusterIterator() {
        return ::Qor::HashMap<::RuzizuVE::Cluster, ::Qor::Name, ::RuzizuVE::Cluster>::Iterator(cluster_);
    }
    ::Qor::HashMap<::RuzizuVE::Cluster, ::Qor::Name, ::RuzizuVE::Cluster>::IteratorConst clusterIteratorConst() const {
        return ::Qor::HashMap<::RuzizuVE::Cluster, ::Qor::Name, ::RuzizuVE::Cluster>::IteratorConst(cluster_);
    }
    std::uint32_t clusterCount() const noexcept { return cluster_.memberCount(); }
    ::Qor::HashMap<::RuzizuVE::Cluster, ::Qor::Name, ::RuzizuVE::Cluster> const& clusterMap() const noexcept { return cluster_; }

private:
    ::Qor::HashMap<::RuzizuVE::Cluster, ::Qor::Name, ::RuzizuVE::Cluster> cluster_{1};

public:
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    // Creates a member under a name that must be absent; notifies nobody.
    ::Qor::Ptr<::RuzizuVE::MulticastAddrRange> newMulticastAddrRange(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::MulticastAddrRange> multicastAddrRangeIs(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::MulticastAddrRange> multicastAddrRange(::Qor::Name key) const;
    ::Qor::Ptr<::RuzizuVE::MulticastAddrRange> multicastAddrRangeDel(::Qor::Name key);
    ::Qor::Ptr<::RuzizuVE::MulticastAddrRange> multicastAddrRangeDel(::Qor::HashMap<::RuzizuVE::MulticastAddrRange, ::Qor::Name, ::RuzizuVE::MulticastAddrRange>::Iterator& it);
    void multicastAddrRangeDelAll();
    void multicastAddrRangeNotify(::Qor::Name key);
    ::Qor::HashMap<::RuzizuVE::MulticastAddrRange, ::Qor::Name, ::RuzizuVE::MulticastAddrRange>::Iterator multicastAddrRangeIterator() {
        return ::Qor::HashMap<::RuzizuVE::MulticastAddrRange, ::Qor::Name, ::RuzizuVE::MulticastAddrRange>::Iterator(multicastAddrRange_);
    }
    ::Qor::HashMap<::RuzizuVE::MulticastAddrRange, ::Qor::Name, ::RuzizuVE::MulticastAddrRange>::IteratorConst multicastAddrRangeIteratorConst() const {
        return ::Qor::HashMap<::RuzizuVE::MulticastAddrRange, ::Qor::Name, ::RuzizuVE::MulticastAddrRange>::IteratorConst(multicastAddrRange_);
    }
    std::uint32_t multicastAddrRangeCount() const noexcept { return multicastAddrRange_.memberCount(); }
    ::Qor::HashMap<::RuzizuVE::MulticastAddrRange, ::Qor::Name, ::RuzizuVE::MulticastAddrRange> const& multicastAddrRangeMap() const noexcept { return multicastAddrRange_; }

private:
    ::Qor::HashMap<::RuzizuVE::MulticastAddrRange, ::Qor::Name, ::RuzizuVE::MulticastAddrRange> multicastAddrRange_{1};

public:
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    // Creates a member under a name that must be absent; notifies nobody.
    ::Qor::Ptr<::RuzizuVE::NetworkScope> newNetworkScope(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::NetworkScope> networkScopeIs(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::NetworkScope> networkScope(::Qor::Name key) const;
    ::Qor::Ptr<::RuzizuVE::NetworkScope> networkScopeDel(::Qor::Name key);
    ::Qor::Ptr<::RuzizuVE::NetworkScope> networkScopeDel(::Qor::HashMap<::RuzizuVE::NetworkScope, ::Qor::Name, ::RuzizuVE::NetworkScope>::Iterator& it);
    void networkScopeDelAll();
    void networkScopeNotify(::Qor::Name key);
    ::Qor::HashMap<::RuzizuVE::NetworkScope, ::Qor::Name, ::RuzizuVE::NetworkScope>::Iterator networkScopeIterator() {
        return ::Qor::HashMap<::RuzizuVE::NetworkScope, ::Qor::Name, ::RuzizuVE::NetworkScope>::Iterator(networkScope_);
    }
    ::Qor::HashMap<::RuzizuVE::NetworkScope, ::Qor::Name, ::RuzizuVE::NetworkScope>::IteratorConst networkScopeIteratorConst() const {
        return ::Qor::HashMap<::RuzizuVE::NetworkScope, ::Qor::Name, ::RuzizuVE::NetworkScope>::IteratorConst(networkScope_);
    }
    std::uint32_t networkScopeCount() const noexcept { return networkScope_.memberCount(); }
    ::Qor::HashMap<::RuzizuVE::NetworkScope, ::Qor::Name, ::RuzizuVE::NetworkScope> const& networkScopeMap() const noexcept { return networkScope_; }

private:
    ::Qor::HashMap<::RuzizuVE::NetworkScope, ::Qor::Name, ::RuzizuVE::NetworkScope> networkScope_{1};

public:
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    // Creates a member under a name that must be absent; notifies nobody.
    ::Qor::Ptr<::RuzizuVE::VniRange> newVniRange(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::VniRange> vniRangeIs(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::VniRange> vniRange(::Qor::Name key) const;
    ::Qor::Ptr<::RuzizuVE::VniRange> vniRangeDel(::Qor::Name key);
    ::Qor::Ptr<::RuzizuVE::VniRange> vniRangeDel(::Qor::HashMap<::RuzizuVE::VniRange, ::Qor::Name, ::RuzizuVE::VniRange>::Iterator& it);
    void vniRangeDelAll();
    void vniRangeNotify(::Qor::Name key);
    ::Qor::HashMap<::RuzizuVE::VniRange, ::Qor::Name, ::RuzizuVE::VniRange>::Iterator vniRangeIterator() {
        return ::Qor::HashMap<::RuzizuVE::VniRange, ::Qor::Name, ::RuzizuVE::VniRange>::Iterator(vniRange_);
    }
    ::Qor::HashMap<::RuzizuVE::VniRange, ::Qor::Name, ::RuzizuVE::VniRange>::IteratorConst vniRangeIteratorConst() const {
        return ::Qor::HashMap<::RuzizuVE::VniRange, ::Qor::Name, ::RuzizuVE::VniRange>::IteratorConst(vniRange_);
    }
    std::uint32_t vniRangeCount() const noexcept { return vniRange_.memberCount(); }
    ::Qor::HashMap<::RuzizuVE::VniRange, ::Qor::Name, ::RuzizuVE::VniRange> const& vniRangeMap() const noexcept { return vniRange_; }

private:
    ::Qor::HashMap<::RuzizuVE::VniRange, ::Qor::Name, ::RuzizuVE::VniRange> vniRange_{1};

public:
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    // Creates a member under a name that must be absent; notifies nobody.
    ::Qor::Ptr<::RuzizuVE::VxlanSegment> newVxlanSegment(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::VxlanSegment> vxlanSegmentIs(::Qor::Name key, ::RuzizuVE::VsDataType type);
    ::Qor::Ptr<::RuzizuVE::VxlanSegment> vxlanSegment(::Qor::Name key) const;
    ::Qor::Ptr<::RuzizuVE::VxlanSegment> vxlanSegmentDel(::Qor::Name key);
    ::Qor::Ptr<::RuzizuVE::VxlanSegment> vxlanSegmentDel(::Qor::HashMap<::RuzizuVE::VxlanSegment, ::Qor::Name, ::RuzizuVE::VxlanSegment>::Iterator& it);
    void vxlanSegmentDelAll();
    void vxlanSegmentNotify(::Qor::Name key);
    ::Qor::HashMap<::RuzizuVE::VxlanSegment, ::Qor::Name, ::RuzizuVE::VxlanSegment>::Iterator vxlanSegmentIterator() {
        return ::Qor::HashMap<::RuzizuVE::VxlanSegment, ::Qor::Name, ::RuzizuVE::VxlanSegment>::Iterator(vxlanSegment_);
    }
    ::Qor::HashMap<::RuzizuVE::VxlanSegment, ::Qor::Name, ::RuzizuVE::VxlanSegment>::IteratorConst vxlanSegmentIteratorConst() const {
        return ::Qor::HashMap<::RuzizuVE::VxlanSegment, ::Qor::Name, ::RuzizuVE::VxlanSegment>::IteratorConst(vxlanSegment_);
    }
    std::uint32_t vxlanSegmentCount() const noexcept { return vxlanSegment_.memberCount(); }
    ::Qor::HashMap<::RuzizuVE::VxlanSegment, ::Qor::Name, ::RuzizuVE::VxlanSegment> const& vxlanSegmentMap() const noexcept { return vxlanSegment_; }

private:
    ::Qor::HashMap<::RuzizuVE::VxlanSegment, ::Qor::Name, ::RuzizuVE::VxlanSegment> vxlanSegment_{1};

private:
    mutable ::Qor::ListRaw<NotifieeConst> qorNotifieeList_;
};
// ---- end generated: class VS ----

// ---- generated: factories ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// New entities with their defaults, no parent and one reference; qorFactory(T*, name)
// names T's factory for the generic interface.
VsConfig::Ptr vsConfigFactory(::Qor::Name name);
inline VsConfig::Ptr qorFactory(VsConfig*, ::Qor::Name name) { return vsConfigFactory(std::move(name)); }
VS::Ptr vSFactory(::Qor::Name name);
inline VS::Ptr qorFactory(VS*, ::Qor::Name name) { return vSFactory(std::move(name)); }
// ---- end generated: factories ----

namespace detail {
// VS mounts its collections' members itself (attrlog/).
template <>
void qorChildAttrLogIs<VS>(::Qor::QorType const& type, ::Qor::Ptr<::Qor::QorAttr const> const& attr,
                           ::Qor::Ptr<::Qor::PtrInterface> const& child,
                           ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out);
// ---- generated: slots ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The attribute descriptors the module kept at load, one slot per
// (type, attribute) of its start-up list; null where the type had none.
inline constexpr std::size_t qorAttrCacheSlotsVeredeVsTypes = 54;
RUZIZUVE_INTERNAL ::Qor::QorAttr* const* qorAttrCacheVeredeVsTypes();
// ---- end generated: slots ----
}  // namespace detail

// ---- generated: observers ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsDataModel::NotifieeConst : public ::Qor::Entity::NotifieeConst {
public:
    ~NotifieeConst() override;
    void isRegisteredNotifieeIs(bool b) const override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    ::Qor::Name name() const override;
    virtual void onIsNondestructing() {}
    // The next observer in the notifier's list.
    NotifieeConst* qorListLink_ = nullptr;
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDisplayName() {}
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDesc() {}
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    virtual void onRevision() {}
};
class VsDataModel::Notifiee : public VsDataModel::NotifieeConst {};

class Cluster::NotifieeConst : public VsDataModel::NotifieeConst {
public:
    // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onDvs() {}
    // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onDatacenter() {}
};
class Cluster::Notifiee : public Cluster::NotifieeConst {};

class MulticastAddrRange::NotifieeConst : public VsDataModel::NotifieeConst {
public:
    // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    virtual void onBegin() {}
    // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    virtual void onEnd() {}
};
class MulticastAddrRange::Notifiee : public MulticastAddrRange::NotifieeConst {};

class NetworkScope::NotifieeConst : public VsDataModel::NotifieeConst {
public:
    // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onDataCenter() {}
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    virtual void onCluster(::Qor::String8) {}
    virtual void onClusterqorImmediate() {}
    virtual void onCluster() {}
    // Where the generic interface keeps the latest deferred keyed change.
    ::Qor::String8 clusterPendingKey_;
    std::uint8_t clusterPendingCount_ = 0;
};
class NetworkScope::Notifiee : public NetworkScope::NotifieeConst {};

class VniRange::NotifieeConst : public VsDataModel::NotifieeConst {
public:
    // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
    virtual void onBegin() {}
    // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
    virtual void onEnd() {}
};
class VniRange::Notifiee : public VniRange::NotifieeConst {};

class VxlanSegment::NotifieeConst : public VsDataModel::NotifieeConst {
public:
    // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
    virtual void onVni() {}
    // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
    virtual void onControlPlaneMode() {}
    // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    virtual void onMulticastIpAddr() {}
    // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onNetworkScope() {}
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    virtual void onDvsPortGroup(::Qor::String8) {}
    virtual void onDvsPortGroupqorImmediate() {}
    virtual void onDvsPortGroup() {}
    // Where the generic interface keeps the latest deferred keyed change.
    ::Qor::String8 dvsPortGroupPendingKey_;
    std::uint8_t dvsPortGroupPendingCount_ = 0;
};
class VxlanSegment::Notifiee : public VxlanSegment::NotifieeConst {};

class VsConfig::NotifieeConst : public ::Qor::Entity::NotifieeConst {
public:
    ~NotifieeConst() override;
    void isRegisteredNotifieeIs(bool b) const override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    ::Qor::Name name() const override;
    virtual void onIsNondestructing() {}
    // The next observer in the notifier's list.
    NotifieeConst* qorListLink_ = nullptr;
    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onUrl() {}
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onUsername() {}
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onPassword() {}
};
class VsConfig::Notifiee : public VsConfig::NotifieeConst {};

class VS::NotifieeConst : public ::Qor::Entity::NotifieeConst {
public:
    ~NotifieeConst() override;
    void isRegisteredNotifieeIs(bool b) const override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    ::Qor::Name name() const override;
    virtual void onIsNondestructing() {}
    // The next observer in the notifier's list.
    NotifieeConst* qorListLink_ = nullptr;
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    virtual void onCluster(::Qor::Name) {}
    virtual void onClusterqorImmediate() {}
    virtual void onCluster() {}
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    virtual void onMulticastAddrRange(::Qor::Name) {}
    virtual void onMulticastAddrRangeqorImmediate() {}
    virtual void onMulticastAddrRange() {}
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    virtual void onNetworkScope(::Qor::Name) {}
    virtual void onNetworkScopeqorImmediate() {}
    virtual void onNetworkScope() {}
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    virtual void onVniRange(::Qor::Name) {}
    virtual void onVniRangeqorImmediate() {}
    virtual void onVniRange() {}
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    virtual void onVxlanSegment(::Qor::Name) {}
    virtual void onVxlanSegmentqorImmediate() {}
    virtual void onVxlanSegment() {}
    // Where the generic interface keeps the latest deferred keyed change.
    ::Qor::Name clusterPendingKey_;
    std::uint8_t clusterPendingCount_ = 0;
    ::Qor::Name multicastAddrRangePendingKey_;
    std::uint8_t multicastAddrRangePendingCount_ = 0;
    ::Qor::Name networkScopePendingKey_;
    std::uint8_t networkScopePendingCount_ = 0;
    ::Qor::Name vniRangePendingKey_;
    std::uint8_t vniRangePendingCount_ = 0;
    ::Qor::Name vxlanSegmentPendingKey_;
    std::uint8_t vxlanSegmentPendingCount_ = 0;
};
class VS::Notifiee : public VS::NotifieeConst {};
// ---- end generated: observers ----

}  // namespace RuzizuVE

#pragma GCC visibility pop
