// A full-state flow (an output state started at 0) brings a fresh peer to
// the entity's whole state; remounting moves an adapter to another stream
// with a full-state flow there; a long text goes out chunk by chunk across
// paused flows.

#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "SchemaTypeLists.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;

// Guards each use of SetOf<T> in the typed test through `if constexpr`, so that code is not
// instantiated for the types without a keyed set.
template <class T>
constexpr bool hasKeyedSet = std::is_same_v<T, NetworkScope> || std::is_same_v<T, VxlanSegment>;

// Holds no state; it only gives the typed suite a name to run under for each entity type except
// VS.
template <class T>
class FullState : public ::testing::Test {};
using Types = schematypes::AsTypes<schematypes::Without<schematypes::Entities, VS>>;
TYPED_TEST_SUITE(FullState, Types);

// Everything set before the entity is mounted travels in the flow that its
// announcement schedules: every attribute, each text long enough for three
// chunks, and the members of a keyed set.
TYPED_TEST(FullState, FreshPeerGetsTheWholeStateThroughTheDriver) {
    using T = TypeParam;
    Peers<MemoryLink> p;
    Ptr<T> const e = make<T>("full");
    // Grows with every row, text or not, so no two attributes get the same number or length: a
    // text in the first row has 40003 characters and a number in the second is 4. A value
    // delivered to the wrong attribute would then show.
    int k = 3;
    for (auto const& row : attributeRows<T>()) {
        if (row.setText) row.setText(*e, Qor::String8(textOf(40000 + std::size_t(k++)).c_str()));
        else row.set(*e, k++);
    }
    e->isNondestructingIs(true);
    if constexpr (hasKeyedSet<T>) {
        // Members m0 to m19, with every third one true: 7 true and 13 false, so both values have
        // to survive the trip.
        for (int i = 0; i < 20; ++i) SetOf<T>::put(*e, "m" + std::to_string(i), i % 3 == 0);
    }
    auto const sa = p.mount(e);
    T* const mirror = p.template mirror<T>();
    // An assertion, not an expectation, because the mirror is dereferenced from here on.
    ASSERT_NE(mirror, nullptr);
    for (auto const& row : attributeRows<T>()) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(row.same(*e, *mirror));
    }
    if constexpr (hasKeyedSet<T>) {
        EXPECT_EQ(SetOf<T>::members(*mirror), SetOf<T>::members(*e));
        EXPECT_EQ(SetOf<T>::members(*mirror).size(), 20u);
    }
    EXPECT_TRUE(mirror->isNondestructing());
    EXPECT_EQ(p.b.stats().errors, 0u);
    EXPECT_EQ(p.b.demuxer()->flowInCount(), 0u) << "no text left half-way";
    EXPECT_FALSE(sa->flowOut()) << "A owes nothing";
    mirror->isNondestructingIs(false);
    e->isNondestructingIs(false);
}

// One expected frame. `what` is compared with the frame's description, and `value`, when present,
// writes the expected bytes, which are compared with the frame's value.
struct Want {
    std::string what;
    Writer value;  // null: the description says it all
};
// Keeps the pointer, not the characters, so the argument must outlive the writer; the callers pass
// string literals. The text is written through an iterator that starts at offset 0.
Writer text(char const* s) {
    return [s](Ptr<Qor::NboAttrLog::Out> const& o) {
        Qor::String8::IteratorConst it(Qor::String8(s), 0);
        o << it;
    };
}
// V selects the stream operator and with it the bytes written, so the argument's type matters: 9u
// is written as an unsigned value, false as a bool.
template <class V>
Writer plain(V v) {
    return [v](Ptr<Qor::NboAttrLog::Out> const& o) { o << v; };
}

// The frames of a full-state flow of e, drained on a side of its own.
template <class T>
void checkFullStateBytes(Ptr<T> const& e, AttributeId keyedId, std::vector<Want> const& want) {
    AttrLogSide side;
    auto const sa = side.mount(e, false);
    // Drops whatever mounting wrote, so that only the frames of the flow started by doThis are
    // compared.
    side.out()->take();
    sa->doThis();
    // The limit of 8 rounds turns a flow that never ends into a failure on the next line instead
    // of a hang.
    for (int i = 0; i < 8 && sa->flowOut(); ++i) side.runFlows();
    EXPECT_FALSE(sa->flowOut());
    auto const frames = takeFrames(side);
    // Has to stop the check on a mismatch, since the loop below indexes `want` by the frame's
    // position.
    ASSERT_EQ(frames.size(), want.size()) << ::testing::PrintToString(describeAll(frames, keyedId));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(want[i].what);
        EXPECT_EQ(describe(frames[i], keyedId), want[i].what);
        EXPECT_EQ(frames[i].header.entityIdLow, sa->entityId().low);
        // Frames such as the begin and end of a set have no writer; their description already
        // holds everything to compare.
        if (want[i].value) {
            EXPECT_TRUE(sameBytes(frames[i].value, valueOf(want[i].value)));
        }
    }
}

// The frames that open the flow of each entity built by record(): attribute 6 is false, then come
// display name, description and revision. The values must match those set in record(), so change
// the two together.
std::vector<Want> recordBase() {
    return {{"rec 6", plain(false)}, {"rec 259", text("shown")}, {"rec 260", text("about")},
            {"rec 261", plain(9u)}};
}
template <class T>
Ptr<T> record(char const* name) {
    Ptr<T> e = make<T>(name);
    e->displayNameIs(Qor::String8("shown"));
    e->descIs(Qor::String8("about"));
    e->revisionIs(9u);
    return e;
}

// The types whose inbound side comes later: their bytes in stage order.
TEST(FullStateBytes, NetworkScopeVniRangeVxlanSegmentVsConfig) {
    {
        SCOPED_TRACE("NetworkScope");
        auto const e = record<NetworkScope>("scope");
        e->dataCenterIs(Qor::String8("dc"));
        // c1 and c3 are set to true and c2 to false, so the expected frames contain both values.
        for (char const* k : {"c1", "c2", "c3"}) e->clusterIs(Qor::String8(k), k[1] != '2');
        std::vector<Want> want = recordBase();
        want.push_back({"rec 386", text("dc")});
        want.push_back({"begin 387", nullptr});
        // The expected order comes from the entity's own keys, so the test does not assume that
        // members are sent in the order they were inserted.
        for (auto const& k : SetOf<NetworkScope>::keys(*e))
            want.push_back({"+" + k + (k == "c2" ? "=0" : "=1"), nullptr});
        want.push_back({"end 387", nullptr});
        checkFullStateBytes(e, 387, want);
    }
    {
        SCOPED_TRACE("VniRange");
        auto const e = record<VniRange>("vni");
        e->beginIs(5000u);
        e->endIs(5999u);
        // The id 0 stands for no keyed set, as VniRange has none.
        checkFullStateBytes(e, 0, recordBase() + std::vector<Want>{{"rec 386", plain(5000u)},
                                                                   {"rec 387", plain(5999u)}});
    }
    {
        SCOPED_TRACE("VxlanSegment");
        auto const e = record<VxlanSegment>("seg");
        Vxlan::VniOrNone const vni(7001);
        Ovrix::IpAddr const group = Ovrix::IpAddr::fromOctets(239, 0, 0, 9);
        e->vniIs(vni);
        e->controlPlaneModeIs(hybrid);
        e->multicastIpAddrIs(group);
        e->networkScopeIs(Qor::String8("scope"));
        e->dvsPortGroupIs(Qor::String8("pg"), true);
        std::vector<Want> want = recordBase();
        want.push_back({"rec 386", [vni](auto const& o) { Vxlan::operator<<(o, vni); }});
        // The mode is converted to int, so the expected bytes are those of an int and not of the
        // enumeration.
        want.push_back({"rec 387", plain(int(hybrid))});
        want.push_back({"rec 388", [group](auto const& o) { Ovrix::operator<<(o, group); }});
        want.push_back({"rec 389", text("scope")});
        want.push_back({"begin 390", nullptr});
        want.push_back({"+pg=1", nullptr});
        want.push_back({"end 390", nullptr});
        checkFullStateBytes(e, 390, want);
    }
    {
        SCOPED_TRACE("VsConfig");
        // Built without record(): VsConfig uses ids 259 and 260 for its user name and password, so
        // the opening frames of recordBase() do not apply.
        auto const e = make<VsConfig>("cfg");
        e->urlIs(Qor::String8("https://vs"));
        e->usernameIs(Qor::String8("admin"));
        e->passwordIs(Qor::String8("pw"));
        checkFullStateBytes(e, 0, {{"rec 6", plain(false)},
                                   {"rec 258", text("https://vs")},
                                   {"rec 259", text("admin")},
                                   {"rec 260", text("pw")}});
    }
}

TEST(Remount, AdapterMovesToAnotherStreamWithAFullStateFlowThere) {
    // `make` and `change` in one row must agree on the entity's type, because `change` casts down
    // with static_cast and nothing checks it. `full` lists the frames expected on the new stream,
    // `changed` the single frame a later change adds.
    struct Row {
        char const* what;
        std::function<Ptr<Qor::Entity>()> make;
        AttributeId keyedId;
        std::vector<std::string> full;
        std::function<void(Qor::Entity&)> change;
        std::string changed;
    };
    std::vector<Row> const rows{
        {"SessionStatus, a root type",
         [] {
             auto e = make<SessionStatus>("s");
             e->sessionStateIs(stateConnected);
             return Ptr<Qor::Entity>(e);
         },
         0,
         {"rec 6", "rec 258", "rec 259"},
         [](Qor::Entity& e) { static_cast<SessionStatus&>(e).sessionStateIs(stateDisconnected); },
         "rec 258"},
        {"NetworkScope, through its base",
         [] {
             auto e = make<NetworkScope>("n");
             e->clusterIs(Qor::String8("c"), true);
             return Ptr<Qor::Entity>(e);
         },
         387,
         {"rec 6", "rec 259", "rec 260", "rec 261", "rec 386", "begin 387", "+c=1", "end 387"},
         [](Qor::Entity& e) { static_cast<NetworkScope&>(e).clusterIs(Qor::String8("c"), false); },
         "+c=0"},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        AttrLogSide a(Qor::String8("A")), b(Qor::String8("B"));
        Ptr<Qor::Entity> const e = r.make();
        auto const sa = a.mount(e, false);
        // Brings the old stream to its end first and discards the output, so no flow is pending on
        // A when the adapter moves.
        sa->doThis();
        for (int i = 0; i < 8 && sa->flowOut(); ++i) a.runFlows();
        a.out()->take();
        // Kept for the check on A after the move; B is asked about whatever id the adapter has by
        // then.
        EntityId const old = sa->entityId();

        sa->doRemountSelf(b.out());
        EXPECT_EQ(sa->nboAttrLogOut(), b.out());
        EXPECT_FALSE(a.demuxer()->reactor(old)) << "left the old stream";
        EXPECT_EQ(b.demuxer()->reactor(sa->entityId()).ptr(), sa.ptr());
        for (int i = 0; i < 8 && sa->flowOut(); ++i) b.runFlows();
        EXPECT_EQ(taken(b, r.keyedId), r.full);
        // One change after the move must give one frame on B and none on A, which shows that the
        // adapter writes to the new stream only.
        r.change(*e);
        EXPECT_EQ(taken(b, r.keyedId), std::vector<std::string>{r.changed});
        EXPECT_TRUE(takeFrames(a).empty());
        e->isNondestructingIs(false);
    }
}

// Every adapter passes it on to the framework, whose part makes the passes
// that follow begin afresh (the output state's attribute back at 0).
TEST(Remount, InstantiateSerializeReachesTheFrameworkFromEveryType) {
    // A generic lambda, so that mount and the call below are compiled and run for each concrete
    // type listed underneath.
    auto check = [](auto const& e) {
        AttrLogSide side;
        auto const sa = side.mount(e, false);
        auto const fo = side.demuxer()->createFlowOut(Ptr<Qor::StreamAdapter>(sa.ptr()),
                                                      Qor::ConnectDesc(), false, 0x7fffffff);
        // Any non-zero value would do, which is why 387 also serves types without such an
        // attribute: it makes the return to 0 visible.
        fo->attrIdIs(387);
        sa->qorInstantiateSerialize();
        EXPECT_EQ(fo->attrId(), 0) << e->fwkType()->shortName();
        EXPECT_TRUE(takeFrames(side).empty());
    };
    check(make<WebServiceStatus>("a"));
    check(make<SoapStatus>("a"));
    check(make<RestStatus>("a"));
    check(make<SessionStatus>("a"));
    check(make<VsDataModel>("a"));
    check(make<Cluster>("a"));
    check(make<MulticastAddrRange>("a"));
    check(make<NetworkScope>("a"));
    check(make<VniRange>("a"));
    check(make<VxlanSegment>("a"));
    check(make<VsConfig>("a"));
}

// lastErrorCode (268) of a WebServiceStatus: 40000 characters, three chunks.
TEST(LongText, ChunksGoOutAcrossPausedFlowsAndAChangeAbortsThePart) {
    // `after` holds one entry per letter of `steps`: the frames taken after that step. In "PCA"
    // the paused flow and the change both give none, and the last flow gives the abort followed by
    // the new text. Both must have the same length, as they share an index.
    struct Row {
        char const* what;
        bool flowOutMode;
        std::string steps;  // F: a flow with room for one message, P: a paused flow,
                            // A: a flow with room for all, C: a change to "short"
        std::vector<std::vector<std::string>> after;
    };
    std::vector<std::string> const none;
    std::vector<std::string> const chunk{"rec 268"};
    std::vector<Row> const rows{
        {"flows in turn", false, "FF", {chunk, chunk}},
        {"paused flows between", false, "PFPPF", {none, chunk, none, none, chunk}},
        {"a change while parked", false, "PCA", {none, none, {"abort 268", "rec 268"}}},
        {"flow-out mode, paused between", true, "FPF", {chunk, none, chunk}},
        {"flow-out mode, a change while parked", true, "PCA", {none, none, {"abort 268", "rec 268"}}},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        AttrLogSide side;
        auto const e = make<WebServiceStatus>("w");
        auto const sa = Qor::dynamicPtrCast<WebServiceStatus::QorNboAttrLogSa>(side.mount(e, false));
        side.out()->take();
        sa->flagIs(SA::flowOutModeBit, r.flowOutMode);
        e->lastErrorCodeIs(Qor::String8(textOf(40000).c_str()));
        // Holds in both modes: the setter itself writes the first chunk. Two of the three remain,
        // which is why "FF" expects one chunk from each flow.
        EXPECT_EQ(taken(side), chunk) << "the first chunk at once";
        for (std::size_t i = 0; i < r.steps.size(); ++i) {
            SCOPED_TRACE(i);
            char const step = r.steps[i];
            if (step == 'C') e->lastErrorCodeIs(Qor::String8("short"));
            // Room is counted from the bytes still unsent, so earlier output does not use it up.
            // 40000 bytes let one chunk through but not a second.
            if (step == 'F') side.out()->capacityIs(side.out()->unsentBytes() + 40000);
            adapterKnobs(*sa).flowOutPaused = step == 'P';
            // A change runs no flow, so its entry in `after` shows what the setter wrote by
            // itself: nothing while a text is parked.
            if (step != 'C') side.runFlows();
            // Pause and capacity are both reset after each step, so a step never inherits them
            // from the one before. An "A" step needs no setup of its own, since it runs with the
            // default capacity.
            adapterKnobs(*sa).flowOutPaused = false;
            side.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
            EXPECT_EQ(taken(side), r.after[i]);
        }
        EXPECT_FALSE(sa->flowOut()) << "the whole text is out";
    }
}

}  // namespace
