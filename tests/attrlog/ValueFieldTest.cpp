// A write-update's value fills its value field: a record with bytes after its
// value is refused, with nothing applied and nobody told, whatever reader of
// the type it reaches; a refused chunk leaves a held partial text as it was.
// The roads that do not apply a value (the framework's handler, a handed-in
// record) and a header that declares another kind with the exact size go on
// as before.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"
#include "InboundFixture.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

constexpr char const* refusal = "attribute-log record: bytes after the value";

Writer bytes(Bytes const& b) {
    return [b](Ptr<Qor::NboAttrLog::Out> const& o) { o->qorPutBytes(b.data(), b.size()); };
}
Bytes operator+(Bytes a, Bytes const& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// A chunk as the peer writes it: offset, length, bytes remaining after it.
Bytes chunk(std::uint32_t offset, char const* text, std::uint32_t remaining) {
    std::string const t(text);
    return valueOf([&](Ptr<Qor::NboAttrLog::Out> const& o) {
        o->qorPutVarint(offset);
        o->qorPutVarint(t.size());
        o->qorPutVarint(remaining);
        o->qorPutBytes(t.data(), t.size());
    });
}

// The header forms under which a longer value reaches the adapter's reader:
// declared variable-size, and fixed-size with the field's whole length.
std::vector<std::pair<std::uint8_t, std::uint32_t>> forms(Bytes const& value) {
    return {{1, 0}, {0, static_cast<std::uint32_t>(value.size())}};
}

bool nobodyHeard(std::map<AttributeId, unsigned int> const& heard) {
    for (auto const& [id, n] : heard)
        if (n) return false;
    return true;
}

// A value field with bytes after its value; unchanged: the mirror still
// holds what it held.
template <class T>
struct Trailing {
    char const* what;
    AttributeId aid;
    Bytes value;
    std::function<bool(Mirror<T>&)> unchanged;
};
// Each row delivered as a write-update, under both header forms, to a fresh
// mirror of mk()'s entity that prepare set up: refused with the framework's
// exception, nothing applied, nobody told, nothing counted or sent, no
// inbound state made.
template <class T>
void expectRefused(std::function<Ptr<T>()> const& mk, std::vector<Trailing<T>> const& rows,
                   std::function<void(Mirror<T>&)> const& prepare = nullptr) {
    for (Trailing<T> const& r : rows) {
        for (auto const& [var, fixed] : forms(r.value)) {
            SCOPED_TRACE(std::string(r.what) + (var ? ", variable-size" : ", fixed-size"));
            Mirror<T> m(mk());
            if (prepare) prepare(m);
            m.p.b.out()->take();
            m.counter->heard.clear();
            std::size_t const flowIns = m.p.b.demuxer()->flowInCount();
            m.deliver(m.frame(r.aid, var, fixed, bytes(r.value)));
            EXPECT_EQ(m.p.b.stats().errors, 1u);
            EXPECT_STREQ(m.p.b.errors().empty() ? "" : m.p.b.errors().back().c_str(), refusal);
            EXPECT_TRUE(r.unchanged(m));
            EXPECT_TRUE(nobodyHeard(m.counter->heard));
            EXPECT_EQ(m.sentByB(), 0u);
            EXPECT_EQ(m.p.b.demuxer()->flowInCount(), flowIns);
            EXPECT_EQ(m.p.b.demuxer()->unknownEnums(), 0u);
            EXPECT_EQ(m.sa->syncMode(), SA::syncModeNone);
            EXPECT_FALSE(m.sa->flag(SA::applyingBit));
        }
    }
}

template <class T>
std::function<Ptr<T>()> maker(char const* name = "e") {
    return [name] { return make<T>(name); };
}
Ptr<VxlanSegment> segment() {
    return Qor::newCounted<VxlanSegment>(Qor::Name("seg"), vxlanSegmentType);
}
Ptr<NetworkScope> scope() {
    return Qor::newCounted<NetworkScope>(Qor::Name("n"), networkScopeType);
}

TEST(ValueField, BytesAfterTheValueAreRefusedByEveryKindOfReader) {
    Bytes const u32of5 = valueOf([](auto const& o) { o << 5u; });
    Bytes const enumOf2 = valueOf([](auto const& o) { o << 2; });
    using W = Mirror<WebServiceStatus>;
    expectRefused<WebServiceStatus>(
        maker<WebServiceStatus>(),
        {
            {"a bool in four bytes", 6, {0, 0, 0, 1},
             [](W& m) { return m.mirror->isNondestructing(); }},
            {"a u32 in six bytes", 263, u32of5 + Bytes{0, 0},
             [](W& m) { return m.mirror->numSuccessfulMsg() == 0; }},
            {"a u32 in eight bytes", 265, u32of5 + u32of5,
             [](W& m) { return m.mirror->numFailedMsg() == 0; }},
            {"seconds and a byte", 258, valueOf([](auto const& o) { o << 2.5; }) + Bytes{0},
             [](W& m) { return m.mirror->lastStateChange() == 0.0; }},
            {"a whole chunk and two bytes", 259, chunk(0, "ab", 0) + Bytes{'c', 'd'},
             [](W& m) { return m.mirror->lastMsgSent().empty(); }},
            {"two chunks in one record", 262, chunk(0, "ab", 2) + chunk(2, "cd", 0),
             [](W& m) { return m.mirror->lastSuccessfulMsg().empty(); }},
            {"a first chunk and a byte", 264, chunk(0, "ab", 2) + Bytes{0},
             [](W& m) { return m.mirror->lastFailedMsg().empty(); }},
            {"sync mode and a byte", 135, valueOf([](auto const& o) { o << 2u; }) + Bytes{0},
             [](W&) { return true; }},
        },
        [](W& m) { m.mirror->isNondestructingIs(true); });

    using S = Mirror<SessionStatus>;
    expectRefused<SessionStatus>(
        maker<SessionStatus>(),
        {
            {"an enumeration number outside the list and a byte", 258,
             valueOf([](auto const& o) { o << 7; }) + Bytes{0},
             [](S& m) { return m.mirror->sessionState() == stateUnknown; }},
            {"an enumeration number and a byte", 258, enumOf2 + Bytes{0},
             [](S& m) { return m.mirror->sessionState() == stateUnknown; }},
        });

    using V = Mirror<ViConfig>;
    expectRefused<ViConfig>(
        maker<ViConfig>(),
        {
            {"autoVlan as 00 ff", 261, {0, 0xff}, [](V& m) { return m.mirror->autoVlan(); }},
            {"a password chunk and a byte", 260, chunk(0, "pw", 0) + Bytes{0},
             [](V& m) { return m.mirror->password().empty(); }},
        });

    using M = Mirror<MulticastAddrRange>;
    expectRefused<MulticastAddrRange>(
        [] { return Qor::newCounted<MulticastAddrRange>(Qor::Name("r"), multicastAddrRangeType); },
        {
            {"an address and a byte", 386, u32of5 + Bytes{0},
             [](M& m) { return m.mirror->begin().isZero(); }},
        });

    Bytes const present = valueOf([](auto const& o) { o << Qor::String8("pg") << false; });
    Bytes const removed = valueOf([](auto const& o) { o << Qor::String8("pg"); });
    using X = Mirror<VxlanSegment>;
    expectRefused<VxlanSegment>(
        segment,
        {
            {"a member and a byte", 390, present + Bytes{0},
             [](X& m) { return m.mirror->dvsPortGroup(Qor::String8("pg")); }},
            {"a member's key and its value, a removal", -390, present,
             [](X& m) { return m.mirror->dvsPortGroupCount() == 1; }},
            {"a removal and a byte", -390, removed + Bytes{0},
             [](X& m) { return m.mirror->dvsPortGroupCount() == 1; }},
            {"a vni and a byte", 386, u32of5 + Bytes{0},
             [](X& m) { return m.mirror->vni().isNone(); }},
            {"a control plane mode and a byte", 387, enumOf2 + Bytes{0},
             [](X& m) { return m.mirror->controlPlaneMode() == multicast; }},
        },
        [](X& m) { m.mirror->dvsPortGroupIs(Qor::String8("pg"), true); });

    using N = Mirror<NetworkScope>;
    expectRefused<NetworkScope>(
        scope,
        {
            {"a cluster member and a byte", 387,
             valueOf([](auto const& o) { o << Qor::String8("c1") << true; }) + Bytes{0},
             [](N& m) { return m.mirror->clusterCount() == 0; }},
        });
}

// Every attribute of every type, as the peer's adapter writes it, with one
// byte more: refused with nothing applied; the record as written then applies.
template <class T>
void everyAttributeWithAByteMore(std::function<Ptr<T>()> const& mk) {
    for (AttributeRow<T> const& row : attributeRows<T>()) {
        Mirror<T> probe(mk());
        row.set(*probe.origin, 1);
        probe.p.a.runFlows();  // a text waits for the flow while a set is owed
        Frame written;
        for (Frame const& f : takeFrames(probe.p.a))
            if (f.header.attributeId == row.id) written = f;
        ASSERT_EQ(written.header.attributeId, row.id) << "A writes attribute " << row.id;
        Bytes const longer = written.value + Bytes{0};
        for (auto const& [var, fixed] : forms(longer)) {
            SCOPED_TRACE(std::to_string(row.id) + (var ? ", variable-size" : ", fixed-size"));
            Mirror<T> m(mk());
            row.set(*m.origin, 1);
            m.p.a.out()->take();
            m.deliver(m.frame(row.id, var, fixed, bytes(longer)));
            EXPECT_EQ(m.p.b.stats().errors, 1u);
            EXPECT_FALSE(row.same(*m.mirror, *m.origin));
            EXPECT_TRUE(nobodyHeard(m.counter->heard));
            EXPECT_EQ(m.p.b.demuxer()->flowInCount(), 0u);
            m.deliver(m.frame(row.id, written.header.variableSize, written.header.fixedSize,
                              bytes(written.value)));
            EXPECT_TRUE(row.same(*m.mirror, *m.origin));
            EXPECT_EQ(m.p.b.stats().errors, 1u);
        }
    }
}

TEST(ValueField, EveryAttributeOfEveryTypeWithAByteMoreIsRefused) {
    everyAttributeWithAByteMore<SessionStatus>(maker<SessionStatus>());
    everyAttributeWithAByteMore<WebServiceStatus>(maker<WebServiceStatus>());
    everyAttributeWithAByteMore<SoapStatus>(maker<SoapStatus>());
    everyAttributeWithAByteMore<RestStatus>(maker<RestStatus>());
    everyAttributeWithAByteMore<VsDataModel>(maker<VsDataModel>());
    everyAttributeWithAByteMore<Cluster>(maker<Cluster>());
    everyAttributeWithAByteMore<MulticastAddrRange>([] {
        return Qor::newCounted<MulticastAddrRange>(Qor::Name("r"), multicastAddrRangeType);
    });
    everyAttributeWithAByteMore<NetworkScope>(scope);
    everyAttributeWithAByteMore<VniRange>(
        [] { return Qor::newCounted<VniRange>(Qor::Name("r"), vniRangeType); });
    everyAttributeWithAByteMore<VxlanSegment>(segment);
    everyAttributeWithAByteMore<VsConfig>(maker<VsConfig>());
    everyAttributeWithAByteMore<ViConfig>(maker<ViConfig>());
}

// A chunk refused for its extra bytes leaves the text held so far as it was:
// the next chunks, sent right, complete it.
TEST(ValueField, RefusedChunkLeavesThePartialTextAsItWas) {
    Mirror<WebServiceStatus> m(make<WebServiceStatus>("w"));
    Qor::String8 const text(textOf(40000).c_str());
    Qor::String8::IteratorConst it(text, 0);
    m.deliver(m.frame(268, 1, 0, chunkOf(it)));
    Bytes const second = valueOf(chunkOf(it));
    Bytes const third = valueOf(chunkOf(it));
    m.deliver(m.frame(268, 1, 0, bytes(second + Bytes{0})));
    m.deliver(m.frame(268, 1, 0, bytes(second + third)));
    EXPECT_EQ(m.p.b.stats().errors, 2u);
    EXPECT_TRUE(m.mirror->lastErrorCode().empty());
    auto const fi = m.flowIn();
    ASSERT_TRUE(fi);
    EXPECT_EQ(fi->aid(), 268);
    m.deliver(m.frame(268, 1, 0, bytes(second)));
    m.deliver(m.frame(268, 1, 0, bytes(third)));
    EXPECT_EQ(m.p.b.stats().errors, 2u);
    EXPECT_TRUE(sameText(m.mirror->lastErrorCode(), text));
    EXPECT_EQ(m.counter->heard[268], 1u);
    EXPECT_FALSE(m.flowIn());
}

// A first chunk refused while the entity has inbound state (here a begin
// marker's) holds no partial text either: for its extra bytes, or for a
// remainder past the stream's limit.  A text of another attribute then
// arrives, and B's own change of the refused attribute goes out.
TEST(ValueField, RefusedFirstChunkBesideInboundStateHoldsNoText) {
    std::pair<char const*, Bytes> const rows[] = {
        {"extra byte", chunk(0, "ab", 2) + Bytes{0}},
        {"remainder past the limit", chunk(0, "ab", 0x7fffff00u)},
    };
    for (auto const& [what, value] : rows) {
        SCOPED_TRACE(what);
        Mirror<WebServiceStatus> m(make<WebServiceStatus>("w"));
        m.deliver(m.marker(268, Qor::StreamAdapter::attrTransactionBegin));
        ASSERT_TRUE(m.flowIn());
        m.deliver(m.frame(268, 1, 0, bytes(value)));
        EXPECT_EQ(m.p.b.stats().errors, 1u);
        EXPECT_FALSE(m.flowIn() && m.flowIn()->hasPartialText());
        m.deliver(m.frame(259, 1, 0, bytes(chunk(0, "hello", 0))));
        EXPECT_EQ(m.p.b.stats().errors, 1u);
        EXPECT_EQ(m.mirror->lastMsgSent(), Qor::String8("hello"));
        m.p.b.out()->take();
        m.mirror->lastErrorCodeIs(Qor::String8("from-b"));
        auto const sent = takeFrames(m.p.b);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].header.attributeId, 268);
    }
}

// The roads that apply no value of the record stay as they were: the
// framework's handler skips the field, a handed-in scalar or member is read
// and answered, a handed-in text is not read, a handed-in sync mode is taken;
// and a header declaring another kind with the exact size is read as usual.
TEST(ValueField, RoadsThatApplyNoValueAndExactSizesAreUnchanged) {
    Bytes const u32of9 = valueOf([](auto const& o) { o << 9u; });
    {
        Mirror<Cluster> m(make<Cluster>("c"));
        m.deliver(m.frame(258, 1, 0, bytes(valueOf([](auto const& o) { o << 3; }) + Bytes{0, 0})));
        EXPECT_EQ(m.mirror->type(), clusterType) << "type travels only in the announcement";
        Mirror<SoapStatus> s(make<SoapStatus>("soap"));
        s.deliver(s.frame(386, 1, 0, bytes(u32of9 + u32of9)));
        s.deliver(s.frame(999, 1, 0, bytes({1, 2, 3})));
        EXPECT_EQ(m.p.b.stats().errors + s.p.b.stats().errors, 0u);
    }
    {
        Mirror<WebServiceStatus> m(make<WebServiceStatus>("w"));
        m.mirror->numSuccessfulMsgIs(4u);
        m.mirror->lastMsgSentIs(Qor::String8("held"));
        m.p.b.out()->take();
        Qor::testing::handIn(m.sa, m.frame(263, 1, 0, bytes(u32of9 + u32of9)));
        Qor::testing::handIn(m.sa,
                             m.frame(259, 1, 0, bytes(chunk(0, "ab", 0) + Bytes{'c', 'd'})));
        Bytes const full = valueOf([](auto const& o) { o << 2u; });
        Qor::testing::handIn(m.sa, m.frame(135, 1, 0, bytes(full + Bytes{0})));
        EXPECT_EQ(m.sa->syncMode(), SA::syncModeFull);
        EXPECT_EQ(m.mirror->numSuccessfulMsg(), 4u);
        EXPECT_EQ(m.mirror->lastMsgSent(), Qor::String8("held"));
        auto const answers = takeFrames(m.p.b);
        ASSERT_GE(answers.size(), 2u);
        EXPECT_EQ(answers[0].header.attributeId, 263);
        EXPECT_TRUE(sameBytes(answers[0].value, valueOf([](auto const& o) { o << 4u; })));
        EXPECT_EQ(answers[1].header.attributeId, 259);
        EXPECT_EQ(m.p.b.stats().errors, 0u);
    }
    {
        Mirror<VxlanSegment> m(segment());
        m.mirror->dvsPortGroupIs(Qor::String8("pg"), true);
        m.p.b.out()->take();
        Qor::testing::handIn(
            m.sa, m.frame(390, 1, 0,
                          bytes(valueOf([](auto const& o) { o << Qor::String8("pg") << false; }) +
                                Bytes{0})));
        EXPECT_TRUE(m.mirror->dvsPortGroup(Qor::String8("pg")));
        EXPECT_EQ(takeFrames(m.p.b).size(), 1u);
    }
    {
        // Another header kind than the attribute's, with the exact size.
        Mirror<WebServiceStatus> m(make<WebServiceStatus>("w"));
        Bytes const text = chunk(0, "exact", 0);
        m.deliver(m.frame(6, 1, 0, bytes({1})));
        m.deliver(m.frame(263, 1, 0, bytes(u32of9)));
        m.deliver(m.frame(258, 0, 8, bytes(valueOf([](auto const& o) { o << 2.5; }))));
        m.deliver(m.frame(259, 0, static_cast<std::uint32_t>(text.size()), bytes(text)));
        EXPECT_EQ(m.p.b.stats().errors, 0u);
        EXPECT_TRUE(m.mirror->isNondestructing());
        EXPECT_EQ(m.mirror->numSuccessfulMsg(), 9u);
        EXPECT_EQ(m.mirror->lastStateChange(), 2.5);
        EXPECT_EQ(m.mirror->lastMsgSent(), Qor::String8("exact"));
    }
}

}  // namespace
