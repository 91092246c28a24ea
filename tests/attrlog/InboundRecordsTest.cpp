// Records from the peer for the keyed-set records, VniRange and VsConfig: a
// VNI above none refused, addresses in their travelling byte order, control
// plane modes outside the list counted and kept, keyed-set members applied
// and removed; handed-in records answered with the current value; and every
// new kind of record cut short refused with nothing applied.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"
#include "InboundFixture.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;

// Builds records by hand and gives them to B's adapter in a Mirror on two roads. deliver() sends a
// record through B's input as an update, which changes the mirror, is heard by the counter and is
// not echoed; handIn() passes it to the adapter directly, which leaves the mirror alone and
// answers with its current value. The tests compare the mirror's value, what was heard, the error
// count and the frames B sent. Setup changes can leave frames and notifications of their own, so
// tests clear these before they count.
Ptr<VxlanSegment> segment() {
    return Qor::newCounted<VxlanSegment>(Qor::Name("seg"), vxlanSegmentType);
}

TEST(InboundRecords, VniAboveNoneIsRefusedOnBothRoads) {
    struct Row {
        char const* what;
        std::uint32_t value;
        bool handedIn;
        bool refused;
    };
    // The limit is none itself, 16777216, as the expected message shows: 16777215 and 16777216 are
    // applied, 16777217 is refused. The handed-in rows show that the range is checked on that road
    // too, although the value would not be applied.
    std::vector<Row> const rows{
        {"none", Vxlan::VniOrNone::none, false, false},
        {"the highest identifier", Vxlan::VniOrNone::none - 1, false, false},
        {"zero", 0, false, false},
        {"one above none", Vxlan::VniOrNone::none + 1, false, true},
        {"the largest number", 0xffffffffu, false, true},
        {"handed in above none", Vxlan::VniOrNone::none + 1, true, true},
        {"handed in within range", 12, true, false},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Mirror<VxlanSegment> m(segment());
        // Starting from 42, a value that no row uses, makes a record that was not applied tell
        // itself apart from one that was, also in the row that sends none.
        m.mirror->vniIs(Vxlan::VniOrNone(42));
        m.p.b.out()->take();
        m.counter->heard.clear();
        Bytes const f = m.frame(386, 1, 0, [&](auto const& o) { o << r.value; });
        std::string error;
        if (r.handedIn) {
            // On this road the exception reaches the caller. A delivered record's exception ends
            // in the side's error list instead, since Mirror sets the side to keep going, so both
            // are brought into one string for the comparison.
            try {
                Qor::testing::handIn(m.sa, f);
            } catch (Qor::RangeException const& e) {
                error = e.what();
            }
        } else {
            m.deliver(f);
            if (!m.p.b.errors().empty()) error = m.p.b.errors().back().c_str();
        }
        EXPECT_EQ(error, r.refused ? "VniOrNone::value < 0 or > 16777216 not allowed" : "");
        // Two conditions must hold for a change: the value is in range and the record came as an
        // update. The handed-in 12 is valid, yet the mirror keeps 42.
        bool const applied = !r.refused && !r.handedIn;
        EXPECT_EQ(m.mirror->vni().value(), applied ? r.value : 42u);
        EXPECT_EQ(m.counter->heard[386], applied && r.value != 42 ? 1u : 0u);
        EXPECT_EQ(m.sentByB(), r.handedIn && !r.refused ? 1u : 0u) << "only a handed-in VNI is answered";
        // Checked for refused rows as well: the bit must be cleared when the exception leaves the
        // adapter, not only after a normal end.
        EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    }
}

TEST(InboundRecords, ControlPlaneModeOutsideTheListIsCountedAndKept) {
    Mirror<VxlanSegment> m(segment());
    m.deliver(m.frame(387, 1, 0, [](auto const& o) { o << 2; }));
    EXPECT_EQ(m.mirror->controlPlaneMode(), unicast);
    EXPECT_EQ(m.p.b.demuxer()->unknownEnums(), 0u);
    // 7 has no enumerator, yet the record is no error: the number is stored as it came and the
    // counter for unknown values goes from 0 to 1.
    m.deliver(m.frame(387, 1, 0, [](auto const& o) { o << 7; }));
    EXPECT_EQ(static_cast<int>(m.mirror->controlPlaneMode()), 7);
    EXPECT_EQ(m.p.b.demuxer()->unknownEnums(), 1u);
    // One notification for 2 and one for 7, so an unknown number is announced like a known one.
    EXPECT_EQ(m.counter->heard[387], 2u);
    EXPECT_EQ(m.p.b.stats().errors, 0u);
    EXPECT_EQ(m.sentByB(), 0u);
    // Handed in, the number is counted too and the current mode goes back.
    Qor::testing::handIn(m.sa, m.frame(387, 1, 0, [](auto const& o) { o << 9; }));
    EXPECT_EQ(m.p.b.demuxer()->unknownEnums(), 2u);
    EXPECT_EQ(static_cast<int>(m.mirror->controlPlaneMode()), 7);
    auto const frames = takeFrames(m.p.b);
    ASSERT_EQ(frames.size(), 1u);
    // The answer carries 7, the mirror's own mode, and not the 9 that was handed in.
    EXPECT_TRUE(sameBytes(frames[0].value, valueOf([](auto const& o) { o << 7; })));
}

TEST(InboundRecords, AddressesKeepTheirTravellingByteOrderAndRangesAreUnchecked) {
    Mirror<VxlanSegment> m(segment());
    m.deliver(m.frame(388, 1, 0, [](auto const& o) { o << 0x0a000001u; }));
    // The number 0x0a000001 travels as the octets 10, 0, 0, 1. The mirror keeps them in that order
    // in memory, which a little-endian host reads as 0x0100000a; swapping them on arrival would
    // turn the address round.
    EXPECT_EQ(m.mirror->multicastIpAddr().value(), 0x0100000au);
    EXPECT_EQ(m.mirror->multicastIpAddr(), Ovrix::IpAddr::fromOctets(10, 0, 0, 1));

    Mirror<VniRange> r(Qor::newCounted<VniRange>(Qor::Name("r"), vniRangeType));
    // The range is stored as sent, though its beginning is far above its end and 16777217 is one
    // more than the highest value a VNI record may carry.
    r.deliver(r.frame(386, 0, 4, [](auto const& o) { o << 0xffffffffu; }));
    r.deliver(r.frame(387, 0, 4, [](auto const& o) { o << 16777217u; }));
    EXPECT_EQ(r.mirror->begin(), 0xffffffffu);
    EXPECT_EQ(r.mirror->end(), 16777217u);
    EXPECT_EQ(r.p.b.stats().errors, 0u);
    EXPECT_EQ(r.sentByB(), 0u);
}

// A handed-in record leaves the entity alone and sends its current value of
// the attribute; a text's bytes are not read.
TEST(InboundRecords, HandedInRecordsAreAnsweredWithTheCurrentValue) {
    // Takes the mirror as a plain pointer, so the caller keeps ownership and can use one mirror
    // for several records. A failed ASSERT in here leaves the lambda only, and the caller goes on
    // with its next record.
    auto answered = [](auto m, AttributeId aid, std::uint8_t var, std::uint32_t fixed,
                       Writer const& value, auto const& unchanged) {
        SCOPED_TRACE(aid);
        // Drops frames left by the caller's setters or by an earlier record, so that the single
        // frame expected below is this record's answer.
        m->p.b.out()->take();
        Qor::testing::handIn(m->sa, m->frame(aid, var, fixed, value));
        EXPECT_TRUE(unchanged(*m->mirror));
        auto const frames = takeFrames(m->p.b);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].header.attributeId, aid);
    };
    Writer const text = [](Ptr<Qor::NboAttrLog::Out> const& o) {
        Qor::String8::IteratorConst it(Qor::String8("from the peer"), 0);
        o << it;
    };
    {
        auto m = std::make_unique<Mirror<VxlanSegment>>(segment());
        // The values set here differ from those in the records below, so a record applied by
        // mistake would show. The VNI needs no such step: it starts as none and the record carries
        // 5.
        m->mirror->networkScopeIs(Qor::String8("scope"));
        m->mirror->multicastIpAddrIs(Ovrix::IpAddr::fromOctets(239, 0, 0, 1));
        auto* p = m.get();
        answered(p, 386, 1, 0, [](auto const& o) { o << 5u; },
                 [](VxlanSegment const& e) { return e.vni().isNone(); });
        answered(p, 388, 1, 0, [](auto const& o) { o << 1u; },
                 [](VxlanSegment const& e) { return e.multicastIpAddr() == Ovrix::IpAddr::fromOctets(239, 0, 0, 1); });
        answered(p, 389, 1, 0, text,
                 [](VxlanSegment const& e) { return e.networkScope() == Qor::String8("scope"); });
        answered(p, 261, 0, 4, [](auto const& o) { o << 3u; },
                 [](VxlanSegment const& e) { return e.revision() == 0; });
    }
    {
        auto m = std::make_unique<Mirror<VniRange>>(Qor::newCounted<VniRange>(Qor::Name("r"), vniRangeType));
        answered(m.get(), 387, 0, 4, [](auto const& o) { o << 5u; },
                 [](VniRange const& e) { return e.end() == 0; });
    }
    {
        auto m = std::make_unique<Mirror<NetworkScope>>(
            Qor::newCounted<NetworkScope>(Qor::Name("n"), networkScopeType));
        answered(m.get(), 386, 1, 0, text,
                 [](NetworkScope const& e) { return e.dataCenter().empty(); });
    }
    {
        auto m = std::make_unique<Mirror<VsConfig>>(make<VsConfig>("cfg"));
        m->mirror->passwordIs(Qor::String8("secret"));
        answered(m.get(), 260, 1, 0, text,
                 [](VsConfig const& e) { return e.password() == Qor::String8("secret"); });
        answered(m.get(), 6, 0, 1, [](auto const& o) { o << true; },
                 [](VsConfig const& e) { return !e.isNondestructing(); });
    }
}

// A member record: +id with key and bool, -id with the key.
Writer member(char const* key, bool v) {
    // The capture copies the pointer and not the characters, so the key must outlive the writer.
    // The callers pass string literals, which do.
    return [=](Ptr<Qor::NboAttrLog::Out> const& o) { o << Qor::String8(key) << v; };
}
Writer removal(char const* key) {
    return [=](Ptr<Qor::NboAttrLog::Out> const& o) { o << Qor::String8(key); };
}

// Get and Count hide the different accessor names of the two sets. Heard must offer the list of
// keys, since the order of notifications is compared as well as their number.
template <class T, class Heard, class Get, class Count>
void memberRecordsApply(Ptr<T> e, AttributeId id, Get const& get, Count const& count) {
    SCOPED_TRACE(id);
    Mirror<T, Heard> m(std::move(e));
    m.deliver(m.frame(id, 1, 0, member("k1", true)));
    m.deliver(m.frame(id, 1, 0, member("k1", true)));  // the same value: heard by nobody
    m.deliver(m.frame(id, 1, 0, member("k2", false)));
    EXPECT_EQ(count(*m.mirror), 2u);
    EXPECT_TRUE(get(*m.mirror, "k1"));
    EXPECT_FALSE(get(*m.mirror, "k2"));
    m.deliver(m.frame(id, 1, 0, member("k2", true)));
    EXPECT_TRUE(get(*m.mirror, "k2"));
    m.deliver(m.frame(-id, 1, 0, removal("k1")));
    // Removing a key that is not there is no error and is not heard: the error count stays 0 and
    // "absent" is missing from the list of keys.
    m.deliver(m.frame(-id, 1, 0, removal("absent")));
    EXPECT_EQ(count(*m.mirror), 1u);
    // Six records give four notifications: k1 added, k2 added as false, k2 changed to true, k1
    // removed. The repeated k1 and the absent key change nothing.
    EXPECT_EQ(m.counter->keys, (std::vector<std::string>{"k1", "k2", "k2", "k1"}));
    EXPECT_EQ(m.sentByB(), 0u) << "no echo";
    // Handed in, neither kind changes the set; each is answered with the
    // member's state now: k9 absent, k2 present.
    Qor::testing::handIn(m.sa, m.frame(id, 1, 0, member("k9", true)));
    Qor::testing::handIn(m.sa, m.frame(-id, 1, 0, removal("k2")));
    EXPECT_EQ(count(*m.mirror), 1u);
    EXPECT_EQ(m.counter->keys.size(), 4u);
    auto const answers = takeFrames(m.p.b);
    ASSERT_EQ(answers.size(), 2u);
    // Each answer has the opposite sign of its record. The addition of k9 is answered by a
    // removal, because k9 is not a member, and the removal of k2 by an addition, because k2 still
    // is.
    EXPECT_EQ(answers[0].header.attributeId, -id);
    EXPECT_EQ(answers[1].header.attributeId, id);
    EXPECT_EQ(m.p.b.stats().errors, 0u);
    EXPECT_FALSE(m.sa->flag(SA::applyingBit));
}

TEST(InboundRecords, KeyedSetMembersAreAppliedAndRemoved) {
    memberRecordsApply<NetworkScope, ClustersHeard>(
        Qor::newCounted<NetworkScope>(Qor::Name("n"), networkScopeType), 387,
        [](NetworkScope const& e, char const* k) { return e.cluster(Qor::String8(k)); },
        [](NetworkScope const& e) { return e.clusterCount(); });
    memberRecordsApply<VxlanSegment, PortGroupsHeard>(
        segment(), 390,
        [](VxlanSegment const& e, char const* k) { return e.dvsPortGroup(Qor::String8(k)); },
        [](VxlanSegment const& e) { return e.dvsPortGroupCount(); });
}

// ---- Bad peer input --------------------------------------------------------------

// Each new record kind cut at every byte of its value: refused with the
// framework's exception, nothing applied, the next frame read as usual.
TEST(InboundRecords, EveryNewRecordKindCutAtEveryByteIsRefused) {
    // The removal names "pg", which each mirror below holds, so a removal applied by mistake would
    // change the count. The addition names another key for the same reason: it would raise the
    // count to two.
    std::vector<Cut> const cuts{
        {"member present", 390, 1, 0, member("port-group", true)},
        {"member removed", -390, 1, 0, removal("pg")},
        {"vni", 386, 1, 0, [](auto const& o) { o << 5000u; }},
        {"control plane mode", 387, 1, 0, [](auto const& o) { o << 1; }},
        {"address", 388, 1, 0, [](auto const& o) { o << 0x0a000001u; }},
        {"revision", 261, 0, 4, [](auto const& o) { o << 3u; }},
    };
    for (Cut const& c : cuts) {
        Bytes const whole = valueOf(c.value);
        // Starts with an empty value and stops one byte short of the whole one, so a four-byte
        // value is cut to 0, 1, 2 and 3 bytes and is never sent complete.
        for (std::size_t n = 0; n < whole.size(); ++n) {
            SCOPED_TRACE(std::string(c.what) + " cut at " + std::to_string(n));
            // A fresh mirror for each cut keeps the error count at exactly one and lets the
            // untouched attributes be compared with their starting values.
            Mirror<VxlanSegment> m(segment());
            m.mirror->dvsPortGroupIs(Qor::String8("pg"), true);
            m.p.b.out()->take();
            m.counter->heard.clear();
            m.deliver(m.frame(c.aid, c.var, c.fixed,
                              [&](auto const& o) { o->qorPutBytes(whole.data(), n); }));
            EXPECT_EQ(m.p.b.stats().errors, 1u);
            ASSERT_FALSE(m.p.b.errors().empty());
            // With a start position of 0, rfind can match only at the front, so this asks whether
            // the message begins with the prefix.
            EXPECT_EQ(std::string(m.p.b.errors().back().c_str()).rfind("attribute-log record: ", 0), 0u)
                << "the framework's record exception";
            EXPECT_EQ(m.counter->heard.size(), 0u) << "nobody hears of anything";
            EXPECT_EQ(m.mirror->dvsPortGroupCount(), 1u);
            EXPECT_TRUE(m.mirror->vni().isNone());
            EXPECT_EQ(m.mirror->controlPlaneMode(), multicast);
            EXPECT_TRUE(m.mirror->multicastIpAddr().isZero());
            EXPECT_FALSE(m.sa->flag(SA::applyingBit));
            // An intact record on the same mirror shows that the refusal did not upset the reading
            // of later frames. Its 9 differs from the 3 of the cut revision record, so the two
            // cannot be confused.
            m.deliver(m.frame(261, 0, 4, [](auto const& o) { o << 9u; }));
            EXPECT_EQ(m.mirror->revision(), 9u);
        }
    }
    // The other types' own kinds.
    Bytes const four = valueOf([](auto const& o) { o << 2u; });
    // The last cut leaves the key whole and drops only the bool. It must be refused as well, not
    // taken as the member with the value false.
    Bytes const key = valueOf(member("c1", false));
    for (std::size_t n = 0; n < key.size(); ++n) {
        SCOPED_TRACE(n);
        Mirror<NetworkScope> s(Qor::newCounted<NetworkScope>(Qor::Name("n"), networkScopeType));
        s.deliver(s.frame(387, 1, 0, [&](auto const& o) { o->qorPutBytes(key.data(), n); }));
        EXPECT_EQ(s.p.b.stats().errors, 1u);
        EXPECT_EQ(s.mirror->clusterCount(), 0u);
        // The range value has four bytes, so cuts of four or more would not shorten it; from there
        // on the loop tests the cluster record alone.
        if (n >= four.size()) continue;
        Mirror<VniRange> r(Qor::newCounted<VniRange>(Qor::Name("r"), vniRangeType));
        r.deliver(r.frame(386, 0, 4, [&](auto const& o) { o->qorPutBytes(four.data(), n); }));
        EXPECT_EQ(r.p.b.stats().errors, 1u);
        EXPECT_EQ(r.mirror->begin(), 0u);
    }
}

}  // namespace
