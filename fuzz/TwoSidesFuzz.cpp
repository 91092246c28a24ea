// Two sides, A and B, each with one entity of every type of its own, mounted
// through the side (each takes its identifiers from its own demuxer) and
// announced, so that each mirrors the other's.  The input is a script of
// steps (see step()): changes on either side's own entities, long texts,
// full-state flows and re-announcements, the link carrying A's bytes to B
// in pieces, and hostile frames spliced into what B receives: raw bytes,
// records and markers under the identifiers B serves, and announcements
// under identifiers chosen relative to the sides (B's own, A's, fresh ones),
// so that a script means the same in every run.
// The framework's exceptions are the expected answer to a bad frame.  After
// every step each side's own adapters must still be registered under their
// own identifiers on their own demuxer, pointing at their own entity: a
// peer's announcement that displaced one (an identifier collision) is a
// finding, as is a VS member's adapter displaced or off its eid, or left on
// the stream after its member (see checkVsMembers), and anything else that
// is not the framework's exception, a crash, a sanitizer report, a leak or
// an adapter left applying.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "FuzzSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Qor::EntityId;
using Qor::Ptr;
using Qor::testing::AttrLogSide;
using Sa = Qor::Entity::QorNboAttrLogSa;

[[noreturn]] void fail(char const* what) {
    std::fprintf(stderr, "two sides: %s\n", what);
    std::abort();
}

// The script's bytes; reads past its end give zeros.
struct Script {
    std::uint8_t const* data;
    std::size_t size;
    std::size_t at = 0;
    bool done() const { return at >= size; }
    std::uint8_t u8() { return at < size ? data[at++] : 0; }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | u8();
        return v;
    }
    Bytes bytes(std::size_t n) {
        std::size_t const take = at < size ? std::min(n, size - at) : 0;
        Bytes b(data + at, data + at + take);
        at += take;
        return b;
    }
};

// A side and the entities it owns, with the adapter and identifier each got
// when mounted.  Entities before the side, so that they outlive its adapters.
struct Owner {
    std::vector<Ptr<Qor::Entity>> entities = ruzizuvefuzz::oneOfEachType();
    ruzizuvefuzz::PinnedMembersOf pinned;
    AttrLogSide side;
    std::vector<Ptr<Qor::Entity>> mounted;
    std::vector<Ptr<Sa>> adapters;
    std::vector<EntityId> eids;

    Owner(char const* name, Qor::NboAttrLog::PeerRole role) : side(Qor::String8(name), role) {
        side.onErrorIs(AttrLogSide::OnError::rethrow);
        for (Ptr<Qor::Entity> const& e : entities) {
            if (!e->qorHasAttrLogInterface()) continue;
            Ptr<Sa> const sa = side.mount(e);
            if (!sa) continue;
            mounted.push_back(e);
            adapters.push_back(sa);
            eids.push_back(sa->entityId());
        }
        pinned.see(entities);
        for (Ptr<Qor::Entity> const& e : entities)
            if (auto const v = Qor::dynamicPtrCast<RuzizuVE::VS>(e)) vs = v;
    }
    ~Owner() {
        pinned.see(side.created());
        pinned.unpinAll();
        for (Ptr<Qor::Entity> const& e : entities) e->isNondestructingIs(false);
        for (Ptr<Qor::Entity> const& e : side.created()) e->isNondestructingIs(false);
    }
    Owner(Owner const&) = delete;
    Owner& operator=(Owner const&) = delete;

    Ptr<RuzizuVE::VS> vs;  // the side's own

    // The eids of the adapters of the own VS's members.
    std::vector<EntityId> memberEids() const {
        std::vector<EntityId> all;
        ruzizuvefuzz::forEachMember(*vs, [&](int, Qor::Entity& m) {
            if (Ptr<Sa> const sa = m.qorNboAttrLogSa(side.out())) all.push_back(sa->entityId());
        });
        return all;
    }

    // The side's own adapters are where it put them.
    void check() const {
        for (std::size_t i = 0; i < adapters.size(); ++i) {
            Ptr<Sa> const there = side.demuxer()->reactor(eids[i]);
            if (there.ptr() != adapters[i].ptr())
                fail("a side's own adapter was displaced from its identifier");
            if (adapters[i]->entityId() != eids[i]) fail("a side's own adapter changed identifier");
            if (adapters[i]->qorNotifierEntity() != mounted[i].ptr())
                fail("a side's own adapter serves another entity");
        }
        // Nor were those of its VS's members displaced.
        ruzizuvefuzz::forEachMember(*vs, [this](int, Qor::Entity& m) {
            Ptr<Sa> const sa = m.qorNboAttrLogSa(side.out());
            if (!sa) return;
            Ptr<Sa> const there = side.demuxer()->reactor(sa->entityId());
            if (there && there.ptr() != sa.ptr())
                fail("a side's own member adapter was displaced from its identifier");
        });
        ruzizuvefuzz::checkVsMembers(side, entities, fail, vs.ptr());
        for (auto const& sa : side.demuxer()->reactors())
            if (sa->flag(Qor::StreamAdapter::applyingBit)) fail("an adapter was left applying");
        if (side.in()->qorLimitDepth() != 0) fail("a size limit outlived its record");
    }
};


// One flow step of every adapter of the side.  A VS owes its collections
// for good, so the steps never run out: only the bytes tell when to stop.
void runFlows(AttrLogSide& side) {
    try {
        side.runFlows();
    } catch (Qor::Exception const&) {
    }
}

struct Harness {
    // The two ends of one connection, as a deployment's would be.
    Owner a{"A", Qor::NboAttrLog::PeerRole::first};
    Owner b{"B", Qor::NboAttrLog::PeerRole::second};
    Bytes toB;  // what A wrote and B has not received yet
    Bytes toA;

    Harness() { settle(); }

    void carryAll() {
        Bytes const ab = a.side.out()->take();
        toB.insert(toB.end(), ab.begin(), ab.end());
        Bytes const ba = b.side.out()->take();
        toA.insert(toA.end(), ba.begin(), ba.end());
    }
    // Delivers n bytes of A's to B (all of them for n 0) and all of B's to A.
    void deliver(std::size_t n) {
        carryAll();
        if (n == 0 || n > toB.size()) n = toB.size();
        b.side.receive(Bytes(toB.begin(), toB.begin() + std::ptrdiff_t(n)));
        toB.erase(toB.begin(), toB.begin() + std::ptrdiff_t(n));
        a.side.receive(toA);
        toA.clear();
        ruzizuvefuzz::pumpAll(b.side, fail);
        ruzizuvefuzz::pumpAll(a.side, fail);
    }
    // Flows and the link until no bytes move (or 64 rounds).
    void settle() {
        for (int i = 0; i < 64; ++i) {
            runFlows(a.side);
            runFlows(b.side);
            carryAll();
            if (toA.empty() && toB.empty()) break;
            deliver(0);
        }
    }
    // A hostile frame for B, among A's bytes.
    void splice(Bytes const& frame) {
        b.side.receive(frame);
        ruzizuvefuzz::pumpAll(b.side, fail);
    }

    // An identifier named by the script: B's own (under which only B may
    // announce), A's (which B mirrors), a fresh one, one of A's VS members
    // (which B mirrors) or of B's own, or eight bytes as given.
    EntityId eid(Script& s) {
        std::uint8_t const how = s.u8();
        std::size_t const i = s.u8();
        switch (how & 7) {
        case 0: return b.eids[i % b.eids.size()];
        case 1: return a.eids[i % a.eids.size()];
        case 2: return EntityId(static_cast<std::uint32_t>(2 * i + 3), 0x7ff00000u);
        case 4:
        case 5: {
            std::vector<EntityId> const m = (how & 7) == 4 ? a.memberEids() : b.memberEids();
            if (!m.empty()) return m[i % m.size()];
            return a.eids[i % a.eids.size()];
        }
        default: {
            std::uint32_t const low = s.u32();
            return EntityId(low, s.u32());
        }
        }
    }

    Owner& owner(std::uint8_t op) { return op & 0x10 ? b : a; }

    // One step of the script: the low nibble of its first byte chooses what
    // (modulo 10), bit 4 the side (A, B) of the steps that act on one, bit 5
    // a variant.
    void step(Script& s) {
        std::uint8_t const op = s.u8();
        switch ((op & 0x0f) % 10) {
        case 0: {  // a change of one stored attribute of an own entity
            Owner& o = owner(op);
            Ptr<Qor::Entity> const e = o.entities[s.u8() % o.entities.size()];
            unsigned int const row = s.u8();
            int const k = s.u8();
            ruzizuvefuzz::withType(*e, [&](auto& t) { ruzizuvefuzz::setRow(t, row, k); });
            break;
        }
        case 1: {  // a text of up to 64 KiB, several chunks
            Owner& o = owner(op);
            Ptr<Qor::Entity> const e = o.entities[s.u8() % o.entities.size()];
            unsigned int const row = s.u8();
            std::size_t const n = std::size_t(s.u8()) << 8;
            std::string t(n, 'x');
            for (std::size_t i = 0; i < n; ++i) t[i] = char('a' + (i * 7 + n) % 26);
            Qor::String8 const text(t.c_str());
            ruzizuvefuzz::withType(*e, [&](auto& x) { ruzizuvefuzz::setRow(x, row, 0, &text); });
            break;
        }
        case 2:  // A's bytes to B, n of them
            deliver(s.u8());
            break;
        case 3:  // flows and the link until quiet
            settle();
            break;
        case 4: {  // a full-state flow, or a re-announcement, of an own entity
            Owner& o = owner(op);
            Ptr<Sa> const sa = o.adapters[s.u8() % o.adapters.size()];
            if (op & 0x20) sa->doSerializeOrphan();
            else sa->doThis();
            break;
        }
        case 5: {  // raw bytes for B
            splice(s.bytes(s.u8()));
            break;
        }
        case 6: {  // an announcement to B of a type, a name, under an eid
            EntityId const id = eid(s);
            std::size_t const type = s.u8();
            Bytes const name = s.bytes(s.u8() % 16);
            splice(announcement(type, std::string(name.begin(), name.end()), id));
            break;
        }
        case 7: {  // a record to B under an eid; the variant's value ends in another
            EntityId const id = eid(s);
            std::uint8_t const a8 = s.u8();
            Qor::AttributeId const aid =
                a8 < 0xf0 ? ruzizuvefuzz::hostileAids[a8 % std::size(ruzizuvefuzz::hostileAids)]
                          : static_cast<Qor::AttributeId>(static_cast<std::int32_t>(s.u32()));
            std::uint8_t const form = s.u8();
            Bytes const value = s.bytes(s.u8());
            // As a member add ends: the identifier that its member's adapter
            // is to take, named relative to the sides like the record's own.
            bool const withEid = op & 0x20;
            EntityId const last = withEid ? eid(s) : EntityId();
            std::uint8_t const var = form & 1;
            std::uint32_t const fixed =
                var ? 0
                    : (form & 2 ? s.u32()
                                : static_cast<std::uint32_t>(value.size() + (withEid ? 8 : 0)));
            splice(Qor::testing::recordFrame(
                Qor::NboAttrLog::MsgHeader(id, aid, var, fixed, withEid ? 151 : 0),
                [&](Ptr<Qor::NboAttrLog::Out> const& out) {
                    out->qorPutBytes(value.data(), value.size());
                    if (withEid) out << last;
                }));
            break;
        }
        case 8: {  // a transaction marker to B under an eid
            EntityId const id = eid(s);
            std::uint8_t const a8 = s.u8();
            Qor::AttributeId const aid =
                ruzizuvefuzz::hostileAids[a8 % std::size(ruzizuvefuzz::hostileAids)];
            std::uint8_t const type = s.u8() % 4;
            splice(Qor::testing::markerFrame(id, aid, type, s.u8()));
            break;
        }
        case 9: {  // a member of the own VS added, removed, re-typed or changed
            Owner& o = owner(op);
            std::uint8_t const what = s.u8();
            Qor::Name const name(("m" + std::to_string(s.u8() % 4)).c_str());
            auto const type = static_cast<RuzizuVE::VsDataType>(s.u8() % 8);
            unsigned int const row = s.u8();
            unsigned int const n = ruzizuvefuzz::vsCollections;
            ruzizuvefuzz::memberStep(*o.vs, what % n, name, type, what / n, row, s.u8());
            break;
        }
        }
    }

    // A creation announcement of the type-th entity type of the list.
    static Bytes announcement(std::size_t type, std::string const& name, EntityId id) {
        std::vector<Ptr<Qor::Entity>> const all = ruzizuvefuzz::oneOfEachType();
        Ptr<Qor::Entity> const e = all[type % all.size()];
        return Qor::testing::recordFrame(
            Qor::NboAttrLog::MsgHeader(EntityId(1, 0), 136, 1, 0),
            [&](Ptr<Qor::NboAttrLog::Out> const& out) {
                out->currentPayloadSectionIs(1);
                out << Qor::TypeId(Qor::Name("RuzizuVE::" +
                                             Qor::String8(e->fwkType()->shortName())));
                out->currentPayloadSectionIs(3);
                out << Qor::String8(name.c_str());
                ruzizuvefuzz::withType(*e, [&out](auto& t) {
                    if constexpr (requires { t.type(); }) out << static_cast<int>(t.type());
                });
                out->currentPayloadSectionIs(4);
                out << id;
            });
    }

    void check() {
        a.pinned.see(a.side.created());
        b.pinned.see(b.side.created());
        a.check();
        b.check();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    Harness h;
    h.check();
    Script s{data, size};
    for (unsigned int n = 0; !s.done() && n < 256; ++n) {
        // A change that a side's own adapter refuses raises from the mutator.
        try {
            h.step(s);
        } catch (Qor::Exception const&) {
        }
        h.check();
    }
    h.settle();
    h.check();
    return 0;
}
