// What a peer's markers and unknown records leave on a side that is not
// recording for a test: nothing that grows with their number.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "InboundFixture.h"
#include "Qor/Testing.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ATTRLOG_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ATTRLOG_SANITIZER_HEAP 1
#endif
#endif
#ifdef ATTRLOG_SANITIZER_HEAP
// The sanitizers' runtime has it; their header is not always installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

// Bytes held on the heap: the program's (which the sanitizers own when they
// run) and the framework's counted objects where they come from elsewhere.
std::int64_t heapBytesHeld() {
#ifdef ATTRLOG_SANITIZER_HEAP
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    struct mallinfo2 const m = mallinfo2();
    return static_cast<std::int64_t>(m.uordblks + m.hblkhd) +
           Qor::testing::sizedBytesOutstanding();
#endif
}

class RecordingOff {
public:
    RecordingOff() : was_(Qor::testing::adapterRecording()) {
        Qor::testing::adapterRecordingIs(false);
    }
    ~RecordingOff() { Qor::testing::adapterRecordingIs(was_); }
    RecordingOff(RecordingOff const&) = delete;
    RecordingOff& operator=(RecordingOff const&) = delete;

private:
    bool was_;
};

// A million markers and a million records of an attribute the type does not
// know, both of which end in the framework's base handlers.
TEST(Bookkeeping, PeerTrafficLeavesTheHeapFlatWhenNoTestRecords) {
    RecordingOff const off;
    Mirror<SessionStatus> m(make<SessionStatus>("s"));
    constexpr int perBatch = 10000;
    constexpr int batches = 100;
    Bytes batch;
    for (int i = 0; i < perBatch; ++i) {
        Bytes const marker = m.marker(259, Qor::StreamAdapter::attrTransactionEnd);
        Bytes const unknown = m.frame(300, 0, 4, [](auto const& o) { o << 7u; });
        batch.insert(batch.end(), marker.begin(), marker.end());
        batch.insert(batch.end(), unknown.begin(), unknown.end());
    }
    // The first batch sizes the buffers that every later one reuses.
    m.deliver(batch);
    std::int64_t const start = heapBytesHeld();
    for (int i = 1; i < batches; ++i) EXPECT_EQ(m.deliver(batch), 2u * perBatch);
    std::int64_t const grown = heapBytesHeld() - start;
    EXPECT_EQ(m.p.b.stats().markers, unsigned(perBatch * batches));
    EXPECT_EQ(m.p.b.stats().errors, 0u);
    EXPECT_LT(grown, 64 * 1024) << "bytes kept after " << perBatch * batches
                                << " markers and as many unknown records";
}

}  // namespace
