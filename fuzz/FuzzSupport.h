#pragma once
// What the side targets and the corpus writer share: every entity type of
// the three modules, walked through one list, an entity of each mounted on a
// side under an eid that stays the same from run to run, so that recorded
// bytes address the same entities when they are fed back.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Qor/AttrLogDriver.h"
#include "RuzizuVE/attrlog/RuzizuVeTypes.h"
#include "RuzizuVE/attrlog/VeredeCommonTypes.h"
#include "RuzizuVE/attrlog/VeredeVsTypes.h"
#include "SchemaTables.h"

// Every entity and enumeration type of the library, module by module.
#define RUZIZUVE_FUZZ_TYPES(ENTITY, ENUM)                                                        \
    SCHEMA_TYPES_VeredeCommonTypes(ENTITY, ENUM) SCHEMA_TYPES_VeredeVsTypes(ENTITY, ENUM)        \
        SCHEMA_TYPES_RuzizuVeTypes(ENTITY, ENUM)

namespace ruzizuvefuzz {

using Qor::EntityId;
using Qor::Ptr;

// A new entity of T; the records of the VS data model also take their type.
template <class T>
Ptr<T> make(Qor::Name name) {
    if constexpr (requires(T const& t) { t.type(); }) {
        return Qor::newCounted<T>(std::move(name), RuzizuVE::clusterType);
    } else {
        return Qor::newCounted<T>(std::move(name));
    }
}

// A value of each attribute kind, different for each k and from the defaults.
template <class V>
V sample(int k) {
    if constexpr (std::is_same_v<V, double>) return 1.25 + k;
    else if constexpr (std::is_same_v<V, unsigned int>) return 7u + static_cast<unsigned int>(k);
    else if constexpr (std::is_same_v<V, bool>) return k % 2 == 0;
    else if constexpr (std::is_same_v<V, Qor::String8>)
        return Qor::String8(("text-" + std::to_string(k)).c_str());
    else if constexpr (std::is_same_v<V, Ovrix::IpAddr>)
        return Ovrix::IpAddr::fromOctets(239, 1, 2, static_cast<std::uint8_t>(k));
    else if constexpr (std::is_same_v<V, Vxlan::VniOrNone>)
        return Vxlan::VniOrNone(5000u + static_cast<std::uint32_t>(k));
    else if constexpr (std::is_enum_v<V>) return static_cast<V>(1);
    else static_assert(!sizeof(V), "no sample for this attribute kind");
}

// The text t for a text attribute; the rows of other kinds never use it.
template <class V>
V textOr(Qor::String8 const& t) {
    if constexpr (std::is_same_v<V, Qor::String8>) return t;
    else return V();
}

// Sets the row-th stored attribute of T's family (rows of every module's
// tables, bases first, in table order) through its mutator: a text to `text`
// when one is given, any attribute to sample(k) otherwise.  Gives false when
// T has fewer rows.
#define RUZIZUVE_FUZZ_ROW(Owner, id, Type, name, mutator, hook, default_, virtual_)              \
    if constexpr (std::is_base_of_v<RuzizuVE::Owner, T>) {                                       \
        if (n++ == row) {                                                                        \
            if (text && std::is_same_v<Type, Qor::String8>) e.mutator(textOr<Type>(*text));      \
            else e.mutator(sample<Type>(k));                                                     \
            return true;                                                                         \
        }                                                                                        \
    }
#define RUZIZUVE_FUZZ_ROWS_OF(T)                                                                 \
    SCHEMA_TABLE_##T(RUZIZUVE_FUZZ_ROW, SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE)
#define RUZIZUVE_FUZZ_NO_ROWS(E, typeFunction)
template <class T>
bool setRow(T& e, unsigned int row, int k, Qor::String8 const* text = nullptr) {
    [[maybe_unused]] unsigned int n = 0;
    RUZIZUVE_FUZZ_TYPES(RUZIZUVE_FUZZ_ROWS_OF, RUZIZUVE_FUZZ_NO_ROWS)
    return false;
}
#undef RUZIZUVE_FUZZ_ROW
#undef RUZIZUVE_FUZZ_ROWS_OF

// Calls f(static_cast<T&>(e)) with e's type among the list's entity types;
// false when it is none of them.
template <class F>
bool withType(Qor::Entity& e, F const& f) {
#define RUZIZUVE_FUZZ_WITH(T)                                                                    \
    if (e.fwkType() == RuzizuVE::T::_fwkType()) {                                                \
        f(static_cast<RuzizuVE::T&>(e));                                                         \
        return true;                                                                             \
    }
    RUZIZUVE_FUZZ_TYPES(RUZIZUVE_FUZZ_WITH, RUZIZUVE_FUZZ_NO_ROWS)
#undef RUZIZUVE_FUZZ_WITH
    return false;
}

// One entity of every type, in the list's order.
inline std::vector<Ptr<Qor::Entity>> oneOfEachType() {
    std::vector<Ptr<Qor::Entity>> all;
#define RUZIZUVE_FUZZ_MAKE(T) all.push_back(make<RuzizuVE::T>(Qor::Name("fuzz-" #T)));
#define RUZIZUVE_FUZZ_SKIP(E, typeFunction)
    RUZIZUVE_FUZZ_TYPES(RUZIZUVE_FUZZ_MAKE, RUZIZUVE_FUZZ_SKIP)
#undef RUZIZUVE_FUZZ_MAKE
#undef RUZIZUVE_FUZZ_SKIP
    return all;
}

// The eid of the n-th mounted entity: odd low words from 3, as a demuxer
// hands them out, with high word 0, which no demuxer of a live side has.
inline EntityId mountedEid(std::size_t n) {
    return EntityId(static_cast<std::uint32_t>(3 + 2 * n), 0);
}

// Mounts every entity whose type has a stream adapter on side, as if the
// peer had announced it, under mountedEid(0), mountedEid(1), ...  A type
// without an adapter is left out by the check, so that one gaining an
// adapter needs no change here.
inline std::vector<Ptr<Qor::Entity::QorNboAttrLogSa>> mountAll(
    Qor::testing::AttrLogSide& side, std::vector<Ptr<Qor::Entity>> const& entities,
    std::uint32_t bits = 0) {
    std::vector<Ptr<Qor::Entity::QorNboAttrLogSa>> adapters;
    for (Ptr<Qor::Entity> const& e : entities) {
        if (!e->qorHasAttrLogInterface()) continue;
        Ptr<Qor::Entity::QorNboAttrLogSa> const sa =
            e->qorNboAttrLogSaIs(bits, 1, side.out(), nullptr);
        if (!sa) continue;
        sa->doEntityIdIs(mountedEid(adapters.size()), side.demuxer(), true);
        Qor::testing::announcedIs(side, mountedEid(adapters.size()), e);
        adapters.push_back(sa);
    }
    return adapters;
}

// The collections of a VS: vsCollections of them, under the identifiers from
// vsFirstCollection on.
inline constexpr Qor::AttributeId vsFirstCollection =
    RuzizuVE::VS::QorNboAttrLogSa::qorCollectionFirst;
inline constexpr unsigned int vsCollections = RuzizuVE::VS::QorNboAttrLogSa::qorCollectionCount;

// The type of a collection's own members, unknownVsDataType for an
// identifier that is none.  Each collection's enumerator is its name
// followed by "Type": one that has none does not compile.
constexpr RuzizuVE::VsDataType vsMemberType(Qor::AttributeId collection) {
#define RUZIZUVE_FUZZ_OWN_TYPE(Owner, id, Member, name, ...)                                     \
    if (collection == id) return RuzizuVE::name##Type;
    SCHEMA_TABLE_VS(SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, RUZIZUVE_FUZZ_OWN_TYPE,
                    SCHEMA_IGNORE)
#undef RUZIZUVE_FUZZ_OWN_TYPE
    return RuzizuVE::unknownVsDataType;
}

// The attributes a hostile record or marker of the two-sides target names:
// those of the types, the sync mode and the announcement, a keyed set's
// members and removals, the VS's member removals and batched member records.
// Scripts name them by index: one added goes at the end, so that the
// committed seeds keep their meaning.
inline constexpr Qor::AttributeId hostileAids[] = {
    6,    135,  136,  258,  259,  260,  261,  262,  263, 264,
    265,  266,  267,  268,  269,  270,  385,  386,  387, 388,
    389,  390,  -387, -390, 0,    1,    5,    144,  -144, -258,
    -259, -260, -261, -262};
// The index of id among hostileAids, as a script names it.
constexpr std::uint8_t hostileAidIndex(Qor::AttributeId id) {
    for (std::size_t i = 0; i < std::size(hostileAids); ++i)
        if (hostileAids[i] == id) return static_cast<std::uint8_t>(i);
    throw std::out_of_range("attribute " + std::to_string(id) + " is not among hostileAids");
}

// Calls f(collection id, member) for every member of the collections of vs.
template <class F>
void forEachMember(RuzizuVE::VS& vs, F const& f) {
#define RUZIZUVE_FUZZ_WALK(Owner, id, Member, name, ...)                                         \
    for (auto it = vs.name##Iterator(); it; ++it) f(id, static_cast<Qor::Entity&>(*it));
    SCHEMA_TABLE_VS(SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, RUZIZUVE_FUZZ_WALK,
                      SCHEMA_IGNORE)
#undef RUZIZUVE_FUZZ_WALK
}

// The bytes may pin a member of a VS (isNondestructing under the member's
// eid), which then outlives every reference by design: one that leaves its
// collection pinned would be reported as a leak.  This observer of a VS
// holds each member while it is in its collection (where the collection
// holds it too) and, when it leaves, keeps it only if it is pinned, so that
// the end of the input can unpin it; a member that leaves unpinned keeps
// its own lifetime.
class PinnedMembers : public RuzizuVE::VS::Notifiee {
public:
    explicit PinnedMembers(Ptr<RuzizuVE::VS> const& vs) : vs_(vs.ptr()) {
        forEachMember(*vs_, [this](int id, Qor::Entity& m) {
            in_[{id, m.name().str()}] = Ptr<Qor::Entity>(&m);
        });
        isRegisteredNotifieeIs(true);
        notifierIs(Ptr<Qor::PtrInterface const>(vs));
    }
    PinnedMembers(PinnedMembers const&) = delete;
    PinnedMembers& operator=(PinnedMembers const&) = delete;
#define RUZIZUVE_FUZZ_HEAR(Owner, id, Member, name, hook, ...)                                   \
    void hook(Qor::Name n) override { seen(id, n, vs_->name(n)); }
    SCHEMA_TABLE_VS(SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, RUZIZUVE_FUZZ_HEAR, SCHEMA_IGNORE)
#undef RUZIZUVE_FUZZ_HEAR

    // Unpins the members held and those still in the collections.
    void unpinAll() {
        for (auto& [key, m] : in_) m->isNondestructingIs(false);
        for (Ptr<Qor::Entity> const& m : left_) m->isNondestructingIs(false);
        in_.clear();
        left_.clear();
        forEachMember(*vs_, [](int, Qor::Entity& m) { m.isNondestructingIs(false); });
    }

private:
    void seen(int id, Qor::Name const& n, Ptr<Qor::Entity> const& present) {
        std::pair<int, std::string> const key{id, n.str()};
        auto const it = in_.find(key);
        if (it != in_.end() && it->second != present) {
            if (it->second->isNondestructing()) left_.push_back(it->second);
            in_.erase(it);
        }
        if (present) in_[key] = present;
    }

    RuzizuVE::VS* vs_;
    std::map<std::pair<int, std::string>, Ptr<Qor::Entity>> in_;
    std::vector<Ptr<Qor::Entity>> left_;
};

// One change of the membership of vs, or of a member: in the coll-th
// collection (modulo vsCollections), under name, what & 3 chooses an
// addition of the given type (which raises when the name is taken with
// another type), a removal, a re-type (removal, then addition with the type)
// or a change of the member's row-th stored attribute to sample(k).
template <class Member, class Find, class Add, class Del>
void memberStep(Find const& find, Add const& add, Del const& del, Qor::Name const& name,
                RuzizuVE::VsDataType type, unsigned int what, unsigned int row, int k) {
    switch (what & 3) {
        case 0: add(name, type); break;
        case 1: del(name); break;
        case 2:
            del(name);
            add(name, type);
            break;
        default:
            if (Ptr<Member> const m = find(name)) setRow(*m, row, k);
    }
}
inline void memberStep(RuzizuVE::VS& vs, unsigned int coll, Qor::Name const& name,
                       RuzizuVE::VsDataType type, unsigned int what, unsigned int row, int k) {
    [[maybe_unused]] unsigned int n = 0;
#define RUZIZUVE_FUZZ_MEMBER_STEP(Owner, id, Member, name_, hook, immediateHook, newX, xIs, xDel, \
                                  ...)                                                           \
    if (coll % vsCollections == n++)                                                             \
        memberStep<Member>([&vs](Qor::Name const& x) { return vs.name_(x); },                    \
                           [&vs](Qor::Name const& x, RuzizuVE::VsDataType t) { vs.xIs(x, t); },  \
                           [&vs](Qor::Name const& x) { vs.xDel(x); }, name, type, what, row, k);
    SCHEMA_TABLE_VS(SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, RUZIZUVE_FUZZ_MEMBER_STEP,
                      SCHEMA_IGNORE)
#undef RUZIZUVE_FUZZ_MEMBER_STEP
}

// What the VSes of a side keep whatever the bytes: the adapter of each
// member on the side's stream is registered under its eid there (a peer
// could not address it otherwise), and every adapter registered serves an
// entity that the side holds itself (own), created from the log, or holds as
// a member of one of these VSes: a member that leaves its collection takes
// its adapter off the stream.  Every member of a VS but local (whose members
// the side itself adds, and may owe the peer) came from the peer, so it has
// an adapter there.  fail(what) reports a breach.
template <class Fail>
void checkVsMembers(Qor::testing::AttrLogSide const& side, std::vector<Ptr<Qor::Entity>> const& own,
                    Fail const& fail, RuzizuVE::VS const* local = nullptr) {
    std::vector<Qor::Entity const*> known;
    std::vector<RuzizuVE::VS*> vses;
    auto const see = [&](Ptr<Qor::Entity> const& e) {
        known.push_back(e.ptr());
        if (auto* vs = dynamic_cast<RuzizuVE::VS*>(e.ptr())) vses.push_back(vs);
    };
    for (Ptr<Qor::Entity> const& e : own) see(e);
    for (Ptr<Qor::Entity> const& e : side.created()) see(e);
    for (RuzizuVE::VS* vs : vses)
        forEachMember(*vs, [&](int, Qor::Entity& m) {
            known.push_back(&m);
            Ptr<Qor::Entity::QorNboAttrLogSa> const sa = m.qorNboAttrLogSa(side.out());
            if (!sa && vs != local) fail("a member of a VS from the peer has no adapter");
            if (sa && side.demuxer()->reactor(sa->entityId()).ptr() != sa.ptr())
                fail("a VS member's adapter is not registered under its eid");
        });
    std::sort(known.begin(), known.end());
    for (auto const& sa : side.demuxer()->reactors()) {
        Qor::Entity const* const e = sa->qorNotifierEntity();
        if (e && !std::binary_search(known.begin(), known.end(), e))
            fail("an adapter on the stream serves an entity the side does not hold");
    }
}

// PinnedMembers for every VS that a side owns or created from the log, made
// once per VS; call see() whenever the side may have created one.
struct PinnedMembersOf {
    std::vector<std::unique_ptr<PinnedMembers>> keepers;
    std::vector<Qor::Entity const*> seen;

    void see(Ptr<Qor::Entity> const& e) {
        auto const vs = Qor::dynamicPtrCast<RuzizuVE::VS>(e);
        if (!vs) return;
        for (Qor::Entity const* s : seen)
            if (s == e.ptr()) return;
        seen.push_back(e.ptr());
        keepers.push_back(std::make_unique<PinnedMembers>(vs));
    }
    void see(std::vector<Ptr<Qor::Entity>> const& all) {
        for (Ptr<Qor::Entity> const& e : all) see(e);
    }
    void unpinAll() {
        for (auto const& k : keepers) k->unpinAll();
    }
};

// A receiving side as the side-pump target fuzzes it: one entity of every
// type, filed in a directory (the parent that the directory step of a sync
// mode reaches), each with an adapter mounted under its fixed eid; entities
// that the bytes announce are filed there too.  Members in this order, so
// that the side and its adapters go first, then the entities, then the
// directory.  bits: the adapters' flag word, for those mounted here and for
// those of announced entities.
struct Receiver {
    Ptr<Qor::Dir> dir = Qor::newCounted<Qor::Dir>(Qor::Name("fuzz"));
    std::vector<Ptr<Qor::Entity>> entities = oneOfEachType();
    PinnedMembersOf pinned;
    Qor::testing::AttrLogSide side{Qor::String8("receiver")};
    std::vector<Ptr<Qor::Entity::QorNboAttrLogSa>> adapters;

    explicit Receiver(std::uint32_t bits = 0) {
        for (Ptr<Qor::Entity> const& e : entities) dir->entryIs(e->name(), e);
        side.dirIs(dir);
        side.onErrorIs(Qor::testing::AttrLogSide::OnError::rethrow);
        side.mountBitsIs(bits);
        adapters = mountAll(side, entities, bits);
        pinned.see(entities);
    }
    // The peer may pin an entity (isNondestructing), which then outlives
    // every reference by design; unpinned, each goes with its last one.
    ~Receiver() {
        pinned.see(side.created());
        pinned.unpinAll();
        for (Ptr<Qor::Entity> const& e : entities) e->isNondestructingIs(false);
        for (Ptr<Qor::Entity> const& e : side.created()) e->isNondestructingIs(false);
    }
    Receiver(Receiver const&) = delete;
    Receiver& operator=(Receiver const&) = delete;
};

// Dispatches every whole frame; a frame that raises is skipped and the next
// one tried, as a receiver that logs and goes on would do.  A raise that
// consumed nothing is a stream broken for good (a bad frame length): the
// side refuses it from then on.  A size limit left open past its record is
// a finding, reported through fail(what).
template <class Fail>
void pumpAll(Qor::testing::AttrLogSide& side, Fail const& fail) {
    while (true) {
        std::size_t const before = side.in()->bufferedBytes();
        try {
            side.pump();
            return;
        } catch (Qor::Exception const&) {
            if (side.in()->qorLimitDepth() != 0) fail("a size limit outlived its record");
            if (side.in()->bufferedBytes() >= before) return;
        }
    }
}

}  // namespace ruzizuvefuzz
