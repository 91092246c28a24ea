// This library beside its peers, in one program and one run: one change heard
// by 1 to 64 observers (the library's mutator, a hand-written floor, Qt 6,
// sigc++ 3, Boost.Signals2), and filling and emptying a collection of records
// (the VS cluster collection, std::unordered_map, absl::flat_hash_map).
// Every peer does the same work: compare, store, then tell each observer, whose
// hook bumps its own counter; every member freed on delete-all.  The peers
// are built in when CMake finds them (RUZIZUVE_PEER_*).
//
// All times are CPU time of this thread, medians and bests of five repetitions unless
// --benchmark_repetitions says otherwise; run it pinned to one core.  The
// collection steps are timed alone (fill and destruction of the container
// stay outside the clock), on the thread's CPU clock.

#include <benchmark/benchmark.h>

#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#if RUZIZUVE_PEER_QT
#include <QObject>
#endif
#if RUZIZUVE_PEER_SIGCXX
#include <sigc++/sigc++.h>
#endif
#if RUZIZUVE_PEER_BOOST
#include <boost/signals2.hpp>
#endif
#if RUZIZUVE_PEER_ABSL
#include <absl/container/flat_hash_map.h>
#endif

#include "CountingNew.h"

namespace {

// The one hook body of every observer.
inline void hookBody(unsigned long& heard) { benchmark::DoNotOptimize(++heard); }

// ---- One change -------------------------------------------------------------

// Each peer: a subject with `observers` observers, and change(v) storing v and
// telling them.
class QorPeer {
public:
    explicit QorPeer(int observers) : subject_(Qor::newCounted<RuzizuVE::WebServiceStatus>(Qor::Name("ws"))) {
        for (int i = 0; i < observers; ++i) {
            auto o = Qor::newCounted<Observer>();
            o->isRegisteredNotifieeIs(true);
            o->notifierIs(subject_);
            observers_.push_back(o);
        }
    }
    void change(unsigned int v) { subject_->numSuccessfulMsgIs(v); }

private:
    class Observer : public RuzizuVE::WebServiceStatus::Notifiee {
    public:
        void onNumSuccessfulMsg() override { hookBody(heard); }
        unsigned long heard = 0;
    };
    RuzizuVE::WebServiceStatus::Ptr subject_;
    std::vector<Qor::Ptr<Observer>> observers_;
};

}  // namespace

// The floor's observer interface is open, as the library's is: a class the
// compiler cannot see may implement it, so each call stays the virtual call
// the floor stands for.
namespace peerbench {
struct OpenObserver {
    virtual ~OpenObserver() = default;
    virtual void onValue() = 0;
};
}  // namespace peerbench

namespace {

// The same interface closed: every class that implements it is in this file,
// so the compiler calls the one it finds directly.  Beside the floor, it
// shows what the virtual call itself costs.
struct ClosedObserver {
    virtual ~ClosedObserver() = default;
    virtual void onValue() = 0;
};

// What the work needs at the least: compare, store, one virtual call per
// observer; no counts, no guard, no snapshot.
template <class Observer>
class FloorPeer {
public:
    explicit FloorPeer(int observers) {
        for (int i = 0; i < observers; ++i) owned_.push_back(std::make_unique<Counter>());
        for (auto& o : owned_) subject_.observers.push_back(o.get());
    }
    void change(unsigned int v) { subject_.valueIs(v); }

private:
    // Out of line, so that the call stays a call even where the compiler
    // knows the target.
    struct Counter : Observer {
        [[gnu::noinline]] void onValue() override { hookBody(heard); }
        unsigned long heard = 0;
    };
    struct Subject {
        [[gnu::noinline]] void valueIs(unsigned int v) {
            if (v == value) return;
            value = v;
            for (Observer* o : observers) o->onValue();
        }
        unsigned int value = 0;
        std::vector<Observer*> observers;
    };
    std::vector<std::unique_ptr<Observer>> owned_;
    Subject subject_;
};

#if RUZIZUVE_PEER_SIGCXX
class SigcPeer {
public:
    explicit SigcPeer(int observers) : counters_(static_cast<std::size_t>(observers)) {
        for (auto& c : counters_) subject_.changed.connect(sigc::mem_fun(c, &Counter::onValue));
    }
    void change(unsigned int v) { subject_.valueIs(v); }

private:
    struct Counter : sigc::trackable {
        void onValue() { hookBody(heard); }
        unsigned long heard = 0;
    };
    struct Subject {
        [[gnu::noinline]] void valueIs(unsigned int v) {
            if (v == value) return;
            value = v;
            changed.emit();
        }
        unsigned int value = 0;
        sigc::signal<void()> changed;
    };
    std::vector<Counter> counters_;
    Subject subject_;
};
#endif

#if RUZIZUVE_PEER_BOOST
class BoostPeer {
public:
    explicit BoostPeer(int observers) : counters_(static_cast<std::size_t>(observers)) {
        for (auto& c : counters_) subject_.changed.connect([&c] { c.onValue(); });
    }
    void change(unsigned int v) { subject_.valueIs(v); }

private:
    struct Counter {
        void onValue() { hookBody(heard); }
        unsigned long heard = 0;
    };
    struct Subject {
        [[gnu::noinline]] void valueIs(unsigned int v) {
            if (v == value) return;
            value = v;
            changed();
        }
        unsigned int value = 0;
        boost::signals2::signal<void()> changed;
    };
    std::vector<Counter> counters_;
    Subject subject_;
};
#endif

}  // namespace

#if RUZIZUVE_PEER_QT
// A property with its change signal, and observers on direct connections.
class QtSubject : public QObject {
    Q_OBJECT
    Q_PROPERTY(unsigned int value READ value WRITE setValue NOTIFY valueChanged)
public:
    unsigned int value() const { return value_; }
    void setValue(unsigned int v) {
        if (v == value_) return;
        value_ = v;
        Q_EMIT valueChanged();
    }
Q_SIGNALS:
    void valueChanged();

private:
    unsigned int value_ = 0;
};

class QtObserver : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void onValue() { hookBody(heard); }

public:
    unsigned long heard = 0;
};

namespace {
class QtPeer {
public:
    explicit QtPeer(int observers) {
        for (int i = 0; i < observers; ++i) {
            observers_.push_back(std::make_unique<QtObserver>());
            QObject::connect(&subject_, &QtSubject::valueChanged, observers_.back().get(),
                             &QtObserver::onValue, Qt::DirectConnection);
        }
    }
    void change(unsigned int v) { subject_.setValue(v); }

private:
    QtSubject subject_;
    std::vector<std::unique_ptr<QtObserver>> observers_;
};
}  // namespace
#endif

namespace {

template <class Peer>
void notifyBench(benchmark::State& state) {
    Peer peer(static_cast<int>(state.range(0)));
    unsigned int v = 0;
    for (auto _ : state) peer.change(++v);
}

template <class Peer>
unsigned long allocationsPerThousandChanges(int observers) {
    Peer peer(observers);
    unsigned int v = 0;
    peer.change(++v);
    unsigned long const before = benchsupport::allocations();
    for (int i = 0; i < 1000; ++i) peer.change(++v);
    return benchsupport::allocations() - before;
}

// ---- Collections ----------------------------------------------------------

// The peers' record: the fields of a cluster, its name among them.
struct Record {
    explicit Record(std::string n) : name(std::move(n)) {}
    std::string name;
    std::uint32_t type = 0;
    std::string displayName, desc;
    unsigned int revision = 0;
    std::string dvs, datacenter;
};

struct QorCollection {
    static char const* label() { return "VS cluster collection"; }
    using Key = Qor::Name;
    Qor::Ptr<RuzizuVE::VS> vs = Qor::newCounted<RuzizuVE::VS>(Qor::Name("vs"));
    void add(Key const& k) { benchmark::DoNotOptimize(vs->clusterIs(k, RuzizuVE::clusterType)); }
    void clear() { vs->clusterDelAll(); }
    std::size_t size() const { return vs->clusterCount(); }
};

struct StdCollection {
    static char const* label() { return "std::unordered_map<std::string, std::shared_ptr<R>>"; }
    using Key = std::string;
    std::unordered_map<std::string, std::shared_ptr<Record>> map;
    void add(Key const& k) {
        auto [it, fresh] = map.try_emplace(k);
        if (fresh) it->second = std::make_shared<Record>(k);
        benchmark::DoNotOptimize(it->second.get());
    }
    void clear() { map.clear(); }
    std::size_t size() const { return map.size(); }
};

#if RUZIZUVE_PEER_ABSL
struct AbslCollection {
    static char const* label() { return "absl::flat_hash_map<std::string, std::unique_ptr<R>>"; }
    using Key = std::string;
    absl::flat_hash_map<std::string, std::unique_ptr<Record>> map;
    void add(Key const& k) {
        auto [it, fresh] = map.try_emplace(k);
        if (fresh) it->second = std::make_unique<Record>(k);
        benchmark::DoNotOptimize(it->second.get());
    }
    void clear() { map.clear(); }
    std::size_t size() const { return map.size(); }
};
#endif

template <class Key>
std::vector<Key> const& keysFor(std::size_t n) {
    static std::map<std::size_t, std::vector<Key>> cache;
    auto& keys = cache[n];
    if (keys.empty()) {
        char buf[32];
        for (std::size_t i = 0; i < n; ++i) {
            std::snprintf(buf, sizeof buf, "cluster-%zu", i);
            keys.emplace_back(buf);
        }
    }
    return keys;
}

double threadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times fill (or, when !fill, delete-all after an untimed fill) on a fresh
// collection per iteration.
template <class C>
void collectionBench(benchmark::State& state, bool fill) {
    auto const n = static_cast<std::size_t>(state.range(0));
    auto const& keys = keysFor<typename C::Key>(n);
    double total = 0;
    for (auto _ : state) {
        auto c = std::make_unique<C>();
        if (!fill)
            for (auto const& k : keys) c->add(k);
        double const start = threadCpuSeconds();
        if (fill) {
            for (auto const& k : keys) c->add(k);
        } else {
            c->clear();
        }
        double const took = threadCpuSeconds() - start;
        state.SetIterationTime(took);
        total += took;
        if (c->size() != (fill ? n : 0)) state.SkipWithError("the step did not do its work");
    }
    state.counters["ns_per_member"] =
        total * 1e9 / (static_cast<double>(state.iterations()) * static_cast<double>(n));
}

// ---- Reporting ----------------------------------------------------------------

// The best of the repetitions beside their median: on a shared machine the
// best run is the steadier figure.
double best(std::vector<double> const& v) { return *std::min_element(v.begin(), v.end()); }

// Keeps each median and best, and prints the side-by-side tables of both at
// the end.
class PeerReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(std::vector<Run> const& runs) override {
        for (auto const& r : runs) {
            // A single run (no repetitions) stands for both.
            bool const single = r.run_type != Run::RT_Aggregate;
            if (!single && r.aggregate_name != "median" && r.aggregate_name != "best") continue;
            std::string const name = r.run_name.function_name + "/" + r.run_name.args;
            auto perMember = r.counters.find("ns_per_member");
            double const v = perMember != r.counters.end() ? perMember->second.value : r.GetAdjustedCPUTime();
            for (std::string const& stat : {std::string("median"), std::string("best")})
                if (single ? !values_[stat].count(name) : r.aggregate_name == stat) values_[stat][name] = v;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (char const* stat : {"median", "best"}) tables(stat);
    }

private:
    void tables(std::string const& stat) {
        stat_ = stat;
        std::vector<std::string> peers{"qor", "floor", "direct"};
        for (char const* p : {"qt", "sigc", "boost"})
            if (values_.at(stat_).count(std::string("notify/") + p + "/1")) peers.push_back(p);
        std::printf("\none change, ns (%s CPU time); ratio = this library / peer\n%-10s", stat_.c_str(), "observers");
        for (auto const& p : peers) std::printf(" %10s", p.c_str());
        for (std::size_t i = 1; i < peers.size(); ++i) std::printf("  qor/%-6s", peers[i].c_str());
        std::printf("\n");
        for (int n : {1, 4, 16, 64}) {
            auto const at = [&](std::string const& p) { return value("notify/" + p + "/" + std::to_string(n)); };
            std::printf("%-10d", n);
            for (auto const& p : peers) std::printf(" %10.2f", at(p));
            for (std::size_t i = 1; i < peers.size(); ++i) std::printf("  %10.2f", at("qor") / at(peers[i]));
            std::printf("\n");
        }
        collectionTable("delall");
        collectionTable("fill");
        double const small = value("delall/qor/1000"), large = value("delall/qor/100000");
        if (small > 0 && large > 0)
            std::printf("\ndelete-all per member (%s), this library, 100k / 1k: %.2f\n", stat_.c_str(), large / small);
    }

    double value(std::string const& name) const {
        auto const& values = values_.at(stat_);
        auto it = values.find(name);
        return it == values.end() ? 0.0 : it->second;
    }
    void collectionTable(std::string const& step) {
        std::vector<std::string> peers{"qor", "std"};
        if (values_.at(stat_).count(step + "/absl/1000")) peers.push_back("absl");
        std::printf("\n%s, ns per member (%s); ratio = this library / peer\n%-10s", step.c_str(), stat_.c_str(), "members");
        for (auto const& p : peers) std::printf(" %10s", p.c_str());
        for (std::size_t i = 1; i < peers.size(); ++i) std::printf("  qor/%-6s", peers[i].c_str());
        std::printf("\n");
        for (int n : {1000, 10000, 100000}) {
            auto const at = [&](std::string const& p) { return value(step + "/" + p + "/" + std::to_string(n)); };
            std::printf("%-10d", n);
            for (auto const& p : peers) std::printf(" %10.2f", at(p));
            for (std::size_t i = 1; i < peers.size(); ++i) std::printf("  %10.2f", at("qor") / at(peers[i]));
            std::printf("\n");
        }
    }
    std::map<std::string, std::map<std::string, double>> values_{{"median", {}}, {"best", {}}};
    std::string stat_;
};

template <class Peer>
void registerNotify(char const* label) {
    benchmark::RegisterBenchmark((std::string("notify/") + label).c_str(), &notifyBench<Peer>)
        ->Arg(1)->Arg(4)->Arg(16)->Arg(64)->ComputeStatistics("best", best);
}

template <class C>
void registerCollection(char const* label) {
    for (bool fill : {false, true}) {
        benchmark::RegisterBenchmark((std::string(fill ? "fill/" : "delall/") + label).c_str(),
                                     [fill](benchmark::State& s) { collectionBench<C>(s, fill); })
            ->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime()->ComputeStatistics("best", best);
    }
}

template <class Peer>
void printAllocations(char const* label) {
    std::printf("  %-6s", label);
    for (int n : {1, 4, 8, 9, 16, 64}) std::printf(" %8lu", allocationsPerThousandChanges<Peer>(n));
    std::printf("\n");
}

// Calls f.operator()<Peer>(label) for each change peer that was built in.
template <class F>
void forEachNotifyPeer(F const& f) {
    f.template operator()<QorPeer>("qor");
    f.template operator()<FloorPeer<peerbench::OpenObserver>>("floor");
    f.template operator()<FloorPeer<ClosedObserver>>("direct");
#if RUZIZUVE_PEER_QT
    f.template operator()<QtPeer>("qt");
#endif
#if RUZIZUVE_PEER_SIGCXX
    f.template operator()<SigcPeer>("sigc");
#endif
#if RUZIZUVE_PEER_BOOST
    f.template operator()<BoostPeer>("boost");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    std::printf("allocations in 1000 changes, by observers:\n  %-6s %8d %8d %8d %8d %8d %8d\n", "", 1, 4, 8, 9,
                16, 64);
    forEachNotifyPeer([]<class P>(char const* label) { printAllocations<P>(label); });
    forEachNotifyPeer([]<class P>(char const* label) { registerNotify<P>(label); });
    registerCollection<QorCollection>("qor");
    registerCollection<StdCollection>("std");
#if RUZIZUVE_PEER_ABSL
    registerCollection<AbslCollection>("absl");
#endif

    // Medians of five unless the command line asks otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    PeerReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

#if RUZIZUVE_PEER_QT
#include "PeerBench.moc"
#endif
