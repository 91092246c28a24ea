// What one member costs in a VS collection as the collection grows: filling it
// through find-or-create, and emptying it through delete-all.  Both should stay
// flat per member from a thousand members to a hundred thousand.
//
// Only the measured step is timed (manual time); building the names, making
// the VS and destroying it happen outside the clock (but see Cold below).  Each case runs five
// times unless --benchmark_repetitions says otherwise, and reports the median
// and the best run: on a shared machine the best run is the steadier figure
// for comparing sizes.  The library's flags all apply; for a quick look,
// --benchmark_min_time=0.05 --benchmark_repetitions=1.
//
// Members are visited in hash order, not in the order they were allocated, so
// once a collection outgrows the caches every member is a cache miss unless
// the walk asks for it ahead.  The Cold variants evict the caches before the
// step, so that every size starts from memory.  Evicting takes far longer than
// the step, so a Cold case's time is that of its whole iteration, preparing and
// evicting included, and --benchmark_min_time bounds its run as it does any
// other; its ns_per_member and step_ms counters are the step alone.

#include <benchmark/benchmark.h>

#include <RuzizuVE/VeredeVsTypes.h>

#include <algorithm>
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

// Larger than the last-level cache: writing it evicts everything else.
void evictCaches() {
    static std::vector<char> buffer(std::size_t{128} << 20);
    for (std::size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(i);
    benchmark::ClobberMemory();
}

void setPerMember(benchmark::State& state, bool cold, double totalNs, std::size_t n) {
    auto const iterations = static_cast<double>(state.iterations());
    // A rate over the time column, which for a Cold case is not the step's.
    if (!cold) state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
    state.counters["ns_per_member"] = benchmark::Counter(totalNs / (iterations * static_cast<double>(n)));
    state.counters["step_ms"] = benchmark::Counter(totalNs / iterations / 1e6);
}

// Times `step` on a fresh VS, after `prepare` and, for the cold variants, an
// eviction of the caches; `check` says whether the step did its work, and
// `failure` what went wrong when it did not.
template <class Prepare, class Step, class Check>
void timedBench(benchmark::State& state, bool cold, Prepare prepare, Step step, Check check,
                char const* failure) {
    auto const n = static_cast<std::size_t>(state.range(0));
    auto const& names = namesFor(n);
    double totalNs = 0;
    for (auto _ : state) {
        auto vs = Qor::newCounted<VS>(Qor::Name("vs"));
        prepare(*vs, names);
        if (cold) evictCaches();
        auto const start = Clock::now();
        step(*vs, names);
        std::chrono::duration<double> const took = Clock::now() - start;
        if (!cold) state.SetIterationTime(took.count());
        totalNs += took.count() * 1e9;
        if (!check(*vs, n)) state.SkipWithError(failure);
    }
    setPerMember(state, cold, totalNs, n);
}

void fillBench(benchmark::State& state, bool cold) {
    timedBench(
        state, cold, [](VS&, auto const&) {}, [](VS& vs, auto const& names) { fill(vs, names); },
        [](VS& vs, std::size_t n) { return vs.clusterCount() == n; }, "fill lost members");
}

void delAllBench(benchmark::State& state, bool cold) {
    timedBench(
        state, cold, [](VS& vs, auto const& names) { fill(vs, names); },
        [](VS& vs, auto const&) { vs.clusterDelAll(); }, [](VS& vs, std::size_t) { return vs.clusterCount() == 0; },
        "delete-all left members");
}

void BM_ClusterFill(benchmark::State& state) { fillBench(state, false); }
void BM_ClusterDelAll(benchmark::State& state) { delAllBench(state, false); }
void BM_ClusterFillCold(benchmark::State& state) { fillBench(state, true); }
void BM_ClusterDelAllCold(benchmark::State& state) { delAllBench(state, true); }
double best(std::vector<double> const& v) { return *std::min_element(v.begin(), v.end()); }

#define RUZIZUVE_SIZES                                                                          \
    RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->ComputeStatistics("best", best)
BENCHMARK(BM_ClusterFill)->RUZIZUVE_SIZES->UseManualTime();
BENCHMARK(BM_ClusterDelAll)->RUZIZUVE_SIZES->UseManualTime();
BENCHMARK(BM_ClusterFillCold)->RUZIZUVE_SIZES->UseRealTime();
BENCHMARK(BM_ClusterDelAllCold)->RUZIZUVE_SIZES->UseRealTime();

}  // namespace

// The defaults come before the command line's arguments, which win.
int main(int argc, char** argv) {
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
