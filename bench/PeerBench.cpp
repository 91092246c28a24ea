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
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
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

#include "ConsoleChoice.h"
#include "CountingNew.h"

// The framework's heap, which its counted objects and containers allocate
// from; exported by it, declared in none of its public headers.
namespace Qor::detail {
void* allocate(std::size_t size);
void deallocate(void* p, std::size_t size) noexcept;
}  // namespace Qor::detail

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

// The peers' record: the fields of a cluster, its name among them; its texts
// from the peer's heap.
template <class Str>
struct BasicRecord {
    explicit BasicRecord(Str n) : name(std::move(n)) {}
    Str name;
    std::uint32_t type = 0;
    Str displayName, desc;
    unsigned int revision = 0;
    Str dvs, datacenter;
};

struct QorCollection {
    using Key = Qor::Name;
    Qor::Ptr<RuzizuVE::VS> vs = Qor::newCounted<RuzizuVE::VS>(Qor::Name("vs"));
    void add(Key const& k) { benchmark::DoNotOptimize(vs->clusterIs(k, RuzizuVE::clusterType)); }
    void clear() { vs->clusterDelAll(); }
    std::size_t size() const { return vs->clusterCount(); }
};

// The heap this library's counted objects, bucket arrays and texts come from
// (mimalloc with large pages where it is built with it).  The map peers run
// once on it, for a comparison of the containers alone, and once on the
// program's operator new (the C library's malloc), as a program that does not
// use mimalloc has them.
template <class T>
struct LibraryHeap {
    using value_type = T;
    LibraryHeap() noexcept = default;
    template <class U>
    LibraryHeap(LibraryHeap<U> const&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Qor::detail::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Qor::detail::deallocate(p, n * sizeof(T)); }
    friend bool operator==(LibraryHeap const&, LibraryHeap const&) noexcept { return true; }
};

template <class A, class T>
using Rebound = typename std::allocator_traits<A>::template rebind_alloc<T>;
template <class A>
using PeerString = std::basic_string<char, std::char_traits<char>, Rebound<A, char>>;

// On the program's heap, the map is std::unordered_map<std::string,
// std::shared_ptr<R>> itself.
template <class A>
struct StdCollection {
    using Key = PeerString<A>;
    using R = BasicRecord<Key>;
    struct ViewHash {
        std::size_t operator()(Key const& k) const noexcept { return std::hash<std::string_view>()(k); }
    };
    using Hash = std::conditional_t<std::is_same_v<Key, std::string>, std::hash<std::string>, ViewHash>;
    std::unordered_map<Key, std::shared_ptr<R>, Hash, std::equal_to<Key>,
                       Rebound<A, std::pair<Key const, std::shared_ptr<R>>>>
        map;
    void add(Key const& k) {
        auto [it, fresh] = map.try_emplace(k);
        if (fresh) it->second = std::allocate_shared<R>(Rebound<A, R>(), k);
        benchmark::DoNotOptimize(it->second.get());
    }
    void clear() { map.clear(); }
    std::size_t size() const { return map.size(); }
};

#if RUZIZUVE_PEER_ABSL
// Owned as std::unique_ptr<R> does, through the peer's heap.
template <class A>
struct HeapDelete {
    template <class T>
    void operator()(T* p) const noexcept {
        Rebound<A, T> a;
        std::allocator_traits<Rebound<A, T>>::destroy(a, p);
        a.deallocate(p, 1);
    }
};

template <class A>
struct AbslCollection {
    using Key = PeerString<A>;
    using R = BasicRecord<Key>;
    using Owner = std::conditional_t<std::is_same_v<A, std::allocator<char>>, std::unique_ptr<R>,
                                     std::unique_ptr<R, HeapDelete<A>>>;
    absl::flat_hash_map<Key, Owner, absl::container_internal::hash_default_hash<Key>,
                        absl::container_internal::hash_default_eq<Key>, Rebound<A, std::pair<Key const, Owner>>>
        map;
    static Owner make(Key const& k) {
        if constexpr (std::is_same_v<A, std::allocator<char>>) {
            return std::make_unique<R>(k);
        } else {
            Rebound<A, R> a;
            R* const p = a.allocate(1);
            try {
                std::allocator_traits<Rebound<A, R>>::construct(a, p, k);
            } catch (...) {
                a.deallocate(p, 1);
                throw;
            }
            return Owner(p);
        }
    }
    void add(Key const& k) {
        auto [it, fresh] = map.try_emplace(k);
        if (fresh) it->second = make(k);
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
#if RUZIZUVE_BENCH_LIBRARY_MIMALLOC
char const* const libraryHeap = "mimalloc";
#else
char const* const libraryHeap = "operator new";
#endif

// Members of the collection cases; a million shows what outgrows the caches.
constexpr std::array<int, 4> collectionSizes{1000, 10000, 100000, 1000000};

double best(std::vector<double> const& v) { return *std::min_element(v.begin(), v.end()); }

// Keeps each median and best, and prints the side-by-side tables of both at
// the end.
class PeerReporter : public benchmark::ConsoleReporter {
public:
    explicit PeerReporter(OutputOptions options) : ConsoleReporter(options) {}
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
        if (values_.at(stat_).count("notify/qor/1")) changeTable(peers);
        collectionTable("delall");
        collectionTable("fill");
        // How a member's cost grows with the collection's size.
        if (!values_.at(stat_).count("delall/qor/1000") && !values_.at(stat_).count("fill/qor/1000")) return;
        std::printf("\nper member (%s), this library, against 1k:", stat_.c_str());
        for (char const* step : {"delall", "fill"}) {
            double const small = value(std::string(step) + "/qor/1000");
            if (small <= 0) continue;
            std::printf("  %s", step);
            for (int n : collectionSizes)
                if (n > 1000 && value(std::string(step) + "/qor/" + std::to_string(n)) > 0)
                    std::printf(" %dk %.2f", n / 1000, value(std::string(step) + "/qor/" + std::to_string(n)) / small);
        }
        std::printf("\n");
    }

    void changeTable(std::vector<std::string> const& peers) {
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
    }

    double value(std::string const& name) const {
        auto const& values = values_.at(stat_);
        auto it = values.find(name);
        return it == values.end() ? 0.0 : it->second;
    }
    // The map peers on this library's heap, then on the program's.
    void collectionTable(std::string const& step) {
        if (!values_.at(stat_).count(step + "/qor/1000")) return;
        std::vector<std::string> peers{"qor"};
        for (char const* p : {"std", "absl", "std-libc", "absl-libc"})
            if (values_.at(stat_).count(step + "/" + p + "/1000")) peers.push_back(p);
        std::printf("\n%s, ns per member (%s); ratio = this library / peer; -libc: the peer on the C library's "
                    "malloc, else on this library's heap (%s)\n%-10s",
                    step.c_str(), stat_.c_str(), libraryHeap, "members");
        for (auto const& p : peers) std::printf(" %10s", p.c_str());
        for (std::size_t i = 1; i < peers.size(); ++i) std::printf(" %14s", ("qor/" + peers[i]).c_str());
        std::printf("\n");
        for (int n : collectionSizes) {
            auto const at = [&](std::string const& p) { return value(step + "/" + p + "/" + std::to_string(n)); };
            std::printf("%-10d", n);
            for (auto const& p : peers) std::printf(" %10.2f", at(p));
            for (std::size_t i = 1; i < peers.size(); ++i) std::printf(" %14.2f", at("qor") / at(peers[i]));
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
            ->RangeMultiplier(10)->Range(collectionSizes.front(), collectionSizes.back())->UseManualTime()->ComputeStatistics("best", best);
    }
}

template <class Peer>
void printAllocations(std::FILE* out, char const* label) {
    std::fprintf(out, "  %-6s", label);
    for (int n : {1, 4, 8, 9, 16, 64}) std::fprintf(out, " %8lu", allocationsPerThousandChanges<Peer>(n));
    std::fprintf(out, "\n");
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
    benchsupport::ConsoleChoice const choice = benchsupport::consoleChoice(argc, argv);
    // Kept out of the way of a machine-read format.
    std::FILE* const out = choice.console ? stdout : stderr;
    std::fprintf(out, "allocations in 1000 changes, by observers:\n  %-6s %8d %8d %8d %8d %8d %8d\n", "", 1, 4, 8,
                 9, 16, 64);
    forEachNotifyPeer([out]<class P>(char const* label) { printAllocations<P>(out, label); });
    std::fflush(out);
    forEachNotifyPeer([]<class P>(char const* label) { registerNotify<P>(label); });
    registerCollection<QorCollection>("qor");
    registerCollection<StdCollection<LibraryHeap<char>>>("std");
    registerCollection<StdCollection<std::allocator<char>>>("std-libc");
#if RUZIZUVE_PEER_ABSL
    registerCollection<AbslCollection<LibraryHeap<char>>>("absl");
    registerCollection<AbslCollection<std::allocator<char>>>("absl-libc");
#endif

    // Medians of five unless the command line asks otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // Another format goes to the library's own reporter, without the tables.
    PeerReporter reporter(choice.options);
    benchmark::RunSpecifiedBenchmarks(choice.console ? &reporter : nullptr);
    benchmark::Shutdown();
    return 0;
}

#if RUZIZUVE_PEER_QT
#include "PeerBench.moc"
#endif
