#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeVsTypes.toml: every member of each type's stream adapter, of its observer and of
// its output state, each with its schema row above it.
// Mounting the entities of module VeredeVsTypes on the framework's attribute
// log: each type's stream adapter, the adapter's observer and its output
// state.  The keyed sets travel member by member and as whole sets, the VS
// collections as member records that mount each member's own adapter.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "RuzizuVE/VeredeVsTypes.h"
#include "RuzizuVE/attrlog/AdapterTemplates.h"
#include "RuzizuVE/attrlog/FlowTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// ---- generated: adapter VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsDataModel::QorNboAttrLogSa : public ::Qor::Entity::QorNboAttrLogSa {
public:
    using Entity = VsDataModel;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VsDataModel> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<VsDataModel> notifier() const;
    ::Qor::Entity const* qorNotifierEntity() const override;
    ::Qor::Entity* qorNotifierEntity() override;
    ::Qor::AttributeId handleAttrFlowOut(::Qor::AttributeId aid) override;
    void freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) override;
    void doSerializeOrphan() override;
    // The observer that delivers this level's notifications.
    QorNboAttrLogSaAdapter_* qorObserver() const noexcept { return qorObserver_.ptr(); }

protected:
    ::Qor::Ptr<QorNboAttrLogSaAdapter_> qorObserver_;

public:
    // isNondestructing (6): every root type's
    virtual void onIsNondestructing();
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDisplayName();
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDesc();
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    virtual void onRevision();
    class FlowOut;
    ::Qor::Ptr<::Qor::NboAttrLog::FlowOut> flowOutIs(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                                     ::Qor::ConnectDesc const& desc, bool b,
                                                     ::Qor::AttributeId start) override;
    ::Qor::Ptr<FlowOut> flowOut() const;
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
    void handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) override;
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    bool qorHandleDisplayNameSerialize();
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    bool qorHandleDescSerialize();
};
// ---- end generated: adapter VsDataModel ----
// ---- generated: observer VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public VsDataModel::Notifiee {
public:
    using Adapter = VsDataModel::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<VsDataModel> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<VsDataModel> const& entity, ::Qor::Ptr<Adapter> const& adapter);
    ~QorNboAttrLogSaAdapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    ::Qor::Ptr<Adapter> qorReactorAdapter() const { return ::Qor::Ptr<Adapter>(qorAdapter_); }
    void qorReactorAdapterIs(::Qor::Ptr<Adapter> const& a) noexcept { qorAdapter_ = a.ptr(); }
    Adapter* qorRawAdapter() const noexcept { return qorAdapter_; }
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    // The entity's hooks go to the adapter, its own and its base types'.
    // isNondestructing (6): every root type's
    void onIsNondestructing() override {
        if (qorAdapter_) qorAdapter_->onIsNondestructing();
    }
    // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorAdapter_) qorAdapter_->onDisplayName();
    }
    // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorAdapter_) qorAdapter_->onDesc();
    }
    // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorAdapter_) qorAdapter_->onRevision();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer VsDataModel ----
// ---- generated: flow out VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsDataModel::QorNboAttrLogSa::FlowOut : public ::Qor::NboAttrLog::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet0 {
    public:
        std::uint32_t value = 0;
        // isNondestructing (6): every root type's first stage
        void qorIsIsNondestructingDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsDisplayNameDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
        // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsDescDirtyIs(bool b) noexcept { value = b ? (value | 0x4) : (value & ~std::uint32_t(0x4)); }
        // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
        void qorIsRevisionDirtyIs(bool b) noexcept { value = b ? (value | 0x8) : (value & ~std::uint32_t(0x8)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet0& qorDirtyBitSet0() noexcept { return word_; }
    QorDirtyBitSet0 const& qorDirtyBitSet0() const noexcept { return word_; }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return false;
    }

private:
    QorDirtyBitSet0 word_;
};
// ---- end generated: flow out VsDataModel ----

// ---- generated: adapter Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class Cluster::QorNboAttrLogSa : public VsDataModel::QorNboAttrLogSa {
public:
    using Entity = Cluster;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<Cluster> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<Cluster> notifier() const;
    ::Qor::Entity const* qorNotifierEntity() const override;
    ::Qor::Entity* qorNotifierEntity() override;
    ::Qor::AttributeId handleAttrFlowOut(::Qor::AttributeId aid) override;
    void freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) override;
    void doSerializeOrphan() override;
    // The observer that delivers this level's notifications.
    QorNboAttrLogSaAdapter_* qorObserver() const noexcept { return qorObserver_.ptr(); }

protected:
    ::Qor::Ptr<QorNboAttrLogSaAdapter_> qorObserver_;

public:
    // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onDvs();
    // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onDatacenter();
    class FlowOut;
    ::Qor::Ptr<::Qor::NboAttrLog::FlowOut> flowOutIs(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                                     ::Qor::ConnectDesc const& desc, bool b,
                                                     ::Qor::AttributeId start) override;
    ::Qor::Ptr<FlowOut> flowOut() const;
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
    void handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) override;
    // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
    bool qorHandleDvsSerialize();
    // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
    bool qorHandleDatacenterSerialize();
};
// ---- end generated: adapter Cluster ----
// ---- generated: observer Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public Cluster::Notifiee {
public:
    using Adapter = Cluster::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<Cluster> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<Cluster> const& entity, ::Qor::Ptr<Adapter> const& adapter);
    ~QorNboAttrLogSaAdapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    ::Qor::Ptr<Adapter> qorReactorAdapter() const { return ::Qor::Ptr<Adapter>(qorAdapter_); }
    void qorReactorAdapterIs(::Qor::Ptr<Adapter> const& a) noexcept { qorAdapter_ = a.ptr(); }
    Adapter* qorRawAdapter() const noexcept { return qorAdapter_; }
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    // The entity's hooks go to the adapter, its own and its base types'.
    // isNondestructing (6): every root type's
    void onIsNondestructing() override {
        if (qorAdapter_) qorAdapter_->onIsNondestructing();
    }
    // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorAdapter_) qorAdapter_->onDisplayName();
    }
    // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorAdapter_) qorAdapter_->onDesc();
    }
    // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorAdapter_) qorAdapter_->onRevision();
    }
    // Cluster: { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDvs() override {
        if (qorAdapter_) qorAdapter_->onDvs();
    }
    // Cluster: { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDatacenter() override {
        if (qorAdapter_) qorAdapter_->onDatacenter();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer Cluster ----
// ---- generated: flow out Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class Cluster::QorNboAttrLogSa::FlowOut : public VsDataModel::QorNboAttrLogSa::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet1 {
    public:
        std::uint32_t value = 0;
        // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
        void qorIsDvsDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
        void qorIsDatacenterDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet1& qorDirtyBitSet1() noexcept { return word_; }
    QorDirtyBitSet1 const& qorDirtyBitSet1() const noexcept { return word_; }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return false;
    }

private:
    QorDirtyBitSet1 word_;
};
// ---- end generated: flow out Cluster ----

// ---- generated: adapter MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class MulticastAddrRange::QorNboAttrLogSa : public VsDataModel::QorNboAttrLogSa {
public:
    using Entity = MulticastAddrRange;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<MulticastAddrRange> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<MulticastAddrRange> notifier() const;
    ::Qor::Entity const* qorNotifierEntity() const override;
    ::Qor::Entity* qorNotifierEntity() override;
    ::Qor::AttributeId handleAttrFlowOut(::Qor::AttributeId aid) override;
    void freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) override;
    void doSerializeOrphan() override;
    // The observer that delivers this level's notifications.
    QorNboAttrLogSaAdapter_* qorObserver() const noexcept { return qorObserver_.ptr(); }

protected:
    ::Qor::Ptr<QorNboAttrLogSaAdapter_> qorObserver_;

public:
    // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    virtual void onBegin();
    // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    virtual void onEnd();
    class FlowOut;
    ::Qor::Ptr<::Qor::NboAttrLog::FlowOut> flowOutIs(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                                     ::Qor::ConnectDesc const& desc, bool b,
                                                     ::Qor::AttributeId start) override;
    ::Qor::Ptr<FlowOut> flowOut() const;
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
};
// ---- end generated: adapter MulticastAddrRange ----
// ---- generated: observer MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public MulticastAddrRange::Notifiee {
public:
    using Adapter = MulticastAddrRange::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<MulticastAddrRange> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<MulticastAddrRange> const& entity, ::Qor::Ptr<Adapter> const& adapter);
    ~QorNboAttrLogSaAdapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    ::Qor::Ptr<Adapter> qorReactorAdapter() const { return ::Qor::Ptr<Adapter>(qorAdapter_); }
    void qorReactorAdapterIs(::Qor::Ptr<Adapter> const& a) noexcept { qorAdapter_ = a.ptr(); }
    Adapter* qorRawAdapter() const noexcept { return qorAdapter_; }
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    // The entity's hooks go to the adapter, its own and its base types'.
    // isNondestructing (6): every root type's
    void onIsNondestructing() override {
        if (qorAdapter_) qorAdapter_->onIsNondestructing();
    }
    // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorAdapter_) qorAdapter_->onDisplayName();
    }
    // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorAdapter_) qorAdapter_->onDesc();
    }
    // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorAdapter_) qorAdapter_->onRevision();
    }
    // MulticastAddrRange: { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onBegin() override {
        if (qorAdapter_) qorAdapter_->onBegin();
    }
    // MulticastAddrRange: { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onEnd() override {
        if (qorAdapter_) qorAdapter_->onEnd();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer MulticastAddrRange ----
// ---- generated: flow out MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class MulticastAddrRange::QorNboAttrLogSa::FlowOut : public VsDataModel::QorNboAttrLogSa::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet1 {
    public:
        std::uint32_t value = 0;
        // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        void qorIsBeginDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        void qorIsEndDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet1& qorDirtyBitSet1() noexcept { return word_; }
    QorDirtyBitSet1 const& qorDirtyBitSet1() const noexcept { return word_; }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return false;
    }

private:
    QorDirtyBitSet1 word_;
};
// ---- end generated: flow out MulticastAddrRange ----


// ---- generated: adapter NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class NetworkScope::QorNboAttrLogSa : public VsDataModel::QorNboAttrLogSa {
public:
    using Entity = NetworkScope;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<NetworkScope> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<NetworkScope> notifier() const;
    ::Qor::Entity const* qorNotifierEntity() const override;
    ::Qor::Entity* qorNotifierEntity() override;
    ::Qor::AttributeId handleAttrFlowOut(::Qor::AttributeId aid) override;
    void freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) override;
    void doSerializeOrphan() override;
    // The observer that delivers this level's notifications.
    QorNboAttrLogSaAdapter_* qorObserver() const noexcept { return qorObserver_.ptr(); }

protected:
    ::Qor::Ptr<QorNboAttrLogSaAdapter_> qorObserver_;

public:
    // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onDataCenter();
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    virtual void onCluster(::Qor::String8 key);
    class FlowOut;
    ::Qor::Ptr<::Qor::NboAttrLog::FlowOut> flowOutIs(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                                     ::Qor::ConnectDesc const& desc, bool b,
                                                     ::Qor::AttributeId start) override;
    ::Qor::Ptr<FlowOut> flowOut() const;
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
    void handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) override;
    // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
    bool qorHandleDataCenterSerialize();
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    void qorHandleClusterSerializeSing(::Qor::String8 key, bool value, bool deleted);
    bool qorHandleClusterSerializeColl();
};
// ---- end generated: adapter NetworkScope ----
// ---- generated: observer NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public NetworkScope::Notifiee {
public:
    using Adapter = NetworkScope::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<NetworkScope> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<NetworkScope> const& entity, ::Qor::Ptr<Adapter> const& adapter);
    ~QorNboAttrLogSaAdapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    ::Qor::Ptr<Adapter> qorReactorAdapter() const { return ::Qor::Ptr<Adapter>(qorAdapter_); }
    void qorReactorAdapterIs(::Qor::Ptr<Adapter> const& a) noexcept { qorAdapter_ = a.ptr(); }
    Adapter* qorRawAdapter() const noexcept { return qorAdapter_; }
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    // The entity's hooks go to the adapter, its own and its base types'.
    // isNondestructing (6): every root type's
    void onIsNondestructing() override {
        if (qorAdapter_) qorAdapter_->onIsNondestructing();
    }
    // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorAdapter_) qorAdapter_->onDisplayName();
    }
    // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorAdapter_) qorAdapter_->onDesc();
    }
    // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorAdapter_) qorAdapter_->onRevision();
    }
    // NetworkScope: { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDataCenter() override {
        if (qorAdapter_) qorAdapter_->onDataCenter();
    }
    // NetworkScope: { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    void onCluster(::Qor::String8 key) override {
        if (qorAdapter_) qorAdapter_->onCluster(std::move(key));
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer NetworkScope ----
// ---- generated: flow out NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class NetworkScope::QorNboAttrLogSa::FlowOut : public VsDataModel::QorNboAttrLogSa::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet1 {
    public:
        std::uint32_t value = 0;
        // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
        void qorIsDataCenterDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
        void qorClusterHasSyncedIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet1& qorDirtyBitSet1() noexcept { return word_; }
    QorDirtyBitSet1 const& qorDirtyBitSet1() const noexcept { return word_; }
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }: the keys whose state is owed to the peer
    class QorQorIsClusterDirty : public ::Qor::PtrInterface {
    public:
        QorQorIsClusterDirty(::Qor::String8 k, bool v) : key(std::move(k)), value(v) {}
        ~QorQorIsClusterDirty() override = default;
        ::Qor::Ptr<QorQorIsClusterDirty> fwkHmNext;
        ::Qor::String8 key;
        bool value;
        using QorHashMapTraits = ::Qor::HashMapFieldTraits<QorQorIsClusterDirty, &QorQorIsClusterDirty::key, &QorQorIsClusterDirty::fwkHmNext>;
    };
    using QorIsClusterDirtyMap = ::Qor::HashMap<QorQorIsClusterDirty, ::Qor::String8, bool>;
    QorIsClusterDirtyMap& qorIsClusterDirty() noexcept { return qorIsClusterDirty_; }
    QorIsClusterDirtyMap const& qorIsClusterDirty() const noexcept { return qorIsClusterDirty_; }
    void qorIsClusterDirtyIs(::Qor::String8 const& key, bool value) {
        ::RuzizuVE::detail::qorDirtyMapIs(qorIsClusterDirty_, key, value, [this](::Qor::String8 const& k, bool v) { newQorIsClusterDirty(k, v); });
    }
    ::Qor::Ptr<QorQorIsClusterDirty> newQorIsClusterDirty(::Qor::String8 key, bool value) {
        return ::RuzizuVE::detail::qorDirtyMapNew<QorQorIsClusterDirty>(qorIsClusterDirty_, std::move(key), value);
    }
    bool qorIsClusterDirtyDel(::Qor::String8 const& key) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsClusterDirty_, key); }
    bool qorIsClusterDirtyDel(QorIsClusterDirtyMap::Iterator& it) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsClusterDirty_, it); }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return qorIsClusterDirty_.memberCount() != 0;
    }

private:
    QorIsClusterDirtyMap qorIsClusterDirty_{1};
    QorDirtyBitSet1 word_;
};
// ---- end generated: flow out NetworkScope ----

// ---- generated: adapter VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VniRange::QorNboAttrLogSa : public VsDataModel::QorNboAttrLogSa {
public:
    using Entity = VniRange;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VniRange> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<VniRange> notifier() const;
    ::Qor::Entity const* qorNotifierEntity() const override;
    ::Qor::Entity* qorNotifierEntity() override;
    ::Qor::AttributeId handleAttrFlowOut(::Qor::AttributeId aid) override;
    void freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) override;
    void doSerializeOrphan() override;
    // The observer that delivers this level's notifications.
    QorNboAttrLogSaAdapter_* qorObserver() const noexcept { return qorObserver_.ptr(); }

protected:
    ::Qor::Ptr<QorNboAttrLogSaAdapter_> qorObserver_;

public:
    // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
    virtual void onBegin();
    // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
    virtual void onEnd();
    class FlowOut;
    ::Qor::Ptr<::Qor::NboAttrLog::FlowOut> flowOutIs(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                                     ::Qor::ConnectDesc const& desc, bool b,
                                                     ::Qor::AttributeId start) override;
    ::Qor::Ptr<FlowOut> flowOut() const;
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
};
// ---- end generated: adapter VniRange ----
// ---- generated: observer VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public VniRange::Notifiee {
public:
    using Adapter = VniRange::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<VniRange> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<VniRange> const& entity, ::Qor::Ptr<Adapter> const& adapter);
    ~QorNboAttrLogSaAdapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    ::Qor::Ptr<Adapter> qorReactorAdapter() const { return ::Qor::Ptr<Adapter>(qorAdapter_); }
    void qorReactorAdapterIs(::Qor::Ptr<Adapter> const& a) noexcept { qorAdapter_ = a.ptr(); }
    Adapter* qorRawAdapter() const noexcept { return qorAdapter_; }
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    // The entity's hooks go to the adapter, its own and its base types'.
    // isNondestructing (6): every root type's
    void onIsNondestructing() override {
        if (qorAdapter_) qorAdapter_->onIsNondestructing();
    }
    // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorAdapter_) qorAdapter_->onDisplayName();
    }
    // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorAdapter_) qorAdapter_->onDesc();
    }
    // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorAdapter_) qorAdapter_->onRevision();
    }
    // VniRange: { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
    void onBegin() override {
        if (qorAdapter_) qorAdapter_->onBegin();
    }
    // VniRange: { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
    void onEnd() override {
        if (qorAdapter_) qorAdapter_->onEnd();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer VniRange ----
// ---- generated: flow out VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VniRange::QorNboAttrLogSa::FlowOut : public VsDataModel::QorNboAttrLogSa::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet1 {
    public:
        std::uint32_t value = 0;
        // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
        void qorIsBeginDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
        void qorIsEndDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet1& qorDirtyBitSet1() noexcept { return word_; }
    QorDirtyBitSet1 const& qorDirtyBitSet1() const noexcept { return word_; }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return false;
    }

private:
    QorDirtyBitSet1 word_;
};
// ---- end generated: flow out VniRange ----

// ---- generated: adapter VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VxlanSegment::QorNboAttrLogSa : public VsDataModel::QorNboAttrLogSa {
public:
    using Entity = VxlanSegment;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VxlanSegment> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<VxlanSegment> notifier() const;
    ::Qor::Entity const* qorNotifierEntity() const override;
    ::Qor::Entity* qorNotifierEntity() override;
    ::Qor::AttributeId handleAttrFlowOut(::Qor::AttributeId aid) override;
    void freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) override;
    void doSerializeOrphan() override;
    // The observer that delivers this level's notifications.
    QorNboAttrLogSaAdapter_* qorObserver() const noexcept { return qorObserver_.ptr(); }

protected:
    ::Qor::Ptr<QorNboAttrLogSaAdapter_> qorObserver_;

public:
    // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
    virtual void onVni();
    // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
    virtual void onControlPlaneMode();
    // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    virtual void onMulticastIpAddr();
    // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onNetworkScope();
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    virtual void onDvsPortGroup(::Qor::String8 key);
    class FlowOut;
    ::Qor::Ptr<::Qor::NboAttrLog::FlowOut> flowOutIs(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                                     ::Qor::ConnectDesc const& desc, bool b,
                                                     ::Qor::AttributeId start) override;
    ::Qor::Ptr<FlowOut> flowOut() const;
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
    void handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) override;
    // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
    bool qorHandleNetworkScopeSerialize();
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    void qorHandleDvsPortGroupSerializeSing(::Qor::String8 key, bool value, bool deleted);
    bool qorHandleDvsPortGroupSerializeColl();
};
// ---- end generated: adapter VxlanSegment ----
// ---- generated: observer VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public VxlanSegment::Notifiee {
public:
    using Adapter = VxlanSegment::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<VxlanSegment> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<VxlanSegment> const& entity, ::Qor::Ptr<Adapter> const& adapter);
    ~QorNboAttrLogSaAdapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    ::Qor::Ptr<Adapter> qorReactorAdapter() const { return ::Qor::Ptr<Adapter>(qorAdapter_); }
    void qorReactorAdapterIs(::Qor::Ptr<Adapter> const& a) noexcept { qorAdapter_ = a.ptr(); }
    Adapter* qorRawAdapter() const noexcept { return qorAdapter_; }
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    // The entity's hooks go to the adapter, its own and its base types'.
    // isNondestructing (6): every root type's
    void onIsNondestructing() override {
        if (qorAdapter_) qorAdapter_->onIsNondestructing();
    }
    // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorAdapter_) qorAdapter_->onDisplayName();
    }
    // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorAdapter_) qorAdapter_->onDesc();
    }
    // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorAdapter_) qorAdapter_->onRevision();
    }
    // VxlanSegment: { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
    void onVni() override {
        if (qorAdapter_) qorAdapter_->onVni();
    }
    // VxlanSegment: { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
    void onControlPlaneMode() override {
        if (qorAdapter_) qorAdapter_->onControlPlaneMode();
    }
    // VxlanSegment: { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onMulticastIpAddr() override {
        if (qorAdapter_) qorAdapter_->onMulticastIpAddr();
    }
    // VxlanSegment: { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
    void onNetworkScope() override {
        if (qorAdapter_) qorAdapter_->onNetworkScope();
    }
    // VxlanSegment: { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    void onDvsPortGroup(::Qor::String8 key) override {
        if (qorAdapter_) qorAdapter_->onDvsPortGroup(std::move(key));
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer VxlanSegment ----
// ---- generated: flow out VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VxlanSegment::QorNboAttrLogSa::FlowOut : public VsDataModel::QorNboAttrLogSa::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet1 {
    public:
        std::uint32_t value = 0;
        // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
        void qorIsVniDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
        void qorIsControlPlaneModeDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
        // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        void qorIsMulticastIpAddrDirtyIs(bool b) noexcept { value = b ? (value | 0x4) : (value & ~std::uint32_t(0x4)); }
        // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
        void qorIsNetworkScopeDirtyIs(bool b) noexcept { value = b ? (value | 0x8) : (value & ~std::uint32_t(0x8)); }
        // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
        void qorDvsPortGroupHasSyncedIs(bool b) noexcept { value = b ? (value | 0x10) : (value & ~std::uint32_t(0x10)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet1& qorDirtyBitSet1() noexcept { return word_; }
    QorDirtyBitSet1 const& qorDirtyBitSet1() const noexcept { return word_; }
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }: the keys whose state is owed to the peer
    class QorQorIsDvsPortGroupDirty : public ::Qor::PtrInterface {
    public:
        QorQorIsDvsPortGroupDirty(::Qor::String8 k, bool v) : key(std::move(k)), value(v) {}
        ~QorQorIsDvsPortGroupDirty() override = default;
        ::Qor::Ptr<QorQorIsDvsPortGroupDirty> fwkHmNext;
        ::Qor::String8 key;
        bool value;
        using QorHashMapTraits = ::Qor::HashMapFieldTraits<QorQorIsDvsPortGroupDirty, &QorQorIsDvsPortGroupDirty::key, &QorQorIsDvsPortGroupDirty::fwkHmNext>;
    };
    using QorIsDvsPortGroupDirtyMap = ::Qor::HashMap<QorQorIsDvsPortGroupDirty, ::Qor::String8, bool>;
    QorIsDvsPortGroupDirtyMap& qorIsDvsPortGroupDirty() noexcept { return qorIsDvsPortGroupDirty_; }
    QorIsDvsPortGroupDirtyMap const& qorIsDvsPortGroupDirty() const noexcept { return qorIsDvsPortGroupDirty_; }
    void qorIsDvsPortGroupDirtyIs(::Qor::String8 const& key, bool value) {
        ::RuzizuVE::detail::qorDirtyMapIs(qorIsDvsPortGroupDirty_, key, value, [this](::Qor::String8 const& k, bool v) { newQorIsDvsPortGroupDirty(k, v); });
    }
    ::Qor::Ptr<QorQorIsDvsPortGroupDirty> newQorIsDvsPortGroupDirty(::Qor::String8 key, bool value) {
        return ::RuzizuVE::detail::qorDirtyMapNew<QorQorIsDvsPortGroupDirty>(qorIsDvsPortGroupDirty_, std::move(key), value);
    }
    bool qorIsDvsPortGroupDirtyDel(::Qor::String8 const& key) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsDvsPortGroupDirty_, key); }
    bool qorIsDvsPortGroupDirtyDel(QorIsDvsPortGroupDirtyMap::Iterator& it) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsDvsPortGroupDirty_, it); }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return qorIsDvsPortGroupDirty_.memberCount() != 0;
    }

private:
    QorIsDvsPortGroupDirtyMap qorIsDvsPortGroupDirty_{1};
    QorDirtyBitSet1 word_;
};
// ---- end generated: flow out VxlanSegment ----

// ---- generated: adapter VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsConfig::QorNboAttrLogSa : public ::Qor::Entity::QorNboAttrLogSa {
public:
    using Entity = VsConfig;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VsConfig> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<VsConfig> notifier() const;
    ::Qor::Entity const* qorNotifierEntity() const override;
    ::Qor::Entity* qorNotifierEntity() override;
    ::Qor::AttributeId handleAttrFlowOut(::Qor::AttributeId aid) override;
    void freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) override;
    void doSerializeOrphan() override;
    // The observer that delivers this level's notifications.
    QorNboAttrLogSaAdapter_* qorObserver() const noexcept { return qorObserver_.ptr(); }

protected:
    ::Qor::Ptr<QorNboAttrLogSaAdapter_> qorObserver_;

public:
    // isNondestructing (6): every root type's
    virtual void onIsNondestructing();
    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onUrl();
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onUsername();
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    virtual void onPassword();
    class FlowOut;
    ::Qor::Ptr<::Qor::NboAttrLog::FlowOut> flowOutIs(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                                     ::Qor::ConnectDesc const& desc, bool b,
                                                     ::Qor::AttributeId start) override;
    ::Qor::Ptr<FlowOut> flowOut() const;
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
    void handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) override;
    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    bool qorHandleUrlSerialize();
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    bool qorHandleUsernameSerialize();
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    bool qorHandlePasswordSerialize();
};
// ---- end generated: adapter VsConfig ----
// ---- generated: observer VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public VsConfig::Notifiee {
public:
    using Adapter = VsConfig::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<VsConfig> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<VsConfig> const& entity, ::Qor::Ptr<Adapter> const& adapter);
    ~QorNboAttrLogSaAdapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    ::Qor::Ptr<Adapter> qorReactorAdapter() const { return ::Qor::Ptr<Adapter>(qorAdapter_); }
    void qorReactorAdapterIs(::Qor::Ptr<Adapter> const& a) noexcept { qorAdapter_ = a.ptr(); }
    Adapter* qorRawAdapter() const noexcept { return qorAdapter_; }
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    // The entity's hooks go to the adapter, its own and its base types'.
    // isNondestructing (6): every root type's
    void onIsNondestructing() override {
        if (qorAdapter_) qorAdapter_->onIsNondestructing();
    }
    // VsConfig: { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUrl() override {
        if (qorAdapter_) qorAdapter_->onUrl();
    }
    // VsConfig: { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUsername() override {
        if (qorAdapter_) qorAdapter_->onUsername();
    }
    // VsConfig: { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    void onPassword() override {
        if (qorAdapter_) qorAdapter_->onPassword();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer VsConfig ----
// ---- generated: flow out VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VsConfig::QorNboAttrLogSa::FlowOut : public ::Qor::NboAttrLog::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet0 {
    public:
        std::uint32_t value = 0;
        // isNondestructing (6): every root type's first stage
        void qorIsIsNondestructingDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
        void qorIsUrlDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
        // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
        void qorIsUsernameDirtyIs(bool b) noexcept { value = b ? (value | 0x4) : (value & ~std::uint32_t(0x4)); }
        // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
        void qorIsPasswordDirtyIs(bool b) noexcept { value = b ? (value | 0x8) : (value & ~std::uint32_t(0x8)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet0& qorDirtyBitSet0() noexcept { return word_; }
    QorDirtyBitSet0 const& qorDirtyBitSet0() const noexcept { return word_; }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return false;
    }

private:
    QorDirtyBitSet0 word_;
};
// ---- end generated: flow out VsConfig ----


// ---- generated: adapter VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VS::QorNboAttrLogSa : public ::Qor::Entity::QorNboAttrLogSa {
public:
    using Entity = VS;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VS> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<VS> notifier() const;
    ::Qor::Entity const* qorNotifierEntity() const override;
    ::Qor::Entity* qorNotifierEntity() override;
    ::Qor::AttributeId handleAttrFlowOut(::Qor::AttributeId aid) override;
    void freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) override;
    void doSerializeOrphan() override;
    // The observer that delivers this level's notifications.
    QorNboAttrLogSaAdapter_* qorObserver() const noexcept { return qorObserver_.ptr(); }

protected:
    ::Qor::Ptr<QorNboAttrLogSaAdapter_> qorObserver_;

public:
    // isNondestructing (6): every root type's
    virtual void onIsNondestructing();
    class FlowOut;
    ::Qor::Ptr<::Qor::NboAttrLog::FlowOut> flowOutIs(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                                     ::Qor::ConnectDesc const& desc, bool b,
                                                     ::Qor::AttributeId start) override;
    ::Qor::Ptr<FlowOut> flowOut() const;
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) override;
    // The collections' identifiers: qorCollectionCount of them from qorCollectionFirst on.
    static constexpr ::Qor::AttributeId qorCollectionFirst = 258;
    static constexpr int qorCollectionCount = 5;
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    virtual void onCluster(::Qor::Name name);
    void qorHandleClusterSerializeSing(::Qor::Name name, ::Qor::Ptr<Cluster> const& member);
    bool qorHandleClusterSerializeColl();
    ::Qor::Ptr<Cluster::QorNboAttrLogSa> clusterNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<Cluster> const& member, unsigned int n,
                                                                   ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* parent);
    ::Qor::Ptr<Cluster::QorNboAttrLogSa> clusterNboAttrLogAdapterDel(::Qor::Ptr<Cluster> const& member);
    // Always null.
    ::Qor::Ptr<Cluster::QorNboAttrLogSa> clusterNboAttrLogAdapter(::Qor::Ptr<Cluster const> const& member) const;
    ::Qor::Ptr<Cluster::QorNboAttrLogSa> clusterNboAttrLogAdapter(::Qor::Ptr<Cluster const> const& member);
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    virtual void onMulticastAddrRange(::Qor::Name name);
    void qorHandleMulticastAddrRangeSerializeSing(::Qor::Name name, ::Qor::Ptr<MulticastAddrRange> const& member);
    bool qorHandleMulticastAddrRangeSerializeColl();
    ::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa> multicastAddrRangeNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<MulticastAddrRange> const& member, unsigned int n,
                                                                                         ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* parent);
    ::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa> multicastAddrRangeNboAttrLogAdapterDel(::Qor::Ptr<MulticastAddrRange> const& member);
    // Always null.
    ::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa> multicastAddrRangeNboAttrLogAdapter(::Qor::Ptr<MulticastAddrRange const> const& member) const;
    ::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa> multicastAddrRangeNboAttrLogAdapter(::Qor::Ptr<MulticastAddrRange const> const& member);
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    virtual void onNetworkScope(::Qor::Name name);
    void qorHandleNetworkScopeSerializeSing(::Qor::Name name, ::Qor::Ptr<NetworkScope> const& member);
    bool qorHandleNetworkScopeSerializeColl();
    ::Qor::Ptr<NetworkScope::QorNboAttrLogSa> networkScopeNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<NetworkScope> const& member, unsigned int n,
                                                                             ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* parent);
    ::Qor::Ptr<NetworkScope::QorNboAttrLogSa> networkScopeNboAttrLogAdapterDel(::Qor::Ptr<NetworkScope> const& member);
    // Always null.
    ::Qor::Ptr<NetworkScope::QorNboAttrLogSa> networkScopeNboAttrLogAdapter(::Qor::Ptr<NetworkScope const> const& member) const;
    ::Qor::Ptr<NetworkScope::QorNboAttrLogSa> networkScopeNboAttrLogAdapter(::Qor::Ptr<NetworkScope const> const& member);
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    virtual void onVniRange(::Qor::Name name);
    void qorHandleVniRangeSerializeSing(::Qor::Name name, ::Qor::Ptr<VniRange> const& member);
    bool qorHandleVniRangeSerializeColl();
    ::Qor::Ptr<VniRange::QorNboAttrLogSa> vniRangeNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<VniRange> const& member, unsigned int n,
                                                                     ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* parent);
    ::Qor::Ptr<VniRange::QorNboAttrLogSa> vniRangeNboAttrLogAdapterDel(::Qor::Ptr<VniRange> const& member);
    // Always null.
    ::Qor::Ptr<VniRange::QorNboAttrLogSa> vniRangeNboAttrLogAdapter(::Qor::Ptr<VniRange const> const& member) const;
    ::Qor::Ptr<VniRange::QorNboAttrLogSa> vniRangeNboAttrLogAdapter(::Qor::Ptr<VniRange const> const& member);
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    virtual void onVxlanSegment(::Qor::Name name);
    void qorHandleVxlanSegmentSerializeSing(::Qor::Name name, ::Qor::Ptr<VxlanSegment> const& member);
    bool qorHandleVxlanSegmentSerializeColl();
    ::Qor::Ptr<VxlanSegment::QorNboAttrLogSa> vxlanSegmentNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<VxlanSegment> const& member, unsigned int n,
                                                                             ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* parent);
    ::Qor::Ptr<VxlanSegment::QorNboAttrLogSa> vxlanSegmentNboAttrLogAdapterDel(::Qor::Ptr<VxlanSegment> const& member);
    // Always null.
    ::Qor::Ptr<VxlanSegment::QorNboAttrLogSa> vxlanSegmentNboAttrLogAdapter(::Qor::Ptr<VxlanSegment const> const& member) const;
    ::Qor::Ptr<VxlanSegment::QorNboAttrLogSa> vxlanSegmentNboAttrLogAdapter(::Qor::Ptr<VxlanSegment const> const& member);
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
    // The member adapters this adapter mounted or bound, by collection and name:
    // a member that leaves its collection takes its adapter off the stream.
    using QorMemberAdapters = std::unordered_map<std::string, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>>;
    QorMemberAdapters& qorMemberAdapters(::Qor::AttributeId aid) noexcept { return qorMemberAdapters_[aid - qorCollectionFirst]; }

    private:
    QorMemberAdapters qorMemberAdapters_[qorCollectionCount];
};
// ---- end generated: adapter VS ----
// ---- generated: observer VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public VS::Notifiee {
public:
    using Adapter = VS::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<VS> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<VS> const& entity, ::Qor::Ptr<Adapter> const& adapter);
    ~QorNboAttrLogSaAdapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    ::Qor::Ptr<Adapter> qorReactorAdapter() const { return ::Qor::Ptr<Adapter>(qorAdapter_); }
    void qorReactorAdapterIs(::Qor::Ptr<Adapter> const& a) noexcept { qorAdapter_ = a.ptr(); }
    Adapter* qorRawAdapter() const noexcept { return qorAdapter_; }
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    // The entity's hooks go to the adapter, its own and its base types'.
    // isNondestructing (6): every root type's
    void onIsNondestructing() override {
        if (qorAdapter_) qorAdapter_->onIsNondestructing();
    }
    // VS: { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    void onCluster(::Qor::Name key) override {
        if (qorAdapter_) qorAdapter_->onCluster(std::move(key));
    }
    // VS: { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    void onMulticastAddrRange(::Qor::Name key) override {
        if (qorAdapter_) qorAdapter_->onMulticastAddrRange(std::move(key));
    }
    // VS: { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    void onNetworkScope(::Qor::Name key) override {
        if (qorAdapter_) qorAdapter_->onNetworkScope(std::move(key));
    }
    // VS: { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    void onVniRange(::Qor::Name key) override {
        if (qorAdapter_) qorAdapter_->onVniRange(std::move(key));
    }
    // VS: { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    void onVxlanSegment(::Qor::Name key) override {
        if (qorAdapter_) qorAdapter_->onVxlanSegment(std::move(key));
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer VS ----
// ---- generated: flow out VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
class VS::QorNboAttrLogSa::FlowOut : public ::Qor::NboAttrLog::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet0 {
    public:
        std::uint32_t value = 0;
        // isNondestructing (6): every root type's first stage
        void qorIsIsNondestructingDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
        void qorClusterHasSyncedIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
        // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
        void qorMulticastAddrRangeHasSyncedIs(bool b) noexcept { value = b ? (value | 0x4) : (value & ~std::uint32_t(0x4)); }
        // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
        void qorNetworkScopeHasSyncedIs(bool b) noexcept { value = b ? (value | 0x8) : (value & ~std::uint32_t(0x8)); }
        // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
        void qorVniRangeHasSyncedIs(bool b) noexcept { value = b ? (value | 0x10) : (value & ~std::uint32_t(0x10)); }
        // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
        void qorVxlanSegmentHasSyncedIs(bool b) noexcept { value = b ? (value | 0x20) : (value & ~std::uint32_t(0x20)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet0& qorDirtyBitSet0() noexcept { return word_; }
    QorDirtyBitSet0 const& qorDirtyBitSet0() const noexcept { return word_; }
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }: the keys whose state is owed to the peer
    class QorQorIsClusterDirty : public ::Qor::PtrInterface {
    public:
        QorQorIsClusterDirty(::Qor::Name k, bool v) : key(std::move(k)), value(v) {}
        ~QorQorIsClusterDirty() override = default;
        ::Qor::Ptr<QorQorIsClusterDirty> fwkHmNext;
        ::Qor::Name key;
        bool value;
        using QorHashMapTraits = ::Qor::HashMapFieldTraits<QorQorIsClusterDirty, &QorQorIsClusterDirty::key, &QorQorIsClusterDirty::fwkHmNext>;
    };
    using QorIsClusterDirtyMap = ::Qor::HashMap<QorQorIsClusterDirty, ::Qor::Name, bool>;
    QorIsClusterDirtyMap& qorIsClusterDirty() noexcept { return qorIsClusterDirty_; }
    QorIsClusterDirtyMap const& qorIsClusterDirty() const noexcept { return qorIsClusterDirty_; }
    void qorIsClusterDirtyIs(::Qor::Name const& key, bool value) {
        ::RuzizuVE::detail::qorDirtyMapIs(qorIsClusterDirty_, key, value, [this](::Qor::Name const& k, bool v) { newQorIsClusterDirty(k, v); });
    }
    ::Qor::Ptr<QorQorIsClusterDirty> newQorIsClusterDirty(::Qor::Name key, bool value) {
        return ::RuzizuVE::detail::qorDirtyMapNew<QorQorIsClusterDirty>(qorIsClusterDirty_, std::move(key), value);
    }
    bool qorIsClusterDirtyDel(::Qor::Name const& key) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsClusterDirty_, key); }
    bool qorIsClusterDirtyDel(QorIsClusterDirtyMap::Iterator& it) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsClusterDirty_, it); }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }: the keys whose state is owed to the peer
    class QorQorIsMulticastAddrRangeDirty : public ::Qor::PtrInterface {
    public:
        QorQorIsMulticastAddrRangeDirty(::Qor::Name k, bool v) : key(std::move(k)), value(v) {}
        ~QorQorIsMulticastAddrRangeDirty() override = default;
        ::Qor::Ptr<QorQorIsMulticastAddrRangeDirty> fwkHmNext;
        ::Qor::Name key;
        bool value;
        using QorHashMapTraits = ::Qor::HashMapFieldTraits<QorQorIsMulticastAddrRangeDirty, &QorQorIsMulticastAddrRangeDirty::key, &QorQorIsMulticastAddrRangeDirty::fwkHmNext>;
    };
    using QorIsMulticastAddrRangeDirtyMap = ::Qor::HashMap<QorQorIsMulticastAddrRangeDirty, ::Qor::Name, bool>;
    QorIsMulticastAddrRangeDirtyMap& qorIsMulticastAddrRangeDirty() noexcept { return qorIsMulticastAddrRangeDirty_; }
    QorIsMulticastAddrRangeDirtyMap const& qorIsMulticastAddrRangeDirty() const noexcept { return qorIsMulticastAddrRangeDirty_; }
    void qorIsMulticastAddrRangeDirtyIs(::Qor::Name const& key, bool value) {
        ::RuzizuVE::detail::qorDirtyMapIs(qorIsMulticastAddrRangeDirty_, key, value, [this](::Qor::Name const& k, bool v) { newQorIsMulticastAddrRangeDirty(k, v); });
    }
    ::Qor::Ptr<QorQorIsMulticastAddrRangeDirty> newQorIsMulticastAddrRangeDirty(::Qor::Name key, bool value) {
        return ::RuzizuVE::detail::qorDirtyMapNew<QorQorIsMulticastAddrRangeDirty>(qorIsMulticastAddrRangeDirty_, std::move(key), value);
    }
    bool qorIsMulticastAddrRangeDirtyDel(::Qor::Name const& key) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsMulticastAddrRangeDirty_, key); }
    bool qorIsMulticastAddrRangeDirtyDel(QorIsMulticastAddrRangeDirtyMap::Iterator& it) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsMulticastAddrRangeDirty_, it); }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }: the keys whose state is owed to the peer
    class QorQorIsNetworkScopeDirty : public ::Qor::PtrInterface {
    public:
        QorQorIsNetworkScopeDirty(::Qor::Name k, bool v) : key(std::move(k)), value(v) {}
        ~QorQorIsNetworkScopeDirty() override = default;
        ::Qor::Ptr<QorQorIsNetworkScopeDirty> fwkHmNext;
        ::Qor::Name key;
        bool value;
        using QorHashMapTraits = ::Qor::HashMapFieldTraits<QorQorIsNetworkScopeDirty, &QorQorIsNetworkScopeDirty::key, &QorQorIsNetworkScopeDirty::fwkHmNext>;
    };
    using QorIsNetworkScopeDirtyMap = ::Qor::HashMap<QorQorIsNetworkScopeDirty, ::Qor::Name, bool>;
    QorIsNetworkScopeDirtyMap& qorIsNetworkScopeDirty() noexcept { return qorIsNetworkScopeDirty_; }
    QorIsNetworkScopeDirtyMap const& qorIsNetworkScopeDirty() const noexcept { return qorIsNetworkScopeDirty_; }
    void qorIsNetworkScopeDirtyIs(::Qor::Name const& key, bool value) {
        ::RuzizuVE::detail::qorDirtyMapIs(qorIsNetworkScopeDirty_, key, value, [this](::Qor::Name const& k, bool v) { newQorIsNetworkScopeDirty(k, v); });
    }
    ::Qor::Ptr<QorQorIsNetworkScopeDirty> newQorIsNetworkScopeDirty(::Qor::Name key, bool value) {
        return ::RuzizuVE::detail::qorDirtyMapNew<QorQorIsNetworkScopeDirty>(qorIsNetworkScopeDirty_, std::move(key), value);
    }
    bool qorIsNetworkScopeDirtyDel(::Qor::Name const& key) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsNetworkScopeDirty_, key); }
    bool qorIsNetworkScopeDirtyDel(QorIsNetworkScopeDirtyMap::Iterator& it) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsNetworkScopeDirty_, it); }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }: the keys whose state is owed to the peer
    class QorQorIsVniRangeDirty : public ::Qor::PtrInterface {
    public:
        QorQorIsVniRangeDirty(::Qor::Name k, bool v) : key(std::move(k)), value(v) {}
        ~QorQorIsVniRangeDirty() override = default;
        ::Qor::Ptr<QorQorIsVniRangeDirty> fwkHmNext;
        ::Qor::Name key;
        bool value;
        using QorHashMapTraits = ::Qor::HashMapFieldTraits<QorQorIsVniRangeDirty, &QorQorIsVniRangeDirty::key, &QorQorIsVniRangeDirty::fwkHmNext>;
    };
    using QorIsVniRangeDirtyMap = ::Qor::HashMap<QorQorIsVniRangeDirty, ::Qor::Name, bool>;
    QorIsVniRangeDirtyMap& qorIsVniRangeDirty() noexcept { return qorIsVniRangeDirty_; }
    QorIsVniRangeDirtyMap const& qorIsVniRangeDirty() const noexcept { return qorIsVniRangeDirty_; }
    void qorIsVniRangeDirtyIs(::Qor::Name const& key, bool value) {
        ::RuzizuVE::detail::qorDirtyMapIs(qorIsVniRangeDirty_, key, value, [this](::Qor::Name const& k, bool v) { newQorIsVniRangeDirty(k, v); });
    }
    ::Qor::Ptr<QorQorIsVniRangeDirty> newQorIsVniRangeDirty(::Qor::Name key, bool value) {
        return ::RuzizuVE::detail::qorDirtyMapNew<QorQorIsVniRangeDirty>(qorIsVniRangeDirty_, std::move(key), value);
    }
    bool qorIsVniRangeDirtyDel(::Qor::Name const& key) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsVniRangeDirty_, key); }
    bool qorIsVniRangeDirtyDel(QorIsVniRangeDirtyMap::Iterator& it) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsVniRangeDirty_, it); }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }: the keys whose state is owed to the peer
    class QorQorIsVxlanSegmentDirty : public ::Qor::PtrInterface {
    public:
        QorQorIsVxlanSegmentDirty(::Qor::Name k, bool v) : key(std::move(k)), value(v) {}
        ~QorQorIsVxlanSegmentDirty() override = default;
        ::Qor::Ptr<QorQorIsVxlanSegmentDirty> fwkHmNext;
        ::Qor::Name key;
        bool value;
        using QorHashMapTraits = ::Qor::HashMapFieldTraits<QorQorIsVxlanSegmentDirty, &QorQorIsVxlanSegmentDirty::key, &QorQorIsVxlanSegmentDirty::fwkHmNext>;
    };
    using QorIsVxlanSegmentDirtyMap = ::Qor::HashMap<QorQorIsVxlanSegmentDirty, ::Qor::Name, bool>;
    QorIsVxlanSegmentDirtyMap& qorIsVxlanSegmentDirty() noexcept { return qorIsVxlanSegmentDirty_; }
    QorIsVxlanSegmentDirtyMap const& qorIsVxlanSegmentDirty() const noexcept { return qorIsVxlanSegmentDirty_; }
    void qorIsVxlanSegmentDirtyIs(::Qor::Name const& key, bool value) {
        ::RuzizuVE::detail::qorDirtyMapIs(qorIsVxlanSegmentDirty_, key, value, [this](::Qor::Name const& k, bool v) { newQorIsVxlanSegmentDirty(k, v); });
    }
    ::Qor::Ptr<QorQorIsVxlanSegmentDirty> newQorIsVxlanSegmentDirty(::Qor::Name key, bool value) {
        return ::RuzizuVE::detail::qorDirtyMapNew<QorQorIsVxlanSegmentDirty>(qorIsVxlanSegmentDirty_, std::move(key), value);
    }
    bool qorIsVxlanSegmentDirtyDel(::Qor::Name const& key) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsVxlanSegmentDirty_, key); }
    bool qorIsVxlanSegmentDirtyDel(QorIsVxlanSegmentDirtyMap::Iterator& it) { return ::RuzizuVE::detail::qorDirtyMapDel(qorIsVxlanSegmentDirty_, it); }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return qorIsClusterDirty_.memberCount() != 0 ||
               qorIsMulticastAddrRangeDirty_.memberCount() != 0 ||
               qorIsNetworkScopeDirty_.memberCount() != 0 ||
               qorIsVniRangeDirty_.memberCount() != 0 ||
               qorIsVxlanSegmentDirty_.memberCount() != 0;
    }

private:
    QorIsClusterDirtyMap qorIsClusterDirty_{1};
    QorIsMulticastAddrRangeDirtyMap qorIsMulticastAddrRangeDirty_{1};
    QorIsNetworkScopeDirtyMap qorIsNetworkScopeDirty_{1};
    QorIsVniRangeDirtyMap qorIsVniRangeDirty_{1};
    QorIsVxlanSegmentDirtyMap qorIsVxlanSegmentDirty_{1};
    QorDirtyBitSet0 word_;
};
// ---- end generated: flow out VS ----

}  // namespace RuzizuVE

#pragma GCC visibility pop
