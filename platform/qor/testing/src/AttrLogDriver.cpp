/*
 * Drives two attribute-log sides in one thread and converts between raw bytes and frames. Both
 * frame readers follow one path: peek the length, skip its prefix, anchor the input to the frame,
 * read the head, then find the value's size. The links share one settling loop that runs flows,
 * calls the virtual transfer and pumps both sides, so a link differs only in how it moves bytes.
 * The socket link keeps unsent bytes per direction between transfers, and those count towards what
 * is still owed.
 */
#include "Qor/AttrLogDriver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "FrameReading.h"
#include "Qor/QorType.h"

namespace Qor::testing {

using detail::peekFrameLength;
using detail::readRecordStart;
using detail::RecordStart;
using detail::syncModeAid;

// Frames.

std::vector<Frame> decodeFrames(std::vector<std::uint8_t> const& bytes) {
    auto in = newCounted<NboAttrLog::In>();
    in->append(bytes);
    std::vector<Frame> frames;
    std::uint32_t len = 0;
    std::size_t prefix = 0;
    // A length that cannot be peeked ends the loop without an error; the check after the loop then
    // raises for whatever bytes are left.
    while (in->bufferedBytes() != 0 && peekFrameLength(*in, len, prefix)) {
        if (len > in->bufferedBytes() - prefix) throwAttrLogRecordException("frame cut short");
        in->skip(prefix);
        std::size_t const end = in->readPosition() + len;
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
        // The value was taken without the token that closes the record, so the position is moved
        // to the frame's end before the next length is peeked.
        in->readPositionIs(end);
    }
    if (in->bufferedBytes() != 0) throwAttrLogRecordException("frame cut short");
    return frames;
}

std::vector<std::uint8_t> recordFrame(
    NboAttrLog::MsgHeader const& h, std::function<void(Ptr<NboAttrLog::Out> const&)> const& value) {
    auto out = newCounted<NboAttrLog::Out>();
    out->nextHeaderIs(h);
    out << Connection::Out::TransactToken::begin;
    // An empty function is allowed and gives a record with nothing between its two tokens.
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

void handIn(Ptr<Entity::QorNboAttrLogSa> const& sa, std::vector<std::uint8_t> const& frame) {
    auto in = newCounted<NboAttrLog::In>();
    in->append(frame);
    std::uint32_t len = 0;
    std::size_t prefix = 0;
    // Both a short frame and extra bytes behind a whole one are refused, since only one record is
    // handed over.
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

void sendSyncMode(Entity::QorNboAttrLogSa const& sa, unsigned int mode) {
    Ptr<NboAttrLog::In> const reverse =
        sa.nboAttrLogOut() ? sa.nboAttrLogOut()->reverseLog() : nullptr;
    // The reverse log is null when the adapter has no out log or that log has no reverse; both end
    // here.
    if (!reverse) throwInternalException("sync mode for an adapter without a reverse log");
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

// Flows run before the transfer so that what they write travels in the same round; what a pump
// causes to be written goes in the next. The final quiet round is counted: if only the first round
// moves anything, rounds is 2 and moving is false. With maxRounds 0 nothing runs and only the
// debts are counted.
SettleResult AttrLogLink::settleAll(unsigned int maxRounds) {
    unsigned int rounds = 0;
    bool moving = false;
    while (rounds < maxRounds) {
        ++rounds;
        a_.runFlows();
        b_.runFlows();
        std::size_t const moved = transfer();
        unsigned int const dispatched = a_.pump() + b_.pump();
        moving = moved != 0 || dispatched != 0;
        if (!moving) break;
    }
    SettleResult r = owed();
    r.rounds = rounds;
    r.moving = moving;
    return r;
}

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

std::size_t MemoryLink::transfer() {
    // Both outputs are taken before either side receives, so a reply written during receive would
    // wait for the next transfer.
    std::vector<std::uint8_t> const ab = a().out()->take();
    std::vector<std::uint8_t> const ba = b().out()->take();
    b().receive(ab);
    a().receive(ba);
    return ab.size() + ba.size();
}

SocketLink::SocketLink(AttrLogSide& a, AttrLogSide& b) : AttrLogLink(a, b) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_) != 0)
        throw ErrnoException(errno, String8("socketpair failed"));
    // One thread both writes and reads, so a blocking recv on an empty socket would hang the link.
    for (int fd : fds_) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

SocketLink::~SocketLink() {
    for (int fd : fds_)
        if (fd >= 0) ::close(fd);
}

void SocketLink::writeSizesIs(std::vector<std::size_t> sizes) {
    // The list is never left empty, because carry takes the write index modulo its size.
    writeSizes_ = sizes.empty() ? std::vector<std::size_t>{1} : std::move(sizes);
    nextWrite_ = 0;
}

// Alternates one write and one read until neither makes progress. With the default sizes, 20 fresh
// bytes go out as 1, 2, 3, 5, 7 and 2, and come in as 1, 2, 3, 3, 3, 3, 3 and 2. The write index
// carries on across calls and is shared by both directions.
std::size_t SocketLink::carry(AttrLogSide& from, int wfd, int rfd, AttrLogSide& to,
                              std::vector<std::uint8_t>& pending) {
    std::vector<std::uint8_t> const fresh = from.out()->take();
    pending.insert(pending.end(), fresh.begin(), fresh.end());
    // Counts bytes read, not bytes sent; those sent but unread show up in bytesInTransit.
    std::size_t moved = 0;
    std::vector<std::uint8_t> buf(readSize_);
    while (true) {
        bool progress = false;
        if (!pending.empty()) {
            std::size_t want = writeSizes_[nextWrite_ % writeSizes_.size()];
            // A zero-sized write would never shorten pending, and the loop could stop with bytes
            // still unsent.
            if (want == 0) want = 1;
            if (want > pending.size()) want = pending.size();
            // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that
            // would end the test program.
            ssize_t const w = ::send(wfd, pending.data(), want, MSG_NOSIGNAL);
            if (w > 0) {
                pending.erase(pending.begin(), pending.begin() + w);
                ++nextWrite_;
                progress = true;
            } else if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                // A full socket or an interrupted call doesn't get here: the bytes stay in pending
                // for a later pass or transfer.
                throw ErrnoException(errno, String8("socket write failed"));
            }
        }
        ssize_t const r = ::recv(rfd, buf.data(), buf.size(), 0);
        if (r > 0) {
            to.in()->append(buf.data(), static_cast<std::size_t>(r));
            moved += static_cast<std::size_t>(r);
            ++reads_;
            progress = true;
            if (pumpEveryRead_) to.pump();
        } else if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            throw ErrnoException(errno, String8("socket read failed"));
        }
        if (!progress) break;
    }
    return moved;
}

std::size_t SocketLink::bytesInTransit() const {
    std::size_t n = pendingAB_.size() + pendingBA_.size();
    for (int fd : fds_) {
        int queued = 0;
        // FIONREAD gives what waits to be read at that end, so asking both ends covers both
        // directions without counting a byte twice.
        if (fd >= 0 && ::ioctl(fd, FIONREAD, &queued) == 0 && queued > 0)
            n += static_cast<std::size_t>(queued);
    }
    return n;
}

std::size_t SocketLink::transfer() {
    // Each descriptor writes one direction and reads the other. When b is pumped during the first
    // carry, what it writes can still leave in the second.
    std::size_t const ab = carry(a(), fds_[0], fds_[1], b(), pendingAB_);
    std::size_t const ba = carry(b(), fds_[1], fds_[0], a(), pendingBA_);
    return ab + ba;
}

// Knobs.

void announcedIs(AttrLogSide& side, EntityId eid, Ptr<Entity> const& e) {
    // An entity already held under this id is replaced.
    side.fromLog_[eid.value()] = e;
}

void rawIs(SocketLoop& loop, std::vector<std::uint8_t> const& bytes) {
    auto& pending = loop.pending_;
    // Drops the part already sent, and sent_ must return to 0 with it or the loop would pass over
    // unsent bytes. With 10 pending and 4 sent, 6 remain, and 5 new bytes make 11.
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(loop.sent_));
    loop.sent_ = 0;
    pending.insert(pending.end(), bytes.begin(), bytes.end());
}

}  // namespace Qor::testing
