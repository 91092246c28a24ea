// The attribute log's output side: frames with their length, every writer's
// bytes, text chunks of a configurable size, markers and the room an output
// stream reports.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AttrLogFixture.h"
#include "Ovrix/IpAddrAttrLog.h"
#include "Qor/NboAttrLog.h"
#include "Vxlan/VniOrNoneAttrLog.h"

namespace {

using attrlogtest::sameBytes;
using Bytes = std::vector<std::uint8_t>;
using Out = Qor::NboAttrLog::Out;
using Qor::Ptr;
using Tok = Qor::Connection::Out::TransactToken;

Bytes u32(std::uint32_t v) {
    return {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (auto const& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
// LEB128, written out here apart from the library's writer.
Bytes varint(std::uint64_t v) {
    Bytes b;
    for (; v >= 0x80; v >>= 7) b.push_back(std::uint8_t(v | 0x80));
    b.push_back(std::uint8_t(v));
    return b;
}
std::uint32_t rotated(std::uint32_t high) { return high << 1 | high >> 31; }
std::uint32_t zigzag(std::int32_t v) { return std::uint32_t(v) << 1 ^ std::uint32_t(v >> 31); }
// The head byte and header fields, the last four only when they differ from
// 1, 0, 0, 0.
Bytes header(std::uint32_t lo, std::uint32_t hi, std::int32_t aid, std::uint8_t var,
             std::uint32_t fixed, std::uint32_t word = 0, std::uint8_t byte = 0) {
    std::uint8_t const head = std::uint8_t((var != 1 ? 0x04 : 0) | (fixed ? 0x08 : 0) |
                                           (word ? 0x10 : 0) | (byte ? 0x20 : 0));
    Bytes h = cat({{head}, varint(lo), varint(rotated(hi)), varint(zigzag(aid))});
    if (var != 1) h.push_back(var);
    if (fixed) h = cat({h, varint(fixed)});
    if (word) h = cat({h, varint(word)});
    if (byte) h.push_back(byte);
    return h;
}
// A whole frame around a head byte, header and payload.
Bytes frame(Bytes const& body) { return cat({varint(body.size()), body}); }

Ptr<Out> openRecord() {
    auto out = Qor::newCounted<Out>();
    out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(5, 7), 258, 1, 0));
    return out;
}

// The scalar record of a session state change: the header fields in order,
// token 1, the int, token 3, behind a length patched at token 3.
TEST(AttrLogOut, ScalarRecordIsHeaderTokensAndValueBehindItsLength) {
    auto out = openRecord();
    out << Tok::begin << 2 << Tok::end;
    // Length 11; head 0; eid 5 and 7 rotated; aid 258 zigzagged.
    Bytes const expected{11, 0, 5, 14, 0x84, 0x04, 1, 0, 0, 0, 2, 3};
    EXPECT_TRUE(sameBytes(out->take(), expected));
    EXPECT_TRUE(sameBytes(expected, frame(cat({header(5, 7, 258, 1, 0), {1}, u32(2), {3}}))));
    EXPECT_EQ(out->framesWritten(), 1u);
    EXPECT_EQ(out->bytesWritten(), expected.size());
}

TEST(AttrLogOut, HeaderCarriesEveryField) {
    auto out = Qor::newCounted<Out>();
    out->nextHeaderIs(
        Qor::NboAttrLog::MsgHeader(Qor::EntityId(0x01020304, 0xA0B0C0D0), -387, 1, 0, 151, 9));
    out << Tok::begin << Tok::end;
    Bytes const expected{17,   0x30, 0x84, 0x86, 0x88, 0x08, 0xA1, 0x83, 0x86,
                         0x8B, 0x04, 0x85, 0x06, 0x97, 0x01, 9,    1,    3};
    EXPECT_TRUE(sameBytes(out->take(), expected));
    EXPECT_TRUE(sameBytes(
        expected, frame(cat({header(0x01020304, 0xA0B0C0D0, -387, 1, 0, 151, 9), {1}, {3}}))));
}

// A frame longer than 127 bytes takes a longer length, moved in front of the
// frame when it closes; the bytes written count it.
TEST(AttrLogOut, LongFramesTakeALongerLength) {
    for (std::size_t n : {std::size_t(120), std::size_t(121), std::size_t(16379), std::size_t(16380),
                          std::size_t(1) << 21}) {
        SCOPED_TRACE(n);
        auto out = openRecord();
        Bytes const filler(n, 0xAB);
        out << Tok::begin;
        out->qorPutBytes(filler.data(), filler.size());
        out << Tok::end;
        Bytes const expected = frame(cat({header(5, 7, 258, 1, 0), {1}, filler, {3}}));
        EXPECT_TRUE(sameBytes(out->take(), expected));
        EXPECT_EQ(out->bytesWritten(), expected.size());
    }
}

struct WriterCase {
    char const* what;
    std::function<void(Ptr<Out> const&)> write;
    Bytes bytes;
};

// Every writer of a value field, by its bytes.
TEST(AttrLogOut, WritersEncodeInNetworkByteOrder) {
    double const seconds = 1.5;  // 0x3FF8000000000000
    WriterCase const cases[] = {
        {"bool true", [](auto const& o) { o << true; }, {1}},
        {"bool false", [](auto const& o) { o << false; }, {0}},
        {"unsigned", [](auto const& o) { o << 0x01020304u; }, {1, 2, 3, 4}},
        {"int", [](auto const& o) { o << -2; }, {0xFF, 0xFF, 0xFF, 0xFE}},
        {"double", [&](auto const& o) { o << seconds; }, {0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"whole text", [](auto const& o) { o << Qor::String8("ab"); }, {2, 'a', 'b'}},
        {"empty text", [](auto const& o) { o << Qor::String8(); }, {0}},
        {"text of 200 bytes",
         [](auto const& o) { o << Qor::String8(std::string(200, 'z')); },
         cat({{0xC8, 0x01}, Bytes(200, 'z')})},
        {"entity id", [](auto const& o) { o << Qor::EntityId(3, 9); }, {0, 0, 0, 3, 0, 0, 0, 9}},
        {"type id",
         [](auto const& o) { o << Qor::TypeId("N::T"); },
         {0xFD, 4, 'N', ':', ':', 'T'}},
        {"section", [](auto const& o) { o->currentPayloadSectionIs(3); }, {0xFE, 3}},
        {"ip address",
         [](auto const& o) { o << Ovrix::IpAddr::fromOctets(10, 1, 2, 3); },
         {10, 1, 2, 3}},
        {"vni", [](auto const& o) { o << Vxlan::VniOrNone(); }, {1, 0, 0, 0}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto out = openRecord();
        out << Tok::begin;
        c.write(out);
        out << Tok::end;
        EXPECT_TRUE(
            sameBytes(out->take(), frame(cat({header(5, 7, 258, 1, 0), {1}, c.bytes, {3}}))));
    }
}

TEST(AttrLogOut, SectionIsKept) {
    auto out = openRecord();
    out->currentPayloadSectionIs(4);
    EXPECT_EQ(out->currentPayloadSection(), 4u);
    out->nextHeaderIs(Qor::NboAttrLog::MsgHeader());
    EXPECT_EQ(out->currentPayloadSection(), 0u);
}

// Only whole frames leave: an open record stays behind take(), and a record
// that a failed writer left open is dropped by the next header.
TEST(AttrLogOut, OnlyWholeFramesAreTaken) {
    auto out = openRecord();
    out << Tok::begin << 1u;
    EXPECT_TRUE(out->recordOpen());
    EXPECT_TRUE(out->take().empty());
    out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(5, 7), 259, 0, 1));
    out << Tok::begin << true << Tok::end;
    out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(5, 7), 260, 0, 1));
    out << Tok::begin;
    EXPECT_TRUE(sameBytes(out->take(), frame(cat({header(5, 7, 259, 0, 1), {1}, {1}, {3}}))));
    out << false << Tok::end;
    EXPECT_TRUE(sameBytes(out->take(), frame(cat({header(5, 7, 260, 0, 1), {1}, {0}, {3}}))));
}

// Frames written while the storage grows and is taken from in between, a
// record open across each take, come out whole and in order; a record
// dropped by the next header leaves nothing behind.
TEST(AttrLogOut, FramesSurviveGrowthAndTakesWithARecordOpen) {
    auto out = Qor::newCounted<Out>();
    Bytes all;
    auto write = [&](std::uint32_t i, bool close) {
        out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(i, 0), 258, 1, 0));
        out << Tok::begin << i << Qor::String8(std::string(i % 300, char('a' + i % 26)));
        if (close) out << Tok::end;
    };
    for (std::uint32_t i = 0; i < 2000; ++i) {
        write(i, i % 7 != 6);
        if (i % 7 == 6) {
            auto const part = out->take();
            all.insert(all.end(), part.begin(), part.end());
            EXPECT_TRUE(out->recordOpen());
            out << Tok::end;
        }
    }
    write(9999, false);
    auto const rest = out->take();
    all.insert(all.end(), rest.begin(), rest.end());
    auto const frames = Qor::testing::decodeFrames(all);
    ASSERT_EQ(frames.size(), 2000u);
    for (std::uint32_t i = 0; i < 2000; i += 333) {
        EXPECT_EQ(frames[i].header.entityIdLow, i);
        EXPECT_EQ(frames[i].value.size(), 4 + (i % 300 < 128 ? 1 : 2) + i % 300);
    }
    // Its length byte, header, token 1, the u32 and the text with its length.
    EXPECT_EQ(out->unsentBytes(),
              1 + Qor::NboAttrLog::headerWireSize(Qor::NboAttrLog::MsgHeader(
                      Qor::EntityId(9999, 0), 258, 1, 0)) +
                  1 + 4 + 1 + 9999 % 300);
    write(7, true);
    EXPECT_TRUE(sameBytes(out->take(), frame(cat({header(7, 0, 258, 1, 0), {1}, u32(7), {7},
                                                  Bytes(7, 'h'), {3}}))));
    EXPECT_EQ(out->unsentBytes(), 0u);
}

TEST(AttrLogOut, ValueOutsideARecordIsRefused) {
    auto out = Qor::newCounted<Out>();
    EXPECT_THROW(out << 1u, Qor::InternalException);
    EXPECT_THROW(out->currentPayloadSectionIs(1), Qor::InternalException);
    out->nextHeaderIs(Qor::NboAttrLog::MsgHeader());
    out << Tok::begin << Tok::end;
    EXPECT_THROW(out << true, Qor::InternalException);
}

TEST(AttrLogOut, MarkerFrame) {
    auto out = Qor::newCounted<Out>();
    out->transactionMarkerIs(Qor::EntityId(3, 1), 387, 2, 0);
    EXPECT_TRUE(sameBytes(out->take(), {7, 1, 3, 2, 0x86, 0x06, 2, 0}));
    out->transactionMarkerIs(Qor::EntityId(0xFFFFFFFF, 0x80000001), -1, 255, 0xFFFFFFFF);
    EXPECT_TRUE(sameBytes(out->take(), frame(cat({{1}, varint(0xFFFFFFFF), {3}, {1}, {255},
                                                  varint(0xFFFFFFFF)}))));
}

struct ChunkCase {
    char const* what;
    std::size_t textSize;
    std::size_t chunkSize;
    std::vector<std::uint32_t> chunkLengths;
};

// Chunks: offset, length and what remains after, at most the chunk size each;
// the position ends at the length, or 1 for an empty text.
TEST(AttrLogOut, TextGoesInChunksOfTheConfiguredSize) {
    ChunkCase const cases[] = {
        {"empty text: one empty chunk", 0, 4, {0}},
        {"shorter than a chunk", 3, 4, {3}},
        {"exactly one chunk", 4, 4, {4}},
        {"three chunks", 10, 4, {4, 4, 2}},
        {"one byte a chunk", 3, 1, {1, 1, 1}},
        {"default size", 20000, Qor::Connection::Out::defaultChunkSize, {16384, 3616}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text(c.textSize, 'x');
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = char('a' + i % 26);
        auto out = Qor::newCounted<Out>();
        out->chunkSizeIs(c.chunkSize);
        Qor::String8::IteratorConst it(Qor::String8(text), 0);
        std::uint32_t offset = 0;
        for (std::uint32_t len : c.chunkLengths) {
            ASSERT_FALSE(it.complete());
            out->nextHeaderIs(Qor::NboAttrLog::MsgHeader());
            out << Tok::begin;
            Ptr<Qor::Connection::Out>(out) << it;
            out << Tok::end;
            std::uint32_t const remaining = std::uint32_t(c.textSize) - offset - len;
            Bytes const piece(text.begin() + offset, text.begin() + offset + len);
            EXPECT_TRUE(sameBytes(out->take(), frame(cat({header(0, 0, 0, 0, 0),
                                                          {1},
                                                          varint(offset),
                                                          varint(len),
                                                          varint(remaining),
                                                          piece,
                                                          {3}}))));
            offset += len;
        }
        EXPECT_TRUE(it.complete());
        EXPECT_EQ(it.position(), c.textSize == 0 ? 1 : std::int32_t(c.textSize));
    }
}

TEST(AttrLogOut, ChunkOfACompleteTextIsRefused) {
    auto out = openRecord();
    Qor::String8::IteratorConst it(Qor::String8("ab"), 2);
    EXPECT_THROW(Ptr<Qor::Connection::Out>(out) << it, Qor::InternalException);
}

struct RoomCase {
    char const* what;
    std::size_t capacity;
    bool ready;
    std::size_t unsent;
    bool sufficient;
    std::size_t free;
};

// Room: free is capacity less what has not been taken; a scalar needs 64 bytes
// of it and a ready stream.  Writes past the room still go out.
TEST(AttrLogOut, RoomFollowsCapacityReadinessAndUnsentBytes) {
    RoomCase const cases[] = {
        {"fresh stream", 1 << 20, true, 0, true, 1 << 20},
        {"not ready", 1 << 20, false, 0, false, 1 << 20},
        {"64 free", 100, true, 36, true, 64},
        {"63 free", 100, true, 37, false, 63},
        {"written past the room", 10, true, 37, false, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto out = Qor::newCounted<Out>();
        out->capacityIs(c.capacity);
        out->readyIs(c.ready);
        if (c.unsent) {
            out->nextHeaderIs(Qor::NboAttrLog::MsgHeader());
            out << Tok::begin;
            // Length, head byte, header fields (0, 0, 0 and variable-size
            // flag 0), tokens.
            Bytes filler(c.unsent - 1 - 1 - 3 - 1 - 2, 0);
            out->qorPutBytes(filler.data(), filler.size());
            out << Tok::end;
        }
        EXPECT_EQ(out->unsentBytes(), c.unsent);
        EXPECT_EQ(out->hasSufficientBuffer(), c.sufficient);
        EXPECT_EQ(out->freeBytes(), c.free);
        out->take();
        EXPECT_EQ(out->freeBytes(), c.capacity);
    }
}

TEST(AttrLogOut, MaxMessageSizeDefaultsTo32KiB) {
    auto out = Qor::newCounted<Out>();
    EXPECT_EQ(out->maxMessageSize(), 32768u);
    out->maxMessageSizeIs(100);
    EXPECT_EQ(out->maxMessageSize(), 100u);
}

TEST(AttrLogOut, ReverseLogPairingFollowsTheLogsLifetime) {
    auto in = Qor::newCounted<Qor::NboAttrLog::In>();
    auto out = Qor::newCounted<Out>(in);
    EXPECT_EQ(out->reverseLog(), in);
    EXPECT_EQ(in->references(), 1u);  // the pair holds no count
    in = nullptr;
    EXPECT_EQ(out->reverseLog(), nullptr);
}

}  // namespace
