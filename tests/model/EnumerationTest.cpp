// String forms of the seven enumerations: names, fallback texts, quoted forms,
// conversions from numbers and names, and reading values back from text.

#include <gtest/gtest.h>

#include "Support.h"

#include <cctype>
#include <climits>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Qor/Exception.h"
#include "Qor/Strep.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace {

using namespace std::string_literals;

using testsupport::raises;

// One expected enumerator. The number is stored beside the value and compared with it after a cast
// to int, so a renumbering shows even though the enumerator still compiles.
template <class E>
struct Row {
    E value;
    int number;
    char const* name;
};

// Each enumeration's expected enumerators, written out independently of the
// library's own list so that a renamed or reordered enumerator shows.
template <class E>
struct Enum;

// Pastes the enumeration's name onto Instance, because a template parameter cannot be turned into
// a function name. For VmType both wrappers call VmTypeInstance, and the argument type picks the
// overload that takes a number or the one that takes a name.
#define ENUM_CONVERSIONS(E)                                                                     \
    static RuzizuVE::E fromNumber(unsigned int n) { return RuzizuVE::E##Instance(n); }          \
    static RuzizuVE::E fromName(Qor::String8 s) { return RuzizuVE::E##Instance(std::move(s)); }

// The rows must run from 0 without a gap. The tests use rows().size() both as the first number to
// be refused and as the first value without a name, so here 2 has to be unknown.
template <>
struct Enum<RuzizuVE::SoapResult> {
    static constexpr char const* typeName = "SoapResult";
    static std::vector<Row<RuzizuVE::SoapResult>> rows() {
        return {{RuzizuVE::soapSuccess, 0, "soapSuccess"}, {RuzizuVE::soapError, 1, "soapError"}};
    }
    ENUM_CONVERSIONS(SoapResult)
};

// Twelve rows numbered 0 to 11 make 12 the first unnamed value, and NotedCases uses that number
// literally. Adding an enumerator therefore means changing both places.
template <>
struct Enum<RuzizuVE::SoapMsgType> {
    static constexpr char const* typeName = "SoapMsgType";
    static std::vector<Row<RuzizuVE::SoapMsgType>> rows() {
        return {
            {RuzizuVE::unknownSoapMsg, 0, "unknownSoapMsg"},
            {RuzizuVE::checkForUpdatesMsg, 1, "checkForUpdatesMsg"},
            {RuzizuVE::createCollectorForEventsMsg, 2, "createCollectorForEventsMsg"},
            {RuzizuVE::createFilterMsg, 3, "createFilterMsg"},
            {RuzizuVE::fetchDvPortsMsg, 4, "fetchDvPortsMsg"},
            {RuzizuVE::refreshDvPortsMsg, 5, "refreshDvPortsMsg"},
            {RuzizuVE::loginMsg, 6, "loginMsg"},
            {RuzizuVE::setCollectorPageMsg, 7, "setCollectorPageMsg"},
            {RuzizuVE::retrievePropMsg, 8, "retrievePropMsg"},
            {RuzizuVE::retrieveServiceContMsg, 9, "retrieveServiceContMsg"},
            {RuzizuVE::queryNetworkMsg, 10, "queryNetworkMsg"},
            {RuzizuVE::currentTimeMsg, 11, "currentTimeMsg"},
        };
    }
    ENUM_CONVERSIONS(SoapMsgType)
};

template <>
struct Enum<RuzizuVE::SessionState> {
    static constexpr char const* typeName = "SessionState";
    static std::vector<Row<RuzizuVE::SessionState>> rows() {
        return {{RuzizuVE::stateUnknown, 0, "stateUnknown"},
                {RuzizuVE::stateDisconnected, 1, "stateDisconnected"},
                {RuzizuVE::stateConnected, 2, "stateConnected"}};
    }
    ENUM_CONVERSIONS(SessionState)
};

template <>
struct Enum<RuzizuVE::FTStatus> {
    static constexpr char const* typeName = "FTStatus";
    static std::vector<Row<RuzizuVE::FTStatus>> rows() {
        return {{RuzizuVE::ftDisabled, 0, "ftDisabled"},
                {RuzizuVE::ftActive, 1, "ftActive"},
                {RuzizuVE::ftStandby, 2, "ftStandby"}};
    }
    ENUM_CONVERSIONS(FTStatus)
};

template <>
struct Enum<RuzizuVE::VmType> {
    static constexpr char const* typeName = "VmType";
    static std::vector<Row<RuzizuVE::VmType>> rows() {
        return {{RuzizuVE::vmStandard, 0, "vmStandard"}, {RuzizuVE::vmKernel, 1, "vmKernel"}};
    }
    ENUM_CONVERSIONS(VmType)
};

// Eight rows, 0 to 7. NotedCases expects 8 to be refused for this enumeration, so that literal has
// to move along with the table.
template <>
struct Enum<RuzizuVE::VsDataType> {
    static constexpr char const* typeName = "VsDataType";
    static std::vector<Row<RuzizuVE::VsDataType>> rows() {
        return {
            {RuzizuVE::unknownVsDataType, 0, "unknownVsDataType"},
            {RuzizuVE::heartBeatType, 1, "heartBeatType"},
            {RuzizuVE::clusterType, 2, "clusterType"},
            {RuzizuVE::multicastAddrRangeType, 3, "multicastAddrRangeType"},
            {RuzizuVE::networkScopeType, 4, "networkScopeType"},
            {RuzizuVE::vniRangeType, 5, "vniRangeType"},
            {RuzizuVE::vxlanSegmentType, 6, "vxlanSegmentType"},
            {RuzizuVE::batchedVsDataType, 7, "batchedVsDataType"},
        };
    }
    ENUM_CONVERSIONS(VsDataType)
};

template <>
struct Enum<RuzizuVE::ControlPlaneMode> {
    static constexpr char const* typeName = "ControlPlaneMode";
    static std::vector<Row<RuzizuVE::ControlPlaneMode>> rows() {
        return {{RuzizuVE::multicast, 0, "multicast"},
                {RuzizuVE::hybrid, 1, "hybrid"},
                {RuzizuVE::unicast, 2, "unicast"}};
    }
    ENUM_CONVERSIONS(ControlPlaneMode)
};

#undef ENUM_CONVERSIONS

// Gives the typed tests the table for the enumeration at hand through Info. Since the base class
// depends on the template parameter, test bodies reach the helpers through this-> and the alias
// through TestFixture.
template <class E>
class EnumStringForms : public ::testing::Test {
protected:
    using Info = Enum<E>;
    // Adds the quotes without escaping anything, which is enough because neither the names nor the
    // fallback texts contain a quote.
    static std::string quoted(std::string const& s) { return "'" + s + "'"; }
    // The null pointer carries only a type: it selects the sequenceToValue overload for E, which
    // could not be chosen by return type alone. The position is taken by reference, so a caller
    // sees how far the read advanced, also when it raises.
    static E read(Qor::String8::IteratorConst& it, Qor::String8::IteratorConst const& end) {
        return RuzizuVE::sequenceToValue(it, end, static_cast<E*>(nullptr));
    }
};

using AllEnums = ::testing::Types<RuzizuVE::SoapResult, RuzizuVE::SoapMsgType,
                                  RuzizuVE::SessionState, RuzizuVE::FTStatus, RuzizuVE::VmType,
                                  RuzizuVE::VsDataType, RuzizuVE::ControlPlaneMode>;
TYPED_TEST_SUITE(EnumStringForms, AllEnums);

// Checks the conversions against one another as well as against the table. For hybrid, the number
// 1, the bare name and the quoted text 'hybrid' must all lead back to the same value.
TYPED_TEST(EnumStringForms, EveryValueHasItsNameNumberAndRoundTrips) {
    using E = TypeParam;
    using Info = typename TestFixture::Info;
    for (auto const& row : Info::rows()) {
        SCOPED_TRACE(row.name);
        std::string const name = row.name;
        EXPECT_EQ(static_cast<int>(row.value), row.number);
        EXPECT_EQ(RuzizuVE::stringValue(row.value).str(), name);
        EXPECT_EQ(RuzizuVE::valueToStrep(row.value).str(), this->quoted(name));
        EXPECT_EQ(Info::fromNumber(static_cast<unsigned int>(row.number)), row.value);
        EXPECT_EQ(Info::fromName(Qor::String8(row.name)), row.value);
        EXPECT_EQ(Qor::strepToValue<E>(Qor::String8(name)), row.value);
        EXPECT_EQ(Qor::strepToValue<E>(RuzizuVE::valueToStrep(row.value)), row.value);
    }
    // The count of values is exactly the table's: the next number is refused.
    auto const count = static_cast<unsigned int>(Info::rows().size());
    EXPECT_TRUE(raises<Qor::RangeException>([&] { Info::fromNumber(count); }, Info::typeName));
}

// Formatting accepts any value, unlike conversion from a number, which raises. With VmType the
// first value tried is 2, giving VmType(2) as plain and streamed text and the same text in single
// quotes as the strep.
TYPED_TEST(EnumStringForms, UnnamedValueGetsFallbackTextAsSignedNumber) {
    using E = TypeParam;
    using Info = typename TestFixture::Info;
    int const count = static_cast<int>(Info::rows().size());
    // Covers the first value past the table, one further on, and negative values down to the limit
    // of int, where the minus sign and all the digits have to survive.
    for (int v : {count, count + 5, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(v);
        E const value = static_cast<E>(v);
        std::string const text = std::string(Info::typeName) + "(" + std::to_string(v) + ")";
        EXPECT_EQ(RuzizuVE::stringValue(value).str(), text);
        EXPECT_EQ(RuzizuVE::valueToStrep(value).str(), this->quoted(text));
        std::ostringstream os;
        os << value;
        EXPECT_EQ(os.str(), text);
        // The fallback is not a name, so its quoted form does not read back.
        EXPECT_TRUE(raises<Qor::RangeException>(
            [&] { Qor::strepToValue<E>(RuzizuVE::valueToStrep(value)); }, Info::typeName));
    }
    // All 32 bits set reads as -1.
    EXPECT_EQ(RuzizuVE::stringValue(static_cast<E>(static_cast<int>(0xFFFFFFFFu))).str(),
              std::string(Info::typeName) + "(-1)");
}

TYPED_TEST(EnumStringForms, UnknownNumberRaisesBareEnumerationName) {
    using Info = typename TestFixture::Info;
    auto const count = static_cast<unsigned int>(Info::rows().size());
    // The values lie on both sides of the sign bit. A range check done in signed arithmetic would
    // see the last three as negative, hence below count, and let them through.
    for (unsigned int n : {count, count + 1, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(raises<Qor::RangeException>([&] { Info::fromNumber(n); }, Info::typeName));
    }
}

// Conversion from a name is stricter than reading a strep: blanks and quotes that the reader would
// skip or strip count here as part of the name.
TYPED_TEST(EnumStringForms, NameMustMatchExactlyWithNothingTrimmedOrUnquoted) {
    using Info = typename TestFixture::Info;
    // Texts that belong to no row: empty, blank, the enumeration's own name, the fallback form and
    // a bare number. The fallback form is refused even though 0 is a valid value.
    std::vector<std::string> refused = {
        "", " ", Info::typeName, std::string(Info::typeName) + "(0)", "0",
    };
    for (auto const& row : Info::rows()) {
        std::string const n = row.name;
        std::string upperFirst = n, allUpper = n;
        // Names have to begin with a lower-case letter, or this variant would equal the name
        // itself and be accepted. The cast to unsigned char is there because toupper is undefined
        // for negative char values other than EOF.
        upperFirst[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
        for (char& c : allUpper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // For hybrid this adds Hybrid, HYBRID, padded and quoted forms, hybri, hybridx and the
        // name followed by a null character. The s suffix keeps that null, whereas a plain literal
        // would append nothing.
        refused.insert(refused.end(),
                       {upperFirst, allUpper, " " + n, n + " ", "\t" + n, "'" + n + "'",
                        "\"" + n + "\"", n.substr(0, n.size() - 1), n + "x", n + "\0"s});
    }
    for (auto const& text : refused) {
        // The size is part of the trace because a trailing null character may not be visible in
        // the printed text.
        SCOPED_TRACE("text [" + text + "] size " + std::to_string(text.size()));
        // Going through string_view passes the length along. A conversion from a C string would
        // stop at the embedded null and turn the last variant back into the valid name.
        EXPECT_TRUE(raises<Qor::RangeException>(
            [&] { Info::fromName(Qor::String8(std::string_view(text))); }, Info::typeName));
    }
}

TYPED_TEST(EnumStringForms, StreamOutputIgnoresWidthAndFill) {
    using Info = typename TestFixture::Info;
    for (auto const& row : Info::rows()) {
        SCOPED_TRACE(row.name);
        // Padding would land behind the text with left alignment and in front of it by default, so
        // both are tried.
        for (bool left : {false, true}) {
            std::ostringstream os;
            if (left) os << std::left;
            // Four more than the name's length, so text that obeyed the width would carry four
            // asterisks; hybrid would be set in a field of 10.
            os << std::setfill('*') << std::setw(static_cast<int>(std::string(row.name).size()) + 4);
            std::ostream& back = os << row.value;
            EXPECT_EQ(&back, &os);
            EXPECT_EQ(os.str(), row.name);
        }
    }
}

TYPED_TEST(EnumStringForms, ReadsSuccessiveTokensWithinTheGivenEnd) {
    using Info = typename TestFixture::Info;
    auto const rows = Info::rows();
    // Bare and quoted forms alternate, separated by assorted blanks.
    std::string text = "  ";
    // For ControlPlaneMode the result is two blanks, multicast, a blank and a tab, 'hybrid' in
    // quotes, a newline, then unicast. Nothing follows the last token, so after the loop the
    // position must equal the end.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i) text += (i % 2) ? " \t" : "\n";
        text += (i % 2) ? this->quoted(rows[i].name) : std::string(rows[i].name);
    }
    Qor::String8 const all{std::string_view(text)};
    auto it = all.begin();
    auto const end = all.end();
    for (auto const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(this->read(it, end), row.value);
    }
    EXPECT_EQ(it.position(), end.position());
    // The reader's own refusal passes through unchanged.
    EXPECT_TRUE(raises<Qor::RangeException>([&] { this->read(it, end); }, "String8"));

    // Nothing at or beyond the end is read.
    for (auto const& row : rows) {
        SCOPED_TRACE(row.name);
        std::string const n = row.name;
        // The Z touches the name, so a reader that ran past the stop would take multicastZ as the
        // token and refuse it. With the stop at 9 it has to see multicast and halt there.
        Qor::String8 const longer{std::string_view(n + "Z tail")};
        auto from = longer.begin();
        Qor::String8::IteratorConst const stop(longer, static_cast<std::int32_t>(n.size()));
        EXPECT_EQ(this->read(from, stop), row.value);
        EXPECT_EQ(from.position(), static_cast<std::int32_t>(n.size()));
    }
}

// A refused token is still consumed. The caller can therefore catch the exception and go on with
// the next token instead of meeting the same one again.
TYPED_TEST(EnumStringForms, UnknownTokenRaisesAfterReaderMovedPastIt) {
    using Info = typename TestFixture::Info;
    struct Case {
        std::string text;
        std::int32_t after;
    };
    std::string const first = Info::rows().front().name;
    // The offsets count everything up to the end of the token: two blanks and 15 letters make 17,
    // and 'not one' with its quotes makes 9. In the third case the blank inside the quotes belongs
    // to the token, so multicast, with 9 letters, is refused and leaves the position at 12.
    Case const cases[] = {
        {"  notAnEnumerator rest", 17},
        {"'not one' " + first, 9},
        {"'" + first + " ' rest", static_cast<std::int32_t>(first.size() + 3)},
        {"''", 2},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        Qor::String8 const text{std::string_view(c.text)};
        auto it = text.begin();
        EXPECT_TRUE(raises<Qor::RangeException>([&] { this->read(it, text.end()); },
                                                Info::typeName));
        EXPECT_EQ(it.position(), c.after);
    }
}

// A strep must hold one token and nothing more, not even a trailing blank. This differs from
// reading a sequence, where whatever follows belongs to the next read.
TYPED_TEST(EnumStringForms, TextLeftAfterTokenIsJunkAtItsColumn) {
    using E = TypeParam;
    using Info = typename TestFixture::Info;
    for (auto const& row : Info::rows()) {
        std::string const n = row.name;
        struct Case {
            std::string text;
            std::size_t column;
        };
        // The column is the zero-based offset just behind the first token. For hybrid that is 6
        // when bare, 8 when quoted, and again 8 after two leading blanks.
        Case const cases[] = {
            {n + " x", n.size()},
            {n + " ", n.size()},
            {"'" + n + "'x", n.size() + 2},
            {"  " + n + " " + n, n.size() + 2},
        };
        for (auto const& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_TRUE(raises<Qor::RangeException>(
                [&] { Qor::strepToValue<E>(Qor::String8(std::string_view(c.text))); },
                "junk at column " + std::to_string(c.column) + " deserializing " + c.text));
        }
        // Leading blanks are the reader's to skip.
        EXPECT_EQ(Qor::strepToValue<E>(Qor::String8(std::string_view(" \t\n" + n))), row.value);
    }
    // None of these yields a token, so the reader fails before any name is looked up and the error
    // carries String8 instead of the enumeration's name.
    for (char const* empty : {"", "   ", "'unterminated"}) {
        SCOPED_TRACE(empty);
        EXPECT_TRUE(raises<Qor::RangeException>(
            [&] { Qor::strepToValue<E>(Qor::String8(empty)); }, "String8"));
    }
}

// The cases called out for particular enumerations, kept in plain sight.
TEST(EnumStringFormsNamed, NotedCases) {
    EXPECT_TRUE(raises<Qor::RangeException>([] { RuzizuVE::SoapResultInstance(2u); }, "SoapResult"));
    EXPECT_TRUE(raises<Qor::RangeException>([] { RuzizuVE::VsDataTypeInstance(8u); }, "VsDataType"));
    EXPECT_TRUE(raises<Qor::RangeException>([] { RuzizuVE::ControlPlaneModeInstance(0xFFFFFFFFu); },
                                            "ControlPlaneMode"));
    // Compared with a plain 2 and not with the enumerator, so this fails if the number behind
    // stateConnected changes.
    EXPECT_EQ(RuzizuVE::SessionStateInstance(Qor::String8("stateConnected")), 2);
    EXPECT_EQ(RuzizuVE::stringValue(static_cast<RuzizuVE::SoapMsgType>(12)).str(), "SoapMsgType(12)");
    EXPECT_EQ(RuzizuVE::valueToStrep(static_cast<RuzizuVE::SoapMsgType>(12)).str(),
              "'SoapMsgType(12)'");
    EXPECT_EQ(RuzizuVE::stringValue(static_cast<RuzizuVE::SessionState>(7)).str(), "SessionState(7)");
    EXPECT_EQ(RuzizuVE::valueToStrep(RuzizuVE::vmKernel).str(), "'vmKernel'");

    std::ostringstream os;
    os << std::setw(10) << RuzizuVE::hybrid;
    EXPECT_EQ(os.str(), "hybrid");

    // The first read fails on bogusType and leaves the position at 9. The second starts there,
    // skips the blank and finds clusterType.
    Qor::String8 const text("bogusType clusterType");
    auto it = text.begin();
    EXPECT_TRUE(raises<Qor::RangeException>(
        [&] { RuzizuVE::sequenceToValue(it, text.end(), static_cast<RuzizuVE::VsDataType*>(nullptr)); },
        "VsDataType"));
    EXPECT_EQ(it.position(), 9);
    EXPECT_EQ(RuzizuVE::sequenceToValue(it, text.end(), static_cast<RuzizuVE::VsDataType*>(nullptr)),
              RuzizuVE::clusterType);
}

}  // namespace
