/*
 * Puts an address on the log as four raw octets.
 */
#include "Ovrix/IpAddrAttrLog.h"

namespace Ovrix {

Qor::Ptr<Qor::NboAttrLog::Out> const& operator<<(Qor::Ptr<Qor::NboAttrLog::Out> const& out,
                                                 IpAddr a) {
    auto const octets = a.octets();
    // Raises InternalException when no record is open.
    out->qorPutBytes(octets.data(), octets.size());
    return out;
}

}  // namespace Ovrix
