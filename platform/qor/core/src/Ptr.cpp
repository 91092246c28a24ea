#include "Qor/Ptr.h"

#include <cassert>

#include "Qor/Notifiee.h"

namespace Qor {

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

}  // namespace Qor
