// Two processes mirror a VS over a Unix-domain socket.  Process A fills all
// the collections of a VS, mounts it on its end of the connection and then
// changes, removes, re-types and re-adds members while process B runs; B
// mounts a VS of its own, which A mirrors.  When A is done it shuts its
// writing half; B, at the end of its input, sends back a text view of both
// VSs as it holds them.  A prints B's view and says whether each view equals
// the VS it mirrors, or where the first difference is.
//
// usage: ruzizuve_vsmirror       (exit status 0: both views equal)

#include <RuzizuVE/attrlog/VeredeVsTypes.h>

#include <Qor/AttrLogPeer.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

using namespace RuzizuVE;
using Qor::AttrLogSide;
using Qor::SocketLoop;
using Clock = std::chrono::steady_clock;

namespace {

// ---- A VS as text: one line per member, every attribute ---------------------

std::string text(Qor::String8 const& s) { return '"' + s.str() + '"'; }

template <class It>
std::string keyedSet(It it) {
    std::map<std::string, bool> members;
    for (; it; ++it) members[it->key.str()] = it->value;
    std::string out = "{";
    for (auto const& [key, value] : members)
        out += (out.size() > 1 ? ", " : "") + key + (value ? "" : "=false");
    return out + "}";
}

// What every member has.
std::string common(VsDataModel const& m) {
    std::ostringstream s;
    s << m.name() << " (" << m.type() << ") displayName " << text(m.displayName()) << " desc "
      << text(m.desc()) << " revision " << m.revision();
    return s.str();
}

std::string line(Cluster const& m) {
    return "cluster " + common(m) + " dvs " + text(m.dvs()) + " datacenter " + text(m.datacenter());
}
std::string line(MulticastAddrRange const& m) {
    std::ostringstream s;
    s << "multicastAddrRange " << common(m) << " begin " << m.begin() << " end " << m.end();
    return s.str();
}
std::string line(NetworkScope const& m) {
    return "networkScope " + common(m) + " dataCenter " + text(m.dataCenter()) + " cluster " +
           keyedSet(m.clusterIteratorConst());
}
std::string line(VniRange const& m) {
    std::ostringstream s;
    s << "vniRange " << common(m) << " begin " << m.begin() << " end " << m.end();
    return s.str();
}
std::string line(VxlanSegment const& m) {
    std::ostringstream s;
    s << "vxlanSegment " << common(m) << " vni " << m.vni() << " controlPlaneMode "
      << m.controlPlaneMode() << " multicastIpAddr " << m.multicastIpAddr() << " networkScope "
      << text(m.networkScope()) << " dvsPortGroup " << keyedSet(m.dvsPortGroupIteratorConst());
    return s.str();
}

// Members by name, so that two views compare line by line.
template <class It>
void lines(std::string& out, It it) {
    std::map<std::string, std::string> byName;
    for (; it; ++it) byName[it->name().str()] = line(*it);
    for (auto const& [name, l] : byName) out += "  " + l + "\n";
}

std::string view(VS const& vs) {
    std::string out = "VS " + vs.name().str() + "\n";
    lines(out, vs.clusterIteratorConst());
    lines(out, vs.multicastAddrRangeIteratorConst());
    lines(out, vs.networkScopeIteratorConst());
    lines(out, vs.vniRangeIteratorConst());
    lines(out, vs.vxlanSegmentIteratorConst());
    return out;
}

// "equal", or the first line where the two views part.
std::string compare(std::string const& want, std::string const& got) {
    std::istringstream w(want), g(got);
    std::string lw, lg;
    for (int n = 1;; ++n) {
        bool const hw = bool(std::getline(w, lw)), hg = bool(std::getline(g, lg));
        if (!hw && !hg) return "equal";
        if (!hw || !hg || lw != lg)
            return "first difference, line " + std::to_string(n) + ":\n    expected " +
                   (hw ? lw : "(nothing)") + "\n    got      " + (hg ? lg : "(nothing)");
    }
}

// ---- The members ------------------------------------------------------------

Qor::String8 s8(std::string const& s) { return Qor::String8(s.c_str()); }

void describe(VsDataModel& m, std::string const& owner, unsigned int revision) {
    m.displayNameIs(s8(owner + " " + m.name().str()));
    m.descIs(s8("a member of " + owner + "'s VS"));
    m.revisionIs(revision);
}

// Two members in each collection; A's and B's VSs use the same names.
void fill(VS& vs, std::string const& owner) {
    for (char const* name : {"c1", "c2"}) {
        auto c = vs.clusterIs(Qor::Name(name), clusterType);
        describe(*c, owner, 1);
        c->dvsIs(s8(owner + "-dvs-" + name));
        c->datacenterIs(s8(owner + "-dc"));
    }
    for (int i = 1; i <= 2; ++i) {
        auto r = vs.multicastAddrRangeIs(Qor::Name(("m" + std::to_string(i)).c_str()),
                                         multicastAddrRangeType);
        describe(*r, owner, 2);
        r->beginIs(Ovrix::IpAddr::fromOctets(239, 0, std::uint8_t(i), 1));
        r->endIs(Ovrix::IpAddr::fromOctets(239, 0, std::uint8_t(i), 254));
    }
    for (char const* name : {"n1", "n2"}) {
        auto n = vs.networkScopeIs(Qor::Name(name), networkScopeType);
        describe(*n, owner, 3);
        n->dataCenterIs(s8(owner + "-dc"));
        n->clusterIs(Qor::String8("c1"), true);
        n->clusterIs(Qor::String8("c2"), false);
    }
    for (unsigned int i = 1; i <= 2; ++i) {
        auto r = vs.vniRangeIs(Qor::Name(("v" + std::to_string(i)).c_str()), vniRangeType);
        describe(*r, owner, 4);
        r->beginIs(5000 * i);
        r->endIs(5000 * i + 999);
    }
    for (unsigned int i = 1; i <= 2; ++i) {
        auto s = vs.vxlanSegmentIs(Qor::Name(("s" + std::to_string(i)).c_str()), vxlanSegmentType);
        describe(*s, owner, 5);
        s->vniIs(Vxlan::VniOrNone(5000 * i + 1));
        s->controlPlaneModeIs(hybrid);
        s->multicastIpAddrIs(Ovrix::IpAddr::fromOctets(239, 1, 1, std::uint8_t(i)));
        s->networkScopeIs(Qor::String8("n1"));
        s->dvsPortGroupIs(s8(owner + "-pg"), true);
    }
}

// ---- Running a connection -----------------------------------------------------

Clock::time_point const deadline = Clock::now() + std::chrono::seconds(20);

// Rounds until everything this side owes is written, flows still to run
// included.
bool writeOut(SocketLoop& loop) {
    return loop.runUntil([&] { return loop.idle(); }, deadline);
}

Qor::Ptr<VS> received(AttrLogSide& side, char const* name) {
    for (auto const& e : side.created())
        if (e->name() == name) return Qor::dynamicPtrCast<VS>(e);
    return nullptr;
}

// B: its own VS out, A's in; at the end of its input, both views to A.
[[noreturn]] void runB(int socket, int viewsOut) {
    AttrLogSide side(Qor::String8("B"), Qor::NboAttrLog::PeerRole::second);
    SocketLoop loop(side, socket);
    auto own = vSFactory(Qor::Name("b-vs"));
    fill(*own, "b");
    side.mount(own);

    bool const ended = loop.runUntil([&] { return loop.inputEnded(); }, deadline);
    bool const written = writeOut(loop);
    loop.writeShutIs();

    auto const fromA = received(side, "a-vs");
    std::string const views = (fromA ? view(*fromA) : "(no VS from A)\n") + "--\n" + view(*own);
    if (::write(viewsOut, views.data(), views.size()) != ssize_t(views.size())) ::_exit(3);
    ::_exit(ended && written && fromA ? 0 : 1);
}

// All that fd carries until its writer closes it.  B gives up at the
// deadline too, so a little past it the pipe has closed or never will.
std::string readAll(int fd) {
    std::string got;
    char buf[4096];
    while (Clock::now() < deadline + std::chrono::seconds(2)) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        ssize_t const n = ::read(fd, buf, sizeof buf);
        if (n == 0 || (n < 0 && errno != EINTR)) break;
        if (n > 0) got.append(buf, std::size_t(n));
    }
    return got;
}

}  // namespace

int main() {
    int sockets[2], views[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0 || ::pipe(views) != 0) {
        std::perror("socketpair or pipe");
        return 2;
    }
    std::fflush(nullptr);
    pid_t const b = ::fork();
    if (b < 0) {
        std::perror("fork");
        return 2;
    }
    if (b == 0) {
        ::close(sockets[0]);
        ::close(views[0]);
        runB(sockets[1], views[1]);
    }
    ::close(sockets[1]);
    ::close(views[1]);

    // The two ends of a connection take opposite roles, so that the entity
    // ids each hands out never meet the other's.
    AttrLogSide side(Qor::String8("A"), Qor::NboAttrLog::PeerRole::first);
    SocketLoop loop(side, sockets[0]);
    auto vs = vSFactory(Qor::Name("a-vs"));
    fill(*vs, "a");
    side.mount(vs);
    std::cout << "A mounted its VS: " << vs->clusterCount() + vs->multicastAddrRangeCount() +
                                             vs->networkScopeCount() + vs->vniRangeCount() +
                                             vs->vxlanSegmentCount()
              << " members\n";
    loop.runUntil([&] { return received(side, "b-vs") && loop.idle(); }, deadline);

    std::cout << "A changes attributes and keyed sets\n";
    vs->cluster(Qor::Name("c1"))->dvsIs(Qor::String8("a-dvs-moved"));
    vs->networkScope(Qor::Name("n1"))->clusterDel(Qor::String8("c2"));
    vs->vxlanSegment(Qor::Name("s1"))->controlPlaneModeIs(unicast);
    vs->vxlanSegment(Qor::Name("s1"))->dvsPortGroupIs(Qor::String8("a-pg-2"), false);
    vs->vniRange(Qor::Name("v1"))->endIs(5500);
    writeOut(loop);

    std::cout << "A removes c2 and v2, re-types s2 and adds c3\n";
    vs->clusterDel(Qor::Name("c2"));
    vs->vniRangeDel(Qor::Name("v2"));
    vs->vxlanSegmentDel(Qor::Name("s2"));
    auto s2 = vs->vxlanSegmentIs(Qor::Name("s2"), batchedVsDataType);
    describe(*s2, "a", 9);
    s2->vniIs(Vxlan::VniOrNone(7777));
    auto c3 = vs->clusterIs(Qor::Name("c3"), clusterType);
    describe(*c3, "a", 9);
    writeOut(loop);

    std::cout << "A adds c2 back, with another type\n";
    auto c2 = vs->clusterIs(Qor::Name("c2"), heartBeatType);
    describe(*c2, "a", 10);
    c2->datacenterIs(Qor::String8("a-dc-2"));
    writeOut(loop);

    // Shutting the writing half tells B that A is done: B reads to the end,
    // writes what it still owes, shuts its own half and sends its views.
    loop.writeShutIs();
    loop.runUntil([&] { return loop.inputEnded(); }, deadline);
    std::string const got = readAll(views[0]);
    int status = 0;
    bool const bExited = ::waitpid(b, &status, 0) == b && WIFEXITED(status);

    std::size_t const cut = got.find("--\n");
    std::string const bViewOfA = got.substr(0, cut);
    std::string const bOwn = cut == std::string::npos ? std::string() : got.substr(cut + 3);
    auto const fromB = received(side, "b-vs");
    std::string const aViewOfB = fromB ? view(*fromB) : "(no VS from B)\n";

    std::cout << "\nB's view of A's VS:\n" << bViewOfA;
    std::string const first = compare(view(*vs), bViewOfA);
    std::string const second = compare(bOwn, aViewOfB);
    std::cout << "\nA's VS and B's view of it: " << first << '\n'
              << "B's VS and A's view of it: " << second << '\n';
    if (!bExited || WEXITSTATUS(status) != 0)
        std::cout << "B did not end well (status " << status << ")\n";

    bool const equal = first == "equal" && second == "equal" && bExited && WEXITSTATUS(status) == 0;
    for (auto const& e : side.created()) e->isNondestructingIs(false);
    vs->isNondestructingIs(false);
    return equal ? 0 : 1;
}
