#pragma once
// Values boxed as generic interfaces, and the type objects of value types,
// which box a value given its address.

#include <type_traits>

#include "Qor/GenericIf.h"
#include "Qor/QorType.h"
#include "Qor/Strep.h"

namespace Qor {

namespace detail {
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
