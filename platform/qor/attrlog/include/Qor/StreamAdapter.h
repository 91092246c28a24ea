#pragma once
// Stream adapters over the attribute log: the adapter base that mirrors one
// entity on one output stream, its output state (FlowOut) and inbound state
// (FlowIn), the demuxer that holds a stream's adapters by entity id, the
// message channel's entry and the anchors.  Per-type adapters derive from
// Entity::QorNboAttrLogSa.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Qor/NboAttrLog.h"

namespace Qor {

class QorAttr;
class StreamAdapter;
namespace NboAttrLog {
class FlowOut;
class FlowIn;
class Demuxer;
}  // namespace NboAttrLog

// A refused write on a read-only stream.
class ReadOnlyException : public Exception {
public:
    using Exception::Exception;
};

class EntityUriPath {
public:
    EntityUriPath() noexcept = default;
    explicit EntityUriPath(String8 path) noexcept : path_(static_cast<String8&&>(path)) {}
    String8 const& path() const noexcept { return path_; }

private:
    String8 path_;
};

struct ConnectDesc {
    EntityUriPath local;
    EntityUriPath remote;
    ConnectDesc() noexcept = default;
    ConnectDesc(EntityUriPath l, EntityUriPath r) noexcept
        : local(static_cast<EntityUriPath&&>(l)), remote(static_cast<EntityUriPath&&>(r)) {}
};

class MsgChannel {
public:
    // Only 1 (text records) and 3 (sync mode) are given a meaning.
    enum Mode : unsigned int { modeIdle = 0, modeTextRecords = 1, modeSyncMode = 3 };
    class Constrainer {
    public:
        class QorEntry;
    };
    class DeserializingEidAnchor;
};

// The message channel's entry that an adapter carries; records each mode set
// while testing::adapterRecording() is on.
class MsgChannel::Constrainer::QorEntry : public PtrInterface {
public:
    virtual void modeIs(Mode m);
    Mode mode() const noexcept { return mode_; }
    std::vector<Mode> const& modeLog() const noexcept { return modes_; }

private:
    Mode mode_ = modeIdle;
    std::vector<Mode> modes_;
};

// While it lives, "the eid being deserialised" on this thread, which
// qorOnInit adopts for a new adapter on the demuxer it is read on (on any
// demuxer when none is given).
class MsgChannel::DeserializingEidAnchor {
public:
    DeserializingEidAnchor(EntityId const& eid, Entity* entity,
                           NboAttrLog::Demuxer const* demuxer = nullptr) noexcept;
    ~DeserializingEidAnchor();
    DeserializingEidAnchor(DeserializingEidAnchor const&) = delete;
    DeserializingEidAnchor& operator=(DeserializingEidAnchor const&) = delete;

    static DeserializingEidAnchor const* current() noexcept;
    EntityId const& entityId() const noexcept { return eid_; }
    Entity* entity() const noexcept { return entity_; }
    NboAttrLog::Demuxer const* demuxer() const noexcept { return demuxer_; }

private:
    EntityId eid_;
    Entity* entity_;
    NboAttrLog::Demuxer const* demuxer_;
    DeserializingEidAnchor const* outer_;
};

// What tests steer and read of an adapter lives in a table beside the
// adapters, never in them: an adapter that no test asked about costs nothing,
// and a peer's markers and unknown records leave nothing behind.
namespace testing {
// Steers an adapter's answers to its outbound and inbound decisions.
struct AdapterKnobs {
    std::optional<bool> immediateTransmission;  // forces prepareImmediateTransmission
    bool defer = false;                         // prepareImmediateTransmission says no
    bool flowOutPaused = false;                 // continueFlowOut says no
    std::optional<bool> handlingFlowIn;         // forces handlingFlowInFor
    bool convertedToWritable = false;
    bool readOnlyRemoteOk = false;
};
// What the base handlers were asked to do, kept only while
// adapterRecording() is on (see Qor/Testing.h).
struct AdapterLog {
    std::vector<std::tuple<AttributeId, unsigned int, unsigned int>> transactions;
    std::vector<AttributeId> baseMessages;
    unsigned int fixChildFlags = 0;
    unsigned int zeroReferences = 0;
    std::vector<AttributeId> notificationExceptions;
};
// Each gives the adapter's entry of the table, made on first use; it goes with
// the adapter.
AdapterKnobs& adapterKnobs(StreamAdapter& sa);
AdapterLog const& adapterLog(StreamAdapter const& sa);
}  // namespace testing

class StreamAdapter : public PtrInterface::NotifieeConst {
public:
    // Only 2 (a full pass follows: begin) and 1 (the directory step) carry a meaning.
    enum SyncMode : unsigned int {
        syncModeNone = 0,
        syncModeDirectory = 1,
        syncModeFull = 2,
        syncModeUpdate = 3,
    };
    static constexpr unsigned int syncModeCount = 4;
    // Refuses unknown numbers with RangeException "SyncMode".
    static SyncMode SyncModeInstance(unsigned int n);

    enum AttrTransactionType : unsigned int {
        attrTransactionBegin = 0,
        attrTransactionAbort = 1,
        attrTransactionEnd = 2,
    };
    // Passed on unread.
    enum DeserializationOptions : unsigned int { deserializationDefault = 0 };

    // Flag-word bits, named by role.
    static constexpr std::uint32_t readOnlyOutboundBit = 0x4;
    static constexpr std::uint32_t readOnlyInboundBit = 0x8;
    static constexpr std::uint32_t applyingBit = 0x10;
    static constexpr std::uint32_t staleBit = 0x20;
    static constexpr std::uint32_t weakBit = 0x40;
    static constexpr std::uint32_t suspendedBit = 0x100;
    static constexpr std::uint32_t syncModeChangeBit = 0x2000;
    static constexpr std::uint32_t flowOutModeBit = 0x100000;
    static constexpr std::uint32_t flushingBit = 0x400000;
    static constexpr std::uint32_t announcedBit = 0x2000000;
    static constexpr std::uint32_t sendEnabledBit = 0x4000000;
    static constexpr std::uint32_t deferBit = 0x8000000;

    StreamAdapter() noexcept = default;
    StreamAdapter(Qor_BitSet const& bits, Ptr<NboAttrLog::Out> const& out,
                  PtrInterface* channelEntry);
    ~StreamAdapter() override;

    // On also sets send-enabled, which lies outside the notification mask.
    void hasNotificationActiveIs(bool b) override;
    bool isStreamAdapter() const override;

    virtual void handleSyncMode();
    // The resume id, 0 when done; the base writes nothing.
    virtual AttributeId handleAttrFlowOut(AttributeId aid);
    virtual void freeResyncState(Ptr<NboAttrLog::FlowOut> const& fo);
    // Assigns and registers an eid when there is none (Demuxer::entityIdNew;
    // the deserialising anchor's eid if one is open for this adapter's
    // demuxer, refused with AttrLogRecordException while another adapter
    // holds it).
    virtual void qorOnInit();
    // Sets the FlowOut's current attribute to 0, so that passes begin afresh.
    virtual void qorInstantiateSerialize();
    virtual Ptr<NboAttrLog::Demuxer> streamDemuxer() const;
    virtual Entity const* qorNotifierEntity() const;
    virtual Entity* qorNotifierEntity();
    virtual void doSerializeOrphan();
    virtual void handleAttrDeserialization(AttributeId aid, DeserializationOptions options,
                                           unsigned int size, Ptr<NboAttrLog::In> const& in);
    virtual void handleAttrTransaction(AttributeId aid, AttrTransactionType type, unsigned int n);
    virtual void doAssignEntityId();
    virtual Ptr<NboAttrLog::FlowOut> flowOutIs(Ptr<NboAttrLog::Out> const& out,
                                               ConnectDesc const& desc, bool b, AttributeId start);
    virtual EntityId realEntityId() const;
    virtual void doNotification(AttributeId aid, void* arg);
    virtual unsigned int audit() const;
    virtual void entityIdInitializedIs(bool b);
    virtual void syncModeIs(SyncMode m);
    virtual void entityIdIs(EntityId const& eid);
    virtual void msgChannelIs(MsgChannel::Constrainer::QorEntry* entry);
    virtual void notificationDisabledDueToMsgChannelIs(bool b);
    virtual void qorDoZombieReactors(bool b);
    // Drops the resume state, leaves the old demuxer and takes out; a non-null
    // out gets a fresh eid and a full-state flow.
    virtual void doRemountSelf(Ptr<NboAttrLog::Out> const& out);

    // False while free space < maxMessageSize() or the pause knob is set.
    virtual bool continueFlowOut() const;
    virtual bool readOnlyRemoteOk(AttributeId aid) const;
    // Raises ReadOnlyException "write refused on read-only stream: " + name.
    virtual void doThrowReadOnly(Ptr<QorAttr const> const& attr);

    // Schedules a full-state flow: a FlowOut with start 0 replaces the old one,
    // whose pending aborts (and an abort for a parked text) it carries over.
    // It never sets announced.
    void doThis();
    // Registers under eid on d, leaving the old registration.  Another
    // adapter holding eid on d gets AttrLogRecordException, nothing changed;
    // a binding that stands already is kept as it is, with its inbound state.
    void doEntityIdIs(EntityId const& eid, Ptr<NboAttrLog::Demuxer> const& d, bool b);
    void doFixChildFlags(Ptr<StreamAdapter> const& child);
    // Records the id and skips the value field.
    void doBaseQorNboAttrLogSaMsg(AttributeId aid, DeserializationOptions options,
                                  unsigned int size, Ptr<NboAttrLog::In> const& in);

    SyncMode syncMode() const noexcept { return syncMode_; }
    EntityId const& entityId() const noexcept { return eid_; }
    bool hasUnifiedEntityId() const noexcept { return !eid_.isNull(); }
    bool entityIdInitialized() const noexcept { return eidInitialized_; }
    Ptr<NboAttrLog::Out> const& nboAttrLogOut() const noexcept { return out_; }
    PtrInterface* msgChannelEntry() const noexcept { return channelEntry_; }
    MsgChannel::Constrainer::QorEntry* msgChannel() const noexcept;
    bool notificationDisabledDueToMsgChannel() const noexcept { return channelDisabled_; }
    Ptr<NboAttrLog::FlowOut> const& flowOut() const noexcept { return flowOut_; }
    std::uint32_t flags() const noexcept { return qor_bitSet().value(); }
    bool flag(std::uint32_t bit) const noexcept { return (flags() & bit) != 0; }
    void flagIs(std::uint32_t bit, bool on) {
        qor_bitSetIs(on ? (flags() | bit) : (flags() & ~bit));
    }

    // One step of the flow lifecycle: a flow from 0 (or the saved resume id;
    // when that one ends with work still pending, a flow from 0 as well);
    // after 0 the FlowOut goes when nothing is pending.  False: nothing to run.
    bool qorRunFlow();
    AttributeId qorFlowResumeId() const noexcept { return resumeId_; }

protected:
    void qorOutIs(Ptr<NboAttrLog::Out> const& out) { out_ = out; }

private:
    friend class NboAttrLog::Demuxer;

    Ptr<NboAttrLog::Out> out_;
    Ptr<NboAttrLog::FlowOut> flowOut_;
    PtrInterface* channelEntry_ = nullptr;
    EntityId eid_;
    SyncMode syncMode_ = syncModeNone;
    AttributeId resumeId_ = 0;
    bool eidInitialized_ = false;
    bool channelDisabled_ = false;
};

class Entity::QorNboAttrLogSa : public StreamAdapter {
public:
    class HandlingScheduledFlowOutAnchor;

    // Starts inactive, so that the creation hook's activation takes effect.
    QorNboAttrLogSa(Qor_BitSet const& bits, unsigned int n, Ptr<NboAttrLog::Out> const& out,
                    PtrInterface* channelEntry);
    QorNboAttrLogSa();
    ~QorNboAttrLogSa() override;

    unsigned int qorN() const noexcept { return n_; }

    // Writes a marker frame with this adapter's eid.
    void sendTransactionMarker(AttributeId aid, AttrTransactionType type, unsigned int n);
    // Records the marker; an end or abort drops a FlowIn of aid that holds no text.
    void handleAttrTransaction(AttributeId aid, AttrTransactionType type, unsigned int n) override;
    // False when full, when the output lacks room or the defer knob is set; every
    // false sets the FlowOut's blocked bit.  full with a text of aid parked drops
    // it and records a pending abort for aid.
    virtual bool prepareImmediateTransmission(AttributeId aid, bool full);
    // True while this adapter's FlowIn holds a partial text of aid.
    virtual bool handlingFlowInFor(AttributeId aid) const;
    virtual bool convertedToWritable(bool b);
    void onZeroReferences() override;
    void onNotificationException(AttributeId id) override;

private:
    unsigned int n_ = 0;
};

// Sets flushing while a FlowOut exists (clears it otherwise) and restores it.
class Entity::QorNboAttrLogSa::HandlingScheduledFlowOutAnchor {
public:
    explicit HandlingScheduledFlowOutAnchor(StreamAdapter& sa);
    ~HandlingScheduledFlowOutAnchor();
    HandlingScheduledFlowOutAnchor(HandlingScheduledFlowOutAnchor const&) = delete;
    HandlingScheduledFlowOutAnchor& operator=(HandlingScheduledFlowOutAnchor const&) = delete;

private:
    StreamAdapter& sa_;
    bool was_;
};

namespace NboAttrLog {

// An adapter's output state: what its flows still owe the peer.
class FlowOut : public PtrInterface {
public:
    static constexpr std::uint8_t skipMemberWalkBit = 0x4;
    static constexpr std::uint8_t blockedBit = 0x10;

    FlowOut(Ptr<Out> const& out, Ptr<Entity::QorNboAttrLogSa> const& adapter,
            ConnectDesc const& desc, bool b, AttributeId start);
    ~FlowOut() override;

    // The framework's own pending work: aborts, a parked text, bookmarks.
    virtual bool hasDirtyAttributes() const;

    AttributeId attrId() const noexcept { return attrId_; }
    void attrIdIs(AttributeId aid) noexcept { attrId_ = aid; }
    AttributeId startId() const noexcept { return startId_; }
    Ptr<Out> const& out() const noexcept { return out_; }
    // Uncounted: the adapter owns its FlowOut; null once the adapter is gone.
    Entity::QorNboAttrLogSa* adapter() const noexcept { return adapter_; }
    ConnectDesc const& connectDesc() const noexcept { return desc_; }

    std::uint8_t qorDataBits() const noexcept { return dataBits_; }
    void qorDataBitsIs(std::uint8_t b) noexcept { dataBits_ = b; }
    bool blocked() const noexcept { return dataBits_ & blockedBit; }

    void pendingAbortIs(AttributeId aid);
    bool pendingAbortDel(AttributeId aid);
    std::vector<AttributeId> const& pendingAborts() const noexcept { return aborts_; }

    // The saved text position: one slot, tagged with the attribute current at
    // Enq, seen only under that attribute.
    String8::IteratorConst const* valueIter() const noexcept;
    void valueIterIs(std::nullptr_t) noexcept;
    bool valueIterOccupied() const noexcept { return value_.has_value(); }
    // Empties the slot whatever attribute it was parked for.
    void valueIterDrop() noexcept { value_.reset(); }
    AttributeId valueIterKey() const noexcept { return valueKey_; }
    void valueIterKeyIs(AttributeId aid) noexcept { valueKey_ = aid; }
    // Raises InternalException when the slot is taken.
    void qorValueEnq(String8::IteratorConst const& it);
    // Position 0 of the empty text when nothing is saved under the current attribute.
    String8::IteratorConst qorValueDeq();

    // At most one bookmark per attribute, filed under the current one; none under 0.
    bool hasBookmark() const noexcept;
    void bookmarkIs(std::nullptr_t) noexcept;
    void qorBookmarkEnq(StringN<unsigned char> const& key);
    StringN<unsigned char> qorBookmarkDeq();
    std::size_t bookmarks() const noexcept { return bookmarks_.size(); }

    unsigned int outstandingKeys() const noexcept { return outstandingKeys_; }
    void outstandingKeysIs(unsigned int n) noexcept { outstandingKeys_ = n; }

private:
    friend class Qor::StreamAdapter;
    Ptr<Out> out_;
    Entity::QorNboAttrLogSa* adapter_;
    ConnectDesc desc_;
    std::vector<AttributeId> aborts_;
    std::optional<String8::IteratorConst> value_;
    std::map<AttributeId, StringN<unsigned char>> bookmarks_;
    AttributeId attrId_ = 0;
    AttributeId startId_;
    AttributeId valueKey_ = 0;
    unsigned int outstandingKeys_ = 0;
    std::uint8_t dataBits_ = 0;
    bool flag_;
};

template <class V>
void qorFlowOutValueEnq(FlowOut* fo, V const& v) {
    static_assert(std::is_same_v<V, String8::IteratorConst>, "the slot holds a text position");
    fo->qorValueEnq(v);
}
template <class V>
V qorFlowOutValueDeq(FlowOut* fo) {
    static_assert(std::is_same_v<V, String8::IteratorConst>, "the slot holds a text position");
    return fo->qorValueDeq();
}
template <class K>
void qorFlowOutBookmarkEnq(FlowOut* fo, K const& key) {
    static_assert(std::is_same_v<K, String8> || std::is_same_v<K, Name>, "a bookmark is a key");
    fo->qorBookmarkEnq(key);
}
template <class K>
K qorFlowOutBookmarkDeq(FlowOut* fo) {
    static_assert(std::is_same_v<K, String8> || std::is_same_v<K, Name>, "a bookmark is a key");
    return K(fo->qorBookmarkDeq());
}
template <class V, class F>
void qorFlowOutValueEnq(Ptr<F> const& fo, V const& v) {
    qorFlowOutValueEnq<V>(static_cast<FlowOut*>(fo.ptr()), v);
}
template <class V, class F>
V qorFlowOutValueDeq(Ptr<F> const& fo) {
    return qorFlowOutValueDeq<V>(static_cast<FlowOut*>(fo.ptr()));
}
template <class K, class F>
void qorFlowOutBookmarkEnq(Ptr<F> const& fo, K const& key) {
    qorFlowOutBookmarkEnq<K>(static_cast<FlowOut*>(fo.ptr()), key);
}
template <class K, class F>
K qorFlowOutBookmarkDeq(Ptr<F> const& fo) {
    return qorFlowOutBookmarkDeq<K>(static_cast<FlowOut*>(fo.ptr()));
}

// An entity's inbound state on a demuxer: at most one partial text.
class FlowIn : public PtrInterface {
public:
    explicit FlowIn(EntityId const& eid) noexcept : eid_(eid) {}
    ~FlowIn() override;
    EntityId const& entityId() const noexcept { return eid_; }
    AttributeId aid() const noexcept { return aid_; }
    void aidIs(AttributeId aid) noexcept { aid_ = aid; }
    bool handlingTransaction() const noexcept { return handlingTransaction_; }
    void handlingTransactionIs(bool b) noexcept { handlingTransaction_ = b; }
    bool hasPartialText() const noexcept { return partial_.has_value(); }

    // The held partial text, or (unless existingOnly) a new empty one for aid;
    // raises AttrLogRecordException when the held one belongs to another attribute.
    String8::Iterator* qorIterator(AttributeId aid, bool existingOnly);
    // Stores a copy for aid; raises InternalException when one is held.
    void qorIteratorIs(AttributeId aid, String8::Iterator const& it);
    void qorIteratorDel() noexcept;
    // Charges the held partial text's announced length to the demuxer's
    // partial-text bytes (a chunk read through qorIterator's pointer changes
    // it unseen); a FlowIn that no demuxer made charges nothing.
    void qorHeldSync() noexcept;

private:
    friend class Demuxer;
    // Takes back what this FlowIn charged and leaves the demuxer, which no
    // longer holds it (a caller may still).
    void qorDetach() noexcept;

    EntityId eid_;
    std::optional<String8::Iterator> partial_;
    Demuxer* owner_ = nullptr;  // uncounted: detached when it leaves the demuxer's table
    std::size_t held_ = 0;
    AttributeId aid_ = 0;
    bool handlingTransaction_ = false;
};

template <class I>
I* qorFlowInIterator(FlowIn* fi, AttributeId aid, bool existingOnly) {
    static_assert(std::is_same_v<I, String8::Iterator>, "a FlowIn holds a partial text");
    return fi->qorIterator(aid, existingOnly);
}
template <class I>
void qorFlowInIteratorIs(FlowIn* fi, AttributeId aid, I const& it) {
    static_assert(std::is_same_v<I, String8::Iterator>, "a FlowIn holds a partial text");
    fi->qorIteratorIs(aid, it);
}
template <class I>
void qorFlowInIteratorDel(FlowIn* fi, AttributeId) {
    static_assert(std::is_same_v<I, String8::Iterator>, "a FlowIn holds a partial text");
    fi->qorIteratorDel();
}

}  // namespace NboAttrLog

// A demuxer kept by name in the process-wide manager (uncounted there).
class BaseDemuxer : public PtrInterface {
public:
    explicit BaseDemuxer(String8 name);
    ~BaseDemuxer() override;
    String8 const& name() const noexcept { return name_; }
    std::uint32_t id() const noexcept { return id_; }

private:
    String8 name_;
    std::uint32_t id_;
};

namespace NboAttrLog {

// The two ends of one connection take opposite roles: by convention the end
// that connects (a link's first side) is first, the end that accepts second.
enum class PeerRole : std::uint8_t { first = 0, second = 1 };

// The adapters mounted on one stream, by eid, each held counted: taking one
// off and releasing it destroys it.  A stream is shut with reactorDelAll().
class Demuxer : public BaseDemuxer {
public:
    // The role's bit in the high word of the eids a demuxer hands out; the
    // other 31 bits carry the demuxer's id.
    static constexpr std::uint32_t secondRoleBit = 0x80000000u;

    explicit Demuxer(String8 name);
    ~Demuxer() override;

    Ptr<Entity::QorNboAttrLogSa> reactor(EntityId const& eid) const;
    // Raises AttrLogRecordException when another adapter holds eid: a binding
    // never displaces one; a replacement takes the old adapter off first.
    void reactorIs(EntityId const& eid, Ptr<Entity::QorNboAttrLogSa> const& sa);
    // Also drops the partial inbound text of eid: the adapter's, not the eid's.
    Ptr<Entity::QorNboAttrLogSa> reactorDel(EntityId const& eid);
    void reactorDelAll();
    std::size_t reactorCount() const noexcept { return reactors_.size(); }
    // In eid order.
    std::vector<Ptr<Entity::QorNboAttrLogSa>> reactors() const;

    // An odd low word from 3 (1 is the announcement) that no adapter holds
    // here; the high word is the role's bit and the demuxer's id.
    EntityId entityIdNew();
    PeerRole role() const noexcept { return role_; }
    // Raises InternalException when an eid has been handed out under another
    // role: those eids would then lie in the peer's space.
    void roleIs(PeerRole r);
    // Test knob: while set, every eid assignment on this demuxer (qorOnInit
    // of an adapter without one) raises EntityIdUnavailableException.
    void entityIdUnavailableIs(bool b) noexcept { eidUnavailable_ = b; }
    bool entityIdUnavailable() const noexcept { return eidUnavailable_; }
    // Test knob: the next n eid assignments raise AttrLogRecordException.
    void attrLogRecordFailuresIs(unsigned int n) noexcept { recordFailures_ = n; }
    unsigned int attrLogRecordFailures() const noexcept { return recordFailures_; }
    bool qorAttrLogRecordFailureTake() noexcept {
        if (recordFailures_ == 0) return false;
        --recordFailures_;
        return true;
    }

    // Only "0 or 1 allows collection transactions" is fixed; a knob, default 0.
    unsigned int stateValue() const noexcept { return state_; }
    void stateValueIs(unsigned int s) noexcept { state_ = s; }

    // Keeps an existing FlowOut, else makes one through the adapter's flowOutIs.
    Ptr<FlowOut> createFlowOut(Ptr<StreamAdapter> const& sa, ConnectDesc const& desc, bool b,
                               AttributeId start);
    Ptr<FlowIn> flowIn(EntityId const& eid) const;
    // The existing one, or a new one.
    Ptr<FlowIn> flowInIs(EntityId const& eid);
    void flowInDel(EntityId const& eid);
    std::size_t flowInCount() const noexcept { return flowIns_.size(); }

    // What a peer may make this stream keep; past a limit its record is refused
    // with AttrLogLimitException, counted, and nothing of it applied.  Set by the
    // deployment; the defaults leave room for any ordinary peer.
    struct Limits {
        // Entities created from announcements over the stream's life.
        std::size_t entitiesFromLog = 65536;
        // The announced lengths of the partial inbound texts held at once.
        std::size_t partialTextBytes = std::size_t(64) << 20;
    };
    struct Refusals {
        unsigned int entitiesFromLog = 0;
        unsigned int partialText = 0;
    };
    Limits const& limits() const noexcept { return limits_; }
    void limitsIs(Limits const& l) noexcept { limits_ = l; }
    Refusals const& refusals() const noexcept { return refusals_; }
    std::size_t entitiesFromLog() const noexcept { return entitiesFromLog_; }
    std::size_t partialTextBytes() const noexcept { return partialTextBytes_; }
    // A reader of announcements asks before it creates an entity, and counts
    // it once created.
    void entityFromLogAdmit();
    void entityFromLogInc() noexcept { ++entitiesFromLog_; }
    // Before a text's first chunk is kept for the rest: refuses a text whose
    // announced length would take the partial texts past their limit.
    void partialTextAdmit(std::size_t announced);

    void unknownEnumsInc(unsigned int n) noexcept { unknownEnums_ += n; }
    unsigned int unknownEnums() const noexcept { return unknownEnums_; }
    void checkEphemeralEntityDeletion(Ptr<Entity> const& member, EntityId const& eid, bool b);
    unsigned int ephemeralChecks() const noexcept { return ephemeralChecks_; }

    // Runs one flow step of every adapter with a FlowOut, in eid order, while
    // the stream has room for a scalar record; gives how many ran.
    // An adapter's failure stops only its own flow: once every adapter has
    // run, the first failure (in eid order) is rethrown and later ones of the
    // round are dropped.
    unsigned int runFlows();
    // Adapters with a FlowOut: those whose flows have yet to run or end.
    std::size_t flowsOwed() const noexcept;

private:
    friend class FlowIn;
    std::map<std::uint64_t, Ptr<Entity::QorNboAttrLogSa>> reactors_;
    std::map<std::uint64_t, Ptr<FlowIn>> flowIns_;
    Limits limits_;
    Refusals refusals_;
    std::size_t entitiesFromLog_ = 0;
    std::size_t partialTextBytes_ = 0;
    std::uint32_t nextLow_ = 3;
    PeerRole role_ = PeerRole::first;
    bool handedOut_ = false;
    unsigned int state_ = 0;
    unsigned int unknownEnums_ = 0;
    unsigned int ephemeralChecks_ = 0;
    unsigned int recordFailures_ = 0;
    bool eidUnavailable_ = false;
};

class DemuxerManager {
public:
    // A snapshot of the demuxers by name, each held while the walk stands on it.
    class Iterator {
    public:
        explicit operator bool() const noexcept { return i_ < items_.size(); }
        BaseDemuxer* operator->() const noexcept { return items_[i_].ptr(); }
        BaseDemuxer* ptr() const noexcept {
            return i_ < items_.size() ? items_[i_].ptr() : nullptr;
        }
        Iterator& operator++() noexcept {
            ++i_;
            return *this;
        }

    private:
        friend class DemuxerManager;
        std::vector<Ptr<BaseDemuxer>> items_;
        std::size_t i_ = 0;
    };
    Iterator nboDemuxerIterator() const;
    std::size_t demuxers() const noexcept;
};

}  // namespace NboAttrLog

NboAttrLog::DemuxerManager* globalNboAttrLogDemuxerManager() noexcept;

}  // namespace Qor
