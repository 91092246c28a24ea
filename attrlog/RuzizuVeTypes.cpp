#include "RuzizuVE/attrlog/RuzizuVeTypes.h"

namespace RuzizuVE {

RUZIZUVE_DEFINE_ATTRLOG_HOOKS(ViConfig)

}  // namespace RuzizuVE
