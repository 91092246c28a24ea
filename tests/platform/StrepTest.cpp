// The quoted representation of texts and the token reader that gives them back.

#include <gtest/gtest.h>

#include "Support.h"

#include <string>
#include <string_view>

#include "Qor/Exception.h"
#include "Qor/Strep.h"
#include "Qor/String.h"

namespace {

using namespace std::string_literals;

using testsupport::raises;

// Goes through a string_view so that the length counts: built from a plain char pointer, the text
// with a zero byte inside would end there.
Qor::String8 text(std::string const& s) { return Qor::String8(std::string_view(s)); }

// The null pointer only selects the type to read and carries no value. The iterator is taken by
// reference because the position it is left at is part of the result.
Qor::String8 readToken(Qor::String8::IteratorConst& it, Qor::String8::IteratorConst const& end) {
    return Qor::sequenceToValue(it, end, static_cast<Qor::String8*>(nullptr));
}

TEST(StrepText, QuotesAndEscapesAndReadsBack) {
    struct Case {
        std::string value;
        std::string strep;
    };
    // Only the quote and the backslash get a backslash; tabs, line ends and the zero byte go
    // through as they are. The two characters \' therefore become four, \\\', between the outer
    // quotes.
    Case const cases[] = {
        {"plain", "'plain'"},
        {"", "''"},
        {"it's", R"('it\'s')"},
        {R"(a\b)", R"('a\\b')"},
        {R"(\')", R"('\\\'')"},
        {"'", R"('\'')"},
        {R"(trailing\)", R"('trailing\\')"},
        {"two words\tand\nlines", "'two words\tand\nlines'"},
        {"nul\0inside"s, "'nul\0inside'"s},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.strep);
        Qor::String8 const strep = Qor::valueToStrep(text(c.value));
        EXPECT_EQ(strep.view(), std::string_view(c.strep));
        EXPECT_EQ(Qor::valueToStrep(Qor::Name(std::string_view(c.value))).view(),
                  std::string_view(c.strep));
        EXPECT_EQ(Qor::strepToValue<Qor::String8>(strep).view(), std::string_view(c.value));
        EXPECT_EQ(Qor::strepToValue<Qor::Name>(strep).view(), std::string_view(c.value));
    }
}

TEST(StrepText, ReaderTakesOneTokenAfterBlanksAndStopsRightAfterIt) {
    struct Case {
        std::string input;
        std::int32_t start;
        std::string token;
        std::int32_t after;
    };
    // A quote opens a quoted token only at its start: in ab'c it is an ordinary character. In the
    // last row the opening quote is at 0, the escaped one at 3 and the closing one at 8, so
    // reading stops at 9.
    Case const cases[] = {
        {"abc", 0, "abc", 3},
        {" \t\nabc rest", 0, "abc", 6},
        {"abc def", 0, "abc", 3},
        {"abc def", 3, "def", 7},
        {"abc def", 4, "def", 7},
        {"'a b' c", 0, "a b", 5},
        {"'a'b", 0, "a", 3},
        {"''x", 0, "", 2},
        {"ab'c d", 0, "ab'c", 4},
        {R"('x\'y\\z' tail)", 0, R"(x'y\z)", 9},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.input + " from " + std::to_string(c.start));
        Qor::String8 const in = text(c.input);
        Qor::String8::IteratorConst it(in, c.start);
        EXPECT_EQ(readToken(it, in.end()).view(), std::string_view(c.token));
        EXPECT_EQ(it.position(), c.after);
    }
}

TEST(StrepText, ReaderStaysWithinTheGivenEnd) {
    Qor::String8 const in("abcdef 'gh ij'");
    auto it = in.begin();
    // The end at 3 cuts the word, and the part before it is a complete token.
    EXPECT_EQ(readToken(it, Qor::String8::IteratorConst(in, 3)).view(), "abc");
    EXPECT_EQ(it.position(), 3);

    // A closing quote past the end does not count.
    Qor::String8::IteratorConst quoted(in, 7);
    // The opening quote is at 7 and the closing one at 13, beyond the end at 12.
    EXPECT_TRUE(raises<Qor::RangeException>(
        [&] { readToken(quoted, Qor::String8::IteratorConst(in, 12)); }, "String8"));
}

TEST(StrepText, ReaderRefusesMissingOrUnterminatedToken) {
    // The last two inputs end in a lone backslash and in an escaped quote; neither closes the
    // token. Blanks alone are refused, whereas '' is a valid empty text.
    for (std::string const input : {"", " ", " \t\n ", "'", "'abc", "  'abc def", R"('abc\)",
                                    R"('abc\')"}) {
        SCOPED_TRACE("[" + input + "]");
        Qor::String8 const in = text(input);
        auto it = in.begin();
        EXPECT_TRUE(raises<Qor::RangeException>([&] { readToken(it, in.end()); }, "String8"));
        EXPECT_TRUE(raises<Qor::RangeException>([&] { Qor::strepToValue<Qor::String8>(in); },
                                                "String8"));
    }
    // Reading past the last token refuses too.
    Qor::String8 const one("only");
    auto it = one.begin();
    EXPECT_EQ(readToken(it, one.end()).view(), "only");
    EXPECT_TRUE(raises<Qor::RangeException>([&] { readToken(it, one.end()); }, "String8"));
}

TEST(StrepText, AnythingLeftIsJunkAtItsZeroBasedColumn) {
    struct Case {
        std::string input;
        long long column;
    };
    // The column is that of the first character after the token, blanks included: in the fourth
    // row x is at 2 and the line end at 3. A trailing blank is thus junk, while leading ones are
    // skipped.
    Case const cases[] = {
        {"abc ", 3},
        {"abc def", 3},
        {"'a b'c", 5},
        {"  x\n", 3},
        {"'' ''", 2},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_TRUE(raises<Qor::RangeException>(
            [&] { Qor::strepToValue<Qor::String8>(text(c.input)); },
            "junk at column " + std::to_string(c.column) + " deserializing " + c.input));
    }
}

}  // namespace
