#pragma once
// The generic interface base: as much as type objects need to name it.

#include "Qor/Notifiee.h"

namespace Qor {

class GenericIf : public PtrInterface::Notifiee {};

}  // namespace Qor
