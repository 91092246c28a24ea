// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: edit the schema and run it; the rest is written by hand.
#include "RuzizuVE/generic/RuzizuVeTypes.h"

namespace RuzizuVE {

// ---- generated: interface ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
ViConfig::GenericIf_::GenericIf_(::Qor::Ptr<ViConfig> const& entity, bool isConst) : ::Qor::GenericIfEntity(isConst) {
    ::RuzizuVE::detail::GenericIfOps<ViConfig>::construct(*this, entity);
}
// Hands the id list and a callback to qorHandleNotification. The callback only translates an id
// into an onX method, the same methods the adapter calls on an entity notification, so both routes
// end in the same mirror call. For autoVlan, id 261 leads to onAutoVlan and from there to
// qorScalarMirror(*this, 261).
void ViConfig::GenericIf_::handleNotification(::Qor::ActivityConfig* config) {
    // The ids here have to agree with the switch below, with the op.id tests in attributeOp and
    // with the ids the onX methods pass on: 258 to 262 are the five stored attributes. The closing
    // 0 ends the list and has no case. The array is static, so its address stays valid after this
    // call returns.
    static constexpr ::Qor::AttributeId own[] = {258, 259, 260, 261, 262, 0};
    ::RuzizuVE::detail::qorHandleNotification<ViConfig>(
        *this, config, own, [this](::Qor::AttributeId id, bool forced) {
            (void)forced;
            // This id is defined by Entity and is not in the list above, so it is tested apart
            // from the numbered cases. The forced flag plays no part here or in the switch: forced
            // and ordinary calls run the same handler.
            if (id == ::Qor::Entity::isNondestructingId) {
                onIsNondestructing();
                return;
            }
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
            case 261:
                onAutoVlan();
                return;
            case 262:
                onAllowedVlans();
                return;
            // An id without a case is dropped silently, so an id added to the list alone would
            // cause no mirror call here.
            default:
                return;
            }
        });
}
// The body runs before the members are destroyed, so destroy still finds qorAdapter_ in place.
// That order matters because the adapter points back to this object without holding a reference.
ViConfig::GenericIf_::~GenericIf_() { ::RuzizuVE::detail::GenericIfOps<ViConfig>::destroy(*this); }
void ViConfig::GenericIf_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfOps<ViConfig>::hasNotificationActiveIs(*this, b);
}
// The notifier arrives as a pointer to the general PtrInterface, so matching it to a ViConfig is
// left to the typed helper.
void ViConfig::GenericIf_::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::GenericIfOps<ViConfig>::notifierIs(*this, p);
}
void ViConfig::GenericIf_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfOps<ViConfig>::qorDoZombieReactors(*this, b);
}
::Qor::QorType* ViConfig::GenericIf_::type() const { return ViConfig::_fwkType(); }
// The result carries no type, so the caller has to cast it to the type it asked for and to no
// other.
void* ViConfig::GenericIf_::voidPtrIs(::Qor::Ptr<::Qor::QorType const> const& type) const {
    return ::RuzizuVE::detail::GenericIfOps<ViConfig>::voidPtrIs(*this, type);
}
::Qor::AttributeId ViConfig::GenericIf_::attributeId(::Qor::String8 name) const {
    // The id found here is what attributeOp compares with op.id; the schema ties "url" to 258, for
    // example.
    return ::RuzizuVE::detail::GenericIfOps<ViConfig>::attributeId(*this, name);
}
::Qor::GenericIf::AttributeIteratorConst ViConfig::GenericIf_::attributeIteratorConst(::Qor::AttributeId qorId) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.begin(*this, qorId, mapOf(::RuzizuVE::detail::qorEntityOf(*this)));
    };
    // The call is qualified, so it runs the base version directly instead of dispatching back to
    // this override. ViConfig's own attributes are single values, reached through attributeOp and
    // not by iteration.
    return ::Qor::GenericIfEntity::attributeIteratorConst(qorId);
}
::Qor::GenericIf::AttributeIteratorConst ViConfig::GenericIf_::attributeIteratorKeyConst(
    ::Qor::AttributeId qorId, ::Qor::Ptr<::Qor::GenericIf const> const& key) const {
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const& mapOf) {
        return iteration.beginAt(*this, qorId, mapOf, key);
    };
    return ::Qor::GenericIfEntity::attributeIteratorKeyConst(qorId, key);
}
::Qor::Ptr<::Qor::GenericIf> ViConfig::GenericIf_::attributeIterator_iterObj(::Qor::GenericIf::AttributeIteratorConst const& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.obj(*this, it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterObj(it);
}
::Qor::Ptr<::Qor::GenericIf const> ViConfig::GenericIf_::attributeIterator_iterObj(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    // Dropping const selects the overload above; without the cast the call would choose this same
    // method and recurse without end. The result gets its const back through the return type.
    return const_cast<ViConfig::GenericIf_*>(this)->attributeIterator_iterObj(it);
}
void ViConfig::GenericIf_::attributeIterator_iterInc(::Qor::GenericIf::AttributeIteratorConst& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.inc(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterInc(it);
}
::Qor::Ptr<::Qor::GenericIf const> ViConfig::GenericIf_::attributeIterator_iterKey(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.key(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterKey(it);
}
::Qor::GenericIf::AttributeIteratorConst ViConfig::GenericIf_::attributeIterator_iterClone(
    ::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.clone(it); };
    return ::Qor::GenericIfEntity::attributeIterator_iterClone(it);
}
bool ViConfig::GenericIf_::attributeIterator_nonNull(::Qor::GenericIf::AttributeIteratorConst const& it) const {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { return iteration.nonNull(it); };
    return ::Qor::GenericIfEntity::attributeIterator_nonNull(it);
}
void ViConfig::GenericIf_::attributeIterator_iterDel(::Qor::GenericIf::AttributeIteratorConst& it) {
    [[maybe_unused]] ::Qor::AttributeId const qorId = it.id();
    [[maybe_unused]] auto const qorOp = [&](auto const& iteration, auto const&) { iteration.del(it); };
    ::Qor::GenericIfEntity::attributeIterator_iterDel(it);
}
::Qor::Ptr<::Qor::GenericIf> ViConfig::GenericIf_::attributeOp(::Qor::GenericIf::AttributeOp const& op,
                                        ::Qor::Ptr<::Qor::GenericIf const> const& index,
                                        ::Qor::Ptr<::Qor::GenericIf> const& value) {
    ::RuzizuVE::detail::qorCheckConst(*this, op);
    // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 258)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "url", op, index, value, [](ViConfig const& e) -> ::Qor::String8 { return e.url(); },
            [](ViConfig& e, ::Qor::String8 const& v) { e.urlIs(v); });
    // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 259)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "username", op, index, value, [](ViConfig const& e) -> ::Qor::String8 { return e.username(); },
            [](ViConfig& e, ::Qor::String8 const& v) { e.usernameIs(v); });
    // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
    if (op.id == 260)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "password", op, index, value, [](ViConfig const& e) -> ::Qor::String8 { return e.password(); },
            [](ViConfig& e, ::Qor::String8 const& v) { e.passwordIs(v); });
    // { kind = "stored", id = 261, name = "autoVlan", type = "bool", default = "true" }
    if (op.id == 261)
        return ::RuzizuVE::detail::qorPlainOp<bool>(
            *this, "autoVlan", op, index, value, [](ViConfig const& e) -> bool { return e.autoVlan(); },
            [](ViConfig& e, bool const& v) { e.autoVlanIs(v); });
    // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
    if (op.id == 262)
        return ::RuzizuVE::detail::qorPlainOp<::Qor::String8>(
            *this, "allowedVlans", op, index, value, [](ViConfig const& e) -> ::Qor::String8 { return e.allowedVlans(); },
            [](ViConfig& e, ::Qor::String8 const& v) { e.allowedVlansIs(v); });
    // Reached when op.id is outside 258 to 262, so attributes that ViConfig does not define itself
    // are answered by the shared helper. The const check at the top has already run by then, for
    // these ids as for the stored ones. An op with id 259 never gets here: its branch returns
    // after using username() or usernameIs().
    return ::RuzizuVE::detail::qorAttributeOpBase<ViConfig>(*this, op, index, value);
}
::Qor::Ptr<::Qor::GenericIf> ViConfig::GenericIf_::clone() {
    return ::RuzizuVE::detail::GenericIfOps<ViConfig>::clone(*this);
}
::Qor::Ptr<::Qor::GenericIf const> ViConfig::GenericIf_::clone() const {
    // Shares the non-const clone, so both overloads build the copy in one way; the cast is what
    // keeps this from calling itself.
    return const_cast<ViConfig::GenericIf_*>(this)->clone();
}
ViConfig* ViConfig::GenericIf_::obj() {
    return ::RuzizuVE::detail::GenericIfOps<ViConfig>::obj(*this);
}
// The same helper name is used as in the non-const overload, but *this is const here, so the
// argument type selects what the helper may return.
ViConfig const* ViConfig::GenericIf_::obj() const {
    return ::RuzizuVE::detail::GenericIfOps<ViConfig>::obj(*this);
}

::Qor::Ptr<ViConfig::GenericIf_::GenericIf_Adapter_> ViConfig::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_Is(::Qor::Ptr<ViConfig> const& entity,
                                                ::Qor::Ptr<ViConfig::GenericIf_> const& genericIf) {
    // The way to obtain an adapter already wrapped in a Ptr; the interface keeps such a Ptr in
    // qorAdapter_.
    return ::RuzizuVE::detail::GenericIfAdapterOps<ViConfig>::make(entity, genericIf);
}
// qorReactor_ is set in the initializer list, before construct runs, so a notification that
// arrives as soon as the entity is attached already finds its target. Only the raw pointer is
// kept: a counted one would form a cycle with the interface's qorAdapter_, and neither object
// would ever be released.
ViConfig::GenericIf_::GenericIf_Adapter_::GenericIf_Adapter_(::Qor::Ptr<ViConfig> const& entity, ::Qor::Ptr<ViConfig::GenericIf_> const& genericIf)
    : qorReactor_(genericIf.ptr()) {
    ::RuzizuVE::detail::GenericIfAdapterOps<ViConfig>::construct(*this, entity);
}
// Nothing is released for qorReactor_, since the adapter never held a reference to the interface.
ViConfig::GenericIf_::GenericIf_Adapter_::~GenericIf_Adapter_() = default;
void ViConfig::GenericIf_::GenericIf_Adapter_::hasNotificationActiveIs(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<ViConfig>::hasNotificationActiveIs(*this, b);
}
::Qor::Ptr<::Qor::PtrInterface const> ViConfig::GenericIf_::GenericIf_Adapter_::qorReactor() const {
    // Wraps the raw pointer for the caller only; the field itself stays uncounted. Once the field
    // has been cleared, the Ptr is built from null.
    return ::Qor::Ptr<::Qor::PtrInterface const>(qorReactor_);
}
::Qor::PtrInterface const* ViConfig::GenericIf_::GenericIf_Adapter_::qorRawReactor() const {
    // Gives the pointer without taking a reference, so the caller must not keep it beyond the life
    // of the interface.
    return qorReactor_;
}
void ViConfig::GenericIf_::GenericIf_Adapter_::onNotificationException(::Qor::AttributeId id) {
    ::RuzizuVE::detail::GenericIfAdapterOps<ViConfig>::onNotificationException(*this, id);
}
void ViConfig::GenericIf_::GenericIf_Adapter_::onZeroReferences() {
    ::RuzizuVE::detail::GenericIfAdapterOps<ViConfig>::onZeroReferences(*this);
}
::Qor::Ptr<ViConfig::GenericIf_> ViConfig::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() {
    // Same target as qorReactor(), but typed as the ViConfig interface and open to change.
    return ::Qor::Ptr<ViConfig::GenericIf_>(qorReactor_);
}
::Qor::Ptr<ViConfig::GenericIf_ const> ViConfig::GenericIf_::GenericIf_Adapter_::qorReactorAdapter() const {
    return ::Qor::Ptr<ViConfig::GenericIf_ const>(qorReactor_);
}
void ViConfig::GenericIf_::GenericIf_Adapter_::qorReactorAdapterIs(::Qor::Ptr<ViConfig::GenericIf_> const& genericIf) {
    // Retargets the adapter without touching its link to the entity. Passing a null Ptr clears the
    // field, after which the adapter's onX methods do nothing, because each tests qorReactor_
    // first.
    if (genericIf.ptr() != qorReactor_) qorReactor_ = genericIf.ptr();
}
void ViConfig::GenericIf_::GenericIf_Adapter_::qorDoZombieReactors(bool b) {
    ::RuzizuVE::detail::GenericIfAdapterOps<ViConfig>::qorDoZombieReactors(*this, b);
}
// An explicit instantiation emits the code of this template for ViConfig in this translation unit,
// so that others can link to it. This form starts from an existing object; the two further down
// start from a string and from a generic interface.
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<ViConfig>(::Qor::PtrInterface*, bool);
::Qor::Ptr<::Qor::GenericIf> ViConfig::GenericIf_::genericIfListConstructor(::Qor::Ptr<::Qor::GenericIf const> const& args) {
    // The arguments come as one generic interface, and the type to build is fixed by the template
    // argument, not by anything in args.
    return ::RuzizuVE::detail::qorListConstructor<ViConfig>(args);
}
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIf<ViConfig>(::Qor::String8 const&, bool);
template ::Qor::Ptr<::Qor::GenericIf> detail::qorEntityGenericIfOfList<ViConfig>(::Qor::GenericIf const*, bool);
// ---- end generated: interface ViConfig ----
}  // namespace RuzizuVE
