// One change replicated between two peers over the attribute log: a scalar
// and a 100-byte text end to end (mutator on side A to applied on side B,
// through the pump), and the two halves alone: encoding on A, decoding and
// applying on B.  Each iteration is one record; the counter gives the bytes
// one record takes on the wire.
//
// Flows: a 100 KB text change delivered through the flush (its first chunk
// at once, the rest by the flow), and a keyed set's resync (begin marker,
// every member, end marker) at 1,000 to 100,000 members, applied on the peer
// and its outbound half alone.  Built with protobuf, the same data as a protobuf message,
// serialised and parsed, and the ratios printed at the end.

#include <benchmark/benchmark.h>

#include <RuzizuVE/attrlog/VeredeCommonTypes.h>
#include <RuzizuVE/attrlog/VeredeVsTypes.h>

#include <Qor/AttrLogDriver.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#if RUZIZUVE_BENCH_PROTOBUF
#include "AttrLogBench.pb.h"
#endif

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

// A 100 KB text, changed each iteration: the first chunk at once, the rest
// by the flows.  Delivered: the iteration ends when B has applied it.  Not
// delivered: the outbound half alone, the stream emptied between flows as a
// link would.
void flushText100K(benchmark::State& state, bool deliver) {
    Peers p;
    Qor::String8 const texts[2] = {Qor::String8(std::string(100 * 1024, 'x').c_str()),
                                   Qor::String8(std::string(100 * 1024, 'y').c_str())};
    auto carry = [&] {
        if (!deliver) {
            p.a.out()->take();
            return;
        }
        p.link.transfer();
        p.b.pump();
    };
    std::uint64_t const bytes0 = p.a.out()->bytesWritten();
    unsigned int n = 0;
    for (auto _ : state) {
        p.entity->lastErrorCodeIs(texts[++n & 1]);
        do carry();
        while (p.a.runFlows() != 0);
        carry();
    }
    if (deliver && !(p.mirror().lastErrorCode() == texts[n & 1])) state.SkipWithError("not applied");
    state.counters["wire_bytes_per_change"] = benchmark::Counter(
        static_cast<double>(p.a.out()->bytesWritten() - bytes0), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
void FlushText100K(benchmark::State& state) { flushText100K(state, true); }
void FlushText100KOut(benchmark::State& state) { flushText100K(state, false); }
BENCHMARK(FlushText100K)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlushText100KOut)->Unit(benchmark::kMicrosecond);

std::string memberKey(std::int64_t i) { return "dvs-portgroup-" + std::to_string(i); }

// The outbound half of a resync of a set of range(0) members: an output
// state that owes the set alone, drained by the flow lifecycle, the stream
// emptied between flows as a link would.
void KeyedSetResyncOut(benchmark::State& state) {
    std::int64_t const members = state.range(0);
    Qor::testing::AttrLogSide side(Qor::String8("A"));
    auto const scope = Qor::newCounted<NetworkScope>(Qor::Name("scope"), networkScopeType);
    for (std::int64_t i = 0; i < members; ++i)
        scope->clusterIs(Qor::String8(memberKey(i).c_str()), (i & 1) != 0);
    auto const sa = side.mount(scope, false);
    side.out()->take();
    std::uint64_t const bytes0 = side.out()->bytesWritten();
    for (auto _ : state) {
        side.demuxer()->createFlowOut(Qor::Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(),
                                      false, 387);
        while (sa->qorRunFlow()) side.out()->take();
        side.out()->take();
    }
    if (sa->flowOut()) state.SkipWithError("pass not complete");
    std::uint64_t const total = static_cast<std::uint64_t>(members) * state.iterations();
    state.counters["wire_bytes_per_member"] = benchmark::Counter(
        static_cast<double>(side.out()->bytesWritten() - bytes0) / static_cast<double>(total));
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
    side.demuxer()->reactorDelAll();
}
BENCHMARK(KeyedSetResyncOut)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The whole resync of a set of range(0) members, applied on the peer: A's
// full-state flow of the set (begin marker, every member, end marker) is
// carried to B between flows, and B's pump applies each member and sweeps
// at the end marker.  B holds the set from the first pass on, so every pass
// after it re-sends members the peer has, which is what a reconnect does.
void KeyedSetResync(benchmark::State& state) {
    std::int64_t const members = state.range(0);
    Qor::testing::AttrLogSide a(Qor::String8("A")), b(Qor::String8("B"));
    Qor::testing::MemoryLink link(a, b);
    auto const scope = Qor::newCounted<NetworkScope>(Qor::Name("scope"), networkScopeType);
    for (std::int64_t i = 0; i < members; ++i)
        scope->clusterIs(Qor::String8(memberKey(i).c_str()), (i & 1) != 0);
    auto const sa = a.mount(scope);
    link.settle();
    if (b.created().size() != 1) {
        state.SkipWithError("no mirror");
        return;
    }
    auto const& mirror = *static_cast<NetworkScope const*>(b.created().front().ptr());
    std::uint64_t const bytes0 = a.out()->bytesWritten();
    for (auto _ : state) {
        a.demuxer()->createFlowOut(Qor::Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(),
                                   false, 387);
        do {
            link.transfer();
            b.pump();
        } while (sa->qorRunFlow());
        link.transfer();
        b.pump();
    }
    if (sa->flowOut()) state.SkipWithError("pass not complete");
    if (mirror.clusterCount() != static_cast<std::uint32_t>(members) || b.stats().errors != 0)
        state.SkipWithError("not applied");
    std::uint64_t const total = static_cast<std::uint64_t>(members) * state.iterations();
    state.counters["wire_bytes_per_member"] = benchmark::Counter(
        static_cast<double>(a.out()->bytesWritten() - bytes0) / static_cast<double>(total));
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
    a.demuxer()->reactorDelAll();
    b.demuxer()->reactorDelAll();
}
BENCHMARK(KeyedSetResync)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

#if RUZIZUVE_BENCH_PROTOBUF
// The same members as one protobuf message: serialised, then parsed back.
void ProtobufKeyedSet(benchmark::State& state) {
    std::int64_t const members = state.range(0);
    ruzizuve::bench::KeyedSet set;
    for (std::int64_t i = 0; i < members; ++i) {
        auto* m = set.add_member();
        m->set_key(memberKey(i));
        m->set_value((i & 1) != 0);
    }
    std::string wire;
    ruzizuve::bench::KeyedSet parsed;
    for (auto _ : state) {
        wire.clear();
        set.SerializeToString(&wire);
        parsed.ParseFromString(wire);
        benchmark::DoNotOptimize(parsed.member_size());
    }
    if (parsed.member_size() != members) state.SkipWithError("not parsed");
    state.counters["wire_bytes_per_member"] =
        benchmark::Counter(static_cast<double>(wire.size()) / static_cast<double>(members));
    state.SetItemsProcessed(members * static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(ProtobufKeyedSet)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void ProtobufText100K(benchmark::State& state) {
    std::string const texts[2] = {std::string(100 * 1024, 'x'), std::string(100 * 1024, 'y')};
    ruzizuve::bench::Text msg, parsed;
    std::string wire;
    unsigned int n = 0;
    for (auto _ : state) {
        msg.set_value(texts[++n & 1]);
        wire.clear();
        msg.SerializeToString(&wire);
        parsed.ParseFromString(wire);
        benchmark::DoNotOptimize(parsed.value().size());
    }
    if (parsed.value() != texts[n & 1]) state.SkipWithError("not parsed");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(ProtobufText100K)->Unit(benchmark::kMicrosecond);
#endif

// Prints ns per item of each run, and, with protobuf, the ratio of each
// attribute-log run to its protobuf counterpart.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(std::vector<Run> const& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // One figure per run: the median when repeated.
        for (Run const& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            auto const it = r.counters.find("items_per_second");
            if (it == r.counters.end() || it->second.value <= 0) continue;
            nsPerItem_[r.run_name.str()] = 1e9 / it->second.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nns per item (change or member):\n");
        for (auto const& [name, ns] : nsPerItem_) std::printf("  %-32s %12.1f\n", name.c_str(), ns);
        auto ratio = [this](std::string const& ours, std::string const& theirs) {
            auto const a = nsPerItem_.find(ours), b = nsPerItem_.find(theirs);
            if (a == nsPerItem_.end() || b == nsPerItem_.end()) return;
            std::printf("  %s / %s = %.2f\n", ours.c_str(), theirs.c_str(), a->second / b->second);
        };
        std::printf("ratios (attribute log / protobuf serialise+parse):\n");
        ratio("FlushText100K", "ProtobufText100K");
        for (char const* run : {"KeyedSetResync/", "KeyedSetResyncOut/"})
            for (char const* n : {"1000", "10000", "100000"})
                ratio(std::string(run) + n, std::string("ProtobufKeyedSet/") + n);
    }

private:
    std::map<std::string, double> nsPerItem_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
