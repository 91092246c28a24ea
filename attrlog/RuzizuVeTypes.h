#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: every member of each type's stream adapter, of its observer and of
// its output state, each with its schema row above it.
// Mounting the entities of module RuzizuVeTypes on the framework's attribute
// log: ViConfig's stream adapter, the adapter's observer and its output state.

#include <cstdint>

#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/attrlog/AdapterTemplates.h"
// The generated output states hold a dirty map per keyed set: FlowTemplates.h
// serves them, in every module whose schema may gain one.
#include "RuzizuVE/attrlog/FlowTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// ---- generated: adapter ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
class ViConfig::QorNboAttrLogSa : public ::Qor::Entity::QorNboAttrLogSa {
public:
    using Entity = ViConfig;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<ViConfig> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<ViConfig> notifier() const;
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
    // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
    virtual void onAutoVlan();
    // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
    virtual void onAllowedVlans();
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
    // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
    bool qorHandleAllowedVlansSerialize();
};
// ---- end generated: adapter ViConfig ----
// ---- generated: observer ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
class ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public ViConfig::Notifiee {
public:
    using Adapter = ViConfig::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<ViConfig> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<ViConfig> const& entity, ::Qor::Ptr<Adapter> const& adapter);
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
    // ViConfig: { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUrl() override {
        if (qorAdapter_) qorAdapter_->onUrl();
    }
    // ViConfig: { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUsername() override {
        if (qorAdapter_) qorAdapter_->onUsername();
    }
    // ViConfig: { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    void onPassword() override {
        if (qorAdapter_) qorAdapter_->onPassword();
    }
    // ViConfig: { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
    void onAutoVlan() override {
        if (qorAdapter_) qorAdapter_->onAutoVlan();
    }
    // ViConfig: { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
    void onAllowedVlans() override {
        if (qorAdapter_) qorAdapter_->onAllowedVlans();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer ViConfig ----
// ---- generated: flow out ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
class ViConfig::QorNboAttrLogSa::FlowOut : public ::Qor::NboAttrLog::FlowOut {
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
        // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
        void qorIsAutoVlanDirtyIs(bool b) noexcept { value = b ? (value | 0x10) : (value & ~std::uint32_t(0x10)); }
        // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
        void qorIsAllowedVlansDirtyIs(bool b) noexcept { value = b ? (value | 0x20) : (value & ~std::uint32_t(0x20)); }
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
// ---- end generated: flow out ViConfig ----

}  // namespace RuzizuVE

#pragma GCC visibility pop
