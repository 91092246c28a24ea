#pragma once
// The attribute log's byte layer: output streams that frame records, input
// logs that read them back in network byte order, and their writers and
// readers.  The stream adapters, demuxers and flows stand on it
// (Qor/StreamAdapter.h, included at the end).
//
// Wire format, every number big-endian:
//   frame        u32 length of what follows, u8 kind (0 data record, 1 marker)
//   data record  u32 eid low, u32 eid high, i32 aid, u8 variable-size flag,
//                u32 fixed size, u32 further word, u8 further byte, payload
//   marker       u32 eid low, u32 eid high, i32 aid, u8 type, u32 n
//   token, bool  one byte (bool 0 or 1)
//   u32, int     four bytes; u16 two
//   double       IEEE-754 binary64 bits as a u64
//   whole text   u32 length, bytes
//   EntityId     low word, then high word
//   section      0xFE, k           TypeId  0xFD, whole text
//   text chunk   u32 offset, u32 length, u32 bytes remaining after it, bytes
// A data record's payload opens with token 1 and closes with token 3; the
// frame's length is patched when token 3 is written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Qor/Entity.h"
#include "Qor/Exception.h"

namespace Qor {

// A 64-bit entity identifier in two words, low word first.
struct EntityId {
    std::uint32_t low = 0;
    std::uint32_t high = 0;

    constexpr EntityId() noexcept = default;
    constexpr EntityId(std::uint32_t l, std::uint32_t h) noexcept : low(l), high(h) {}
    constexpr std::uint64_t value() const noexcept {
        return static_cast<std::uint64_t>(high) << 32 | low;
    }
    constexpr bool isNull() const noexcept { return low == 0 && high == 0; }
    friend constexpr bool operator==(EntityId a, EntityId b) noexcept {
        return a.low == b.low && a.high == b.high;
    }
};

// A type named by its qualified name ("RuzizuVE::Cluster") on the log.
class TypeId {
public:
    explicit TypeId(Name qualifiedName) noexcept : name_(static_cast<Name&&>(qualifiedName)) {}
    explicit TypeId(char const* qualifiedName) : name_(qualifiedName) {}
    Name const& qualifiedName() const noexcept { return name_; }

private:
    Name name_;
};

// A text arriving in chunks: the text so far and a position word, which is the
// number of bytes still to come, 0 once the text is complete.  Chunks append
// to a growing buffer; the counted text (and its hash) is made once, when it
// is asked for, so that a long text costs its length, not its length times
// its chunk count.
class String8::Iterator {
public:
    Iterator() noexcept = default;
    Iterator(String8 text, std::uint32_t position) noexcept
        : text_(static_cast<String8&&>(text)), position_(position) {}
    String8 const& text() const {
        settle();
        return text_;
    }
    std::uint32_t position() const noexcept { return position_; }
    // Bytes of the text so far, without making it.
    std::size_t received() const noexcept { return text_.size() + pending_.size(); }
    void textIs(String8 t) noexcept {
        text_ = static_cast<String8&&>(t);
        pending_.clear();
    }
    void positionIs(std::uint32_t p) noexcept { position_ = p; }
    // Appends bytes; room is reserved for at most `expected` in all.
    void append(char const* p, std::size_t n, std::size_t expected);
    // What String8(IteratorConst) takes the received text from.
    operator IteratorConst() const { return IteratorConst(text(), 0); }

private:
    void settle() const;

    mutable String8 text_;
    mutable std::string pending_;
    std::uint32_t position_ = 0;
};

namespace Connection {

// Buffers whole frames until the link takes them.  Writes past the room still
// succeed: room is advice to writers, which a flush may ignore.
class Out : public PtrInterface {
public:
    enum class TransactToken : std::uint8_t { begin = 1, end = 3 };

    static constexpr std::size_t defaultCapacity = std::size_t(1) << 20;
    static constexpr std::size_t defaultChunkSize = 16384;

    Out() noexcept = default;

    // Room: free = capacity - bytes not yet taken.  Test knobs: capacityIs, readyIs.
    std::size_t capacity() const noexcept { return capacity_; }
    void capacityIs(std::size_t n) noexcept { capacity_ = n; }
    bool ready() const noexcept { return ready_; }
    void readyIs(bool b) noexcept { ready_ = b; }
    std::size_t freeBytes() const noexcept {
        return buffer_.size() >= capacity_ ? 0 : capacity_ - buffer_.size();
    }
    std::size_t unsentBytes() const noexcept { return buffer_.size(); }

    // The most text bytes one chunk carries (at least 1).
    std::size_t chunkSize() const noexcept { return chunkSize_; }
    void chunkSizeIs(std::size_t n) noexcept { chunkSize_ = n ? n : 1; }

    // Hands over every complete frame written so far; an open record stays.
    std::vector<std::uint8_t> take();
    bool recordOpen() const noexcept { return frameOpen_; }
    std::uint64_t framesWritten() const noexcept { return framesWritten_; }
    std::uint64_t bytesWritten() const noexcept { return bytesWritten_; }

    // Primitive writes into the open record; outside one they raise
    // InternalException, since a value without a header is a writer's fault.
    void qorPutU8(std::uint8_t v);
    void qorPutU16(std::uint16_t v);
    void qorPutU32(std::uint32_t v);
    void qorPutU64(std::uint64_t v);
    void qorPutBytes(void const* p, std::size_t n);

    // A new frame drops a record left open by a writer that failed midway, so
    // that no half record ever reaches the peer.
    void qorFrameBegin(std::uint8_t kind);
    void qorFrameEnd();

private:
    void requireOpen() const;

    std::vector<std::uint8_t> buffer_;
    std::size_t frameStart_ = 0;
    std::size_t closedEnd_ = 0;
    std::size_t capacity_ = defaultCapacity;
    std::size_t chunkSize_ = defaultChunkSize;
    std::uint64_t framesWritten_ = 0;
    std::uint64_t bytesWritten_ = 0;
    bool ready_ = true;
    bool frameOpen_ = false;
};

// A contiguous buffer with a read position and a stack of limits.  Every read
// checks the limit first: a short or malformed read raises
// AttrLogRecordException and consumes nothing.
class In : public PtrInterface {
public:
    In() noexcept = default;

    // Bytes from the link.
    void append(void const* p, std::size_t n);
    void append(std::vector<std::uint8_t> const& bytes) { append(bytes.data(), bytes.size()); }
    // Drops what has been read; only between records (no limit open).
    void compact();

    std::size_t readPosition() const noexcept { return pos_; }
    // Moves within [0, limit]: a peek restores the position it saved.
    void readPositionIs(std::size_t p);
    std::size_t bytesAvailable() const noexcept { return limit() - pos_; }
    std::size_t bufferedBytes() const noexcept { return buffer_.size() - pos_; }
    void skip(std::size_t n);

    // The reverse-log mark that the entity hooks test.
    std::uint8_t channelFlag() const noexcept { return channelFlag_; }
    void channelFlagIs(std::uint8_t f) noexcept { channelFlag_ = f; }

    // Test knob: the next n reads raise AttrLogRecordException, consuming nothing.
    void qorReadFailuresIs(unsigned int n) noexcept { failures_ = n; }

    std::uint8_t nextU8();
    std::uint8_t peekU8() const;

    // The size anchor's push and pop; a limit never exceeds the one around it.
    void qorLimitPush(std::size_t size);
    void qorLimitPop() noexcept;
    std::size_t qorLimitDepth() const noexcept { return limits_.size(); }

    // The next n bytes, consumed; raises (consuming nothing) when short.
    std::uint8_t const* qorTake(std::size_t n, char const* what);
    std::uint8_t const* qorPeek(std::size_t n, char const* what) const;

protected:
    std::uint8_t* qorBufferAt(std::size_t at) noexcept { return buffer_.data() + at; }

private:
    std::size_t limit() const noexcept { return limits_.empty() ? buffer_.size() : limits_.back(); }

    std::vector<std::uint8_t> buffer_;
    std::vector<std::size_t> limits_;
    std::size_t pos_ = 0;
    mutable unsigned int failures_ = 0;
    std::uint8_t channelFlag_ = 0;
};

}  // namespace Connection

namespace ByteConnection {
class In : public Connection::In {
public:
    bool nextbool();
    std::uint16_t nextU16();
    std::uint32_t nextU32();
    int nextint();
    // Checks the length against what is there before allocating.
    String8 nextString();
};
}  // namespace ByteConnection

// Raises AttrLogRecordException with "attribute-log record: " + what.
[[noreturn]] void throwAttrLogRecordException(char const* what);

// One chunk of the text from the position on (at least one byte while text
// remains; an empty text gives one empty chunk and position 1), advancing it.
Ptr<Connection::Out> const& operator<<(Ptr<Connection::Out> const& out, String8::IteratorConst& it);
// The same on a derived stream, so that a record's writes chain on it.
template <class O, class = std::enable_if_t<std::is_base_of_v<Connection::Out, O>>>
Ptr<O> const& operator<<(Ptr<O> const& out, String8::IteratorConst& it) {
    Ptr<Connection::Out> const base(out);
    base << it;
    return out;
}
// Appends one chunk; its offset must equal the bytes received so far, and its
// length and remainder must match what the previous chunk announced.
Ptr<Connection::In> const& operator>>(Ptr<Connection::In> const& in, String8::Iterator& it);

// While it lives, reads yield at most size bytes from the current position.
class ConnectionInSizeAnchor {
public:
    ConnectionInSizeAnchor(Ptr<Connection::In> const& in, std::size_t size);
    ~ConnectionInSizeAnchor();
    ConnectionInSizeAnchor(ConnectionInSizeAnchor const&) = delete;
    ConnectionInSizeAnchor& operator=(ConnectionInSizeAnchor const&) = delete;

private:
    Ptr<Connection::In> in_;
};

namespace NboAttrLog {

class In;
class Demuxer;

struct MsgHeader {
    std::uint32_t entityIdLow = 0;
    std::uint32_t entityIdHigh = 0;
    AttributeId attributeId = 0;
    std::uint8_t variableSize = 0;
    std::uint32_t fixedSize = 0;
    std::uint32_t furtherWord = 0;
    std::uint8_t furtherByte = 0;

    static constexpr std::size_t wireSize = 22;

    constexpr MsgHeader() noexcept = default;
    constexpr MsgHeader(EntityId eid, AttributeId aid, std::uint8_t varSize, std::uint32_t fixed,
                        std::uint32_t word = 0, std::uint8_t byte = 0) noexcept
        : entityIdLow(eid.low),
          entityIdHigh(eid.high),
          attributeId(aid),
          variableSize(varSize),
          fixedSize(fixed),
          furtherWord(word),
          furtherByte(byte) {}
    constexpr EntityId entityId() const noexcept { return EntityId(entityIdLow, entityIdHigh); }
    friend constexpr bool operator==(MsgHeader const&, MsgHeader const&) = default;
};

enum class FrameKind : std::uint8_t { record = 0, marker = 1 };

class Out : public Connection::Out {
public:
    static constexpr std::size_t defaultMaxMessageSize = 32768;
    // Room for one more scalar record.
    static constexpr std::size_t scalarRoom = 64;
    static constexpr std::uint8_t sectionByte = 0xFE;
    static constexpr std::uint8_t typeIdByte = 0xFD;

    Out() noexcept = default;
    explicit Out(Ptr<In> reverse) noexcept;
    ~Out() override;

    void nextHeaderIs(MsgHeader const& h);
    void currentPayloadSectionIs(unsigned int section);
    unsigned int currentPayloadSection() const noexcept { return section_; }
    // A transaction marker frame (what sendTransactionMarker writes).
    void transactionMarkerIs(EntityId eid, AttributeId aid, std::uint8_t type, std::uint32_t n);

    bool hasSufficientBuffer() const noexcept { return ready() && freeBytes() >= scalarRoom; }
    virtual std::size_t maxMessageSize() const;
    // Test knob for maxMessageSize().
    void maxMessageSizeIs(std::size_t n) noexcept { maxMessageSize_ = n; }

    // The paired input, uncounted both ways: the log owns its stream's demuxer,
    // whose adapters hold this stream, so a counted pair would never be freed.
    Ptr<In> reverseLog() const noexcept;
    void reverseLogIs(Ptr<In> const& in) noexcept;
    String8 const& peerName() const noexcept { return peerName_; }
    void peerNameIs(String8 const& n) noexcept { peerName_ = n; }

private:
    friend class In;
    In* reverse_ = nullptr;
    String8 peerName_;
    std::size_t maxMessageSize_ = defaultMaxMessageSize;
    unsigned int section_ = 0;
};

// The reverse log of an output stream.  It owns the demuxer of its stream, so
// that every mounted stream has one.
class In : public ByteConnection::In {
public:
    In();
    ~In() override;

    double nextSeconds();
    EntityId nextEntityId();
    Connection::Out::TransactToken nextTransactToken();
    // A section switch (0xFE k): gives k.
    unsigned int nextPayloadSection();
    TypeId nextTypeId();
    // True when a TypeId (0xFD) stands next; reads nothing.
    bool typeIdNext() const;
    // Overwrites 8 bytes already read (at + 8 <= read position) with an eid.
    void overwriteEntityId(std::size_t at, EntityId eid);

    Ptr<Demuxer> const& demuxer() const noexcept { return demuxer_; }

private:
    friend class Out;
    Ptr<Demuxer> demuxer_;
    Out* paired_ = nullptr;
};

Ptr<Out> const& operator<<(Ptr<Out> const& out, Connection::Out::TransactToken t);
Ptr<Out> const& operator<<(Ptr<Out> const& out, bool v);
Ptr<Out> const& operator<<(Ptr<Out> const& out, unsigned int v);
Ptr<Out> const& operator<<(Ptr<Out> const& out, int v);
Ptr<Out> const& operator<<(Ptr<Out> const& out, double const& v);
Ptr<Out> const& operator<<(Ptr<Out> const& out, String8 v);
Ptr<Out> const& operator<<(Ptr<Out> const& out, EntityId const& v);
Ptr<Out> const& operator<<(Ptr<Out> const& out, TypeId v);
// A literal would otherwise go out as a bool.
Ptr<Out> const& operator<<(Ptr<Out> const& out, char const* v) = delete;

}  // namespace NboAttrLog

// The demuxer of an input log's stream, or null.
Ptr<NboAttrLog::Demuxer> demuxFor(Ptr<NboAttrLog::In const> const& in);

}  // namespace Qor

#include "Qor/StreamAdapter.h"
