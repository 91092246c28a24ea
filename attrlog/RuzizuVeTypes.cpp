// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: every member of each type's stream adapter, of its observer and of
// its output state, each with its schema row above it.
#include "RuzizuVE/attrlog/RuzizuVeTypes.h"

#include "RuzizuVE/attrlog/InboundTemplates.h"

namespace RuzizuVE {

namespace detail {
// ---- generated: stages ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
template <>
struct SaStages<ViConfig> {
    static constexpr SaStageRow rows[] = {
        {qorIsNondestructingAid, SaStageKind::scalar},
        // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
        {258, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
        {259, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
        {260, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
        {261, qorStageKindOf<bool>()},
        // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
        {262, qorStageKindOf<::Qor::String8>()},
    };
};
// ---- end generated: stages ----
// A record for an adapter whose entity has gone is still read to its end, so
// that a text's chunks keep their order in the inbound state.
template <>
inline constexpr bool qorSaReadsWithoutEntity<ViConfig> = true;
}  // namespace detail

// ---- generated: adapter ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> ViConfig::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    return const_cast<ViConfig*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool ViConfig::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> ViConfig::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> ViConfig::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> ViConfig::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    return ::RuzizuVE::detail::qorSaCreate<ViConfig::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> ViConfig::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<ViConfig>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for ViConfig's own keyed collections, if it has any.
void qorSaTransactions_ViConfig(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
ViConfig::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<ViConfig> const& entity, unsigned int n,
                                           ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : ::Qor::Entity::QorNboAttrLogSa(bits, n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    ViConfig::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    qorSaTransactions_ViConfig(*this);
}
ViConfig::QorNboAttrLogSa::~QorNboAttrLogSa() {
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void ViConfig::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    ::Qor::StreamAdapter::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void ViConfig::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
void ViConfig::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void ViConfig::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    ::Qor::StreamAdapter::syncModeIs(m);
    qorSaTransactions_ViConfig(*this);
}
// isNondestructing (6): every root type's
void ViConfig::QorNboAttrLogSa::onIsNondestructing() {
    ::RuzizuVE::detail::qorIsNondestructingReactor<ViConfig>(*this);
}
::Qor::Ptr<ViConfig> ViConfig::QorNboAttrLogSa::notifier() const {
    return ::Qor::Ptr<ViConfig>(const_cast<ViConfig*>(::RuzizuVE::detail::qorSaEntity<ViConfig>(*this)));
}
::Qor::Entity const* ViConfig::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<ViConfig>(*this);
}
::Qor::Entity* ViConfig::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<ViConfig*>(::RuzizuVE::detail::qorSaEntity<ViConfig>(*this));
}
void ViConfig::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<ViConfig>(*this);
}
// { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
void ViConfig::QorNboAttrLogSa::onUrl() {
    ::RuzizuVE::detail::qorReactor<ViConfig, ::Qor::String8>(*this, 258, "url", [](ViConfig const& e) -> ::Qor::String8 const& { return e.url(); });
}
// { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
void ViConfig::QorNboAttrLogSa::onUsername() {
    ::RuzizuVE::detail::qorReactor<ViConfig, ::Qor::String8>(*this, 259, "username", [](ViConfig const& e) -> ::Qor::String8 const& { return e.username(); });
}
// { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
void ViConfig::QorNboAttrLogSa::onPassword() {
    ::RuzizuVE::detail::qorReactor<ViConfig, ::Qor::String8>(*this, 260, "password", [](ViConfig const& e) -> ::Qor::String8 const& { return e.password(); });
}
// { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
void ViConfig::QorNboAttrLogSa::onAutoVlan() {
    ::RuzizuVE::detail::qorReactor<ViConfig, bool>(*this, 261, "autoVlan", [](ViConfig const& e) -> bool const& { return e.autoVlan(); });
}
// { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
void ViConfig::QorNboAttrLogSa::onAllowedVlans() {
    ::RuzizuVE::detail::qorReactor<ViConfig, ::Qor::String8>(*this, 262, "allowedVlans", [](ViConfig const& e) -> ::Qor::String8 const& { return e.allowedVlans(); });
}
// ---- end generated: adapter ViConfig ----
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
// ---- generated: adapter handlers ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_ViConfig(ViConfig::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
        case 258:
            return ::RuzizuVE::detail::qorStage<ViConfig, ::Qor::String8>(
                sa, 258, "url", [](ViConfig const& e) -> ::Qor::String8 const& { return e.url(); }, [&sa] { sa.onUrl(); });
        // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
        case 259:
            return ::RuzizuVE::detail::qorStage<ViConfig, ::Qor::String8>(
                sa, 259, "username", [](ViConfig const& e) -> ::Qor::String8 const& { return e.username(); }, [&sa] { sa.onUsername(); });
        // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
        case 260:
            return ::RuzizuVE::detail::qorStage<ViConfig, ::Qor::String8>(
                sa, 260, "password", [](ViConfig const& e) -> ::Qor::String8 const& { return e.password(); }, [&sa] { sa.onPassword(); });
        // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
        case 261:
            return ::RuzizuVE::detail::qorStage<ViConfig, bool>(
                sa, 261, "autoVlan", [](ViConfig const& e) -> bool const& { return e.autoVlan(); }, [&sa] { sa.onAutoVlan(); });
        // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
        case 262:
            return ::RuzizuVE::detail::qorStage<ViConfig, ::Qor::String8>(
                sa, 262, "allowedVlans", [](ViConfig const& e) -> ::Qor::String8 const& { return e.allowedVlans(); }, [&sa] { sa.onAllowedVlans(); });
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId ViConfig::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    return ::RuzizuVE::detail::qorSaFlush<ViConfig>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_ViConfig(*this, id); },
        [this](::Qor::AttributeId a) { return ::Qor::StreamAdapter::handleAttrFlowOut(a); });
}
void ViConfig::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    if (!::RuzizuVE::detail::qorSaFreeTextState<ViConfig>(fo)) ::Qor::StreamAdapter::freeResyncState(fo);
}
void ViConfig::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                           unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<ViConfig>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<ViConfig> const entity = notifier();
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<ViConfig>) return false;
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
            case 258:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->urlIs(v); },
                    [&] { this->onUrl(); },
                    [&] { if (auto* o = this->qorObserver()) o->onUrl(); });
                return true;
            // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->usernameIs(v); },
                    [&] { this->onUsername(); },
                    [&] { if (auto* o = this->qorObserver()) o->onUsername(); });
                return true;
            // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->passwordIs(v); },
                    [&] { this->onPassword(); },
                    [&] { if (auto* o = this->qorObserver()) o->onPassword(); });
                return true;
            // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<bool>(
                    c, [&](::RuzizuVE::detail::Param<bool> v) { if (entity) entity->autoVlanIs(v); },
                    [&] { this->onAutoVlan(); },
                    [&] { if (auto* o = this->qorObserver()) o->onAutoVlan(); });
                return true;
            // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
            case 262:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->allowedVlansIs(v); },
                    [&] { this->onAllowedVlans(); },
                    [&] { if (auto* o = this->qorObserver()) o->onAllowedVlans(); });
                return true;
            default: return false;
        }
    });
}
void ViConfig::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) {
    ::RuzizuVE::detail::qorSaTransaction<ViConfig>(
        *this, aid, type,
        [&](AttrTransactionType) {
            ::Qor::Ptr<ViConfig> const entity = notifier();
            if (!entity) return;
            switch (aid) {
                default: break;
            }
        },
        [&] { ::Qor::Entity::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}
// Replay runs the reactor that the entity's own notification would run.
void ViConfig::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    switch (aid) {
        case ::RuzizuVE::detail::qorIsNondestructingAid:
            onIsNondestructing();
            return;
        // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
        case 258:
            onUrl();
            return;
        // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
        case 259:
            onUsername();
            return;
        // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
        case 260:
            onPassword();
            return;
        // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
        case 261:
            onAutoVlan();
            return;
        // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
        case 262:
            onAllowedVlans();
            return;
        default: break;
    }
}
void ViConfig::QorNboAttrLogSa::qorInstantiateSerialize() {
    ::Qor::Entity::QorNboAttrLogSa::qorInstantiateSerialize();
}
void ViConfig::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::Entity::QorNboAttrLogSa::doRemountSelf(out);
}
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
