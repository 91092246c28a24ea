#pragma once
// An IPv4 address held by value.  The stored word holds the address in network
// order in memory: for a.b.c.d, value = a | b << 8 | c << 16 | d << 24.

#include <array>
#include <cstdint>
#include <iosfwd>

#include "Qor/String.h"

namespace Qor {
class QorType;
}

namespace Ovrix {

class IpAddr {
public:
    constexpr IpAddr() noexcept = default;
    constexpr explicit IpAddr(std::uint32_t value) noexcept : value_(value) {}
    static constexpr IpAddr fromOctets(std::uint8_t a, std::uint8_t b, std::uint8_t c,
                                       std::uint8_t d) noexcept {
        return IpAddr(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b) << 8 |
                      static_cast<std::uint32_t>(c) << 16 | static_cast<std::uint32_t>(d) << 24);
    }
    constexpr std::uint32_t value() const noexcept { return value_; }
    constexpr std::array<std::uint8_t, 4> octets() const noexcept {
        return {static_cast<std::uint8_t>(value_), static_cast<std::uint8_t>(value_ >> 8),
                static_cast<std::uint8_t>(value_ >> 16), static_cast<std::uint8_t>(value_ >> 24)};
    }
    constexpr bool isZero() const noexcept { return value_ == 0; }
    static Qor::QorType* _fwkType();

    constexpr bool operator==(IpAddr o) const noexcept { return value_ == o.value_; }
    constexpr bool operator!=(IpAddr o) const noexcept { return value_ != o.value_; }

private:
    std::uint32_t value_ = 0;
};

// Dotted-quad form.
std::ostream& operator<<(std::ostream& os, IpAddr a);
// The dotted-quad form between single quotes.
Qor::String8 valueToStrep(IpAddr a);

}  // namespace Ovrix
