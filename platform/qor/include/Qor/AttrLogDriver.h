#pragma once
// A two-peer driver for tests of the attribute log: each side owns an output
// stream, its reverse log and that log's demuxer; a link carries each side's
// frames to the other, in memory or through a kernel byte stream.  The
// library never calls any of it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Qor/Dir.h"
#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"

namespace Qor::testing {

// A frame taken apart: the header words and the value field (the payload less
// its two tokens).  Tests compare values without printing them.
struct Frame {
    NboAttrLog::FrameKind kind = NboAttrLog::FrameKind::record;
    NboAttrLog::MsgHeader header;  // a marker fills eid and aid only
    std::uint8_t markerType = 0;
    std::uint32_t markerN = 0;
    std::vector<std::uint8_t> value;
};
// Raises AttrLogRecordException on bytes that are not whole, well-formed frames.
std::vector<Frame> decodeFrames(std::vector<std::uint8_t> const& bytes);

// A whole record frame: header, token 1, what `value` writes, token 3.
std::vector<std::uint8_t> recordFrame(
    NboAttrLog::MsgHeader const& h, std::function<void(Ptr<NboAttrLog::Out> const&)> const& value);
std::vector<std::uint8_t> markerFrame(EntityId eid, AttributeId aid, std::uint8_t type,
                                      std::uint32_t n);

class AttrLogSide {
public:
    // rethrow: a handler's exception reaches the caller once the reader stands
    // at the frame's end; keepGoing: it is only recorded.
    enum class OnError { rethrow, keepGoing };
    // A length word above this cannot be a frame: the stream is broken for good.
    static constexpr std::uint32_t maxFrameLength = 16u << 20;

    explicit AttrLogSide(String8 name = String8("side"),
                         NboAttrLog::PeerRole role = NboAttrLog::PeerRole::first);
    ~AttrLogSide();
    AttrLogSide(AttrLogSide const&) = delete;
    AttrLogSide& operator=(AttrLogSide const&) = delete;

    Ptr<NboAttrLog::Out> const& out() const noexcept { return out_; }
    Ptr<NboAttrLog::In> const& in() const noexcept { return in_; }
    Ptr<NboAttrLog::Demuxer> demuxer() const { return in_->demuxer(); }
    // The two sides of one connection take opposite roles, before either
    // mounts anything; see Demuxer::roleIs.
    NboAttrLog::PeerRole role() const noexcept { return in_->demuxer()->role(); }
    void roleIs(NboAttrLog::PeerRole r) { in_->demuxer()->roleIs(r); }

    // The creation hook with (bits, 1, out, channel entry), then qorOnInit();
    // announce adds doSerializeOrphan() (which ends in doThis()) for an adapter
    // new on this side: an entity mounted already is not announced again.
    Ptr<Entity::QorNboAttrLogSa> mount(Ptr<Entity> const& e, bool announce = true,
                                       PtrInterface::NotifieeConst::Qor_BitSet bits = 0);

    // Appends bytes from the peer.
    void receive(std::vector<std::uint8_t> const& bytes);
    // Dispatches every complete frame buffered; gives how many.  A marker goes
    // to handleAttrTransaction of the adapter under its eid; eid 1 with aid 136
    // is an announcement; any other record goes to handleAttrDeserialization
    // under a size anchor of its value field.  Unknown eids are counted.
    // An announcement under an eid that an adapter here holds creates nothing:
    // for the entity created here from the peer's announcement under that eid,
    // of the announced type and name, it is a re-announcement, which drops the
    // eid's partial inbound text (the peer starts afresh); under an eid that
    // serves an entity of this side's own, or for another type or name, it is
    // refused with AttrLogRecordException.
    unsigned int pump();
    // One flow step of every adapter with a FlowOut; the first adapter's
    // failure reaches the caller once every adapter has run.
    unsigned int runFlows();

    std::vector<Ptr<Entity>> const& created() const noexcept { return created_; }
    // Takes e as announced by the peer under eid, which a re-announcement
    // then reaches: for an entity mounted by hand in the peer's stead.
    void announcedIs(EntityId eid, Ptr<Entity> const& e) { fromLog_[eid.value()] = e; }

    // Knobs.
    void onErrorIs(OnError e) noexcept { onError_ = e; }
    // Flag word of adapters mounted for announced entities.
    void mountBitsIs(PtrInterface::NotifieeConst::Qor_BitSet b) noexcept { mountBits_ = b; }
    void channelEntryIs(PtrInterface* e) noexcept { channelEntry_ = e; }
    // Announced entities are created in d (their parent) and filed there.
    void dirIs(Ptr<Dir> const& d) noexcept { dir_ = d; }

    struct Stats {
        unsigned int records = 0;
        unsigned int markers = 0;
        unsigned int announcements = 0;
        unsigned int reannouncements = 0;
        unsigned int unknownEids = 0;
        unsigned int errors = 0;
    };
    Stats const& stats() const noexcept { return stats_; }
    std::vector<String8> const& errors() const noexcept { return errors_; }

private:
    void dispatch(std::size_t end);
    void announce(std::size_t valueSize);
    void reannounce(Entity::QorNboAttrLogSa& held, QorType const* type, EntityId eid);

    Ptr<NboAttrLog::In> in_;
    Ptr<NboAttrLog::Out> out_;
    std::vector<Ptr<Entity>> created_;
    // The entity announced under each eid: only an adapter of it may be
    // announced again there.  Held, so that no other entity takes its address.
    std::unordered_map<std::uint64_t, Ptr<Entity>> fromLog_;
    std::vector<String8> errors_;
    Ptr<Dir> dir_;
    PtrInterface* channelEntry_ = nullptr;
    PtrInterface::NotifieeConst::Qor_BitSet mountBits_;
    Stats stats_;
    OnError onError_ = OnError::rethrow;
    bool broken_ = false;
};

// Calls the adapter's handler for one record frame with an input log of its own.
void handIn(Ptr<Entity::QorNboAttrLogSa> const& sa, std::vector<std::uint8_t> const& frame);
// A sync-mode record (135, u32 mode) addressed to the adapter, put on its reverse log.
void sendSyncMode(Entity::QorNboAttrLogSa const& sa, unsigned int mode);

// How a settle ended.  A link that stopped with nothing moving and still
// owes the peer something has stalled: a flow that makes no progress, or
// bytes that never became a whole frame.
struct SettleResult {
    unsigned int rounds = 0;
    // The last round still moved bytes or dispatched frames: maxRounds ran out.
    bool moving = false;
    // Adapters of either side whose FlowOut is still there, and of those the
    // ones whose hasDirtyAttributes() is true.
    unsigned int flowsOwed = 0;
    unsigned int dirtyFlows = 0;
    // Written and not yet taken, in transit on the link, or buffered on a
    // side's input short of a whole frame.
    std::size_t bytesOwed = 0;

    bool owed() const noexcept { return flowsOwed != 0 || dirtyFlows != 0 || bytesOwed != 0; }
    bool stalled() const noexcept { return !moving && owed(); }
};

class AttrLogLink {
public:
    virtual ~AttrLogLink();
    // Carries what each side has written to the other; gives the bytes moved.
    virtual std::size_t transfer() = 0;
    // Bytes taken from a side and not yet handed to the other.
    virtual std::size_t bytesInTransit() const { return 0; }
    // Flows, transfer and pumps, round after round, until nothing moves or is
    // dispatched; gives the rounds run.
    unsigned int settle(unsigned int maxRounds = 256);
    // settle, and what is still owed when it stopped.
    SettleResult settleAll(unsigned int maxRounds = 256);
    // What both sides and the link still owe, as settleAll counts it.
    SettleResult owed() const;

    AttrLogSide& a() const noexcept { return a_; }
    AttrLogSide& b() const noexcept { return b_; }

protected:
    // Makes a the first side and b the second (AttrLogSide::roleIs).
    AttrLogLink(AttrLogSide& a, AttrLogSide& b);

private:
    AttrLogSide& a_;
    AttrLogSide& b_;
};

class MemoryLink : public AttrLogLink {
public:
    MemoryLink(AttrLogSide& a, AttrLogSide& b) : AttrLogLink(a, b) {}
    std::size_t transfer() override;
};

// Through a socketpair: each side's bytes are written in pieces and read back
// in pieces of other sizes, so frames arrive split at arbitrary points.
class SocketLink : public AttrLogLink {
public:
    SocketLink(AttrLogSide& a, AttrLogSide& b);
    ~SocketLink() override;
    std::size_t transfer() override;
    std::size_t bytesInTransit() const override;

    // Sizes of the writes, used in turn (default 1, 2, 3, 5, 7, 11, 13, 4096).
    void writeSizesIs(std::vector<std::size_t> sizes);
    // Size of each read (default 3).
    void readSizeIs(std::size_t n) noexcept { readSize_ = n ? n : 1; }
    // Pump the receiving side after every read, not only once per transfer.
    void pumpEveryReadIs(bool b) noexcept { pumpEveryRead_ = b; }
    std::size_t readsDone() const noexcept { return reads_; }

private:
    std::size_t carry(AttrLogSide& from, int wfd, int rfd, AttrLogSide& to,
                      std::vector<std::uint8_t>& pending);

    int fds_[2] = {-1, -1};
    std::vector<std::uint8_t> pendingAB_;
    std::vector<std::uint8_t> pendingBA_;
    std::vector<std::size_t> writeSizes_{1, 2, 3, 5, 7, 11, 13, 4096};
    std::size_t nextWrite_ = 0;
    std::size_t readSize_ = 3;
    std::size_t reads_ = 0;
    bool pumpEveryRead_ = false;
};

// A side on one end of a connected stream socket (a Unix-domain socket, one
// half of a socketpair), driven as a process drives its connection: each
// round reads what has arrived and hands it in (receive), pumps, runs the
// flows and writes the side's frames out, taking the next frames only once
// the last are all written, so that what the socket has not taken yet still
// counts against the side's room.  Handler and flow failures reach the
// caller as pump and runFlows pass them (a side that keeps going records
// them instead).
class SocketLoop {
public:
    using Clock = std::chrono::steady_clock;

    // Makes fd non-blocking; the loop owns it from here and closes it.
    SocketLoop(AttrLogSide& side, int fd);
    ~SocketLoop();
    SocketLoop(SocketLoop const&) = delete;
    SocketLoop& operator=(SocketLoop const&) = delete;

    // One round, after waiting at most `wait` for the socket (no wait while
    // the side has work in hand).  True when anything was read, written,
    // dispatched or run.
    bool step(std::chrono::milliseconds wait);
    // Rounds until done() holds (tested before each round), the input has
    // ended and nothing moves any more, or the deadline passes; gives done().
    bool runUntil(std::function<bool()> const& done, Clock::time_point deadline);

    // Nothing owed: the last round ran no flow, no adapter has a flow still
    // to run, every frame taken is written and none waits in the side's
    // output.
    bool idle() const;
    // Bytes to go out as they are after what is taken already: a test's
    // hand-made frames.
    void rawIs(std::vector<std::uint8_t> const& bytes);
    // Shuts the writing half, so that the peer reads end of input; what the
    // side writes afterwards stays in its output.
    void writeShutIs();

    bool inputEnded() const noexcept { return inputEnded_; }
    // A read or write met a reset or a closed peer.
    bool broken() const noexcept { return broken_; }
    std::size_t bytesRead() const noexcept { return read_; }
    std::size_t bytesWritten() const noexcept { return written_; }
    int fd() const noexcept { return fd_; }

private:
    std::size_t readAll();
    std::size_t writeSome();

    AttrLogSide& side_;
    int fd_;
    std::vector<std::uint8_t> pending_;
    std::size_t sent_ = 0;  // of pending_
    std::size_t read_ = 0;
    std::size_t written_ = 0;
    unsigned int lastFlows_ = 0;
    bool inputEnded_ = false;
    bool writeShut_ = false;
    bool broken_ = false;
};

}  // namespace Qor::testing
