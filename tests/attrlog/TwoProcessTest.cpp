// Two processes, one side each, over a Unix-domain socket: forked after the
// side exists, so both start from the same demuxer and the same eid counter.
// Each mounts an entity of every type but VS (whose collections
// TwoProcessVsTest.cpp carries), mirrors the other's, and writes back
// through its copies, both ways at once; then one peer announces under an eid
// that the other uses.  Nothing is taken over and every value lands on the
// entity it was written to.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "AttrLogTestSupport.h"
#include "ChildProcess.h"
#include "Qor/StreamAdapter.h"
#include "SchemaTypeLists.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::NboAttrLog::PeerRole;
using Qor::testing::SocketLoop;
using Clock = std::chrono::steady_clock;

char const* prefixOf(PeerRole r) { return r == PeerRole::first ? "first-" : "second-"; }
// Sample numbers: each role, type and attribute its own; replies negative, so
// that a bool reply differs from the value it replaces.
int baseOf(PeerRole r, int type) { return (r == PeerRole::first ? 1 : 1000) + 20 * type; }
int replyOf(PeerRole r, int type) { return -(r == PeerRole::first ? 500 : 1500) - type; }

template <class T>
bool sameAttributes(T const& a, T const& b) {
    for (auto const& row : attributeRows<T>())
        if (!row.same(a, b)) return false;
    return true;
}

// One entity type on one side: its own entity, and what its copy of the
// peer's entity must hold before and after this side writes back through it.
struct Kind {
    virtual ~Kind() = default;
    virtual void mount(AttrLogSide& side) = 0;
    // Writes back once the copy holds the peer's values; true once both
    // entities hold their final values.
    virtual bool advance(AttrLogSide& side) = 0;
    virtual std::string typeName() const = 0;
    virtual Ptr<Qor::Entity> own() const = 0;
};

template <class T>
struct KindOf : Kind {
    int type;
    PeerRole self, peer;
    Ptr<T> mine, peerSent, copyFinal, mineFinal;
    bool replied = false;

    KindOf(int t, PeerRole s, PeerRole p) : type(t), self(s), peer(p) {
        mine = entityOf(self);
        peerSent = entityOf(peer);
        copyFinal = entityOf(peer);
        mineFinal = entityOf(self);
        if (!attributeRows<T>().empty()) {
            attributeRows<T>()[0].set(*copyFinal, replyOf(self, type));
            attributeRows<T>()[0].set(*mineFinal, replyOf(peer, type));
        }
    }
    Ptr<T> entityOf(PeerRole r) const {
        Ptr<T> e = make<T>((std::string(prefixOf(r)) + typeName()).c_str());
        int k = baseOf(r, type);
        for (auto const& row : attributeRows<T>()) row.set(*e, k++);
        return e;
    }
    std::string typeName() const override { return T::_fwkType()->shortName().str(); }
    Ptr<Qor::Entity> own() const override { return mine; }
    void mount(AttrLogSide& side) override { side.mount(mine); }
    T* copy(AttrLogSide& side) const {
        for (Ptr<Qor::Entity> const& e : side.created())
            if (e->name() == peerSent->name()) return dynamic_cast<T*>(e.ptr());
        return nullptr;
    }
    bool advance(AttrLogSide& side) override {
        T* const c = copy(side);
        if (!c) return false;
        if (!replied) {
            if (!sameAttributes<T>(*c, *peerSent)) return false;
            if (!attributeRows<T>().empty()) attributeRows<T>()[0].set(*c, replyOf(self, type));
            replied = true;
        }
        return sameAttributes<T>(*c, *copyFinal) && sameAttributes<T>(*mine, *mineFinal);
    }
};

template <class... Ts>
std::vector<std::unique_ptr<Kind>> kindsOf(PeerRole self, schematypes::List<Ts...>) {
    PeerRole const peer = self == PeerRole::first ? PeerRole::second : PeerRole::first;
    std::vector<std::unique_ptr<Kind>> all;
    int type = 0;
    (all.push_back(std::make_unique<KindOf<Ts>>(type++, self, peer)), ...);
    return all;
}

std::vector<std::unique_ptr<Kind>> everyKind(PeerRole self) {
    return kindsOf(self, schematypes::Without<schematypes::Entities, VS>{});
}

// One process's end of the connection: mount, mirror and write back until
// both entities of every kind hold their final values and nothing is owed.
struct ProcessEnd {
    AttrLogSide& side;
    SocketLoop loop;
    std::vector<std::unique_ptr<Kind>> kinds;

    ProcessEnd(AttrLogSide& s, int fd, PeerRole role)
        : side(s), loop(s, fd), kinds(everyKind(role)) {
        side.roleIs(role);
        side.onErrorIs(AttrLogSide::OnError::keepGoing);
        for (auto const& k : kinds) k->mount(side);
    }
    ~ProcessEnd() {
        for (auto const& k : kinds) k->own()->isNondestructingIs(false);
        for (Ptr<Qor::Entity> const& e : side.created()) e->isNondestructingIs(false);
    }
    bool settled() {
        bool all = true;
        for (auto const& k : kinds) all = k->advance(side) && all;
        return all && loop.idle();
    }
    std::string missing() {
        std::string why;
        for (auto const& k : kinds)
            if (!k->advance(side)) why += " " + k->typeName();
        return why;
    }
    // Runs until every frame owed is written, then shuts the writing half and
    // reads on until the peer has shut its own.
    bool finish(Clock::time_point deadline) {
        bool const written = loop.runUntil([&] { return loop.idle(); }, deadline);
        loop.writeShutIs();
        return loop.runUntil([&] { return loop.inputEnded(); }, deadline) && written;
    }
};

// Announcements under an eid that the receiver's own adapter holds, that of
// its Cluster as this side's copy knows it: another entity's, and one of the
// same type and name as the receiver's own, which must not merge into it.
Bytes intrusionsInto(AttrLogSide& side) {
    for (Ptr<Qor::Entity> const& e : side.created()) {
        if (!dynamic_cast<Cluster*>(e.ptr())) continue;
        EntityId const eid =
            e->qorNboAttrLogSa(Ptr<Qor::NboAttrLog::Out const>(side.out()))->entityId();
        Bytes frames = Qor::testing::recordFrame(
            Header(EntityId(1, 0), 136, 1, 0),
            announcement({"RuzizuVE::SessionStatus"}, "intruder", -1, eid));
        Bytes const alike = Qor::testing::recordFrame(
            Header(EntityId(1, 0), 136, 1, 0),
            announcement({"RuzizuVE::Cluster"}, e->name().str().c_str(), -1, eid));
        frames.insert(frames.end(), alike.begin(), alike.end());
        return frames;
    }
    return {};
}

// The second process: its exit status is its verdict (0: all well).
[[noreturn]] void runChild(AttrLogSide& side, int fd, Clock::time_point deadline) {
    int status = 1;
    try {
        ProcessEnd here(side, fd, PeerRole::second);
        bool const settled = here.loop.runUntil([&] { return here.settled(); }, deadline);
        if (!settled) std::fprintf(stderr, "child: not settled:%s\n", here.missing().c_str());
        Bytes const intrusion = intrusionsInto(side);
        Qor::testing::rawIs(here.loop, intrusion);
        bool const finished = here.finish(deadline);
        if (!finished) std::fprintf(stderr, "child: the peer did not finish\n");
        if (side.stats().errors != 0)
            std::fprintf(stderr, "child: %u errors, first: %s\n", side.stats().errors,
                         side.errors().front().c_str());
        status = settled && finished && !intrusion.empty() && side.stats().errors == 0 ? 0 : 1;
    } catch (std::exception const& e) {
        std::fprintf(stderr, "child: %s\n", e.what());
        status = 2;
    }
    std::fflush(stderr);
    ::_exit(status);
}

using attrlogtests::Child;

TEST(TwoProcesses, ForkedPeersMirrorEachOtherUnderEidsOfTheirOwn) {
    AttrLogSide side{Qor::String8("peer")};
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    auto const deadline = Clock::now() + std::chrono::seconds(15);
    std::fflush(nullptr);
    Child child;
    child.pid = ::fork();
    ASSERT_GE(child.pid, 0);
    if (child.pid == 0) {
        ::close(fds[0]);
        runChild(side, fds[1], deadline);
    }
    ::close(fds[1]);

    ProcessEnd here(side, fds[0], PeerRole::first);
    bool const settled = here.loop.runUntil([&] { return here.settled(); }, deadline);
    EXPECT_TRUE(settled) << "not settled:" << here.missing();
    EXPECT_TRUE(here.finish(deadline));
    ASSERT_TRUE(child.wait(deadline + std::chrono::seconds(5))) << "the child did not end in time";
    ASSERT_TRUE(WIFEXITED(child.status)) << "the child died of signal " << WTERMSIG(child.status);
    EXPECT_EQ(WEXITSTATUS(child.status), 0) << "the child's verdict (its stderr says why)";

    // Both started from one demuxer: the child's eids are this side's with the
    // role's bit set, and none of them is this side's.
    auto const d = side.demuxer();
    Ptr<Qor::NboAttrLog::Out const> const out(side.out());
    ASSERT_EQ(side.created().size(), here.kinds.size());
    Ptr<Sa> const firstOwn = here.kinds[0]->own()->qorNboAttrLogSa(out);
    Ptr<Sa> const firstCopy = side.created()[0]->qorNboAttrLogSa(out);
    ASSERT_TRUE(firstOwn && firstCopy);
    EXPECT_EQ(firstCopy->entityId(),
              EntityId(firstOwn->entityId().low,
                       firstOwn->entityId().high | Qor::NboAttrLog::Demuxer::secondRoleBit));
    EXPECT_EQ(d->reactorCount(), 2 * here.kinds.size());
    for (auto const& k : here.kinds) {
        Ptr<Sa> const sa = k->own()->qorNboAttrLogSa(out);
        ASSERT_TRUE(sa);
        EXPECT_EQ(d->reactor(sa->entityId()), sa) << k->typeName();
    }
    // Both intrusions were refused and took nothing over.
    ASSERT_EQ(side.stats().errors, 2u);
    for (Qor::String8 const& e : side.errors())
        EXPECT_EQ(e, "attribute-log record: announcement under an entity id this side handed out");
    EXPECT_EQ(side.stats().reannouncements, 0u);
    EXPECT_EQ(side.created().size(), here.kinds.size());
}

}  // namespace
