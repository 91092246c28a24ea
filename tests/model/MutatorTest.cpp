// Attribute mutators and the notification pass: what is stored, who hears it,
// in which order, and what a failing observer costs the others.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Qor/Expect.h"
#include "Qor/List.h"
#include "Qor/Testing.h"
#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace RuzizuVE;

// ---- Recording observers --------------------------------------------------

// What one observer heard, and how it is told to misbehave.
struct Heard {
    // Names in call order. A hook is listed before it can throw, so a failing hook shows up here
    // as well as in exceptions.
    std::vector<std::string> hooks;
    // The identifiers handed to onNotificationException, kept apart from hooks so that a test can
    // check calls and failures independently.
    std::vector<Qor::AttributeId> exceptions;
    // Compared by name in note(), so an observer can fail in one hook and go on recording the
    // others normally.
    std::string throwFrom;         // the hook that throws
    std::function<void()> during;  // runs inside every hook, before any throw
};

// Base is the Notifiee class of one entity type. This layer overrides the framework hooks and the
// failure handler; the classes derived from it add one HEAR line for each attribute hook.
template <class Base>
class Recorder : public Base {
public:
    // Public because watch() hands out its address, through which tests arm the observer and read
    // the results without knowing its type.
    Heard heard;

    using Base::onNotificationException;
    // Returning normally ends the matter: the mutator swallows the exception and goes on. A
    // handler that throws is tried with Probe further down.
    void onNotificationException(Qor::AttributeId id) override { heard.exceptions.push_back(id); }
    void onZeroReferences() override { note("onZeroReferences"); }
    void onIsNondestructing() override { note("onIsNondestructing"); }

protected:
    // The order matters: the name is recorded first, then during runs and can inspect the entity,
    // and the throw comes last, so a failing hook has still done everything a healthy one does.
    void note(char const* hook) {
        heard.hooks.emplace_back(hook);
        if (heard.during) heard.during();
        if (heard.throwFrom == hook) throw std::runtime_error(hook);
    }
};

// The recorded name is the overriding function's own, so a hook that the
// mutator does not call, or calls under another name, shows up as a mismatch.
#define HEAR(hook) \
    void hook() override { this->note(#hook); }

// Serves SoapStatus as well, through ObserverFor below.
class StatusObserver : public Recorder<WebServiceStatus::Notifiee> {
    HEAR(onLastStateChange)
    HEAR(onLastMsgSent)
    HEAR(onTimeOfLastMsg)
    HEAR(onResponseTimeForLastMsg)
    HEAR(onLastSuccessfulMsg)
    HEAR(onNumSuccessfulMsg)
    HEAR(onLastFailedMsg)
    HEAR(onNumFailedMsg)
    HEAR(onLastSuccessfulMsgTime)
    HEAR(onLastFailedMsgTime)
    HEAR(onLastErrorCode)
};

class SessionObserver : public Recorder<SessionStatus::Notifiee> {
    HEAR(onSessionState)
    HEAR(onLastStateChangeTime)
};

// The three attributes that the VS records share. Base is a parameter so that the same hooks can
// sit on a record's own Notifiee or on VsDataModel's, which the filter tests use to tell the two
// kinds of observer apart.
template <class Base>
class ModelObserver : public Recorder<Base> {
    HEAR(onDisplayName)
    HEAR(onDesc)
    HEAR(onRevision)
};

class ClusterObserver : public ModelObserver<Cluster::Notifiee> {
    HEAR(onDvs)
    HEAR(onDatacenter)
};

class AddrRangeObserver : public ModelObserver<MulticastAddrRange::Notifiee> {
    HEAR(onBegin)
    HEAR(onEnd)
};

class ScopeObserver : public ModelObserver<NetworkScope::Notifiee> {
    HEAR(onDataCenter)
};

class VniRangeObserver : public ModelObserver<VniRange::Notifiee> {
    HEAR(onBegin)
    HEAR(onEnd)
};

class SegmentObserver : public ModelObserver<VxlanSegment::Notifiee> {
    HEAR(onVni)
    HEAR(onControlPlaneMode)
    HEAR(onMulticastIpAddr)
    HEAR(onNetworkScope)
};

class VsConfigObserver : public Recorder<VsConfig::Notifiee> {
    HEAR(onUrl)
    HEAR(onUsername)
    HEAR(onPassword)
};

class ViConfigObserver : public Recorder<ViConfig::Notifiee> {
    HEAR(onUrl)
    HEAR(onUsername)
    HEAR(onPassword)
    HEAR(onAutoVlan)
    HEAR(onAllowedVlans)
};

// Adds no attribute hooks, so it records the two framework hooks and nothing else. That is enough
// for the framework attribute tests, which are where VS appears in this table.
class VsObserver : public Recorder<VS::Notifiee> {};

// Left without a definition on purpose: watch() with an entity type that has no specialization
// below fails to compile instead of running with an observer that hears nothing.
template <class E>
struct ObserverFor;
template <>
struct ObserverFor<WebServiceStatus> {
    using type = StatusObserver;
};
template <>
struct ObserverFor<SoapStatus> {
    using type = StatusObserver;
};
template <>
struct ObserverFor<SessionStatus> {
    using type = SessionObserver;
};
template <>
struct ObserverFor<VsDataModel> {
    using type = ModelObserver<VsDataModel::Notifiee>;
};
template <>
struct ObserverFor<Cluster> {
    using type = ClusterObserver;
};
template <>
struct ObserverFor<MulticastAddrRange> {
    using type = AddrRangeObserver;
};
template <>
struct ObserverFor<NetworkScope> {
    using type = ScopeObserver;
};
template <>
struct ObserverFor<VniRange> {
    using type = VniRangeObserver;
};
template <>
struct ObserverFor<VxlanSegment> {
    using type = SegmentObserver;
};
template <>
struct ObserverFor<VsConfig> {
    using type = VsConfigObserver;
};
template <>
struct ObserverFor<ViConfig> {
    using type = ViConfigObserver;
};
template <>
struct ObserverFor<VS> {
    using type = VsObserver;
};

// Records take a type beside their name, the other entities a name alone. The branch has to be if
// constexpr, because the constructor call of the other branch would not compile for E. Each record
// gets clusterType, whatever its class, so tests built on this must not depend on the record's
// type.
template <class E>
Qor::Ptr<E> newEntity() {
    if constexpr (std::is_base_of_v<VsDataModel, E>) {
        return Qor::newCounted<E>(Qor::Name("record"), clusterType);
    } else {
        return Qor::newCounted<E>(Qor::Name("entity"));
    }
}

// The link is a counted one: the observer adds a reference to the entity until it is made weak or
// goes. The entity does not keep the observer alive in return, so the caller has to hold the
// result for as long as it should hear anything.
template <class O, class E>
Qor::Ptr<O> observe(Qor::Ptr<E> const& entity) {
    auto observer = Qor::newCounted<O>();
    observer->isRegisteredNotifieeIs(true);
    observer->notifierIs(entity);
    return observer;
}

// An entity with at most one recording observer, and the change under test.
struct Watched {
    // Held as the common base so that one struct fits every entity type; entityOf() casts it back.
    // It also keeps alive the entity that set and holdsNew reach through plain pointers.
    Qor::Ptr<Qor::PtrInterface> entity;
    Qor::Ptr<Qor::PtrInterface> observer;  // goes before the entity
    // Points into the observer, so it is valid while observer holds it, and stays null for an
    // entity made without one. The observer lives on the heap, which is why moving or returning a
    // Watched does not disturb the pointer.
    Heard* heard = nullptr;
    // Applies the row's value through the mutator under test. Calling it twice gives the mutator
    // the same value twice, which is how the tables provoke a call without a change.
    std::function<void()> set;
    // Reads the attribute back through its accessor and compares it with the row's value. It can
    // run inside a hook as well as after the call.
    std::function<bool()> holdsNew;
};

// Leaves set and holdsNew empty; row() fills them in, while tests that call mutators directly go
// through entityOf().
template <class E>
Watched watch(bool observed = true) {
    Watched w;
    auto entity = newEntity<E>();
    w.entity = entity;
    if (observed) {
        auto observer = observe<typename ObserverFor<E>::type>(entity);
        w.heard = &observer->heard;
        w.observer = observer;
    }
    return w;
}

// The cast is unchecked: E must be the type that watch() was called with, or a base of it.
template <class E>
E& entityOf(Watched const& w) {
    return static_cast<E&>(*w.entity);
}

// ---- Every mutator --------------------------------------------------------

struct MutatorRow {
    char const* type;
    char const* mutator;
    // The one hook expected to run, by the name that HEAR records.
    char const* hook;
    // The identifier expected in onNotificationException when that hook throws.
    Qor::AttributeId id;
    // Builds a new entity on each call, so the tests that share a row never see each other's
    // changes.
    std::function<Watched(bool observed)> make;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failing test, as in "Cluster::dvsIs", instead of dumping the bytes of the row.
void PrintTo(MutatorRow const& row, std::ostream* os) { *os << row.type << "::" << row.mutator; }

// value must differ from the attribute's default.
template <class E, class Set, class Get, class V>
MutatorRow row(char const* type, char const* mutator, char const* hook, Qor::AttributeId id,
               Set set, Get get, V value) {
    // Everything is captured by copy because the row outlives this call. The inner functions
    // capture the plain pointer e, not a counted one: a counted copy would add a reference that
    // tests comparing counts do not expect. They must not be called once w.entity has gone.
    return {type, mutator, hook, id, [=](bool observed) {
                Watched w = watch<E>(observed);
                E* e = &entityOf<E>(w);
                w.set = [e, set, value] { (e->*set)(value); };
                w.holdsNew = [e, get, value] { return (e->*get)() == value; };
                return w;
            }};
}

// The texts and the member pointers come from the same tokens, so a row cannot name one mutator
// and call another. Neither member may be overloaded, since Set and Get are deduced from its
// address.
#define MUTATOR(E, mutator, accessor, hook, id, value) \
    row<E>(#E, #mutator, #hook, id, &E::mutator, &E::accessor, value)

// Several types reuse the same identifiers: 386 is dvs on a Cluster, begin on a VniRange and vni
// on a VxlanSegment. An identifier therefore means something only together with the entity's type,
// and each row states both.
std::vector<MutatorRow> const& mutatorRows() {
    using Qor::String8;
    // A local static is built on the first call, so the table is complete whenever the suite
    // instantiation below asks for it. Each value has to differ from the default or the first
    // set() would notify nobody; autoVlan, for instance, is set to false because a new ViConfig
    // holds true.
    static std::vector<MutatorRow> const rows = {
        MUTATOR(WebServiceStatus, lastStateChangeIs, lastStateChange, onLastStateChange, 258, 1.5),
        MUTATOR(WebServiceStatus, lastMsgSentIs, lastMsgSent, onLastMsgSent, 259, String8("loginMsg")),
        MUTATOR(WebServiceStatus, timeOfLastMsgIs, timeOfLastMsg, onTimeOfLastMsg, 260, 2.5),
        MUTATOR(WebServiceStatus, responseTimeForLastMsgIs, responseTimeForLastMsg,
                onResponseTimeForLastMsg, 261, 0.25),
        MUTATOR(WebServiceStatus, lastSuccessfulMsgIs, lastSuccessfulMsg, onLastSuccessfulMsg, 262,
                String8("retrievePropMsg")),
        MUTATOR(WebServiceStatus, numSuccessfulMsgIs, numSuccessfulMsg, onNumSuccessfulMsg, 263, 7u),
        MUTATOR(WebServiceStatus, lastFailedMsgIs, lastFailedMsg, onLastFailedMsg, 264,
                String8("queryNetworkMsg")),
        MUTATOR(WebServiceStatus, numFailedMsgIs, numFailedMsg, onNumFailedMsg, 265, 3u),
        MUTATOR(WebServiceStatus, lastSuccessfulMsgTimeIs, lastSuccessfulMsgTime,
                onLastSuccessfulMsgTime, 266, 4.0),
        MUTATOR(WebServiceStatus, lastFailedMsgTimeIs, lastFailedMsgTime, onLastFailedMsgTime, 267,
                5.0),
        MUTATOR(WebServiceStatus, lastErrorCodeIs, lastErrorCode, onLastErrorCode, 268,
                String8("E42")),
        MUTATOR(SessionStatus, sessionStateIs, sessionState, onSessionState, 258, stateConnected),
        MUTATOR(SessionStatus, lastStateChangeTimeIs, lastStateChangeTime, onLastStateChangeTime,
                259, 9.0),
        MUTATOR(VsDataModel, displayNameIs, displayName, onDisplayName, 259, String8("shown")),
        MUTATOR(VsDataModel, descIs, desc, onDesc, 260, String8("described")),
        MUTATOR(VsDataModel, revisionIs, revision, onRevision, 261, 4u),
        MUTATOR(Cluster, dvsIs, dvs, onDvs, 386, String8("dvs-1")),
        MUTATOR(Cluster, datacenterIs, datacenter, onDatacenter, 387, String8("dc-1")),
        MUTATOR(MulticastAddrRange, beginIs, begin, onBegin, 386,
                Ovrix::IpAddr::fromOctets(239, 1, 1, 1)),
        MUTATOR(MulticastAddrRange, endIs, end, onEnd, 387, Ovrix::IpAddr::fromOctets(239, 1, 1, 9)),
        MUTATOR(NetworkScope, dataCenterIs, dataCenter, onDataCenter, 386, String8("dc-2")),
        MUTATOR(VniRange, beginIs, begin, onBegin, 386, 5000u),
        MUTATOR(VniRange, endIs, end, onEnd, 387, 6000u),
        MUTATOR(VxlanSegment, vniIs, vni, onVni, 386, Vxlan::VniOrNone(5001u)),
        MUTATOR(VxlanSegment, controlPlaneModeIs, controlPlaneMode, onControlPlaneMode, 387, unicast),
        MUTATOR(VxlanSegment, multicastIpAddrIs, multicastIpAddr, onMulticastIpAddr, 388,
                Ovrix::IpAddr::fromOctets(239, 2, 0, 1)),
        MUTATOR(VxlanSegment, networkScopeIs, networkScope, onNetworkScope, 389, String8("scope-1")),
        MUTATOR(VsConfig, urlIs, url, onUrl, 258, String8("https://vs")),
        MUTATOR(VsConfig, usernameIs, username, onUsername, 259, String8("vs-user")),
        MUTATOR(VsConfig, passwordIs, password, onPassword, 260, String8("vs-secret")),
        MUTATOR(ViConfig, urlIs, url, onUrl, 258, String8("https://vi")),
        MUTATOR(ViConfig, usernameIs, username, onUsername, 259, String8("vi-user")),
        MUTATOR(ViConfig, passwordIs, password, onPassword, 260, String8("vi-secret")),
        MUTATOR(ViConfig, autoVlanIs, autoVlan, onAutoVlan, 261, false),
        MUTATOR(ViConfig, allowedVlansIs, allowedVlans, onAllowedVlans, 262, String8("10-20")),
    };
    return rows;
}

class MutatorTable : public ::testing::TestWithParam<MutatorRow> {};

TEST_P(MutatorTable, StoresBeforeNotifyingAndCallsOnlyItsHookOnce) {
    MutatorRow const& r = GetParam();
    Watched w = r.make(true);
    bool hookReadNewValue = false;
    // Reads the attribute from within the notification. A mutator that called its observers before
    // storing would leave this false, although every check made after the call would still pass.
    w.heard->during = [&] { hookReadNewValue = w.holdsNew(); };

    w.set();
    EXPECT_TRUE(w.holdsNew());
    EXPECT_TRUE(hookReadNewValue);
    // An exact match of the whole list: a second call, or a call to another attribute's hook,
    // fails just as a missing one does.
    EXPECT_THAT(w.heard->hooks, ElementsAre(r.hook));
    EXPECT_THAT(w.heard->exceptions, IsEmpty());

    // Empties the list, so that whatever appears in it afterwards belongs to the second set().
    w.heard->hooks.clear();
    w.set();  // the stored value again: no change
    EXPECT_THAT(w.heard->hooks, IsEmpty());
}

TEST_P(MutatorTable, ThrowingHookIsReportedWithTheAttributeIdentifier) {
    MutatorRow const& r = GetParam();
    Watched w = r.make(true);
    // The recorder throws after noting its name, so the hook has really been entered when the
    // failure is reported.
    w.heard->throwFrom = r.hook;

    EXPECT_NO_THROW(w.set());
    // A failing observer does not roll the attribute back, since the value was stored before the
    // pass began.
    EXPECT_TRUE(w.holdsNew());
    EXPECT_THAT(w.heard->exceptions, ElementsAre(r.id));
}

TEST_P(MutatorTable, EntityWithoutObserversStores) {
    // There is no observer here, so w.heard is null and must not be touched; the stored value is
    // all that can be checked.
    Watched w = GetParam().make(false);
    w.set();
    EXPECT_TRUE(w.holdsNew());
}

INSTANTIATE_TEST_SUITE_P(AllMutators, MutatorTable, ::testing::ValuesIn(mutatorRows()),
                         [](::testing::TestParamInfo<MutatorRow> const& info) {
                             // Test names must be unique within the suite and made of letters,
                             // digits and underscores. The type prefix is needed because mutators
                             // share names: urlIs becomes VsConfig_urlIs and ViConfig_urlIs.
                             return std::string(info.param.type) + "_" + info.param.mutator;
                         });

// ---- Values ---------------------------------------------------------------

struct Outcome {
    std::vector<std::string> hooks;
    // Whether the value read back as given; true when the operation had nothing to say about it.
    bool stored;
};

// Runs op on a new observed entity; op may answer whether the value reads back.
template <class E, class Op>
Outcome after(Op op) {
    // Each call starts from default attribute values, which is what lets a case assign a default
    // and expect silence.
    Watched w = watch<E>();
    bool stored = true;
    // The operations are generic lambdas, some without a result. The choice must be made at
    // compile time, because assigning a void result to stored would not compile.
    if constexpr (std::is_void_v<decltype(op(entityOf<E>(w)))>) op(entityOf<E>(w));
    else stored = op(entityOf<E>(w));
    // The hooks are copied out here, as the observer that owns the list goes when this function
    // returns.
    return {w.heard->hooks, stored};
}

struct ValueCase {
    char const* what;
    std::function<Outcome()> run;
};

// Each case assigns what a new entity already holds, so the test also pins down the defaults. The
// VNI case uses 16777216, which is 2 to the 24th and so one more than the largest 24-bit VNI,
// 16777215.
TEST(MutatorValues, ValueEqualToTheStoredOneNotifiesNobody) {
    ValueCase const cases[] = {
        {"sessionStateIs(stateUnknown) on a new SessionStatus",
         [] { return after<SessionStatus>([](auto& e) { e.sessionStateIs(stateUnknown); }); }},
        {"allowedVlansIs(\"1-4094\") on a new ViConfig",
         [] { return after<ViConfig>([](auto& e) { e.allowedVlansIs(Qor::String8("1-4094")); }); }},
        {"autoVlanIs(true) on a new ViConfig",
         [] { return after<ViConfig>([](auto& e) { e.autoVlanIs(true); }); }},
        {"vniIs(16777216) on a new VxlanSegment",
         [] { return after<VxlanSegment>([](auto& e) { e.vniIs(Vxlan::VniOrNone(16777216u)); }); }},
        {"controlPlaneModeIs(multicast) on a new VxlanSegment",
         [] { return after<VxlanSegment>([](auto& e) { e.controlPlaneModeIs(multicast); }); }},
        {"beginIs(zero address) on a new MulticastAddrRange",
         [] { return after<MulticastAddrRange>([](auto& e) { e.beginIs(Ovrix::IpAddr()); }); }},
        {"revisionIs(0) on a new VniRange",
         [] { return after<VniRange>([](auto& e) { e.revisionIs(0u); }); }},
        {"lastMsgSentIs(empty) on a new WebServiceStatus",
         [] { return after<WebServiceStatus>([](auto& e) { e.lastMsgSentIs(Qor::String8("")); }); }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(c.run().hooks, IsEmpty());
    }
}

// Mutators check no ranges. Values outside the enumerators, a number above the default VNI and
// text that is no VLAN list are all stored as given and notified once, so a caller that needs a
// valid value has to check it itself.
TEST(MutatorValues, MutatorsRefuseNoValueOfTheirParameterType) {
    ValueCase const cases[] = {
        {"vniIs above none",
         [] {
             return after<VxlanSegment>([](auto& e) {
                 e.vniIs(Vxlan::VniOrNone(16777217u));
                 return e.vni().value() == 16777217u;
             });
         }},
        {"sessionStateIs beyond the enumerators",
         [] {
             return after<SessionStatus>([](auto& e) {
                 e.sessionStateIs(SessionState(7));
                 return int(e.sessionState()) == 7;
             });
         }},
        {"controlPlaneModeIs negative",
         [] {
             return after<VxlanSegment>([](auto& e) {
                 e.controlPlaneModeIs(ControlPlaneMode(-1));
                 return int(e.controlPlaneMode()) == -1;
             });
         }},
        {"allowedVlansIs free text",
         [] {
             return after<ViConfig>([](auto& e) {
                 e.allowedVlansIs(Qor::String8("no vlans at all"));
                 return e.allowedVlans() == "no vlans at all";
             });
         }},
        {"numFailedMsgIs the largest count",
         [] {
             return after<WebServiceStatus>([](auto& e) {
                 e.numFailedMsgIs(0xFFFFFFFFu);
                 return e.numFailedMsg() == 0xFFFFFFFFu;
             });
         }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = c.run();
        EXPECT_TRUE(o.stored);
        // One hook shows that the value counted as a change and was not merely left in place.
        EXPECT_EQ(o.hooks.size(), 1u);
    }
}

TEST(MutatorValues, TextWithTheSameCharactersIsNoChangeAndTextIsSharedNotCopied) {
    Watched w = watch<WebServiceStatus>();
    auto& e = entityOf<WebServiceStatus>(w);
    Qor::String8 first("loginMsg");
    e.lastMsgSentIs(first);
    // The attribute shares the buffer of the string it was given, which makes the buffer a marker
    // for which assignment was the last to store.
    EXPECT_TRUE(e.lastMsgSent().sameStorage(first));

    Qor::String8 again(std::string("loginMsg"));
    // Built through a std::string, so that it has the same characters in a buffer of its own. Were
    // the buffers the same, the check after the next call would prove nothing.
    ASSERT_FALSE(again.sameStorage(first));
    e.lastMsgSentIs(again);
    EXPECT_TRUE(e.lastMsgSent().sameStorage(first));  // nothing was stored
    EXPECT_THAT(w.heard->hooks, ElementsAre("onLastMsgSent"));
}

// Traces four assignments: -0.0 over the initial +0.0 compares equal and is dropped, 1.0 is
// stored, +0.0 is stored, and the last -0.0 is dropped again. That makes two notifications and
// leaves a zero with a clear sign.
template <class E, class Set, class Get>
void expectNegativeZeroIsNoChange(Set set, Get get, char const* hook) {
    Watched w = watch<E>();
    E& e = entityOf<E>(w);
    (e.*set)(-0.0);  // a new entity holds +0.0
    (e.*set)(1.0);
    (e.*set)(+0.0);
    (e.*set)(-0.0);
    EXPECT_EQ((e.*get)(), 0.0);
    // The comparison above cannot see the sign, because -0.0 == 0.0 holds; signbit can, and shows
    // that the last -0.0 was not stored.
    EXPECT_FALSE(std::signbit((e.*get)()));
    EXPECT_THAT(w.heard->hooks, ElementsAre(hook, hook));
}

TEST(MutatorValues, NegativeZeroAfterPositiveZeroIsNoChange) {
    expectNegativeZeroIsNoChange<WebServiceStatus>(&WebServiceStatus::lastStateChangeIs,
                                                   &WebServiceStatus::lastStateChange,
                                                   "onLastStateChange");
    expectNegativeZeroIsNoChange<SessionStatus>(&SessionStatus::lastStateChangeTimeIs,
                                                &SessionStatus::lastStateChangeTime,
                                                "onLastStateChangeTime");
}

// NaN compares unequal to everything, itself included, so a mutator that looks for a change with a
// comparison finds one each time: three calls, three notifications.
TEST(MutatorValues, NaNIsAChangeEveryTime) {
    Watched w = watch<WebServiceStatus>();
    auto& e = entityOf<WebServiceStatus>(w);
    double const nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 3; ++i) e.responseTimeForLastMsgIs(nan);
    EXPECT_TRUE(std::isnan(e.responseTimeForLastMsg()));
    EXPECT_EQ(w.heard->hooks.size(), 3u);
}

// ---- The pass -------------------------------------------------------------

using Journal = std::vector<std::string>;

// An observer of WebServiceStatus that journals what it hears of
// numSuccessfulMsg, with the value it reads, and can act inside its hook.
class Probe : public WebServiceStatus::Notifiee {
public:
    // The journal is kept by reference and is written even by the destructor, so it must outlive
    // the probe.
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    // Puts the moment of destruction into the same sequence as the hooks, so one comparison can
    // show that a released observer went before the next one was called.
    ~Probe() override { journal_.push_back(name_ + " destroyed"); }

    std::function<void()> action;  // runs inside onNumSuccessfulMsg
    std::function<void()> onGone;  // runs inside onZeroReferences
    std::function<void()> onFailure;   // runs inside onNotificationException
    std::function<void()> onReleased;  // runs when the last count goes
    bool hookThrows = false;
    bool handlerThrows = false;
    bool throwsWhenReleased = false;
    // Callback guards open on this thread when the hook and the failure handler ran.
    unsigned int guardsInHook = 0;
    unsigned int guardsInHandler = 0;
    // The innermost guard's id when the hook ran.
    Qor::Exception::Id guardIdInHook = 0;

    // The guard state is read first, before action can open guards or start another pass. The
    // value is read here too and not passed in, so the journal shows what the entity holds at the
    // time of the call.
    void onNumSuccessfulMsg() override {
        guardsInHook = Qor::Expect::depth();
        guardIdInHook = Qor::Expect::current();
        // Null once the observer has been unlinked, even though a running pass may still call it.
        // The cast relies on probes being linked to nothing but a WebServiceStatus.
        auto const* status = static_cast<WebServiceStatus const*>(notifier());
        journal_.push_back(name_ + (status ? " " + std::to_string(status->numSuccessfulMsg())
                                           : std::string(" without notifier")));
        // Runs before the throw, so that a probe can both release something and fail within one
        // hook.
        if (action) action();
        if (hookThrows) throw 42;  // not every failure is a std::exception
    }
    // This is about the entity going, while zeroReferencesIs() below is about the probe itself
    // going.
    void onZeroReferences() override {
        journal_.push_back(name_ + " zeroReferences");
        if (onGone) onGone();
    }
    using WebServiceStatus::Notifiee::onNotificationException;
    void onNotificationException(Qor::AttributeId id) override {
        guardsInHandler = Qor::Expect::depth();
        // Journalled before onFailure and the throw, so a handler that fails has still left its
        // trace.
        journal_.push_back(name_ + " exception " + std::to_string(id));
        if (onFailure) onFailure();
        if (handlerThrows) throw std::runtime_error("handler failed");
    }
    // The framework calls this with true when the last counted reference to the probe goes, ahead
    // of its destructor. A throw from here comes out wherever that reference was dropped, which
    // can be in the middle of a pass.
    void zeroReferencesIs(bool b) override {
        if (b && onReleased) onReleased();
        if (b && throwsWhenReleased) throw std::runtime_error("release failed");
    }

private:
    Journal& journal_;
    std::string name_;
};

class MutatorPass : public ::testing::Test {
protected:
    // Withdraws any refusal a test asked for but did not use up; it would otherwise hit the first
    // guard of a later test.
    void TearDown() override { Qor::testing::expectFailuresIs(0); }

    // Observers are called in the order in which they are linked, so the order of the add() calls
    // fixes the expected journal. The returned pointer is the probe's owner: setting it to null
    // releases the probe.
    Qor::Ptr<Probe> add(char const* name) {
        auto p = Qor::newCounted<Probe>(journal, name);
        p->isRegisteredNotifieeIs(true);
        // Links to whatever status holds at this moment; tests that replace status must do so
        // before adding probes.
        p->notifierIs(status);
        return p;
    }

    // Lives as long as the fixture, and so longer than the probes, which belong to the test
    // bodies.
    Journal journal;
    WebServiceStatus::Ptr status = Qor::newCounted<WebServiceStatus>(Qor::Name("ws"));
};

TEST_F(MutatorPass, ThrowingHookIsConsumedAndLaterObserversStillRun) {
    auto a = add("a"), b = add("b"), c = add("c");
    b->hookThrows = true;
    EXPECT_NO_THROW(status->numSuccessfulMsgIs(1));
    EXPECT_THAT(journal, ElementsAre("a 1", "b 1", "b exception 263", "c 1"));
    // Hooks run inside the guard, the failure handler outside it.
    EXPECT_EQ(b->guardsInHook, 1u);
    // The guard is closed before the handler is called, so a handler that opens one of its own
    // starts from depth 0.
    EXPECT_EQ(b->guardsInHandler, 0u);
}

TEST_F(MutatorPass, ThrowingExceptionHandlerLeavesTheMutatorWithTheValueStored) {
    auto a = add("a"), b = add("b"), c = add("c");
    b->hookThrows = b->handlerThrows = true;
    // A hook's exception is consumed but its handler's is not. It ends the pass on its way to the
    // caller, so c never hears of this change.
    EXPECT_THROW(status->numSuccessfulMsgIs(1), std::runtime_error);
    EXPECT_EQ(status->numSuccessfulMsg(), 1u);
    EXPECT_THAT(journal, ElementsAre("a 1", "b 1", "b exception 263"));
    // The snapshot let go of everybody it still held.
    for (auto const* p : {a.ptr(), b.ptr(), c.ptr()}) EXPECT_EQ(p->references(), 1u);
    // The exception also unwound the guard; one left open would show up as a depth of 1 here and
    // shift every later pass.
    EXPECT_EQ(Qor::Expect::depth(), 0u);

    // A second change shows that the broken pass did not damage the observer list: c, which missed
    // the first value, hears this one in its usual place.
    journal.clear();
    b->hookThrows = b->handlerThrows = false;
    status->numSuccessfulMsgIs(2);
    EXPECT_THAT(journal, ElementsAre("a 2", "b 2", "c 2"));
}

// What runs between two hooks, at the pass's own depth, may open a guard of
// its own there; the hooks after it still run inside the pass's guard.
TEST_F(MutatorPass, GuardOpenedBetweenTwoHooksLeavesTheNextHookInsideThePassGuard) {
    struct Case {
        char const* between;
        std::function<void(Probe& a, Qor::Ptr<Probe>& b)> arrange;
    } const cases[] = {
        {"a failure handler",
         [](Probe& a, Qor::Ptr<Probe>&) {
             // The throw is what gets the failure handler called, and with it a foreign guard
             // opened between a's hook and b's.
             a.hookThrows = true;
             a.onFailure = [] { Qor::Expect other(12); };
         }},
        {"the release of an observer that only the pass held",
         [](Probe& a, Qor::Ptr<Probe>& b) {
             b->onReleased = [] {
                 // A release runs between two hooks, outside the pass's guard.
                 EXPECT_EQ(Qor::Expect::depth(), 0u);
                 Qor::Expect other(12);
             };
             // Once a's hook has dropped the owner's reference, the pass holds b alone and
             // releases it on the way to d, which runs onReleased. The captured b is the variable
             // in the loop below, so it is still there when the action runs.
             a.action = [&b] { b = nullptr; };
         }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.between);
        status = Qor::newCounted<WebServiceStatus>(Qor::Name("ws"));
        auto a = add("a"), b = add("b"), d = add("d");
        c.arrange(*a, b);
        status->numSuccessfulMsgIs(1);
        // d is called after the interruption in both cases. Depth 1 and identifier 0 show that it
        // ran in the guard of the pass, not in the one opened with 12.
        EXPECT_EQ(d->guardsInHook, 1u);
        EXPECT_EQ(d->guardIdInHook, 0u);
    }
}

TEST_F(MutatorPass, RefusedCallbackGuardIsReportedLikeAThrowingHook) {
    auto a = add("a"), b = add("b");
    // Refuses one guard, the next to be opened, which is the one for a. Its hook never runs, hence
    // no "a 1" in the journal, yet its handler is told 263; b gets its guard and hears the change
    // normally.
    Qor::testing::expectFailuresIs(1);
    EXPECT_NO_THROW(status->numSuccessfulMsgIs(1));
    EXPECT_THAT(journal, ElementsAre("a exception 263", "b 1"));
    EXPECT_EQ(Qor::Expect::depth(), 0u);
}

// The pass walks a snapshot taken before its first call, so a list that grows meanwhile does not
// lengthen it.
TEST_F(MutatorPass, ObserverLinkedDuringAPassWaitsForTheNextPass) {
    Qor::Ptr<Probe> d;
    auto a = add("a"), b = add("b");
    a->action = [&] {
        // Links just one probe; without the condition the second pass would replace d in the
        // middle of the walk.
        if (!d) d = add("d");
    };
    status->numSuccessfulMsgIs(1);
    EXPECT_THAT(journal, ElementsAre("a 1", "b 1"));
    journal.clear();
    status->numSuccessfulMsgIs(2);
    EXPECT_THAT(journal, ElementsAre("a 2", "b 2", "d 2"));
}

// The pass asks nothing of an observer that it still holds: neither whether
// it is registered, nor whose observer it is, nor whether it is active.
TEST_F(MutatorPass, ObserverThatLeftDuringAPassButIsStillHeldIsCalled) {
    auto other = Qor::newCounted<WebServiceStatus>(Qor::Name("other"));
    struct Case {
        char const* how;
        std::function<void(Probe&)> leave;
        char const* heard;
    } const cases[] = {
        {"unregistered", [](Probe& p) { p.isRegisteredNotifieeIs(false); }, "b 1"},
        {"notification off", [](Probe& p) { p.hasNotificationActiveIs(false); }, "b 1"},
        {"notifier cleared", [](Probe& p) { p.notifierIs(nullptr); }, "b without notifier"},
        {"moved to another entity", [&](Probe& p) { p.notifierIs(other); }, "b 0"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.how);
        journal.clear();
        status = Qor::newCounted<WebServiceStatus>(Qor::Name("ws"));
        auto a = add("a"), b = add("b"), d = add("d");
        // a is called first, so b leaves after the snapshot was taken and before its own turn.
        a->action = [&] { c.leave(*b); };
        status->numSuccessfulMsgIs(1);
        EXPECT_THAT(journal, ElementsAre("a 1", c.heard, "d 1"));
        journal.clear();
        // The leaving is not repeated; the second pass shows its lasting effect, with b missing
        // for each of the four ways out.
        a->action = nullptr;
        status->numSuccessfulMsgIs(2);
        EXPECT_THAT(journal, ElementsAre("a 2", "d 2"));
    }
}

TEST_F(MutatorPass, ObserversReleasedByTheirOwnersAreSkippedAndGoBeforeTheNextCall) {
    auto a = add("a"), b = add("b"), c = add("c"), d = add("d");
    a->action = [&] {
        // The pass now holds the only references to b and c. Moving on from a, it finds that
        // nobody else wants them, releases both without calling them, and then reaches d.
        b = nullptr;
        c = nullptr;
    };
    status->numSuccessfulMsgIs(1);
    EXPECT_THAT(journal, ElementsAre("a 1", "b destroyed", "c destroyed", "d 1"));
    // Destroyed observers take themselves off the list, which leaves a and d.
    EXPECT_EQ(status->qorNotifieeList().count(), 2u);
}

// More observers than the snapshot keeps inline.
TEST_F(MutatorPass, LongListIsCalledInOrderWithReleasedObserversSkipped) {
    // The margin of 4 keeps the list longer than the inline storage even if the capacity changes.
    int const n = static_cast<int>(Qor::Snapshot<WebServiceStatus::NotifieeConst>::inlineCapacity) + 4;
    std::vector<Qor::Ptr<Probe>> owned;
    Journal expected = {"p0 1"};
    // Starts at 1 for p0, which is divisible by 3 too but stays, since it does the releasing. The
    // loop then adds each probe whose index is not a multiple of 3.
    unsigned int kept = 1;
    for (int i = 0; i < n; ++i) owned.push_back(add(("p" + std::to_string(i)).c_str()));
    for (int i = 1; i < n; ++i) {
        // Gives "p1 1", "p2 1", "p3 destroyed", "p4 1" and so on: each destruction falls exactly
        // where the call would have been.
        expected.push_back("p" + std::to_string(i) + (i % 3 == 0 ? " destroyed" : " 1"));
        kept += i % 3 != 0;
    }
    owned[0]->action = [&] {
        // Runs inside p0's hook, when the snapshot is complete, so every third probe is left to
        // the pass alone.
        for (int i = 3; i < n; i += 3) owned[i] = nullptr;
    };
    status->numSuccessfulMsgIs(1);
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(status->qorNotifieeList().count(), kept);
}

// Long lists nested three passes deep, more than one block of the thread's
// slots between them: each pass walks its own observers, and a pass that
// ends with an exception gives its slots back for the next one.
TEST_F(MutatorPass, NestedPassesOverLongListsEachWalkTheirOwnObservers) {
    constexpr int n = 40;
    auto other = Qor::newCounted<WebServiceStatus>(Qor::Name("other"));
    std::vector<Qor::Ptr<Probe>> outer, inner;
    for (int i = 0; i < n; ++i) {
        outer.push_back(add(("a" + std::to_string(i)).c_str()));
        auto p = Qor::newCounted<Probe>(journal, "b" + std::to_string(i));
        p->isRegisteredNotifieeIs(true);
        p->notifierIs(other);
        inner.push_back(p);
    }
    outer[0]->action = [&] {
        // The condition stops the recursion: status at 1 sets other to 1, whose first observer
        // sets status to 2, and at 2 this action does nothing.
        if (status->numSuccessfulMsg() == 1) other->numSuccessfulMsgIs(1);
    };
    inner[0]->action = [&] { status->numSuccessfulMsgIs(2); };
    // Builds the entries of one uninterrupted stretch of a pass, from the given index to the end
    // of the list.
    auto run = [&](char const* prefix, int from, int value) {
        Journal j;
        for (int i = from; i < n; ++i) j.push_back(prefix + std::to_string(i) + " " + std::to_string(value));
        return j;
    };
    // The two outer passes stop at their first observer while the innermost runs: a0 to a39 hear
    // 2, then b1 to b39 finish with 1, and last a1 to a39 finish the first pass. These read 2 and
    // not 1, because the value is read at the time of the call.
    Journal expected = {"a0 1", "b0 1"};
    for (auto const& part : {run("a", 0, 2), run("b", 1, 1), run("a", 1, 2)})
        expected.insert(expected.end(), part.begin(), part.end());
    status->numSuccessfulMsgIs(1);
    EXPECT_EQ(journal, expected);

    journal.clear();
    outer[0]->action = nullptr;
    outer[1]->handlerThrows = true;
    outer[1]->hookThrows = true;
    // The pass ends at its second observer of forty, with most of its slots not yet walked.
    EXPECT_THROW(status->numSuccessfulMsgIs(3), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("a0 3", "a1 3", "a1 exception 263"));
    journal.clear();
    outer[1]->handlerThrows = outer[1]->hookThrows = false;
    // Otherwise b0 would set status from 3 to 2, and the outer probes would be journalled as well.
    inner[0]->action = nullptr;
    other->numSuccessfulMsgIs(4);
    EXPECT_EQ(journal, run("b", 0, 4));
}

// The snapshot's reference keeps a alive through its own hook and its handler. It goes when the
// pass moves on, which is still before b is called.
TEST_F(MutatorPass, ObserverReleasingItselfInItsHookStillHearsOfItsFailure) {
    auto a = add("a"), b = add("b");
    a->action = [&] { a = nullptr; };
    a->hookThrows = true;
    status->numSuccessfulMsgIs(1);
    EXPECT_THAT(journal, ElementsAre("a 1", "a exception 263", "a destroyed", "b 1"));
}

TEST_F(MutatorPass, SnapshotNeverSkipsItsFirstObserver) {
    auto a = add("a"), b = add("b"), c = add("c");
    // Plain pointers for the comparisons, since the counted ones are cleared or must not add a
    // reference.
    Probe const* first = a.ptr();
    Probe const* third = c.ptr();
    Qor::SnapshotIterator<WebServiceStatus::NotifieeConst> snapshot(status->qorNotifieeList());
    a = nullptr;  // only the snapshot holds a and b now
    b = nullptr;
    // Construction stops at the first observer without asking whether anybody else holds it; that
    // question is put to the later ones, in advance().
    ASSERT_FALSE(snapshot.done());
    EXPECT_EQ(snapshot.ptr(), first);
    EXPECT_THAT(journal, IsEmpty());
    // Lets go of a, finds b held by nobody else and drops it too, then stops at c, which its owner
    // still holds.
    snapshot.advance();
    EXPECT_EQ(snapshot.ptr(), third);
    EXPECT_THAT(journal, ElementsAre("a destroyed", "b destroyed"));
}

TEST_F(MutatorPass, ReleaseOfAnObserverThatThrowsLeavesTheMutator) {
    auto a = add("a"), b = add("b"), c = add("c");
    b->throwsWhenReleased = true;
    a->action = [&] { b = nullptr; };
    // The throw comes from releasing b between two hooks, not from a hook, so no handler is asked
    // and it goes straight to the caller. The pass ends there and c is not called.
    EXPECT_THROW(status->numSuccessfulMsgIs(1), std::runtime_error);
    EXPECT_EQ(status->numSuccessfulMsg(), 1u);
    EXPECT_THAT(journal, ElementsAre("a 1", "b destroyed"));
    // The snapshot gave back its reference to c while the exception passed through, leaving the
    // owner's.
    EXPECT_EQ(c->references(), 1u);
    // b was destroyed and unlinked in spite of its throw; a and c remain.
    EXPECT_EQ(status->qorNotifieeList().count(), 2u);
}

TEST_F(MutatorPass, HookReleasingTheLastReferenceToTheEntityCompletesThePass) {
    auto a = add("a"), b = add("b"), c = add("c");
    // A weak observer does not count as a reference to the entity, so status becomes its only
    // holder and a's hook can really end it.
    for (auto const& p : {a, b, c}) p->isWeakReferenceIs(true);
    ASSERT_EQ(status->references(), 1u);
    // status is null by the time the call returns, so the call is made through a plain pointer
    // that the hook does not change.
    WebServiceStatus* raw = status.ptr();
    a->action = [&] { status = nullptr; };
    raw->numSuccessfulMsgIs(1);
    // The entity's farewell is nested in a's hook and reaches all three before the outer pass goes
    // on. b and c are still called afterwards, because their owners hold them, but by then they
    // have no notifier to read.
    EXPECT_THAT(journal, ElementsAre("a 1", "a zeroReferences", "b zeroReferences",
                                     "c zeroReferences", "b without notifier", "c without notifier"));
    for (auto const& p : {a, b, c}) EXPECT_EQ(p->notifier(), nullptr);
}

TEST_F(MutatorPass, InnerPassOfAReentrantMutatorCompletesFirst) {
    auto a = add("a"), b = add("b"), c = add("c");
    a->action = [&] {
        // Sets the value once, from the outer pass; on the inner call the value is already 2 and
        // nothing more happens.
        if (status->numSuccessfulMsg() == 1) status->numSuccessfulMsgIs(2);
    };
    status->numSuccessfulMsgIs(1);
    // The inner pass runs to its end within a's first hook. The outer one then resumes with b and
    // c, which hear a second time and read 2 both times, so no later observer ever sees the 1.
    EXPECT_THAT(journal, ElementsAre("a 1", "a 2", "b 2", "c 2", "b 2", "c 2"));
}

// Weak observers hear the entity go, once, and may still read it meanwhile.
TEST_F(MutatorPass, LastReleaseOfTheEntityNotifiesWeakObserversWhoMayStillReadIt) {
    auto a = add("a"), b = add("b");
    std::vector<std::string> namesSeen;
    for (auto const& p : {a, b}) p->isWeakReferenceIs(true);
    struct Reader : WebServiceStatus::Notifiee {
        std::vector<std::string>* seen;
        // name() is answered by the entity being released, so getting "ws" shows that it has not
        // been torn down when the hook runs.
        void onZeroReferences() override { seen->push_back(name().str()); }
    };
    auto reader = Qor::newCounted<Reader>();
    // Must be set before status is released, as the hook writes through it unchecked.
    reader->seen = &namesSeen;
    reader->isRegisteredNotifieeIs(true);
    reader->notifierIs(status);
    reader->isWeakReferenceIs(true);

    // With the three observers weak, this is the last counted reference.
    status = nullptr;
    EXPECT_THAT(journal, ElementsAre("a zeroReferences", "b zeroReferences"));
    EXPECT_THAT(namesSeen, ElementsAre("ws"));
    EXPECT_EQ(reader->notifier(), nullptr);
}

// The way a reactor drops its weak observer when the entity goes: the
// observer's destructor holds the dying entity for a moment and unlinks.
TEST_F(MutatorPass, ObserverReleasedWhileTheEntityGoesIsUnlinkedAndBothGoOnce) {
    auto a = add("a"), b = add("b");
    for (auto const& p : {a, b}) p->isWeakReferenceIs(true);
    // a gives up its owner from inside its own hook. The walk over the weak observers has to
    // survive losing the one it is calling and still reach b.
    a->onGone = [&] { a = nullptr; };
    status = nullptr;
    EXPECT_THAT(journal, ElementsAre("a zeroReferences", "a destroyed", "b zeroReferences"));
    EXPECT_EQ(b->notifier(), nullptr);
}

// ---- Observers of the VS records ------------------------------------------

class MutatorRecordFilter : public ::testing::Test {
protected:
    void TearDown() override { Qor::testing::expectFailuresIs(0); }
};

TEST_F(MutatorRecordFilter, OwnAttributesReachOnlyTheRecordsOwnObservers) {
    auto cluster = Qor::newCounted<Cluster>(Qor::Name("c1"), clusterType);
    // Linked first and with the base record's observer type, so it is also the first to be visited
    // in each pass below.
    auto model = observe<ModelObserver<VsDataModel::NotifieeConst>>(cluster);
    auto own = observe<ClusterObserver>(cluster);

    cluster->displayNameIs(Qor::String8("shown"));
    cluster->dvsIs(Qor::String8("dvs-1"));
    // dvs belongs to Cluster, so the observer of the base type is passed over; displayName belongs
    // to both and reaches both.
    EXPECT_THAT(model->heard.hooks, ElementsAre("onDisplayName"));
    EXPECT_THAT(own->heard.hooks, ElementsAre("onDisplayName", "onDvs"));

    // The guard is entered for the skipped observer too.
    Qor::testing::expectFailuresIs(1);
    cluster->datacenterIs(Qor::String8("dc-1"));
    // The refused guard was the one for model, which is visited first. It is told of 387, the
    // identifier of datacenter, although it has no hook for that attribute; own gets the next
    // guard and hears the change.
    EXPECT_THAT(model->heard.exceptions, ElementsAre(387));
    EXPECT_THAT(own->heard.hooks, ElementsAre("onDisplayName", "onDvs", "onDatacenter"));
    EXPECT_THAT(own->heard.exceptions, IsEmpty());
}

TEST_F(MutatorRecordFilter, ObserverOfAnotherRecordTypeHearsOnlyTheSharedAttributes) {
    auto range = Qor::newCounted<VniRange>(Qor::Name("r1"), vniRangeType);
    auto stranger = observe<ClusterObserver>(range);
    range->revisionIs(3u);
    range->beginIs(100u);
    range->endIs(200u);
    // begin on a VniRange and dvs on a Cluster share the identifier 386, yet onDvs is not called:
    // the choice goes by the type of the observer, not by the number.
    EXPECT_THAT(stranger->heard.hooks, ElementsAre("onRevision"));
    EXPECT_THAT(stranger->heard.exceptions, IsEmpty());
}

// ---- Framework attributes -------------------------------------------------

struct RootRow {
    char const* type;
    // Returns a new entity with its observer already linked; set and holdsNew stay empty, as these
    // tests call the framework mutators themselves.
    std::function<Watched()> make;
};

void PrintTo(RootRow const& row, std::ostream* os) { *os << row.type; }

template <class E>
RootRow root(char const* type) {
    return {type, [] { return watch<E>(); }};
}

class MutatorFrameworkAttributes : public ::testing::TestWithParam<RootRow> {};

TEST_P(MutatorFrameworkAttributes, ZeroReferencesNotifiesWhateverItsArgument) {
    Watched w = GetParam().make();
    // A direct call only notifies and releases nothing, however many references there are. Unlike
    // the attribute mutators, it has no stored value to compare with, so repeating it notifies
    // again.
    w.entity->zeroReferencesIs(false);
    w.entity->zeroReferencesIs(true);
    EXPECT_THAT(w.heard->hooks, ElementsAre("onZeroReferences", "onZeroReferences"));

    w.heard->throwFrom = "onZeroReferences";
    EXPECT_NO_THROW(w.entity->zeroReferencesIs(false));
    EXPECT_THAT(w.heard->exceptions, ElementsAre(5));
    EXPECT_EQ(w.entity->references(), 2u);  // the holder's and the observer's
}

TEST_P(MutatorFrameworkAttributes, IsNondestructingActsAndNotifiesOnlyOnAChange) {
    Watched w = GetParam().make();
    Qor::PtrInterface& e = *w.entity;
    // The whole word, not just the count, so that a stray change to anything else packed into it
    // would be noticed.
    std::uint32_t const word = e.referenceWord();

    e.isNondestructingIs(false);
    EXPECT_EQ(e.referenceWord(), word);
    EXPECT_THAT(w.heard->hooks, IsEmpty());

    e.isNondestructingIs(true);
    EXPECT_TRUE(e.isNondestructing());
    EXPECT_THAT(w.heard->hooks, ElementsAre("onIsNondestructing"));
    std::uint32_t const pinned = e.referenceWord();
    e.isNondestructingIs(true);
    // A second pin would have to be taken off twice, and the entity would outlive its holders.
    EXPECT_EQ(e.referenceWord(), pinned);
    EXPECT_EQ(w.heard->hooks.size(), 1u);

    e.isNondestructingIs(false);
    EXPECT_FALSE(e.isNondestructing());
    // Unpinning restores the word exactly, so a pin and its removal leave no trace in the count.
    EXPECT_EQ(e.referenceWord(), word);
    EXPECT_EQ(w.heard->hooks.size(), 2u);

    w.heard->throwFrom = "onIsNondestructing";
    EXPECT_NO_THROW(e.isNondestructingIs(true));
    EXPECT_TRUE(e.isNondestructing());
    EXPECT_THAT(w.heard->exceptions, ElementsAre(6));
    // Takes the pin off so that the entity can go with w. The hook still throws here, and that is
    // consumed like before.
    e.isNondestructingIs(false);
}

// Only the exact pin reads as nondestructing; with notification active on
// the entity it never does, so each call notifies, but the pin goes on once.
TEST(MutatorNondestructing, EntityWithNotificationActiveIsPinnedOnlyOnce) {
    Watched w = watch<ViConfig>();
    Qor::PtrInterface& e = *w.entity;
    e.hasNotificationActiveIs(true);
    // Read after notification was switched on, so that the only difference left to measure is the
    // pin.
    std::uint32_t const word = e.referenceWord();
    e.isNondestructingIs(true);
    e.isNondestructingIs(true);
    EXPECT_FALSE(e.isNondestructing());
    // Two calls, two notifications, but a single pin added to the word.
    EXPECT_EQ(e.referenceWord(), word + Qor::PtrInterface::nondestructingPin);
    EXPECT_THAT(w.heard->hooks, ElementsAre("onIsNondestructing", "onIsNondestructing"));
    // Notification goes off first, so that the pin reads as nondestructing again when it is taken
    // off. The 2 references left are those of w.entity and of the observer.
    e.hasNotificationActiveIs(false);
    e.isNondestructingIs(false);
    EXPECT_EQ(e.references(), 2u);
}

INSTANTIATE_TEST_SUITE_P(RootTypesAndHeirs, MutatorFrameworkAttributes,
                         ::testing::Values(root<WebServiceStatus>("WebServiceStatus"),
                                           root<SoapStatus>("SoapStatus"),
                                           root<SessionStatus>("SessionStatus"),
                                           root<VsDataModel>("VsDataModel"),
                                           root<VxlanSegment>("VxlanSegment"),
                                           root<VsConfig>("VsConfig"), root<VS>("VS"),
                                           root<ViConfig>("ViConfig")),
                         [](::testing::TestParamInfo<RootRow> const& info) {
                             return std::string(info.param.type);
                         });

}  // namespace
