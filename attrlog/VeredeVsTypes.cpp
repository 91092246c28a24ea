// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeVsTypes.toml: every member of each type's stream adapter, of its observer and of
// its output state, each with its schema row above it.
#include "RuzizuVE/attrlog/VeredeVsTypes.h"

#include "RuzizuVE/attrlog/InboundTemplates.h"
#include "RuzizuVE/attrlog/VsTemplates.h"

namespace RuzizuVE {

namespace detail {
// ---- generated: stages ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
template <>
struct SaStages<VsDataModel> {
    // Each row pairs a stage's id with its kind, and being constexpr the rows can be read by
    // templates at compile time. The kind of a stored value is worked out by qorStageKindOf from
    // its C++ type, so it follows the type without being written by hand. VsDataModel's adapter is
    // a root, so the qorIsNondestructingAid row stands here; the types built on it leave that row
    // out.
    static constexpr SaStageRow rows[] = {
        {qorIsNondestructingAid, SaStageKind::scalar},
        // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        {259, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        {260, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
        {261, qorStageKindOf<unsigned int>()},
    };
};
// Cluster's adapter extends VsDataModel's, and its ids start at 386, clear of the inherited 259 to
// 261. One adapter can so serve both levels: 260 is desc and 386 is dvs. The inherited attributes
// keep their rows in SaStages<VsDataModel> and are reached through the base class's flush.
template <>
struct SaStages<Cluster> {
    static constexpr SaStageRow rows[] = {
        // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
        {386, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
        {387, qorStageKindOf<::Qor::String8>()},
    };
};
// The numbers 386 and 387 are the ones Cluster uses for dvs and datacenter. An id means something
// only together with its type, which is why the reactors and stages take the type as a template
// argument next to the number.
template <>
struct SaStages<MulticastAddrRange> {
    static constexpr SaStageRow rows[] = {
        // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        {386, qorStageKindOf<::Ovrix::IpAddr>()},
        // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        {387, qorStageKindOf<::Ovrix::IpAddr>()},
    };
};
// The set is marked as a collection outright, because it has a key type and no single value type
// that qorStageKindOf could judge. Its id 387 comes back in SaKeyed<NetworkScope, 387>, in the
// list of qorSaTransactions_NetworkScope and in the switches of the handlers, and these have to
// agree.
template <>
struct SaStages<NetworkScope> {
    static constexpr SaStageRow rows[] = {
        // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
        {386, qorStageKindOf<::Qor::String8>()},
        // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
        {387, SaStageKind::collection},
    };
};
// The ids and attribute names match those of MulticastAddrRange, but the values are unsigned int
// instead of IpAddr. The two types share no rows, so a change to one range type leaves the other
// as it was.
template <>
struct SaStages<VniRange> {
    static constexpr SaStageRow rows[] = {
        // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
        {386, qorStageKindOf<unsigned int>()},
        // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
        {387, qorStageKindOf<unsigned int>()},
    };
};
// Four stored values take 386 to 389 and the set takes 390. The enumeration and the VniOrNone
// class go through qorStageKindOf like the strings do, so that function has to give an answer for
// each of these types.
template <>
struct SaStages<VxlanSegment> {
    static constexpr SaStageRow rows[] = {
        // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
        {386, qorStageKindOf<::Vxlan::VniOrNone>()},
        // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
        {387, qorStageKindOf<::RuzizuVE::ControlPlaneMode>()},
        // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        {388, qorStageKindOf<::Ovrix::IpAddr>()},
        // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
        {389, qorStageKindOf<::Qor::String8>()},
        // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
        {390, SaStageKind::collection},
    };
};
// VsConfig's adapter stands directly on the Entity adapter, not on VsDataModel's. That is why it
// has its own qorIsNondestructingAid row, and why 259 and 260 can mean username and password here
// while they mean displayName and desc in VsDataModel.
template <>
struct SaStages<VsConfig> {
    static constexpr SaStageRow rows[] = {
        {qorIsNondestructingAid, SaStageKind::scalar},
        // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
        {258, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
        {259, qorStageKindOf<::Qor::String8>()},
        // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
        {260, qorStageKindOf<::Qor::String8>()},
    };
};
// The five collections hold member entities, whose own attributes have their rows under the
// member's type. An id listed here also needs a SaKeyed<VS, id> specialization, a case in
// qorSaStage_VS and a place in the list of qorSaTransactions_VS; a row alone is not enough to get
// a collection written.
template <>
struct SaStages<VS> {
    static constexpr SaStageRow rows[] = {
        {qorIsNondestructingAid, SaStageKind::scalar},
        // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
        {258, SaStageKind::collection},
        // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
        {259, SaStageKind::collection},
        // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
        {260, SaStageKind::collection},
        // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
        {261, SaStageKind::collection},
        // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
        {262, SaStageKind::collection},
    };
};
// ---- end generated: stages ----
}  // namespace detail

// ---- generated: adapter VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VsDataModel::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    // The cast picks the non-const overload. Without it the call would resolve to this same const
    // method and recurse without end.
    return const_cast<VsDataModel*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
// The answer is fixed for the type and says nothing about whether an adapter exists at the moment;
// qorNboAttrLogSa(out) is the call to ask that of a given stream.
bool VsDataModel::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VsDataModel::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VsDataModel::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> VsDataModel::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    // The template argument decides which adapter class is built. Each type derived from
    // VsDataModel has its own version of this method, because an adapter of this class deals with
    // 259 to 261 and has no code for the ids from 386 up.
    return ::RuzizuVE::detail::qorSaCreate<VsDataModel::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VsDataModel::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
// This explicit instantiation puts the function's code into this object file, so other source
// files can link to it without seeing the template's body. The name starts with RuzizuVE and not
// with a leading double colon, because after the return type that colon would be read as a
// continuation of the type's own name.
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<VsDataModel>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for VsDataModel's own keyed collections, if it has any.
void qorSaTransactions_VsDataModel(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
// The Entity base receives the stream and the channel entry but not the entity. The entity is
// linked in the body, once the observer is there to be linked along with it.
VsDataModel::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VsDataModel> const& entity, unsigned int n,
                                              ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : ::Qor::Entity::QorNboAttrLogSa(bits, n, out, channelEntry) {
    // The observer has to exist before notifierIs runs below. That method hands the entity to
    // qorObserver_ and skips the step when the pointer is empty, so an observer made later would
    // get no entity from this constructor.
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    // The weak mode is set before the entity is linked, so that the link is made under the mode
    // the construction bits ask for.
    if (flag(weakBit)) isWeakReferenceIs(true);
    // The qualified name calls this class's version directly. While a derived adapter is being
    // built, this links the VsDataModel part first, and the derived constructor then calls its own
    // notifierIs for the complete object.
    VsDataModel::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    // The markers come last, when the adapter already has its observer and its entity. VsDataModel
    // has no keyed collection and passes an empty list; a derived constructor makes a second call
    // with the ids of its own level.
    qorSaTransactions_VsDataModel(*this);
}
// For a derived adapter this body runs after the derived destructor, as C++ destroys the most
// derived part first. Each level detaches the observer it created itself, so the derived observer
// goes first and this one second.
VsDataModel::QorNboAttrLogSa::~QorNboAttrLogSa() {
    // The mode is put back to false without asking what it was. In a derived adapter the call is
    // made once per level, so it has to be harmless when repeated.
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void VsDataModel::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    // The test must come before the base call. StreamAdapter's setter changes what
    // hasNotificationActive() answers, so a test made afterwards would find both values equal and
    // leave the observer in its old state.
    if (b == hasNotificationActive()) return;
    ::Qor::StreamAdapter::hasNotificationActiveIs(b);
    // The observer is switched after the adapter, so when activation reaches the observer the
    // adapter behind it has already taken the new state.
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
// The mark and the observer are kept in step here: a call that changes nothing returns at once,
// and a call that changes the mark passes through the observer first.
void VsDataModel::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    // The mark is recorded last. Code that runs inside the observer's call still reads the old
    // value from qorMarkedForDeletion(), and a later call with the same value stops at the test
    // above.
    qorMarkedForDeletionIs(b);
}
void VsDataModel::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    // The observer moves to the new entity before the adapter's own link is changed. Both must be
    // changed together; otherwise the observer would report on one entity while the adapter reads
    // its values from another.
    if (qorObserver_) qorObserver_->notifierIs(e);
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
// The mode is stored by the base class first and the markers are issued second, so they go out
// with the new mode in force. Derived types call this version and then add the markers for their
// own collections.
void VsDataModel::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    ::Qor::StreamAdapter::syncModeIs(m);
    qorSaTransactions_VsDataModel(*this);
}
// isNondestructing (6): every root type's
void VsDataModel::QorNboAttrLogSa::onIsNondestructing() {
    ::RuzizuVE::detail::qorIsNondestructingReactor<VsDataModel>(*this);
}
::Qor::Ptr<VsDataModel> VsDataModel::QorNboAttrLogSa::notifier() const {
    // qorSaEntity gives a pointer to const, so the cast is needed to return an entity that can be
    // written to. The counted pointer holds the entity for as long as the caller keeps it. It is
    // empty when the adapter has no entity, and the handlers below test for that.
    return ::Qor::Ptr<VsDataModel>(const_cast<VsDataModel*>(::RuzizuVE::detail::qorSaEntity<VsDataModel>(*this)));
}
::Qor::Entity const* VsDataModel::QorNboAttrLogSa::qorNotifierEntity() const {
    // This returns a bare pointer and takes no reference on behalf of the caller. Code that must
    // keep the entity across other calls should hold the result of notifier() instead.
    return ::RuzizuVE::detail::qorSaEntity<VsDataModel>(*this);
}
::Qor::Entity* VsDataModel::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<VsDataModel*>(::RuzizuVE::detail::qorSaEntity<VsDataModel>(*this));
}
// The announcement is made with this class as the template argument. Each type has its own
// version, so that the entity is announced under its own type and not under that of its base.
void VsDataModel::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<VsDataModel>(*this);
}
// { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void VsDataModel::QorNboAttrLogSa::onDisplayName() {
    ::RuzizuVE::detail::qorReactor<VsDataModel, ::Qor::String8>(*this, 259, "displayName", [](VsDataModel const& e) -> ::Qor::String8 const& { return e.displayName(); });
}
// { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void VsDataModel::QorNboAttrLogSa::onDesc() {
    ::RuzizuVE::detail::qorReactor<VsDataModel, ::Qor::String8>(*this, 260, "desc", [](VsDataModel const& e) -> ::Qor::String8 const& { return e.desc(); });
}
// { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
void VsDataModel::QorNboAttrLogSa::onRevision() {
    ::RuzizuVE::detail::qorReactor<VsDataModel, unsigned int>(*this, 261, "revision", [](VsDataModel const& e) -> unsigned int const& { return e.revision(); });
}
// ---- end generated: adapter VsDataModel ----
// ---- generated: observer VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<VsDataModel> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    // Observers are made here and not by a bare constructor call. qorObserverNew receives the
    // entity as well, which the constructor below accepts but does not use.
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
// The observer stores the bare pointer from adapter.ptr(), not the counted one. The adapter refers
// to its observer through qorObserver_, and a counted pointer back would let the two keep each
// other alive. The adapter's destructor detaches the observer, so the bare pointer is not used
// beyond the adapter's life.
VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<VsDataModel> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    // The reactor reported to the outside is the adapter, not the observer itself: notifications
    // arrive at the observer, but the adapter behind it does the work. The cast goes up to the
    // Entity adapter, the base that the adapters of these types have in common.
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    // This names the same object as qorReactor() without touching its reference count, for callers
    // that just need to identify it.
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
// The adapter calls this from its own qorDoZombieReactors, before it records its mark, so the
// helper can still see the adapter in its former state.
void VsDataModel::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer VsDataModel ----
// ---- generated: flow out VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VsDataModel::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : ::Qor::NboAttrLog::FlowOut(out, adapter, desc, b, start) {
    // The dirty word is worked out from the attribute id at which the flow out starts, so an
    // output begun partway through the attributes starts with a word that fits that place. It has
    // to be set before hasDirtyAttributes() is asked.
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<VsDataModel>(start);
}
VsDataModel::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool VsDataModel::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    // Three places can hold unsent work: the base class, the dirty word and the dirty key maps.
    // One of them is enough for the answer to be true. If one were left out, a flow out with
    // changes still to send could be taken for finished.
    return ::Qor::NboAttrLog::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<VsDataModel>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> VsDataModel::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    // The adapter passes itself as a counted pointer to its Entity base, which is the type the
    // FlowOut constructor takes. The nested name FlowOut means VsDataModel's own class here; a
    // derived type has its own flowOutIs, so that its flow out gets room for the extra attributes.
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<VsDataModel::QorNboAttrLogSa::FlowOut> VsDataModel::QorNboAttrLogSa::flowOut() const {
    // The cast is not checked at run time. It is right as long as the stored flow out came from
    // flowOutIs of this class or of one derived from it, whose flow outs extend this one. An empty
    // pointer stays empty through the cast.
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out VsDataModel ----
// ---- generated: adapter handlers VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_VsDataModel(VsDataModel::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    // The switch knows just the ids of this level. It is used by the flush and by the two
    // qorHandle...Serialize methods further down, so an attribute is written in the same way on
    // either route.
    switch (id) {
        // The reactor returns nothing, so the case supplies the answer true itself. The stored
        // attributes below instead pass on what qorStage answers.
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 259:
            // qorStage is given both ways to write the value: a getter that reads it from the
            // entity, and a call to the reactor. The value type in the template argument is what
            // tells a text from a scalar.
            return ::RuzizuVE::detail::qorStage<VsDataModel, ::Qor::String8>(
                sa, 259, "displayName", [](VsDataModel const& e) -> ::Qor::String8 const& { return e.displayName(); }, [&sa] { sa.onDisplayName(); });
        // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 260:
            return ::RuzizuVE::detail::qorStage<VsDataModel, ::Qor::String8>(
                sa, 260, "desc", [](VsDataModel const& e) -> ::Qor::String8 const& { return e.desc(); }, [&sa] { sa.onDesc(); });
        // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
        case 261:
            return ::RuzizuVE::detail::qorStage<VsDataModel, unsigned int>(
                sa, 261, "revision", [](VsDataModel const& e) -> unsigned int const& { return e.revision(); }, [&sa] { sa.onRevision(); });
        // An id without a stage here answers true, the same as a stage that has run, so an unknown
        // number does not hold anything up.
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId VsDataModel::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    // qorSaFlush gets two callbacks: one runs a stage of this level, the other continues in
    // StreamAdapter. The capture of this is good for the length of the call, because the lambdas
    // are passed as arguments and not stored by this method.
    return ::RuzizuVE::detail::qorSaFlush<VsDataModel>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_VsDataModel(*this, id); },
        [this](::Qor::AttributeId a) { return ::Qor::StreamAdapter::handleAttrFlowOut(a); });
}
void VsDataModel::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    // Without a flow out, or with one whose attrId() is 0, there is no half-written attribute
    // whose state could be freed. The null test has to stand first, since the second test reads
    // through the pointer.
    if (!fo || fo->attrId() == 0) return;
    // The text state of this type is tried first. If qorSaFreeTextState answers false the state
    // was not one of its texts, and the base class gets the flow out. Calling both in turn would
    // free the same state twice.
    if (!::RuzizuVE::detail::qorSaFreeTextState<VsDataModel>(fo)) ::Qor::StreamAdapter::freeResyncState(fo);
}
void VsDataModel::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                              unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<VsDataModel>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        // The sync mode belongs to the adapter and not to the entity, so it is dealt with before
        // the entity is looked up and also works while there is none.
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<VsDataModel> const entity = notifier();
        // With no entity, the type's qorSaReadsWithoutEntity flag decides. If it is false the
        // lambda gives up here. If it is true the switch still runs, and that is why the setters
        // below test entity once more before they write to it.
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<VsDataModel>) return false;
        // Each stored attribute hands over three actions: set the value on the entity, run the
        // adapter's reactor, and run the observer's reactor. The helper chooses among them, so the
        // order and the conditions are kept in one place for all the types.
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                // A true result means the attribute was recognised here. It does not say that a
                // value was stored, because the setter does nothing without an entity.
                return true;
            // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->displayNameIs(v); },
                    [&] { this->onDisplayName(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDisplayName(); });
                return true;
            // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->descIs(v); },
                    [&] { this->onDesc(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDesc(); });
                return true;
            // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->revisionIs(v); },
                    [&] { this->onRevision(); },
                    [&] { if (auto* o = this->qorObserver()) o->onRevision(); });
                return true;
            // An id that no case knows answers false, which leaves it to qorSaInbound to decide
            // what happens to it. In the outgoing stage switch an unknown id answers true, so the
            // two defaults must not be mixed up.
            default: return false;
        }
    });
}
void VsDataModel::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) {
    ::RuzizuVE::detail::qorSaTransaction<VsDataModel>(
        *this, aid, type,
        [&](AttrTransactionType) {
            ::Qor::Ptr<VsDataModel> const entity = notifier();
            // A collection can be swept only on an entity, so without one the callback ends here.
            // The counted pointer taken just before holds the entity for the length of the
            // callback.
            if (!entity) return;
            switch (aid) {
                // VsDataModel has no keyed collection, so no id has work to do at this point. The
                // second callback, with the full set of arguments, leads on to the Entity adapter.
                default: break;
            }
        },
        [&] { ::Qor::Entity::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}
// Replay runs the reactor that the entity's own notification would run.
void VsDataModel::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    // Stored attributes need just the id, since their reactors read the current value from the
    // entity. That is why arg is not used at this level: for 261 the call is simply onRevision().
    switch (aid) {
        case ::RuzizuVE::detail::qorIsNondestructingAid:
            onIsNondestructing();
            return;
        // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 259:
            onDisplayName();
            return;
        // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        case 260:
            onDesc();
            return;
        // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
        case 261:
            onRevision();
            return;
        // The chain ends at this level. Derived adapters try their own ids first and then call
        // this method, so an id that gets this far unmatched is dropped.
        default: break;
    }
}
void VsDataModel::QorNboAttrLogSa::qorInstantiateSerialize() {
    ::Qor::Entity::QorNboAttrLogSa::qorInstantiateSerialize();
}
void VsDataModel::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::Entity::QorNboAttrLogSa::doRemountSelf(out);
}
// { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool VsDataModel::QorNboAttrLogSa::qorHandleDisplayNameSerialize() {
    // This runs the one stage for displayName outside the flush. It calls the same function as the
    // flush does, so it cannot drift from it in form or in the answer it gives.
    return qorSaStage_VsDataModel(*this, 259);
}
// { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool VsDataModel::QorNboAttrLogSa::qorHandleDescSerialize() {
    // Of VsDataModel's three stored attributes, the two strings have such a method and the
    // unsigned revision has none. The longer text can need a second go, which is why the answer is
    // passed back to the caller.
    return qorSaStage_VsDataModel(*this, 260);
}
// ---- end generated: adapter handlers VsDataModel ----

// ---- generated: adapter Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> Cluster::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    // The call must go to Cluster's non-const overload, hence the cast to Cluster and not to
    // VsDataModel. Both overloads then share one lookup.
    return const_cast<Cluster*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool Cluster::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> Cluster::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> Cluster::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> Cluster::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    // An adapter made here also contains a complete VsDataModel adapter as its base, so one object
    // sends 259 to 261 as well as 386 and 387. The caller sees it through the Entity adapter type.
    return ::RuzizuVE::detail::qorSaCreate<Cluster::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> Cluster::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
// The list of these instantiations has one line for each entity type of the schema. The template
// argument is the type to be built, so a type without its line would leave other source files with
// an unresolved symbol if they relied on this one.
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<Cluster>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for Cluster's own keyed collections, if it has any.
void qorSaTransactions_Cluster(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
// By the time this body runs, the base constructor has made VsDataModel's observer, linked it to
// the same entity and issued its own, empty, set of markers. The entity is passed up as a counted
// pointer to VsDataModel.
Cluster::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<Cluster> const& entity, unsigned int n,
                                          ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : VsDataModel::QorNboAttrLogSa(bits, ::Qor::Ptr<VsDataModel>(entity), n, out, channelEntry) {
    // This qorObserver_ is Cluster's own member. It hides the one of the same name in
    // VsDataModel's adapter, so the adapter carries two observers, and the base one has to be
    // named with its class in front.
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    // Both observers look at the same entity, and Cluster's also has the reactors for the
    // inherited attributes, as the deserialization below shows. The base observer is therefore
    // taken off the entity's register, which leaves Cluster's to react to a change.
    if (VsDataModel::QorNboAttrLogSa::qorObserver_) VsDataModel::QorNboAttrLogSa::qorObserver_->isRegisteredNotifieeIs(false);
    // The entity is linked again, this time through Cluster's version, which moves both observers
    // and repeats the unregistering. A later change of entity takes the same path, so the rule
    // holds after construction too.
    Cluster::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    qorSaTransactions_Cluster(*this);
}
// Cluster's observer is detached here, and the base destructor then detaches its own. Neither
// destructor may rely on the other's observer, because they run at different times.
Cluster::QorNboAttrLogSa::~QorNboAttrLogSa() {
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void Cluster::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    // The state is compared before the base call, which would otherwise change it first. The base
    // method makes the same comparison and still finds the old state, so it goes through with the
    // change.
    if (b == hasNotificationActive()) return;
    VsDataModel::QorNboAttrLogSa::hasNotificationActiveIs(b);
    // The base call has served the adapter and VsDataModel's observer; this line adds Cluster's.
    // Without it the observer that is registered with the entity would keep its old state.
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void Cluster::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    // Cluster's observer is told here, and VsDataModel's version of this method is not called. A
    // call to it after the mark is set would return at its first test in any case.
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
// The base part's observer follows, unregistered, so that it never refers
// to an entity that is gone.
void Cluster::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    if (auto const& baseObserver = VsDataModel::QorNboAttrLogSa::qorObserver_) {
        // Unregistering comes before the new entity is given, so that the base observer is not
        // signed up with that entity on the way. In the other order it could for a moment react
        // next to Cluster's observer.
        baseObserver->isRegisteredNotifieeIs(false);
        baseObserver->notifierIs(e);
    }
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void Cluster::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    VsDataModel::QorNboAttrLogSa::syncModeIs(m);
    // The base version has by now set the mode and issued markers for VsDataModel's level. Cluster
    // passes an empty list as well; the call keeps its place for a collection added to the schema
    // later.
    qorSaTransactions_Cluster(*this);
}
::Qor::Ptr<Cluster> Cluster::QorNboAttrLogSa::notifier() const {
    // This hides VsDataModel's notifier() and returns the entity with its full type, so the
    // handlers can call dvsIs and datacenterIs without a cast of their own.
    return ::Qor::Ptr<Cluster>(const_cast<Cluster*>(::RuzizuVE::detail::qorSaEntity<Cluster>(*this)));
}
::Qor::Entity const* Cluster::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<Cluster>(*this);
}
::Qor::Entity* Cluster::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<Cluster*>(::RuzizuVE::detail::qorSaEntity<Cluster>(*this));
}
// Without this version the base class's would be used, and a Cluster would be announced with
// VsDataModel as its type.
void Cluster::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<Cluster>(*this);
}
// { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
void Cluster::QorNboAttrLogSa::onDvs() {
    ::RuzizuVE::detail::qorReactor<Cluster, ::Qor::String8>(*this, 386, "dvs", [](Cluster const& e) -> ::Qor::String8 const& { return e.dvs(); });
}
// { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
void Cluster::QorNboAttrLogSa::onDatacenter() {
    ::RuzizuVE::detail::qorReactor<Cluster, ::Qor::String8>(*this, 387, "datacenter", [](Cluster const& e) -> ::Qor::String8 const& { return e.datacenter(); });
}
// ---- end generated: adapter Cluster ----
// ---- generated: observer Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<Cluster> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    // QorNboAttrLogSaAdapter_ is here the class nested in Cluster's adapter, not the one of the
    // same name in VsDataModel's. Both are created by the same helper with the same two arguments.
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
// The unnamed parameter is the entity. It is left alone here because notifierIs, called from the
// adapter's constructor, is what ties the observer to it.
Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<Cluster> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    // The pointer is cast to the Entity adapter, so a caller gets the same kind of reference
    // whether the entity is a Cluster or one of the other types.
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void Cluster::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer Cluster ----
// ---- generated: flow out Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
Cluster::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : VsDataModel::QorNboAttrLogSa::FlowOut(out, adapter, desc, b, start) {
    // VsDataModel's part of the flow out has been set up by the base constructor from the same
    // starting id. This adds the word for Cluster's own attributes, 386 and 387.
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<Cluster>(start);
}
Cluster::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool Cluster::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    // The base is asked first, and it covers 259 to 261 and what lies beneath. A change to
    // datacenter alone leaves the base with nothing to send, so Cluster's own word has to be
    // looked at as well.
    return VsDataModel::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<Cluster>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> Cluster::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    // The new flow out is Cluster's, which also contains VsDataModel's. The inherited code that
    // casts to VsDataModel's FlowOut therefore finds an object of the right kind.
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<Cluster::QorNboAttrLogSa::FlowOut> Cluster::QorNboAttrLogSa::flowOut() const {
    // The base's flow out is fetched by its full name, StreamAdapter::flowOut(), because the
    // method here hides the inherited ones. An unqualified call would come straight back to this
    // method.
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out Cluster ----
// ---- generated: adapter handlers Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_Cluster(Cluster::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    // The inherited ids 259 to 261 have no case here. Given 260 the function answers true and
    // writes nothing; desc is written by VsDataModel's stage, which the flush reaches through its
    // second callback.
    switch (id) {
        // onIsNondestructing() is inherited from VsDataModel's adapter. The attribute has one
        // reactor for the whole chain of types, so Cluster does not define another.
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
        case 386:
            // The answer of qorStage is returned unchanged, so a text that has not been written to
            // its end can be reported as such to the flush.
            return ::RuzizuVE::detail::qorStage<Cluster, ::Qor::String8>(
                sa, 386, "dvs", [](Cluster const& e) -> ::Qor::String8 const& { return e.dvs(); }, [&sa] { sa.onDvs(); });
        // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
        case 387:
            return ::RuzizuVE::detail::qorStage<Cluster, ::Qor::String8>(
                sa, 387, "datacenter", [](Cluster const& e) -> ::Qor::String8 const& { return e.datacenter(); }, [&sa] { sa.onDatacenter(); });
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId Cluster::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    // The second callback goes to VsDataModel's flush and not straight to StreamAdapter. Skipping
    // that level would leave displayName, desc and revision of a Cluster unsent.
    return ::RuzizuVE::detail::qorSaFlush<Cluster>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_Cluster(*this, id); },
        [this](::Qor::AttributeId a) { return VsDataModel::QorNboAttrLogSa::handleAttrFlowOut(a); });
}
void Cluster::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    // The search for the owner of the state goes up one level at a time: Cluster's texts dvs and
    // datacenter, then VsDataModel's displayName and desc, then StreamAdapter. It stops at the
    // first level that answers true.
    if (!::RuzizuVE::detail::qorSaFreeTextState<Cluster>(fo)) VsDataModel::QorNboAttrLogSa::freeResyncState(fo);
}
void Cluster::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                          unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<Cluster>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        // The test is repeated in this lambda because Cluster's handler does not call
        // VsDataModel's. What the base handles on input has to be handled here too.
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<Cluster> const entity = notifier();
        // Here notifier() is Cluster's version, so entity has the setters of both levels. If the
        // type is not read without an entity, the lambda stops before the switch and reports the
        // attribute as not taken.
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<Cluster>) return false;
        // Input is flat where output is layered: this one switch lists the inherited ids 259 to
        // 261 beside 386 and 387. An attribute added to VsDataModel must so appear in the switch
        // of each derived type as well, or it would be refused there.
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->displayNameIs(v); },
                    [&] { this->onDisplayName(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDisplayName(); });
                return true;
            // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->descIs(v); },
                    [&] { this->onDesc(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDesc(); });
                return true;
            // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->revisionIs(v); },
                    [&] { this->onRevision(); },
                    [&] { if (auto* o = this->qorObserver()) o->onRevision(); });
                // After the case for revision the ids jump to 386, where Cluster's own attributes
                // begin. The numbers between them fall to the default and answer false.
                return true;
            // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
            case 386:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->dvsIs(v); },
                    [&] { this->onDvs(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDvs(); });
                return true;
            // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
            case 387:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->datacenterIs(v); },
                    [&] { this->onDatacenter(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDatacenter(); });
                return true;
            // This default is final for the type. There is no further call to VsDataModel's
            // handler, so nothing after it gives the id a second chance within this lambda.
            default: return false;
        }
    });
}
// The argument n is not looked at here; it goes on unchanged to VsDataModel's handler through the
// last callback. The lambda in the middle is where a keyed collection of Cluster's own would be
// swept.
void Cluster::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) {
    ::RuzizuVE::detail::qorSaTransaction<Cluster>(
        *this, aid, type,
        [&](AttrTransactionType) {
            ::Qor::Ptr<Cluster> const entity = notifier();
            if (!entity) return;
            switch (aid) {
                default: break;
            }
        },
        [&] { VsDataModel::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}
// Replay runs the reactor that the entity's own notification would run.
void Cluster::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    // Cluster's own ids are tried first and return once they match. With 260, neither 386 nor 387
    // fits, so control leaves the switch and the base method below runs onDesc().
    switch (aid) {
        // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
        case 386:
            onDvs();
            return;
        // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
        case 387:
            onDatacenter();
            return;
        default: break;
    }
    // The base handles what is inherited, qorIsNondestructingAid included. The returns inside the
    // switch matter: without them an id already served here would be offered to the base a second
    // time.
    VsDataModel::QorNboAttrLogSa::doNotification(aid, arg);
}
void Cluster::QorNboAttrLogSa::qorInstantiateSerialize() {
    // The call names its level in full, because a plain call would be a call to this same method
    // and would not end.
    VsDataModel::QorNboAttrLogSa::qorInstantiateSerialize();
}
void Cluster::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    VsDataModel::QorNboAttrLogSa::doRemountSelf(out);
}
// { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
bool Cluster::QorNboAttrLogSa::qorHandleDvsSerialize() {
    // The stage function is the one belonging to Cluster. VsDataModel's has no case for 386 and
    // would answer true without writing the text.
    return qorSaStage_Cluster(*this, 386);
}
// { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
bool Cluster::QorNboAttrLogSa::qorHandleDatacenterSerialize() {
    // The number selects the stage, and it must be the id that the schema gives datacenter. A
    // wrong one would still compile, and would write a different attribute or none.
    return qorSaStage_Cluster(*this, 387);
}
// ---- end generated: adapter handlers Cluster ----

// ---- generated: adapter MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> MulticastAddrRange::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    // MulticastAddrRange has its own pair of overloads, so the cast names this type and the lookup
    // is made with it.
    return const_cast<MulticastAddrRange*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool MulticastAddrRange::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> MulticastAddrRange::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> MulticastAddrRange::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> MulticastAddrRange::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    // The class given here has to be MulticastAddrRange's own adapter, since Cluster's uses the
    // same ids, 386 and 387, for strings instead of addresses.
    return ::RuzizuVE::detail::qorSaCreate<MulticastAddrRange::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> MulticastAddrRange::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<MulticastAddrRange>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for MulticastAddrRange's own keyed collections, if it has any.
void qorSaTransactions_MulticastAddrRange(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
// The two-stage set-up is the same for the types built on VsDataModel: the base part is complete
// first, with its observer attached, and this body then puts the more derived observer in its
// place.
MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<MulticastAddrRange> const& entity, unsigned int n,
                                                     ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : VsDataModel::QorNboAttrLogSa(bits, ::Qor::Ptr<VsDataModel>(entity), n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    // The test is there because the base's observer is a pointer that may be empty. Where it is
    // set, the observer stays in existence but no longer listens, as MulticastAddrRange's own one
    // takes over the entity's notifications.
    if (VsDataModel::QorNboAttrLogSa::qorObserver_) VsDataModel::QorNboAttrLogSa::qorObserver_->isRegisteredNotifieeIs(false);
    MulticastAddrRange::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    // No id is passed on from here, because both ends of the range are plain stored values and
    // need no begin or end markers.
    qorSaTransactions_MulticastAddrRange(*this);
}
MulticastAddrRange::QorNboAttrLogSa::~QorNboAttrLogSa() {
    // This is undone at the level that did it: the constructor may have set the weak mode, so the
    // destructor clears it before the observer is let go.
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void MulticastAddrRange::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    // An unchanged state returns here, before either observer is touched. A repeated activation
    // therefore does not reach the observers a second time.
    if (b == hasNotificationActive()) return;
    VsDataModel::QorNboAttrLogSa::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void MulticastAddrRange::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
// The base part's observer follows, unregistered, so that it never refers
// to an entity that is gone.
void MulticastAddrRange::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    if (auto const& baseObserver = VsDataModel::QorNboAttrLogSa::qorObserver_) {
        // The base observer is handled through a reference to the pointer held in the base part,
        // so no extra reference to it is taken. It follows the entity although it does not listen,
        // so that it holds on to nothing outdated.
        baseObserver->isRegisteredNotifieeIs(false);
        baseObserver->notifierIs(e);
    }
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void MulticastAddrRange::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    VsDataModel::QorNboAttrLogSa::syncModeIs(m);
    qorSaTransactions_MulticastAddrRange(*this);
}
::Qor::Ptr<MulticastAddrRange> MulticastAddrRange::QorNboAttrLogSa::notifier() const {
    // The const_cast restores what qorSaEntity takes away, so that beginIs and endIs can be called
    // on the result.
    return ::Qor::Ptr<MulticastAddrRange>(const_cast<MulticastAddrRange*>(::RuzizuVE::detail::qorSaEntity<MulticastAddrRange>(*this)));
}
::Qor::Entity const* MulticastAddrRange::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<MulticastAddrRange>(*this);
}
::Qor::Entity* MulticastAddrRange::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<MulticastAddrRange*>(::RuzizuVE::detail::qorSaEntity<MulticastAddrRange>(*this));
}
void MulticastAddrRange::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<MulticastAddrRange>(*this);
}
// { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
void MulticastAddrRange::QorNboAttrLogSa::onBegin() {
    ::RuzizuVE::detail::qorReactor<MulticastAddrRange, ::Ovrix::IpAddr>(*this, 386, "begin", [](MulticastAddrRange const& e) -> ::Ovrix::IpAddr const& { return e.begin(); });
}
// { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
void MulticastAddrRange::QorNboAttrLogSa::onEnd() {
    ::RuzizuVE::detail::qorReactor<MulticastAddrRange, ::Ovrix::IpAddr>(*this, 387, "end", [](MulticastAddrRange const& e) -> ::Ovrix::IpAddr const& { return e.end(); });
}
// ---- end generated: adapter MulticastAddrRange ----
// ---- generated: observer MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<MulticastAddrRange> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    // The adapter is passed as a counted pointer, so it cannot go away while the observer is being
    // made. The observer itself keeps just the bare pointer.
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<MulticastAddrRange> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    // A counted reference is made afresh on each call from the bare pointer. The caller shares in
    // the adapter's life for as long as it holds the result, while the observer itself does not.
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void MulticastAddrRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer MulticastAddrRange ----
// ---- generated: flow out MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
MulticastAddrRange::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : VsDataModel::QorNboAttrLogSa::FlowOut(out, adapter, desc, b, start) {
    // The word is computed for this type's two rows. With the type argument of another type it
    // would be laid out for the wrong attributes, though the ids are the same numbers.
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<MulticastAddrRange>(start);
}
MulticastAddrRange::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool MulticastAddrRange::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    // A change to the end address alone shows up in the second test. The first one asks
    // VsDataModel's part, and the last one asks for dirty keys in collections.
    return VsDataModel::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<MulticastAddrRange>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> MulticastAddrRange::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa::FlowOut> MulticastAddrRange::QorNboAttrLogSa::flowOut() const {
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out MulticastAddrRange ----
// ---- generated: adapter handlers MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_MulticastAddrRange(MulticastAddrRange::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    // The two ends of the range are separate stages. They are written one by one, so a reader of
    // the stream can for a moment have the new begin together with the old end.
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        case 386:
            // The address goes through the same helper as the strings do. The type argument IpAddr
            // is what makes qorStage treat it in its own way, and the second lambda offers
            // onBegin() for a value sent through its reactor.
            return ::RuzizuVE::detail::qorStage<MulticastAddrRange, ::Ovrix::IpAddr>(
                sa, 386, "begin", [](MulticastAddrRange const& e) -> ::Ovrix::IpAddr const& { return e.begin(); }, [&sa] { sa.onBegin(); });
        // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        case 387:
            return ::RuzizuVE::detail::qorStage<MulticastAddrRange, ::Ovrix::IpAddr>(
                sa, 387, "end", [](MulticastAddrRange const& e) -> ::Ovrix::IpAddr const& { return e.end(); }, [&sa] { sa.onEnd(); });
        // Inherited ids arrive here when the function is asked for them, and they count as done
        // for this level. VsDataModel's stage does the writing.
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId MulticastAddrRange::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    // The first callback serves 386 and 387, the second goes up to VsDataModel for 259 to 261, and
    // from there to StreamAdapter for what is left.
    return ::RuzizuVE::detail::qorSaFlush<MulticastAddrRange>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_MulticastAddrRange(*this, id); },
        [this](::Qor::AttributeId a) { return VsDataModel::QorNboAttrLogSa::handleAttrFlowOut(a); });
}
void MulticastAddrRange::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    // MulticastAddrRange has no string of its own, so a text held half-written on its flow out
    // comes from displayName or desc, and the base call is the one that finds it.
    if (!::RuzizuVE::detail::qorSaFreeTextState<MulticastAddrRange>(fo)) VsDataModel::QorNboAttrLogSa::freeResyncState(fo);
}
void MulticastAddrRange::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                                     unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<MulticastAddrRange>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<MulticastAddrRange> const entity = notifier();
        // The constant is looked up for this type, so types can differ in whether input is read
        // while their entity is missing.
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<MulticastAddrRange>) return false;
        // The cases for 259 to 261 use setters that the entity inherits from VsDataModel, while
        // 386 and 387 use its own beginIs and endIs. The reactors named beside them are likewise a
        // mix of inherited methods and methods of this class.
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->displayNameIs(v); },
                    [&] { this->onDisplayName(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDisplayName(); });
                return true;
            // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->descIs(v); },
                    [&] { this->onDesc(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDesc(); });
                return true;
            // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->revisionIs(v); },
                    [&] { this->onRevision(); },
                    [&] { if (auto* o = this->qorObserver()) o->onRevision(); });
                return true;
            // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
            case 386:
                ::RuzizuVE::detail::qorInboundValue<::Ovrix::IpAddr>(
                    c, [&](::RuzizuVE::detail::Param<::Ovrix::IpAddr> v) { if (entity) entity->beginIs(v); },
                    [&] { this->onBegin(); },
                    [&] { if (auto* o = this->qorObserver()) o->onBegin(); });
                return true;
            // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
            case 387:
                ::RuzizuVE::detail::qorInboundValue<::Ovrix::IpAddr>(
                    c, [&](::RuzizuVE::detail::Param<::Ovrix::IpAddr> v) { if (entity) entity->endIs(v); },
                    [&] { this->onEnd(); },
                    [&] { if (auto* o = this->qorObserver()) o->onEnd(); });
                return true;
            // The type has no transaction handler of its own, as it has no keyed collection;
            // VsDataModel's serves it. Unknown ids in the attribute stream end here with false.
            default: return false;
        }
    });
}
// Replay runs the reactor that the entity's own notification would run.
void MulticastAddrRange::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    // A replay carries no value for these ids. onBegin() and onEnd() read the address the entity
    // has at the time of the replay, which may be newer than the one that caused the notification.
    switch (aid) {
        // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        case 386:
            onBegin();
            return;
        // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        case 387:
            onEnd();
            return;
        default: break;
    }
    // The call passes aid and arg on as they came. For 259 it leads to onDisplayName() in
    // VsDataModel, with arg left unused.
    VsDataModel::QorNboAttrLogSa::doNotification(aid, arg);
}
void MulticastAddrRange::QorNboAttrLogSa::qorInstantiateSerialize() {
    VsDataModel::QorNboAttrLogSa::qorInstantiateSerialize();
}
void MulticastAddrRange::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    VsDataModel::QorNboAttrLogSa::doRemountSelf(out);
}
// ---- end generated: adapter handlers MulticastAddrRange ----

// Its keyed set's transaction is issued as the adapter is built and as its
// sync mode changes.
// ---- generated: adapter NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> NetworkScope::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    // NetworkScope's const overload forwards in the same manner; the copy of the stream pointer is
    // made for the length of the call.
    return const_cast<NetworkScope*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool NetworkScope::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> NetworkScope::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> NetworkScope::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> NetworkScope::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    // The adapter built here brings its own flow out class with a dirty map for the keys of the
    // set, which VsDataModel's flow out does not have.
    return ::RuzizuVE::detail::qorSaCreate<NetworkScope::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> NetworkScope::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
// Entities rebuilt from an input log are made through this function, once per type. The
// declaration repeats the parameter types exactly, as an explicit instantiation has to match the
// template.
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<NetworkScope>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for NetworkScope's own keyed collections, if it has any.
void qorSaTransactions_NetworkScope(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {387});
}
}  // namespace
// In contrast to Cluster and the range types, the last step of this constructor has an id to pass
// on: 387, the set of clusters.
NetworkScope::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<NetworkScope> const& entity, unsigned int n,
                                               ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : VsDataModel::QorNboAttrLogSa(bits, ::Qor::Ptr<VsDataModel>(entity), n, out, channelEntry) {
    // The observer comes first because notifierIs further down passes the entity through it.
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    // NetworkScope's observer takes over the notifications for inherited and own attributes
    // together, so the base observer is switched off before the entity is linked a second time.
    if (VsDataModel::QorNboAttrLogSa::qorObserver_) VsDataModel::QorNboAttrLogSa::qorObserver_->isRegisteredNotifieeIs(false);
    NetworkScope::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    // The marker for set 387 is issued after the entity is linked, so that the adapter is complete
    // when the set's transaction is opened or closed.
    qorSaTransactions_NetworkScope(*this);
}
NetworkScope::QorNboAttrLogSa::~QorNboAttrLogSa() {
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void NetworkScope::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    // This call reaches the stream adapter and the base observer. It stands between the test and
    // the last line so that NetworkScope's observer sees the adapter already in its new state.
    VsDataModel::QorNboAttrLogSa::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void NetworkScope::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
// The base part's observer follows, unregistered, so that it never refers
// to an entity that is gone.
void NetworkScope::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    // First comes this type's observer, then the base one without registration, and last the
    // adapter's own link. After the last step the three refer to the same entity.
    if (qorObserver_) qorObserver_->notifierIs(e);
    if (auto const& baseObserver = VsDataModel::QorNboAttrLogSa::qorObserver_) {
        baseObserver->isRegisteredNotifieeIs(false);
        baseObserver->notifierIs(e);
    }
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void NetworkScope::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    // The new mode has to be in place before the set's marker goes out. If the marker went first,
    // it would be issued under the mode that is being left.
    VsDataModel::QorNboAttrLogSa::syncModeIs(m);
    qorSaTransactions_NetworkScope(*this);
}
::Qor::Ptr<NetworkScope> NetworkScope::QorNboAttrLogSa::notifier() const {
    // The entity comes back with access to clusterIs and clusterDel, which change the set and for
    // which a const entity would not do.
    return ::Qor::Ptr<NetworkScope>(const_cast<NetworkScope*>(::RuzizuVE::detail::qorSaEntity<NetworkScope>(*this)));
}
::Qor::Entity const* NetworkScope::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<NetworkScope>(*this);
}
::Qor::Entity* NetworkScope::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<NetworkScope*>(::RuzizuVE::detail::qorSaEntity<NetworkScope>(*this));
}
void NetworkScope::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<NetworkScope>(*this);
}
// { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
void NetworkScope::QorNboAttrLogSa::onDataCenter() {
    ::RuzizuVE::detail::qorReactor<NetworkScope, ::Qor::String8>(*this, 386, "dataCenter", [](NetworkScope const& e) -> ::Qor::String8 const& { return e.dataCenter(); });
}
// ---- end generated: adapter NetworkScope ----
// ---- generated: observer NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<NetworkScope> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    // The new observer belongs to one adapter and one entity. If the entity has adapters on two
    // streams, each of them makes its own observer.
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<NetworkScope> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void NetworkScope::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer NetworkScope ----
// ---- generated: flow out NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
NetworkScope::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : VsDataModel::QorNboAttrLogSa::FlowOut(out, adapter, desc, b, start) {
    // The word covers the stage of the stored dataCenter and that of the set. Single dirty keys of
    // the set are kept apart from it, in the map that qorIsClusterDirty() returns.
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<NetworkScope>(start);
}
NetworkScope::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool NetworkScope::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    // For this type the third test has real work: a key marked with qorIsClusterDirtyIs may be
    // waiting while no stored attribute has changed. The flow out would then look empty if the
    // maps were not asked.
    return VsDataModel::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<NetworkScope>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> NetworkScope::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<NetworkScope::QorNboAttrLogSa::FlowOut> NetworkScope::QorNboAttrLogSa::flowOut() const {
    // The traits below need NetworkScope's FlowOut to reach the dirty map, so the cast here must
    // hold: the flow out has to be one made by this type's flowOutIs.
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out NetworkScope ----
// ---- generated: adapter handlers NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
namespace detail {
// This ties the general keyed-collection templates to one set: where its keys are, where its dirty
// keys are and how one key or the whole set is written. It has to be defined before the methods
// below name it, because a specialization must come before the first use that would instantiate
// the general template.
template <>
struct SaKeyed<NetworkScope, 387> {
    using Owner = NetworkScope;
    using FlowOut = NetworkScope::QorNboAttrLogSa::FlowOut;
    using Key = ::Qor::String8;
    // The value is false since the set holds plain strings with a bool beside them, not entities
    // with adapters of their own. The collections of VS have true here and a longer list of
    // functions.
    static constexpr bool members = false;
    static constexpr ::Qor::AttributeId aid = 387;
    static constexpr char const* attrName = "cluster";
    // The function returns a reference, so clusterMap() must itself return one to storage that
    // lasts. A map returned by value would be gone when the caller looks at it.
    static auto const& set(NetworkScope const& e) noexcept { return e.clusterMap(); }
    // The general code knows the flow out by its base type, and the cast leads back to
    // NetworkScope's. The result is a reference to the flow out's own record of dirty keys, so
    // changes made through it take effect there.
    static auto& dirty(SaFlowOutBase& fo) noexcept { return static_cast<FlowOut&>(fo).qorIsClusterDirty(); }
    // The fixed true means that this function can mark a key but not clear it. Clearing goes
    // through dirtyDel below.
    static void dirtyIs(SaFlowOutBase& fo, ::Qor::String8 const& key) {
        static_cast<FlowOut&>(fo).qorIsClusterDirtyIs(key, true);
    }
    static bool dirtyDel(SaFlowOutBase& fo, ::Qor::String8 const& key) {
        return static_cast<FlowOut&>(fo).qorIsClusterDirtyDel(key);
    }
    // The key is written by way of the adapter's own method, which then calls qorKeyedWriter with
    // these same traits. The writer must therefore not call sing again, or the two would call each
    // other without end.
    static void sing(SaBase& sa, ::Qor::String8 const& key, bool value, bool deleted) {
        static_cast<NetworkScope::QorNboAttrLogSa&>(sa).qorHandleClusterSerializeSing(key, value, deleted);
    }
    // The pass over the set takes a similar route: coll leads to the adapter's Coll method, and
    // that one to qorKeyedStage. The stage's answer comes back through both unchanged.
    static bool coll(SaBase& sa) { return static_cast<NetworkScope::QorNboAttrLogSa&>(sa).qorHandleClusterSerializeColl(); }
};
}  // namespace detail
// A change to one key arrives here with the key alone. The reactor looks up through the traits
// whether the key is now in the set, so adding and removing share this one entry point.
void NetworkScope::QorNboAttrLogSa::onCluster(::Qor::String8 key) {
    ::RuzizuVE::detail::qorKeyedReactor<::RuzizuVE::detail::SaKeyed<NetworkScope, 387>>(*this, key);
}
// The value and the deleted mark are given by the caller and not looked up here. A removed key is
// no longer in the set to be asked, so its removal has to come in as an argument.
void NetworkScope::QorNboAttrLogSa::qorHandleClusterSerializeSing(::Qor::String8 key, bool value, bool deleted) {
    ::RuzizuVE::detail::qorKeyedWriter<::RuzizuVE::detail::SaKeyed<NetworkScope, 387>>(*this, key, value, deleted);
}
// The answer tells the flush whether the pass got to its end. It must be handed back, because a
// large set may not fit into the stream in one go.
bool NetworkScope::QorNboAttrLogSa::qorHandleClusterSerializeColl() {
    return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<NetworkScope, 387>>(*this);
}
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_NetworkScope(NetworkScope::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    // Two rules meet in this switch: the stored dataCenter goes through qorStage with a getter and
    // a reactor, while the set goes through its traits and needs neither.
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
        case 386:
            return ::RuzizuVE::detail::qorStage<NetworkScope, ::Qor::String8>(
                sa, 386, "dataCenter", [](NetworkScope const& e) -> ::Qor::String8 const& { return e.dataCenter(); }, [&sa] { sa.onDataCenter(); });
        // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
        case 387:
            // The call goes through coll and so through the adapter's own method, which keeps one
            // path for the flush and for other callers of the traits.
            return ::RuzizuVE::detail::SaKeyed<NetworkScope, 387>::coll(sa);
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId NetworkScope::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    // The set's pass is one stage among the others, so the flush can stop at it and come back to
    // it in the same way as with a long text.
    return ::RuzizuVE::detail::qorSaFlush<NetworkScope>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_NetworkScope(*this, id); },
        [this](::Qor::AttributeId a) { return VsDataModel::QorNboAttrLogSa::handleAttrFlowOut(a); });
}
void NetworkScope::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    // Just the state of texts is looked for at this level, with dataCenter as its one string
    // attribute. What is not found goes to VsDataModel.
    if (!::RuzizuVE::detail::qorSaFreeTextState<NetworkScope>(fo)) VsDataModel::QorNboAttrLogSa::freeResyncState(fo);
}
void NetworkScope::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                               unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<NetworkScope>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<NetworkScope> const entity = notifier();
        // The gate matters more here than for types without a collection: the set's case below
        // reads its map from entity directly, so it counts on this test to turn a missing entity
        // away.
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<NetworkScope>) return false;
        // The stored attributes come first, inherited ones included, and then the set, for which
        // the id may come with either sign.
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->displayNameIs(v); },
                    [&] { this->onDisplayName(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDisplayName(); });
                return true;
            // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->descIs(v); },
                    [&] { this->onDesc(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDesc(); });
                return true;
            // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->revisionIs(v); },
                    [&] { this->onRevision(); },
                    [&] { if (auto* o = this->qorObserver()) o->onRevision(); });
                return true;
            // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
            case 386:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->dataCenterIs(v); },
                    [&] { this->onDataCenter(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDataCenter(); });
                return true;
            // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
            case 387:
            // A key's removal comes in under the negated id, so 387 and -387 share one case. The
            // context c still holds the signed id, and the helper gets a function for setting a
            // key as well as one for deleting it. A case for 387 alone would send removals to the
            // default.
            case -(387):
                ::RuzizuVE::detail::qorInboundMember(
                    c, entity->clusterMap(), [&](::Qor::String8 const& k, bool v) { entity->clusterIs(k, v); },
                    [&](::Qor::String8 const& k) { (void)entity->clusterDel(k); },
                    [this](::Qor::String8 const& k) { this->onCluster(k); });
                return true;
            default: return false;
        }
    });
}
// A transaction frames a run of keys for the set, so keys that went away while no stream was
// connected can be found at its end. Ids of inherited collections would go on through the last
// callback.
void NetworkScope::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) {
    ::RuzizuVE::detail::qorSaTransaction<NetworkScope>(
        *this, aid, type,
        [&](AttrTransactionType) {
            ::Qor::Ptr<NetworkScope> const entity = notifier();
            // The sweep reads the set from the entity and deletes from it, so it needs one.
            // Without an entity the message has no effect at this level.
            if (!entity) return;
            switch (aid) {
                // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
                case 387:
                    ::RuzizuVE::detail::qorSetSweep(*this, type, entity->clusterMap(),
                                    [&](::Qor::String8 const& k) { (void)entity->clusterDel(k); });
                    // The break leaves just the switch; the lambda then ends normally. Whether the
                    // base handler is called as well is decided by qorSaTransaction and not here.
                    break;
                default: break;
            }
        },
        [&] { VsDataModel::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}
// Replay runs the reactor that the entity's own notification would run.
void NetworkScope::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    // dataCenter needs no argument, whereas the set cannot do without one: the id says which set
    // changed but not which key.
    switch (aid) {
        // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
        case 386:
            onDataCenter();
            return;
        // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }: a key of either sign; the reactor finds out whether it is there
        case 387:
        case -(387):
            // The pointer arg carries the key, and it is taken to be a String8 with no check.
            // Whoever replays 387 must pass that very type. The key is copied before the reactor
            // sees it, and a null argument is passed over without calling the reactor.
            if (arg) onCluster(::Qor::String8(*static_cast<::Qor::String8 const*>(arg)));
            // The return stands outside the null test, so a replay without a key ends here as well
            // and is not offered to VsDataModel.
            return;
        default: break;
    }
    VsDataModel::QorNboAttrLogSa::doNotification(aid, arg);
}
void NetworkScope::QorNboAttrLogSa::qorInstantiateSerialize() {
    VsDataModel::QorNboAttrLogSa::qorInstantiateSerialize();
}
void NetworkScope::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    // The string set has no member adapters to move, so the inherited remount is enough here. VS,
    // whose members have adapters of their own, needs a longer version.
    VsDataModel::QorNboAttrLogSa::doRemountSelf(out);
}
// { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
bool NetworkScope::QorNboAttrLogSa::qorHandleDataCenterSerialize() {
    // A method of this kind exists for the text attribute. The set has its Coll method instead,
    // which runs the stage for 387.
    return qorSaStage_NetworkScope(*this, 386);
}
// ---- end generated: adapter handlers NetworkScope ----

// ---- generated: adapter VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VniRange::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    return const_cast<VniRange*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool VniRange::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VniRange::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VniRange::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> VniRange::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    // VniRange's adapter differs from MulticastAddrRange's in the type of its values, so the two
    // cannot stand in for each other although their attributes have the same names and ids.
    return ::RuzizuVE::detail::qorSaCreate<VniRange::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VniRange::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<VniRange>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for VniRange's own keyed collections, if it has any.
void qorSaTransactions_VniRange(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
// Both parts of the adapter share one entity, stream and channel entry; they are handed to the
// base in the list above the body and are not stored again here.
VniRange::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VniRange> const& entity, unsigned int n,
                                           ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : VsDataModel::QorNboAttrLogSa(bits, ::Qor::Ptr<VsDataModel>(entity), n, out, channelEntry) {
    // The new pointer goes into VniRange's own member and leaves the base's observer untouched.
    // That one is dealt with two steps later.
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    if (VsDataModel::QorNboAttrLogSa::qorObserver_) VsDataModel::QorNboAttrLogSa::qorObserver_->isRegisteredNotifieeIs(false);
    // The entity has to be linked after the base observer is off the register, so that the link
    // does not start with two observers reacting to one change.
    VniRange::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    qorSaTransactions_VniRange(*this);
}
VniRange::QorNboAttrLogSa::~QorNboAttrLogSa() {
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void VniRange::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    // Besides saving work, the test keeps the two observers and the adapter in step: either the
    // three are changed together or none of them is.
    if (b == hasNotificationActive()) return;
    VsDataModel::QorNboAttrLogSa::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void VniRange::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    // The mark is shared by the whole adapter, so it is set once here and not again at
    // VsDataModel's level.
    qorMarkedForDeletionIs(b);
}
// The base part's observer follows, unregistered, so that it never refers
// to an entity that is gone.
void VniRange::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    // If an observer were left behind on the old entity, a change there would make the adapter
    // send a value read from the new one. So both observers are moved whenever the link changes.
    if (qorObserver_) qorObserver_->notifierIs(e);
    if (auto const& baseObserver = VsDataModel::QorNboAttrLogSa::qorObserver_) {
        baseObserver->isRegisteredNotifieeIs(false);
        baseObserver->notifierIs(e);
    }
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void VniRange::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    VsDataModel::QorNboAttrLogSa::syncModeIs(m);
    // With an empty list the call names no collection, but it keeps the same order as in the other
    // types: first the mode, then the markers.
    qorSaTransactions_VniRange(*this);
}
::Qor::Ptr<VniRange> VniRange::QorNboAttrLogSa::notifier() const {
    return ::Qor::Ptr<VniRange>(const_cast<VniRange*>(::RuzizuVE::detail::qorSaEntity<VniRange>(*this)));
}
::Qor::Entity const* VniRange::QorNboAttrLogSa::qorNotifierEntity() const {
    // The const version gives the entity as it comes from the link, with no cast. The non-const
    // one below needs the cast to give write access.
    return ::RuzizuVE::detail::qorSaEntity<VniRange>(*this);
}
::Qor::Entity* VniRange::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<VniRange*>(::RuzizuVE::detail::qorSaEntity<VniRange>(*this));
}
void VniRange::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<VniRange>(*this);
}
// { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
void VniRange::QorNboAttrLogSa::onBegin() {
    ::RuzizuVE::detail::qorReactor<VniRange, unsigned int>(*this, 386, "begin", [](VniRange const& e) -> unsigned int const& { return e.begin(); });
}
// { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
void VniRange::QorNboAttrLogSa::onEnd() {
    ::RuzizuVE::detail::qorReactor<VniRange, unsigned int>(*this, 387, "end", [](VniRange const& e) -> unsigned int const& { return e.end(); });
}
// ---- end generated: adapter VniRange ----
// ---- generated: observer VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<VniRange> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
// The initializer takes the bare pointer out of the counted one. The observer must not be used to
// reach the adapter once the adapter's destructor has detached it.
VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<VniRange> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void VniRange::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer VniRange ----
// ---- generated: flow out VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VniRange::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : VsDataModel::QorNboAttrLogSa::FlowOut(out, adapter, desc, b, start) {
    // The word is fresh for each flow out. Two connections to one entity therefore keep separate
    // accounts of what they still have to send.
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<VniRange>(start);
}
VniRange::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool VniRange::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    // The tests stop at the first that is true. None of them clears a mark, so the question can be
    // put any number of times without losing pending work.
    return VsDataModel::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<VniRange>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> VniRange::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<VniRange::QorNboAttrLogSa::FlowOut> VniRange::QorNboAttrLogSa::flowOut() const {
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out VniRange ----
// ---- generated: adapter handlers VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_VniRange(VniRange::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    // The integers are scalars, so nothing in this switch can stop halfway through a value of
    // VniRange's own. The strings of the base can, and they are written at VsDataModel's level.
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
        case 386:
            // The getter returns a reference to the value inside the entity and not to a copy. It
            // can be used for as long as the entity is held, which is during the stage.
            return ::RuzizuVE::detail::qorStage<VniRange, unsigned int>(
                sa, 386, "begin", [](VniRange const& e) -> unsigned int const& { return e.begin(); }, [&sa] { sa.onBegin(); });
        // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
        case 387:
            return ::RuzizuVE::detail::qorStage<VniRange, unsigned int>(
                sa, 387, "end", [](VniRange const& e) -> unsigned int const& { return e.end(); }, [&sa] { sa.onEnd(); });
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId VniRange::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    // If an attribute of VsDataModel is the next one to send, the work happens in the second
    // callback; the stage function above would answer true for it and write nothing.
    return ::RuzizuVE::detail::qorSaFlush<VniRange>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_VniRange(*this, id); },
        [this](::Qor::AttributeId a) { return VsDataModel::QorNboAttrLogSa::handleAttrFlowOut(a); });
}
void VniRange::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    // The base call is the useful branch for this type, as neither end of the range is a text.
    if (!::RuzizuVE::detail::qorSaFreeTextState<VniRange>(fo)) VsDataModel::QorNboAttrLogSa::freeResyncState(fo);
}
void VniRange::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                           unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<VniRange>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<VniRange> const entity = notifier();
        // Returning false here is the same answer as for an unknown id, so the caller does not
        // learn from it which of the two was the reason.
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<VniRange>) return false;
        // The two ends are taken as they come, each under its own id. Nothing in this handler
        // compares them, so begin can be greater than end until the second value has arrived.
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->displayNameIs(v); },
                    [&] { this->onDisplayName(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDisplayName(); });
                return true;
            // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->descIs(v); },
                    [&] { this->onDesc(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDesc(); });
                return true;
            // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->revisionIs(v); },
                    [&] { this->onRevision(); },
                    [&] { if (auto* o = this->qorObserver()) o->onRevision(); });
                return true;
            // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
            case 386:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->beginIs(v); },
                    [&] { this->onBegin(); },
                    [&] { if (auto* o = this->qorObserver()) o->onBegin(); });
                return true;
            // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
            case 387:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->endIs(v); },
                    [&] { this->onEnd(); },
                    [&] { if (auto* o = this->qorObserver()) o->onEnd(); });
                return true;
            default: return false;
        }
    });
}
// Replay runs the reactor that the entity's own notification would run.
void VniRange::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    // Replay for 386 leads to onBegin() and for 387 to onEnd(). The same numbers mean dvs and
    // datacenter in a Cluster, so a replay has to be sent to the adapter of the entity it came
    // from.
    switch (aid) {
        // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
        case 386:
            onBegin();
            return;
        // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
        case 387:
            onEnd();
            return;
        default: break;
    }
    // The ids 259 to 261 and the one for isNondestructing have their cases in the base method, so
    // they are served there and are not repeated here.
    VsDataModel::QorNboAttrLogSa::doNotification(aid, arg);
}
void VniRange::QorNboAttrLogSa::qorInstantiateSerialize() {
    VsDataModel::QorNboAttrLogSa::qorInstantiateSerialize();
}
void VniRange::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    VsDataModel::QorNboAttrLogSa::doRemountSelf(out);
}
// ---- end generated: adapter handlers VniRange ----

// ---- generated: adapter VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VxlanSegment::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    return const_cast<VxlanSegment*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool VxlanSegment::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VxlanSegment::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VxlanSegment::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> VxlanSegment::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    // The adapter built here serves eight attributes besides isNondestructing: three inherited,
    // four stored ones of its own and one set.
    return ::RuzizuVE::detail::qorSaCreate<VxlanSegment::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VxlanSegment::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
// Here too the name after the return type has no leading double colon, for the reason given at the
// first of these lines.
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<VxlanSegment>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for VxlanSegment's own keyed collections, if it has any.
void qorSaTransactions_VxlanSegment(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {390});
}
}  // namespace
// VsDataModel's part is built from the same entity, passed up as a pointer to its base type. The
// set 390 is unknown to that part and is announced at the end of this body.
VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VxlanSegment> const& entity, unsigned int n,
                                               ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : VsDataModel::QorNboAttrLogSa(bits, ::Qor::Ptr<VsDataModel>(entity), n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    // Left registered, the base observer would react to displayName, desc and revision in addition
    // to VxlanSegment's own observer.
    if (VsDataModel::QorNboAttrLogSa::qorObserver_) VsDataModel::QorNboAttrLogSa::qorObserver_->isRegisteredNotifieeIs(false);
    VxlanSegment::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    // The id list here is 390 alone. The four stored values need no markers, because a stored
    // value is replaced when it is sent and leaves no old entries behind.
    qorSaTransactions_VxlanSegment(*this);
}
VxlanSegment::QorNboAttrLogSa::~QorNboAttrLogSa() {
    // The weak mode is cleared while VxlanSegment's part still exists, and VsDataModel's
    // destructor repeats the call when just the base part is left.
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void VxlanSegment::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    VsDataModel::QorNboAttrLogSa::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void VxlanSegment::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    // The observer that gets the call is the one registered with the entity. The base's observer
    // is off the register, and it is not told separately.
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
// The base part's observer follows, unregistered, so that it never refers
// to an entity that is gone.
void VxlanSegment::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    if (auto const& baseObserver = VsDataModel::QorNboAttrLogSa::qorObserver_) {
        // The flag is set to false on each change of entity and not just once in the constructor,
        // so the rule does not depend on what happened to the observer in between.
        baseObserver->isRegisteredNotifieeIs(false);
        baseObserver->notifierIs(e);
    }
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void VxlanSegment::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    VsDataModel::QorNboAttrLogSa::syncModeIs(m);
    // The mode change opens or closes the transaction of set 390. The base call before it does the
    // same for VsDataModel's level, which has no collection.
    qorSaTransactions_VxlanSegment(*this);
}
::Qor::Ptr<VxlanSegment> VxlanSegment::QorNboAttrLogSa::notifier() const {
    return ::Qor::Ptr<VxlanSegment>(const_cast<VxlanSegment*>(::RuzizuVE::detail::qorSaEntity<VxlanSegment>(*this)));
}
::Qor::Entity const* VxlanSegment::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<VxlanSegment>(*this);
}
::Qor::Entity* VxlanSegment::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<VxlanSegment*>(::RuzizuVE::detail::qorSaEntity<VxlanSegment>(*this));
}
void VxlanSegment::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<VxlanSegment>(*this);
}
// { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
void VxlanSegment::QorNboAttrLogSa::onVni() {
    ::RuzizuVE::detail::qorReactor<VxlanSegment, ::Vxlan::VniOrNone>(*this, 386, "vni", [](VxlanSegment const& e) -> ::Vxlan::VniOrNone const& { return e.vni(); });
}
// { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
void VxlanSegment::QorNboAttrLogSa::onControlPlaneMode() {
    ::RuzizuVE::detail::qorReactor<VxlanSegment, ::RuzizuVE::ControlPlaneMode>(*this, 387, "controlPlaneMode", [](VxlanSegment const& e) -> ::RuzizuVE::ControlPlaneMode const& { return e.controlPlaneMode(); });
}
// { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
void VxlanSegment::QorNboAttrLogSa::onMulticastIpAddr() {
    ::RuzizuVE::detail::qorReactor<VxlanSegment, ::Ovrix::IpAddr>(*this, 388, "multicastIpAddr", [](VxlanSegment const& e) -> ::Ovrix::IpAddr const& { return e.multicastIpAddr(); });
}
// { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
void VxlanSegment::QorNboAttrLogSa::onNetworkScope() {
    ::RuzizuVE::detail::qorReactor<VxlanSegment, ::Qor::String8>(*this, 389, "networkScope", [](VxlanSegment const& e) -> ::Qor::String8 const& { return e.networkScope(); });
}
// ---- end generated: adapter VxlanSegment ----
// ---- generated: observer VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<VxlanSegment> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    // The observer created here has reactors for the stored attributes of both levels; the
    // deserialization below calls them by name through qorObserver().
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<VxlanSegment> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void VxlanSegment::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer VxlanSegment ----
// ---- generated: flow out VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VxlanSegment::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : VsDataModel::QorNboAttrLogSa::FlowOut(out, adapter, desc, b, start) {
    // The word is set up for the five stages 386 to 390. The port groups waiting to be sent are
    // counted separately, by key, in the dirty map.
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<VxlanSegment>(start);
}
VxlanSegment::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool VxlanSegment::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    // A single new port group leaves the stored attributes clean but puts a key into the dirty
    // map, and so it is the last test that reports it.
    return VsDataModel::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<VxlanSegment>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> VxlanSegment::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<VxlanSegment::QorNboAttrLogSa::FlowOut> VxlanSegment::QorNboAttrLogSa::flowOut() const {
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out VxlanSegment ----
// ---- generated: adapter handlers VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
namespace detail {
// These traits are to the port groups what SaKeyed<NetworkScope, 387> is to the clusters. The
// owner and the id together select them, so two types could use the same id for different sets.
template <>
struct SaKeyed<VxlanSegment, 390> {
    using Owner = VxlanSegment;
    using FlowOut = VxlanSegment::QorNboAttrLogSa::FlowOut;
    using Key = ::Qor::String8;
    static constexpr bool members = false;
    // The id appears both as the template argument and as this constant. Code that has just the
    // traits type reads it from here, so the two must stay equal.
    static constexpr ::Qor::AttributeId aid = 390;
    static constexpr char const* attrName = "dvsPortGroup";
    static auto const& set(VxlanSegment const& e) noexcept { return e.dvsPortGroupMap(); }
    // The cast goes down from the common flow out base and is not checked. It is right when the
    // traits are used with a flow out made by VxlanSegment's adapter and with no other.
    static auto& dirty(SaFlowOutBase& fo) noexcept { return static_cast<FlowOut&>(fo).qorIsDvsPortGroupDirty(); }
    static void dirtyIs(SaFlowOutBase& fo, ::Qor::String8 const& key) {
        static_cast<FlowOut&>(fo).qorIsDvsPortGroupDirtyIs(key, true);
    }
    // The answer is the flow out's own and is passed on, so that the caller can act on it;
    // clearing a key and learning the result is one step.
    static bool dirtyDel(SaFlowOutBase& fo, ::Qor::String8 const& key) {
        return static_cast<FlowOut&>(fo).qorIsDvsPortGroupDirtyDel(key);
    }
    static void sing(SaBase& sa, ::Qor::String8 const& key, bool value, bool deleted) {
        static_cast<VxlanSegment::QorNboAttrLogSa&>(sa).qorHandleDvsPortGroupSerializeSing(key, value, deleted);
    }
    // This calls the adapter's method instead of qorKeyedStage directly, so qorKeyedStage may use
    // these traits for everything except coll, which would lead back to it.
    static bool coll(SaBase& sa) { return static_cast<VxlanSegment::QorNboAttrLogSa&>(sa).qorHandleDvsPortGroupSerializeColl(); }
};
}  // namespace detail
// The key is taken by value, so it stays intact even if the reactor's work changes the set the key
// was read from.
void VxlanSegment::QorNboAttrLogSa::onDvsPortGroup(::Qor::String8 key) {
    ::RuzizuVE::detail::qorKeyedReactor<::RuzizuVE::detail::SaKeyed<VxlanSegment, 390>>(*this, key);
}
void VxlanSegment::QorNboAttrLogSa::qorHandleDvsPortGroupSerializeSing(::Qor::String8 key, bool value, bool deleted) {
    ::RuzizuVE::detail::qorKeyedWriter<::RuzizuVE::detail::SaKeyed<VxlanSegment, 390>>(*this, key, value, deleted);
}
// The same traits type is used for the reactor, the writer and the pass. That is what makes the
// three agree on the map, the dirty keys and the attribute name.
bool VxlanSegment::QorNboAttrLogSa::qorHandleDvsPortGroupSerializeColl() {
    return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<VxlanSegment, 390>>(*this);
}
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_VxlanSegment(VxlanSegment::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    // Each of the five attributes is its own stage. The segment's mode, address and number are
    // therefore not sent as one unit, and a receiver can see them change one after another.
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
        case 386:
            // VniOrNone can also stand for no number, and that state goes out like any other value
            // of the type; nothing here leaves the attribute out when it is unset.
            return ::RuzizuVE::detail::qorStage<VxlanSegment, ::Vxlan::VniOrNone>(
                sa, 386, "vni", [](VxlanSegment const& e) -> ::Vxlan::VniOrNone const& { return e.vni(); }, [&sa] { sa.onVni(); });
        // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
        case 387:
            return ::RuzizuVE::detail::qorStage<VxlanSegment, ::RuzizuVE::ControlPlaneMode>(
                sa, 387, "controlPlaneMode", [](VxlanSegment const& e) -> ::RuzizuVE::ControlPlaneMode const& { return e.controlPlaneMode(); }, [&sa] { sa.onControlPlaneMode(); });
        // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        case 388:
            return ::RuzizuVE::detail::qorStage<VxlanSegment, ::Ovrix::IpAddr>(
                sa, 388, "multicastIpAddr", [](VxlanSegment const& e) -> ::Ovrix::IpAddr const& { return e.multicastIpAddr(); }, [&sa] { sa.onMulticastIpAddr(); });
        // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
        case 389:
            return ::RuzizuVE::detail::qorStage<VxlanSegment, ::Qor::String8>(
                sa, 389, "networkScope", [](VxlanSegment const& e) -> ::Qor::String8 const& { return e.networkScope(); }, [&sa] { sa.onNetworkScope(); });
        // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
        case 390:
            // The set is written last of this level, having the highest id. It is the one stage
            // here that goes over a whole container.
            return ::RuzizuVE::detail::SaKeyed<VxlanSegment, 390>::coll(sa);
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId VxlanSegment::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    // The flush for a segment climbs through two levels: first these five stages, then VsDataModel
    // with its three, and StreamAdapter at the end of the chain.
    return ::RuzizuVE::detail::qorSaFlush<VxlanSegment>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_VxlanSegment(*this, id); },
        [this](::Qor::AttributeId a) { return VsDataModel::QorNboAttrLogSa::handleAttrFlowOut(a); });
}
void VxlanSegment::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    // networkScope is the one text of this level, so it is the one whose half-written state can be
    // found here. State of displayName or desc is left to the base.
    if (!::RuzizuVE::detail::qorSaFreeTextState<VxlanSegment>(fo)) VsDataModel::QorNboAttrLogSa::freeResyncState(fo);
}
void VxlanSegment::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                               unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<VxlanSegment>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<VxlanSegment> const entity = notifier();
        // Just as in NetworkScope, the set's case reads its map from entity without a further test
        // and so counts on a missing entity being turned away at this point.
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<VxlanSegment>) return false;
        // The switch spans both levels, from the inherited 259 to the set at 390. The enumeration
        // and VniOrNone are read by the same helper as the strings, with their type as its
        // argument.
        switch (c.aid) {
            case ::RuzizuVE::detail::qorIsNondestructingAid:
                ::RuzizuVE::detail::qorInboundScalar<bool>(
                    c, [&](bool v) { if (entity) entity->isNondestructingIs(v); },
                    [&] { this->onIsNondestructing(); });
                return true;
            // VsDataModel: { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 259:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->displayNameIs(v); },
                    [&] { this->onDisplayName(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDisplayName(); });
                return true;
            // VsDataModel: { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
            case 260:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->descIs(v); },
                    [&] { this->onDesc(); },
                    [&] { if (auto* o = this->qorObserver()) o->onDesc(); });
                return true;
            // VsDataModel: { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
            case 261:
                ::RuzizuVE::detail::qorInboundValue<unsigned int>(
                    c, [&](::RuzizuVE::detail::Param<unsigned int> v) { if (entity) entity->revisionIs(v); },
                    [&] { this->onRevision(); },
                    [&] { if (auto* o = this->qorObserver()) o->onRevision(); });
                return true;
            // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
            case 386:
                ::RuzizuVE::detail::qorInboundValue<::Vxlan::VniOrNone>(
                    c, [&](::RuzizuVE::detail::Param<::Vxlan::VniOrNone> v) { if (entity) entity->vniIs(v); },
                    [&] { this->onVni(); },
                    [&] { if (auto* o = this->qorObserver()) o->onVni(); });
                return true;
            // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
            case 387:
                ::RuzizuVE::detail::qorInboundValue<::RuzizuVE::ControlPlaneMode>(
                    c, [&](::RuzizuVE::detail::Param<::RuzizuVE::ControlPlaneMode> v) { if (entity) entity->controlPlaneModeIs(v); },
                    [&] { this->onControlPlaneMode(); },
                    [&] { if (auto* o = this->qorObserver()) o->onControlPlaneMode(); });
                // The mode is stored on its own. The handler does not look at the multicast
                // address when the mode changes, or the other way round, so the order in which
                // they arrive does not matter to it.
                return true;
            // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
            case 388:
                ::RuzizuVE::detail::qorInboundValue<::Ovrix::IpAddr>(
                    c, [&](::RuzizuVE::detail::Param<::Ovrix::IpAddr> v) { if (entity) entity->multicastIpAddrIs(v); },
                    [&] { this->onMulticastIpAddr(); },
                    [&] { if (auto* o = this->qorObserver()) o->onMulticastIpAddr(); });
                return true;
            // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
            case 389:
                ::RuzizuVE::detail::qorInboundValue<::Qor::String8>(
                    c, [&](::RuzizuVE::detail::Param<::Qor::String8> v) { if (entity) entity->networkScopeIs(v); },
                    [&] { this->onNetworkScope(); },
                    [&] { if (auto* o = this->qorObserver()) o->onNetworkScope(); });
                return true;
            // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
            case 390:
            // For a port group that was removed the stream carries -390. Both signs lead to the
            // same call, with the setting and the deleting function side by side.
            case -(390):
                ::RuzizuVE::detail::qorInboundMember(
                    c, entity->dvsPortGroupMap(), [&](::Qor::String8 const& k, bool v) { entity->dvsPortGroupIs(k, v); },
                    [&](::Qor::String8 const& k) { (void)entity->dvsPortGroupDel(k); },
                    [this](::Qor::String8 const& k) { this->onDvsPortGroup(k); });
                return true;
            default: return false;
        }
    });
}
void VxlanSegment::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) {
    ::RuzizuVE::detail::qorSaTransaction<VxlanSegment>(
        *this, aid, type,
        [&](AttrTransactionType) {
            ::Qor::Ptr<VxlanSegment> const entity = notifier();
            // Nothing can be compared with the set while the entity is missing. The check is made
            // on each message, as the entity may go away between the begin and the end of a
            // transaction.
            if (!entity) return;
            // Just 390 has work here. The whole type is passed to qorSetSweep along with the map,
            // so that the helper can tell the opening of the transaction from its end.
            switch (aid) {
                // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
                case 390:
                    ::RuzizuVE::detail::qorSetSweep(*this, type, entity->dvsPortGroupMap(),
                                    [&](::Qor::String8 const& k) { (void)entity->dvsPortGroupDel(k); });
                    break;
                default: break;
            }
        },
        [&] { VsDataModel::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}
// Replay runs the reactor that the entity's own notification would run.
void VxlanSegment::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    // The four stored ids run their reactors without an argument. For 390 and -390 the argument is
    // the name of the port group.
    switch (aid) {
        // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
        case 386:
            onVni();
            return;
        // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
        case 387:
            onControlPlaneMode();
            return;
        // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
        case 388:
            onMulticastIpAddr();
            return;
        // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
        case 389:
            onNetworkScope();
            return;
        // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }: a key of either sign; the reactor finds out whether it is there
        case 390:
        case -(390):
            // Both signs run the same reactor, which looks for the key in the set as it is now. If
            // a group was removed and then added again before the replay, the entry that exists
            // now is what counts.
            if (arg) onDvsPortGroup(::Qor::String8(*static_cast<::Qor::String8 const*>(arg)));
            return;
        default: break;
    }
    // An inherited id such as 261 passes the switch untouched and ends in onRevision() in the
    // base.
    VsDataModel::QorNboAttrLogSa::doNotification(aid, arg);
}
void VxlanSegment::QorNboAttrLogSa::qorInstantiateSerialize() {
    VsDataModel::QorNboAttrLogSa::qorInstantiateSerialize();
}
void VxlanSegment::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    VsDataModel::QorNboAttrLogSa::doRemountSelf(out);
}
// { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
bool VxlanSegment::QorNboAttrLogSa::qorHandleNetworkScopeSerialize() {
    // networkScope in a segment is a string under id 389. It is not the collection of the same
    // name that VS keeps under 260, which goes through member adapters.
    return qorSaStage_VxlanSegment(*this, 389);
}
// ---- end generated: adapter handlers VxlanSegment ----

// ---- generated: adapter VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VsConfig::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    // VsConfig stands beside VsDataModel and not beneath it, so its hooks share no code with that
    // type apart from the common helpers.
    return const_cast<VsConfig*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool VsConfig::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VsConfig::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VsConfig::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> VsConfig::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    // The adapter made here has one level above the Entity adapter, so there is a single observer
    // and no base observer to switch off.
    return ::RuzizuVE::detail::qorSaCreate<VsConfig::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VsConfig::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<VsConfig>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for VsConfig's own keyed collections, if it has any.
void qorSaTransactions_VsConfig(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {});
}
}  // namespace
// The base initialised here is the Entity adapter itself. The body is therefore one step shorter
// than that of the types derived from VsDataModel.
VsConfig::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VsConfig> const& entity, unsigned int n,
                                           ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : ::Qor::Entity::QorNboAttrLogSa(bits, n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    // The link is made after the observer exists and after the weak mode is known, as both are
    // used while linking.
    VsConfig::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    qorSaTransactions_VsConfig(*this);
}
VsConfig::QorNboAttrLogSa::~QorNboAttrLogSa() {
    // The order mirrors the constructor: what was done to the reference mode is taken back, and
    // then the one observer is detached.
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void VsConfig::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    // The old state is read before StreamAdapter stores the new one. That makes the comparison
    // meaningful and keeps a repeated call from reaching the observer.
    if (b == hasNotificationActive()) return;
    ::Qor::StreamAdapter::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void VsConfig::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
void VsConfig::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    // With one observer there are two links to move, that of the observer and that of the adapter.
    // They are changed in this order, as in VsDataModel.
    if (qorObserver_) qorObserver_->notifierIs(e);
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void VsConfig::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    ::Qor::StreamAdapter::syncModeIs(m);
    // VsConfig has three stored strings and no collection, so a change of mode has no collection
    // to open or close for it.
    qorSaTransactions_VsConfig(*this);
}
// isNondestructing (6): every root type's
void VsConfig::QorNboAttrLogSa::onIsNondestructing() {
    ::RuzizuVE::detail::qorIsNondestructingReactor<VsConfig>(*this);
}
::Qor::Ptr<VsConfig> VsConfig::QorNboAttrLogSa::notifier() const {
    // The result is empty if the entity is gone. Callers in this class test it before they use a
    // setter such as urlIs.
    return ::Qor::Ptr<VsConfig>(const_cast<VsConfig*>(::RuzizuVE::detail::qorSaEntity<VsConfig>(*this)));
}
::Qor::Entity const* VsConfig::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<VsConfig>(*this);
}
::Qor::Entity* VsConfig::QorNboAttrLogSa::qorNotifierEntity() {
    return const_cast<VsConfig*>(::RuzizuVE::detail::qorSaEntity<VsConfig>(*this));
}
void VsConfig::QorNboAttrLogSa::doSerializeOrphan() {
    ::RuzizuVE::detail::qorSaAnnounce<VsConfig>(*this);
}
// { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
void VsConfig::QorNboAttrLogSa::onUrl() {
    ::RuzizuVE::detail::qorReactor<VsConfig, ::Qor::String8>(*this, 258, "url", [](VsConfig const& e) -> ::Qor::String8 const& { return e.url(); });
}
// { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
void VsConfig::QorNboAttrLogSa::onUsername() {
    ::RuzizuVE::detail::qorReactor<VsConfig, ::Qor::String8>(*this, 259, "username", [](VsConfig const& e) -> ::Qor::String8 const& { return e.username(); });
}
// { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
void VsConfig::QorNboAttrLogSa::onPassword() {
    ::RuzizuVE::detail::qorReactor<VsConfig, ::Qor::String8>(*this, 260, "password", [](VsConfig const& e) -> ::Qor::String8 const& { return e.password(); });
}
// ---- end generated: adapter VsConfig ----
// ---- generated: observer VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<VsConfig> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
// The entity argument goes unused here, as in the other observers; the link follows from the
// adapter's constructor by way of notifierIs.
VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<VsConfig> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void VsConfig::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer VsConfig ----
// ---- generated: flow out VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VsConfig::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : ::Qor::NboAttrLog::FlowOut(out, adapter, desc, b, start) {
    // The word covers 258 to 260. The base class here is the stream's own FlowOut, which is set up
    // from the same starting id.
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<VsConfig>(start);
}
VsConfig::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool VsConfig::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    // The first test goes straight to the stream's FlowOut, since there is no level of VsDataModel
    // between the two.
    return ::Qor::NboAttrLog::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<VsConfig>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> VsConfig::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<VsConfig::QorNboAttrLogSa::FlowOut> VsConfig::QorNboAttrLogSa::flowOut() const {
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out VsConfig ----
// ---- generated: adapter handlers VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_VsConfig(VsConfig::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    // The three attributes are strings, so each stage can be a long text that is written in more
    // than one go. The answer of qorStage is what tells the flush about it.
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
        case 258:
            return ::RuzizuVE::detail::qorStage<VsConfig, ::Qor::String8>(
                sa, 258, "url", [](VsConfig const& e) -> ::Qor::String8 const& { return e.url(); }, [&sa] { sa.onUrl(); });
        // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
        case 259:
            return ::RuzizuVE::detail::qorStage<VsConfig, ::Qor::String8>(
                sa, 259, "username", [](VsConfig const& e) -> ::Qor::String8 const& { return e.username(); }, [&sa] { sa.onUsername(); });
        // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
        case 260:
            return ::RuzizuVE::detail::qorStage<VsConfig, ::Qor::String8>(
                sa, 260, "password", [](VsConfig const& e) -> ::Qor::String8 const& { return e.password(); }, [&sa] { sa.onPassword(); });
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId VsConfig::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    // StreamAdapter follows directly as the second callback. The ids 259 and 260 are settled by
    // this type's own stage and do not reach the code that gives them another meaning in
    // VsDataModel.
    return ::RuzizuVE::detail::qorSaFlush<VsConfig>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_VsConfig(*this, id); },
        [this](::Qor::AttributeId a) { return ::Qor::StreamAdapter::handleAttrFlowOut(a); });
}
void VsConfig::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    // One of the three strings may have been left half-written when the stream was interrupted. If
    // the state belongs to none of them, StreamAdapter is asked to free it.
    if (!::RuzizuVE::detail::qorSaFreeTextState<VsConfig>(fo)) ::Qor::StreamAdapter::freeResyncState(fo);
}
void VsConfig::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid, DeserializationOptions options,
                                                           unsigned int size, ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    ::RuzizuVE::detail::qorSaInbound<VsConfig>(*this, aid, options, size, in, [this](::RuzizuVE::detail::SaInbound& c) -> bool {
        if (c.aid == ::RuzizuVE::detail::qorSyncModeAid) {
            ::RuzizuVE::detail::qorInboundSyncMode(c);
            return true;
        }
        ::Qor::Ptr<VsConfig> const entity = notifier();
        // The flag may let input through without an entity, and then the setters find entity empty
        // and store nothing.
        if (!entity && !::RuzizuVE::detail::qorSaReadsWithoutEntity<VsConfig>) return false;
        // Here 259 sets the username. The switch is chosen by the adapter's class, so input for a
        // VsConfig cannot be taken for VsDataModel's displayName although the number is the same.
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
            // There are no inherited cases in this switch beyond isNondestructing, as the type has
            // no base with attributes of its own.
            default: return false;
        }
    });
}
void VsConfig::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type, unsigned int n) {
    ::RuzizuVE::detail::qorSaTransaction<VsConfig>(
        *this, aid, type,
        [&](AttrTransactionType) {
            ::Qor::Ptr<VsConfig> const entity = notifier();
            if (!entity) return;
            switch (aid) {
                // No id has a collection behind it here. The message can still be of use to the
                // Entity adapter, which the last callback passes it to with n unchanged.
                default: break;
            }
        },
        [&] { ::Qor::Entity::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}
// Replay runs the reactor that the entity's own notification would run.
void VsConfig::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    (void)arg;
    // The case for isNondestructing stands in this method because VsConfig is a root. The types
    // derived from VsDataModel leave it to their base.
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
        default: break;
    }
}
void VsConfig::QorNboAttrLogSa::qorInstantiateSerialize() {
    ::Qor::Entity::QorNboAttrLogSa::qorInstantiateSerialize();
}
void VsConfig::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::Entity::QorNboAttrLogSa::doRemountSelf(out);
}
// { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
bool VsConfig::QorNboAttrLogSa::qorHandleUrlSerialize() {
    // The url can be written by itself through this call. What comes back is the answer of its
    // stage, just as the flush would get it.
    return qorSaStage_VsConfig(*this, 258);
}
// { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
bool VsConfig::QorNboAttrLogSa::qorHandleUsernameSerialize() {
    return qorSaStage_VsConfig(*this, 259);
}
// { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
bool VsConfig::QorNboAttrLogSa::qorHandlePasswordSerialize() {
    // The id is passed as a plain number, and in this type 260 is the third string. It has to be
    // changed here too if the schema moves it.
    return qorSaStage_VsConfig(*this, 260);
}
// ---- end generated: adapter handlers VsConfig ----

// The collections' transactions are issued as the adapter is built.
// ---- generated: adapter VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// The entity's hooks: its adapter on an output stream.
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VS::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {
    return const_cast<VS*>(this)->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
}
bool VS::qorHasAttrLogInterface() const { return true; }
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VS::qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaLookup(*this, out);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VS::qorNboAttrLogSaForMsgChannel(::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {
    return ::RuzizuVE::detail::qorSaForMsgChannel(*this, sa);
}
::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> VS::qorNboAttrLogSaIs(
    ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {
    // An adapter made here serves as the parent for the member adapters: the
    // clusterNboAttrLogAdapterIs method and its fellows are called on it.
    return ::RuzizuVE::detail::qorSaCreate<VS::QorNboAttrLogSa>(*this, bits, n, out, channelEntry);
}
::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> VS::qorNboAttrLogSaDel(::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    return ::RuzizuVE::detail::qorSaRemove(*this, out);
}
// The template is instantiated for the owner in the same form as for the members, so either kind
// can be made from an input log.
template ::Qor::Ptr<::Qor::Entity> RuzizuVE::detail::qorNewEntityFromLog<VS>(
    ::Qor::Ptr<::Qor::NboAttrLog::In> const&, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet,
    unsigned int, ::Qor::PtrInterface*);
namespace {
// Begin or end markers for VS's own keyed collections, if it has any.
void qorSaTransactions_VS(::Qor::Entity::QorNboAttrLogSa& sa) {
    ::RuzizuVE::detail::qorSaCollectionTransactions(sa, {258, 259, 260, 261, 262});
}
}  // namespace
// The Entity adapter is the direct base, so this is a root like VsDataModel and VsConfig, with a
// single observer.
VS::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, ::Qor::Ptr<VS> const& entity, unsigned int n,
                                     ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)
    : ::Qor::Entity::QorNboAttrLogSa(bits, n, out, channelEntry) {
    qorObserver_ = QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(entity, ::Qor::Ptr<QorNboAttrLogSa>(this));
    if (flag(weakBit)) isWeakReferenceIs(true);
    // Linking the entity before the markers are issued gives the collections an owner by the time
    // their transactions begin.
    VS::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(entity));
    // Five ids are handed over, 258 to 262, one for each collection. A collection missing from
    // that list would get no marker, and a receiver could then not tell when its members are
    // complete.
    qorSaTransactions_VS(*this);
}
VS::QorNboAttrLogSa::~QorNboAttrLogSa() {
    // No member adapter is dropped here by name. The destructor deals with the reference mode and
    // with the observer, which are what this class's constructor set up.
    isWeakReferenceIs(false);
    ::RuzizuVE::detail::qorObserverDetach(qorObserver_);
}
void VS::QorNboAttrLogSa::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    ::Qor::StreamAdapter::hasNotificationActiveIs(b);
    if (qorObserver_) qorObserver_->hasNotificationActiveIs(b);
}
void VS::QorNboAttrLogSa::qorDoZombieReactors(bool b) {
    if (b == qorMarkedForDeletion()) return;
    if (qorObserver_) qorObserver_->qorDoZombieReactors(b);
    qorMarkedForDeletionIs(b);
}
void VS::QorNboAttrLogSa::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    if (qorObserver_) qorObserver_->notifierIs(e);
    ::RuzizuVE::detail::qorSaLinkIs(*this, e);
}
void VS::QorNboAttrLogSa::syncModeIs(SyncMode m) {
    ::Qor::StreamAdapter::syncModeIs(m);
    // A new mode gives each of the five collections a new marker, after StreamAdapter has stored
    // the mode.
    qorSaTransactions_VS(*this);
}
// isNondestructing (6): every root type's
void VS::QorNboAttrLogSa::onIsNondestructing() {
    ::RuzizuVE::detail::qorIsNondestructingReactor<VS>(*this);
}
::Qor::Ptr<VS> VS::QorNboAttrLogSa::notifier() const {
    return ::Qor::Ptr<VS>(const_cast<VS*>(::RuzizuVE::detail::qorSaEntity<VS>(*this)));
}
::Qor::Entity const* VS::QorNboAttrLogSa::qorNotifierEntity() const {
    return ::RuzizuVE::detail::qorSaEntity<VS>(*this);
}
::Qor::Entity* VS::QorNboAttrLogSa::qorNotifierEntity() {
    // The cast is needed for write access only; the entity found is the same one that the const
    // version returns.
    return const_cast<VS*>(::RuzizuVE::detail::qorSaEntity<VS>(*this));
}
void VS::QorNboAttrLogSa::doSerializeOrphan() { ::RuzizuVE::detail::qorSaAnnounce<VS>(*this); }
// ---- end generated: adapter VS ----
// ---- generated: observer VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
::Qor::Ptr<VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_> VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_Is(
    ::Qor::Ptr<VS> const& entity, ::Qor::Ptr<Adapter> const& adapter) {
    // The observer reports to this one adapter. Changes inside a member, such as its displayName,
    // concern the observer of the member's own adapter.
    return ::RuzizuVE::detail::qorObserverNew<QorNboAttrLogSaAdapter_>(entity, adapter);
}
VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::QorNboAttrLogSaAdapter_(::Qor::Ptr<VS> const&, ::Qor::Ptr<Adapter> const& adapter)
    : qorAdapter_(adapter.ptr()) {}
VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::~QorNboAttrLogSaAdapter_() = default;
void VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::qorObserverActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorReactor() const {
    return ::Qor::Ptr<::Qor::PtrInterface const>(static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_));
}
::Qor::PtrInterface const* VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorRawReactor() const {
    return static_cast<::Qor::Entity::QorNboAttrLogSa const*>(qorAdapter_);
}
void VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::qorObserverException(*this, id);
}
void VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::onZeroReferences() {
    ::RuzizuVE::detail::qorObserverZeroReferences(*this);
}
void VS::QorNboAttrLogSa::QorNboAttrLogSaAdapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::qorObserverZombieIs(*this, b);
}
// ---- end generated: observer VS ----
// ---- generated: flow out VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VS::QorNboAttrLogSa::FlowOut::FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                 ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
                 ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start)
    : ::Qor::NboAttrLog::FlowOut(out, adapter, desc, b, start) {
    // The word marks whole collections that are still to be sent. The names of single members that
    // changed are kept in the dirty maps, one per collection.
    word_.value = ::RuzizuVE::detail::qorDirtyWordInit<VS>(start);
}
VS::QorNboAttrLogSa::FlowOut::~FlowOut() = default;
bool VS::QorNboAttrLogSa::FlowOut::hasDirtyAttributes() const {
    // A new member shows up through its name in one of the maps, so the last test is the one that
    // matters most for this type, which has no stored value apart from isNondestructing.
    return ::Qor::NboAttrLog::FlowOut::hasDirtyAttributes() ||
           ::RuzizuVE::detail::qorDirtyWordPending<VS>(word_.value) || qorDirtyMapsPending();
}
::Qor::Ptr<::Qor::NboAttrLog::FlowOut> VS::QorNboAttrLogSa::flowOutIs(
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::ConnectDesc const& desc, bool b,
    ::Qor::AttributeId start) {
    return ::Qor::newCounted<FlowOut>(out, ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa>(this), desc, b, start);
}
::Qor::Ptr<VS::QorNboAttrLogSa::FlowOut> VS::QorNboAttrLogSa::flowOut() const {
    // The traits below rely on this FlowOut type for the five dirty maps, so the stored flow out
    // must be one that this class's flowOutIs made.
    return ::Qor::Ptr<FlowOut>(static_cast<FlowOut*>(::Qor::StreamAdapter::flowOut().ptr()));
}
// ---- end generated: flow out VS ----
// ---- generated: adapter handlers VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
namespace detail {
// Compared with the traits of a plain string set, these also say how a member entity is found,
// created and deleted and how its adapter is made and dropped. The shared templates handle the
// five collections through such traits and need no code per collection.
template <>
struct SaKeyed<VS, 258> {
    using Owner = VS;
    using Member = Cluster;
    using MemberSa = Cluster::QorNboAttrLogSa;
    using Key = ::Qor::Name;
    using Map = ::Qor::HashMap<Cluster, ::Qor::Name, Cluster>;
    using FlowOut = VS::QorNboAttrLogSa::FlowOut;
    // The value true marks a collection of entities. Its keys are of type Name and its entries
    // have adapters of their own, so the writing of a member goes beyond the key.
    static constexpr bool members = true;
    static constexpr ::Qor::AttributeId aid = 258;
    // The name does more than label the attribute: qorChildAttrLogIs at the end compares it with
    // the name of a child's attribute to find the collection the child belongs to.
    static constexpr char const* attrName = "cluster";
    static Map const& set(VS const& vs) noexcept { return vs.clusterMap(); }
    // The result is a counted pointer, so the member found stays in existence for the caller even
    // if it is taken out of the collection meanwhile.
    static ::Qor::Ptr<Cluster> find(VS const& vs, ::Qor::Name const& n) { return vs.cluster(n); }
    // Creating a member takes its name and a VsDataType. The traits of a string set have no such
    // function, because a key there has no object to be built.
    static ::Qor::Ptr<Cluster> create(VS& vs, ::Qor::Name const& n, ::RuzizuVE::VsDataType t) { return vs.clusterIs(n, t); }
    static ::Qor::Ptr<Cluster> del(VS& vs, ::Qor::Name const& n) { return vs.clusterDel(n); }
    // The five collections share one FlowOut class but have a dirty map each. This function picks
    // the one for clusters, and a wrong choice would mark or clear names of another collection.
    static auto& dirty(SaFlowOutBase& fo) noexcept { return static_cast<FlowOut&>(fo).qorIsClusterDirty(); }
    static void dirtyIs(SaFlowOutBase& fo, ::Qor::Name const& n) {
        static_cast<FlowOut&>(fo).qorIsClusterDirtyIs(n, true);
    }
    static bool dirtyDel(SaFlowOutBase& fo, ::Qor::Name const& n) {
        return static_cast<FlowOut&>(fo).qorIsClusterDirtyDel(n);
    }
    // The shared templates pass a pointer to const, while the adapter's method takes a counted
    // pointer to a member that can be changed. The cast joins the two. The Ptr built from it holds
    // the member while it is being written.
    static void sing(SaBase& sa, ::Qor::Name const& n, Cluster const* m) {
        static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleClusterSerializeSing(n, ::Qor::Ptr<Cluster>(const_cast<Cluster*>(m)));
    }
    static bool coll(SaBase& sa) { return static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleClusterSerializeColl(); }
    // This lets code that has just the id find its way to the typed method: doNotification picks
    // the traits by id and calls reactor with the name.
    static void reactor(VS::QorNboAttrLogSa& sa, ::Qor::Name const& n) { sa.onCluster(n); }
    // The arguments are passed on in the same order, the stream included. The member comes as a
    // counted pointer, so it cannot vanish while its adapter is being made.
    static ::Qor::Ptr<MemberSa> adapterIs(VS::QorNboAttrLogSa& sa, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet b,
                                          ::Qor::Ptr<Cluster> const& m, unsigned int n,
                                          ::Qor::Ptr<::Qor::NboAttrLog::Out> const& o, ::Qor::PtrInterface* p) {
        return sa.clusterNboAttrLogAdapterIs(b, m, n, o, p);
    }
    // Dropping the adapter leaves the member itself in the collection. To remove the member, del
    // above is the function to use.
    static ::Qor::Ptr<MemberSa> adapterDel(VS::QorNboAttrLogSa& sa, ::Qor::Ptr<Cluster> const& m) {
        return sa.clusterNboAttrLogAdapterDel(m);
    }
};
}  // namespace detail
// { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
void VS::QorNboAttrLogSa::onCluster(::Qor::Name name) {
    ::RuzizuVE::detail::qorVsReactor<::RuzizuVE::detail::SaKeyed<VS, 258>>(*this, name);
}
// The method is the target of sing in the traits. It returns to the shared code with the same
// traits type, so the writer must not go through sing again.
void VS::QorNboAttrLogSa::qorHandleClusterSerializeSing(::Qor::Name name, ::Qor::Ptr<Cluster> const& member) {
    ::RuzizuVE::detail::qorVsWriter<::RuzizuVE::detail::SaKeyed<VS, 258>>(*this, name, member);
}
bool VS::QorNboAttrLogSa::qorHandleClusterSerializeColl() {
    return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<VS, 258>>(*this);
}
::Qor::Ptr<Cluster::QorNboAttrLogSa> VS::QorNboAttrLogSa::clusterNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<Cluster> const& member, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const&, ::Qor::PtrInterface* parent) {
    // The stream in the argument list has no name and is not used. The helper gets this adapter
    // instead, so a caller cannot put a member onto another stream by passing a different one.
    return ::RuzizuVE::detail::qorVsAdapterIs<::RuzizuVE::detail::SaKeyed<VS, 258>>(*this, bits, member, n, parent);
}
::Qor::Ptr<Cluster::QorNboAttrLogSa> VS::QorNboAttrLogSa::clusterNboAttrLogAdapterDel(::Qor::Ptr<Cluster> const& member) {
    // The member adapter is looked up from the member and this adapter. The result is handed back
    // so that the caller can still hold the adapter while it is taken down.
    return ::RuzizuVE::detail::qorVsAdapterDel<::RuzizuVE::detail::SaKeyed<VS, 258>>(*this, member);
}
::Qor::Ptr<Cluster::QorNboAttrLogSa> VS::QorNboAttrLogSa::clusterNboAttrLogAdapter(::Qor::Ptr<Cluster const> const&) const {
    return nullptr;
}
::Qor::Ptr<Cluster::QorNboAttrLogSa> VS::QorNboAttrLogSa::clusterNboAttrLogAdapter(::Qor::Ptr<Cluster const> const&) {
    return nullptr;
}
// { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
namespace detail {
// MulticastAddrRange members get their own traits type, and so a separate instance of each shared
// template. Code that runs over the collections meets this one as a tag of its own.
template <>
struct SaKeyed<VS, 259> {
    using Owner = VS;
    using Member = MulticastAddrRange;
    using MemberSa = MulticastAddrRange::QorNboAttrLogSa;
    using Key = ::Qor::Name;
    using Map = ::Qor::HashMap<MulticastAddrRange, ::Qor::Name, MulticastAddrRange>;
    using FlowOut = VS::QorNboAttrLogSa::FlowOut;
    static constexpr bool members = true;
    static constexpr ::Qor::AttributeId aid = 259;
    static constexpr char const* attrName = "multicastAddrRange";
    // The map type is written out here where the string sets use auto. Other code can thus name
    // K::Map and its IteratorConst, as the remount below does.
    static Map const& set(VS const& vs) noexcept { return vs.multicastAddrRangeMap(); }
    static ::Qor::Ptr<MulticastAddrRange> find(VS const& vs, ::Qor::Name const& n) { return vs.multicastAddrRange(n); }
    static ::Qor::Ptr<MulticastAddrRange> create(VS& vs, ::Qor::Name const& n, ::RuzizuVE::VsDataType t) { return vs.multicastAddrRangeIs(n, t); }
    static ::Qor::Ptr<MulticastAddrRange> del(VS& vs, ::Qor::Name const& n) { return vs.multicastAddrRangeDel(n); }
    static auto& dirty(SaFlowOutBase& fo) noexcept { return static_cast<FlowOut&>(fo).qorIsMulticastAddrRangeDirty(); }
    // The name is marked as dirty in the flow out given, not in the adapter. With two connections,
    // a change has to be marked in each of their flow outs.
    static void dirtyIs(SaFlowOutBase& fo, ::Qor::Name const& n) {
        static_cast<FlowOut&>(fo).qorIsMulticastAddrRangeDirtyIs(n, true);
    }
    static bool dirtyDel(SaFlowOutBase& fo, ::Qor::Name const& n) {
        return static_cast<FlowOut&>(fo).qorIsMulticastAddrRangeDirtyDel(n);
    }
    static void sing(SaBase& sa, ::Qor::Name const& n, MulticastAddrRange const* m) {
        static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleMulticastAddrRangeSerializeSing(n, ::Qor::Ptr<MulticastAddrRange>(const_cast<MulticastAddrRange*>(m)));
    }
    static bool coll(SaBase& sa) { return static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleMulticastAddrRangeSerializeColl(); }
    static void reactor(VS::QorNboAttrLogSa& sa, ::Qor::Name const& n) { sa.onMulticastAddrRange(n); }
    // The function is static and takes the adapter as its first argument, so the templates can use
    // it without an object of the traits type.
    static ::Qor::Ptr<MemberSa> adapterIs(VS::QorNboAttrLogSa& sa, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet b,
                                          ::Qor::Ptr<MulticastAddrRange> const& m, unsigned int n,
                                          ::Qor::Ptr<::Qor::NboAttrLog::Out> const& o, ::Qor::PtrInterface* p) {
        return sa.multicastAddrRangeNboAttrLogAdapterIs(b, m, n, o, p);
    }
    static ::Qor::Ptr<MemberSa> adapterDel(VS::QorNboAttrLogSa& sa, ::Qor::Ptr<MulticastAddrRange> const& m) {
        return sa.multicastAddrRangeNboAttrLogAdapterDel(m);
    }
};
}  // namespace detail
// { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
void VS::QorNboAttrLogSa::onMulticastAddrRange(::Qor::Name name) {
    ::RuzizuVE::detail::qorVsReactor<::RuzizuVE::detail::SaKeyed<VS, 259>>(*this, name);
}
// A pointer to the member comes with the name, as the writer needs the entity and not just its
// key. The key of a string set comes with a value and a deleted mark instead.
void VS::QorNboAttrLogSa::qorHandleMulticastAddrRangeSerializeSing(::Qor::Name name, ::Qor::Ptr<MulticastAddrRange> const& member) {
    ::RuzizuVE::detail::qorVsWriter<::RuzizuVE::detail::SaKeyed<VS, 259>>(*this, name, member);
}
// The pass uses qorKeyedStage, the same helper as for the string sets. It learns from the constant
// members in the traits that the entries are entities.
bool VS::QorNboAttrLogSa::qorHandleMulticastAddrRangeSerializeColl() {
    return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<VS, 259>>(*this);
}
::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa> VS::QorNboAttrLogSa::multicastAddrRangeNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<MulticastAddrRange> const& member, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const&, ::Qor::PtrInterface* parent) {
    // The traits argument decides which kind of member adapter is handled, so the result comes
    // back with its full type and needs no cast.
    return ::RuzizuVE::detail::qorVsAdapterIs<::RuzizuVE::detail::SaKeyed<VS, 259>>(*this, bits, member, n, parent);
}
::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa> VS::QorNboAttrLogSa::multicastAddrRangeNboAttrLogAdapterDel(::Qor::Ptr<MulticastAddrRange> const& member) {
    return ::RuzizuVE::detail::qorVsAdapterDel<::RuzizuVE::detail::SaKeyed<VS, 259>>(*this, member);
}
::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa> VS::QorNboAttrLogSa::multicastAddrRangeNboAttrLogAdapter(::Qor::Ptr<MulticastAddrRange const> const&) const {
    return nullptr;
}
::Qor::Ptr<MulticastAddrRange::QorNboAttrLogSa> VS::QorNboAttrLogSa::multicastAddrRangeNboAttrLogAdapter(::Qor::Ptr<MulticastAddrRange const> const&) {
    return nullptr;
}
// { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
namespace detail {
// The member type NetworkScope has a set of its own, under 387. That set is written by the
// member's adapter; this level deals with which scopes exist and not with what they hold.
template <>
struct SaKeyed<VS, 260> {
    using Owner = VS;
    using Member = NetworkScope;
    using MemberSa = NetworkScope::QorNboAttrLogSa;
    using Key = ::Qor::Name;
    using Map = ::Qor::HashMap<NetworkScope, ::Qor::Name, NetworkScope>;
    using FlowOut = VS::QorNboAttrLogSa::FlowOut;
    static constexpr bool members = true;
    // Within this owner 260 is unique. That VsDataModel uses 260 for desc does no harm, as the
    // owner type is part of the key that selects the traits.
    static constexpr ::Qor::AttributeId aid = 260;
    static constexpr char const* attrName = "networkScope";
    static Map const& set(VS const& vs) noexcept { return vs.networkScopeMap(); }
    static ::Qor::Ptr<NetworkScope> find(VS const& vs, ::Qor::Name const& n) { return vs.networkScope(n); }
    // The call goes to the owner's networkScopeIs, so that a scope read from the stream is made by
    // the same method as one made by local code, and is known to the collection from the start.
    static ::Qor::Ptr<NetworkScope> create(VS& vs, ::Qor::Name const& n, ::RuzizuVE::VsDataType t) { return vs.networkScopeIs(n, t); }
    static ::Qor::Ptr<NetworkScope> del(VS& vs, ::Qor::Name const& n) { return vs.networkScopeDel(n); }
    static auto& dirty(SaFlowOutBase& fo) noexcept { return static_cast<FlowOut&>(fo).qorIsNetworkScopeDirty(); }
    static void dirtyIs(SaFlowOutBase& fo, ::Qor::Name const& n) {
        static_cast<FlowOut&>(fo).qorIsNetworkScopeDirtyIs(n, true);
    }
    // A name is taken off the list of changes here, and the flow out's answer goes back to the
    // caller. The member and the collection stay as they are.
    static bool dirtyDel(SaFlowOutBase& fo, ::Qor::Name const& n) {
        return static_cast<FlowOut&>(fo).qorIsNetworkScopeDirtyDel(n);
    }
    static void sing(SaBase& sa, ::Qor::Name const& n, NetworkScope const* m) {
        static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleNetworkScopeSerializeSing(n, ::Qor::Ptr<NetworkScope>(const_cast<NetworkScope*>(m)));
    }
    static bool coll(SaBase& sa) { return static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleNetworkScopeSerializeColl(); }
    static void reactor(VS::QorNboAttrLogSa& sa, ::Qor::Name const& n) { sa.onNetworkScope(n); }
    static ::Qor::Ptr<MemberSa> adapterIs(VS::QorNboAttrLogSa& sa, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet b,
                                          ::Qor::Ptr<NetworkScope> const& m, unsigned int n,
                                          ::Qor::Ptr<::Qor::NboAttrLog::Out> const& o, ::Qor::PtrInterface* p) {
        return sa.networkScopeNboAttrLogAdapterIs(b, m, n, o, p);
    }
    static ::Qor::Ptr<MemberSa> adapterDel(VS::QorNboAttrLogSa& sa, ::Qor::Ptr<NetworkScope> const& m) {
        return sa.networkScopeNboAttrLogAdapterDel(m);
    }
};
}  // namespace detail
// { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
void VS::QorNboAttrLogSa::onNetworkScope(::Qor::Name name) {
    ::RuzizuVE::detail::qorVsReactor<::RuzizuVE::detail::SaKeyed<VS, 260>>(*this, name);
}
// The name is taken by value and stays good while the writer runs, even if the entry it came from
// is removed.
void VS::QorNboAttrLogSa::qorHandleNetworkScopeSerializeSing(::Qor::Name name, ::Qor::Ptr<NetworkScope> const& member) {
    ::RuzizuVE::detail::qorVsWriter<::RuzizuVE::detail::SaKeyed<VS, 260>>(*this, name, member);
}
bool VS::QorNboAttrLogSa::qorHandleNetworkScopeSerializeColl() {
    return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<VS, 260>>(*this);
}
::Qor::Ptr<NetworkScope::QorNboAttrLogSa> VS::QorNboAttrLogSa::networkScopeNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<NetworkScope> const& member, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const&, ::Qor::PtrInterface* parent) {
    // The parent is the channel entry that the caller supplies. It is passed through as it is,
    // together with the bits and n.
    return ::RuzizuVE::detail::qorVsAdapterIs<::RuzizuVE::detail::SaKeyed<VS, 260>>(*this, bits, member, n, parent);
}
::Qor::Ptr<NetworkScope::QorNboAttrLogSa> VS::QorNboAttrLogSa::networkScopeNboAttrLogAdapterDel(::Qor::Ptr<NetworkScope> const& member) {
    return ::RuzizuVE::detail::qorVsAdapterDel<::RuzizuVE::detail::SaKeyed<VS, 260>>(*this, member);
}
::Qor::Ptr<NetworkScope::QorNboAttrLogSa> VS::QorNboAttrLogSa::networkScopeNboAttrLogAdapter(::Qor::Ptr<NetworkScope const> const&) const {
    return nullptr;
}
::Qor::Ptr<NetworkScope::QorNboAttrLogSa> VS::QorNboAttrLogSa::networkScopeNboAttrLogAdapter(::Qor::Ptr<NetworkScope const> const&) {
    return nullptr;
}
// { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
namespace detail {
// The elements are VniRange entities, each with a begin and an end. Both values are sent by the
// member's adapter and do not appear in these traits.
template <>
struct SaKeyed<VS, 261> {
    using Owner = VS;
    using Member = VniRange;
    using MemberSa = VniRange::QorNboAttrLogSa;
    using Key = ::Qor::Name;
    using Map = ::Qor::HashMap<VniRange, ::Qor::Name, VniRange>;
    using FlowOut = VS::QorNboAttrLogSa::FlowOut;
    static constexpr bool members = true;
    static constexpr ::Qor::AttributeId aid = 261;
    static constexpr char const* attrName = "vniRange";
    static Map const& set(VS const& vs) noexcept { return vs.vniRangeMap(); }
    static ::Qor::Ptr<VniRange> find(VS const& vs, ::Qor::Name const& n) { return vs.vniRange(n); }
    static ::Qor::Ptr<VniRange> create(VS& vs, ::Qor::Name const& n, ::RuzizuVE::VsDataType t) { return vs.vniRangeIs(n, t); }
    static ::Qor::Ptr<VniRange> del(VS& vs, ::Qor::Name const& n) { return vs.vniRangeDel(n); }
    // The reference leads straight into the flow out. It must not be kept beyond the flow out's
    // life.
    static auto& dirty(SaFlowOutBase& fo) noexcept { return static_cast<FlowOut&>(fo).qorIsVniRangeDirty(); }
    static void dirtyIs(SaFlowOutBase& fo, ::Qor::Name const& n) {
        static_cast<FlowOut&>(fo).qorIsVniRangeDirtyIs(n, true);
    }
    static bool dirtyDel(SaFlowOutBase& fo, ::Qor::Name const& n) {
        return static_cast<FlowOut&>(fo).qorIsVniRangeDirtyDel(n);
    }
    static void sing(SaBase& sa, ::Qor::Name const& n, VniRange const* m) {
        // The name travels next to the pointer, so the writer has the key at hand without asking
        // the member for it.
        static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleVniRangeSerializeSing(n, ::Qor::Ptr<VniRange>(const_cast<VniRange*>(m)));
    }
    // The chain for a whole pass is short: qorSaStage_VS calls coll with id 261, coll calls the
    // adapter's Coll method, and that calls qorKeyedStage.
    static bool coll(SaBase& sa) { return static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleVniRangeSerializeColl(); }
    static void reactor(VS::QorNboAttrLogSa& sa, ::Qor::Name const& n) { sa.onVniRange(n); }
    static ::Qor::Ptr<MemberSa> adapterIs(VS::QorNboAttrLogSa& sa, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet b,
                                          ::Qor::Ptr<VniRange> const& m, unsigned int n,
                                          ::Qor::Ptr<::Qor::NboAttrLog::Out> const& o, ::Qor::PtrInterface* p) {
        return sa.vniRangeNboAttrLogAdapterIs(b, m, n, o, p);
    }
    static ::Qor::Ptr<MemberSa> adapterDel(VS::QorNboAttrLogSa& sa, ::Qor::Ptr<VniRange> const& m) {
        return sa.vniRangeNboAttrLogAdapterDel(m);
    }
};
}  // namespace detail
// { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
void VS::QorNboAttrLogSa::onVniRange(::Qor::Name name) {
    ::RuzizuVE::detail::qorVsReactor<::RuzizuVE::detail::SaKeyed<VS, 261>>(*this, name);
}
void VS::QorNboAttrLogSa::qorHandleVniRangeSerializeSing(::Qor::Name name, ::Qor::Ptr<VniRange> const& member) {
    ::RuzizuVE::detail::qorVsWriter<::RuzizuVE::detail::SaKeyed<VS, 261>>(*this, name, member);
}
// The bool is handed back to the stage switch and from there to the flush, so a pass that could
// not finish can be taken up again.
bool VS::QorNboAttrLogSa::qorHandleVniRangeSerializeColl() {
    return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<VS, 261>>(*this);
}
::Qor::Ptr<VniRange::QorNboAttrLogSa> VS::QorNboAttrLogSa::vniRangeNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<VniRange> const& member, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const&, ::Qor::PtrInterface* parent) {
    return ::RuzizuVE::detail::qorVsAdapterIs<::RuzizuVE::detail::SaKeyed<VS, 261>>(*this, bits, member, n, parent);
}
::Qor::Ptr<VniRange::QorNboAttrLogSa> VS::QorNboAttrLogSa::vniRangeNboAttrLogAdapterDel(::Qor::Ptr<VniRange> const& member) {
    // The call affects the adapter of one range on this adapter's behalf. Other ranges, and the
    // range entity itself, are not changed by this method.
    return ::RuzizuVE::detail::qorVsAdapterDel<::RuzizuVE::detail::SaKeyed<VS, 261>>(*this, member);
}
::Qor::Ptr<VniRange::QorNboAttrLogSa> VS::QorNboAttrLogSa::vniRangeNboAttrLogAdapter(::Qor::Ptr<VniRange const> const&) const {
    return nullptr;
}
::Qor::Ptr<VniRange::QorNboAttrLogSa> VS::QorNboAttrLogSa::vniRangeNboAttrLogAdapter(::Qor::Ptr<VniRange const> const&) {
    return nullptr;
}
// { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
namespace detail {
// The fifth set of traits completes the collections 258 to 262. A sixth would need the same list
// of functions, since the templates call them by these names.
template <>
struct SaKeyed<VS, 262> {
    using Owner = VS;
    using Member = VxlanSegment;
    using MemberSa = VxlanSegment::QorNboAttrLogSa;
    using Key = ::Qor::Name;
    using Map = ::Qor::HashMap<VxlanSegment, ::Qor::Name, VxlanSegment>;
    using FlowOut = VS::QorNboAttrLogSa::FlowOut;
    static constexpr bool members = true;
    static constexpr ::Qor::AttributeId aid = 262;
    static constexpr char const* attrName = "vxlanSegment";
    static Map const& set(VS const& vs) noexcept { return vs.vxlanSegmentMap(); }
    // Finding by name goes through the owner, as creating and deleting do. The remount uses it to
    // turn an entry of the map into a counted pointer.
    static ::Qor::Ptr<VxlanSegment> find(VS const& vs, ::Qor::Name const& n) { return vs.vxlanSegment(n); }
    static ::Qor::Ptr<VxlanSegment> create(VS& vs, ::Qor::Name const& n, ::RuzizuVE::VsDataType t) { return vs.vxlanSegmentIs(n, t); }
    static ::Qor::Ptr<VxlanSegment> del(VS& vs, ::Qor::Name const& n) { return vs.vxlanSegmentDel(n); }
    static auto& dirty(SaFlowOutBase& fo) noexcept { return static_cast<FlowOut&>(fo).qorIsVxlanSegmentDirty(); }
    // The true is fixed, as in the other traits: the function marks, and dirtyDel clears.
    static void dirtyIs(SaFlowOutBase& fo, ::Qor::Name const& n) {
        static_cast<FlowOut&>(fo).qorIsVxlanSegmentDirtyIs(n, true);
    }
    static bool dirtyDel(SaFlowOutBase& fo, ::Qor::Name const& n) {
        return static_cast<FlowOut&>(fo).qorIsVxlanSegmentDirtyDel(n);
    }
    static void sing(SaBase& sa, ::Qor::Name const& n, VxlanSegment const* m) {
        static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleVxlanSegmentSerializeSing(n, ::Qor::Ptr<VxlanSegment>(const_cast<VxlanSegment*>(m)));
    }
    static bool coll(SaBase& sa) { return static_cast<VS::QorNboAttrLogSa&>(sa).qorHandleVxlanSegmentSerializeColl(); }
    static void reactor(VS::QorNboAttrLogSa& sa, ::Qor::Name const& n) { sa.onVxlanSegment(n); }
    // The result type MemberSa is the segment's own adapter class, with its set of port groups,
    // and not the common Entity adapter.
    static ::Qor::Ptr<MemberSa> adapterIs(VS::QorNboAttrLogSa& sa, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet b,
                                          ::Qor::Ptr<VxlanSegment> const& m, unsigned int n,
                                          ::Qor::Ptr<::Qor::NboAttrLog::Out> const& o, ::Qor::PtrInterface* p) {
        return sa.vxlanSegmentNboAttrLogAdapterIs(b, m, n, o, p);
    }
    static ::Qor::Ptr<MemberSa> adapterDel(VS::QorNboAttrLogSa& sa, ::Qor::Ptr<VxlanSegment> const& m) {
        return sa.vxlanSegmentNboAttrLogAdapterDel(m);
    }
};
}  // namespace detail
// { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
void VS::QorNboAttrLogSa::onVxlanSegment(::Qor::Name name) {
    ::RuzizuVE::detail::qorVsReactor<::RuzizuVE::detail::SaKeyed<VS, 262>>(*this, name);
}
// What is written here concerns the segment as a member of the collection. Its vni, mode and
// address follow through its own adapter and the stages 386 to 390 there.
void VS::QorNboAttrLogSa::qorHandleVxlanSegmentSerializeSing(::Qor::Name name, ::Qor::Ptr<VxlanSegment> const& member) {
    ::RuzizuVE::detail::qorVsWriter<::RuzizuVE::detail::SaKeyed<VS, 262>>(*this, name, member);
}
bool VS::QorNboAttrLogSa::qorHandleVxlanSegmentSerializeColl() {
    return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<VS, 262>>(*this);
}
::Qor::Ptr<VxlanSegment::QorNboAttrLogSa> VS::QorNboAttrLogSa::vxlanSegmentNboAttrLogAdapterIs(Qor_BitSet bits, ::Qor::Ptr<VxlanSegment> const& member, unsigned int n,
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const&, ::Qor::PtrInterface* parent) {
    return ::RuzizuVE::detail::qorVsAdapterIs<::RuzizuVE::detail::SaKeyed<VS, 262>>(*this, bits, member, n, parent);
}
::Qor::Ptr<VxlanSegment::QorNboAttrLogSa> VS::QorNboAttrLogSa::vxlanSegmentNboAttrLogAdapterDel(::Qor::Ptr<VxlanSegment> const& member) {
    // As with the other collections, the member is given as a counted pointer, which keeps it
    // alive while its adapter is taken away.
    return ::RuzizuVE::detail::qorVsAdapterDel<::RuzizuVE::detail::SaKeyed<VS, 262>>(*this, member);
}
::Qor::Ptr<VxlanSegment::QorNboAttrLogSa> VS::QorNboAttrLogSa::vxlanSegmentNboAttrLogAdapter(::Qor::Ptr<VxlanSegment const> const&) const {
    return nullptr;
}
::Qor::Ptr<VxlanSegment::QorNboAttrLogSa> VS::QorNboAttrLogSa::vxlanSegmentNboAttrLogAdapter(::Qor::Ptr<VxlanSegment const> const&) {
    return nullptr;
}
namespace {
// One stage of the flush: a scalar through its reactor, a text through its
// writer, a keyed collection through its pass.
bool qorSaStage_VS(VS::QorNboAttrLogSa& sa, ::Qor::AttributeId id) {
    // Apart from isNondestructing, each case leads to the coll function of its traits. The adapter
    // has no stored value, so qorStage does not appear in this switch.
    switch (id) {
        case ::RuzizuVE::detail::qorIsNondestructingAid: sa.onIsNondestructing(); return true;
        // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
        case 258:
            return ::RuzizuVE::detail::SaKeyed<VS, 258>::coll(sa);
        // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
        case 259:
            return ::RuzizuVE::detail::SaKeyed<VS, 259>::coll(sa);
        // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
        case 260:
            return ::RuzizuVE::detail::SaKeyed<VS, 260>::coll(sa);
        // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
        case 261:
            return ::RuzizuVE::detail::SaKeyed<VS, 261>::coll(sa);
        // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
        case 262:
            // Segments have the highest id of the five. They refer to a network scope by its name
            // in a string, so that this reference does not need the scope's adapter to be found
            // here.
            return ::RuzizuVE::detail::SaKeyed<VS, 262>::coll(sa);
        default: return true;
    }
}
}  // namespace
::Qor::AttributeId VS::QorNboAttrLogSa::handleAttrFlowOut(::Qor::AttributeId aid) {
    // The base beneath is StreamAdapter, as for the other roots. The member adapters have their
    // own flushes and are not run from this method.
    return ::RuzizuVE::detail::qorSaFlush<VS>(
        *this, aid, [this](::Qor::AttributeId id) { return qorSaStage_VS(*this, id); },
        [this](::Qor::AttributeId a) { return ::Qor::StreamAdapter::handleAttrFlowOut(a); });
}
void VS::QorNboAttrLogSa::freeResyncState(::Qor::Ptr<::Qor::NboAttrLog::FlowOut> const& fo) {
    if (!fo || fo->attrId() == 0) return;
    // No text is stored at this level, so what qorSaFreeTextState does not claim goes to
    // StreamAdapter.
    if (!::RuzizuVE::detail::qorSaFreeTextState<VS>(fo)) ::Qor::StreamAdapter::freeResyncState(fo);
}
// ---- end generated: adapter handlers VS ----

void VS::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid,
                                                    DeserializationOptions options,
                                                    unsigned int size,
                                                    ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    // The switch of the other types is replaced here by one call to qorVsInbound, which gets the
    // adapter and the inbound context. Its bool answer goes back to qorSaInbound in the place of
    // the switch's true or false.
    detail::qorSaInbound<VS>(*this, aid, options, size, in,
                             [this](detail::SaInbound& c) { return detail::qorVsInbound(*this, c); });
}

void VS::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type,
                                                unsigned int n) {
    // The transaction type reaches the sweep as the callback's own argument t, while the other
    // callback passes on the type, aid and n that this method was given.
    detail::qorSaTransaction<VS>(
        *this, aid, type,
        [&](AttrTransactionType t) {
            ::Qor::Ptr<VS> const vs = notifier();
            // The sweep gets the entity by reference, through *vs, so it can run only when there
            // is one. The counted pointer keeps it in place until the sweep has ended.
            if (!vs) return;
            // qorVsFor turns the id, known only at run time, into a traits type. The object k
            // serves just as a carrier of that type. It is taken by value on purpose of decltype:
            // with a reference parameter decltype(k) would be a reference type and could not be
            // used as a template argument in this way.
            detail::qorVsFor(aid, [&](auto k) { detail::qorVsSweep<decltype(k)>(*this, *vs, t); });
        },
        [&] { ::Qor::Entity::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}

void VS::QorNboAttrLogSa::qorInstantiateSerialize() {
    ::Qor::StreamAdapter::qorInstantiateSerialize();
    // After the base call each collection gets its pass through its traits. The cast to void drops
    // the answer that tells the flush whether a pass has finished, as no flush is waiting for it
    // here.
    detail::qorVsEach([this](auto k) { (void)decltype(k)::coll(*this); });
}

void VS::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    // This attribute needs no argument, so it is served before arg is tested. In the other order a
    // replay of isNondestructing with a null argument would be lost.
    if (aid == detail::qorIsNondestructingAid) {
        onIsNondestructing();
        return;
    }
    // The remaining attributes are collections, and a reactor for one of them needs the member's
    // name. Without an argument there is nothing to react to.
    if (!arg) return;
    detail::qorVsFor(aid, [&](auto k) {
        // For these collections arg points to a Name, whereas the string sets of NetworkScope and
        // VxlanSegment expect a String8. The cast does not check this. The name is copied, so the
        // reactor works on its own value.
        decltype(k)::reactor(*this, ::Qor::Name(*static_cast<::Qor::Name const*>(arg)));
    });
}

// The member adapters are looked for on the stream the adapter has after its
// own remount, and on the old stream as well, member by member in each
// collection's order, so that none of them goes on sending there (whoever
// mounted it); those it kept for members gone meanwhile go last.
void VS::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::Ptr<QorNboAttrLogSa> const hold(this);
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const old = nboAttrLogOut();
    ::Qor::Entity::QorNboAttrLogSa::doRemountSelf(out);
    ::Qor::Ptr<VS> const vs = notifier();
    // The steps before this one depend on their order. The adapter takes a reference to itself so
    // that it outlasts the remount, and the old stream is read before the base call, after which
    // nboAttrLogOut() would no longer give it. The entity is fetched last.
    detail::qorVsEach([&](auto k) {
        using K = decltype(k);
        // Without an entity there are no members to walk through, but the clean-up after the loop
        // still runs, so adapters kept for former members are let go in either case.
        if (vs)
            for (typename K::Map::IteratorConst it(K::set(*vs)); it; ++it) {
                ::Qor::Ptr<typename K::Member> const member = K::find(*vs, it->qorName());
                (void)K::adapterDel(*this, member);
                // The line above has dropped the member's adapter on the present stream; this one
                // deals with the stream that was left. Both are needed, since a member may have an
                // adapter on either of them. The counted pointer member holds the entity through
                // both steps.
                detail::qorVsUnmountFrom<K>(member, old);
            }
        // The call comes after the loop because it deals with adapters whose members are no longer
        // in the map and so could not be met there. It is made once for each collection, with that
        // collection's id.
        detail::qorVsForgetAll(*this, K::aid);
    });
}

namespace detail {
// This specialization routes a child to the right collection by the name of its attribute. The
// general template has no knowledge of these collections. A specialization must be declared before
// a use that would instantiate the general version.
template <>
void qorChildAttrLogIs<VS>(::Qor::QorType const& type, ::Qor::Ptr<::Qor::QorAttr const> const& attr,
                           ::Qor::Ptr<::Qor::PtrInterface> const& child,
                           ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::String8 const name = attr ? ::Qor::String8(attr->name()) : ::Qor::String8();
    // The flag is needed because a return inside the lambda would end just that one visit and not
    // the walk over the collections. It also records, for the test after the walk, whether a
    // collection was found.
    bool handled = false;
    qorVsEach([&](auto k) {
        // The flag is tested first, so once a collection has matched the names of the others are
        // no longer compared. For an attribute named vniRange, the traits with id 261 match and
        // the child is handled as a VniRange.
        if (!handled && name == decltype(k)::attrName) {
            handled = true;
            qorVsChildAttrLogIs<decltype(k)>(child, out);
        }
    });
    // An attribute that is none of the five goes to the general treatment with the original
    // arguments, type included. A null attr also ends up here, because a name made without one
    // equals none of the five attribute names.
    if (!handled) qorChildAttrLogIsBase(type, attr, child, out);
}
}  // namespace detail

}  // namespace RuzizuVE
