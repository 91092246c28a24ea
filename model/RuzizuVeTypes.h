#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: edit the schema and run it; the rest is written by hand.
// Module RuzizuVeTypes: the settings of the VI connection.

#include <cstddef>
#include <utility>

#include "RuzizuVE/EntityTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// allowedVlans is free text: nothing here parses or checks it.
// ---- generated: class ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
class ViConfig : public ::Qor::Entity {
public:
    using Ptr = ::Qor::Ptr<ViConfig>;
    using PtrConst = ::Qor::Ptr<ViConfig const>;
    using QorBase = ::Qor::Entity;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~ViConfig() override;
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
    explicit ViConfig(::Qor::Name name);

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

public:
    // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
    bool const& autoVlan() const noexcept { return autoVlan_; }
    void autoVlanIs(::RuzizuVE::detail::Param<bool> v);

private:
    bool autoVlan_ = true;

public:
    // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
    ::Qor::String8 const& allowedVlans() const noexcept { return allowedVlans_; }
    void allowedVlansIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 allowedVlans_ = ::Qor::String8("1-4094");

private:
    mutable ::Qor::ListRaw<NotifieeConst> qorNotifieeList_;
};
// ---- end generated: class ViConfig ----

// ---- generated: factories ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
// New entities with their defaults, no parent and one reference; qorFactory(T*, name)
// names T's factory for the generic interface.
ViConfig::Ptr viConfigFactory(::Qor::Name name);
inline ViConfig::Ptr qorFactory(ViConfig*, ::Qor::Name name) { return viConfigFactory(std::move(name)); }
// ---- end generated: factories ----

namespace detail {
// ---- generated: slots ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
// The attribute descriptors the module kept at load, one slot per
// (type, attribute) of its start-up list; null where the type had none.
inline constexpr std::size_t qorAttrCacheSlotsRuzizuVeTypes = 8;
RUZIZUVE_INTERNAL ::Qor::QorAttr* const* qorAttrCacheRuzizuVeTypes();
// ---- end generated: slots ----
}  // namespace detail

// ---- generated: observers ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
class ViConfig::NotifieeConst : public ::Qor::Entity::NotifieeConst {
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
    // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
    virtual void onAutoVlan() {}
    // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
    virtual void onAllowedVlans() {}
};
class ViConfig::Notifiee : public ViConfig::NotifieeConst {};
// ---- end generated: observers ----

}  // namespace RuzizuVE

#pragma GCC visibility pop
