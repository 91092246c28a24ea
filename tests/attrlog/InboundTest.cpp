// Records from the peer: write-updates applied once without echo, handed-in
// records answered with the current value, texts reassembled from chunks,
// enumeration numbers outside the list counted and kept, sync mode handed to
// every adapter of the entity; and bad peer input refused, with nothing
// applied, nothing read past the frame, and the pump going on.

#include <gtest/gtest.h>

#include "AttrLogTestSupport.h"
#include "InboundFixture.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;
using Qor::testing::adapterLog;

// Feeds hand-built frames to the receiving side B and checks what its entity, adapter and demuxer
// did with them. A Mirror holds the two sides, B's copy of the entity, its adapter and a counter
// of notifications; frame() builds a record from attribute number, size form and value writer, and
// deliver() passes it to B. The tests then compare the entity's value, the notification count, the
// partial texts held by the demuxer, the error count and whatever B queued for sending. Output is
// drained with take() before a check on replies or echoes, since B's own changes queue records
// too.
TEST(Inbound, TextInThreeChunksIsAppliedOnceAtTheThird) {
    Mirror<WebServiceStatus> m(make<WebServiceStatus>("w"));
    Qor::String8 const text(textOf(40000).c_str());
    // The same iterator goes into each chunkOf() call and carries the position along. With chunks
    // of 16384 bytes the 40000 bytes go out as 16384, 16384 and 7232, so the text is complete at
    // the third frame.
    Qor::String8::IteratorConst it(text, 0);
    for (int i = 0; i < 2; ++i) {
        m.deliver(m.frame(268, 1, 0, chunkOf(it)));
        EXPECT_TRUE(m.mirror->lastErrorCode().empty());
        EXPECT_EQ(m.counter->heard[268], 0u);
        EXPECT_EQ(m.p.b.demuxer()->flowInCount(), 1u);
    }
    m.deliver(m.frame(268, 1, 0, chunkOf(it)));
    EXPECT_EQ(m.mirror->lastErrorCode(), text);
    EXPECT_EQ(m.counter->heard[268], 1u);
    // The held partial text is dropped as soon as the last chunk completes it; a leftover would
    // make the next text on this entity look like a continuation.
    EXPECT_EQ(m.p.b.demuxer()->flowInCount(), 0u);
    EXPECT_EQ(m.sentByB(), 0u) << "no echo";
    EXPECT_EQ(m.p.b.stats().errors, 0u);
}

TEST(Inbound, ClusterTextInTwoChunksAndAddressBytesReversed) {
    Mirror<Cluster> m(Qor::newCounted<Cluster>(Qor::Name("c"), clusterType));
    // 20000 bytes are one full chunk of 16384 and a last one of 3616.
    Qor::String8 const text(textOf(20000).c_str());
    Qor::String8::IteratorConst it(text, 0);
    m.deliver(m.frame(386, 1, 0, chunkOf(it)));
    EXPECT_TRUE(m.mirror->dvs().empty());
    // Partial texts are looked up by entity, and the entry remembers which attribute it belongs
    // to.
    auto const fi = m.p.b.demuxer()->flowIn(m.sa->entityId());
    ASSERT_TRUE(fi);
    EXPECT_EQ(fi->aid(), 386);
    m.deliver(m.frame(386, 1, 0, chunkOf(it)));
    EXPECT_EQ(m.mirror->dvs(), text);
    EXPECT_EQ(m.counter->heard[386], 1u);

    Mirror<MulticastAddrRange> r(Qor::newCounted<MulticastAddrRange>(Qor::Name("r"), multicastAddrRangeType));
    r.deliver(r.frame(386, 1, 0, [](auto const& o) { o << 0x0a010203u; }));
    // The address is written as the bytes 0a 01 02 03 and held as 03 02 01 0a.
    EXPECT_EQ(r.mirror->begin().value(), 0x0302010au);
    r.deliver(r.frame(258, 1, 0, [](auto const& o) { o << 3; }));
    EXPECT_EQ(r.mirror->type(), multicastAddrRangeType) << "type travels only in the announcement";
    // The log shows that 258 went on to the base handler, while 386 was dealt with by the adapter
    // itself and is absent.
    EXPECT_EQ(adapterLog(*r.sa).baseMessages, std::vector<AttributeId>{258});
}

// A number without an enumerator is no error: 7 is stored as it came, its text form falls back to
// the number, and unknownEnums() records the event while the error count stays at zero.
TEST(Inbound, EnumerationOutsideItsListIsCountedAndApplied) {
    Mirror<SessionStatus> m(make<SessionStatus>("s"));
    m.deliver(m.frame(258, 1, 0, [](auto const& o) { o << 7; }));
    EXPECT_EQ(static_cast<int>(m.mirror->sessionState()), 7);
    EXPECT_EQ(stringValue(m.mirror->sessionState()), Qor::String8("SessionState(7)"));
    EXPECT_EQ(m.p.b.demuxer()->unknownEnums(), 1u);
    EXPECT_EQ(m.p.b.stats().errors, 0u);
    // Handed in, the number is counted too and the current state goes back.
    Qor::testing::handIn(m.sa, m.frame(258, 1, 0, [](auto const& o) { o << 9; }));
    EXPECT_EQ(m.p.b.demuxer()->unknownEnums(), 2u);
    auto const frames = takeFrames(m.p.b);
    ASSERT_EQ(frames.size(), 1u);
    // The answer carries 7, not the 9 handed in, so a handed-in number is read and counted without
    // being applied.
    EXPECT_TRUE(sameBytes(frames[0].value, valueOf([](auto const& o) { o << 7; })));
}

TEST(Inbound, HandedInScalarIsReadAndAnsweredTextIsNotRead) {
    Mirror<Cluster> m(Qor::newCounted<Cluster>(Qor::Name("c"), clusterType));
    m.mirror->revisionIs(4u);
    m.mirror->displayNameIs(Qor::String8("name"));
    // Setting revision and name on B queued records of their own; they are discarded so that the
    // frames taken later are just the two answers.
    m.p.b.out()->take();
    auto entry = Qor::newCounted<Qor::MsgChannel::Constrainer::QorEntry>();
    m.sa->msgChannelIs(entry.ptr());
    Qor::testing::handIn(m.sa, m.frame(261, 0, 4, [](auto const& o) { o << 9u; }));
    Qor::String8::IteratorConst it(Qor::String8("other"), 0);
    Qor::testing::handIn(m.sa, m.frame(259, 1, 0, chunkOf(it)));
    EXPECT_EQ(m.mirror->revision(), 4u);
    EXPECT_EQ(m.mirror->displayName(), Qor::String8("name"));
    auto const frames = takeFrames(m.p.b);
    // Answers come in the order the records were handed in: the revision first, as the current 4
    // instead of the 9 received, then the name in chunk form instead of "other".
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(sameBytes(frames[0].value, valueOf([](auto const& o) { o << 4u; })));
    EXPECT_TRUE(sameBytes(frames[1].value, valueOf([](auto const& o) {
        Qor::String8::IteratorConst n(Qor::String8("name"), 0);
        o << n;
    })));
    // Two records were handed in, yet the channel entry has been given a single mode.
    EXPECT_EQ(entry->modeLog(), std::vector<Qor::MsgChannel::Mode>{Qor::MsgChannel::modeTextRecords});
    EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    // The entry was declared after the mirror and so goes out of scope first; the adapter is
    // detached from it before that happens.
    m.sa->msgChannelIs(nullptr);
}

TEST(Inbound, SameValueNotifiesNobodyAndEmptyTextSets) {
    Mirror<SoapStatus> m(make<SoapStatus>("soap"));
    // The failure count is already 0, so writing 0 changes nothing and must not wake the
    // observers. The applying flag still has to be cleared on this path.
    m.deliver(m.frame(265, 0, 4, [](auto const& o) { o << 0u; }));
    EXPECT_EQ(m.counter->heard[265], 0u);
    EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    // The text is made non-empty first, as otherwise the empty value below would be no visible
    // change.
    m.mirror->lastFailedMsgIs(Qor::String8("x"));
    m.p.b.out()->take();
    m.deliver(m.frame(264, 1, 0, [](auto const&) {}));  // size 0: no chunk read
    EXPECT_TRUE(m.mirror->lastFailedMsg().empty());
    m.deliver(m.frame(386, 1, 0, [](auto const& o) { o << 1u; }));
    EXPECT_EQ(adapterLog(*m.sa).baseMessages, std::vector<AttributeId>{386}) << "soapMsgDisplay";
    EXPECT_EQ(m.sentByB(), 0u);
}

// Errors are rethrown here instead of counted, so that the exact message of each refusal can be
// compared.
TEST(Inbound, ReentryAndReadOnlyRemoteAreRefused) {
    Mirror<RestStatus> m(make<RestStatus>("rest"));
    m.p.b.onErrorIs(AttrLogSide::OnError::rethrow);
    // Setting the flag by hand puts the adapter in the state it has while a record is being
    // applied, so the next frame arrives as a nested one.
    m.sa->flagIs(SA::applyingBit, true);
    try {
        m.deliver(m.frame(267, 1, 0, [](auto const& o) { o << 2.0; }));
        ADD_FAILURE();
    } catch (Qor::InternalException const& e) {
        EXPECT_STREQ(e.what(), "entity reactor is already active");
    }
    // The refused call leaves the flag as it found it, because it belongs to the application
    // already under way. The read-only refusal further down started with the flag clear and must
    // leave it clear.
    EXPECT_TRUE(m.sa->flag(SA::applyingBit));
    m.sa->flagIs(SA::applyingBit, false);

    m.sa->flagIs(SA::readOnlyInboundBit, true);
    m.p.b.out()->peerNameIs(Qor::String8("peer-A"));
    try {
        m.deliver(m.frame(267, 1, 0, [](auto const& o) { o << 2.0; }));
        ADD_FAILURE();
    } catch (Qor::InternalException const& e) {
        EXPECT_EQ(std::string(e.what()),
                  "write-update from readonly proxy: " + std::string(m.mirror->fullName().c_str()) +
                      " peerName: peer-A");
    }
    EXPECT_EQ(m.mirror->lastFailedMsgTime(), 0.0);
    EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    // The read-only bit is still set; the adapter's own consent is enough to let the same frame
    // through.
    adapterKnobs(*m.sa).readOnlyRemoteOk = true;
    m.deliver(m.frame(267, 1, 0, [](auto const& o) { o << 2.0; }));
    EXPECT_EQ(m.mirror->lastFailedMsgTime(), 2.0);
}

// Collects the sync modes an adapter is given, and whether 0x2000 was set;
// an unrelated entity under the same eid on another stream is left alone.
TEST(Inbound, SyncModeReachesEveryAdapterOfTheEntityUnderTheFlag) {
    Mirror<SessionStatus> m(make<SessionStatus>("s"));
    // A second stream on which B's entity is mounted under the same eid.
    AttrLogSide other{Qor::String8("C")};
    Ptr<Sa> const second = m.mirror->qorNboAttrLogSaIs(0, 1, other.out(), nullptr);
    // Registering under the same eid is not what ties the adapters together: this one follows the
    // mode because it serves the same entity object, whereas the stranger below shares just the
    // number.
    second->doEntityIdIs(m.sa->entityId(), other.demuxer(), true);
    // And another entity that happens to have that eid on a third stream.
    AttrLogSide third{Qor::String8("D")};
    auto const unrelated = make<SessionStatus>("unrelated");
    Ptr<Sa> const stranger = unrelated->qorNboAttrLogSaIs(0, 1, third.out(), nullptr);
    stranger->doEntityIdIs(m.sa->entityId(), third.demuxer(), true);
    auto entry = Qor::newCounted<Qor::MsgChannel::Constrainer::QorEntry>();
    m.sa->msgChannelIs(entry.ptr());
    m.deliver(m.frame(135, 0, 4, [](auto const& o) { o << 2u; }));
    EXPECT_EQ(m.sa->syncMode(), SA::syncModeFull);
    EXPECT_EQ(second->syncMode(), SA::syncModeFull);
    EXPECT_EQ(stranger->syncMode(), SA::syncModeNone) << "another entity under the same eid";
    // The flag marks a change in progress, so it has to be clear again on both adapters once the
    // frame has been handled.
    EXPECT_FALSE(second->flag(SA::syncModeChangeBit));
    EXPECT_FALSE(m.sa->flag(SA::syncModeChangeBit));
    EXPECT_EQ(entry->modeLog(), std::vector<Qor::MsgChannel::Mode>{Qor::MsgChannel::modeSyncMode});
    // Mode 1 tells the parent directory's entry of the entity.
    auto const dir = Qor::newCounted<Qor::Dir>(Qor::Name("dir"));
    // The directory entry is made after the first mode frame, so its list holds just what the
    // second one causes: mode 1 on the wire is recorded there as 3.
    auto const dirEntry = dir->entryIs(m.mirror->name(), Ptr<Qor::Entity>(m.mirror));
    m.deliver(m.frame(135, 0, 4, [](auto const& o) { o << 1u; }));
    EXPECT_EQ(dirEntry->modes(), std::vector<unsigned int>{3});
    EXPECT_EQ(m.p.b.stats().errors, 0u);
    m.sa->msgChannelIs(nullptr);
    dir->entryDel(m.mirror->name());
    EXPECT_EQ(stranger->syncMode(), SA::syncModeNone);
    // The adapters registered by hand on the two extra streams are removed by hand as well.
    other.demuxer()->reactorDelAll();
    third.demuxer()->reactorDelAll();
}

// ---- Bad peer input --------------------------------------------------------------

TEST(BadInput, EveryRecordKindCutAtEveryByteIsRefusedAndThePumpGoesOn) {
    // Each row gives the attribute, its normal size form and a writer for a valid value. The loops
    // send the first n bytes of that value for n from 0 up to one short of the whole; a four-byte
    // number is thus tried with 0, 1, 2 and 3 bytes.
    std::vector<Cut> const cuts{
        {"bool", 6, 0, 1, [](auto const& o) { o << true; }},
        {"u32", 263, 0, 4, [](auto const& o) { o << 5u; }},
        {"seconds", 258, 1, 0, [](auto const& o) { o << 2.5; }},
        {"text chunk", 259, 1, 0,
         [](auto const& o) {
             Qor::String8::IteratorConst it(Qor::String8("abcdef"), 0);
             o << it;
         }},
        {"sync mode", 135, 0, 4, [](auto const& o) { o << 2u; }},
    };
    for (Cut const& c : cuts) {
        Bytes const whole = valueOf(c.value);
        // An empty value field of a text is the empty text, not a cut record.
        for (auto const& [var, fixed] : headerForms(c)) {
            for (std::size_t n = c.aid == 259 ? 1 : 0; n < whole.size(); ++n) {
                SCOPED_TRACE(std::string(c.what) + " cut at " + std::to_string(n) +
                             (var == c.var ? "" : ", declared variable-size"));
                // A new mirror for each cut keeps the error count at exactly one and lets no state
                // from an earlier cut help or hide a failure.
                Mirror<WebServiceStatus> m(make<WebServiceStatus>("w"));
                m.deliver(m.frame(c.aid, var, fixed,
                                  [&](auto const& o) { o->qorPutBytes(whole.data(), n); }));
                EXPECT_EQ(m.p.b.stats().errors, 1u);
                EXPECT_EQ(m.counter->heard[c.aid], 0u);
                EXPECT_EQ(m.sa->syncMode(), SA::syncModeNone);
                // The flag must be cleared when reading fails too, or the following good frame
                // would be refused as re-entry.
                EXPECT_FALSE(m.sa->flag(SA::applyingBit));
                // The next frame is read as usual.
                m.deliver(m.frame(265, 0, 4, [](auto const& o) { o << 3u; }));
                // Reading 3 here shows that the broken record was left at its own frame's end and
                // took no bytes from this one.
                EXPECT_EQ(m.mirror->numFailedMsg(), 3u);
            }
        }
    }
    // The enumeration and the address of the other handlers.
    Bytes const four = valueOf([](auto const& o) { o << 2; });
    for (std::size_t n = 0; n < four.size(); ++n) {
        Mirror<SessionStatus> s(make<SessionStatus>("s"));
        s.deliver(s.frame(258, 1, 0, [&](auto const& o) { o->qorPutBytes(four.data(), n); }));
        EXPECT_EQ(s.p.b.stats().errors, 1u);
        // The state keeps its initial value, so a partly read number is not stored.
        EXPECT_EQ(s.mirror->sessionState(), stateUnknown);
        Mirror<MulticastAddrRange> r(Qor::newCounted<MulticastAddrRange>(Qor::Name("r"), clusterType));
        r.deliver(r.frame(387, 1, 0, [&](auto const& o) { o->qorPutBytes(four.data(), n); }));
        EXPECT_EQ(r.p.b.stats().errors, 1u);
        EXPECT_TRUE(r.mirror->end().isZero());
    }
}

TEST(BadInput, MalformedChunksAreRefusedAndKeepThePartialText) {
    Mirror<WebServiceStatus> m(make<WebServiceStatus>("w"));
    Qor::String8 const text(textOf(40000).c_str());
    Qor::String8::IteratorConst first(text, 0);
    m.deliver(m.frame(268, 1, 0, chunkOf(first)));
    ASSERT_EQ(m.p.b.demuxer()->flowInCount(), 1u);
    // Writes a chunk by hand: three varints for offset, length and remainder, then the text bytes.
    // The byte count is separate from the declared length, so the two can be made to disagree.
    auto raw = [](std::uint32_t offset, std::uint32_t length, std::uint32_t remaining,
                  std::size_t bytes) {
        return [=](Ptr<Qor::NboAttrLog::Out> const& o) {
            o->qorPutVarint(offset);
            o->qorPutVarint(length);
            o->qorPutVarint(remaining);
            std::string const b(bytes, 'x');
            o->qorPutBytes(b.data(), b.size());
        };
    };
    struct Row {
        char const* what;
        AttributeId aid;
        Writer value;
    };
    // After the first chunk the correct continuation is offset 16384, length 16384, remainder
    // 7232. Each row breaks one thing: 100 bytes behind a length of 16384; offset 0, or 20000,
    // with sums that still give 40000; a remainder of 5, giving 32773; and a chunk that is
    // complete in itself but belongs to attribute 264 while 268 is still open.
    std::vector<Row> const rows{
        {"length past the frame", 268, raw(16384, 16384, 40000 - 32768, 100)},
        {"offset out of sequence", 268, raw(0, 16384, 40000 - 16384, 16384)},
        {"offset ahead", 268, raw(20000, 16384, 3616, 16384)},
        {"remainder that does not add up", 268, raw(16384, 16384, 5, 16384)},
        {"a chunk of another attribute", 264, raw(0, 4, 0, 4)},
    };
    // The rows share one mirror, so the count rises by one per row and the partial text has to
    // outlive all of the refusals in turn.
    unsigned int errors = 0;
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        m.deliver(m.frame(r.aid, 1, 0, r.value));
        EXPECT_EQ(m.p.b.stats().errors, ++errors);
        EXPECT_TRUE(m.mirror->lastErrorCode().empty());
        EXPECT_TRUE(m.mirror->lastFailedMsg().empty());
        auto const fi = m.p.b.demuxer()->flowIn(m.sa->entityId());
        ASSERT_TRUE(fi);
        EXPECT_EQ(fi->aid(), 268);
    }
    // The held partial text goes on with the right chunks.
    m.deliver(m.frame(268, 1, 0, chunkOf(first)));
    m.deliver(m.frame(268, 1, 0, chunkOf(first)));
    // The iterator had moved past the first chunk only, so these two frames are the second and
    // third. An exact match proves that none of the refused bytes got into the held text.
    EXPECT_EQ(m.mirror->lastErrorCode(), text);
    EXPECT_EQ(m.counter->heard[268], 1u);
}

// An announcement built by hand.
Bytes announcementFrame(std::vector<char const*> chain, char const* name, int type, EntityId eid) {
    // The record is addressed to entity (1, 0); the entity being announced has its own eid inside
    // the value.
    return Qor::testing::recordFrame(Header(EntityId(1, 0), 136, 1, 0),
                                     announcement(std::move(chain), name, type, eid));
}

TEST(BadInput, AnnouncementsCutOrMalformedCreateNothing) {
    AttrLogSide b{Qor::String8("B")};
    b.onErrorIs(AttrLogSide::OnError::keepGoing);
    Bytes const good = announcementFrame({"RuzizuVE::Cluster", "RuzizuVE::VsDataModel"}, "c", 2,
                                         EntityId(3, 9));
    // Cut anywhere within the frame's value, framed whole again.
    auto const value = Qor::testing::decodeFrames(good).at(0).value;
    // One side takes all the cuts, so after the cut at n it has counted n + 1 errors.
    for (std::size_t n = 0; n < value.size(); ++n) {
        b.receive(Qor::testing::recordFrame(Header(EntityId(1, 0), 136, 1, 0), [&](auto const& o) {
            o->qorPutBytes(value.data(), n);
        }));
        b.pump();
        EXPECT_EQ(b.stats().errors, n + 1);
        EXPECT_TRUE(b.created().empty());
    }
    std::size_t errors = b.stats().errors;
    b.receive(announcementFrame({"RuzizuVE::NoSuchType"}, "x", -1, EntityId(5, 9)));
    b.pump();
    EXPECT_EQ(b.stats().errors, ++errors);
    // Type number 8 is refused although the class chain is valid, whereas 7 and 2 are accepted
    // further down.
    b.receive(announcementFrame({"RuzizuVE::Cluster", "RuzizuVE::VsDataModel"}, "c", 8, EntityId(7, 9)));
    b.pump();
    EXPECT_EQ(b.stats().errors, ++errors);
    ASSERT_FALSE(b.errors().empty());
    EXPECT_EQ(b.errors().back(), Qor::String8("VsDataType"));
    EXPECT_TRUE(b.created().empty());
    // A refused announcement must not leave an adapter registered under its eid either.
    EXPECT_EQ(b.demuxer()->reactorCount(), 0u);
    // batchedVsDataType (7) is a type like any other.
    b.receive(announcementFrame({"RuzizuVE::Cluster", "RuzizuVE::VsDataModel"}, "c", 7, EntityId(9, 9)));
    // This is the announcement whose cut forms were refused above, with the same eid, so the
    // failed attempts have not used that eid up.
    b.receive(good);
    b.pump();
    ASSERT_EQ(b.created().size(), 2u);
    EXPECT_EQ(dynamic_cast<Cluster*>(b.created()[0].ptr())->type(), batchedVsDataType);
    EXPECT_EQ(dynamic_cast<Cluster*>(b.created()[1].ptr())->type(), clusterType);
    b.demuxer()->reactorDelAll();
}

}  // namespace

namespace {

// An adapter of the entity elsewhere whose sync-mode change fails.
class Refusing : public SessionStatus::QorNboAttrLogSa {
public:
    using SessionStatus::QorNboAttrLogSa::QorNboAttrLogSa;
    // Throws in place of the normal change, so the failure happens while the mode is being handed
    // round.
    void syncModeIs(SyncMode) override { Qor::throwInternalException("refused"); }
};

TEST(Inbound, SyncModeFlagIsClearedWhenAnAdaptersChangeFails) {
    Mirror<SessionStatus> m(make<SessionStatus>("s"));
    AttrLogSide other{Qor::String8("C")};
    // Built directly because the entity's own factory call would not give this subclass;
    // registration under the eid then follows as for an ordinary adapter.
    auto const refusing = Qor::newCounted<Refusing>(Qor::PtrInterface::NotifieeConst::Qor_BitSet(0),
                                                    Ptr<SessionStatus>(m.mirror), 1, other.out(),
                                                    nullptr);
    refusing->doEntityIdIs(m.sa->entityId(), other.demuxer(), true);
    m.deliver(m.frame(135, 0, 4, [](auto const& o) { o << 2u; }));
    // The failure arises in an adapter on another stream but is counted on B, where the frame came
    // in.
    EXPECT_EQ(m.p.b.stats().errors, 1u);
    // The exception leaves the hand-round early, so the flag must be cleared on that path as well,
    // for the failing adapter and for the one that received the frame.
    EXPECT_FALSE(refusing->flag(SA::syncModeChangeBit));
    EXPECT_FALSE(m.sa->flag(SA::syncModeChangeBit));
    other.demuxer()->reactorDelAll();
}

}  // namespace
