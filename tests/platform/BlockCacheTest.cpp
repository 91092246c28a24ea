// The per-thread cache of freed counted-object blocks: reuse within a size
// class, the byte limit, sizes it leaves to the heap, and frees on a thread
// other than the allocating one.

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

#include "Qor/Ptr.h"
#include "Qor/Testing.h"

namespace {

template <std::size_t Pad>
class Sized : public Qor::PtrInterface {
    char pad_[Pad] = {};
};
using Small = Sized<40>;
using Large = Sized<400>;

class BlockCache : public ::testing::Test {
protected:
    void SetUp() override {
        if (Qor::VFPtrInterface::blockCacheBytes() == 0) GTEST_SKIP() << "sanitizer build: nothing is cached";
        limit_ = Qor::VFPtrInterface::blockCacheBytes();
    }
    void TearDown() override {
        if (limit_) Qor::VFPtrInterface::blockCacheBytesIs(limit_);
    }
    std::size_t limit_ = 0;
};

TEST_F(BlockCache, FreedBlockServesTheNextAllocationOfItsSize) {
    void* freed = nullptr;
    {
        auto a = Qor::newCounted<Small>();
        freed = a.ptr();
    }
    std::size_t const cached = Qor::testing::cachedBlockBytes();
    EXPECT_GE(cached, sizeof(Small));
    auto b = Qor::newCounted<Small>();
    EXPECT_EQ(static_cast<void*>(b.ptr()), freed);
    EXPECT_LT(Qor::testing::cachedBlockBytes(), cached);
}

TEST_F(BlockCache, LargeObjectsGoStraightToTheHeap) {
    std::size_t const before = Qor::testing::cachedBlockBytes();
    { auto a = Qor::newCounted<Large>(); }
    EXPECT_EQ(Qor::testing::cachedBlockBytes(), before);
}

TEST_F(BlockCache, KeepsNoMoreThanTheLimitAndLoweringItTrims) {
    std::vector<Qor::Ptr<Small>> held(64);
    for (auto& p : held) p = Qor::newCounted<Small>();
    Qor::VFPtrInterface::blockCacheBytesIs(8 * sizeof(Small) + 64);
    EXPECT_LE(Qor::testing::cachedBlockBytes(), Qor::VFPtrInterface::blockCacheBytes());
    std::int64_t const outstanding = Qor::testing::sizedBytesOutstanding();
    held.clear();
    EXPECT_LE(Qor::testing::cachedBlockBytes(), Qor::VFPtrInterface::blockCacheBytes());
    EXPECT_GT(Qor::testing::cachedBlockBytes(), 0u);
    // Cached blocks are free as far as the objects' accounting goes.
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), outstanding - std::int64_t(64 * sizeof(Small)));

    Qor::VFPtrInterface::blockCacheBytesIs(0);
    EXPECT_EQ(Qor::testing::cachedBlockBytes(), 0u);
    { auto a = Qor::newCounted<Small>(); }
    EXPECT_EQ(Qor::testing::cachedBlockBytes(), 0u);
}

// A block may be freed by a thread that did not allocate it; that thread's
// cache takes it, and reuses it.
TEST_F(BlockCache, AnotherThreadFreesAndReusesABlock) {
    auto a = Qor::newCounted<Small>();
    void* const block = a.ptr();
    bool reused = false;
    std::size_t cachedThere = 0;
    std::thread([&] {
        a = nullptr;
        cachedThere = Qor::testing::cachedBlockBytes();
        auto b = Qor::newCounted<Small>();
        reused = static_cast<void*>(b.ptr()) == block;
    }).join();
    EXPECT_GE(cachedThere, sizeof(Small));
    EXPECT_TRUE(reused);
}

}  // namespace
