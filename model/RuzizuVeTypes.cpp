#include "RuzizuVE/RuzizuVeTypes.h"

namespace RuzizuVE {

ViConfig::ViConfig(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
ViConfig::~ViConfig() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(ViConfig, RUZIZUVE_TABLE_ViConfig)
RUZIZUVE_DEFINE_ROOT_ENTITY(ViConfig)

}  // namespace RuzizuVE
