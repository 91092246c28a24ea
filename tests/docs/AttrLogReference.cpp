// Prints docs/attrlog.md: the attribute-log adapters of each type, the
// records they send, their output states' dirty bits, the two-peer driver,
// and the errors with their texts.
//
// Every record shown was written by the library while this ran: each type's
// entity is mounted on a driver side and changed row by row of its attribute
// table, and the frames it wrote are decoded.  The dirty bits are listed by
// their setters (which the compiler checks), and the generator checks each
// one against the table row whose stage owns it.  Error texts are raised,
// never copied.

#include <RuzizuVE/attrlog/RuzizuVeTypes.h>
#include <RuzizuVE/attrlog/VeredeCommonTypes.h>
#include <RuzizuVE/attrlog/VeredeVsTypes.h>

#include <Qor/AttrLogDriver.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "ReferenceSupport.h"

namespace {

using docs::line;
using docs::require;
using Qor::AttributeId;
using Qor::EntityId;
using Qor::Ptr;
using Qor::testing::AttrLogSide;
using Qor::testing::Frame;
using SA = Qor::StreamAdapter;
using Sa = Qor::Entity::QorNboAttrLogSa;
using Header = Qor::NboAttrLog::MsgHeader;

// ---- Sample values, different from the defaults ----------------------------------

template <class V>
V sample();
template <>
double sample<double>() { return 2.5; }
template <>
bool sample<bool>() { return false; }
template <>
unsigned int sample<unsigned int>() { return 7u; }
template <>
Qor::String8 sample<Qor::String8>() { return Qor::String8("text"); }
template <>
RuzizuVE::SessionState sample<RuzizuVE::SessionState>() { return RuzizuVE::stateConnected; }
template <>
Ovrix::IpAddr sample<Ovrix::IpAddr>() { return Ovrix::IpAddr::fromOctets(239, 1, 2, 3); }
template <>
Vxlan::VniOrNone sample<Vxlan::VniOrNone>() { return Vxlan::VniOrNone(5000u); }
template <>
RuzizuVE::ControlPlaneMode sample<RuzizuVE::ControlPlaneMode>() { return RuzizuVE::hybrid; }

template <class T>
Ptr<T> make(char const* name) {
    if constexpr (std::is_constructible_v<T, Qor::Name, RuzizuVE::VsDataType>)
        return Qor::newCounted<T>(Qor::Name(name), RuzizuVE::unknownVsDataType);
    else
        return Qor::newCounted<T>(Qor::Name(name));
}

// ---- Frames as the reference shows them --------------------------------------------

// Entity ids by what they stand for, since their numbers depend on the demuxer.
class Eids {
public:
    void is(EntityId e, std::string label) { labels_[e.value()] = std::move(label); }
    std::string of(EntityId e) const {
        if (e == EntityId(1, 0)) return "1:0";
        auto it = labels_.find(e.value());
        return it == labels_.end() ? "member eid" : it->second;
    }

private:
    std::map<std::uint64_t, std::string> labels_;
};

std::string markerName(std::uint8_t t) {
    switch (t) {
    case SA::attrTransactionBegin: return "begin";
    case SA::attrTransactionAbort: return "abort";
    case SA::attrTransactionEnd: return "end";
    default: return std::to_string(t);
    }
}

std::string shownFrame(Frame const& f, Eids const& eids) {
    Header const& h = f.header;
    if (f.kind == Qor::NboAttrLog::FrameKind::marker)
        return "marker {" + eids.of(h.entityId()) + ", " + std::to_string(h.attributeId) + "} " +
               markerName(f.markerType) + " n " + std::to_string(f.markerN);
    return "record {" + eids.of(h.entityId()) + ", " + std::to_string(h.attributeId) + ", " +
           std::to_string(h.variableSize) + ", " + std::to_string(h.fixedSize) + ", " +
           std::to_string(h.furtherWord) + ", " + std::to_string(h.furtherByte) + "}, value " +
           std::to_string(f.value.size()) + " bytes";
}

std::vector<Frame> take(AttrLogSide& side) { return Qor::testing::decodeFrames(side.out()->take()); }

// Runs the side's flows until none is left, gathering what they wrote.
std::vector<Frame> flows(AttrLogSide& side) {
    std::vector<Frame> all;
    for (int round = 0; round < 16; ++round) {
        unsigned int const ran = side.runFlows();
        for (Frame& f : take(side)) all.push_back(std::move(f));
        if (ran == 0) break;
    }
    return all;
}

void frames(std::vector<Frame> const& fs, Eids const& eids) {
    if (fs.empty()) {
        line("  - nothing");
        return;
    }
    for (Frame const& f : fs) line("  - " + shownFrame(f, eids));
}

// ---- Wire kinds ------------------------------------------------------------------

template <class V>
std::string wireOf() {
    using W = RuzizuVE::detail::Wire<V>;
    if constexpr (std::is_same_v<V, Qor::String8>) return "text, in chunks (1, 0)";
    else if constexpr (std::is_enum_v<V>) return "signed 32-bit number (" + std::to_string(W::varSize) + ", " + std::to_string(W::fixedSize) + ")";
    else if constexpr (std::is_same_v<V, double>) return "seconds (" + std::to_string(W::varSize) + ", " + std::to_string(W::fixedSize) + ")";
    else if constexpr (std::is_same_v<V, bool>) return "one byte, 0 or 1 (" + std::to_string(W::varSize) + ", " + std::to_string(W::fixedSize) + ")";
    else if constexpr (std::is_same_v<V, unsigned int>) return "unsigned 32-bit number (" + std::to_string(W::varSize) + ", " + std::to_string(W::fixedSize) + ")";
    else if constexpr (std::is_same_v<V, Ovrix::IpAddr>) return "`Ovrix::IpAddr`, 32 bits (" + std::to_string(W::varSize) + ", " + std::to_string(W::fixedSize) + ")";
    else return "`Vxlan::VniOrNone`, 32 bits (" + std::to_string(W::varSize) + ", " + std::to_string(W::fixedSize) + ")";
}

// ---- One type's records --------------------------------------------------------------

struct Change {
    AttributeId id;
    std::string name;
    std::string wire;
    std::function<void()> run;
};

#define DOCS_A_STORED(O, I, V, N, M, H, D, X)                                                    \
    changes.push_back({I, #N, wireOf<V>(), [e] { e->M(sample<V>()); }});
#define DOCS_A_SET(O, I, K, N, E, H, HI, newX, xIs, xDel, ...)                                   \
    changes.push_back({I, #N " (member added)", "member record: key, bool", [e] { e->xIs(K("m1"), true); }}); \
    changes.push_back({I, #N " (member removed)", "member record: key", [e] { (void)e->xDel(K("m1")); }});
#define DOCS_A_COLLECTION(O, I, M, N, H, HI, newX, xIs, xDel, ...)                               \
    changes.push_back({I, #N " (member added)", "member add record", [e] { e->xIs(Qor::Name("m1"), RuzizuVE::unknownVsDataType); }}); \
    changes.push_back({I, #N " (member removed)", "member delete record", [e] { (void)e->xDel(Qor::Name("m1")); }});
#define DOCS_A_CHANGES(T)                                                                        \
    SCHEMA_TABLE_##T(DOCS_A_STORED, SCHEMA_IGNORE, DOCS_A_SET, DOCS_A_COLLECTION, SCHEMA_IGNORE)

template <class T>
void records(char const* name, std::vector<Change> const& changes, Ptr<T> const& e) {
    AttrLogSide side(Qor::String8("A"));
    Eids eids;
    Ptr<Sa> const sa = side.mount(e, true);
    eids.is(sa->entityId(), "eid");
    docs::sectionsWritten().insert(name);
    line(std::string("### ") + name);
    line();
    line(std::string("Adapter `") + name + "::QorNboAttrLogSa`, observer `" + name +
         "::QorNboAttrLogSa::QorNboAttrLogSaAdapter_`.");
    line();
    line("Mounted and announced, then its first full-state flow:");
    line();
    std::vector<Frame> first = take(side);
    for (Frame& f : flows(side)) first.push_back(std::move(f));
    frames(first, eids);
    line();
    if (changes.empty()) return;
    line("| id | change | wire (variable, fixed) | what it sends at once |");
    line("| --- | --- | --- | --- |");
    for (Change const& c : changes) {
        c.run();
        std::vector<Frame> fs = take(side);
        for (Frame& f : flows(side)) fs.push_back(std::move(f));
        std::string sent;
        for (Frame const& f : fs) {
            if (f.kind == Qor::NboAttrLog::FrameKind::record && f.header.entityId() == EntityId(1, 0)) {
                sent += std::string(sent.empty() ? "" : "; ") + "announcement of the member";
                continue;
            }
            if (f.kind == Qor::NboAttrLog::FrameKind::record && !(f.header.entityId() == sa->entityId())) {
                sent += std::string(sent.empty() ? "" : "; ") + "the member's own records (its eid)";
                continue;
            }
            sent += (sent.empty() ? "" : "; ") + shownFrame(f, eids);
        }
        line("| " + std::to_string(c.id) + " | `" + c.name + "` | " + c.wire + " | " + (sent.empty() ? "nothing" : sent) + " |");
    }
    line();
}

template <class T>
std::vector<Change> changesOf(Ptr<T> const& e);

#define DOCS_A_CHANGES_ROOT(T)                                                                   \
    template <>                                                                                  \
    std::vector<Change> changesOf<RuzizuVE::T>(Ptr<RuzizuVE::T> const& e) {                      \
        std::vector<Change> changes;                                                             \
        DOCS_A_CHANGES(T)                                                                        \
        return changes;                                                                          \
    }
#define DOCS_A_CHANGES_DERIVED(T, Base)                                                          \
    template <>                                                                                  \
    std::vector<Change> changesOf<RuzizuVE::T>(Ptr<RuzizuVE::T> const& e) {                      \
        std::vector<Change> changes;                                                             \
        DOCS_A_CHANGES(Base)                                                                     \
        DOCS_A_CHANGES(T)                                                                        \
        return changes;                                                                          \
    }
DOCS_A_CHANGES_ROOT(WebServiceStatus)
DOCS_A_CHANGES_DERIVED(SoapStatus, WebServiceStatus)
DOCS_A_CHANGES_DERIVED(RestStatus, WebServiceStatus)
DOCS_A_CHANGES_ROOT(SessionStatus)
DOCS_A_CHANGES_ROOT(VsDataModel)
DOCS_A_CHANGES_DERIVED(Cluster, VsDataModel)
DOCS_A_CHANGES_DERIVED(MulticastAddrRange, VsDataModel)
DOCS_A_CHANGES_DERIVED(NetworkScope, VsDataModel)
DOCS_A_CHANGES_DERIVED(VniRange, VsDataModel)
DOCS_A_CHANGES_DERIVED(VxlanSegment, VsDataModel)
DOCS_A_CHANGES_ROOT(VsConfig)
DOCS_A_CHANGES_ROOT(VS)
DOCS_A_CHANGES_ROOT(ViConfig)

// ---- Dirty bits --------------------------------------------------------------------

struct Stage {
    AttributeId id;
    std::string name;
    bool keyed;
};
#define DOCS_STAGE_STORED(O, I, V, N, ...) stages.push_back({I, #N, false});
#define DOCS_STAGE_KEYED(O, I, K, N, ...) stages.push_back({I, #N, true});
#define DOCS_STAGES(T, root)                                                                     \
    [] {                                                                                         \
        std::vector<Stage> stages;                                                               \
        if (root) stages.push_back({6, "isNondestructing", false});                              \
        SCHEMA_TABLE_##T(DOCS_STAGE_STORED, SCHEMA_IGNORE, DOCS_STAGE_KEYED, DOCS_STAGE_KEYED,   \
                         SCHEMA_IGNORE)                                                          \
        return stages;                                                                           \
    }()

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

struct Bit {
    std::string setter;
    std::uint32_t bit;
};

// The setters of one output state's word, each with the bit it sets.
#define DOCS_BIT(setter)                                                                         \
    [] {                                                                                         \
        Word w;                                                                                  \
        w.setter(true);                                                                          \
        return Bit{#setter, w.value};                                                            \
    }(),
#define DOCS_BITS(T, WordName, accessor, root, ...)                                              \
    {                                                                                            \
        using FO = RuzizuVE::T::QorNboAttrLogSa::FlowOut;                                        \
        using Word = FO::WordName;                                                               \
        static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<FO&>().accessor())>, Word>); \
        dirtyBits(#T, #WordName, #accessor, DOCS_STAGES(T, root), {__VA_ARGS__});                \
    }

void dirtyBits(char const* type, char const* word, char const* accessor, std::vector<Stage> const& stages,
               std::vector<Bit> const& bits) {
    require(stages.size() == bits.size(), "an output state has one bit for each stage of its type");
    line(std::string("**") + type + "::QorNboAttrLogSa::FlowOut**, word `" + word + "` (`" + accessor + "()`):");
    line();
    line("| bit | setter | stage | set means |");
    line("| --- | --- | --- | --- |");
    for (std::size_t i = 0; i < bits.size(); ++i) {
        Stage const& s = stages[i];
        std::string const expected =
            s.keyed ? "qor" + capitalised(s.name) + "HasSyncedIs" : "qorIs" + capitalised(s.name) + "DirtyIs";
        require(bits[i].setter == expected, "each setter is named for its stage's attribute");
        require(bits[i].bit == (std::uint32_t(1) << i), "the i-th stage owns bit 1 << i");
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%x", bits[i].bit);
        line(std::string("| `") + hex + "` | `" + bits[i].setter + "` | " + std::to_string(s.id) + " `" + s.name +
             "` | " + (s.keyed ? "the collection has had its full pass" : "the value is owed to the peer") + " |");
    }
    line();
}

void dirtyBitsSection() {
    line("## Output states and their dirty bits");
    line();
    line("An adapter's output state (`T::QorNboAttrLogSa::FlowOut`, on `Qor::NboAttrLog::FlowOut`) holds what");
    line("its flows still owe the peer. Each type has one word of bits, one per stage: each stored attribute,");
    line("keyed set or collection of its own table, in the table's order, after `isNondestructing` (6) for a");
    line("root type. A *dirty* bit is set for");
    line("a stored attribute whose change waits for the next flow, a *has-synced* bit for a keyed set or `VS`");
    line("collection that has had its full pass between begin and end markers. A derived type's output state");
    line("adds its own word to its base's (`qorDirtyBitSet1()` beside the base's `qorDirtyBitSet0()`).");
    line("`SoapStatus` and `RestStatus` have no word of their own: their adapters use `WebServiceStatus`'s");
    line("output state. A new output state starts with every dirty bit set for stages at or after its start");
    line("identifier, every has-synced bit for the stages before it: a full-state flow (start 0) owes all.");
    line();
// ---- generated: dirty bits ----
// From schema/*.toml by scripts/generate: edit the schema, not this block.
    DOCS_BITS(WebServiceStatus, QorDirtyBitSet0, qorDirtyBitSet0, true,
              DOCS_BIT(qorIsIsNondestructingDirtyIs)
              DOCS_BIT(qorIsLastStateChangeDirtyIs)
              DOCS_BIT(qorIsLastMsgSentDirtyIs)
              DOCS_BIT(qorIsTimeOfLastMsgDirtyIs)
              DOCS_BIT(qorIsResponseTimeForLastMsgDirtyIs)
              DOCS_BIT(qorIsLastSuccessfulMsgDirtyIs)
              DOCS_BIT(qorIsNumSuccessfulMsgDirtyIs)
              DOCS_BIT(qorIsLastFailedMsgDirtyIs)
              DOCS_BIT(qorIsNumFailedMsgDirtyIs)
              DOCS_BIT(qorIsLastSuccessfulMsgTimeDirtyIs)
              DOCS_BIT(qorIsLastFailedMsgTimeDirtyIs)
              DOCS_BIT(qorIsLastErrorCodeDirtyIs))
    DOCS_BITS(SessionStatus, QorDirtyBitSet0, qorDirtyBitSet0, true,
              DOCS_BIT(qorIsIsNondestructingDirtyIs)
              DOCS_BIT(qorIsSessionStateDirtyIs)
              DOCS_BIT(qorIsLastStateChangeTimeDirtyIs))
    DOCS_BITS(VsDataModel, QorDirtyBitSet0, qorDirtyBitSet0, true,
              DOCS_BIT(qorIsIsNondestructingDirtyIs)
              DOCS_BIT(qorIsDisplayNameDirtyIs)
              DOCS_BIT(qorIsDescDirtyIs)
              DOCS_BIT(qorIsRevisionDirtyIs))
    DOCS_BITS(Cluster, QorDirtyBitSet1, qorDirtyBitSet1, false,
              DOCS_BIT(qorIsDvsDirtyIs)
              DOCS_BIT(qorIsDatacenterDirtyIs))
    DOCS_BITS(MulticastAddrRange, QorDirtyBitSet1, qorDirtyBitSet1, false,
              DOCS_BIT(qorIsBeginDirtyIs)
              DOCS_BIT(qorIsEndDirtyIs))
    DOCS_BITS(NetworkScope, QorDirtyBitSet1, qorDirtyBitSet1, false,
              DOCS_BIT(qorIsDataCenterDirtyIs)
              DOCS_BIT(qorClusterHasSyncedIs))
    DOCS_BITS(VniRange, QorDirtyBitSet1, qorDirtyBitSet1, false,
              DOCS_BIT(qorIsBeginDirtyIs)
              DOCS_BIT(qorIsEndDirtyIs))
    DOCS_BITS(VxlanSegment, QorDirtyBitSet1, qorDirtyBitSet1, false,
              DOCS_BIT(qorIsVniDirtyIs)
              DOCS_BIT(qorIsControlPlaneModeDirtyIs)
              DOCS_BIT(qorIsMulticastIpAddrDirtyIs)
              DOCS_BIT(qorIsNetworkScopeDirtyIs)
              DOCS_BIT(qorDvsPortGroupHasSyncedIs))
    DOCS_BITS(VsConfig, QorDirtyBitSet0, qorDirtyBitSet0, true,
              DOCS_BIT(qorIsIsNondestructingDirtyIs)
              DOCS_BIT(qorIsUrlDirtyIs)
              DOCS_BIT(qorIsUsernameDirtyIs)
              DOCS_BIT(qorIsPasswordDirtyIs))
    DOCS_BITS(VS, QorDirtyBitSet0, qorDirtyBitSet0, true,
              DOCS_BIT(qorIsIsNondestructingDirtyIs)
              DOCS_BIT(qorClusterHasSyncedIs)
              DOCS_BIT(qorMulticastAddrRangeHasSyncedIs)
              DOCS_BIT(qorNetworkScopeHasSyncedIs)
              DOCS_BIT(qorVniRangeHasSyncedIs)
              DOCS_BIT(qorVxlanSegmentHasSyncedIs))
    DOCS_BITS(ViConfig, QorDirtyBitSet0, qorDirtyBitSet0, true,
              DOCS_BIT(qorIsIsNondestructingDirtyIs)
              DOCS_BIT(qorIsUrlDirtyIs)
              DOCS_BIT(qorIsUsernameDirtyIs)
              DOCS_BIT(qorIsPasswordDirtyIs)
              DOCS_BIT(qorIsAutoVlanDirtyIs)
              DOCS_BIT(qorIsAllowedVlansDirtyIs))
// ---- end generated: dirty bits ----

    // The dirty maps: one per keyed collection, its keys owed to the peer.
    static_cast<void>(&RuzizuVE::NetworkScope::QorNboAttrLogSa::FlowOut::qorIsClusterDirtyIs);
    static_cast<void>(&RuzizuVE::VxlanSegment::QorNboAttrLogSa::FlowOut::qorIsDvsPortGroupDirtyIs);
    static_cast<void>(&RuzizuVE::VS::QorNboAttrLogSa::FlowOut::qorIsClusterDirtyIs);
    static_cast<void>(&RuzizuVE::VS::QorNboAttrLogSa::FlowOut::qorIsMulticastAddrRangeDirtyIs);
    static_cast<void>(&RuzizuVE::VS::QorNboAttrLogSa::FlowOut::qorIsNetworkScopeDirtyIs);
    static_cast<void>(&RuzizuVE::VS::QorNboAttrLogSa::FlowOut::qorIsVniRangeDirtyIs);
    static_cast<void>(&RuzizuVE::VS::QorNboAttrLogSa::FlowOut::qorIsVxlanSegmentDirtyIs);
    line("Beside its word, the output state of a type with keyed collections has a *dirty map* for each:");
    line("the keys whose current state is owed to the peer, by `qorIs<X>Dirty()` (the map),");
    line("`qorIs<X>DirtyIs(key, true)`, `newQorIs<X>Dirty(key, value)` and `qorIs<X>DirtyDel(key)`.");
    line("`NetworkScope` has `qorIsClusterDirty` (keys `Qor::String8`), `VxlanSegment` `qorIsDvsPortGroupDirty`");
    line("(`Qor::String8`), and `VS` one per collection (`qorIsClusterDirty`, `qorIsMulticastAddrRangeDirty`,");
    line("`qorIsNetworkScopeDirty`, `qorIsVniRangeDirty`, `qorIsVxlanSegmentDirty`; keys `Qor::Name`).");
    line("`hasDirtyAttributes()` is true while a dirty bit is set, a has-synced bit clear, a map holds a key,");
    line("or the framework's own state (aborts, a parked text, bookmarks) is pending.");
    line();
}

}  // namespace

namespace {

// ---- Errors ------------------------------------------------------------------------

using Bytes = std::vector<std::uint8_t>;

Bytes announcementFrame(char const* type, char const* name, int recordType, EntityId eid) {
    return Qor::testing::recordFrame(Header(EntityId(1, 0), 136, 1, 0), [=](Ptr<Qor::NboAttrLog::Out> const& o) {
        o->currentPayloadSectionIs(1);
        o << Qor::TypeId(type);
        o->currentPayloadSectionIs(3);
        o << Qor::String8(name);
        if (recordType >= 0) o << recordType;
        o->currentPayloadSectionIs(4);
        o << eid;
    });
}

// What a fresh side raises when it pumps bytes.
std::string pumped(Bytes const& bytes) {
    AttrLogSide side(Qor::String8("A"));
    side.receive(bytes);
    return docs::failureOf([&] { side.pump(); }, "a malformed frame is refused");
}

void errorsSection() {
    line("## Errors");
    line();
    line("Every text below was raised while this file was written. A refused record is never applied;");
    line("`AttrLogSide::pump()` leaves the reader at the frame's end and rethrows (or, with");
    line("`onErrorIs(OnError::keepGoing)`, records the text in `errors()` and goes on). An");
    line("`AttrLogRecordException`'s text starts with `\"attribute-log record: \"`, which");
    line("`Qor::throwAttrLogRecordException` puts before it, except an `AttrLogLimitException`'s (a kind of");
    line("`AttrLogRecordException`), which starts with `\"attribute-log limit: \"`.");
    line();
    line("| exception and text | raised when | usual cause |");
    line("| --- | --- | --- |");
    auto const row = [](std::string const& failure, char const* when, char const* cause) {
        line("| " + failure + " | " + when + " | " + cause + " |");
    };
    auto const fails = [](auto const& f) { return docs::failureOf(f, "a documented failure is raised"); };
    EntityId const peerEid(3, Qor::NboAttrLog::Demuxer::secondRoleBit | 0x42);
    {
        AttrLogSide side(Qor::String8("A"));
        side.receive(Bytes{0, 0, 0, 0});
        row(fails([&] { side.pump(); }), "a frame's length is 0 or above `AttrLogSide::maxFrameLength` (16 MiB)",
            "the peer is no attribute-log peer, or bytes were lost: nothing after it can be framed");
        row(fails([&] { side.pump(); }), "every later `pump()` of a side whose stream broke",
            "a side kept after a bad frame length: drop it and serve the next connection with a new one");
    }
    row(pumped(Bytes{0x81, 0x00, 0}),
        "a frame's length that is not a varint of 32 bits in its shortest form; the stream breaks as above",
        "the peer is no attribute-log peer, or bytes were lost");
    row(pumped(Bytes{1, 2}), "a frame whose head byte's kind is neither record (0) nor marker (1)", "a peer of another protocol");
    row(pumped(Bytes{1, 0x40}), "a record whose head byte sets a flag this version does not know", "a peer of a newer protocol");
    row(pumped(Bytes{6, 0x04, 3, 2, 0x84, 0x04, 1}), "a record header holding a field marked present with its usual value",
        "a corrupted record: each header has one encoding");
    row(pumped(Bytes{4, 0, 0x83, 0x00, 2}), "a varint (here the header's eid) longer than its shortest form, or past its field's width",
        "a corrupted record: each value has one encoding");
    row(pumped(Qor::testing::markerFrame(peerEid, 259, 5, 0)), "a marker of a type other than begin (0), abort (1), end (2)",
        "a peer of a newer protocol");
    row(pumped(Qor::testing::recordFrame(Header(peerEid, 259, 0, 4), [](Ptr<Qor::NboAttrLog::Out> const& o) { o << true; })),
        "a record declared fixed-size whose value field has another size", "a peer that writes another wire kind");
    row(pumped(announcementFrame("RuzizuVE::NoSuchType", "x", -1, peerEid)),
        "an announcement of a type this process has not registered", "peers built from different versions");
    row(pumped(Qor::testing::recordFrame(Header(EntityId(1, 0), 136, 1, 0), [](Ptr<Qor::NboAttrLog::Out> const& o) { o << true; })),
        "an announcement too short to hold its sections", "a cut or corrupted frame");
    row(pumped(announcementFrame("RuzizuVE::SessionStatus", "s", -1, EntityId(1, 0))),
        "an announcement under the eid `1:0` or the null eid", "a corrupted frame");
    {
        AttrLogSide side(Qor::String8("A"));
        side.receive(announcementFrame("RuzizuVE::SessionStatus", "s", -1, peerEid));
        side.pump();
        side.receive(announcementFrame("RuzizuVE::SessionStatus", "other", -1, peerEid));
        row(fails([&] { side.pump(); }),
            "a peer's announcement, under an eid it announced before, of another type or name (the same type and name is a re-announcement: the peer starts afresh)",
            "a peer that reuses its eids without taking the old entity off");
        auto const c = make<RuzizuVE::ViConfig>("c");
        Ptr<Sa> const csa = side.mount(c, true);
        (void)side.out()->take();
        std::string const longText(40000, 'x');
        auto const chunkAt = [&](std::int32_t at) {
            return Qor::testing::recordFrame(Header(csa->entityId(), 258, 1, 0), [&](Ptr<Qor::NboAttrLog::Out> const& o) {
                Qor::String8::IteratorConst it(Qor::String8(longText.c_str()), at);
                o << it;
            });
        };
        side.receive(chunkAt(100));
        row(fails([&] { side.pump(); }), "a text chunk that does not continue the text held for its attribute (here a first chunk at offset 100)",
            "a lost chunk, or a peer that restarted a text without aborting it");
        Qor::NboAttrLog::Demuxer::Limits limits;
        limits.partialTextBytes = 1000;
        side.demuxer()->limitsIs(limits);
        side.receive(chunkAt(0));
        row(fails([&] { side.pump(); }),
            "the first chunk of a text whose announced length would take the partial texts held past `Limits::partialTextBytes`; nothing of it is kept",
            "a text longer than the deployment allows");
    }
    {
        AttrLogSide side(Qor::String8("A"));
        auto const vs = make<RuzizuVE::VS>("vs");
        auto const s = make<RuzizuVE::SessionStatus>("s");
        Ptr<Sa> const vsa = side.mount(vs, true);
        Ptr<Sa> const ssa = side.mount(s, true);
        (void)side.out()->take();
        side.receive(Qor::testing::recordFrame(Header(vsa->entityId(), 258, 1, 0, 151, 0), [&](Ptr<Qor::NboAttrLog::Out> const& o) {
            o << Qor::String8("m") << static_cast<int>(RuzizuVE::clusterType) << ssa->entityId();
        }));
        row(fails([&] { side.pump(); }), "a `VS` member add record naming an eid that serves another entity on this stream",
            "both ends of a connection in the same role, or a corrupted record");
    }
    {
        AttrLogSide side(Qor::String8("A"));
        auto d = side.demuxer();
        Qor::NboAttrLog::Demuxer::Limits limits;
        limits.entitiesFromLog = 0;
        d->limitsIs(limits);
        side.receive(announcementFrame("RuzizuVE::SessionStatus", "s", -1, peerEid));
        row(fails([&] { side.pump(); }),
            "an announcement past `Limits::entitiesFromLog`; the record is refused and counted in `refusals()`, the stream goes on",
            "a peer that creates more entities than the deployment allows");
    }
    {
        AttrLogSide side(Qor::String8("A"));
        auto const e = make<RuzizuVE::SessionStatus>("mine");
        Ptr<Sa> const sa = side.mount(e, true);
        (void)side.out()->take();
        side.receive(announcementFrame("RuzizuVE::SessionStatus", "other", -1, sa->entityId()));
        row(fails([&] { side.pump(); }),
            "an announcement under an eid that serves one of this side's own entities",
            "both ends of a connection in the same role (set `PeerRole::second` on the accepting end)");
        auto const v = make<RuzizuVE::ViConfig>("v");
        Ptr<Sa> const vsa = side.mount(v, true);
        (void)side.out()->take();
        Bytes badBool = Qor::testing::recordFrame(Header(vsa->entityId(), 261, 0, 1),
                                                  [](Ptr<Qor::NboAttrLog::Out> const& o) { o << true; });
        // The value byte stands between the header and the closing token.
        badBool.at(1 + Qor::NboAttrLog::headerWireSize(Header(vsa->entityId(), 261, 0, 1)) + 1) = 2;
        side.receive(badBool);
        row(fails([&] { side.pump(); }), "a bool that is neither 0 nor 1", "a corrupted record");
        auto const session = make<RuzizuVE::SessionStatus>("session");
        Ptr<Sa> const ssa = side.mount(session, true);
        (void)side.out()->take();
        side.receive(Qor::testing::recordFrame(Header(ssa->entityId(), 259, 1, 0), [](Ptr<Qor::NboAttrLog::Out> const& o) {
            o << 2.5 << 7u;
        }));
        row(fails([&] { side.pump(); }), "a write-update whose value does not fill its value field (here a time and 4 bytes more)",
            "a peer that writes another wire kind");
        vsa->flagIs(SA::readOnlyInboundBit, true);
        side.receive(Qor::testing::recordFrame(Header(vsa->entityId(), 261, 0, 1),
                                               [](Ptr<Qor::NboAttrLog::Out> const& o) { o << false; }));
        row(fails([&] { side.pump(); }),
            "a peer's record for an adapter read-only for the peer (`readOnlyInboundBit`, 0x8); the text names the entity's full name and the output's peer name (an `AttrLogSide`'s own name)",
            "a peer that writes an entity it was given to read");
        vsa->flagIs(SA::readOnlyInboundBit, false);
        vsa->flagIs(SA::applyingBit, true);
        row(fails([&] { vsa->handleAttrDeserialization(261, SA::deserializationDefault, 1, nullptr); }),
            "a write-update handed to an adapter that is applying one already", "a record applied from inside an observer of the same adapter");
        vsa->flagIs(SA::applyingBit, false);
        side.in()->qorReadFailuresIs(1);
        side.receive(Qor::testing::recordFrame(Header(vsa->entityId(), 261, 0, 1),
                                               [](Ptr<Qor::NboAttrLog::Out> const& o) { o << true; }));
        row(fails([&] { side.pump(); }), "test knob `In::qorReadFailuresIs(n)`: the next n reads fail", "a test");
        Qor::testing::sendSyncMode(*vsa, 9);
        side.receive(side.out()->take());
        row(fails([&] { side.pump(); }), "a sync-mode record (135) with a mode above 3", "a peer of a newer protocol");
        row(fails([&] { side.roleIs(Qor::NboAttrLog::PeerRole::second); }),
            "`roleIs` on a demuxer that has handed out an eid", "a role set after mounting");
        row(fails([&] { Qor::testing::handIn(vsa, Bytes{1, 0}); }), "a record frame too short for its header and tokens (here handed in with `handIn`)", "a cut or corrupted frame");
        side.demuxer()->entityIdUnavailableIs(true);
        row(fails([&] { side.mount(make<RuzizuVE::VsConfig>("c1"), true); }),
            "test knob `Demuxer::entityIdUnavailableIs(true)`: every eid assignment on the demuxer fails", "a test");
        side.demuxer()->entityIdUnavailableIs(false);
        side.demuxer()->attrLogRecordFailuresIs(1);
        row(fails([&] { side.mount(make<RuzizuVE::VsConfig>("c2"), true); }),
            "test knob `Demuxer::attrLogRecordFailuresIs(n)`: the next n eid assignments fail", "a test");
    }
    line();
    line("Both limits' refusals are `AttrLogRecordException`s, handled as any refused record: the stream");
    line("goes on with its next record.");
    line();
}

}  // namespace

namespace {

void introSection() {
    line("# The attribute log");
    line();
    line("<!-- Generated by tests/docs/AttrLogReference.cpp; do not edit. -->");
    line();
    line("How each type travels between two peers: its stream adapter, the records it sends, its output");
    line("state, and the driver that serves a connection. Every record below was written by the library when");
    line("this file was generated, and every error text raised; the test `docs_attrlog_reference` fails when");
    line("the code no longer gives them, and `bash scripts/types-reference` writes the file anew. The types'");
    line("members are in [types.md](types.md), the generic interface in [generic.md](generic.md).");
    line();
    line("## Frames");
    line();
    line("A frame is its length (a varint) and a head byte whose low two bits give its kind: 0 a record, 1 a");
    line("marker. The bytes of each, and of every value, are in [wire.md](wire.md).");
    line();
    line("- A **record** carries a header of " +
         std::to_string(Qor::NboAttrLog::headerWireSize(Header(EntityId(3, 1), 387, 1, 0))) +
         " bytes for a small eid and a keyed-set member's attribute id, written below as");
    line("  `{eid, attribute id, variable size, fixed size, further word, further byte}` (`Qor::NboAttrLog::MsgHeader`),");
    line("  then token 1, the value field, token 3. A header with variable size 0 declares the value field's");
    line("  size as its fixed size. A negative attribute id removes a member.");
    line("- A **marker** (`Qor::testing::markerFrame`, `sendTransactionMarker`) carries `{eid, attribute id}`,");
    line("  a transaction type (0 begin, 1 abort, 2 end) and a number: a keyed collection's full pass goes");
    line("  between a begin and an end, and an abort drops a text that arrives in chunks.");
    line("- The **announcement** of a new entity is a record under eid `1:0`, attribute 136, whose value holds");
    line("  the type chain (section 1: `RuzizuVE::T` and its bases), the name (section 3, and a record's");
    line("  `VsDataType`) and the new entity's eid (section 4). Attribute 135 is the sync-mode record.");
    line();
    line("Below, `eid` is the entity's own eid on the stream; a side hands out odd low words from 3, and the");
    line("high word carries the demuxer's id and, for the second role, `0x80000000`. Values are given by size");
    line("only: a record may carry a password.");
    line();
    line("## Adapters and their records");
    line();
    line("Include `<RuzizuVE/attrlog/VeredeCommonTypes.h>`, `<RuzizuVE/attrlog/VeredeVsTypes.h>` or");
    line("`<RuzizuVE/attrlog/RuzizuVeTypes.h>`. Each entity type `T` has its adapter `T::QorNboAttrLogSa`");
    line("(on its base type's, and at the root on `Qor::Entity::QorNboAttrLogSa`), whose observer");
    line("`T::QorNboAttrLogSa::QorNboAttrLogSaAdapter_` stands at the head of the entity's observer list. An");
    line("entity is mounted on an output stream with `qorNboAttrLogSaIs(bits, n, out, channelEntry)` (the");
    line("driver's `AttrLogSide::mount(e, announce, bits)`), and taken off with `qorNboAttrLogSaDel(out)`.");
    line("A change is sent at once when the output has room for it (a text change also waits while the");
    line("adapter has an output state); otherwise it is marked in the output state and the next flow sends");
    line("it. For each type, what mounting sends, and then what each change sends (a change of each row of");
    line("its table, in order, on the mounted entity, each followed by the flows it left):");
    line();
}

#define DOCS_A_TYPE(T) records<RuzizuVE::T>(#T, changesOf<RuzizuVE::T>(e_##T), e_##T);

void recordsSection() {
    using namespace RuzizuVE;
    auto e_WebServiceStatus = make<WebServiceStatus>("w");
    auto e_SoapStatus = make<SoapStatus>("soap");
    auto e_RestStatus = make<RestStatus>("rest");
    auto e_SessionStatus = make<SessionStatus>("s");
    auto e_VsDataModel = make<VsDataModel>("m");
    auto e_Cluster = make<Cluster>("c");
    auto e_MulticastAddrRange = make<MulticastAddrRange>("mr");
    auto e_NetworkScope = make<NetworkScope>("ns");
    e_NetworkScope->clusterIs(Qor::String8("k"), true);
    auto e_VniRange = make<VniRange>("vr");
    auto e_VxlanSegment = make<VxlanSegment>("vx");
    auto e_VsConfig = make<VsConfig>("vc");
    auto e_VS = make<VS>("vs");
    e_VS->clusterIs(Qor::Name("c0"), clusterType);
    auto e_ViConfig = make<ViConfig>("vi");
    DOCS_A_TYPE(WebServiceStatus)
    DOCS_A_TYPE(SoapStatus)
    DOCS_A_TYPE(RestStatus)
    DOCS_A_TYPE(SessionStatus)
    DOCS_A_TYPE(VsDataModel)
    DOCS_A_TYPE(Cluster)
    DOCS_A_TYPE(MulticastAddrRange)
    line("`NetworkScope` was mounted holding the member `k` of its keyed set `cluster`:");
    line();
    DOCS_A_TYPE(NetworkScope)
    DOCS_A_TYPE(VniRange)
    DOCS_A_TYPE(VxlanSegment)
    DOCS_A_TYPE(VsConfig)
    line("`VS` was mounted holding the `Cluster` `c0`. Each member travels on the `VS` adapter's stream with");
    line("an adapter of its own, under an eid of its own (`member eid` below): the member add record (further");
    line("word 151) carries the member's name, its `VsDataType` and that eid, and the member's own records");
    line("follow under it. A member delete record (the negative id) carries the name. A member that leaves");
    line("its collection, on either side, takes its adapter off the stream.");
    line();
    DOCS_A_TYPE(VS)
    DOCS_A_TYPE(ViConfig)
    docs::requireEveryTypeHasASection("recordsSection() in tests/docs/AttrLogReference.cpp");
}

void driverSection() {
    using Qor::SocketLoop;
    static_assert(std::is_same_v<AttrLogSide, Qor::AttrLogSide>);
    using Limits = Qor::NboAttrLog::Demuxer::Limits;
    static_cast<void>(static_cast<Ptr<Sa> (AttrLogSide::*)(Ptr<Qor::Entity> const&, bool, Qor::PtrInterface::NotifieeConst::Qor_BitSet)>(&AttrLogSide::mount));
    static_cast<void>(static_cast<unsigned int (AttrLogSide::*)()>(&AttrLogSide::pump));
    static_cast<void>(static_cast<unsigned int (AttrLogSide::*)()>(&AttrLogSide::runFlows));
    static_cast<void>(static_cast<void (AttrLogSide::*)(Bytes const&)>(&AttrLogSide::receive));
    static_cast<void>(static_cast<bool (SocketLoop::*)(std::chrono::milliseconds)>(&SocketLoop::step));
    static_cast<void>(&SocketLoop::runUntil);
    static_cast<void>(&SocketLoop::idle);
    static_cast<void>(&SocketLoop::writeShutIs);
    static_cast<void>(&SocketLoop::inputEnded);
    static_cast<void>(&SocketLoop::broken);
    static_cast<void>(&Qor::NboAttrLog::Demuxer::limitsIs);
    static_cast<void>(&Qor::NboAttrLog::Demuxer::refusals);
    static_cast<void>(&Qor::testing::adapterKnobs);
    static_cast<void>(&Qor::testing::rawIs);
    static_cast<void>(&Qor::testing::announcedIs);
    static_assert(std::is_same_v<decltype(Qor::testing::AdapterKnobs::defer), bool>);
    Limits const defaults;
    line("## The driver (`<Qor/AttrLogPeer.h>`, `<Qor/AttrLogDriver.h>`)");
    line();
    line("What a deployment uses to serve a connection is in `<Qor/AttrLogPeer.h>`, in the namespace `Qor`;");
    line("the test knobs are in `<Qor/AttrLogDriver.h>`, in `Qor::testing`, which includes the former and");
    line("names its two classes there as well. The library itself calls neither. What a deployment uses:");
    line();
    line("- `AttrLogSide(name, role)`: one side of one connection (an output stream `out()`, its reverse log");
    line("  `in()` and that log's demuxer `demuxer()`), for the connection's whole life. The connecting end");
    line("  takes `PeerRole::first` (the default), the accepting end `PeerRole::second`, before anything is");
    line("  mounted. `mount(e, announce, bits)` mounts an entity; `receive(bytes)` and `pump()` take the peer's");
    line("  frames; `runFlows()` runs one flow step of every adapter. `onErrorIs`, `mountBitsIs` (the flag");
    line("  word of the adapters made for announced entities) and `dirIs` are its settings. After end of");
    line("  input, a socket error or a broken frame length, drop the side and mount the entities on a new one.");
    line("- `SocketLoop(side, fd)`: drives a side on one end of a connected stream socket, which it makes");
    line("  non-blocking and owns: `step(wait)`, `runUntil(done, deadline)`, `idle()`, `writeShutIs()`,");
    line("  `inputEnded()`, `broken()`.");
    line("- The limits of each stream, `demuxer()->limitsIs(Qor::NboAttrLog::Demuxer::Limits)`: `entitiesFromLog`");
    line("  (default " + std::to_string(defaults.entitiesFromLog) + ") entities created from announcements over the stream's life,");
    line("  `partialTextBytes` (default " + std::to_string(defaults.partialTextBytes) + ") announced bytes of partial texts held at once;");
    line("  `refusals()` counts what they refused.");
    line("- `Qor::StreamAdapter::readOnlyInboundBit` (0x" + [] { char b[16]; std::snprintf(b, sizeof b, "%x", SA::readOnlyInboundBit); return std::string(b); }() +
         ") in an adapter's flag word: the peer's write-updates to it are refused.");
    line();
    line("Test knobs, which a program does not call:");
    line();
    line("- `MemoryLink` and `SocketLink` (two sides in one process; `settle()`, `settleAll()`, and the");
    line("  socket link's `writeSizesIs`, `readSizeIs`, `pumpEveryReadIs`), `rawIs(loop, bytes)`.");
    line("- `Qor::testing::adapterKnobs(sa)` (`immediateTransmission`, `defer`, `flowOutPaused`,");
    line("  `handlingFlowIn`, `convertedToWritable`, `readOnlyRemoteOk`) and `adapterLog(sa)` (`<Qor/StreamAdapter.h>`).");
    line("- `Demuxer::entityIdUnavailableIs(bool)`, `Demuxer::attrLogRecordFailuresIs(n)`, `Demuxer::stateValueIs`,");
    line("  `In::qorReadFailuresIs(n)`.");
    line("- `handIn`, `sendSyncMode`, `recordFrame`, `markerFrame`, `decodeFrames`, `announcedIs(side, eid, e)`;");
    line("  and `<Qor/Testing.h>`, which is not installed.");
    line();
    line("All attribute-log work of a process runs on one thread: the registry of demuxers is process-wide.");
    line();
}

}  // namespace

int main() {
    introSection();
    recordsSection();
    dirtyBitsSection();
    driverSection();
    errorsSection();
    return 0;
}
