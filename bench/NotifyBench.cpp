// The cost of one mutator call against its observers, beside a plain loop of
// virtual calls over the same observers; what a mutator allocates; and what an
// entry trace costs when tracing is off.

#include <benchmark/benchmark.h>

#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "ConsoleChoice.h"
#include "CountingNew.h"

namespace {

using RuzizuVE::WebServiceStatus;

// DoNotOptimize keeps the increment from being dropped, so the mutator and the plain loop pay for
// the same hook body.
class Counter : public WebServiceStatus::Notifiee {
public:
    void onNumSuccessfulMsg() override { benchmark::DoNotOptimize(++heard); }
    unsigned long heard = 0;
};

// One subject with the given number of registered observers, built before any timing or counting
// starts. The handles in list must outlive the raw pointers that BM_VirtualLoop takes from it.
struct Fixture {
    explicit Fixture(int observers) : status(Qor::newCounted<WebServiceStatus>(Qor::Name("ws"))) {
        for (int i = 0; i < observers; ++i) {
            auto o = Qor::newCounted<Counter>();
            o->isRegisteredNotifieeIs(true);
            o->notifierIs(status);
            list.push_back(o);
        }
    }
    // Observer handles go first, while status still holds the subject.
    ~Fixture() { list.clear(); }
    WebServiceStatus::Ptr status;
    std::vector<Qor::Ptr<Counter>> list;
};

void BM_Mutator(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    unsigned int v = 0;
    // Pre-increment makes each call pass a value different from the one before (1, 2, 3 and so
    // on), so the timing covers changes and not repeats of a stored value.
    for (auto _ : state) f.status->numSuccessfulMsgIs(++v);
}
BENCHMARK(BM_Mutator)->Arg(0)->Arg(1)->Arg(4)->Arg(16);

// What the pass amounts to without its snapshot, guard and count test.
void BM_VirtualLoop(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    // Plain pointers are collected before the clock runs, which leaves only the virtual calls in
    // the timed loop.
    std::vector<WebServiceStatus::NotifieeConst*> raw;
    for (auto const& o : f.list) raw.push_back(o.ptr());
    for (auto _ : state) {
        for (auto* o : raw) o->onNumSuccessfulMsg();
        // Makes the compiler treat memory as read and written here, so work can't be merged across
        // iterations.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_VirtualLoop)->Arg(0)->Arg(1)->Arg(4)->Arg(16);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(std::vector<Run> const& runs) override {
        // Keys are full names such as BM_Mutator/4, which Finalize rebuilds. A later run with the
        // same name replaces the earlier time.
        for (auto const& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        bool header = false;
        for (int n : {1, 4, 16}) {
            auto m = times_["BM_Mutator/" + std::to_string(n)];
            auto l = times_["BM_VirtualLoop/" + std::to_string(n)];
            // Indexing the map yields 0 for a benchmark that didn't run, for example one filtered
            // out; skipping it also avoids dividing by zero. Times of 30 and 10 would print a
            // ratio of 3.00.
            if (m <= 0 || l <= 0) continue;
            if (!header) std::printf("\nmutator / virtual loop, per call\n");
            header = true;
            std::printf("  %2d observers: %8.2f ns / %8.2f ns = %5.2f\n", n, m, l, m / l);
        }
    }

private:
    std::map<std::string, double> times_;
};

unsigned long allocationsOf(int observers, bool change) {
    Fixture f(observers);
    unsigned int v = 0;
    // Stores 1 before counting starts, so with change false all 1000 counted calls repeat the
    // stored value.
    f.status->numSuccessfulMsgIs(1);
    // The counter is read twice and subtracted, which leaves out what the fixture allocated.
    unsigned long before = benchsupport::allocations();
    for (int i = 0; i < 1000; ++i) f.status->numSuccessfulMsgIs(change ? ++v : 1);
    return benchsupport::allocations() - before;
}

// A traced operation with tracing off and no coverage stream.
void BM_IsOlderThanTraceOff(benchmark::State& state) {
    auto a = Qor::newCounted<RuzizuVE::Cluster>(Qor::Name("a"), RuzizuVE::clusterType);
    RuzizuVE::Cluster::PtrConst b = Qor::newCounted<RuzizuVE::Cluster>(Qor::Name("b"), RuzizuVE::clusterType);
    for (auto _ : state) benchmark::DoNotOptimize(a->isOlderThan(b));
}
BENCHMARK(BM_IsOlderThanTraceOff);

unsigned long traceOffAllocations() {
    auto a = Qor::newCounted<RuzizuVE::Cluster>(Qor::Name("a"), RuzizuVE::clusterType);
    RuzizuVE::Cluster::PtrConst b = Qor::newCounted<RuzizuVE::Cluster>(Qor::Name("b"), RuzizuVE::clusterType);
    // One call ahead of the count keeps first-use allocations out of the result.
    a->isOlderThan(b);
    unsigned long before = benchsupport::allocations();
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(a->isOlderThan(b));
    return benchsupport::allocations() - before;
}

}  // namespace

int main(int argc, char** argv) {
    // Read before Initialize, which removes the flags it recognises from argv.
    benchsupport::ConsoleChoice const choice = benchsupport::consoleChoice(argc, argv);
    // Kept out of the way of a machine-read format.
    std::FILE* out = choice.console ? stdout : stderr;
    std::fprintf(out, "allocations in 1000 mutator calls\n");
    std::fprintf(out, "  unchanged value, 4 observers: %lu\n", allocationsOf(4, false));
    for (int n : {0, 1, 4, 8, 16})
        std::fprintf(out, "  changed value, %2d observers: %lu\n", n, allocationsOf(n, true));
    std::fprintf(out, "allocations in 1000 traced calls with tracing off: %lu\n", traceOffAllocations());
    // Pushes the counts out before the benchmark library starts writing its own output.
    std::fflush(out);
    benchmark::Initialize(&argc, argv);
    // Another format goes to the library's own reporter, without the ratios.
    RatioReporter reporter(choice.options);
    // With a null reporter the library picks one from the requested format.
    benchmark::RunSpecifiedBenchmarks(choice.console ? &reporter : nullptr);
    benchmark::Shutdown();
    return 0;
}
