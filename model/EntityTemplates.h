#pragma once
// What every entity type of the library is made of, written once: the
// notification pass, the observer-list rules, keyed sets and collections,
// and the registration with the framework's type registry.  Each type's own
// members are spelled out in its module's files, written by scripts/generate
// from schema/<Module>.toml, and call these templates.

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
#include "Qor/Exception.h"
#include "Qor/Expect.h"
#include "Qor/GenericIf.h"
#include "Qor/HashMap.h"
#include "Qor/List.h"
#include "Qor/NboAttrLog.h"
#include "Qor/Ptr.h"
#include "Qor/StreamAdapter.h"
#include "Qor/QorType.h"
#include "Qor/Strep.h"
#include "Qor/String.h"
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
// Every member is made here as a Member itself, never as a class derived from
// it, so the calls of its parent operations name Member's and need no
// virtual dispatch.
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
        m->Member::parentAttrIdIs(id);
        map.newMember(m);
        m->Member::parentIs(Qor::Ptr<Qor::Entity>(&owner));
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
        m->Member::parentIs(nullptr);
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
        m->Member::parentIs(nullptr);
        notify(m->qorName());
        return m;
    }

    // Members an observer left behind while the container died must not keep
    // pointing at it.
    static void orphanAll(Map& map) {
        for (typename Map::Iterator it(map); it; ++it) it->Member::parentIs(nullptr);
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

// A module's start-up step and registration, and the descriptors they make
// (model/Registration.cpp).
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

// The attribute-descriptor slots that a module's start-up list asks for: per
// entity type, isNondestructing on a root, the two attribute-log attributes,
// its own attributes and, for a record, fwkKey.
template <std::size_t N>
constexpr std::size_t qorCacheCount(QorModuleType const (&types)[N]) {
    std::size_t n = 0;
    for (auto const& t : types)
        if (t.ownNames) n += (t.isRoot ? 1 : 0) + 2 + t.ownCount + (t.isRecord ? 1 : 0);
    return n;
}

}  // namespace RuzizuVE::detail

// ---- Enumerations ---------------------------------------------------------

namespace RuzizuVE::detail {
// The shared bodies of every enumeration's string forms, over its names
// (model/Enumerations.cpp).
Qor::String8 enumStringValue(char const* enumName, char const* const* names, unsigned int count,
                             int value);
std::ostream& enumWrite(std::ostream& os, Qor::String8 const& text);
int enumInstance(char const* enumName, unsigned int count, unsigned int value);
int enumInstance(char const* enumName, char const* const* names, unsigned int count,
                 Qor::String8 const& name);
Qor::String8 enumReadToken(Qor::String8::IteratorConst& it, Qor::String8::IteratorConst const& end);

// Writes the entry trace of a traced operation, or, when neither level 5 of
// the facility nor the coverage stream is on, builds nothing at all
// (model/EntryTrace.cpp).
void qorEntryTrace(Qor::TraceHandle const& handle, char const* module, int line,
                   char const* function, char const* signature);
}  // namespace RuzizuVE::detail

