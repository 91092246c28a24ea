// SoapStatus::soapMsgDisplay and the records' isOlderThan, with their entry
// traces.

#include <gtest/gtest.h>

#include "Support.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Qor/Activity.h"
#include "Qor/Exception.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace {

using namespace std::string_literals;
using RuzizuVE::VsDataType;

using testsupport::raises;

// Captures every trace record; restores the switches, the coverage stream and
// the sink afterwards.
class Traced : public ::testing::Test {
protected:
    // The old values are read before anything is changed, because the facility and the coverage
    // stream outlive the test. After this, tracing is off and no coverage stream is set, so a test
    // records nothing until it turns one of them on.
    void SetUp() override {
        facility_ = Qor::TraceFacility::facility(Qor::String8("RuzizuVE"));
        savedEnabled_ = facility_->enabled();
        savedLevel5_ = facility_->levelEnabled(5);
        savedCoverage_ = Qor::coverageStream_;
        tracing(false);
        Qor::coverageStream_ = nullptr;
        // The sink captures this fixture, so it must be taken out again before the fixture is
        // destroyed; TearDown does that first.
        Qor::testing::traceSinkIs(
            [this](Qor::testing::TraceRecord const& r) { records_.push_back(r); });
    }
    void TearDown() override {
        Qor::testing::traceSinkIs({});
        Qor::coverageStream_ = savedCoverage_;
        facility_->enabledIs(savedEnabled_);
        facility_->levelEnabledIs(5, savedLevel5_);
    }
    // Moves the facility switch and the level 5 switch together, since the entry traces checked
    // here are level 5 records of this facility.
    void tracing(bool on) {
        facility_->enabledIs(on);
        facility_->levelEnabledIs(5, on);
    }
    // Demands exactly one record since the last clear, so a test that calls it twice must empty
    // records_ in between. The ASSERT leaves only this helper when the count is wrong: it keeps
    // records_[0] from being read on an empty vector, but the calling test goes on. The signature
    // is expected in the stream field, while text holds a fixed placeholder.
    void expectOneRecord(char const* module, int line, char const* function,
                         std::string const& signature, bool enabled = true) {
        ASSERT_EQ(records_.size(), 1u);
        auto const& r = records_[0];
        EXPECT_EQ(r.facility, "RuzizuVE");
        EXPECT_EQ(r.text, "<unknown>");
        EXPECT_EQ(r.stream, signature);
        EXPECT_EQ(r.level, 5);
        EXPECT_EQ(r.enabled, enabled);
        EXPECT_EQ(r.module, module);
        EXPECT_EQ(r.line, line);
        EXPECT_EQ(r.function, function);
    }

    // Grows with each trace until a test clears it; the tests with loops do so at the start of
    // every round.
    std::vector<Qor::testing::TraceRecord> records_;

private:
    Qor::TraceFacility* facility_ = nullptr;
    bool savedEnabled_ = false;
    bool savedLevel5_ = false;
    std::ostream* savedCoverage_ = nullptr;
};

// ---- soapMsgDisplay -------------------------------------------------------

using SoapMsgDisplay = Traced;

// Compared character by character with the record's stream field, so spacing and qualification
// count.
constexpr char const* soapSignature =
    "static Qor::String RuzizuVE::SoapStatus::soapMsgDisplay(RuzizuVE::SoapMsgType)";

TEST_F(SoapMsgDisplay, EveryValueHasItsText) {
    struct Case {
        RuzizuVE::SoapMsgType value;
        char const* text;
    };
    // The row position doubles as the expected numeric value: row 0 must be unknownSoapMsg and row
    // 11 currentTimeMsg. A new enumerator needs its row in numeric order, and the loop bound of 12
    // has to grow with it.
    Case const cases[] = {
        {RuzizuVE::unknownSoapMsg, "--"},
        {RuzizuVE::checkForUpdatesMsg, "Check for updates message"},
        {RuzizuVE::createCollectorForEventsMsg, "Create collector message"},
        {RuzizuVE::createFilterMsg, "Create filter message"},
        {RuzizuVE::fetchDvPortsMsg, "Fetch DV ports message"},
        {RuzizuVE::refreshDvPortsMsg, "Refresh DV ports message"},
        {RuzizuVE::loginMsg, "Login message"},
        {RuzizuVE::setCollectorPageMsg, "Set ollector page size message"},
        {RuzizuVE::retrievePropMsg, "Retrieve properties message"},
        {RuzizuVE::retrieveServiceContMsg, "Retrieve service content message"},
        {RuzizuVE::queryNetworkMsg, "Query network hint message"},
        {RuzizuVE::currentTimeMsg, "Current time message"},
    };
    // Both rounds expect the same texts, so switching tracing on must not alter the result.
    for (bool on : {false, true}) {
        tracing(on);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(static_cast<int>(cases[i].value), i);
            records_.clear();
            Qor::String const first = RuzizuVE::SoapStatus::soapMsgDisplay(cases[i].value);
            EXPECT_EQ(first.str(), cases[i].text);
            EXPECT_EQ(RuzizuVE::SoapStatus::soapMsgDisplay(cases[i].value), first);
            // Each round calls soapMsgDisplay twice, once for first and once for the comparison,
            // which gives two records with tracing on and none with it off.
            EXPECT_EQ(records_.size(), on ? 2u : 0u);
        }
    }
}

TEST_F(SoapMsgDisplay, ValueOutsideRaisesEnumerationNameAfterItsTrace) {
    tracing(true);
    // 12 is the first value past currentTimeMsg, which is 11. 256 would pass for 0 if the value
    // were cut to one byte, and the negative values would slip through a check of the upper limit
    // alone on a signed number.
    for (int v : {12, 13, 255, 256, INT_MAX, -1, INT_MIN}) {
        SCOPED_TRACE(v);
        records_.clear();
        EXPECT_TRUE(raises<Qor::RangeException>(
            [&] { RuzizuVE::SoapStatus::soapMsgDisplay(static_cast<RuzizuVE::SoapMsgType>(v)); },
            "SoapMsgType"));
        // The record exists although the call threw, so the entry trace is written before the
        // value is rejected.
        expectOneRecord("VeredeCommonTypes", 22, "soapMsgDisplay", soapSignature);
    }
}

TEST_F(SoapMsgDisplay, EntryTraceValues) {
    tracing(true);
    RuzizuVE::SoapStatus::soapMsgDisplay(RuzizuVE::loginMsg);
    expectOneRecord("VeredeCommonTypes", 22, "soapMsgDisplay", soapSignature);

    // Only the coverage stream set: written, marked not enabled.
    std::ostringstream coverage;
    // The record of the first call has to go, or the next check would count two.
    records_.clear();
    tracing(false);
    Qor::coverageStream_ = &coverage;
    RuzizuVE::SoapStatus::soapMsgDisplay(RuzizuVE::loginMsg);
    expectOneRecord("VeredeCommonTypes", 22, "soapMsgDisplay", soapSignature, false);
}

// ---- isOlderThan: common to the five records --------------------------------

template <class T>
struct Record;
// The primary template has no definition, so a record type without a specialization fails to
// compile instead of running with wrong expectations. In each one, name goes into the expected
// signature, line is the number the entry trace must report, and type is what base() gives the
// record.
template <>
struct Record<RuzizuVE::Cluster> {
    static constexpr char const* name = "Cluster";
    static constexpr int line = 16;
    static constexpr VsDataType type = RuzizuVE::clusterType;
};
template <>
struct Record<RuzizuVE::MulticastAddrRange> {
    static constexpr char const* name = "MulticastAddrRange";
    static constexpr int line = 22;
    static constexpr VsDataType type = RuzizuVE::multicastAddrRangeType;
};
template <>
struct Record<RuzizuVE::NetworkScope> {
    static constexpr char const* name = "NetworkScope";
    static constexpr int line = 37;
    static constexpr VsDataType type = RuzizuVE::networkScopeType;
};
template <>
struct Record<RuzizuVE::VniRange> {
    static constexpr char const* name = "VniRange";
    static constexpr int line = 43;
    static constexpr VsDataType type = RuzizuVE::vniRangeType;
};
template <>
struct Record<RuzizuVE::VxlanSegment> {
    static constexpr char const* name = "VxlanSegment";
    static constexpr int line = 57;
    static constexpr VsDataType type = RuzizuVE::vxlanSegmentType;
};

// Every field that isOlderThan may read.
struct Fields {
    // The defaults are the common starting point: a test changes one copy and leaves the other, so
    // a different answer can come only from the changed fields.
    std::string name = "rec";
    VsDataType type = RuzizuVE::unknownVsDataType;
    std::string displayName = "shown";
    // The s suffix keeps all eight characters, including the NUL in the middle. A plain literal
    // converted to std::string would end at "about".
    std::string desc = "about\0it"s;
    std::uint32_t revision = 3;
    std::uint32_t begin = 10;
    std::uint32_t end = 20;
};

// The bare type that begin() returns, without const or reference. It lets make() turn a 32-bit
// number into whatever bound type the record uses.
template <class T>
using Bound = std::decay_t<decltype(std::declval<T const&>().begin())>;

// True when the record has a beginIs that accepts its own begin(). Where it is false, make() drops
// the bound setters at compile time, so records without them still build.
template <class T>
constexpr bool hasBounds = requires(T& r) { r.beginIs(r.begin()); };

// Builds a new object on each call, so two records made from equal Fields share no identity. The
// texts pass through string_view, which carries the length and so brings the NUL in desc across.
// For a record without bounds, begin and end are ignored.
template <class T>
Qor::Ptr<T> make(Fields const& f) {
    auto r = Qor::newCounted<T>(Qor::Name(std::string_view(f.name)), f.type);
    r->displayNameIs(Qor::String8(std::string_view(f.displayName)));
    r->descIs(Qor::String8(std::string_view(f.desc)));
    r->revisionIs(f.revision);
    if constexpr (hasBounds<T>) {
        r->beginIs(Bound<T>(f.begin));
        r->endIs(Bound<T>(f.end));
    }
    return r;
}

// Replaces the unknown type of the plain defaults with the record's own.
template <class T>
Fields base() {
    Fields f;
    f.type = Record<T>::type;
    return f;
}

template <class T>
class AnyRecord : public Traced {};
using AllRecords = ::testing::Types<RuzizuVE::Cluster, RuzizuVE::MulticastAddrRange,
                                    RuzizuVE::NetworkScope, RuzizuVE::VniRange,
                                    RuzizuVE::VxlanSegment>;
// Every TYPED_TEST of this suite runs once for each of the five record types, with the saving and
// restoring of Traced around each run.
TYPED_TEST_SUITE(AnyRecord, AllRecords);

TYPED_TEST(AnyRecord, EntryTraceValuesAndSameAnswerWithTracingOff) {
    using T = TypeParam;
    auto const a = make<T>(base<T>());
    Fields later = base<T>();
    // Both changes are needed for one pair to answer true on all five types: the revision kind
    // sees 3 against 9, the range kind sees an end of 20 against 99.
    later.revision = 9;
    later.end = 99;
    auto const b = make<T>(later);
    // For Cluster this gives "bool RuzizuVE::Cluster::isOlderThan(const PtrConst&) const".
    std::string const signature =
        "bool RuzizuVE::"s + Record<T>::name + "::isOlderThan(const PtrConst&) const";

    this->tracing(true);
    bool const traced = a->isOlderThan(b);
    this->expectOneRecord("VeredeVsTypes", Record<T>::line, "isOlderThan", signature);
    EXPECT_TRUE(traced);

    this->records_.clear();
    this->tracing(false);
    EXPECT_EQ(a->isOlderThan(b), traced);
    EXPECT_TRUE(this->records_.empty());
}

TYPED_TEST(AnyRecord, NullRhsRaisesAfterItsTrace) {
    using T = TypeParam;
    auto const a = make<T>(base<T>());
    this->tracing(true);
    // A default PtrConst is null. It is refused with an exception, not answered with false, and
    // the single record below shows that the trace came first.
    EXPECT_TRUE(raises<Qor::RangeException>([&] { a->isOlderThan(typename T::PtrConst()); },
                                            "null ValidPtr"));
    EXPECT_EQ(this->records_.size(), 1u);
}

// ---- isOlderThan: revision kind ---------------------------------------------

template <class T>
class RevisionKind : public ::testing::Test {};
using RevisionRecords =
    ::testing::Types<RuzizuVE::Cluster, RuzizuVE::NetworkScope, RuzizuVE::VxlanSegment>;
TYPED_TEST_SUITE(RevisionKind, RevisionRecords);

// Equal revisions are not older, in either direction. The pair 0x7FFFFFFF and 0x80000000 separates
// unsigned from signed comparison: as signed numbers the second would be negative and the answer
// would flip.
TYPED_TEST(RevisionKind, LowerRevisionOnlyAsUnsignedNumbers) {
    using T = TypeParam;
    struct Case {
        std::uint32_t self;
        std::uint32_t rhs;
        bool older;
    };
    Case const cases[] = {
        {1, 2, true},
        {2, 1, false},
        {5, 5, false},
        {0, 0, false},
        {0xFFFFFFFFu, 0, false},
        {0, 0xFFFFFFFFu, true},
        {0x7FFFFFFFu, 0x80000000u, true},
        {0x80000000u, 0x7FFFFFFFu, false},
    };
    for (auto const& c : cases) {
        // Each pair runs a second time with name, type and both texts changed as well, and the
        // answer must stay the same.
        for (bool restDiffers : {false, true}) {
            SCOPED_TRACE(Qor::format("%u vs %u, other fields %s", c.self, c.rhs,
                                     restDiffers ? "differ" : "equal")
                             .str());
            Fields mine = base<T>(), theirs = base<T>();
            mine.revision = c.self;
            theirs.revision = c.rhs;
            if (restDiffers) {
                theirs.name = "other";
                theirs.type = RuzizuVE::batchedVsDataType;
                theirs.displayName = "elsewhere";
                theirs.desc = "about\0that"s;
            }
            EXPECT_EQ(make<T>(mine)->isOlderThan(make<T>(theirs)), c.older);
        }
    }
    auto const self = make<T>(base<T>());
    EXPECT_FALSE(self->isOlderThan(self));
}

// ---- isOlderThan: difference kind -------------------------------------------

template <class T>
class DifferenceKind : public ::testing::Test {};
using DifferenceRecords = ::testing::Types<RuzizuVE::MulticastAddrRange, RuzizuVE::VniRange>;
TYPED_TEST_SUITE(DifferenceKind, DifferenceRecords);

// For the range records isOlderThan answers whether the two differ, not which came first: both
// directions are true at once. It is therefore no ordering and cannot serve as a sort predicate.
TYPED_TEST(DifferenceKind, AnyComparedFieldDifferingGivesTrueBothWays) {
    using T = TypeParam;
    using Change = std::pair<char const*, std::function<void(Fields&)>>;
    // Each entry changes one field of the base record. Some changes are chosen to be easy to miss:
    // "Rec" differs from "rec" only in case, the desc "about\0is" differs from "about\0it" only
    // behind the NUL, and 0x80000014 is the base end of 20 with the top bit set.
    std::vector<Change> const changes = {
        {"name", [](Fields& f) { f.name = "rec2"; }},
        {"name empty", [](Fields& f) { f.name.clear(); }},
        {"name case", [](Fields& f) { f.name = "Rec"; }},
        {"displayName", [](Fields& f) { f.displayName = "shown2"; }},
        {"displayName empty", [](Fields& f) { f.displayName.clear(); }},
        {"desc", [](Fields& f) { f.desc = "other"; }},
        {"desc after a NUL", [](Fields& f) { f.desc = "about\0is"s; }},
        {"type", [](Fields& f) { f.type = RuzizuVE::clusterType; }},
        {"type unnamed", [](Fields& f) { f.type = static_cast<VsDataType>(99); }},
        {"begin", [](Fields& f) { f.begin = 11; }},
        {"begin zero", [](Fields& f) { f.begin = 0; }},
        {"begin all bits", [](Fields& f) { f.begin = 0xFFFFFFFFu; }},
        {"end", [](Fields& f) { f.end = 21; }},
        {"end zero", [](Fields& f) { f.end = 0; }},
        {"end high bit", [](Fields& f) { f.end = 0x80000014u; }},
    };
    for (auto const& [what, change] : changes) {
        SCOPED_TRACE(what);
        Fields other = base<T>();
        // Only this copy is changed; a is built from a fresh base below.
        change(other);
        auto const a = make<T>(base<T>());
        auto const b = make<T>(other);
        EXPECT_TRUE(a->isOlderThan(b));
        EXPECT_TRUE(b->isOlderThan(a));
    }
}

// The counterpart of the test above: with every compared field equal, the revision alone never
// makes a range record older. The value 3 is the default, so that round compares two fully equal
// records.
TYPED_TEST(DifferenceKind, RevisionPlaysNoPart) {
    using T = TypeParam;
    for (std::uint32_t revision : {3u, 4u, 0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(revision);
        Fields other = base<T>();
        other.revision = revision;
        // Separately built texts: compared by content.
        auto const a = make<T>(base<T>());
        auto const b = make<T>(other);
        EXPECT_FALSE(a->isOlderThan(b));
        EXPECT_FALSE(b->isOlderThan(a));
    }
    auto const self = make<T>(base<T>());
    EXPECT_FALSE(self->isOlderThan(self));
}

}  // namespace
