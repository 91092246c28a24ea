#pragma once
// Carrying the attribute log over a connection: a side serves one connection
// for its whole life (an output stream, its reverse log and that log's
// demuxer), and a socket loop drives a side on one end of a connected stream
// socket.  A program that mirrors entities to another process runs one side
// and one loop per connection; after end of input, a socket error or a broken
// frame length it drops both and mounts its entities on a new side for the
// next connection.  The test knobs are in Qor/AttrLogDriver.h.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Qor/Dir.h"
#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"

namespace Qor {

class AttrLogSide;
class SocketLoop;

// The test knobs that reach inside the two (Qor/AttrLogDriver.h).
namespace testing {
void announcedIs(AttrLogSide& side, EntityId eid, Ptr<Entity> const& e);
void rawIs(SocketLoop& loop, std::vector<std::uint8_t> const& bytes);
}  // namespace testing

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

    // Settings.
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
    friend void testing::announcedIs(AttrLogSide& side, EntityId eid, Ptr<Entity> const& e);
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
    friend void testing::rawIs(SocketLoop& loop, std::vector<std::uint8_t> const& bytes);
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

}  // namespace Qor
