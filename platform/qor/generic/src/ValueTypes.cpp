// The generic side of type objects: boxing defaults, and the framework's own
// value types, whose boxes a thread may park.

#include "Qor/GenericIf.h"
#include "Qor/GenericValue.h"
#include "Qor/QorType.h"

namespace Qor {

// Gives the default answers to requests to box something as a generic interface: null, unless a
// type object overrides them, as GenericValueType does for a value's address. A counted object is
// routed to its own type instead. Each _fwkType here builds its type object on first use, and
// detail::valueTypeOf finds it for a boxed value.
Ptr<GenericIf> QorType::genericIf(void const*, bool) const { return nullptr; }
Ptr<GenericIf> QorType::genericIf(GenericIf const*, bool) const { return nullptr; }
Ptr<GenericIf> QorType::genericIf(String8 const&, bool) const { return nullptr; }
Ptr<GenericIf> QorType::genericIf_(PtrInterface*, bool) const { return nullptr; }
Ptr<GenericIf> QorType::genericIf(PtrInterface* object, bool isConst) const {
    if (!object) return nullptr;
    // The object's own type does the boxing, whichever type object was asked; an object without
    // one gives null.
    QorType* own = object->fwkType();
    return own ? own->genericIf_(object, isConst) : nullptr;
}
Ptr<GenericIf> QorType::genericIf(PtrInterface const* object, bool) const {
    // The caller's flag is ignored: even false yields a const box, since the cast drops the
    // constness.
    return genericIf(const_cast<PtrInterface*>(object), true);
}

template <>
QorType* Builtin<bool>::_fwkType() {
    // Must stay a single object: GenericValue::voidPtrIs compares type objects by address.
    static QorType* const t = qorValueType<bool>("bool", "bool", true);
    return t;
}
template <>
QorType* Builtin<unsigned int>::_fwkType() {
    static QorType* const t = qorValueType<unsigned int>("unsigned int", "unsigned int", true);
    return t;
}
template <>
QorType* Builtin<double>::_fwkType() {
    static QorType* const t = qorValueType<double>("double", "double", true);
    return t;
}
template <>
QorType* Builtin<String8>::_fwkType() {
    static QorType* const t = qorValueType<String8>("String8", "Qor::String8");
    return t;
}
QorType* Name::_fwkType() {
    static QorType* const t = qorValueType<Name>("Name", "Qor::Name");
    return t;
}

}  // namespace Qor
