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
struct BoxCache {
    static constexpr std::size_t granule = 16;
    static constexpr std::size_t classes = 8;   // blocks up to 128 bytes
    static constexpr std::uint32_t depth = 32;  // blocks kept per size
    void* lists[classes];
    std::uint32_t counts[classes];
    // Set once the thread's end frees what it keeps.
    bool armed;
};
extern constinit thread_local BoxCache boxCache __attribute__((tls_model("initial-exec")));
void* boxAllocateSlow(std::size_t size);
void boxDeallocateSlow(void* p, std::size_t size) noexcept;
void boxCounted(std::size_t size) noexcept;
void boxReleased(std::size_t size) noexcept;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool boxCacheOn = false;
#else
inline constexpr bool boxCacheOn = true;
#endif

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
    T value_;
};

// The type object of value type T: genericIf(address, isConst) boxes a copy
// of the value there, or of T's default value for null.
template <class T>
class GenericValueType : public QorType {
public:
    explicit GenericValueType(Name shortName) : QorType(std::move(shortName), nullptr, nullptr, {}) {}
    using QorType::genericIf;
    Ptr<GenericIf> genericIf(void const* value, bool isConst) const override {
        return GenericValue<T>::GenericValueIs(value ? *static_cast<T const*>(value) : T(), isConst);
    }
};

// Finishes a value type's object: pinned, a value, bound to its qualified name.
QorType* qorValueType(QorType* type, char const* qualifiedName);

template <class T>
QorType* qorValueType(char const* shortName, char const* qualifiedName) {
    return qorValueType(new GenericValueType<T>(Name(shortName)), qualifiedName);
}

}  // namespace Qor
