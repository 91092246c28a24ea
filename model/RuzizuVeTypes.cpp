// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: edit the schema and run it; the rest is written by hand.
#include "RuzizuVE/RuzizuVeTypes.h"

#include <array>
#include <cstddef>
#include <ios>
#include <string_view>
#include <type_traits>
#include <utility>

namespace RuzizuVE {

namespace {
void qorInitRuzizuVeTypes();
}  // namespace

// ---- generated: type ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
ViConfig::ViConfig(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
ViConfig::~ViConfig() { qorNotifieeList_.deleteAll(); }
// { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
void ViConfig::urlIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<ViConfig::NotifieeConst>(
        qorNotifieeList(), url_, std::move(v), 258,
        [](ViConfig::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&ViConfig::NotifieeConst::onUrl>(n); });
}
// { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
void ViConfig::usernameIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<ViConfig::NotifieeConst>(
        qorNotifieeList(), username_, std::move(v), 259,
        [](ViConfig::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&ViConfig::NotifieeConst::onUsername>(n); });
}
// { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
void ViConfig::passwordIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<ViConfig::NotifieeConst>(
        qorNotifieeList(), password_, std::move(v), 260,
        [](ViConfig::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&ViConfig::NotifieeConst::onPassword>(n); });
}
// { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
void ViConfig::autoVlanIs(::RuzizuVE::detail::Param<bool> v) {
    ::RuzizuVE::detail::qorAttributeIs<ViConfig::NotifieeConst>(
        qorNotifieeList(), autoVlan_, std::move(v), 261,
        [](ViConfig::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&ViConfig::NotifieeConst::onAutoVlan>(n); });
}
// { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
void ViConfig::allowedVlansIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<ViConfig::NotifieeConst>(
        qorNotifieeList(), allowedVlans_, std::move(v), 262,
        [](ViConfig::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&ViConfig::NotifieeConst::onAllowedVlans>(n); });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_ViConfig = nullptr;
}  // namespace
::Qor::QorType* ViConfig::_fwkType() {
    return ::RuzizuVE::detail::qorTypeObject<ViConfig::_Type>(qorTypeOf_ViConfig, &qorInitRuzizuVeTypes, true);
}
::Qor::QorType* ViConfig::fwkType() const { return _fwkType(); }
::Qor::String8 ViConfig::attributeString(::Qor::AttributeId id) const {
    switch (id) {
    case 258:
        return ::Qor::String8("url");
    case 259:
        return ::Qor::String8("username");
    case 260:
        return ::Qor::String8("password");
    case 261:
        return ::Qor::String8("autoVlan");
    case 262:
        return ::Qor::String8("allowedVlans");
    default:
        return QorBase::attributeString(id);
    }
}
class ViConfig::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        (void)dir;
        return ::Qor::newCounted<ViConfig>(name);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<ViConfig>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<ViConfig>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        return ::RuzizuVE::detail::qorNewEntityFromLog<ViConfig>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<ViConfig>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<ViConfig>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("ViConfig"), nullptr, base, {}) {}
};
ViConfig::_Type::~_Type() = default;
namespace {
constexpr char const* qorOwnNames_ViConfig[] = {"url", "username", "password", "autoVlan", "allowedVlans", nullptr};
constexpr bool qorIsRoot_ViConfig = true;
constexpr bool qorIsRecord_ViConfig = false;
static_assert(qorIsRoot_ViConfig == std::is_same_v<ViConfig::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_ViConfig == (::RuzizuVE::detail::qorIsRecordFamily<ViConfig> && !qorIsRoot_ViConfig));
void qorRegister_ViConfig(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = ViConfig::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(ViConfig), qorIsRoot_ViConfig,
                                              ::RuzizuVE::detail::qorIsRecordFamily<ViConfig>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "url", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 258);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "username", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 259);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "password", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 260);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "autoVlan", ::RuzizuVE::detail::qorTypeOf<bool>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 261);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "allowedVlans", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 262);
    reactor.handleScopeExit();
}
}  // namespace
void ViConfig::zeroReferencesIs(bool) { ::RuzizuVE::detail::qorZeroReferencesIs(*this); }
void ViConfig::isNondestructingIs(bool b) { ::RuzizuVE::detail::qorIsNondestructingIs(*this, b); }
ViConfig::NotifieeConst::~NotifieeConst() {
    ::RuzizuVE::detail::RootNotifieeOps<ViConfig>::destroy(*this);
}
void ViConfig::NotifieeConst::isRegisteredNotifieeIs(bool b) const {
    ::RuzizuVE::detail::RootNotifieeOps<ViConfig>::isRegisteredNotifieeIs(*this, b);
}
void ViConfig::NotifieeConst::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::RootNotifieeOps<ViConfig>::notifierIs(*this, p);
}
::Qor::Name ViConfig::NotifieeConst::name() const {
    return ::RuzizuVE::detail::RootNotifieeOps<ViConfig>::name(*this);
}
ViConfig::Ptr viConfigFactory(::Qor::Name name) {
    return ::Qor::newCounted<ViConfig>(std::move(name));
}
// ---- end generated: type ViConfig ----

// ---- generated: module ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
// What the module runs at load, in module order (priority), and keeps: its
// attribute-descriptor cache and its names in the .qor.type section.
namespace {
constexpr ::RuzizuVE::detail::QorModuleType qorModuleTypes[] = {
    {"ViConfig", &ViConfig::_fwkType, &qorRegister_ViConfig, qorOwnNames_ViConfig, 5, qorIsRoot_ViConfig, qorIsRecord_ViConfig, &::RuzizuVE::detail::qorForcePointerAccess<ViConfig>},
};
constexpr std::size_t qorModuleTypeCount = 1;
static_assert(::RuzizuVE::detail::qorCacheCount(qorModuleTypes) == detail::qorAttrCacheSlotsRuzizuVeTypes);
bool qorRegistered = false;
::Qor::QorAttr* qorAttrCache[detail::qorAttrCacheSlotsRuzizuVeTypes] = {};
std::ios_base::Init qorStreamInit __attribute__((init_priority(1005)));
struct QorStart {
    QorStart() {
        ::RuzizuVE::detail::qorStartModule(qorModuleTypes, qorModuleTypeCount, qorAttrCache, detail::qorAttrCacheSlotsRuzizuVeTypes,
                                           &qorInitRuzizuVeTypes);
    }
} qorStart __attribute__((init_priority(1006)));
constexpr std::array<std::string_view, qorModuleTypeCount> qorSectionNames{"RuzizuVE::ViConfig"};
[[gnu::section(".qor.type"), gnu::used, gnu::retain, gnu::aligned(1)]] constinit
    ::RuzizuVE::detail::QorTypeSection<::RuzizuVE::detail::qorTypeSectionSize(qorSectionNames)> qorTypeSection =
        ::RuzizuVE::detail::qorTypeSection<::RuzizuVE::detail::qorTypeSectionSize(qorSectionNames)>(
            qorSectionNames);
void qorInitRuzizuVeTypes() {
    ::RuzizuVE::detail::qorRegisterModule(qorRegistered, qorModuleTypes, qorModuleTypeCount);
}
}  // namespace
namespace detail {
::Qor::QorAttr* const* qorAttrCacheRuzizuVeTypes() { return qorAttrCache; }
}  // namespace detail
// For the tests, which hold the slots to the registry's descriptors.
namespace testing {
RUZIZUVE_EXPORTED ::Qor::QorAttr* const* qorAttrCacheRuzizuVeTypes() { return qorAttrCache; }
}  // namespace testing
// ---- end generated: module ----

}  // namespace RuzizuVE
