#pragma once
// Counted objects and counted pointers.
//
// The reference word: bits 0-28 the count, bit 29 notification active, bit 30
// parked, bit 31 marked for deletion.  Nondestructing is a pin of 0x1F000000 added to the
// count, so ordinary releases never reach zero while it is set; zero-reference
// handling adds a dying pin of 0x10000000 so that temporary holds taken while
// the object is being destroyed (0 -> 1 -> 0) cannot run it a second time.
// A parked object belongs to a thread's cache, which keeps it for reuse: its
// last release leaves it there at count 0, and the cache frees it once it
// lets it go.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "Qor/Counting.h"
#include "Qor/String.h"

namespace Qor {

using AttributeId = std::int32_t;
class QorType;

class PtrInterface : public VFPtrInterface {
public:
    class NotifieeConst;
    class Notifiee;

    static constexpr std::uint32_t countMask = 0x1FFFFFFFu;
    static constexpr std::uint32_t notificationActiveBit = 0x20000000u;
    static constexpr std::uint32_t parkedBit = 0x40000000u;
    static constexpr std::uint32_t markedForDeletionBit = 0x80000000u;
    static constexpr std::uint32_t nondestructingPin = 0x1F000000u;
    static constexpr std::uint32_t dyingPin = 0x10000000u;

    PtrInterface() noexcept : word_(1) {}
    PtrInterface(PtrInterface const&) = delete;
    PtrInterface& operator=(PtrInterface const&) = delete;

    virtual void hasNotificationActiveIs(bool b);
    virtual unsigned int qorAuditErrors(unsigned int level) const;
    virtual unsigned int auditErrors(unsigned int level) const;
    virtual void isNondestructingIs(bool b);
    virtual void zeroReferencesIs(bool b);
    virtual QorType* fwkType() const;
    // Only an object that still has watchers leaves the header.
    virtual ~PtrInterface() {
        if (qorWatchers_) [[unlikely]] qorWatchersClear();
    }
    // The type object of every counted object.
    static QorType* _fwkType();

    // Always inline, like text shares: they sit on every walk and pass.
    [[gnu::always_inline]] void newRef() const noexcept { addWord(1); }
    // newRef for a caller that has read the thread-safe switch off itself.
    [[gnu::always_inline]] void qorNewRefUnshared() const noexcept { ++plainWord(); }
    // Releasing the last count runs the zero-reference handling at once.
    [[gnu::always_inline]] void deleteRef() const { qorDeleteRef(enableThreadSafePointers); }
    // deleteRef for a caller that read the thread-safe switch itself, once
    // for many releases.
    [[gnu::always_inline]] void qorDeleteRef(bool shared) const {
        qorDeleteRef(shared, [](auto const& handle) { handle(); });
    }
    // The same, with the zero-reference handling, when due, run as
    // around(handling).
    template <class Around>
    [[gnu::always_inline]] void qorDeleteRef(bool shared, Around const& around) const {
        std::uint32_t left;
        if (shared) {
            left = word_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        } else {
            left = --plainWord();
        }
        // Tests the count left: the value just stored serves the test.  A
        // parked object at zero stays with its cache.
        if ((left & (countMask | parkedBit)) != 0) [[likely]] return;
        around([this] { qorZeroReferences(); });
    }

    std::uint32_t referenceWord() const noexcept { return word_.load(std::memory_order_relaxed); }
    std::uint32_t references() const noexcept { return referenceWord() & countMask; }
    // The parked bit is the cache's, not the object's.
    bool isNondestructing() const noexcept { return ((referenceWord() & ~parkedBit) >> 24) == 0x1Fu; }
    bool hasNotificationActive() const noexcept { return referenceWord() & notificationActiveBit; }
    bool qorMarkedForDeletion() const noexcept { return referenceWord() & markedForDeletionBit; }
    // Inline: a keyed set's rewrite marks and unmarks every member.
    void qorMarkedForDeletionIs(bool b) const noexcept { setBits(markedForDeletionBit, b); }

    // The parking cache's side.  Parks an object that nobody else holds yet.
    void qorParkedIs() const noexcept { setBits(parkedBit, true); }
    // Parked, held by nobody, and with exactly the given flag bits.
    [[gnu::always_inline]] bool qorParkedIdle(std::uint32_t flagBits) const noexcept {
        return word_.load(std::memory_order_acquire) == (parkedBit | flagBits);
    }
    // Hands an idle parked object out with one count; nobody else can reach it.
    [[gnu::always_inline]] void qorParkedTake(std::uint32_t flagBits) const noexcept {
        word_.store(parkedBit | flagBits | 1u, std::memory_order_relaxed);
    }
    // The cache lets it go: freed now when idle, else by its last release.
    void qorUnparked() const;

protected:
    // Starts with one count and the given flag bits.
    explicit PtrInterface(std::uint32_t flagBits) noexcept : word_(1u | flagBits) {}
    [[gnu::always_inline]] void addWord(std::uint32_t delta) const noexcept {
        if (enableThreadSafePointers) word_.fetch_add(delta, std::memory_order_relaxed);
        else plainWord() += delta;
    }
    [[gnu::always_inline]] std::uint32_t& plainWord() const noexcept { return detail::plainCount(word_); }
    void subWord(std::uint32_t delta) const noexcept;
    void setBits(std::uint32_t bits, bool on) const noexcept {
        if (enableThreadSafePointers) {
            if (on) word_.fetch_or(bits, std::memory_order_relaxed);
            else word_.fetch_and(~bits, std::memory_order_relaxed);
            return;
        }
        std::uint32_t const w = word_.load(std::memory_order_relaxed);
        word_.store(on ? (w | bits) : (w & ~bits), std::memory_order_relaxed);
    }

private:
    friend class NotifieeConst;
    void qorZeroReferences() const;
    void qorWatchersClear() noexcept;

    mutable std::atomic<std::uint32_t> word_;
    // Observers whose notifier is this object, whatever their flags: the
    // destructor clears their notifier so that none is left pointing here.
    mutable NotifieeConst* qorWatchers_ = nullptr;
};

template <class T>
class Ptr {
public:
    using element_type = T;

    Ptr() noexcept = default;
    Ptr(std::nullptr_t) noexcept {}
    // Takes a count of its own.
    Ptr(T* p) noexcept : p_(p) {
        if (p_) p_->newRef();
    }
    Ptr(Ptr const& o) noexcept : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(Ptr<U> const& o) noexcept : Ptr(o.ptr()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ptr(Ptr<U>&& o) noexcept : p_(o.qorTake()) {}
    [[gnu::always_inline]] ~Ptr() {
        if (p_) p_->deleteRef();
    }

    // Takes over the one count that a new object's constructor leaves.
    static Ptr adopt(T* p) noexcept {
        Ptr r;
        r.p_ = p;
        return r;
    }

    Ptr& operator=(Ptr const& o) {
        Ptr(o).swap(*this);
        return *this;
    }
    Ptr& operator=(Ptr&& o) {
        Ptr(static_cast<Ptr&&>(o)).swap(*this);
        return *this;
    }
    Ptr& operator=(std::nullptr_t) {
        release();
        return *this;
    }
    void swap(Ptr& o) noexcept { std::swap(p_, o.p_); }

    // Drops the count now; unlike the destructor, lets the zero-reference
    // handling's exception through.
    void release() {
        T* p = p_;
        p_ = nullptr;
        if (p) p->deleteRef();
    }
    T* qorTake() noexcept {
        T* p = p_;
        p_ = nullptr;
        return p;
    }

    T* ptr() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    template <class U>
    friend bool operator==(Ptr const& a, Ptr<U> const& b) noexcept {
        return a.ptr() == b.ptr();
    }
    friend bool operator==(Ptr const& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }
    friend bool operator==(Ptr const& a, T const* b) noexcept { return a.p_ == b; }

private:
    T* p_ = nullptr;
};

[[noreturn]] void throwRangeException(char const* text);

// A counted pointer that is never null.
template <class T>
class ValidPtr : public Ptr<T> {
public:
    ValidPtr(T* p) : Ptr<T>(p) { check(); }
    ValidPtr(Ptr<T> const& p) : Ptr<T>(p) { check(); }
    ValidPtr(Ptr<T>&& p) : Ptr<T>(static_cast<Ptr<T>&&>(p)) { check(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ValidPtr(Ptr<U> const& p) : Ptr<T>(p) {
        check();
    }

private:
    void check() const {
        if (!this->ptr()) throwRangeException("null ValidPtr");
    }
};

template <class T, class U>
Ptr<T> dynamicPtrCast(Ptr<U> const& p) noexcept {
    return Ptr<T>(dynamic_cast<T*>(p.ptr()));
}

// Sized allocation, construction and adoption of the new object's count; the
// storage goes back if the constructor throws.
template <class T, class... A>
Ptr<T> newCounted(A&&... args) {
    return Ptr<T>::adopt(new T(std::forward<A>(args)...));
}

}  // namespace Qor
