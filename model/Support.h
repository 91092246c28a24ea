#pragma once
// What every entity type of the library is made of, written once: the
// notification pass, the observer-list rules, and the macros that expand a
// type's attribute table into its members, hooks and definitions.
//
// An attribute table is a macro taking one macro per kind of attribute, its
// rows in declaration order:
//   STORED(Owner, id, Type, name, mutator, hook, default, virtual-or-empty)
//   FIXED(Owner, id, Type, name)                  set once by the constructor
//   SET(Owner, id, Key, name, Entry, hook, immediateHook,
//       newX, xIs, xDel, xDelAll, xNotify)          keys with a bool each
//   COLLECTION(Owner, id, Member, name, hook, immediateHook,
//              newX, xIs, xDel, xDelAll, xNotify)   members keyed by name
//   FUNCTION(Owner, id, Result, name, flagsSecondWord, argName, argTypeName)
// Every name of an attribute, its mutator and its hooks stands in the table
// as written, so that a search for it finds its row.  The same tables drive
// the registration of each type with the framework's type registry, and each
// module lists its types in declaration order (RUZIZUVE_TYPES_<Module>).

#include <array>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Qor/Activity.h"
#include "Qor/Dir.h"
#include "Qor/Entity.h"
#include "Qor/Expect.h"
#include "Qor/GenericIf.h"
#include "Qor/HashMap.h"
#include "Qor/List.h"
#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"
#include "Qor/QorType.h"
#include "Qor/Strep.h"
#include "Ovrix/IpAddr.h"
#include "Vxlan/VniOrNone.h"

// The library builds with hidden visibility: the module headers export what
// they declare (between GCC visibility pragmas), and what must stay inside
// says so.
#define RUZIZUVE_INTERNAL __attribute__((visibility("hidden")))
#define RUZIZUVE_EXPORTED __attribute__((visibility("default")))

namespace RuzizuVE::detail {

// Mutator parameter of each value kind: doubles by reference, the rest by value.
template <class T>
struct ParamOf {
    using type = T;
};
template <>
struct ParamOf<double> {
    using type = double const&;
};
template <class T>
using Param = typename ParamOf<T>::type;

// A keyed attribute's hooks are overloads: Hook names the one meant.
template <class N, class... A>
using Hook = void (N::*)(A...);
// Calls an observer's hook through its member pointer: GCC then makes the
// plain virtual call, where a named call would first test each observer for
// the empty default hook.
template <auto hook, class N, class... A>
[[gnu::always_inline]] inline void qorHook(N& n, A&&... args) {
    (n.*hook)(std::forward<A>(args)...);
}

// The hooks of one pass, from the snapshot's position to its end, releasing
// the counts the way they were taken (shared: the thread-safe way); a loop
// of its own for each way, so that no release asks again.
template <bool shared, class Filter, class N, class Call>
[[gnu::always_inline]] inline void qorNotifyEach(N**& at, N** const end, unsigned int const depth,
                                                 Qor::AttributeId id, Call const& call) {
    if (at == end) return;
    Qor::Expect::Pass const guard(depth);
    auto const outside = [&guard](auto const& f) { guard.outside(f); };
    N* observer = *at;
    do {
        try {
            Qor::Expect::Pass::hook();
            if constexpr (std::is_same_v<Filter, N>) {
                call(*observer);
            } else if (auto* own = dynamic_cast<Filter*>(observer)) {
                call(*own);
            }
        } catch (...) {
            outside([observer, id] { observer->onNotificationException(id); });
        }
        if (!Qor::Snapshot<N>::template advance<shared>(at, end, observer, outside)) break;
        observer = *at;
    } while (true);
}

// The one notification pass.  Filter is the observer class that declares the
// hook: observers of the list that are not of that class hear nothing, though
// each still runs inside the callback guard.
template <class Filter, class N, class Call>
void qorNotify(Qor::ListRaw<N> const& list, Qor::AttributeId id, Call const& call) {
    typename Qor::Snapshot<N>::Slots slots;
    auto const taken = Qor::Snapshot<N>::take(list, slots);
    // The position and end as plain locals: they stay in registers across
    // the hooks, and this pass drops the rest itself when an exception leaves.
    N** at = taken.at;
    N** const end = taken.end;
    // Guards nest, so each hook returns to this depth.
    unsigned int const depth = Qor::Expect::depth();
    try {
        if (taken.shared) [[unlikely]] {
            qorNotifyEach<true, Filter>(at, end, depth, id, call);
        } else {
            qorNotifyEach<false, Filter>(at, end, depth, id, call);
        }
    } catch (...) {
        Qor::Snapshot<N>::drop(at, end, taken);
        throw;
    }
    Qor::Snapshot<N>::drop(at, end, taken);
}

// Compare, store, then notify; an equal value (texts by content, doubles by
// IEEE equality) costs one comparison and allocates nothing.
template <class Filter, class N, class Field, class Value, class Call>
void qorAttributeIs(Qor::ListRaw<N> const& list, Field& field, Value&& value, Qor::AttributeId id,
                    Call const& call) {
    if (field == value) return;
    field = std::forward<Value>(value);
    if (list.count() == 0) return;
    qorNotify<Filter>(list, id, call);
}

// The framework attributes that every root type reports again.
template <class R>
void qorZeroReferencesIs(R& entity) {
    using N = typename R::NotifieeConst;
    if (entity.qorNotifieeList().count() == 0) return;
    qorNotify<N>(entity.qorNotifieeList(), Qor::Entity::zeroReferencesId,
                 [](N& n) { qorHook<&N::onZeroReferences>(n); });
}

template <class R>
void qorIsNondestructingIs(R& entity, bool b) {
    using N = typename R::NotifieeConst;
    if (b == entity.isNondestructing()) return;
    // Unpinning may drop the last count; the entity must outlive its pass.
    Qor::Ptr<R const> hold(&entity);
    entity.Qor::PtrInterface::isNondestructingIs(b);
    if (entity.qorNotifieeList().count() == 0) return;
    qorNotify<N>(entity.qorNotifieeList(), Qor::Entity::isNondestructingId,
                 [](N& n) { qorHook<&N::onIsNondestructing>(n); });
}

// The rules by which the observers of root type R enter and leave its list.
template <class R>
struct RootNotifieeOps {
    using N = typename R::NotifieeConst;

    static R const* notifierOf(N const& n) noexcept { return static_cast<R const*>(n.notifier()); }

    // Stream adapters' observers go first, so the attribute log hears of a
    // change before anybody else; every other observer goes last.
    static void link(N const& n, R const& entity) {
        Qor::Ptr<Qor::PtrInterface const> reactor = n.qorReactor();
        auto* self = const_cast<N*>(&n);
        if (reactor && dynamic_cast<Qor::Entity::QorNboAttrLogSa const*>(reactor.ptr())) {
            entity.qorNotifieeList().linkHead(self);
        } else {
            entity.qorNotifieeList().linkTail(self);
        }
    }

    static void isRegisteredNotifieeIs(N const& n, bool b) {
        if (b == n.isRegistered()) return;
        n.Qor::PtrInterface::NotifieeConst::isRegisteredNotifieeIs(b);
        R const* entity = notifierOf(n);
        if (!entity) return;
        Qor::Ptr<R const> hold(entity);
        if (b) link(n, *entity);
        else entity->qorNotifieeList().unlink(&n);
    }

    static void notifierIs(N& n, Qor::Ptr<Qor::PtrInterface const> const& p) {
        R const* narrowed = p ? dynamic_cast<R const*>(p.ptr()) : nullptr;
        R const* old = notifierOf(n);
        if (narrowed == old) return;
        Qor::Ptr<R const> holdOld(old);
        n.Qor::Entity::NotifieeConst::notifierIs(Qor::Ptr<Qor::PtrInterface const>(narrowed));
        if (n.isWeakReference()) {
            if (old) old->newRef();
            if (narrowed) narrowed->deleteRef();
        }
        if (n.isRegistered()) {
            if (old) old->qorNotifieeList().unlink(&n);
            if (narrowed) link(n, *narrowed);
        }
    }

    static Qor::Name name(N const& n) {
        R const* entity = notifierOf(n);
        if (!entity) return Qor::Name();
        Qor::Ptr<R const> hold(entity);
        return entity->name();
    }

    static void destroy(N& n) {
        R const* entity = notifierOf(n);
        if (!entity) return;
        // The framework's destructor releases one count on the notifier.
        if (n.isWeakReference()) entity->newRef();
        if (n.isRegistered() && !n.qorMarkedForDeletion()) {
            Qor::Ptr<R const> hold(entity);
            entity->qorNotifieeList().unlink(&n);
        }
    }
};

// The collections of a container, keyed by their members' names.  The map
// holds one count per member; while a member, a record has the container as
// its (uncounted) parent and the collection's identifier as parent attribute.
template <class Member>
struct Collection {
    using Map = Qor::HashMap<Member, Qor::Name, Member>;

    template <class Owner, class Type>
    static Qor::Ptr<Member> create(Owner& owner, Map& map, Qor::AttributeId id, Qor::Name name,
                                   Type type) {
        // Two members under one name would make the second unreachable.
        if (map[name]) Qor::throwNameInUseException(Qor::valueToStrep(name));
        return insert(owner, map, id, std::move(name), type);
    }

    // For a name the caller has just found absent.
    template <class Owner, class Type>
    static Qor::Ptr<Member> insert(Owner& owner, Map& map, Qor::AttributeId id, Qor::Name name,
                                   Type type) {
        Qor::Ptr<Member> m = Qor::newCounted<Member>(std::move(name), type);
        m->parentAttrIdIs(id);
        map.newMember(m);
        m->parentIs(Qor::Ptr<Qor::Entity>(&owner));
        return m;
    }

    // find-or-create found m: it serves only when it has the type asked for.
    template <class Type>
    static Qor::Ptr<Member> same(Member* m, Type type) {
        if (m->type() == type) return Qor::Ptr<Member>(m);
        Qor::throwNameInUseException(
            "Reinstantiating the entity with name " + Qor::valueToStrep(m->name()) +
            " where constructor parameter attribute _type has a different value of " +
            valueToStrep(type) + " than the current value of " + valueToStrep(m->type()) +
            " not allowed");
    }

    // The caller gets the reference the collection gave up.
    template <class Notify>
    static Qor::Ptr<Member> del(Map& map, Qor::Name const& name, Notify const& notify) {
        Qor::Ptr<Member> m = map.memberDel(name);
        if (!m) return m;
        m->parentIs(nullptr);
        notify(name);
        return m;
    }

    // The iterator keeps designating the removed member.
    template <class Notify>
    static Qor::Ptr<Member> del(Map& map, typename Map::Iterator& it, Notify const& notify) {
        // The iterator holds the member, so its stored name and hash serve
        // without a copy.  It may still stand on a member removed before.
        Qor::Ptr<Member> m = map.memberTakeG(it);
        if (!m) return nullptr;
        m->parentIs(nullptr);
        notify(m->qorName());
        return m;
    }

    // Members an observer left behind while the container died must not keep
    // pointing at it.
    static void orphanAll(Map& map) {
        for (typename Map::Iterator it(map); it; ++it) it->parentIs(nullptr);
    }
};

// A removal's notification.  The notify takes its key by value, a copy (and
// a call) that a container nobody observes need not pay on every removal.
template <class Owner, class Key>
auto qorRemovalNotify(Owner& owner, void (Owner::*notify)(Key)) {
    return [&owner, notify](Key const& key) __attribute__((always_inline)) {
        if (owner.qorNotifieeList().count() != 0) (owner.*notify)(key);
    };
}

// Removes every entry of map through del(iterator), in map order.  The walk
// reads the map after each removal's notification, so the owner is held: a
// hook may drop the last count on it.
template <class Owner, class Map, class Del>
void qorDelAll(Owner const& owner, Map& map, Del const& del) {
    Qor::Ptr<Owner const> hold(&owner);
    for (typename Map::Iterator it(map); it; ++it) del(it);
}

// The same walk for a destructor, which raises nothing: an exception that an
// observer's exception handler throws again, or that a dying member's own
// observers raise, ends that member's removal only.  The observer has already
// been told; nobody is left to pass the exception to, so it is dropped.
template <class Map, class Del>
void qorDelAllQuietly(Map& map, Del const& del) noexcept {
    for (typename Map::Iterator it(map); it; ++it) {
        try {
            del(it);
        } catch (...) {
        }
    }
}

// A keyed set: text keys with a bool each.
template <class Entry>
struct KeyedSet {
    using Map = Qor::HashMap<Entry, Qor::String8, bool>;

    static Qor::Ptr<Entry> create(Map& map, Qor::String8 key, bool value) {
        if (map[key]) Qor::throwNameInUseException(Qor::valueToStrep(key));
        return insert(map, std::move(key), value);
    }

    // For a key the caller has just found absent.
    static Qor::Ptr<Entry> insert(Map& map, Qor::String8 key, bool value) {
        Qor::Ptr<Entry> e = Qor::newCounted<Entry>(std::move(key), value);
        map.newMember(e);
        return e;
    }

    // True when something changed and the observers are to hear of it.
    static bool set(Map& map, Qor::String8 const& key, bool value) {
        if (Entry* e = map[key]) {
            if (e->value == value) return false;
            e->value = value;
            return true;
        }
        insert(map, key, value);
        return true;
    }

    static bool get(Map const& map, Qor::String8 const& key) {
        Entry const* e = map[key];
        return e && e->value;
    }

    template <class Notify>
    static bool del(Map& map, Qor::String8 const& key, Notify const& notify) {
        Qor::Ptr<Entry> e = map.memberDel(key);
        if (!e) return false;
        notify(key);
        return e->value;
    }

    template <class Notify>
    static bool del(Map& map, typename Map::Iterator& it, Notify const& notify) {
        // e holds the entry, and its key never changes: no copy is needed.
        Qor::Ptr<Entry> e = map.memberTakeG(it);
        if (!e) return false;
        notify(e->key);
        return e->value;
    }
};

}  // namespace RuzizuVE::detail

// ---- Type objects and registration ---------------------------------------

namespace RuzizuVE::detail {

// A type derived from the framework's entity directly, not from another
// library type; the attribute-log and generic layers both ask.
template <class T>
inline constexpr bool qorIsRootType = std::is_same_v<typename T::QorBase, ::Qor::Entity>;

// The generic interfaces that the descriptors make; defined with the generic
// interfaces themselves, one instance per type.
template <class T>
Qor::Ptr<Qor::GenericIf> qorEntityGenericIf(Qor::PtrInterface* object, bool isConst);
template <class T>
Qor::Ptr<Qor::GenericIf> qorEntityGenericIf(Qor::String8 const& text, bool isConst);
// From an argument list: null for a type without a factory.
template <class T>
Qor::Ptr<Qor::GenericIf> qorEntityGenericIfOfList(Qor::GenericIf const* args, bool isConst);
// Mounting a child on the attribute log by the attribute it stands under:
// the base type's descriptor does it, unless the type's stream adapters
// (attrlog/) know the attribute.
inline void qorChildAttrLogIsBase(Qor::QorType const& type, Qor::Ptr<Qor::QorAttr const> const& attr,
                                  Qor::Ptr<Qor::PtrInterface> const& child,
                                  Qor::Ptr<Qor::NboAttrLog::Out> const& out) {
    if (Qor::QorType* base = type.base()) base->childAttrLogIs(attr, child, out);
}
template <class T>
void qorChildAttrLogIs(Qor::QorType const& type, Qor::Ptr<Qor::QorAttr const> const& attr,
                       Qor::Ptr<Qor::PtrInterface> const& child,
                       Qor::Ptr<Qor::NboAttrLog::Out> const& out) {
    qorChildAttrLogIsBase(type, attr, child, out);
}
template <class E>
Qor::Ptr<Qor::GenericIf> qorEnumGenericIf(void const* value, bool isConst);
template <class E>
Qor::Ptr<Qor::GenericIf> qorEnumGenericIf(Qor::String8 const& text, bool isConst);

// The type-object function: created on first request, after the module's
// registration had its chance to run (which may create it first); pinned,
// and entered in its base type's queue of derived types.
template <class Descriptor>
Qor::QorType* qorTypeObject(Qor::QorType*& slot, void (*registerModule)(), bool isEntity) {
    if (slot) return slot;
    registerModule();
    if (slot) return slot;
    Descriptor* type = new Descriptor();
    slot = type;
    type->isNondestructingIs(true);
    if (isEntity) {
        Qor::Ptr<Qor::QorType> hold(type);
        type->base()->derivedTypeQEnq(hold);
    }
    return type;
}

// The type object of an attribute's value type.
template <class T>
Qor::QorType* qorTypeOf() {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, unsigned int> ||
                  std::is_same_v<T, double> || std::is_same_v<T, Qor::String8>) {
        return Qor::Builtin<T>::_fwkType();
    } else if constexpr (std::is_enum_v<T>) {
        return qorEnumType(static_cast<T*>(nullptr));
    } else {
        return T::_fwkType();
    }
}

// One type of a module, as its start-up step and registration see it.
struct QorModuleType {
    char const* shortName;
    Qor::QorType* (*type)();
    void (*registerType)(Qor::IntrospectionReactor& reactor);
    // Entity types only: the names of its own attributes in declaration order.
    char const* const* ownNames;
    std::size_t ownCount;
    bool isRoot;
    bool isRecord;
    void (*forcePointerAccess)();
};

void qorRegisterModule(bool& guard, QorModuleType const* types, std::size_t count);
void qorStartModule(QorModuleType const* types, std::size_t count, Qor::QorAttr** cache,
                    std::size_t cacheSize, void (*registerModule)());

void qorRegisterEntityHead(Qor::IntrospectionReactor& reactor, Qor::QorType* type, std::size_t size,
                           bool isRoot, bool hasTypeArgument);
void qorDefine(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
               Qor::QorType* valueType, Qor::QorType* keyType, Qor::QorAttr::AttrFlags flags,
               std::uint32_t intro, Qor::AttributeId id);
void qorCreateFunction(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
                       Qor::QorType* resultType, std::uint32_t flagsSecond, Qor::AttributeId id,
                       char const* argName, char const* argType);
void qorCreateCollection(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
                         Qor::QorType* memberType, Qor::AttributeId id);
void qorRegisterEnum(Qor::IntrospectionReactor& reactor, Qor::QorType* type,
                     char const* const* names, unsigned int count);

template <class T>
void qorForcePointerAccess() {
    auto star = &Qor::Ptr<T>::operator*;
    Qor::forcePointerAccessH(&star);
    auto arrow = &Qor::Ptr<T>::operator->;
    Qor::forcePointerAccessH(&arrow);
}

template <class T>
constexpr bool qorIsRecordFamily = requires(T const& t) { t.type(); };

// Builds the entity that a peer's announcement describes, from the input
// standing at its constructor values; defined with the stream adapters.
template <class T>
Qor::Ptr<Qor::Entity> qorNewEntityFromLog(Qor::Ptr<Qor::NboAttrLog::In> const& in,
                                          Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                          unsigned int n, Qor::PtrInterface* entry);

// The names of the .qor.type section: a module's types, in reverse
// declaration order, as consecutive NUL-terminated strings.
template <std::size_t N>
struct [[gnu::packed]] QorTypeSection {
    char bytes[N];
};
template <std::size_t K>
constexpr std::size_t qorTypeSectionSize(std::array<std::string_view, K> const& names) {
    std::size_t n = 0;
    for (auto const& name : names) n += name.size() + 1;
    return n;
}
template <std::size_t N, std::size_t K>
constexpr QorTypeSection<N> qorTypeSection(std::array<std::string_view, K> const& names) {
    QorTypeSection<N> section{};
    std::size_t at = 0;
    for (std::size_t i = K; i-- > 0;) {
        for (char c : names[i]) section.bytes[at++] = c;
        section.bytes[at++] = '\0';
    }
    return section;
}

}  // namespace RuzizuVE::detail

#define RUZIZUVE_IGNORE(...)

// ---- Entity classes -------------------------------------------------------

// What every entity class declares, root or derived.
#define RUZIZUVE_ENTITY_COMMON(T, Base)                                                          \
public:                                                                                          \
    using Ptr = ::Qor::Ptr<T>;                                                                   \
    using PtrConst = ::Qor::Ptr<T const>;                                                        \
    using QorBase = Base;                                                                        \
    class NotifieeConst;                                                                         \
    class Notifiee;                                                                              \
    class RUZIZUVE_INTERNAL _Type;                                                               \
    class GenericIf_;                                                                            \
    /* Its stream adapter on an attribute log (attrlog/). */                                     \
    class QorNboAttrLogSa;                                                                       \
    ~T() override;                                                                               \
    ::Qor::QorType* fwkType() const override;                                                    \
    static ::Qor::QorType* _fwkType();                                                           \
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;                        \
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(                                  \
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;                     \
    bool qorHasAttrLogInterface() const override;                                                \
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(                                  \
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;                           \
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(                     \
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;                    \
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(                           \
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,                     \
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry)        \
        override;                                                                                \
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(                               \
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;

// A root type holds the observer list of its whole family, declared last so
// that it is emptied before the attributes go.
#define RUZIZUVE_ROOT_ENTITY_BEGIN(T)                                                            \
public:                                                                                          \
    void zeroReferencesIs(bool b) override;                                                      \
    void isNondestructingIs(bool b) override;                                                    \
    ::Qor::ListRaw<NotifieeConst>& qorNotifieeList() const noexcept { return qorNotifieeList_; }
#define RUZIZUVE_ROOT_ENTITY_END(T)                                                              \
private:                                                                                         \
    mutable ::Qor::ListRaw<NotifieeConst> qorNotifieeList_;                                      \
public:

#define RUZIZUVE_ENTITY_STORED(Owner, id, Type, name, mutator, hook, default_, virtual_)         \
public:                                                                                          \
    Type const& name() const noexcept { return name##_; }                                        \
    virtual_ void mutator(::RuzizuVE::detail::Param<Type> v);                                    \
                                                                                                 \
private:                                                                                         \
    Type name##_ = default_;                                                                     \
public:

#define RUZIZUVE_ENTITY_FIXED(Owner, id, Type, name)                                             \
public:                                                                                          \
    Type const& name() const noexcept { return name##_; }                                        \
                                                                                                 \
private:                                                                                         \
    Type name##_;                                                                                \
public:

// Walking a set or collection in the map's order, and its size.
#define RUZIZUVE_ENTITY_WALK(Entry, Key, Value, name)                                            \
public:                                                                                          \
    ::Qor::HashMap<Entry, Key, Value>::Iterator name##Iterator() {                               \
        return ::Qor::HashMap<Entry, Key, Value>::Iterator(name##_);                             \
    }                                                                                            \
    ::Qor::HashMap<Entry, Key, Value>::IteratorConst name##IteratorConst() const {               \
        return ::Qor::HashMap<Entry, Key, Value>::IteratorConst(name##_);                        \
    }                                                                                            \
    std::uint32_t name##Count() const noexcept { return name##_.memberCount(); }                 \
    ::Qor::HashMap<Entry, Key, Value> const& name##Map() const noexcept { return name##_; }      \
                                                                                                 \
private:                                                                                         \
    ::Qor::HashMap<Entry, Key, Value> name##_{1};                                                \
public:

// A keyed set: its entries are counted objects that are their own map nodes.
#define RUZIZUVE_ENTITY_SET(Owner, id, Key, name, Entry, hook, immediateHook, newX, xIs, xDel,   \
                            xDelAll, xNotify)                                                    \
public:                                                                                          \
    class Entry : public ::Qor::PtrInterface {                                                   \
    public:                                                                                      \
        Entry(Key k, bool v) : key(std::move(k)), value(v) {}                                    \
        ~Entry() override;                                                                       \
        Key key;                                                                                 \
        bool value;                                                                              \
        ::Qor::Ptr<Entry> next;                                                                  \
        using QorHashMapTraits = ::Qor::HashMapFieldTraits<Entry, &Entry::key, &Entry::next>;    \
    };                                                                                           \
    /* Links an entry for a key that must be absent; notifies nobody. */                         \
    ::Qor::Ptr<Entry> newX(Key key, bool value);                                                 \
    void xIs(Key key, bool value);                                                               \
    bool name(Key key) const;                                                                    \
    bool xDel(Key key);                                                                          \
    bool xDel(::Qor::HashMap<Entry, Key, bool>::Iterator& it);                                   \
    void xDelAll();                                                                              \
    void xNotify(Key key);                                                                       \
    RUZIZUVE_ENTITY_WALK(Entry, Key, bool, name)

#define RUZIZUVE_ENTITY_COLLECTION(Owner, id, Member, name, hook, immediateHook, newX, xIs, xDel, \
                                   xDelAll, xNotify)                                             \
public:                                                                                          \
    /* Creates a member under a name that must be absent; notifies nobody. */                    \
    ::Qor::Ptr<Member> newX(::Qor::Name key, ::RuzizuVE::VsDataType type);                       \
    ::Qor::Ptr<Member> xIs(::Qor::Name key, ::RuzizuVE::VsDataType type);                        \
    ::Qor::Ptr<Member> name(::Qor::Name key) const;                                              \
    ::Qor::Ptr<Member> xDel(::Qor::Name key);                                                    \
    ::Qor::Ptr<Member> xDel(::Qor::HashMap<Member, ::Qor::Name, Member>::Iterator& it);          \
    void xDelAll();                                                                              \
    void xNotify(::Qor::Name key);                                                               \
    RUZIZUVE_ENTITY_WALK(Member, ::Qor::Name, Member, name)

#define RUZIZUVE_ENTITY_MEMBERS(TABLE)                                                           \
    TABLE(RUZIZUVE_ENTITY_STORED, RUZIZUVE_ENTITY_FIXED, RUZIZUVE_ENTITY_SET,                    \
          RUZIZUVE_ENTITY_COLLECTION, RUZIZUVE_IGNORE)

// ---- Observer classes -----------------------------------------------------

#define RUZIZUVE_ROOT_NOTIFIEE(R)                                                                \
public:                                                                                          \
    ~NotifieeConst() override;                                                                   \
    void isRegisteredNotifieeIs(bool b) const override;                                          \
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;                    \
    ::Qor::Name name() const override;                                                           \
    virtual void onIsNondestructing() {}                                                         \
    /* The next observer in the notifier's list. */                                              \
    NotifieeConst* qorListLink_ = nullptr;

#define RUZIZUVE_ROOT_NOTIFIEE_CLASS(T)                                                          \
    class T::NotifieeConst : public ::Qor::Entity::NotifieeConst {                               \
        RUZIZUVE_ROOT_NOTIFIEE(T)                                                                \
        RUZIZUVE_NOTIFIEE_MEMBERS(RUZIZUVE_TABLE_##T)                                            \
    };                                                                                           \
    class T::Notifiee : public T::NotifieeConst {};
#define RUZIZUVE_DERIVED_NOTIFIEE_CLASS(T, Base)                                                 \
    class T::NotifieeConst : public Base::NotifieeConst {                                        \
    public:                                                                                      \
        RUZIZUVE_NOTIFIEE_MEMBERS(RUZIZUVE_TABLE_##T)                                            \
    };                                                                                           \
    class T::Notifiee : public T::NotifieeConst {};

#define RUZIZUVE_HOOK_STORED(Owner, id, Type, name, mutator, hook, default_, virtual_)           \
    virtual void hook() {}
#define RUZIZUVE_HOOK_KEYED(Owner, id, Key, name, Member, hook, immediateHook, ...)              \
    virtual void hook(Key) {}                                                                    \
    virtual void immediateHook() {}                                                              \
    virtual void hook() {}
#define RUZIZUVE_HOOK_COLLECTION(Owner, id, Member, name, hook, immediateHook, ...)             \
    RUZIZUVE_HOOK_KEYED(Owner, id, ::Qor::Name, name, Member, hook, immediateHook)

// Where the generic interface keeps the latest deferred keyed change.
#define RUZIZUVE_PENDING_SET(Owner, id, Key, name, Entry, hook, immediateHook, ...)              \
    Key name##PendingKey_;                                                                       \
    std::uint8_t name##PendingCount_ = 0;
#define RUZIZUVE_PENDING_COLLECTION(Owner, id, Member, name, hook, immediateHook, ...)          \
    RUZIZUVE_PENDING_SET(Owner, id, ::Qor::Name, name, Member, hook, immediateHook)

#define RUZIZUVE_NOTIFIEE_MEMBERS(TABLE)                                                         \
    TABLE(RUZIZUVE_HOOK_STORED, RUZIZUVE_IGNORE, RUZIZUVE_HOOK_KEYED, RUZIZUVE_HOOK_COLLECTION,  \
          RUZIZUVE_IGNORE)                                                                       \
    TABLE(RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, RUZIZUVE_PENDING_SET, RUZIZUVE_PENDING_COLLECTION,   \
          RUZIZUVE_IGNORE)

// ---- Definitions (in the module's source) ---------------------------------

#define RUZIZUVE_DEFINE_STORED(Owner, id, Type, name, mutator, hook, default_, virtual_)         \
    void Owner::mutator(::RuzizuVE::detail::Param<Type> v) {                                     \
        ::RuzizuVE::detail::qorAttributeIs<Owner::NotifieeConst>(                                \
            qorNotifieeList(), name##_, std::move(v), id,                                        \
            [](Owner::NotifieeConst& n) {                                                       \
                ::RuzizuVE::detail::qorHook<&Owner::NotifieeConst::hook>(n);                     \
            });                                                                                  \
    }

#define RUZIZUVE_DEFINE_KEYED_NOTIFY(Owner, id, Key, hook, xNotify)                              \
    void Owner::xNotify(Key key) {                                                               \
        if (qorNotifieeList().count() == 0) return;                                              \
        ::RuzizuVE::detail::qorNotify<Owner::NotifieeConst>(                                     \
            qorNotifieeList(), id, [&key](Owner::NotifieeConst& n) {                              \
                ::RuzizuVE::detail::qorHook<                                                     \
                    ::RuzizuVE::detail::Hook<Owner::NotifieeConst, Key>(&Owner::NotifieeConst::hook)>( \
                    n, key);                                                                     \
            });                                                                                  \
    }

#define RUZIZUVE_DEFINE_SET(Owner, id, Key, name, Entry, hook, immediateHook, newX, xIs, xDel,   \
                            xDelAll, xNotify)                                                    \
    Owner::Entry::~Entry() = default;                                                            \
    ::Qor::Ptr<Owner::Entry> Owner::newX(Key key, bool value) {                                  \
        return ::RuzizuVE::detail::KeyedSet<Entry>::create(name##_, std::move(key), value);      \
    }                                                                                            \
    void Owner::xIs(Key key, bool value) {                                                       \
        if (::RuzizuVE::detail::KeyedSet<Entry>::set(name##_, key, value)) xNotify(key);         \
    }                                                                                            \
    bool Owner::name(Key key) const { return ::RuzizuVE::detail::KeyedSet<Entry>::get(name##_, key); } \
    bool Owner::xDel(Key key) {                                                                  \
        return ::RuzizuVE::detail::KeyedSet<Entry>::del(                                         \
            name##_, key, ::RuzizuVE::detail::qorRemovalNotify(*this, &Owner::xNotify));         \
    }                                                                                            \
    bool Owner::xDel(::Qor::HashMap<Entry, Key, bool>::Iterator& it) {                           \
        return ::RuzizuVE::detail::KeyedSet<Entry>::del(                                         \
            name##_, it, ::RuzizuVE::detail::qorRemovalNotify(*this, &Owner::xNotify));          \
    }                                                                                            \
    /* As for collections, the removal rather than a call of xDel. */                          \
    void Owner::xDelAll() {                                                                      \
        auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &Owner::xNotify);       \
        ::RuzizuVE::detail::qorDelAll(*this, name##_, [this, &notify](auto& it) {               \
            ::RuzizuVE::detail::KeyedSet<Entry>::del(name##_, it, notify);                       \
        });                                                                                      \
    }                                                                                            \
    RUZIZUVE_DEFINE_KEYED_NOTIFY(Owner, id, Key, hook, xNotify)

#define RUZIZUVE_DEFINE_COLLECTION(Owner, id, Member, name, hook, immediateHook, newX, xIs, xDel, \
                                   xDelAll, xNotify)                                             \
    ::Qor::Ptr<Member> Owner::newX(::Qor::Name key, ::RuzizuVE::VsDataType type) {              \
        return ::RuzizuVE::detail::Collection<Member>::create(*this, name##_, id, std::move(key), \
                                                             type);                              \
    }                                                                                            \
    ::Qor::Ptr<Member> Owner::xIs(::Qor::Name key, ::RuzizuVE::VsDataType type) {               \
        if (Member* m = name##_[key]) return ::RuzizuVE::detail::Collection<Member>::same(m, type); \
        ::Qor::Ptr<Member> m =                                                                   \
            ::RuzizuVE::detail::Collection<Member>::insert(*this, name##_, id, key, type);       \
        xNotify(key);                                                                            \
        return m;                                                                                \
    }                                                                                            \
    ::Qor::Ptr<Member> Owner::name(::Qor::Name key) const { return ::Qor::Ptr<Member>(name##_[key]); } \
    ::Qor::Ptr<Member> Owner::xDel(::Qor::Name key) {                                            \
        return ::RuzizuVE::detail::Collection<Member>::del(                                      \
            name##_, key, ::RuzizuVE::detail::qorRemovalNotify(*this, &Owner::xNotify));         \
    }                                                                                            \
    ::Qor::Ptr<Member> Owner::xDel(::Qor::HashMap<Member, ::Qor::Name, Member>::Iterator& it) {  \
        return ::RuzizuVE::detail::Collection<Member>::del(                                      \
            name##_, it, ::RuzizuVE::detail::qorRemovalNotify(*this, &Owner::xNotify));          \
    }                                                                                            \
    /* The removal itself rather than a call of the exported xDel, which the */                \
    /* compiler may not inline: it could be interposed. */                                       \
    void Owner::xDelAll() {                                                                      \
        auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &Owner::xNotify);       \
        ::RuzizuVE::detail::qorDelAll(*this, name##_, [this, &notify](auto& it) {               \
            ::RuzizuVE::detail::Collection<Member>::del(name##_, it, notify).release();          \
        });                                                                                      \
    }                                                                                            \
    RUZIZUVE_DEFINE_KEYED_NOTIFY(Owner, id, ::Qor::Name, hook, xNotify)

#define RUZIZUVE_NAME_CASE(Owner, id, kind, name, ...)                                           \
    case id:                                                                                     \
        return ::Qor::String8(#name);

#define RUZIZUVE_DEFINE_ENTITY(T, TABLE)                                                         \
    TABLE(RUZIZUVE_DEFINE_STORED, RUZIZUVE_IGNORE, RUZIZUVE_DEFINE_SET, RUZIZUVE_DEFINE_COLLECTION, \
          RUZIZUVE_IGNORE)                                                                       \
    /* The type object's pointer: null at load, set once, never cleared. */                      \
    namespace {                                                                                  \
    ::Qor::QorType* qorTypeOf_##T = nullptr;                                                     \
    }                                                                                            \
    ::Qor::QorType* T::_fwkType() {                                                              \
        return ::RuzizuVE::detail::qorTypeObject<T::_Type>(qorTypeOf_##T, &RUZIZUVE_MODULE_INIT, \
                                                            true);                               \
    }                                                                                            \
    ::Qor::QorType* T::fwkType() const { return _fwkType(); }                                    \
    ::Qor::String8 T::attributeString(::Qor::AttributeId id) const {                             \
        switch (id) {                                                                            \
            TABLE(RUZIZUVE_NAME_CASE, RUZIZUVE_NAME_CASE, RUZIZUVE_NAME_CASE, RUZIZUVE_NAME_CASE, \
                  RUZIZUVE_NAME_CASE)                                                            \
        default:                                                                                 \
            return QorBase::attributeString(id);                                                 \
        }                                                                                        \
    }

#define RUZIZUVE_REGISTER_STORED(Owner, id, Type, name, mutator, hook, default_, virtual_)       \
    ::RuzizuVE::detail::qorDefine(                                                               \
        reactor, qorType, #name, ::RuzizuVE::detail::qorTypeOf<Type>(), nullptr,                 \
        {sizeof(#virtual_) > 1 ? 0x222143u : 0x220143u, 0x1000400u}, 0x2, id);
#define RUZIZUVE_REGISTER_FIXED(Owner, id, Type, name)                                           \
    ::RuzizuVE::detail::qorDefine(reactor, qorType, #name, ::RuzizuVE::detail::qorTypeOf<Type>(), \
                                  nullptr, {0x220109u, 0x40000400u}, 0x2, id);
#define RUZIZUVE_REGISTER_SET(Owner, id, Key, name, ...)                                         \
    ::RuzizuVE::detail::qorDefine(reactor, qorType, #name, ::Qor::Builtin<bool>::_fwkType(),     \
                                  ::Qor::Builtin<::Qor::String8>::_fwkType(),                    \
                                  {0x1a20143u, 0x1000400u}, 0x2, id);
#define RUZIZUVE_REGISTER_FUNCTION(Owner, id, Result, name, flagsSecond, argName, argType)       \
    ::RuzizuVE::detail::qorCreateFunction(reactor, qorType, #name,                               \
                                          ::RuzizuVE::detail::qorTypeOf<Result>(), flagsSecond,  \
                                          id, #argName, argType);
#define RUZIZUVE_REGISTER_COLLECTION(Owner, id, Member, name, ...)                               \
    ::RuzizuVE::detail::qorCreateCollection(reactor, qorType, #name, Member::_fwkType(), id);
#define RUZIZUVE_OWN_NAME(Owner, id, kind, name, ...) #name,

// The descriptor class, the registration and the start-up data of an entity
// type; byName: the framework may create one from a name alone.
#define RUZIZUVE_DEFINE_ENTITY_TYPE(T, TABLE, byName)                                            \
    class T::_Type : public ::Qor::QorType {                                                     \
    public:                                                                                      \
        /* The base type's object comes first, before the name is built. */                      \
        _Type() : _Type(QorBase::_fwkType()) {}                                                  \
        ~_Type() override;                                                                       \
        ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override { \
            if constexpr (byName) {                                                              \
                (void)dir;                                                                       \
                return ::Qor::newCounted<T>(name);                                               \
            } else {                                                                             \
                return ::Qor::QorType::newEntity(name, dir);                                     \
            }                                                                                    \
        }                                                                                        \
        using ::Qor::QorType::genericIf;                                                         \
        ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override { \
            return ::RuzizuVE::detail::qorEntityGenericIf<T>(object, isConst);                   \
        }                                                                                        \
        ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override { \
            return ::RuzizuVE::detail::qorEntityGenericIf<T>(text, isConst);                     \
        }                                                                                        \
        /* An entity announced by a peer on the attribute log (attrlog/). */                     \
        ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,           \
                                            ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,  \
                                            unsigned int n, ::Qor::PtrInterface* entry) const override { \
            return ::RuzizuVE::detail::qorNewEntityFromLog<T>(in, bits, n, entry);               \
        }                                                                                        \
        ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override { \
            return ::RuzizuVE::detail::qorEntityGenericIfOfList<T>(args, isConst);               \
        }                                                                                        \
        void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,                        \
                            ::Qor::Ptr<::Qor::PtrInterface> const& child,                        \
                            ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {      \
            ::RuzizuVE::detail::qorChildAttrLogIs<T>(*this, attr, child, out);                   \
        }                                                                                        \
                                                                                                 \
    private:                                                                                     \
        explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name(#T), nullptr, base, {}) {} \
    };                                                                                           \
    T::_Type::~_Type() = default;                                                                \
    namespace {                                                                                  \
    constexpr char const* qorOwnNames_##T[] = {                                                  \
        TABLE(RUZIZUVE_OWN_NAME, RUZIZUVE_OWN_NAME, RUZIZUVE_OWN_NAME, RUZIZUVE_OWN_NAME,        \
              RUZIZUVE_OWN_NAME) nullptr};                                                       \
    constexpr bool qorIsRoot_##T = std::is_same_v<T::QorBase, ::Qor::Entity>;                    \
    constexpr bool qorIsRecord_##T = ::RuzizuVE::detail::qorIsRecordFamily<T> && !qorIsRoot_##T; \
    void qorRegister_##T(::Qor::IntrospectionReactor& reactor) {                                 \
        ::Qor::QorType* const qorType = T::_fwkType();                                           \
        ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(T), qorIsRoot_##T,    \
                                                  ::RuzizuVE::detail::qorIsRecordFamily<T>);     \
        TABLE(RUZIZUVE_REGISTER_STORED, RUZIZUVE_REGISTER_FIXED, RUZIZUVE_REGISTER_SET,          \
              RUZIZUVE_IGNORE, RUZIZUVE_IGNORE)                                                  \
        TABLE(RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, RUZIZUVE_REGISTER_COLLECTION,   \
              RUZIZUVE_REGISTER_FUNCTION)                                                        \
        if constexpr (qorIsRecord_##T)                                                           \
            ::RuzizuVE::detail::qorDefine(reactor, qorType, "fwkKey", ::Qor::Name::_fwkType(),   \
                                          nullptr, {0x200001u, 0x400u}, 0x0, 0);                 \
        reactor.handleScopeExit();                                                               \
    }                                                                                            \
    }

// A module's entry for each of its types, in declaration order.
#define RUZIZUVE_MODULE_ENTITY(T)                                                                \
    {#T, &T::_fwkType, &qorRegister_##T, qorOwnNames_##T,                                        \
     sizeof(qorOwnNames_##T) / sizeof(qorOwnNames_##T[0]) - 1, qorIsRoot_##T, qorIsRecord_##T,    \
     &::RuzizuVE::detail::qorForcePointerAccess<T>},
#define RUZIZUVE_MODULE_ENUM(E, typeFunction)                                                    \
    {#E, &typeFunction, &qorRegister_##E, nullptr, 0, false, false, nullptr},
#define RUZIZUVE_SECTION_ENTITY(T) "RuzizuVE::" #T,
#define RUZIZUVE_SECTION_ENUM(E, typeFunction) "RuzizuVE::" #E,

// What a module runs at load, in module order (priority), and keeps: its
// attribute-descriptor cache and its names in the .qor.type section.
#define RUZIZUVE_MODULE(Module, TYPES, registerModule, cacheSlots, priority)                     \
    namespace {                                                                                  \
    constexpr ::RuzizuVE::detail::QorModuleType qorModuleTypes[] = {                             \
        TYPES(RUZIZUVE_MODULE_ENTITY, RUZIZUVE_MODULE_ENUM)};                                    \
    constexpr std::size_t qorModuleTypeCount = sizeof(qorModuleTypes) / sizeof(qorModuleTypes[0]); \
    constexpr std::size_t qorCacheCount() {                                                      \
        std::size_t n = 0;                                                                       \
        for (auto const& t : qorModuleTypes)                                                     \
            if (t.ownNames) n += (t.isRoot ? 1 : 0) + 2 + t.ownCount + (t.isRecord ? 1 : 0);     \
        return n;                                                                                \
    }                                                                                            \
    static_assert(qorCacheCount() == cacheSlots);                                                \
    bool qorRegistered = false;                                                                  \
    ::Qor::QorAttr* qorAttrCache[cacheSlots] = {};                                               \
    std::ios_base::Init qorStreamInit __attribute__((init_priority(priority)));                  \
    struct QorStart {                                                                            \
        QorStart() {                                                                             \
            ::RuzizuVE::detail::qorStartModule(qorModuleTypes, qorModuleTypeCount, qorAttrCache, \
                                               cacheSlots, &registerModule);                     \
        }                                                                                        \
    } qorStart __attribute__((init_priority(priority + 1)));                                     \
    constexpr std::array<std::string_view, qorModuleTypeCount> qorSectionNames{                  \
        TYPES(RUZIZUVE_SECTION_ENTITY, RUZIZUVE_SECTION_ENUM)};                                  \
    [[gnu::section(".qor.type"), gnu::used, gnu::retain, gnu::aligned(1)]] constinit ::RuzizuVE::detail::QorTypeSection<       \
        ::RuzizuVE::detail::qorTypeSectionSize(qorSectionNames)>                                 \
        qorTypeSection =                                                                         \
            ::RuzizuVE::detail::qorTypeSection<::RuzizuVE::detail::qorTypeSectionSize(qorSectionNames)>( \
                qorSectionNames);                                                                \
    void registerModule() {                                                                      \
        ::RuzizuVE::detail::qorRegisterModule(qorRegistered, qorModuleTypes, qorModuleTypeCount); \
    }                                                                                            \
    }                                                                                            \
    namespace detail {                                                                           \
    ::Qor::QorAttr* const* qorAttrCache##Module() { return qorAttrCache; }                       \
    }                                                                                            \
    /* For the tests, which hold the slots to the registry's descriptors. */                     \
    namespace testing {                                                                          \
    RUZIZUVE_EXPORTED ::Qor::QorAttr* const* qorAttrCache##Module() { return qorAttrCache; }     \
    }

// qorFactory(T*, name) names T's factory for the generic interface.
#define RUZIZUVE_DECLARE_FACTORY(T, factory)                                                     \
    T::Ptr factory(::Qor::Name name);                                                            \
    inline T::Ptr qorFactory(T*, ::Qor::Name name) { return factory(std::move(name)); }
#define RUZIZUVE_DEFINE_FACTORY(T, factory)                                                      \
    T::Ptr factory(::Qor::Name name) { return ::Qor::newCounted<T>(std::move(name)); }

#define RUZIZUVE_DEFINE_ROOT_ENTITY(R)                                                           \
    void R::zeroReferencesIs(bool) { ::RuzizuVE::detail::qorZeroReferencesIs(*this); }          \
    void R::isNondestructingIs(bool b) { ::RuzizuVE::detail::qorIsNondestructingIs(*this, b); }  \
    R::NotifieeConst::~NotifieeConst() { ::RuzizuVE::detail::RootNotifieeOps<R>::destroy(*this); } \
    void R::NotifieeConst::isRegisteredNotifieeIs(bool b) const {                                \
        ::RuzizuVE::detail::RootNotifieeOps<R>::isRegisteredNotifieeIs(*this, b);                \
    }                                                                                            \
    void R::NotifieeConst::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {          \
        ::RuzizuVE::detail::RootNotifieeOps<R>::notifierIs(*this, p);                            \
    }                                                                                            \
    ::Qor::Name R::NotifieeConst::name() const {                                                 \
        return ::RuzizuVE::detail::RootNotifieeOps<R>::name(*this);                              \
    }

// Until entities mount themselves on attribute logs, the framework's own
// behaviour serves.
#define RUZIZUVE_DEFINE_ATTRLOG_HOOKS(T)                                                         \
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> T::qorNboAttrLogSa(                               \
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const {                             \
        return QorBase::qorNboAttrLogSa(out);                                                    \
    }                                                                                            \
    bool T::qorHasAttrLogInterface() const { return QorBase::qorHasAttrLogInterface(); }         \
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> T::qorNboAttrLogSa(                               \
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {                                   \
        return QorBase::qorNboAttrLogSa(out);                                                    \
    }                                                                                            \
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> T::qorNboAttrLogSaForMsgChannel(                  \
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const {                            \
        return QorBase::qorNboAttrLogSaForMsgChannel(sa);                                        \
    }                                                                                            \
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> T::qorNboAttrLogSaIs(                        \
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,                     \
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) {      \
        return QorBase::qorNboAttrLogSaIs(bits, n, out, channelEntry);                           \
    }                                                                                            \
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> T::qorNboAttrLogSaDel(                            \
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {                                   \
        return QorBase::qorNboAttrLogSaDel(out);                                                 \
    }

// ---- Enumerations ---------------------------------------------------------

namespace RuzizuVE::detail {
// The shared bodies of every enumeration's string forms, over its names.
Qor::String8 enumStringValue(char const* enumName, char const* const* names, unsigned int count,
                             int value);
std::ostream& enumWrite(std::ostream& os, Qor::String8 const& text);
int enumInstance(char const* enumName, unsigned int count, unsigned int value);
int enumInstance(char const* enumName, char const* const* names, unsigned int count,
                 Qor::String8 const& name);
Qor::String8 enumReadToken(Qor::String8::IteratorConst& it, Qor::String8::IteratorConst const& end);

// Writes the entry trace of a traced operation, or, when neither level 5 of
// the facility nor the coverage stream is on, builds nothing at all.
void qorEntryTrace(Qor::TraceHandle const& handle, char const* module, int line,
                   char const* function, char const* signature);
}  // namespace RuzizuVE::detail

#define RUZIZUVE_ENUMERATOR(name) name,
#define RUZIZUVE_ENUMERATOR_NAME(name) #name,

// A plain enumeration stored as a 32-bit word (any 32-bit value may be
// held), with its string forms; Instance is the name of its conversions.
#define RUZIZUVE_DECLARE_ENUM(E, Instance, typeFunction)                                         \
    enum E : int { RUZIZUVE_ENUM_##E(RUZIZUVE_ENUMERATOR) };                                     \
    ::Qor::String8 stringValue(E value);                                                         \
    std::ostream& operator<<(std::ostream& os, E const& value);                                  \
    ::Qor::String8 valueToStrep(E const& value);                                                 \
    E Instance(unsigned int value);                                                              \
    E Instance(::Qor::String8 name);                                                             \
    E sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, \
                      E*);                                                                       \
    ::Qor::QorType* typeFunction();                                                              \
    inline ::Qor::QorType* qorEnumType(E*) { return typeFunction(); }                           \
    inline E qorEnumInstance(E*, unsigned int value) { return Instance(value); }

// Descriptor is the enumeration's internal descriptor class.
#define RUZIZUVE_DEFINE_ENUM(E, Instance, typeFunction, Descriptor)                              \
    namespace {                                                                                  \
    constexpr char const* const E##Names[] = {RUZIZUVE_ENUM_##E(RUZIZUVE_ENUMERATOR_NAME)};      \
    constexpr unsigned int E##Count = sizeof(E##Names) / sizeof(E##Names[0]);                    \
    }                                                                                            \
    ::Qor::String8 stringValue(E value) {                                                        \
        return ::RuzizuVE::detail::enumStringValue(#E, E##Names, E##Count, int(value));          \
    }                                                                                            \
    std::ostream& operator<<(std::ostream& os, E const& value) {                                 \
        return ::RuzizuVE::detail::enumWrite(os, stringValue(value));                            \
    }                                                                                            \
    ::Qor::String8 valueToStrep(E const& value) { return "'" + stringValue(value) + "'"; }       \
    E Instance(unsigned int value) {                                                             \
        return E(::RuzizuVE::detail::enumInstance(#E, E##Count, value));                         \
    }                                                                                            \
    E Instance(::Qor::String8 name) {                                                            \
        return E(::RuzizuVE::detail::enumInstance(#E, E##Names, E##Count, name));                \
    }                                                                                            \
    E sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, \
                      E*) {                                                                      \
        return Instance(::RuzizuVE::detail::enumReadToken(it, end));                             \
    }                                                                                            \
    class Descriptor : public ::Qor::QorType {                                                   \
    public:                                                                                      \
        Descriptor() : ::Qor::QorType(::Qor::Name(#E), nullptr, nullptr, {}) {}                  \
        ~Descriptor() override;                                                                  \
        using ::Qor::QorType::genericIf;                                                         \
        ::Qor::Ptr<::Qor::GenericIf> genericIf(void const* value, bool isConst) const override { \
            return ::RuzizuVE::detail::qorEnumGenericIf<E>(value, isConst);                      \
        }                                                                                        \
        ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override { \
            return ::RuzizuVE::detail::qorEnumGenericIf<E>(text, isConst);                       \
        }                                                                                        \
    };                                                                                           \
    Descriptor::~Descriptor() = default;                                                         \
    namespace {                                                                                  \
    ::Qor::QorType* qorTypeOf_##E = nullptr;                                                     \
    void qorRegister_##E(::Qor::IntrospectionReactor& reactor) {                                 \
        ::RuzizuVE::detail::qorRegisterEnum(reactor, typeFunction(), E##Names, E##Count);        \
    }                                                                                            \
    }                                                                                            \
    ::Qor::QorType* typeFunction() {                                                             \
        return ::RuzizuVE::detail::qorTypeObject<Descriptor>(qorTypeOf_##E, &RUZIZUVE_MODULE_INIT, \
                                                             false);                             \
    }
