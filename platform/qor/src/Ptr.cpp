#include "Qor/Ptr.h"

#include <cassert>
#include <cstdlib>
#include <new>

#if RUZIZUVE_WITH_MIMALLOC
#include <mimalloc.h>
#endif

#include "Allocation.h"
#include "Qor/GenericValue.h"
#include "Qor/Notifiee.h"
#include "Qor/Testing.h"

namespace Qor {

bool VFPtrInterface::enableThreadSafePointers = false;

namespace {
std::atomic<std::int64_t> bytesOutstanding{0};
std::atomic<std::uint64_t> allocations{0};
// Allocations that pass the program's operator new by; per thread, so that
// counting costs the heap no shared write.
constinit thread_local std::uint64_t threadHeapAllocations __attribute__((tls_model("initial-exec"))) = 0;
}  // namespace

// Counted objects, bucket arrays and the storage of texts come from here.
// Containers free their members in the order they walk them, which for a
// hashed container is random in memory.  The ordinary heap then merges each
// block with neighbours long out of the cache; mimalloc frees into a list of
// the block's own page, and keeps objects of one size together, so a large
// container costs about what a small one does per member.  It also keeps the
// large bucket arrays that a growing map frees for the next one, where the
// ordinary heap returns them to the system and faults them in again.
namespace detail {
#if RUZIZUVE_WITH_MIMALLOC
namespace {
// The same walk over a large container lands on a fresh page at nearly every
// member, and on ordinary pages each such step is also a page walk, which
// stalls even the prefetches sent ahead of it: large pages let the walk run at
// what the cache misses cost.  MIMALLOC_LARGE_OS_PAGES in the environment
// still decides; and where the system has no large pages to give, mimalloc
// takes ordinary ones.
[[gnu::constructor(101)]] void largePagesByDefault() noexcept {
    if (!std::getenv("MIMALLOC_LARGE_OS_PAGES")) mi_option_enable(mi_option_large_os_pages);
}
}  // namespace
#endif

void* allocate(std::size_t size) {
#if RUZIZUVE_WITH_MIMALLOC
    ++threadHeapAllocations;
    return mi_new(size);
#else
    return ::operator new(size);
#endif
}

void deallocate(void* p, std::size_t size) noexcept {
#if RUZIZUVE_WITH_MIMALLOC
    mi_free_size(p, size);
#else
    ::operator delete(p, size);
#endif
}
}  // namespace detail

void* VFPtrInterface::operator new(std::size_t size) {
    void* p = detail::allocate(size);
    bytesOutstanding.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void VFPtrInterface::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    bytesOutstanding.fetch_sub(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    detail::deallocate(p, size);
}

namespace detail {
constinit thread_local BoxCache boxCache __attribute__((tls_model("initial-exec"))){};

namespace {
// Frees the thread's parked boxes and cached blocks when the thread ends.  A
// parked box that somebody still holds goes with its last release.
struct BoxCacheRelease {
    ~BoxCacheRelease() {
        BoxCache& cache = boxCache;
        cache.closed = true;
        for (GenericIf*& box : cache.ready) {
            if (GenericIf* const b = box) {
                box = nullptr;
                b->qorUnparked();
            }
        }
        for (std::size_t c = 0; c < BoxCache::classes; ++c) {
            while (void* p = cache.lists[c]) {
                cache.lists[c] = *static_cast<void**>(p);
                deallocate(p, (c + 1) * BoxCache::granule);
            }
        }
        // A box dropped later in the thread's end goes straight to the heap.
        for (auto& n : cache.counts) n = BoxCache::depth;
    }
};
void armRelease(BoxCache& cache) noexcept {
    if (cache.armed) return;
    thread_local BoxCacheRelease release;
    (void)release;
    cache.armed = true;
}

std::atomic<std::uint32_t> readySlotsTaken{0};
}  // namespace

std::uint32_t boxReadySlot() noexcept {
    std::uint32_t const slot = readySlotsTaken.fetch_add(1, std::memory_order_relaxed);
    return slot < BoxCache::readySlots ? slot : BoxCache::readySlots;
}

void boxReadyIs(std::uint32_t slot, GenericIf* box, std::size_t size) noexcept {
    BoxCache& cache = boxCache;
    if (cache.closed) return;
    armRelease(cache);
    box->qorParkedIs();
    cache.ready[slot] = box;
    cache.readySizes[slot] = static_cast<std::uint32_t>(size);
}

void boxCounted(std::size_t size) noexcept {
    bytesOutstanding.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    allocations.fetch_add(1, std::memory_order_relaxed);
}

void boxReleased(std::size_t size) noexcept {
    bytesOutstanding.fetch_sub(static_cast<std::int64_t>(size), std::memory_order_relaxed);
}

// Cached blocks are of their class's full size, so that any box of the class
// can take one.
void* boxAllocateSlow(std::size_t size) {
    std::size_t const c = (size - 1) / BoxCache::granule;
    if (!boxCacheOn || c >= BoxCache::classes) return VFPtrInterface::operator new(size);
    void* p = allocate((c + 1) * BoxCache::granule);
    boxCounted(size);
    return p;
}

// The first block a thread keeps arms the release at the thread's end.
void boxDeallocateSlow(void* p, std::size_t size) noexcept {
    std::size_t const c = (size - 1) / BoxCache::granule;
    if (!boxCacheOn || c >= BoxCache::classes) return VFPtrInterface::operator delete(p, size);
    BoxCache& cache = boxCache;
    boxReleased(size);
    armRelease(cache);
    if (cache.counts[c] < BoxCache::depth) {
        *static_cast<void**>(p) = cache.lists[c];
        cache.lists[c] = p;
        ++cache.counts[c];
        return;
    }
    deallocate(p, (c + 1) * BoxCache::granule);
}
}  // namespace detail

namespace testing {
// A box parked idle in this thread's cache is storage returned, like a cached
// block; the caches of other threads free theirs when they end.
std::int64_t sizedBytesOutstanding() noexcept {
    std::int64_t bytes = bytesOutstanding.load();
    detail::BoxCache const& cache = detail::boxCache;
    for (std::uint32_t s = 0; s < detail::BoxCache::readySlots; ++s) {
        GenericIf const* const box = cache.ready[s];
        if (!box) continue;
        std::uint32_t const w = box->referenceWord();
        if ((w & PtrInterface::countMask) == 0) bytes -= cache.readySizes[s];
    }
    return bytes;
}
std::uint64_t sizedAllocations() noexcept { return allocations.load(); }
std::uint64_t heapAllocationsOfThread() noexcept { return threadHeapAllocations; }
}  // namespace testing

void PtrInterface::subWord(std::uint32_t delta) const noexcept {
    if (enableThreadSafePointers) word_.fetch_sub(delta, std::memory_order_acq_rel);
    else word_.store(word_.load(std::memory_order_relaxed) - delta, std::memory_order_relaxed);
}

void PtrInterface::qorZeroReferences() const {
    auto* self = const_cast<PtrInterface*>(this);
    addWord(dyingPin);
    try {
        self->zeroReferencesIs(true);
    } catch (...) {
        // Nobody can reach the object any more: it goes, and the failure is
        // the releaser's to handle.
        delete self;
        throw;
    }
    assert((references()) == dyingPin && "a lasting reference was taken on a dying object");
    delete self;
}


void PtrInterface::hasNotificationActiveIs(bool b) { setBits(notificationActiveBit, b); }
unsigned int PtrInterface::qorAuditErrors(unsigned int) const { return 0; }
unsigned int PtrInterface::auditErrors(unsigned int) const { return 0; }

void PtrInterface::isNondestructingIs(bool b) {
    std::uint32_t pinBits = referenceWord() & nondestructingPin;
    if (b) {
        if (pinBits == 0) addWord(nondestructingPin);
        return;
    }
    if (pinBits != nondestructingPin) return;
    std::uint32_t prev = referenceWord();
    subWord(nondestructingPin);
    if ((prev & (countMask | parkedBit)) == nondestructingPin) qorZeroReferences();
}

// The one read-modify-write orders this against a release on another thread:
// exactly one of the two sees the count at zero with the bit clear.
void PtrInterface::qorUnparked() const {
    std::uint32_t prev;
    if (enableThreadSafePointers) {
        prev = word_.fetch_and(~parkedBit, std::memory_order_acq_rel);
    } else {
        prev = word_.load(std::memory_order_relaxed);
        word_.store(prev & ~parkedBit, std::memory_order_relaxed);
    }
    if ((prev & countMask) == 0) qorZeroReferences();
}

void PtrInterface::zeroReferencesIs(bool) {}
QorType* PtrInterface::fwkType() const { return nullptr; }

void PtrInterface::qorWatchersClear() noexcept {
    for (NotifieeConst* w = qorWatchers_; w;) {
        NotifieeConst* next = w->watcherNext_;
        w->notifier_ = nullptr;
        w->watcherPrev_ = w->watcherNext_ = nullptr;
        w = next;
    }
    qorWatchers_ = nullptr;
}

// Observer base.

void PtrInterface::NotifieeConst::qorNotifierDrop() noexcept {
    PtrInterface const* n = notifier_;
    unwatch();
    notifier_ = nullptr;
    if (n) n->deleteRef();
}

void PtrInterface::NotifieeConst::watch(PtrInterface const* n) noexcept {
    notifier_ = n;
    if (!n) return;
    watcherPrev_ = nullptr;
    watcherNext_ = n->qorWatchers_;
    if (watcherNext_) watcherNext_->watcherPrev_ = this;
    n->qorWatchers_ = this;
}

void PtrInterface::NotifieeConst::unwatch() noexcept {
    if (!notifier_) return;
    if (watcherPrev_) watcherPrev_->watcherNext_ = watcherNext_;
    else notifier_->qorWatchers_ = watcherNext_;
    if (watcherNext_) watcherNext_->watcherPrev_ = watcherPrev_;
    watcherPrev_ = watcherNext_ = nullptr;
}

void PtrInterface::NotifieeConst::hasNotificationActiveIs(bool b) {
    if (b == hasNotificationActive()) return;
    std::uint32_t f = flags_.value();
    if (b) {
        setBits(notificationActiveBit, true);
        if (f & wasRegisteredFlag) {
            flags_ = Qor_BitSet(f & ~wasRegisteredFlag);
            isRegisteredNotifieeIs(true);
        }
        return;
    }
    setBits(notificationActiveBit, false);
    flags_ = Qor_BitSet(isRegistered() ? (f | wasRegisteredFlag) : (f & ~wasRegisteredFlag));
    isRegisteredNotifieeIs(false);
}

Ptr<PtrInterface const> PtrInterface::NotifieeConst::qorReactor() const { return nullptr; }
PtrInterface const* PtrInterface::NotifieeConst::qorRawReactor() const { return nullptr; }
bool PtrInterface::NotifieeConst::isStreamAdapter() const { return false; }
void PtrInterface::NotifieeConst::isRegisteredNotifieeIs(bool b) const { registered_ = b ? 1 : 0; }
void PtrInterface::NotifieeConst::qor_bitSetIs(Qor_BitSet bits) { flags_ = bits; }
Name PtrInterface::NotifieeConst::name() const { return Name(); }

void PtrInterface::NotifieeConst::notifierIs(Ptr<PtrInterface const> const& p) {
    PtrInterface const* old = notifier_;
    if (p.ptr() == old) return;
    if (p) p->newRef();
    unwatch();
    watch(p.ptr());
    if (old) old->deleteRef();
}

void PtrInterface::NotifieeConst::isWeakReferenceIs(bool b) {
    if (b == isWeakReference()) return;
    weak_ = b ? 1 : 0;
    if (!notifier_) return;
    if (b) notifier_->deleteRef();
    else notifier_->newRef();
}

void PtrInterface::NotifieeConst::handleNotification(ActivityConfig*) { pendingAttrId_ = 0; }
void PtrInterface::NotifieeConst::handleDefault(ActivityConfig*, AttributeId, bool) {}
void PtrInterface::NotifieeConst::onAttribute(AttributeId) {}
void PtrInterface::NotifieeConst::onNotification() {}
void PtrInterface::NotifieeConst::onCollectionNotification(String8) {}
void PtrInterface::NotifieeConst::onNotificationException() { ++exceptionCount_; }
void PtrInterface::NotifieeConst::onNotificationException(AttributeId id) {
    lastExceptionId_ = id;
    ++exceptionCount_;
}
void PtrInterface::NotifieeConst::handleNotificationException(AttributeId id) {
    onNotificationException(id);
}
void PtrInterface::NotifieeConst::handleNotificationException() { onNotificationException(); }
void PtrInterface::NotifieeConst::onZeroReferences() {}
Activity* PtrInterface::NotifieeConst::activityPtr() const { return nullptr; }
Activity* PtrInterface::NotifieeConst::qorFwkActivity() { return nullptr; }
Activity const* PtrInterface::NotifieeConst::qorFwkActivity() const { return nullptr; }
ActivitySm* PtrInterface::NotifieeConst::actsm() { return nullptr; }

}  // namespace Qor
