/*
 * Runs one end of an attribute-log stream. A side holds an input and an output log, splits the
 * buffered input into length-prefixed frames and routes each to the adapter registered for its
 * entity id, or creates an entity when the frame is an announcement. A socket loop appends
 * received bytes to that input, pumps it, runs the flows that write output and then sends, in that
 * order, so an answer can leave in the round that caused it. A bad frame length ends the stream
 * for good, while a failure inside a frame costs that frame alone.
 */
#include "Qor/AttrLogPeer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "FrameReading.h"
#include "Qor/QorType.h"

namespace Qor {

namespace detail {

// A cut length gives false because later bytes may complete it. A malformed one cannot be cured by
// more input, so it raises.
bool peekFrameLength(NboAttrLog::In const& in, std::uint32_t& len, std::size_t& n) {
    switch (in.peekFrameLength(len, n)) {
    case Connection::VarintRead::whole: return true;
    case Connection::VarintRead::cut: return false;
    case Connection::VarintRead::malformed: break;
    }
    throwAttrLogRecordException("malformed frame length");
}

// Checks both tokens before any value byte is used, then moves back to the value. With the reader
// at 8 and end at 20, the opening token is byte 8, the value starts at 9 and holds 20 - 1 - 9 = 10
// bytes, and the closing token is byte 19.
RecordStart readRecordStart(NboAttrLog::MsgHeader const& h, NboAttrLog::In& in, std::size_t end) {
    RecordStart r;
    r.header = h;
    // The two tokens need two bytes; without this test the size computed below could wrap.
    if (end - in.readPosition() < 2) throwAttrLogRecordException("record shorter than its header");
    if (in.nextTransactToken() != Connection::Out::TransactToken::begin)
        throwAttrLogRecordException("record without its opening token");
    std::size_t const valueBegin = in.readPosition();
    r.valueSize = end - 1 - valueBegin;
    in.readPositionIs(end - 1);
    if (in.nextTransactToken() != Connection::Out::TransactToken::end)
        throwAttrLogRecordException("record without its closing token");
    in.readPositionIs(valueBegin);
    // A variableSize of 0 binds the value to the header's fixedSize. Other records take their
    // length from the frame alone.
    if (h.variableSize == 0 && h.fixedSize != r.valueSize)
        throwAttrLogRecordException("fixed size differs from the value field");
    return r;
}

}  // namespace detail

using detail::announcementAid;
using detail::announcementEid;
using detail::peekFrameLength;
using detail::readRecordStart;
using detail::RecordStart;

// Sides.

AttrLogSide::AttrLogSide(String8 name, NboAttrLog::PeerRole role)
    : in_(newCounted<NboAttrLog::In>()), out_(newCounted<NboAttrLog::Out>(in_)) {
    out_->peerNameIs(name);
    roleIs(role);
}

AttrLogSide::~AttrLogSide() {
    // Adapters first: their destructors still find their entities and stream.
    in_->demuxer()->reactorDelAll();
}

// The adapter found beforehand is compared with the mounted one, so that repeating a mount does
// not serialize the orphan a second time.
Ptr<Entity::QorNboAttrLogSa> AttrLogSide::mount(Ptr<Entity> const& e, bool announce,
                                                PtrInterface::NotifieeConst::Qor_BitSet bits) {
    Ptr<Entity::QorNboAttrLogSa> const before =
        e->qorNboAttrLogSa(Ptr<NboAttrLog::Out const>(out_));
    Ptr<Entity::QorNboAttrLogSa> sa = e->qorNboAttrLogSaIs(bits, 1, out_, channelEntry_);
    sa->qorOnInit();
    if (announce && sa != before) sa->doSerializeOrphan();
    return sa;
}

void AttrLogSide::receive(std::vector<std::uint8_t> const& bytes) { in_->append(bytes); }

unsigned int AttrLogSide::runFlows() { return in_->demuxer()->runFlows(); }

// Takes each frame that has arrived whole and returns their number, failed ones included. A
// partial frame keeps even its length unread, so the next call starts again at the same byte.
unsigned int AttrLogSide::pump() {
    Ptr<NboAttrLog::In> const in = in_;
    unsigned int n = 0;
    std::uint32_t len = 0;
    std::size_t prefix = 0;
    while (true) {
        // Without a valid length the start of the next frame is unknown, so this state is never
        // left and later calls raise as well.
        if (broken_) throwAttrLogRecordException("stream broken by a bad frame length");
        try {
            if (!peekFrameLength(*in, len, prefix)) break;
        } catch (AttrLogRecordException const&) {
            broken_ = true;
            throw;
        }
        // Tested before waiting for the body, so that an oversized length does not make the buffer
        // fill towards it.
        if (len == 0 || len > maxFrameLength) {
            broken_ = true;
            throwAttrLogRecordException("frame length out of range");
        }
        // With a one-byte prefix and a length of 10, nothing is consumed until 11 bytes are
        // buffered.
        if (in->bufferedBytes() < prefix + std::size_t(len)) break;
        in->skip(prefix);
        std::size_t const end = in->readPosition() + len;
        ++n;
        try {
            {
                ConnectionInSizeAnchor const frame(in, len);
                dispatch(end);
            }
            in->readPositionIs(end);
        } catch (std::exception const& e) {
            // Unwinding has ended the frame's limit by now, which compact requires. Moving to the
            // end makes the next frame readable however far the handler got, also for a caller
            // that pumps again after a rethrow.
            in->readPositionIs(end);
            in->compact();
            ++stats_.errors;
            errors_.emplace_back(e.what());
            if (onError_ == OnError::rethrow) throw;
        }
    }
    in->compact();
    return n;
}

// A frame for an entity id without an adapter is counted and dropped, not raised; pump steps over
// what is left unread.
void AttrLogSide::dispatch(std::size_t end) {
    Ptr<NboAttrLog::Demuxer> const d = in_->demuxer();
    NboAttrLog::In& in = *in_;
    NboAttrLog::FrameStart const head = in.nextFrameHead();
    if (head.kind == NboAttrLog::FrameKind::marker) {
        // The head of a marker includes its type and count, so the reader must already stand at
        // the frame's end.
        if (in.readPosition() != end) throwAttrLogRecordException("marker of the wrong length");
        EntityId const eid = head.header.entityId();
        AttributeId const aid = head.header.attributeId;
        std::uint8_t const type = head.markerType;
        if (type > StreamAdapter::attrTransactionEnd)
            throwAttrLogRecordException("unknown transaction type");
        std::uint32_t const count = head.markerN;
        ++stats_.markers;
        Ptr<Entity::QorNboAttrLogSa> const sa = d->reactor(eid);
        if (!sa) {
            ++stats_.unknownEids;
            return;
        }
        sa->handleAttrTransaction(aid, static_cast<StreamAdapter::AttrTransactionType>(type),
                                  count);
        return;
    }
    RecordStart const r = readRecordStart(head.header, in, end);
    ++stats_.records;
    if (r.header.entityId() == announcementEid && r.header.attributeId == announcementAid) {
        announce(r.valueSize);
        return;
    }
    Ptr<Entity::QorNboAttrLogSa> const sa = d->reactor(r.header.entityId());
    if (!sa) {
        ++stats_.unknownEids;
        return;
    }
    // Keeps the adapter inside the value field, short of the closing token.
    ConnectionInSizeAnchor const value(in_, r.valueSize);
    sa->handleAttrDeserialization(r.header.attributeId, StreamAdapter::deserializationDefault,
                                  static_cast<unsigned int>(r.valueSize), nullptr);
}

// The value holds section 1 with type names, section 3 with constructor values and section 4 with
// the eid. For a valueSize of 40 the last 10 bytes are section 4, and the first 30 become the
// limit for the rest.
void AttrLogSide::announce(std::size_t valueSize) {
    NboAttrLog::In& in = *in_;
    // Section 4 closes the value: its eid is read first, so that a bad tail
    // creates nothing, and the constructor values are bounded before it.
    constexpr std::size_t tail = 2 + 8;
    if (valueSize < 2 + tail) throwAttrLogRecordException("announcement too short");
    std::size_t const begin = in.readPosition();
    in.readPositionIs(begin + valueSize - tail);
    if (in.nextPayloadSection() != 4) throwAttrLogRecordException("announcement without its eid");
    EntityId const eid = in.nextEntityId();
    in.readPositionIs(begin);
    if (eid == announcementEid || eid.isNull())
        throwAttrLogRecordException("announcement with a reserved eid");

    Ptr<Entity> entity;
    {
        ConnectionInSizeAnchor const head(in_, valueSize - tail);
        if (in.nextPayloadSection() != 1)
            throwAttrLogRecordException("announcement without its type chain");
        QorType* type = nullptr;
        unsigned int names = 0;
        while (in.typeIdNext()) {
            TypeId const t = in.nextTypeId();
            ++names;
            // The first name known here picks the type. Later names are still read, so that the
            // reader arrives at section 3.
            if (!type) type = QorType::typeNode(t.qualifiedName());
        }
        if (names == 0) throwAttrLogRecordException("announcement without a type");
        if (!type) throwAttrLogRecordException("announced type unknown");
        if (in.nextPayloadSection() != 3)
            throwAttrLogRecordException("announcement without its constructor values");
        // An entity id that already has an adapter makes this a repeat: it is checked against the
        // held entity and creates nothing.
        if (Ptr<Entity::QorNboAttrLogSa> const held = in_->demuxer()->reactor(eid)) {
            reannounce(*held, type, eid);
            return;
        }
        // Admission comes before construction and the matching count last, so a creation that
        // fails is not counted.
        in_->demuxer()->entityFromLogAdmit();
        entity = type->newEntity(in_, mountBits_, 1, channelEntry_);
    }
    if (!entity) throwAttrLogRecordException("announced type creates no entity");
    ++stats_.announcements;
    if (dir_) dir_->entryIs(entity->name(), entity);
    Ptr<Entity::QorNboAttrLogSa> const sa =
        entity->qorNboAttrLogSaIs(mountBits_, 1, out_, channelEntry_);
    sa->doEntityIdIs(eid, in_->demuxer(), true);
    created_.push_back(entity);
    // reannounce uses this map to tell entities that came from the log from those whose id was
    // handed out here.
    fromLog_[eid.value()] = entity;
    in_->demuxer()->entityFromLogInc();
}

// The reader stands at the announcement's constructor values, under a limit.
void AttrLogSide::reannounce(Entity::QorNboAttrLogSa& held, QorType const* type, EntityId eid) {
    Entity const* const entity = held.qorNotifierEntity();
    auto const came = fromLog_.find(eid.value());
    if (!entity || came == fromLog_.end() || came->second.ptr() != entity)
        throwAttrLogRecordException("announcement under an entity id this side handed out");
    String8 const name = in_->nextString();
    if (entity->fwkType() != type || String8(entity->name()) != name)
        throwAttrLogRecordException("announcement under an entity id in use by another entity");
    in_->demuxer()->flowInDel(eid);
    ++stats_.reannouncements;
}

// Socket loop.

SocketLoop::SocketLoop(AttrLogSide& side, int fd) : side_(side), fd_(fd) {
    // Raising in the constructor means the destructor does not run, so close never sees a negative
    // descriptor. From here on the loop owns the descriptor.
    if (fd_ < 0) throwInternalException("socket loop without a socket");
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

SocketLoop::~SocketLoop() { ::close(fd_); }

// Reads until the socket would block or the input ends. A reset also stops writing, yet bytes
// received before it stay in the log and are still pumped.
std::size_t SocketLoop::readAll() {
    std::size_t got = 0;
    std::uint8_t buf[16384];
    while (!inputEnded_) {
        ssize_t const r = ::recv(fd_, buf, sizeof buf, 0);
        if (r > 0) {
            side_.in()->append(buf, static_cast<std::size_t>(r));
            got += static_cast<std::size_t>(r);
        } else if (r == 0) {
            inputEnded_ = true;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno == ECONNRESET || errno == EPIPE) {
            broken_ = inputEnded_ = true;
        } else {
            throw ErrnoException(errno, String8("socket read failed"));
        }
    }
    read_ += got;
    return got;
}

// A new batch is taken only when the last has gone completely, because sent_ is an offset into
// that batch. If 60 of 100 bytes are accepted, a later call goes on at byte 60.
std::size_t SocketLoop::writeSome() {
    if (writeShut_ || broken_) return 0;
    if (sent_ == pending_.size()) {
        pending_ = side_.out()->take();
        sent_ = 0;
    }
    std::size_t put = 0;
    while (sent_ < pending_.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into EPIPE instead of a signal that
        // would end the process.
        ssize_t const w =
            ::send(fd_, pending_.data() + sent_, pending_.size() - sent_, MSG_NOSIGNAL);
        if (w > 0) {
            sent_ += static_cast<std::size_t>(w);
            put += static_cast<std::size_t>(w);
        } else if (w == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EPIPE || errno == ECONNRESET) {
            broken_ = true;
            break;
        } else {
            throw ErrnoException(errno, String8("socket write failed"));
        }
    }
    written_ += put;
    return put;
}

bool SocketLoop::step(std::chrono::milliseconds wait) {
    bool const canWrite = !writeShut_ && !broken_;
    bool const owed = canWrite && sent_ < pending_.size();
    // While bytes are owed the socket is waited for: flows wait for room.
    bool const inHand = !owed && (lastFlows_ != 0 || (canWrite && side_.out()->unsentBytes() != 0));
    short const events = static_cast<short>((inputEnded_ ? 0 : POLLIN) | (owed ? POLLOUT : 0));
    // Work in hand must not wait for the peer. With no events to ask for, poll could do no more
    // than sleep.
    if (!inHand && events != 0) {
        pollfd p{fd_, events, 0};
        int const ms = static_cast<int>(wait.count() < 0 ? 0 : wait.count());
        if (::poll(&p, 1, ms) < 0 && errno != EINTR)
            throw ErrnoException(errno, String8("socket poll failed"));
    }
    std::size_t const got = readAll();
    unsigned int const dispatched = side_.pump();
    // A failing flow leaves the round counted as busy: its adapter still owes.
    lastFlows_ = 1;
    lastFlows_ = side_.runFlows();
    std::size_t const put = writeSome();
    return got != 0 || put != 0 || dispatched != 0 || lastFlows_ != 0;
}

bool SocketLoop::runUntil(std::function<bool()> const& done, Clock::time_point deadline) {
    while (true) {
        if (done()) return true;
        auto const now = Clock::now();
        if (now >= deadline) return false;
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // The cap of 50 ms lets done be asked again on a silent socket: with 120 ms left, the
        // waits are at most 50, 50 and 20.
        bool const moved = step(std::min(left, std::chrono::milliseconds(50)));
        if (inputEnded_ && !moved) return done();
    }
}

bool SocketLoop::idle() const {
    // A change marked for a flow that has not run yet is owed too.
    return lastFlows_ == 0 && sent_ == pending_.size() && side_.out()->unsentBytes() == 0 &&
           side_.demuxer()->flowsOwed() == 0;
}

// Closes the sending direction only; reading goes on. writeSome sends nothing afterwards, so a
// caller that needs its output delivered must reach idle first.
void SocketLoop::writeShutIs() {
    if (writeShut_) return;
    writeShut_ = true;
    if (::shutdown(fd_, SHUT_WR) != 0 && errno != ENOTCONN)
        throw ErrnoException(errno, String8("socket shutdown failed"));
}

}  // namespace Qor
