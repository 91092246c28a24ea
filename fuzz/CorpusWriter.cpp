// Writes the seed corpus of the fuzz targets: the bytes that one side sends in
// a few scenarios for every type with a stream adapter, each checked by
// pumping it into a receiving side set up as the side-pump target sets up its
// own.  Usage: attrlog_corpus_writer DIR; files go to DIR/attrlog_side_pump
// and DIR/attrlog_in_readers.  fuzz/make-corpus runs it.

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

// A value of each attribute kind, different for each k and from the defaults.
template <class V>
V sample(int k) {
    if constexpr (std::is_same_v<V, double>) return 1.25 + k;
    else if constexpr (std::is_same_v<V, unsigned int>) return 7u + static_cast<unsigned int>(k);
    else if constexpr (std::is_same_v<V, bool>) return k % 2 == 0;
    else if constexpr (std::is_same_v<V, Qor::String8>)
        return Qor::String8(("text-" + std::to_string(k)).c_str());
    else if constexpr (std::is_same_v<V, Ovrix::IpAddr>)
        return Ovrix::IpAddr::fromOctets(239, 1, 2, static_cast<std::uint8_t>(k));
    else if constexpr (std::is_same_v<V, Vxlan::VniOrNone>)
        return Vxlan::VniOrNone(5000u + static_cast<std::uint32_t>(k));
    else if constexpr (std::is_enum_v<V>) return static_cast<V>(1);
    else static_assert(!sizeof(V), "no sample for this attribute kind");
}

// The text t for a text attribute; the rows of other kinds never use it.
template <class V>
V textOr(Qor::String8 const& t) {
    if constexpr (std::is_same_v<V, Qor::String8>) return t;
    else return V();
}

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
#define RUZIZUVE_FUZZ_NO_ROWS(E, typeFunction)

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
        std::printf("%u seed files in %s\n", w.files, argv[1]);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "corpus writer: %s\n", e.what());
        return 1;
    }
    return 0;
}
