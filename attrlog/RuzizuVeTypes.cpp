// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: the per-type facts the adapter macros below are handed.
#include "RuzizuVE/attrlog/RuzizuVeTypes.h"

namespace RuzizuVE {

namespace detail {
RUZIZUVE_SA_STAGES_ROOT(ViConfig)
// A record for an adapter whose entity has gone is still read to its end, so
// that a text's chunks keep their order in the inbound state.
template <>
inline constexpr bool qorSaReadsWithoutEntity<ViConfig> = true;
}  // namespace detail

RUZIZUVE_SA_DEFINE_HOOKS(ViConfig)
RUZIZUVE_SA_DEFINE_ROOT(ViConfig)
// ---- generated: observer ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<ViConfig> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<ViConfig> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void ViConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer ViConfig ----
// ---- generated: flow out ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
ViConfig::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : ::Qor::NboAttrLog::FlowOut(out, adapter, desc, b, start) {
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<ViConfig>(start);
}
ViConfig::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool ViConfig::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    return ::Qor::NboAttrLog::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<ViConfig>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> ViConfig::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<ViConfig::QorNboAttrLogSa::FlowOut> ViConfig::QorNboAttrLogSa::flowOut() const {
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out ViConfig ----
RUZIZUVE_SA_DEFINE_STAGES(ViConfig, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(ViConfig, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_ViConfig))
RUZIZUVE_SA_DEFINE_TRANSACTION(ViConfig, ::Qor::Entity::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(ViConfig, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(ViConfig))
// ---- generated: adapter handlers ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
bool ViConfig::QorNboAttrLogSa::qorHandleUrlSerialize() {
    return qorSaStage_ViConfig(*this, 258);
}
// { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
bool ViConfig::QorNboAttrLogSa::qorHandleUsernameSerialize() {
    return qorSaStage_ViConfig(*this, 259);
}
// { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
bool ViConfig::QorNboAttrLogSa::qorHandlePasswordSerialize() {
    return qorSaStage_ViConfig(*this, 260);
}
// { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
bool ViConfig::QorNboAttrLogSa::qorHandleAllowedVlansSerialize() {
    return qorSaStage_ViConfig(*this, 262);
}
// ---- end generated: adapter handlers ViConfig ----

}  // namespace RuzizuVE
