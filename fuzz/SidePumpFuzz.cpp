// Arbitrary bytes from the peer, pumped into a side that holds one mounted
// entity of every type with a stream adapter (see FuzzSupport.h), so that
// records reach every inbound handler, the VS's member records and
// collection markers among them; the bytes may also announce entities of
// their own, and members of the VS bring adapters of their own.  The first byte splits the bytes into two arrivals; the high
// half of the last byte chooses the adapters' flags (read-only inbound,
// weak) and whether whole records are also handed to their adapters with an
// input log of their own (the road on which an adapter answers with its
// current value).  Both bytes stay part of the stream, and a recorded
// stream, which ends in a token or a small number, takes the defaults.
// The framework's exceptions are the expected answer to a bad frame: the
// pump goes on behind them until the stream is broken for good.
// Anything else (a crash, a sanitizer report, a leak, another exception, an
// adapter left applying, a VS member's adapter off its eid or left on the
// stream after its member, see checkVsMembers) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"

namespace {

void fail(char const* what) {
    std::fprintf(stderr, "side pump: %s\n", what);
    std::abort();
}


// The length of the whole frames that bytes start with: a stream that ends
// in its options byte, which no whole frame does, still has them.
std::size_t wholeFrames(std::vector<std::uint8_t> const& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::uint64_t len = 0;
        std::size_t n = 0;
        if (Qor::Connection::qorLoadVarint(bytes.data() + at, bytes.data() + bytes.size(),
                                           0xFFFFFFFFu, len, n) != Qor::Connection::VarintRead::whole)
            break;
        if (len > bytes.size() - at - n) break;
        at += n + std::size_t(len);
    }
    return at;
}

// Each record of the whole, well-formed frames that the bytes start with,
// handed to the adapter under its eid.
void handInRecords(Qor::testing::AttrLogSide& side, std::vector<std::uint8_t> bytes) {
    bytes.resize(wholeFrames(bytes));
    std::vector<Qor::testing::Frame> frames;
    try {
        frames = Qor::testing::decodeFrames(bytes);
    } catch (Qor::Exception const&) {
        return;
    }
    for (Qor::testing::Frame const& f : frames) {
        if (f.kind != Qor::NboAttrLog::FrameKind::record) continue;
        Qor::Ptr<Qor::Entity::QorNboAttrLogSa> const sa =
            side.demuxer()->reactor(f.header.entityId());
        if (!sa) continue;
        try {
            Qor::testing::handIn(sa, Qor::testing::recordFrame(
                                         f.header, [&f](Qor::Ptr<Qor::NboAttrLog::Out> const& out) {
                                             out->qorPutBytes(f.value.data(), f.value.size());
                                         }));
        } catch (Qor::Exception const&) {
        }
    }
}

void checkAdapters(Qor::testing::AttrLogSide& side) {
    for (auto const& sa : side.demuxer()->reactors())
        if (sa->flag(Qor::StreamAdapter::applyingBit)) fail("an adapter was left applying");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::uint8_t const options = size == 0 ? 0 : data[size - 1] >> 4;
    std::uint32_t bits = 0;
    if (options & 1) bits |= Qor::StreamAdapter::readOnlyInboundBit;
    if (options & 2) bits |= Qor::StreamAdapter::weakBit;
    ruzizuvefuzz::Receiver r(bits);
    Qor::testing::AttrLogSide& side = r.side;

    // The bytes arrive in two pieces, so that a frame split over two reads is
    // pumped half, then whole.
    std::size_t const split = size == 0 ? 0 : data[0] % (size + 1);
    side.receive(std::vector<std::uint8_t>(data, data + split));
    ruzizuvefuzz::pumpAll(side, fail);
    r.pinned.see(side.created());
    side.receive(std::vector<std::uint8_t>(data + split, data + size));
    ruzizuvefuzz::pumpAll(side, fail);
    r.pinned.see(side.created());
    checkAdapters(side);
    ruzizuvefuzz::checkVsMembers(side, r.entities, fail);
    if (options & 4) {
        handInRecords(side, std::vector<std::uint8_t>(data, data + size));
        checkAdapters(side);
        ruzizuvefuzz::checkVsMembers(side, r.entities, fail);
    }

    // What the side answers (flows scheduled by what it applied) must write.
    try {
        for (unsigned int i = 0; i < 64 && side.runFlows() != 0; ++i) {
        }
    } catch (Qor::Exception const&) {
    }
    side.out()->take();
    return 0;
}
