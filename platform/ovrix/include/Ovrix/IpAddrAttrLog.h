#pragma once
// The attribute-log writer of an address: its four octets in network order, so
// that a reader's nextU32() gives the stored value with its bytes reversed.

#include "Ovrix/IpAddr.h"
#include "Qor/NboAttrLog.h"

namespace Ovrix {

Qor::Ptr<Qor::NboAttrLog::Out> const& operator<<(Qor::Ptr<Qor::NboAttrLog::Out> const& out,
                                                 IpAddr a);

// The address from a u32 read off the log.
constexpr IpAddr ipAddrFromWire(std::uint32_t word) noexcept {
    return IpAddr(word >> 24 | (word >> 8 & 0xFF00u) | (word << 8 & 0xFF0000u) | word << 24);
}

}  // namespace Ovrix
