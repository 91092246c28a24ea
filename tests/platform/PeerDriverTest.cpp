// Two peers over the attribute log: mounting and announcing, changes applied
// once on the other side without echo, texts in chunks, deferred changes
// drained by flows, hand-ins, sync mode and markers; over memory and over a
// socketpair whose frames arrive split (also a byte at a time, each byte
// pumped).  Bad peer input raises, applies nothing, and the pump goes on
// with the next frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "AttrLogFixture.h"
#include "Qor/AttrLogDriver.h"
#include "Qor/Testing.h"

namespace {

using attrlogtest::countAid;
using attrlogtest::Gauge;
using attrlogtest::GaugeSa;
using attrlogtest::labelAid;
using attrlogtest::Peers;
using attrlogtest::sameBytes;
using Bytes = std::vector<std::uint8_t>;
using Qor::EntityId;
using Qor::Ptr;
using Qor::testing::AttrLogSide;
using Qor::testing::MemoryLink;
using Qor::testing::SocketLink;
using Tok = Qor::Connection::Out::TransactToken;
using Header = Qor::NboAttrLog::MsgHeader;

std::string textOf(std::size_t n) {
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = char('a' + i % 26);
    return s;
}

// A socketpair read one byte at a time, the receiver pumped after every read.
struct ByteSocketLink : SocketLink {
    ByteSocketLink(AttrLogSide& a, AttrLogSide& b) : SocketLink(a, b) {
        readSizeIs(1);
        pumpEveryReadIs(true);
    }
};

template <class Link>
class PeerDriver : public ::testing::Test {};
using Links = ::testing::Types<MemoryLink, SocketLink, ByteSocketLink>;
TYPED_TEST_SUITE(PeerDriver, Links);

TYPED_TEST(PeerDriver, AnnouncementCreatesTheEntityUnderTheSameEid) {
    Peers<TypeParam> p;
    auto sa = p.mountAndAnnounce();
    ASSERT_EQ(p.b.created().size(), 1u);
    Gauge* mirror = p.mirror();
    EXPECT_EQ(mirror->name(), "g1");
    EXPECT_EQ(mirror->fwkType(), Gauge::_fwkType());
    auto peerSa = p.b.demuxer()->reactor(sa->entityId());
    ASSERT_TRUE(peerSa);
    EXPECT_EQ(peerSa->qorNotifierEntity(), mirror);
    EXPECT_EQ(p.b.stats().announcements, 1u);
    // The announcement schedules the full state: both attributes follow it.
    EXPECT_EQ(p.b.stats().records, 3u);
    EXPECT_EQ(p.a.stats().records, 0u);
    EXPECT_FALSE(sa->flowOut());
}

// A change goes to the peer as one record, is applied there once, heard once
// by the peer's other observers, and nothing comes back.
TYPED_TEST(PeerDriver, ChangeIsAppliedOnceWithoutEcho) {
    Peers<TypeParam> p;
    p.mountAndAnnounce();
    unsigned int const before = p.b.stats().records;
    p.gauge->countIs(7);
    p.link.settle();
    EXPECT_EQ(p.mirror()->count(), 7u);
    EXPECT_EQ(p.mirror()->countHeard, 1u);
    EXPECT_EQ(p.b.stats().records, before + 1);
    EXPECT_EQ(p.a.stats().records, 0u);
    EXPECT_EQ(p.gauge->countHeard, 1u);

    p.mirror()->countIs(9);  // and back the other way
    p.link.settle();
    EXPECT_EQ(p.gauge->count(), 9u);
    EXPECT_EQ(p.gauge->countHeard, 2u);
    EXPECT_EQ(p.a.stats().records, 1u);
    EXPECT_EQ(p.b.stats().records, before + 1);
}

// A long text sends its first chunk at once and parks the rest, which the
// flow drains; the peer applies it once, at its last chunk.
TYPED_TEST(PeerDriver, LongTextTravelsInChunksAndIsAppliedOnce) {
    Peers<TypeParam> p;
    auto sa = p.mountAndAnnounce();
    unsigned int const before = p.b.stats().records;
    std::uint64_t const frames = p.a.out()->framesWritten();
    p.a.out()->chunkSizeIs(7);
    std::string const text = textOf(100);
    p.gauge->labelIs(Qor::String8(text));
    ASSERT_TRUE(sa->flowOut());
    EXPECT_EQ(p.a.out()->framesWritten(), frames + 1);  // the first chunk only
    p.link.transfer();
    p.b.pump();
    EXPECT_EQ(p.mirror()->labelHeard, 0u);
    EXPECT_TRUE(p.b.demuxer()->flowIn(sa->entityId()));
    p.link.settle();
    EXPECT_EQ(p.mirror()->label(), text);
    EXPECT_EQ(p.mirror()->labelHeard, 1u);
    EXPECT_FALSE(p.b.demuxer()->flowIn(sa->entityId()));
    EXPECT_FALSE(sa->flowOut());
    EXPECT_EQ(p.b.stats().records, before + 15u);
    EXPECT_EQ(p.a.stats().records, 0u);
}

TYPED_TEST(PeerDriver, EmptyTextIsOneEmptyChunk) {
    Peers<TypeParam> p;
    p.mountAndAnnounce();
    unsigned int const before = p.b.stats().records;
    p.gauge->labelIs(Qor::String8("x"));
    p.link.settle();
    p.gauge->labelIs(Qor::String8());
    p.link.settle();
    EXPECT_TRUE(p.mirror()->label().empty());
    EXPECT_EQ(p.mirror()->labelHeard, 2u);
    EXPECT_EQ(p.b.stats().records, before + 2);
}

// Without room a change goes dirty; the flow pauses while the stream is not
// ready, sends it once it is, and then the FlowOut goes.
TYPED_TEST(PeerDriver, DeferredChangeIsDrainedByTheFlow) {
    Peers<TypeParam> p;
    auto sa = p.mountAndAnnounce();
    p.a.out()->readyIs(false);
    p.gauge->countIs(3);
    ASSERT_TRUE(sa->flowOut());
    p.link.settle();
    EXPECT_EQ(p.mirror()->count(), 0u);
    // A stream without room runs no flow: the change waits in the FlowOut.
    EXPECT_TRUE(sa->flowOut());
    EXPECT_EQ(sa->qorFlowResumeId(), 0);
    p.a.out()->readyIs(true);
    p.link.settle();
    EXPECT_EQ(p.mirror()->count(), 3u);
    EXPECT_FALSE(sa->flowOut());
    EXPECT_EQ(p.mirror()->countHeard, 1u);
}

TYPED_TEST(PeerDriver, NothingIsLeftAfterTheSidesGo) {
    Gauge::_fwkType();  // the type object lives on
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    {
        Peers<TypeParam> p;
        p.mountAndAnnounce();
        p.gauge->countIs(1);
        p.gauge->labelIs(Qor::String8(textOf(50)));
        p.link.settle();
    }
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
}

// settleAll tells a link that stopped with output owed from one that is
// done: a flow that cannot go on (its text parked), bytes short of a whole
// frame on the peer's input, and rounds that ran out while still moving.
TYPED_TEST(PeerDriver, SettleAllSaysWhatIsStillOwed) {
    Peers<TypeParam> p;
    auto sa = p.mountAndAnnounce();
    Qor::testing::SettleResult r = p.link.settleAll();
    EXPECT_FALSE(r.owed());
    EXPECT_FALSE(r.moving);

    p.a.out()->chunkSizeIs(7);
    p.gauge->labelIs(Qor::String8(textOf(100)));
    p.a.out()->readyIs(false);
    r = p.link.settleAll();
    EXPECT_TRUE(r.stalled());
    EXPECT_FALSE(r.moving);
    EXPECT_EQ(r.flowsOwed, 1u);
    EXPECT_EQ(r.dirtyFlows, 1u) << "the parked text";
    EXPECT_EQ(r.bytesOwed, 0u);

    // Room for one chunk a round: two rounds do not carry the text.
    p.a.out()->readyIs(true);
    p.a.out()->capacityIs(p.a.out()->maxMessageSize() + 20);
    r = p.link.settleAll(2);
    EXPECT_TRUE(r.moving);
    EXPECT_FALSE(r.stalled());
    EXPECT_EQ(r.flowsOwed, 1u);
    r = p.link.settleAll();
    EXPECT_FALSE(r.owed());
    EXPECT_EQ(p.mirror()->label(), textOf(100));

    // Half a frame on B's input: nothing moves, and the bytes are owed.
    p.gauge->countIs(4);
    Bytes const frame = p.a.out()->take();
    p.b.receive(Bytes(frame.begin(), frame.begin() + 9));
    r = p.link.settleAll();
    EXPECT_TRUE(r.stalled());
    EXPECT_EQ(r.flowsOwed, 0u);
    EXPECT_EQ(r.bytesOwed, 9u);
    p.b.receive(Bytes(frame.begin() + 9, frame.end()));
    r = p.link.settleAll();
    EXPECT_FALSE(r.owed());
    EXPECT_EQ(p.mirror()->count(), 4u);
    EXPECT_FALSE(sa->flowOut());
}

// Fed a byte at a time, a frame is dispatched only once its last byte is in.
TEST(PeerDriverFrames, OnlyWholeFramesAreDispatched) {
    Peers<MemoryLink> p;
    auto sa = p.mountAndAnnounce();
    p.gauge->countIs(5);
    p.gauge->countIs(6);
    Bytes const bytes = p.a.out()->take();
    auto const frames = Qor::testing::decodeFrames(bytes);
    ASSERT_EQ(frames.size(), 2u);
    std::size_t const firstEnd = bytes.size() / 2;
    unsigned int dispatched = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        p.b.receive(Bytes{bytes[i]});
        unsigned int const n = p.b.pump();
        dispatched += n;
        bool const frameEnds = i + 1 == firstEnd || i + 1 == bytes.size();
        EXPECT_EQ(n, frameEnds ? 1u : 0u) << "at byte " << i;
        EXPECT_EQ(p.mirror()->count(), dispatched == 0 ? 0u : dispatched == 1 ? 5u : 6u);
    }
}

// Through the socket, written a byte at a time and read in threes, pumped
// after every read.
TEST(PeerDriverFrames, SocketSplitsFramesAnywhere) {
    Peers<SocketLink> p;
    p.link.writeSizesIs({1});
    p.link.readSizeIs(3);
    p.link.pumpEveryReadIs(true);
    p.mountAndAnnounce();
    p.a.out()->chunkSizeIs(5);
    p.gauge->labelIs(Qor::String8(textOf(33)));
    p.gauge->countIs(12);
    p.link.settle();
    EXPECT_EQ(p.mirror()->label(), textOf(33));
    EXPECT_EQ(p.mirror()->count(), 12u);
    EXPECT_GT(p.link.readsDone(), 50u);
    EXPECT_EQ(p.b.stats().errors, 0u);
}

Bytes countRecord(EntityId eid, std::function<void(Ptr<Qor::NboAttrLog::Out> const&)> value,
                  std::uint8_t var = 1, std::uint32_t fixed = 0) {
    return Qor::testing::recordFrame(Header(eid, countAid, var, fixed), value);
}

// A record whose value is cut at any byte raises, applies nothing, leaves the
// reader at the frame's end, and the next frame is applied.
TEST(PeerDriverBadInput, RecordsCutAtEveryByteApplyNothing) {
    Peers<MemoryLink> p;
    auto sa = p.mountAndAnnounce();
    EntityId const eid = sa->entityId();
    Bytes const whole =
        Qor::testing::decodeFrames(countRecord(eid, [](auto const& o) { o << 41u; })).at(0).value;
    Bytes const good = countRecord(
        eid, [](auto const& o) { o << 42u; }, 0, 4);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        Bytes const value(whole.begin(), whole.begin() + cut);
        for (std::uint8_t var : {0, 1}) {
            p.b.receive(countRecord(
                eid, [&](auto const& o) { o->qorPutBytes(value.data(), value.size()); }, var,
                var ? 0 : 4));
            p.b.receive(good);
            unsigned int const heard = p.mirror()->countHeard;
            EXPECT_THROW(p.b.pump(), Qor::AttrLogRecordException);
            EXPECT_EQ(p.mirror()->countHeard, heard);
            EXPECT_EQ(p.b.pump(), 1u);
            EXPECT_EQ(p.mirror()->countHeard, heard + 1);
            EXPECT_EQ(p.mirror()->count(), 42u);
            p.mirror()->count_ = 0;
        }
    }
}

Bytes announcement(std::function<void(Ptr<Qor::NboAttrLog::Out> const&)> const& value) {
    return Qor::testing::recordFrame(Header(EntityId(1, 0), 136, 1, 0), value);
}

// An announcement cut at any byte of its value creates nothing.
TEST(PeerDriverBadInput, AnnouncementCutAtEveryByteCreatesNothing) {
    auto const full = [](Ptr<Qor::NboAttrLog::Out> const& o) {
        o->currentPayloadSectionIs(1);
        o << Qor::TypeId(attrlogtest::gaugeTypeName) << Qor::TypeId("Qor::Entity");
        o->currentPayloadSectionIs(3);
        o << Qor::String8("peer");
        o->currentPayloadSectionIs(4);
        o << EntityId(7, 9);
    };
    Gauge::_fwkType();
    Bytes const whole = Qor::testing::decodeFrames(announcement(full)).at(0).value;
    AttrLogSide side;
    side.onErrorIs(AttrLogSide::OnError::keepGoing);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        Bytes const value(whole.begin(), whole.begin() + cut);
        side.receive(
            announcement([&](auto const& o) { o->qorPutBytes(value.data(), value.size()); }));
    }
    side.receive(announcement(full));
    EXPECT_EQ(side.pump(), whole.size() + 1);
    EXPECT_EQ(side.stats().errors, whole.size());
    ASSERT_EQ(side.created().size(), 1u);
    EXPECT_EQ(side.created()[0]->name(), "peer");
    EXPECT_EQ(side.demuxer()->reactor(EntityId(7, 9))->qorNotifierEntity(),
              side.created()[0].ptr());
}

struct MalformedCase {
    char const* what;
    std::function<Bytes(EntityId)> frame;
};

// A frame of at most 127 bytes: its length, head byte and body.
Bytes rawFrame(std::uint8_t head, Bytes const& body) {
    Bytes f{std::uint8_t(body.size() + 1), head};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

TEST(PeerDriverBadInput, MalformedFramesRaiseAndThePumpGoesOn) {
    auto section = [](Ptr<Qor::NboAttrLog::Out> const& o, unsigned int k) {
        o->currentPayloadSectionIs(k);
    };
    MalformedCase const cases[] = {
        {"unknown frame kind",
         [](EntityId) {
             return rawFrame(2, {1, 2, 3});
         }},
        {"unknown frame kind with flags",
         [](EntityId) {
             return rawFrame(7, {1, 2, 3});
         }},
        {"unknown header flag",
         [](EntityId e) {
             Bytes f = countRecord(e, [](auto const& o) { o << 1u; });
             f[1] |= 0x40;
             return f;
         }},
        {"record shorter than its header",
         [](EntityId) {
             return rawFrame(0, {5, 14});
         }},
        {"record without room for its tokens",
         [](EntityId) {
             return rawFrame(0, {5, 14, 0x84, 0x04, 1});
         }},
        {"variable-size flag present with its usual value",
         [](EntityId e) {
             Bytes f = countRecord(e, [](auto const& o) { o << 1u; });
             std::size_t const at = Qor::NboAttrLog::headerWireSize(Header(e, countAid, 1, 0));
             f.insert(f.begin() + 1 + at, 1);
             f[0] += 1;
             f[1] |= 0x04;
             return f;
         }},
        {"further word present with its usual value",
         [](EntityId e) {
             Bytes f = countRecord(e, [](auto const& o) { o << 1u; });
             std::size_t const at = Qor::NboAttrLog::headerWireSize(Header(e, countAid, 1, 0));
             f.insert(f.begin() + 1 + at, 0);
             f[0] += 1;
             f[1] |= 0x10;
             return f;
         }},
        {"entity id in a longer form",
         [](EntityId e) {
             Bytes f = countRecord(e, [](auto const& o) { o << 1u; });
             std::size_t const at = Qor::NboAttrLog::headerWireSize(Header(e, 0, 1, 0)) - 1;
             // The high word's last byte, then a zero group after it.
             f[at] |= 0x80;
             f.insert(f.begin() + 1 + at, 0);
             f[0] += 1;
             return f;
         }},
        {"marker with header flags",
         [](EntityId e) {
             Bytes f = Qor::testing::markerFrame(e, 387, 2, 0);
             f[1] |= 0x08;
             return f;
         }},
        {"marker of the wrong length",
         [](EntityId) {
             return rawFrame(1, {3, 2, 0x86, 0x06, 2, 0, 0});
         }},
        {"marker cut short",
         [](EntityId) {
             return rawFrame(1, {3, 2, 0x86, 0x06, 2});
         }},
        {"marker of an unknown type",
         [](EntityId e) {
             Bytes f = Qor::testing::markerFrame(e, 387, 2, 0);
             f[f.size() - 2] = 3;
             return f;
         }},
        {"no opening token",
         [](EntityId e) {
             Bytes f = countRecord(e, [](auto const& o) { o << 1u; });
             f[1 + Qor::NboAttrLog::headerWireSize(Header(e, countAid, 1, 0))] = 3;
             return f;
         }},
        {"no closing token",
         [](EntityId e) {
             Bytes f = countRecord(e, [](auto const& o) { o << 1u; });
             f.back() = 1;
             return f;
         }},
        {"fixed size past the value",
         [](EntityId e) {
             return countRecord(
                 e, [](auto const& o) { o << 1u; }, 0, 5);
         }},
        {"text chunk past the frame",
         [](EntityId e) {
             return Qor::testing::recordFrame(Header(e, labelAid, 1, 0), [](auto const& o) {
                 o->qorPutVarint(0);
                 o->qorPutVarint(9);
                 o->qorPutVarint(0);
                 o << 7u;
             });
         }},
        {"first chunk at an offset",
         [](EntityId e) {
             return Qor::testing::recordFrame(Header(e, labelAid, 1, 0), [](auto const& o) {
                 o->qorPutVarint(3);
                 o->qorPutVarint(1);
                 o->qorPutVarint(0);
                 o->qorPutU8('x');
             });
         }},
        {"unknown type in an announcement",
         [&](EntityId) {
             return announcement([&](auto const& o) {
                 section(o, 1);
                 o << Qor::TypeId("Nobody::Knows");
                 section(o, 3);
                 o << Qor::String8("x");
                 section(o, 4);
                 o << EntityId(11, 1);
             });
         }},
        {"announcement without its eid",
         [&](EntityId) {
             return announcement([&](auto const& o) {
                 section(o, 1);
                 o << Qor::TypeId(attrlogtest::gaugeTypeName);
                 section(o, 3);
                 o << Qor::String8("x") << 0u << 0u << 0u;
             });
         }},
        {"announcement with the reserved eid",
         [&](EntityId) {
             return announcement([&](auto const& o) {
                 section(o, 1);
                 o << Qor::TypeId(attrlogtest::gaugeTypeName);
                 section(o, 3);
                 o << Qor::String8("x");
                 section(o, 4);
                 o << EntityId(1, 0);
             });
         }},
        {"announcement's name past its section",
         [&](EntityId) {
             return announcement([&](auto const& o) {
                 section(o, 1);
                 o << Qor::TypeId(attrlogtest::gaugeTypeName);
                 section(o, 3);
                 o->qorPutVarint(10);  // a name made of section 4
                 section(o, 4);
                 o << EntityId(13, 1);
             });
         }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        Peers<MemoryLink> p;
        auto sa = p.mountAndAnnounce();
        p.b.receive(c.frame(sa->entityId()));
        p.b.receive(countRecord(
            sa->entityId(), [](auto const& o) { o << 77u; }, 0, 4));
        EXPECT_THROW(p.b.pump(), Qor::AttrLogRecordException);
        EXPECT_EQ(p.b.created().size(), 1u);
        EXPECT_EQ(p.mirror()->countHeard + p.mirror()->labelHeard, 0u);
        EXPECT_FALSE(p.b.demuxer()->flowIn(sa->entityId()));
        EXPECT_EQ(p.b.pump(), 1u);
        EXPECT_EQ(p.mirror()->count(), 77u);
    }
}

// A frame length that is not a length breaks the stream for good: nothing
// after it can be framed.
TEST(PeerDriverBadInput, FrameLengthOutOfRangeBreaksTheStream) {
    struct Row {
        char const* what;
        Bytes bytes;
    };
    Row const rows[] = {
        {"zero", {0, 0}},
        {"past the largest frame", {0x81, 0x80, 0x80, 0x08}},
        {"past 32 bits", {0x80, 0x80, 0x80, 0x80, 0x10, 0}},
        {"longer form of 1", {0x81, 0x00, 0}},
        {"longer form of a long length", {0xFF, 0xFF, 0xFF, 0xFF, 0}},
        {"eleven bytes", Bytes(11, 0x80)},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        AttrLogSide side;
        side.receive(r.bytes);
        EXPECT_THROW(side.pump(), Qor::AttrLogRecordException);
        side.receive(Qor::testing::markerFrame(EntityId(3, 1), 387, 0, 0));
        EXPECT_THROW(side.pump(), Qor::AttrLogRecordException);
        EXPECT_EQ(side.stats().markers, 0u);
    }
    // The largest frame's length, or a length still arriving, waits for the
    // rest of the frame.
    for (Bytes const& waiting : {Bytes{0x80, 0x80, 0x80, 0x08}, Bytes{0x80, 0x80}}) {
        AttrLogSide side;
        side.receive(waiting);
        EXPECT_EQ(side.pump(), 0u);
        EXPECT_EQ(side.in()->bufferedBytes(), waiting.size());
    }
}

// Each header field at its extremes comes back exactly, and a frame cut
// anywhere in its header is refused.
TEST(PeerDriverFrames, EveryHeaderFieldRoundTripsAtItsExtremes) {
    using H = Qor::NboAttrLog::MsgHeader;
    std::uint32_t const u32max = 0xFFFFFFFFu;
    H const headers[] = {
        H(EntityId(0, 0), 0, 0, 4),  // variable size 0: the fixed size is the value's
        H(EntityId(1, 0), 136, 1, 0),
        H(EntityId(u32max, u32max), std::numeric_limits<Qor::AttributeId>::max(), 255, u32max, u32max,
          255),
        H(EntityId(0x7F, 0x80000000u), std::numeric_limits<Qor::AttributeId>::min(), 2, 1, 1, 1),
        H(EntityId(0x80, 0x7FFFFFFFu), -1, 1, 0, 151, 0),
        H(EntityId(0x3FFF, 0x40), -387, 0, 4),
        H(EntityId(0x4000, 0x80000001u), 387, 1, 0x80, 0x3FFF, 0x80),
    };
    for (H const& h : headers) {
        SCOPED_TRACE(std::to_string(h.entityIdLow) + "/" + std::to_string(h.entityIdHigh) + " " +
                     std::to_string(h.attributeId));
        Bytes const f = Qor::testing::recordFrame(h, [](auto const& o) { o << 0xA5A5A5A5u; });
        EXPECT_EQ(f.size(), 1 + Qor::NboAttrLog::headerWireSize(h) + 2 + 4);
        auto const frames = Qor::testing::decodeFrames(f);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].header, h);
        EXPECT_TRUE(sameBytes(frames[0].value, {0xA5, 0xA5, 0xA5, 0xA5}));
        // The same header and the marker fields.
        auto const m = Qor::testing::decodeFrames(
            Qor::testing::markerFrame(h.entityId(), h.attributeId, h.variableSize, h.fixedSize));
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].kind, Qor::NboAttrLog::FrameKind::marker);
        EXPECT_EQ(m[0].header.entityId(), h.entityId());
        EXPECT_EQ(m[0].header.attributeId, h.attributeId);
        EXPECT_EQ(m[0].markerType, h.variableSize);
        EXPECT_EQ(m[0].markerN, h.fixedSize);
        for (std::size_t n = 0; n < Qor::NboAttrLog::headerWireSize(h); ++n) {
            SCOPED_TRACE(n);
            Bytes cut{std::uint8_t(n)};
            cut.insert(cut.end(), f.begin() + 1, f.begin() + 1 + std::ptrdiff_t(n));
            EXPECT_THROW(Qor::testing::decodeFrames(cut), Qor::AttrLogRecordException);
        }
    }
}

TEST(PeerDriverRoads, UnknownEidIsCountedAndSkipped) {
    Peers<MemoryLink> p;
    auto sa = p.mountAndAnnounce();
    p.b.receive(countRecord(
        EntityId(1001, 1), [](auto const& o) { o << 5u; }, 0, 4));
    p.b.receive(Qor::testing::markerFrame(EntityId(1001, 1), 387, 0, 0));
    p.b.receive(countRecord(
        sa->entityId(), [](auto const& o) { o << 6u; }, 0, 4));
    EXPECT_EQ(p.b.pump(), 3u);
    EXPECT_EQ(p.b.stats().unknownEids, 2u);
    EXPECT_EQ(p.mirror()->count(), 6u);
}

// A handed-in record is not applied: the adapter answers with the current value.
TEST(PeerDriverRoads, HandInResendsTheCurrentValue) {
    Peers<MemoryLink> p;
    auto sa = p.mountAndAnnounce();
    p.gauge->countIs(4);
    p.link.settle();
    Qor::testing::handIn(sa, countRecord(
                                 sa->entityId(), [](auto const& o) { o << 99u; }, 0, 4));
    EXPECT_EQ(p.gauge->count(), 4u);
    EXPECT_FALSE(sa->flag(Qor::StreamAdapter::applyingBit));
    auto frames = Qor::testing::decodeFrames(p.a.out()->take());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].header, Header(sa->entityId(), countAid, 0, 4));
    EXPECT_EQ(frames[0].value, (Bytes{0, 0, 0, 4}));
    EXPECT_THROW(Qor::testing::handIn(sa, Bytes{0, 0, 0, 9, 0}), Qor::AttrLogRecordException);
}

TEST(PeerDriverRoads, SyncModeRecordReachesTheAdapter) {
    Peers<MemoryLink> p;
    auto sa = p.mountAndAnnounce();
    Qor::testing::sendSyncMode(*sa, 2);
    EXPECT_EQ(p.a.pump(), 1u);
    EXPECT_EQ(sa->syncMode(), Qor::StreamAdapter::syncModeFull);
    Qor::testing::sendSyncMode(*sa, 9);
    EXPECT_THROW(p.a.pump(), Qor::RangeException);
    EXPECT_EQ(sa->syncMode(), Qor::StreamAdapter::syncModeFull);
}

TEST(PeerDriverRoads, MarkersReachTheAdaptersUnderTheirEid) {
    Peers<MemoryLink> p;
    auto sa = p.mountAndAnnounce();
    sa->sendTransactionMarker(387, Qor::StreamAdapter::attrTransactionEnd, 0);
    p.link.settle();
    auto peer = p.b.demuxer()->reactor(sa->entityId());
    ASSERT_EQ(Qor::testing::adapterLog(*peer).transactions.size(), 1u);
    EXPECT_EQ(Qor::testing::adapterLog(*peer).transactions[0], std::make_tuple(387, 2u, 0u));
    EXPECT_EQ(p.b.stats().markers, 1u);
}

// keepGoing records a handler's failure and dispatches the rest.
TEST(PeerDriverRoads, KeepGoingRecordsAndContinues) {
    Peers<MemoryLink> p;
    auto sa = p.mountAndAnnounce();
    p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
    p.b.receive(countRecord(sa->entityId(), [](auto const& o) { o->qorPutU8(1); }));
    p.b.receive(countRecord(
        sa->entityId(), [](auto const& o) { o << 8u; }, 0, 4));
    EXPECT_EQ(p.b.pump(), 2u);
    EXPECT_EQ(p.b.stats().errors, 1u);
    ASSERT_EQ(p.b.errors().size(), 1u);
    EXPECT_EQ(p.mirror()->count(), 8u);
}

TEST(PeerDriverRoads, DirectoryReceivesAnnouncedEntities) {
    Peers<MemoryLink> p;
    auto dir = Qor::newCounted<Qor::Dir>(Qor::Name("dir"));
    p.b.dirIs(dir);
    p.mountAndAnnounce();
    auto entry = dir->entry(Qor::Name("g1"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->entity().ptr(), p.mirror());
    EXPECT_EQ(p.mirror()->parent().ptr(), dir.ptr());
}

}  // namespace
