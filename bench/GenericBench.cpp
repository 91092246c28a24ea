// The generic interface beside the direct calls it stands for: a get and a set
// by identifier against the accessor and the mutator on the same entity, the
// lookup of an attribute's identifier by name, and a walk of a 10,000-member
// collection through the generic iterator against the map's own walk.  Each
// case reports the allocations it makes per iteration (all heap allocations,
// and the counted objects among them), so that the cost of boxing a value is
// seen apart from the rest.

#include <benchmark/benchmark.h>

#include <RuzizuVE/VeredeVsTypes.h>
#include <RuzizuVE/generic/VeredeVsTypes.h>

#include <Qor/GenericIf.h>
#include <Qor/GenericValue.h>
#include <Qor/Testing.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

// Heap allocations of every kind are counted here and by the framework;
// counted objects, by the framework alone.
#include "CountingNew.h"

namespace {

using namespace RuzizuVE;
using Op = Qor::GenericIf::AttributeOp;

constexpr Qor::AttributeId revisionId = 261;
constexpr Qor::AttributeId clusterId = 258;

Op opOf(Qor::AttributeId id, Op::OpId code) {
    Op op;
    op.id = id;
    op.op = code;
    return op;
}

// Reports allocations per iteration over the timed loop.
class Allocations {
public:
    Allocations()
        : heap_(benchsupport::allocations()), counted_(Qor::testing::sizedAllocations()) {}
    void report(benchmark::State& state) const {
        double const n = double(state.iterations());
        state.counters["heap_allocs"] = double(benchsupport::allocations() - heap_) / n;
        state.counters["counted_allocs"] = double(Qor::testing::sizedAllocations() - counted_) / n;
    }

private:
    unsigned long heap_;
    std::uint64_t counted_;
};

struct Subject {
    Qor::Ptr<Cluster> cluster = Qor::newCounted<Cluster>(Qor::Name("cl"), clusterType);
    Qor::Ptr<Qor::GenericIf> gi = Cluster::_fwkType()->genericIf_(cluster.ptr(), false);
};

void DirectGet(benchmark::State& state) {
    Subject s;
    s.cluster->revisionIs(7);
    Allocations a;
    for (auto _ : state) benchmark::DoNotOptimize(s.cluster->revision());
    a.report(state);
}
BENCHMARK(DirectGet);

// A get boxes the value it returns: the box that the previous get's result
// left behind, parked by this thread, once nobody holds it.
void GenericGet(benchmark::State& state) {
    Subject s;
    s.cluster->revisionIs(7);
    Op const op = opOf(revisionId, Op::opGet);
    Allocations a;
    for (auto _ : state) benchmark::DoNotOptimize(s.gi->attributeOp(op, nullptr, nullptr));
    a.report(state);
}
BENCHMARK(GenericGet);

void DirectSet(benchmark::State& state) {
    Subject s;
    unsigned int v = 0;
    Allocations a;
    for (auto _ : state) s.cluster->revisionIs(++v & 1u);
    a.report(state);
}
BENCHMARK(DirectSet);

// The values are boxed once, outside the loop: the set itself boxes nothing.
void GenericSet(benchmark::State& state) {
    Subject s;
    Qor::Ptr<Qor::GenericIf> const values[2] = {Qor::GenericValue<unsigned int>::GenericValueIs(0u, false),
                                                 Qor::GenericValue<unsigned int>::GenericValueIs(1u, false)};
    Op const op = opOf(revisionId, Op::opSet);
    unsigned int v = 0;
    Allocations a;
    for (auto _ : state) benchmark::DoNotOptimize(s.gi->attributeOp(op, nullptr, values[++v & 1u]));
    a.report(state);
}
BENCHMARK(GenericSet);

void NameToId(benchmark::State& state) {
    Subject s;
    Qor::String8 const name("datacenter");
    Allocations a;
    for (auto _ : state) benchmark::DoNotOptimize(s.gi->attributeId(name));
    a.report(state);
}
BENCHMARK(NameToId);

struct Filled {
    VS::Ptr vs = vSFactory(Qor::Name("vs"));
    Filled() {
        for (int i = 0; i < 10000; ++i) vs->newCluster(Qor::Name("c" + std::to_string(i)), clusterType);
    }
};

void DirectWalk(benchmark::State& state) {
    Filled f;
    Allocations a;
    for (auto _ : state) {
        unsigned int n = 0;
        for (auto it = f.vs->clusterIteratorConst(); it; ++it) n += it->revision();
        benchmark::DoNotOptimize(n);
    }
    a.report(state);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(DirectWalk)->Unit(benchmark::kMicrosecond);

// Each step boxes the member it stands on only when asked; this walk asks for
// nothing but the next step.
void GenericWalk(benchmark::State& state) {
    Filled f;
    Qor::Ptr<Qor::GenericIf> const gi = VS::_fwkType()->genericIf_(f.vs.ptr(), true);
    Allocations a;
    for (auto _ : state) {
        unsigned int n = 0;
        Qor::GenericIf::AttributeIteratorConst it = gi->attributeIteratorConst(clusterId);
        while (gi->attributeIterator_nonNull(it)) {
            ++n;
            gi->attributeIterator_iterInc(it);
        }
        benchmark::DoNotOptimize(n);
    }
    a.report(state);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(GenericWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
