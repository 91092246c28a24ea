#pragma once
// The observer base: an observer watches one notifier, holds a counted
// reference on it unless it is weak, and carries the registered flag that the
// notifier's own observer classes use to link it into their lists.

#include <cstdint>

#include "Qor/Ptr.h"

namespace Qor {

class Activity;
class ActivityConfig;
class ActivitySm;

class PtrInterface::NotifieeConst : public PtrInterface {
public:
    class Qor_BitSet {
    public:
        constexpr Qor_BitSet(std::uint32_t v = 0) noexcept : value_(v) {}
        constexpr std::uint32_t value() const noexcept { return value_; }
        static constexpr std::uint32_t notificationBitMask() noexcept { return 0xfa8fffffu; }
        // Replaces the notification part, keeping the per-stream bits outside the mask.
        constexpr void notificationFlagsIs(Qor_BitSet bits) noexcept {
            value_ = (value_ & ~notificationBitMask()) | (bits.value_ & notificationBitMask());
        }
        friend constexpr bool operator==(Qor_BitSet a, Qor_BitSet b) noexcept {
            return a.value_ == b.value_;
        }

    private:
        std::uint32_t value_;
    };

    static constexpr std::uint32_t initialFlags = 0x4000000u;
    // Set while notification is off: the observer was registered when it went off.
    static constexpr std::uint32_t wasRegisteredFlag = 0x80000u;

    // Inline: every boxed generic value is an observer, made and dropped
    // on each generic get.
    NotifieeConst() noexcept : PtrInterface(notificationActiveBit) {}
    ~NotifieeConst() override {
        if (notifier_) qorNotifierDrop();
    }

    void hasNotificationActiveIs(bool b) override;

    virtual Ptr<PtrInterface const> qorReactor() const;
    virtual PtrInterface const* qorRawReactor() const;
    virtual bool isStreamAdapter() const;
    // The framework's form only stores the flag; notifiers' observer classes link.
    virtual void isRegisteredNotifieeIs(bool b) const;
    virtual void qor_bitSetIs(Qor_BitSet bits);
    virtual Name name() const;
    // Stores the notifier, taking a count on the new one and releasing the old
    // one's, whatever the weak flag.
    virtual void notifierIs(Ptr<PtrInterface const> const& p);
    virtual void handleNotification(ActivityConfig* config);
    virtual void handleDefault(ActivityConfig* config, AttributeId id, bool b);
    virtual void onAttribute(AttributeId id);
    virtual void onNotification();
    virtual void onCollectionNotification(String8 key);
    virtual void onNotificationException();
    // Records the identifier; never throws.
    virtual void onNotificationException(AttributeId id);
    virtual void handleNotificationException(AttributeId id);
    virtual void handleNotificationException();
    virtual void onZeroReferences();
    virtual Activity* activityPtr() const;
    virtual Activity* qorFwkActivity();
    virtual Activity const* qorFwkActivity() const;
    virtual ActivitySm* actsm();

    PtrInterface const* notifier() const noexcept { return notifier_; }
    bool isWeakReference() const noexcept { return weak_ != 0; }
    // true drops the count held on the notifier, false takes it back.
    void isWeakReferenceIs(bool b);
    bool isRegistered() const noexcept { return registered_ != 0; }
    Qor_BitSet qor_bitSet() const noexcept { return flags_; }
    AttributeId pendingAttrId() const noexcept { return pendingAttrId_; }
    // 0 none, an attribute's id, -1 every attribute, -2 every attribute with
    // each collection whole; the deferral fills it, the delivery empties it.
    void pendingAttrIdIs(AttributeId id) noexcept { pendingAttrId_ = id; }
    AttributeId lastNotificationExceptionId() const noexcept { return lastExceptionId_; }
    unsigned int notificationExceptionCount() const noexcept { return exceptionCount_; }
    // Nothing set, attached or recorded since construction, beyond the
    // reference word: what a parking cache checks before it reuses one.
    bool qorAsMade() const noexcept {
        return flags_ == Qor_BitSet(initialFlags) && !notifier_ && !weak_ && !registered_ &&
               !pendingAttrId_ && !lastExceptionId_ && !exceptionCount_ && !qorWatchers_;
    }

private:
    friend class PtrInterface;
    void watch(PtrInterface const* n) noexcept;
    void unwatch() noexcept;
    // Leaves the notifier's watchers and releases the count held on it.
    void qorNotifierDrop() noexcept;

    Qor_BitSet flags_{initialFlags};
    PtrInterface const* notifier_ = nullptr;
    std::uint8_t weak_ = 0;
    mutable std::uint8_t registered_ = 0;
    AttributeId pendingAttrId_ = 0;
    AttributeId lastExceptionId_ = 0;
    unsigned int exceptionCount_ = 0;
    NotifieeConst* watcherPrev_ = nullptr;
    NotifieeConst* watcherNext_ = nullptr;
};

class PtrInterface::Notifiee : public PtrInterface::NotifieeConst {};

}  // namespace Qor
