/*
 * Writes and reads the records of an attribute log as big-endian frames, each led by a 32-bit
 * length. On output a frame is opened, filled by the put functions and operators, then closed,
 * which patches its length; take() hands over closed frames only. On input, bytes are appended to
 * a buffer and read from a position that may not pass the innermost limit, which a size anchor
 * sets for its scope. A read that comes up short throws and leaves the position where it was.
 */
#include "Qor/NboAttrLog.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Qor {

void throwAttrLogRecordException(char const* what) {
    throw AttrLogRecordException(String8("attribute-log record: ") + what);
}

namespace {
std::uint32_t loadU32(std::uint8_t const* p) noexcept {
    // Each byte is widened before the shift: an int could not hold 0x80 << 24. The caller must
    // already have checked that four bytes are there.
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}
}  // namespace

// Output.

void Connection::Out::requireOpen() const {
    if (!frameOpen_) throwInternalException("attribute-log write outside a record");
}

void Connection::Out::qorFrameBegin(std::uint8_t kind) {
    // A frame still open is abandoned and its bytes are cut off, so a record that failed half-way
    // never reaches take().
    if (frameOpen_) buffer_.resize(frameStart_);
    frameStart_ = buffer_.size();
    frameOpen_ = true;
    qorPutU32(0);  // the length, patched at the end
    qorPutU8(kind);
}

void Connection::Out::qorFrameEnd() {
    requireOpen();
    // The length counts the kind byte but not its own four bytes: a transaction marker has 1 + 4 +
    // 4 + 4 + 1 + 4 = 18 bytes, so its length reads 00 00 00 12 in hex and bytesWritten_ grows by
    // 22.
    std::size_t const len = buffer_.size() - frameStart_ - 4;
    if (len > std::numeric_limits<std::uint32_t>::max())
        throwInternalException("attribute-log record too long");
    std::uint8_t* p = buffer_.data() + frameStart_;
    p[0] = static_cast<std::uint8_t>(len >> 24);
    p[1] = static_cast<std::uint8_t>(len >> 16);
    p[2] = static_cast<std::uint8_t>(len >> 8);
    p[3] = static_cast<std::uint8_t>(len);
    frameOpen_ = false;
    closedEnd_ = buffer_.size();
    ++framesWritten_;
    bytesWritten_ += len + 4;
}

std::vector<std::uint8_t> Connection::Out::take() {
    std::vector<std::uint8_t> whole(buffer_.begin(), buffer_.begin() + closedEnd_);
    buffer_.erase(buffer_.begin(), buffer_.begin() + closedEnd_);
    // An open frame stays behind and moves to the front of the buffer, so its start has to move
    // too, or qorFrameEnd() would patch the wrong bytes.
    if (frameOpen_) frameStart_ -= closedEnd_;
    closedEnd_ = 0;
    return whole;
}

void Connection::Out::qorPutU8(std::uint8_t v) {
    requireOpen();
    buffer_.push_back(v);
}
void Connection::Out::qorPutU16(std::uint16_t v) {
    std::uint8_t const b[2] = {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    qorPutBytes(b, 2);
}
void Connection::Out::qorPutU32(std::uint32_t v) {
    std::uint8_t const b[4] = {static_cast<std::uint8_t>(v >> 24),
                               static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    qorPutBytes(b, 4);
}
void Connection::Out::qorPutU64(std::uint64_t v) {
    qorPutU32(static_cast<std::uint32_t>(v >> 32));
    qorPutU32(static_cast<std::uint32_t>(v));
}
void Connection::Out::qorPutBytes(void const* p, std::size_t n) {
    requireOpen();
    auto const* b = static_cast<std::uint8_t const*>(p);
    buffer_.insert(buffer_.end(), b, b + n);
}

Ptr<Connection::Out> const& operator<<(Ptr<Connection::Out> const& out,
                                       String8::IteratorConst& it) {
    if (it.complete()) throwInternalException("text chunk past the end of its text");
    String8 const& text = it.text();
    std::size_t const len = text.size();
    // Three words precede the bytes: offset, size of this chunk, and bytes still to come. With a
    // chunk size of 4, a 10-byte text goes out as 0, 4, 6, then 4, 4, 2, then 8, 2, 0. A negative
    // position counts as the start.
    std::size_t const pos = it.position() < 0 ? 0 : static_cast<std::size_t>(it.position());
    std::size_t const n = std::min(out->chunkSize(), len - pos);
    out->qorPutU32(static_cast<std::uint32_t>(pos));
    out->qorPutU32(static_cast<std::uint32_t>(n));
    out->qorPutU32(static_cast<std::uint32_t>(len - pos - n));
    out->qorPutBytes(text.data() + pos, n);
    // An empty text is complete only once its position has moved.
    it.positionIs(len == 0 ? 1 : static_cast<std::int32_t>(pos + n));
    return out;
}

// Input.

void Connection::In::append(void const* p, std::size_t n) {
    auto const* b = static_cast<std::uint8_t const*>(p);
    buffer_.insert(buffer_.end(), b, b + n);
}

void Connection::In::compact() {
    // Limits are offsets from the start of the buffer, so moving the bytes while one is in force
    // would leave it pointing too far.
    if (!limits_.empty()) throwInternalException("input log compacted inside a record");
    buffer_.erase(buffer_.begin(), buffer_.begin() + pos_);
    pos_ = 0;
}

void Connection::In::readPositionIs(std::size_t p) {
    if (p > limit()) throwAttrLogRecordException("position past the record");
    pos_ = p;
}

std::uint8_t const* Connection::In::qorPeek(std::size_t n, char const* what) const {
    if (failures_ > 0) {
        --failures_;
        throwAttrLogRecordException("injected read failure");
    }
    if (n > bytesAvailable()) throwAttrLogRecordException(what);
    return buffer_.data() + pos_;
}

std::uint8_t const* Connection::In::qorTake(std::size_t n, char const* what) {
    std::uint8_t const* p = qorPeek(n, what);
    pos_ += n;
    return p;
}

void Connection::In::skip(std::size_t n) { qorTake(n, "skip past the record"); }
std::uint8_t Connection::In::nextU8() { return *qorTake(1, "short byte"); }
std::uint8_t Connection::In::peekU8() const { return *qorPeek(1, "short byte"); }

void Connection::In::qorLimitPush(std::size_t size) {
    std::size_t const outer = limit();
    // A size that reaches past the outer limit is cut to it: with the limit at 20 and the position
    // at 12, a size of 10 ends at 20, not 22. Comparing with the difference keeps a huge size from
    // wrapping the sum.
    std::size_t const end = size > outer - pos_ ? outer : pos_ + size;
    limits_.push_back(end);
}
void Connection::In::qorLimitPop() noexcept {
    if (!limits_.empty()) limits_.pop_back();
}

ConnectionInSizeAnchor::ConnectionInSizeAnchor(Ptr<Connection::In> const& in, std::size_t size)
    : in_(in) {
    if (in_) in_->qorLimitPush(size);
}
// Restores the outer limit on every way out of the scope, exceptions included, but leaves the
// position alone: unread bytes are not skipped.
ConnectionInSizeAnchor::~ConnectionInSizeAnchor() {
    if (in_) in_->qorLimitPop();
}

bool ByteConnection::In::nextbool() {
    std::uint8_t const b = *qorPeek(1, "short bool");
    if (b > 1) throwAttrLogRecordException("bool neither 0 nor 1");
    qorTake(1, "short bool");
    return b != 0;
}
std::uint16_t ByteConnection::In::nextU16() {
    std::uint8_t const* p = qorTake(2, "short u16");
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}
std::uint32_t ByteConnection::In::nextU32() { return loadU32(qorTake(4, "short u32")); }
int ByteConnection::In::nextint() { return static_cast<int>(nextU32()); }

String8 ByteConnection::In::nextString() {
    // The peek proves that four bytes are there, so the subtraction below cannot wrap. The length
    // stays unread until the text is known to fit.
    std::uint32_t const len = loadU32(qorPeek(4, "short text length"));
    // Before the sum below, which a 32-bit size_t could wrap.
    if (len > bytesAvailable() - 4) throwAttrLogRecordException("text past the record");
    std::uint8_t const* p = qorTake(4 + std::size_t(len), "text past the record");
    return String8(reinterpret_cast<char const*>(p + 4), len);
}

// The iterator's position is the number of bytes still expected. It is 0 both before the first
// chunk and after the last, and the received count tells these apart. For a 10-byte text, the
// chunk 0, 4, 6 leaves 6, and the size and remainder of the next must add up to 6, as in 4, 4, 2.
// All checks come before the take, so a refused chunk changes nothing.
Ptr<Connection::In> const& operator>>(Ptr<Connection::In> const& in, String8::Iterator& it) {
    std::uint8_t const* h = in->qorPeek(12, "short text chunk");
    std::uint32_t const offset = loadU32(h);
    std::uint32_t const n = loadU32(h + 4);
    std::uint32_t const remaining = loadU32(h + 8);
    std::size_t const received = it.received();
    if (offset != received) throwAttrLogRecordException("text chunk out of sequence");
    if (received != 0 && it.position() == 0)
        throwAttrLogRecordException("text chunk after the last one");
    if (it.position() != 0 && std::uint64_t(n) + remaining != it.position())
        throwAttrLogRecordException("text chunk size differs from the one announced");
    if (std::uint64_t(offset) + n + remaining > std::numeric_limits<std::int32_t>::max())
        throwAttrLogRecordException("text too long");
    if (n > in->bytesAvailable() - 12) throwAttrLogRecordException("text chunk past the record");
    std::uint8_t const* p = in->qorTake(12 + std::size_t(n), "text chunk past the record");
    char const* const bytes = reinterpret_cast<char const*>(p + 12);
    if (received == 0 && remaining == 0) it.textIs(String8(bytes, n));
    else it.append(bytes, n, std::size_t(offset) + n + remaining);
    it.positionIs(remaining);
    return in;
}

// The announced length is the peer's word: room beyond this waits for the
// bytes themselves, so that a false announcement costs no more than it sends.
static constexpr std::size_t maxTextReserve = std::size_t(1) << 20;

void String8::Iterator::append(char const* p, std::size_t n, std::size_t expected) {
    if (pending_.empty()) {
        std::size_t const have = text_.size();
        // Room is reserved for what is already here, or for the expected length up to 1 MiB,
        // whichever is more: a 5 MiB text starting with 64 KiB reserves 1 MiB and grows from there
        // as bytes come.
        pending_.reserve(std::max(have + n, std::min(expected, maxTextReserve)));
        pending_.append(text_.view());
        text_ = String8();
    }
    pending_.append(p, n);
}

// Turns the collected bytes into the text on demand. The swap gives the buffer's memory back,
// which clear() need not.
void String8::Iterator::settle() const {
    if (pending_.empty()) return;
    text_ = String8(std::string_view(pending_));
    std::string().swap(pending_);
}

namespace NboAttrLog {

Out::Out(Ptr<In> reverse) noexcept { reverseLogIs(reverse); }
Out::~Out() { reverseLogIs(nullptr); }

Ptr<In> Out::reverseLog() const noexcept { return Ptr<In>(reverse_); }

// Keeps the link one to one: both this log's old partner and the new input's former output are cut
// loose. The old link goes first, so that passing the current partner again finds paired_ null and
// simply links anew.
void Out::reverseLogIs(Ptr<In> const& in) noexcept {
    if (reverse_) reverse_->paired_ = nullptr;
    reverse_ = in.ptr();
    if (!reverse_) return;
    if (reverse_->paired_) reverse_->paired_->reverse_ = nullptr;
    reverse_->paired_ = this;
}

std::size_t Out::maxMessageSize() const { return maxMessageSize_; }

// Leaves the frame open for the payload; the end token closes it.
void Out::nextHeaderIs(MsgHeader const& h) {
    qorFrameBegin(static_cast<std::uint8_t>(FrameKind::record));
    section_ = 0;
    qorPutU32(h.entityIdLow);
    qorPutU32(h.entityIdHigh);
    qorPutU32(static_cast<std::uint32_t>(h.attributeId));
    qorPutU8(h.variableSize);
    qorPutU32(h.fixedSize);
    qorPutU32(h.furtherWord);
    qorPutU8(h.furtherByte);
}

void Out::currentPayloadSectionIs(unsigned int section) {
    if (section > 0xFF) throwInternalException("payload section out of range");
    qorPutU8(sectionByte);
    qorPutU8(static_cast<std::uint8_t>(section));
    section_ = section;
}

// A marker is a whole frame by itself and must not come between a record's header and its end
// token, since opening it drops the unfinished record.
void Out::transactionMarkerIs(EntityId eid, AttributeId aid, std::uint8_t type, std::uint32_t n) {
    qorFrameBegin(static_cast<std::uint8_t>(FrameKind::marker));
    qorPutU32(eid.low);
    qorPutU32(eid.high);
    qorPutU32(static_cast<std::uint32_t>(aid));
    qorPutU8(type);
    qorPutU32(n);
    qorFrameEnd();
}

Ptr<Out> const& operator<<(Ptr<Out> const& out, Connection::Out::TransactToken t) {
    out->qorPutU8(static_cast<std::uint8_t>(t));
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
    out->qorPutU32(static_cast<std::uint32_t>(v.size()));
    out->qorPutBytes(v.data(), v.size());
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, EntityId const& v) {
    out->qorPutU32(v.low);
    out->qorPutU32(v.high);
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, TypeId v) {
    // The leading tag lets typeIdNext() look for a type id without consuming anything.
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
    return std::bit_cast<double>(static_cast<std::uint64_t>(loadU32(p)) << 32 | loadU32(p + 4));
}

EntityId In::nextEntityId() {
    std::uint8_t const* p = qorTake(8, "short entity id");
    return EntityId(loadU32(p), loadU32(p + 4));
}

Connection::Out::TransactToken In::nextTransactToken() {
    std::uint8_t const b = peekU8();
    if (b != 1 && b != 3) throwAttrLogRecordException("bad transaction token");
    nextU8();
    return static_cast<Connection::Out::TransactToken>(b);
}

unsigned int In::nextPayloadSection() {
    std::uint8_t const* p = qorPeek(2, "short payload section");
    if (p[0] != Out::sectionByte) throwAttrLogRecordException("payload section expected");
    qorTake(2, "short payload section");
    return p[1];
}

// The end of the record answers false instead of throwing, which the peek alone would do.
bool In::typeIdNext() const { return bytesAvailable() > 0 && peekU8() == Out::typeIdByte; }

TypeId In::nextTypeId() {
    std::size_t const start = readPosition();
    if (peekU8() != Out::typeIdByte) throwAttrLogRecordException("type id expected");
    nextU8();
    try {
        return TypeId(Name(nextString()));
    } catch (...) {
        // Building the name or the type may fail after the tag and text were read; going back to
        // the tag lets the caller read the same bytes another way.
        readPositionIs(start);
        throw;
    }
}

void In::overwriteEntityId(std::size_t at, EntityId eid) {
    // All eight bytes must lie before the read position: with that at 20, at may be 12 but not 13.
    // The first test keeps the unsigned difference from wrapping.
    if (at > readPosition() || readPosition() - at < 8)
        throwAttrLogRecordException("overwrite of bytes not yet read");
    std::uint8_t* p = qorBufferAt(at);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(eid.low >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i) p[4 + i] = static_cast<std::uint8_t>(eid.high >> (24 - 8 * i));
}

}  // namespace NboAttrLog

Ptr<NboAttrLog::Demuxer> demuxFor(Ptr<NboAttrLog::In const> const& in) {
    return in ? in->demuxer() : nullptr;
}

}  // namespace Qor
