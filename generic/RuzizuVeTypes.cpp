#include "RuzizuVE/generic/RuzizuVeTypes.h"

namespace RuzizuVE {

RUZIZUVE_DEFINE_ROOT_GENERIC_IF(ViConfig)

}  // namespace RuzizuVE
