// One change replicated between two peers over the attribute log: a scalar
// and a 100-byte text end to end (mutator on side A to applied on side B,
// through the pump), and the two halves alone: encoding on A, decoding and
// applying on B.  Each iteration is one record; the counter gives the bytes
// one record takes on the wire.

#include <benchmark/benchmark.h>

#include <RuzizuVE/attrlog/VeredeCommonTypes.h>

#include <Qor/AttrLogDriver.h>

#include <string>
#include <vector>

namespace {

using namespace RuzizuVE;

struct Peers {
    Qor::testing::AttrLogSide a{Qor::String8("A")};
    Qor::testing::AttrLogSide b{Qor::String8("B")};
    Qor::testing::MemoryLink link{a, b};
    Qor::Ptr<WebServiceStatus> entity = Qor::newCounted<WebServiceStatus>(Qor::Name("ws"));
    Peers() {
        a.mount(entity);
        link.settle();
    }
    ~Peers() {
        a.demuxer()->reactorDelAll();
        b.demuxer()->reactorDelAll();
    }
    WebServiceStatus const& mirror() const {
        return *static_cast<WebServiceStatus const*>(b.created().front().ptr());
    }
};

void wireCounter(benchmark::State& state, std::uint64_t bytes, std::uint64_t records) {
    state.counters["wire_bytes_per_record"] =
        records ? static_cast<double>(bytes) / static_cast<double>(records) : 0.0;
    state.SetItemsProcessed(static_cast<std::int64_t>(records));
}

void EndToEndScalar(benchmark::State& state) {
    Peers p;
    std::uint64_t const bytes0 = p.a.out()->bytesWritten(), frames0 = p.a.out()->framesWritten();
    unsigned int n = 0;
    for (auto _ : state) {
        p.entity->numSuccessfulMsgIs(++n);
        p.link.transfer();
        p.b.pump();
    }
    if (p.mirror().numSuccessfulMsg() != n) state.SkipWithError("not applied");
    wireCounter(state, p.a.out()->bytesWritten() - bytes0, p.a.out()->framesWritten() - frames0);
}
BENCHMARK(EndToEndScalar);

void EndToEndText100(benchmark::State& state) {
    Peers p;
    Qor::String8 const texts[2] = {Qor::String8(std::string(100, 'x').c_str()),
                                   Qor::String8(std::string(100, 'y').c_str())};
    std::uint64_t const bytes0 = p.a.out()->bytesWritten(), frames0 = p.a.out()->framesWritten();
    unsigned int n = 0;
    for (auto _ : state) {
        p.entity->lastErrorCodeIs(texts[++n & 1]);
        p.link.transfer();
        p.b.pump();
    }
    if (!(p.mirror().lastErrorCode() == texts[n & 1])) state.SkipWithError("not applied");
    wireCounter(state, p.a.out()->bytesWritten() - bytes0, p.a.out()->framesWritten() - frames0);
}
BENCHMARK(EndToEndText100);

void EncodeScalar(benchmark::State& state) {
    Peers p;
    std::uint64_t const bytes0 = p.a.out()->bytesWritten(), frames0 = p.a.out()->framesWritten();
    unsigned int n = 0;
    for (auto _ : state) {
        p.entity->numSuccessfulMsgIs(++n);
        if ((n & 1023) == 0) p.a.out()->take();
    }
    wireCounter(state, p.a.out()->bytesWritten() - bytes0, p.a.out()->framesWritten() - frames0);
}
BENCHMARK(EncodeScalar);

void DecodeScalar(benchmark::State& state) {
    Peers p;
    // Two records of alternating values, as A writes them.
    std::vector<std::uint8_t> frames[2];
    for (unsigned int i = 0; i < 2; ++i) {
        p.entity->numSuccessfulMsgIs(100 + i);
        frames[i] = p.a.out()->take();
    }
    std::uint64_t bytes = 0, records = 0;
    unsigned int n = 0;
    for (auto _ : state) {
        auto const& f = frames[++n & 1];
        p.b.receive(f);
        p.b.pump();
        bytes += f.size();
        ++records;
    }
    if (p.mirror().numSuccessfulMsg() != 100 + (n & 1)) state.SkipWithError("not applied");
    wireCounter(state, bytes, records);
}
BENCHMARK(DecodeScalar);

}  // namespace

BENCHMARK_MAIN();
