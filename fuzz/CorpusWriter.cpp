// Writes the seed corpus of the fuzz targets: the bytes that one side sends in
// a few scenarios for every type with a stream adapter, each checked by
// pumping it into a receiving side set up as the side-pump target sets up its
// own; and the scripts of the two-sides target.  Usage: attrlog_corpus_writer
// DIR; files go to DIR/attrlog_side_pump, DIR/attrlog_in_readers and
// DIR/attrlog_two_sides.  fuzz/make-corpus runs it.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Qor::AttributeId;
using Qor::EntityId;
using Qor::Ptr;
using Qor::testing::AttrLogSide;
namespace fs = std::filesystem;

using ruzizuvefuzz::sample;
using ruzizuvefuzz::textOr;
using ruzizuvefuzz::vsMemberType;

// The VS's collections, from first to end.
constexpr AttributeId firstCollection = ruzizuvefuzz::vsFirstCollection;
constexpr AttributeId endCollection = firstCollection + AttributeId(ruzizuvefuzz::vsCollections);

// Sets every stored attribute of T's family (texts only, or all) through its
// mutator, from every module's tables.
#define RUZIZUVE_FUZZ_SET_ROW(Owner, id, Type, name, mutator, hook, default_, virtual_)          \
    if constexpr (std::is_base_of_v<RuzizuVE::Owner, T>) {                                       \
        if (!textsOnly || std::is_same_v<Type, Qor::String8>)                                    \
            e.mutator(textsOnly ? textOr<Type>(longText) : sample<Type>(k));                     \
        ++k;                                                                                     \
    }
#define RUZIZUVE_FUZZ_SET_ROWS_OF(T)                                                             \
    SCHEMA_TABLE_##T(RUZIZUVE_FUZZ_SET_ROW, SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE,         \
                     SCHEMA_IGNORE)
template <class T>
void setAll(T& e, bool textsOnly) {
    [[maybe_unused]] int k = 1;
    [[maybe_unused]] Qor::String8 const longText("a text of some chunks, 37 bytes long");
    RUZIZUVE_FUZZ_TYPES(RUZIZUVE_FUZZ_SET_ROWS_OF, RUZIZUVE_FUZZ_NO_ROWS)
}

// The name of the n-th collection's first member: the committed seeds carry
// those of the first five; a collection added later takes its own name.
std::string firstMemberName(std::size_t n, char const* collection) {
    constexpr char const* seeded[] = {"c1", "r1", "s1", "v1", "x1"};
    return n < std::size(seeded) ? seeded[n] : std::string(collection) + "1";
}

struct Writer {
    fs::path dir;
    unsigned int files = 0;
    // Entities before the side, so that they outlive its adapters.
    std::vector<Ptr<Qor::Entity>> entities = ruzizuvefuzz::oneOfEachType();
    AttrLogSide a{Qor::String8("A")};
    std::vector<Ptr<Qor::Entity::QorNboAttrLogSa>> adapters = ruzizuvefuzz::mountAll(a, entities);

    void flowAll() {
        for (unsigned int i = 0; i < 1024 && a.runFlows() != 0; ++i) {
        }
    }

    // Checks the bytes on a fresh receiving side and writes them as a seed of
    // the side pump, followed by the byte `options` unless it is 0 (a frame
    // left incomplete, which the target reads as its options: see
    // SidePumpFuzz.cpp); with forReaders also as a seed of the readers.  A
    // scenario that has nothing to change in a type (no texts, no stored
    // attributes) writes none.
    // hostile: frames that the receiver may refuse, each of which must still
    // be whole.
    void write(std::string const& name, Bytes bytes, std::uint8_t options, bool forReaders,
               bool hostile = false) {
        if (bytes.empty()) return;
        {
            ruzizuvefuzz::Receiver b;
            b.side.receive(bytes);
            if (hostile) {
                b.side.onErrorIs(AttrLogSide::OnError::keepGoing);
                b.side.pump();
                if (b.side.in()->bufferedBytes() != 0)
                    throw std::runtime_error(name + " leaves a frame unread");
            } else {
                b.side.pump();
            }
        }
        Bytes pumped = bytes;
        if (options != 0) pumped.push_back(options);
        std::ofstream(dir / "attrlog_side_pump" / name, std::ios::binary)
            .write(reinterpret_cast<char const*>(pumped.data()), std::streamsize(pumped.size()));
        ++files;
        if (!forReaders) return;
        // A script that walks a record's header, then tries each value reader.
        static constexpr std::uint8_t walk[] = {
            15 | 7 << 5, 25, 26, 9,                 // append all; length, head and header, token
            13, 6, 7, 4, 2, 11, 12, 10, 8, 9, 25};  // the value's readers
        Bytes seed;
        seed.push_back(sizeof walk);
        seed.insert(seed.end(), std::begin(walk), std::end(walk));
        seed.insert(seed.end(), bytes.begin(), bytes.end());
        std::ofstream(dir / "attrlog_in_readers" / name, std::ios::binary)
            .write(reinterpret_cast<char const*>(seed.data()), std::streamsize(seed.size()));
        ++files;
    }

    template <class T>
    void scenarios(T& e, Ptr<Qor::Entity::QorNboAttrLogSa> const& sa, std::string const& type) {
        a.out()->take();
        // The announcement, with the full state that follows it.
        sa->doSerializeOrphan();
        flowAll();
        Bytes const announced = a.out()->take();
        if (announced.empty()) throw std::runtime_error(type + " announced nothing");
        write(type + "-announce", announced, 0, false);
        // Every stored attribute changed, one record each; the records are
        // also handed in.
        setAll(e, false);
        flowAll();
        write(type + "-changes", a.out()->take(), 0x40, true);
        // Texts in chunks of 5: the first at once, the flow the rest .
        a.out()->chunkSizeIs(5);
        setAll(e, true);
        flowAll();
        a.out()->chunkSizeIs(Qor::Connection::Out::defaultChunkSize);
        write(type + "-chunked-text", a.out()->take(), 0, true);
        // Sync mode records, then transaction markers of each type.
        Bytes control;
        for (unsigned int mode : {2u, 3u, 1u}) {
            Bytes const f = Qor::testing::recordFrame(
                Qor::NboAttrLog::MsgHeader(sa->entityId(), 135, 0, 4),
                [mode](Ptr<Qor::NboAttrLog::Out> const& out) { out << mode; });
            control.insert(control.end(), f.begin(), f.end());
        }
        sa->sendTransactionMarker(387, Qor::StreamAdapter::attrTransactionBegin, 2);
        sa->sendTransactionMarker(387, Qor::StreamAdapter::attrTransactionEnd, 2);
        sa->sendTransactionMarker(259, Qor::StreamAdapter::attrTransactionAbort, 0);
        Bytes const markers = a.out()->take();
        control.insert(control.end(), markers.begin(), markers.end());
        // To read-only, weak adapters.
        write(type + "-sync-and-markers", control, 0x30, false);
    }

    // What A's VS sends for members of every collection: their additions
    // with every stored attribute and keyed-set members, then removals and
    // re-types, then a full resync (begin, members, end of each collection).
    void vsMembers(RuzizuVE::VS& vs, Ptr<Qor::Entity::QorNboAttrLogSa> const& sa) {
        a.out()->take();
        std::vector<Ptr<Qor::Entity>> firsts;
#define RUZIZUVE_FUZZ_ADD_FIRST(Owner, id, Member, name, hook, immediateHook, newX, xIs, ...)    \
    firsts.push_back(vs.xIs(Qor::Name(firstMemberName(firsts.size(), #name)), vsMemberType(id)));
        SCHEMA_TABLE_VS(SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, RUZIZUVE_FUZZ_ADD_FIRST,
                        SCHEMA_IGNORE)
#undef RUZIZUVE_FUZZ_ADD_FIRST
        vs.clusterIs(Qor::Name("c2"), RuzizuVE::unknownVsDataType);
        flowAll();
        for (Ptr<Qor::Entity> const& m : firsts)
            ruzizuvefuzz::withType(*m, [](auto& t) { setAll(t, false); });
        firsts.clear();
        vs.networkScope(Qor::Name("s1"))->clusterIs(Qor::String8("k1"), true);
        vs.networkScope(Qor::Name("s1"))->clusterIs(Qor::String8("k2"), false);
        vs.vxlanSegment(Qor::Name("x1"))->dvsPortGroupIs(Qor::String8("p1"), true);
        flowAll();
        write("VS-members", a.out()->take(), 0, false);
        vs.clusterDel(Qor::Name("c2"));
        vs.vniRangeDel(Qor::Name("v1"));
        vs.networkScopeDel(Qor::Name("s1"));
        vs.networkScopeIs(Qor::Name("s1"), RuzizuVE::clusterType);
        vs.vxlanSegment(Qor::Name("x1"))->dvsPortGroupDel(Qor::String8("p1"));
        flowAll();
        write("VS-member-removals", a.out()->take(), 0x40, false);
        sa->doThis();
        flowAll();
        write("VS-full-state", a.out()->take(), 0, false);
    }

    // Frames for the receiver's VS that a well-behaved peer never sends:
    // members under identifiers that are not free and of types outside
    // VsDataType, batched records with their offsets everywhere, and
    // collection markers out of order.
    void vsHostile(EntityId vsEid, EntityId otherEid) {
        using Qor::NboAttrLog::MsgHeader;
        using Out = Ptr<Qor::NboAttrLog::Out>;
        auto add = [vsEid](AttributeId id, char const* name, std::uint32_t type, EntityId eid) {
            return Qor::testing::recordFrame(MsgHeader(vsEid, id, 1, 0, 151, 0),
                                             [=](Out const& out) {
                                                 out << Qor::String8(name);
                                                 out->qorPutU32(type);
                                                 out << eid;
                                             });
        };
        auto del = [vsEid](AttributeId id, char const* name) {
            return Qor::testing::recordFrame(MsgHeader(vsEid, -id, 1, 0),
                                             [=](Out const& out) { out << Qor::String8(name); });
        };
        auto fresh = [](std::uint32_t k) { return EntityId(0x101 + 2 * k, 0x7ff00000u); };
        auto append = [](Bytes& to, Bytes const& f) { to.insert(to.end(), f.begin(), f.end()); };

        Bytes eids;
        EntityId const bad[] = {vsEid, EntityId(0, 0), EntityId(1, 0), otherEid};
        for (AttributeId id = firstCollection; id < endCollection; ++id) {
            std::uint32_t const own = vsMemberType(id);
            for (EntityId const& e : bad) append(eids, add(id, "bad", own, e));
            append(eids, add(id, "good", own, fresh(std::uint32_t(id))));
            // The same member again under a taken identifier, then gone.
            append(eids, add(id, "good", own, otherEid));
            append(eids, del(id, "good"));
            append(eids, del(id, "bad"));
            append(eids, del(id, "absent"));
        }
        write("VS-bad-eids", eids, 0x40, false, true);

        Bytes types;
        std::uint32_t const odd[] = {9, 0xffffffffu, 0, 7};
        std::uint32_t k = 0;
        for (AttributeId id = firstCollection; id < endCollection; ++id)
            for (std::uint32_t t : odd) {
                std::string const name = "t" + std::to_string(t);
                append(types, add(id, name.c_str(), t, fresh(k++)));
            }
        // A member of an unknown type named again, with its collection's own.
        append(types, add(firstCollection, "t9", vsMemberType(firstCollection), fresh(k++)));
        write("VS-bad-types", types, 0, false, true);

        // Batched records: u16 H, u16 E, then 32-bit integers up to byte H,
        // among which the first collection identifier names the record.
        struct Batch {
            AttributeId aid;
            std::uint16_t h, e;
            std::vector<std::int32_t> ints;
            // What follows at byte H: the word dropped behind a positive
            // identifier, the name, and a member add's type and eid.
            bool dropped, member;
        };
        // Byte H of a well-formed body is 4 + 4 * ints; for a member add the
        // dropped word (4), the name (whole text of "bn": 12 + 2) and the type
        // (4) come next, so that the eid stands at H + 22, or at H + 26 behind
        // a padding word.
        Batch const batches[] = {
            {144, 12, 0, {7, 259}, true, true},         // well formed
            {144, 12, 38, {7, 259}, true, true},        // the eid behind padding
            {144, 12, 34, {7, 259}, true, true},        // E where reading stands
            {144, 8, 0, {262}, true, true},             // the identifier first
            {144, 0, 0, {260}, true, true},             // H before the integers
            {144, 2, 0, {260}, true, true},             // H inside the header
            {144, 0xffff, 0, {258, 1, 2}, true, true},  // H past the body
            {144, 12, 0xfff0, {7, 261}, true, true},    // E past the body
            {144, 12, 2, {7, 261}, true, true},         // E behind what was read
            {144, 12, 20, {7, 261}, true, true},        // E inside the name
            {144, 10, 0, {7, 258}, true, true},         // H not a multiple of 4
            {144, 14, 0, {7, 7, 258}, true, true},      // H not a multiple of 4, past the id
            {144, 16, 0, {1, 2, 3}, true, false},       // no identifier before H
            {-144, 8, 0, {-260}, false, false},         // a batched removal
            {-144, 12, 0, {5, -262}, false, false},
            {-144, 8, 0, {7}, false, false},            // no identifier
            {144, 8, 0, {-258}, false, false},          // a removal under 144
            {-144, 8, 0, {259}, true, true},            // an addition under -144
        };
        Bytes batched;
        for (std::size_t i = 0; i < sizeof batches / sizeof batches[0]; ++i) {
            Batch const& b = batches[i];
            EntityId const eid = fresh(100 + std::uint32_t(i));
            append(batched, Qor::testing::recordFrame(
                                MsgHeader(vsEid, b.aid, 1, 0, 151, 0), [&](Out const& out) {
                                    out->qorPutU16(b.h);
                                    out->qorPutU16(b.e);
                                    for (std::int32_t v : b.ints) out->qorPutU32(std::uint32_t(v));
                                    if (b.dropped) out->qorPutU32(0);
                                    out << Qor::String8("bn");
                                    if (!b.member) return;
                                    out->qorPutU32(3);
                                    if (b.e == 38) out->qorPutU32(0xdeadbeefu);
                                    out << eid;
                                }));
        }
        write("VS-batched", batched, 0x40, false, true);

        // Collection markers out of order around members: an end without a
        // begin, begins nested, an abort inside, an end twice, a begin left
        // open; markers of one collection among another's members.
        Bytes markers;
        for (AttributeId id = firstCollection; id < endCollection; ++id)
            append(markers, add(id, "m1", vsMemberType(id), fresh(200 + std::uint32_t(id))));
        auto marker = [&](AttributeId id, std::uint8_t type) {
            append(markers, Qor::testing::markerFrame(vsEid, id, type, 0));
        };
        enum : std::uint8_t { begin = 0, abort = 1, end = 2 };
        marker(258, end);
        marker(259, begin);
        marker(259, begin);
        append(markers, add(259, "m1", vsMemberType(259), fresh(259 + 200)));
        marker(259, end);
        marker(259, end);
        marker(260, begin);
        marker(260, abort);
        marker(260, end);
        marker(261, begin);
        append(markers, add(262, "m2", vsMemberType(262), fresh(300)));
        marker(262, end);
        marker(261, abort);
        marker(262, begin);
        append(markers, del(262, "m2"));
        marker(258, begin);
        write("VS-markers-out-of-order", markers, 0, false, true);
    }
};

// The scripts of the two-sides target (see TwoSidesFuzz.cpp for the steps):
// changes on both sides, long texts carried in small pieces, full-state
// flows and re-announcements, and frames for B under the identifiers it
// mirrors or fresh ones.  None names B's own identifiers: that is the
// collision the target looks for.
unsigned int writeTwoSidesSeeds(fs::path const& dir) {
    enum : std::uint8_t { change, text, deliver, settle, flow, raw, announce, record, marker };
    constexpr std::uint8_t sideB = 0x10, variant = 0x20;
    constexpr std::uint8_t mirrored = 1, fresh = 2;  // identifiers: A's, or new ones
    std::size_t const types = ruzizuvefuzz::oneOfEachType().size();
    std::vector<std::pair<std::string, Bytes>> seeds;
    Bytes s;
    for (std::uint8_t i = 0; i < types; ++i)
        for (std::uint8_t row = 0; row < 12; ++row) {
            s.insert(s.end(), {change, i, row, std::uint8_t(row + 1)});
            s.insert(s.end(), {std::uint8_t(change | sideB), i, row, std::uint8_t(row + 2)});
        }
    s.push_back(settle);
    seeds.emplace_back("changes-both-ways", s);
    s.clear();
    for (std::uint8_t i = 0; i < types; ++i) {
        s.insert(s.end(), {text, i, std::uint8_t(i % 4), 160});
        for (int k = 0; k < 6; ++k) s.insert(s.end(), {deliver, 7});
        s.insert(s.end(), {std::uint8_t(text | sideB), i, 1, 1, settle});
    }
    seeds.emplace_back("texts-in-pieces", s);
    s.clear();
    for (std::uint8_t i = 0; i < types; ++i)
        s.insert(s.end(), {flow, i, std::uint8_t(flow | variant | sideB), i, deliver, 0});
    s.push_back(settle);
    seeds.emplace_back("full-state-and-reannouncement", s);
    s.clear();
    for (std::uint8_t i = 0; i < types; ++i)
        for (std::uint8_t a = 0; a < 27; ++a) {
            s.insert(s.end(), {record, mirrored, i, a, 0, 4, 0, 0, 0, std::uint8_t(a)});
            s.insert(s.end(), {marker, mirrored, i, a, std::uint8_t(a % 3), 2});
        }
    s.push_back(settle);
    seeds.emplace_back("records-and-markers-to-mirrors", s);
    s.clear();
    for (std::uint8_t i = 0; i < types; ++i) {
        s.insert(s.end(), {announce, fresh, i, i, 3, 'n', 'e', 'w'});
        s.insert(s.end(), {announce, mirrored, i, i, 0});
    }
    s.insert(s.end(), {raw, 5, 0, 0, 0, 1, 0, settle});
    seeds.emplace_back("announcements", s);
    s.clear();
    // Members of both VSes: added in every collection, their attributes
    // changed, removed and re-typed (to the type after their own), and the
    // link settled between.  A member step names the c-th collection and
    // what to do in one byte, c + vsCollections * what.
    constexpr std::uint8_t member = 9;
    constexpr std::uint8_t collections = ruzizuvefuzz::vsCollections;
    enum : std::uint8_t { add = 0, remove = 1, retype = 2, set = 3 };
    auto const step = [](std::uint8_t c, std::uint8_t what) {
        return std::uint8_t(c + collections * what);
    };
    auto const ownType = [](std::uint8_t c) {
        return std::uint8_t(vsMemberType(firstCollection + c));
    };
    for (std::uint8_t side : {std::uint8_t(0), sideB})
        for (std::uint8_t c = 0; c < collections; ++c)
            for (std::uint8_t n = 0; n < 3; ++n)
                s.insert(s.end(), {std::uint8_t(member | side), step(c, add), n, ownType(c), 0, 0});
    s.push_back(settle);
    for (std::uint8_t side : {std::uint8_t(0), sideB})
        for (std::uint8_t c = 0; c < collections; ++c)
            for (std::uint8_t row = 0; row < 8; ++row)
                s.insert(s.end(), {std::uint8_t(member | side), step(c, set), std::uint8_t(row % 3),
                                   0, row, std::uint8_t(row + 3)});
    s.insert(s.end(), {deliver, 40, deliver, 0});
    for (std::uint8_t c = 0; c < collections; ++c) {
        s.insert(s.end(), {member, step(c, remove), 0, 0, 0, 0});
        s.insert(s.end(), {member, step(c, retype), 1, std::uint8_t((ownType(c) + 1) % 8), 0, 0});
    }
    s.insert(s.end(), {flow, std::uint8_t(types - 1), settle});
    seeds.emplace_back("vs-members-both-ways", s);

    // Behind the same members: hostile records to B's mirrors of A's
    // members, member adds to B's mirror of A's VS that carry identifiers
    // already held on B (B's own, A's that B mirrors, B's own members'),
    // and collection markers to that mirror out of order.
    std::size_t vs = 0;
    {
        std::vector<Ptr<Qor::Entity>> const all = ruzizuvefuzz::oneOfEachType();
        for (std::size_t i = 0, n = 0; i < all.size(); ++i) {
            if (!all[i]->qorHasAttrLogInterface()) continue;
            if (Qor::dynamicPtrCast<RuzizuVE::VS>(all[i])) vs = n;
            ++n;
        }
    }
    constexpr std::uint8_t toAMember = 4, toBMember = 5, toB = 0;
    constexpr std::uint8_t withEid = variant;
    // A member add's value up to its eid: the name, the type.
    auto memberValue = [](char const* name, std::uint32_t type) {
        return Qor::testing::decodeFrames(
                   Qor::testing::recordFrame(Qor::NboAttrLog::MsgHeader(EntityId(3, 0), 258, 1, 0),
                                             [&](Ptr<Qor::NboAttrLog::Out> const& out) {
                                                 out << Qor::String8(name);
                                                 out->qorPutU32(type);
                                             }))
            .at(0)
            .value;
    };
    using ruzizuvefuzz::hostileAidIndex;
    for (std::uint8_t k = 0; k < 6; ++k)
        for (AttributeId id : {6, 386, 387, 390, -387, -390}) {
            std::uint8_t const a = hostileAidIndex(id);
            s.insert(s.end(), {record, toAMember, k, a, 0, 1, 1});
            s.insert(s.end(), {record, toAMember, k, a, 1, 0});
        }
    for (AttributeId id = firstCollection; id < endCollection; ++id) {
        std::uint8_t const a = hostileAidIndex(id);
        Bytes const v = memberValue("m1", vsMemberType(id));
        for (std::uint8_t how : {toB, mirrored, toBMember})
            for (std::uint8_t k = 0; k < 2; ++k) {
                s.insert(s.end(), {std::uint8_t(record | withEid), mirrored, std::uint8_t(vs), a, 1,
                                   std::uint8_t(v.size())});
                s.insert(s.end(), v.begin(), v.end());
                s.insert(s.end(), {how, k});
            }
        s.insert(s.end(), {marker, mirrored, std::uint8_t(vs), a, 2, 0});   // an end first
        s.insert(s.end(), {marker, mirrored, std::uint8_t(vs), a, 0, 0});   // begins nested
        s.insert(s.end(), {marker, mirrored, std::uint8_t(vs), a, 0, 0});
        s.insert(s.end(), {marker, mirrored, std::uint8_t(vs), a, 1, 0});   // an abort
        s.insert(s.end(), {deliver, 0});
        s.insert(s.end(), {marker, mirrored, std::uint8_t(vs), a, 2, 0});
    }
    // A batched member add of multicastAddrRange, under each batched and
    // removal identifier: H 12, E 0, the integers 7 and 259, the dropped
    // word, then the add's name, type and a fresh eid.
    for (AttributeId id : {144, -144, -firstCollection, -(endCollection - 1)}) {
        std::uint8_t const a = hostileAidIndex(id);
        Bytes const v = memberValue("m2", 3);
        Bytes const head = {0, 12, 0, 0, 0, 0, 0, 7, 0, 0, 1, 3, 0, 0, 0, 0};
        Bytes const eid = {0, 0, 1, 1, 0x7f, 0xf0, 0, 0};
        s.insert(s.end(), {record, mirrored, std::uint8_t(vs), a, 1,
                           std::uint8_t(head.size() + v.size() + eid.size())});
        s.insert(s.end(), head.begin(), head.end());
        s.insert(s.end(), v.begin(), v.end());
        s.insert(s.end(), eid.begin(), eid.end());
    }
    s.push_back(settle);
    seeds.emplace_back("vs-hostile-to-mirrors", s);

    fs::create_directories(dir / "attrlog_two_sides");
    for (auto const& [name, bytes] : seeds)
        std::ofstream(dir / "attrlog_two_sides" / name, std::ios::binary)
            .write(reinterpret_cast<char const*>(bytes.data()), std::streamsize(bytes.size()));
    return static_cast<unsigned int>(seeds.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    try {
        Writer w;
        w.dir = argv[1];
        fs::create_directories(w.dir / "attrlog_side_pump");
        fs::create_directories(w.dir / "attrlog_in_readers");
        std::size_t n = 0;
#define RUZIZUVE_FUZZ_SCENARIOS(T)                                                               \
    if (w.entities[i]->qorHasAttrLogInterface()) {                                               \
        w.scenarios(static_cast<RuzizuVE::T&>(*w.entities[i]), w.adapters.at(n++), #T);          \
    }                                                                                            \
    ++i;
        std::size_t i = 0;
        RUZIZUVE_FUZZ_TYPES(RUZIZUVE_FUZZ_SCENARIOS, RUZIZUVE_FUZZ_NO_ROWS)
        // The VS last, with the eid it has on every receiver, and another
        // adapter's for the collisions.
        for (std::size_t k = 0, n = 0; k < w.entities.size(); ++k) {
            if (!w.entities[k]->qorHasAttrLogInterface()) continue;
            if (auto const vs = Qor::dynamicPtrCast<RuzizuVE::VS>(w.entities[k])) {
                w.vsMembers(*vs, w.adapters.at(n));
                w.vsHostile(w.adapters.at(n)->entityId(), w.adapters.at(0)->entityId());
            }
            ++n;
        }
        w.files += writeTwoSidesSeeds(w.dir);
        std::printf("%u seed files in %s\n", w.files, argv[1]);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "corpus writer: %s\n", e.what());
        return 1;
    }
    return 0;
}
