// Counted texts: the hash is that of the bytes whatever the length, whether
// it was made with the text or first asked for later, and on every copy.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Qor/String.h"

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

}  // namespace
