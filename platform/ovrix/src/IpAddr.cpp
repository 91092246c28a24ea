#include "Ovrix/IpAddr.h"

#include <ostream>

#include "Qor/QorType.h"

namespace Ovrix {

Qor::QorType* IpAddr::_fwkType() {
    static Qor::QorType* const type = Qor::qorValueType("IpAddr", "Ovrix::IpAddr");
    return type;
}

std::ostream& operator<<(std::ostream& os, IpAddr a) {
    auto o = a.octets();
    return os << unsigned(o[0]) << '.' << unsigned(o[1]) << '.' << unsigned(o[2]) << '.'
              << unsigned(o[3]);
}

}  // namespace Ovrix
