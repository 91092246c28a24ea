#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: every member of each type's stream adapter, of its observer and of
// its output state, each with its schema row above it.
// Mounting the entities of module VeredeCommonTypes on the framework's
// attribute log: each type's stream adapter, the adapter's observer and its
// output state.

#include <cstdint>

#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/attrlog/AdapterTemplates.h"
// The generated output states hold a dirty map per keyed set: FlowTemplates.h
// serves them, in every module whose schema may gain one.
#include "RuzizuVE/attrlog/FlowTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// ---- generated: adapter WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class WebServiceStatus::QorNboAttrLogSa : public ::Qor::Entity::QorNboAttrLogSa {
public:
    using Entity = WebServiceStatus;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<WebServiceStatus> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<WebServiceStatus> notifier() const;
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
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    virtual void onLastStateChange();
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastMsgSent();
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    virtual void onTimeOfLastMsg();
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    virtual void onResponseTimeForLastMsg();
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastSuccessfulMsg();
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    virtual void onNumSuccessfulMsg();
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastFailedMsg();
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    virtual void onNumFailedMsg();
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    virtual void onLastSuccessfulMsgTime();
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    virtual void onLastFailedMsgTime();
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastErrorCode();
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
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    bool qorHandleLastMsgSentSerialize();
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    bool qorHandleLastSuccessfulMsgSerialize();
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    bool qorHandleLastFailedMsgSerialize();
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    bool qorHandleLastErrorCodeSerialize();
};
// ---- end generated: adapter WebServiceStatus ----
// ---- generated: observer WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public WebServiceStatus::Notifiee {
public:
    using Adapter = WebServiceStatus::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<WebServiceStatus> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<WebServiceStatus> const& entity, ::Qor::Ptr<Adapter> const& adapter);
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
    // WebServiceStatus: { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    void onLastStateChange() override {
        if (qorAdapter_) qorAdapter_->onLastStateChange();
    }
    // WebServiceStatus: { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastMsgSent() override {
        if (qorAdapter_) qorAdapter_->onLastMsgSent();
    }
    // WebServiceStatus: { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    void onTimeOfLastMsg() override {
        if (qorAdapter_) qorAdapter_->onTimeOfLastMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    void onResponseTimeForLastMsg() override {
        if (qorAdapter_) qorAdapter_->onResponseTimeForLastMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastSuccessfulMsg() override {
        if (qorAdapter_) qorAdapter_->onLastSuccessfulMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumSuccessfulMsg() override {
        if (qorAdapter_) qorAdapter_->onNumSuccessfulMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastFailedMsg() override {
        if (qorAdapter_) qorAdapter_->onLastFailedMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumFailedMsg() override {
        if (qorAdapter_) qorAdapter_->onNumFailedMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastSuccessfulMsgTime() override {
        if (qorAdapter_) qorAdapter_->onLastSuccessfulMsgTime();
    }
    // WebServiceStatus: { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastFailedMsgTime() override {
        if (qorAdapter_) qorAdapter_->onLastFailedMsgTime();
    }
    // WebServiceStatus: { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastErrorCode() override {
        if (qorAdapter_) qorAdapter_->onLastErrorCode();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer WebServiceStatus ----
// ---- generated: flow out WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class WebServiceStatus::QorNboAttrLogSa::FlowOut : public ::Qor::NboAttrLog::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet0 {
    public:
        std::uint32_t value = 0;
        // isNondestructing (6): every root type's first stage
        void qorIsIsNondestructingDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
        void qorIsLastStateChangeDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
        // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsLastMsgSentDirtyIs(bool b) noexcept { value = b ? (value | 0x4) : (value & ~std::uint32_t(0x4)); }
        // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
        void qorIsTimeOfLastMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x8) : (value & ~std::uint32_t(0x8)); }
        // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
        void qorIsResponseTimeForLastMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x10) : (value & ~std::uint32_t(0x10)); }
        // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsLastSuccessfulMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x20) : (value & ~std::uint32_t(0x20)); }
        // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
        void qorIsNumSuccessfulMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x40) : (value & ~std::uint32_t(0x40)); }
        // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsLastFailedMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x80) : (value & ~std::uint32_t(0x80)); }
        // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
        void qorIsNumFailedMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x100) : (value & ~std::uint32_t(0x100)); }
        // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
        void qorIsLastSuccessfulMsgTimeDirtyIs(bool b) noexcept { value = b ? (value | 0x200) : (value & ~std::uint32_t(0x200)); }
        // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
        void qorIsLastFailedMsgTimeDirtyIs(bool b) noexcept { value = b ? (value | 0x400) : (value & ~std::uint32_t(0x400)); }
        // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsLastErrorCodeDirtyIs(bool b) noexcept { value = b ? (value | 0x800) : (value & ~std::uint32_t(0x800)); }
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
// ---- end generated: flow out WebServiceStatus ----

// SoapStatus and RestStatus add no streamed attribute: their adapters write
// WebServiceStatus's records into WebServiceStatus's output state.
// ---- generated: adapter SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class SoapStatus::QorNboAttrLogSa : public WebServiceStatus::QorNboAttrLogSa {
public:
    using Entity = SoapStatus;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<SoapStatus> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<SoapStatus> notifier() const;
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
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
};
// ---- end generated: adapter SoapStatus ----
// ---- generated: observer SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public SoapStatus::Notifiee {
public:
    using Adapter = SoapStatus::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<SoapStatus> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<SoapStatus> const& entity, ::Qor::Ptr<Adapter> const& adapter);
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
    // WebServiceStatus: { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    void onLastStateChange() override {
        if (qorAdapter_) qorAdapter_->onLastStateChange();
    }
    // WebServiceStatus: { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastMsgSent() override {
        if (qorAdapter_) qorAdapter_->onLastMsgSent();
    }
    // WebServiceStatus: { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    void onTimeOfLastMsg() override {
        if (qorAdapter_) qorAdapter_->onTimeOfLastMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    void onResponseTimeForLastMsg() override {
        if (qorAdapter_) qorAdapter_->onResponseTimeForLastMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastSuccessfulMsg() override {
        if (qorAdapter_) qorAdapter_->onLastSuccessfulMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumSuccessfulMsg() override {
        if (qorAdapter_) qorAdapter_->onNumSuccessfulMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastFailedMsg() override {
        if (qorAdapter_) qorAdapter_->onLastFailedMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumFailedMsg() override {
        if (qorAdapter_) qorAdapter_->onNumFailedMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastSuccessfulMsgTime() override {
        if (qorAdapter_) qorAdapter_->onLastSuccessfulMsgTime();
    }
    // WebServiceStatus: { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastFailedMsgTime() override {
        if (qorAdapter_) qorAdapter_->onLastFailedMsgTime();
    }
    // WebServiceStatus: { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastErrorCode() override {
        if (qorAdapter_) qorAdapter_->onLastErrorCode();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer SoapStatus ----
// ---- generated: adapter RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class RestStatus::QorNboAttrLogSa : public WebServiceStatus::QorNboAttrLogSa {
public:
    using Entity = RestStatus;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<RestStatus> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<RestStatus> notifier() const;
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
    void handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) override;
    void doNotification(::Qor::AttributeId aid, void* arg) override;
    void qorInstantiateSerialize() override;
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;
};
// ---- end generated: adapter RestStatus ----
// ---- generated: observer RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public RestStatus::Notifiee {
public:
    using Adapter = RestStatus::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<RestStatus> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<RestStatus> const& entity, ::Qor::Ptr<Adapter> const& adapter);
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
    // WebServiceStatus: { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    void onLastStateChange() override {
        if (qorAdapter_) qorAdapter_->onLastStateChange();
    }
    // WebServiceStatus: { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastMsgSent() override {
        if (qorAdapter_) qorAdapter_->onLastMsgSent();
    }
    // WebServiceStatus: { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    void onTimeOfLastMsg() override {
        if (qorAdapter_) qorAdapter_->onTimeOfLastMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    void onResponseTimeForLastMsg() override {
        if (qorAdapter_) qorAdapter_->onResponseTimeForLastMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastSuccessfulMsg() override {
        if (qorAdapter_) qorAdapter_->onLastSuccessfulMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumSuccessfulMsg() override {
        if (qorAdapter_) qorAdapter_->onNumSuccessfulMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastFailedMsg() override {
        if (qorAdapter_) qorAdapter_->onLastFailedMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumFailedMsg() override {
        if (qorAdapter_) qorAdapter_->onNumFailedMsg();
    }
    // WebServiceStatus: { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastSuccessfulMsgTime() override {
        if (qorAdapter_) qorAdapter_->onLastSuccessfulMsgTime();
    }
    // WebServiceStatus: { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastFailedMsgTime() override {
        if (qorAdapter_) qorAdapter_->onLastFailedMsgTime();
    }
    // WebServiceStatus: { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastErrorCode() override {
        if (qorAdapter_) qorAdapter_->onLastErrorCode();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer RestStatus ----

// ---- generated: adapter SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class SessionStatus::QorNboAttrLogSa : public ::Qor::Entity::QorNboAttrLogSa {
public:
    using Entity = SessionStatus;
    class QorNboAttrLogSaAdapter_;
    QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<SessionStatus> const& entity, unsigned int n,
                    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry);
    ~QorNboAttrLogSa() override;
    void hasNotificationActiveIs(bool b) override;
    void qorDoZombieReactors(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) override;
    void syncModeIs(SyncMode m) override;
    // The mirrored entity, null when the adapter has none (or one of another type).
    ::Qor::Ptr<SessionStatus> notifier() const;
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
    // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
    virtual void onSessionState();
    // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
    virtual void onLastStateChangeTime();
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
// ---- end generated: adapter SessionStatus ----
// ---- generated: observer SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_ : public SessionStatus::Notifiee {
public:
    using Adapter = SessionStatus::QorNboAttrLogSa;
    static ::Qor::Ptr<QorNboAttrLogSaAdapter_> QorNboAttrLogSaAdapter_Is(::Qor::Ptr<SessionStatus> const& entity,
                                                                   ::Qor::Ptr<Adapter> const& adapter);
    QorNboAttrLogSaAdapter_(::Qor::Ptr<SessionStatus> const& entity, ::Qor::Ptr<Adapter> const& adapter);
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
    // SessionStatus: { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
    void onSessionState() override {
        if (qorAdapter_) qorAdapter_->onSessionState();
    }
    // SessionStatus: { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
    void onLastStateChangeTime() override {
        if (qorAdapter_) qorAdapter_->onLastStateChangeTime();
    }
    virtual void qorDoZombieReactors(bool b);

private:
    Adapter* qorAdapter_ = nullptr;
};
// ---- end generated: observer SessionStatus ----
// ---- generated: flow out SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class SessionStatus::QorNboAttrLogSa::FlowOut : public ::Qor::NboAttrLog::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet0 {
    public:
        std::uint32_t value = 0;
        // isNondestructing (6): every root type's first stage
        void qorIsIsNondestructingDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
        void qorIsSessionStateDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
        // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
        void qorIsLastStateChangeTimeDirtyIs(bool b) noexcept { value = b ? (value | 0x4) : (value & ~std::uint32_t(0x4)); }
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
// ---- end generated: flow out SessionStatus ----

}  // namespace RuzizuVE

#pragma GCC visibility pop
