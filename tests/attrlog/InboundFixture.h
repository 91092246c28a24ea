#pragma once
// The fixture of the inbound tests: A's entity mirrored on B, and the
// records and markers that A would send, built by hand and handed to B.

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
        listenTo(*counter, mirror);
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

// A record to cut short: its identifier, header sizes and whole value.
struct Cut {
    char const* what;
    AttributeId aid;
    std::uint8_t var;
    std::uint32_t fixed;
    Writer value;
};

// The header forms of a cut record: as the format has it, and for a scalar
// also declared variable-size, which no header check refuses, so that the
// adapter's own reading meets the short value.
inline std::vector<std::pair<std::uint8_t, std::uint32_t>> headerForms(Cut const& c) {
    if (c.var == 1) return {{c.var, c.fixed}};
    return {{c.var, c.fixed}, {1, 0}};
}

// What an ordinary observer hears of a keyed set, by key; failOn makes the
// hook fail for that key and the failure's report fail in turn, so that the
// exception leaves the mutator.
template <class N>
struct KeysHeard : N {
    std::vector<std::string> keys;
    std::string failOn;
    // Run for each key heard, after it is noted.
    std::function<void(std::string const&)> then;
    void hear(Qor::String8 const& k) {
        keys.emplace_back(k.c_str());
        if (failOn == k.c_str()) Qor::throwInternalException("observer fails");
        if (then) then(k.c_str());
    }
    void onNotificationException(AttributeId) override {
        if (!failOn.empty()) Qor::throwInternalException("and reports it");
    }
};
struct ClustersHeard : KeysHeard<RuzizuVE::NetworkScope::Notifiee> {
    void onCluster(Qor::String8 k) override { hear(k); }
};
struct PortGroupsHeard : KeysHeard<RuzizuVE::VxlanSegment::Notifiee> {
    void onDvsPortGroup(Qor::String8 k) override { hear(k); }
};

inline Writer chunkOf(Qor::String8::IteratorConst& it) {
    return [&it](Ptr<Qor::NboAttrLog::Out> const& o) { o << it; };
}

}  // namespace attrlogtests
