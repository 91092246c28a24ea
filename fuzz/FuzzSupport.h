#pragma once
// What the side-pump target and the corpus writer share: every entity type of
// the three modules, walked through one list, an entity of each mounted on a
// side under an eid that stays the same from run to run, so that recorded
// bytes address the same entities when they are fed back.

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "Qor/AttrLogDriver.h"
#include "RuzizuVE/attrlog/RuzizuVeTypes.h"
#include "RuzizuVE/attrlog/VeredeCommonTypes.h"
#include "RuzizuVE/attrlog/VeredeVsTypes.h"

// Every entity and enumeration type of the library, module by module.
#define RUZIZUVE_FUZZ_TYPES(ENTITY, ENUM)                                                        \
    RUZIZUVE_TYPES_VeredeCommonTypes(ENTITY, ENUM) RUZIZUVE_TYPES_VeredeVsTypes(ENTITY, ENUM)    \
        RUZIZUVE_TYPES_RuzizuVeTypes(ENTITY, ENUM)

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
        adapters.push_back(sa);
    }
    return adapters;
}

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
    Qor::testing::AttrLogSide side{Qor::String8("receiver")};
    std::vector<Ptr<Qor::Entity::QorNboAttrLogSa>> adapters;

    explicit Receiver(std::uint32_t bits = 0) {
        for (Ptr<Qor::Entity> const& e : entities) dir->entryIs(e->name(), e);
        side.dirIs(dir);
        side.onErrorIs(Qor::testing::AttrLogSide::OnError::rethrow);
        side.mountBitsIs(bits);
        adapters = mountAll(side, entities, bits);
    }
    // The peer may pin an entity (isNondestructing), which then outlives
    // every reference by design; unpinned, each goes with its last one.
    ~Receiver() {
        for (Ptr<Qor::Entity> const& e : entities) e->isNondestructingIs(false);
        for (Ptr<Qor::Entity> const& e : side.created()) e->isNondestructingIs(false);
    }
    Receiver(Receiver const&) = delete;
    Receiver& operator=(Receiver const&) = delete;
};

}  // namespace ruzizuvefuzz
