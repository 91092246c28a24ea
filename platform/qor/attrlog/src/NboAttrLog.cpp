/*
 * Encodes and decodes the byte format of the attribute log. On output a frame opens with a
 * one-byte place for its length, values are appended behind it, and closing it fills in the
 * length; take hands out closed frames alone. On input, reads are checked against a limit that can
 * be narrowed to one record, and varints and header fields are accepted in a single form. Long
 * texts travel in chunks that carry their offset and remainder, so that sender and receiver can
 * continue from where they stopped. An input and an output log may be paired, and each unhooks
 * itself from the other when it is destroyed.
 */
#include "Qor/NboAttrLog.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "Qor/StreamAdapter.h"

namespace Qor {

// Does not return: functions such as qorPeekVarintLong end with this call where a return value
// would otherwise be needed.
void throwAttrLogRecordException(char const* what) {
    throw AttrLogRecordException(String8("attribute-log record: ") + what);
}

using Connection::qorLoadU32;
using Connection::qorStoreU32;
using Connection::qorStoreVarint;
using Connection::qorVarintSize;
using Connection::VarintRead;

// Each byte carries seven bits, lowest group first, and its top bit says that more follow. The
// bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. Here cut means that more bytes could still
// complete the value, and malformed that none could. The outputs v and n are set only for whole.
Connection::VarintRead Connection::qorLoadVarint(std::uint8_t const* p, std::uint8_t const* end,
                                                 std::uint64_t max, std::uint64_t& v,
                                                 std::size_t& n) noexcept {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < qorVarintMax; ++i) {
        if (p + i == end) return VarintRead::cut;
        std::uint8_t const b = p[i];
        std::uint64_t const group = b & 0x7F;
        // The tenth byte holds the top bit of 64 and nothing more.
        if (i == qorVarintMax - 1 && group > 1) return VarintRead::malformed;
        value |= group << (7 * i);
        if (b & 0x80) continue;
        // A last byte of 0 after others is a longer form of a shorter value.
        if (i > 0 && b == 0) return VarintRead::malformed;
        // Compared at the last byte only, so a value above max is reported as cut until it has
        // arrived completely.
        if (value > max) return VarintRead::malformed;
        v = value;
        n = i + 1;
        return VarintRead::whole;
    }
    // Reached when even the last permitted byte announces another one.
    return VarintRead::malformed;
}

// Output.

void Connection::Out::qorNotOpen() {
    throwInternalException("attribute-log write outside a record");
}

// Doubling keeps a long run of small writes linear.
void Connection::Out::qorGrow(std::size_t n) {
    // buffer_.size() is the room and end_ the part in use. With 4090 bytes used of 4096, a request
    // for 10 needs 4100 and doubles the room to 8192. Resizing may move the storage, so earlier
    // pointers into it become stale.
    std::size_t const need = end_ + n;
    if (need < end_) throwInternalException("attribute-log record too long");
    buffer_.resize(std::max({need, buffer_.size() * 2, std::size_t(4096)}));
}

void Connection::Out::qorFrameBegin(std::uint8_t head) {
    // A record that was begun but not closed is discarded here: the new frame starts over it, and
    // take has never handed out any of it.
    if (frameOpen_) end_ = frameStart_;
    frameStart_ = end_;
    frameOpen_ = true;
    std::uint8_t* const p = qorAppend(2);
    p[0] = 0;  // the length, filled in at the end
    p[1] = head;
}

// The length counts the head byte and all that follows, but not itself. For 200 such bytes the
// varint needs 2, so one more byte is appended and the content moves up by one from the single
// byte reserved at the start.
void Connection::Out::qorFrameEnd() {
    if (!frameOpen_) qorNotOpen();
    std::size_t const len = end_ - frameStart_ - 1;
    if (len > std::numeric_limits<std::uint32_t>::max())
        throwInternalException("attribute-log record too long");
    std::size_t const n = qorVarintSize(len);
    if (n > 1) {
        // Most frames are short: one move for a long one beats reserving five
        // bytes in every one.
        qorAppend(n - 1);
        // Fetched after qorAppend, which may have moved the buffer.
        std::uint8_t* const start = buffer_.data() + frameStart_;
        std::memmove(start + n, start + 1, len);
    }
    qorStoreVarint(buffer_.data() + frameStart_, len);
    frameOpen_ = false;
    // Marks the frame as ready for take; until this line its bytes are held back.
    closedEnd_ = end_;
    ++framesWritten_;
    bytesWritten_ += len + n;
}

std::vector<std::uint8_t> Connection::Out::take() {
    std::vector<std::uint8_t> whole(buffer_.begin(), buffer_.begin() + closedEnd_);
    // An open record moves to the front; the storage stays for the next ones.
    if (end_ > closedEnd_) std::memmove(buffer_.data(), buffer_.data() + closedEnd_, end_ - closedEnd_);
    // Offsets follow the bytes that moved. With closed frames up to 100 and an open one from 100
    // to 130, end_ becomes 30 and frameStart_ 0; a stale frameStart_ would put the length in the
    // wrong place.
    end_ -= closedEnd_;
    if (frameOpen_) frameStart_ -= closedEnd_;
    closedEnd_ = 0;
    return whole;
}

// Writes one chunk as offset, size and remaining bytes, then the text, and advances the iterator.
// A text of 10 with a chunk size of 4 goes out as 0 4 6, then 4 4 2, then 8 2 0, one chunk a call.
Ptr<Connection::Out> const& operator<<(Ptr<Connection::Out> const& out,
                                       String8::IteratorConst& it) {
    if (it.complete()) throwInternalException("text chunk past the end of its text");
    String8 const& text = it.text();
    std::size_t const len = text.size();
    std::size_t const pos = it.position() < 0 ? 0 : static_cast<std::size_t>(it.position());
    std::size_t const n = std::min(out->chunkSize(), len - pos);
    std::size_t const head = qorVarintSize(pos) + qorVarintSize(n) + qorVarintSize(len - pos - n);
    std::uint8_t* p = out->qorAppend(head + n);
    p += qorStoreVarint(p, pos);
    p += qorStoreVarint(p, n);
    p += qorStoreVarint(p, len - pos - n);
    if (n) std::memcpy(p, text.data() + pos, n);
    // An empty text is complete only once its position has moved.
    it.positionIs(len == 0 ? 1 : static_cast<std::int32_t>(pos + n));
    return out;
}

// Input.

void Connection::In::append(void const* p, std::size_t n) {
    auto const* b = static_cast<std::uint8_t const*>(p);
    // The buffer may move as it grows, so no view from nextStringView may be kept across an
    // append.
    buffer_.insert(buffer_.end(), b, b + n);
    qorLimitReset();
}

void Connection::In::compact() {
    // Positions and limits are offsets from the buffer's front. Dropping read bytes shifts them,
    // which would leave an open limit pointing at the wrong place.
    if (!limits_.empty()) throwInternalException("input log compacted inside a record");
    buffer_.erase(buffer_.begin(), buffer_.begin() + pos_);
    pos_ = 0;
    qorLimitReset();
}

// Moving backwards is allowed, and the record readers depend on it to look at a tail before the
// body. Only the current limit bounds the move.
void Connection::In::readPositionIs(std::size_t p) {
    if (p > limit()) throwAttrLogRecordException("position past the record");
    pos_ = p;
}

// While failures_ is above zero, each call uses up one and raises the injected message in place of
// the caller's.
void Connection::In::qorShort(char const* what) const {
    if (failures_ > 0) {
        --failures_;
        throwAttrLogRecordException("injected read failure");
    }
    throwAttrLogRecordException(what);
}

void Connection::In::skip(std::size_t n) { qorTake(n, "skip past the record"); }

// Here a cut varint is an error, unlike at a frame length: the end used is the record's limit, and
// bytes beyond it do not belong to this value.
std::uint64_t Connection::In::qorPeekVarintLong(std::size_t at, std::uint64_t max,
                                                char const* what, std::size_t& n) const {
    std::uint8_t const* const p = qorPeek(at, what) + at;
    std::uint64_t v = 0;
    switch (qorLoadVarint(p, buffer_.data() + limit_, max, v, n)) {
    case VarintRead::whole: return v;
    case VarintRead::cut: throwAttrLogRecordException(what);
    case VarintRead::malformed: break;
    }
    throwAttrLogRecordException("varint not in its shortest form or out of range");
}

void ByteConnection::In::qorBadBool() { throwAttrLogRecordException("bool neither 0 nor 1"); }

String8 ByteConnection::In::nextString() { return String8(nextStringView()); }

// The result points into the buffer instead of owning its bytes, so it must be used before the log
// is appended to or compacted. Length and text are taken together, so a text that is too long
// consumes nothing.
std::string_view ByteConnection::In::nextStringView() {
    std::size_t head = 0;
    std::uint64_t const len = peekVarint(0, 0xFFFFFFFFu, "short text length", head);
    // Before the sum below, which a 32-bit size_t could wrap.
    if (len > bytesAvailable() - head) throwAttrLogRecordException("text past the record");
    std::uint8_t const* p = qorTake(head + std::size_t(len), "text past the record");
    return {reinterpret_cast<char const*>(p + head), static_cast<std::size_t>(len)};
}

// All fields are peeked and checked before anything is taken, so a refused chunk leaves the reader
// in place. The iterator's position is the number of bytes still to come: after 0 4 6 it is 6, and
// the next chunk must have offset 4 and a size and remainder that add up to 6, such as 4 4 2.
Ptr<Connection::In> const& operator>>(Ptr<Connection::In> const& in, String8::Iterator& it) {
    std::size_t head = 0, k = 0;
    auto const field = [&] {
        std::uint64_t const v = in->peekVarint(head, 0xFFFFFFFFu, "short text chunk", k);
        head += k;
        return static_cast<std::uint32_t>(v);
    };
    std::uint32_t const offset = field();
    std::uint32_t const n = field();
    std::uint32_t const remaining = field();
    std::size_t const received = it.received();
    if (offset != received) throwAttrLogRecordException("text chunk out of sequence");
    // Something received and nothing left to come means that the text is already complete.
    if (received != 0 && it.position() == 0)
        throwAttrLogRecordException("text chunk after the last one");
    if (it.position() != 0 && std::uint64_t(n) + remaining != it.position())
        throwAttrLogRecordException("text chunk size differs from the one announced");
    // Added in 64 bits, where three 32-bit numbers cannot wrap. The bound is that of the signed
    // 32-bit positions the sending side stores.
    if (std::uint64_t(offset) + n + remaining > std::numeric_limits<std::int32_t>::max())
        throwAttrLogRecordException("text too long");
    if (n > in->bytesAvailable() - head)
        throwAttrLogRecordException("text chunk past the record");
    // A first chunk with more to come starts a text that the stream holds
    // until its last chunk: it must fit the stream's limit.
    if (received == 0 && it.position() == 0 && remaining != 0) {
        if (auto const* log = dynamic_cast<NboAttrLog::In const*>(in.ptr()); log && log->demuxer())
            log->demuxer()->partialTextAdmit(std::size_t(n) + remaining);
    }
    std::uint8_t const* p = in->qorTake(head + std::size_t(n), "text chunk past the record");
    char const* const bytes = reinterpret_cast<char const*>(p + head);
    // A text that fits in one chunk, the empty one included, is set directly and does not go
    // through the pending buffer.
    if (received == 0 && remaining == 0) it.textIs(String8(bytes, n));
    else it.append(bytes, n, std::size_t(offset) + n + remaining);
    it.positionIs(remaining);
    return in;
}

// Measures a chunk without reading it: three one-byte fields and 4 bytes of text give 7. The text
// itself is not checked against the limit.
std::uint64_t textChunkExtent(Connection::In const& in) {
    std::size_t a = 0, b = 0, c = 0;
    in.peekVarint(0, 0xFFFFFFFFu, "short text chunk", a);
    std::uint64_t const n = in.peekVarint(a, 0xFFFFFFFFu, "short text chunk", b);
    in.peekVarint(a + b, 0xFFFFFFFFu, "short text chunk", c);
    return a + b + c + n;
}

// The announced length is the peer's word: room beyond this waits for the
// bytes themselves, so that a false announcement costs no more than it sends.
static constexpr std::size_t maxTextReserve = std::size_t(1) << 20;

// A first chunk is read into a text of its own, which the stream then copies
// to hold (a copy keeps no spare room): room reserved there would be freed
// unused.  The first chunk takes what it needs; the announced length, within
// the cap, is reserved once a later chunk arrives, in the text that is held.
void String8::Iterator::append(char const* p, std::size_t n, std::size_t expected) {
    if (pending_.empty()) {
        std::size_t const have = text_.size();
        room_ = std::min(expected, maxTextReserve);
        pending_.reserve(have + n);
        pending_.append(text_.view());
        // From here until settle the bytes live in pending_ alone, so a large text is not held
        // twice.
        text_ = String8();
    } else if (pending_.size() + n > pending_.capacity() && pending_.capacity() < room_) {
        // For an announced 3 MiB, room_ is 1 MiB: the first chunk reserves its own size, the next
        // that does not fit raises it to 1 MiB, and beyond that the string grows by itself.
        pending_.reserve(std::max(pending_.size() + n, room_));
    }
    pending_.append(p, n);
}

void String8::Iterator::settle() const {
    if (pending_.empty()) return;
    text_ = String8(std::string_view(pending_));
    // Swapping with an empty string gives the storage back, which clearing would not promise.
    std::string().swap(pending_);
}

namespace NboAttrLog {

Out::Out(Ptr<In> reverse) noexcept { reverseLogIs(reverse); }
Out::~Out() { reverseLogIs(nullptr); }

Ptr<In> Out::reverseLog() const noexcept { return Ptr<In>(reverse_); }

// Keeps the pairing one to one. The old input forgets this output, and an output formerly paired
// with the new input loses its pointer. Neither pointer keeps the other log alive, which is why
// both destructors unhook.
void Out::reverseLogIs(Ptr<In> const& in) noexcept {
    if (reverse_) reverse_->paired_ = nullptr;
    reverse_ = in.ptr();
    if (!reverse_) return;
    if (reverse_->paired_) reverse_->paired_->reverse_ = nullptr;
    reverse_->paired_ = this;
}

std::size_t Out::maxMessageSize() const { return maxMessageSize_; }

namespace {

// The high word's top bit marks the second peer's eids: rotated, it costs a
// bit instead of four bytes.
constexpr std::uint32_t rotateHigh(std::uint32_t w) noexcept { return std::rotl(w, 1); }
// The pair turns 0x80000001 into 3 and back, so that high word takes one varint byte instead of
// five.
constexpr std::uint32_t unrotateHigh(std::uint32_t w) noexcept { return std::rotr(w, 1); }

// A field is flagged only when it differs from its usual value, which is 1 for variableSize and 0
// for the others. nextFrameHead refuses a flagged field that holds the usual value, so the two
// must change together.
std::uint8_t recordHead(MsgHeader const& h) noexcept {
    std::uint8_t head = static_cast<std::uint8_t>(FrameKind::record);
    if (h.variableSize != 1) head |= FrameHead::variableSizePresent;
    if (h.fixedSize != 0) head |= FrameHead::fixedSizePresent;
    if (h.furtherWord != 0) head |= FrameHead::furtherWordPresent;
    if (h.furtherByte != 0) head |= FrameHead::furtherBytePresent;
    return head;
}

// Must give exactly what storeEidAid writes: transactionMarkerIs reserves this size and returns
// nothing.
std::size_t eidAidSize(std::uint32_t low, std::uint32_t high, AttributeId aid) noexcept {
    return qorVarintSize(low) + qorVarintSize(rotateHigh(high)) +
           qorVarintSize(Connection::qorZigzag(aid));
}

std::uint8_t* storeEidAid(std::uint8_t* p, std::uint32_t low, std::uint32_t high,
                          AttributeId aid) noexcept {
    p += qorStoreVarint(p, low);
    p += qorStoreVarint(p, rotateHigh(high));
    p += qorStoreVarint(p, Connection::qorZigzag(aid));
    return p;
}

}  // namespace

// Leaves out the frame's length prefix but counts the head byte. A header with three one-byte ids
// and usual values elsewhere takes 1 + 3 = 4 bytes.
std::size_t headerWireSize(MsgHeader const& h) noexcept {
    std::uint8_t const head = recordHead(h);
    return 1 + eidAidSize(h.entityIdLow, h.entityIdHigh, h.attributeId) +
           (head & FrameHead::variableSizePresent ? 1 : 0) +
           (head & FrameHead::fixedSizePresent ? qorVarintSize(h.fixedSize) : 0) +
           (head & FrameHead::furtherWordPresent ? qorVarintSize(h.furtherWord) : 0) +
           (head & FrameHead::furtherBytePresent ? 1 : 0);
}

// Opens a frame that stays open until the end token is written.
void Out::nextHeaderIs(MsgHeader const& h) {
    std::uint8_t const head = recordHead(h);
    qorFrameBegin(head);
    section_ = 0;
    // Room for the longest header; what the varints leave is given back.
    constexpr std::size_t longest = 5 * 5 + 2;
    std::uint8_t* const b = qorAppend(longest);
    std::uint8_t* p = storeEidAid(b, h.entityIdLow, h.entityIdHigh, h.attributeId);
    if (head & FrameHead::variableSizePresent) *p++ = h.variableSize;
    if (head & FrameHead::fixedSizePresent) p += qorStoreVarint(p, h.fixedSize);
    if (head & FrameHead::furtherWordPresent) p += qorStoreVarint(p, h.furtherWord);
    if (head & FrameHead::furtherBytePresent) *p++ = h.furtherByte;
    // The 27 bytes cover five varints of up to 5 bytes and two plain ones. A header that used 4
    // returns 23, so that the value follows without a gap.
    qorUnappend(longest - static_cast<std::size_t>(p - b));
}

void Out::currentPayloadSectionIs(unsigned int section) {
    if (section > 0xFF) throwInternalException("payload section out of range");
    qorPutU8(sectionByte);
    qorPutU8(static_cast<std::uint8_t>(section));
    section_ = section;
}

// A marker is a complete frame, begun and ended here and written without tokens. Since beginning a
// frame discards an open one, it has to come between records.
void Out::transactionMarkerIs(EntityId eid, AttributeId aid, std::uint8_t type, std::uint32_t n) {
    qorFrameBegin(static_cast<std::uint8_t>(FrameKind::marker));
    std::uint8_t* p = qorAppend(eidAidSize(eid.low, eid.high, aid) + 1 + qorVarintSize(n));
    p = storeEidAid(p, eid.low, eid.high, aid);
    *p++ = type;
    qorStoreVarint(p, n);
    qorFrameEnd();
}

Ptr<Out> const& operator<<(Ptr<Out> const& out, Connection::Out::TransactToken t) {
    out->qorPutU8(static_cast<std::uint8_t>(t));
    // The token is written before the frame closes, so the length includes it and readRecordStart
    // finds it in the frame's last byte.
    if (t == Connection::Out::TransactToken::end) out->qorFrameEnd();
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, bool v) {
    out->qorPutU8(v ? 1 : 0);
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, unsigned int v) {
    out->qorPutU32(v);
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, int v) {
    out->qorPutU32(static_cast<std::uint32_t>(v));
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, double const& v) {
    out->qorPutU64(std::bit_cast<std::uint64_t>(v));
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, String8 v) {
    std::size_t const n = v.size();
    if (n > std::numeric_limits<std::uint32_t>::max())
        throwInternalException("whole text too long for the log");
    // Five bytes suffice for any 32-bit length. A text of 3 needs one and gives back four.
    std::uint8_t* const p = out->qorAppend(5 + n);
    std::size_t const head = qorStoreVarint(p, n);
    if (n) std::memcpy(p + head, v.data(), n);
    out->qorUnappend(5 - head);
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, EntityId const& v) {
    // Eight fixed bytes, unlike the varints in a header. This lets announce find the id by
    // counting back from the end, and overwriteEntityId replace it in place.
    std::uint8_t* const p = out->qorAppend(8);
    qorStoreU32(p, v.low);
    qorStoreU32(p + 4, v.high);
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, TypeId v) {
    out->qorPutU8(Out::typeIdByte);
    return out << String8(v.qualifiedName());
}

In::In() : demuxer_(newCounted<Demuxer>(String8("attribute log"))) {}
In::~In() {
    if (paired_) paired_->reverse_ = nullptr;
    // A log that goes takes its stream's adapters with it.
    if (demuxer_) demuxer_->reactorDelAll();
}

double In::nextSeconds() {
    std::uint8_t const* p = qorTake(8, "short seconds");
    // The first word is the upper half, widened before the shift so that its bits are kept.
    return std::bit_cast<double>(static_cast<std::uint64_t>(qorLoadU32(p)) << 32 | qorLoadU32(p + 4));
}

EntityId In::nextEntityId() {
    std::uint8_t const* p = qorTake(8, "short entity id");
    return EntityId(qorLoadU32(p), qorLoadU32(p + 4));
}

Connection::Out::TransactToken In::nextTransactToken() {
    std::uint8_t const b = peekU8();
    if (b != 1 && b != 3) throwAttrLogRecordException("bad transaction token");
    nextU8();
    return static_cast<Connection::Out::TransactToken>(b);
}

unsigned int In::nextPayloadSection() {
    // Peeked first, so that a mismatch leaves both bytes unread.
    std::uint8_t const* p = qorPeek(2, "short payload section");
    if (p[0] != Out::sectionByte) throwAttrLogRecordException("payload section expected");
    qorTake(2, "short payload section");
    return p[1];
}

// Reads a marker completely, but a record only as far as its opening token. Whatever fails on the
// way, the reader returns to the start of the head before the exception goes on.
FrameStart In::nextFrameHead() {
    std::size_t const start = readPosition();
    FrameStart f;
    try {
        std::uint8_t const head = nextU8();
        std::uint8_t const kind = head & FrameHead::kindMask;
        if (kind == static_cast<std::uint8_t>(FrameKind::marker)) {
            if (head != kind) throwAttrLogRecordException("marker with header flags");
            f.kind = FrameKind::marker;
        } else if (kind != static_cast<std::uint8_t>(FrameKind::record)) {
            throwAttrLogRecordException("unknown frame kind");
        } else if (head & ~FrameHead::recordMask) {
            throwAttrLogRecordException("unknown header flags");
        }
        MsgHeader& h = f.header;
        h.entityIdLow = nextVarint32("short entity id");
        h.entityIdHigh = unrotateHigh(nextVarint32("short entity id"));
        h.attributeId = Connection::qorUnzigzag(nextVarint32("short attribute id"));
        if (f.kind == FrameKind::marker) {
            f.markerType = nextU8();
            f.markerN = nextVarint32("short marker count");
            return f;
        }
        // A present field holding its usual value would be a second encoding
        // of the same header.
        auto const odd = [] { throwAttrLogRecordException("header field present with its usual value"); };
        // recordHead omits a variableSize of 1, so an absent field must read back as 1.
        h.variableSize = 1;
        if (head & FrameHead::variableSizePresent) {
            if (peekU8() == 1) odd();
            h.variableSize = nextU8();
        }
        if (head & FrameHead::fixedSizePresent) {
            h.fixedSize = nextVarint32("short fixed size");
            if (h.fixedSize == 0) odd();
        }
        if (head & FrameHead::furtherWordPresent) {
            h.furtherWord = nextVarint32("short further word");
            if (h.furtherWord == 0) odd();
        }
        if (head & FrameHead::furtherBytePresent) {
            if (peekU8() == 0) odd();
            h.furtherByte = nextU8();
        }
    } catch (...) {
        readPositionIs(start);
        throw;
    }
    return f;
}

// Does not move the reader, and sets len only for a whole varint. The 32-bit maximum makes the
// cast lossless.
Connection::VarintRead In::peekFrameLength(std::uint32_t& len, std::size_t& n) const {
    std::uint64_t v = 0;
    VarintRead const r = Connection::qorLoadVarint(qorUnread(), qorUnread() + bytesAvailable(),
                                                   0xFFFFFFFFu, v, n);
    if (r == VarintRead::whole) len = static_cast<std::uint32_t>(v);
    return r;
}

// Asking for available bytes first lets a type chain end at the limit without raising.
bool In::typeIdNext() const { return bytesAvailable() > 0 && peekU8() == Out::typeIdByte; }

TypeId In::nextTypeId() {
    // Saved before the mark byte is consumed, so that a bad name puts the mark back too.
    std::size_t const start = readPosition();
    if (peekU8() != Out::typeIdByte) throwAttrLogRecordException("type id expected");
    nextU8();
    try {
        return TypeId(Name(nextString()));
    } catch (...) {
        readPositionIs(start);
        throw;
    }
}

void In::overwriteEntityId(std::size_t at, EntityId eid) {
    // Only bytes already read may change: with the reader at 20, the last valid start is 12. The
    // first comparison keeps the subtraction from wrapping.
    if (at > readPosition() || readPosition() - at < 8)
        throwAttrLogRecordException("overwrite of bytes not yet read");
    std::uint8_t* const p = qorBufferAt(at);
    qorStoreU32(p, eid.low);
    qorStoreU32(p + 4, eid.high);
}

}  // namespace NboAttrLog

// A null log gives a null demuxer and is not dereferenced.
Ptr<NboAttrLog::Demuxer> demuxFor(Ptr<NboAttrLog::In const> const& in) {
    return in ? in->demuxer() : nullptr;
}

}  // namespace Qor
