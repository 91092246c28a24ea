#pragma once
// The inbound side beyond single values, written once: the transaction
// markers that keep an entity's inbound text state and resynchronise a keyed
// set by mark and sweep, and the member records of the keyed sets.  Included
// at the end of AttrLogSupport.h, whose inbound machinery it extends.

#include "RuzizuVE/attrlog/AttrLogSupport.h"

namespace RuzizuVE::detail {

// Whether id is one of T's own stages of that kind.
template <class T>
constexpr bool qorIsOwnStage(::Qor::AttributeId id, SaStageKind kind) {
    for (SaStageRow const& r : SaStages<T>::rows)
        if (r.id == id) return r.kind == kind;
    return false;
}

// One keyed set's passes for one marker: begin marks every member, end
// deletes the members still marked, abort leaves the marks.  A deletion
// moves the change counter, and the set is walked again until a walk
// changes nothing.
template <class Map, class Walk, class Del>
void qorSetSweep(SaBase& sa, ::Qor::StreamAdapter::AttrTransactionType type, Map const& map,
                 Walk const& walk, Del const& del) {
    using SA = ::Qor::StreamAdapter;
    if (type != SA::attrTransactionBegin && type != SA::attrTransactionEnd) return;
    for (;;) {
        std::uint32_t const before = map.changeCount();
        for (auto it = walk(); it; ++it) {
            if (type == SA::attrTransactionBegin) {
                it->qorMarkedForDeletionIs(true);
                continue;
            }
            if (!it->qorMarkedForDeletion()) continue;
            // The deletion's notification reaches this adapter's reactor
            // first, which must not send it back to the peer.
            sa.flagIs(SA::applyingBit, true);
            SaApplyingClear const clear(sa, true);
            del(it->key);
        }
        if (map.changeCount() == before) return;
    }
}

// A marker for one attribute of T's adapter.  The entity's inbound state is
// made by a begin (unless a sync-mode change is under way) and dropped with
// its partial text by an abort or end of its text; sweep(type) serves T's
// keyed sets; passOn() hands the marker to the base type's handler.  A text
// marker that finds no inbound state of its own is dropped.
template <class T, class Sweep, class PassOn>
void qorSaTransaction(SaBase& sa, ::Qor::AttributeId aid,
                      ::Qor::StreamAdapter::AttrTransactionType type, Sweep const& sweep,
                      PassOn const& passOn) {
    using SA = ::Qor::StreamAdapter;
    ::Qor::Ptr<SaBase> const hold(&sa);
    ::Qor::Ptr<::Qor::NboAttrLog::Demuxer> const d = sa.streamDemuxer();
    ::Qor::Ptr<::Qor::NboAttrLog::FlowIn> flowIn = d ? d->flowIn(sa.entityId()) : nullptr;
    if (!flowIn) {
        if (d && !sa.flag(SA::syncModeChangeBit) && type == SA::attrTransactionBegin) {
            flowIn = d->flowInIs(sa.entityId());
            flowIn->aidIs(aid);
        }
    } else if (type == SA::attrTransactionEnd && flowIn->aid() == aid) {
        flowIn->handlingTransactionIs(true);
    }
    if (qorIsOwnStage<T>(aid, SaStageKind::text)) {
        if (!flowIn || flowIn->aid() != aid) return;
        if (type == SA::attrTransactionAbort || type == SA::attrTransactionEnd) {
            ::Qor::NboAttrLog::qorFlowInIteratorDel<::Qor::String8::Iterator>(flowIn.ptr(), aid);
            d->flowInDel(sa.entityId());
        }
    } else if (qorIsOwnStage<T>(aid, SaStageKind::collection)) {
        sweep(type);
    }
    passOn();
}

// A member record of a keyed set: present (+id: key, bool) or removed (-id:
// key).  A write-update applies it, and a member the peer sends again loses
// the mark of a running rewrite; a handed-in record is answered with the
// member's current state.
template <class Map, class Set, class Del, class Resend>
void qorInboundMember(SaInbound& c, Map const& map, Set const& set, Del const& del,
                      Resend const& resend) {
    bool const present = c.aid > 0;
    ::Qor::String8 const key = c.src->nextString();
    bool const value = present && c.src->nextbool();
    qorValueRead(c);
    if (!c.writeUpdate) {
        resend(key);
        return;
    }
    if (!present) {
        del(key);
        return;
    }
    // A member re-sent unchanged, as most are in a resync: the mutator would
    // do nothing, so one lookup does.
    if (auto const* entry = map[key]; entry && entry->value == value) {
        entry->qorMarkedForDeletionIs(false);
        return;
    }
    set(key, value);
    if (auto const* entry = map[key]) entry->qorMarkedForDeletionIs(false);
}

}  // namespace RuzizuVE::detail
