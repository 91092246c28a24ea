// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: every member of each type's stream adapter, of its observer and of
// its output state, each with its schema row above it.
#include "RuzizuVE/attrlog/VeredeCommonTypes.h"

#include "RuzizuVE/attrlog/InboundTemplates.h"

namespace RuzizuVE {

namespace detail {
// ---- generated: stages ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
template <>
struct SaStages<WebServiceStatus> {
    static constexpr SaStageRow rows[] = {
        {qorIsNondestructingAid, SaStageKind::scalar},
        // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
        {258, qorStageKindOf<double>()},
        // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        {259, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
        {260, qorStageKindOf<double>()},
        // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
        {261, qorStageKindOf<double>()},
        // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        {262, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
        {263, qorStageKindOf<unsigned int>()},
        // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        {264, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
        {265, qorStageKindOf<unsigned int>()},
        // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
        {266, qorStageKindOf<double>()},
        // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
        {267, qorStageKindOf<double>()},
        // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        {268, qorStageKindOf<::Qor::String8>()},
    };
};
template <>
struct SaStages<SessionStatus> {
    static constexpr SaStageRow rows[] = {
        {qorIsNondestructingAid, SaStageKind::scalar},
        // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
        {258, qorStageKindOf<::RuzizuVE::SessionState>()},
        // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
        {259, qorStageKindOf<double>()},
    };
};
// ---- end generated: stages ----
}  // namespace detail

// ---- generated: adapter WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> WebServiceStatus::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    return const_cast<WebServiceStatus*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool WebServiceStatus::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> WebServiceStatus::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> WebServiceStatus::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> WebServiceStatus::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    return ::RuzizuVE::detail::qorSaCreate<WebServiceStatus::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> WebServiceStatus::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<WebServiceStatus>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for WebServiceStatus's own keyed collections, if it has any.
void qorSaTransactions_WebServiceStatus(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
WebServiceStatus::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<WebServiceStatus> const& entity, unsigned int n,
                                                   ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : ::Qor::Entity::QorNboAttrLogSa(bits, n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    WebServiceStatus::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    qorSaTransactions_WebServiceStatus(*this);
}
WebServiceStatus::QorNboAttrLogSa::~QorNboAttrLogSa() {
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void WebServiceStatus::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    ::Qor::StreamAdapter::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void WebServiceStatus::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
void WebServiceStatus::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void WebServiceStatus::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    ::Qor::StreamAdapter::syncModeIs(m);
    qorSaTransactions_WebServiceStatus(*this);
}
// isNondestructing (6): every root type's
void WebServiceStatus::QorNboAttrLogSa::onIsNondestructing() {
    ::RuzizuVE::detail::qorIsNondestructingReactor<WebServiceStatus>(*this);
}
::Qor::Ptr<WebServiceStatus> WebServiceStatus::QorNboAttrLogSa::notifier() const {
    return ::Qor::Ptr<WebServiceStatus>(const_cast<WebServiceStatus*>(::RuzizuVE::detail::qorSaEntity<WebServiceStatus>(*this)));
}
::Qor::Entity const* WebServiceStatus::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<WebServiceStatus>(*this);
}
::Qor::Entity* WebServiceStatus::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<WebServiceStatus*>(::RuzizuVE::detail::qorSaEntity<WebServiceStatus>(*this));
}
void WebServiceStatus::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<WebServiceStatus>(*this);
}
// { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onLastStateChange() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, double>(*this, 258, "lastStateChange", [](WebServiceStatus const& e) -> double const& { return e.lastStateChange(); });
}
// { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onLastMsgSent() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, ::Qor::String8>(*this, 259, "lastMsgSent", [](WebServiceStatus const& e) -> ::Qor::String8 const& { return e.lastMsgSent(); });
}
// { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onTimeOfLastMsg() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, double>(*this, 260, "timeOfLastMsg", [](WebServiceStatus const& e) -> double const& { return e.timeOfLastMsg(); });
}
// { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onResponseTimeForLastMsg() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, double>(*this, 261, "responseTimeForLastMsg", [](WebServiceStatus const& e) -> double const& { return e.responseTimeForLastMsg(); });
}
// { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onLastSuccessfulMsg() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, ::Qor::String8>(*this, 262, "lastSuccessfulMsg", [](WebServiceStatus const& e) -> ::Qor::String8 const& { return e.lastSuccessfulMsg(); });
}
// { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onNumSuccessfulMsg() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, unsigned int>(*this, 263, "numSuccessfulMsg", [](WebServiceStatus const& e) -> unsigned int const& { return e.numSuccessfulMsg(); });
}
// { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onLastFailedMsg() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, ::Qor::String8>(*this, 264, "lastFailedMsg", [](WebServiceStatus const& e) -> ::Qor::String8 const& { return e.lastFailedMsg(); });
}
// { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onNumFailedMsg() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, unsigned int>(*this, 265, "numFailedMsg", [](WebServiceStatus const& e) -> unsigned int const& { return e.numFailedMsg(); });
}
// { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onLastSuccessfulMsgTime() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, double>(*this, 266, "lastSuccessfulMsgTime", [](WebServiceStatus const& e) -> double const& { return e.lastSuccessfulMsgTime(); });
}
// { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onLastFailedMsgTime() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, double>(*this, 267, "lastFailedMsgTime", [](WebServiceStatus const& e) -> double const& { return e.lastFailedMsgTime(); });
}
// { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void WebServiceStatus::QorNboAttrLogSa::onLastErrorCode() {
    ::RuzizuVE::detail::qorReactor<WebServiceStatus, ::Qor::String8>(*this, 268, "lastErrorCode", [](WebServiceStatus const& e) -> ::Qor::String8 const& { return e.lastErrorCode(); });
}
// ---- end generated: adapter WebServiceStatus ----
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
// ---- generated: adapter handlers WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_WebServiceStatus(WebServiceStatus::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
        case 258:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, double>(
                sa, 258, "lastStateChange", [](WebServiceStatus const& e) -> double const& { return e.lastStateChange(); }, [&sa] { sa.onLastStateChange(); });
        // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 259:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, ::Qor::String8>(
                sa, 259, "lastMsgSent", [](WebServiceStatus const& e) -> ::Qor::String8 const& { return e.lastMsgSent(); }, [&sa] { sa.onLastMsgSent(); });
        // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
        case 260:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, double>(
                sa, 260, "timeOfLastMsg", [](WebServiceStatus const& e) -> double const& { return e.timeOfLastMsg(); }, [&sa] { sa.onTimeOfLastMsg(); });
        // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
        case 261:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, double>(
                sa, 261, "responseTimeForLastMsg", [](WebServiceStatus const& e) -> double const& { return e.responseTimeForLastMsg(); }, [&sa] { sa.onResponseTimeForLastMsg(); });
        // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 262:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, ::Qor::String8>(
                sa, 262, "lastSuccessfulMsg", [](WebServiceStatus const& e) -> ::Qor::String8 const& { return e.lastSuccessfulMsg(); }, [&sa] { sa.onLastSuccessfulMsg(); });
        // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
        case 263:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, unsigned int>(
                sa, 263, "numSuccessfulMsg", [](WebServiceStatus const& e) -> unsigned int const& { return e.numSuccessfulMsg(); }, [&sa] { sa.onNumSuccessfulMsg(); });
        // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 264:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, ::Qor::String8>(
                sa, 264, "lastFailedMsg", [](WebServiceStatus const& e) -> ::Qor::String8 const& { return e.lastFailedMsg(); }, [&sa] { sa.onLastFailedMsg(); });
        // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
        case 265:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, unsigned int>(
                sa, 265, "numFailedMsg", [](WebServiceStatus const& e) -> unsigned int const& { return e.numFailedMsg(); }, [&sa] { sa.onNumFailedMsg(); });
        // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
        case 266:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, double>(
                sa, 266, "lastSuccessfulMsgTime", [](WebServiceStatus const& e) -> double const& { return e.lastSuccessfulMsgTime(); }, [&sa] { sa.onLastSuccessfulMsgTime(); });
        // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
        case 267:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, double>(
                sa, 267, "lastFailedMsgTime", [](WebServiceStatus const& e) -> double const& { return e.lastFailedMsgTime(); }, [&sa] { sa.onLastFailedMsgTime(); });
        // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 268:
            return ::RuzizuVE::detail::qorStage<WebServiceStatus, ::Qor::String8>(
                sa, 268, "lastErrorCode", [](WebServiceStatus const& e) -> ::Qor::String8 const& { return e.lastErrorCode(); }, [&sa] { sa.onLastErrorCode(); });
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId WebServiceStatus::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    return ::RuzizuVE::detail::qorSaFlush<WebServiceStatus>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_WebServiceStatus(*this, id); },
        [this](::Qor::AttributeId a) { return ::Qor::StreamAdapter::handleAttrFlowOut(a); });
}
void WebServiceStatus::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    if (!::RuzizuVE::detail::qorSaFreeTextState<WebServiceStatus>(fo)) ::Qor::StreamAdapter::freeResyncState(fo);
}
void WebServiceStatus::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                                   unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<WebServiceStatus>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<WebServiceStatus> const entity = notifier();
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<WebServiceStatus>) return false;
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
            case 258:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastStateChangeIs(v); },
                    [&] { this->onLastStateChange(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastStateChange(); });
                return true;
            // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastMsgSentIs(v); },
                    [&] { this->onLastMsgSent(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastMsgSent(); });
                return true;
            // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->timeOfLastMsgIs(v); },
                    [&] { this->onTimeOfLastMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onTimeOfLastMsg(); });
                return true;
            // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->responseTimeForLastMsgIs(v); },
                    [&] { this->onResponseTimeForLastMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onResponseTimeForLastMsg(); });
                return true;
            // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 262:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastSuccessfulMsgIs(v); },
                    [&] { this->onLastSuccessfulMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastSuccessfulMsg(); });
                return true;
            // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
            case 263:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->numSuccessfulMsgIs(v); },
                    [&] { this->onNumSuccessfulMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onNumSuccessfulMsg(); });
                return true;
            // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 264:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastFailedMsgIs(v); },
                    [&] { this->onLastFailedMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastFailedMsg(); });
                return true;
            // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
            case 265:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->numFailedMsgIs(v); },
                    [&] { this->onNumFailedMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onNumFailedMsg(); });
                return true;
            // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
            case 266:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastSuccessfulMsgTimeIs(v); },
                    [&] { this->onLastSuccessfulMsgTime(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastSuccessfulMsgTime(); });
                return true;
            // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
            case 267:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastFailedMsgTimeIs(v); },
                    [&] { this->onLastFailedMsgTime(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastFailedMsgTime(); });
                return true;
            // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 268:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastErrorCodeIs(v); },
                    [&] { this->onLastErrorCode(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastErrorCode(); });
                return true;
            default: return false;
        }
    });
}
void WebServiceStatus::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) {
    ::RuzizuVE::detail::qorSaTransaction<WebServiceStatus>(
        *this, aid, type,
        [&](AttrTransactionType) {
            ::Qor::Ptr<WebServiceStatus> const entity = notifier();
            if (!entity) return;
            switch (aid) {
                default: break;
            }
        },
        [&] { ::Qor::Entity::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}
// Replay runs the reactor that the entity's own notification would run.
void WebServiceStatus::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    switch (aid) {
        case ::RuzizuVE::detail::qorIsNondestructingAid:
            onIsNondestructing();
            return;
        // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
        case 258:
            onLastStateChange();
            return;
        // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 259:
            onLastMsgSent();
            return;
        // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
        case 260:
            onTimeOfLastMsg();
            return;
        // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
        case 261:
            onResponseTimeForLastMsg();
            return;
        // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 262:
            onLastSuccessfulMsg();
            return;
        // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
        case 263:
            onNumSuccessfulMsg();
            return;
        // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 264:
            onLastFailedMsg();
            return;
        // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
        case 265:
            onNumFailedMsg();
            return;
        // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
        case 266:
            onLastSuccessfulMsgTime();
            return;
        // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
        case 267:
            onLastFailedMsgTime();
            return;
        // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 268:
            onLastErrorCode();
            return;
        default: break;
    }
}
void WebServiceStatus::QorNboAttrLogSa::qorInstantiateSerialize() {
    ::Qor::Entity::QorNboAttrLogSa::qorInstantiateSerialize();
}
void WebServiceStatus::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::Entity::QorNboAttrLogSa::doRemountSelf(out);
}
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

// ---- generated: adapter SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> SoapStatus::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    return const_cast<SoapStatus*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool SoapStatus::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> SoapStatus::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> SoapStatus::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> SoapStatus::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    return ::RuzizuVE::detail::qorSaCreate<SoapStatus::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> SoapStatus::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<SoapStatus>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for SoapStatus's own keyed collections, if it has any.
void qorSaTransactions_SoapStatus(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
SoapStatus::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<SoapStatus> const& entity, unsigned int n,
                                             ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : WebServiceStatus::QorNboAttrLogSa(bits, ::Qor::Ptr<WebServiceStatus>(entity), n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    if (WebServiceStatus::QorNboAttrLogSa::qorObserver_) WebServiceStatus::QorNboAttrLogSa::qorObserver_->isRegisteredNotifieeIs(false);
    SoapStatus::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    qorSaTransactions_SoapStatus(*this);
}
SoapStatus::QorNboAttrLogSa::~QorNboAttrLogSa() {
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void SoapStatus::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    WebServiceStatus::QorNboAttrLogSa::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void SoapStatus::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
// The base part's observer follows, unregistered, so that it never refers
// to an entity that is gone.
void SoapStatus::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    if (auto const& baseObserver = WebServiceStatus::QorNboAttrLogSa::qorObserver_) {
        baseObserver->isRegisteredNotifieeIs(false);
        baseObserver->notifierIs(e);
    }
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void SoapStatus::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    WebServiceStatus::QorNboAttrLogSa::syncModeIs(m);
    qorSaTransactions_SoapStatus(*this);
}
::Qor::Ptr<SoapStatus> SoapStatus::QorNboAttrLogSa::notifier() const {
    return ::Qor::Ptr<SoapStatus>(const_cast<SoapStatus*>(::RuzizuVE::detail::qorSaEntity<SoapStatus>(*this)));
}
::Qor::Entity const* SoapStatus::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<SoapStatus>(*this);
}
::Qor::Entity* SoapStatus::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<SoapStatus*>(::RuzizuVE::detail::qorSaEntity<SoapStatus>(*this));
}
void SoapStatus::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<SoapStatus>(*this);
}
// ---- end generated: adapter SoapStatus ----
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
// ---- generated: adapter handlers SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// No stages of its own: WebServiceStatus's flush and resume state.
::Qor::AttributeId SoapStatus::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    return WebServiceStatus::QorNboAttrLogSa::handleAttrFlowOut(aid);
}
void SoapStatus::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (fo && fo->attrId() != 0) WebServiceStatus::QorNboAttrLogSa::freeResyncState(fo);
}
void SoapStatus::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                             unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<SoapStatus>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<SoapStatus> const entity = notifier();
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<SoapStatus>) return false;
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
            case 258:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastStateChangeIs(v); },
                    [&] { this->onLastStateChange(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastStateChange(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastMsgSentIs(v); },
                    [&] { this->onLastMsgSent(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastMsgSent(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->timeOfLastMsgIs(v); },
                    [&] { this->onTimeOfLastMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onTimeOfLastMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->responseTimeForLastMsgIs(v); },
                    [&] { this->onResponseTimeForLastMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onResponseTimeForLastMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 262:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastSuccessfulMsgIs(v); },
                    [&] { this->onLastSuccessfulMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastSuccessfulMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
            case 263:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->numSuccessfulMsgIs(v); },
                    [&] { this->onNumSuccessfulMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onNumSuccessfulMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 264:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastFailedMsgIs(v); },
                    [&] { this->onLastFailedMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastFailedMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
            case 265:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->numFailedMsgIs(v); },
                    [&] { this->onNumFailedMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onNumFailedMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
            case 266:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastSuccessfulMsgTimeIs(v); },
                    [&] { this->onLastSuccessfulMsgTime(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastSuccessfulMsgTime(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
            case 267:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastFailedMsgTimeIs(v); },
                    [&] { this->onLastFailedMsgTime(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastFailedMsgTime(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 268:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastErrorCodeIs(v); },
                    [&] { this->onLastErrorCode(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastErrorCode(); });
                return true;
            default: return false;
        }
    });
}
// Replay runs the reactor that the entity's own notification would run.
void SoapStatus::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    switch (aid) {
        default: break;
    }
    WebServiceStatus::QorNboAttrLogSa::doNotification(aid, arg);
}
void SoapStatus::QorNboAttrLogSa::qorInstantiateSerialize() {
    WebServiceStatus::QorNboAttrLogSa::qorInstantiateSerialize();
}
void SoapStatus::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    WebServiceStatus::QorNboAttrLogSa::doRemountSelf(out);
}
// ---- end generated: adapter handlers SoapStatus ----

// ---- generated: adapter RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> RestStatus::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    return const_cast<RestStatus*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool RestStatus::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> RestStatus::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> RestStatus::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> RestStatus::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    return ::RuzizuVE::detail::qorSaCreate<RestStatus::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> RestStatus::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<RestStatus>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for RestStatus's own keyed collections, if it has any.
void qorSaTransactions_RestStatus(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
RestStatus::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<RestStatus> const& entity, unsigned int n,
                                             ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : WebServiceStatus::QorNboAttrLogSa(bits, ::Qor::Ptr<WebServiceStatus>(entity), n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    if (WebServiceStatus::QorNboAttrLogSa::qorObserver_) WebServiceStatus::QorNboAttrLogSa::qorObserver_->isRegisteredNotifieeIs(false);
    RestStatus::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    qorSaTransactions_RestStatus(*this);
}
RestStatus::QorNboAttrLogSa::~QorNboAttrLogSa() {
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void RestStatus::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    WebServiceStatus::QorNboAttrLogSa::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void RestStatus::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
// The base part's observer follows, unregistered, so that it never refers
// to an entity that is gone.
void RestStatus::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    if (auto const& baseObserver = WebServiceStatus::QorNboAttrLogSa::qorObserver_) {
        baseObserver->isRegisteredNotifieeIs(false);
        baseObserver->notifierIs(e);
    }
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void RestStatus::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    WebServiceStatus::QorNboAttrLogSa::syncModeIs(m);
    qorSaTransactions_RestStatus(*this);
}
::Qor::Ptr<RestStatus> RestStatus::QorNboAttrLogSa::notifier() const {
    return ::Qor::Ptr<RestStatus>(const_cast<RestStatus*>(::RuzizuVE::detail::qorSaEntity<RestStatus>(*this)));
}
::Qor::Entity const* RestStatus::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<RestStatus>(*this);
}
::Qor::Entity* RestStatus::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<RestStatus*>(::RuzizuVE::detail::qorSaEntity<RestStatus>(*this));
}
void RestStatus::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<RestStatus>(*this);
}
// ---- end generated: adapter RestStatus ----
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
// ---- generated: adapter handlers RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// No stages of its own: WebServiceStatus's flush and resume state.
::Qor::AttributeId RestStatus::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    return WebServiceStatus::QorNboAttrLogSa::handleAttrFlowOut(aid);
}
void RestStatus::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (fo && fo->attrId() != 0) WebServiceStatus::QorNboAttrLogSa::freeResyncState(fo);
}
void RestStatus::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                             unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<RestStatus>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<RestStatus> const entity = notifier();
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<RestStatus>) return false;
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
            case 258:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastStateChangeIs(v); },
                    [&] { this->onLastStateChange(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastStateChange(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastMsgSentIs(v); },
                    [&] { this->onLastMsgSent(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastMsgSent(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->timeOfLastMsgIs(v); },
                    [&] { this->onTimeOfLastMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onTimeOfLastMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->responseTimeForLastMsgIs(v); },
                    [&] { this->onResponseTimeForLastMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onResponseTimeForLastMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 262:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastSuccessfulMsgIs(v); },
                    [&] { this->onLastSuccessfulMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastSuccessfulMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
            case 263:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->numSuccessfulMsgIs(v); },
                    [&] { this->onNumSuccessfulMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onNumSuccessfulMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 264:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastFailedMsgIs(v); },
                    [&] { this->onLastFailedMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastFailedMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
            case 265:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->numFailedMsgIs(v); },
                    [&] { this->onNumFailedMsg(); },
                    [&] { if (auto* o = this->qorObserver()) o->onNumFailedMsg(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
            case 266:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastSuccessfulMsgTimeIs(v); },
                    [&] { this->onLastSuccessfulMsgTime(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastSuccessfulMsgTime(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
            case 267:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastFailedMsgTimeIs(v); },
                    [&] { this->onLastFailedMsgTime(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastFailedMsgTime(); });
                return true;
            // WebServiceStatus: { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 268:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->lastErrorCodeIs(v); },
                    [&] { this->onLastErrorCode(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastErrorCode(); });
                return true;
            default: return false;
        }
    });
}
// Replay runs the reactor that the entity's own notification would run.
void RestStatus::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    switch (aid) {
        default: break;
    }
    WebServiceStatus::QorNboAttrLogSa::doNotification(aid, arg);
}
void RestStatus::QorNboAttrLogSa::qorInstantiateSerialize() {
    WebServiceStatus::QorNboAttrLogSa::qorInstantiateSerialize();
}
void RestStatus::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    WebServiceStatus::QorNboAttrLogSa::doRemountSelf(out);
}
// ---- end generated: adapter handlers RestStatus ----

// ---- generated: adapter SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> SessionStatus::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    return const_cast<SessionStatus*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool SessionStatus::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> SessionStatus::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> SessionStatus::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> SessionStatus::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    return ::RuzizuVE::detail::qorSaCreate<SessionStatus::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> SessionStatus::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<SessionStatus>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for SessionStatus's own keyed collections, if it has any.
void qorSaTransactions_SessionStatus(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
SessionStatus::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<SessionStatus> const& entity, unsigned int n,
                                                ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : ::Qor::Entity::QorNboAttrLogSa(bits, n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    SessionStatus::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    qorSaTransactions_SessionStatus(*this);
}
SessionStatus::QorNboAttrLogSa::~QorNboAttrLogSa() {
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void SessionStatus::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    ::Qor::StreamAdapter::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void SessionStatus::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
void SessionStatus::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void SessionStatus::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    ::Qor::StreamAdapter::syncModeIs(m);
    qorSaTransactions_SessionStatus(*this);
}
// isNondestructing (6): every root type's
void SessionStatus::QorNboAttrLogSa::onIsNondestructing() {
    ::RuzizuVE::detail::qorIsNondestructingReactor<SessionStatus>(*this);
}
::Qor::Ptr<SessionStatus> SessionStatus::QorNboAttrLogSa::notifier() const {
    return ::Qor::Ptr<SessionStatus>(const_cast<SessionStatus*>(::RuzizuVE::detail::qorSaEntity<SessionStatus>(*this)));
}
::Qor::Entity const* SessionStatus::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<SessionStatus>(*this);
}
::Qor::Entity* SessionStatus::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<SessionStatus*>(::RuzizuVE::detail::qorSaEntity<SessionStatus>(*this));
}
void SessionStatus::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<SessionStatus>(*this);
}
// { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
void SessionStatus::QorNboAttrLogSa::onSessionState() {
    ::RuzizuVE::detail::qorReactor<SessionStatus, ::RuzizuVE::SessionState>(*this, 258, "sessionState", [](SessionStatus const& e) -> ::RuzizuVE::SessionState const& { return e.sessionState(); });
}
// { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
void SessionStatus::QorNboAttrLogSa::onLastStateChangeTime() {
    ::RuzizuVE::detail::qorReactor<SessionStatus, double>(*this, 259, "lastStateChangeTime", [](SessionStatus const& e) -> double const& { return e.lastStateChangeTime(); });
}
// ---- end generated: adapter SessionStatus ----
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
// ---- generated: adapter handlers SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_SessionStatus(SessionStatus::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
        case 258:
            return ::RuzizuVE::detail::qorStage<SessionStatus, ::RuzizuVE::SessionState>(
                sa, 258, "sessionState", [](SessionStatus const& e) -> ::RuzizuVE::SessionState const& { return e.sessionState(); }, [&sa] { sa.onSessionState(); });
        // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
        case 259:
            return ::RuzizuVE::detail::qorStage<SessionStatus, double>(
                sa, 259, "lastStateChangeTime", [](SessionStatus const& e) -> double const& { return e.lastStateChangeTime(); }, [&sa] { sa.onLastStateChangeTime(); });
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId SessionStatus::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    return ::RuzizuVE::detail::qorSaFlush<SessionStatus>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_SessionStatus(*this, id); },
        [this](::Qor::AttributeId a) { return ::Qor::StreamAdapter::handleAttrFlowOut(a); });
}
void SessionStatus::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    if (!::RuzizuVE::detail::qorSaFreeTextState<SessionStatus>(fo)) ::Qor::StreamAdapter::freeResyncState(fo);
}
void SessionStatus::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                                unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<SessionStatus>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<SessionStatus> const entity = notifier();
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<SessionStatus>) return false;
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
            case 258:
                ::RuzizuVE::detail::qorInboundValue<::RuzizuVE::SessionState>(
                    c, [&](::RuzizuVE::detail::Param<::RuzizuVE::SessionState> v) { if (entity) entity->sessionStateIs(v); },
                    [&] { this->onSessionState(); },
                    [&] { if (auto* o = this->qorObserver()) o->onSessionState(); });
                return true;
            // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<double>(
                    c, [&](::RuzizuVE::detail::Param<double> v) { if (entity) entity->lastStateChangeTimeIs(v); },
                    [&] { this->onLastStateChangeTime(); },
                    [&] { if (auto* o = this->qorObserver()) o->onLastStateChangeTime(); });
                return true;
            default: return false;
        }
    });
}
// Replay runs the reactor that the entity's own notification would run.
void SessionStatus::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    switch (aid) {
        case ::RuzizuVE::detail::qorIsNondestructingAid:
            onIsNondestructing();
            return;
        // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
        case 258:
            onSessionState();
            return;
        // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
        case 259:
            onLastStateChangeTime();
            return;
        default: break;
    }
}
void SessionStatus::QorNboAttrLogSa::qorInstantiateSerialize() {
    ::Qor::Entity::QorNboAttrLogSa::qorInstantiateSerialize();
}
void SessionStatus::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::Entity::QorNboAttrLogSa::doRemountSelf(out);
}
// ---- end generated: adapter handlers SessionStatus ----

}  // namespace RuzizuVE
