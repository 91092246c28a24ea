#pragma once
// What the flows of the stream adapters add to AdapterTemplates.h, written once:
// the dirty maps of the output states and the keyed sets on the stream (the
// walk of a set, the reactor, the member writer and the flow stage of a set).
// The replay and remount hooks that call them are the generated adapters'.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "Qor/HashMap.h"
#include "Qor/NboAttrLog.h"
#include "Qor/Ptr.h"
#include "Qor/StreamAdapter.h"
#include "Qor/String.h"
#include "RuzizuVE/attrlog/AdapterTemplates.h"

namespace RuzizuVE::detail {

// ---- Dirty maps -------------------------------------------------------------------

// Adds the key, or overwrites its value: a map holds a key once.
template <class Map, class New>
void qorDirtyMapIs(Map& map, typename Map::KeyType const& key, bool value, New const& insert) {
    if (auto* node = map[key]) {
        node->value = value;
        return;
    }
    insert(key, value);
}

// Links a new node for a key the caller has found absent.
template <class Node, class Map>
::Qor::Ptr<Node> qorDirtyMapNew(Map& map, typename Map::KeyType key, bool value) {
    ::Qor::Ptr<Node> node = ::Qor::newCounted<Node>(std::move(key), value);
    map.newMember(node);
    return node;
}

template <class Map>
bool qorDirtyMapDel(Map& map, typename Map::KeyType const& key) {
    // A pass deletes the key of every member it writes: most maps are empty.
    if (map.memberCount() == 0) return false;
    ::Qor::Ptr<typename Map::EntryType> const node = map.memberDel(key);
    return node && node->value;
}

// The iterator is left where it stands; its next step finds the successor.
template <class Map>
bool qorDirtyMapDel(Map& map, typename Map::Iterator& it) {
    ::Qor::Ptr<typename Map::EntryType> const node = map.memberTakeG(it);
    return node && node->value;
}

// ---- Keyed sets on the stream ------------------------------------------------------

// What the templates below know of one keyed set: specialised per set by
// the generated code of its owner (attrlog/<Module>.cpp), with
//   using Owner;  static constexpr AttributeId aid;  static constexpr char const* attrName;
//   static Map const& set(Owner const&);                      // the entity's set
//   static DirtyMap& dirty(SaFlowOutBase&);                   // the output state's map
//   static void dirtyIs(SaFlowOutBase&, String8 const&);      // marks a key
//   static bool dirtyDel(SaFlowOutBase&, String8 const&);     // unmarks it
//   static void sing(SaBase&, String8 const&, bool, bool);    // the member writer
//   static bool coll(SaBase&);                                // the flow stage
template <class T, ::Qor::AttributeId Id>
struct SaKeyed;

template <class K>
std::uint32_t qorKeyedSyncedBit() noexcept {
    return qorStageBit<typename K::Owner>(K::aid);
}

// A walk of a keyed collection in the map's order, the order of the map's
// own iterator, which it reads as it is while the change counter holds: a
// step takes no count and copies no key.  The caller keeps the entry it
// stands on alive while it works on it; after a change (a removal it made
// itself), it places the walk after that entry's position with after().
template <class Map>
class QorSetWalk {
public:
    using Entry = typename Map::EntryType;
    using Key = typename Map::KeyType;

    explicit QorSetWalk(Map const& map) : map_(map), snapshot_(map.changeCount()) {
        at(map.findNextG(nullptr, Key(), bucket_));
    }
    // At the key's entry, or at the first one after where it would stand.
    QorSetWalk(Map const& map, Key const& key) : map_(map), snapshot_(map.changeCount()) {
        at(map.findAtOrAfterG(key, bucket_));
    }

    Entry const* get() const noexcept { return e_; }
    Entry const* ptr() const noexcept { return e_; }
    Entry const* operator->() const noexcept { return e_; }
    explicit operator bool() const noexcept { return e_ != nullptr; }
    QorSetWalk& operator++() {
        next();
        return *this;
    }

    void next() {
        if (map_.changeCount() != snapshot_) {
            after(Map::bitrevHashOf(*e_), Map::Traits::key(*e_));
            return;
        }
        Entry const* n = Map::next(*e_);
        at(n ? n : map_.findNextBucketG(bucket_));
    }
    // The first entry after the position (hash, key), which may have left the map.
    void after(std::uint32_t bitrevHash, Key const& key) {
        snapshot_ = map_.changeCount();
        at(map_.findG(bitrevHash, key, false, bucket_));
    }

private:
    void at(Entry const* e) noexcept {
        e_ = e;
        if (e_ && map_.bucketCount() >= ::Qor::HashMapGeneric::lookaheadMinBuckets)
            map_.prefetchAhead(ahead_, bucket_, *e_);
    }

    Map const& map_;
    Entry const* e_ = nullptr;
    std::int32_t bucket_ = -1;
    std::uint32_t snapshot_;
    std::uint32_t ahead_ = 0;
};

// The passes below serve two kinds of keyed collection: a keyed set, whose
// entries are values under a text key (K::members false), and a VS
// collection, whose entries are member entities under their names.
// A keyed set's key is the entry's own, valid while the walk stands on it.
template <class K, class It>
decltype(auto) qorKeyAt(It const& it) {
    if constexpr (K::members) return ::Qor::Name(it->qorName());
    else return (it->key);
}
template <class K, class It>
void qorWriteAt(SaBase& sa, It const& it) {
    if constexpr (K::members) {
        K::sing(sa, it->qorName(), it.ptr());
    } else {
        K::sing(sa, it->key, it->value, false);
    }
}

// Writes the member of e with that key as it stands now: a key that has
// left the collection goes out as a removal.
template <class K>
void qorKeyedWriteCurrent(SaBase& sa, typename K::Owner const& e, typename K::Key const& key) {
    if constexpr (K::members) {
        K::sing(sa, key, K::set(e)[key]);
    } else {
        if (auto const* entry = K::set(e)[key]) K::sing(sa, key, entry->value, false);
        else K::sing(sa, key, false, true);
    }
}

template <class K>
void qorKeyedReactor(SaBase& sa, ::Qor::String8 const& key) {
    auto const* e = qorSaEntity<typename K::Owner>(sa);
    if (!e) return;
    ::Qor::Ptr<SaBase> const hold(&sa);
    qorKeyedWriteCurrent<K>(sa, *e, key);
}

template <class K>
void qorKeyedRecord(SaBase& sa, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                    ::Qor::String8 const& key, bool value, bool deleted) {
    out->nextHeaderIs(
        ::Qor::NboAttrLog::MsgHeader(sa.entityId(), deleted ? -K::aid : K::aid, 1, 0));
    out << SaTok::begin << key;
    if (!deleted) out << value;
    out << SaTok::end;
}

// The member writer past its guard: the record at once, or the key in the
// dirty map.
template <class K>
void qorKeyedWrite(SaBase& sa, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                   ::Qor::String8 const& key, bool value, bool deleted) {
    using SA = ::Qor::StreamAdapter;
    bool const room = out->hasSufficientBuffer();
    if (sa.flag(SA::flowOutModeBit)) {
        if (sa.flag(SA::flushingBit) || (room && !sa.flag(SA::deferBit))) {
            qorKeyedRecord<K>(sa, out, key, value, deleted);
            return;
        }
    } else {
        ::Qor::Ptr<SaFlowOutBase> const fo = sa.SA::flowOut();
        if (sa.prepareImmediateTransmission(K::aid, false) && room) {
            if (fo) K::dirtyDel(*fo, key);
            qorKeyedRecord<K>(sa, out, key, value, deleted);
            return;
        }
        // A pass must not drop a member it could not write: without room the
        // output counts as blocked, whatever the framework answered.
        if (fo && !room) fo->qorDataBitsIs(fo->qorDataBits() | SaFlowOutBase::blockedBit);
    }
    // Without an output state the key would be lost: make one.
    ::Qor::Ptr<SaFlowOutBase> const fo = qorSaDeferredFlowOut(sa);
    if (!fo) return;
    if (sa.flag(SA::flowOutModeBit)) fo->attrIdIs(K::aid);
    K::dirtyIs(*fo, key);
}

// The member writer: its guard, then the write.
template <class K>
void qorKeyedWriter(SaBase& sa, ::Qor::String8 const& key, bool value, bool deleted) {
    if (qorSaSendSuspended(sa, K::aid)) return;
    ::Qor::Ptr<SaBase> const hold(&sa);
    SaApplyingClear const clear(sa, true);
    if (qorSaSendOff(sa)) return;
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const out = sa.nboAttrLogOut();
    if (!out) return;
    qorSaRefuseReadOnly<typename K::Owner>(sa, K::attrName);
    qorKeyedWrite<K>(sa, out, key, value, deleted);
}

// Closes the set's pass on the stream.
template <class K>
void qorKeyedEnd(SaBase& sa, SaFlowOutBase& fo) {
    qorDirtyBitIs<typename K::Owner>(fo, qorKeyedSyncedBit<K>(), true);
    sa.sendTransactionMarker(K::aid, ::Qor::StreamAdapter::attrTransactionEnd, 0);
}

// The flow stage of a keyed collection: a pass over every member between
// begin and end markers while the collection is unsynced, then the dirty
// keys.  True when the collection needs nothing more from the flow.  Without
// an output state a VS collection writes every member, a keyed set nothing.
template <class K>
bool qorKeyedStage(SaBase& sa) {
    using SA = ::Qor::StreamAdapter;
    using Owner = typename K::Owner;
    using Key = typename K::Key;
    if (qorSaSendSuspended(sa, K::aid)) return false;
    // The applying flag is left as it is: the stage is no reactor.
    if (qorSaSendOff(sa)) return true;
    if (!sa.nboAttrLogOut()) return true;
    qorSaRefuseReadOnly<Owner>(sa, K::attrName);
    ::Qor::Ptr<SaBase> const hold(&sa);
    ::Qor::Ptr<SaFlowOutBase> const fo = sa.SA::flowOut();
    ::Qor::Ptr<Owner const> const e(qorSaEntity<Owner>(sa));
    if (!e) return true;
    using Set = std::remove_cvref_t<decltype(K::set(*e))>;
    if (!fo) {
        if constexpr (K::members)
            for (typename Set::IteratorConst it(K::set(*e)); it; ++it) qorWriteAt<K>(sa, it);
        return true;
    }

    bool const synced = qorDirtyWord<Owner>(*fo) & qorKeyedSyncedBit<K>();
    if (!(fo->qorDataBits() & SaFlowOutBase::skipMemberWalkBit) && !synced) {
        // A keyed set's pass calls no code of anybody else's between its
        // members, so the set stays as it is and the member writer's guard
        // answers for every member as it did for the stage above: its writes
        // go straight past it.  Only a read-only refusal that returns, rather
        // than throws, is asked again for each member, as the writer does.
        // A VS member's writer mounts its adapter: that pass walks with the
        // map's own iterator.
        using Walk = std::conditional_t<K::members, typename Set::IteratorConst, QorSetWalk<Set>>;
        bool const direct = !K::members && !sa.flag(SA::readOnlyOutboundBit);
        auto start = [&]() -> Walk {
            // Resumes at the parked key, or at the first member after it.
            if (fo->hasBookmark())
                return Walk(K::set(*e), ::Qor::NboAttrLog::qorFlowOutBookmarkDeq<Key>(fo));
            sa.sendTransactionMarker(K::aid, SA::attrTransactionBegin, 0);
            return Walk(K::set(*e));
        };
        for (Walk it = start(); it; ++it) {
            decltype(auto) key = qorKeyAt<K>(it);
            if constexpr (!K::members) {
                if (direct) qorKeyedWrite<K>(sa, sa.nboAttrLogOut(), key, it->value, false);
                else qorWriteAt<K>(sa, it);
            } else {
                qorWriteAt<K>(sa, it);
            }
            bool const blocked = fo->blocked();
            if (!blocked) K::dirtyDel(*fo, key);
            if (blocked) {
                // Written again when the pass resumes; its dirty key stays.
                ::Qor::NboAttrLog::qorFlowOutBookmarkEnq(fo, key);
                return false;
            }
            if (!sa.continueFlowOut()) {
                ++it;
                if (it) {
                    ::Qor::NboAttrLog::qorFlowOutBookmarkEnq(fo, qorKeyAt<K>(it));
                    return false;
                }
                qorKeyedEnd<K>(sa, *fo);
                return K::dirty(*fo).memberCount() == 0;
            }
        }
    }
    if (fo->attrId() != K::aid) return true;
    if (!(qorDirtyWord<Owner>(*fo) & qorKeyedSyncedBit<K>())) qorKeyedEnd<K>(sa, *fo);
    using Dirty = std::remove_cvref_t<decltype(K::dirty(*fo))>;
    for (typename Dirty::Iterator it(K::dirty(*fo)); it; ++it) {
        if (!sa.continueFlowOut()) return false;
        Key const key = it->key;
        qorKeyedWriteCurrent<K>(sa, *e, key);
        if (fo->blocked()) return false;
        K::dirtyDel(*fo, key);
    }
    return true;
}

}  // namespace RuzizuVE::detail
