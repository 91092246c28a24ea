// Two peers over the attribute log: side A mounts a SessionStatus, a Cluster,
// a ViConfig and a VsConfig, changes them, and side B creates and updates its
// own copies.  The program prints each record's header (never its payload,
// which may carry a password) and the values read back from B's entities,
// the passwords only as their length.  The library's traces go to standard
// error.
//
// usage: ruzizuve_attrlog [password]   (the configurations' password on A)

#include <RuzizuVE/attrlog/RuzizuVeTypes.h>
#include <RuzizuVE/attrlog/VeredeCommonTypes.h>
#include <RuzizuVE/attrlog/VeredeVsTypes.h>

#include <Qor/Activity.h>
#include <Qor/AttrLogDriver.h>

#include <iostream>

using namespace RuzizuVE;

namespace {

char const* kindName(Qor::NboAttrLog::FrameKind k) {
    return k == Qor::NboAttrLog::FrameKind::record ? "record" : "marker";
}

// Carries what `from` wrote to `to`, printing each frame's header, until both
// sides have nothing more to send.
void carry(Qor::testing::AttrLogSide& from, Qor::testing::AttrLogSide& to) {
    for (int round = 0; round < 16; ++round) {
        from.runFlows();
        std::vector<std::uint8_t> const bytes = from.out()->take();
        if (bytes.empty()) return;
        for (Qor::testing::Frame const& f : Qor::testing::decodeFrames(bytes)) {
            auto const& h = f.header;
            std::cout << "  " << kindName(f.kind) << " eid " << h.entityIdHigh << ':'
                      << h.entityIdLow << " attribute " << h.attributeId;
            if (f.kind == Qor::NboAttrLog::FrameKind::record) {
                std::cout << " variable-size " << int(h.variableSize) << " fixed-size "
                          << h.fixedSize << " value bytes " << f.value.size();
            } else {
                std::cout << " type " << int(f.markerType);
            }
            std::cout << '\n';
        }
        to.receive(bytes);
        to.pump();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Qor::String8 const password(argc > 1 ? argv[1] : "example-only-password");
    Qor::TraceFacility* const trace = Qor::TraceFacility::facility(Qor::String8("RuzizuVE"));
    trace->enabledIs(true);
    trace->levelEnabledIs(5, true);

    // The two ends of a connection take opposite roles, so that the entity
    // ids each hands out never meet the other's.
    Qor::testing::AttrLogSide a(Qor::String8("A"), Qor::NboAttrLog::PeerRole::first);
    Qor::testing::AttrLogSide b(Qor::String8("B"), Qor::NboAttrLog::PeerRole::second);

    auto session = sessionStatusFactory(Qor::Name("vi-session"));
    auto cluster = Qor::newCounted<Cluster>(Qor::Name("cluster-7"), clusterType);
    auto vi = viConfigFactory(Qor::Name("vi-config"));
    auto vs = Qor::newCounted<VsConfig>(Qor::Name("vs-config"));

    std::cout << "A announces its entities:\n";
    a.mount(session);
    a.mount(cluster);
    a.mount(vi);
    a.mount(vs);
    carry(a, b);

    std::cout << "A changes them:\n";
    updateSessionStatus(session, stateConnected);
    cluster->dvsIs(Qor::String8("dvs-east"));
    cluster->datacenterIs(Qor::String8("dc-1"));
    cluster->revisionIs(12);
    vi->urlIs(Qor::String8("https://vi.example/sdk"));
    vi->usernameIs(Qor::String8("operator"));
    vi->passwordIs(password);
    vi->autoVlanIs(false);
    vi->allowedVlansIs(Qor::String8("100-199,300"));
    vs->urlIs(Qor::String8("https://vs.example/api"));
    vs->usernameIs(Qor::String8("vs-operator"));
    vs->passwordIs(password);
    carry(a, b);
    carry(b, a);  // nothing comes back: B applied without echo

    std::cout << "B created " << b.created().size() << " entities:\n";
    for (auto const& e : b.created()) {
        if (auto const* s = dynamic_cast<SessionStatus const*>(e.ptr())) {
            std::cout << "  SessionStatus " << s->name() << ": sessionState " << s->sessionState()
                      << ", lastStateChangeTime " << (s->lastStateChangeTime() > 0 ? "set" : "unset")
                      << '\n';
        } else if (auto const* c = dynamic_cast<Cluster const*>(e.ptr())) {
            std::cout << "  Cluster " << c->name() << ": type " << c->type() << ", dvs " << c->dvs()
                      << ", datacenter " << c->datacenter() << ", revision " << c->revision()
                      << '\n';
        } else if (auto const* v = dynamic_cast<ViConfig const*>(e.ptr())) {
            std::cout << "  ViConfig " << v->name() << ": url " << v->url() << ", username "
                      << v->username() << ", password " << v->password().size()
                      << " characters (" << (v->password() == vi->password() ? "" : "not ")
                      << "equal to A's), autoVlan " << std::boolalpha << v->autoVlan()
                      << ", allowedVlans " << v->allowedVlans() << '\n';
        } else if (auto const* c = dynamic_cast<VsConfig const*>(e.ptr())) {
            std::cout << "  VsConfig " << c->name() << ": url " << c->url() << ", username "
                      << c->username() << ", password " << c->password().size()
                      << " characters (" << (c->password() == vs->password() ? "" : "not ")
                      << "equal to A's)\n";
        }
    }
    std::cout << "records received by B: " << b.stats().records << ", by A: " << a.stats().records
              << '\n';
    a.demuxer()->reactorDelAll();
    b.demuxer()->reactorDelAll();
    return 0;
}
