#pragma once
// What the flows of the stream adapters add to AttrLogSupport.h, written once:
// the dirty maps of the output states, the keyed sets on the stream (the
// reactor, the member writer and the flow stage of a set), and the replay and
// remount hooks; with the macros that stitch them into each type.
//
// Included at the end of AttrLogSupport.h, whose helpers it uses.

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
// RUZIZUVE_SA_DEFINE_KEYED, with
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

// ---- Class stitching (module headers) -----------------------------------------------

// One dirty map of an output state: its node class QorQorIs<X>Dirty and the
// operations qorIs<X>DirtyIs, newQorIs<X>Dirty and qorIs<X>DirtyDel.
#define RUZIZUVE_SA_DIRTY_MAP(X, Key)                                                            \
public:                                                                                          \
    class QorQorIs##X##Dirty : public ::Qor::PtrInterface {                                      \
    public:                                                                                      \
        QorQorIs##X##Dirty(Key k, bool v) : key(std::move(k)), value(v) {}                       \
        ~QorQorIs##X##Dirty() override = default;                                                \
        ::Qor::Ptr<QorQorIs##X##Dirty> fwkHmNext;                                                \
        Key key;                                                                                 \
        bool value;                                                                              \
        using QorHashMapTraits =                                                                 \
            ::Qor::HashMapFieldTraits<QorQorIs##X##Dirty, &QorQorIs##X##Dirty::key,              \
                                      &QorQorIs##X##Dirty::fwkHmNext>;                           \
    };                                                                                           \
    using QorIs##X##DirtyMap = ::Qor::HashMap<QorQorIs##X##Dirty, Key, bool>;                    \
    QorIs##X##DirtyMap& qorIs##X##Dirty() noexcept { return qorIs##X##Dirty_; }                  \
    QorIs##X##DirtyMap const& qorIs##X##Dirty() const noexcept { return qorIs##X##Dirty_; }      \
    void qorIs##X##DirtyIs(Key const& key, bool value) {                                         \
        ::RuzizuVE::detail::qorDirtyMapIs(                                                       \
            qorIs##X##Dirty_, key, value,                                                        \
            [this](Key const& k, bool v) { newQorIs##X##Dirty(k, v); });                         \
    }                                                                                            \
    ::Qor::Ptr<QorQorIs##X##Dirty> newQorIs##X##Dirty(Key key, bool value) {                     \
        return ::RuzizuVE::detail::qorDirtyMapNew<QorQorIs##X##Dirty>(qorIs##X##Dirty_,          \
                                                                     std::move(key), value);     \
    }                                                                                            \
    bool qorIs##X##DirtyDel(Key const& key) {                                                    \
        return ::RuzizuVE::detail::qorDirtyMapDel(qorIs##X##Dirty_, key);                        \
    }                                                                                            \
    bool qorIs##X##DirtyDel(QorIs##X##DirtyMap::Iterator& it) {                                  \
        return ::RuzizuVE::detail::qorDirtyMapDel(qorIs##X##Dirty_, it);                         \
    }                                                                                            \
                                                                                                 \
private:                                                                                         \
    QorIs##X##DirtyMap qorIs##X##Dirty_{1};                                                      \
                                                                                                 \
public:
#define RUZIZUVE_SA_DIRTY_MAP_PENDING(X, Key) || qorIs##X##Dirty_.memberCount() != 0
// For an output state without keyed collections.
#define RUZIZUVE_SA_NO_DIRTY_MAPS(M)

// The replay and remount hooks of every adapter but VS's.
#define RUZIZUVE_SA_REPLAY()                                                                     \
    void doNotification(::Qor::AttributeId aid, void* arg) override;                             \
    void qorInstantiateSerialize() override;                                                     \
    void doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) override;

// ---- Definitions (module sources) -------------------------------------------------

// The stage of a keyed set in the flush's switch (qorSaStage_T).
#define RUZIZUVE_SA_STAGE_SET_CASE(Owner, id, ...)                                               \
    case id:                                                                                     \
        return ::RuzizuVE::detail::SaKeyed<Owner, id>::coll(sa);

// What the set templates know of set `name` (identifier id) of T; X names its
// adapter members and its dirty map.  Precedes T's stages.
#define RUZIZUVE_SA_DEFINE_KEYED(T, X, name, id)                                                 \
    namespace detail {                                                                           \
    template <>                                                                                  \
    struct SaKeyed<T, id> {                                                                      \
        using Owner = T;                                                                         \
        using FlowOut = T::QorNboAttrLogSa::FlowOut;                                             \
        using Key = ::Qor::String8;                                                              \
        static constexpr bool members = false;                                                   \
        static constexpr ::Qor::AttributeId aid = id;                                            \
        static constexpr char const* attrName = #name;                                           \
        static auto const& set(T const& e) noexcept { return e.name##Map(); }                    \
        static auto& dirty(SaFlowOutBase& fo) noexcept {                                         \
            return static_cast<FlowOut&>(fo).qorIs##X##Dirty();                                  \
        }                                                                                        \
        static void dirtyIs(SaFlowOutBase& fo, ::Qor::String8 const& key) {                      \
            static_cast<FlowOut&>(fo).qorIs##X##DirtyIs(key, true);                              \
        }                                                                                        \
        static bool dirtyDel(SaFlowOutBase& fo, ::Qor::String8 const& key) {                     \
            return static_cast<FlowOut&>(fo).qorIs##X##DirtyDel(key);                            \
        }                                                                                        \
        static void sing(SaBase& sa, ::Qor::String8 const& key, bool value, bool deleted) {      \
            static_cast<T::QorNboAttrLogSa&>(sa).qorHandle##X##SerializeSing(key, value, deleted); \
        }                                                                                        \
        static bool coll(SaBase& sa) {                                                           \
            return static_cast<T::QorNboAttrLogSa&>(sa).qorHandle##X##SerializeColl();           \
        }                                                                                        \
    };                                                                                           \
    }                                                                                            \
    void T::QorNboAttrLogSa::on##X(::Qor::String8 key) {                                         \
        ::RuzizuVE::detail::qorKeyedReactor<::RuzizuVE::detail::SaKeyed<T, id>>(*this, key);     \
    }                                                                                            \
    void T::QorNboAttrLogSa::qorHandle##X##SerializeSing(::Qor::String8 key, bool value,         \
                                                         bool deleted) {                         \
        ::RuzizuVE::detail::qorKeyedWriter<::RuzizuVE::detail::SaKeyed<T, id>>(*this, key, value, \
                                                                               deleted);         \
    }                                                                                            \
    bool T::QorNboAttrLogSa::qorHandle##X##SerializeColl() {                                     \
        return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<T, id>>(*this);     \
    }

// Replay runs the reactor that the entity's own notification would run.
#define RUZIZUVE_SA_NOTIFY_CASE(Owner, id, Type, name, mutator, hook, default_, virtual_)       \
    case id:                                                                                     \
        hook();                                                                                  \
        return;
// A set's key, whichever sign the identifier has: the reactor finds out
// itself whether the member exists.
#define RUZIZUVE_SA_NOTIFY_SET_CASE(Owner, id, Key, name, Entry, hook, ...)                      \
    case id:                                                                                     \
    case -(id):                                                                                  \
        if (arg) hook(Key(*static_cast<Key const*>(arg)));                                       \
        return;
#define RUZIZUVE_SA_NOTIFY_CASES(TABLE)                                                          \
    TABLE(RUZIZUVE_SA_NOTIFY_CASE, RUZIZUVE_IGNORE, RUZIZUVE_SA_NOTIFY_SET_CASE, RUZIZUVE_IGNORE, \
          RUZIZUVE_IGNORE)

// T's replay and remount hooks: the cases of its own level, then its base's
// (BaseSa; the framework's entity adapter for a root type).
#define RUZIZUVE_SA_DEFINE_REPLAY(T, BaseSa, CASES)                                              \
    void T::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {                 \
        (void)arg;                                                                               \
        switch (aid) {                                                                           \
            CASES                                                                                \
            default: break;                                                                      \
        }                                                                                        \
        if constexpr (!std::is_same_v<BaseSa, ::Qor::Entity::QorNboAttrLogSa>)                   \
            BaseSa::doNotification(aid, arg);                                                    \
    }                                                                                            \
    void T::QorNboAttrLogSa::qorInstantiateSerialize() { BaseSa::qorInstantiateSerialize(); }    \
    void T::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {      \
        BaseSa::doRemountSelf(out);                                                              \
    }
// A root type's cases begin with isNondestructing.
#define RUZIZUVE_SA_NOTIFY_ROOT_CASES(T)                                                         \
    case ::RuzizuVE::detail::qorIsNondestructingAid:                                             \
        onIsNondestructing();                                                                    \
        return;                                                                                  \
        RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_##T)
