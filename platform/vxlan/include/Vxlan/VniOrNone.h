#pragma once
// A VXLAN network identifier (0 to 16777215) or none (16777216), held as a raw
// 32-bit number: only checked() refuses values out of range.

#include <cstdint>
#include <iosfwd>

#include "Qor/String.h"

namespace Qor {
class QorType;
}

namespace Vxlan {

class VniOrNone {
public:
    static constexpr std::uint32_t none = 16777216u;

    constexpr VniOrNone() noexcept = default;
    constexpr VniOrNone(std::uint32_t value) noexcept : value_(value) {}
    // Raises Qor::RangeException for a value above none.
    static VniOrNone checked(std::uint32_t value);

    constexpr std::uint32_t value() const noexcept { return value_; }
    constexpr bool isNone() const noexcept { return value_ == none; }
    static Qor::QorType* _fwkType();
    constexpr bool operator==(VniOrNone o) const noexcept { return value_ == o.value_; }

private:
    std::uint32_t value_ = none;
};

// The number, or "none".
std::ostream& operator<<(std::ostream& os, VniOrNone v);
Qor::String8 valueToStrep(VniOrNone v);

}  // namespace Vxlan
