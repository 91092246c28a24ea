#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeVsTypes.toml: edit the schema and run it; the rest is written by hand.
// The reflective view of the types of module VeredeVsTypes: the library's
// own generic interfaces, which the framework reaches through the types'
// descriptors; exported, so that a program may name them too.

#include "RuzizuVE/VeredeVsTypes.h"
#include "RuzizuVE/generic/InterfaceTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// ---- generated: interface VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// A root type's interface and the one adapter it holds.
class VsDataModel::GenericIf_ : public ::Qor::GenericIfEntity {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<VsDataModel> const& entity, bool isConst);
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
    VsDataModel* obj() override;
    VsDataModel const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    ::Qor::Ptr<GenericIf_Adapter_> qorAdapter_;
};
class VsDataModel::GenericIf_::GenericIf_Adapter_ : public VsDataModel::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorReactor_) qorReactor_->onDisplayName();
    }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorReactor_) qorReactor_->onDesc();
    }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorReactor_) qorReactor_->onRevision();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<VsDataModel> const& entity, ::Qor::Ptr<VsDataModel::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<VsDataModel> const& entity, ::Qor::Ptr<VsDataModel::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<VsDataModel::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<VsDataModel::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<VsDataModel::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    VsDataModel::GenericIf_* qorReactor_;
};
// ---- end generated: interface VsDataModel ----

// ---- generated: interface Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// A derived type's interface: its base part holds the base type's adapter,
// dormant; the own adapter is the one on the list.
class Cluster::GenericIf_ : public VsDataModel::GenericIf_ {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<Cluster> const& entity, bool isConst);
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
    Cluster* obj() override;
    Cluster const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    virtual void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDisplayName() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDesc() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    virtual void onRevision() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDvs() { ::RuzizuVE::detail::qorScalarMirror(*this, 386); }
    // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDatacenter() { ::RuzizuVE::detail::qorScalarMirror(*this, 387); }
    ::Qor::Ptr<GenericIf_Adapter_> qorOwnAdapter_;
};
class Cluster::GenericIf_::GenericIf_Adapter_ : public Cluster::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorReactor_) qorReactor_->onDisplayName();
    }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorReactor_) qorReactor_->onDesc();
    }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorReactor_) qorReactor_->onRevision();
    }
    // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDvs() override {
        if (qorReactor_) qorReactor_->onDvs();
    }
    // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDatacenter() override {
        if (qorReactor_) qorReactor_->onDatacenter();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<Cluster> const& entity, ::Qor::Ptr<Cluster::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<Cluster> const& entity, ::Qor::Ptr<Cluster::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<Cluster::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<Cluster::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<Cluster::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    Cluster::GenericIf_* qorReactor_;
};
// ---- end generated: interface Cluster ----

// ---- generated: interface MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// A derived type's interface: its base part holds the base type's adapter,
// dormant; the own adapter is the one on the list.
class MulticastAddrRange::GenericIf_ : public VsDataModel::GenericIf_ {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<MulticastAddrRange> const& entity, bool isConst);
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
    MulticastAddrRange* obj() override;
    MulticastAddrRange const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    virtual void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDisplayName() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDesc() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    virtual void onRevision() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onBegin() { ::RuzizuVE::detail::qorScalarMirror(*this, 386); }
    // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onEnd() { ::RuzizuVE::detail::qorScalarMirror(*this, 387); }
    ::Qor::Ptr<GenericIf_Adapter_> qorOwnAdapter_;
};
class MulticastAddrRange::GenericIf_::GenericIf_Adapter_ : public MulticastAddrRange::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorReactor_) qorReactor_->onDisplayName();
    }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorReactor_) qorReactor_->onDesc();
    }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorReactor_) qorReactor_->onRevision();
    }
    // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onBegin() override {
        if (qorReactor_) qorReactor_->onBegin();
    }
    // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onEnd() override {
        if (qorReactor_) qorReactor_->onEnd();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<MulticastAddrRange> const& entity, ::Qor::Ptr<MulticastAddrRange::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<MulticastAddrRange> const& entity, ::Qor::Ptr<MulticastAddrRange::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<MulticastAddrRange::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<MulticastAddrRange::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<MulticastAddrRange::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    MulticastAddrRange::GenericIf_* qorReactor_;
};
// ---- end generated: interface MulticastAddrRange ----

// ---- generated: interface NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// A derived type's interface: its base part holds the base type's adapter,
// dormant; the own adapter is the one on the list.
class NetworkScope::GenericIf_ : public VsDataModel::GenericIf_ {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<NetworkScope> const& entity, bool isConst);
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
    NetworkScope* obj() override;
    NetworkScope const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    virtual void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDisplayName() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDesc() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    virtual void onRevision() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDataCenter() { ::RuzizuVE::detail::qorScalarMirror(*this, 386); }
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    void onCluster(::Qor::String8 key);
    void onCluster() { onAttribute(387); }
    ::Qor::Ptr<GenericIf_Adapter_> qorOwnAdapter_;
};
class NetworkScope::GenericIf_::GenericIf_Adapter_ : public NetworkScope::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorReactor_) qorReactor_->onDisplayName();
    }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorReactor_) qorReactor_->onDesc();
    }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorReactor_) qorReactor_->onRevision();
    }
    // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
    void onDataCenter() override {
        if (qorReactor_) qorReactor_->onDataCenter();
    }
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    void onCluster(::Qor::String8 key) override {
        if (qorReactor_) qorReactor_->onCluster(::Qor::String8(key));
    }
    void onCluster() override {
        if (qorReactor_) qorReactor_->onAttribute(387);
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<NetworkScope> const& entity, ::Qor::Ptr<NetworkScope::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<NetworkScope> const& entity, ::Qor::Ptr<NetworkScope::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<NetworkScope::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<NetworkScope::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<NetworkScope::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    NetworkScope::GenericIf_* qorReactor_;
};
// ---- end generated: interface NetworkScope ----

// ---- generated: interface VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// A derived type's interface: its base part holds the base type's adapter,
// dormant; the own adapter is the one on the list.
class VniRange::GenericIf_ : public VsDataModel::GenericIf_ {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<VniRange> const& entity, bool isConst);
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
    VniRange* obj() override;
    VniRange const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    virtual void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDisplayName() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDesc() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    virtual void onRevision() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
    void onBegin() { ::RuzizuVE::detail::qorScalarMirror(*this, 386); }
    // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
    void onEnd() { ::RuzizuVE::detail::qorScalarMirror(*this, 387); }
    ::Qor::Ptr<GenericIf_Adapter_> qorOwnAdapter_;
};
class VniRange::GenericIf_::GenericIf_Adapter_ : public VniRange::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorReactor_) qorReactor_->onDisplayName();
    }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorReactor_) qorReactor_->onDesc();
    }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorReactor_) qorReactor_->onRevision();
    }
    // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
    void onBegin() override {
        if (qorReactor_) qorReactor_->onBegin();
    }
    // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
    void onEnd() override {
        if (qorReactor_) qorReactor_->onEnd();
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<VniRange> const& entity, ::Qor::Ptr<VniRange::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<VniRange> const& entity, ::Qor::Ptr<VniRange::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<VniRange::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<VniRange::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<VniRange::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    VniRange::GenericIf_* qorReactor_;
};
// ---- end generated: interface VniRange ----

// ---- generated: interface VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// A derived type's interface: its base part holds the base type's adapter,
// dormant; the own adapter is the one on the list.
class VxlanSegment::GenericIf_ : public VsDataModel::GenericIf_ {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<VxlanSegment> const& entity, bool isConst);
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
    VxlanSegment* obj() override;
    VxlanSegment const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    virtual void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDisplayName() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onDesc() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    virtual void onRevision() { ::RuzizuVE::detail::qorScalarMirror(*this, 261); }
    // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
    void onVni() { ::RuzizuVE::detail::qorScalarMirror(*this, 386); }
    // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
    void onControlPlaneMode() { ::RuzizuVE::detail::qorScalarMirror(*this, 387); }
    // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onMulticastIpAddr() { ::RuzizuVE::detail::qorScalarMirror(*this, 388); }
    // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
    void onNetworkScope() { ::RuzizuVE::detail::qorScalarMirror(*this, 389); }
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    void onDvsPortGroup(::Qor::String8 key);
    void onDvsPortGroup() { onAttribute(390); }
    ::Qor::Ptr<GenericIf_Adapter_> qorOwnAdapter_;
};
class VxlanSegment::GenericIf_::GenericIf_Adapter_ : public VxlanSegment::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDisplayName() override {
        if (qorReactor_) qorReactor_->onDisplayName();
    }
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    void onDesc() override {
        if (qorReactor_) qorReactor_->onDesc();
    }
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    void onRevision() override {
        if (qorReactor_) qorReactor_->onRevision();
    }
    // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
    void onVni() override {
        if (qorReactor_) qorReactor_->onVni();
    }
    // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
    void onControlPlaneMode() override {
        if (qorReactor_) qorReactor_->onControlPlaneMode();
    }
    // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    void onMulticastIpAddr() override {
        if (qorReactor_) qorReactor_->onMulticastIpAddr();
    }
    // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
    void onNetworkScope() override {
        if (qorReactor_) qorReactor_->onNetworkScope();
    }
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    void onDvsPortGroup(::Qor::String8 key) override {
        if (qorReactor_) qorReactor_->onDvsPortGroup(::Qor::String8(key));
    }
    void onDvsPortGroup() override {
        if (qorReactor_) qorReactor_->onAttribute(390);
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<VxlanSegment> const& entity, ::Qor::Ptr<VxlanSegment::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<VxlanSegment> const& entity, ::Qor::Ptr<VxlanSegment::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<VxlanSegment::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<VxlanSegment::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<VxlanSegment::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    VxlanSegment::GenericIf_* qorReactor_;
};
// ---- end generated: interface VxlanSegment ----

// ---- generated: interface VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// A root type's interface and the one adapter it holds.
class VsConfig::GenericIf_ : public ::Qor::GenericIfEntity {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<VsConfig> const& entity, bool isConst);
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
    VsConfig* obj() override;
    VsConfig const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUrl() { ::RuzizuVE::detail::qorScalarMirror(*this, 258); }
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    void onUsername() { ::RuzizuVE::detail::qorScalarMirror(*this, 259); }
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    void onPassword() { ::RuzizuVE::detail::qorScalarMirror(*this, 260); }
    ::Qor::Ptr<GenericIf_Adapter_> qorAdapter_;
};
class VsConfig::GenericIf_::GenericIf_Adapter_ : public VsConfig::Notifiee {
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
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<VsConfig> const& entity, ::Qor::Ptr<VsConfig::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<VsConfig> const& entity, ::Qor::Ptr<VsConfig::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<VsConfig::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<VsConfig::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<VsConfig::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    VsConfig::GenericIf_* qorReactor_;
};
// ---- end generated: interface VsConfig ----

// ---- generated: interface VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// A root type's interface and the one adapter it holds.
class VS::GenericIf_ : public ::Qor::GenericIfEntity {
public:
    class GenericIf_Adapter_;
    GenericIf_(::Qor::Ptr<VS> const& entity, bool isConst);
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
    VS* obj() override;
    VS const* obj() const override;
    void handleNotification(::Qor::ActivityConfig* config) override;
    void onIsNondestructing() { ::RuzizuVE::detail::qorNondestructingMirror(*this); }
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    void onCluster(::Qor::Name key);
    void onCluster() { onAttribute(258); }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    void onMulticastAddrRange(::Qor::Name key);
    void onMulticastAddrRange() { onAttribute(259); }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    void onNetworkScope(::Qor::Name key);
    void onNetworkScope() { onAttribute(260); }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    void onVniRange(::Qor::Name key);
    void onVniRange() { onAttribute(261); }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    void onVxlanSegment(::Qor::Name key);
    void onVxlanSegment() { onAttribute(262); }
    ::Qor::Ptr<GenericIf_Adapter_> qorAdapter_;
};
class VS::GenericIf_::GenericIf_Adapter_ : public VS::Notifiee {
public:
    void onIsNondestructing() override {
        if (qorReactor_) qorReactor_->onIsNondestructing();
    }
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    void onCluster(::Qor::Name key) override {
        if (qorReactor_) qorReactor_->onCluster(::Qor::Name(key));
    }
    void onCluster() override {
        if (qorReactor_) qorReactor_->onAttribute(258);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    void onMulticastAddrRange(::Qor::Name key) override {
        if (qorReactor_) qorReactor_->onMulticastAddrRange(::Qor::Name(key));
    }
    void onMulticastAddrRange() override {
        if (qorReactor_) qorReactor_->onAttribute(259);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    void onNetworkScope(::Qor::Name key) override {
        if (qorReactor_) qorReactor_->onNetworkScope(::Qor::Name(key));
    }
    void onNetworkScope() override {
        if (qorReactor_) qorReactor_->onAttribute(260);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    void onVniRange(::Qor::Name key) override {
        if (qorReactor_) qorReactor_->onVniRange(::Qor::Name(key));
    }
    void onVniRange() override {
        if (qorReactor_) qorReactor_->onAttribute(261);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    void onVxlanSegment(::Qor::Name key) override {
        if (qorReactor_) qorReactor_->onVxlanSegment(::Qor::Name(key));
    }
    void onVxlanSegment() override {
        if (qorReactor_) qorReactor_->onAttribute(262);
    }
    static ::Qor::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(
        ::Qor::Ptr<VS> const& entity, ::Qor::Ptr<VS::GenericIf_> const& genericIf);
    GenericIf_Adapter_(::Qor::Ptr<VS> const& entity, ::Qor::Ptr<VS::GenericIf_> const& genericIf);
    ~GenericIf_Adapter_() override;
    void hasNotificationActiveIs(bool b) override;
    ::Qor::Ptr<::Qor::PtrInterface const> qorReactor() const override;
    ::Qor::PtrInterface const* qorRawReactor() const override;
    void onNotificationException(::Qor::AttributeId id) override;
    void onZeroReferences() override;
    ::Qor::Ptr<VS::GenericIf_> qorReactorAdapter();
    ::Qor::Ptr<VS::GenericIf_ const> qorReactorAdapter() const;
    void qorReactorAdapterIs(::Qor::Ptr<VS::GenericIf_> const& genericIf);
    virtual void qorDoZombieReactors(bool b);
    // The interface, uncounted: it owns this adapter and clears this first.
    VS::GenericIf_* qorReactor_;
};
// ---- end generated: interface VS ----

// ---- generated: enum interfaces ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The interface of enum VsDataType.
class VsDataType_GenericIf_ : public ::Qor::GenericIf {
public:
    VsDataType_GenericIf_(VsDataType value, bool isConst);
    static ::Qor::Ptr<VsDataType_GenericIf_> VsDataType_GenericIf_Is(VsDataType value, bool isConst);
    void hasNotificationActiveIs(bool b) override;
    ~VsDataType_GenericIf_() override;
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
    virtual void valIs(VsDataType v);

private:
    VsDataType value_;
};

// The interface of enum ControlPlaneMode.
class ControlPlaneMode_GenericIf_ : public ::Qor::GenericIf {
public:
    ControlPlaneMode_GenericIf_(ControlPlaneMode value, bool isConst);
    static ::Qor::Ptr<ControlPlaneMode_GenericIf_> ControlPlaneMode_GenericIf_Is(ControlPlaneMode value, bool isConst);
    void hasNotificationActiveIs(bool b) override;
    ~ControlPlaneMode_GenericIf_() override;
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
    virtual void valIs(ControlPlaneMode v);

private:
    ControlPlaneMode value_;
};
// ---- end generated: enum interfaces ----

}  // namespace RuzizuVE

#pragma GCC visibility pop

namespace RuzizuVE::detail {
// ---- generated: enum lookup ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
template <>
struct RUZIZUVE_INTERNAL EnumGenericIfOf<VsDataType> {
    static ::Qor::Ptr<VsDataType_GenericIf_> make(VsDataType value, bool isConst) { return VsDataType_GenericIf_::VsDataType_GenericIf_Is(value, isConst); }
};
template <>
struct RUZIZUVE_INTERNAL EnumGenericIfOf<ControlPlaneMode> {
    static ::Qor::Ptr<ControlPlaneMode_GenericIf_> make(ControlPlaneMode value, bool isConst) { return ControlPlaneMode_GenericIf_::ControlPlaneMode_GenericIf_Is(value, isConst); }
};
// ---- end generated: enum lookup ----
}  // namespace RuzizuVE::detail
