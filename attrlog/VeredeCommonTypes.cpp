// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: the per-type facts the adapter macros below are handed.
#include "RuzizuVE/attrlog/VeredeCommonTypes.h"

namespace RuzizuVE {

namespace detail {
RUZIZUVE_SA_STAGES_ROOT(WebServiceStatus)
RUZIZUVE_SA_STAGES_ROOT(SessionStatus)
}  // namespace detail

RUZIZUVE_SA_DEFINE_HOOKS(WebServiceStatus)
RUZIZUVE_SA_DEFINE_ROOT(WebServiceStatus)
// ---- generated: observer WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<WebServiceStatus> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<WebServiceStatus> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer WebServiceStatus ----
// ---- generated: flow out WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
WebServiceStatus::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : ::Qor::NboAttrLog::FlowOut(out, adapter, desc, b, start) {
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<WebServiceStatus>(start);
}
WebServiceStatus::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool WebServiceStatus::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    return ::Qor::NboAttrLog::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<WebServiceStatus>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> WebServiceStatus::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<WebServiceStatus::QorNboAttrLogSa::FlowOut> WebServiceStatus::QorNboAttrLogSa::flowOut() const {
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out WebServiceStatus ----
RUZIZUVE_SA_DEFINE_STAGES(WebServiceStatus, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(WebServiceStatus, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_DEFINE_TRANSACTION(WebServiceStatus, ::Qor::Entity::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(WebServiceStatus, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(WebServiceStatus))
// ---- generated: adapter handlers WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool WebServiceStatus::QorNboAttrLogSa::qorHandleLastMsgSentSerialize() {
    return qorSaStage_WebServiceStatus(*this, 259);
}
// { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool WebServiceStatus::QorNboAttrLogSa::qorHandleLastSuccessfulMsgSerialize() {
    return qorSaStage_WebServiceStatus(*this, 262);
}
// { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool WebServiceStatus::QorNboAttrLogSa::qorHandleLastFailedMsgSerialize() {
    return qorSaStage_WebServiceStatus(*this, 264);
}
// { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool WebServiceStatus::QorNboAttrLogSa::qorHandleLastErrorCodeSerialize() {
    return qorSaStage_WebServiceStatus(*this, 268);
}
// ---- end generated: adapter handlers WebServiceStatus ----

RUZIZUVE_SA_DEFINE_HOOKS(SoapStatus)
RUZIZUVE_SA_DEFINE_DERIVED(SoapStatus, WebServiceStatus)
// ---- generated: observer SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<SoapStatus> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<SoapStatus> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void SoapStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer SoapStatus ----
RUZIZUVE_SA_DEFINE_NO_STAGES(SoapStatus, WebServiceStatus)
RUZIZUVE_SA_DEFINE_INBOUND(SoapStatus, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_DEFINE_REPLAY(SoapStatus, WebServiceStatus::QorNboAttrLogSa, )

RUZIZUVE_SA_DEFINE_HOOKS(RestStatus)
RUZIZUVE_SA_DEFINE_DERIVED(RestStatus, WebServiceStatus)
// ---- generated: observer RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<RestStatus> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<RestStatus> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void RestStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer RestStatus ----
RUZIZUVE_SA_DEFINE_NO_STAGES(RestStatus, WebServiceStatus)
RUZIZUVE_SA_DEFINE_INBOUND(RestStatus, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_DEFINE_REPLAY(RestStatus, WebServiceStatus::QorNboAttrLogSa, )

RUZIZUVE_SA_DEFINE_HOOKS(SessionStatus)
RUZIZUVE_SA_DEFINE_ROOT(SessionStatus)
// ---- generated: observer SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<SessionStatus> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<SessionStatus> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void SessionStatus::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer SessionStatus ----
// ---- generated: flow out SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
SessionStatus::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : ::Qor::NboAttrLog::FlowOut(out, adapter, desc, b, start) {
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<SessionStatus>(start);
}
SessionStatus::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool SessionStatus::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    return ::Qor::NboAttrLog::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<SessionStatus>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> SessionStatus::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<SessionStatus::QorNboAttrLogSa::FlowOut> SessionStatus::QorNboAttrLogSa::flowOut() const {
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out SessionStatus ----
RUZIZUVE_SA_DEFINE_STAGES(SessionStatus, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(SessionStatus, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_SessionStatus))
RUZIZUVE_SA_DEFINE_REPLAY(SessionStatus, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(SessionStatus))

}  // namespace RuzizuVE
