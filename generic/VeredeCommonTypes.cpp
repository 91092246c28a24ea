// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: edit the schema and run it; the rest is written by hand.
#include "RuzizuVE/generic/VeredeCommonTypes.h"

namespace RuzizuVE {

// ---- generated: interface WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
WebServiceStatus::GenericIf_::GenericIf_(::Qor::Ptr<WebServiceStatus> const& entity, bool isConst) : ::Qor::GenericIfEntity(isConst) {
    ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::construct(*this, entity);
}
// Connects the framework's activity callback to the onX methods: the helper receives the config,
// the list of own ids and a lambda that picks the handler. The lambda captures this as a raw
// pointer and takes no reference, so it must not be run after the interface is gone.
void WebServiceStatus::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Eleven ids, 258 to 268, then the 0 that ends the list. Each of the eleven needs a case below
    // and a branch in attributeOp; an id missing from one of these places would be handled on one
    // path and ignored on the other.
    static constexpr ::Qor::AttributeId own[] = {258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 0};
    ::RuzizuVE::detail::qorHandleNotification<WebServiceStatus>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // The framework's own id is matched first because it is not among the WebServiceStatus
            // ids and so has no case in the switch. The forced flag is discarded just above, so a
            // forced call is treated like any other.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // One id leads to one handler and then returns. A message that changes several
            // attributes therefore needs one call per id: 262 runs onLastSuccessfulMsg alone, and
            // the matching count and time arrive as 263 and 266.
            switch (id) {
            case 258:
                onLastStateChange();
                return;
            case 259:
                onLastMsgSent();
                return;
            case 260:
                onTimeOfLastMsg();
                return;
            case 261:
                onResponseTimeForLastMsg();
                return;
            case 262:
                onLastSuccessfulMsg();
                return;
            case 263:
                onNumSuccessfulMsg();
                return;
            case 264:
                onLastFailedMsg();
                return;
            case 265:
                onNumFailedMsg();
                return;
            case 266:
                onLastSuccessfulMsgTime();
                return;
            case 267:
                onLastFailedMsgTime();
                return;
            case 268:
                onLastErrorCode();
                return;
            // Unknown ids end here without an error, and that includes ids a derived status type
            // adds, such as 386 of SoapStatus.
            default:
                return;
            }
        });
}
// Also runs as the last part of destroying a SoapStatus or RestStatus interface, after the derived
// destructor has called destroy for its own type. The helper named here is always the
// WebServiceStatus one, whatever the full object was.
WebServiceStatus::GenericIf_::~GenericIf_() {
    ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::destroy(*this);
}
// Turns notification on or off through the helper for this type. The adapter has a method of the
// same name that goes to GenericIfAdapterOps, so the two levels are switched by separate code.
void WebServiceStatus::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::hasNotificationActiveIs(*this, b);
}
// Takes the new notifier as a general PtrInterface pointer; the helper is told by its template
// argument that a WebServiceStatus is expected.
void WebServiceStatus::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::notifierIs(*this, p);
}
// Present at both levels, interface and adapter, each passing the flag on to its own helper class.
void WebServiceStatus::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* WebServiceStatus::GenericIf_::type() const { return WebServiceStatus::_fwkType(); }
// What comes back is an untyped address. It is meaningful only together with the descriptor passed
// in, so a caller has to keep to that type when casting.
void* WebServiceStatus::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::voidPtrIs(*this, type);
}
::Qor::AttributeId WebServiceStatus::GenericIf_::attributeId(::Qor::String8 name) const {
    // Translates an attribute name into the number used by the rest of the class. By the schema
    // "numFailedMsg" belongs to 265, which is the value the attributeOp branch and the
    // notification case both test.
    return ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst WebServiceStatus::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // The id goes to the base class unchanged, whatever it is. The qualified name matters: an
    // unqualified call would be virtual and come straight back here.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst WebServiceStatus::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // Differs from the method above in that the key travels along to the base class, so that
    // iteration can start at a given place.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> WebServiceStatus::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    // The iterator carries its own attribute id, so the caller does not pass one; this holds for
    // the iterator methods that follow as well.
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> WebServiceStatus::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // The cast picks the non-const overload, which does the work for both. Calling through the
    // const this would select this method again and never return.
    return const_cast<WebServiceStatus::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
// Const although it moves the iterator: the position lives in it, which is passed by non-const
// reference, and not in this interface.
void WebServiceStatus::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> WebServiceStatus::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    // Returns a pointer to a const interface: a key may be read by the caller but not changed
    // through it.
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst WebServiceStatus::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    // Takes the iterator by const reference and returns another by value, so the caller's own
    // position is left as it was.
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
bool WebServiceStatus::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    // The test a loop makes before it asks for the object or key or steps on.
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
// Not const, unlike iterInc and iterKey, since deleting through an iterator changes the entity's
// side and not just the position.
void WebServiceStatus::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> WebServiceStatus::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    if (op.id == 258)
        return ::RuzizuVE::detail::qorPlainOp<double>(
            *this, "lastStateChange", op, index, value, [](WebServiceStatus const& e) -> double { return e.lastStateChange(); },
            [](WebServiceStatus& e, double const& v) { e.lastStateChangeIs(v); });
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    if (op.id == 259)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "lastMsgSent", op, index, value, [](WebServiceStatus const& e) -> ::Qor::String8 { return e.lastMsgSent(); },
            [](WebServiceStatus& e, ::Qor::String8 const& v) { e.lastMsgSentIs(v); });
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    if (op.id == 260)
        return ::RuzizuVE::detail::qorPlainOp<double>(
            *this, "timeOfLastMsg", op, index, value, [](WebServiceStatus const& e) -> double { return e.timeOfLastMsg(); },
            [](WebServiceStatus& e, double const& v) { e.timeOfLastMsgIs(v); });
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    if (op.id == 261)
        return ::RuzizuVE::detail::qorPlainOp<double>(
            *this, "responseTimeForLastMsg", op, index, value, [](WebServiceStatus const& e) -> double { return e.responseTimeForLastMsg(); },
            [](WebServiceStatus& e, double const& v) { e.responseTimeForLastMsgIs(v); });
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    if (op.id == 262)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "lastSuccessfulMsg", op, index, value, [](WebServiceStatus const& e) -> ::Qor::String8 { return e.lastSuccessfulMsg(); },
            [](WebServiceStatus& e, ::Qor::String8 const& v) { e.lastSuccessfulMsgIs(v); });
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    if (op.id == 263)
        return ::RuzizuVE::detail::qorPlainOp<unsigned int>(
            *this, "numSuccessfulMsg", op, index, value, [](WebServiceStatus const& e) -> unsigned int { return e.numSuccessfulMsg(); },
            [](WebServiceStatus& e, unsigned int const& v) { e.numSuccessfulMsgIs(v); });
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    if (op.id == 264)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "lastFailedMsg", op, index, value, [](WebServiceStatus const& e) -> ::Qor::String8 { return e.lastFailedMsg(); },
            [](WebServiceStatus& e, ::Qor::String8 const& v) { e.lastFailedMsgIs(v); });
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    if (op.id == 265)
        return ::RuzizuVE::detail::qorPlainOp<unsigned int>(
            *this, "numFailedMsg", op, index, value, [](WebServiceStatus const& e) -> unsigned int { return e.numFailedMsg(); },
            [](WebServiceStatus& e, unsigned int const& v) { e.numFailedMsgIs(v); });
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    if (op.id == 266)
        return ::RuzizuVE::detail::qorPlainOp<double>(
            *this, "lastSuccessfulMsgTime", op, index, value, [](WebServiceStatus const& e) -> double { return e.lastSuccessfulMsgTime(); },
            [](WebServiceStatus& e, double const& v) { e.lastSuccessfulMsgTimeIs(v); });
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    if (op.id == 267)
        return ::RuzizuVE::detail::qorPlainOp<double>(
            *this, "lastFailedMsgTime", op, index, value, [](WebServiceStatus const& e) -> double { return e.lastFailedMsgTime(); },
            [](WebServiceStatus& e, double const& v) { e.lastFailedMsgTimeIs(v); });
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    if (op.id == 268)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "lastErrorCode", op, index, value, [](WebServiceStatus const& e) -> ::Qor::String8 { return e.lastErrorCode(); },
            [](WebServiceStatus& e, ::Qor::String8 const& v) { e.lastErrorCodeIs(v); });
    // Only ids outside 258 to 268 come this far; each branch above returns. A branch gives
    // qorPlainOp a getter and a setter, and the operation decides between them. Each setter
    // touches one attribute: a write to 263 calls numSuccessfulMsgIs and leaves lastSuccessfulMsg
    // to a separate operation with id 262. As the schema marks these attributes virtual, a call
    // through the WebServiceStatus reference reaches the override of a derived entity.
    return ::RuzizuVE::detail::qorAttributeOpBase<WebServiceStatus>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> WebServiceStatus::GenericIf_::clone() {
    // Works from *this rather than from the entity alone, so the helper can see the state of the
    // interface it copies.
    return ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> WebServiceStatus::GenericIf_::clone() const {
    // Reuses the non-const version. The cast is needed for overload choice, and the caller still
    // receives only a pointer to const.
    return const_cast<WebServiceStatus::GenericIf_*>(this)->clone();
}
// Gives the entity as its concrete type. Derived interfaces override this with a narrower return
// type, which the language allows because their entities derive from WebServiceStatus.
WebServiceStatus* WebServiceStatus::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::obj(*this);
}
WebServiceStatus const* WebServiceStatus::GenericIf_::obj() const {
    // The helper sees a const interface here and the method returns a const entity, so read access
    // does not turn into write access by way of obj().
    return ::RuzizuVE::detail::GenericIfOps<WebServiceStatus>::obj(*this);
}

::Qor::Ptr<WebServiceStatus::GenericIf_::GenericIf_Adapter_> WebServiceStatus::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<WebServiceStatus> const& entity,
                                                ::Qor::Ptr<WebServiceStatus::GenericIf_> const& genericIf) {
    // Both sides are passed as counted pointers, so entity and interface stay alive for the length
    // of the call. The adapter that results keeps only a raw pointer to the interface.
    return ::RuzizuVE::detail::GenericIfAdapterOps<WebServiceStatus>::make(entity, genericIf);
}
// The order is fixed by the initializer list: qorReactor_ is valid first, and only then does
// construct get the adapter and the entity. The entity is handed to the helper and is not stored
// by this constructor. Holding the interface through a counted pointer would make it and its
// adapter keep each other alive.
WebServiceStatus::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<WebServiceStatus> const& entity, ::Qor::Ptr<WebServiceStatus::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<WebServiceStatus>::construct(*this, entity);
}
// No reference to drop, as qorReactor_ is a plain pointer; what the base classes and other members
// need is done by their own destructors.
WebServiceStatus::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Acts on the adapter, the object that receives the entity's notifications, while the interface's
// method of the same name acts on the outer object.
void WebServiceStatus::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<WebServiceStatus>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> WebServiceStatus::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // The Ptr is made for each call from the plain field. A cleared field yields a null Ptr, so
    // callers have to be ready for an adapter whose interface has gone.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* WebServiceStatus::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // For callers that need only the address. No reference protects the object, so the value must
    // not be stored past the interface's lifetime.
    return qorReactor_;
}
// Passes on the id of the attribute being notified, so the helper knows which handler the
// exception came from.
void WebServiceStatus::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<WebServiceStatus>::onNotificationException(*this, id);
}
// The end of the adapter's life is decided in the helper, in one place for all entity types, and
// not by a plain delete here.
void WebServiceStatus::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<WebServiceStatus>::onZeroReferences(*this);
}
::Qor::Ptr<WebServiceStatus::GenericIf_> WebServiceStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // The typed counterpart of qorReactor(): the caller gets the WebServiceStatus interface and
    // may modify it. The const overload below gives the same object as const.
    return ::Qor::Ptr<WebServiceStatus::GenericIf_>(qorReactor_);
}
::Qor::Ptr<WebServiceStatus::GenericIf_ const> WebServiceStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<WebServiceStatus::GenericIf_ const>(qorReactor_);
}
void WebServiceStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<WebServiceStatus::GenericIf_> const& genericIf) {
    // Assigns only on a real change of target, and compares addresses, not contents. No reference
    // is taken, so whoever sets a target must also clear it, by passing null, before that
    // interface is destroyed; otherwise the adapter would be left with a dangling pointer.
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
// Goes to the adapter helper, not to the interface's method of the same name, although both take
// the same flag.
void WebServiceStatus::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<WebServiceStatus>::qorDoZombieReactors(*this, b);
}
// Makes the compiler emit the version that starts from an object pointer. The template argument is
// what ties the untyped PtrInterface to WebServiceStatus, so each entity type needs its own line
// like this one.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<WebServiceStatus>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> WebServiceStatus::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // Static, so it needs no existing interface: it is how a new entity can be asked for when only
    // the type is known.
    return ::RuzizuVE::detail::qorListConstructor<WebServiceStatus>(args);
}
// Overload that starts from a string instead of an object; the parameter type alone tells it apart
// from the one above.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<WebServiceStatus>(::Qor::String8 const&, bool);
// Overload whose source is itself a generic interface.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<WebServiceStatus>(::Qor::GenericIf const*, bool);
// ---- end generated: interface WebServiceStatus ----

// ---- generated: interface SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
SoapStatus::GenericIf_::GenericIf_(::Qor::Ptr<SoapStatus> const& entity, bool isConst) : WebServiceStatus::GenericIf_(entity, isConst) {
    ::RuzizuVE::detail::GenericIfOps<SoapStatus>::construct(*this, entity);
}
// Cleans up in the reverse of construction. The constructor first ran the WebServiceStatus
// constructor on the same entity and then the SoapStatus helper; here the SoapStatus helper runs
// first and ~WebServiceStatus::GenericIf_ follows by itself. The destroy helper is thus applied
// twice to one object, once for each level, and each call must leave the object fit for the next.
SoapStatus::GenericIf_::~GenericIf_() {
    ::RuzizuVE::detail::GenericIfOps<SoapStatus>::destroy(*this);
}
// Replaces the inherited version so that the SoapStatus helper is used. It does not call the
// WebServiceStatus method, so anything both levels need has to happen inside the helper.
void SoapStatus::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<SoapStatus>::hasNotificationActiveIs(*this, b);
}
// Overrides the base version entirely: the new notifier is handled as a SoapStatus, and the
// WebServiceStatus method is not called as well.
void SoapStatus::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<SoapStatus>::notifierIs(*this, p);
}
// As with the other overrides, one helper call for the most derived type stands in for the
// inherited one.
void SoapStatus::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<SoapStatus>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* SoapStatus::GenericIf_::type() const { return SoapStatus::_fwkType(); }
// Overridden so that a request is matched from SoapStatus and not from its base. The address
// returned has to be cast to the type that was asked for.
void* SoapStatus::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::GenericIfOps<SoapStatus>::voidPtrIs(*this, type);
}
::Qor::AttributeId SoapStatus::GenericIf_::attributeId(::Qor::String8 name) const {
    // Looks names up as SoapStatus, which matters for "soapMsgDisplay": its id, 386, is declared
    // for this type and not for WebServiceStatus.
    return ::RuzizuVE::detail::GenericIfOps<SoapStatus>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst SoapStatus::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // Calls GenericIfEntity directly and passes over the WebServiceStatus override in between. The
    // outcome is the same, since that override ends in this very call; if it ever gains iteration
    // of its own, this line would not pick it up.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst SoapStatus::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // Skips the intermediate class in the same way; id and key reach the base class untouched.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> SoapStatus::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    // The attribute concerned is named by the iterator itself, so it must be one obtained from
    // this interface's own iteration methods.
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> SoapStatus::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Forwards to the overload above with const removed. Without the cast this would be a call to
    // itself.
    return const_cast<SoapStatus::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
void SoapStatus::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> SoapStatus::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    // Key and object are separate requests on the same iterator position; neither moves it.
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst SoapStatus::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    // Copying is asked of the base class because the iterator, not this interface, holds the
    // position.
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
bool SoapStatus::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    // Has to be true before the other iterator methods are used on the same position.
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
void SoapStatus::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> SoapStatus::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "function", id = 386, name = "soapMsgDisplay", result = "::Qor::String", flags = "0x410u", arg = "soapMsg", argType = "RuzizuVE::SoapMsgType" }
    if (op.id == 386) return ::RuzizuVE::detail::qorCallOp(*this, "soapMsgDisplay", "soapMsg", op, index, &SoapStatus::soapMsgDisplay);
    // Handles everything but 386, so the inherited stored attributes arrive here too: an operation
    // on id 263 matches no test in this method and goes to the helper with SoapStatus as its type.
    // Id 386 is a function, not a stored value. Its branch passes index but not value to
    // qorCallOp, so the soapMsg argument has to come through index, and the member pointer names
    // the function to run.
    return ::RuzizuVE::detail::qorAttributeOpBase<SoapStatus>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> SoapStatus::GenericIf_::clone() {
    // Overridden so that the copy is made as a SoapStatus interface; the inherited version would
    // use the WebServiceStatus helper and lose the derived type.
    return ::RuzizuVE::detail::GenericIfOps<SoapStatus>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> SoapStatus::GenericIf_::clone() const {
    // Casts to SoapStatus::GenericIf_, not to the base interface, and lets the non-const overload
    // do the copying.
    return const_cast<SoapStatus::GenericIf_*>(this)->clone();
}
// Narrows the return type of the inherited method. A caller with a SoapStatus interface gets the
// entity without a cast, while one that holds the base interface still calls this version and sees
// a WebServiceStatus pointer.
SoapStatus* SoapStatus::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<SoapStatus>::obj(*this);
}
SoapStatus const* SoapStatus::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<SoapStatus>::obj(*this);
}

::Qor::Ptr<SoapStatus::GenericIf_::GenericIf_Adapter_> SoapStatus::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<SoapStatus> const& entity,
                                                ::Qor::Ptr<SoapStatus::GenericIf_> const& genericIf) {
    // Makes the adapter for the derived type. Its arguments are typed as SoapStatus, so a plain
    // WebServiceStatus interface is rejected by the compiler.
    return ::RuzizuVE::detail::GenericIfAdapterOps<SoapStatus>::make(entity, genericIf);
}
// This adapter class has a qorReactor_ of its own, typed as the SoapStatus interface, and fills it
// before the helper connects the adapter to the entity. If the order were reversed, an early
// notification would meet a pointer that is not yet set.
SoapStatus::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<SoapStatus> const& entity, ::Qor::Ptr<SoapStatus::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<SoapStatus>::construct(*this, entity);
}
// Leaves the interface alone: it is the owner in this pair, and the adapter has no share in its
// count.
SoapStatus::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void SoapStatus::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<SoapStatus>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> SoapStatus::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Widens the typed pointer to a PtrInterface and takes a reference for the caller alone.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* SoapStatus::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // Same address as qorReactor() without the reference, so it is fit for comparison or brief use
    // only.
    return qorReactor_;
}
// The id lets the helper say which attribute's handler failed; this method adds no handling of its
// own.
void SoapStatus::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<SoapStatus>::onNotificationException(*this, id);
}
// Called when the last counted pointer to the adapter goes, and leaves the rest to the shared
// helper.
void SoapStatus::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<SoapStatus>::onZeroReferences(*this);
}
::Qor::Ptr<SoapStatus::GenericIf_> SoapStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Keeps the full SoapStatus type, which qorReactor() gives up by returning a PtrInterface.
    return ::Qor::Ptr<SoapStatus::GenericIf_>(qorReactor_);
}
::Qor::Ptr<SoapStatus::GenericIf_ const> SoapStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<SoapStatus::GenericIf_ const>(qorReactor_);
}
void SoapStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<SoapStatus::GenericIf_> const& genericIf) {
    // The test and the assignment work on the plain address. A Ptr passed as a temporary does not
    // keep the target alive afterwards: the caller must hold the interface for as long as the
    // adapter may use it.
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
void SoapStatus::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<SoapStatus>::qorDoZombieReactors(*this, b);
}
// Instantiated for SoapStatus separately, although a version for its base exists: templates do not
// follow inheritance, so the WebServiceStatus instance would not serve here.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<SoapStatus>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> SoapStatus::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // Builds a SoapStatus, not the base type, because the template argument says so.
    return ::RuzizuVE::detail::qorListConstructor<SoapStatus>(args);
}
// The string-based version for this type; like its neighbours it has to be instantiated where the
// template's definition can be seen.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<SoapStatus>(::Qor::String8 const&, bool);
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<SoapStatus>(::Qor::GenericIf const*, bool);
// ---- end generated: interface SoapStatus ----

// ---- generated: interface RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
RestStatus::GenericIf_::GenericIf_(::Qor::Ptr<RestStatus> const& entity, bool isConst) : WebServiceStatus::GenericIf_(entity, isConst) {
    ::RuzizuVE::detail::GenericIfOps<RestStatus>::construct(*this, entity);
}
// The RestStatus helper runs while the object still has its full type; the WebServiceStatus
// destructor then runs its own helper on what remains.
RestStatus::GenericIf_::~GenericIf_() {
    ::RuzizuVE::detail::GenericIfOps<RestStatus>::destroy(*this);
}
// Although RestStatus adds no attribute branches of its own, the interface still uses its own
// helper instance, so that the type it deals with is RestStatus throughout.
void RestStatus::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<RestStatus>::hasNotificationActiveIs(*this, b);
}
// The template argument, not the static type of p, tells the helper which entity type to expect.
void RestStatus::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<RestStatus>::notifierIs(*this, p);
}
void RestStatus::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<RestStatus>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* RestStatus::GenericIf_::type() const { return RestStatus::_fwkType(); }
// The answer is worked out for RestStatus; the caller must cast the result to the requested type.
void* RestStatus::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::GenericIfOps<RestStatus>::voidPtrIs(*this, type);
}
::Qor::AttributeId RestStatus::GenericIf_::attributeId(::Qor::String8 name) const {
    // Names of the inherited attributes are looked up here as well, starting from the RestStatus
    // type. Their ids stay those of WebServiceStatus, such as 268 for "lastErrorCode".
    return ::RuzizuVE::detail::GenericIfOps<RestStatus>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst RestStatus::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // Goes past WebServiceStatus::GenericIf_ to the entity base class. Since the override passed
    // over does nothing else, both types iterate alike.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst RestStatus::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // A start key is only handed on here; finding the place it stands for is up to the base class.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> RestStatus::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> RestStatus::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // The removed const is needed for overload choice alone, and the returned pointer is const
    // again.
    return const_cast<RestStatus::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
// Steps the caller's iterator in place. To keep the old position, clone the iterator first.
void RestStatus::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> RestStatus::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst RestStatus::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
bool RestStatus::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    // Asks about the position only, so it can be repeated without advancing the iterator.
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
void RestStatus::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> RestStatus::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // There is no op.id test because RestStatus defines no attributes of its own. An operation on
    // id 261, say, is answered by the helper for RestStatus, just as SoapStatus treats its
    // inherited ids. The const check before it still applies to every operation.
    return ::RuzizuVE::detail::qorAttributeOpBase<RestStatus>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> RestStatus::GenericIf_::clone() {
    // Needed in spite of the lack of own attributes: without this override a copy of a RestStatus
    // interface would be made through the WebServiceStatus helper.
    return ::RuzizuVE::detail::GenericIfOps<RestStatus>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> RestStatus::GenericIf_::clone() const {
    return const_cast<RestStatus::GenericIf_*>(this)->clone();
}
// Returns the narrower RestStatus pointer, as obj() of SoapStatus does for its type.
RestStatus* RestStatus::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<RestStatus>::obj(*this);
}
RestStatus const* RestStatus::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<RestStatus>::obj(*this);
}

::Qor::Ptr<RestStatus::GenericIf_::GenericIf_Adapter_> RestStatus::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<RestStatus> const& entity,
                                                ::Qor::Ptr<RestStatus::GenericIf_> const& genericIf) {
    // RestStatus and SoapStatus adapters come from different instances of the helper and are
    // unrelated types, even though the entities share a base.
    return ::RuzizuVE::detail::GenericIfAdapterOps<RestStatus>::make(entity, genericIf);
}
// The target is stored first and the entity is connected second. The adapter stays dependent on
// the interface, which must clear or outlive the pointer kept here.
RestStatus::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<RestStatus> const& entity, ::Qor::Ptr<RestStatus::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<RestStatus>::construct(*this, entity);
}
RestStatus::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void RestStatus::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<RestStatus>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> RestStatus::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // A fresh counted pointer for each call; null if the adapter has been cut off from its
    // interface.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* RestStatus::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    return qorReactor_;
}
void RestStatus::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<RestStatus>::onNotificationException(*this, id);
}
// Disposal is left to the helper, so the adapter must not be used again after this call returns.
void RestStatus::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<RestStatus>::onZeroReferences(*this);
}
::Qor::Ptr<RestStatus::GenericIf_> RestStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Typed access to the target for code that has to change it; the const overload serves
    // readers.
    return ::Qor::Ptr<RestStatus::GenericIf_>(qorReactor_);
}
::Qor::Ptr<RestStatus::GenericIf_ const> RestStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<RestStatus::GenericIf_ const>(qorReactor_);
}
void RestStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<RestStatus::GenericIf_> const& genericIf) {
    // Setting the same target twice is harmless, as the second call assigns nothing. Passing null
    // detaches the adapter from the interface but leaves the adapter itself alive.
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
void RestStatus::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<RestStatus>::qorDoZombieReactors(*this, b);
}
// Gives RestStatus its own conversion from object to generic interface; the bool parameter travels
// with the object pointer.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<RestStatus>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> RestStatus::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // The type built follows from the template argument, so args need not name it.
    return ::RuzizuVE::detail::qorListConstructor<RestStatus>(args);
}
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<RestStatus>(::Qor::String8 const&, bool);
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<RestStatus>(::Qor::GenericIf const*, bool);
// ---- end generated: interface RestStatus ----

// ---- generated: interface SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
SessionStatus::GenericIf_::GenericIf_(::Qor::Ptr<SessionStatus> const& entity, bool isConst) : ::Qor::GenericIfEntity(isConst) {
    ::RuzizuVE::detail::GenericIfOps<SessionStatus>::construct(*this, entity);
}
// Same arrangement as for WebServiceStatus, but SessionStatus derives its interface straight from
// GenericIfEntity, so it needs a handler and a list of its own.
void SessionStatus::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Ids are counted per type: 258 means sessionState here but lastStateChange in
    // WebServiceStatus. An id must therefore never be carried from one type's interface to
    // another's.
    static constexpr ::Qor::AttributeId own[] = {258, 259, 0};
    ::RuzizuVE::detail::qorHandleNotification<SessionStatus>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // Taken out before the numbered cases, as the id comes from the Entity class and is
            // absent from the list above.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // State and time are reported separately: 258 runs onSessionState only, and the time
            // of the change follows as its own notification with id 259.
            switch (id) {
            case 258:
                onSessionState();
                return;
            case 259:
                onLastStateChangeTime();
                return;
            // Ids beyond 259 are ignored here, even those that are valid for other types, such as
            // 260.
            default:
                return;
            }
        });
}
// Runs with qorAdapter_ and the base part still intact. There is no further interface level, so
// destroy is called once, unlike for the types derived from WebServiceStatus.
SessionStatus::GenericIf_::~GenericIf_() {
    ::RuzizuVE::detail::GenericIfOps<SessionStatus>::destroy(*this);
}
// Controls the interface side; the adapter's version further down controls the receiver of the
// entity's notifications.
void SessionStatus::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<SessionStatus>::hasNotificationActiveIs(*this, b);
}
// The new source of notifications may be of any framework type as far as the signature goes, so
// the helper has to sort out whether it is a SessionStatus.
void SessionStatus::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<SessionStatus>::notifierIs(*this, p);
}
void SessionStatus::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<SessionStatus>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* SessionStatus::GenericIf_::type() const { return SessionStatus::_fwkType(); }
// Only the descriptor passed in says what the returned address points to.
void* SessionStatus::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::GenericIfOps<SessionStatus>::voidPtrIs(*this, type);
}
::Qor::AttributeId SessionStatus::GenericIf_::attributeId(::Qor::String8 name) const {
    // Gives the number to use with this type's attributeOp: by the schema 258 for "sessionState"
    // and 259 for "lastStateChangeTime".
    return ::RuzizuVE::detail::GenericIfOps<SessionStatus>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst SessionStatus::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // Both own attributes hold one value each, so iteration is passed to the base class whole.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst SessionStatus::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // The key is a generic interface, so keys of different kinds can share this one signature.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> SessionStatus::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> SessionStatus::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Only the cast separates this from endless recursion: it makes the compiler choose the
    // non-const overload.
    return const_cast<SessionStatus::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
void SessionStatus::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> SessionStatus::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst SessionStatus::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    // The copy is returned by value and can be advanced while the caller's iterator stays where it
    // is.
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
bool SessionStatus::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
void SessionStatus::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> SessionStatus::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
    if (op.id == 258)
        return ::RuzizuVE::detail::qorPlainOp<::RuzizuVE::SessionState>(
            *this, "sessionState", op, index, value, [](SessionStatus const& e) -> ::RuzizuVE::SessionState { return e.sessionState(); },
            [](SessionStatus& e, ::RuzizuVE::SessionState const& v) { e.sessionStateIs(v); });
    // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
    if (op.id == 259)
        return ::RuzizuVE::detail::qorPlainOp<double>(
            *this, "lastStateChangeTime", op, index, value, [](SessionStatus const& e) -> double { return e.lastStateChangeTime(); },
            [](SessionStatus& e, double const& v) { e.lastStateChangeTimeIs(v); });
    // Reached when op.id is neither 258 nor 259. Setting the state does not set the time: the
    // branch for 258 calls sessionStateIs only, and lastStateChangeTime changes through this
    // method only by an operation with id 259. The value type of 258 is the SessionState enum,
    // whose own generic interface is defined further down.
    return ::RuzizuVE::detail::qorAttributeOpBase<SessionStatus>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> SessionStatus::GenericIf_::clone() {
    return ::RuzizuVE::detail::GenericIfOps<SessionStatus>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> SessionStatus::GenericIf_::clone() const {
    // Goes through the non-const overload, so there is one place where copies of this interface
    // are made.
    return const_cast<SessionStatus::GenericIf_*>(this)->clone();
}
// Exact entity type, so callers can use the sessionState accessors without a cast.
SessionStatus* SessionStatus::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<SessionStatus>::obj(*this);
}
SessionStatus const* SessionStatus::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<SessionStatus>::obj(*this);
}

::Qor::Ptr<SessionStatus::GenericIf_::GenericIf_Adapter_> SessionStatus::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<SessionStatus> const& entity,
                                                ::Qor::Ptr<SessionStatus::GenericIf_> const& genericIf) {
    // Takes entity and interface of the same type together, so the two cannot be mixed up between
    // status types.
    return ::RuzizuVE::detail::GenericIfAdapterOps<SessionStatus>::make(entity, genericIf);
}
// Once construct has attached the adapter, onX calls may arrive, which is why qorReactor_ is
// filled in beforehand. The argument is a counted pointer, but only its address is kept.
SessionStatus::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<SessionStatus> const& entity, ::Qor::Ptr<SessionStatus::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<SessionStatus>::construct(*this, entity);
}
SessionStatus::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void SessionStatus::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<SessionStatus>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> SessionStatus::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Safe to call on a detached adapter: the result is then a null Ptr and not a stale address.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* SessionStatus::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // The returned address is borrowed; the interface may be destroyed while the caller still has
    // it.
    return qorReactor_;
}
void SessionStatus::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<SessionStatus>::onNotificationException(*this, id);
}
void SessionStatus::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<SessionStatus>::onZeroReferences(*this);
}
::Qor::Ptr<SessionStatus::GenericIf_> SessionStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    return ::Qor::Ptr<SessionStatus::GenericIf_>(qorReactor_);
}
::Qor::Ptr<SessionStatus::GenericIf_ const> SessionStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    // Adds const to the target type as well, so a const adapter does not give out a modifiable
    // interface.
    return ::Qor::Ptr<SessionStatus::GenericIf_ const>(qorReactor_);
}
void SessionStatus::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<SessionStatus::GenericIf_> const& genericIf) {
    // Replaces the address without telling the old or the new interface. The owner has to keep its
    // own pointer to the adapter in step.
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
void SessionStatus::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<SessionStatus>::qorDoZombieReactors(*this, b);
}
// One instantiation per entity type and per source; the string and interface forms for
// SessionStatus follow below.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<SessionStatus>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> SessionStatus::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // Needs no SessionStatus to exist beforehand, since the method is static.
    return ::RuzizuVE::detail::qorListConstructor<SessionStatus>(args);
}
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<SessionStatus>(::Qor::String8 const&, bool);
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<SessionStatus>(::Qor::GenericIf const*, bool);
// ---- end generated: interface SessionStatus ----

// ---- generated: enum interfaces ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// enum SoapResult
// Registered from the start: unlike an entity's, it may register again.
SoapResult_GenericIf_::SoapResult_GenericIf_(SoapResult value, bool isConst) : ::Qor::GenericIf(isConst), value_(value) {
    isRegisteredNotifieeIs(true);
}
::Qor::Ptr<SoapResult_GenericIf_> SoapResult_GenericIf_::SoapResult_GenericIf_Is(SoapResult value, bool isConst) {
    // The factory that clone() uses too, so first copies and later ones are made in the same way.
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapResult, SoapResult_GenericIf_>::make(value, isConst);
}
// Calls the framework version by its full name, with no type-specific helper: an enum interface
// wraps a bare value, so there is no entity or adapter to switch along with it.
void SoapResult_GenericIf_::hasNotificationActiveIs(bool b) {
    ::Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
}
// The value is held directly in value_, so no entity has to be released.
SoapResult_GenericIf_::~SoapResult_GenericIf_() = default;
::Qor::QorType* SoapResult_GenericIf_::type() const {
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapResult, SoapResult_GenericIf_>::type();
}
void* SoapResult_GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // Passes the held value and not *this, unlike the entity interfaces, because the thing being
    // exposed is the enum itself.
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapResult, SoapResult_GenericIf_>::voidPtrIs(value_, type);
}
::Qor::AttributeId SoapResult_GenericIf_::attributeId(::Qor::String8 name) const {
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapResult, SoapResult_GenericIf_>::attributeId(*this, name);
}
::Qor::Ptr<::Qor::GenericIf> SoapResult_GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                              ::Qor::Ptr<::Qor::GenericIf const> const&,
                                              ::Qor::Ptr<::Qor::GenericIf> const&) {
    // The index and value parameters have no names and are not passed on, so whatever a caller
    // supplies there has no effect. The result depends on the held value and the operation.
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapResult, SoapResult_GenericIf_>::attributeOp(value_, op);
}
::Qor::String8 SoapResult_GenericIf_::strRep() const { return valueToStrep(value_); }
void SoapResult_GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::EnumGenericIfOps<SoapResult, SoapResult_GenericIf_>::qorDoZombieReactors(*this, b);
}
::Qor::Ptr<::Qor::GenericIf> SoapResult_GenericIf_::clone() {
    // Uses the value at the time of the call and carries over constness. An interface built with
    // one value and then changed through valIs is cloned with the later value.
    return SoapResult_GenericIf_Is(value_, isConst());
}
::Qor::Ptr<::Qor::GenericIf const> SoapResult_GenericIf_::clone() const {
    // Delegates to the overload above; the cast avoids a call to itself.
    return const_cast<SoapResult_GenericIf_*>(this)->clone();
}
// Later calls to strRep, clone and attributeOp read value_ afresh and so see the new value.
// Nothing is announced to observers by this assignment.
void SoapResult_GenericIf_::valIs(SoapResult v) { value_ = v; }
// This form reads the enum from an untyped address, so the caller must pass a pointer to a
// SoapResult; the compiler cannot check it.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<SoapResult>(void const*, bool);
// This form starts from text instead of an address.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<SoapResult>(::Qor::String8 const&, bool);

// enum SoapMsgType
// Registered from the start: unlike an entity's, it may register again.
SoapMsgType_GenericIf_::SoapMsgType_GenericIf_(SoapMsgType value, bool isConst) : ::Qor::GenericIf(isConst), value_(value) {
    isRegisteredNotifieeIs(true);
}
::Qor::Ptr<SoapMsgType_GenericIf_> SoapMsgType_GenericIf_::SoapMsgType_GenericIf_Is(SoapMsgType value, bool isConst) {
    // Constness is a property of the interface, not of the value, which is why it is passed as a
    // separate argument.
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapMsgType, SoapMsgType_GenericIf_>::make(value, isConst);
}
void SoapMsgType_GenericIf_::hasNotificationActiveIs(bool b) {
    ::Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
}
SoapMsgType_GenericIf_::~SoapMsgType_GenericIf_() = default;
::Qor::QorType* SoapMsgType_GenericIf_::type() const {
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapMsgType, SoapMsgType_GenericIf_>::type();
}
// Works on value_ for the type asked for; the caller needs to cast the untyped result accordingly.
void* SoapMsgType_GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapMsgType, SoapMsgType_GenericIf_>::voidPtrIs(value_, type);
}
::Qor::AttributeId SoapMsgType_GenericIf_::attributeId(::Qor::String8 name) const {
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapMsgType, SoapMsgType_GenericIf_>::attributeId(*this, name);
}
::Qor::Ptr<::Qor::GenericIf> SoapMsgType_GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                              ::Qor::Ptr<::Qor::GenericIf const> const&,
                                              ::Qor::Ptr<::Qor::GenericIf> const&) {
    // SoapMsgType is also the argument type of soapMsgDisplay, function 386 of SoapStatus. Here,
    // however, index and value are ignored, as a bare enum has no attribute that could be
    // addressed by them.
    return ::RuzizuVE::detail::EnumGenericIfOps<SoapMsgType, SoapMsgType_GenericIf_>::attributeOp(value_, op);
}
::Qor::String8 SoapMsgType_GenericIf_::strRep() const { return valueToStrep(value_); }
void SoapMsgType_GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::EnumGenericIfOps<SoapMsgType, SoapMsgType_GenericIf_>::qorDoZombieReactors(*this, b);
}
::Qor::Ptr<::Qor::GenericIf> SoapMsgType_GenericIf_::clone() {
    // The copy gets the current value_, not the one given to the constructor, and is const exactly
    // when this interface is.
    return SoapMsgType_GenericIf_Is(value_, isConst());
}
::Qor::Ptr<::Qor::GenericIf const> SoapMsgType_GenericIf_::clone() const {
    return const_cast<SoapMsgType_GenericIf_*>(this)->clone();
}
// Overwrites the held value only; whatever variable the value was first taken from is not touched.
void SoapMsgType_GenericIf_::valIs(SoapMsgType v) { value_ = v; }
// The template argument decides how the address is read, so it must really point to a SoapMsgType.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<SoapMsgType>(void const*, bool);
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<SoapMsgType>(::Qor::String8 const&, bool);

// enum SessionState
// Registered from the start: unlike an entity's, it may register again.
SessionState_GenericIf_::SessionState_GenericIf_(SessionState value, bool isConst) : ::Qor::GenericIf(isConst), value_(value) {
    isRegisteredNotifieeIs(true);
}
::Qor::Ptr<SessionState_GenericIf_> SessionState_GenericIf_::SessionState_GenericIf_Is(SessionState value, bool isConst) {
    // Builds the interface for the type used by SessionStatus attribute 258; the value goes in by
    // value, so later changes to the entity do not reach it through this argument.
    return ::RuzizuVE::detail::EnumGenericIfOps<SessionState, SessionState_GenericIf_>::make(value, isConst);
}
// Qualified call to the framework's own version, which keeps it from dispatching back to this
// override.
void SessionState_GenericIf_::hasNotificationActiveIs(bool b) {
    ::Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
}
SessionState_GenericIf_::~SessionState_GenericIf_() = default;
::Qor::QorType* SessionState_GenericIf_::type() const {
    return ::RuzizuVE::detail::EnumGenericIfOps<SessionState, SessionState_GenericIf_>::type();
}
void* SessionState_GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // The value and the requested descriptor are all the helper receives; it learns nothing else
    // of this interface.
    return ::RuzizuVE::detail::EnumGenericIfOps<SessionState, SessionState_GenericIf_>::voidPtrIs(value_, type);
}
::Qor::AttributeId SessionState_GenericIf_::attributeId(::Qor::String8 name) const {
    return ::RuzizuVE::detail::EnumGenericIfOps<SessionState, SessionState_GenericIf_>::attributeId(*this, name);
}
::Qor::Ptr<::Qor::GenericIf> SessionState_GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                              ::Qor::Ptr<::Qor::GenericIf const> const&,
                                              ::Qor::Ptr<::Qor::GenericIf> const&) {
    // Answers from the held value only. Changing the state of a session is done through
    // attributeOp of SessionStatus, whose branch for 258 calls sessionStateIs.
    return ::RuzizuVE::detail::EnumGenericIfOps<SessionState, SessionState_GenericIf_>::attributeOp(value_, op);
}
::Qor::String8 SessionState_GenericIf_::strRep() const { return valueToStrep(value_); }
void SessionState_GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::EnumGenericIfOps<SessionState, SessionState_GenericIf_>::qorDoZombieReactors(*this, b);
}
::Qor::Ptr<::Qor::GenericIf> SessionState_GenericIf_::clone() {
    // Goes back through the factory rather than copying this object, so registration and
    // notification state are not carried over by this call.
    return SessionState_GenericIf_Is(value_, isConst());
}
::Qor::Ptr<::Qor::GenericIf const> SessionState_GenericIf_::clone() const {
    return const_cast<SessionState_GenericIf_*>(this)->clone();
}
// Changes the value inside this interface and does not call sessionStateIs on any entity.
void SessionState_GenericIf_::valIs(SessionState v) { value_ = v; }
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<SessionState>(void const*, bool);
// The text form for SessionState; valueToStrep, used by strRep, covers the opposite direction.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<SessionState>(::Qor::String8 const&, bool);

// enum FTStatus
// Registered from the start: unlike an entity's, it may register again.
FTStatus_GenericIf_::FTStatus_GenericIf_(FTStatus value, bool isConst) : ::Qor::GenericIf(isConst), value_(value) {
    isRegisteredNotifieeIs(true);
}
::Qor::Ptr<FTStatus_GenericIf_> FTStatus_GenericIf_::FTStatus_GenericIf_Is(FTStatus value, bool isConst) {
    // FTStatus and its interface class are both template arguments, so one helper serves every
    // enum while the result keeps its exact type.
    return ::RuzizuVE::detail::EnumGenericIfOps<FTStatus, FTStatus_GenericIf_>::make(value, isConst);
}
void FTStatus_GenericIf_::hasNotificationActiveIs(bool b) {
    ::Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
}
FTStatus_GenericIf_::~FTStatus_GenericIf_() = default;
::Qor::QorType* FTStatus_GenericIf_::type() const {
    return ::RuzizuVE::detail::EnumGenericIfOps<FTStatus, FTStatus_GenericIf_>::type();
}
void* FTStatus_GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::EnumGenericIfOps<FTStatus, FTStatus_GenericIf_>::voidPtrIs(value_, type);
}
::Qor::AttributeId FTStatus_GenericIf_::attributeId(::Qor::String8 name) const {
    // Passes the interface itself, whereas the methods on either side pass value_.
    return ::RuzizuVE::detail::EnumGenericIfOps<FTStatus, FTStatus_GenericIf_>::attributeId(*this, name);
}
::Qor::Ptr<::Qor::GenericIf> FTStatus_GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                              ::Qor::Ptr<::Qor::GenericIf const> const&,
                                              ::Qor::Ptr<::Qor::GenericIf> const&) {
    // As with the other enums, the last two arguments of the call are dropped, so an operation
    // cannot bring in a new value by way of them.
    return ::RuzizuVE::detail::EnumGenericIfOps<FTStatus, FTStatus_GenericIf_>::attributeOp(value_, op);
}
::Qor::String8 FTStatus_GenericIf_::strRep() const { return valueToStrep(value_); }
void FTStatus_GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::EnumGenericIfOps<FTStatus, FTStatus_GenericIf_>::qorDoZombieReactors(*this, b);
}
::Qor::Ptr<::Qor::GenericIf> FTStatus_GenericIf_::clone() {
    // Reads constness from this interface, so cloning a const one does not yield a modifiable one.
    return FTStatus_GenericIf_Is(value_, isConst());
}
::Qor::Ptr<::Qor::GenericIf const> FTStatus_GenericIf_::clone() const {
    return const_cast<FTStatus_GenericIf_*>(this)->clone();
}
// Plain assignment with no range test: a number cast to FTStatus without being one of its named
// values would be stored as it is.
void FTStatus_GenericIf_::valIs(FTStatus v) { value_ = v; }
// Reading through void const* rests on the caller's word that an FTStatus is stored there.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<FTStatus>(void const*, bool);
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<FTStatus>(::Qor::String8 const&, bool);

// enum VmType
// Registered from the start: unlike an entity's, it may register again.
VmType_GenericIf_::VmType_GenericIf_(VmType value, bool isConst) : ::Qor::GenericIf(isConst), value_(value) {
    isRegisteredNotifieeIs(true);
}
::Qor::Ptr<VmType_GenericIf_> VmType_GenericIf_::VmType_GenericIf_Is(VmType value, bool isConst) {
    // The VmType value is copied into the call, so the caller's variable need not outlive the
    // interface.
    return ::RuzizuVE::detail::EnumGenericIfOps<VmType, VmType_GenericIf_>::make(value, isConst);
}
void VmType_GenericIf_::hasNotificationActiveIs(bool b) {
    ::Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
}
VmType_GenericIf_::~VmType_GenericIf_() = default;
::Qor::QorType* VmType_GenericIf_::type() const {
    // The descriptor comes from the enum helper, because an enum cannot have a static _fwkType()
    // member as the entity classes do.
    return ::RuzizuVE::detail::EnumGenericIfOps<VmType, VmType_GenericIf_>::type();
}
void* VmType_GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::EnumGenericIfOps<VmType, VmType_GenericIf_>::voidPtrIs(value_, type);
}
::Qor::AttributeId VmType_GenericIf_::attributeId(::Qor::String8 name) const {
    return ::RuzizuVE::detail::EnumGenericIfOps<VmType, VmType_GenericIf_>::attributeId(*this, name);
}
::Qor::Ptr<::Qor::GenericIf> VmType_GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                              ::Qor::Ptr<::Qor::GenericIf const> const&,
                                              ::Qor::Ptr<::Qor::GenericIf> const&) {
    // Only op and the held value matter here; index and value may be anything, including null.
    return ::RuzizuVE::detail::EnumGenericIfOps<VmType, VmType_GenericIf_>::attributeOp(value_, op);
}
::Qor::String8 VmType_GenericIf_::strRep() const { return valueToStrep(value_); }
void VmType_GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::EnumGenericIfOps<VmType, VmType_GenericIf_>::qorDoZombieReactors(*this, b);
}
::Qor::Ptr<::Qor::GenericIf> VmType_GenericIf_::clone() {
    // Takes both parts of the state set by the constructor, value and constness, from this
    // interface as it is now.
    return VmType_GenericIf_Is(value_, isConst());
}
::Qor::Ptr<::Qor::GenericIf const> VmType_GenericIf_::clone() const {
    // The cast chooses the overload that does the work, and the const return type keeps the copy
    // read-only for the caller.
    return const_cast<VmType_GenericIf_*>(this)->clone();
}
// Takes effect for the next strRep or clone; a clone made earlier was given the former value.
void VmType_GenericIf_::valIs(VmType v) { value_ = v; }
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<VmType>(void const*, bool);
// Completes the pair for VmType. A further enum needs both instantiations as well, or code that
// links to the missing one will fail to build.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<VmType>(::Qor::String8 const&, bool);
// ---- end generated: enum interfaces ----

}  // namespace RuzizuVE
