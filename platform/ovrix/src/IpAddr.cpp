/*
 * Registers the address type once and renders addresses as text, lowest byte of the value first.
 */
#include "Ovrix/IpAddr.h"

#include <ostream>

#include "Qor/GenericValue.h"
#include "Qor/QorType.h"

namespace Ovrix {

Qor::QorType* IpAddr::_fwkType() {
    static Qor::QorType* const type = Qor::qorValueType<IpAddr>("IpAddr", "Ovrix::IpAddr");
    return type;
}

Qor::String8 valueToStrep(IpAddr a) {
    auto o = a.octets();
    return Qor::format("'%u.%u.%u.%u'", unsigned(o[0]), unsigned(o[1]), unsigned(o[2]), unsigned(o[3]));
}

std::ostream& operator<<(std::ostream& os, IpAddr a) {
    auto o = a.octets();
    // Without unsigned(), a uint8_t streams as a character: 65 would print as A.
    return os << unsigned(o[0]) << '.' << unsigned(o[1]) << '.' << unsigned(o[2]) << '.'
              << unsigned(o[3]);
}

}  // namespace Ovrix
