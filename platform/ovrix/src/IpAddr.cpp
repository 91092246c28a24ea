#include "Ovrix/IpAddr.h"

#include <ostream>

namespace Ovrix {

std::ostream& operator<<(std::ostream& os, IpAddr a) {
    auto o = a.octets();
    return os << unsigned(o[0]) << '.' << unsigned(o[1]) << '.' << unsigned(o[2]) << '.'
              << unsigned(o[3]);
}

}  // namespace Ovrix
