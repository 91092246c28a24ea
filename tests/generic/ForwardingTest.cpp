// Changes of an entity reaching its generic interfaces' observers, at once or
// merged by the framework's deferral.

#include "GenericTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace RuzizuVE;
using Qor::GenericIf;
using Log = std::vector<std::string>;

// Records what an interface hands its generic observers.
class Recorder : public Qor::GenericIfObserver {
public:
    // A change without a key is logged as its bare identifier, such as "258". Expected logs rely
    // on this to tell a whole-collection notice from a keyed one.
    void onAttribute(GenericIf const&, Qor::AttributeId id) override { log.push_back(std::to_string(id)); }
    // A keyed change is logged as identifier and printed key. The key prints in quotes, so key a
    // of collection 387 reads "387 'a'".
    void onAttribute(GenericIf const&, Qor::AttributeId id, Qor::Ptr<GenericIf const> const& key) override {
        log.push_back(std::to_string(id) + " " + key->strRep().str());
        keysConst.push_back(key->isConst());
    }
    void onRedispatch(GenericIf const&) override { log.push_back("redispatch"); }
    // The pending identifier is read from the interface during the call, so "base -1" also shows
    // that it has not yet been cleared when the base handler runs.
    void onBaseHandleNotification(GenericIf const& g) override {
        log.push_back("base " + std::to_string(g.pendingAttrId()));
    }
    Log log;
    // Gets one entry per keyed notification, in the order of the log. Notifications without a key
    // add nothing here.
    std::vector<bool> keysConst;
};

// An entity, the interface of View over it, and what that interface tells.
template <class T, class View = T>
struct Watched {
    // View selects the descriptor that makes the interface, while the object stays a T. With View
    // left at T the interface covers the type's own attributes and the inherited ones.
    explicit Watched(bool isConst = false) : entity(testsupport::make<T>()) {
        gi = testsupport::genericIfOf<View>(entity.ptr(), isConst);
        gi->genericObserverIs(&recorder);
    }
    // The interface was given the recorder's address, so it is withdrawn before the members go.
    // The deferral state belongs to the framework and not to this object, so it is reset here to
    // keep a test from passing it on to the next.
    ~Watched() {
        gi->genericObserverDel(&recorder);
        Qor::testing::genericDeferralReset();
    }
    // What the framework's delivery of pending gives.
    Log deliver(Qor::AttributeId pending) {
        // Entries from earlier changes are dropped, so the result holds this delivery alone. A
        // case may therefore change the entity first to set up its state.
        recorder.log.clear();
        gi->pendingAttrIdIs(pending);
        Qor::testing::genericHandleNotification(*gi);
        return recorder.log;
    }
    // Changes made while the framework defers, then delivered.
    Log deferred(std::function<void(T&)> const& change) {
        // Deferral ends before the pending notifications run, and ending it must not deliver
        // anything by itself; the check in between would catch that. The log is not cleared here,
        // so a second call on the same object needs the caller to clear it first.
        Qor::testing::genericDeferralIs(true);
        change(*entity);
        Qor::testing::genericDeferralIs(false);
        EXPECT_TRUE(recorder.log.empty()) << "nothing is heard while deferred";
        Qor::testing::runPendingGenericNotifications();
        return recorder.log;
    }
    // Finds the adapter on the entity's observer list by the interface it serves. The downcast
    // names T's own adapter class, so call this only where View is T. If no adapter is found,
    // at(0) throws instead of giving a bad reference.
    typename T::GenericIf_::GenericIf_Adapter_& adapter() {
        auto adapters = testsupport::adaptersOf(*entity, gi.ptr());
        EXPECT_EQ(adapters.size(), 1u);
        return *static_cast<typename T::GenericIf_::GenericIf_Adapter_*>(
            const_cast<Qor::PtrInterface::NotifieeConst*>(adapters.at(0)));
    }

    // Declared first and therefore destroyed last: the recorder outlives both the entity and the
    // interface that reports to it.
    Recorder recorder;
    Qor::Ptr<T> entity;
    Qor::Ptr<GenericIf> gi;
};

// Hides the entity type behind a closure, so that rows for different entity types fit into one
// table.
struct ImmediateRow {
    std::string label;
    std::function<Log()> run;
    Log expected;
};

template <class T>
ImmediateRow immediate(char const* label, std::function<void(T&)> change, Log expected) {
    return {testsupport::typeLabel<T>() + " " + label, [change] {
                // The entity is made anew when the row runs, so no row sees what another one
                // changed. The log is copied out before w is destroyed.
                Watched<T> w;
                change(*w.entity);
                return w.recorder.log;
            },
            std::move(expected)};
}

TEST(GenericForwarding, EachChangeIsHeardAtOnceWithItsIdentifierAndKey) {
    // The VS collections row captures these by reference, so they have to live until the loop at
    // the end has run the rows.
    Qor::Name const c("c"), v("v");
    ImmediateRow const rows[] = {
        immediate<WebServiceStatus>("lastErrorCode", [](auto& e) { e.lastErrorCodeIs("E1"); }, {"268"}),
        immediate<WebServiceStatus>("every attribute",
                                    [](auto& e) {
                                        // The setters are called in the order of their
                                        // identifiers, 258 to 267, so a hook wired to the wrong
                                        // identifier shows as a wrong entry at its place in the
                                        // log. Identifier 268 has the row above.
                                        e.lastStateChangeIs(1.0);
                                        e.lastMsgSentIs("m");
                                        e.timeOfLastMsgIs(2.0);
                                        e.responseTimeForLastMsgIs(3.0);
                                        e.lastSuccessfulMsgIs("s");
                                        e.numSuccessfulMsgIs(1);
                                        e.lastFailedMsgIs("f");
                                        e.numFailedMsgIs(2);
                                        e.lastSuccessfulMsgTimeIs(4.0);
                                        e.lastFailedMsgTimeIs(5.0);
                                    },
                                    {"258", "259", "260", "261", "262", "263", "264", "265", "266", "267"}),
        immediate<SoapStatus>("inherited numFailedMsg", [](auto& e) { e.numFailedMsgIs(3); }, {"265"}),
        immediate<RestStatus>("inherited lastStateChange", [](auto& e) { e.lastStateChangeIs(1.5); }, {"258"}),
        immediate<SessionStatus>("both",
                                 [](auto& e) {
                                     e.sessionStateIs(stateConnected);
                                     e.lastStateChangeTimeIs(7.0);
                                 },
                                 {"258", "259"}),
        immediate<VsDataModel>("revision", [](auto& e) { e.revisionIs(3); }, {"261"}),
        immediate<Cluster>("own and inherited",
                           [](auto& e) {
                               // The inherited attributes keep the base type's identifiers, 259 to
                               // 261, and the type's own start at 386.
                               e.displayNameIs("d");
                               e.descIs("x");
                               e.revisionIs(1);
                               e.dvsIs("dvs");
                               e.datacenterIs("dc");
                           },
                           {"259", "260", "261", "386", "387"}),
        immediate<MulticastAddrRange>("begin, end",
                                      [](auto& e) {
                                          e.beginIs(Ovrix::IpAddr(1u));
                                          e.endIs(Ovrix::IpAddr(2u));
                                      },
                                      {"386", "387"}),
        immediate<NetworkScope>("dataCenter and the set",
                                [](auto& e) {
                                    // Six calls give four entries. Setting "a" to the value it
                                    // already has and deleting it when it is gone are silent;
                                    // insertion, change of value and deletion each report 387 with
                                    // the key.
                                    e.dataCenterIs("dc");
                                    e.clusterIs("a", true);
                                    e.clusterIs("a", true);
                                    e.clusterIs("a", false);
                                    e.clusterDel("a");
                                    e.clusterDel("a");
                                },
                                {"386", "387 'a'", "387 'a'", "387 'a'"}),
        immediate<VniRange>("begin, end",
                            [](auto& e) {
                                // The same 386 and 387 stand for other attributes in Cluster,
                                // MulticastAddrRange and NetworkScope. An identifier has a meaning
                                // only together with its type.
                                e.beginIs(5);
                                e.endIs(6);
                            },
                            {"386", "387"}),
        immediate<VxlanSegment>("every attribute",
                                [](auto& e) {
                                    e.descIs("x");
                                    e.vniIs(Vxlan::VniOrNone(5u));
                                    e.controlPlaneModeIs(unicast);
                                    e.multicastIpAddrIs(Ovrix::IpAddr(3u));
                                    e.networkScopeIs("s");
                                    // A keyed set, so this entry carries its key, unlike the five
                                    // scalars before it.
                                    e.dvsPortGroupIs("pg", true);
                                },
                                {"260", "386", "387", "388", "389", "390 'pg'"}),
        immediate<VsConfig>("url, password",
                            [](auto& e) {
                                e.urlIs("u");
                                e.passwordIs("p");
                            },
                            {"258", "260"}),
        immediate<VS>("collections",
                      [&](auto& e) {
                          // The second call finds the member already there with the same type and
                          // is silent. Deleting v reports the same identifier and key as inserting
                          // it did, so an observer cannot tell the two apart from the notification
                          // alone.
                          e.clusterIs(c, clusterType);
                          e.clusterIs(c, clusterType);
                          e.vxlanSegmentIs(v, vxlanSegmentType);
                          e.vxlanSegmentDel(v);
                      },
                      {"258 'c'", "262 'v'", "262 'v'"}),
        immediate<ViConfig>("autoVlan, allowedVlans",
                            [](auto& e) {
                                e.autoVlanIs(false);
                                e.allowedVlansIs("5");
                            },
                            {"261", "262"}),
        immediate<ViConfig>("isNondestructing",
                            [](auto& e) {
                                // A direct observer has a hook for this change, but the generic
                                // interface passes none of it on, in either direction.
                                e.isNondestructingIs(true);
                                e.isNondestructingIs(false);
                            },
                            {}),
        immediate<VS>("isNondestructing",
                      [](auto& e) {
                          e.isNondestructingIs(true);
                          e.isNondestructingIs(false);
                      },
                      {}),
    };
    for (auto const& r : rows) EXPECT_EQ(r.run(), r.expected) << r.label;
}

TEST(GenericForwarding, KeysAreBoxedConstExactlyWhenTheInterfaceIs) {
    for (bool isConst : {false, true}) {
        Watched<NetworkScope> w(isConst);
        w.entity->clusterIs("a", true);
        // One keyed change gives exactly one flag. The braces build a list of one element, not a
        // vector of a given length.
        EXPECT_EQ(w.recorder.keysConst, std::vector<bool>{isConst});
    }
}

TEST(GenericForwarding, ABaseTypeViewHearsOnlyTheBaseTypesAttributes) {
    // The entity is a Cluster, but its interface comes from the VsDataModel descriptor. Own and
    // inherited attributes are changed in turn, so the log shows 386 and 387 being left out
    // between entries that do arrive.
    Watched<Cluster, VsDataModel> w;
    w.entity->displayNameIs("d");
    w.entity->dvsIs("x");
    w.entity->descIs("e");
    w.entity->datacenterIs("y");
    w.entity->revisionIs(4);
    EXPECT_EQ(w.recorder.log, (Log{"259", "260", "261"}));
}

TEST(GenericForwarding, ADeactivatedInterfaceHearsNothingUntilReactivated) {
    Watched<VsConfig> w;
    // The change made while inactive is lost, not kept for later: after reactivation the log holds
    // a single 258, the one for "b".
    w.gi->hasNotificationActiveIs(false);
    w.entity->urlIs("a");
    EXPECT_TRUE(w.recorder.log.empty());
    w.gi->hasNotificationActiveIs(true);
    w.entity->urlIs("b");
    EXPECT_EQ(w.recorder.log, Log{"258"});
}

TEST(GenericForwarding, AnAdapterWithoutItsInterfaceSwallowsEveryChange) {
    Watched<NetworkScope> w;
    // The reference is taken before the reactor is cleared, because adapter() looks the adapter up
    // by the interface it serves.
    auto& a = w.adapter();
    auto* const back = a.qorReactor_;
    a.qorReactor_ = nullptr;
    w.entity->dataCenterIs("x");
    w.entity->revisionIs(2);
    w.entity->clusterIs("k", true);
    w.entity->isNondestructingIs(true);
    w.entity->isNondestructingIs(false);
    a.onCluster();
    // Put back before w goes away, so that the adapter is again tied to its interface for the last
    // check and for the clean-up.
    a.qorReactor_ = back;
    EXPECT_TRUE(w.recorder.log.empty());
    // The whole-collection reactor goes straight to the notification.
    a.onCluster();
    EXPECT_EQ(w.recorder.log, Log{"387"});
}

TEST(GenericForwarding, TheLastKeyStaysPendingAfterAnImmediateDelivery) {
    Watched<NetworkScope> w;
    w.entity->clusterIs("a", true);
    EXPECT_EQ(w.adapter().clusterPendingKey_, "a");
    // The count decides whether something is pending, not the key. After an immediate delivery the
    // key still names the last change while the count is back at zero.
    EXPECT_EQ(w.adapter().clusterPendingCount_, 0);
    w.entity->clusterIs("b", true);
    EXPECT_EQ(w.adapter().clusterPendingKey_, "b");
}

// Deferred delivery.

TEST(GenericDeferredDelivery, KeyedChangesMergeByTheirNumber) {
    {
        Watched<NetworkScope> w;
        // A single deferred change keeps its key. Delivery also returns the count to zero, so the
        // change cannot be delivered a second time.
        EXPECT_EQ(w.deferred([](auto& e) { e.clusterIs("a", true); }), Log{"387 'a'"});
        EXPECT_EQ(w.adapter().clusterPendingCount_, 0);
    }
    {
        Watched<NetworkScope> w;
        // With two changes there is no one key left to name, so they are merged into a keyless
        // notice for the whole collection.
        EXPECT_EQ(w.deferred([](auto& e) {
            e.clusterIs("a", true);
            e.clusterIs("b", true);
        }),
                  Log{"387"});
    }
    {
        // So many changes that a byte would have wrapped to none.
        Watched<NetworkScope> w;
        EXPECT_EQ(w.deferred([](auto& e) {
            for (int i = 0; i < 256; ++i) e.clusterIs(Qor::format("k%d", i), true);
        }),
                  Log{"387"});
    }
    {
        // Changes of two collections: everything is pending, each collection
        // merged on its own.
        Watched<VS> w;
        // One redispatch comes first and then one ahead of each of the five collections, six in
        // all. Only the first and the last have something pending: one change under 258 keeps its
        // key, two under 262 merge. The three between leave nothing but their redispatch.
        EXPECT_EQ(w.deferred([](auto& e) {
            e.clusterIs(Qor::Name("c"), clusterType);
            e.vxlanSegmentIs(Qor::Name("v"), vxlanSegmentType);
            e.vxlanSegmentIs(Qor::Name("w"), vxlanSegmentType);
        }),
                  (Log{"base -1", "redispatch", "redispatch", "258 'c'", "redispatch", "redispatch", "redispatch",
                       "redispatch", "262"}));
    }
}

TEST(GenericDeferredDelivery, OneScalarIsDeliveredAloneAndIsNondestructingNever) {
    Watched<ViConfig> w;
    EXPECT_EQ(w.deferred([](auto& e) { e.passwordIs("p"); }), Log{"260"});
    // deferred expects an empty log at its start and does not clear it, so the 260 from the first
    // call is removed here.
    w.recorder.log.clear();
    EXPECT_EQ(w.deferred([](auto& e) {
        e.isNondestructingIs(true);
        e.isNondestructingIs(false);
    }),
              Log{});
    // 6 is the identifier under which direct observers record isNondestructing. Delivering it
    // gives nothing at all, not even a call of the base handler.
    EXPECT_EQ(w.deliver(6), Log{});
}

TEST(GenericDeferredDelivery, EveryAttributeRunsInOrderEachAfterARedispatch) {
    // The base handler runs first, then one redispatch, then each attribute after a redispatch of
    // its own. The type attribute, 258, is absent because it has no reactor.
    Log const cluster{"base -1", "redispatch", "redispatch", "259", "redispatch", "260", "redispatch", "261",
                      "redispatch", "386", "redispatch", "387"};
    {
        Watched<Cluster> w;
        Qor::ActivitySm* const sm = w.gi->actsm();
        // The state machine's counter is cumulative, so it is compared with its value from before.
        // Six are due: one at the start and one for each of the five attributes.
        unsigned int const before = sm->redispatches();
        EXPECT_EQ(w.deliver(-1), cluster);
        EXPECT_EQ(sm->redispatches(), before + 6);
        // A finished delivery resets the pending identifier to 0, which therefore stands for
        // nothing pending.
        EXPECT_EQ(w.gi->pendingAttrId(), 0);
    }
    {
        Watched<Cluster> w;
        Log whole = cluster;
        // A Cluster has scalars only, so -1 and -2 differ in nothing but the identifier the base
        // handler sees. The difference shows with a collection, as in the next block.
        whole[0] = "base -2";
        EXPECT_EQ(w.deliver(-2), whole);
    }
    {
        // A collection with nothing pending: nothing under -1, whole under -2.
        Watched<NetworkScope> w;
        // The last redispatch is the turn of collection 387. Under -1 nothing follows it, as no
        // change is pending; under -2 the collection is reported whole, which adds "387" at the
        // end.
        Log const scalars{"redispatch", "redispatch", "259", "redispatch", "260", "redispatch", "261",
                          "redispatch", "386", "redispatch"};
        Log every{"base -1"};
        every.insert(every.end(), scalars.begin(), scalars.end());
        EXPECT_EQ(w.deliver(-1), every);
        every[0] = "base -2";
        every.push_back("387");
        EXPECT_EQ(w.deliver(-2), every);
    }
    {
        Watched<VsConfig> w;
        // A type without a base follows the same pattern: one redispatch at the start and one
        // before each of its three attributes.
        EXPECT_EQ(w.deliver(-1), (Log{"base -1", "redispatch", "redispatch", "258", "redispatch", "259",
                                      "redispatch", "260"}));
    }
}

TEST(GenericDeferredDelivery, APendingIdGoesToTheTypeThatOwnsIt) {
    struct Case {
        char const* label;
        // The interface may be a temporary in these closures, because deliver returns its log by
        // value.
        std::function<Log()> run;
        Log expected;
    };
    // Identifiers that no reactor handles, whether known or not, end in the base handler with
    // their number. A collection with nothing pending is handled by its reactor and stays silent,
    // so an empty log and a "base" entry mean different things.
    Case const cases[] = {
        {"inherited on a Cluster", [] { return Watched<Cluster>().deliver(259); }, {"259"}},
        {"own on a VniRange", [] { return Watched<VniRange>().deliver(386); }, {"386"}},
        {"inherited on a SoapStatus", [] { return Watched<SoapStatus>().deliver(263); }, {"263"}},
        {"no reactor: soapMsgDisplay", [] { return Watched<SoapStatus>().deliver(386); }, {"base 386"}},
        {"no reactor: type", [] { return Watched<Cluster>().deliver(258); }, {"base 258"}},
        {"unknown on a Cluster", [] { return Watched<Cluster>().deliver(999); }, {"base 999"}},
        {"unknown on a VS", [] { return Watched<VS>().deliver(300); }, {"base 300"}},
        {"a collection with one pending change", [] {
             Watched<VS> w;
             w.entity->clusterIs(Qor::Name("c"), clusterType);
             // Without deferral the change above is delivered at once, leaving its key behind with
             // a count of zero. Setting the count to 1 recreates one pending change, and deliver
             // first drops the entry already logged.
             w.adapter().clusterPendingCount_ = 1;
             return w.deliver(258);
         },
         {"258 'c'"}},
        {"a collection with none", [] { return Watched<VS>().deliver(259); }, {}},
    };
    for (auto const& c : cases) EXPECT_EQ(c.run(), c.expected) << c.label;
}

}  // namespace
