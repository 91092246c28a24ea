#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: edit the schema and run it; the rest is written by hand.
// The reflective view of the types of module VeredeCommonTypes: the
// library's own generic interfaces, which the framework reaches through the
// types' descriptors; exported, so that a program may name them too.

#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/generic/InterfaceTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// ---- generated: interface WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// A root type's interface and the one adapter it holds.
class WebServiceStatus::GenericIf_ : public ::Qor::GenericIfEntity {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<WebServiceStatus> const& entity, bool isConst);
    ~GenericIf_() override;
    void hasNotificationActiveIs(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIteratorConst(::Qor::AttributeId id) const override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIteratorKeyConst(
        ::Qor::AttributeId id, ::Qor::Ptr<::Qor::GenericIf const> const& key) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeIterator_iterObj(
        ::Qor::GenericIf::AttributeIteratorConst const& it) override;
    ::Qor::Ptr<::Qor::GenericIf const> attributeIterator_iterObj(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    void attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const override;
    ::Qor::Ptr<::Qor::GenericIf const> attributeIterator_iterKey(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIterator_iterClone(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    bool attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    void attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // A new entity named by the one argument; null for a type without a factory.
    static ::Qor::Ptr<::Qor::GenericIf> genericIfListConstructor(
        ::Qor::Ptr<::Qor::GenericIf const> const& args);
    WebServiceStatus* obj() override;
    WebServiceStatus const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    void onLastStateChange() { ::RuzizuVE::detail::qorScalarMirror(*this, 258); }
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastMsgSent() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    void onTimeOfLastMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    void onResponseTimeForLastMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastSuccessfulMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 262); }
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumSuccessfulMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 263); }
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastFailedMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 264); }
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumFailedMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 265); }
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastSuccessfulMsgTime() { ::RuzizuVE::detail::qorScalarMirror(*this, 266); }
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastFailedMsgTime() { ::RuzizuVE::detail::qorScalarMirror(*this, 267); }
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastErrorCode() { ::RuzizuVE::detail::qorScalarMirror(*this, 268); }
    ::Qor::Ptr<GenericIf_Adapter_> qorAdapter_;
};
class WebServiceStatus::GenericIf_::GenericIf_Adapter_ : public WebServiceStatus::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    void onLastStateChange() override {
        if (qorReactor_) qorReactor_->onLastStateChange();
    }
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastMsgSent() override {
        if (qorReactor_) qorReactor_->onLastMsgSent();
    }
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    void onTimeOfLastMsg() override {
        if (qorReactor_) qorReactor_->onTimeOfLastMsg();
    }
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    void onResponseTimeForLastMsg() override {
        if (qorReactor_) qorReactor_->onResponseTimeForLastMsg();
    }
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastSuccessfulMsg() override {
        if (qorReactor_) qorReactor_->onLastSuccessfulMsg();
    }
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumSuccessfulMsg() override {
        if (qorReactor_) qorReactor_->onNumSuccessfulMsg();
    }
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastFailedMsg() override {
        if (qorReactor_) qorReactor_->onLastFailedMsg();
    }
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumFailedMsg() override {
        if (qorReactor_) qorReactor_->onNumFailedMsg();
    }
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastSuccessfulMsgTime() override {
        if (qorReactor_) qorReactor_->onLastSuccessfulMsgTime();
    }
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastFailedMsgTime() override {
        if (qorReactor_) qorReactor_->onLastFailedMsgTime();
    }
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastErrorCode() override {
        if (qorReactor_) qorReactor_->onLastErrorCode();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<WebServiceStatus> const& entity, ::Qor::Ptr<WebServiceStatus::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<WebServiceStatus> const& entity, ::Qor::Ptr<WebServiceStatus::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<WebServiceStatus::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<WebServiceStatus::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<WebServiceStatus::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    WebServiceStatus::GenericIf_* qorReactor_;
};
// ---- end generated: interface WebServiceStatus ----

// ---- generated: interface SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// A derived type's interface: its base part holds the base type's adapter,
// dormant; the own adapter is the one on the list.
class SoapStatus::GenericIf_ : public WebServiceStatus::GenericIf_ {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<SoapStatus> const& entity, bool isConst);
    ~GenericIf_() override;
    void hasNotificationActiveIs(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIteratorConst(::Qor::AttributeId id) const override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIteratorKeyConst(
        ::Qor::AttributeId id, ::Qor::Ptr<::Qor::GenericIf const> const& key) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeIterator_iterObj(
        ::Qor::GenericIf::AttributeIteratorConst const& it) override;
    ::Qor::Ptr<::Qor::GenericIf const> attributeIterator_iterObj(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    void attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const override;
    ::Qor::Ptr<::Qor::GenericIf const> attributeIterator_iterKey(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIterator_iterClone(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    bool attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    void attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // A new entity named by the one argument; null for a type without a factory.
    static ::Qor::Ptr<::Qor::GenericIf> genericIfListConstructor(
        ::Qor::Ptr<::Qor::GenericIf const> const& args);
    SoapStatus* obj() override;
    SoapStatus const* obj() const override;
    virtual void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    virtual void onLastStateChange() { ::RuzizuVE::detail::qorScalarMirror(*this, 258); }
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastMsgSent() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    virtual void onTimeOfLastMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    virtual void onResponseTimeForLastMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastSuccessfulMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 262); }
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    virtual void onNumSuccessfulMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 263); }
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastFailedMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 264); }
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    virtual void onNumFailedMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 265); }
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    virtual void onLastSuccessfulMsgTime() { ::RuzizuVE::detail::qorScalarMirror(*this, 266); }
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    virtual void onLastFailedMsgTime() { ::RuzizuVE::detail::qorScalarMirror(*this, 267); }
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastErrorCode() { ::RuzizuVE::detail::qorScalarMirror(*this, 268); }
    ::Qor::Ptr<GenericIf_Adapter_> qorOwnAdapter_;
};
class SoapStatus::GenericIf_::GenericIf_Adapter_ : public SoapStatus::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    void onLastStateChange() override {
        if (qorReactor_) qorReactor_->onLastStateChange();
    }
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastMsgSent() override {
        if (qorReactor_) qorReactor_->onLastMsgSent();
    }
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    void onTimeOfLastMsg() override {
        if (qorReactor_) qorReactor_->onTimeOfLastMsg();
    }
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    void onResponseTimeForLastMsg() override {
        if (qorReactor_) qorReactor_->onResponseTimeForLastMsg();
    }
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastSuccessfulMsg() override {
        if (qorReactor_) qorReactor_->onLastSuccessfulMsg();
    }
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumSuccessfulMsg() override {
        if (qorReactor_) qorReactor_->onNumSuccessfulMsg();
    }
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastFailedMsg() override {
        if (qorReactor_) qorReactor_->onLastFailedMsg();
    }
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumFailedMsg() override {
        if (qorReactor_) qorReactor_->onNumFailedMsg();
    }
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastSuccessfulMsgTime() override {
        if (qorReactor_) qorReactor_->onLastSuccessfulMsgTime();
    }
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastFailedMsgTime() override {
        if (qorReactor_) qorReactor_->onLastFailedMsgTime();
    }
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastErrorCode() override {
        if (qorReactor_) qorReactor_->onLastErrorCode();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<SoapStatus> const& entity, ::Qor::Ptr<SoapStatus::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<SoapStatus> const& entity, ::Qor::Ptr<SoapStatus::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<SoapStatus::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<SoapStatus::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<SoapStatus::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    SoapStatus::GenericIf_* qorReactor_;
};
// ---- end generated: interface SoapStatus ----

// ---- generated: interface RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// A derived type's interface: its base part holds the base type's adapter,
// dormant; the own adapter is the one on the list.
class RestStatus::GenericIf_ : public WebServiceStatus::GenericIf_ {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<RestStatus> const& entity, bool isConst);
    ~GenericIf_() override;
    void hasNotificationActiveIs(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIteratorConst(::Qor::AttributeId id) const override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIteratorKeyConst(
        ::Qor::AttributeId id, ::Qor::Ptr<::Qor::GenericIf const> const& key) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeIterator_iterObj(
        ::Qor::GenericIf::AttributeIteratorConst const& it) override;
    ::Qor::Ptr<::Qor::GenericIf const> attributeIterator_iterObj(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    void attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const override;
    ::Qor::Ptr<::Qor::GenericIf const> attributeIterator_iterKey(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIterator_iterClone(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    bool attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    void attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // A new entity named by the one argument; null for a type without a factory.
    static ::Qor::Ptr<::Qor::GenericIf> genericIfListConstructor(
        ::Qor::Ptr<::Qor::GenericIf const> const& args);
    RestStatus* obj() override;
    RestStatus const* obj() const override;
    virtual void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    virtual void onLastStateChange() { ::RuzizuVE::detail::qorScalarMirror(*this, 258); }
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastMsgSent() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    virtual void onTimeOfLastMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    virtual void onResponseTimeForLastMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastSuccessfulMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 262); }
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    virtual void onNumSuccessfulMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 263); }
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastFailedMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 264); }
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    virtual void onNumFailedMsg() { ::RuzizuVE::detail::qorScalarMirror(*this, 265); }
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    virtual void onLastSuccessfulMsgTime() { ::RuzizuVE::detail::qorScalarMirror(*this, 266); }
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    virtual void onLastFailedMsgTime() { ::RuzizuVE::detail::qorScalarMirror(*this, 267); }
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastErrorCode() { ::RuzizuVE::detail::qorScalarMirror(*this, 268); }
    ::Qor::Ptr<GenericIf_Adapter_> qorOwnAdapter_;
};
class RestStatus::GenericIf_::GenericIf_Adapter_ : public RestStatus::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    void onLastStateChange() override {
        if (qorReactor_) qorReactor_->onLastStateChange();
    }
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastMsgSent() override {
        if (qorReactor_) qorReactor_->onLastMsgSent();
    }
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    void onTimeOfLastMsg() override {
        if (qorReactor_) qorReactor_->onTimeOfLastMsg();
    }
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    void onResponseTimeForLastMsg() override {
        if (qorReactor_) qorReactor_->onResponseTimeForLastMsg();
    }
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastSuccessfulMsg() override {
        if (qorReactor_) qorReactor_->onLastSuccessfulMsg();
    }
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumSuccessfulMsg() override {
        if (qorReactor_) qorReactor_->onNumSuccessfulMsg();
    }
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastFailedMsg() override {
        if (qorReactor_) qorReactor_->onLastFailedMsg();
    }
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    void onNumFailedMsg() override {
        if (qorReactor_) qorReactor_->onNumFailedMsg();
    }
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastSuccessfulMsgTime() override {
        if (qorReactor_) qorReactor_->onLastSuccessfulMsgTime();
    }
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    void onLastFailedMsgTime() override {
        if (qorReactor_) qorReactor_->onLastFailedMsgTime();
    }
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onLastErrorCode() override {
        if (qorReactor_) qorReactor_->onLastErrorCode();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<RestStatus> const& entity, ::Qor::Ptr<RestStatus::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<RestStatus> const& entity, ::Qor::Ptr<RestStatus::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<RestStatus::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<RestStatus::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<RestStatus::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    RestStatus::GenericIf_* qorReactor_;
};
// ---- end generated: interface RestStatus ----

// ---- generated: interface SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// A root type's interface and the one adapter it holds.
class SessionStatus::GenericIf_ : public ::Qor::GenericIfEntity {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<SessionStatus> const& entity, bool isConst);
    ~GenericIf_() override;
    void hasNotificationActiveIs(bool b) override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIteratorConst(::Qor::AttributeId id) const override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIteratorKeyConst(
        ::Qor::AttributeId id, ::Qor::Ptr<::Qor::GenericIf const> const& key) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeIterator_iterObj(
        ::Qor::GenericIf::AttributeIteratorConst const& it) override;
    ::Qor::Ptr<::Qor::GenericIf const> attributeIterator_iterObj(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    void attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const override;
    ::Qor::Ptr<::Qor::GenericIf const> attributeIterator_iterKey(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    ::Qor::GenericIf::AttributeIteratorConst attributeIterator_iterClone(
        ::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    bool attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const override;
    void attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // A new entity named by the one argument; null for a type without a factory.
    static ::Qor::Ptr<::Qor::GenericIf> genericIfListConstructor(
        ::Qor::Ptr<::Qor::GenericIf const> const& args);
    SessionStatus* obj() override;
    SessionStatus const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
    void onSessionState() { ::RuzizuVE::detail::qorScalarMirror(*this, 258); }
    // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
    void onLastStateChangeTime() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    ::Qor::Ptr<GenericIf_Adapter_> qorAdapter_;
};
class SessionStatus::GenericIf_::GenericIf_Adapter_ : public SessionStatus::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
    void onSessionState() override {
        if (qorReactor_) qorReactor_->onSessionState();
    }
    // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
    void onLastStateChangeTime() override {
        if (qorReactor_) qorReactor_->onLastStateChangeTime();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<SessionStatus> const& entity, ::Qor::Ptr<SessionStatus::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<SessionStatus> const& entity, ::Qor::Ptr<SessionStatus::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<SessionStatus::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<SessionStatus::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<SessionStatus::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    SessionStatus::GenericIf_* qorReactor_;
};
// ---- end generated: interface SessionStatus ----

// ---- generated: enum interfaces ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// The interface of enum SoapResult.
class SoapResult_GenericIf_ : public ::Qor::GenericIf {
public:
    SoapResult_GenericIf_(SoapResult value, bool isConst);
    static ::Qor::Ptr<SoapResult_GenericIf_> SoapResult_GenericIf_Is(SoapResult value, bool isConst);
    void hasNotificationActiveIs(bool b) override;
    ~SoapResult_GenericIf_() override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::String8 strRep() const override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // Stores any number, const or not; tells nobody.
    virtual void valIs(SoapResult v);

private:
    SoapResult value_;
};

// The interface of enum SoapMsgType.
class SoapMsgType_GenericIf_ : public ::Qor::GenericIf {
public:
    SoapMsgType_GenericIf_(SoapMsgType value, bool isConst);
    static ::Qor::Ptr<SoapMsgType_GenericIf_> SoapMsgType_GenericIf_Is(SoapMsgType value, bool isConst);
    void hasNotificationActiveIs(bool b) override;
    ~SoapMsgType_GenericIf_() override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::String8 strRep() const override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // Stores any number, const or not; tells nobody.
    virtual void valIs(SoapMsgType v);

private:
    SoapMsgType value_;
};

// The interface of enum SessionState.
class SessionState_GenericIf_ : public ::Qor::GenericIf {
public:
    SessionState_GenericIf_(SessionState value, bool isConst);
    static ::Qor::Ptr<SessionState_GenericIf_> SessionState_GenericIf_Is(SessionState value, bool isConst);
    void hasNotificationActiveIs(bool b) override;
    ~SessionState_GenericIf_() override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::String8 strRep() const override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // Stores any number, const or not; tells nobody.
    virtual void valIs(SessionState v);

private:
    SessionState value_;
};

// The interface of enum FTStatus.
class FTStatus_GenericIf_ : public ::Qor::GenericIf {
public:
    FTStatus_GenericIf_(FTStatus value, bool isConst);
    static ::Qor::Ptr<FTStatus_GenericIf_> FTStatus_GenericIf_Is(FTStatus value, bool isConst);
    void hasNotificationActiveIs(bool b) override;
    ~FTStatus_GenericIf_() override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::String8 strRep() const override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // Stores any number, const or not; tells nobody.
    virtual void valIs(FTStatus v);

private:
    FTStatus value_;
};

// The interface of enum VmType.
class VmType_GenericIf_ : public ::Qor::GenericIf {
public:
    VmType_GenericIf_(VmType value, bool isConst);
    static ::Qor::Ptr<VmType_GenericIf_> VmType_GenericIf_Is(VmType value, bool isConst);
    void hasNotificationActiveIs(bool b) override;
    ~VmType_GenericIf_() override;
    ::Qor::QorType* type() const override;
    void* voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const override;
    ::Qor::AttributeId attributeId(::Qor::String8 name) const override;
    ::Qor::Ptr<::Qor::GenericIf> attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                             ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                             ::Qor::Ptr<::Qor::GenericIf> const& value) override;
    ::Qor::String8 strRep() const override;
    void qorDoZombieReactors(bool b) override;
    ::Qor::Ptr<::Qor::GenericIf> clone() override;
    ::Qor::Ptr<::Qor::GenericIf const> clone() const;
    // Stores any number, const or not; tells nobody.
    virtual void valIs(VmType v);

private:
    VmType value_;
};
// ---- end generated: enum interfaces ----

}  // namespace RuzizuVE

#pragma GCC visibility pop

namespace RuzizuVE::detail {
// ---- generated: enum lookup ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
template <>
struct RUZIZUVE_INTERNAL EnumGenericIfOf<SoapResult> {
    static ::Qor::Ptr<SoapResult_GenericIf_> make(SoapResult value, bool isConst) { return SoapResult_GenericIf_::SoapResult_GenericIf_Is(value, isConst); }
};
template <>
struct RUZIZUVE_INTERNAL EnumGenericIfOf<SoapMsgType> {
    static ::Qor::Ptr<SoapMsgType_GenericIf_> make(SoapMsgType value, bool isConst) { return SoapMsgType_GenericIf_::SoapMsgType_GenericIf_Is(value, isConst); }
};
template <>
struct RUZIZUVE_INTERNAL EnumGenericIfOf<SessionState> {
    static ::Qor::Ptr<SessionState_GenericIf_> make(SessionState value, bool isConst) { return SessionState_GenericIf_::SessionState_GenericIf_Is(value, isConst); }
};
template <>
struct RUZIZUVE_INTERNAL EnumGenericIfOf<FTStatus> {
    static ::Qor::Ptr<FTStatus_GenericIf_> make(FTStatus value, bool isConst) { return FTStatus_GenericIf_::FTStatus_GenericIf_Is(value, isConst); }
};
template <>
struct RUZIZUVE_INTERNAL EnumGenericIfOf<VmType> {
    static ::Qor::Ptr<VmType_GenericIf_> make(VmType value, bool isConst) { return VmType_GenericIf_::VmType_GenericIf_Is(value, isConst); }
};
// ---- end generated: enum lookup ----
}  // namespace RuzizuVE::detail
