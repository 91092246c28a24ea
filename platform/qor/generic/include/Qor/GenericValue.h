#pragma once
// Values boxed as generic interfaces, and the type objects of value types,
// which box a value given its address.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "Qor/GenericIf.h"
#include "Qor/QorType.h"
#include "Qor/Strep.h"

namespace Qor {

namespace detail {
// Boxed values are made and dropped on every generic get: each thread keeps
// the blocks of the last ones it dropped, by size, for the next ones, so that
// a get does not pay the heap twice.  The blocks still count as counted
// allocations.  Sanitizer builds use the heap alone, where a use after the
// release is caught.
//
// A box of a plain value goes further: the thread keeps the last one of its
// type parked (see Ptr.h), and the next get of that type hands the same box
// out again once nobody holds it and nothing was done to it that a new box
// would not show.  Parked boxes count as outstanding allocations while
// somebody holds them, as returned storage while they wait.
struct BoxCache {
    static constexpr std::size_t granule = 16;
    static constexpr std::size_t classes = 8;   // blocks up to 128 bytes
    static constexpr std::uint32_t depth = 32;  // blocks kept per size
    static constexpr std::uint32_t readySlots = 16;  // value types with a parked box
    void* lists[classes];
    std::uint32_t counts[classes];
    GenericIf* ready[readySlots];
    std::uint32_t readySizes[readySlots];
    // Set once the thread's end frees what it keeps.
    bool armed;
    // Set when it has: nothing is parked any more.
    bool closed;
};
extern constinit thread_local BoxCache boxCache __attribute__((tls_model("initial-exec")));
void* boxAllocateSlow(std::size_t size);
void boxDeallocateSlow(void* p, std::size_t size) noexcept;
void boxCounted(std::size_t size) noexcept;
void boxReleased(std::size_t size) noexcept;
// A slot of its own for each value type that parks boxes; readySlots once
// they are taken.
std::uint32_t boxReadySlot() noexcept;
// Parks a new box in the slot, unless the thread's end has freed the cache.
void boxReadyIs(std::uint32_t slot, GenericIf* box, std::size_t size) noexcept;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool boxCacheOn = false;
#else
inline constexpr bool boxCacheOn = true;
#endif

// Reuse stores over the old value: only values without storage of their own,
// which a parked box would otherwise keep alive.  Like the block cache, off in
// sanitizer builds, where a use after the release must reach freed memory.
template <class T>
inline constexpr bool boxParks = boxCacheOn && std::is_trivially_copyable_v<T>;

inline void* boxAllocate(std::size_t size) {
    std::size_t const c = (size - 1) / BoxCache::granule;
    if (boxCacheOn && c < BoxCache::classes) {
        BoxCache& cache = boxCache;
        if (void* p = cache.lists[c]) {
            cache.lists[c] = *static_cast<void**>(p);
            --cache.counts[c];
            boxCounted(size);
            return p;
        }
    }
    return boxAllocateSlow(size);
}

inline void boxDeallocate(void* p, std::size_t size) noexcept {
    if (!p) return;
    std::size_t const c = (size - 1) / BoxCache::granule;
    if (boxCacheOn && c < BoxCache::classes) {
        BoxCache& cache = boxCache;
        if (cache.counts[c] < BoxCache::depth && cache.armed) {
            *static_cast<void**>(p) = cache.lists[c];
            cache.lists[c] = p;
            ++cache.counts[c];
            boxReleased(size);
            return;
        }
    }
    boxDeallocateSlow(p, size);
}

template <class T>
QorType* valueTypeOf() {
    if constexpr (requires { T::_fwkType(); }) return T::_fwkType();
    else return Builtin<T>::_fwkType();
}
}  // namespace detail

// A copy of one value of T; valueToStrep(T) gives its string form.
template <class T>
class GenericValue : public GenericIf {
public:
    GenericValue(T value, bool isConst) : GenericIf(isConst), value_(std::move(value)) {}

    static void* operator new(std::size_t size) { return detail::boxAllocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { detail::boxDeallocate(p, size); }

    // Notification is active from the observer base's construction on.
    static Ptr<GenericIf> GenericValueIs(T value, bool isConst) {
        return newCounted<GenericValue>(std::move(value), isConst);
    }

    // The slot's parked box holding value, when nobody holds it and it is as
    // made; else null.  Inline in any library: it writes no vtable pointer.
    [[gnu::always_inline]] static Ptr<GenericIf> qorParkedReused(std::uint32_t slot, T const& value,
                                                                 bool isConst) {
        if (slot >= detail::BoxCache::readySlots) return nullptr;
        auto* const box = static_cast<GenericValue*>(detail::boxCache.ready[slot]);
        if (!box || !box->qorIdleAsMade()) return nullptr;
        box->value_ = value;
        box->qorReusedAs(isConst);
        return Ptr<GenericIf>::adopt(box);
    }
    // The parked box, or a new one parked in its place; the one it replaces
    // is let go.
    static Ptr<GenericIf> qorParkedValueIs(std::uint32_t slot, T const& value, bool isConst) {
        if (Ptr<GenericIf> box = qorParkedReused(slot, value, isConst)) [[likely]] return box;
        return qorParkedValueReplaced(slot, value, isConst);
    }

    T& value() noexcept { return value_; }
    T const& value() const noexcept { return value_; }

    QorType* type() const override { return detail::valueTypeOf<T>(); }
    // Only the value's own type: a Name is no String8.
    void* voidPtrIs(Ptr<QorType const> const& t) const override {
        if (t.ptr() != type()) throwTypeException(String8(type()->shortName()));
        return const_cast<T*>(&value_);
    }
    String8 strRep() const override { return valueToStrep(value_); }
    Ptr<GenericIf> clone() override { return GenericValueIs(value_, isConst()); }

private:
    [[gnu::noinline]] static Ptr<GenericIf> qorParkedValueReplaced(std::uint32_t slot, T const& value,
                                                                   bool isConst) {
        if (GenericIf* const old = detail::boxCache.ready[slot]) {
            detail::boxCache.ready[slot] = nullptr;
            old->qorUnparked();
        }
        Ptr<GenericIf> box = GenericValueIs(value, isConst);
        detail::boxReadyIs(slot, box.ptr(), sizeof(GenericValue));
        return box;
    }

    T value_;
};

// The type object of value type T: genericIf(address, isConst) boxes a copy
// of the value there, or of T's default value for null.
template <class T>
class GenericValueType : public QorType {
public:
    // parks: the type's boxes may be parked.  Only the framework's own types
    // park theirs: a parked box runs its type's code at the thread's end, when
    // a library that made another type may be unloaded.
    explicit GenericValueType(Name shortName, bool parks = false)
        : QorType(std::move(shortName), nullptr, nullptr, {}) {
        if (!detail::boxParks<T> || !parks) return;
        std::uint32_t const slot = detail::boxReadySlot();
        if (slot < detail::BoxCache::readySlots) qorBoxSlotIs(slot);
    }
    using QorType::genericIf;
    Ptr<GenericIf> genericIf(void const* value, bool isConst) const override {
        if constexpr (detail::boxParks<T>) {
            if (qorBoxSlot() != noBoxSlot)
                return GenericValue<T>::qorParkedValueIs(qorBoxSlot(), value ? *static_cast<T const*>(value) : T(),
                                                         isConst);
        }
        return GenericValue<T>::GenericValueIs(value ? *static_cast<T const*>(value) : T(), isConst);
    }
};

template <class T>
QorType* qorValueType(char const* shortName, char const* qualifiedName, bool parks = false) {
    return qorValueType(new GenericValueType<T>(Name(shortName), parks), qualifiedName);
}

}  // namespace Qor
