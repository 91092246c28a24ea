#pragma once
// The fixture of the inbound tests: A's entity mirrored on B, and the
// records and markers that A would send, built by hand and handed to B.

#include "AttrLogTestSupport.h"

namespace attrlogtests {

// B holds the mirror of A's entity; records are handed to B as A would send them.
template <class T, class C = Counter<T>>
struct Mirror {
    Peers<MemoryLink> p;
    Ptr<T> origin;
    T* mirror = nullptr;
    Ptr<typename T::QorNboAttrLogSa> sa;  // B's adapter
    Ptr<C> counter = Qor::newCounted<C>();

    explicit Mirror(Ptr<T> e) : origin(std::move(e)) {
        p.mount(origin);
        mirror = p.template mirror<T>();
        sa = Qor::dynamicPtrCast<typename T::QorNboAttrLogSa>(
            p.b.demuxer()->reactor(p.b.demuxer()->reactors().front()->entityId()));
        counter->isRegisteredNotifieeIs(true);
        counter->notifierIs(Ptr<Qor::PtrInterface const>(mirror));
        p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
        p.b.out()->take();
    }
    ~Mirror() {
        counter->notifierIs(nullptr);
        origin->isNondestructingIs(false);
        if (mirror) mirror->isNondestructingIs(false);
    }
    Bytes frame(AttributeId aid, std::uint8_t var, std::uint32_t fixed, Writer const& w) const {
        return Qor::testing::recordFrame(Header(sa->entityId(), aid, var, fixed), w);
    }
    Bytes marker(AttributeId aid, Qor::StreamAdapter::AttrTransactionType type) const {
        return Qor::testing::markerFrame(sa->entityId(), aid, static_cast<std::uint8_t>(type), 0);
    }
    // Delivers one frame to B as a write-update.
    unsigned int deliver(Bytes const& f) {
        p.b.receive(f);
        return p.b.pump();
    }
    std::size_t sentByB() { return takeFrames(p.b).size(); }
    // B's inbound state of the entity, or null.
    Ptr<Qor::NboAttrLog::FlowIn> flowIn() const { return p.b.demuxer()->flowIn(sa->entityId()); }
};

inline Writer chunkOf(Qor::String8::IteratorConst& it) {
    return [&it](Ptr<Qor::NboAttrLog::Out> const& o) { o << it; };
}

}  // namespace attrlogtests
