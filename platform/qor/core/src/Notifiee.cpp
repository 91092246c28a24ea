// The observer base.

#include "Qor/Notifiee.h"

namespace Qor {

void PtrInterface::NotifieeConst::qorNotifierDrop() noexcept {
    PtrInterface const* n = notifier_;
    // Unlinking needs notifier_ to reach the list head, and the release comes last because it may
    // destroy the notifier.
    unwatch();
    notifier_ = nullptr;
    if (n) n->deleteRef();
}

// Pushes this onto the front of the notifier's intrusive list, through which qorWatchersClear
// later nulls each watcher's notifier_. It must not be on a list already, or the old neighbours
// would keep pointing here.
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
    // No predecessor means this is the head, so the notifier's own pointer has to move on.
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
            // The flag is cleared as it is used, so one deactivation restores registration at most
            // once.
            flags_ = Qor_BitSet(f & ~wasRegisteredFlag);
            isRegisteredNotifieeIs(true);
        }
        return;
    }
    setBits(notificationActiveBit, false);
    // Registration is saved before the next line clears it: a registered notifiee switched off and
    // on again is registered again, an unregistered one stays so.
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
    // The new reference is taken before the old one is dropped, and this is already on the new
    // list by then, so code run by the old notifier's release finds a consistent state.
    if (p) p->newRef();
    unwatch();
    watch(p.ptr());
    if (old) old->deleteRef();
}

void PtrInterface::NotifieeConst::isWeakReferenceIs(bool b) {
    if (b == isWeakReference()) return;
    // Set before the count changes, as the release below may be the notifier's last. A weak
    // notifiee stays on the watcher list, which is how its pointer gets cleared when the notifier
    // clears its watchers.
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
// Without an id only the count moves; lastExceptionId_ keeps its earlier value.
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
