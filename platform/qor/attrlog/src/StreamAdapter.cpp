/*
 * Connects adapters to the streams on which they exchange attribute records. An adapter gets an
 * entity id, is bound under it in the stream's Demuxer, and holds a FlowOut while it owes the peer
 * output; Demuxer::runFlows gives the owing adapters a turn. Inbound, a FlowIn per entity id keeps
 * a half-received text and charges its length to the demuxer. FlowOut and FlowIn point back to
 * adapter and demuxer without counting a reference, so those pointers are cleared when the two
 * part. A table keyed by adapter address lets tests steer and observe all this.
 */
#include "Qor/StreamAdapter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <memory>
#include <mutex>

#include "Qor/QorType.h"
#include "Qor/Testing.h"

namespace Qor {

// What tests steer and read of adapters.

namespace {
// Relaxed order is enough for this flag: it only decides whether to record, and the logs
// themselves are guarded by the table's mutex.
constinit std::atomic<bool> recording{false};
// Set once an entry exists: until then no adapter looks the table up.
constinit std::atomic<bool> tableInUse{false};

struct TestEntry {
    testing::AdapterKnobs knobs;
    testing::AdapterLog log;
};
struct TestTable {
    std::mutex m;
    // Entries sit behind unique_ptr and the map's nodes do not move, so a reference to knobs or a
    // log stays good while other adapters come and go.
    std::map<StreamAdapter const*, std::unique_ptr<TestEntry>> entries;
};
// Never destroyed: adapters held by statics may go after it would.
TestTable& testTable() {
    static TestTable* const t = new TestTable;
    return *t;
}
// The caller holds the table's lock.
TestEntry& testEntryLocked(TestTable& t, StreamAdapter const* sa) {
    std::unique_ptr<TestEntry>& e = t.entries[sa];
    if (!e) {
        e = std::make_unique<TestEntry>();
        // Pairs with the acquire loads in knobsOf and testEntryDel. The flag is never reset, so
        // after the first entry each of those calls takes the lock.
        tableInUse.store(true, std::memory_order_release);
    }
    return *e;
}

// The knobs a test set on sa, or null; an entry lives as long as its adapter.
testing::AdapterKnobs const* knobsOf(StreamAdapter const* sa) {
    if (!tableInUse.load(std::memory_order_acquire)) return nullptr;
    TestTable& t = testTable();
    std::lock_guard<std::mutex> const lock(t.m);
    auto it = t.entries.find(sa);
    return it == t.entries.end() ? nullptr : &it->second->knobs;
}

// Runs f on the adapter's log with the table's lock held. The mutex is not recursive, so f must
// not call anything that looks the table up again, such as knobsOf or adapterLog.
template <class F>
void record(StreamAdapter const* sa, F const& f) {
    if (!recording.load(std::memory_order_relaxed)) return;
    TestTable& t = testTable();
    std::lock_guard<std::mutex> const lock(t.m);
    f(testEntryLocked(t, sa).log);
}

// Called from the adapter's destructor. Entries are keyed by address, so one left behind would
// pass its knobs and log to the next adapter built at the same place.
void testEntryDel(StreamAdapter const* sa) noexcept {
    if (!tableInUse.load(std::memory_order_acquire)) return;
    TestTable& t = testTable();
    // Declared before the lock so that it is destroyed after it: the entry is freed once the mutex
    // has been released.
    std::unique_ptr<TestEntry> gone;
    std::lock_guard<std::mutex> const lock(t.m);
    auto it = t.entries.find(sa);
    if (it == t.entries.end()) return;
    gone = std::move(it->second);
    t.entries.erase(it);
}
}  // namespace

namespace testing {
void adapterRecordingIs(bool on) noexcept { recording.store(on, std::memory_order_relaxed); }
bool adapterRecording() noexcept { return recording.load(std::memory_order_relaxed); }

// Creates the entry on first use. The reference is used after the lock is gone, and is good until
// the adapter is destroyed.
AdapterKnobs& adapterKnobs(StreamAdapter& sa) {
    TestTable& t = testTable();
    std::lock_guard<std::mutex> const lock(t.m);
    return testEntryLocked(t, &sa).knobs;
}
AdapterLog const& adapterLog(StreamAdapter const& sa) {
    TestTable& t = testTable();
    std::lock_guard<std::mutex> const lock(t.m);
    return testEntryLocked(t, &sa).log;
}
}  // namespace testing

// Message channel.

void MsgChannel::Constrainer::QorEntry::modeIs(Mode m) {
    mode_ = m;
    // Keeps each mode set while recording is on, in call order and with repeats; modes set earlier
    // are not in the list.
    if (testing::adapterRecording()) modes_.push_back(m);
}

namespace {
// Head of a per-thread stack of anchors linked through outer_. Anchors must end in the reverse
// order of their creation, as scoped objects do, because each destructor puts back the head it
// found.
thread_local MsgChannel::DeserializingEidAnchor const* innermostEidAnchor = nullptr;
}

MsgChannel::DeserializingEidAnchor::DeserializingEidAnchor(EntityId const& eid, Entity* entity,
                                                           NboAttrLog::Demuxer const* demuxer) noexcept
    : eid_(eid), entity_(entity), demuxer_(demuxer), outer_(innermostEidAnchor) {
    innermostEidAnchor = this;
}
MsgChannel::DeserializingEidAnchor::~DeserializingEidAnchor() { innermostEidAnchor = outer_; }
MsgChannel::DeserializingEidAnchor const* MsgChannel::DeserializingEidAnchor::current() noexcept {
    return innermostEidAnchor;
}

// Stream adapter base.

StreamAdapter::SyncMode StreamAdapter::SyncModeInstance(unsigned int n) {
    if (n >= syncModeCount) throwRangeException("SyncMode");
    return static_cast<SyncMode>(n);
}

// No entity id is taken here. Binding needs a dynamic_cast of this to QorNboAttrLogSa, which gives
// null while the base is still under construction, so qorOnInit has to be called once the object
// is complete.
StreamAdapter::StreamAdapter(Qor_BitSet const& bits, Ptr<NboAttrLog::Out> const& out,
                             PtrInterface* channelEntry)
    : out_(out), channelEntry_(channelEntry) {
    qor_bitSetIs(bits);
}

StreamAdapter::~StreamAdapter() {
    // The FlowOut may be referenced elsewhere and outlive the adapter; its uncounted back pointer
    // must not be left dangling.
    if (flowOut_) flowOut_->adapter_ = nullptr;
    testEntryDel(this);
}

void StreamAdapter::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    PtrInterface::NotifieeConst::hasNotificationActiveIs(b);
    // Send-enabled lies outside the notification mask: member adapters, whose
    // bits come through the mask, would otherwise never send.
    if (b) flagIs(sendEnabledBit, true);
}

bool StreamAdapter::isStreamAdapter() const { return true; }

void StreamAdapter::handleSyncMode() {}
AttributeId StreamAdapter::handleAttrFlowOut(AttributeId) { return 0; }
void StreamAdapter::freeResyncState(Ptr<NboAttrLog::FlowOut> const&) {}

void StreamAdapter::qorOnInit() {
    if (hasUnifiedEntityId()) return;
    doAssignEntityId();
}

// Takes an entity id for this adapter and binds it in the stream's demuxer. Without a stream it
// returns quietly and the adapter stays without an id. Both throws come before an id is drawn, so
// they leave the table as it was.
void StreamAdapter::doAssignEntityId() {
    Ptr<NboAttrLog::Demuxer> d = streamDemuxer();
    if (!d) return;
    if (d->entityIdUnavailable())
        throw EntityIdUnavailableException(String8("no entity id available on the stream"));
    if (d->qorAttrLogRecordFailureTake()) throwAttrLogRecordException("entity id not assigned");
    // The eid being read belongs to the stream it is read from: an adapter
    // made meanwhile on another stream takes one of its own there.
    auto const* anchor = MsgChannel::DeserializingEidAnchor::current();
    if (anchor && anchor->demuxer() && anchor->demuxer() != d.ptr()) anchor = nullptr;
    // An anchor that names no demuxer applies to whichever stream the adapter is on. With no
    // usable anchor the demuxer draws a new id.
    EntityId const eid = anchor ? anchor->entityId() : d->entityIdNew();
    doEntityIdIs(eid, d, true);
    // Reached only if the binding succeeded: doEntityIdIs throws when another adapter holds the
    // id.
    eidInitialized_ = true;
}

void StreamAdapter::qorInstantiateSerialize() {
    if (flowOut_) flowOut_->attrIdIs(0);
}

// The demuxer is found through the reverse log of the output, so it changes as soon as out_ does.
// Code that must leave the old stream has to do so before it replaces out_.
Ptr<NboAttrLog::Demuxer> StreamAdapter::streamDemuxer() const {
    if (!out_) return nullptr;
    return demuxFor(out_->reverseLog());
}

Entity const* StreamAdapter::qorNotifierEntity() const {
    return dynamic_cast<Entity const*>(notifier());
}
Entity* StreamAdapter::qorNotifierEntity() {
    return const_cast<Entity*>(dynamic_cast<Entity const*>(notifier()));
}

void StreamAdapter::doSerializeOrphan() {}

void StreamAdapter::handleAttrDeserialization(AttributeId aid, DeserializationOptions options,
                                              unsigned int size, Ptr<NboAttrLog::In> const& in) {
    doBaseQorNboAttrLogSaMsg(aid, options, size, in);
}

void StreamAdapter::handleAttrTransaction(AttributeId aid, AttrTransactionType type,
                                          unsigned int n) {
    record(this, [&](testing::AdapterLog& log) { log.transactions.emplace_back(aid, type, n); });
}

// Only builds the FlowOut. The callers, doThis and Demuxer::createFlowOut, store it in flowOut_
// and reset resumeId_.
Ptr<NboAttrLog::FlowOut> StreamAdapter::flowOutIs(Ptr<NboAttrLog::Out> const& out,
                                                  ConnectDesc const& desc, bool b,
                                                  AttributeId start) {
    return newCounted<NboAttrLog::FlowOut>(
        out, Ptr<Entity::QorNboAttrLogSa>(dynamic_cast<Entity::QorNboAttrLogSa*>(this)), desc, b,
        start);
}

EntityId StreamAdapter::realEntityId() const { return eid_; }
void StreamAdapter::doNotification(AttributeId, void*) {}
unsigned int StreamAdapter::audit() const { return 0; }
void StreamAdapter::entityIdInitializedIs(bool b) { eidInitialized_ = b; }
void StreamAdapter::syncModeIs(SyncMode m) { syncMode_ = m; }
// Changes the field alone. The demuxer's table is keyed by this id, so a bound adapter must change
// it through doEntityIdIs, which moves the slot too.
void StreamAdapter::entityIdIs(EntityId const& eid) { eid_ = eid; }
void StreamAdapter::msgChannelIs(MsgChannel::Constrainer::QorEntry* entry) {
    channelEntry_ = entry;
}
void StreamAdapter::notificationDisabledDueToMsgChannelIs(bool b) { channelDisabled_ = b; }
void StreamAdapter::qorDoZombieReactors(bool b) { qorMarkedForDeletionIs(b); }

// Null when there is no channel entry or when the entry is of another PtrInterface type.
MsgChannel::Constrainer::QorEntry* StreamAdapter::msgChannel() const noexcept {
    return dynamic_cast<MsgChannel::Constrainer::QorEntry*>(channelEntry_);
}

// Moves the adapter to another stream, or off any stream when out is null. The order matters: the
// flow is dropped and the old slot freed while out_ still leads to the old demuxer, then the id is
// cleared so that qorOnInit takes a new one, and last doThis starts a flow from the beginning.
void StreamAdapter::doRemountSelf(Ptr<NboAttrLog::Out> const& out) {
    // The demuxer's table may hold the last other reference; without this one, reactorDel below
    // could destroy the adapter in mid-call.
    Ptr<StreamAdapter> const self(this);
    if (Ptr<NboAttrLog::FlowOut> const fo = flowOut_) {
        freeResyncState(fo);
        fo->adapter_ = nullptr;
        flowOut_ = nullptr;
    }
    resumeId_ = 0;
    if (Ptr<NboAttrLog::Demuxer> const old = streamDemuxer(); old && hasUnifiedEntityId()) {
        // The slot is freed only if it is this adapter's own; another adapter may be bound under
        // the same id.
        if (old->reactor(eid_).ptr() == this) old->reactorDel(eid_);
    }
    eid_ = EntityId();
    eidInitialized_ = false;
    out_ = out;
    if (!out_) return;
    qorOnInit();
    doThis();
}

// Tells whether a flow may write another message. It asks for room for the largest one, so a
// message once begun fits: with a maximum of 1400, 1400 free bytes pass and 1399 do not. An output
// that is not ready counts as having no room.
bool StreamAdapter::continueFlowOut() const {
    testing::AdapterKnobs const* const knobs = knobsOf(this);
    if ((knobs && knobs->flowOutPaused) || !out_) return false;
    std::size_t const free = out_->ready() ? out_->freeBytes() : 0;
    return free >= out_->maxMessageSize();
}

bool StreamAdapter::readOnlyRemoteOk(AttributeId) const {
    testing::AdapterKnobs const* const knobs = knobsOf(this);
    return knobs && knobs->readOnlyRemoteOk;
}

void StreamAdapter::doThrowReadOnly(Ptr<QorAttr const> const& attr) {
    String8 const name = attr ? String8(attr->name()) : String8("(none)");
    throw ReadOnlyException(String8("write refused on read-only stream: ") + name);
}

// Starts the output over with a new FlowOut from attribute 0. Aborts still owed to the peer are
// carried over, and a text parked halfway becomes an abort as well, since its position is lost
// with the old flow. For example, aborts {4} and a text parked at 7 give the new flow aborts {4,
// 7}.
void StreamAdapter::doThis() {
    if (!out_) return;
    Ptr<NboAttrLog::FlowOut> const old = flowOut_;
    Ptr<NboAttrLog::FlowOut> const fresh = flowOutIs(out_, ConnectDesc(), false, 0);
    if (old) {
        std::vector<AttributeId> aborts = old->pendingAborts();
        if (old->valueIterOccupied()) aborts.push_back(old->valueIterKey());
        // The aborts were copied out first because freeResyncState is handed the old flow and an
        // override may change it.
        freeResyncState(old);
        old->adapter_ = nullptr;
        for (AttributeId aid : aborts) fresh->pendingAbortIs(aid);
    }
    flowOut_ = fresh;
    resumeId_ = 0;
}

// Binds the adapter under eid in d, leaving the slot it held before. Asking for the binding it
// already has does nothing. With a null d the old slot is freed and the id is set, but nothing is
// bound.
void StreamAdapter::doEntityIdIs(EntityId const& eid, Ptr<NboAttrLog::Demuxer> const& d, bool) {
    Ptr<StreamAdapter> const self(this);
    Ptr<NboAttrLog::Demuxer> const old = hasUnifiedEntityId() ? streamDemuxer() : nullptr;
    // Holding an id does not prove that the slot is ours, so the table is asked; otherwise the
    // reactorDel below could unbind another adapter.
    bool const bound = old && old->reactor(eid_).ptr() == this;
    if (bound && old == d && eid == eid_) return;
    // Refused before the old slot is left, so that a refusal changes nothing.
    if (d) {
        Ptr<Entity::QorNboAttrLogSa> const holder = d->reactor(eid);
        if (holder && holder.ptr() != this)
            throwAttrLogRecordException("entity id held by another adapter on the stream");
    }
    if (bound) old->reactorDel(eid_);
    entityIdIs(eid);
    if (d)
        d->reactorIs(eid,
                     Ptr<Entity::QorNboAttrLogSa>(dynamic_cast<Entity::QorNboAttrLogSa*>(this)));
}

void StreamAdapter::doFixChildFlags(Ptr<StreamAdapter> const&) {
    record(this, [](testing::AdapterLog& log) { ++log.fixChildFlags; });
}

void StreamAdapter::doBaseQorNboAttrLogSaMsg(AttributeId aid, DeserializationOptions,
                                             unsigned int size, Ptr<NboAttrLog::In> const& in) {
    record(this, [aid](testing::AdapterLog& log) { log.baseMessages.push_back(aid); });
    Ptr<NboAttrLog::In> const src = in ? in : (out_ ? out_->reverseLog() : nullptr);
    // The payload is passed over so that the next read starts at the record that follows. When no
    // log was given, the stream's own reverse log is used.
    if (src) src->skip(size);
}

// Gives the adapter one turn at writing. handleAttrFlowOut returns the attribute to resume at, or
// 0 when its pass is complete. The result is false only if there was no flow to run.
bool StreamAdapter::qorRunFlow() {
    Ptr<StreamAdapter> const self(this);
    Ptr<NboAttrLog::FlowOut> const fo = flowOut_;
    if (!fo) return false;
    AttributeId const start = resumeId_;
    AttributeId next = handleAttrFlowOut(start);
    // A resumed flow ends its pass without going back below where it
    // resumed, even when work is owed behind that point; the new flow from 0
    // runs in the same step, so that a step that writes nothing means that
    // nothing can be written.
    if (next == 0 && start != 0 && flowOut_ == fo && fo->hasDirtyAttributes())
        next = handleAttrFlowOut(0);
    if (next != 0) {
        resumeId_ = next;
        return true;
    }
    resumeId_ = 0;
    // A flow that ends with nothing pending ends its FlowOut; otherwise the
    // next round starts a new flow from 0.
    if (flowOut_ == fo && !fo->hasDirtyAttributes()) {
        fo->adapter_ = nullptr;
        flowOut_ = nullptr;
    }
    return true;
}

// The attribute-log adapter base.

Entity::QorNboAttrLogSa::QorNboAttrLogSa(Qor_BitSet const& bits, unsigned int n,
                                         Ptr<NboAttrLog::Out> const& out,
                                         PtrInterface* channelEntry)
    : StreamAdapter(bits, out, channelEntry), n_(n) {
    // Notification starts off whatever the caller's bits say.
    setBits(notificationActiveBit, false);
}
Entity::QorNboAttrLogSa::QorNboAttrLogSa() = default;
Entity::QorNboAttrLogSa::~QorNboAttrLogSa() = default;

void Entity::QorNboAttrLogSa::sendTransactionMarker(AttributeId aid, AttrTransactionType type,
                                                    unsigned int n) {
    if (Ptr<NboAttrLog::Out> const out = nboAttrLogOut())
        out->transactionMarkerIs(entityId(), aid, static_cast<std::uint8_t>(type), n);
}

// Besides recording, lets the demuxer drop the inbound state of a finished or aborted attribute. A
// FlowIn that still holds partial text, or that stands at another attribute, is kept.
void Entity::QorNboAttrLogSa::handleAttrTransaction(AttributeId aid, AttrTransactionType type,
                                                    unsigned int n) {
    StreamAdapter::handleAttrTransaction(aid, type, n);
    if (type != attrTransactionEnd && type != attrTransactionAbort) return;
    Ptr<NboAttrLog::Demuxer> const d = streamDemuxer();
    if (!d) return;
    Ptr<NboAttrLog::FlowIn> const fi = d->flowIn(entityId());
    if (fi && !fi->hasPartialText() && fi->aid() == aid) d->flowInDel(entityId());
}

// Answers whether a change to aid may be written at once. A full change is always left to the
// flush unless a test knob decides otherwise. On a refusal the FlowOut, if there is one, is marked
// blocked.
bool Entity::QorNboAttrLogSa::prepareImmediateTransmission(AttributeId aid, bool full) {
    Ptr<NboAttrLog::FlowOut> const fo = flowOut();
    if (full && fo && fo->valueIterOccupied() && fo->valueIterKey() == aid) {
        // The change supersedes the parked text: the peer's partial is aborted
        // and the current value goes out with the flush.
        fo->valueIterDrop();
        fo->pendingAbortIs(aid);
    }
    testing::AdapterKnobs const* const knobs = knobsOf(this);
    bool answer;
    // This knob overrides everything, including full and the buffer check, whereas defer can only
    // turn a yes into a no.
    if (knobs && knobs->immediateTransmission) {
        answer = *knobs->immediateTransmission;
    } else {
        Ptr<NboAttrLog::Out> const& out = nboAttrLogOut();
        answer = !full && !(knobs && knobs->defer) && out && out->hasSufficientBuffer();
    }
    if (!answer && fo) fo->qorDataBitsIs(fo->qorDataBits() | NboAttrLog::FlowOut::blockedBit);
    return answer;
}

// True while a text for aid is partly received from the peer under this adapter's entity id,
// unless a test knob fixes the answer.
bool Entity::QorNboAttrLogSa::handlingFlowInFor(AttributeId aid) const {
    if (testing::AdapterKnobs const* const knobs = knobsOf(this); knobs && knobs->handlingFlowIn)
        return *knobs->handlingFlowIn;
    Ptr<NboAttrLog::Demuxer> const d = streamDemuxer();
    if (!d) return false;
    Ptr<NboAttrLog::FlowIn> const fi = d->flowIn(entityId());
    return fi && fi->hasPartialText() && fi->aid() == aid;
}

bool Entity::QorNboAttrLogSa::convertedToWritable(bool) {
    testing::AdapterKnobs const* const knobs = knobsOf(this);
    return knobs && knobs->convertedToWritable;
}

void Entity::QorNboAttrLogSa::onZeroReferences() {
    record(this, [](testing::AdapterLog& log) { ++log.zeroReferences; });
}
void Entity::QorNboAttrLogSa::onNotificationException(AttributeId id) {
    record(this, [id](testing::AdapterLog& log) { log.notificationExceptions.push_back(id); });
    StreamAdapter::onNotificationException(id);
}

Entity::QorNboAttrLogSa::HandlingScheduledFlowOutAnchor::HandlingScheduledFlowOutAnchor(
    StreamAdapter& sa)
    : sa_(sa), was_(sa.flag(flushingBit)) {
    // The bit is set only if there is a flow to flush. The destructor restores the earlier value
    // rather than clearing it, so nested anchors leave the outer one's state intact.
    sa_.flagIs(flushingBit, static_cast<bool>(sa_.flowOut()));
}
Entity::QorNboAttrLogSa::HandlingScheduledFlowOutAnchor::~HandlingScheduledFlowOutAnchor() {
    sa_.flagIs(flushingBit, was_);
}

namespace NboAttrLog {

// Output state.

FlowOut::FlowOut(Ptr<Out> const& out, Ptr<Entity::QorNboAttrLogSa> const& adapter,
                 ConnectDesc const& desc, bool b, AttributeId start)
    : out_(out), adapter_(adapter.ptr()), desc_(desc), startId_(start), flag_(b) {}
FlowOut::~FlowOut() = default;

// Three kinds of work keep a flow alive: aborts not yet sent, a parked text position and
// bookmarks. qorRunFlow drops the FlowOut once all three are empty.
bool FlowOut::hasDirtyAttributes() const {
    return !aborts_.empty() || value_.has_value() || !bookmarks_.empty();
}

void FlowOut::pendingAbortIs(AttributeId aid) {
    // An attribute is listed once however often it is aborted, so a single pendingAbortDel settles
    // it.
    if (std::find(aborts_.begin(), aborts_.end(), aid) == aborts_.end()) aborts_.push_back(aid);
}
bool FlowOut::pendingAbortDel(AttributeId aid) {
    auto it = std::find(aborts_.begin(), aborts_.end(), aid);
    if (it == aborts_.end()) return false;
    aborts_.erase(it);
    return true;
}

// A flow parks at most one text, tagged with the attribute it belongs to. It shows up here only
// while attrId_ stands at that attribute; at others the result is null even though value_ is set.
String8::IteratorConst const* FlowOut::valueIter() const noexcept {
    return value_ && valueKey_ == attrId_ ? &*value_ : nullptr;
}
void FlowOut::valueIterIs(std::nullptr_t) noexcept {
    if (value_ && valueKey_ == attrId_) value_.reset();
}
void FlowOut::qorValueEnq(String8::IteratorConst const& it) {
    // Overwriting would lose the position of a text the peer has half received, so the earlier one
    // must be dequeued or dropped first.
    if (value_) throwInternalException("a text position is already saved");
    value_ = it;
    valueKey_ = attrId_;
}
// Hands the position over and frees the place for another text. When nothing is parked for the
// current attribute, a default iterator comes back and a text parked for another one stays.
String8::IteratorConst FlowOut::qorValueDeq() {
    if (!value_ || valueKey_ != attrId_) return String8::IteratorConst();
    String8::IteratorConst it = *value_;
    value_.reset();
    return it;
}

bool FlowOut::hasBookmark() const noexcept { return bookmarks_.count(attrId_) != 0; }
void FlowOut::bookmarkIs(std::nullptr_t) noexcept { bookmarks_.erase(attrId_); }
// Unlike parked texts, bookmarks are kept per attribute, so several can be pending. A second one
// for the same attribute replaces the first. With attrId_ at 0 the flow stands at no attribute and
// nothing is stored.
void FlowOut::qorBookmarkEnq(StringN<unsigned char> const& key) {
    if (attrId_ == 0) return;
    bookmarks_[attrId_] = key;
}
StringN<unsigned char> FlowOut::qorBookmarkDeq() {
    auto it = bookmarks_.find(attrId_);
    if (it == bookmarks_.end()) return {};
    StringN<unsigned char> key = it->second;
    bookmarks_.erase(it);
    return key;
}

// Inbound state.

FlowIn::~FlowIn() {
    // Emptied first so that the sync computes 0 and returns the held bytes to the demuxer. After
    // qorDetach the owner is null and no count is touched.
    partial_.reset();
    qorHeldSync();
}

// Returns this flow's bytes and cuts the link to the demuxer. Needed before the demuxer lets go of
// a FlowIn, which others may still reference after the demuxer itself is gone.
void FlowIn::qorDetach() noexcept {
    qorHeldSync();
    if (owner_) owner_->partialTextBytes_ -= held_;
    owner_ = nullptr;
    held_ = 0;
}

void FlowIn::qorHeldSync() noexcept {
    // A partial text's received bytes and its remainder add up to the length
    // its first chunk announced, whatever chunk it stands at.
    std::size_t const now =
        partial_ && partial_->position() != 0 ? partial_->received() + partial_->position() : 0;
    // Replaces this flow's old share of the total with the new one. A text of 1000 bytes counts
    // 1000 with 300 received and 700 to come, and still 1000 at 600 and 400; when the remainder
    // reaches 0 its share drops to 0. Subtracting first cannot go below zero, as held_ is part of
    // the total.
    if (owner_) owner_->partialTextBytes_ = owner_->partialTextBytes_ - held_ + now;
    held_ = now;
}

// Returns the partial text for aid, starting an empty one unless existingOnly is set, in which
// case the result may be null. One entity id holds one partial text at a time, so a chunk for
// another attribute is refused.
String8::Iterator* FlowIn::qorIterator(AttributeId aid, bool existingOnly) {
    // Callers advance the text through the pointer returned below, which this class does not see.
    // The count therefore catches up at the next call.
    qorHeldSync();
    if (partial_) {
        if (aid_ != aid) throwAttrLogRecordException("text chunk of another attribute");
        return &*partial_;
    }
    if (existingOnly) return nullptr;
    partial_.emplace();
    aid_ = aid;
    return &*partial_;
}
void FlowIn::qorIteratorIs(AttributeId aid, String8::Iterator const& it) {
    if (partial_) throwInternalException("a partial text is already held");
    partial_ = it;
    aid_ = aid;
    qorHeldSync();
}
void FlowIn::qorIteratorDel() noexcept {
    partial_.reset();
    aid_ = 0;
    qorHeldSync();
}

}  // namespace NboAttrLog

// Demuxers.

namespace {
struct ManagerState {
    // Keyed by name and id together, so demuxers of the same name can coexist. The pointers do not
    // own; each demuxer removes itself when destroyed.
    std::map<std::pair<std::string, std::uint32_t>, BaseDemuxer*> byName;
    std::uint32_t nextId = 1;
};
ManagerState& managerState() {
    // Built on first use, which is inside a BaseDemuxer constructor if nothing asks earlier. It
    // thus outlives demuxers with static storage, whose destructors still need it.
    static ManagerState s;
    return s;
}
}  // namespace

BaseDemuxer::BaseDemuxer(String8 name)
    : name_(static_cast<String8&&>(name)), id_(managerState().nextId++) {
    managerState().byName[{name_.str(), id_}] = this;
}
// The key is rebuilt from name_ and id_, so neither may change during the demuxer's life.
BaseDemuxer::~BaseDemuxer() { managerState().byName.erase({name_.str(), id_}); }

namespace NboAttrLog {

Demuxer::Demuxer(String8 name) : BaseDemuxer(static_cast<String8&&>(name)) {}
Demuxer::~Demuxer() { reactorDelAll(); }

Ptr<Entity::QorNboAttrLogSa> Demuxer::reactor(EntityId const& eid) const {
    auto it = reactors_.find(eid.value());
    return it == reactors_.end() ? nullptr : it->second;
}

// Binds sa under eid; a null sa unbinds. Binding the same adapter again has no effect, and a slot
// held by another is refused rather than taken over.
void Demuxer::reactorIs(EntityId const& eid, Ptr<Entity::QorNboAttrLogSa> const& sa) {
    if (!sa) {
        reactorDel(eid);
        return;
    }
    auto const it = reactors_.find(eid.value());
    if (it == reactors_.end()) {
        reactors_.emplace(eid.value(), sa);
        return;
    }
    if (it->second != sa)
        throwAttrLogRecordException("entity id held by another adapter on the stream");
}

Ptr<Entity::QorNboAttrLogSa> Demuxer::reactorDel(EntityId const& eid) {
    auto it = reactors_.find(eid.value());
    if (it == reactors_.end()) return nullptr;
    // Moved out and returned, so that the table's reference is not released until the slot is gone
    // and the caller is done with it.
    Ptr<Entity::QorNboAttrLogSa> sa = std::move(it->second);
    reactors_.erase(it);
    // A text half-received for the adapter must not complete for whoever is
    // bound under the eid next.
    flowInDel(eid);
    return sa;
}

void Demuxer::reactorDelAll() {
    // Released outside the table: an adapter's destructor may look it up.
    auto gone = std::move(reactors_);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly
    // before adapters' destructors can look at it.
    reactors_.clear();
    for (auto const& [eid, fi] : flowIns_) fi->qorDetach();
    flowIns_.clear();
    gone.clear();
}

std::vector<Ptr<Entity::QorNboAttrLogSa>> Demuxer::reactors() const {
    std::vector<Ptr<Entity::QorNboAttrLogSa>> all;
    all.reserve(reactors_.size());
    for (auto const& [eid, sa] : reactors_) all.push_back(sa);
    return all;
}

// Draws an id nobody on this stream is bound under. The high half is the demuxer's id with one bit
// replaced by its role, so two ends with equal ids but different roles draw from separate ranges.
// The low half goes up by 2: if the next is 5 and 5 is taken, the result is 7 and the next is 9.
EntityId Demuxer::entityIdNew() {
    std::uint32_t const high =
        (id() & ~secondRoleBit) | (role_ == PeerRole::second ? secondRoleBit : 0u);
    // A slot that a peer has bound is passed over, so that a mount never
    // meets a refusal for an eid of its own.
    EntityId eid;
    do {
        eid = EntityId(nextLow_, high);
        nextLow_ += 2;
        // Keeps the low half at 3 or above after the counter wraps round.
        if (nextLow_ < 3) nextLow_ = 3;
    } while (reactors_.count(eid.value()) != 0);
    handedOut_ = true;
    return eid;
}

void Demuxer::roleIs(PeerRole r) {
    if (r == role_) return;
    // The role is part of the ids already given out; changing it later would mix two ranges.
    // Setting the current role again is allowed at any time.
    if (handedOut_) throwInternalException("a demuxer's role is set before it hands out an eid");
    role_ = r;
}

Ptr<FlowOut> Demuxer::createFlowOut(Ptr<StreamAdapter> const& sa, ConnectDesc const& desc, bool b,
                                    AttributeId start) {
    if (!sa) return nullptr;
    // An existing flow is returned unchanged, and desc, b and start are ignored, so work it
    // already owes is not lost.
    if (sa->flowOut_) return sa->flowOut_;
    Ptr<FlowOut> fo = sa->flowOutIs(sa->nboAttrLogOut(), desc, b, start);
    sa->flowOut_ = fo;
    sa->resumeId_ = 0;
    return fo;
}

Ptr<FlowIn> Demuxer::flowIn(EntityId const& eid) const {
    auto it = flowIns_.find(eid.value());
    return it == flowIns_.end() ? nullptr : it->second;
}
Ptr<FlowIn> Demuxer::flowInIs(EntityId const& eid) {
    Ptr<FlowIn>& slot = flowIns_[eid.value()];
    if (!slot) {
        slot = newCounted<FlowIn>(eid);
        slot->owner_ = this;
    }
    return slot;
}

// Checks the limit but does not count the entity. With a limit of 100, a count of 99 passes and
// 100 is refused.
void Demuxer::entityFromLogAdmit() {
    if (entitiesFromLog_ < limits_.entitiesFromLog) return;
    ++refusals_.entitiesFromLog;
    throw AttrLogLimitException(format(
        "attribute-log limit: the stream has created its %zu entities from the log; "
        "announcement refused",
        limits_.entitiesFromLog));
}

void Demuxer::partialTextAdmit(std::size_t announced) {
    std::size_t const limit = limits_.partialTextBytes;
    // Written as a subtraction because adding the two sizes could overflow; the first test keeps
    // the subtraction from wrapping. With a limit of 1000 and 600 held, 400 more is admitted and
    // 401 refused. Nothing is reserved here: the bytes are counted by FlowIn::qorHeldSync.
    if (announced <= limit && partialTextBytes_ <= limit - announced) return;
    ++refusals_.partialText;
    throw AttrLogLimitException(
        format("attribute-log limit: a text of %zu bytes beside the %zu held in partial texts "
               "passes the stream's %zu; text chunk refused",
               announced, partialTextBytes_, limit));
}
void Demuxer::flowInDel(EntityId const& eid) {
    auto it = flowIns_.find(eid.value());
    if (it == flowIns_.end()) return;
    it->second->qorDetach();
    flowIns_.erase(it);
}

void Demuxer::checkEphemeralEntityDeletion(Ptr<Entity> const&, EntityId const&, bool) {
    ++ephemeralChecks_;
}

// Runs one turn for each adapter that owes output, in entity id order, and returns how many ran.
// An adapter's exception does not stop the others: the first is kept and rethrown after the loop,
// in which case no count is returned.
unsigned int Demuxer::runFlows() {
    unsigned int ran = 0;
    std::exception_ptr failure;
    // Only adapters that owe a flow, taken before any runs: a flow may mount
    // or drop adapters.
    std::vector<Ptr<Entity::QorNboAttrLogSa>> owing;
    for (auto const& [eid, sa] : reactors_)
        if (sa->flowOut()) owing.push_back(sa);
    for (Ptr<Entity::QorNboAttrLogSa> const& sa : owing) {
        // Every adapter here writes to one stream: once it has no room even
        // for a scalar record, the flows still to run could only find it
        // full and mark their work again, a round's cost for nothing.  They
        // run next round.
        if (Ptr<Out> const& out = sa->nboAttrLogOut(); out && !out->hasSufficientBuffer()) break;
        try {
            // False if an earlier flow in this round made this adapter lose its FlowOut after the
            // list was taken.
            if (sa->qorRunFlow()) ++ran;
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
    return ran;
}

std::size_t Demuxer::flowsOwed() const noexcept {
    std::size_t n = 0;
    for (auto const& [eid, sa] : reactors_)
        if (sa->flowOut()) ++n;
    return n;
}

// The iterator works on a list taken now, ordered by name and then id; demuxers created later are
// not in it.
DemuxerManager::Iterator DemuxerManager::nboDemuxerIterator() const {
    Iterator it;
    for (auto const& [key, d] : managerState().byName) it.items_.emplace_back(d);
    return it;
}
std::size_t DemuxerManager::demuxers() const noexcept { return managerState().byName.size(); }

}  // namespace NboAttrLog

NboAttrLog::DemuxerManager* globalNboAttrLogDemuxerManager() noexcept {
    static NboAttrLog::DemuxerManager manager;
    return &manager;
}

}  // namespace Qor
