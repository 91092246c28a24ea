#pragma once
// What every stream adapter of the library is made of, written once: the
// adapter and observer lifecycle, the entity hooks, the scalar reactors, the
// text writers, the flush of scalar and text stages, the announcement, the
// inbound records, the text attributes' transaction markers and the replay of
// a reactor.  The per-type classes that call them are written out from the
// schemas by scripts/generate, in attrlog/<Module>.{h,cpp}.
//
// The bottom of the attribute-log templates: FlowTemplates.h builds on it,
// InboundTemplates.h and VsTemplates.h on both; none of them is reached from
// here.
//
// Nothing here is exported: the per-type classes are (they stand inside the
// module headers' visibility push), the templates and helpers stay inside the
// library and the programs that instantiate them.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Ovrix/IpAddrAttrLog.h"
#include "Qor/Dir.h"
#include "Qor/Entity.h"
#include "Qor/Exception.h"
#include "Qor/Expect.h"
#include "Qor/NboAttrLog.h"
#include "Qor/Ptr.h"
#include "Qor/QorType.h"
#include "Qor/StreamAdapter.h"
#include "Qor/String.h"
#include "RuzizuVE/EntityTemplates.h"
#include "Vxlan/VniOrNoneAttrLog.h"

namespace RuzizuVE::detail {

using SaBase = ::Qor::Entity::QorNboAttrLogSa;
using SaTok = ::Qor::Connection::Out::TransactToken;
using SaFlowOutBase = ::Qor::NboAttrLog::FlowOut;

inline constexpr ::Qor::AttributeId qorIsNondestructingAid = 6;
inline constexpr ::Qor::AttributeId qorSyncModeAid = 135;
inline constexpr ::Qor::AttributeId qorAnnouncementAid = 136;
// The start identifier of an output state made to hold one deferred change:
// every attribute clean, every collection synced.
inline constexpr ::Qor::AttributeId qorDeferredStart = 0x7fffffff;
// Room that a text chunk written outside a flow needs.
inline constexpr std::size_t qorTextRoomOutsideFlow = 49151;

// The root of an entity type's family.
template <class T, bool = std::is_same_v<typename T::QorBase, ::Qor::Entity>>
struct RootOfImpl {
    using type = T;
};
template <class T>
struct RootOfImpl<T, false> {
    using type = typename RootOfImpl<typename T::QorBase>::type;
};
template <class T>
using RootOf = typename RootOfImpl<T>::type;

// Entity types that the peer's announcement may create.
template <class T>
inline constexpr bool qorCreatedFromLog = true;

// Types whose adapter, left without an entity, still reads each record (and
// applies nothing) rather than handing it to the framework.
template <class T>
inline constexpr bool qorSaReadsWithoutEntity = false;

// ---- Wire kinds ------------------------------------------------------------

template <class V, class = void>
struct Wire;
template <>
struct Wire<bool> {
    static constexpr std::uint8_t varSize = 0;
    static constexpr std::uint32_t fixedSize = 1;
    static void put(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, bool v) { out << v; }
    static bool get(::Qor::NboAttrLog::In& in) { return in.nextbool(); }
};
template <>
struct Wire<unsigned int> {
    static constexpr std::uint8_t varSize = 0;
    static constexpr std::uint32_t fixedSize = 4;
    static void put(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, unsigned int v) { out << v; }
    static unsigned int get(::Qor::NboAttrLog::In& in) { return in.nextU32(); }
};
template <>
struct Wire<double> {
    static constexpr std::uint8_t varSize = 1;
    static constexpr std::uint32_t fixedSize = 0;
    static void put(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, double const& v) { out << v; }
    static double get(::Qor::NboAttrLog::In& in) { return in.nextSeconds(); }
};
template <>
struct Wire<::Ovrix::IpAddr> {
    static constexpr std::uint8_t varSize = 1;
    static constexpr std::uint32_t fixedSize = 0;
    static void put(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Ovrix::IpAddr v) {
        ::Ovrix::operator<<(out, v);
    }
    // The number read holds the address's bytes in the order they travel.
    static ::Ovrix::IpAddr get(::Qor::NboAttrLog::In& in) {
        return ::Ovrix::ipAddrFromWire(in.nextU32());
    }
};
template <>
struct Wire<::Vxlan::VniOrNone> {
    static constexpr std::uint8_t varSize = 1;
    static constexpr std::uint32_t fixedSize = 0;
    static void put(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Vxlan::VniOrNone v) {
        ::Vxlan::operator<<(out, v);
    }
    // A number above none is no identifier: the record is refused.
    static ::Vxlan::VniOrNone get(::Qor::NboAttrLog::In& in) {
        return ::Vxlan::VniOrNone::checked(in.nextU32());
    }
};
// An enumeration travels as a signed 32-bit number, declared variable-size.
template <class E>
struct Wire<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr std::uint8_t varSize = 1;
    static constexpr std::uint32_t fixedSize = 0;
    static void put(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, E v) {
        out << static_cast<int>(v);
    }
};

template <class V>
inline constexpr bool qorIsText = std::is_same_v<V, ::Qor::String8>;

// ---- Stages: one per streamed attribute, in identifier order ----------------

enum class SaStageKind : std::uint8_t { scalar, text, collection };
struct SaStageRow {
    ::Qor::AttributeId id;
    SaStageKind kind;
};
template <class V>
constexpr SaStageKind qorStageKindOf() {
    return qorIsText<V> ? SaStageKind::text : SaStageKind::scalar;
}

// The stages that type T declares itself (a root type: isNondestructing
// first); the i-th row owns bit 1 << i of T's dirty word.  Specialised per
// type by the generated code (attrlog/<Module>.cpp).
template <class T>
struct SaStages;

template <class T>
constexpr std::uint32_t qorStageBit(::Qor::AttributeId id) {
    std::uint32_t bit = 1;
    for (SaStageRow const& r : SaStages<T>::rows) {
        if (r.id == id) return bit;
        bit <<= 1;
    }
    return 0;
}
template <class T>
constexpr std::uint32_t qorStageMask(bool collections) {
    std::uint32_t bit = 1, mask = 0;
    for (SaStageRow const& r : SaStages<T>::rows) {
        if ((r.kind == SaStageKind::collection) == collections) mask |= bit;
        bit <<= 1;
    }
    return mask;
}

// A dirty bit starts set when start <= id, a has-synced bit when start > id,
// both compared unsigned.
template <class T>
std::uint32_t qorDirtyWordInit(::Qor::AttributeId start) noexcept {
    auto const s = static_cast<std::uint32_t>(start);
    std::uint32_t bit = 1, word = 0;
    for (SaStageRow const& r : SaStages<T>::rows) {
        auto const id = static_cast<std::uint32_t>(r.id);
        bool const set = r.kind == SaStageKind::collection ? s > id : s <= id;
        if (set) word |= bit;
        bit <<= 1;
    }
    return word;
}

// Pending work of T's own word: a dirty attribute or an unsynced collection.
template <class T>
bool qorDirtyWordPending(std::uint32_t word) noexcept {
    constexpr std::uint32_t dirty = qorStageMask<T>(false);
    constexpr std::uint32_t synced = qorStageMask<T>(true);
    return (word & dirty) != 0 || (~word & synced) != 0;
}

// T's dirty word in an output state of T's family (the framework made it
// through the adapter's flowOutIs, so it is of T's class or derived from it).
template <class T>
std::uint32_t& qorDirtyWord(SaFlowOutBase& fo) noexcept {
    using FO = typename T::QorNboAttrLogSa::FlowOut;
    if constexpr (qorIsRootType<T>) return static_cast<FO&>(fo).qorDirtyBitSet0().value;
    else return static_cast<FO&>(fo).qorDirtyBitSet1().value;
}
template <class T>
void qorDirtyBitIs(SaFlowOutBase& fo, std::uint32_t bit, bool b) noexcept {
    std::uint32_t& w = qorDirtyWord<T>(fo);
    w = b ? (w | bit) : (w & ~bit);
}

// ---- Small helpers -----------------------------------------------------------

// Clears the applying flag on every way out of a reactor, writer or handler.
class SaApplyingClear {
public:
    SaApplyingClear(SaBase& sa, bool on) noexcept : sa_(sa), on_(on) {}
    ~SaApplyingClear() {
        if (on_) sa_.flagIs(::Qor::StreamAdapter::applyingBit, false);
    }
    SaApplyingClear(SaApplyingClear const&) = delete;
    SaApplyingClear& operator=(SaApplyingClear const&) = delete;

private:
    SaBase& sa_;
    bool on_;
};

// Sending of id is suspended (a sync-mode change, or an inbound flow of id
// while not applying): nothing is written or marked, and a flow comes back.
inline bool qorSaSendSuspended(SaBase& sa, ::Qor::AttributeId id) {
    using SA = ::Qor::StreamAdapter;
    return sa.flag(SA::syncModeChangeBit) || (!sa.flag(SA::applyingBit) && sa.handlingFlowInFor(id));
}
// The adapter is not in a state to send, or applies the peer's value.
inline bool qorSaSendOff(SaBase const& sa) noexcept {
    using SA = ::Qor::StreamAdapter;
    return sa.flag(SA::applyingBit) || (sa.flags() & (SA::staleBit | SA::suspendedBit)) ||
           !sa.flag(SA::sendEnabledBit);
}

// The adapter's entity as Owner, or null (none, or detached to another type).
template <class Owner>
Owner const* qorSaEntity(SaBase const& sa) noexcept {
    ::Qor::PtrInterface const* const e = sa.::Qor::PtrInterface::NotifieeConst::notifier();
    // Nearly always the entity is of the adapter's own type, which one
    // comparison of type identities tells without the cast's class walk.
    if (e && typeid(*e) == typeid(Owner)) return static_cast<Owner const*>(e);
    return dynamic_cast<Owner const*>(e);
}

// Refuses a write on a read-only stream that cannot be made writable, with
// the descriptor of the attribute of its declaring type.
template <class Owner>
void qorSaRefuseReadOnly(SaBase& sa, char const* attrName) {
    if (sa.flag(::Qor::StreamAdapter::readOnlyOutboundBit) && !sa.convertedToWritable(false))
        sa.doThrowReadOnly(Owner::_fwkType()->attr(::Qor::Name(attrName)));
}

// The adapter's output state, made to hold a deferred change when it has
// none; null when a null demuxer leaves it without an output stream.
inline ::Qor::Ptr<SaFlowOutBase> qorSaDeferredFlowOut(SaBase& sa) {
    ::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d = sa.streamDemuxer();
    if (!d) return nullptr;
    d->createFlowOut(::Qor::Ptr<::Qor::StreamAdapter>(&sa), ::Qor::ConnectDesc(), false,
                     qorDeferredStart);
    return sa.::Qor::StreamAdapter::flowOut();
}

// Gives the adapter an output state and marks one attribute in it.
template <class Owner>
void qorSaMarkDirty(SaBase& sa, ::Qor::AttributeId id, std::uint32_t bit, bool current) {
    ::Qor::Ptr<SaFlowOutBase> const fo = qorSaDeferredFlowOut(sa);
    if (!fo) return;
    if (current) fo->attrIdIs(id);
    qorDirtyBitIs<Owner>(*fo, bit, true);
}

// ---- Scalar reactors and text writers ----------------------------------------

template <class V>
void qorSaWriteScalar(SaBase& sa, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                      ::Qor::AttributeId id, V const& v) {
    out->nextHeaderIs(::Qor::NboAttrLog::MsgHeader(sa.entityId(), id, Wire<V>::varSize,
                                                   Wire<V>::fixedSize));
    out << SaTok::begin;
    Wire<V>::put(out, v);
    out << SaTok::end;
}

// The reactor of a scalar attribute: the record at once, or the dirty bit.
template <class Owner, class V, class Get>
void qorScalarReactor(SaBase& sa, ::Qor::AttributeId id, std::uint32_t bit, char const* attrName,
                      Get const& get) {
    using SA = ::Qor::StreamAdapter;
    if (qorSaSendSuspended(sa, id)) return;
    ::Qor::Ptr<SaBase> const hold(&sa);
    SaApplyingClear const clear(sa, true);
    if (qorSaSendOff(sa)) return;
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const out = sa.nboAttrLogOut();
    if (!out) return;
    Owner const* e = qorSaEntity<Owner>(sa);
    if (!e) return;
    qorSaRefuseReadOnly<Owner>(sa, attrName);
    bool const room = out->hasSufficientBuffer();
    if (sa.flag(SA::flowOutModeBit)) {
        if (!(sa.flag(SA::flushingBit) || (room && !sa.flag(SA::deferBit)))) {
            qorSaMarkDirty<Owner>(sa, id, bit, true);
            return;
        }
    } else {
        ::Qor::Ptr<SaFlowOutBase> const fo = sa.SA::flowOut();
        if (sa.prepareImmediateTransmission(id, !room)) {
            if (fo) qorDirtyBitIs<Owner>(*fo, bit, false);
        } else {
            // Without an output state the change would be lost: make one.
            qorSaMarkDirty<Owner>(sa, id, bit, false);
            return;
        }
    }
    qorSaWriteScalar<V>(sa, out, id, get(*e));
}

inline void qorSaWriteChunk(SaBase& sa, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                            ::Qor::AttributeId id, ::Qor::String8::IteratorConst& it) {
    out->nextHeaderIs(::Qor::NboAttrLog::MsgHeader(sa.entityId(), id, 1, 0));
    out << SaTok::begin << it << SaTok::end;
}

// Chunks under the flow rule: each needs a whole message of room, and the
// position parks when the flow must stop.
inline bool qorSaFlowChunks(SaBase& sa, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                            SaFlowOutBase& fo, ::Qor::AttributeId id,
                            ::Qor::String8::IteratorConst it) {
    if (it.complete()) return true;
    for (;;) {
        bool const stop = sa.flag(::Qor::StreamAdapter::flushingBit) && !sa.continueFlowOut();
        std::size_t const free = out->ready() ? out->freeBytes() : 0;
        if (stop || free < out->maxMessageSize()) {
            ::Qor::NboAttrLog::qorFlowOutValueEnq(&fo, it);
            return false;
        }
        qorSaWriteChunk(sa, out, id, it);
        if (it.complete()) return true;
    }
}

// The text writer of one attribute: true when the attribute needs nothing
// more from the flow.
template <class Owner, class Get>
bool qorTextWriter(SaBase& sa, ::Qor::AttributeId id, std::uint32_t bit, char const* attrName,
                   Get const& get) {
    using SA = ::Qor::StreamAdapter;
    if (qorSaSendSuspended(sa, id)) return false;
    ::Qor::Ptr<SaBase> const hold(&sa);
    SaApplyingClear const clear(sa, true);
    if (qorSaSendOff(sa)) return true;
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const out = sa.nboAttrLogOut();
    if (!out) return true;
    Owner const* e = qorSaEntity<Owner>(sa);
    if (!e) return true;
    qorSaRefuseReadOnly<Owner>(sa, attrName);

    ::Qor::Ptr<SaFlowOutBase> const fo = sa.SA::flowOut();
    bool const flushing = sa.flag(SA::flushingBit);
    bool const flowOutMode = sa.flag(SA::flowOutModeBit);
    if (fo && flushing) {
        // One transfer per adapter is in flight: another attribute's parked
        // text finishes first, and this stage stays dirty.
        if (fo->valueIterOccupied() && fo->valueIterKey() != id) return false;
        fo->attrIdIs(id);
        ::Qor::String8::IteratorConst it =
            fo->valueIter() ? ::Qor::NboAttrLog::qorFlowOutValueDeq<::Qor::String8::IteratorConst>(fo)
                            : ::Qor::String8::IteratorConst(get(*e), 0);
        return qorSaFlowChunks(sa, out, *fo, id, std::move(it));
    }
    if (fo && (!flowOutMode || fo->valueIterOccupied() || !fo->pendingAborts().empty())) {
        // Hand the change to the flow; a parked older value of this attribute
        // is dropped and aborted on the peer by the framework.  In flow-out
        // mode too, one transfer per adapter is in flight, and a superseded
        // one's abort reaches the peer before any other chunk.
        sa.prepareImmediateTransmission(id, true);
        qorDirtyBitIs<Owner>(*fo, bit, true);
        return false;
    }
    ::Qor::String8::IteratorConst it(get(*e), 0);
    if (out->ready() && out->freeBytes() > qorTextRoomOutsideFlow) {
        qorSaWriteChunk(sa, out, id, it);
        if (it.complete()) return true;
    }
    ::Qor::Ptr<SaFlowOutBase> const parked = qorSaDeferredFlowOut(sa);
    if (!parked) return false;
    parked->attrIdIs(id);
    qorDirtyBitIs<Owner>(*parked, bit, true);
    parked->outstandingKeysIs(1);
    ::Qor::NboAttrLog::qorFlowOutValueEnq(parked, it);
    return false;
}

// A reactor of any kind: a text reactor runs its writer and drops the answer.
template <class Owner, class V, class Get>
void qorReactor(SaBase& sa, ::Qor::AttributeId id, char const* attrName, Get const& get) {
    if constexpr (qorIsText<V>) {
        (void)qorTextWriter<Owner>(sa, id, qorStageBit<Owner>(id), attrName, get);
    } else {
        qorScalarReactor<Owner, V>(sa, id, qorStageBit<Owner>(id), attrName, get);
    }
}

// One stage of the flush: a scalar through its (virtual) reactor, a text
// through its writer, whose answer is the stage's.
template <class Owner, class V, class Get, class Reactor>
bool qorStage(SaBase& sa, ::Qor::AttributeId id, char const* attrName, Get const& get,
              Reactor const& reactor) {
    if constexpr (qorIsText<V>) {
        return qorTextWriter<Owner>(sa, id, qorStageBit<Owner>(id), attrName, get);
    } else {
        reactor();
        return true;
    }
}

// The reactor of isNondestructing, shared by the root types.
template <class R>
void qorIsNondestructingReactor(SaBase& sa) {
    qorScalarReactor<R, bool>(sa, qorIsNondestructingAid, qorStageBit<R>(qorIsNondestructingAid),
                              "isNondestructing",
                              [](R const& e) { return e.isNondestructing(); });
}

// ---- The flush of scalar and text stages ---------------------------------------

// Runs T's own stages from aid; run(id) runs one stage (a scalar's reactor,
// or a text's writer, whose answer tells whether it is complete).  base(aid)
// is the base type's flush for a derived type.  A collection stage runs its
// flow stage whatever the bits: the stage reads its has-synced bit and dirty
// map itself.
template <class T, class Run, class Base>
::Qor::AttributeId qorSaFlush(SaBase& sa, ::Qor::AttributeId aid, Run const& run,
                              Base const& base) {
    ::Qor::Ptr<SaBase> const hold(&sa);
    ::Qor::Ptr<SaFlowOutBase> const fo = sa.::Qor::StreamAdapter::flowOut();
    SaBase::HandlingScheduledFlowOutAnchor const flushing(sa);
    if (!fo) return 0;
    fo->qorDataBitsIs(fo->qorDataBits() & ~SaFlowOutBase::blockedBit);
    for (::Qor::AttributeId a : std::vector<::Qor::AttributeId>(fo->pendingAborts())) {
        sa.sendTransactionMarker(a, ::Qor::StreamAdapter::attrTransactionAbort, 0);
        fo->pendingAbortDel(a);
    }
    auto const& rows = SaStages<T>::rows;
    constexpr std::size_t count = sizeof(rows) / sizeof(rows[0]);
    std::size_t i = 0;
    ::Qor::AttributeId const first = rows[0].id;
    if (aid < first) {
        ::Qor::AttributeId const r = base(aid);
        if (r != 0) return r;
        if (!sa.continueFlowOut()) return first;
    } else {
        while (i < count && rows[i].id != aid) ++i;
        if (i == count) return 0;
    }
    for (;; ++i) {
        SaStageRow const& row = rows[i];
        std::uint32_t const bit = std::uint32_t(1) << i;
        fo->attrIdIs(row.id);
        bool complete = true;
        if (row.kind == SaStageKind::scalar) {
            if (qorDirtyWord<T>(*fo) & bit) {
                // A reactor that writes during the flush leaves the bit alone:
                // clear it first, so that a written value ends clean.
                qorDirtyBitIs<T>(*fo, bit, false);
                try {
                    run(row.id);
                } catch (...) {
                    qorDirtyBitIs<T>(*fo, bit, true);
                    throw;
                }
            }
        } else if (row.kind == SaStageKind::text) {
            if (fo->valueIter() || (qorDirtyWord<T>(*fo) & bit)) {
                complete = run(row.id);
                qorDirtyBitIs<T>(*fo, bit, !complete);
                // A text that waits for another attribute's parked one stays
                // owed but does not hold the flow at its stage: the flow goes
                // on to the parked text or, if that lies behind where this call
                // began, ends its pass so that the next flow, from 0, meets it.
                if (!complete && fo->valueIterOccupied() && fo->valueIterKey() != row.id)
                    complete = true;
            }
        } else {
            complete = run(row.id);
        }
        bool const blocked = fo->blocked();
        if (i + 1 == count) return (!complete || blocked) ? row.id : 0;
        if (blocked) return row.id;
        if (sa.continueFlowOut()) continue;
        if (row.kind == SaStageKind::scalar) return rows[i + 1].id;
        if (!complete) return row.id;
        return fo->hasDirtyAttributes() ? rows[i + 1].id : 0;
    }
}

// Drops the text position parked for a text stage of T, or the bookmark of
// a collection stage.
template <class T>
bool qorSaFreeTextState(::Qor::Ptr<SaFlowOutBase> const& fo) {
    for (SaStageRow const& r : SaStages<T>::rows) {
        if (r.id != fo->attrId()) continue;
        if (r.kind == SaStageKind::text) fo->valueIterIs(nullptr);
        if (r.kind == SaStageKind::collection) fo->bookmarkIs(nullptr);
        return true;
    }
    return false;
}

// ---- Observers and adapter lifecycle -------------------------------------------

// The observer of adapter sa on entity e: registered, at the head of e's
// list, holding e without a count.
template <class Obs, class T, class Sa>
::Qor::Ptr<Obs> qorObserverNew(::Qor::Ptr<T> const& e, ::Qor::Ptr<Sa> const& sa) {
    using N = typename RootOf<T>::NotifieeConst;
    ::Qor::Ptr<Obs> o = ::Qor::newCounted<Obs>(e, sa);
    N& n = *o;
    n.N::isRegisteredNotifieeIs(true);
    n.N::notifierIs(::Qor::Ptr<::Qor::PtrInterface const>(e));
    o->isWeakReferenceIs(true);
    o->hasNotificationActiveIs(true);
    return o;
}

template <class Obs>
void qorObserverActiveIs(Obs& o, bool b) {
    if (b == o.hasNotificationActive()) return;
    o.::Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
    if (auto* sa = o.qorRawAdapter(); sa && !o.qorMarkedForDeletion()) sa->hasNotificationActiveIs(b);
}

template <class Obs>
void qorObserverZombieIs(Obs& o, bool b) {
    if (b == o.qorMarkedForDeletion()) return;
    if (o.notifier()) o.hasNotificationActiveIs(!b);
    o.qorMarkedForDeletionIs(b);
}

template <class Obs>
void qorObserverZeroReferences(Obs& o) {
    if (auto* sa = o.qorRawAdapter()) sa->SaBase::onZeroReferences();
    o.hasNotificationActiveIs(false);
}

template <class Obs>
void qorObserverException(Obs& o, ::Qor::AttributeId id) {
    if (auto* sa = o.qorRawAdapter()) sa->SaBase::onNotificationException(id);
}

// Leaves the entity's list and drops the back pointer.
template <class ObsPtr>
void qorObserverDetach(ObsPtr& o) {
    if (!o) return;
    o->isRegisteredNotifieeIs(false);
    o->notifierIs(nullptr);
    o->qorReactorAdapterIs(nullptr);
    o = nullptr;
}

// Records e as the adapter's notifier: a weak adapter keeps no count on it.
inline void qorSaLinkIs(SaBase& sa, ::Qor::Ptr<::Qor::PtrInterface const> const& e) {
    ::Qor::PtrInterface const* old = sa.::Qor::PtrInterface::NotifieeConst::notifier();
    if (e.ptr() != old) {
        bool const weak = sa.isWeakReference();
        if (weak && old) old->newRef();
        sa.::Qor::PtrInterface::NotifieeConst::notifierIs(e);
        if (weak && e) e->deleteRef();
    }
    sa.::Qor::PtrInterface::NotifieeConst::isRegisteredNotifieeIs(false);
}

// Begin (sync mode 2) or end markers for the collections, while applying and
// while the demuxer's state allows collection transactions.
inline void qorSaCollectionTransactions(SaBase& sa,
                                        std::initializer_list<::Qor::AttributeId> ids) {
    if (ids.size() == 0) return;
    ::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d = sa.streamDemuxer();
    if (!d || d->stateValue() > 1 || !sa.flag(::Qor::StreamAdapter::applyingBit)) return;
    auto const type = sa.syncMode() == ::Qor::StreamAdapter::syncModeFull
                          ? ::Qor::StreamAdapter::attrTransactionBegin
                          : ::Qor::StreamAdapter::attrTransactionEnd;
    for (::Qor::AttributeId id : ids) sa.handleAttrTransaction(id, type, 0);
}

// ---- Entity hooks ------------------------------------------------------------------

inline ::Qor::Ptr<::Qor::NboAttrLog::In> qorReverseOf(::Qor::NboAttrLog::Out const* out) {
    return out ? out->reverseLog() : nullptr;
}

// Walks the entity's observers from the head; f(adapter) true stops the walk.
template <class T, class F>
void qorSaWalk(T const& entity, F const& f) {
    using N = typename RootOf<T>::NotifieeConst;
    using Own = typename T::QorNboAttrLogSa;
    for (N* o = entity.qorNotifieeList().head(); o;) {
        ::Qor::Ptr<N> const hold(o);
        ::Qor::PtrInterface const* const r = o->qorRawReactor();
        // Mostly the entity's own type's adapter, which one comparison of
        // type identities tells without the cast's class walk.
        SaBase const* sa = r && typeid(*r) == typeid(Own) ? static_cast<Own const*>(r)
                                                          : dynamic_cast<SaBase const*>(r);
        if (sa && f(const_cast<SaBase*>(sa))) return;
        o = o->qorListLink_;
    }
}

template <class T>
::Qor::Ptr<SaBase> qorSaLookup(T& entity, ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    ::Qor::Ptr<SaBase> result;
    qorSaWalk(entity, [&](SaBase* c) {
        if (!out && c->hasUnifiedEntityId()) {
            ::Qor::Ptr<::Qor::NboAttrLog::In> const rev = qorReverseOf(c->nboAttrLogOut().ptr());
            if (rev && rev->channelFlag()) {
                result = c;
                return true;
            }
        }
        if (c->nboAttrLogOut().ptr() == out.ptr()) {
            result = c;
            return true;
        }
        if (!out) return false;
        ::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d =
            ::Qor::demuxFor(::Qor::Ptr<::Qor::NboAttrLog::In const>(qorReverseOf(out.ptr())));
        if (!d) return true;
        if (c->entityId().low & 1) {
            ::Qor::Ptr<SaBase> const r = d->reactor(c->entityId());
            if (r && r->qorNotifierEntity() == &entity) {
                result = r;
                return true;
            }
        }
        return false;
    });
    return result;
}

template <class T>
::Qor::Ptr<SaBase> qorSaForMsgChannel(T const& entity, ::Qor::Ptr<SaBase> const& sa) {
    if (!sa) return nullptr;
    ::Qor::PtrInterface* const wanted = sa->msgChannelEntry();
    ::Qor::Ptr<SaBase> result;
    qorSaWalk(entity, [&](SaBase* c) {
        if (!(c->entityId().low & 1) || c == sa.ptr()) return false;
        ::Qor::Ptr<::Qor::NboAttrLog::In> const rev = qorReverseOf(c->nboAttrLogOut().ptr());
        if (!rev || !rev->channelFlag()) return false;
        bool const ok = wanted ? c->msgChannelEntry() == wanted
                               : (c->hasUnifiedEntityId() || !c->msgChannelEntry());
        if (ok) result = c;
        return ok;
    });
    return result;
}

template <class Sa, class T>
::Qor::ValidPtr<SaBase> qorSaCreate(T& entity, ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                     unsigned int n, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                                     ::Qor::PtrInterface* entry) {
    using Bits = ::Qor::PtrInterface::NotifieeConst::Qor_BitSet;
    if (!out) ::Qor::throwRangeException("null ValidPtr");
    ::Qor::Ptr<::Qor::NboAttrLog::Out const> const key(out);
    if (::Qor::Ptr<SaBase> const found = entity.qorNboAttrLogSa(key)) {
        if (dynamic_cast<Sa*>(found.ptr())) {
            if ((found->flags() & Bits::notificationBitMask()) != bits.value()) {
                Bits b = found->qor_bitSet();
                b.notificationFlagsIs(bits);
                found->qor_bitSetIs(b);
            }
            return found;
        }
        entity.qorNboAttrLogSaDel(key);
    }
    ::Qor::Ptr<Sa> const sa = ::Qor::newCounted<Sa>(bits, ::Qor::Ptr<T>(&entity), n, out, entry);
    sa->hasNotificationActiveIs(true);
    return ::Qor::Ptr<SaBase>(sa);
}

template <class T>
::Qor::Ptr<SaBase> qorSaRemove(T& entity, ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) {
    if (!out) return nullptr;
    ::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d =
        ::Qor::demuxFor(::Qor::Ptr<::Qor::NboAttrLog::In const>(out->reverseLog()));
    if (!d) return nullptr;
    ::Qor::Ptr<SaBase> const found = entity.qorNboAttrLogSa(out);
    if (found) d->reactorDel(found->entityId());
    return found;
}

// ---- Creation announcement -------------------------------------------------------

template <class T>
void qorWriteTypeChain(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    out << ::Qor::TypeId(::Qor::Name("RuzizuVE::" + ::Qor::String8(T::_fwkType()->shortName())));
    if constexpr (!qorIsRootType<T>) qorWriteTypeChain<typename T::QorBase>(out);
}

template <class T>
void qorSaAnnounce(SaBase& sa) {
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const out = sa.nboAttrLogOut();
    ::Qor::Ptr<T const> const e(qorSaEntity<T>(sa));
    if (!out || !e) return;
    ::Qor::Ptr<SaBase> const hold(&sa);
    out->nextHeaderIs(::Qor::NboAttrLog::MsgHeader(::Qor::EntityId(1, 0), qorAnnouncementAid, 1, 0));
    out << SaTok::begin;
    out->currentPayloadSectionIs(1);
    qorWriteTypeChain<T>(out);
    out->currentPayloadSectionIs(3);
    out << ::Qor::String8(e->name());
    if constexpr (qorIsRecordFamily<T>) out << static_cast<int>(e->type());
    out->currentPayloadSectionIs(4);
    out << sa.entityId() << SaTok::end;
    sa.doThis();
}

template <class T>
::Qor::Ptr<::Qor::Entity> qorNewEntityFromLog(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                              ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                              unsigned int n, ::Qor::PtrInterface* entry) {
    if constexpr (!qorCreatedFromLog<T>) {
        return T::_fwkType()->::Qor::QorType::newEntity(in, bits, n, entry);
    } else {
        if (!in) return nullptr;
        ::Qor::Name name(in->nextString());
        if constexpr (qorIsRecordFamily<T>) {
            using VT = std::remove_cvref_t<decltype(std::declval<T const&>().type())>;
            VT const type = qorEnumInstance(static_cast<VT*>(nullptr), in->nextU32());
            return ::Qor::newCounted<T>(std::move(name), type);
        } else {
            return ::Qor::newCounted<T>(std::move(name));
        }
    }
}

// ---- Inbound records ---------------------------------------------------------------

// What one inbound record's handler works with.
struct SaInbound {
    SaBase& sa;
    ::Qor::AttributeId aid;
    unsigned int size;
    ::Qor::Ptr<::Qor::NboAttrLog::In> src;
    bool writeUpdate;
    // Where the value field starts in src.
    std::size_t valueStart;
    ::Qor::StreamAdapter::DeserializationOptions options;
};

// A write-update's value must fill its field: bytes after it would be a
// second value, or the rest of this one, that the peer meant to be read.  So
// such a record is refused, before anything is applied.  used: the bytes of
// the field that the value takes (one that overruns it, the reader refuses).
// A handed-in record is not applied, and is read as before.
inline void qorValueFillsField(SaInbound const& c, std::uint64_t used) {
    if (c.writeUpdate && used < c.size) ::Qor::throwAttrLogRecordException("bytes after the value");
}
// The same once the value has been read.
inline void qorValueRead(SaInbound const& c) {
    qorValueFillsField(c, c.src->readPosition() - c.valueStart);
}

// The general steps; dispatch(ctx) handles the record's attribute and says
// whether it knew it, else the framework's handler takes the record.
template <class T, class Dispatch>
void qorSaInbound(SaBase& sa, ::Qor::AttributeId aid,
                  ::Qor::StreamAdapter::DeserializationOptions options, unsigned int size,
                  ::Qor::Ptr<::Qor::NboAttrLog::In> const& in, Dispatch const& dispatch) {
    using SA = ::Qor::StreamAdapter;
    ::Qor::Ptr<::Qor::NboAttrLog::In> const src = in ? in : qorReverseOf(sa.nboAttrLogOut().ptr());
    if (!src) return;
    ::Qor::Ptr<SaBase> const hold(&sa);
    bool const writeUpdate = !in;
    if (writeUpdate) {
        if (sa.flag(SA::applyingBit))
            ::Qor::throwInternalException("entity reactor is already active");
        sa.flagIs(SA::applyingBit, true);
    }
    SaApplyingClear const clear(sa, writeUpdate);
    if (writeUpdate && sa.flag(SA::readOnlyInboundBit) && !sa.readOnlyRemoteOk(aid) &&
        !sa.convertedToWritable(false)) {
        T const* e = qorSaEntity<T>(sa);
        ::Qor::String8 const name = e ? e->fullName() : ::Qor::String8();
        ::Qor::throwInternalException(::Qor::String8("write-update from readonly proxy: ") + name +
                                      " peerName: " + sa.nboAttrLogOut()->peerName());
    }
    // The entity's inbound flow state is a text's affair: its reader looks it up.
    SaInbound ctx{sa, aid, size, src, writeUpdate, src->readPosition(), options};
    if (!dispatch(ctx)) sa.doBaseQorNboAttrLogSaMsg(aid, options, size, in);
}

template <class T>
T* qorSaMutable(SaBase& sa) noexcept {
    return const_cast<T*>(qorSaEntity<T>(sa));
}

// A scalar: read in both kinds of call; applied, or answered with the
// current value.
template <class V, class Apply, class Resend>
void qorInboundScalar(SaInbound& c, Apply const& apply, Resend const& resend) {
    V const v = Wire<V>::get(*c.src);
    qorValueRead(c);
    if (c.writeUpdate) apply(v);
    else resend();
}

template <class E>
E qorEnumFromWire(SaInbound& c) {
    unsigned int const n = c.src->nextU32();
    qorValueRead(c);
    try {
        ::Qor::Expect const guard(12);
        return qorEnumInstance(static_cast<E*>(nullptr), n);
    } catch (::Qor::RangeException const&) {
        // Not a fault of the record: a peer may know more enumerators.
        if (::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d = c.sa.streamDemuxer())
            d->unknownEnumsInc(1);
        return static_cast<E>(n);
    }
}

// A text: chunks gather in the entity's inbound state until the last one.
template <class Apply, class Resend>
void qorInboundText(SaInbound& c, Apply const& apply, Resend const& resend) {
    if (auto* channel = c.sa.msgChannel()) channel->modeIs(::Qor::MsgChannel::modeTextRecords);
    if (!c.writeUpdate) {
        resend();
        return;
    }
    auto readChunk = [&c](::Qor::String8::Iterator& it) {
        if (c.size == 0) return;
        ::Qor::ConnectionInSizeAnchor const bound(c.src, c.size);
        // Before the chunk joins a held partial text, which a refusal leaves as it was.
        qorValueFillsField(c, ::Qor::textChunkExtent(*c.src));
        c.src >> it;
    };
    ::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d = c.sa.streamDemuxer();
    ::Qor::Ptr<::Qor::NboAttrLog::FlowIn> const flowIn = d ? d->flowIn(c.sa.entityId()) : nullptr;
    // A first chunk is read aside and held only once it is taken: a refused
    // one leaves no partial text behind.
    ::Qor::String8::Iterator* held =
        flowIn ? ::Qor::NboAttrLog::qorFlowInIterator<::Qor::String8::Iterator>(flowIn.ptr(),
                                                                              c.aid, true)
               : nullptr;
    ::Qor::String8::Iterator local;
    ::Qor::String8::Iterator& it = held ? *held : local;
    readChunk(it);
    if (held) flowIn->qorHeldSync();
    if (it.position() != 0) {
        if (held) return;
        if (!d) ::Qor::throwAttrLogRecordException("chunked text without a demuxer");
        ::Qor::NboAttrLog::qorFlowInIteratorIs(d->flowInIs(c.sa.entityId()).ptr(), c.aid, local);
        return;
    }
    ::Qor::String8 const text(it);
    if (flowIn) {
        ::Qor::NboAttrLog::qorFlowInIteratorDel<::Qor::String8::Iterator>(flowIn.ptr(), c.aid);
        if (d) d->flowInDel(c.sa.entityId());
    }
    apply(text);
}

// One attribute's record, by its wire kind.
template <class V, class Apply, class Reactor, class Observer>
void qorInboundValue(SaInbound& c, Apply const& apply, Reactor const& reactor,
                     Observer const& observer) {
    if constexpr (qorIsText<V>) {
        qorInboundText(c, apply, observer);
    } else if constexpr (std::is_enum_v<V>) {
        V const v = qorEnumFromWire<V>(c);
        if (c.writeUpdate) apply(v);
        else reactor();
    } else {
        qorInboundScalar<V>(c, apply, reactor);
    }
}

// Clears the sync-mode flag on every way out of another adapter's syncModeIs.
class SaSyncModeFlag {
public:
    explicit SaSyncModeFlag(SaBase& sa) : sa_(sa) {
        sa_.flagIs(::Qor::StreamAdapter::syncModeChangeBit, true);
    }
    ~SaSyncModeFlag() { sa_.flagIs(::Qor::StreamAdapter::syncModeChangeBit, false); }
    SaSyncModeFlag(SaSyncModeFlag const&) = delete;
    SaSyncModeFlag& operator=(SaSyncModeFlag const&) = delete;

private:
    SaBase& sa_;
};

// The sync-mode record (135), alike on both roads: every adapter of this
// entity under this eid on any demuxer takes the mode.
inline void qorInboundSyncMode(SaInbound& c) {
    using SA = ::Qor::StreamAdapter;
    unsigned int const n = c.src->nextU32();
    qorValueRead(c);
    SA::SyncMode const mode = SA::SyncModeInstance(n);
    SaBase& sa = c.sa;
    if (sa.entityId().low & 1) {
        for (auto it = ::Qor::globalNboAttrLogDemuxerManager()->nboDemuxerIterator(); it; ++it) {
            auto* d = dynamic_cast<::Qor::NboAttrLog::Demuxer*>(it.ptr());
            if (!d) continue;
            ::Qor::Ptr<SaBase> const other = d->reactor(sa.entityId());
            if (!other || other->qorNotifierEntity() != sa.qorNotifierEntity()) continue;
            SaSyncModeFlag const flag(*other);
            other->syncModeIs(mode);
        }
    }
    if (auto* channel = sa.msgChannel()) channel->modeIs(::Qor::MsgChannel::modeSyncMode);
    ::Qor::Entity* const e = sa.qorNotifierEntity();
    if (!e || mode != SA::syncModeDirectory) return;
    ::Qor::Ptr<::Qor::Entity> const parent = e->parent();
    auto* dir = dynamic_cast<::Qor::Dir*>(parent.ptr());
    if (!dir) return;
    sa.flagIs(SA::applyingBit, false);
    ::Qor::Ptr<::Qor::Dir::Entry> const entry = dir->entry(e->name());
    if (entry && entry->entity().ptr() == e) entry->modeIs(3);
}

}  // namespace RuzizuVE::detail
