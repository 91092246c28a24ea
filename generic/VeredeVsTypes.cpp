// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeVsTypes.toml: edit the schema and run it; the rest is written by hand.
#include "RuzizuVE/generic/VeredeVsTypes.h"

namespace RuzizuVE {

// ---- generated: interface VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VsDataModel::GenericIf_::GenericIf_(::Qor::Ptr<VsDataModel> const& entity, bool isConst) : ::Qor::GenericIfEntity(isConst) {
    ::RuzizuVE::detail::GenericIfOps<VsDataModel>::construct(*this, entity);
}
// Turns one framework activity callback into calls on the per-attribute handlers. The helper gets
// the list of ids this class declares and a callback that maps one id to one handler; the helper
// decides when the callback runs and with which ids. The list and the switch must agree: an id
// present in the list but missing from the switch would fall to default and be dropped without a
// sign.
void VsDataModel::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Holds the three stored attributes and ends with 0, so 0 cannot be used as a real id in this
    // list. Id 258, type, is absent: attributeOp treats it as fixed, with a getter and no setter,
    // and the switch has no handler for it. Static storage lets the array outlive the call.
    static constexpr ::Qor::AttributeId own[] = {259, 260, 261, 0};
    ::RuzizuVE::detail::qorHandleNotification<VsDataModel>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // Tested ahead of the switch because this id belongs to the framework's Entity and is
            // not one of the ids in the own list. The return statements here leave the callback,
            // not handleNotification, so the helper gets control back after a single handler has
            // run.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // One call handles one id. With id 260 the callback runs onDesc and returns;
            // onDisplayName and onRevision are not touched. The forced flag plays no part for
            // plain attributes, which have no pending key; wrappers with a set or collection pass
            // it on to their delivery helper.
            switch (id) {
            case 259:
                onDisplayName();
                return;
            case 260:
                onDesc();
                return;
            case 261:
                onRevision();
                return;
            // An id without a handler is ignored rather than treated as an error. Id 258 would end
            // here, for example, since the fixed type attribute has no case.
            default:
                return;
            }
        });
}
// The body runs while the VsDataModel part of the wrapper is still whole. For a derived wrapper
// such as Cluster's, the derived destructor body runs first and this one after it, so destroy is
// called once per level, the reverse of the constructors, which call construct for VsDataModel
// before the derived type.
VsDataModel::GenericIf_::~GenericIf_() {
    ::RuzizuVE::detail::GenericIfOps<VsDataModel>::destroy(*this);
}
// The wrapper and its adapter both have a method of this name. This one goes through GenericIfOps
// and the adapter's through GenericIfAdapterOps, so a change in how activation works has to be
// considered on both sides.
void VsDataModel::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VsDataModel>::hasNotificationActiveIs(*this, b);
}
// Takes the general PtrInterface pointer, so the signature does not prove that p is a VsDataModel.
// Whatever cast or check is needed belongs to GenericIfOps, which is told the entity type by its
// template argument.
void VsDataModel::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<VsDataModel>::notifierIs(*this, p);
}
// Has a twin on the adapter. The two receive the same kind of flag but act on different objects,
// this one on the wrapper that carries the handlers.
void VsDataModel::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VsDataModel>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* VsDataModel::GenericIf_::type() const { return VsDataModel::_fwkType(); }
// Hands out an untyped pointer, so the compiler cannot check what the caller does with it: the
// caller must cast it to the type named by the argument. The method is const, yet the returned
// pointer is not, so the return type does not carry the constness along.
void* VsDataModel::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::GenericIfOps<VsDataModel>::voidPtrIs(*this, type);
}
::Qor::AttributeId VsDataModel::GenericIf_::attributeId(::Qor::String8 name) const {
    // The number returned is what attributeOp and the iterator methods compare against, so the
    // names known to this lookup have to match theirs. The name desc, for instance, must resolve
    // to 260 for a later attributeOp to reach desc and descIs.
    return ::RuzizuVE::detail::GenericIfOps<VsDataModel>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst VsDataModel::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    // This class has no set or collection attribute, so the lambda is not called here;
    // maybe_unused keeps the compiler quiet about that. Because its parameters are auto, the body
    // is not instantiated without a call. In classes that do have such attributes, the same lambda
    // starts an iteration over the entity's map.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // With nothing iterable declared here, each id goes to the framework's base class, including
    // valid ones such as 259, which names a plain string and not a container.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst VsDataModel::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    // Differs from the lambda in attributeIteratorConst in two ways when it is used: it calls
    // beginAt with a key, and it passes mapOf on uncalled instead of applying it to the entity
    // first.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // The key travels along unchanged to the base class, which decides the outcome for an id that
    // has no container in this class.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> VsDataModel::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    // The iterator carries the id of the attribute it walks, so callers do not pass the id again.
    // In classes with containers this value selects the map; here nothing reads it, hence
    // maybe_unused.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // The second parameter has no name because stepping through an existing iterator needs no
    // access to the map. It stays in the signature so that the dispatch code can call qorOp in the
    // same form in each iterator method.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    // The base class answers for an iterator this class cannot have started itself, as no id in
    // attributeIteratorConst leads to a map of its own.
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> VsDataModel::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // The cast is what selects the non-const overload. Without it the call would resolve to this
    // same const method and recurse without end. Constness comes back in the return type, which
    // converts the result to a pointer to const.
    return const_cast<VsDataModel::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
// The method is const because advancing changes the iterator, passed by non-const reference, and
// not the wrapper or the entity.
void VsDataModel::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    // Read before any dispatch, since the increment may act on the iterator itself; the choice of
    // attribute then rests on the value it had on entry.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Returns nothing, unlike its siblings, because the effect is made in place on the iterator.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> VsDataModel::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Kept in the same shape as the other iterator methods, so that a set or collection added to
    // the schema needs just an extra id test between the lambda and the final call.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Asks the iteration for the key alone. The entry that belongs to the key is fetched by
    // attributeIterator_iterObj, so a caller that needs both makes two calls on the same iterator
    // position.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    // The result is a pointer to const, so a key obtained while iterating cannot be altered
    // through it; the container's order or lookup could otherwise break.
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst VsDataModel::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Reads the id from the source iterator; the copy has to belong to the same attribute for
    // later calls on it to be dispatched the same way.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Cloning goes through the iteration type because that is the code that knows what state an
    // iterator over its container holds.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    // Returns a separate iterator by value, so the caller can advance one of the two and keep the
    // other as a marker.
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
// Serves as the loop condition: a caller starts with attributeIteratorConst, tests with this
// method, reads the object or key, and advances with attributeIterator_iterInc. The test has to
// come before the read, because an iterator over an empty container has no entry to give.
bool VsDataModel::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // The id stays available on an exhausted iterator too as far as the dispatch is concerned,
    // since this test is what finds out whether the iterator is exhausted.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Gives a bool to the caller and leaves the iterator unchanged, as it comes in by const
    // reference.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    // Decided by the base class here, since this class has no container whose end it could test.
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
// Not const, in contrast to the increment: deletion is a change to the entity, not just to the
// iterator. The iterator is still passed by non-const reference so that the deletion code can
// update it.
void VsDataModel::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    // Taken while the entry still exists, ahead of the call that may remove it.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Would pass the removal to the iteration type, which also knows how to treat the iterator
    // afterwards.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> VsDataModel::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "fixed", id = 258, name = "type", type = "::RuzizuVE::VsDataType" }
    if (op.id == 258)
        return ::RuzizuVE::detail::qorFixedOp<::RuzizuVE::VsDataType>(*this, "type", op, index,
                                                 [](VsDataModel const& e) -> ::RuzizuVE::VsDataType { return e.type(); });
    // { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    if (op.id == 259)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "displayName", op, index, value, [](VsDataModel const& e) -> ::Qor::String8 { return e.displayName(); },
            [](VsDataModel& e, ::Qor::String8 const& v) { e.displayNameIs(v); });
    // { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    if (op.id == 260)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "desc", op, index, value, [](VsDataModel const& e) -> ::Qor::String8 { return e.desc(); },
            [](VsDataModel& e, ::Qor::String8 const& v) { e.descIs(v); });
    // { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
    if (op.id == 261)
        return ::RuzizuVE::detail::qorPlainOp<unsigned int>(
            *this, "revision", op, index, value, [](VsDataModel const& e) -> unsigned int { return e.revision(); },
            [](VsDataModel& e, unsigned int const& v) { e.revisionIs(v); });
    // Reached by ids other than 258 to 261, because each match above returns at once. The const
    // check has run by then, as it stands ahead of the first id test. Ids 259 to 261 go through
    // the entity's own accessors, such as descIs, so logic in those accessors also applies to
    // generic writes, while 258 passes no value and cannot be assigned.
    return ::RuzizuVE::detail::qorAttributeOpBase<VsDataModel>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> VsDataModel::GenericIf_::clone() {
    // Copying is left to the shared template, which is given the wrapper and not the entity; what
    // it returns is typed as the general GenericIf, so the caller has to ask for the type if it
    // needs the concrete wrapper.
    return ::RuzizuVE::detail::GenericIfOps<VsDataModel>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> VsDataModel::GenericIf_::clone() const {
    // Casts so that the non-const clone is chosen; calling clone directly on the const object
    // would pick this method again and not terminate.
    return const_cast<VsDataModel::GenericIf_*>(this)->clone();
}
// Gives a plain pointer and no Ptr, so the return value itself does not keep the entity alive. A
// caller that stores it has to hold a reference by other means.
VsDataModel* VsDataModel::GenericIf_::obj() {
    // Passes a non-const wrapper, which is what leads to a result through which the entity can be
    // changed.
    return ::RuzizuVE::detail::GenericIfOps<VsDataModel>::obj(*this);
}
// The const overload protects the entity as well as the wrapper: someone who has a const wrapper
// gets a pointer to const and cannot call setters such as revisionIs through it.
VsDataModel const* VsDataModel::GenericIf_::obj() const {
    // The same helper name serves both overloads; the constness of the object passed in selects
    // the variant.
    return ::RuzizuVE::detail::GenericIfOps<VsDataModel>::obj(*this);
}

::Qor::Ptr<VsDataModel::GenericIf_::GenericIf_Adapter_> VsDataModel::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<VsDataModel> const& entity,
                                                ::Qor::Ptr<VsDataModel::GenericIf_> const& genericIf) {
    // Factory for adapters. Callers get a counted Ptr from it, so the new adapter is owned from
    // the start; the constructor below only links the two objects and connects the entity.
    return ::RuzizuVE::detail::GenericIfAdapterOps<VsDataModel>::make(entity, genericIf);
}
// Two steps in a fixed order. The initialiser stores the wrapper in qorReactor_ first, and
// construct runs in the body afterwards, so whatever construct triggers can already find the
// wrapper. Connecting to the entity before the pointer is set could let a notification arrive with
// no target.
VsDataModel::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<VsDataModel> const& entity, ::Qor::Ptr<VsDataModel::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsDataModel>::construct(*this, entity);
}
// Defaulted here and not in the class, so the destructor is compiled in this place. It has no
// teardown step of its own, in contrast to the wrapper's destructor, which calls destroy.
VsDataModel::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Switches the adapter side of the pair; the wrapper's method of this name goes through
// GenericIfOps instead.
void VsDataModel::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsDataModel>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VsDataModel::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Wraps the stored pointer as a general PtrInterface, for framework code that handles reactors
    // without knowing their type. The temporary Ptr is a reference of its own, which the raw
    // variant below avoids.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* VsDataModel::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // Gives the same object without creating a Ptr. The result is good for comparing or
    // inspecting, but it does not keep the wrapper alive.
    return qorReactor_;
}
// Receives the id of the attribute whose handler failed, so the shared code can tell which one it
// was, for example 260 when onDesc threw.
void VsDataModel::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsDataModel>::onNotificationException(*this, id);
}
// The hook for the moment the last reference to the adapter goes. It is passed to the shared code
// instead of being handled here, because adapter and wrapper are linked and the order of their
// release matters.
void VsDataModel::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsDataModel>::onZeroReferences(*this);
}
::Qor::Ptr<VsDataModel::GenericIf_> VsDataModel::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Typed counterpart of qorReactor: the caller gets the concrete VsDataModel wrapper and needs
    // no cast.
    return ::Qor::Ptr<VsDataModel::GenericIf_>(qorReactor_);
}
::Qor::Ptr<VsDataModel::GenericIf_ const> VsDataModel::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    // Const version, so that a const adapter cannot be used to reach handlers or setters that
    // change the wrapper.
    return ::Qor::Ptr<VsDataModel::GenericIf_ const>(qorReactor_);
}
// Retargets an existing adapter to another wrapper. Just the pointer changes: construct is not run
// again and the entity connection is left as it is.
void VsDataModel::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<VsDataModel::GenericIf_> const& genericIf) {
    // Compares addresses, not contents, and skips the store when the wrapper is already the
    // current one, so repeated calls with the same argument have no effect.
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
// Adapter half of the zombie handling; the flag is passed on unchanged.
void VsDataModel::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsDataModel>::qorDoZombieReactors(*this, b);
}
// Explicit instantiation, which makes this file emit the function for VsDataModel. Code elsewhere
// can then link against it without seeing the template's body. The language allows one such
// definition per program, so it must not be repeated in another source file.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VsDataModel>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> VsDataModel::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // Takes its arguments as one generic list object and not as separate parameters, which lets a
    // caller build an entity knowing nothing but its type at run time.
    return ::RuzizuVE::detail::qorListConstructor<VsDataModel>(args);
}
// A separate overload from the pointer form above: here the source is a string. Both need their
// own line, because instantiating one overload does not instantiate the other.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VsDataModel>(::Qor::String8 const&, bool);
// The third route, from a generic list given as a raw pointer. The bool in these three signatures
// is passed explicitly, as no default argument is visible in an instantiation.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<VsDataModel>(::Qor::GenericIf const*, bool);
// ---- end generated: interface VsDataModel ----

// ---- generated: interface Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
Cluster::GenericIf_::GenericIf_(::Qor::Ptr<Cluster> const& entity, bool isConst) : VsDataModel::GenericIf_(entity, isConst) {
    ::RuzizuVE::detail::GenericIfOps<Cluster>::construct(*this, entity);
}
// Covers the two attributes that Cluster adds. The inherited ones, displayName, desc and revision,
// have no case here; an id such as 259 reaching this callback would end in default, so their
// delivery does not depend on this switch.
void Cluster::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // The ids start at 386, clear of the 258 to 261 used by the parent, so one number cannot mean
    // two things within a Cluster. Id 388 is left out because it is a function, isOlderThan, which
    // has no stored value that could change.
    static constexpr ::Qor::AttributeId own[] = {386, 387, 0};
    ::RuzizuVE::detail::qorHandleNotification<Cluster>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // The derived wrapper answers this framework id itself, with the same handler name as
            // its parent.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // Id 386 leads to onDvs and 387 to onDatacenter. The same two numbers mean begin and
            // end in the range types and other things elsewhere, so an id has a meaning just
            // together with the entity type.
            switch (id) {
            case 386:
                onDvs();
                return;
            case 387:
                onDatacenter();
                return;
            // Catches, among others, the function id 388 and the parent's ids.
            default:
                return;
            }
        });
}
// Runs before the parent's destructor body, so Cluster's teardown can still rely on the
// VsDataModel level being set up.
Cluster::GenericIf_::~GenericIf_() { ::RuzizuVE::detail::GenericIfOps<Cluster>::destroy(*this); }
// Replaces the parent's method and names Cluster as the template argument; it does not call the
// VsDataModel version from here.
void Cluster::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<Cluster>::hasNotificationActiveIs(*this, b);
}
// The entity behind p is expected to be a Cluster, although the parameter type allows more.
void Cluster::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<Cluster>::notifierIs(*this, p);
}
// Uses the Cluster instantiation, so the shared code works with the derived wrapper and adapter
// types instead of the parent's.
void Cluster::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<Cluster>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* Cluster::GenericIf_::type() const { return Cluster::_fwkType(); }
// The template argument fixes the starting type as Cluster, so a request is answered relative to
// the derived entity and not just its VsDataModel part.
void* Cluster::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::GenericIfOps<Cluster>::voidPtrIs(*this, type);
}
::Qor::AttributeId Cluster::GenericIf_::attributeId(::Qor::String8 name) const {
    // Looks up in the scope of Cluster: dvs should give 386, datacenter 387 and isOlderThan 388,
    // the numbers tested in attributeOp.
    return ::RuzizuVE::detail::GenericIfOps<Cluster>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst Cluster::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    // Idle in this class, which adds two strings and a function but no container.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // Calls the framework base directly and passes over the VsDataModel wrapper. Nothing is lost
    // by that, because the parent has no iterable attribute; if it gained one, its id would have
    // to be tested here as well.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst Cluster::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    // Stays uninstantiated for Cluster, as no id below it leads to a keyed container.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // Even a valid key makes no difference at this level: the id alone decides, and none is
    // claimed here.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> Cluster::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    // The value would choose between containers; Cluster has none, so the call below does not
    // depend on it.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> Cluster::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Drops const to reach the overload above, then returns the result as pointer to const. The
    // cast names Cluster's wrapper, so the lookup starts at this class and not at the parent.
    return const_cast<Cluster::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
// Like the other iterator methods of this class, it skips the parent wrapper and goes straight to
// the framework.
void Cluster::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> Cluster::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Unused for the same reason as in the other iterator methods of Cluster: there is no id to
    // compare it with.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst Cluster::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // No container of Cluster's own can be the source of this iterator, so the copy is made by the
    // framework class.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
// The answer for a Cluster comes from the framework alone, which also started the iterator.
bool Cluster::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
// Deleting needs a container entry; dvs and datacenter are single values and are changed through
// attributeOp instead.
void Cluster::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> Cluster::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 386)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "dvs", op, index, value, [](Cluster const& e) -> ::Qor::String8 { return e.dvs(); },
            [](Cluster& e, ::Qor::String8 const& v) { e.dvsIs(v); });
    // { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 387)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "datacenter", op, index, value, [](Cluster const& e) -> ::Qor::String8 { return e.datacenter(); },
            [](Cluster& e, ::Qor::String8 const& v) { e.datacenterIs(v); });
    // { kind = "function", id = 388, name = "isOlderThan", result = "bool", flags = "0x400u", arg = "rhs", argType = "RuzizuVE::Cluster" }
    if (op.id == 388) return ::RuzizuVE::detail::qorCallOp(*this, "isOlderThan", "rhs", op, index, &Cluster::isOlderThan);
    // Inherited ids arrive here. Take op.id 259: it matches none of 386, 387 and 388, so
    // displayName is not served by the code above but handed to this helper together with the
    // untouched index and value. Id 388 is different from the stored ones: it calls isOlderThan
    // through a member pointer, with the argument taken from index and no value passed.
    return ::RuzizuVE::detail::qorAttributeOpBase<Cluster>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> Cluster::GenericIf_::clone() {
    // The template argument is Cluster, so the copy is made at the derived level; the parent's
    // version would know just the VsDataModel part.
    return ::RuzizuVE::detail::GenericIfOps<Cluster>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> Cluster::GenericIf_::clone() const {
    // The cast picks the overload above; without it the method would call itself.
    return const_cast<Cluster::GenericIf_*>(this)->clone();
}
// Narrows the parent's return type from VsDataModel to Cluster, so dvsIs and datacenterIs can be
// called without a cast.
Cluster* Cluster::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<Cluster>::obj(*this);
}
// A const wrapper gives read access: dvs and datacenter can be read through the result, their
// setters cannot be called.
Cluster const* Cluster::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<Cluster>::obj(*this);
}

::Qor::Ptr<Cluster::GenericIf_::GenericIf_Adapter_> Cluster::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<Cluster> const& entity,
                                                ::Qor::Ptr<Cluster::GenericIf_> const& genericIf) {
    // Pairs a Cluster with a Cluster wrapper; both parameter types are the derived ones, so a
    // plain VsDataModel wrapper does not compile here.
    return ::RuzizuVE::detail::GenericIfAdapterOps<Cluster>::make(entity, genericIf);
}
// The adapter keeps its own qorReactor_ of the derived wrapper type. As in the parent's adapter,
// the pointer is in place before construct connects to the entity.
Cluster::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<Cluster> const& entity, ::Qor::Ptr<Cluster::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<Cluster>::construct(*this, entity);
}
// Leaves the wrapper alone: releasing it is not something this destructor body does.
Cluster::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Uses the adapter helper for Cluster, so the activation concerns the link to the entity and not
// the wrapper's handlers.
void Cluster::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<Cluster>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> Cluster::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Converts from the Cluster wrapper to the general type on the way out; the same object is
    // meant.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* Cluster::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // Avoids the reference counting that comes with a Ptr, which suits a quick identity check.
    return qorReactor_;
}
// For this class the failing id can be 386, when onDvs threw, or 387 for onDatacenter; the id is
// passed on as received.
void Cluster::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<Cluster>::onNotificationException(*this, id);
}
// Keeps the end-of-life handling in one shared template, so the eight entity types of this file
// cannot drift apart in it.
void Cluster::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<Cluster>::onZeroReferences(*this);
}
::Qor::Ptr<Cluster::GenericIf_> Cluster::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Gives the wrapper at its Cluster type, which is what code needs in order to call onDvs or
    // onDatacenter on it.
    return ::Qor::Ptr<Cluster::GenericIf_>(qorReactor_);
}
::Qor::Ptr<Cluster::GenericIf_ const> Cluster::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    // Adds const to the pointee, not to the stored pointer, which is already fixed by the const
    // method.
    return ::Qor::Ptr<Cluster::GenericIf_ const>(qorReactor_);
}
// Changes the receiver of later notifications. The adapter does not compare the entities of the
// old and new wrapper, so the caller has to hand in one that belongs to the same Cluster.
void Cluster::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<Cluster::GenericIf_> const& genericIf) {
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
// Works on the adapter's template, separate from the wrapper's method with the same flag.
void Cluster::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<Cluster>::qorDoZombieReactors(*this, b);
}
// Emits the pointer-based factory for Cluster. The parent's instantiation does not cover it,
// because each template argument yields a function of its own.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<Cluster>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> Cluster::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // The list is read as the construction arguments of a Cluster; it comes in as a pointer to
    // const, so the caller's list is not altered through it.
    return ::RuzizuVE::detail::qorListConstructor<Cluster>(args);
}
// String-based factory; a type that lacks this line would fail at link time where the string form
// is used.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<Cluster>(::Qor::String8 const&, bool);
// Completes the set of three factories that each entity type in this file provides.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<Cluster>(::Qor::GenericIf const*, bool);
// ---- end generated: interface Cluster ----

// ---- generated: interface MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
MulticastAddrRange::GenericIf_::GenericIf_(::Qor::Ptr<MulticastAddrRange> const& entity, bool isConst) : VsDataModel::GenericIf_(entity, isConst) {
    ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::construct(*this, entity);
}
// Same flow as for Cluster, with begin and end as the attributes. The two are reported one by one,
// so a handler that reads both ends of the range may run after just one of them has been changed.
void MulticastAddrRange::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Reuses 386 and 387, which is fine because MulticastAddrRange and Cluster are siblings and no
    // object is both.
    static constexpr ::Qor::AttributeId own[] = {386, 387, 0};
    ::RuzizuVE::detail::qorHandleNotification<MulticastAddrRange>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // Kept apart from the switch on the class's own numbers, as the constant comes from
            // the framework.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // Here 386 calls onBegin and 387 calls onEnd. Both take no argument: the handler reads
            // the present address from the entity.
            switch (id) {
            case 386:
                onBegin();
                return;
            case 387:
                onEnd();
                return;
            // Reached by 388, isOlderThan, should it be reported, as well as by the ids of the
            // parent.
            default:
                return;
            }
        });
}
// First of two destroy calls for this object; the VsDataModel level follows when this body is
// done.
MulticastAddrRange::GenericIf_::~GenericIf_() {
    ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::destroy(*this);
}
// The flag goes to the shared code as it is, with no check here for whether it differs from the
// present state.
void MulticastAddrRange::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::hasNotificationActiveIs(*this, b);
}
// Selects the notifier for this wrapper; the shared template has to treat p as a
// MulticastAddrRange.
void MulticastAddrRange::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::notifierIs(*this, p);
}
void MulticastAddrRange::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* MulticastAddrRange::GenericIf_::type() const {
    // Returns the derived entity's type. Without this override a range would report itself as the
    // parent's VsDataModel.
    return MulticastAddrRange::_fwkType();
}
void* MulticastAddrRange::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // Works from the range type, so a request for it can be met, which the parent's version could
    // not do.
    return ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::voidPtrIs(*this, type);
}
::Qor::AttributeId MulticastAddrRange::GenericIf_::attributeId(::Qor::String8 name) const {
    // The names begin and end exist in VniRange too and have the same ids there, but the values
    // are addresses here and unsigned integers there, so the type has to be known before the
    // result is used.
    return ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst MulticastAddrRange::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    // Despite their names, begin and end of this entity are address attributes and have nothing to
    // do with iteration; the call to iteration.begin belongs to the iteration helper.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // A range stores its two ends and no list of addresses, so there is nothing to walk here.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst MulticastAddrRange::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    // Not called, because a range has no keyed entries either.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // A caller that wants to step through the addresses has to compute them from begin and end;
    // the key form gives no access to them.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> MulticastAddrRange::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    // Not compared with anything in this class.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> MulticastAddrRange::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Goes through the non-const overload to keep one implementation; the cast is needed to avoid
    // self-recursion.
    return const_cast<MulticastAddrRange::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
// Hands the iterator on by reference, so a change made by the framework is seen by the caller.
void MulticastAddrRange::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> MulticastAddrRange::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Read and left unused, as there is no range attribute with keys.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst MulticastAddrRange::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // The source iterator is const and stays valid next to its copy.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
// Used as a loop test by generic code that does not know that this entity has no containers.
bool MulticastAddrRange::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
// The addresses of the range cannot be removed one at a time; changing the range means setting
// begin or end.
void MulticastAddrRange::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> MulticastAddrRange::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    if (op.id == 386)
        return ::RuzizuVE::detail::qorPlainOp<::Ovrix::IpAddr>(
            *this, "begin", op, index, value, [](MulticastAddrRange const& e) -> ::Ovrix::IpAddr { return e.begin(); },
            [](MulticastAddrRange& e, ::Ovrix::IpAddr const& v) { e.beginIs(v); });
    // { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    if (op.id == 387)
        return ::RuzizuVE::detail::qorPlainOp<::Ovrix::IpAddr>(
            *this, "end", op, index, value, [](MulticastAddrRange const& e) -> ::Ovrix::IpAddr { return e.end(); },
            [](MulticastAddrRange& e, ::Ovrix::IpAddr const& v) { e.endIs(v); });
    // { kind = "function", id = 388, name = "isOlderThan", result = "bool", flags = "0x400u", arg = "rhs", argType = "RuzizuVE::MulticastAddrRange" }
    if (op.id == 388) return ::RuzizuVE::detail::qorCallOp(*this, "isOlderThan", "rhs", op, index, &MulticastAddrRange::isOlderThan);
    // Takes the inherited ids and unknown ones. Begin and end were served above by qorPlainOp with
    // the type IpAddr, each with its own setter, so writing one end leaves the other as it was,
    // and no comparison of the two ends takes place in this method.
    return ::RuzizuVE::detail::qorAttributeOpBase<MulticastAddrRange>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> MulticastAddrRange::GenericIf_::clone() {
    // Makes the copy at the derived level, so begin and end are within its reach.
    return ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> MulticastAddrRange::GenericIf_::clone() const {
    // Shares the work of the overload above and adds const to the result.
    return const_cast<MulticastAddrRange::GenericIf_*>(this)->clone();
}
// Returns the derived type, which gives access to beginIs and endIs.
MulticastAddrRange* MulticastAddrRange::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::obj(*this);
}
// With a const wrapper the two addresses can be read but not set.
MulticastAddrRange const* MulticastAddrRange::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<MulticastAddrRange>::obj(*this);
}

::Qor::Ptr<MulticastAddrRange::GenericIf_::GenericIf_Adapter_> MulticastAddrRange::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<MulticastAddrRange> const& entity,
                                                ::Qor::Ptr<MulticastAddrRange::GenericIf_> const& genericIf) {
    // Both arguments carry the range type, which stops a wrapper of VniRange from being paired
    // with this entity by mistake.
    return ::RuzizuVE::detail::GenericIfAdapterOps<MulticastAddrRange>::make(entity, genericIf);
}
// Stores the wrapper, then connects to the entity; swapping the two would leave a gap in which a
// notification has no receiver.
MulticastAddrRange::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<MulticastAddrRange> const& entity, ::Qor::Ptr<MulticastAddrRange::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<MulticastAddrRange>::construct(*this, entity);
}
// Compiled here with a default body, where the members' types are known from the header.
MulticastAddrRange::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Separate from the wrapper's switch of the same name, which uses GenericIfOps.
void MulticastAddrRange::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<MulticastAddrRange>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> MulticastAddrRange::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Meant for callers that want a counted reference to the receiver.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* MulticastAddrRange::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // Same receiver, no counting; the pointer must not outlive the wrapper.
    return qorReactor_;
}
// The id tells which end was being handled: 386 for begin, 387 for end.
void MulticastAddrRange::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<MulticastAddrRange>::onNotificationException(*this, id);
}
// Runs for the adapter's own count, not that of the range entity.
void MulticastAddrRange::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<MulticastAddrRange>::onZeroReferences(*this);
}
::Qor::Ptr<MulticastAddrRange::GenericIf_> MulticastAddrRange::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Lets the caller use the range wrapper without a downcast from PtrInterface.
    return ::Qor::Ptr<MulticastAddrRange::GenericIf_>(qorReactor_);
}
::Qor::Ptr<MulticastAddrRange::GenericIf_ const> MulticastAddrRange::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<MulticastAddrRange::GenericIf_ const>(qorReactor_);
}
// Replaces the receiver and nothing else. Pending work and the notifier are not touched in this
// method.
void MulticastAddrRange::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<MulticastAddrRange::GenericIf_> const& genericIf) {
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
void MulticastAddrRange::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<MulticastAddrRange>::qorDoZombieReactors(*this, b);
}
// Instantiates the pointer form for this type; the name detail is found because the line stands
// inside namespace RuzizuVE.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<MulticastAddrRange>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> MulticastAddrRange::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // The caller's list supplies the construction arguments; how many and which ones is decided by
    // the shared code for the entity type.
    return ::RuzizuVE::detail::qorListConstructor<MulticastAddrRange>(args);
}
// The string form has to be emitted on its own, next to the pointer form.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<MulticastAddrRange>(::Qor::String8 const&, bool);
// The list form takes a raw pointer to const, so it does not take over the list it reads.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<MulticastAddrRange>(::Qor::GenericIf const*, bool);
// ---- end generated: interface MulticastAddrRange ----

// ---- generated: interface NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
NetworkScope::GenericIf_::GenericIf_(::Qor::Ptr<NetworkScope> const& entity, bool isConst) : VsDataModel::GenericIf_(entity, isConst) {
    ::RuzizuVE::detail::GenericIfOps<NetworkScope>::construct(*this, entity);
}
// Handles one plain attribute and one set. The plain one maps to a handler without an argument,
// while a change of the set has to say which entry changed, and that takes the extra state kept on
// the adapter.
void NetworkScope::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Id 386 is the string dataCenter and 387 the set cluster. The whole set has one id, so the id
    // by itself does not tell which entry was added or removed.
    static constexpr ::Qor::AttributeId own[] = {386, 387, 0};
    ::RuzizuVE::detail::qorHandleNotification<NetworkScope>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // Checked first, so the adapter is not looked up for this framework id.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // The two cases differ in form: 386 calls its handler directly, 387 goes through a
            // delivery helper that also gets the forced flag.
            switch (id) {
            case 386:
                onDataCenter();
                return;
            case 387: {
                // The reference avoids copying the adapter: the pending key and count used below
                // are the adapter's own fields, so updates to them persist between calls. The
                // result of adapterOf is dereferenced at once, so an adapter must exist by the
                // time a notification is delivered. The braces around the case are needed because
                // a variable is declared in it.
                auto& a = *::RuzizuVE::detail::GenericIfOps<NetworkScope>::adapterOf(*this);
                ::RuzizuVE::detail::qorDeliverCollection(*this, 387, forced, a.clusterPendingKey_,
                                                         a.clusterPendingCount_, [this](::Qor::String8 const& k) { onCluster(k); });
                // Leaves the callback once the helper has worked through the set; the handler
                // onCluster may have run for a key by then.
                return;
            }
            // Ids such as 388 or the parent's 259 do nothing here.
            default:
                return;
            }
        });
}
// Tears down the NetworkScope level first. The pending cluster key and count are not cleared here,
// as they are fields of the adapter.
NetworkScope::GenericIf_::~GenericIf_() {
    ::RuzizuVE::detail::GenericIfOps<NetworkScope>::destroy(*this);
}
// For this class activation also concerns the set, whose pending state sits on the adapter.
void NetworkScope::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<NetworkScope>::hasNotificationActiveIs(*this, b);
}
// After a change of notifier, lookups of the cluster set go to the entity now behind the wrapper,
// since the iterator code fetches the entity anew each time an iteration starts.
void NetworkScope::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<NetworkScope>::notifierIs(*this, p);
}
// Handled by the shared template for this type, like the adapter's counterpart further down.
void NetworkScope::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<NetworkScope>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* NetworkScope::GenericIf_::type() const { return NetworkScope::_fwkType(); }
void* NetworkScope::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // Answers for the derived type; the cast back is the caller's duty.
    return ::RuzizuVE::detail::GenericIfOps<NetworkScope>::voidPtrIs(*this, type);
}
::Qor::AttributeId NetworkScope::GenericIf_::attributeId(::Qor::String8 name) const {
    // The name cluster gives the id of the whole set, 387; a single entry is then picked by the
    // index passed to attributeOp or by the key of an iterator.
    return ::RuzizuVE::detail::GenericIfOps<NetworkScope>::attributeId(*this, name);
}
// { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
void NetworkScope::GenericIf_::onCluster(::Qor::String8 key) {
    // Default reaction to a change of one set entry. It works on the same pending key and count
    // that the delivery case in handleNotification uses, so the two have to agree on those fields.
    // The key comes in by value, so the handler has its own copy even if the pending key changes
    // during the call.
    auto& a = *::RuzizuVE::detail::GenericIfOps<NetworkScope>::adapterOf(*this);
    ::RuzizuVE::detail::qorKeyedMirror(*this, 387, a.clusterPendingKey_, a.clusterPendingCount_, key);
}
::Qor::GenericIf::AttributeIteratorConst NetworkScope::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    // Used in this class, for id 387. It fetches the entity, applies mapOf to get its set and
    // begins there, passing qorId along so that the iterator can be recognised by later calls.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (qorId == 387) {
        // The return type auto const& matters: with plain auto the lambda would return a copy, and
        // an iterator over that copy would be left pointing into a container that no longer
        // exists.
        auto const mapOf = [](NetworkScope const& e) -> auto const& { return e.clusterMap(); };
        // The iteration object is a temporary that lives until the return expression is complete,
        // so the iterator handed back must not depend on it. QorSetEntries marks the container as
        // a set of strings, in contrast to the member objects held by VS, and the name in braces
        // identifies the attribute.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<NetworkScope, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"cluster"},
                     mapOf);
    }
    // Reached for 386, which is a plain string, and for ids of other levels.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst NetworkScope::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    // Starts at the entry for the given key. The map is not fetched here: beginAt receives the
    // accessor itself and can apply it when it needs the map.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (qorId == 387) {
        // Same accessor as in attributeIteratorConst; both ways of starting have to look at the
        // same set, or a key found in one would be missing in the other.
        auto const mapOf = [](NetworkScope const& e) -> auto const& { return e.clusterMap(); };
        // The key type String8 has to match the set's entries, since the generic key object is to
        // be read as that type.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<NetworkScope, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"cluster"},
                     mapOf);
    }
    // For other ids the key is passed on unread.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> NetworkScope::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    // Decides between the cluster set and the base class. An iterator started for 387 brings that
    // number with it.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Needs the wrapper as well as the iterator, unlike the increment or key forms, which get the
    // iterator alone.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (qorId == 387) {
        // Serves as a type source here: qorOp ignores the value, but decltype of the lambda tells
        // QorIteration which container it deals with.
        auto const mapOf = [](NetworkScope const& e) -> auto const& { return e.clusterMap(); };
        // Returns at once, so the base class does not see an iterator of this set.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<NetworkScope, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"cluster"},
                     mapOf);
    }
    // Takes iterators whose id is not 387.
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> NetworkScope::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // One implementation for both overloads; the const one adds the cast and the const result.
    return const_cast<NetworkScope::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
void NetworkScope::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    // A copy of the id, taken before the iterator is moved on.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Has no result, so the call below returns a void expression.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (qorId == 387) {
        // Not evaluated against an entity; increment works from the state within the iterator.
        auto const mapOf = [](NetworkScope const& e) -> auto const& { return e.clusterMap(); };
        // Returning a void call is legal in a void function. The return is needed: without it
        // control would run on to the base class and the iterator would be advanced a second time.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<NetworkScope, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"cluster"},
                     mapOf);
    }
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> NetworkScope::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Selects the key type as well as the container, String8 for the cluster set.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // For a set the key is the entry's content, so this call gives the cluster string itself.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (qorId == 387) {
        // Gives decltype the container type; the set is not read through it in this method.
        auto const mapOf = [](NetworkScope const& e) -> auto const& { return e.clusterMap(); };
        // Describes the iteration in the same way as the method that started it, which is what
        // makes the iterator's state readable.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<NetworkScope, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"cluster"},
                     mapOf);
    }
    // Ids other than the set's have no key known to this class.
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst NetworkScope::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // The copy is dispatched by the source's id, so a clone of a cluster iterator is again served
    // by this class.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (qorId == 387) {
        // Type information for the line below, as in the other methods that work on an existing
        // iterator.
        auto const mapOf = [](NetworkScope const& e) -> auto const& { return e.clusterMap(); };
        // Copies through the set's iteration type, so the copy can be moved independently of the
        // source.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<NetworkScope, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"cluster"},
                     mapOf);
    }
    // An iterator that this class did not start is copied by the class that may have.
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
bool NetworkScope::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Chooses who can judge whether the iterator has reached its end.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // For an empty cluster set this test has to fail on the first call, before the object or key
    // is asked for.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (qorId == 387) {
        // The container type is what matters here, not its present content.
        auto const mapOf = [](NetworkScope const& e) -> auto const& { return e.clusterMap(); };
        // Uses the same iteration description as the increment, so both share one notion of the
        // end.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<NetworkScope, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"cluster"},
                     mapOf);
    }
    // Left to the framework for ids without a set in this class.
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
void NetworkScope::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    // Fixed before the entry is removed.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Passes the iterator by reference, so it can be adjusted after its entry is gone.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (qorId == 387) {
        // Refers to the set by const reference; the accessor itself gives no right to change the
        // container.
        auto const mapOf = [](NetworkScope const& e) -> auto const& { return e.clusterMap(); };
        // The early return keeps the base class from acting on an iterator whose entry has just
        // been removed.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<NetworkScope, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"cluster"},
                     mapOf);
    }
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> NetworkScope::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 386)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "dataCenter", op, index, value, [](NetworkScope const& e) -> ::Qor::String8 { return e.dataCenter(); },
            [](NetworkScope& e, ::Qor::String8 const& v) { e.dataCenterIs(v); });
    // { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
    if (op.id == 387)
        return ::RuzizuVE::detail::qorKeyedSetOp<::Qor::String8>(
            *this, "cluster", op, index, value, [](NetworkScope const& e) -> auto const& { return e.clusterMap(); },
            [](NetworkScope const& e, ::Qor::String8 const& k) { return e.cluster(k); },
            [](NetworkScope& e, ::Qor::String8 const& k, bool b) { e.clusterIs(k, b); },
            [](NetworkScope& e, ::Qor::String8 const& k) { return e.clusterDel(k); });
    // { kind = "function", id = 388, name = "isOlderThan", result = "bool", flags = "0x400u", arg = "rhs", argType = "RuzizuVE::NetworkScope" }
    if (op.id == 388) return ::RuzizuVE::detail::qorCallOp(*this, "isOlderThan", "rhs", op, index, &NetworkScope::isOlderThan);
    // Gets the parent's ids and unknown ones. For 387 the code above has already returned:
    // qorKeyedSetOp is given four accessors, for the whole set, for testing a key, for setting it
    // by bool and for deleting it. So membership is a yes or no per string, and clusterIs with a
    // bool and clusterDel both act on one key.
    return ::RuzizuVE::detail::qorAttributeOpBase<NetworkScope>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> NetworkScope::GenericIf_::clone() {
    // Works at the NetworkScope level, where the cluster set is known.
    return ::RuzizuVE::detail::GenericIfOps<NetworkScope>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> NetworkScope::GenericIf_::clone() const {
    // Forwards to the overload above by casting; the result is const again.
    return const_cast<NetworkScope::GenericIf_*>(this)->clone();
}
// The returned type offers clusterIs and clusterDel, which the parent's obj does not.
NetworkScope* NetworkScope::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<NetworkScope>::obj(*this);
}
// Allows reading the set and testing a key, not changing it.
NetworkScope const* NetworkScope::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<NetworkScope>::obj(*this);
}

::Qor::Ptr<NetworkScope::GenericIf_::GenericIf_Adapter_> NetworkScope::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<NetworkScope> const& entity,
                                                ::Qor::Ptr<NetworkScope::GenericIf_> const& genericIf) {
    // The adapter made here also holds the pending state for the cluster set, so one is needed for
    // each wrapper that receives set notifications.
    return ::RuzizuVE::detail::GenericIfAdapterOps<NetworkScope>::make(entity, genericIf);
}
// Sets the receiver before connecting. For this class that order also matters for the set:
// delivery looks up the adapter and then calls back into the wrapper.
NetworkScope::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<NetworkScope> const& entity, ::Qor::Ptr<NetworkScope::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<NetworkScope>::construct(*this, entity);
}
// The pending cluster key and count are destroyed along with the adapter, as ordinary fields.
NetworkScope::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Passes the flag without looking at pending set entries; what becomes of them is up to the shared
// code.
void NetworkScope::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<NetworkScope>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> NetworkScope::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // The receiver as a counted pointer of general type.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* NetworkScope::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // For comparisons, without changing the reference count.
    return qorReactor_;
}
// An id of 387 says that the set handler failed, but not for which key; the key is not among the
// arguments.
void NetworkScope::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<NetworkScope>::onNotificationException(*this, id);
}
// After this point the pending fields of the adapter can no longer be relied on.
void NetworkScope::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<NetworkScope>::onZeroReferences(*this);
}
::Qor::Ptr<NetworkScope::GenericIf_> NetworkScope::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Gives access to onCluster and the other members of the concrete wrapper.
    return ::Qor::Ptr<NetworkScope::GenericIf_>(qorReactor_);
}
::Qor::Ptr<NetworkScope::GenericIf_ const> NetworkScope::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<NetworkScope::GenericIf_ const>(qorReactor_);
}
// The pending key and count stay as they are when the receiver is replaced, so the new wrapper
// takes over entries not yet delivered.
void NetworkScope::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<NetworkScope::GenericIf_> const& genericIf) {
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
// Passes the adapter, not the wrapper, to the shared code.
void NetworkScope::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<NetworkScope>::qorDoZombieReactors(*this, b);
}
// Emits the pointer factory for NetworkScope; its two companions follow after the list
// constructor.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<NetworkScope>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> NetworkScope::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // Builds the entity from the list; entries of the cluster set can be added later through
    // attributeOp with id 387.
    return ::RuzizuVE::detail::qorListConstructor<NetworkScope>(args);
}
// Needed for linking wherever a NetworkScope is requested from a string.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<NetworkScope>(::Qor::String8 const&, bool);
// Emitted in this file so that the template bodies do not have to be compiled in each user of the
// type.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<NetworkScope>(::Qor::GenericIf const*, bool);
// ---- end generated: interface NetworkScope ----

// ---- generated: interface VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VniRange::GenericIf_::GenericIf_(::Qor::Ptr<VniRange> const& entity, bool isConst) : VsDataModel::GenericIf_(entity, isConst) {
    ::RuzizuVE::detail::GenericIfOps<VniRange>::construct(*this, entity);
}
// The same structure as for the multicast range, but begin and end are unsigned integers. Each end
// has its own id and handler, so a change of both can lead to two separate calls.
void VniRange::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Two stored attributes and the closing 0. The comparison function 388 has no entry, as it
    // computes its answer from the two objects when called.
    static constexpr ::Qor::AttributeId own[] = {386, 387, 0};
    ::RuzizuVE::detail::qorHandleNotification<VniRange>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // Handled before the class's own ids, and without touching any adapter state.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // Id 386 is begin and 387 is end. The handlers get no value and have to read it from
            // the entity.
            switch (id) {
            case 386:
                onBegin();
                return;
            case 387:
                onEnd();
                return;
            // Ignores ids that belong to the parent, for example 261 for revision.
            default:
                return;
            }
        });
}
// The parent's destroy follows after this body.
VniRange::GenericIf_::~GenericIf_() { ::RuzizuVE::detail::GenericIfOps<VniRange>::destroy(*this); }
// Bound to the VniRange template; the parent's version is not called in addition.
void VniRange::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VniRange>::hasNotificationActiveIs(*this, b);
}
// Accepts the general pointer type that the framework uses for notifiers of any kind.
void VniRange::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<VniRange>::notifierIs(*this, p);
}
// Wrapper half of the pair; the adapter has its own.
void VniRange::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VniRange>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* VniRange::GenericIf_::type() const { return VniRange::_fwkType(); }
void* VniRange::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // Starts from VniRange, the most derived type known here.
    return ::RuzizuVE::detail::GenericIfOps<VniRange>::voidPtrIs(*this, type);
}
::Qor::AttributeId VniRange::GenericIf_::attributeId(::Qor::String8 name) const {
    // Gives 386 for begin and 387 for end, to be used with a value of type unsigned int.
    return ::RuzizuVE::detail::GenericIfOps<VniRange>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst VniRange::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    // Not called: a range is described by two numbers, not by a container of numbers.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // Generic code that tries to iterate over begin or end gets the framework's answer for a plain
    // attribute.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst VniRange::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    // Left without a caller for want of a keyed attribute.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // A number inside the range is not a key here, so passing one does not lead to an entry.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> VniRange::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    // Kept for the uniform shape of the generated methods.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> VniRange::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Needs the cast for the same reason as in the sibling classes: a direct call would choose
    // this const overload again.
    return const_cast<VniRange::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
// Works on the caller's iterator in place.
void VniRange::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> VniRange::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Has no influence on the result in this class.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst VniRange::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // The copy is made by the framework, as no iterator comes from this class itself.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
// Const in both the wrapper and the iterator, so testing can be repeated without side effects on
// the iterator's position.
bool VniRange::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
// Numbers cannot be taken out of the range singly; the ends are set through attributeOp.
void VniRange::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> VniRange::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
    if (op.id == 386)
        return ::RuzizuVE::detail::qorPlainOp<unsigned int>(
            *this, "begin", op, index, value, [](VniRange const& e) -> unsigned int { return e.begin(); },
            [](VniRange& e, unsigned int const& v) { e.beginIs(v); });
    // { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
    if (op.id == 387)
        return ::RuzizuVE::detail::qorPlainOp<unsigned int>(
            *this, "end", op, index, value, [](VniRange const& e) -> unsigned int { return e.end(); },
            [](VniRange& e, unsigned int const& v) { e.endIs(v); });
    // { kind = "function", id = 388, name = "isOlderThan", result = "bool", flags = "0x400u", arg = "rhs", argType = "RuzizuVE::VniRange" }
    if (op.id == 388) return ::RuzizuVE::detail::qorCallOp(*this, "isOlderThan", "rhs", op, index, &VniRange::isOlderThan);
    // Inherited and unknown ids end here. The ends are served above as unsigned int with a default
    // of 0 in the schema, so a range that has not been filled in reads as begin 0 and end 0. This
    // method does not check that begin is at most end; each setter is called for its own value
    // alone.
    return ::RuzizuVE::detail::qorAttributeOpBase<VniRange>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> VniRange::GenericIf_::clone() {
    // The shared template is told VniRange, so the copy is not cut down to the parent type.
    return ::RuzizuVE::detail::GenericIfOps<VniRange>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> VniRange::GenericIf_::clone() const {
    // Reuses the non-const overload and returns a pointer to const.
    return const_cast<VniRange::GenericIf_*>(this)->clone();
}
// For changing the range through beginIs and endIs.
VniRange* VniRange::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<VniRange>::obj(*this);
}
// For reading begin and end, or for a call to a const method of the range.
VniRange const* VniRange::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<VniRange>::obj(*this);
}

::Qor::Ptr<VniRange::GenericIf_::GenericIf_Adapter_> VniRange::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<VniRange> const& entity,
                                                ::Qor::Ptr<VniRange::GenericIf_> const& genericIf) {
    // Creates the link between a range and its wrapper and returns it counted.
    return ::RuzizuVE::detail::GenericIfAdapterOps<VniRange>::make(entity, genericIf);
}
// The initialiser reads genericIf once; the Ptr itself is not kept by this line, just what ptr
// gives.
VniRange::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<VniRange> const& entity, ::Qor::Ptr<VniRange::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VniRange>::construct(*this, entity);
}
// No extra step is taken for the wrapper when the adapter goes.
VniRange::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Uses the adapter template of this type.
void VniRange::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VniRange>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VniRange::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Builds a new Ptr on each call, so the caller holds its own reference.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* VniRange::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // No new reference is made.
    return qorReactor_;
}
// Forwards the id unchanged, 386 or 387 for the two ends.
void VniRange::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VniRange>::onNotificationException(*this, id);
}
// Shared handling of the adapter's last reference.
void VniRange::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<VniRange>::onZeroReferences(*this);
}
::Qor::Ptr<VniRange::GenericIf_> VniRange::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Concrete wrapper type, non-const, for callers that may trigger handlers.
    return ::Qor::Ptr<VniRange::GenericIf_>(qorReactor_);
}
::Qor::Ptr<VniRange::GenericIf_ const> VniRange::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<VniRange::GenericIf_ const>(qorReactor_);
}
// A call with the present wrapper leaves the adapter as it is.
void VniRange::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<VniRange::GenericIf_> const& genericIf) {
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
// Leaves the flag's meaning to the shared code, as in the sibling types.
void VniRange::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VniRange>::qorDoZombieReactors(*this, b);
}
// Explicit instantiation for VniRange; it cannot share the one for MulticastAddrRange although
// both have the same attribute names.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VniRange>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> VniRange::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // Reads the arguments for a new range from the generic list.
    return ::RuzizuVE::detail::qorListConstructor<VniRange>(args);
}
// The overload is chosen by the parameter types in the parentheses, which have to match the
// template's declaration exactly.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VniRange>(::Qor::String8 const&, bool);
// Last of the three factories for this type.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<VniRange>(::Qor::GenericIf const*, bool);
// ---- end generated: interface VniRange ----

// ---- generated: interface VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VxlanSegment::GenericIf_::GenericIf_(::Qor::Ptr<VxlanSegment> const& entity, bool isConst) : VsDataModel::GenericIf_(entity, isConst) {
    ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::construct(*this, entity);
}
// The largest of the wrappers below VsDataModel: four plain attributes and one set. The plain ones
// call their handler directly; the set goes through the adapter's pending state, so its handler
// can be told the key.
void VxlanSegment::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Five attributes from 386 to 390 and the closing 0. Note that 388 is a stored address here,
    // while in the sibling types it is the function isOlderThan; in this class that function has
    // 391 and is left out of the list.
    static constexpr ::Qor::AttributeId own[] = {386, 387, 388, 389, 390, 0};
    ::RuzizuVE::detail::qorHandleNotification<VxlanSegment>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // Answered before the switch, so none of the five attribute handlers runs for it.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // With id 388 the callback runs onMulticastIpAddr and returns. With 390 it looks up
            // the adapter and lets the helper call onDvsPortGroup with a key.
            switch (id) {
            case 386:
                onVni();
                return;
            case 387:
                onControlPlaneMode();
                return;
            case 388:
                onMulticastIpAddr();
                return;
            case 389:
                onNetworkScope();
                return;
            case 390: {
                // Refers to the adapter's own fields, so what the helper notes about the pending
                // key and count is still there at the next notification. An adapter has to be
                // present, as the result is used without a test.
                auto& a = *::RuzizuVE::detail::GenericIfOps<VxlanSegment>::adapterOf(*this);
                ::RuzizuVE::detail::qorDeliverCollection(*this, 390, forced, a.dvsPortGroupPendingKey_,
                                                         a.dvsPortGroupPendingCount_, [this](::Qor::String8 const& k) { onDvsPortGroup(k); });
                // Ends the callback after delivery of the port group change.
                return;
            }
            // Takes 391 and the ids of the parent, for which this switch has no work.
            default:
                return;
            }
        });
}
// Runs before the VsDataModel level is taken down.
VxlanSegment::GenericIf_::~GenericIf_() {
    ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::destroy(*this);
}
// Concerns the plain attributes and the port group set alike; there is no switch per attribute at
// this point.
void VxlanSegment::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::hasNotificationActiveIs(*this, b);
}
// The new notifier has to be a VxlanSegment for the handlers and accessors of this class to make
// sense.
void VxlanSegment::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::notifierIs(*this, p);
}
// Uses the instantiation for this type, not the parent's.
void VxlanSegment::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* VxlanSegment::GenericIf_::type() const { return VxlanSegment::_fwkType(); }
void* VxlanSegment::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // Covers the segment type itself; the caller must cast to the type it asked for.
    return ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::voidPtrIs(*this, type);
}
::Qor::AttributeId VxlanSegment::GenericIf_::attributeId(::Qor::String8 name) const {
    // The name networkScope gives 389, a string attribute of the segment. VS has a collection of
    // the same name with id 260, so the entity type has to be kept in mind along with the name.
    return ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::attributeId(*this, name);
}
// { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
void VxlanSegment::GenericIf_::onDvsPortGroup(::Qor::String8 key) {
    // Mirrors one changed port group. It shares the pending key and count with case 390 in
    // handleNotification; using other fields in one of the two places would break the link between
    // delivery and handler.
    auto& a = *::RuzizuVE::detail::GenericIfOps<VxlanSegment>::adapterOf(*this);
    ::RuzizuVE::detail::qorKeyedMirror(*this, 390, a.dvsPortGroupPendingKey_, a.dvsPortGroupPendingCount_, key);
}
::Qor::GenericIf::AttributeIteratorConst VxlanSegment::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    // Called for id 390 alone; the four plain attributes have no map to begin in.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (qorId == 390) {
        // Returns the set by reference, so the iterator walks the entity's own container and not a
        // copy that ends with the call.
        auto const mapOf = [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); };
        // String keys and QorSetEntries, the same pattern as the cluster set of NetworkScope: the
        // entry consists of its key and has no object behind it.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VxlanSegment, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"dvsPortGroup"},
                     mapOf);
    }
    // Handles 386 to 389 as well, since these are attributes but not containers.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst VxlanSegment::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    // Passes the accessor on together with the key, so the lookup is done within beginAt.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (qorId == 390) {
        // Must name the same set as the keyless start, so that both kinds of iterator can be used
        // with the methods below.
        auto const mapOf = [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); };
        // The generic key is interpreted as String8, the key type given here.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VxlanSegment, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"dvsPortGroup"},
                     mapOf);
    }
    // No key lookup is tried here for an id other than 390.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> VxlanSegment::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    // An iterator with id 390 was started on the port group set and is handled here; others go to
    // the framework.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Uses the wrapper in addition to the iterator to produce the object for the current entry.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (qorId == 390) {
        // Supplies the container's type through decltype.
        auto const mapOf = [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); };
        // Returns the current entry as a generic object; the iterator is const and stays where it
        // is.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VxlanSegment, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"dvsPortGroup"},
                     mapOf);
    }
    // For iterators that do not belong to the port group set.
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> VxlanSegment::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Calls the non-const version by way of the cast and returns its result as const.
    return const_cast<VxlanSegment::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
void VxlanSegment::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    // The id cannot be affected by the step that follows, as this is a copy.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Moves the iterator, with no value to return.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (qorId == 390) {
        // Needed for its type; the map is not fetched in order to advance.
        auto const mapOf = [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); };
        // The return ends the method after one step. Falling through to the framework call would
        // advance the same iterator twice.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VxlanSegment, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"dvsPortGroup"},
                     mapOf);
    }
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> VxlanSegment::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Picks the branch that knows how to turn the current entry into a generic key.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // For this set the key is the port group string.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (qorId == 390) {
        // Tells QorIteration the container type, in step with the method that started the
        // iterator.
        auto const mapOf = [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); };
        // Gives the key as pointer to const, since a key must not change while it is in the set.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VxlanSegment, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"dvsPortGroup"},
                     mapOf);
    }
    // Used where the id is not that of the set.
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst VxlanSegment::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Taken from the source, so the copy is handled by the same branch later.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Leaves the source iterator unchanged.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (qorId == 390) {
        // Provides the type of the port group set to the next line.
        auto const mapOf = [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); };
        // The copy keeps the position of the source at this moment; later steps of one do not move
        // the other.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VxlanSegment, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"dvsPortGroup"},
                     mapOf);
    }
    // Copies of foreign iterators are made by the framework class.
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
bool VxlanSegment::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Finds the container type whose end is to be tested.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // False means there is no current entry, and then neither key nor object may be asked for.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (qorId == 390) {
        // Not applied to the entity here; the test uses the iterator's state.
        auto const mapOf = [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); };
        // Has to use the same iteration type as the increment, so that the end reached there is
        // recognised here.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VxlanSegment, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"dvsPortGroup"},
                     mapOf);
    }
    // Answers for the remaining ids.
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
void VxlanSegment::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    // Read first, because the iterator may be changed by the deletion.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Gets the iterator alone and not the wrapper, so the deletion has to find the entity through
    // the iterator's state.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (qorId == 390) {
        // The const reference return shows that the accessor is for finding the set and not for
        // changing it.
        auto const mapOf = [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); };
        // One deletion, then return; the framework's version must not run on the same iterator.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VxlanSegment, decltype(mapOf)>, ::Qor::String8, ::RuzizuVE::detail::QorSetEntries>{"dvsPortGroup"},
                     mapOf);
    }
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> VxlanSegment::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
    if (op.id == 386)
        return ::RuzizuVE::detail::qorPlainOp<::Vxlan::VniOrNone>(
            *this, "vni", op, index, value, [](VxlanSegment const& e) -> ::Vxlan::VniOrNone { return e.vni(); },
            [](VxlanSegment& e, ::Vxlan::VniOrNone const& v) { e.vniIs(v); });
    // { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
    if (op.id == 387)
        return ::RuzizuVE::detail::qorPlainOp<::RuzizuVE::ControlPlaneMode>(
            *this, "controlPlaneMode", op, index, value, [](VxlanSegment const& e) -> ::RuzizuVE::ControlPlaneMode { return e.controlPlaneMode(); },
            [](VxlanSegment& e, ::RuzizuVE::ControlPlaneMode const& v) { e.controlPlaneModeIs(v); });
    // { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
    if (op.id == 388)
        return ::RuzizuVE::detail::qorPlainOp<::Ovrix::IpAddr>(
            *this, "multicastIpAddr", op, index, value, [](VxlanSegment const& e) -> ::Ovrix::IpAddr { return e.multicastIpAddr(); },
            [](VxlanSegment& e, ::Ovrix::IpAddr const& v) { e.multicastIpAddrIs(v); });
    // { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 389)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "networkScope", op, index, value, [](VxlanSegment const& e) -> ::Qor::String8 { return e.networkScope(); },
            [](VxlanSegment& e, ::Qor::String8 const& v) { e.networkScopeIs(v); });
    // { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
    if (op.id == 390)
        return ::RuzizuVE::detail::qorKeyedSetOp<::Qor::String8>(
            *this, "dvsPortGroup", op, index, value, [](VxlanSegment const& e) -> auto const& { return e.dvsPortGroupMap(); },
            [](VxlanSegment const& e, ::Qor::String8 const& k) { return e.dvsPortGroup(k); },
            [](VxlanSegment& e, ::Qor::String8 const& k, bool b) { e.dvsPortGroupIs(k, b); },
            [](VxlanSegment& e, ::Qor::String8 const& k) { return e.dvsPortGroupDel(k); });
    // { kind = "function", id = 391, name = "isOlderThan", result = "bool", flags = "0x400u", arg = "rhs", argType = "RuzizuVE::VxlanSegment" }
    if (op.id == 391) return ::RuzizuVE::detail::qorCallOp(*this, "isOlderThan", "rhs", op, index, &VxlanSegment::isOlderThan);
    // Ids 386 to 391 have returned above, so the parent's attributes and unknown ids remain. In
    // the schema, vni defaults to none and controlPlaneMode to multicast. Each attribute is
    // written by itself: setting multicastIpAddr, for instance, calls multicastIpAddrIs and does
    // not look at the mode in this method.
    return ::RuzizuVE::detail::qorAttributeOpBase<VxlanSegment>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> VxlanSegment::GenericIf_::clone() {
    // Copies the segment's wrapper at its full type, with the five attributes of this level in
    // reach.
    return ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> VxlanSegment::GenericIf_::clone() const {
    // Adds const to what the overload above returns.
    return const_cast<VxlanSegment::GenericIf_*>(this)->clone();
}
// For code that sets attributes such as vniIs or adds port groups directly.
VxlanSegment* VxlanSegment::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::obj(*this);
}
// Read access to the segment, including a key test on the port group set.
VxlanSegment const* VxlanSegment::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<VxlanSegment>::obj(*this);
}

::Qor::Ptr<VxlanSegment::GenericIf_::GenericIf_Adapter_> VxlanSegment::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<VxlanSegment> const& entity,
                                                ::Qor::Ptr<VxlanSegment::GenericIf_> const& genericIf) {
    // The adapter holds the pending port group state next to the receiver, so it has to exist
    // before set changes can be delivered.
    return ::RuzizuVE::detail::GenericIfAdapterOps<VxlanSegment>::make(entity, genericIf);
}
// Makes the receiver known first and connects second, so a notification raised while connecting
// finds the wrapper.
VxlanSegment::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<VxlanSegment> const& entity, ::Qor::Ptr<VxlanSegment::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VxlanSegment>::construct(*this, entity);
}
// Pending port group data ends with the adapter; nothing is delivered from this body.
VxlanSegment::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Adapter side of activation for the segment.
void VxlanSegment::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VxlanSegment>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VxlanSegment::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Gives the receiver in the framework's general form.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* VxlanSegment::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // The caller must not keep this pointer beyond the life of the wrapper.
    return qorReactor_;
}
// Ids 386 to 390 can occur here, one for each attribute with a handler; for 390 the key is not
// passed.
void VxlanSegment::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VxlanSegment>::onNotificationException(*this, id);
}
// Leaves the release order of adapter and wrapper to the shared template.
void VxlanSegment::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<VxlanSegment>::onZeroReferences(*this);
}
::Qor::Ptr<VxlanSegment::GenericIf_> VxlanSegment::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Concrete type, so onDvsPortGroup can be called on the result.
    return ::Qor::Ptr<VxlanSegment::GenericIf_>(qorReactor_);
}
::Qor::Ptr<VxlanSegment::GenericIf_ const> VxlanSegment::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<VxlanSegment::GenericIf_ const>(qorReactor_);
}
// Changes the receiver and keeps the pending port group key and count.
void VxlanSegment::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<VxlanSegment::GenericIf_> const& genericIf) {
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
// Same division as elsewhere: adapters go through GenericIfAdapterOps, wrappers through
// GenericIfOps.
void VxlanSegment::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VxlanSegment>::qorDoZombieReactors(*this, b);
}
// Makes the segment available to generic code that has just a PtrInterface pointer.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VxlanSegment>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> VxlanSegment::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // The arguments come as one list, which the shared code unpacks for a VxlanSegment.
    return ::RuzizuVE::detail::qorListConstructor<VxlanSegment>(args);
}
// Emits the string form for the segment.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VxlanSegment>(::Qor::String8 const&, bool);
// Emits the list form; without it, callers that see just a declaration would not link.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<VxlanSegment>(::Qor::GenericIf const*, bool);
// ---- end generated: interface VxlanSegment ----

// ---- generated: interface VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VsConfig::GenericIf_::GenericIf_(::Qor::Ptr<VsConfig> const& entity, bool isConst) : ::Qor::GenericIfEntity(isConst) {
    ::RuzizuVE::detail::GenericIfOps<VsConfig>::construct(*this, entity);
}
// Stands on its own and not under VsDataModel, so there are no inherited schema attributes to
// think of: the three strings are the whole list.
void VsConfig::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Starts at 258, because this class derives directly from the framework's entity wrapper. The
    // same numbers mean type, displayName and desc in VsDataModel; the two classes are unrelated,
    // so the overlap does no harm.
    static constexpr ::Qor::AttributeId own[] = {258, 259, 260, 0};
    ::RuzizuVE::detail::qorHandleNotification<VsConfig>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // Comes from the framework level, which this class shares with the others although it
            // has no common schema parent with them.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // Three plain attributes, each with a handler of its own. Setting url, username and
            // password one after the other therefore counts as three changes, and a handler that
            // needs the three together may see a mix of old and new values in between.
            switch (id) {
            case 258:
                onUrl();
                return;
            case 259:
                onUsername();
                return;
            case 260:
                onPassword();
                return;
            // There is no function attribute in this class, so just unknown ids arrive here.
            default:
                return;
            }
        });
}
// One destroy call for the whole object, as there is no VsDataModel level below it.
VsConfig::GenericIf_::~GenericIf_() { ::RuzizuVE::detail::GenericIfOps<VsConfig>::destroy(*this); }
// Uses the VsConfig template directly.
void VsConfig::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VsConfig>::hasNotificationActiveIs(*this, b);
}
// The notifier is expected to be a VsConfig; it is not related to VsDataModel.
void VsConfig::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<VsConfig>::notifierIs(*this, p);
}
// Wrapper side for VsConfig.
void VsConfig::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VsConfig>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* VsConfig::GenericIf_::type() const { return VsConfig::_fwkType(); }
void* VsConfig::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // The pointer's real type depends on the argument, so caller and argument must match.
    return ::RuzizuVE::detail::GenericIfOps<VsConfig>::voidPtrIs(*this, type);
}
::Qor::AttributeId VsConfig::GenericIf_::attributeId(::Qor::String8 name) const {
    // Gives 258 for url, 259 for username and 260 for password.
    return ::RuzizuVE::detail::GenericIfOps<VsConfig>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst VsConfig::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    // Without a use, since the three attributes are single strings.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // Goes to the direct base class here, as there is no schema parent in between.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst VsConfig::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    // No keyed attribute exists that could call it.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // Passes id and key to the base class as received.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> VsConfig::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    // Not used to choose, because there is nothing to choose between.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> VsConfig::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Same way of sharing one implementation as in the other wrappers.
    return const_cast<VsConfig::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
// The base class moves the iterator.
void VsConfig::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> VsConfig::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // No attribute of this class has keys.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst VsConfig::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Read for uniformity with classes that do have containers.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
// Lets generic loops end properly for this type too, through the base class's answer.
bool VsConfig::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
// The strings are replaced through attributeOp; there is no entry to delete.
void VsConfig::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> VsConfig::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 258)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "url", op, index, value, [](VsConfig const& e) -> ::Qor::String8 { return e.url(); },
            [](VsConfig& e, ::Qor::String8 const& v) { e.urlIs(v); });
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 259)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "username", op, index, value, [](VsConfig const& e) -> ::Qor::String8 { return e.username(); },
            [](VsConfig& e, ::Qor::String8 const& v) { e.usernameIs(v); });
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 260)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "password", op, index, value, [](VsConfig const& e) -> ::Qor::String8 { return e.password(); },
            [](VsConfig& e, ::Qor::String8 const& v) { e.passwordIs(v); });
    // The last stop for ids other than 258 to 260. There is no isOlderThan here, in contrast to
    // the entities derived from VsDataModel, so id 388 arrives here as unknown. The three strings
    // use the same kind of plain access, with a getter returning a string by value and a setter
    // from the entity.
    return ::RuzizuVE::detail::qorAttributeOpBase<VsConfig>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> VsConfig::GenericIf_::clone() {
    // Concerns the wrapper; the shared code decides how the entity behind it is treated.
    return ::RuzizuVE::detail::GenericIfOps<VsConfig>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> VsConfig::GenericIf_::clone() const {
    // Const variant by way of the cast.
    return const_cast<VsConfig::GenericIf_*>(this)->clone();
}
// Offers urlIs, usernameIs and passwordIs to direct callers.
VsConfig* VsConfig::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<VsConfig>::obj(*this);
}
// Offers the getters, through a pointer to const.
VsConfig const* VsConfig::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<VsConfig>::obj(*this);
}

::Qor::Ptr<VsConfig::GenericIf_::GenericIf_Adapter_> VsConfig::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<VsConfig> const& entity,
                                                ::Qor::Ptr<VsConfig::GenericIf_> const& genericIf) {
    // Ties a VsConfig entity to its wrapper.
    return ::RuzizuVE::detail::GenericIfAdapterOps<VsConfig>::make(entity, genericIf);
}
// Receiver first, entity second, as in the other adapters.
VsConfig::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<VsConfig> const& entity, ::Qor::Ptr<VsConfig::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsConfig>::construct(*this, entity);
}
// Has no pending set state to give up, as the class has no set.
VsConfig::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// Activation of the adapter's link to the configuration entity.
void VsConfig::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsConfig>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VsConfig::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Converts to the general pointer type and adds a reference.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* VsConfig::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // Same object as above, uncounted.
    return qorReactor_;
}
// The id says which of the three handlers threw, for example 258 for onUrl.
void VsConfig::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsConfig>::onNotificationException(*this, id);
}
// Reached when the adapter is no longer referenced.
void VsConfig::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsConfig>::onZeroReferences(*this);
}
::Qor::Ptr<VsConfig::GenericIf_> VsConfig::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // The wrapper at its concrete type.
    return ::Qor::Ptr<VsConfig::GenericIf_>(qorReactor_);
}
::Qor::Ptr<VsConfig::GenericIf_ const> VsConfig::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<VsConfig::GenericIf_ const>(qorReactor_);
}
// Just the receiver is swapped.
void VsConfig::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<VsConfig::GenericIf_> const& genericIf) {
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
// Passes on the flag for the adapter.
void VsConfig::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VsConfig>::qorDoZombieReactors(*this, b);
}
// Emits the pointer form for VsConfig.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VsConfig>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> VsConfig::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // Builds a configuration entity from a generic list.
    return ::RuzizuVE::detail::qorListConstructor<VsConfig>(args);
}
// The string here is the factory's source argument and not one of the entity's three attributes by
// itself.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VsConfig>(::Qor::String8 const&, bool);
// Closes the set of factories for this type.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<VsConfig>(::Qor::GenericIf const*, bool);
// ---- end generated: interface VsConfig ----

// ---- generated: interface VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VS::GenericIf_::GenericIf_(::Qor::Ptr<VS> const& entity, bool isConst) : ::Qor::GenericIfEntity(isConst) {
    ::RuzizuVE::detail::GenericIfOps<VS>::construct(*this, entity);
}
// Deals with five collections and no plain attribute, so each case follows the same path: find the
// adapter, take the pending key and count of the collection concerned, and let the delivery helper
// call the matching handler with a key. The keys are of type Name, where the sets in other classes
// use String8.
void VS::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // Five collections from 258 to 262. One id stands for a whole collection; which member changed
    // is told by the key.
    static constexpr ::Qor::AttributeId own[] = {258, 259, 260, 261, 262, 0};
    ::RuzizuVE::detail::qorHandleNotification<VS>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // Stands ahead of the collections, so the adapter is not needed for this id.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
            // Id, pending fields and handler have to belong together in each case. With id 261,
            // the fields are those of vniRange and the handler is onVniRange; mixing in a field of
            // another collection would report a key to the wrong handler.
            switch (id) {
            case 258: {
                // Taken by reference, so the helper works on the adapter's stored state for
                // clusters. The lookup is repeated in each case, which keeps the name local to its
                // braces.
                auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
                ::RuzizuVE::detail::qorDeliverCollection(*this, 258, forced, a.clusterPendingKey_,
                                                         a.clusterPendingCount_, [this](::Qor::Name const& k) { onCluster(k); });
                // The remaining four collections are not looked at in this call; their changes
                // come with their own ids.
                return;
            }
            case 259: {
                // Same adapter as for the clusters, but another pair of pending fields, so changes
                // to address ranges and clusters do not overwrite each other's pending key.
                auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
                ::RuzizuVE::detail::qorDeliverCollection(*this, 259, forced, a.multicastAddrRangePendingKey_,
                                                         a.multicastAddrRangePendingCount_, [this](::Qor::Name const& k) { onMulticastAddrRange(k); });
                return;
            }
            case 260: {
                // The collection holds NetworkScope entities, each with a cluster set of its own;
                // changes within such an entity are reported by its wrapper and not through this
                // id.
                auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
                ::RuzizuVE::detail::qorDeliverCollection(*this, 260, forced, a.networkScopePendingKey_,
                                                         a.networkScopePendingCount_, [this](::Qor::Name const& k) { onNetworkScope(k); });
                return;
            }
            case 261: {
                // Here 261 means the collection of VNI ranges, whereas in VsDataModel it means
                // revision.
                auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
                ::RuzizuVE::detail::qorDeliverCollection(*this, 261, forced, a.vniRangePendingKey_,
                                                         a.vniRangePendingCount_, [this](::Qor::Name const& k) { onVniRange(k); });
                return;
            }
            case 262: {
                // Pending state for segments; a segment's own port group set has separate fields
                // on the segment's adapter.
                auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
                ::RuzizuVE::detail::qorDeliverCollection(*this, 262, forced, a.vxlanSegmentPendingKey_,
                                                         a.vxlanSegmentPendingCount_, [this](::Qor::Name const& k) { onVxlanSegment(k); });
                return;
            }
            // Reached by ids outside 258 to 262, apart from the framework id handled before the
            // switch.
            default:
                return;
            }
        });
}
// Takes down the wrapper of the container entity; the members' wrappers are separate objects.
VS::GenericIf_::~GenericIf_() { ::RuzizuVE::detail::GenericIfOps<VS>::destroy(*this); }
// Concerns notifications from VS itself, for instance that a member came or went.
void VS::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VS>::hasNotificationActiveIs(*this, b);
}
// After the switch, new iterations use the maps of the new entity; iterators started earlier still
// belong to the old one.
void VS::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<VS>::notifierIs(*this, p);
}
// Shared handling with the type VS.
void VS::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<VS>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* VS::GenericIf_::type() const { return VS::_fwkType(); }
void* VS::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // Answers for VS; the members have to be asked through their own wrappers.
    return ::RuzizuVE::detail::GenericIfOps<VS>::voidPtrIs(*this, type);
}
::Qor::AttributeId VS::GenericIf_::attributeId(::Qor::String8 name) const {
    // Gives the id of a collection, such as 260 for networkScope. The member is chosen by index or
    // key in a second step.
    return ::RuzizuVE::detail::GenericIfOps<VS>::attributeId(*this, name);
}
// { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
void VS::GenericIf_::onCluster(::Qor::Name key) {
    // Uses the pending fields for clusters, the same pair as case 258 in handleNotification. The
    // key is a Name taken by value, so it stays valid during the handler even if the pending key
    // is overwritten.
    auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
    ::RuzizuVE::detail::qorKeyedMirror(*this, 258, a.clusterPendingKey_, a.clusterPendingCount_, key);
}
// { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
void VS::GenericIf_::onMulticastAddrRange(::Qor::Name key) {
    // Same scheme for id 259; the id and both field names change together.
    auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
    ::RuzizuVE::detail::qorKeyedMirror(*this, 259, a.multicastAddrRangePendingKey_, a.multicastAddrRangePendingCount_, key);
}
// { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
void VS::GenericIf_::onNetworkScope(::Qor::Name key) {
    // The key names a member of this collection and is not an attribute of the scope itself.
    auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
    ::RuzizuVE::detail::qorKeyedMirror(*this, 260, a.networkScopePendingKey_, a.networkScopePendingCount_, key);
}
// { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
void VS::GenericIf_::onVniRange(::Qor::Name key) {
    // Mirrors one VNI range by key; the numbers begin and end of that range are not part of this
    // call.
    auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
    ::RuzizuVE::detail::qorKeyedMirror(*this, 261, a.vniRangePendingKey_, a.vniRangePendingCount_, key);
}
// { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
void VS::GenericIf_::onVxlanSegment(::Qor::Name key) {
    // Id 262 with the segment fields. A derived class that replaces this handler also replaces
    // this mirroring, unless it calls it.
    auto& a = *::RuzizuVE::detail::GenericIfOps<VS>::adapterOf(*this);
    ::RuzizuVE::detail::qorKeyedMirror(*this, 262, a.vxlanSegmentPendingKey_, a.vxlanSegmentPendingCount_, key);
}
::Qor::GenericIf::AttributeIteratorConst VS::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    // Fetches the entity once per start and begins in the map that the matching branch supplies.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (qorId == 258) {
        // One such accessor exists per branch, and each has a type of its own, which is why qorOp
        // takes its arguments as auto.
        auto const mapOf = [](VS const& e) -> auto const& { return e.clusterMap(); };
        // QorCollectionMembers says that the entries are member entities, in contrast to
        // QorSetEntries for sets of strings. The key type is Name accordingly.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"cluster"},
                     mapOf);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (qorId == 259) {
        // Example: for id 259 the first test fails, this branch is taken and the method returns
        // from it, so the later tests are not reached.
        auto const mapOf = [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); };
        // The attribute name in braces has to match the id tested above.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"multicastAddrRange"},
                     mapOf);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (qorId == 260) {
        // Gives the map of scopes by reference, so the iteration sees the entity's own container.
        auto const mapOf = [](VS const& e) -> auto const& { return e.networkScopeMap(); };
        // Starts in the scope collection; qorOp adds qorId, which later leads the iterator back to
        // the matching branch.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"networkScope"},
                     mapOf);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (qorId == 261) {
        // The map of ranges, not the numbers inside them.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vniRangeMap(); };
        // The iteration object itself ends with this statement; what lasts is the iterator it
        // returns.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vniRange"},
                     mapOf);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (qorId == 262) {
        // The last of the five maps; the order of the tests has no effect on the result, as the
        // ids differ.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); };
        // Iterates over segments as objects; their attributes are reached through the object and
        // not through this iterator.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vxlanSegment"},
                     mapOf);
    }
    // An id outside 258 to 262 has no map in VS.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst VS::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    // Begins at a given member. The branches below mirror those of attributeIteratorConst, with
    // the key handled inside beginAt.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (qorId == 258) {
        // The key must be one that can be read as a Name, because that is the key type of the five
        // maps.
        auto const mapOf = [](VS const& e) -> auto const& { return e.clusterMap(); };
        // What happens for a key that is not in the map is settled within beginAt, so callers
        // should test the iterator before they read from it.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"cluster"},
                     mapOf);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (qorId == 259) {
        // Used uncalled: qorOp gives the accessor itself to beginAt.
        auto const mapOf = [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); };
        // Same description as in the keyless start, so the resulting iterators are interchangeable
        // for the methods below.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"multicastAddrRange"},
                     mapOf);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (qorId == 260) {
        // Keys are separate for each collection, so the same name may occur among scopes and among
        // clusters.
        auto const mapOf = [](VS const& e) -> auto const& { return e.networkScopeMap(); };
        // The branch is bound to id 260 and returns directly.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"networkScope"},
                     mapOf);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (qorId == 261) {
        // Looks for a range by its name and not by a number within it.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vniRangeMap(); };
        // The result carries id 261 by way of the qorId passed in qorOp.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vniRange"},
                     mapOf);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (qorId == 262) {
        // Map for segments, keyed by Name and not by the segment's vni.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); };
        // Last branch; a failed test here leads on to the base class.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vxlanSegment"},
                     mapOf);
    }
    // The key is not examined by this class if the id is unknown.
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> VS::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    // An iterator for clusters has id 258 and one for segments 262; the number leads to the branch
    // with the matching container type. Treating an iterator under another container's type would
    // misread its state.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Gives the member at the present position as a generic object, with the wrapper passed along
    // as context.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (qorId == 258) {
        // Contributes the type of the cluster map.
        auto const mapOf = [](VS const& e) -> auto const& { return e.clusterMap(); };
        // The result stands for a Cluster entity, so its attributes can be read on through the
        // returned object.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"cluster"},
                     mapOf);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (qorId == 259) {
        // The accessor is repeated in each method because a local lambda is not visible outside
        // it.
        auto const mapOf = [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); };
        // Returns the address range at the iterator's position.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"multicastAddrRange"},
                     mapOf);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (qorId == 260) {
        // Type source for the scope map.
        auto const mapOf = [](VS const& e) -> auto const& { return e.networkScopeMap(); };
        // Returns the scope as an object, through which its own cluster set can be iterated in
        // turn.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"networkScope"},
                     mapOf);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (qorId == 261) {
        // Type source for the map of VNI ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vniRangeMap(); };
        // Returns the whole range entity and not one of its numbers.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vniRange"},
                     mapOf);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (qorId == 262) {
        // Type source for the segment map.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); };
        // Returns the segment; the iterator does not move, so the key can be asked for afterwards.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vxlanSegment"},
                     mapOf);
    }
    // For an iterator that does not come from one of the five collections.
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> VS::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Routes const callers through the same five branches and makes the returned pointer const.
    return const_cast<VS::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
void VS::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    // Copied ahead of the step, so the tests below are not affected by changes to the iterator.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Without a result; the branches return its void expression.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (qorId == 258) {
        // The map itself is not fetched when advancing.
        auto const mapOf = [](VS const& e) -> auto const& { return e.clusterMap(); };
        // Leaves the method after one step. Each branch here needs its return, or the framework
        // call at the end would act on the iterator as well.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"cluster"},
                     mapOf);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (qorId == 259) {
        // Supplies the container type for address ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); };
        // Advances to the next range in the order of the map.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"multicastAddrRange"},
                     mapOf);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (qorId == 260) {
        // Supplies the container type for scopes.
        auto const mapOf = [](VS const& e) -> auto const& { return e.networkScopeMap(); };
        // The wrong container type here would not be noticed by the id test; id and accessor have
        // to be kept in step.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"networkScope"},
                     mapOf);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (qorId == 261) {
        // Supplies the container type for VNI ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vniRangeMap(); };
        // After the last range the iterator is exhausted, which attributeIterator_nonNull then
        // reports.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vniRange"},
                     mapOf);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (qorId == 262) {
        // Supplies the container type for segments.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); };
        // Last branch with a step of its own; beyond it the framework class takes over.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vxlanSegment"},
                     mapOf);
    }
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> VS::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // The id decides on the map type; the key type is Name in each of the five cases.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Returns the member's key and not the member.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (qorId == 258) {
        // Describes the map that the key comes from.
        auto const mapOf = [](VS const& e) -> auto const& { return e.clusterMap(); };
        // A cluster's Name, which can be used again as index for attributeOp with id 258.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"cluster"},
                     mapOf);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (qorId == 259) {
        // Map type for address ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); };
        // The name of the range in this collection, not its first address.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"multicastAddrRange"},
                     mapOf);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (qorId == 260) {
        // Map type for scopes.
        auto const mapOf = [](VS const& e) -> auto const& { return e.networkScopeMap(); };
        // The scope's Name. A segment refers to a scope by a string attribute instead, so the two
        // differ in type.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"networkScope"},
                     mapOf);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (qorId == 261) {
        // Map type for VNI ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vniRangeMap(); };
        // The range's name, usable with attributeIteratorKeyConst to come back to this position
        // later.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vniRange"},
                     mapOf);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (qorId == 262) {
        // Map type for segments.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); };
        // The segment's name as stored in the map.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vxlanSegment"},
                     mapOf);
    }
    // Other ids have no Name key in this class.
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst VS::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Source and copy share the id, so both are served by the same branch in later calls.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // The iteration type makes the copy, as it knows the state that belongs to its container.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (qorId == 258) {
        // Tells the copy operation which container type the iterator belongs to.
        auto const mapOf = [](VS const& e) -> auto const& { return e.clusterMap(); };
        // Gives a second cluster iterator at the same position.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"cluster"},
                     mapOf);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (qorId == 259) {
        // For iterators with id 259.
        auto const mapOf = [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); };
        // The copy can run ahead while the source marks a range.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"multicastAddrRange"},
                     mapOf);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (qorId == 260) {
        // For iterators with id 260.
        auto const mapOf = [](VS const& e) -> auto const& { return e.networkScopeMap(); };
        // Copies the position and not the scopes themselves.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"networkScope"},
                     mapOf);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (qorId == 261) {
        // For iterators with id 261.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vniRangeMap(); };
        // The source is const and keeps its place.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vniRange"},
                     mapOf);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (qorId == 262) {
        // For iterators with id 262.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); };
        // The copy refers to the same collection of segments as the source.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vxlanSegment"},
                     mapOf);
    }
    // Copies an iterator that belongs to none of the five.
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
bool VS::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Needed because the end test depends on the container type.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Has to be asked after each start and each step; a collection without members fails the test
    // at once.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (qorId == 258) {
        // Provides the type for the end test on clusters.
        auto const mapOf = [](VS const& e) -> auto const& { return e.clusterMap(); };
        // True as long as there is a cluster to read at this position.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"cluster"},
                     mapOf);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (qorId == 259) {
        // Provides the type for the end test on address ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); };
        // Uses the same iteration description as the matching branch of the increment.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"multicastAddrRange"},
                     mapOf);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (qorId == 260) {
        // Provides the type for the end test on scopes.
        auto const mapOf = [](VS const& e) -> auto const& { return e.networkScopeMap(); };
        // Leaves the iterator as it is, so testing twice is harmless.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"networkScope"},
                     mapOf);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (qorId == 261) {
        // Provides the type for the end test on VNI ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vniRangeMap(); };
        // Tells whether a range entity is left, regardless of the numbers it covers.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vniRange"},
                     mapOf);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (qorId == 262) {
        // Provides the type for the end test on segments.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); };
        // Same test for the fifth collection.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vxlanSegment"},
                     mapOf);
    }
    // The framework judges iterators with other ids.
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
void VS::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    // Kept as a copy, since the iterator is handed over for change.
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    // Removes the member at the iterator's position, so the test for a current entry has to come
    // first.
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (qorId == 258) {
        // Type of the map from which a cluster is removed.
        auto const mapOf = [](VS const& e) -> auto const& { return e.clusterMap(); };
        // Acts on one member; the rest of the collection stays. The return keeps the framework
        // from handling the iterator again.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"cluster"},
                     mapOf);
    }
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (qorId == 259) {
        // Type of the map of address ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); };
        // An alternative to deletion by key, for which attributeOp uses multicastAddrRangeDel.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"multicastAddrRange"},
                     mapOf);
    }
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (qorId == 260) {
        // Type of the map of scopes.
        auto const mapOf = [](VS const& e) -> auto const& { return e.networkScopeMap(); };
        // Segments that name this scope in their string attribute are not looked at in this
        // method.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"networkScope"},
                     mapOf);
    }
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (qorId == 261) {
        // Type of the map of VNI ranges.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vniRangeMap(); };
        // Removes a range as a whole.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vniRange"},
                     mapOf);
    }
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (qorId == 262) {
        // Type of the map of segments.
        auto const mapOf = [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); };
        // Same path for segments; the iterator goes in by reference so its state can follow the
        // removal.
        return qorOp(::RuzizuVE::detail::QorIteration<::RuzizuVE::detail::QorMapOf<VS, decltype(mapOf)>, ::Qor::Name, ::RuzizuVE::detail::QorCollectionMembers>{"vxlanSegment"},
                     mapOf);
    }
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> VS::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
    if (op.id == 258)
        return ::RuzizuVE::detail::qorCollectionOp<::RuzizuVE::VsDataType>(
            *this, "cluster", op, index, value, [](VS const& e) -> auto const& { return e.clusterMap(); },
            [](VS& e, ::Qor::Name const& k, ::RuzizuVE::VsDataType t) { return e.clusterIs(k, t); },
            [](VS& e, ::Qor::Name const& k) { return e.clusterDel(k); });
    // { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
    if (op.id == 259)
        return ::RuzizuVE::detail::qorCollectionOp<::RuzizuVE::VsDataType>(
            *this, "multicastAddrRange", op, index, value, [](VS const& e) -> auto const& { return e.multicastAddrRangeMap(); },
            [](VS& e, ::Qor::Name const& k, ::RuzizuVE::VsDataType t) { return e.multicastAddrRangeIs(k, t); },
            [](VS& e, ::Qor::Name const& k) { return e.multicastAddrRangeDel(k); });
    // { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
    if (op.id == 260)
        return ::RuzizuVE::detail::qorCollectionOp<::RuzizuVE::VsDataType>(
            *this, "networkScope", op, index, value, [](VS const& e) -> auto const& { return e.networkScopeMap(); },
            [](VS& e, ::Qor::Name const& k, ::RuzizuVE::VsDataType t) { return e.networkScopeIs(k, t); },
            [](VS& e, ::Qor::Name const& k) { return e.networkScopeDel(k); });
    // { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
    if (op.id == 261)
        return ::RuzizuVE::detail::qorCollectionOp<::RuzizuVE::VsDataType>(
            *this, "vniRange", op, index, value, [](VS const& e) -> auto const& { return e.vniRangeMap(); },
            [](VS& e, ::Qor::Name const& k, ::RuzizuVE::VsDataType t) { return e.vniRangeIs(k, t); },
            [](VS& e, ::Qor::Name const& k) { return e.vniRangeDel(k); });
    // { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
    if (op.id == 262)
        return ::RuzizuVE::detail::qorCollectionOp<::RuzizuVE::VsDataType>(
            *this, "vxlanSegment", op, index, value, [](VS const& e) -> auto const& { return e.vxlanSegmentMap(); },
            [](VS& e, ::Qor::Name const& k, ::RuzizuVE::VsDataType t) { return e.vxlanSegmentIs(k, t); },
            [](VS& e, ::Qor::Name const& k) { return e.vxlanSegmentDel(k); });
    // Reached by ids outside 258 to 262. Each collection above supplies three accessors: the map,
    // a creator taking a key and a VsDataType, and a deleter taking a key. For example, id 261
    // leads to vniRangeIs(k, t) or vniRangeDel(k). Unlike the sets of strings, members are created
    // with a type and not switched on by a bool, and the creator's result is returned so that the
    // new member can be used.
    return ::RuzizuVE::detail::qorAttributeOpBase<VS>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> VS::GenericIf_::clone() {
    // Copies at the level of the wrapper for VS, not member by member in this method.
    return ::RuzizuVE::detail::GenericIfOps<VS>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> VS::GenericIf_::clone() const {
    // Cast to the overload above, const on return.
    return const_cast<VS::GenericIf_*>(this)->clone();
}
// Direct access to the container entity, through which members can be created and deleted.
VS* VS::GenericIf_::obj() { return ::RuzizuVE::detail::GenericIfOps<VS>::obj(*this); }
// Pointer to const: the maps can be read, but members cannot be created or deleted through it.
VS const* VS::GenericIf_::obj() const { return ::RuzizuVE::detail::GenericIfOps<VS>::obj(*this); }

::Qor::Ptr<VS::GenericIf_::GenericIf_Adapter_> VS::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<VS> const& entity,
                                                ::Qor::Ptr<VS::GenericIf_> const& genericIf) {
    // The adapter for VS holds five pairs of pending key and count, one for each collection.
    return ::RuzizuVE::detail::GenericIfAdapterOps<VS>::make(entity, genericIf);
}
// The receiver is stored first. Delivery for the five collections goes from the adapter back into
// the wrapper, so it has to be known before the entity is connected.
VS::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<VS> const& entity, ::Qor::Ptr<VS::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VS>::construct(*this, entity);
}
// Ends the five pairs of pending fields along with the adapter.
VS::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
// One flag for the five collections together.
void VS::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VS>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> VS::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // The wrapper of VS as a counted general pointer.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* VS::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // The same wrapper without a reference.
    return qorReactor_;
}
// The id names the collection whose handler failed, for example 262 for segments; the member's key
// is not passed.
void VS::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VS>::onNotificationException(*this, id);
}
// Called for the adapter and not for the members of the collections.
void VS::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<VS>::onZeroReferences(*this);
}
::Qor::Ptr<VS::GenericIf_> VS::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Lets the caller reach the five collection handlers at the concrete type.
    return ::Qor::Ptr<VS::GenericIf_>(qorReactor_);
}
::Qor::Ptr<VS::GenericIf_ const> VS::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<VS::GenericIf_ const>(qorReactor_);
}
// The pending keys of the five collections are kept when the receiver changes.
void VS::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<VS::GenericIf_> const& genericIf) {
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
// Adapter counterpart of the wrapper's method.
void VS::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<VS>::qorDoZombieReactors(*this, b);
}
// Pointer form for VS.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VS>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> VS::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // Creates VS from a list; members are added afterwards through the collection operations.
    return ::RuzizuVE::detail::qorListConstructor<VS>(args);
}
// String form for VS.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<VS>(::Qor::String8 const&, bool);
// Last instantiation for an entity type; the enums below have a shorter set, without a list form.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<VS>(::Qor::GenericIf const*, bool);
// ---- end generated: interface VS ----

// ---- generated: enum interfaces ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// enum VsDataType
// Registered from the start: unlike an entity's, it may register again.
VsDataType_GenericIf_::VsDataType_GenericIf_(VsDataType value, bool isConst) : ::Qor::GenericIf(isConst), value_(value) {
    isRegisteredNotifieeIs(true);
}
::Qor::Ptr<VsDataType_GenericIf_> VsDataType_GenericIf_::VsDataType_GenericIf_Is(VsDataType value, bool isConst) {
    // Creation goes through the shared factory and returns a counted pointer. The enum value is
    // passed by value, so the wrapper has no link back to the attribute it was read from.
    return ::RuzizuVE::detail::EnumGenericIfOps<VsDataType, VsDataType_GenericIf_>::make(value, isConst);
}
// Calls the framework's version by its qualified name, so there is no virtual dispatch on this
// call. Enums have no entity and no adapter, which is why GenericIfOps is not involved.
void VsDataType_GenericIf_::hasNotificationActiveIs(bool b) {
    ::Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
}
// Nothing to tear down beyond the members: unlike an entity wrapper, it has no destroy step.
VsDataType_GenericIf_::~VsDataType_GenericIf_() = default;
::Qor::QorType* VsDataType_GenericIf_::type() const {
    // Asks a static function and does not use the object, since the type is the same for each
    // value of the enum.
    return ::RuzizuVE::detail::EnumGenericIfOps<VsDataType, VsDataType_GenericIf_>::type();
}
void* VsDataType_GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // Works on the stored value itself, so a result that refers to it is valid no longer than this
    // wrapper.
    return ::RuzizuVE::detail::EnumGenericIfOps<VsDataType, VsDataType_GenericIf_>::voidPtrIs(value_, type);
}
::Qor::AttributeId VsDataType_GenericIf_::attributeId(::Qor::String8 name) const {
    // Same role as for entities, but the names are those that the shared enum code knows.
    return ::RuzizuVE::detail::EnumGenericIfOps<VsDataType, VsDataType_GenericIf_>::attributeId(*this, name);
}
::Qor::Ptr<::Qor::GenericIf> VsDataType_GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                              ::Qor::Ptr<::Qor::GenericIf const> const&,
                                              ::Qor::Ptr<::Qor::GenericIf> const&) {
    // Index and value are unnamed and not passed on; the shared code gets the current enum value
    // and the operation. An assignment can therefore not take its new value from this call.
    return ::RuzizuVE::detail::EnumGenericIfOps<VsDataType, VsDataType_GenericIf_>::attributeOp(value_, op);
}
::Qor::String8 VsDataType_GenericIf_::strRep() const { return valueToStrep(value_); }
// Enum version of the hook, with no adapter counterpart.
void VsDataType_GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::EnumGenericIfOps<VsDataType, VsDataType_GenericIf_>::qorDoZombieReactors(*this, b);
}
::Qor::Ptr<::Qor::GenericIf> VsDataType_GenericIf_::clone() {
    // Makes the copy through the factory from the present value and constness, so a const wrapper
    // yields a const copy.
    return VsDataType_GenericIf_Is(value_, isConst());
}
::Qor::Ptr<::Qor::GenericIf const> VsDataType_GenericIf_::clone() const {
    // Casts to reach the non-const clone. Constness is not lost for the copy, because isConst is
    // read from the object's own state and not from the type of the pointer.
    return const_cast<VsDataType_GenericIf_*>(this)->clone();
}
// Replaces the wrapper's own value. An entity from which the value was once read is not changed by
// this, and there is no test of isConst here, so callers have to respect it themselves.
void VsDataType_GenericIf_::valIs(VsDataType v) { value_ = v; }
// The source is an untyped pointer, so the caller has to make sure that it points to a VsDataType;
// the compiler cannot check it.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<VsDataType>(void const*, bool);
// Creates the wrapper from text, the opposite direction to strRep, which turns the value into text
// with valueToStrep.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<VsDataType>(::Qor::String8 const&, bool);

// enum ControlPlaneMode
// Registered from the start: unlike an entity's, it may register again.
ControlPlaneMode_GenericIf_::ControlPlaneMode_GenericIf_(ControlPlaneMode value, bool isConst) : ::Qor::GenericIf(isConst), value_(value) {
    isRegisteredNotifieeIs(true);
}
::Qor::Ptr<ControlPlaneMode_GenericIf_> ControlPlaneMode_GenericIf_::ControlPlaneMode_GenericIf_Is(ControlPlaneMode value, bool isConst) {
    // Same factory template with both type arguments changed. The enum and its wrapper have to be
    // named as a pair.
    return ::RuzizuVE::detail::EnumGenericIfOps<ControlPlaneMode, ControlPlaneMode_GenericIf_>::make(value, isConst);
}
// Bypasses the shared templates, as for the other enum: there is no entity link to switch.
void ControlPlaneMode_GenericIf_::hasNotificationActiveIs(bool b) {
    ::Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
}
// Compiled in this place with a default body.
ControlPlaneMode_GenericIf_::~ControlPlaneMode_GenericIf_() = default;
::Qor::QorType* ControlPlaneMode_GenericIf_::type() const {
    // Independent of the stored value.
    return ::RuzizuVE::detail::EnumGenericIfOps<ControlPlaneMode, ControlPlaneMode_GenericIf_>::type();
}
void* ControlPlaneMode_GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    // Passes the value along with the requested type; the result is untyped, so the caller's cast
    // has to match the request.
    return ::RuzizuVE::detail::EnumGenericIfOps<ControlPlaneMode, ControlPlaneMode_GenericIf_>::voidPtrIs(value_, type);
}
::Qor::AttributeId ControlPlaneMode_GenericIf_::attributeId(::Qor::String8 name) const {
    // Name lookup by the shared enum code, with the wrapper passed as context.
    return ::RuzizuVE::detail::EnumGenericIfOps<ControlPlaneMode, ControlPlaneMode_GenericIf_>::attributeId(*this, name);
}
::Qor::Ptr<::Qor::GenericIf> ControlPlaneMode_GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                              ::Qor::Ptr<::Qor::GenericIf const> const&,
                                              ::Qor::Ptr<::Qor::GenericIf> const&) {
    // As with VsDataType, index and value are dropped, so the result depends on the stored value
    // and the operation alone. To change the mode of a segment, a caller uses attributeOp of the
    // segment with id 387.
    return ::RuzizuVE::detail::EnumGenericIfOps<ControlPlaneMode, ControlPlaneMode_GenericIf_>::attributeOp(value_, op);
}
::Qor::String8 ControlPlaneMode_GenericIf_::strRep() const { return valueToStrep(value_); }
// Forwards to the enum template for this type.
void ControlPlaneMode_GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::EnumGenericIfOps<ControlPlaneMode, ControlPlaneMode_GenericIf_>::qorDoZombieReactors(*this, b);
}
::Qor::Ptr<::Qor::GenericIf> ControlPlaneMode_GenericIf_::clone() {
    // Passes the wrapper's constness on to the copy along with the mode.
    return ControlPlaneMode_GenericIf_Is(value_, isConst());
}
::Qor::Ptr<::Qor::GenericIf const> ControlPlaneMode_GenericIf_::clone() const {
    // Picks the overload above; a plain call to clone would end in recursion.
    return const_cast<ControlPlaneMode_GenericIf_*>(this)->clone();
}
// Changes the mode held in the wrapper and does not reach the segment; for that,
// controlPlaneModeIs has to be called on the entity.
void ControlPlaneMode_GenericIf_::valIs(ControlPlaneMode v) { value_ = v; }
// Pointer form for this enum; the pointed-to object must be a ControlPlaneMode.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<ControlPlaneMode>(void const*, bool);
// Text form for this enum. A new enum in the schema needs both lines, since each overload is
// instantiated separately.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEnumGenericIf<ControlPlaneMode>(::Qor::String8 const&, bool);
// ---- end generated: enum interfaces ----

}  // namespace RuzizuVE
