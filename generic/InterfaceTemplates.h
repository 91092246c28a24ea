#pragma once
// What every generic interface of the library is made of, written once: the
// entity interfaces with their adapters, for a root type (derived from the
// framework's entity) and for a type derived from another library type, and
// the enumeration interfaces.  Each type's interface class and adapter are
// spelled out in generic/<Module>.{h,cpp}, written by scripts/generate from
// schema/<Module>.toml, and call these templates.
//
// An entity interface holds its entity (counted) and its adapters (counted,
// the only lasting references to them); an adapter holds its interface by a
// plain back pointer and its entity weakly, so nothing forms a counted cycle.
// Only the adapter of the interface's own type is ever on the entity's
// observer list: a derived interface keeps its base type's adapter dormant.

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Qor/Activity.h"
#include "Qor/Entity.h"
#include "Qor/EntityRef.h"
#include "Qor/GenericIf.h"
#include "Qor/GenericValue.h"
#include "Qor/Ptr.h"
#include "Qor/QorType.h"
#include "Qor/Strep.h"
#include "Qor/String.h"
#include "RuzizuVE/EntityTemplates.h"

namespace RuzizuVE::detail {

// The operations of T::GenericIf_ at its own level of the class chain.
template <class T>
struct GenericIfOps {
    using G = typename T::GenericIf_;
    using A = typename G::GenericIf_Adapter_;
    static constexpr bool isRoot = qorIsRootType<T>;

    // The adapter this level made: a root interface's adapter, a derived
    // interface's own adapter.
    static Qor::Ptr<A>& adapterOf(G& g) {
        if constexpr (isRoot) return g.qorAdapter_;
        else return g.qorOwnAdapter_;
    }

    // After the base part (which made and linked the base type's adapter).
    static void construct(G& g, Qor::Ptr<T> const& entity) {
        {
            Qor::Ptr<G> self(&g);
            adapterOf(g) = A::GenericIf_Adapter_Is(entity, self);
        }
        if constexpr (!isRoot) {
            // The base type's adapter stays, dormant, off the list.
            if (g.qorAdapter_) g.qorAdapter_->isRegisteredNotifieeIs(false);
        }
        g.Qor::PtrInterface::NotifieeConst::isRegisteredNotifieeIs(false);
        g.G::notifierIs(Qor::Ptr<Qor::PtrInterface const>(entity));
    }

    // The adapters go before the entity: the framework base releases it last.
    static void destroy(G& g) noexcept {
        g.isWeakReferenceIs(false);
        if (Qor::Ptr<A>& a = adapterOf(g)) {
            a->notifierIs(nullptr);
            a->qorReactor_ = nullptr;
            Qor::Ptr<A> last = static_cast<Qor::Ptr<A>&&>(a);
            try {
                last.release();
            } catch (...) {
            }
        }
    }

    static void hasNotificationActiveIs(G& g, bool b) {
        if (b == g.hasNotificationActive()) return;
        if constexpr (isRoot) g.Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
        else g.T::QorBase::GenericIf_::hasNotificationActiveIs(b);
        if (Qor::Ptr<A> a = adapterOf(g)) a->hasNotificationActiveIs(b);
    }

    // Only what views a T is kept: obj() then never needs a check.
    static void notifierIs(G& g, Qor::Ptr<Qor::PtrInterface const> const& p) {
        T const* const narrowed = p ? dynamic_cast<T const*>(p.ptr()) : nullptr;
        Qor::Ptr<Qor::PtrInterface const> const target(narrowed);
        if (Qor::Ptr<A> a = adapterOf(g)) a->notifierIs(target);
        Qor::PtrInterface const* const old = g.notifier();
        if (narrowed != old) {
            bool const weak = g.isWeakReference();
            // The framework releases the old notifier and counts the new one.
            if (weak && old) old->newRef();
            g.Qor::PtrInterface::NotifieeConst::notifierIs(target);
            if (weak && narrowed) narrowed->deleteRef();
        }
        if constexpr (!isRoot) {
            if (g.qorAdapter_) g.qorAdapter_->isRegisteredNotifieeIs(false);
        }
        g.Qor::PtrInterface::NotifieeConst::isRegisteredNotifieeIs(false);
    }

    static void qorDoZombieReactors(G& g, bool b) {
        if (b == g.qorMarkedForDeletion()) return;
        if (Qor::Ptr<A> a = adapterOf(g)) a->qorDoZombieReactors(b);
        g.qorMarkedForDeletionIs(b);
    }

    static T* obj(G const& g) noexcept {
        return static_cast<T*>(const_cast<Qor::PtrInterface*>(g.notifier()));
    }

    [[noreturn]] static void throwType() {
        Qor::GenericIf::throwTypeException(Qor::String8(T::_fwkType()->shortName()));
    }

    // The entity's own type, its library base, the framework's entity and
    // counted object; a type derived from T is no T here.
    static void* voidPtrIs(G const& g, Qor::Ptr<Qor::QorType const> const& type) {
        Qor::QorType const* const t = type.ptr();
        bool accepted = t == T::_fwkType() || t == Qor::Entity::_fwkType() ||
                        t == Qor::PtrInterface::_fwkType();
        if constexpr (!isRoot) accepted = accepted || t == T::QorBase::_fwkType();
        if (!accepted) throwType();
        T* const e = obj(g);
        if (!e) throwType();
        return e;
    }

    // The scope of the most-derived type holds the inherited names as well.
    static Qor::AttributeId attributeId(G const& g, Qor::String8 const& name) {
        if (Qor::Ptr<Qor::QorAttr> a = g.type()->attr(Qor::Name(name))) return a->id();
        if constexpr (isRoot) return g.Qor::GenericIfEntity::attributeId(name);
        else return g.T::QorBase::GenericIf_::attributeId(name);
    }

    static Qor::Ptr<Qor::GenericIf> clone(G& g) {
        Qor::Ptr<T> entity(g.obj());
        Qor::Ptr<G> copy = Qor::newCounted<G>(entity, g.isConst());
        copy->hasNotificationActiveIs(true);
        return copy;
    }

    static Qor::Ptr<Qor::GenericIf> make(Qor::Ptr<T> const& entity, bool isConst) {
        Qor::Ptr<G> g = Qor::newCounted<G>(entity, isConst);
        g->hasNotificationActiveIs(true);
        return g;
    }
};

// The operations of T::GenericIf_::GenericIf_Adapter_.
template <class T>
struct GenericIfAdapterOps {
    using G = typename T::GenericIf_;
    using A = typename G::GenericIf_Adapter_;

    // Linked at the tail, since its reactor is no stream adapter, and weak.
    static void construct(A& a, Qor::Ptr<T> const& entity) {
        a.isRegisteredNotifieeIs(true);
        a.notifierIs(Qor::Ptr<Qor::PtrInterface const>(entity));
        a.isWeakReferenceIs(true);
    }

    static Qor::Ptr<A> make(Qor::Ptr<T> const& entity, Qor::Ptr<G> const& genericIf) {
        Qor::Ptr<A> a = Qor::newCounted<A>(entity, genericIf);
        a->hasNotificationActiveIs(true);
        return a;
    }

    // A marked adapter keeps its activation to itself: a zombie's undoing
    // leaves the interface off until it is activated itself.
    static void hasNotificationActiveIs(A& a, bool b) {
        if (b == a.hasNotificationActive()) return;
        a.Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
        if (a.qorReactor_ && !a.qorMarkedForDeletion()) a.qorReactor_->hasNotificationActiveIs(b);
    }

    static void qorDoZombieReactors(A& a, bool b) {
        if (b == a.qorMarkedForDeletion()) return;
        if (a.notifier()) a.hasNotificationActiveIs(!b);
        a.qorMarkedForDeletionIs(b);
    }

    static void onZeroReferences(A& a) {
        if (a.qorReactor_) a.qorReactor_->Qor::PtrInterface::NotifieeConst::onZeroReferences();
        a.hasNotificationActiveIs(false);
    }

    static void onNotificationException(A& a, Qor::AttributeId id) {
        if (a.qorReactor_) a.qorReactor_->Qor::PtrInterface::NotifieeConst::onNotificationException(id);
    }
};

// ---- Generic operations on attributes --------------------------------------

using AttributeOp = Qor::GenericIf::AttributeOp;
using GenericPtr = Qor::Ptr<Qor::GenericIf>;
using GenericConstPtr = Qor::Ptr<Qor::GenericIf const>;

// The type object through which values of V box and unbox.
// Kept after the first ask: a get boxes through it every time.
template <class V>
[[gnu::always_inline]] inline Qor::QorType* qorValueTypeOf() {
    static Qor::QorType* const type = [] {
        if constexpr (std::is_enum_v<V>) return qorEnumType(static_cast<V*>(nullptr));
        else return Qor::detail::valueTypeOf<V>();
    }();
    return type;
}

// A parked box of the value's type is taken here, without the type object's
// call; anything else is the type object's to make.
template <class V>
[[gnu::always_inline]] inline GenericPtr qorBox(V const& v, bool isConst) {
    Qor::QorType* const type = qorValueTypeOf<V>();
    if constexpr (!std::is_enum_v<V> && Qor::detail::boxParks<V>) {
        if (GenericPtr box = Qor::GenericValue<V>::qorParkedReused(type->qorBoxSlot(), v, isConst)) return box;
    }
    return type->genericIf(static_cast<void const*>(&v), isConst);
}

// The interface's entity as its own type; an interface without one answers
// with the type exception of its type's short name, never an access.
// The interface keeps only its own type's entity as its notifier, so the
// entity is read without the virtual obj().
template <class G>
[[gnu::always_inline]] inline auto& qorEntityOf(G& g) {
    using T = std::remove_cvref_t<decltype(*g.obj())>;
    decltype(g.obj()) const e = GenericIfOps<T>::obj(g);
    if (!e) Qor::GenericIf::throwTypeException(Qor::String8(g.type()->shortName()));
    return *e;
}

// Codes 128 to 255 on a const interface, whatever the identifier.
[[gnu::always_inline]] inline void qorCheckConst(Qor::GenericIf const& g, AttributeOp const& op) {
    if (op.modifies() && g.isConst()) Qor::GenericIf::throwConstException("attempting to modify a const instance");
}

// A plain attribute: read into a new value, written through its mutator;
// every refusal comes before the entity changes.
template <class V, class G, class Get, class Set>
GenericPtr qorPlainOp(G& g, char const* name, AttributeOp const& op, GenericConstPtr const& index,
                      GenericPtr const& value, Get const& get, Set const& set) {
    auto& entity = qorEntityOf(g);  // a missing entity answers before any other check
    if (index) Qor::GenericIf::throwBadIndexAttrException(name);
    switch (op.op) {
    case AttributeOp::opGet: {
        V const copy = get(entity);
        return qorBox(copy, g.isConst());
    }
    case AttributeOp::opSet: {
        Qor::QorType* const type = qorValueTypeOf<V>();
        if (!value) Qor::GenericIf::throwTypeException(name);
        auto* const v = static_cast<V*>(value->voidPtrIs(Qor::Ptr<Qor::QorType const>(type)));
        set(entity, *v);
        return nullptr;
    }
    default:
        Qor::GenericIf::throwOpNotSupportedException(name, op.op, false);
    }
}

// An attribute fixed at construction: read only.
template <class V, class G, class Get>
GenericPtr qorFixedOp(G& g, char const* name, AttributeOp const& op, GenericConstPtr const& index,
                      Get const& get) {
    qorEntityOf(g);  // a missing entity answers before any other check
    if (index) Qor::GenericIf::throwBadIndexAttrException(name);
    if (op.op != AttributeOp::opGet) Qor::GenericIf::throwOpNotSupportedException(name, op.op, false);
    V const copy = get(qorEntityOf(g));
    return qorBox(copy, g.isConst());
}

// A static function of one value: an enumeration outside its enumerators is
// refused before the call, which has no answer for it.
template <class G, class R, class A>
GenericPtr qorCallOp(G& g, char const* name, char const* param, AttributeOp const& op,
                     GenericConstPtr const& index, R (*f)(A)) {
    if (op.op != AttributeOp::opGet) Qor::GenericIf::throwOpNotSupportedException(name, op.op, false);
    Qor::GenericArgs args(index.ptr());
    A const a = *static_cast<A*>(args.next(qorValueTypeOf<A>(), param));
    args.done(name);
    if constexpr (std::is_enum_v<A>) qorEnumInstance(static_cast<A*>(nullptr), static_cast<unsigned int>(a));
    R const r = f(a);
    return qorBox(r, g.isConst());
}

// A function of the entity and one record of its own type; a null record is
// refused like a missing one.
template <class G, class R, class O>
GenericPtr qorCallOp(G& g, char const* name, char const* param, AttributeOp const& op,
                     GenericConstPtr const& index, R (O::*f)(Qor::Ptr<O const> const&) const) {
    O const& self = qorEntityOf(g);
    if (op.op != AttributeOp::opGet) Qor::GenericIf::throwOpNotSupportedException(name, op.op, false);
    Qor::GenericArgs args(index.ptr());
    Qor::Ptr<Qor::GenericIf> const arg = args.nextOrNull(param);
    // An interface of O that holds no record is as missing as a null one; an
    // interface of another type answers for itself.
    if (!arg || (!arg->obj() && arg->type() == O::_fwkType())) Qor::GenericIf::throwTypeException(param);
    Qor::Ptr<O const> rhs(
        static_cast<O const*>(arg->voidPtrIs(Qor::Ptr<Qor::QorType const>(O::_fwkType()))));
    args.done(name);
    if (!rhs) Qor::GenericIf::throwTypeException(param);
    R const r = (self.*f)(rhs);
    return qorBox(r, g.isConst());
}

// The answers that only read the map, alike for keyed sets and collections;
// false for any other operation.
template <class Map, class Key>
bool qorMapQueryOp(AttributeOp::OpId op, Map const& map, Key const& key, bool isConst, GenericPtr& out) {
    switch (op) {
    case AttributeOp::opCount:
        out = qorBox(static_cast<unsigned int>(map.memberCount()), isConst);
        return true;
    case AttributeOp::opChangeCount:
        out = qorBox(static_cast<unsigned int>(map.changeCount()), isConst);
        return true;
    case AttributeOp::opContains: {
        auto const k = key();
        out = qorBox(map[k] != nullptr, isConst);
        return true;
    }
    default:
        return false;
    }
}

// A keyed set: the key comes in the index, the new bool in the value.
template <class K, class G, class MapOf, class Get, class Set, class Del>
GenericPtr qorKeyedSetOp(G& g, char const* name, AttributeOp const& op, GenericConstPtr const& index,
                         GenericPtr const& value, MapOf const& mapOf, Get const& get, Set const& set,
                         Del const& del) {
    qorEntityOf(g);  // a missing entity answers before any other check
    auto const key = [&]() -> K {
        if (!index) Qor::GenericIf::throwTypeException("qor_index");
        return *static_cast<K*>(index->voidPtrIs(Qor::Ptr<Qor::QorType const>(qorValueTypeOf<K>())));
    };
    bool const c = g.isConst();
    if (GenericPtr answer; qorMapQueryOp(op.op, mapOf(qorEntityOf(g)), key, c, answer)) return answer;
    switch (op.op) {
    case AttributeOp::opGet: {
        K const k = key();
        bool const b = get(qorEntityOf(g), k);
        return qorBox(b, c);
    }
    case AttributeOp::opSet: {
        K const k = key();
        if (!value) Qor::GenericIf::throwTypeException(name);
        bool const b = *static_cast<bool*>(value->voidPtrIs(Qor::Ptr<Qor::QorType const>(qorValueTypeOf<bool>())));
        set(qorEntityOf(g), k, b);
        return nullptr;
    }
    case AttributeOp::opDel: {
        K const k = key();
        bool const b = del(qorEntityOf(g), k);
        return qorBox(b, c);
    }
    default:
        Qor::GenericIf::throwOpNotSupportedException(name, op.op, false);
    }
}

// A member boxed as its own interface; none gives null.
template <class M>
GenericPtr qorBoxMember(M* member, bool isConst) {
    if (!member) return nullptr;
    return M::_fwkType()->genericIf(static_cast<Qor::PtrInterface*>(member), isConst);
}

// A VS collection: the name comes in the index, except for an instantiation,
// whose name and type come as the value's argument list.
template <class Type, class G, class MapOf, class Is, class Del>
GenericPtr qorCollectionOp(G& g, char const* name, AttributeOp const& op, GenericConstPtr const& index,
                           GenericPtr const& value, MapOf const& mapOf, Is const& is, Del const& del) {
    qorEntityOf(g);  // a missing entity answers before any other check
    auto const key = [&]() -> Qor::Name {
        if (!index) Qor::GenericIf::throwTypeException("name");
        return *static_cast<Qor::Name*>(index->voidPtrIs(Qor::Ptr<Qor::QorType const>(Qor::Name::_fwkType())));
    };
    bool const c = g.isConst();
    if (GenericPtr answer; qorMapQueryOp(op.op, mapOf(qorEntityOf(g)), key, c, answer)) return answer;
    switch (op.op) {
    case AttributeOp::opGet: {
        Qor::Name const k = key();
        return qorBoxMember(mapOf(qorEntityOf(g))[k], c);
    }
    case AttributeOp::opSet: {
        if (index) Qor::GenericIf::throwBadIndexAttrException(name);
        Qor::GenericArgs args(value.ptr());
        Qor::Name const k = *static_cast<Qor::Name*>(args.next(Qor::Name::_fwkType(), "name"));
        // Any number: no range test.
        Type const t = *static_cast<Type*>(args.next(qorValueTypeOf<Type>(), "type"));
        args.done(name);
        auto const member = is(qorEntityOf(g), k, t);
        return qorBoxMember(member.ptr(), c);
    }
    case AttributeOp::opDel: {
        Qor::Name const k = key();
        auto const member = del(qorEntityOf(g), k);
        return qorBoxMember(member.ptr(), c);
    }
    default:
        Qor::GenericIf::throwOpNotSupportedException(name, op.op, false);
    }
}

// ---- Collection iterators ---------------------------------------------------

using AttributeIteratorConst = Qor::GenericIf::AttributeIteratorConst;

// The state of a record: the framework's const iterator of the map.
template <class Map>
class RUZIZUVE_INTERNAL QorMapIterState final : public AttributeIteratorConst::State {
public:
    explicit QorMapIterState(typename Map::IteratorConst i) : it(std::move(i)) {}
    typename Map::IteratorConst it;
};

// Keys and values of a keyed set's entries, and of a VS collection's members.
struct QorSetEntries {
    static constexpr char const* missingKey = "qor_index";
    template <class E>
    static auto const& key(E const& e) noexcept { return e.key; }
    template <class G, class E>
    static GenericPtr value(G const& g, E const& e) { return qorBox(e.value, g.isConst()); }
};
struct QorCollectionMembers {
    static constexpr char const* missingKey = "name";
    template <class M>
    static Qor::Name key(M const& m) { return m.name(); }
    template <class G, class M>
    static GenericPtr value(G const& g, M const& m) { return qorBoxMember(const_cast<M*>(&m), g.isConst()); }
};

// The nine iterator operations over one map.  A record whose state is gone or
// is no state of this map answers with the type exception of the attribute's
// name rather than an access through it.
template <class Map, class Key, class Entries>
struct QorIteration {
    using It = typename Map::IteratorConst;
    using State = QorMapIterState<Map>;
    char const* name;

    State* stateOf(AttributeIteratorConst const& r) const {
        auto* const s = dynamic_cast<State*>(r.state());
        if (!s) Qor::GenericIf::throwTypeException(name);
        return s;
    }
    template <class G>
    AttributeIteratorConst begin(G const& g, Qor::AttributeId id, Map const& m) const {
        return {Qor::Ptr<Qor::GenericIf const>(&g), id, ::Qor::newCounted<State>(It(m))};
    }
    // At the key's entry, or ended when the key is absent.
    template <class G, class MapOf>
    AttributeIteratorConst beginAt(G const& g, Qor::AttributeId id, MapOf const& mapOf,
                                   GenericConstPtr const& key) const {
        auto const& map = mapOf(qorEntityOf(g));
        if (!key) Qor::GenericIf::throwTypeException(Entries::missingKey);
        Key const k = *static_cast<Key*>(key->voidPtrIs(Qor::Ptr<Qor::QorType const>(qorValueTypeOf<Key>())));
        It it(map, k);
        if (it.ptr() && !(Entries::key(*it.ptr()) == k)) it = It();
        return {Qor::Ptr<Qor::GenericIf const>(&g), id, ::Qor::newCounted<State>(std::move(it))};
    }
    // An ended record stays ended.
    void inc(AttributeIteratorConst const& r) const { ++stateOf(r)->it; }
    GenericConstPtr key(AttributeIteratorConst const& r) const {
        auto const* e = stateOf(r)->it.ptr();
        if (!e) return nullptr;
        Key const k = Entries::key(*e);
        return qorBox(k, true);
    }
    template <class G>
    GenericPtr obj(G const& g, AttributeIteratorConst const& r) const {
        auto const* e = stateOf(r)->it.ptr();
        if (!e) return nullptr;
        return Entries::value(g, *e);
    }
    AttributeIteratorConst clone(AttributeIteratorConst const& r) const {
        return {r.owner(), r.id(), ::Qor::newCounted<State>(stateOf(r)->it)};
    }
    bool nonNull(AttributeIteratorConst const& r) const {
        auto* const s = dynamic_cast<State*>(r.state());
        return s && s->it.ptr();
    }
    void del(AttributeIteratorConst& r) const {
        stateOf(r);
        r.stateIs(nullptr);
    }
};

template <class O, class MapOf>
using QorMapOf = std::remove_cvref_t<std::invoke_result_t<MapOf, O const&>>;

// What no row of T's own table holds goes on down the class chain.
template <class T, class G>
GenericPtr qorAttributeOpBase(G& g, AttributeOp const& op, GenericConstPtr const& index,
                              GenericPtr const& value) {
    if constexpr (qorIsRootType<T>) return g.Qor::GenericIfEntity::attributeOp(op, index, value);
    else return g.T::QorBase::GenericIf_::attributeOp(op, index, value);
}

// ---- Change forwarding -------------------------------------------------------

// The framework may take a notification for later; when it does not, it is
// delivered at once.
template <class G>
void qorScalarMirror(G& g, Qor::AttributeId id) {
    if (g.qorOnAttribute(id, nullptr)) return;
    g.actsm();
    g.onAttribute(id);
}

// The framework's non-destructing mark takes the same road but is never a
// generic notification.
template <class G>
void qorNondestructingMirror(G& g) {
    if (g.qorOnAttribute(Qor::Entity::isNondestructingId, nullptr)) return;
    g.actsm();
}

// The key is kept whether or not the notification is deferred: a delivery of
// one deferred change needs it.
template <class G, class K>
void qorKeyedMirror(G& g, Qor::AttributeId id, K& pendingKey, std::uint8_t& pendingCount, K const& key) {
    pendingKey = key;
    if (g.qorOnAttribute(id, &pendingCount)) return;
    g.actsm();
    GenericConstPtr const boxed = qorBox(key, g.isConst());
    g.onAttribute(id, boxed);
}

// Deferred keyed changes merge: one gives its key, more give the whole
// collection.
template <class G, class K, class Keyed>
void qorDeliverCollection(G& g, Qor::AttributeId id, bool forced, K const& pendingKey,
                          std::uint8_t& pendingCount, Keyed const& keyed) {
    K const key = pendingKey;
    std::uint8_t const count = pendingCount;
    pendingCount = 0;
    if (count >= 2 || forced) g.onAttribute(id);
    else if (count == 1) keyed(key);
}

// Delivers what the framework deferred: one own attribute, or, when every
// attribute is pending, the base's and then T's own in order, each after a
// redispatch; anything else is the base's.  deliver(id, forced) delivers one
// own attribute.
template <class T, class G, class Deliver>
void qorHandleNotification(G& g, Qor::ActivityConfig* config, Qor::AttributeId const* own,
                           Deliver const& deliver) {
    constexpr bool isRoot = qorIsRootType<T>;
    Qor::AttributeId const id = g.pendingAttrId();
    g.pendingAttrIdIs(0);
    Qor::ActivitySm* const sm = g.actsm();
    auto const isOwn = [&](Qor::AttributeId a) {
        if (isRoot && a == Qor::Entity::isNondestructingId) return true;
        for (Qor::AttributeId const* p = own; *p; ++p)
            if (*p == a) return true;
        return false;
    };
    if (id > 0 && isOwn(id)) {
        deliver(id, false);
        return;
    }
    g.pendingAttrIdIs(id);
    if constexpr (isRoot) g.Qor::GenericIf::handleNotification(config);
    else g.T::QorBase::GenericIf_::handleNotification(config);
    if (id != -1 && id != -2) return;
    bool const forced = id == -2;
    if constexpr (isRoot) {
        g.redispatch(sm);
        deliver(Qor::Entity::isNondestructingId, forced);
    }
    for (Qor::AttributeId const* p = own; *p; ++p) {
        g.redispatch(sm);
        deliver(*p, forced);
    }
}

template <class T>
Qor::Ptr<Qor::GenericIf> qorEntityGenericIf(Qor::PtrInterface* object, bool isConst) {
    Qor::Ptr<T> entity(object ? dynamic_cast<T*>(object) : nullptr);
    return GenericIfOps<T>::make(entity, isConst);
}

// The types that a generic client may create from arguments: those with a
// factory of their own.
template <class T>
constexpr bool qorHasFactory = requires(Qor::Name n) {
    { qorFactory(static_cast<T*>(nullptr), n) } -> std::same_as<typename T::Ptr>;
};

// One argument, the name; the entity is new each time, with its defaults and
// no parent, and its interface holds the only reference.
template <class T>
Qor::Ptr<Qor::GenericIf> qorListConstructor(Qor::Ptr<Qor::GenericIf const> const& args) {
    if constexpr (!qorHasFactory<T>) {
        (void)args;
        return nullptr;
    } else {
        Qor::GenericArgs reader(args.ptr());
        Qor::Name const name = *static_cast<Qor::Name*>(reader.next(Qor::Name::_fwkType(), "name"));
        reader.done(T::_fwkType()->shortName().c_str());
        Qor::Ptr<T> entity = qorFactory(static_cast<T*>(nullptr), name);
        return T::_fwkType()->genericIf(entity.ptr(), false);
    }
}

// The descriptor's isConst is not used: what a client creates it may write.
template <class T>
Qor::Ptr<Qor::GenericIf> qorEntityGenericIfOfList(Qor::GenericIf const* args, bool) {
    return T::GenericIf_::genericIfListConstructor(Qor::Ptr<Qor::GenericIf const>(args));
}

template <class T>
Qor::Ptr<Qor::GenericIf> qorEntityGenericIf(Qor::String8 const& text, bool isConst) {
    Qor::Ptr<T> entity = Qor::strepToValue<Qor::Ptr<T>>(text);
    return GenericIfOps<T>::make(entity, isConst);
}

// Which class is the interface of enumeration E, and its factory.
template <class E>
struct EnumGenericIfOf;

// The operations of an enumeration's interface G over E.
template <class E, class G>
struct EnumGenericIfOps {
    static Qor::QorType* type() { return qorEnumType(static_cast<E*>(nullptr)); }
    static Qor::String8 name() { return Qor::String8(type()->shortName()); }

    static void* voidPtrIs(E const& value, Qor::Ptr<Qor::QorType const> const& t) {
        if (t.ptr() != type()) Qor::GenericIf::throwTypeException(name());
        return const_cast<E*>(&value);
    }

    static Qor::AttributeId attributeId(G const& g, Qor::String8 const& attr) {
        if (attr == "value") return 1;
        return g.Qor::GenericIf::attributeId(attr);
    }

    // Every operation on "value" yields a copy, never const; none writes.
    static Qor::Ptr<Qor::GenericIf> attributeOp(E const& value, Qor::GenericIf::AttributeOp const& op) {
        if (op.id != 1) Qor::GenericIf::throwUnknownAttrException(name());
        return EnumGenericIfOf<E>::make(value, false);
    }

    static void qorDoZombieReactors(G& g, bool b) {
        if (b != g.qorMarkedForDeletion()) g.qorMarkedForDeletionIs(b);
    }

    static Qor::Ptr<G> make(E value, bool isConst) {
        Qor::Ptr<G> g = Qor::newCounted<G>(value, isConst);
        g->hasNotificationActiveIs(true);
        return g;
    }
};

// Any 32-bit number is held; null holds the first enumerator.
template <class E>
Qor::Ptr<Qor::GenericIf> qorEnumGenericIf(void const* value, bool isConst) {
    return EnumGenericIfOf<E>::make(value ? *static_cast<E const*>(value) : E(0), isConst);
}

template <class E>
Qor::Ptr<Qor::GenericIf> qorEnumGenericIf(Qor::String8 const& text, bool isConst) {
    E const value = Qor::strepToValue<E>(text);
    return EnumGenericIfOf<E>::make(value, isConst);
}

}  // namespace RuzizuVE::detail
