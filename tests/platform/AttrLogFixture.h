/*
 * Setting a new value on a gauge calls each adapter in its list, and an adapter either writes the
 * value to its log at once or marks a bit in its flow and leaves the rest to handleAttrFlowOut.
 * That method drains count before label and parks a half-sent label as an iterator. On the
 * receiving side handleAttrDeserialization sets the value on the mirror gauge with applyingBit on,
 * which stops that adapter from sending it back. Adapters enter the gauge's list when constructed
 * and leave it when destroyed.
 */
#pragma once
// A small entity type mounted on the attribute log the way the library's
// types are: a counter (258, u32) and a label (259, text in chunks), an
// adapter with a scalar reactor, a text writer that parks in its FlowOut, a
// flush, an inbound handler and the creation announcement.  It lets the
// platform's tests drive the layer end to end without the library.

#include <gtest/gtest.h>

#include <vector>

#include "Qor/AttrLogDriver.h"
#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"
#include "Qor/QorType.h"

namespace attrlogtest {

using Qor::AttributeId;
using Qor::Ptr;
using Tok = Qor::Connection::Out::TransactToken;

// The numeric order matters: a flow that starts at an id covers that id and the higher ones, so
// the count must stay below the label.
constexpr AttributeId countAid = 258;
constexpr AttributeId labelAid = 259;
constexpr AttributeId syncModeAid = 135;
constexpr char const* gaugeTypeName = "AttrLogTest::Gauge";

class GaugeSa;

class Gauge : public Qor::Entity {
public:
    explicit Gauge(Qor::Name name) : Entity(std::move(name)) {}
    ~Gauge() override;
    Qor::QorType* fwkType() const override { return _fwkType(); }
    static Qor::QorType* _fwkType();

    unsigned int count() const noexcept { return count_; }
    Qor::String8 const& label() const noexcept { return label_; }
    void countIs(unsigned int v);
    void labelIs(Qor::String8 const& v);
    // Changes heard by plain observers (anybody but the adapters).
    unsigned int countHeard = 0;
    unsigned int labelHeard = 0;

    bool qorHasAttrLogInterface() const override { return true; }
    Ptr<QorNboAttrLogSa> qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const> const& out) override;
    Qor::ValidPtr<QorNboAttrLogSa> qorNboAttrLogSaIs(
        Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        Ptr<Qor::NboAttrLog::Out> const& out, Qor::PtrInterface* channelEntry) override;

    // Bare pointers that own nothing; an adapter's destructor takes it out again.
    std::vector<GaugeSa*> adapters;
    unsigned int count_ = 0;
    Qor::String8 label_;
};

class GaugeFlowOut : public Qor::NboAttrLog::FlowOut {
public:
    static constexpr std::uint32_t countBit = 0x1;
    static constexpr std::uint32_t labelBit = 0x2;
    GaugeFlowOut(Ptr<Qor::NboAttrLog::Out> const& out, Ptr<Qor::Entity::QorNboAttrLogSa> const& sa,
                 Qor::ConnectDesc const& d, bool b, AttributeId start)
        : FlowOut(out, sa, d, b, start) {
        // The start id decides what a new flow has to send: 258 or lower sets both bits (dirty is
        // 3), 259 sets the label bit alone (2), and anything higher sets none.
        if (static_cast<std::uint32_t>(start) <= countAid) dirty |= countBit;
        if (static_cast<std::uint32_t>(start) <= labelAid) dirty |= labelBit;
    }
    bool hasDirtyAttributes() const override { return FlowOut::hasDirtyAttributes() || dirty != 0; }
    std::uint32_t dirty = 0;
};

class GaugeSa : public Qor::Entity::QorNboAttrLogSa {
public:
    GaugeSa(Qor_BitSet bits, Gauge* g, unsigned int n, Ptr<Qor::NboAttrLog::Out> const& out,
            Qor::PtrInterface* entry)
        : QorNboAttrLogSa(bits, n, out, entry) {
        notifierIs(Ptr<Qor::PtrInterface const>(g));
        g->adapters.push_back(this);
    }
    ~GaugeSa() override {
        // Without this the gauge would go on calling a destroyed adapter. The notifier may already
        // be null here, and then there is no list to leave.
        if (auto* g = gauge()) std::erase(g->adapters, this);
    }
    // The downcast is unchecked and relies on the constructor having set a Gauge as the notifier.
    // A null notifier comes through as null.
    Gauge* gauge() const { return const_cast<Gauge*>(static_cast<Gauge const*>(notifier())); }
    // The cast holds because flowOutIs makes GaugeFlowOut objects. The result is null when nothing
    // is waiting to be sent, so callers test it.
    Ptr<GaugeFlowOut> gaugeFlowOut() const {
        return Ptr<GaugeFlowOut>(static_cast<GaugeFlowOut*>(flowOut().ptr()));
    }

    Ptr<Qor::NboAttrLog::FlowOut> flowOutIs(Ptr<Qor::NboAttrLog::Out> const& out,
                                            Qor::ConnectDesc const& d, bool b,
                                            AttributeId start) override {
        return Qor::newCounted<GaugeFlowOut>(out, Ptr<QorNboAttrLogSa>(this), d, b, start);
    }

    // A flow built with 0x7fffffff as its start sets no bits of its own, because that lies above
    // both ids. For the label, a fresh flow therefore ends with dirty 2, just the bit asked for.
    void markDirty(std::uint32_t bit, AttributeId aid) {
        streamDemuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(this), Qor::ConnectDesc(), false,
                                       0x7fffffff);
        if (auto fo = gaugeFlowOut()) {
            fo->attrIdIs(aid);
            fo->dirty |= bit;
        }
    }

    // Reads the count at the moment of writing, so several changes made while the bit was dirty go
    // out as one record with the latest value. The caller must have checked the log and the gauge
    // for null.
    void writeCount() {
        auto const& out = nboAttrLogOut();
        out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(entityId(), countAid, 0, 4));
        out << Tok::begin << gauge()->count() << Tok::end;
    }

    // The scalar reactor: applied values are not echoed; deferred ones go dirty.
    void onCount() {
        // An applied value uses up applyingBit here, so the next local change is sent as usual.
        if (flag(applyingBit) || !flag(sendEnabledBit) || !nboAttrLogOut() || !gauge()) {
            flagIs(applyingBit, false);
            return;
        }
        bool const full = !nboAttrLogOut()->hasSufficientBuffer();
        if (flag(flushingBit) || prepareImmediateTransmission(countAid, full)) {
            // The record written next carries the current count, so a bit left set would send the
            // same value a second time.
            if (auto fo = gaugeFlowOut()) fo->dirty &= ~GaugeFlowOut::countBit;
            writeCount();
        } else {
            markDirty(GaugeFlowOut::countBit, countAid);
        }
    }

    void writeChunk(Qor::String8::IteratorConst& it) {
        auto const& out = nboAttrLogOut();
        out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(entityId(), labelAid, 1, 0));
        out << Tok::begin << it << Tok::end;
    }

    // The text writer: one chunk at once when there is room, the rest parked.
    bool onLabel() {
        // True means nothing is left to send, false that the text was not fully written by this
        // call.
        if (flag(applyingBit) || !flag(sendEnabledBit) || !nboAttrLogOut() || !gauge()) {
            flagIs(applyingBit, false);
            return true;
        }
        if (handlingFlowInFor(labelAid)) return false;
        auto const& out = nboAttrLogOut();
        // Outside a flush, an existing flow may hold earlier work, so the label is queued on it
        // and not written ahead of it.
        if (flowOut() && !flag(flushingBit)) {
            prepareImmediateTransmission(labelAid, true);
            markDirty(GaugeFlowOut::labelBit, labelAid);
            return false;
        }
        Qor::String8::IteratorConst it(gauge()->label(), 0);
        // Writing at once needs at least 49152 free bytes. A text that fits into the first chunk
        // returns true and needs no flow.
        if (out->ready() && out->freeBytes() > 49151) {
            writeChunk(it);
            if (it.complete()) return true;
        }
        // markDirty has to come first, because it creates the flow that then holds the iterator.
        markDirty(GaugeFlowOut::labelBit, labelAid);
        if (auto fo = gaugeFlowOut()) Qor::NboAttrLog::qorFlowOutValueEnq(fo, it);
        return false;
    }

    // Returns the id at which the next flush must resume, or 0 when nothing is left.
    AttributeId handleAttrFlowOut(AttributeId aid) override {
        HandlingScheduledFlowOutAnchor const flushing(*this);
        auto fo = gaugeFlowOut();
        if (!fo) return 0;
        // Loops over a copy, because pendingAbortDel changes the list on the way.
        for (AttributeId a : std::vector<AttributeId>(fo->pendingAborts())) {
            sendTransactionMarker(a, attrTransactionAbort, 0);
            fo->pendingAbortDel(a);
        }
        if (aid <= countAid && (fo->dirty & GaugeFlowOut::countBit)) {
            // Out of room: the bit stays set and 258 is returned, so the count is still due next
            // time.
            if (!continueFlowOut()) return countAid;
            fo->dirty &= ~GaugeFlowOut::countBit;
            writeCount();
        }
        // freeResyncState compares this id to tell whether a label iterator may be parked.
        fo->attrIdIs(labelAid);
        // A parked iterator continues where the last flush stopped; with the dirty bit alone the
        // text starts from its beginning.
        if ((fo->dirty & GaugeFlowOut::labelBit) || fo->valueIter()) {
            Qor::String8::IteratorConst it =
                fo->valueIter()
                    ? Qor::NboAttrLog::qorFlowOutValueDeq<Qor::String8::IteratorConst>(fo)
                    : Qor::String8::IteratorConst(gauge()->label(), 0);
            while (!it.complete()) {
                if (!continueFlowOut()) {
                    Qor::NboAttrLog::qorFlowOutValueEnq(fo, it);
                    return labelAid;
                }
                writeChunk(it);
            }
            // Reached after the last chunk; the early return above keeps the bit set while text
            // remains.
            fo->dirty &= ~GaugeFlowOut::labelBit;
        }
        return 0;
    }

    // Dropping the parked iterator makes a later flush with the label bit set start from the
    // beginning of the text again.
    void freeResyncState(Ptr<Qor::NboAttrLog::FlowOut> const& fo) override {
        if (fo->attrId() == labelAid) fo->valueIterIs(nullptr);
    }

    // Announces the gauge by type name, entity name and id. The type name is the one under which
    // _fwkType registers the type, and the entity name is the string that newEntity needs.
    void doSerializeOrphan() override {
        auto const& out = nboAttrLogOut();
        out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(1, 0), 136, 1, 0));
        out << Tok::begin;
        out->currentPayloadSectionIs(1);
        out << Qor::TypeId(gaugeTypeName);
        out->currentPayloadSectionIs(3);
        out << Qor::String8(gauge()->name());
        out->currentPayloadSectionIs(4);
        out << entityId() << Tok::end;
        doThis();
    }

    // With in null, the value is read from the reverse log and applied to the gauge. With in set,
    // the gauge is not changed; the reactor runs instead and sends or queues the gauge's current
    // value.
    void handleAttrDeserialization(AttributeId aid, DeserializationOptions o, unsigned int size,
                                   Ptr<Qor::NboAttrLog::In> const& in) override {
        Ptr<Qor::NboAttrLog::In> const src = in ? in : nboAttrLogOut()->reverseLog();
        bool const writeUpdate = !in;
        if (writeUpdate) {
            if (flag(applyingBit)) Qor::throwInternalException("entity reactor is already active");
            // The flag belongs to this adapter, so the gauge's other adapters still pass the
            // applied value on to their own logs.
            flagIs(applyingBit, true);
        }
        // The reactor clears the flag only if it runs. When 5 arrives and the count is already 5,
        // countIs returns early and onCount is not called; an unfinished label or an exception
        // skips it too. This guard covers those cases, or the next local change would be
        // swallowed.
        struct Clear {
            GaugeSa* sa;
            bool on;
            ~Clear() {
                if (on) sa->flagIs(applyingBit, false);
            }
        } const clear{this, writeUpdate};
        switch (aid) {
            case countAid: {
                unsigned int const v = src->nextU32();
                if (writeUpdate)
                    gauge()->countIs(v);
                else
                    onCount();
                return;
            }
            case labelAid: {
                if (!writeUpdate) {
                    onLabel();
                    return;
                }
                auto const d = streamDemuxer();
                // A label can arrive over several calls, and the FlowIn keeps its iterator between
                // them. The local iterator serves until a first chunk turns out to be incomplete.
                Ptr<Qor::NboAttrLog::FlowIn> const fi = d->flowIn(entityId());
                Qor::String8::Iterator local;
                Qor::String8::Iterator* it =
                    fi ? Qor::NboAttrLog::qorFlowInIterator<Qor::String8::Iterator>(fi.ptr(), aid,
                                                                                    false)
                       : &local;
                if (size != 0) {
                    Qor::ConnectionInSizeAnchor const a(src, size);
                    src >> *it;
                }
                // A position other than 0 means more chunks are due. The first such chunk moves
                // the local iterator into a new FlowIn; later ones update the stored iterator in
                // place.
                if (it->position() != 0) {
                    if (!fi)
                        Qor::NboAttrLog::qorFlowInIteratorIs(d->flowInIs(entityId()).ptr(), aid,
                                                             local);
                    return;
                }
                // The text is copied out first, because it may point into the FlowIn that is
                // deleted next.
                Qor::String8 const text(*it);
                if (fi) {
                    Qor::NboAttrLog::qorFlowInIteratorDel<Qor::String8::Iterator>(fi.ptr(), aid);
                    d->flowInDel(entityId());
                }
                gauge()->labelIs(text);
                return;
            }
            case syncModeAid: syncModeIs(SyncModeInstance(src->nextU32())); return;
            default: doBaseQorNboAttrLogSaMsg(aid, o, size, in);
        }
    }
};

inline Gauge::~Gauge() = default;

inline void Gauge::countIs(unsigned int v) {
    if (v == count_) return;
    count_ = v;
    // Works on a copy of the list, so an adapter that joins or leaves during the calls does not
    // upset the loop.
    for (GaugeSa* sa : std::vector<GaugeSa*>(adapters)) sa->onCount();
    ++countHeard;
}

inline void Gauge::labelIs(Qor::String8 const& v) {
    if (v == label_) return;
    label_ = v;
    for (GaugeSa* sa : std::vector<GaugeSa*>(adapters)) sa->onLabel();
    // Counted after the adapters have run, and not at all when the text is unchanged.
    ++labelHeard;
}

inline Ptr<Qor::Entity::QorNboAttrLogSa> Gauge::qorNboAttrLogSa(
    Ptr<Qor::NboAttrLog::Out const> const& out) {
    for (GaugeSa* sa : adapters)
        if (sa->nboAttrLogOut().ptr() == out.ptr()) return Ptr<QorNboAttrLogSa>(sa);
    return nullptr;
}

inline Qor::ValidPtr<Qor::Entity::QorNboAttrLogSa> Gauge::qorNboAttrLogSaIs(
    Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
    Ptr<Qor::NboAttrLog::Out> const& out, Qor::PtrInterface* entry) {
    // A null log raises a RangeException. Mounting again on the same log returns the adapter
    // already there and ignores the new bits and n, so each log has one adapter per gauge.
    if (!out) Qor::throwRangeException("null ValidPtr");
    if (auto found = qorNboAttrLogSa(out)) return found;
    auto sa = Qor::newCounted<GaugeSa>(bits, this, n, out, entry);
    // Notifications are switched on once the adapter is fully built.
    sa->hasNotificationActiveIs(true);
    return Ptr<QorNboAttrLogSa>(sa);
}

class GaugeType : public Qor::QorType {
public:
    GaugeType() : QorType(Qor::Name("Gauge"), nullptr, Qor::Entity::_fwkType(), {}) {}
    Ptr<Qor::Entity> newEntity(Ptr<Qor::NboAttrLog::In> const& in,
                               Qor::PtrInterface::NotifieeConst::Qor_BitSet, unsigned int,
                               Qor::PtrInterface*) const override {
        return Qor::newCounted<Gauge>(Qor::Name(in->nextString()));
    }
};

inline Qor::QorType* Gauge::_fwkType() {
    // The static makes registration happen once, on the first call, and the type object is not
    // deleted afterwards.
    static Qor::QorType* const t = [] {
        auto* type = new GaugeType;
        type->isNondestructingIs(true);
        Qor::QorType::typeNodeIs(type, Qor::Name(gaugeTypeName));
        return type;
    }();
    return t;
}

// Two sides over a link of the given kind, and a gauge mounted on side A.
template <class Link>
struct Peers {
    Qor::testing::AttrLogSide a{Qor::String8("A")};
    Qor::testing::AttrLogSide b{Qor::String8("B")};
    // The sides are declared before the link that refers to them, so they are built before it and
    // destroyed after it.
    Link link{a, b};
    Ptr<Gauge> gauge = Qor::newCounted<Gauge>(Qor::Name("g1"));

    // Registers the type up front, so that side B can find it by name when the announcement
    // arrives.
    Peers() { Gauge::_fwkType(); }

    Ptr<GaugeSa> mountAndAnnounce() {
        auto sa = Qor::dynamicPtrCast<GaugeSa>(a.mount(gauge));
        // Settling lets the announcement reach side B, so call this before using mirror().
        link.settle();
        return sa;
    }
    Gauge* mirror() const {
        // Null until B has created something. The cast is unchecked and takes B's first entity to
        // be a gauge.
        return b.created().empty() ? nullptr : static_cast<Gauge*>(b.created().front().ptr());
    }
};

// Compares two byte strings without printing them: a record's payload may be
// a password.
inline ::testing::AssertionResult sameBytes(std::vector<std::uint8_t> const& got,
                                            std::vector<std::uint8_t> const& want) {
    if (got == want) return ::testing::AssertionSuccess();
    // If one string is a prefix of the other, the offset is the shorter length: {1, 2} against {1,
    // 2, 3} gives offset 2, sizes 2 and 3.
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
    return ::testing::AssertionFailure() << "bytes differ at offset " << i << " (sizes "
                                         << got.size() << " and " << want.size() << ")";
}

}  // namespace attrlogtest
