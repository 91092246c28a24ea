// A VS between two processes over a Unix-domain socket, one side each.  A
// fills every collection with members whose attributes and keyed sets are
// all set, mounts it, and changes, removes, re-types and re-adds members
// while B runs; B mounts a VS of its own that A mirrors.  Each side's view is
// written out by one dump, B's sent back on a pipe, and compared line by line.
// A second B is killed halfway through A's first full pass: A must outlive
// the broken socket, drop that side and bring a fresh B to the same state.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "AttrLogTestSupport.h"
#include "ChildProcess.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::NboAttrLog::PeerRole;
using Qor::testing::SocketLoop;
using Clock = std::chrono::steady_clock;

// ---- The dump: every attribute of every member, in a fixed order ----------

std::string escaped(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

template <class V>
void field(std::string& out, char const* name, V const& v) {
    out += ' ';
    out += name;
    out += '=';
    if constexpr (std::is_same_v<V, Qor::String8>) {
        out += escaped(v.view());
    } else {
        std::ostringstream s;
        if constexpr (std::is_enum_v<V>) s << int(v) << '/';
        s << v;
        out += s.str();
    }
}

// A keyed set as {key:value,...} in key order.
template <class It>
void setField(std::string& out, char const* name, It it) {
    std::map<std::string, bool> members;
    for (; it; ++it) members.emplace(it->key.str(), bool(it->value));
    out += ' ';
    out += name;
    out += "={";
    char const* sep = "";
    for (auto const& [k, v] : members) {
        out += sep + escaped(k) + (v ? ":1" : ":0");
        sep = ",";
    }
    out += '}';
}

// clang-format off
#define VSDUMP_STORED(Owner, id, Type, name, ...) field(out, #name, m.name());
#define VSDUMP_FIXED(Owner, id, Type, name) field(out, #name, m.name());
#define VSDUMP_SET(Owner, id, Key, name, ...) setField(out, #name, m.name##IteratorConst());
#define VSDUMP_TABLE(TABLE) TABLE(VSDUMP_STORED, VSDUMP_FIXED, VSDUMP_SET, SCHEMA_IGNORE, SCHEMA_IGNORE)
// clang-format on

template <class M>
void fieldsOf(std::string& out, M const& m);
#define VSDUMP_FIELDS_OF(T)                                                                      \
    template <>                                                                                  \
    void fieldsOf<T>(std::string & out, T const& m) {                                            \
        VSDUMP_TABLE(SCHEMA_ROWS_##T)                                                            \
    }
VSDUMP_FIELDS_OF(Cluster)
VSDUMP_FIELDS_OF(MulticastAddrRange)
VSDUMP_FIELDS_OF(NetworkScope)
VSDUMP_FIELDS_OF(VniRange)
VSDUMP_FIELDS_OF(VxlanSegment)

template <class It>
void collection(std::string& out, char const* name, It it) {
    std::map<std::string, std::string> lines;
    for (; it; ++it) {
        std::string line = std::string(name) + ' ' + escaped(it->name().view());
        fieldsOf(line, *it);
        lines.emplace(it->name().str(), std::move(line));
    }
    for (auto const& [member, line] : lines) out += line + '\n';
}

// One line for the VS, then one per member: collections in id order, members
// by name.  Both processes write their views with it.
std::string dump(VS const& vs) {
    std::string out = "VS " + escaped(vs.name().view()) + '\n';
    collection(out, "cluster", vs.clusterIteratorConst());
    collection(out, "multicastAddrRange", vs.multicastAddrRangeIteratorConst());
    collection(out, "networkScope", vs.networkScopeIteratorConst());
    collection(out, "vniRange", vs.vniRangeIteratorConst());
    collection(out, "vxlanSegment", vs.vxlanSegmentIteratorConst());
    return out;
}

unsigned int memberCount(VS const& vs) {
    return vs.clusterCount() + vs.multicastAddrRangeCount() + vs.networkScopeCount() +
           vs.vniRangeCount() + vs.vxlanSegmentCount();
}

// Empty when equal; else the first line where they part.
std::string firstDifference(std::string const& want, std::string const& got) {
    std::istringstream w(want), g(got);
    std::string lw, lg;
    for (unsigned int line = 1;; ++line) {
        bool const hw = bool(std::getline(w, lw)), hg = bool(std::getline(g, lg));
        if (!hw && !hg) return {};
        if (!hw) lw = "(nothing)";
        if (!hg) lg = "(nothing)";
        if (!hw || !hg || lw != lg)
            return "line " + std::to_string(line) + ": expected " + lw + "\n          got " + lg;
    }
}

// ---- What A and B put in their VSs -----------------------------------------

// Values told apart by tag (each VS its own) and by name.
struct Values {
    std::string tag;
    Qor::String8 text(std::string const& what) const { return Qor::String8((tag + "-" + what).c_str()); }
    void describe(VsDataModel& m, std::string const& n, unsigned int revision) const {
        m.displayNameIs(text(n + " shown"));
        m.descIs(text(n + " described"));
        m.revisionIs(revision);
    }
    void cluster(VS& vs, char const* n, VsDataType type = clusterType) const {
        auto c = vs.clusterIs(Qor::Name(n), type);
        describe(*c, n, 3);
        c->dvsIs(text(std::string("dvs-") + n));
        c->datacenterIs(text("dc"));
    }
    void range(VS& vs, char const* n, std::uint8_t at, VsDataType type = multicastAddrRangeType) const {
        auto r = vs.multicastAddrRangeIs(Qor::Name(n), type);
        describe(*r, n, 4);
        r->beginIs(Ovrix::IpAddr::fromOctets(239, 0, at, 1));
        r->endIs(Ovrix::IpAddr::fromOctets(239, 0, at, 200));
    }
    void scope(VS& vs, char const* n, VsDataType type = networkScopeType) const {
        auto s = vs.networkScopeIs(Qor::Name(n), type);
        describe(*s, n, 5);
        s->dataCenterIs(text("dc"));
        s->clusterIs(Qor::String8("c1"), true);
        s->clusterIs(Qor::String8("c2"), false);
    }
    void vnis(VS& vs, char const* n, unsigned int begin, VsDataType type = vniRangeType) const {
        auto r = vs.vniRangeIs(Qor::Name(n), type);
        describe(*r, n, 6);
        r->beginIs(begin);
        r->endIs(begin + 999);
    }
    void segment(VS& vs, char const* n, unsigned int vni, VsDataType type = vxlanSegmentType) const {
        auto s = vs.vxlanSegmentIs(Qor::Name(n), type);
        describe(*s, n, 7);
        s->vniIs(Vxlan::VniOrNone(vni));
        s->controlPlaneModeIs(hybrid);
        s->multicastIpAddrIs(Ovrix::IpAddr::fromOctets(239, 1, 1, static_cast<std::uint8_t>(vni)));
        s->networkScopeIs(Qor::String8("n1"));
        s->dvsPortGroupIs(text(std::string("pg-") + n), true);
        s->dvsPortGroupIs(Qor::String8("pg-shared"), false);
    }
    // Two members in every collection: both VSs use the same names, so a
    // member that lands in the other VS shows.
    void fill(VS& vs) const {
        cluster(vs, "c1");
        cluster(vs, "c2");
        range(vs, "m1", 1);
        range(vs, "m2", 2);
        scope(vs, "n1");
        scope(vs, "n2");
        vnis(vs, "v1", 5000);
        vnis(vs, "v2", 6000);
        segment(vs, "s1", 5001);
        segment(vs, "s2", 6001);
    }
};

// A's changes while B runs, one round at a time: attributes and keyed sets
// changed; members removed and re-typed (deleted and added again with another
// type); members re-added that an earlier round removed, one with the same
// type and its attributes left at their defaults; one member removed for
// good, and changed afterwards.  A coalesced round is made while A's stream has no room, so that
// only the last state of each name travels: a re-typed member arrives as an
// add under a name that B holds with another type, a re-added one as an add
// under a name that B holds with the same type.
struct Round {
    bool coalesced;
    std::function<void(VS&)> change;
};
std::vector<Round> changeRounds(Values const& v) {
    return {
        {false,
         [v](VS& vs) {
             vs.cluster(Qor::Name("c1"))->dvsIs(v.text("dvs-moved"));
             vs.cluster(Qor::Name("c1"))->revisionIs(30);
             vs.multicastAddrRange(Qor::Name("m1"))->endIs(Ovrix::IpAddr::fromOctets(239, 0, 1, 99));
             auto n1 = vs.networkScope(Qor::Name("n1"));
             n1->clusterDel(Qor::String8("c2"));
             n1->clusterIs(Qor::String8("c3"), true);
             n1->clusterIs(Qor::String8("c1"), false);
             vs.vniRange(Qor::Name("v1"))->beginIs(5100);
             auto s1 = vs.vxlanSegment(Qor::Name("s1"));
             s1->vniIs(Vxlan::VniOrNone(Vxlan::VniOrNone::none));
             s1->controlPlaneModeIs(unicast);
             s1->dvsPortGroupDel(Qor::String8("pg-shared"));
             s1->descIs(Qor::String8(""));
         }},
        {true,
         [v](VS& vs) {
             vs.clusterDel(Qor::Name("c2"));
             vs.vniRangeDel(Qor::Name("v2"));
             vs.multicastAddrRangeDel(Qor::Name("m2"));
             v.cluster(vs, "c3");
             vs.vxlanSegmentDel(Qor::Name("s2"));
             v.segment(vs, "s2", 6002, batchedVsDataType);
             vs.networkScopeDel(Qor::Name("n2"));
             v.scope(vs, "n2", heartBeatType);
         }},
        {false,
         [v](VS& vs) {
             v.cluster(vs, "c2", unknownVsDataType);
             v.vnis(vs, "v2", 7000);
             v.range(vs, "m2", 9, heartBeatType);
             // Changed once out of its VS: its adapter left the stream with
             // it, so nothing of this travels.
             Ptr<MulticastAddrRange> const gone = vs.multicastAddrRangeDel(Qor::Name("m1"));
             gone->endIs(Ovrix::IpAddr::fromOctets(239, 0, 1, 250));
             gone->descIs(v.text("gone"));
             vs.cluster(Qor::Name("c3"))->datacenterIs(v.text("dc-late"));
             vs.vxlanSegment(Qor::Name("s2"))->dvsPortGroupIs(Qor::String8("pg-late"), true);
         }},
        {true,
         [v](VS& vs) {
             vs.vniRangeDel(Qor::Name("v1"));
             vs.vniRangeIs(Qor::Name("v1"), vniRangeType)->beginIs(8000);
             vs.clusterDel(Qor::Name("c1"));
             v.cluster(vs, "c1", heartBeatType);
         }},
    };
}

// ---- Process plumbing ------------------------------------------------------

std::string wholeWrite(int fd, std::string const& s) {
    std::size_t at = 0;
    while (at < s.size()) {
        ssize_t const w = ::write(fd, s.data() + at, s.size() - at);
        if (w > 0) at += static_cast<std::size_t>(w);
        else if (w < 0 && errno == EINTR) continue;
        else return std::strerror(errno);
    }
    return {};
}

// Reads what fd carries until end of input; nothing once the deadline passes.
std::optional<std::string> readToEnd(int fd, Clock::time_point deadline) {
    std::string got;
    char buf[4096];
    while (true) {
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        int const r = ::poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) continue;
        ssize_t const n = ::read(fd, buf, sizeof buf);
        if (n > 0) got.append(buf, static_cast<std::size_t>(n));
        else if (n == 0) return got;
        else if (errno != EINTR && errno != EAGAIN) return std::nullopt;
    }
}

// Length-prefixed sections on a pipe: "<bytes>\n<text>" each.
std::string section(std::string const& text) { return std::to_string(text.size()) + '\n' + text; }
std::vector<std::string> sections(std::string const& s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < s.size()) {
        std::size_t const nl = s.find('\n', at);
        if (nl == std::string::npos) break;
        std::size_t const n = std::stoul(s.substr(at, nl - at));
        out.push_back(s.substr(nl + 1, n));
        at = nl + 1 + n;
    }
    return out;
}

using attrlogtests::Child;

struct Fds {
    int fd[2] = {-1, -1};
    void close(int i) {
        if (fd[i] >= 0) ::close(fd[i]);
        fd[i] = -1;
    }
    ~Fds() {
        close(0);
        close(1);
    }
};

VS* vsNamed(AttrLogSide& side, char const* name) {
    for (Ptr<Qor::Entity> const& e : side.created())
        if (e->name() == name) return dynamic_cast<VS*>(e.ptr());
    return nullptr;
}

// A side that ends unpins (isNondestructing) the entities it created, so
// that they go with it.
void release(AttrLogSide& side) {
    for (Ptr<Qor::Entity> const& e : side.created()) e->isNondestructingIs(false);
}

struct Progress {
    std::uint64_t bytesRead = 0;
    std::uint32_t members = 0;  // of its copy of A's VS
    std::uint32_t markers = 0;
    friend bool operator==(Progress const&, Progress const&) = default;
};

// What a B child does; its exit status is its verdict (0: all well).
struct BPlan {
    bool ownVs = false;  // mounts "b-vs" of its own, which A mirrors
    int reportFd = -1;   // its views at the end, as sections: A's VS, then its own
    int progressFd = -1; // a Progress after every round that moved
};

[[noreturn]] void runB(int sock, BPlan const& plan, Clock::time_point deadline) {
    int status = 1;
    try {
        AttrLogSide side(Qor::String8("B"), PeerRole::second);
        side.onErrorIs(AttrLogSide::OnError::keepGoing);
        SocketLoop loop(side, sock);
        Ptr<VS> own;
        if (plan.ownVs) {
            own = vSFactory(Qor::Name("b-vs"));
            Values{"b"}.fill(*own);
            side.mount(own);
        }
        Progress last;
        bool const ended = loop.runUntil(
            [&] {
                if (plan.progressFd >= 0) {
                    VS* const mirror = vsNamed(side, "a-vs");
                    Progress const now{loop.bytesRead(), mirror ? memberCount(*mirror) : 0,
                                       side.stats().markers};
                    if (!(now == last)) {
                        last = now;
                        if (::write(plan.progressFd, &now, sizeof now) != sizeof now) return true;
                    }
                }
                return loop.inputEnded();
            },
            deadline);
        // What this side still owes goes out before it shuts its own half.
        bool const written = loop.runUntil([&] { return loop.idle(); }, deadline);
        loop.writeShutIs();
        VS* const mirror = vsNamed(side, "a-vs");
        if (!ended || !written || !mirror)
            std::fprintf(stderr, "B: input %s, output %s, A's VS %s\n", ended ? "ended" : "still open",
                         written ? "written" : "owed", mirror ? "mirrored" : "missing");
        if (side.stats().errors != 0)
            std::fprintf(stderr, "B: %u errors, first: %s\n", side.stats().errors,
                         side.errors().front().c_str());
        // Records under an eid that no adapter here holds: a member's adapter
        // that A did not take off the stream with the member.
        if (side.stats().unknownEids != 0)
            std::fprintf(stderr, "B: %u records for unknown eids\n", side.stats().unknownEids);
        if (plan.reportFd >= 0) {
            std::string const views = section(mirror ? dump(*mirror) : std::string("(no VS)\n")) +
                                      section(own ? dump(*own) : std::string());
            std::string const failed = wholeWrite(plan.reportFd, views);
            if (!failed.empty()) std::fprintf(stderr, "B: report: %s\n", failed.c_str());
        }
        // One adapter for each VS and each member that is still in one: a
        // removed member takes its adapter off the stream.
        unsigned int const adapters = (mirror ? 1 + memberCount(*mirror) : 0) +
                                      (own ? 1 + memberCount(*own) : 0);
        bool const counted = side.demuxer()->reactorCount() == adapters;
        if (!counted)
            std::fprintf(stderr, "B: %zu adapters on the stream for %u VSs and members\n",
                         std::size_t(side.demuxer()->reactorCount()), adapters);
        status = ended && written && mirror && counted && side.stats().errors == 0 &&
                         side.stats().unknownEids == 0
                     ? 0
                     : 1;
        release(side);
        if (own) own->isNondestructingIs(false);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "B: %s\n", e.what());
        status = 2;
    }
    std::fflush(stderr);
    ::_exit(status);
}

// Forks a B over a fresh socketpair; A keeps fds[0] of the pair, the child
// the other end and the write end of each pipe given.
pid_t forkB(Fds& pair, BPlan plan, std::vector<Fds*> pipes, Clock::time_point deadline) {
    std::fflush(nullptr);
    pid_t const pid = ::fork();
    if (pid != 0) {
        pair.close(1);
        for (Fds* p : pipes) p->close(1);
        return pid;
    }
    pair.close(0);
    for (Fds* p : pipes) p->close(0);
    int const sock = pair.fd[1];
    pair.fd[1] = -1;
    runB(sock, plan, deadline);
}

// A's end of one connection.
struct AEnd {
    std::unique_ptr<AttrLogSide> side;
    std::unique_ptr<SocketLoop> loop;

    explicit AEnd(int fd) : side(std::make_unique<AttrLogSide>(Qor::String8("A"), PeerRole::first)) {
        side->onErrorIs(AttrLogSide::OnError::keepGoing);
        loop = std::make_unique<SocketLoop>(*side, fd);
    }
    ~AEnd() { drop(); }
    // The loop goes first (it closes the socket), then the side with every
    // adapter it holds, those of A's own entities among them.
    void drop() {
        loop.reset();
        if (side) release(*side);
        side.reset();
    }
    // Changes that only marked a flow are owed too: idle() waits for them.
    bool settle(Clock::time_point deadline) {
        return loop->runUntil([&] { return loop->idle(); }, deadline);
    }
    // Everything owed written, the writing half shut, and the peer's frames
    // read until it shuts its own.
    bool finish(Clock::time_point deadline) {
        bool const written = settle(deadline);
        loop->writeShutIs();
        return loop->runUntil([&] { return loop->inputEnded(); }, deadline) && written;
    }
    std::string firstError() const {
        return side->errors().empty() ? std::string() : side->errors().front().str();
    }
};

void expectChildWell(Child& child, Clock::time_point deadline) {
    ASSERT_TRUE(child.wait(deadline)) << "B did not end in time";
    ASSERT_TRUE(WIFEXITED(child.status)) << "B died of signal " << WTERMSIG(child.status);
    EXPECT_EQ(WEXITSTATUS(child.status), 0) << "B's verdict (its stderr says why)";
}

// A's VS, unpinned once the sides that hold it are gone, so that it goes
// with the test.
struct OwnVs {
    Ptr<VS> vs = vSFactory(Qor::Name("a-vs"));
    ~OwnVs() { vs->isNondestructingIs(false); }
};

// A process that writes to a peer gone must see the error, not die of it.
struct DefaultSigpipe {
    struct sigaction was {};
    DefaultSigpipe() {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        ::sigaction(SIGPIPE, &dfl, &was);
    }
    ~DefaultSigpipe() { ::sigaction(SIGPIPE, &was, nullptr); }
};

TEST(TwoProcessVs, EveryMemberAndAttributeMirrorsBothWaysWhileTheyChange) {
    DefaultSigpipe const sigpipe;
    auto const deadline = Clock::now() + std::chrono::seconds(10);
    Fds pair, report;
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair.fd), 0);
    ASSERT_EQ(::pipe(report.fd), 0);
    Child child;
    child.pid = forkB(pair, BPlan{true, report.fd[1], -1}, {&report}, deadline);
    ASSERT_GE(child.pid, 0);

    OwnVs const own;
    Ptr<VS> const& vs = own.vs;
    Values const values{"a"};
    values.fill(*vs);
    AEnd a(pair.fd[0]);
    pair.fd[0] = -1;
    a.side->mount(vs);
    // B's VS has arrived before A changes its own, so that both directions
    // carry members at once.
    EXPECT_TRUE(a.loop->runUntil([&] { return vsNamed(*a.side, "b-vs") && a.loop->idle(); }, deadline))
        << "B's VS did not arrive";
    for (Round const& round : changeRounds(values)) {
        a.side->out()->readyIs(!round.coalesced);
        round.change(*vs);
        a.side->out()->readyIs(true);
        EXPECT_TRUE(a.settle(deadline));
    }
    EXPECT_TRUE(a.finish(deadline)) << "B did not shut its half";

    std::optional<std::string> const views = readToEnd(report.fd[0], deadline);
    expectChildWell(child, deadline + std::chrono::seconds(2));
    ASSERT_TRUE(views) << "B's views did not arrive";
    std::vector<std::string> const got = sections(*views);
    ASSERT_EQ(got.size(), 2u);
    std::string const mine = dump(*vs);
    EXPECT_EQ(firstDifference(mine, got[0]), "") << "B's view of A's VS";
    EXPECT_EQ(memberCount(*vs), 10u) << mine;
    VS* const fromB = vsNamed(*a.side, "b-vs");
    ASSERT_TRUE(fromB);
    EXPECT_EQ(firstDifference(got[1], dump(*fromB)), "") << "A's view of B's VS";
    EXPECT_EQ(a.side->stats().errors, 0u) << a.firstError();
    EXPECT_EQ(a.side->stats().unknownEids, 0u);
    EXPECT_EQ(a.side->demuxer()->reactorCount(), 2 + memberCount(*vs) + memberCount(*fromB))
        << "one adapter for each VS and each member still in one";
}

// How A takes its VS off a dead side and onto a fresh one: the dead side
// dropped first, with every adapter on it, and the VS mounted anew; or the
// VS's adapter remounted onto the fresh side, announced there, and the dead
// side dropped with what is left on it.
enum class Move { mountAnew, remount };

// A's first full pass goes out a little at a time: the stream's room is
// small and A takes the next piece only once B has reported on the last.
void killMidPassThenCatchUp(Move move) {
    DefaultSigpipe const sigpipe;
    auto const deadline = Clock::now() + std::chrono::seconds(10);
    OwnVs const own;
    Ptr<VS> const& vs = own.vs;
    Values const values{"a"};
    values.fill(*vs);
    for (int i = 0; i < 12; ++i) values.cluster(*vs, ("extra-" + std::to_string(i)).c_str());
    unsigned int const total = memberCount(*vs);

    Fds deadPair, progress;
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, deadPair.fd), 0);
    ASSERT_EQ(::pipe(progress.fd), 0);
    Child doomed;
    doomed.pid = forkB(deadPair, BPlan{false, -1, progress.fd[1]}, {&progress}, deadline);
    ASSERT_GE(doomed.pid, 0);
    AEnd dead(deadPair.fd[0]);
    deadPair.fd[0] = -1;
    dead.side->out()->capacityIs(Qor::NboAttrLog::Out::scalarRoom + 96);
    Ptr<Sa> const sa = dead.side->mount(vs);
    ASSERT_TRUE(sa);

    // A writes a piece, waits until B has read and applied all of it, and
    // kills B once it holds a member and A's pass still owes the rest.
    ::fcntl(progress.fd[0], F_SETFL, ::fcntl(progress.fd[0], F_GETFL) | O_NONBLOCK);
    Progress seen;
    bool killed = false;
    while (!killed && Clock::now() < deadline) {
        std::size_t const before = dead.loop->bytesWritten();
        dead.loop->step(std::chrono::milliseconds(0));
        if (dead.loop->bytesWritten() == before) continue;
        while (seen.bytesRead < dead.loop->bytesWritten() && Clock::now() < deadline) {
            pollfd p{progress.fd[0], POLLIN, 0};
            ::poll(&p, 1, 50);
            while (::read(progress.fd[0], &seen, sizeof seen) == ssize_t(sizeof seen)) {}
        }
        ASSERT_LT(seen.members, total) << "B got the whole pass before it could be killed ("
                                       << seen.markers << " markers)";
        if (seen.members >= 1) {
            ASSERT_TRUE(sa->flowOut()) << "A's pass is over (" << seen.members << " members and "
                                       << seen.markers << " markers at B)";
            doomed.kill();
            killed = true;
        }
    }
    ASSERT_TRUE(killed) << "B never reported a member";
    ASSERT_TRUE(WIFSIGNALED(doomed.status) && WTERMSIG(doomed.status) == SIGKILL);

    // A goes on writing what it owes into the dead connection, and lives.
    vs->cluster(Qor::Name("c1"))->revisionIs(40);
    EXPECT_TRUE(dead.loop->runUntil([&] { return dead.loop->broken(); }, deadline))
        << "A wrote nothing into the dead connection";
    EXPECT_TRUE(dead.loop->inputEnded());
    EXPECT_EQ(dead.side->stats().errors, 0u) << dead.firstError();
    if (move == Move::mountAnew) dead.drop();

    // A changes its VS while no peer is there; a new B starts from nothing.
    vs->cluster(Qor::Name("c2"))->dvsIs(values.text("dvs-after"));
    values.cluster(*vs, "after-the-kill");
    Fds pair, report;
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair.fd), 0);
    ASSERT_EQ(::pipe(report.fd), 0);
    Child fresh;
    fresh.pid = forkB(pair, BPlan{false, report.fd[1], -1}, {&report}, deadline);
    ASSERT_GE(fresh.pid, 0);
    AEnd a(pair.fd[0]);
    pair.fd[0] = -1;
    if (move == Move::mountAnew) {
        a.side->mount(vs);
    } else {
        sa->doRemountSelf(a.side->out());
        EXPECT_EQ(sa->nboAttrLogOut(), a.side->out());
        sa->doSerializeOrphan();
        // The members' adapters left the dead side with the VS's: a change
        // writes nothing there, with room or without.
        dead.side->out()->capacityIs(Qor::Connection::Out::defaultCapacity);
        std::size_t const left = dead.side->out()->unsentBytes();
        vs->cluster(Qor::Name("c1"))->revisionIs(41);
        dead.side->runFlows();
        EXPECT_EQ(dead.side->out()->unsentBytes(), left) << "written to the dead side";
        dead.drop();
    }
    EXPECT_TRUE(a.settle(deadline));
    vs->vxlanSegmentDel(Qor::Name("s1"));
    vs->vniRange(Qor::Name("v1"))->endIs(5999);
    EXPECT_TRUE(a.finish(deadline));

    std::optional<std::string> const views = readToEnd(report.fd[0], deadline);
    expectChildWell(fresh, deadline + std::chrono::seconds(2));
    ASSERT_TRUE(views) << "the fresh B's views did not arrive";
    std::vector<std::string> const got = sections(*views);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(firstDifference(dump(*vs), got[0]), "") << "the fresh B's view of A's VS";
    EXPECT_EQ(a.side->stats().errors, 0u) << a.firstError();
    EXPECT_EQ(a.side->demuxer()->reactorCount(), 1 + memberCount(*vs))
        << "one adapter for the VS and each of its members";
}

TEST(TwoProcessVs, APeerKilledMidPassIsDroppedAndAFreshOneCatchesUp) {
    for (Move move : {Move::mountAnew, Move::remount}) {
        SCOPED_TRACE(move == Move::mountAnew ? "mounted anew" : "remounted");
        killMidPassThenCatchUp(move);
    }
}

}  // namespace
