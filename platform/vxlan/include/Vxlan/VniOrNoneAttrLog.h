#pragma once
// The attribute-log writer of a VNI: the raw 32-bit number, none included.

#include "Qor/NboAttrLog.h"
#include "Vxlan/VniOrNone.h"

namespace Vxlan {

Qor::Ptr<Qor::NboAttrLog::Out> const& operator<<(Qor::Ptr<Qor::NboAttrLog::Out> const& out,
                                                 VniOrNone v);

}  // namespace Vxlan
