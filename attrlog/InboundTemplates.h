#pragma once
// The inbound side beyond single values, written once: the transaction
// markers that keep an entity's inbound text state and resynchronise a keyed
// set by mark and sweep, and the member records of the keyed sets.  It
// extends the inbound machinery of AdapterTemplates.h and walks the sets as
// FlowTemplates.h does.

#include <cstdint>
#include <string_view>

#include "Qor/HashMap.h"
#include "Qor/NboAttrLog.h"
#include "Qor/Ptr.h"
#include "Qor/StreamAdapter.h"
#include "Qor/String.h"
#include "RuzizuVE/attrlog/AdapterTemplates.h"
#include "RuzizuVE/attrlog/FlowTemplates.h"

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
template <class Map, class Del>
void qorSetSweep(SaBase& sa, ::Qor::StreamAdapter::AttrTransactionType type, Map const& map,
                 Del const& del) {
    using SA = ::Qor::StreamAdapter;
    using Entry = typename Map::EntryType;
    if (type != SA::attrTransactionBegin && type != SA::attrTransactionEnd) return;
    for (;;) {
        std::uint32_t const before = map.changeCount();
        if (type == SA::attrTransactionBegin) {
            for (QorSetWalk<Map> w(map); w; w.next()) w->qorMarkedForDeletionIs(true);
        } else {
            for (QorSetWalk<Map> w(map); w;) {
                if (!w->qorMarkedForDeletion()) {
                    w.next();
                    continue;
                }
                // The walk goes on after the deleted member's position, once
                // the hold on it is released: what its release sets off may
                // change the set too.
                std::uint32_t const position = Map::bitrevHashOf(*w.get());
                typename Map::KeyType const key = w->key;
                {
                    ::Qor::Ptr<Entry const> const hold(w.get());
                    // The deletion's notification reaches this adapter's
                    // reactor first, which must not send it back to the peer.
                    sa.flagIs(SA::applyingBit, true);
                    SaApplyingClear const clear(sa, true);
                    del(key);
                }
                w.after(position, key);
            }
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

// The entry of a keyed set under the key's bytes, or null: the lookup of
// the map's operator[] without a text object for the key.
template <class Map>
typename Map::EntryType const* qorSetFind(Map const& map, std::string_view key) {
    std::uint32_t const h = ::Qor::bitReverse(::Qor::textHash(key));
    for (auto const* e = map.bucket(map.bucketIndex(h)); e; e = Map::next(*e)) {
        std::uint32_t const eh = Map::bitrevHashOf(*e);
        if (eh < h) continue;
        if (eh > h) return nullptr;
        std::string_view const k = Map::Traits::key(*e).view();
        if (k == key) return e;
        if (key < k) return nullptr;
    }
    return nullptr;
}

// A member record of a keyed set: present (+id: key, bool) or removed (-id:
// key).  A write-update applies it, and a member the peer sends again loses
// the mark of a running rewrite; a handed-in record is answered with the
// member's current state.
template <class Map, class Set, class Del, class Resend>
void qorInboundMember(SaInbound& c, Map const& map, Set const& set, Del const& del,
                      Resend const& resend) {
    bool const present = c.aid > 0;
    // Read where it stands: nothing touches the input before the key is
    // used or copied below.
    std::string_view const bytes = c.src->nextStringView();
    bool const value = present && c.src->nextbool();
    qorValueRead(c);
    // A member re-sent unchanged, as most are in a resync: the mutator would
    // do nothing, so one lookup does, and no text is made for the key.
    if (c.writeUpdate && present) {
        if (auto const* entry = qorSetFind(map, bytes); entry && entry->value == value) {
            entry->qorMarkedForDeletionIs(false);
            return;
        }
    }
    ::Qor::String8 const key(bytes);
    if (!c.writeUpdate) {
        resend(key);
        return;
    }
    if (!present) {
        del(key);
        return;
    }
    set(key, value);
    if (auto const* entry = map[key]) entry->qorMarkedForDeletionIs(false);
}

}  // namespace RuzizuVE::detail
