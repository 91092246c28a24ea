// One change replicated between two peers over the attribute log: a scalar
// and a 100-byte text end to end (mutator on side A to applied on side B,
// through the pump), and the two halves alone: encoding on A, decoding and
// applying on B.  Each iteration is one record; the counter gives the bytes
// one record takes on the wire.
//
// Flows: a 100 KB text change delivered through the flush (its first chunk
// at once, the rest by the flow), a long text's inbound half alone, and a
// keyed set's resync (begin marker, every member, end marker) at 1,000 to
// 100,000 members, applied on the peer, and its outbound and inbound halves
// alone.  Built with protobuf, the keyed set both ways: doing the resync's
// work (from A's set through the link's copies to B's mutator and sweep), and
// serialised and parsed alone; the ratios printed at the end.
//
// A VS resync: 1,000 to 100,000 members over the five collections, every
// member with its scalars, from A's full-state flow to B's sweeps, with B
// starting equal to A or empty; beside it protobuf carrying the same content
// through the same copies and applying it through the model on B.

#include <benchmark/benchmark.h>

#include <RuzizuVE/attrlog/VeredeCommonTypes.h>
#include <RuzizuVE/attrlog/VeredeVsTypes.h>

#include <Qor/AttrLogDriver.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <tuple>
#include <vector>

#include "ConsoleChoice.h"

#if RUZIZUVE_BENCH_PROTOBUF
#include "AttrLogBench.pb.h"
#endif
#if RUZIZUVE_BENCH_MIMALLOC
#include <mimalloc.h>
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

// The inbound half of a long text: range(0) bytes, changed each iteration, its
// chunks as A's flows write them (captured once), received and applied on B.
// What B's chunk reader reserves for a text it holds shows here.
void DecodeLongText(benchmark::State& state) {
    auto const size = static_cast<std::size_t>(state.range(0));
    Peers p;
    Qor::String8 const texts[2] = {Qor::String8(std::string(size, 'x').c_str()),
                                   Qor::String8(std::string(size, 'y').c_str())};
    std::vector<std::vector<std::uint8_t>> frames[2];
    for (int i = 0; i < 2; ++i) {
        p.entity->lastErrorCodeIs(texts[i]);
        do frames[i].push_back(p.a.out()->take());
        while (p.a.runFlows() != 0);
        frames[i].push_back(p.a.out()->take());
    }
    std::uint64_t bytes = 0;
    unsigned int n = 0;
    for (auto _ : state) {
        for (auto const& f : frames[++n & 1]) {
            p.b.receive(f);
            p.b.pump();
            bytes += f.size();
        }
        p.b.out()->take();
    }
    if (!(p.mirror().lastErrorCode() == texts[n & 1])) state.SkipWithError("not applied");
    state.counters["chunks"] = benchmark::Counter(static_cast<double>(frames[0].size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(DecodeLongText)->Arg(100 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMicrosecond);

std::string memberKey(std::int64_t i) { return "dvs-portgroup-" + std::to_string(i); }

// The outbound half of a resync of a set of range(0) members: an output
// state that owes the set alone, drained by the flow lifecycle, the stream
// emptied between flows as a link would.  Out of line, so that a profiler
// can be told to count it alone.
[[gnu::noinline]] void keyedSetResyncOutPass(Qor::testing::AttrLogSide& side, Qor::StreamAdapter& sa) {
    side.demuxer()->createFlowOut(Qor::Ptr<Qor::StreamAdapter>(&sa), Qor::ConnectDesc(), false, 387);
    while (sa.qorRunFlow()) side.out()->take();
    side.out()->take();
}
void KeyedSetResyncOut(benchmark::State& state) {
    std::int64_t const members = state.range(0);
    Qor::testing::AttrLogSide side(Qor::String8("A"));
    auto const scope = Qor::newCounted<NetworkScope>(Qor::Name("scope"), networkScopeType);
    for (std::int64_t i = 0; i < members; ++i)
        scope->clusterIs(Qor::String8(memberKey(i).c_str()), (i & 1) != 0);
    auto const sa = side.mount(scope, false);
    // Once outside the time (and the profiler's count): the stream's buffer
    // then has the room a pass takes, as it has on a stream in use.
    side.demuxer()->createFlowOut(Qor::Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(), false, 387);
    while (sa->qorRunFlow()) side.out()->take();
    side.out()->take();
    std::uint64_t const bytes0 = side.out()->bytesWritten();
    for (auto _ : state) keyedSetResyncOutPass(side, *sa);
    if (sa->flowOut()) state.SkipWithError("pass not complete");
    std::uint64_t const total = static_cast<std::uint64_t>(members) * state.iterations();
    state.counters["wire_bytes_per_member"] = benchmark::Counter(
        static_cast<double>(side.out()->bytesWritten() - bytes0) / static_cast<double>(total));
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
    side.demuxer()->reactorDelAll();
}
BENCHMARK(KeyedSetResyncOut)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A's set of `members` keys mounted and mirrored by B: where the whole resync
// and its inbound half start.
struct MirroredKeyedSet {
    Qor::testing::AttrLogSide a{Qor::String8("A")}, b{Qor::String8("B")};
    Qor::testing::MemoryLink link{a, b};
    Qor::Ptr<NetworkScope> scope = Qor::newCounted<NetworkScope>(Qor::Name("scope"), networkScopeType);
    decltype(a.mount(scope)) sa;
    NetworkScope const* mirror = nullptr;  // null when B made none

    explicit MirroredKeyedSet(std::int64_t members) {
        for (std::int64_t i = 0; i < members; ++i)
            scope->clusterIs(Qor::String8(memberKey(i).c_str()), (i & 1) != 0);
        sa = a.mount(scope);
        link.settle();
        if (b.created().size() == 1) mirror = static_cast<NetworkScope const*>(b.created().front().ptr());
    }
    ~MirroredKeyedSet() {
        a.demuxer()->reactorDelAll();
        b.demuxer()->reactorDelAll();
    }
    auto sides() { return std::tie(a, b, link, sa); }
};

// The whole resync of a set of range(0) members, applied on the peer: A's
// full-state flow of the set (begin marker, every member, end marker) is
// carried to B between flows, and B's pump applies each member and sweeps
// at the end marker.  B holds the set from the first pass on, so every pass
// after it re-sends members the peer has, which is what a reconnect does.
[[gnu::noinline]] void keyedSetResyncPass(Qor::testing::AttrLogSide& a, Qor::testing::AttrLogSide& b,
                                          Qor::testing::MemoryLink& link, Qor::StreamAdapter& sa) {
    a.demuxer()->createFlowOut(Qor::Ptr<Qor::StreamAdapter>(&sa), Qor::ConnectDesc(), false, 387);
    do {
        link.transfer();
        b.pump();
    } while (sa.qorRunFlow());
    link.transfer();
    b.pump();
}
void KeyedSetResync(benchmark::State& state) {
    std::int64_t const members = state.range(0);
    MirroredKeyedSet pair(members);
    if (!pair.mirror) {
        state.SkipWithError("no mirror");
        return;
    }
    auto [a, b, link, sa] = pair.sides();  // references into pair
    auto const& mirror = *pair.mirror;
    std::uint64_t const bytes0 = a.out()->bytesWritten();
    for (auto _ : state) keyedSetResyncPass(a, b, link, *sa);
    if (sa->flowOut()) state.SkipWithError("pass not complete");
    if (mirror.clusterCount() != static_cast<std::uint32_t>(members) || b.stats().errors != 0)
        state.SkipWithError("not applied");
    std::uint64_t const total = static_cast<std::uint64_t>(members) * state.iterations();
    state.counters["wire_bytes_per_member"] = benchmark::Counter(
        static_cast<double>(a.out()->bytesWritten() - bytes0) / static_cast<double>(total));
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
}
BENCHMARK(KeyedSetResync)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The inbound half of the same resync: A's full-state flow of the set,
// captured once as its flows write it (begin marker, every member, end
// marker), received and applied by B, which holds the set already.  B's
// answers are emptied, as a link would take them.
[[gnu::noinline]] void keyedSetResyncInPass(Qor::testing::AttrLogSide& b,
                                            std::vector<std::vector<std::uint8_t>> const& frames) {
    for (auto const& f : frames) {
        b.receive(f);
        b.pump();
    }
    b.out()->take();
}
void KeyedSetResyncIn(benchmark::State& state) {
    std::int64_t const members = state.range(0);
    MirroredKeyedSet pair(members);
    if (!pair.mirror) {
        state.SkipWithError("no mirror");
        return;
    }
    auto [a, b, link, sa] = pair.sides();  // references into pair
    auto const& mirror = *pair.mirror;
    std::vector<std::vector<std::uint8_t>> frames;
    a.demuxer()->createFlowOut(Qor::Ptr<Qor::StreamAdapter>(sa.ptr()), Qor::ConnectDesc(), false, 387);
    while (sa->qorRunFlow()) frames.push_back(a.out()->take());
    frames.push_back(a.out()->take());
    auto const records0 = b.stats().records;
    for (auto _ : state) keyedSetResyncInPass(b, frames);
    if (mirror.clusterCount() != static_cast<std::uint32_t>(members) || b.stats().errors != 0 ||
        std::uint64_t(b.stats().records - records0) < std::uint64_t(members) * state.iterations())
        state.SkipWithError("not applied");
    state.SetItemsProcessed(members * static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(KeyedSetResyncIn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A VS of range(0) members resynchronised whole: the members spread over the
// five collections (member i the (i / 5)-th of collection i % 5), each with
// its scalars set, so that every member takes its add record and its own
// adapter's full state.  One iteration is the full-state flow of A's VS
// adapter (doThis(), then A's flows until none runs), carried to B between
// flows, B's pump applying every record and sweeping at each end marker.
// B starts either equal to A (a reconnect, the common case) or empty, as
// begin and end markers of every collection leave it, outside the time.
constexpr std::int64_t vsCollections = 5;

Qor::String8 text(std::string const& s) { return Qor::String8(std::string_view(s)); }
Ovrix::IpAddr multicastAddr(std::int64_t k) {
    return Ovrix::IpAddr::fromOctets(239, static_cast<std::uint8_t>(1 + (k >> 16 & 0x7f)),
                                     static_cast<std::uint8_t>(k >> 8), static_cast<std::uint8_t>(k));
}

void vsMemberCommonIs(VsDataModel& m, std::int64_t i) {
    m.displayNameIs(text("display name " + std::to_string(i)));
    m.descIs(text("member " + std::to_string(i) + " of the benchmark's VS"));
    m.revisionIs(static_cast<unsigned int>(i + 1));
}

void vsFill(VS& vs, std::int64_t members) {
    for (std::int64_t i = 0; i < members; ++i) {
        std::int64_t const k = i / vsCollections;
        std::string const n = std::to_string(k);
        switch (i % vsCollections) {
        case 0: {
            auto const m = vs.clusterIs(Qor::Name("cluster-" + n), clusterType);
            vsMemberCommonIs(*m, i);
            m->dvsIs(text("dvs-" + std::to_string(k % 16)));
            m->datacenterIs(text("datacenter-" + std::to_string(k % 4)));
            break;
        }
        case 1: {
            auto const m = vs.multicastAddrRangeIs(Qor::Name("multicast-range-" + n), multicastAddrRangeType);
            vsMemberCommonIs(*m, i);
            m->beginIs(multicastAddr(2 * k));
            m->endIs(multicastAddr(2 * k + 1));
            break;
        }
        case 2: {
            auto const m = vs.networkScopeIs(Qor::Name("network-scope-" + n), networkScopeType);
            vsMemberCommonIs(*m, i);
            m->dataCenterIs(text("datacenter-" + std::to_string(k % 4)));
            break;
        }
        case 3: {
            auto const m = vs.vniRangeIs(Qor::Name("vni-range-" + n), vniRangeType);
            vsMemberCommonIs(*m, i);
            m->beginIs(static_cast<unsigned int>(5000 + 100 * k));
            m->endIs(static_cast<unsigned int>(5099 + 100 * k));
            break;
        }
        default: {
            auto const m = vs.vxlanSegmentIs(Qor::Name("vxlan-segment-" + n), vxlanSegmentType);
            vsMemberCommonIs(*m, i);
            m->vniIs(Vxlan::VniOrNone(static_cast<std::uint32_t>(5000 + k)));
            m->controlPlaneModeIs(k % 3 == 0 ? multicast : k % 3 == 1 ? hybrid : unicast);
            m->multicastIpAddrIs(multicastAddr(k));
            m->networkScopeIs(text("network-scope-" + std::to_string(k % 64)));
            break;
        }
        }
    }
}

std::uint32_t vsMemberCount(VS const& vs) {
    return vs.clusterCount() + vs.multicastAddrRangeCount() + vs.networkScopeCount() +
           vs.vniRangeCount() + vs.vxlanSegmentCount();
}

// Whether b holds a's members, no more, with the same types and scalars.
bool vsSame(VS const& a, VS const& b) {
    auto const common = [](VsDataModel const& x, VsDataModel const& y) {
        return x.type() == y.type() && x.displayName() == y.displayName() && x.desc() == y.desc() &&
               x.revision() == y.revision();
    };
    auto const same = [&common](auto it, std::uint32_t countB, auto const& lookupB, auto const& own) {
        std::uint32_t n = 0;
        for (; it; ++it, ++n) {
            auto const m = lookupB(it->qorName());
            if (!m || !common(*it, *m) || !own(*it, *m)) return false;
        }
        return n == countB;
    };
    return same(a.clusterIteratorConst(), b.clusterCount(),
                [&b](Qor::Name const& k) { return b.cluster(k); },
                [](Cluster const& x, Cluster const& y) {
                    return x.dvs() == y.dvs() && x.datacenter() == y.datacenter();
                }) &&
           same(a.multicastAddrRangeIteratorConst(), b.multicastAddrRangeCount(),
                [&b](Qor::Name const& k) { return b.multicastAddrRange(k); },
                [](MulticastAddrRange const& x, MulticastAddrRange const& y) {
                    return x.begin() == y.begin() && x.end() == y.end();
                }) &&
           same(a.networkScopeIteratorConst(), b.networkScopeCount(),
                [&b](Qor::Name const& k) { return b.networkScope(k); },
                [](NetworkScope const& x, NetworkScope const& y) { return x.dataCenter() == y.dataCenter(); }) &&
           same(a.vniRangeIteratorConst(), b.vniRangeCount(),
                [&b](Qor::Name const& k) { return b.vniRange(k); },
                [](VniRange const& x, VniRange const& y) {
                    return x.begin() == y.begin() && x.end() == y.end();
                }) &&
           same(a.vxlanSegmentIteratorConst(), b.vxlanSegmentCount(),
                [&b](Qor::Name const& k) { return b.vxlanSegment(k); },
                [](VxlanSegment const& x, VxlanSegment const& y) {
                    return x.vni() == y.vni() && x.controlPlaneMode() == y.controlPlaneMode() &&
                           x.multicastIpAddr() == y.multicastIpAddr() && x.networkScope() == y.networkScope();
                });
}

enum class PeerStart { equal, empty };

// Settles a link whose flows take more rounds than one settle allows;
// false when something is still owed once nothing moves.
bool settleWhole(Qor::testing::AttrLogLink& link) {
    Qor::testing::SettleResult r;
    do r = link.settleAll();
    while (r.moving);
    return !r.owed();
}

// One resync: A's full-state flow carried to B until no flow of A runs;
// gives the rounds of A's flows.  Out of line, so that a profiler can be
// told to count it alone.
[[gnu::noinline]] unsigned int vsResyncPass(Qor::testing::AttrLogSide& a, Qor::testing::AttrLogSide& b,
                                            Qor::testing::MemoryLink& link,
                                            Qor::Entity::QorNboAttrLogSa& sa) {
    sa.doThis();
    unsigned int rounds = 0;
    do {
        link.transfer();
        b.pump();
        ++rounds;
    } while (a.runFlows() != 0);
    link.transfer();
    b.pump();
    return rounds;
}

void vsResync(benchmark::State& state, PeerStart start) {
    std::int64_t const members = state.range(0);
    Qor::testing::AttrLogSide a(Qor::String8("A")), b(Qor::String8("B"));
    Qor::testing::MemoryLink link(a, b);
    auto const vs = Qor::newCounted<VS>(Qor::Name("vs"));
    vsFill(*vs, members);
    auto const sa = a.mount(vs);
    bool const settled = settleWhole(link);
    VS* const mirror = b.created().size() == 1 ? dynamic_cast<VS*>(b.created().front().ptr()) : nullptr;
    if (!settled || !mirror) {
        state.SkipWithError(!settled ? "mount did not settle" : "no mirror");
        a.demuxer()->reactorDelAll();
        b.demuxer()->reactorDelAll();
        return;
    }
    // B empties its collections as a peer's empty resync would tell it,
    // writing nothing back.
    std::vector<std::uint8_t> emptying;
    Qor::AttributeId const first = VS::QorNboAttrLogSa::qorCollectionFirst;
    for (Qor::AttributeId aid = first; aid < first + VS::QorNboAttrLogSa::qorCollectionCount; ++aid)
        for (std::uint8_t type : {std::uint8_t(0), std::uint8_t(2)}) {
            auto const f = Qor::testing::markerFrame(sa->entityId(), aid, type, 0);
            emptying.insert(emptying.end(), f.begin(), f.end());
        }
    std::uint64_t const bytes0 = a.out()->bytesWritten(), back0 = b.out()->bytesWritten();
    std::uint64_t const frames0 = a.out()->framesWritten();
    std::uint64_t emptyingBack = 0, rounds = 0;
    bool emptied = true;
    for (auto _ : state) {
        if (start == PeerStart::empty) {
            state.PauseTiming();
            std::uint64_t const before = b.out()->bytesWritten();
            b.receive(emptying);
            b.pump();
            emptied = emptied && vsMemberCount(*mirror) == 0;
            emptyingBack += b.out()->bytesWritten() - before;
            state.ResumeTiming();
        }
        rounds += vsResyncPass(a, b, link, *sa);
    }
    if (!emptied) state.SkipWithError("B not emptied");
    else if (!vsSame(*vs, *mirror) || b.stats().errors != 0) state.SkipWithError("not applied");
    else if (link.owed().owed()) state.SkipWithError("pass not complete");
    std::uint64_t const total = static_cast<std::uint64_t>(members) * state.iterations();
    state.counters["wire_bytes_per_member"] = benchmark::Counter(
        static_cast<double>(a.out()->bytesWritten() - bytes0) / static_cast<double>(total));
    // What B wrote back during the resyncs (none is expected), apart from
    // what the emptying wrote.
    state.counters["back_bytes_per_member"] = benchmark::Counter(
        static_cast<double>(b.out()->bytesWritten() - back0 - emptyingBack) / static_cast<double>(total));
    state.counters["frames_per_member"] = benchmark::Counter(
        static_cast<double>(a.out()->framesWritten() - frames0) / static_cast<double>(total));
    // Rounds of A's flows per resync: each runs every adapter of A's.
    state.counters["flow_rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
    a.demuxer()->reactorDelAll();
    b.demuxer()->reactorDelAll();
}
void VsResyncEqual(benchmark::State& state) { vsResync(state, PeerStart::equal); }
void VsResyncEmpty(benchmark::State& state) { vsResync(state, PeerStart::empty); }
BENCHMARK(VsResyncEqual)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(VsResyncEmpty)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

#if RUZIZUVE_BENCH_PROTOBUF
// The link as the attribute log's benches carry bytes, for protobuf's side:
// serialised into A's buffer, taken from it, appended to B's input and
// parsed from there.  False: the bytes did not parse.
struct ProtoLink {
    std::string out;               // A's output buffer
    std::vector<std::uint8_t> in;  // B's input buffer
    std::uint64_t bytes = 0;

    template <class M>
    bool carry(M const& msg, M& parsed) {
        out.clear();
        msg.SerializeToString(&out);
        std::vector<std::uint8_t> const taken(out.begin(), out.end());
        in.insert(in.end(), taken.begin(), taken.end());
        bytes += taken.size();
        bool const ok = parsed.ParseFromArray(in.data(), static_cast<int>(in.size()));
        in.clear();
        return ok;
    }
};

// The same members as one protobuf message: serialised, then parsed back, and
// no more (no model on either side, no link): the format's own cost.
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

// The keyed set's resync with protobuf, the work KeyedSetResync does: A fills
// one message from its set and serialises it; the bytes take the link's
// copies (taken from A's buffer, appended to B's input); B parses them and
// applies each member through the set's mutator, then deletes the members
// that were not sent.  B holds the set already, as a reconnect finds it, but
// for one value and one member of its own, which the first pass puts right
// (so that the check at the end sees the apply and the sweep).
void ProtobufKeyedSetResync(benchmark::State& state) {
    std::int64_t const members = state.range(0);
    auto const scope = Qor::newCounted<NetworkScope>(Qor::Name("scope"), networkScopeType);
    auto const mirror = Qor::newCounted<NetworkScope>(Qor::Name("scope"), networkScopeType);
    for (std::int64_t i = 0; i < members; ++i) {
        Qor::String8 const key(memberKey(i).c_str());
        scope->clusterIs(key, (i & 1) != 0);
        mirror->clusterIs(key, (i & 1) != (i == 0));
    }
    mirror->clusterIs(Qor::String8("not sent"), true);
    ruzizuve::bench::KeyedSet msg, parsed;
    ProtoLink link;
    std::unordered_set<std::string_view> sent;
    for (auto _ : state) {
        msg.Clear();
        for (auto it = scope->clusterIteratorConst(); it; ++it) {
            auto* m = msg.add_member();
            m->mutable_key()->assign(it->key.data(), it->key.size());
            m->set_value(it->value);
        }
        if (!link.carry(msg, parsed)) {
            state.SkipWithError("not parsed");
            break;
        }
        sent.clear();
        sent.reserve(static_cast<std::size_t>(parsed.member_size()));
        for (auto const& m : parsed.member()) {
            mirror->clusterIs(Qor::String8(std::string_view(m.key())), m.value());
            sent.insert(m.key());
        }
        for (auto it = mirror->clusterIterator(); it; ++it)
            if (sent.find(it->key.view()) == sent.end()) mirror->clusterDel(it);
    }
    if (mirror->clusterCount() != static_cast<std::uint32_t>(members) ||
        mirror->cluster(Qor::String8(memberKey(0).c_str())))
        state.SkipWithError("not applied");
    std::uint64_t const total = static_cast<std::uint64_t>(members) * state.iterations();
    state.counters["wire_bytes_per_member"] =
        benchmark::Counter(static_cast<double>(link.bytes) / static_cast<double>(total));
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
}
BENCHMARK(ProtobufKeyedSetResync)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The VS resync with protobuf: A fills one message from its VS (a repeated
// message per collection), serialises it; the bytes take the link's copies
// (taken from A's buffer, appended to B's input); B parses them and applies
// them through the model, as B's pump does: find or create each member,
// set its scalars, then delete the members not sent.
namespace pb = ruzizuve::bench;

template <class P>
void protoCommonIs(VsDataModel const& m, P& p) {
    auto const name = m.qorName().view();
    p.mutable_name()->assign(name.data(), name.size());
    p.set_type(static_cast<std::uint32_t>(m.type()));
    p.mutable_display_name()->assign(m.displayName().data(), m.displayName().size());
    p.mutable_desc()->assign(m.desc().data(), m.desc().size());
    p.set_revision(m.revision());
}

void protoAssign(std::string* s, Qor::String8 const& t) { s->assign(t.data(), t.size()); }

void protoFromVs(VS const& vs, pb::Vs& msg) {
    for (auto it = vs.clusterIteratorConst(); it; ++it) {
        auto* p = msg.add_cluster();
        protoCommonIs(*it, *p);
        protoAssign(p->mutable_dvs(), it->dvs());
        protoAssign(p->mutable_datacenter(), it->datacenter());
    }
    for (auto it = vs.multicastAddrRangeIteratorConst(); it; ++it) {
        auto* p = msg.add_multicast_addr_range();
        protoCommonIs(*it, *p);
        p->set_begin(it->begin().value());
        p->set_end(it->end().value());
    }
    for (auto it = vs.networkScopeIteratorConst(); it; ++it) {
        auto* p = msg.add_network_scope();
        protoCommonIs(*it, *p);
        protoAssign(p->mutable_data_center(), it->dataCenter());
    }
    for (auto it = vs.vniRangeIteratorConst(); it; ++it) {
        auto* p = msg.add_vni_range();
        protoCommonIs(*it, *p);
        p->set_begin(it->begin());
        p->set_end(it->end());
    }
    for (auto it = vs.vxlanSegmentIteratorConst(); it; ++it) {
        auto* p = msg.add_vxlan_segment();
        protoCommonIs(*it, *p);
        p->set_vni(it->vni().value());
        p->set_control_plane_mode(static_cast<std::uint32_t>(it->controlPlaneMode()));
        p->set_multicast_ip_addr(it->multicastIpAddr().value());
        protoAssign(p->mutable_network_scope(), it->networkScope());
    }
}

// One collection applied on B: each member found or created (re-created
// when it stands there with another type), its scalars set through the
// mutators, and then every member of B's collection that was not sent
// deleted.
template <class P, class Is, class Del, class Own, class Iterator>
void protoApply(VS& vs, google::protobuf::RepeatedPtrField<P> const& sent, Is const& is, Del const& del,
                Own const& own, Iterator it, std::unordered_set<std::string_view>& names) {
    names.clear();
    names.reserve(static_cast<std::size_t>(sent.size()));
    for (P const& p : sent) {
        Qor::Name const name{std::string_view(p.name())};
        VsDataType const type = VsDataTypeInstance(p.type());
        Qor::Ptr<std::remove_reference_t<decltype(*is(name, type))>> m;
        try {
            m = is(name, type);
        } catch (Qor::NameInUseException const&) {
            del(name);
            m = is(name, type);
        }
        m->displayNameIs(Qor::String8(std::string_view(p.display_name())));
        m->descIs(Qor::String8(std::string_view(p.desc())));
        m->revisionIs(p.revision());
        own(*m, p);
        names.insert(p.name());
    }
    for (; it; ++it)
        if (names.find(it->qorName().view()) == names.end()) del(it);
    (void)vs;
}

void protoApplyVs(pb::Vs const& msg, VS& vs, std::unordered_set<std::string_view>& names) {
    protoApply(
        vs, msg.cluster(), [&vs](Qor::Name const& k, VsDataType t) { return vs.clusterIs(k, t); },
        [&vs](auto&& k) { vs.clusterDel(k); },
        [](Cluster& m, pb::VsCluster const& p) {
            m.dvsIs(Qor::String8(std::string_view(p.dvs())));
            m.datacenterIs(Qor::String8(std::string_view(p.datacenter())));
        },
        vs.clusterIterator(), names);
    protoApply(
        vs, msg.multicast_addr_range(),
        [&vs](Qor::Name const& k, VsDataType t) { return vs.multicastAddrRangeIs(k, t); },
        [&vs](auto&& k) { vs.multicastAddrRangeDel(k); },
        [](MulticastAddrRange& m, pb::VsMulticastAddrRange const& p) {
            m.beginIs(Ovrix::IpAddr(p.begin()));
            m.endIs(Ovrix::IpAddr(p.end()));
        },
        vs.multicastAddrRangeIterator(), names);
    protoApply(
        vs, msg.network_scope(), [&vs](Qor::Name const& k, VsDataType t) { return vs.networkScopeIs(k, t); },
        [&vs](auto&& k) { vs.networkScopeDel(k); },
        [](NetworkScope& m, pb::VsNetworkScope const& p) {
            m.dataCenterIs(Qor::String8(std::string_view(p.data_center())));
        },
        vs.networkScopeIterator(), names);
    protoApply(
        vs, msg.vni_range(), [&vs](Qor::Name const& k, VsDataType t) { return vs.vniRangeIs(k, t); },
        [&vs](auto&& k) { vs.vniRangeDel(k); },
        [](VniRange& m, pb::VsVniRange const& p) {
            m.beginIs(p.begin());
            m.endIs(p.end());
        },
        vs.vniRangeIterator(), names);
    protoApply(
        vs, msg.vxlan_segment(), [&vs](Qor::Name const& k, VsDataType t) { return vs.vxlanSegmentIs(k, t); },
        [&vs](auto&& k) { vs.vxlanSegmentDel(k); },
        [](VxlanSegment& m, pb::VsVxlanSegment const& p) {
            m.vniIs(Vxlan::VniOrNone(p.vni()));
            m.controlPlaneModeIs(ControlPlaneModeInstance(p.control_plane_mode()));
            m.multicastIpAddrIs(Ovrix::IpAddr(p.multicast_ip_addr()));
            m.networkScopeIs(Qor::String8(std::string_view(p.network_scope())));
        },
        vs.vxlanSegmentIterator(), names);
}

void protobufVs(benchmark::State& state, PeerStart start) {
    std::int64_t const members = state.range(0);
    auto const vs = Qor::newCounted<VS>(Qor::Name("vs"));
    auto const mirror = Qor::newCounted<VS>(Qor::Name("vs"));
    vsFill(*vs, members);
    vsFill(*mirror, members);
    pb::Vs msg, parsed;
    ProtoLink link;
    std::unordered_set<std::string_view> names;
    bool emptied = true;
    for (auto _ : state) {
        if (start == PeerStart::empty) {
            state.PauseTiming();
            mirror->clusterDelAll();
            mirror->multicastAddrRangeDelAll();
            mirror->networkScopeDelAll();
            mirror->vniRangeDelAll();
            mirror->vxlanSegmentDelAll();
            emptied = emptied && vsMemberCount(*mirror) == 0;
            state.ResumeTiming();
        }
        msg.Clear();
        protoFromVs(*vs, msg);
        if (!link.carry(msg, parsed)) {
            state.SkipWithError("not parsed");
            break;
        }
        protoApplyVs(parsed, *mirror, names);
    }
    if (!emptied) state.SkipWithError("B not emptied");
    else if (!vsSame(*vs, *mirror)) state.SkipWithError("not applied");
    std::uint64_t const total = static_cast<std::uint64_t>(members) * state.iterations();
    state.counters["wire_bytes_per_member"] =
        benchmark::Counter(static_cast<double>(link.bytes) / static_cast<double>(total));
    state.SetItemsProcessed(static_cast<std::int64_t>(total));
}
void ProtobufVsEqual(benchmark::State& state) { protobufVs(state, PeerStart::equal); }
void ProtobufVsEmpty(benchmark::State& state) { protobufVs(state, PeerStart::empty); }
BENCHMARK(ProtobufVsEqual)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProtobufVsEmpty)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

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
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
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
        std::printf("ratios (attribute log / protobuf):\n");
        ratio("FlushText100K", "ProtobufText100K");
        // The same work on both sides first, then against the format alone.
        for (char const* n : {"1000", "10000", "100000"})
            ratio(std::string("KeyedSetResync/") + n, std::string("ProtobufKeyedSetResync/") + n);
        for (char const* run : {"KeyedSetResync/", "KeyedSetResyncOut/", "KeyedSetResyncIn/"})
            for (char const* n : {"1000", "10000", "100000"})
                ratio(std::string(run) + n, std::string("ProtobufKeyedSet/") + n);
        for (char const* peer : {"Equal/", "Empty/"})
            for (char const* n : {"1000", "10000", "100000"})
                ratio(std::string("VsResync") + peer + n, std::string("ProtobufVs") + peer + n);
        // Flat: the cost of a member at 100,000 against its cost at 1,000.
        std::printf("per member at 100000 / at 1000:\n");
        for (char const* run : {"VsResyncEqual/", "VsResyncEmpty/", "ProtobufVsEqual/", "ProtobufVsEmpty/"})
            ratio(std::string(run) + "100000", std::string(run) + "1000");
    }

private:
    std::map<std::string, double> nsPerItem_;
};

// Which heap serves malloc beside the framework's: the protobuf runs and
// the attribute-log runs compare fairly only on one.
void printHeap(std::FILE* out) {
#if RUZIZUVE_BENCH_MIMALLOC
    void* const p = std::calloc(1, 64);
    bool const mi = mi_is_in_heap_region(p);
    std::free(p);
    std::fprintf(out, "heap: framework mimalloc, malloc %s\n", mi ? "mimalloc" : "the C library's");
#else
    std::fprintf(out, "heap: malloc not linked to the framework's heap\n");
#endif
    std::fflush(out);
}

}  // namespace

int main(int argc, char** argv) {
    benchsupport::ConsoleChoice const choice = benchsupport::consoleChoice(argc, argv);
    // Kept out of the way of a machine-read format.
    printHeap(choice.console ? stdout : stderr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Another format goes to the library's own reporter, without the ratios.
    RatioReporter reporter(choice.options);
    benchmark::RunSpecifiedBenchmarks(choice.console ? &reporter : nullptr);
    benchmark::Shutdown();
    return 0;
}
