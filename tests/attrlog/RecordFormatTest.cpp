// The records the adapters write, byte for byte: a scalar of each wire kind
// on every type, text chunks, and the creation announcement with its
// sections, read back by the peer.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

// A side with one entity mounted, its announcement and first flow taken.
struct Mounted {
    // Must precede the adapter pointer: the constructor mounts through it, and reverse destruction
    // lets the adapter reference go first.
    AttrLogSide side{Qor::String8("A")};
    Ptr<Sa> sa;
    explicit Mounted(Ptr<Qor::Entity> const& e) {
        sa = side.mount(e);
        // Sets and collections stay owed until they travel; a few rounds
        // drain the rest.
        for (int i = 0; i < 4 && sa->flowOut(); ++i) side.runFlows();
        // Without this the announcement and the initial state would be counted with the single
        // record a test expects.
        side.out()->take();
    }
};

// Builds the expected value of a text short enough for one chunk, written from position 0. Only
// the pointer is captured, so the text must outlive the writer; the callers pass string literals.
Writer chunk(char const* text) {
    return [text](Ptr<Qor::NboAttrLog::Out> const& o) {
        Qor::String8::IteratorConst it(Qor::String8(text), 0);
        o << it;
    };
}

// One row of the table: how to build the entity, which change to make, and the header and value
// that must result. The entity comes from a function, so it is built only when its row runs.
struct RecordCase {
    char const* what;
    std::function<Ptr<Qor::Entity>()> make;
    std::function<void(Qor::Entity&)> change;
    AttributeId aid;
    // The two size fields exclude each other in these rows. A value of variable length has varSize
    // 1 and fixedSize 0; a fixed one has varSize 0 and its width in bytes, such as 4 for
    // numSuccessfulMsg or 1 for a flag.
    std::uint8_t varSize;
    std::uint32_t fixedSize;
    Writer value;
};

template <class T>
std::function<Ptr<Qor::Entity>()> maker() {
    // The result is converted to the base pointer, so rows of unrelated entity types fit in one
    // table.
    return [] { return Ptr<Qor::Entity>(make<T>("e")); };
}
template <class T, class F>
std::function<void(Qor::Entity&)> on(F f) {
    // The cast is to a reference, so a row that pairs a change with the wrong type throws
    // std::bad_cast instead of passing unnoticed.
    return [f](Qor::Entity& e) { f(dynamic_cast<T&>(e)); };
}

TEST(RecordFormat, EveryScalarKindAndTextOfEveryTypeIsOneFramedRecord) {
    auto const addr = Ovrix::IpAddr::fromOctets(10, 1, 2, 3);
    // Enumerations are expected as plain integers of variable length: stateConnected and unicast
    // are both written as 2. Doubles, addresses and texts also use varSize 1, while unsigned
    // counters and flags have a fixed width. Attributes that a derived type adds to VsDataModel
    // start at 386, and inherited ones keep their base number, such as 261 for revision on a
    // Cluster.
    std::vector<RecordCase> const cases{
        {"sessionState", maker<SessionStatus>(),
         on<SessionStatus>([](auto& e) { e.sessionStateIs(stateConnected); }), 258, 1, 0,
         [](auto const& o) { o << 2; }},
        {"lastStateChangeTime", maker<SessionStatus>(),
         on<SessionStatus>([](auto& e) { e.lastStateChangeTimeIs(12.5); }), 259, 1, 0,
         [](auto const& o) { o << 12.5; }},
        {"isNondestructing", maker<SessionStatus>(),
         on<SessionStatus>([](auto& e) { e.isNondestructingIs(true); }), 6, 0, 1,
         [](auto const& o) { o << true; }},
        {"lastStateChange", maker<WebServiceStatus>(),
         on<WebServiceStatus>([](auto& e) { e.lastStateChangeIs(3.0); }), 258, 1, 0,
         [](auto const& o) { o << 3.0; }},
        {"numSuccessfulMsg", maker<WebServiceStatus>(),
         on<WebServiceStatus>([](auto& e) { e.numSuccessfulMsgIs(9u); }), 263, 0, 4,
         [](auto const& o) { o << 9u; }},
        {"lastMsgSent", maker<WebServiceStatus>(),
         on<WebServiceStatus>([](auto& e) { e.lastMsgSentIs(Qor::String8("login")); }), 259, 1, 0,
         chunk("login")},
        {"SoapStatus numFailedMsg", maker<SoapStatus>(),
         on<SoapStatus>([](auto& e) { e.numFailedMsgIs(4u); }), 265, 0, 4,
         [](auto const& o) { o << 4u; }},
        {"RestStatus lastErrorCode", maker<RestStatus>(),
         on<RestStatus>([](auto& e) { e.lastErrorCodeIs(Qor::String8("E42")); }), 268, 1, 0,
         chunk("E42")},
        {"VsDataModel desc", maker<VsDataModel>(),
         on<VsDataModel>([](auto& e) { e.descIs(Qor::String8("d")); }), 260, 1, 0, chunk("d")},
        {"Cluster revision", maker<Cluster>(), on<Cluster>([](auto& e) { e.revisionIs(5u); }),
         261, 0, 4, [](auto const& o) { o << 5u; }},
        {"Cluster dvs", maker<Cluster>(),
         on<Cluster>([](auto& e) { e.dvsIs(Qor::String8("dvs-1")); }), 386, 1, 0,
         chunk("dvs-1")},
        {"Cluster isNondestructing", maker<Cluster>(),
         on<Cluster>([](auto& e) { e.isNondestructingIs(true); }), 6, 0, 1,
         [](auto const& o) { o << true; }},
        {"MulticastAddrRange end", maker<MulticastAddrRange>(),
         on<MulticastAddrRange>([addr](auto& e) { e.endIs(addr); }), 387, 1, 0,
         [addr](auto const& o) { Ovrix::operator<<(o, addr); }},
        {"NetworkScope dataCenter", maker<NetworkScope>(),
         on<NetworkScope>([](auto& e) { e.dataCenterIs(Qor::String8("dc")); }), 386, 1, 0,
         chunk("dc")},
        {"NetworkScope displayName", maker<NetworkScope>(),
         on<NetworkScope>([](auto& e) { e.displayNameIs(Qor::String8("n")); }), 259, 1, 0,
         chunk("n")},
        {"VniRange begin", maker<VniRange>(), on<VniRange>([](auto& e) { e.beginIs(5000u); }),
         386, 0, 4, [](auto const& o) { o << 5000u; }},
        {"VniRange end", maker<VniRange>(), on<VniRange>([](auto& e) { e.endIs(6000u); }), 387,
         0, 4, [](auto const& o) { o << 6000u; }},
        {"VxlanSegment vni", maker<VxlanSegment>(),
         on<VxlanSegment>([](auto& e) { e.vniIs(Vxlan::VniOrNone(5001)); }), 386, 1, 0,
         [](auto const& o) { Vxlan::operator<<(o, Vxlan::VniOrNone(5001)); }},
        {"VxlanSegment controlPlaneMode", maker<VxlanSegment>(),
         on<VxlanSegment>([](auto& e) { e.controlPlaneModeIs(unicast); }), 387, 1, 0,
         [](auto const& o) { o << 2; }},
        {"VxlanSegment multicastIpAddr", maker<VxlanSegment>(),
         on<VxlanSegment>([addr](auto& e) { e.multicastIpAddrIs(addr); }), 388, 1, 0,
         [addr](auto const& o) { Ovrix::operator<<(o, addr); }},
        {"VxlanSegment networkScope", maker<VxlanSegment>(),
         on<VxlanSegment>([](auto& e) { e.networkScopeIs(Qor::String8("ns")); }), 389, 1, 0,
         chunk("ns")},
        {"VsConfig url", maker<VsConfig>(),
         on<VsConfig>([](auto& e) { e.urlIs(Qor::String8("https://vs")); }), 258, 1, 0,
         chunk("https://vs")},
        {"VsConfig username", maker<VsConfig>(),
         on<VsConfig>([](auto& e) { e.usernameIs(Qor::String8("admin")); }), 259, 1, 0,
         chunk("admin")},
        {"VsConfig password", maker<VsConfig>(),
         on<VsConfig>([](auto& e) { e.passwordIs(Qor::String8("secret")); }), 260, 1, 0,
         chunk("secret")},
        {"ViConfig url", maker<ViConfig>(),
         on<ViConfig>([](auto& e) { e.urlIs(Qor::String8("https://vi")); }), 258, 1, 0,
         chunk("https://vi")},
        {"ViConfig username", maker<ViConfig>(),
         on<ViConfig>([](auto& e) { e.usernameIs(Qor::String8("root")); }), 259, 1, 0,
         chunk("root")},
        {"ViConfig password", maker<ViConfig>(),
         on<ViConfig>([](auto& e) { e.passwordIs(Qor::String8("hunter2")); }), 260, 1, 0,
         chunk("hunter2")},
        {"ViConfig autoVlan", maker<ViConfig>(),
         on<ViConfig>([](auto& e) { e.autoVlanIs(false); }), 261, 0, 1,
         [](auto const& o) { o << false; }},
        {"ViConfig allowedVlans", maker<ViConfig>(),
         on<ViConfig>([](auto& e) { e.allowedVlansIs(Qor::String8("10-20")); }), 262, 1, 0,
         chunk("10-20")},
        {"ViConfig isNondestructing", maker<ViConfig>(),
         on<ViConfig>([](auto& e) { e.isNondestructingIs(true); }), 6, 0, 1,
         [](auto const& o) { o << true; }},
        {"VS isNondestructing", [] { return Ptr<Qor::Entity>(vSFactory(Qor::Name("vs"))); },
         on<VS>([](auto& e) { e.isNondestructingIs(true); }), 6, 0, 1,
         [](auto const& o) { o << true; }},
    };
    for (RecordCase const& c : cases) {
        SCOPED_TRACE(c.what);
        Ptr<Qor::Entity> const e = c.make();
        // Mounted before the change is made, so the value travels as a single update and not as
        // part of the initial state.
        Mounted m(e);
        c.change(*e);
        // A set's or collection's owed pass keeps the output state: a text
        // change then waits for the next flow.
        if (m.sa->flowOut()) m.side.runFlows();
        auto const frames = takeFrames(m.side);
        // Stops the whole test at the first row with a wrong count, because the checks below read
        // frames[0] and would be out of range on an empty list.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].kind, Qor::NboAttrLog::FrameKind::record);
        // The record is addressed to the adapter's own entity id, and the last two header fields
        // are 0 because nothing else is packed with it.
        EXPECT_EQ(frames[0].header, Header(m.sa->entityId(), c.aid, c.varSize, c.fixedSize, 0, 0));
        EXPECT_TRUE(sameBytes(frames[0].value, valueOf(c.value)));
        // The isNondestructing rows leave the flag set. It is cleared for every row while the
        // adapter and its side still exist, since both go at the end of this pass.
        e->isNondestructingIs(false);
    }
}

TEST(RecordFormat, EmptyTextIsOneEmptyChunk) {
    auto const w = make<WebServiceStatus>("w");
    // Gives the text a value before the mount, so that clearing it below is a change and has
    // something to report.
    w->lastMsgSentIs(Qor::String8("x"));
    Mounted m(w);
    w->lastMsgSentIs(Qor::String8());
    auto const frames = takeFrames(m.side);
    // An empty text must still produce a record. If it were skipped for having no characters, the
    // peer would keep the old "x".
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(sameBytes(frames[0].value, valueOf(chunk(""))));
}

// The announcement: eid 1 and 136 in the header, the type chain, the
// constructor values and the adapter's own eid.
TEST(RecordFormat, AnnouncementCarriesChainNameTypeAndEid) {
    // The expected content of one announcement. The chain runs from the most derived type to its
    // base, and type is -1 for entities whose constructor takes no type.
    struct AnnounceCase {
        Ptr<Qor::Entity> entity;
        std::vector<char const*> chain;
        char const* name;
        int type;
    };
    // The typed rows pin the numbers on the wire: heartBeatType is 1, clusterType 2 and
    // batchedVsDataType 7. The two rows with an empty name show that an empty name is still
    // announced, with and without a type.
    std::vector<AnnounceCase> const cases{
        {make<SoapStatus>("soap"), {"RuzizuVE::SoapStatus", "RuzizuVE::WebServiceStatus"}, "soap", -1},
        {make<RestStatus>("rest"), {"RuzizuVE::RestStatus", "RuzizuVE::WebServiceStatus"}, "rest", -1},
        {make<WebServiceStatus>("w"), {"RuzizuVE::WebServiceStatus"}, "w", -1},
        {make<SessionStatus>("s"), {"RuzizuVE::SessionStatus"}, "s", -1},
        {Qor::newCounted<VsDataModel>(Qor::Name("m"), heartBeatType), {"RuzizuVE::VsDataModel"}, "m", 1},
        {Qor::newCounted<Cluster>(Qor::Name(""), clusterType), {"RuzizuVE::Cluster", "RuzizuVE::VsDataModel"}, "", 2},
        {Qor::newCounted<VxlanSegment>(Qor::Name("x"), batchedVsDataType), {"RuzizuVE::VxlanSegment", "RuzizuVE::VsDataModel"}, "x", 7},
        {make<VsConfig>("c"), {"RuzizuVE::VsConfig"}, "c", -1},
        {vSFactory(Qor::Name("vs")), {"RuzizuVE::VS"}, "vs", -1},
        {make<ViConfig>("vi"), {"RuzizuVE::ViConfig"}, "vi", -1},
        {make<ViConfig>(""), {"RuzizuVE::ViConfig"}, "", -1},
    };
    for (AnnounceCase const& c : cases) {
        SCOPED_TRACE(c.chain.front());
        // A new side for each row, and unlike Mounted it is not drained, because the announcement
        // is the output of interest.
        AttrLogSide side{Qor::String8("A")};
        Ptr<Sa> const sa = side.mount(c.entity);
        auto const frames = takeFrames(side);
        // More frames may follow with the entity's state, so only the first one is fixed here.
        ASSERT_GE(frames.size(), 1u);
        // The announcement is addressed to entity (1, 0) as attribute 136, not to the new entity,
        // which the peer does not know yet. The new id travels inside the value, and the next
        // check makes sure that the two differ.
        EXPECT_EQ(frames[0].header, Header(EntityId(1, 0), 136, 1, 0, 0, 0));
        EXPECT_NE(sa->entityId(), EntityId(1, 0));
        // The expected bytes use the id the side has just assigned, so the comparison does not
        // depend on how ids are numbered.
        EXPECT_TRUE(
            sameBytes(frames[0].value, valueOf(announcement(c.chain, c.name, c.type, sa->entityId()))));
    }
}

TEST(RecordFormat, AnnouncedRecordIsCreatedWithItsNameAndTypeAndDefaults) {
    Peers<MemoryLink> p;
    auto const c = Qor::newCounted<Cluster>(Qor::Name(""), clusterType);
    // Both attributes are set before the mount, so no later change can deliver them. They reach
    // the peer only if the initial state is sent in full after the announcement.
    c->dvsIs(Qor::String8("set before the mount"));
    c->revisionIs(3u);
    p.mount(c, true);
    // The full state follows the announcement; what B built is the default.
    ASSERT_EQ(p.b.created().size(), 1u);
    // One entity gives one announcement and one created record; a second would mean that the state
    // following it had been taken for a new entity.
    EXPECT_EQ(p.b.stats().announcements, 1u);
    auto* const mirror = p.mirror<Cluster>();
    // The lookup is by concrete type, so a mirror built only as the base VsDataModel would not
    // pass. Stopping here keeps the checks below from using a null pointer.
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->name(), Qor::Name(""));
    // Name and type come from the announcement's constructor values, whereas dvs and revision
    // below come from the records after it. Together they cover both halves of the transfer.
    EXPECT_EQ(mirror->type(), clusterType);
    EXPECT_EQ(mirror->dvs(), Qor::String8("set before the mount"));
    EXPECT_EQ(mirror->revision(), 3u);
}

}  // namespace
