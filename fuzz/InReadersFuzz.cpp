// Arbitrary bytes through the readers of the attribute log's byte layer.  The
// input is a script and the bytes it reads: byte 0 gives the script's length,
// the script's bytes choose the reads (and limits, moves and appends) in
// turn, and the rest is the log.  Every read must either give its value and
// advance by its size, within the limit, or raise the framework's exception
// and consume nothing; the frame decoder must give frames or raise.  Any
// other outcome, a read out of bounds or another exception, is a finding.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Qor/AttrLogDriver.h"
#include "Qor/NboAttrLog.h"

namespace {

using Qor::Ptr;
using Qor::NboAttrLog::In;

[[noreturn]] void fail(char const* what, std::size_t op) {
    std::fprintf(stderr, "in readers: %s (script byte %zu)\n", what, op);
    std::abort();
}

// What a read must do to the position: advance by exactly n (n 0: any amount
// within the limit), or, when it raised, nothing.
struct Expect {
    In& in;
    std::size_t op;
    std::size_t before;
    std::size_t available;
    Expect(In& i, std::size_t o)
        : in(i), op(o), before(i.readPosition()), available(i.bytesAvailable()) {}
    void advanced(std::size_t n) const {
        std::size_t const moved = in.readPosition() - before;
        if (in.readPosition() < before || moved > available) fail("read past the limit", op);
        if (n != 0 && moved != n) fail("read advanced by the wrong amount", op);
    }
    void unmoved() const {
        if (in.readPosition() != before) fail("a failed read consumed bytes", op);
    }
};

void decode(std::uint8_t const* data, std::size_t size) {
    try {
        std::vector<Qor::testing::Frame> const frames =
            Qor::testing::decodeFrames(std::vector<std::uint8_t>(data, data + size));
        std::size_t total = 0;
        for (auto const& f : frames) total += f.value.size();
        if (total > size) fail("frames hold more than their bytes", 0);
    } catch (Qor::Exception const&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size == 0) return 0;
    std::size_t const scriptSize = std::min<std::size_t>(data[0], size - 1);
    std::uint8_t const* script = data + 1;
    std::uint8_t const* log = script + scriptSize;
    std::size_t const logSize = size - 1 - scriptSize;

    decode(log, logSize);

    auto const in = Qor::newCounted<In>();
    Ptr<Qor::Connection::In> const base(in);
    // The log arrives in pieces that the script appends (op 15), so that reads
    // meet the buffer's end as well as a limit's; half of it is there at once.
    std::size_t appended = logSize / 2;
    in->append(log, appended);
    std::vector<Qor::ConnectionInSizeAnchor*> anchors;
    Qor::String8::Iterator chunked;

    for (std::size_t i = 0; i < scriptSize; ++i) {
        std::uint8_t const op = script[i];
        // The low five bits choose the step, the high three give it a size.
        std::size_t const arg = op >> 5;
        Expect const e(*in, i + 1);
        try {
            switch (op & 31) {
                case 0: in->nextU8(); e.advanced(1); break;
                case 1: in->peekU8(); e.advanced(0); e.unmoved(); break;
                case 2: in->nextbool(); e.advanced(1); break;
                case 3: in->nextU16(); e.advanced(2); break;
                case 4: in->nextU32(); e.advanced(4); break;
                case 5: in->nextint(); e.advanced(4); break;
                case 6: {
                    Qor::String8 const s = in->nextString();
                    e.advanced(Qor::Connection::qorVarintSize(s.size()) + s.size());
                    break;
                }
                case 7: in->nextSeconds(); e.advanced(8); break;
                case 8: in->nextEntityId(); e.advanced(8); break;
                case 9: in->nextTransactToken(); e.advanced(1); break;
                case 10: in->nextPayloadSection(); e.advanced(2); break;
                case 11: {
                    Qor::TypeId const t = in->nextTypeId();
                    std::size_t const n = Qor::String8(t.qualifiedName()).size();
                    e.advanced(1 + Qor::Connection::qorVarintSize(n) + n);
                    break;
                }
                case 12: in->typeIdNext(); e.unmoved(); break;
                case 13: {
                    using Qor::Connection::qorVarintSize;
                    std::size_t const had = chunked.text().size();
                    base >> chunked;
                    std::size_t const n = chunked.text().size() - had;
                    e.advanced(qorVarintSize(had) + qorVarintSize(n) +
                               qorVarintSize(chunked.position()) + n);
                    break;
                }
                case 14: chunked = Qor::String8::Iterator(); break;
                case 15: {
                    std::size_t const n = std::min(logSize - appended, std::size_t(1) << (2 * arg));
                    in->append(log + appended, n);
                    appended += n;
                    break;
                }
                case 16: anchors.push_back(new Qor::ConnectionInSizeAnchor(base, arg * 3)); break;
                case 17:
                    if (!anchors.empty()) {
                        delete anchors.back();
                        anchors.pop_back();
                    }
                    break;
                case 18: in->skip(arg); e.advanced(arg); break;
                case 19: in->readPositionIs(in->readPosition() + arg); e.advanced(arg); break;
                case 20:
                    in->readPositionIs(in->readPosition() >= arg ? in->readPosition() - arg : 0);
                    break;
                case 21: in->compact(); break;
                case 22: in->qorPeek(arg * 5, "peek"); e.unmoved(); break;
                case 23: in->qorTake(arg * 5, "take"); e.advanced(arg * 5); break;
                case 24: in->qorReadFailuresIs(arg & 1); break;
                case 25: {
                    std::uint32_t const v = in->nextVarint32("varint");
                    e.advanced(Qor::Connection::qorVarintSize(v));
                    break;
                }
                case 26: {
                    std::size_t const at = in->readPosition();
                    Qor::NboAttrLog::FrameStart const f = in->nextFrameHead();
                    if (f.kind == Qor::NboAttrLog::FrameKind::record &&
                        in->readPosition() - at != Qor::NboAttrLog::headerWireSize(f.header))
                        fail("frame head read by the wrong amount", i + 1);
                    e.advanced(0);
                    break;
                }
                default: in->nextU8(); e.advanced(1); break;
            }
        } catch (Qor::Exception const&) {
            e.unmoved();
        }
        // The position past the buffer's end would make this wrap.
        if (in->bufferedBytes() > appended) fail("position past the buffer", i + 1);
    }
    while (!anchors.empty()) {
        delete anchors.back();
        anchors.pop_back();
    }
    return 0;
}
