#include "Vxlan/VniOrNone.h"

#include <ostream>

#include "Qor/Exception.h"

namespace Vxlan {

VniOrNone VniOrNone::checked(std::uint32_t value) {
    if (value > none) Qor::throwRangeException("VniOrNone::value < 0 or > 16777216 not allowed");
    return VniOrNone(value);
}

std::ostream& operator<<(std::ostream& os, VniOrNone v) {
    if (v.isNone()) return os << "none";
    return os << v.value();
}

}  // namespace Vxlan
