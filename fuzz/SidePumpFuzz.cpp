// Arbitrary bytes from the peer, pumped into a side that holds one mounted
// entity of every type with a stream adapter (see FuzzSupport.h), so that
// records reach every inbound handler; the bytes may also announce entities
// of their own.  The framework's exceptions are the expected answer to a bad
// frame: the pump goes on behind them until the stream is broken for good.
// Anything else (a crash, a sanitizer report, a leak, another exception, an
// adapter left applying) is a finding.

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

// Dispatches every whole frame; a frame that raises is skipped and the next
// one tried, as a receiver that logs and goes on would do.  A raise that
// consumed nothing is a stream broken for good (a bad frame length): the
// side refuses it from then on.
void pumpAll(Qor::testing::AttrLogSide& side) {
    while (true) {
        std::size_t const before = side.in()->bufferedBytes();
        try {
            side.pump();
            return;
        } catch (Qor::Exception const&) {
            if (side.in()->qorLimitDepth() != 0) fail("a size limit outlived its record");
            if (side.in()->bufferedBytes() >= before) return;
        }
    }
}

void checkAdapters(Qor::testing::AttrLogSide& side) {
    for (auto const& sa : side.demuxer()->reactors())
        if (sa->flag(Qor::StreamAdapter::applyingBit)) fail("an adapter was left applying");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    ruzizuvefuzz::Receiver r;
    Qor::testing::AttrLogSide& side = r.side;

    // The bytes arrive in two pieces, so that a frame split over two reads is
    // pumped half, then whole.
    std::size_t const split = size == 0 ? 0 : data[0] % (size + 1);
    side.receive(std::vector<std::uint8_t>(data, data + split));
    pumpAll(side);
    side.receive(std::vector<std::uint8_t>(data + split, data + size));
    pumpAll(side);
    checkAdapters(side);

    // What the side answers (flows scheduled by what it applied) must write.
    try {
        for (unsigned int i = 0; i < 64 && side.runFlows() != 0; ++i) {
        }
    } catch (Qor::Exception const&) {
    }
    side.out()->take();
    return 0;
}
