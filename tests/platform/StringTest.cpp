// Counted texts: the hash is that of the bytes whatever the length, whether
// it was made with the text or first asked for later, and on every copy; and
// their storage comes from the heap of counted objects.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Qor/Ptr.h"
#include "Qor/String.h"
#include "Qor/Testing.h"

namespace {

TEST(Text, HashIsThatOfTheBytesAtEveryLength) {
    for (std::size_t n : {std::size_t(0), std::size_t(1), Qor::detail::eagerHashLength,
                          Qor::detail::eagerHashLength + 1, std::size_t(100000)}) {
        SCOPED_TRACE(n);
        std::string bytes(n, 'q');
        if (n) bytes[n / 2] = 'z';
        Qor::String8 const text(bytes);
        Qor::String8 const copy = text;
        EXPECT_EQ(copy.hash(), Qor::textHash(bytes));
        EXPECT_EQ(text.hash(), Qor::textHash(bytes));
        EXPECT_EQ(Qor::Name(bytes).hash(), Qor::textHash(bytes));
    }
}

TEST(Text, ThreadsAskingForALongTextsHashAtOnceAgree) {
    Qor::String8 const text(std::string(50000, 'h'));
    std::uint32_t const want = Qor::textHash(std::string(50000, 'h'));
    std::vector<std::uint32_t> got(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < got.size(); ++i)
        threads.emplace_back([&, i] { got[i] = text.hash(); });
    for (auto& t : threads) t.join();
    for (std::uint32_t h : got) EXPECT_EQ(h, want);
}

// A large container frees its members' names along with them, in the same
// random order: they share the heap that is made for that.  Where that heap is
// the program's operator new, the thread's count stays 0 for both.
TEST(Text, StorageComesFromTheHeapOfCountedObjects) {
    struct Counted : Qor::PtrInterface {};
    std::uint64_t const start = Qor::testing::heapAllocationsOfThread();
    auto const object = Qor::newCounted<Counted>();
    std::uint64_t const perAllocation = Qor::testing::heapAllocationsOfThread() - start;
    Qor::String8 const text("a member's name");
    Qor::String8 const share = text;
    Qor::Name const empty("");
    EXPECT_EQ(Qor::testing::heapAllocationsOfThread() - start, 2 * perAllocation)
        << "one allocation for the text, none for its share or for the empty name";
}

}  // namespace
