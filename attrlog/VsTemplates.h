#pragma once
// The VS container on the stream, written once over all its collections:
// the member writer with its applying path, the member adapters' operations,
// the inbound collection sweep, the inbound member records (with the batched
// form) and the mounting of a member by collection attribute.  The passes are
// the keyed collections' (FlowTemplates.h), with member adapters in place of
// member values.
//
// SaKeyed<VS, id> (attrlog/VeredeVsTypes.cpp) tells the templates what
// differs between the collections.  Included by that source only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "Qor/Entity.h"
#include "Qor/Exception.h"
#include "Qor/Expect.h"
#include "Qor/NboAttrLog.h"
#include "Qor/Ptr.h"
#include "Qor/StreamAdapter.h"
#include "Qor/String.h"
#include "RuzizuVE/attrlog/AdapterTemplates.h"
#include "RuzizuVE/attrlog/FlowTemplates.h"
#include "RuzizuVE/attrlog/VeredeVsTypes.h"

namespace RuzizuVE::detail {

using VsSa = VS::QorNboAttrLogSa;

// The third header word of a member add record.
inline constexpr std::uint32_t qorVsMemberAddWord = 151;
// Bits of the VS adapter's word that a member's adapter never takes over:
// applying, stale, 0x400, 0x800, 0x1000 and the sync-mode change.
inline constexpr std::uint32_t qorVsChildFlagsOut = 0x3c30;
// Mounting a member is tried this often before its failure passes on.
inline constexpr int qorVsMountAttempts = 3;
inline constexpr ::Qor::Exception::Id qorVsMountExpect = 48;
inline constexpr ::Qor::Exception::Id qorVsTypeExpect = 12;
inline constexpr ::Qor::Exception::Id qorVsMemberExpect = 16;
inline constexpr ::Qor::AttributeId qorVsBatchedAid = 144;

// Calls f(SaKeyed<VS, id>{}) for each collection in identifier order.
template <class F, class T = VS>
void qorVsEach(F const& f) {
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (f(SaKeyed<T, VsSa::qorCollectionFirst + I>{}), ...);
    }(std::make_integer_sequence<int, VsSa::qorCollectionCount>{});
}
// f for the collection of identifier id (either sign); false for none.
template <class F>
bool qorVsFor(::Qor::AttributeId id, F const& f) {
    bool found = false;
    qorVsEach([&](auto k) {
        if (id == k.aid || id == -k.aid) {
            f(k);
            found = true;
        }
    });
    return found;
}
constexpr bool qorVsIsCollection(::Qor::AttributeId id) noexcept {
    ::Qor::AttributeId const first = VsSa::qorCollectionFirst;
    ::Qor::AttributeId const n = VsSa::qorCollectionCount;
    return (id >= first && id < first + n) || (id <= -first && id > -(first + n));
}

inline ::Qor::PtrInterface::NotifieeConst::Qor_BitSet qorVsChildBits(SaBase const& sa,
                                                                   std::uint32_t without) {
    using Bits = ::Qor::PtrInterface::NotifieeConst::Qor_BitSet;
    return Bits(sa.flags() & Bits::notificationBitMask() & ~without);
}

// ---- Member adapters --------------------------------------------------------------

inline std::string qorVsKey(::Qor::Name const& name) { return std::string(name.view()); }

// Takes a member's adapter off its stream: it goes once nothing else holds it.
inline void qorVsUnmount(::Qor::Ptr<SaBase> const& child) {
    if (child && child->nboAttrLogOut()) child->doRemountSelf(nullptr);
}

// The member's adapter on out, when it is of the collection's class: one of
// another class counts as none.
template <class K>
::Qor::Ptr<typename K::MemberSa> qorVsMemberSa(typename K::Member const& member,
                                               ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::Ptr<SaBase> const found =
        member.qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out));
    return ::Qor::Ptr<typename K::MemberSa>(dynamic_cast<typename K::MemberSa*>(found.ptr()));
}

// The member's adapter of the collection's class on out, taken off it.
template <class K>
void qorVsUnmountFrom(::Qor::Ptr<typename K::Member> const& member,
                      ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    if (!member || !out) return;
    qorVsUnmount(qorVsMemberSa<K>(*member, out));
}

// Keeps the adapter that now serves the member under name; one that served a
// member gone from there is taken off its stream.
inline void qorVsRemember(VsSa& sa, ::Qor::AttributeId aid, ::Qor::Name const& name,
                          ::Qor::Ptr<SaBase> const& child) {
    ::Qor::Ptr<SaBase>& slot = sa.qorMemberAdapters(aid)[qorVsKey(name)];
    if (slot == child) return;
    ::Qor::Ptr<SaBase> const old = std::exchange(slot, child);
    if (old && old->qorNotifierEntity() != child->qorNotifierEntity()) qorVsUnmount(old);
}

// The member under name is now current (null when the collection has none):
// the adapter kept for another member there has lost its member.
inline void qorVsForgetGone(VsSa& sa, ::Qor::AttributeId aid, ::Qor::Name const& name,
                            ::Qor::Entity const* current) {
    auto& table = sa.qorMemberAdapters(aid);
    if (table.empty()) return;
    auto const it = table.find(qorVsKey(name));
    if (it == table.end() || (current && it->second->qorNotifierEntity() == current)) return;
    ::Qor::Ptr<SaBase> const gone = std::move(it->second);
    table.erase(it);
    qorVsUnmount(gone);
}

// Every member adapter kept for the collection goes from the stream it is on.
inline void qorVsForgetAll(VsSa& sa, ::Qor::AttributeId aid) {
    auto table = std::move(sa.qorMemberAdapters(aid));
    sa.qorMemberAdapters(aid).clear();
    for (auto& [name, child] : table) qorVsUnmount(child);
}

template <class K>
void qorVsAddRecord(SaBase& sa, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                    typename K::Member const& member, SaBase const& child) {
    out->nextHeaderIs(
        ::Qor::NboAttrLog::MsgHeader(sa.entityId(), K::aid, 1, 0, qorVsMemberAddWord, 0));
    out << SaTok::begin << ::Qor::String8(member.name()) << static_cast<int>(member.type())
        << child.entityId() << SaTok::end;
}

template <class K>
void qorVsDeleteRecord(SaBase& sa, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
                       ::Qor::Name const& name) {
    out->nextHeaderIs(::Qor::NboAttrLog::MsgHeader(sa.entityId(), -K::aid, 1, 0));
    out << SaTok::begin << ::Qor::String8(name) << SaTok::end;
}

// Gets or makes the member's adapter on the VS adapter's own stream and
// announces it there, unless the peer has it announced already.
template <class K>
::Qor::Ptr<typename K::MemberSa> qorVsAdapterIs(VsSa& sa,
                                                ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                                ::Qor::Ptr<typename K::Member> const& member,
                                                unsigned int n, ::Qor::PtrInterface* parent) {
    using MemberSa = typename K::MemberSa;
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const o = sa.nboAttrLogOut();
    // No stream to mount on, or no member: nothing to give back.
    if (!o || !member) ::Qor::throwRangeException("null ValidPtr");
    ::Qor::Ptr<MemberSa> child = qorVsMemberSa<K>(*member, o);
    if (child) {
        auto b = child->qor_bitSet();
        b.notificationFlagsIs(bits);
        child->qor_bitSetIs(b);
        if (child->flag(::Qor::StreamAdapter::announcedBit)) {
            qorVsRemember(sa, K::aid, member->qorName(), child);
            return child;
        }
    } else {
        // A foreign adapter is left as it is.
        child = ::Qor::newCounted<MemberSa>(bits, member, n, o, parent);
        child->hasNotificationActiveIs(true);
        child->qorOnInit();
    }
    qorVsAddRecord<K>(sa, o, *member, *child);
    qorVsRemember(sa, K::aid, member->qorName(), child);
    return child;
}

template <class K>
::Qor::Ptr<typename K::MemberSa> qorVsAdapterDel(VsSa& sa,
                                                 ::Qor::Ptr<typename K::Member> const& member) {
    using MemberSa = typename K::MemberSa;
    if (!member) return nullptr;
    ::Qor::Ptr<MemberSa> const child = qorVsMemberSa<K>(*member, sa.nboAttrLogOut());
    if (!child) return nullptr;
    child->doRemountSelf(nullptr);
    auto& table = sa.qorMemberAdapters(K::aid);
    if (auto it = table.find(qorVsKey(member->qorName())); it != table.end() && it->second == child)
        table.erase(it);
    return child;
}

// ---- Outbound member records ---------------------------------------------------------

// The peer's member add is being applied: the member's adapter takes the
// eid the peer sent, which the reverse log stands at.
template <class K>
void qorVsBind(VsSa& sa, ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::Name const& name,
               ::Qor::Ptr<typename K::Member> const& member) {
    if (!member) return;
    ::Qor::Ptr<::Qor::NboAttrLog::In> const rev = out->reverseLog();
    if (!rev) return;
    ::Qor::Ptr<SaBase> const child =
        member->qorNboAttrLogSaIs(qorVsChildBits(sa, qorVsChildFlagsOut), 1, out,
                                  sa.msgChannelEntry());
    ::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d =
        ::Qor::demuxFor(::Qor::Ptr<::Qor::NboAttrLog::In const>(rev));
    std::size_t const at = rev->readPosition();
    ::Qor::EntityId const eid = rev->nextEntityId();
    child->doEntityIdIs(eid, d, true);
    if (!(sa.entityId().low & 1)) rev->overwriteEntityId(at, sa.entityId());
    child->flagIs(::Qor::StreamAdapter::staleBit, false);
    qorVsRemember(sa, K::aid, name, child);
}

// A member to write now: its adapter, got or made under three attempts at
// most, announces it.  Without an eid for it the name stays owed and the
// output counts as blocked, so that the flow comes back to it.
// fullState: the member's whole state follows its record whatever the mode.
template <class K>
void qorVsMount(VsSa& sa, ::Qor::Name const& name, ::Qor::Ptr<typename K::Member> const& member,
                bool fullState) {
    using SA = ::Qor::StreamAdapter;
    ::Qor::Ptr<typename K::MemberSa> child;
    for (int attempt = 1;; ++attempt) {
        try {
            ::Qor::Expect const guard(qorVsMountExpect);
            child = K::adapterIs(sa, qorVsChildBits(sa, qorVsChildFlagsOut), member, 1,
                                 sa.nboAttrLogOut(), sa.msgChannelEntry());
            break;
        } catch (::Qor::EntityIdUnavailableException const&) {
            ::Qor::Ptr<SaFlowOutBase> fo = sa.SA::flowOut();
            if (!fo) {
                fo = qorSaDeferredFlowOut(sa);
                if (fo) fo->attrIdIs(K::aid);
            }
            if (!fo) return;
            K::dirtyIs(*fo, name);
            fo->qorDataBitsIs(fo->qorDataBits() | SaFlowOutBase::blockedBit);
            return;
        } catch (::Qor::AttrLogRecordException const&) {
            if (attempt == qorVsMountAttempts) throw;
        }
    }
    sa.doFixChildFlags(::Qor::Ptr<SA>(child));
    if (fullState || sa.syncMode() == SA::syncModeFull || sa.flag(SA::flushingBit)) child->doThis();
}

// The member writer: the member's record at once, or its name in the dirty
// map; while the peer's record is applied, the binding instead.  member is
// null when the collection no longer has the name.
template <class K>
void qorVsWriter(VsSa& sa, ::Qor::Name const& name, ::Qor::Ptr<typename K::Member> const& member) {
    using SA = ::Qor::StreamAdapter;
    if (sa.flag(SA::syncModeChangeBit)) return;
    bool applying = sa.flag(SA::applyingBit);
    if (!applying) {
        if (sa.handlingFlowInFor(K::aid)) return;
        applying = sa.flag(SA::applyingBit);
    }
    ::Qor::Ptr<SaBase> const hold(&sa);
    SaApplyingClear const clear(sa, true);
    if (!applying && ((sa.flags() & (SA::suspendedBit | SA::staleBit)) || !sa.flag(SA::sendEnabledBit)))
        return;
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const out = sa.nboAttrLogOut();
    // A stream without a demuxer counts as none.
    if (!out || !sa.streamDemuxer()) return;
    if (!applying) qorSaRefuseReadOnly<VS>(sa, K::attrName);
    bool const room = out->hasSufficientBuffer();
    if (applying) {
        qorVsBind<K>(sa, out, name, member);
        return;
    }
    // A name written at once while a deferred record of it was owed: the peer
    // may still hold the member that stood there before, whose state the new
    // one's must replace.
    bool owed = false;
    if (sa.flag(SA::flowOutModeBit)) {
        if (!(sa.flag(SA::flushingBit) || (room && !sa.flag(SA::deferBit)))) {
            if (::Qor::Ptr<SaFlowOutBase> const fo = qorSaDeferredFlowOut(sa)) {
                fo->attrIdIs(K::aid);
                K::dirtyIs(*fo, name);
            }
            return;
        }
    } else {
        ::Qor::Ptr<SaFlowOutBase> const fo = sa.SA::flowOut();
        if (sa.prepareImmediateTransmission(K::aid, false) && room) {
            if (fo) owed = K::dirtyDel(*fo, name);
        } else {
            // A pass must not drop a member it could not write.
            if (fo && !room) fo->qorDataBitsIs(fo->qorDataBits() | SaFlowOutBase::blockedBit);
            // Without an output state the name would be lost: make one.
            if (::Qor::Ptr<SaFlowOutBase> const owed = fo ? fo : qorSaDeferredFlowOut(sa))
                K::dirtyIs(*owed, name);
            return;
        }
    }
    if (member) qorVsMount<K>(sa, name, member, owed);
    else qorVsDeleteRecord<K>(sa, out, name);
}

// The reactor: the member under name as it stands now.
template <class K>
void qorVsReactor(VsSa& sa, ::Qor::Name const& name) {
    VS const* vs = qorSaEntity<VS>(sa);
    if (!vs) return;
    ::Qor::Ptr<SaBase> const hold(&sa);
    ::Qor::Ptr<typename K::Member> const member = K::find(*vs, name);
    qorVsForgetGone(sa, K::aid, name, member.ptr());
    K::sing(sa, name, member.ptr());
}

// ---- Inbound -------------------------------------------------------------------------

// A begin marks every member's adapter on this stream stale; an end deletes
// each member whose adapter is still stale, or that has none of its class
// here (members not mounted yet go too).
template <class K>
void qorVsSweep(VsSa& sa, VS& vs, ::Qor::StreamAdapter::AttrTransactionType type) {
    using SA = ::Qor::StreamAdapter;
    if (type != SA::attrTransactionBegin && type != SA::attrTransactionEnd) return;
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const out = sa.nboAttrLogOut();
    for (;;) {
        std::uint32_t const before = K::set(vs).changeCount();
        for (typename K::Map::IteratorConst it(K::set(vs)); it; ++it) {
            ::Qor::Ptr<typename K::MemberSa> const child = qorVsMemberSa<K>(*it, out);
            if (type == SA::attrTransactionBegin) {
                if (child) child->flagIs(SA::staleBit, true);
                continue;
            }
            if (child && !child->flag(SA::staleBit)) continue;
            sa.flagIs(SA::applyingBit, true);
            SaApplyingClear const clear(sa, true);
            (void)K::del(vs, it->qorName());
        }
        if (K::set(vs).changeCount() == before) return;
    }
}

// Reads the batched form's header and integers: the collection identifier
// found before byte H of the value, or the batched identifier itself.  The
// offsets must lie inside the value and the scan must end at or before H.
// e: the eid's offset for a member add, 0 for none.
inline ::Qor::AttributeId qorVsBatched(SaInbound& c, std::uint32_t& e) {
    std::uint32_t const h = c.src->nextU16();
    e = c.src->nextU16();
    if (h < 4) ::Qor::throwAttrLogRecordException("batched record with a header offset below 4");
    if (h > c.size || e > c.size)
        ::Qor::throwAttrLogRecordException("batched record with an offset past its value");
    ::Qor::AttributeId id = c.aid;
    auto const read = [&c] { return c.src->readPosition() - c.valueStart; };
    while (read() < h) {
        ::Qor::AttributeId const v = c.src->nextint();
        if (qorVsIsCollection(v)) {
            id = v;
            break;
        }
    }
    if (read() > h) ::Qor::throwAttrLogRecordException("batched record scanned past its header offset");
    c.src->readPositionIs(c.valueStart + h);
    if (id > 0) (void)c.src->nextU32();
    return id;
}

inline VsDataType qorVsTypeFromWire(SaInbound const& c, unsigned int v) {
    try {
        ::Qor::Expect const guard(qorVsTypeExpect);
        return VsDataTypeInstance(v);
    } catch (::Qor::RangeException const&) {
        // A peer may know more types: the member keeps the number.
        if (::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d = c.sa.streamDemuxer())
            d->unknownEnumsInc(1);
        return static_cast<VsDataType>(v);
    }
}

// The eid of a member add, read and put back: the binding consumes it.
inline ::Qor::EntityId qorVsPeekEid(SaInbound const& c) {
    std::size_t const at = c.src->readPosition();
    ::Qor::EntityId const eid = c.src->nextEntityId();
    c.src->readPositionIs(at);
    return eid;
}

// A member add (+id: name, type, the member adapter's eid) or delete (-id:
// name).  A write-update is read whole and checked before anything of it is
// applied; a handed-in record is answered with the member's current state.
template <class K>
void qorVsInboundMember(VsSa& sa, VS& vs, SaInbound& c, std::uint32_t e) {
    using SA = ::Qor::StreamAdapter;
    ::Qor::Name const name(c.src->nextString());
    if (c.aid < 0) {
        qorValueRead(c);
        if (!c.writeUpdate) K::reactor(sa, name);
        else (void)K::del(vs, name);
        return;
    }
    unsigned int const v = c.src->nextU32();
    if (e != 0) {
        if (c.valueStart + e < c.src->readPosition())
            ::Qor::throwAttrLogRecordException("batched record with its eid behind what was read");
        c.src->readPositionIs(c.valueStart + e);
    }
    ::Qor::EntityId eid;
    ::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d = sa.streamDemuxer();
    if (c.writeUpdate) {
        std::size_t const at = c.src->readPosition();
        eid = c.src->nextEntityId();
        qorValueRead(c);
        c.src->readPositionIs(at);
        // The null eid is no adapter's: one bound there never leaves the stream.
        if (eid.isNull()) ::Qor::throwAttrLogRecordException("member add without an entity id");
        // An eid that serves another entity here is no member's to take.
        if (::Qor::Ptr<SaBase> const holder = d ? d->reactor(eid) : nullptr) {
            ::Qor::Ptr<typename K::Member> const existing = K::find(vs, name);
            if (!existing || holder->qorNotifierEntity() != existing.ptr())
                ::Qor::throwAttrLogRecordException("entity id held by another adapter on the stream");
        }
    }
    VsDataType const type = qorVsTypeFromWire(c, v);
    ::Qor::Ptr<typename K::Member> member;
    {
        ::Qor::Expect const guard(qorVsMemberExpect);
        if (!c.writeUpdate) {
            K::reactor(sa, name);
            return;
        }
        try {
            {
                ::Qor::MsgChannel::DeserializingEidAnchor const anchor(eid, &vs, d.ptr());
                member = K::create(vs, name, type);
            }
            if (sa.flag(SA::applyingBit)) {
                // It stood there with that type, and nobody was told.
                member = K::find(vs, name);
                if (d) d->checkEphemeralEntityDeletion(member, qorVsPeekEid(c), true);
                K::reactor(sa, name);
            }
        } catch (::Qor::NameInUseException const&) {
            // Another type: heard as a delete and an add.
            (void)K::del(vs, name);
            sa.flagIs(SA::applyingBit, true);
            member = K::create(vs, name, type);
        }
    }
    if (member) member->qorMarkedForDeletionIs(false);
    if (auto* channel = sa.msgChannel()) channel->modeIs(::Qor::MsgChannel::modeTextRecords);
}

// The VS adapter's records: isNondestructing, sync mode, member records and
// their batched form; false hands the record to the framework.
template <class Sa>
bool qorVsInbound(Sa& sa, SaInbound& c) {
    if (c.aid == qorSyncModeAid) {
        qorInboundSyncMode(c);
        return true;
    }
    ::Qor::Ptr<typename Sa::Entity> const vs = sa.notifier();
    if (!vs) return false;
    std::uint32_t e = 0;
    if (c.aid == qorVsBatchedAid || c.aid == -qorVsBatchedAid) {
        c.aid = qorVsBatched(c, e);
        if (!qorVsIsCollection(c.aid)) {
            // What is left of the value goes to the framework as it came.
            std::size_t const left = c.size - (c.src->readPosition() - c.valueStart);
            sa.doBaseQorNboAttrLogSaMsg(c.aid, c.options, static_cast<unsigned int>(left),
                                        c.writeUpdate ? nullptr : c.src);
            return true;
        }
    }
    if (c.aid == qorIsNondestructingAid) {
        qorInboundScalar<bool>(c, [&](bool b) { vs->isNondestructingIs(b); },
                               [&] { sa.onIsNondestructing(); });
        return true;
    }
    return qorVsFor(c.aid, [&](auto k) { qorVsInboundMember<decltype(k)>(sa, *vs, c, e); });
}

// ---- Mounting a member by collection attribute ------------------------------------------

template <class K>
void qorVsChildAttrLogIs(::Qor::Ptr<::Qor::PtrInterface> const& child,
                         ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    auto* entity = dynamic_cast<::Qor::Entity*>(child.ptr());
    ::Qor::Ptr<::Qor::Entity> const parent = entity ? entity->parent() : nullptr;
    auto* vs = dynamic_cast<VS*>(parent.ptr());
    auto* member = dynamic_cast<typename K::Member*>(child.ptr());
    ::Qor::Ptr<SaBase> const found =
        vs && out ? vs->qorNboAttrLogSa(::Qor::Ptr<::Qor::NboAttrLog::Out const>(out)) : nullptr;
    auto* sa = dynamic_cast<VsSa*>(found.ptr());
    if (!member || !sa) ::Qor::throwRangeException("null ValidPtr");
    (void)K::adapterIs(*sa, qorVsChildBits(*sa, 0x400), ::Qor::Ptr<typename K::Member>(member), 1,
                       sa->nboAttrLogOut(), sa->msgChannelEntry());
}

}  // namespace RuzizuVE::detail
