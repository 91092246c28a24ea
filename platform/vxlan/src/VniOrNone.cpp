/*
 * Range-checks VNIs, registers their type and prints them; both text forms test for none before
 * writing the number.
 */
#include "Vxlan/VniOrNone.h"

#include <ostream>

#include "Qor/Exception.h"
#include "Qor/GenericValue.h"
#include "Qor/QorType.h"

namespace Vxlan {

VniOrNone VniOrNone::checked(std::uint32_t value) {
    // 16777216 passes, since it is none itself; 16777217 is the first value refused.
    if (value > none) Qor::throwRangeException("VniOrNone::value < 0 or > 16777216 not allowed");
    return VniOrNone(value);
}

Qor::QorType* VniOrNone::_fwkType() {
    // Created on the first call, then shared by later ones.
    static Qor::QorType* const type = Qor::qorValueType<VniOrNone>("VniOrNone", "Vxlan::VniOrNone");
    return type;
}

Qor::String8 valueToStrep(VniOrNone v) {
    if (v.isNone()) return Qor::String8("none");
    return Qor::format("%u", unsigned(v.value()));
}

std::ostream& operator<<(std::ostream& os, VniOrNone v) {
    if (v.isNone()) return os << "none";
    return os << v.value();
}

}  // namespace Vxlan
