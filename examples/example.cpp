// A small program as a user of the library writes it: entities, an observer
// that prints what it hears, a few changes.

#include <RuzizuVE/RuzizuVeTypes.h>
#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>

#include <iomanip>
#include <iostream>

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
