#include "Qor/NboAttrLog.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "Qor/StreamAdapter.h"

namespace Qor {

void throwAttrLogRecordException(char const* what) {
    throw AttrLogRecordException(String8("attribute-log record: ") + what);
}

using Connection::qorLoadU32;
using Connection::qorStoreU32;

// Output.

void Connection::Out::qorNotOpen() {
    throwInternalException("attribute-log write outside a record");
}

// Doubling keeps a long run of small writes linear.
void Connection::Out::qorGrow(std::size_t n) {
    std::size_t const need = end_ + n;
    if (need < end_) throwInternalException("attribute-log record too long");
    buffer_.resize(std::max({need, buffer_.size() * 2, std::size_t(4096)}));
}

void Connection::Out::qorFrameBegin(std::uint8_t kind) {
    if (frameOpen_) end_ = frameStart_;
    frameStart_ = end_;
    frameOpen_ = true;
    std::uint8_t* const p = qorAppend(5);
    qorStoreU32(p, 0);  // the length, patched at the end
    p[4] = kind;
}

void Connection::Out::qorFrameEnd() {
    if (!frameOpen_) qorNotOpen();
    std::size_t const len = end_ - frameStart_ - 4;
    if (len > std::numeric_limits<std::uint32_t>::max())
        throwInternalException("attribute-log record too long");
    qorStoreU32(buffer_.data() + frameStart_, static_cast<std::uint32_t>(len));
    frameOpen_ = false;
    closedEnd_ = end_;
    ++framesWritten_;
    bytesWritten_ += len + 4;
}

std::vector<std::uint8_t> Connection::Out::take() {
    std::vector<std::uint8_t> whole(buffer_.begin(), buffer_.begin() + closedEnd_);
    // An open record moves to the front; the storage stays for the next ones.
    if (end_ > closedEnd_) std::memmove(buffer_.data(), buffer_.data() + closedEnd_, end_ - closedEnd_);
    end_ -= closedEnd_;
    if (frameOpen_) frameStart_ -= closedEnd_;
    closedEnd_ = 0;
    return whole;
}

Ptr<Connection::Out> const& operator<<(Ptr<Connection::Out> const& out,
                                       String8::IteratorConst& it) {
    if (it.complete()) throwInternalException("text chunk past the end of its text");
    String8 const& text = it.text();
    std::size_t const len = text.size();
    std::size_t const pos = it.position() < 0 ? 0 : static_cast<std::size_t>(it.position());
    std::size_t const n = std::min(out->chunkSize(), len - pos);
    std::uint8_t* const p = out->qorAppend(12 + n);
    qorStoreU32(p, static_cast<std::uint32_t>(pos));
    qorStoreU32(p + 4, static_cast<std::uint32_t>(n));
    qorStoreU32(p + 8, static_cast<std::uint32_t>(len - pos - n));
    if (n) std::memcpy(p + 12, text.data() + pos, n);
    // An empty text is complete only once its position has moved.
    it.positionIs(len == 0 ? 1 : static_cast<std::int32_t>(pos + n));
    return out;
}

// Input.

void Connection::In::append(void const* p, std::size_t n) {
    auto const* b = static_cast<std::uint8_t const*>(p);
    buffer_.insert(buffer_.end(), b, b + n);
    qorLimitReset();
}

void Connection::In::compact() {
    if (!limits_.empty()) throwInternalException("input log compacted inside a record");
    buffer_.erase(buffer_.begin(), buffer_.begin() + pos_);
    pos_ = 0;
    qorLimitReset();
}

void Connection::In::readPositionIs(std::size_t p) {
    if (p > limit()) throwAttrLogRecordException("position past the record");
    pos_ = p;
}

void Connection::In::qorShort(char const* what) const {
    if (failures_ > 0) {
        --failures_;
        throwAttrLogRecordException("injected read failure");
    }
    throwAttrLogRecordException(what);
}

void Connection::In::skip(std::size_t n) { qorTake(n, "skip past the record"); }

void Connection::In::qorLimitPush(std::size_t size) {
    std::size_t const outer = limit();
    std::size_t const end = size > outer - pos_ ? outer : pos_ + size;
    limits_.push_back(end);
    limit_ = end;
}
void Connection::In::qorLimitPop() noexcept {
    if (!limits_.empty()) limits_.pop_back();
    qorLimitReset();
}

ConnectionInSizeAnchor::ConnectionInSizeAnchor(Ptr<Connection::In> const& in, std::size_t size)
    : in_(in) {
    if (in_) in_->qorLimitPush(size);
}
ConnectionInSizeAnchor::~ConnectionInSizeAnchor() {
    if (in_) in_->qorLimitPop();
}

void ByteConnection::In::qorBadBool() { throwAttrLogRecordException("bool neither 0 nor 1"); }

String8 ByteConnection::In::nextString() {
    std::uint32_t const len = qorLoadU32(qorPeek(4, "short text length"));
    // Before the sum below, which a 32-bit size_t could wrap.
    if (len > bytesAvailable() - 4) throwAttrLogRecordException("text past the record");
    std::uint8_t const* p = qorTake(4 + std::size_t(len), "text past the record");
    return String8(reinterpret_cast<char const*>(p + 4), len);
}

Ptr<Connection::In> const& operator>>(Ptr<Connection::In> const& in, String8::Iterator& it) {
    std::uint8_t const* h = in->qorPeek(12, "short text chunk");
    std::uint32_t const offset = qorLoadU32(h);
    std::uint32_t const n = qorLoadU32(h + 4);
    std::uint32_t const remaining = qorLoadU32(h + 8);
    std::size_t const received = it.received();
    if (offset != received) throwAttrLogRecordException("text chunk out of sequence");
    if (received != 0 && it.position() == 0)
        throwAttrLogRecordException("text chunk after the last one");
    if (it.position() != 0 && std::uint64_t(n) + remaining != it.position())
        throwAttrLogRecordException("text chunk size differs from the one announced");
    if (std::uint64_t(offset) + n + remaining > std::numeric_limits<std::int32_t>::max())
        throwAttrLogRecordException("text too long");
    if (n > in->bytesAvailable() - 12) throwAttrLogRecordException("text chunk past the record");
    // A first chunk with more to come starts a text that the stream holds
    // until its last chunk: it must fit the stream's limit.
    if (received == 0 && it.position() == 0 && remaining != 0) {
        if (auto const* log = dynamic_cast<NboAttrLog::In const*>(in.ptr()); log && log->demuxer())
            log->demuxer()->partialTextAdmit(std::size_t(n) + remaining);
    }
    std::uint8_t const* p = in->qorTake(12 + std::size_t(n), "text chunk past the record");
    char const* const bytes = reinterpret_cast<char const*>(p + 12);
    if (received == 0 && remaining == 0) it.textIs(String8(bytes, n));
    else it.append(bytes, n, std::size_t(offset) + n + remaining);
    it.positionIs(remaining);
    return in;
}

std::uint64_t textChunkExtent(Connection::In const& in) {
    return 12 + std::uint64_t(qorLoadU32(in.qorPeek(12, "short text chunk") + 4));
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
        text_ = String8();
    } else if (pending_.size() + n > pending_.capacity() && pending_.capacity() < room_) {
        pending_.reserve(std::max(pending_.size() + n, room_));
    }
    pending_.append(p, n);
}

void String8::Iterator::settle() const {
    if (pending_.empty()) return;
    text_ = String8(std::string_view(pending_));
    std::string().swap(pending_);
}

namespace NboAttrLog {

Out::Out(Ptr<In> reverse) noexcept { reverseLogIs(reverse); }
Out::~Out() { reverseLogIs(nullptr); }

Ptr<In> Out::reverseLog() const noexcept { return Ptr<In>(reverse_); }

void Out::reverseLogIs(Ptr<In> const& in) noexcept {
    if (reverse_) reverse_->paired_ = nullptr;
    reverse_ = in.ptr();
    if (!reverse_) return;
    if (reverse_->paired_) reverse_->paired_->reverse_ = nullptr;
    reverse_->paired_ = this;
}

std::size_t Out::maxMessageSize() const { return maxMessageSize_; }

void Out::nextHeaderIs(MsgHeader const& h) {
    qorFrameBegin(static_cast<std::uint8_t>(FrameKind::record));
    section_ = 0;
    std::uint8_t* const p = qorAppend(MsgHeader::wireSize);
    qorStoreU32(p, h.entityIdLow);
    qorStoreU32(p + 4, h.entityIdHigh);
    qorStoreU32(p + 8, static_cast<std::uint32_t>(h.attributeId));
    p[12] = h.variableSize;
    qorStoreU32(p + 13, h.fixedSize);
    qorStoreU32(p + 17, h.furtherWord);
    p[21] = h.furtherByte;
}

void Out::currentPayloadSectionIs(unsigned int section) {
    if (section > 0xFF) throwInternalException("payload section out of range");
    qorPutU8(sectionByte);
    qorPutU8(static_cast<std::uint8_t>(section));
    section_ = section;
}

void Out::transactionMarkerIs(EntityId eid, AttributeId aid, std::uint8_t type, std::uint32_t n) {
    qorFrameBegin(static_cast<std::uint8_t>(FrameKind::marker));
    std::uint8_t* const p = qorAppend(17);
    qorStoreU32(p, eid.low);
    qorStoreU32(p + 4, eid.high);
    qorStoreU32(p + 8, static_cast<std::uint32_t>(aid));
    p[12] = type;
    qorStoreU32(p + 13, n);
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
    std::size_t const n = v.size();
    std::uint8_t* const p = out->qorAppend(4 + n);
    qorStoreU32(p, static_cast<std::uint32_t>(n));
    if (n) std::memcpy(p + 4, v.data(), n);
    return out;
}
Ptr<Out> const& operator<<(Ptr<Out> const& out, EntityId const& v) {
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
    std::uint8_t const* p = qorPeek(2, "short payload section");
    if (p[0] != Out::sectionByte) throwAttrLogRecordException("payload section expected");
    qorTake(2, "short payload section");
    return p[1];
}

bool In::typeIdNext() const { return bytesAvailable() > 0 && peekU8() == Out::typeIdByte; }

TypeId In::nextTypeId() {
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
    if (at > readPosition() || readPosition() - at < 8)
        throwAttrLogRecordException("overwrite of bytes not yet read");
    std::uint8_t* const p = qorBufferAt(at);
    qorStoreU32(p, eid.low);
    qorStoreU32(p + 4, eid.high);
}

}  // namespace NboAttrLog

Ptr<NboAttrLog::Demuxer> demuxFor(Ptr<NboAttrLog::In const> const& in) {
    return in ? in->demuxer() : nullptr;
}

}  // namespace Qor
