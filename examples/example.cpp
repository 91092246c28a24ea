// A small program as a user of the library writes it: entities, observers
// that print what they hear, a few changes.

#include <RuzizuVE/RuzizuVeTypes.h>
#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <set>
#include <string>
#include <type_traits>

using namespace RuzizuVE;

namespace {

// A time stamp (seconds since the epoch, as the library keeps them) in UTC, to
// the microsecond, so that two stamps taken one after the other differ.
std::string utc(double seconds) {
    if (seconds == 0) return "never";
    double whole = 0;
    long micros = std::lround(std::modf(seconds, &whole) * 1e6);
    std::time_t t = static_cast<std::time_t>(whole);
    if (micros == 1000000) ++t, micros = 0;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[64];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    std::snprintf(text + n, sizeof text - n, ".%06ld UTC", micros);
    return text;
}

// An observer's notifier() is untyped.  For a root type such as SessionStatus
// the static cast is safe: its notifierIs() keeps only a SessionStatus, or null.
class SessionPrinter : public SessionStatus::Notifiee {
public:
    void onSessionState() override {
        std::cout << "  heard " << name() << ".onSessionState(): " << session()->sessionState() << "\n";
    }
    void onLastStateChangeTime() override {
        std::cout << "  heard " << name() << ".onLastStateChangeTime(): "
                  << utc(session()->lastStateChangeTime()) << "\n";
    }

private:
    SessionStatus const* session() const { return static_cast<SessionStatus const*>(notifier()); }
};

class ViConfigPrinter : public ViConfig::Notifiee {
public:
    void onUrl() override { std::cout << "  heard " << name() << ".onUrl(): " << config()->url() << "\n"; }
    void onAutoVlan() override {
        std::cout << "  heard " << name() << ".onAutoVlan(): " << std::boolalpha << config()->autoVlan()
                  << "\n";
    }
    void onAllowedVlans() override {
        std::cout << "  heard " << name() << ".onAllowedVlans(): " << config()->allowedVlans() << "\n";
    }

private:
    ViConfig const* config() const { return static_cast<ViConfig const*>(notifier()); }
};

// Hears the segment's own attributes and those it inherits from VsDataModel.
// Its notifier is kept as a VsDataModel (the root of the family), which may
// be another record: hence the dynamic cast.
class SegmentPrinter : public VxlanSegment::Notifiee {
public:
    void onDisplayName() override {
        std::cout << "  heard " << name() << ".onDisplayName(): " << segment()->displayName() << "\n";
    }
    void onVni() override { std::cout << "  heard " << name() << ".onVni(): " << segment()->vni() << "\n"; }
    void onMulticastIpAddr() override {
        std::cout << "  heard " << name() << ".onMulticastIpAddr(): " << segment()->multicastIpAddr()
                  << "\n";
    }

private:
    VxlanSegment const* segment() const { return dynamic_cast<VxlanSegment const*>(notifier()); }
};

// Hears members arrive and leave; the member is already in, or already out,
// when the hook runs, so whether it is there says which of the two happened.
class VsPrinter : public VS::Notifiee {
public:
    void onCluster(Qor::Name n) override { report("onCluster", n, vs()->cluster(n)); }
    void onMulticastAddrRange(Qor::Name n) override {
        report("onMulticastAddrRange", n, vs()->multicastAddrRange(n));
    }
    void onNetworkScope(Qor::Name n) override { report("onNetworkScope", n, vs()->networkScope(n)); }
    void onVniRange(Qor::Name n) override { report("onVniRange", n, vs()->vniRange(n)); }
    void onVxlanSegment(Qor::Name n) override { report("onVxlanSegment", n, vs()->vxlanSegment(n)); }

private:
    VS const* vs() const { return static_cast<VS const*>(notifier()); }
    template <class Member>
    void report(char const* hook, Qor::Name const& n, Qor::Ptr<Member> const& member) {
        std::cout << "  heard " << name() << "." << hook << "(" << n << "): "
                  << (member ? "added" : "removed") << "\n";
    }
};

// A keyed set's hook says only which key moved.  Whether the key is there now
// tells a removal apart from a key set to false; the keys heard before tell
// an addition from a change.
class ScopePrinter : public NetworkScope::Notifiee {
public:
    void onCluster(Qor::String8 key) override {
        NetworkScope const* scope = dynamic_cast<NetworkScope const*>(notifier());
        bool const present = scope->clusterMap()[key] != nullptr;
        bool const known = known_.count(key.str()) != 0;
        std::cout << "  heard " << name() << ".onCluster(" << key << "): ";
        if (!present) {
            std::cout << "removed\n";
            known_.erase(key.str());
        } else {
            std::cout << (known ? "changed to " : "added as ") << std::boolalpha << scope->cluster(key)
                      << "\n";
            known_.insert(key.str());
        }
    }

private:
    std::set<std::string> known_;
};

template <class It>
void printKeys(char const* what, It it) {
    std::cout << "  " << what << ":";
    for (; it; ++it) std::cout << " " << Qor::HashMapTraits<std::remove_const_t<typename It::EntryType>>::key(*it);
    std::cout << "\n";
}

template <class O, class E>
Qor::Ptr<O> watch(Qor::Ptr<E> const& entity) {
    auto observer = Qor::newCounted<O>();
    observer->isRegisteredNotifieeIs(true);
    observer->notifierIs(entity);
    return observer;
}

}  // namespace

int main() {
    auto session = sessionStatusFactory(Qor::Name("vi-session"));
    auto vi = viConfigFactory(Qor::Name("vi"));
    auto segment = Qor::newCounted<VxlanSegment>(Qor::Name("segment-1"), vxlanSegmentType);

    auto sessionPrinter = watch<SessionPrinter>(session);
    auto viPrinter = watch<ViConfigPrinter>(vi);
    auto segmentPrinter = watch<SegmentPrinter>(segment);

    std::cout << "SessionStatus " << session->name() << "\n";
    session->sessionStateIs(stateDisconnected);
    session->sessionStateIs(stateDisconnected);  // the same value: nobody hears it
    // State and time stamp together, under the framework's activity lock.
    std::cout << "updateSessionStatus(" << session->name() << ", " << stateConnected << ")\n";
    updateSessionStatus(session, stateConnected);
    double const first = session->lastStateChangeTime();
    std::cout << "updateSessionStatus(" << session->name() << ", " << stateConnected
              << ") again: the state is the same, so only the time stamp moves\n";
    updateSessionStatus(session, stateConnected);
    std::cout << "  the stamp moved on by " << std::lround((session->lastStateChangeTime() - first) * 1e6)
              << " us\n";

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
              << ", lastStateChangeTime " << utc(session->lastStateChangeTime()) << "\n"
              << "  " << vi->name() << ": url " << vi->url() << ", autoVlan " << std::boolalpha
              << vi->autoVlan() << ", allowedVlans " << vi->allowedVlans() << "\n"
              << "  " << segment->name() << ": type " << segment->type() << ", vni "
              << segment->vni() << ", controlPlaneMode " << segment->controlPlaneMode()
              << ", multicastIpAddr " << segment->multicastIpAddr() << "\n";

    // The container and its records; each collection is keyed by member name.
    auto vs = vSFactory(Qor::Name("vs"));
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
    // A member knows its container and the collection it is in, by identifier.
    std::cout << "  scope-1 is in " << scope->parent()->name() << "."
              << scope->parent()->attributeString(scope->parentAttrId()) << " (attribute "
              << scope->parentAttrId() << ")\n";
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
