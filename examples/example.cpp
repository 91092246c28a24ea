// A small program as a user of the library writes it: entities, an observer
// that prints what it hears, a few changes.

#include <RuzizuVE/RuzizuVeTypes.h>
#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>

#include <iomanip>
#include <iostream>
#include <type_traits>

using namespace RuzizuVE;

namespace {

// Observers hear the change after it is stored, so they can read the new value.
class SessionPrinter : public SessionStatus::Notifiee {
public:
    explicit SessionPrinter(SessionStatus const* s) : session_(s) {}
    void onSessionState() override {
        std::cout << "  heard " << name() << ".onSessionState(): " << session_->sessionState()
                  << "\n";
    }
    void onLastStateChangeTime() override {
        std::cout << "  heard " << name()
                  << ".onLastStateChangeTime(): " << session_->lastStateChangeTime() << "\n";
    }

private:
    SessionStatus const* session_;
};

class ViConfigPrinter : public ViConfig::Notifiee {
public:
    explicit ViConfigPrinter(ViConfig const* c) : config_(c) {}
    void onUrl() override { std::cout << "  heard " << name() << ".onUrl(): " << config_->url() << "\n"; }
    void onAutoVlan() override {
        std::cout << "  heard " << name() << ".onAutoVlan(): " << std::boolalpha
                  << config_->autoVlan() << "\n";
    }
    void onAllowedVlans() override {
        std::cout << "  heard " << name() << ".onAllowedVlans(): " << config_->allowedVlans()
                  << "\n";
    }

private:
    ViConfig const* config_;
};

// Hears the segment's own attributes and those it inherits from VsDataModel.
class SegmentPrinter : public VxlanSegment::Notifiee {
public:
    explicit SegmentPrinter(VxlanSegment const* s) : segment_(s) {}
    void onDisplayName() override {
        std::cout << "  heard " << name() << ".onDisplayName(): " << segment_->displayName() << "\n";
    }
    void onVni() override { std::cout << "  heard " << name() << ".onVni(): " << segment_->vni() << "\n"; }
    void onMulticastIpAddr() override {
        std::cout << "  heard " << name() << ".onMulticastIpAddr(): " << segment_->multicastIpAddr()
                  << "\n";
    }

private:
    VxlanSegment const* segment_;
};

// Hears members arrive and leave; the member is already in, or already out,
// when the hook runs.
class VsPrinter : public VS::Notifiee {
public:
    explicit VsPrinter(VS const* vs) : vs_(vs) {}
    void onCluster(Qor::Name n) override { report("onCluster", n, bool(vs_->cluster(n))); }
    void onMulticastAddrRange(Qor::Name n) override {
        report("onMulticastAddrRange", n, bool(vs_->multicastAddrRange(n)));
    }
    void onNetworkScope(Qor::Name n) override { report("onNetworkScope", n, bool(vs_->networkScope(n))); }
    void onVniRange(Qor::Name n) override { report("onVniRange", n, bool(vs_->vniRange(n))); }
    void onVxlanSegment(Qor::Name n) override { report("onVxlanSegment", n, bool(vs_->vxlanSegment(n))); }

private:
    void report(char const* hook, Qor::Name const& n, bool member) {
        std::cout << "  heard " << name() << "." << hook << "(" << n << "): "
                  << (member ? "member" : "gone") << "\n";
    }
    VS const* vs_;
};

class ScopePrinter : public NetworkScope::Notifiee {
public:
    explicit ScopePrinter(NetworkScope const* s) : scope_(s) {}
    void onCluster(Qor::String8 key) override {
        std::cout << "  heard " << name() << ".onCluster(" << key << "): " << std::boolalpha
                  << scope_->cluster(key) << "\n";
    }

private:
    NetworkScope const* scope_;
};

template <class It>
void printKeys(char const* what, It it) {
    std::cout << "  " << what << ":";
    for (; it; ++it) std::cout << " " << Qor::HashMapTraits<std::remove_const_t<typename It::EntryType>>::key(*it);
    std::cout << "\n";
}

template <class O, class E>
Qor::Ptr<O> watch(Qor::Ptr<E> const& entity) {
    auto observer = Qor::newCounted<O>(entity.ptr());
    observer->isRegisteredNotifieeIs(true);
    observer->notifierIs(entity);
    return observer;
}

}  // namespace

int main() {
    auto session = Qor::newCounted<SessionStatus>(Qor::Name("vi-session"));
    auto vi = Qor::newCounted<ViConfig>(Qor::Name("vi"));
    auto segment = Qor::newCounted<VxlanSegment>(Qor::Name("segment-1"), vxlanSegmentType);

    auto sessionPrinter = watch<SessionPrinter>(session);
    auto viPrinter = watch<ViConfigPrinter>(vi);
    auto segmentPrinter = watch<SegmentPrinter>(segment);

    std::cout << std::fixed << std::setprecision(3);
    std::cout << "SessionStatus " << session->name() << "\n";
    session->sessionStateIs(stateDisconnected);
    session->sessionStateIs(stateDisconnected);  // the same value: nobody hears it
    // State and time stamp together, under the framework's activity lock.
    std::cout << "updateSessionStatus(" << session->name() << ", " << stateConnected << ")\n";
    updateSessionStatus(session, stateConnected);
    std::cout << "updateSessionStatus(" << session->name() << ", " << stateConnected
              << ") again: only the time stamp moves\n";
    updateSessionStatus(session, stateConnected);

    std::cout << "ViConfig " << vi->name() << "\n";
    vi->urlIs("https://vi.example.net/sdk");
    vi->autoVlanIs(true);  // already the default
    vi->autoVlanIs(false);
    vi->allowedVlansIs("100-199,300");

    std::cout << "VxlanSegment " << segment->name() << "\n";
    segment->displayNameIs("tenant-a");
    segment->vniIs(5001);
    segment->multicastIpAddrIs(Ovrix::IpAddr::fromOctets(239, 1, 1, 1));

    std::cout << "Values\n"
              << "  " << session->name() << ": sessionState " << session->sessionState()
              << ", lastStateChangeTime " << session->lastStateChangeTime() << "\n"
              << "  " << vi->name() << ": url " << vi->url() << ", autoVlan " << std::boolalpha
              << vi->autoVlan() << ", allowedVlans " << vi->allowedVlans() << "\n"
              << "  " << segment->name() << ": type " << segment->type() << ", vni "
              << segment->vni() << ", controlPlaneMode " << segment->controlPlaneMode()
              << ", multicastIpAddr " << segment->multicastIpAddr() << "\n";

    // The container and its records; each collection is keyed by member name.
    auto vs = Qor::newCounted<VS>(Qor::Name("vs"));
    // Weak: it holds no count on the VS, so releasing the VS below destroys it.
    auto vsPrinter = watch<VsPrinter>(vs);
    vsPrinter->isWeakReferenceIs(true);
    std::cout << "VS " << vs->name() << "\n";
    for (char const* n : {"cl-a", "cl-b", "cl-c", "cl-d"}) vs->clusterIs(Qor::Name(n), clusterType);
    vs->multicastAddrRangeIs(Qor::Name("mc-1"), multicastAddrRangeType)
        ->beginIs(Ovrix::IpAddr::fromOctets(239, 0, 0, 1));
    vs->vniRangeIs(Qor::Name("vni-1"), vniRangeType)->endIs(9000);
    vs->vxlanSegmentIs(Qor::Name("seg-1"), vxlanSegmentType)->vniIs(5002);
    auto scope = vs->networkScopeIs(Qor::Name("scope-1"), networkScopeType);
    auto scopePrinter = watch<ScopePrinter>(scope);
    for (char const* c : {"cl-a", "cl-b", "cl-c"}) scope->clusterIs(c, true);
    scope->clusterIs("cl-b", false);
    try {
        vs->clusterIs(Qor::Name("cl-a"), vniRangeType);
    } catch (Qor::NameInUseException const& e) {
        std::cout << "  clusterIs(cl-a, vniRangeType) refused: " << e.what() << "\n";
    }
    printKeys("clusters in map order", vs->clusterIteratorConst());
    printKeys("scope-1 clusters in map order", scope->clusterIteratorConst());
    std::cout << "  scope-1 parent " << scope->parent()->name() << ", parent attribute "
              << scope->parentAttrId() << "\n";
    vs->clusterDel(Qor::Name("cl-c"));
    scope->clusterDel("cl-a");
    printKeys("clusters left", vs->clusterIteratorConst());
    printKeys("scope-1 clusters left", scope->clusterIteratorConst());
    std::cout << "  releasing the VS deletes every member, with notifications\n";
    vs = nullptr;
    std::cout << "  scope-1 after: parent " << (scope->parent() ? "set" : "none") << "\n";

    std::cout << "String forms\n"
              << "  valueToStrep(vxlanSegmentType) = " << valueToStrep(vxlanSegmentType) << "\n"
              << "  stringValue(SoapMsgType(12)) = " << stringValue(SoapMsgType(12)) << "\n"
              << "  SessionStateInstance(\"stateDisconnected\") = "
              << int(SessionStateInstance(Qor::String8("stateDisconnected"))) << "\n"
              << "  ControlPlaneModeInstance(2) = " << ControlPlaneModeInstance(2u) << "\n"
              << "  SoapStatus::soapMsgDisplay(loginMsg) = " << SoapStatus::soapMsgDisplay(loginMsg)
              << "\n";
    try {
        SessionStateInstance(Qor::String8("connected"));
    } catch (Qor::RangeException const& e) {
        std::cout << "  SessionStateInstance(\"connected\") raises RangeException " << e.what()
                  << "\n";
    }
    return 0;
}
