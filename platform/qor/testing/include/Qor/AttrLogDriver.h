#pragma once
// The attribute log's test knobs: two sides (Qor/AttrLogPeer.h) joined by a
// link that carries each side's frames to the other, in memory or through a
// kernel byte stream, frames built and taken apart by hand, and faults put
// into a side or a loop.  Neither the library nor a deployment calls any of it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "Qor/AttrLogPeer.h"
#include "Qor/NboAttrLog.h"

namespace Qor::testing {

// Tests name the two as they always have.
using Qor::AttrLogSide;
using Qor::SocketLoop;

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

// Takes e as announced by the peer under eid, which a re-announcement then
// reaches: for an entity mounted by hand in the peer's stead.
void announcedIs(AttrLogSide& side, EntityId eid, Ptr<Entity> const& e);
// Bytes to go out as they are after what the loop has taken already: a
// test's hand-made frames.
void rawIs(SocketLoop& loop, std::vector<std::uint8_t> const& bytes);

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

}  // namespace Qor::testing
