#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: edit the schema and run it; the rest is written by hand.
// The reflective view of the types of module RuzizuVeTypes: the library's
// own generic interface, which the framework reaches through the type's
// descriptor; exported, so that a program may name it too.

#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/generic/InterfaceTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// ---- generated: interface ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
// A root type's interface and the one adapter it holds.
class ViConfig::GenericIf_ : public ::Qor::GenericIfEntity {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<ViConfig> const& entity, bool isConst);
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
    ViConfig* obj() override;
    ViConfig const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUrl() { ::RuzizuVE::detail::qorScalarMirror(*this, 258); }
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUsername() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    void onPassword() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
    void onAutoVlan() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
    void onAllowedVlans() { ::RuzizuVE::detail::qorScalarMirror(*this, 262); }
    ::Qor::Ptr<GenericIf_Adapter_> qorAdapter_;
};
class ViConfig::GenericIf_::GenericIf_Adapter_ : public ViConfig::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUrl() override {
        if (qorReactor_) qorReactor_->onUrl();
    }
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUsername() override {
        if (qorReactor_) qorReactor_->onUsername();
    }
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    void onPassword() override {
        if (qorReactor_) qorReactor_->onPassword();
    }
    // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
    void onAutoVlan() override {
        if (qorReactor_) qorReactor_->onAutoVlan();
    }
    // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
    void onAllowedVlans() override {
        if (qorReactor_) qorReactor_->onAllowedVlans();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<ViConfig> const& entity, ::Qor::Ptr<ViConfig::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<ViConfig> const& entity, ::Qor::Ptr<ViConfig::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<ViConfig::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<ViConfig::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<ViConfig::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    ViConfig::GenericIf_* qorReactor_;
};
// ---- end generated: interface ViConfig ----

}  // namespace RuzizuVE

#pragma GCC visibility pop
