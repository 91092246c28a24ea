// Writes the seed corpus of the fuzz targets: the bytes that one side sends in
// a few scenarios for every type with a stream adapter, each checked by
// pumping it into a receiving side set up as the side-pump target sets up its
// own; and the scripts of the two-sides target.  Usage: attrlog_corpus_writer
// DIR; files go to DIR/attrlog_side_pump, DIR/attrlog_in_readers and
// DIR/attrlog_two_sides.  fuzz/make-corpus runs it.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Qor::Ptr;
using Qor::testing::AttrLogSide;
namespace fs = std::filesystem;

using ruzizuvefuzz::sample;
using ruzizuvefuzz::textOr;

// Sets every stored attribute of T's family (texts only, or all) through its
// mutator, from every module's tables.
#define RUZIZUVE_FUZZ_SET_ROW(Owner, id, Type, name, mutator, hook, default_, virtual_)          \
    if constexpr (std::is_base_of_v<RuzizuVE::Owner, T>) {                                       \
        if (!textsOnly || std::is_same_v<Type, Qor::String8>)                                    \
            e.mutator(textsOnly ? textOr<Type>(longText) : sample<Type>(k));                     \
        ++k;                                                                                     \
    }
#define RUZIZUVE_FUZZ_SET_ROWS_OF(T)                                                             \
    RUZIZUVE_TABLE_##T(RUZIZUVE_FUZZ_SET_ROW, RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, \
                       RUZIZUVE_IGNORE)
template <class T>
void setAll(T& e, bool textsOnly) {
    [[maybe_unused]] int k = 1;
    [[maybe_unused]] Qor::String8 const longText("a text of some chunks, 37 bytes long");
    RUZIZUVE_FUZZ_TYPES(RUZIZUVE_FUZZ_SET_ROWS_OF, RUZIZUVE_FUZZ_NO_ROWS)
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
    void write(std::string const& name, Bytes bytes, std::uint8_t options, bool forReaders) {
        if (bytes.empty()) return;
        {
            ruzizuvefuzz::Receiver b;
            b.side.receive(bytes);
            b.side.pump();
        }
        Bytes pumped = bytes;
        if (options != 0) pumped.push_back(options);
        std::ofstream(dir / "attrlog_side_pump" / name, std::ios::binary)
            .write(reinterpret_cast<char const*>(pumped.data()), std::streamsize(pumped.size()));
        ++files;
        if (!forReaders) return;
        // A script that walks a record's header, then tries each value reader.
        static constexpr std::uint8_t walk[] = {
            15 | 7 << 5, 4, 0, 8, 5, 0, 4, 4, 0, 9,  // append all; length, kind, header, token
            13, 6, 7, 4, 2, 11, 12, 10, 8, 9};       // the value's readers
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
        w.files += writeTwoSidesSeeds(w.dir);
        std::printf("%u seed files in %s\n", w.files, argv[1]);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "corpus writer: %s\n", e.what());
        return 1;
    }
    return 0;
}
