/*
 * Moves attribute-log bytes between two sides and turns them back into calls on adapters. A side
 * buffers incoming bytes, and its pump cuts them into length-prefixed frames and hands each to the
 * adapter its demuxer holds for the entity id, or creates an entity when the record is an
 * announcement. Links repeat one round (run flows, transfer, pump) until nothing moves, in memory
 * or over a socket pair; a socket loop does the same for one side on one descriptor. A bad frame
 * length ends a side's stream, while a failure inside a frame costs only that frame.
 */
#include "Qor/AttrLogDriver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "Qor/QorType.h"

namespace Qor::testing {

namespace {

// Only the pair of this entity id and attribute 136 marks an announcement. Attribute 136 under
// another entity id is dispatched like an ordinary record, and an announcement may not name this
// id as its own.
constexpr EntityId announcementEid(1, 0);
constexpr AttributeId announcementAid = 136;
constexpr AttributeId syncModeAid = 135;
// The frame length at the read position: false while its bytes have not all
// arrived.  Reads nothing; a length that is not a shortest-form 32-bit
// varint raises.
bool peekFrameLength(NboAttrLog::In const& in, std::uint32_t& len, std::size_t& n) {
    // A prefix cut off by the end of the buffer is a normal state, to be tried again when more
    // bytes arrive. A malformed one leaves the switch and raises.
    switch (in.peekFrameLength(len, n)) {
    case Connection::VarintRead::whole: return true;
    case Connection::VarintRead::cut: return false;
    case Connection::VarintRead::malformed: break;
    }
    throwAttrLogRecordException("malformed frame length");
}

// valueSize counts only the bytes between the two tokens, so neither the header nor the tokens are
// part of it.
struct RecordStart {
    NboAttrLog::MsgHeader header;
    std::size_t valueSize = 0;
};

// A record's opening token and its closing one at the frame's end, after its
// header; the reader stands at its value field, under a limit that ends at
// the frame's end.
RecordStart readRecordStart(NboAttrLog::MsgHeader const& h, NboAttrLog::In& in, std::size_t end) {
    RecordStart r;
    r.header = h;
    // Two one-byte tokens are the least that can follow the header. The check also keeps the size
    // computed below from wrapping under zero.
    if (end - in.readPosition() < 2) throwAttrLogRecordException("record shorter than its header");
    if (in.nextTransactToken() != Connection::Out::TransactToken::begin)
        throwAttrLogRecordException("record without its opening token");
    std::size_t const valueBegin = in.readPosition();
    // With the reader at 30 and end at 40, the opening token is byte 30, the value starts at 31,
    // the closing token is byte 39, and the size is 40 - 1 - 31 = 8.
    r.valueSize = end - 1 - valueBegin;
    // The closing token is checked before anyone uses the value, so a badly framed record has no
    // effect; the reader then goes back to the value.
    in.readPositionIs(end - 1);
    if (in.nextTransactToken() != Connection::Out::TransactToken::end)
        throwAttrLogRecordException("record without its closing token");
    in.readPositionIs(valueBegin);
    // The header's fixed size binds only records whose variable-size flag is 0; for the others it
    // is not compared.
    if (h.variableSize == 0 && h.fixedSize != r.valueSize)
        throwAttrLogRecordException("fixed size differs from the value field");
    return r;
}

}  // namespace

// Frames.

std::vector<Frame> decodeFrames(std::vector<std::uint8_t> const& bytes) {
    auto in = newCounted<NboAttrLog::In>();
    in->append(bytes);
    std::vector<Frame> frames;
    std::uint32_t len = 0;
    std::size_t prefix = 0;
    // The loop also ends when the remaining bytes hold only part of a length prefix; the check
    // after it turns that remainder into an exception.
    while (in->bufferedBytes() != 0 && peekFrameLength(*in, len, prefix)) {
        // A whole prefix is already buffered, so the subtraction cannot wrap, whereas adding
        // prefix to a huge len might where sizes are 32 bits.
        if (len > in->bufferedBytes() - prefix) throwAttrLogRecordException("frame cut short");
        in->skip(prefix);
        std::size_t const end = in->readPosition() + len;
        // The limit keeps a damaged frame from reading on into its neighbour.
        ConnectionInSizeAnchor const frame(in, len);
        Frame f;
        NboAttrLog::FrameStart const head = in->nextFrameHead();
        f.kind = head.kind;
        f.header = head.header;
        if (head.kind == NboAttrLog::FrameKind::marker) {
            if (in->readPosition() != end) throwAttrLogRecordException("marker of the wrong length");
            f.markerType = head.markerType;
            f.markerN = head.markerN;
        } else {
            RecordStart const r = readRecordStart(head.header, *in, end);
            auto const* p = in->qorTake(r.valueSize, "value past the record");
            f.value.assign(p, p + r.valueSize);
        }
        frames.push_back(std::move(f));
        // Taking the value stops just before the closing token, so this steps over that last byte.
        // After a marker the reader is already here.
        in->readPositionIs(end);
    }
    if (in->bufferedBytes() != 0) throwAttrLogRecordException("frame cut short");
    return frames;
}

// The header goes out as given. With a variable-size flag of 0, the caller must set fixedSize to
// the number of bytes the value function writes, or the readers here reject the frame. An empty
// function gives a record with an empty value.
std::vector<std::uint8_t> recordFrame(
    NboAttrLog::MsgHeader const& h, std::function<void(Ptr<NboAttrLog::Out> const&)> const& value) {
    auto out = newCounted<NboAttrLog::Out>();
    out->nextHeaderIs(h);
    out << Connection::Out::TransactToken::begin;
    if (value) value(out);
    out << Connection::Out::TransactToken::end;
    return out->take();
}

std::vector<std::uint8_t> markerFrame(EntityId eid, AttributeId aid, std::uint8_t type,
                                      std::uint32_t n) {
    auto out = newCounted<NboAttrLog::Out>();
    out->transactionMarkerIs(eid, aid, type, n);
    return out->take();
}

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

Ptr<Entity::QorNboAttrLogSa> AttrLogSide::mount(Ptr<Entity> const& e, bool announce,
                                                PtrInterface::NotifieeConst::Qor_BitSet bits) {
    // The adapter held before the call is looked up first, because afterwards a new one and an old
    // one look alike. Mounting the same entity again therefore does not announce it a second time.
    Ptr<Entity::QorNboAttrLogSa> const before =
        e->qorNboAttrLogSa(Ptr<NboAttrLog::Out const>(out_));
    Ptr<Entity::QorNboAttrLogSa> sa = e->qorNboAttrLogSaIs(bits, 1, out_, channelEntry_);
    sa->qorOnInit();
    if (announce && sa != before) sa->doSerializeOrphan();
    return sa;
}

void AttrLogSide::receive(std::vector<std::uint8_t> const& bytes) { in_->append(bytes); }

unsigned int AttrLogSide::runFlows() { return in_->demuxer()->runFlows(); }

// Dispatches each whole frame in the buffer and returns how many it took, failed ones included. A
// frame that has only partly arrived stays for a later call.
unsigned int AttrLogSide::pump() {
    // A counted reference of its own keeps the input alive while handlers run.
    Ptr<NboAttrLog::In> const in = in_;
    unsigned int n = 0;
    std::uint32_t len = 0;
    std::size_t prefix = 0;
    while (true) {
        if (broken_) throwAttrLogRecordException("stream broken by a bad frame length");
        try {
            if (!peekFrameLength(*in, len, prefix)) break;
        } catch (AttrLogRecordException const&) {
            // Without a usable length the start of the next frame is unknown, so reading cannot
            // resume; later calls raise at once.
            broken_ = true;
            throw;
        }
        // A length above the limit is refused here, before the loop would wait for, and buffer,
        // that many bytes.
        if (len == 0 || len > maxFrameLength) {
            broken_ = true;
            throwAttrLogRecordException("frame length out of range");
        }
        if (in->bufferedBytes() < prefix + std::size_t(len)) break;
        in->skip(prefix);
        // Taken after the prefix is skipped, since len counts from the kind byte. The position
        // holds only until the next compact.
        std::size_t const end = in->readPosition() + len;
        ++n;
        try {
            {
                // The inner block closes this limit before the reader moves on, and unwinding does
                // the same before the handler below runs.
                ConnectionInSizeAnchor const frame(in, len);
                dispatch(end);
            }
            // Wherever the handler stopped reading, the next frame starts here; a handler that
            // leaves bytes unread does not shift the stream.
            in->readPositionIs(end);
        } catch (std::exception const& e) {
            in->readPositionIs(end);
            // Compacted here as well, because a rethrow skips the compact after the loop. The
            // failed frame is already passed, so a later call goes on with the next one.
            in->compact();
            ++stats_.errors;
            errors_.emplace_back(e.what());
            if (onError_ == OnError::rethrow) throw;
        }
    }
    in->compact();
    return n;
}

void AttrLogSide::dispatch(std::size_t end) {
    Ptr<NboAttrLog::Demuxer> const d = in_->demuxer();
    NboAttrLog::In& in = *in_;
    NboAttrLog::FrameStart const head = in.nextFrameHead();
    if (head.kind == NboAttrLog::FrameKind::marker) {
        if (in.readPosition() != end) throwAttrLogRecordException("marker of the wrong length");
        EntityId const eid = head.header.entityId();
        AttributeId const aid = head.header.attributeId;
        std::uint8_t const type = head.markerType;
        // Checked before the cast, so that the adapter never gets an enumerator outside the known
        // range.
        if (type > StreamAdapter::attrTransactionEnd)
            throwAttrLogRecordException("unknown transaction type");
        std::uint32_t const count = head.markerN;
        ++stats_.markers;
        Ptr<Entity::QorNboAttrLogSa> const sa = d->reactor(eid);
        // An entity id without an adapter is counted and its frame dropped, not treated as an
        // error.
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
    // A second limit inside the frame's, so that the handler cannot read the closing token as part
    // of its value.
    ConnectionInSizeAnchor const value(in_, r.valueSize);
    sa->handleAttrDeserialization(r.header.attributeId, StreamAdapter::deserializationDefault,
                                  static_cast<unsigned int>(r.valueSize), nullptr);
}

// The value is section 1, type names, section 3, constructor values, section 4, entity id. With 50
// bytes from position 100, the ten-byte tail is read at 140, then the reader returns to 100 under
// a limit of 40 bytes.
void AttrLogSide::announce(std::size_t valueSize) {
    NboAttrLog::In& in = *in_;
    // Section 4 closes the value: its eid is read first, so that a bad tail
    // creates nothing, and the constructor values are bounded before it.
    constexpr std::size_t tail = 2 + 8;
    // The least length is one section switch plus the tail, 12 bytes, which keeps the position
    // computed below inside the value.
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
            // The first name that resolves to a known type wins, so a later name serves when the
            // ones before it are unknown here. The rest are still read, to reach section 3.
            if (!type) type = QorType::typeNode(t.qualifiedName());
        }
        if (names == 0) throwAttrLogRecordException("announcement without a type");
        if (!type) throwAttrLogRecordException("announced type unknown");
        if (in.nextPayloadSection() != 3)
            throwAttrLogRecordException("announcement without its constructor values");
        // An entity id that already has an adapter never creates a second entity; it must be a
        // repeat of the earlier announcement.
        if (Ptr<Entity::QorNboAttrLogSa> const held = in_->demuxer()->reactor(eid)) {
            reannounce(*held, type, eid);
            return;
        }
        // Admission comes before the entity exists, and the matching count goes up at the very
        // end, so an announcement that fails in between is not counted.
        in_->demuxer()->entityFromLogAdmit();
        entity = type->newEntity(in_, mountBits_, 1, channelEntry_);
    }
    if (!entity) throwAttrLogRecordException("announced type creates no entity");
    ++stats_.announcements;
    if (dir_) dir_->entryIs(entity->name(), entity);
    Ptr<Entity::QorNboAttrLogSa> const sa =
        entity->qorNboAttrLogSaIs(mountBits_, 1, out_, channelEntry_);
    // The id can be set only once the adapter exists, and from then on records for it have to find
    // this adapter.
    sa->doEntityIdIs(eid, in_->demuxer(), true);
    created_.push_back(entity);
    announcedIs(eid, entity);
    in_->demuxer()->entityFromLogInc();
}

// The reader stands at the announcement's constructor values, under a limit.
void AttrLogSide::reannounce(Entity::QorNboAttrLogSa& held, QorType const* type, EntityId eid) {
    // Accepts a repeated announcement only when the entity came from the log under this same id
    // and its type and name agree. Ids this side gave out itself fail the first test.
    Entity const* const entity = held.qorNotifierEntity();
    auto const came = fromLog_.find(eid.value());
    if (!entity || came == fromLog_.end() || came->second.ptr() != entity)
        throwAttrLogRecordException("announcement under an entity id this side handed out");
    // The name is the first constructor value; the ones after it are left unread, and pump skips
    // them with the rest of the frame.
    String8 const name = in_->nextString();
    if (entity->fwkType() != type || String8(entity->name()) != name)
        throwAttrLogRecordException("announcement under an entity id in use by another entity");
    // Reached only after each check has passed, so a refused announcement leaves the incoming flow
    // as it was.
    in_->demuxer()->flowInDel(eid);
    ++stats_.reannouncements;
}

// Delivers one record straight to an adapter through an input of its own, leaving the side's
// buffered stream and limits untouched. Errors go to the caller and are not counted in any side's
// statistics.
void handIn(Ptr<Entity::QorNboAttrLogSa> const& sa, std::vector<std::uint8_t> const& frame) {
    auto in = newCounted<NboAttrLog::In>();
    in->append(frame);
    std::uint32_t len = 0;
    std::size_t prefix = 0;
    if (!peekFrameLength(*in, len, prefix) || len != in->bufferedBytes() - prefix)
        throwAttrLogRecordException("hand-in is not one whole frame");
    in->skip(prefix);
    std::size_t const end = in->readPosition() + len;
    ConnectionInSizeAnchor const whole(in, len);
    NboAttrLog::FrameStart const head = in->nextFrameHead();
    if (head.kind != NboAttrLog::FrameKind::record)
        throwAttrLogRecordException("hand-in is not a record");
    RecordStart const r = readRecordStart(head.header, *in, end);
    ConnectionInSizeAnchor const value(in, r.valueSize);
    sa->handleAttrDeserialization(r.header.attributeId, StreamAdapter::deserializationDefault,
                                  static_cast<unsigned int>(r.valueSize), in);
}

// Puts the record into the adapter's own input, as if the peer had sent it, so it acts when that
// side is next pumped. It lands behind the bytes already buffered, which must therefore end on a
// frame boundary.
void sendSyncMode(Entity::QorNboAttrLogSa const& sa, unsigned int mode) {
    Ptr<NboAttrLog::In> const reverse =
        sa.nboAttrLogOut() ? sa.nboAttrLogOut()->reverseLog() : nullptr;
    if (!reverse) throwInternalException("sync mode for an adapter without a reverse log");
    // The fixed size of 4 matches the four bytes an unsigned int takes on the log.
    reverse->append(recordFrame(NboAttrLog::MsgHeader(sa.entityId(), syncModeAid, 0, 4),
                                [mode](Ptr<NboAttrLog::Out> const& out) { out << mode; }));
}

// Links.

AttrLogLink::AttrLogLink(AttrLogSide& a, AttrLogSide& b) : a_(a), b_(b) {
    a_.roleIs(NboAttrLog::PeerRole::first);
    b_.roleIs(NboAttrLog::PeerRole::second);
}

AttrLogLink::~AttrLogLink() = default;

unsigned int AttrLogLink::settle(unsigned int maxRounds) { return settleAll(maxRounds).rounds; }

// The quiet round that proves the link settled is counted too: work that takes two rounds returns
// 3 with moving false. When maxRounds runs out first, moving stays true; with maxRounds 0 nothing
// runs and it is false.
SettleResult AttrLogLink::settleAll(unsigned int maxRounds) {
    unsigned int rounds = 0;
    bool moving = false;
    while (rounds < maxRounds) {
        ++rounds;
        a_.runFlows();
        b_.runFlows();
        std::size_t const moved = transfer();
        // Both sides are pumped even when no bytes moved, since either input may hold frames
        // appended directly.
        unsigned int const dispatched = a_.pump() + b_.pump();
        moving = moved != 0 || dispatched != 0;
        if (!moving) break;
    }
    SettleResult r = owed();
    r.rounds = rounds;
    r.moving = moving;
    return r;
}

// Changes nothing. It counts adapters that still have an outgoing flow, those among them with
// dirty attributes, and the bytes waiting in outputs, in inputs and on the way.
SettleResult AttrLogLink::owed() const {
    SettleResult r;
    for (AttrLogSide const* side : {&a_, &b_}) {
        for (Ptr<Entity::QorNboAttrLogSa> const& sa : side->demuxer()->reactors()) {
            Ptr<NboAttrLog::FlowOut> const fo = sa->flowOut();
            if (!fo) continue;
            ++r.flowsOwed;
            if (fo->hasDirtyAttributes()) ++r.dirtyFlows;
        }
        r.bytesOwed += side->out()->unsentBytes() + side->in()->bufferedBytes();
    }
    r.bytesOwed += bytesInTransit();
    return r;
}

// Both outputs are emptied before either side receives, so a round carries just what was written
// before it. A record still open stays in its output.
std::size_t MemoryLink::transfer() {
    std::vector<std::uint8_t> const ab = a().out()->take();
    std::vector<std::uint8_t> const ba = b().out()->take();
    b().receive(ab);
    a().receive(ba);
    return ab.size() + ba.size();
}

SocketLink::SocketLink(AttrLogSide& a, AttrLogSide& b) : AttrLogLink(a, b) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_) != 0)
        throw ErrnoException(errno, String8("socketpair failed"));
    // One thread both writes and reads the pair, so a blocking read on an empty socket would never
    // return.
    for (int fd : fds_) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

SocketLink::~SocketLink() {
    for (int fd : fds_)
        if (fd >= 0) ::close(fd);
}

void SocketLink::writeSizesIs(std::vector<std::size_t> sizes) {
    // An empty list becomes single-byte writes, which also keeps the modulus in carry from
    // dividing by zero.
    writeSizes_ = sizes.empty() ? std::vector<std::size_t>{1} : std::move(sizes);
    nextWrite_ = 0;
}

// Alternates one write and one read until neither gets anywhere, so a long output drains through a
// small socket buffer. Bytes the socket does not take stay in pending for the next call.
std::size_t SocketLink::carry(AttrLogSide& from, int wfd, int rfd, AttrLogSide& to,
                              std::vector<std::uint8_t>& pending) {
    std::vector<std::uint8_t> const fresh = from.out()->take();
    pending.insert(pending.end(), fresh.begin(), fresh.end());
    std::size_t moved = 0;
    std::vector<std::uint8_t> buf(readSize_);
    while (true) {
        bool progress = false;
        if (!pending.empty()) {
            // The sizes are used in turn: with {1, 3} and six bytes pending, the writes are 1, 3,
            // 1 and 1, the last cut to what is left, if the socket takes each in full.
            std::size_t want = writeSizes_[nextWrite_ % writeSizes_.size()];
            if (want == 0) want = 1;
            if (want > pending.size()) want = pending.size();
            ssize_t const w = ::send(wfd, pending.data(), want, MSG_NOSIGNAL);
            if (w > 0) {
                pending.erase(pending.begin(), pending.begin() + w);
                // Moves on only after a write succeeded, so a full socket gets the same size
                // again.
                ++nextWrite_;
                progress = true;
            } else if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                throw ErrnoException(errno, String8("socket write failed"));
            }
        }
        ssize_t const r = ::recv(rfd, buf.data(), buf.size(), 0);
        if (r > 0) {
            to.in()->append(buf.data(), static_cast<std::size_t>(r));
            // Counts bytes that arrived, not bytes written, since only these give the receiver
            // something to do.
            moved += static_cast<std::size_t>(r);
            ++reads_;
            progress = true;
            // Pumping after each read makes the receiver meet frames cut at whatever byte the read
            // ended on.
            if (pumpEveryRead_) to.pump();
        } else if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            throw ErrnoException(errno, String8("socket read failed"));
        }
        if (!progress) break;
    }
    return moved;
}

// Bytes on the way are those not yet written plus those the kernel holds unread at either end.
std::size_t SocketLink::bytesInTransit() const {
    std::size_t n = pendingAB_.size() + pendingBA_.size();
    for (int fd : fds_) {
        int queued = 0;
        if (fd >= 0 && ::ioctl(fd, FIONREAD, &queued) == 0 && queued > 0)
            n += static_cast<std::size_t>(queued);
    }
    return n;
}

std::size_t SocketLink::transfer() {
    std::size_t const ab = carry(a(), fds_[0], fds_[1], b(), pendingAB_);
    std::size_t const ba = carry(b(), fds_[1], fds_[0], a(), pendingBA_);
    return ab + ba;
}

// Socket loop.

SocketLoop::SocketLoop(AttrLogSide& side, int fd) : side_(side), fd_(fd) {
    // The loop owns the descriptor from here on and closes it when destroyed.
    if (fd_ < 0) throwInternalException("socket loop without a socket");
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

SocketLoop::~SocketLoop() { ::close(fd_); }

// Reads until the socket has no more for now or the input ends. A reset connection counts as ended
// input and also stops further writes, without raising.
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

std::size_t SocketLoop::writeSome() {
    if (writeShut_ || broken_) return 0;
    // The output is taken again only when the previous batch is fully sent. Until then new frames
    // stay in the stream, where they use up its room and so hold the flows back.
    if (sent_ == pending_.size()) {
        pending_ = side_.out()->take();
        sent_ = 0;
    }
    std::size_t put = 0;
    while (sent_ < pending_.size()) {
        ssize_t const w =
            ::send(fd_, pending_.data() + sent_, pending_.size() - sent_, MSG_NOSIGNAL);
        if (w > 0) {
            // An offset advances instead of erasing the front, so a partial write does not move
            // the remaining bytes.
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
    // POLLOUT is asked for only when bytes are owed; an idle socket is nearly always writable, and
    // the poll would return at once each time.
    short const events = static_cast<short>((inputEnded_ ? 0 : POLLIN) | (owed ? POLLOUT : 0));
    // Work already in hand skips the wait. With the input ended and nothing owed there is no event
    // to wait for, so the step does not sleep either.
    if (!inHand && events != 0) {
        pollfd p{fd_, events, 0};
        int const ms = static_cast<int>(wait.count() < 0 ? 0 : wait.count());
        if (::poll(&p, 1, ms) < 0 && errno != EINTR)
            throw ErrnoException(errno, String8("socket poll failed"));
    }
    // Reading, dispatching, running flows and writing in this order lets an answer to incoming
    // records leave in the same step.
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
        // Tested before the deadline, so a condition already met counts even when time has run
        // out.
        if (done()) return true;
        auto const now = Clock::now();
        if (now >= deadline) return false;
        auto const left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // Waits are capped at 50 ms so that a condition which changes without socket traffic is
        // noticed. With 120 ms left and nothing arriving, the waits are about 50, 50 and 20.
        bool const moved = step(std::min(left, std::chrono::milliseconds(50)));
        // After the input has ended, a step that moves nothing means nothing more will come, so
        // the condition is asked once more instead of waiting for the deadline.
        if (inputEnded_ && !moved) return done();
    }
}

// The flow count is the one from the latest step, so the answer describes the state that step
// left, together with what is owed now.
bool SocketLoop::idle() const {
    // A change marked for a flow that has not run yet is owed too.
    return lastFlows_ == 0 && sent_ == pending_.size() && side_.out()->unsentBytes() == 0 &&
           side_.demuxer()->flowsOwed() == 0;
}

// Queues bytes without framing or checking them. They follow what was already taken from the
// output and go ahead of frames still in it.
void SocketLoop::rawIs(std::vector<std::uint8_t> const& bytes) {
    // The sent part is dropped and the offset reset together; doing one without the other would
    // repeat or lose bytes.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sent_));
    sent_ = 0;
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

// Closes only the sending direction: the peer sees the end of input while reading here goes on.
// Bytes still pending are no longer sent. A second call does nothing, and a socket that is no
// longer connected is accepted.
void SocketLoop::writeShutIs() {
    if (writeShut_) return;
    writeShut_ = true;
    if (::shutdown(fd_, SHUT_WR) != 0 && errno != ENOTCONN)
        throw ErrnoException(errno, String8("socket shutdown failed"));
}

}  // namespace Qor::testing
