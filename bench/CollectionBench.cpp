// What one member costs in a VS collection as the collection grows: filling it
// through find-or-create, and emptying it through delete-all.  Both should stay
// flat per member from a thousand members to a hundred thousand.
//
// Only the measured step is timed (manual time); building the names, making
// the VS and destroying it happen outside the clock.

#include <benchmark/benchmark.h>

#include <RuzizuVE/VeredeVsTypes.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using RuzizuVE::VS;
using Clock = std::chrono::steady_clock;

std::vector<Qor::Name> const& namesFor(std::size_t n) {
    static std::map<std::size_t, std::vector<Qor::Name>> cache;
    auto& names = cache[n];
    if (names.empty()) {
        names.reserve(n);
        char buf[32];
        for (std::size_t i = 0; i < n; ++i) {
            std::snprintf(buf, sizeof buf, "cluster-%zu", i);
            names.emplace_back(buf);
        }
    }
    return names;
}

void fill(VS& vs, std::vector<Qor::Name> const& names) {
    for (auto const& name : names) benchmark::DoNotOptimize(vs.clusterIs(name, RuzizuVE::clusterType));
}

void setPerMember(benchmark::State& state, double totalNs, std::size_t n) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
    state.counters["ns_per_member"] =
        benchmark::Counter(totalNs / (static_cast<double>(state.iterations()) * static_cast<double>(n)));
}

void BM_ClusterFill(benchmark::State& state) {
    auto const n = static_cast<std::size_t>(state.range(0));
    auto const& names = namesFor(n);
    double totalNs = 0;
    for (auto _ : state) {
        auto vs = Qor::newCounted<VS>(Qor::Name("vs"));
        auto const start = Clock::now();
        fill(*vs, names);
        std::chrono::duration<double> const took = Clock::now() - start;
        state.SetIterationTime(took.count());
        totalNs += took.count() * 1e9;
        if (vs->clusterCount() != n) state.SkipWithError("fill lost members");
    }
    setPerMember(state, totalNs, n);
}
BENCHMARK(BM_ClusterFill)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClusterDelAll(benchmark::State& state) {
    auto const n = static_cast<std::size_t>(state.range(0));
    auto const& names = namesFor(n);
    double totalNs = 0;
    for (auto _ : state) {
        auto vs = Qor::newCounted<VS>(Qor::Name("vs"));
        fill(*vs, names);
        auto const start = Clock::now();
        vs->clusterDelAll();
        std::chrono::duration<double> const took = Clock::now() - start;
        state.SetIterationTime(took.count());
        totalNs += took.count() * 1e9;
        if (vs->clusterCount() != 0) state.SkipWithError("delete-all left members");
    }
    setPerMember(state, totalNs, n);
}
BENCHMARK(BM_ClusterDelAll)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
