// The attribute log's input side: every reader gives back what its writer
// wrote, and never reads past what it was given: a value cut at any byte, or
// malformed, raises AttrLogRecordException and consumes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "AttrLogFixture.h"
#include "Ovrix/IpAddrAttrLog.h"
#include "Qor/NboAttrLog.h"
#include "Vxlan/VniOrNoneAttrLog.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using In = Qor::NboAttrLog::In;
using Out = Qor::NboAttrLog::Out;
using Qor::Ptr;
using Tok = Qor::Connection::Out::TransactToken;

// The value bytes that a writer puts between the tokens.
Bytes written(std::function<void(Ptr<Out> const&)> const& write) {
    auto out = Qor::newCounted<Out>();
    // The writer takes values only inside a record, so a header and the begin token must come
    // first; without them write(out) would raise InternalException. The header's own fields do not
    // matter here, as only the value part of the frame is returned.
    out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(), 0, 1, 0));
    out << Tok::begin;
    write(out);
    out << Tok::end;
    auto frames = Qor::testing::decodeFrames(out->take());
    return frames.at(0).value;
}

// Each call builds a new reader at position 0 holding just these bytes, so no case inherits a
// position, limit or armed failure from another.
Ptr<In> logOf(Bytes const& b) {
    auto in = Qor::newCounted<In>();
    in->append(b);
    return in;
}

// A reader of one value kind and the check of what it read.
struct ReaderCase {
    char const* what;
    std::function<void(Ptr<Out> const&)> write;
    // Also run on cut input, where the reader has to throw before the EXPECT around it can compare
    // anything.
    std::function<void(Ptr<In> const&)> readAndCheck;
};

std::vector<ReaderCase> const& readerCases() {
    // Built once and shared by the round-trip and the cut tests. The lambdas run many times over,
    // so they keep no state: the text chunk case makes its iterators anew on each call.
    static std::vector<ReaderCase> const cases = {
        {"bool", [](auto const& o) { o << true; },
         [](auto const& in) { EXPECT_TRUE(in->nextbool()); }},
        {"u32", [](auto const& o) { o << 0xFEDCBA98u; },
         [](auto const& in) { EXPECT_EQ(in->nextU32(), 0xFEDCBA98u); }},
        {"int", [](auto const& o) { o << -7; },
         [](auto const& in) { EXPECT_EQ(in->nextint(), -7); }},
        {"u16", [](auto const& o) { o->qorPutU16(0xBEEF); },
         [](auto const& in) { EXPECT_EQ(in->nextU16(), 0xBEEF); }},
        {"seconds", [](auto const& o) { o << -1234.0625; },
         [](auto const& in) { EXPECT_EQ(in->nextSeconds(), -1234.0625); }},
        {"whole text", [](auto const& o) { o << Qor::String8("hello"); },
         [](auto const& in) { EXPECT_EQ(in->nextString(), "hello"); }},
        {"entity id", [](auto const& o) { o << Qor::EntityId(0x11, 0x22); },
         [](auto const& in) { EXPECT_EQ(in->nextEntityId(), Qor::EntityId(0x11, 0x22)); }},
        {"type id", [](auto const& o) { o << Qor::TypeId("A::B"); },
         [](auto const& in) { EXPECT_EQ(in->nextTypeId().qualifiedName(), "A::B"); }},
        {"section", [](auto const& o) { o->currentPayloadSectionIs(4); },
         [](auto const& in) { EXPECT_EQ(in->nextPayloadSection(), 4u); }},
        {"token", [](auto const& o) { o->qorPutU8(1); },
         [](auto const& in) { EXPECT_EQ(in->nextTransactToken(), Tok::begin); }},
        {"vni", [](auto const& o) { o << Vxlan::VniOrNone(4096); },
         [](auto const& in) { EXPECT_EQ(in->nextU32(), 4096u); }},
        {"text chunk",
         [](auto const& o) {
             // The six bytes fit in one chunk of the default size, so a single write carries the
             // whole text and the reader below must end with 0 bytes remaining.
             Qor::String8::IteratorConst it(Qor::String8("chunky"), 0);
             Ptr<Qor::Connection::Out>(o) << it;
         },
         [](auto const& in) {
             Qor::String8::Iterator it;
             Ptr<Qor::Connection::In>(in) >> it;
             EXPECT_EQ(it.text(), "chunky");
             EXPECT_EQ(it.position(), 0u);
         }},
    };
    return cases;
}

TEST(AttrLogIn, EveryReaderReadsBackItsWriter) {
    for (auto const& c : readerCases()) {
        SCOPED_TRACE(c.what);
        auto in = logOf(written(c.write));
        c.readAndCheck(in);
        // A right result is not enough: a reader that left bytes behind would make the next field
        // start in the wrong place.
        EXPECT_EQ(in->bytesAvailable(), 0u);
    }
}

// Cut at every byte offset, a value raises and leaves the reader where it was,
// both at the end of the buffer and under a size anchor inside a longer one.
TEST(AttrLogIn, ValueCutAtAnyByteRaisesAndConsumesNothing) {
    for (auto const& c : readerCases()) {
        SCOPED_TRACE(c.what);
        Bytes const whole = written(c.write);
        // Cut 0 is empty input, and the full size is left out because that read would succeed. An
        // entity id of 8 bytes is tried with 0 to 7 of them.
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            SCOPED_TRACE(cut);
            auto in = logOf(Bytes(whole.begin(), whole.begin() + cut));
            EXPECT_THROW(c.readAndCheck(in), Qor::AttrLogRecordException);
            // A reader made of several fields has to give back those it already took. "hello" is
            // written as 5 and its letters; cut at 3, the length 5 reads well but only "he"
            // follows, and the position must return to 0.
            EXPECT_EQ(in->readPosition(), 0u);

            // Here all the bytes are in the buffer and only the anchor stops the read, so a reader
            // that checks against the buffer's end instead of the current limit fails in this
            // half.
            auto bounded = logOf(whole);
            Qor::ConnectionInSizeAnchor const anchor(bounded, cut);
            EXPECT_THROW(c.readAndCheck(bounded), Qor::AttrLogRecordException);
            EXPECT_EQ(bounded->readPosition(), 0u);
        }
    }
}

// Writes the fields of a text chunk by hand, so that they can contradict each other or the data.
// Nothing here compares len with data.size(): a length of 9 may stand before two bytes.
Bytes chunkBytes(std::uint32_t offset, std::uint32_t len, std::uint32_t remaining, Bytes data) {
    auto out = Qor::newCounted<Out>();
    out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(), 0, 1, 0));
    out << Tok::begin;
    out->qorPutVarint(offset);
    out->qorPutVarint(len);
    out->qorPutVarint(remaining);
    out->qorPutBytes(data.data(), data.size());
    out << Tok::end;
    return Qor::testing::decodeFrames(out->take()).at(0).value;
}

// The value read is thrown away; a case passes only if read raises and the position stays at 0.
struct BadCase {
    char const* what;
    Bytes bytes;
    std::function<void(Ptr<In> const&)> read;
};

// Fields that lie about what follows are refused before anything is read.
TEST(AttrLogIn, MalformedValuesAreRefused) {
    // The closure owns a copy of start, and is mutable because reading a chunk updates it. Cases
    // that share a starting iterator therefore cannot affect one another.
    auto chunk = [](Qor::String8::Iterator start) {
        return [start](Ptr<In> const& in) mutable { Ptr<Qor::Connection::In>(in) >> start; };
    };
    Qor::String8::Iterator const fresh;
    // Two bytes held and 3 still to come, so the next chunk must start at offset 2, and its length
    // plus its remainder must make 3. Offset 1 breaks the first rule; length 2 with remainder 2
    // makes 4, and length 1 with remainder 0 makes 1.
    Qor::String8::Iterator const twoOfFive(Qor::String8("ab"), 3);
    // Nothing is left to come, so even a chunk at the matching offset 2 is one too many.
    Qor::String8::Iterator const complete(Qor::String8("ab"), 0);
    // Lengths are varints, seven bits a byte with the low bits first. FF FF FF FF 0F is the
    // largest 32-bit value, while 80 80 80 80 10 is 2^32, one past it. In the chunk with remainder
    // 0x7FFFFFFF, the one byte it carries brings the total to 0x80000000, one more than a signed
    // 32-bit position holds.
    BadCase const cases[] = {
        {"bool of 2", {2}, [](auto const& in) { in->nextbool(); }},
        {"text length past the value", {9, 'a', 'b'}, [](auto const& in) { in->nextString(); }},
        {"huge text length",
         {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
         [](auto const& in) { in->nextString(); }},
        {"text length past 32 bits",
         {0x80, 0x80, 0x80, 0x80, 0x10},
         [](auto const& in) { in->nextString(); }},
        {"text length in a longer form", {0x82, 0x00, 'a', 'b'}, [](auto const& in) {
             // 82 00 decodes to 2 and two bytes do follow, so the form is the only ground for
             // refusal: a single byte 02 says the same.
             in->nextString();
         }},
        {"text length of eleven bytes",
         {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00},
         [](auto const& in) { in->nextString(); }},
        {"token neither 1 nor 3", {2}, [](auto const& in) { in->nextTransactToken(); }},
        {"section without its mark", {0x00, 1}, [](auto const& in) { in->nextPayloadSection(); }},
        {"type id without its mark", {0, 0, 0, 0}, [](auto const& in) { in->nextTypeId(); }},
        {"type id with a short name", {0xFD, 5, 'a'}, [](auto const& in) { in->nextTypeId(); }},
        {"chunk length past the value", chunkBytes(0, 9, 0, {'a', 'b'}), chunk(fresh)},
        {"first chunk at offset 2", chunkBytes(2, 1, 0, {'a'}), chunk(fresh)},
        {"chunk out of sequence", chunkBytes(1, 1, 2, {'c'}), chunk(twoOfFive)},
        {"chunk larger than announced", chunkBytes(2, 2, 2, {'c', 'd'}), chunk(twoOfFive)},
        {"remainder differs from the one announced", chunkBytes(2, 1, 0, {'c'}), chunk(twoOfFive)},
        {"chunk after the last", chunkBytes(2, 1, 0, {'c'}), chunk(complete)},
        {"text longer than a position can hold", chunkBytes(0, 1, 0x7FFFFFFF, {'c'}), chunk(fresh)},
        {"chunk offset in a longer form", {0x80, 0x00, 1, 0, 'c'}, chunk(fresh)},
        {"chunk length in a longer form", {0, 0x81, 0x00, 0, 'c'}, chunk(fresh)},
        {"chunk remainder past 32 bits", {0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 'c'}, chunk(fresh)},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        auto in = logOf(c.bytes);
        EXPECT_THROW(c.read(in), Qor::AttrLogRecordException);
        EXPECT_EQ(in->readPosition(), 0u);
    }
}

// A text in three chunks, read one after the other into one partial.
TEST(AttrLogIn, ChunksReassembleInOrder) {
    auto out = Qor::newCounted<Out>();
    // Eight bytes in chunks of 3 go out as 3, 3 and 2, leaving 5, 2 and 0 to come.
    out->chunkSizeIs(3);
    Qor::String8::IteratorConst it(Qor::String8("abcdefgh"), 0);
    std::vector<Bytes> values;
    // Each write moves the iterator on by one chunk, in a record of its own. Completion is tested
    // first because writing from a complete iterator raises InternalException.
    while (!it.complete()) {
        out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(), 0, 1, 0));
        out << Tok::begin;
        Ptr<Qor::Connection::Out>(out) << it;
        out << Tok::end;
        values.push_back(Qor::testing::decodeFrames(out->take()).at(0).value);
    }
    // Must stop the test on failure, since the loop below indexes the three expected remainders by
    // chunk.
    ASSERT_EQ(values.size(), 3u);
    Qor::String8::Iterator partial;
    std::uint32_t const remaining[] = {5, 2, 0};
    for (std::size_t i = 0; i < values.size(); ++i) {
        Ptr<Qor::Connection::In>(logOf(values[i])) >> partial;
        EXPECT_EQ(partial.position(), remaining[i]);
    }
    EXPECT_EQ(Qor::String8(partial), "abcdefgh");
    // The second chunk again is out of sequence now.
    EXPECT_THROW(Ptr<Qor::Connection::In>(logOf(values[1])) >> partial,
                 Qor::AttrLogRecordException);
}

// A long text in many chunks comes out whole, with the hash of its bytes, and
// a text asked for midway goes on growing from what it held.
TEST(AttrLogIn, ManyChunksMakeOneTextWithItsHash) {
    std::string whole;
    // The pattern repeats every 26 bytes, which shares no factor with the chunk size 7, so
    // neighbouring chunks differ and a swapped or repeated one shows in the text.
    for (int i = 0; i < 5000; ++i) whole += static_cast<char>('a' + i % 26);
    auto out = Qor::newCounted<Out>();
    out->chunkSizeIs(7);
    Qor::String8::IteratorConst it{Qor::String8(whole), 0};
    Qor::String8::Iterator partial;
    std::size_t chunks = 0;
    while (!it.complete()) {
        out->nextHeaderIs(Qor::NboAttrLog::MsgHeader(Qor::EntityId(), 0, 1, 0));
        out << Tok::begin;
        Ptr<Qor::Connection::Out>(out) << it;
        out << Tok::end;
        Ptr<Qor::Connection::In>(logOf(Qor::testing::decodeFrames(out->take()).at(0).value)) >>
            partial;
        ++chunks;
        // 5000 bytes make 714 full chunks and a last one of 2, where chunks * 7 is 5005 and the
        // minimum gives 5000.
        EXPECT_EQ(partial.received(), std::min(whole.size(), chunks * 7));
        // 300 chunks of 7 are 2100 bytes. The chunks that follow prove that asking for the text
        // did not end the partial's growth.
        if (chunks == 300) {
            EXPECT_EQ(partial.text(), std::string_view(whole).substr(0, 2100));
        }
    }
    EXPECT_EQ(partial.position(), 0u);
    Qor::String8 const text(partial);
    EXPECT_EQ(text, whole);
    // The expected hash is taken over the whole string at once, so the result may not depend on
    // where the chunks were cut.
    EXPECT_EQ(text.hash(), Qor::textHash(whole));
}

TEST(AttrLogIn, SizeAnchorBoundsReadsAndRestoresTheLimit) {
    auto in = logOf({1, 2, 3, 4, 5, 6, 7, 8});
    {
        Qor::ConnectionInSizeAnchor const outer(in, 6);
        EXPECT_EQ(in->bytesAvailable(), 6u);
        {
            // An inner anchor never reaches past the outer one.
            Qor::ConnectionInSizeAnchor const inner(in, 100);
            EXPECT_EQ(in->bytesAvailable(), 6u);
        }
        in->skip(2);
        {
            // An anchor counts from the current position: after the skip it covers bytes 3 and 4
            // only.
            Qor::ConnectionInSizeAnchor const inner(in, 2);
            EXPECT_EQ(in->nextU16(), 0x0304);
            EXPECT_THROW(in->nextU8(), Qor::AttrLogRecordException);
        }
        // With the inner anchor gone the limit is the outer one again, not the end of the buffer:
        // 5 and 6 can be read, 7 cannot, and moving the position to 7 is refused as well.
        EXPECT_EQ(in->nextU16(), 0x0506);
        EXPECT_THROW(in->nextU8(), Qor::AttrLogRecordException);
        EXPECT_THROW(in->readPositionIs(7), Qor::AttrLogRecordException);
    }
    EXPECT_EQ(in->nextU16(), 0x0708);
}

TEST(AttrLogIn, SkipPeekAndOverwriteAreBoundsChecked) {
    auto in = logOf(written([](auto const& o) { o << Qor::EntityId(1, 2) << 9u; }));
    // Only bytes already read may be overwritten. Nothing has been read yet, so offset 0 is
    // refused; after the 8-byte id is read, offset 1 would still reach one byte too far, and
    // offset 0 just fits.
    EXPECT_THROW(in->overwriteEntityId(0, Qor::EntityId(7, 8)), Qor::AttrLogRecordException);
    EXPECT_EQ(in->nextEntityId(), Qor::EntityId(1, 2));
    EXPECT_THROW(in->overwriteEntityId(1, Qor::EntityId(7, 8)), Qor::AttrLogRecordException);
    in->overwriteEntityId(0, Qor::EntityId(7, 8));
    // Twelve bytes less the id leave 4, so skipping 5 fails, and the next read still finds the 9
    // in place.
    EXPECT_THROW(in->skip(5), Qor::AttrLogRecordException);
    std::size_t const at = in->readPosition();
    EXPECT_EQ(in->nextU32(), 9u);
    in->readPositionIs(0);
    EXPECT_EQ(in->nextEntityId(), Qor::EntityId(7, 8));
    EXPECT_EQ(in->readPosition(), at);
}

// An address goes out as its octets; nextU32 reads them as a.b.c.d and
// reversing its bytes gives the stored value back.
TEST(AttrLogIn, AddressReadAsU32GivesTheStoredValueReversed) {
    Ovrix::IpAddr const a = Ovrix::IpAddr::fromOctets(10, 1, 2, 3);
    auto in = logOf(written([&](auto const& o) { o << a; }));
    std::uint32_t const word = in->nextU32();
    EXPECT_EQ(word, 0x0A010203u);
    // The stored value keeps the first octet, 10, in its lowest byte, while the wire word has it
    // in the highest.
    EXPECT_EQ(Ovrix::ipAddrFromWire(word), a);
    EXPECT_EQ(a.value(), 0x0302010Au);
}

TEST(AttrLogIn, InjectedReadFailureRaisesAndConsumesNothing) {
    auto in = logOf({0, 0, 0, 1});
    // Arms one failure. All four bytes are present, so the bounds cannot be the cause, and the
    // second read gets the same bytes.
    in->qorReadFailuresIs(1);
    EXPECT_THROW(in->nextU32(), Qor::AttrLogRecordException);
    EXPECT_EQ(in->readPosition(), 0u);
    EXPECT_EQ(in->nextU32(), 1u);
}

TEST(AttrLogIn, CompactKeepsWhatIsUnread) {
    auto in = logOf({1, 2, 3});
    in->skip(2);
    in->compact();
    EXPECT_EQ(in->readPosition(), 0u);
    EXPECT_EQ(in->nextU8(), 3);
    {
        // An open anchor limits reading by position and compact() shifts positions, so it is
        // refused while one is open, even one of size 0.
        Qor::ConnectionInSizeAnchor const a(in, 0);
        EXPECT_THROW(in->compact(), Qor::InternalException);
    }
}

}  // namespace
