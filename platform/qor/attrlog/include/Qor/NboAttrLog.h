#pragma once
// The attribute log's byte layer: output streams that frame records, input
// logs that read them back in network byte order, and their writers and
// readers.  The stream adapters, demuxers and flows stand on it
// (Qor/StreamAdapter.h).
//
// Wire format.  A varint is LEB128 (seven bits a byte, least significant
// group first, the top bit set on every byte but the last), always in its
// shortest form: a readable value has one encoding, so a longer form, or one
// past the field's width, is refused.  Fixed-width numbers are big-endian.
//   frame        varint length of what follows, then the frame's head byte:
//                bits 0-1 kind (0 data record, 1 marker); for a record, bits
//                2-5 say which of the header's last four fields differ from
//                their usual value and follow; bits 6-7 are 0
//   data record  head byte, varint eid low, varint eid high rotated left by
//                one bit (the role bit comes first), zigzag varint aid, then
//                those present of: u8 variable-size flag (usually 1), varint
//                fixed size (0), varint further word (0), u8 further byte
//                (0); then the payload
//   marker       head byte 1, varint eid low, rotated varint eid high,
//                zigzag varint aid, u8 type, varint n
//   token, bool  one byte (bool 0 or 1)
//   u32, int     four bytes; u16 two
//   double       IEEE-754 binary64 bits as a u64
//   whole text   varint length, bytes
//   EntityId     eight bytes: low word, then high word
//   section      0xFE, k           TypeId  0xFD, whole text
//   text chunk   varint offset, varint length, varint bytes remaining after
//                it, bytes
// A data record's payload opens with token 1 and closes with token 3; the
// frame's length is filled in when token 3 is written.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // Appends bytes; room for at most `expected` in all is reserved from the
    // second chunk on, so that it lands in the copy the stream holds.
    void append(char const* p, std::size_t n, std::size_t expected);
    // What String8(IteratorConst) takes the received text from.
    operator IteratorConst() const { return IteratorConst(text(), 0); }

private:
    void settle() const;

    mutable String8 text_;
    mutable std::string pending_;
    std::size_t room_ = 0;  // the announced length, within the cap
    std::uint32_t position_ = 0;
};

namespace Connection {

// Big-endian words, whatever the host's order.
inline void qorStoreU32(std::uint8_t* p, std::uint32_t v) noexcept {
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
}
inline void qorStoreU16(std::uint8_t* p, std::uint16_t v) noexcept {
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v);
}
inline std::uint32_t qorLoadU32(std::uint8_t const* p) noexcept {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
    return v;
}
inline std::uint16_t qorLoadU16(std::uint8_t const* p) noexcept {
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

// LEB128.  Ten bytes hold any 64-bit value; a 32-bit field takes five.
constexpr std::size_t qorVarintMax = 10;
constexpr std::size_t qorVarintSize(std::uint64_t v) noexcept {
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}
// Writes v at p; gives the bytes written.
inline std::size_t qorStoreVarint(std::uint8_t* p, std::uint64_t v) noexcept {
    if (v < 0x80) {
        *p = static_cast<std::uint8_t>(v);
        return 1;
    }
    std::size_t n = 0;
    while (v >= 0x80) {
        p[n++] = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    p[n++] = static_cast<std::uint8_t>(v);
    return n;
}
enum class VarintRead : std::uint8_t { whole, cut, malformed };
// Reads the varint in [p, end) into v and its size into n: cut when the bytes
// end before its last byte, malformed when it is longer than its shortest
// form or exceeds max.  Reads nothing past end.
VarintRead qorLoadVarint(std::uint8_t const* p, std::uint8_t const* end, std::uint64_t max,
                         std::uint64_t& v, std::size_t& n) noexcept;

// Signed values travel zigzagged, so that a small negative one is short too.
constexpr std::uint32_t qorZigzag(std::int32_t v) noexcept {
    return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}
constexpr std::int32_t qorUnzigzag(std::uint32_t v) noexcept {
    return static_cast<std::int32_t>((v >> 1) ^ (0u - (v & 1)));
}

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
    std::size_t freeBytes() const noexcept { return end_ >= capacity_ ? 0 : capacity_ - end_; }
    std::size_t unsentBytes() const noexcept { return end_; }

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
    void qorPutU8(std::uint8_t v) { *qorAppend(1) = v; }
    void qorPutU16(std::uint16_t v) { qorStoreU16(qorAppend(2), v); }
    void qorPutU32(std::uint32_t v) { qorStoreU32(qorAppend(4), v); }
    void qorPutU64(std::uint64_t v) {
        std::uint8_t* const p = qorAppend(8);
        qorStoreU32(p, static_cast<std::uint32_t>(v >> 32));
        qorStoreU32(p + 4, static_cast<std::uint32_t>(v));
    }
    void qorPutVarint(std::uint64_t v) {
        if (v < 0x80) {
            *qorAppend(1) = static_cast<std::uint8_t>(v);
            return;
        }
        std::uint8_t b[qorVarintMax];
        std::size_t const n = qorStoreVarint(b, v);
        std::memcpy(qorAppend(n), b, n);
    }
    void qorPutBytes(void const* p, std::size_t n) {
        if (n) std::memcpy(qorAppend(n), p, n);
    }
    // Room for n more bytes of the open record, counted as written: a writer
    // of several fields checks once and fills them in.
    std::uint8_t* qorAppend(std::size_t n) {
        if (!frameOpen_) qorNotOpen();
        if (buffer_.size() - end_ < n) qorGrow(n);
        std::uint8_t* const p = buffer_.data() + end_;
        end_ += n;
        return p;
    }

    // Gives back the last n bytes that qorAppend took and nothing filled in:
    // a writer of varints takes room for their longest form.
    void qorUnappend(std::size_t n) noexcept { end_ -= n; }

    // A new frame drops a record left open by a writer that failed midway, so
    // that no half record ever reaches the peer.  The length takes one byte
    // until the frame ends; a longer frame moves up to make room for it.
    void qorFrameBegin(std::uint8_t head);
    void qorFrameEnd();

private:
    [[noreturn]] static void qorNotOpen();
    void qorGrow(std::size_t n);

    // Storage; bytes [0, end_) are written, the rest is room.
    std::vector<std::uint8_t> buffer_;
    std::size_t end_ = 0;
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
    std::size_t bytesAvailable() const noexcept { return limit_ - pos_; }
    std::size_t bufferedBytes() const noexcept { return buffer_.size() - pos_; }
    void skip(std::size_t n);

    // The reverse-log mark that the entity hooks test.
    std::uint8_t channelFlag() const noexcept { return channelFlag_; }
    void channelFlagIs(std::uint8_t f) noexcept { channelFlag_ = f; }

    // Test knob: the next n reads raise AttrLogRecordException, consuming nothing.
    void qorReadFailuresIs(unsigned int n) noexcept { failures_ = n; }

    std::uint8_t nextU8() { return *qorTake(1, "short byte"); }
    std::uint8_t peekU8() const { return *qorPeek(1, "short byte"); }
    // A varint of at most max; short or malformed raises, consuming nothing.
    std::uint64_t nextVarint(std::uint64_t max, char const* what) {
        std::size_t n = 0;
        std::uint64_t const v = peekVarint(0, max, what, n);
        pos_ += n;
        return v;
    }
    std::uint32_t nextVarint32(char const* what) {
        return static_cast<std::uint32_t>(nextVarint(0xFFFFFFFFu, what));
    }
    // The varint that starts `at` bytes past the read position, and its size.
    std::uint64_t peekVarint(std::size_t at, std::uint64_t max, char const* what,
                             std::size_t& n) const {
        // Most take one byte (lengths of keys, eids) or two (attribute ids).
        std::size_t const left = limit_ - pos_;
        if (failures_ == 0 && at < left) {
            std::uint8_t const* const p = buffer_.data() + pos_ + at;
            if (p[0] < 0x80) {
                if (p[0] <= max) {
                    n = 1;
                    return p[0];
                }
            } else if (at + 1 < left && p[1] != 0 && p[1] < 0x80) {
                std::uint64_t const v = (p[0] & 0x7Fu) | std::uint64_t(p[1]) << 7;
                if (v <= max) {
                    n = 2;
                    return v;
                }
            }
        }
        return qorPeekVarintLong(at, max, what, n);
    }

    // The size anchor's push and pop; a limit never exceeds the one around it.
    // Inline: every record read opens two.
    void qorLimitPush(std::size_t size) {
        std::size_t const outer = limit();
        std::size_t const end = size > outer - pos_ ? outer : pos_ + size;
        limits_.push_back(end);
        limit_ = end;
    }
    void qorLimitPop() noexcept {
        if (!limits_.empty()) limits_.pop_back();
        qorLimitReset();
    }
    std::size_t qorLimitDepth() const noexcept { return limits_.size(); }

    // The next n bytes, consumed; raises (consuming nothing) when short.
    std::uint8_t const* qorTake(std::size_t n, char const* what) {
        std::uint8_t const* const p = qorPeek(n, what);
        pos_ += n;
        return p;
    }
    std::uint8_t const* qorPeek(std::size_t n, char const* what) const {
        if (failures_ > 0 || n > limit_ - pos_) qorShort(what);
        return buffer_.data() + pos_;
    }

protected:
    std::uint8_t* qorBufferAt(std::size_t at) noexcept { return buffer_.data() + at; }
    // The bytes from the read position to the limit, without a read.
    std::uint8_t const* qorUnread() const noexcept { return buffer_.data() + pos_; }

private:
    // Raises for a read of qorPeek: an injected failure, else what.
    [[noreturn]] void qorShort(char const* what) const;
    std::uint64_t qorPeekVarintLong(std::size_t at, std::uint64_t max, char const* what,
                                    std::size_t& n) const;
    std::size_t limit() const noexcept { return limit_; }
    void qorLimitReset() noexcept { limit_ = limits_.empty() ? buffer_.size() : limits_.back(); }

    std::vector<std::uint8_t> buffer_;
    std::vector<std::size_t> limits_;
    // The innermost limit, or the buffer's end; kept so that a read checks one word.
    std::size_t limit_ = 0;
    std::size_t pos_ = 0;
    mutable unsigned int failures_ = 0;
    std::uint8_t channelFlag_ = 0;
};

}  // namespace Connection

namespace ByteConnection {
class In : public Connection::In {
public:
    bool nextbool() {
        std::uint8_t const b = *qorPeek(1, "short bool");
        if (b > 1) qorBadBool();
        qorTake(1, "short bool");
        return b != 0;
    }
    std::uint16_t nextU16() { return Connection::qorLoadU16(qorTake(2, "short u16")); }
    std::uint32_t nextU32() { return Connection::qorLoadU32(qorTake(4, "short u32")); }
    int nextint() { return static_cast<int>(nextU32()); }
    // Checks the length against what is there before allocating.
    String8 nextString();
    // The same text's bytes where they stand in the buffer, valid until the
    // buffer next changes (an append or a compact): a key that is only
    // looked up costs no text object.
    std::string_view nextStringView();

private:
    [[noreturn]] static void qorBadBool();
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
// The bytes that the chunk at the read position takes, its header included,
// as its header says; reads nothing.
std::uint64_t textChunkExtent(Connection::In const& in);

// While it lives, reads yield at most size bytes from the current position.
class ConnectionInSizeAnchor {
public:
    // From a stream of any derived class without a converted temporary.
    template <class I, class = std::enable_if_t<std::is_base_of_v<Connection::In, I>>>
    ConnectionInSizeAnchor(Ptr<I> const& in, std::size_t size) : in_(in.ptr()) {
        if (in_) in_->qorLimitPush(size);
    }
    ~ConnectionInSizeAnchor() {
        if (in_) in_->qorLimitPop();
    }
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

// The head byte of a frame: its kind, and for a record which of the header's
// last four fields are present, each absent one holding its usual value.
namespace FrameHead {
constexpr std::uint8_t kindMask = 0x03;
constexpr std::uint8_t variableSizePresent = 0x04;  // else 1
constexpr std::uint8_t fixedSizePresent = 0x08;     // else 0
constexpr std::uint8_t furtherWordPresent = 0x10;   // else 0
constexpr std::uint8_t furtherBytePresent = 0x20;   // else 0
constexpr std::uint8_t recordMask = kindMask | 0x3C;
}  // namespace FrameHead

// The bytes a record's head byte and header take on the wire.
std::size_t headerWireSize(MsgHeader const& h) noexcept;

// What a frame's head says, read by In::nextFrameHead.
struct FrameStart {
    FrameKind kind = FrameKind::record;
    MsgHeader header;  // a marker fills eid and aid only
    std::uint8_t markerType = 0;
    std::uint32_t markerN = 0;
};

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
    // A frame's head byte and its header or marker fields; the reader then
    // stands at a record's payload or a marker's end.
    FrameStart nextFrameHead();
    // The length word of the frame at the read position and the bytes it
    // takes: cut while its bytes have not all arrived, malformed when it is
    // not a shortest-form varint of 32 bits.  Reads nothing.
    Connection::VarintRead peekFrameLength(std::uint32_t& len, std::size_t& n) const;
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
