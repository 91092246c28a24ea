#pragma once
// The reflective view of the types of module RuzizuVeTypes: the library's
// own generic interface, which the framework reaches through the type's
// descriptor; exported, so that a program may name it too.

#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/generic/GenericSupport.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

RUZIZUVE_ROOT_GENERIC_IF_CLASS(ViConfig)

}  // namespace RuzizuVE

#pragma GCC visibility pop
