/*
 * Puts a VNI on the log without a range check, none as 16777216.
 */
#include "Vxlan/VniOrNoneAttrLog.h"

namespace Vxlan {

Qor::Ptr<Qor::NboAttrLog::Out> const& operator<<(Qor::Ptr<Qor::NboAttrLog::Out> const& out,
                                                 VniOrNone v) {
    out->qorPutU32(v.value());
    return out;
}

}  // namespace Vxlan
