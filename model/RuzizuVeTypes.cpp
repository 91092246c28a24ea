#include "RuzizuVE/RuzizuVeTypes.h"

namespace RuzizuVE {

#define RUZIZUVE_MODULE_INIT qorInitRuzizuVeTypes
namespace {
void qorInitRuzizuVeTypes();
}  // namespace

ViConfig::ViConfig(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
ViConfig::~ViConfig() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(ViConfig, RUZIZUVE_TABLE_ViConfig)
RUZIZUVE_DEFINE_ENTITY_TYPE(ViConfig, RUZIZUVE_TABLE_ViConfig, true)
RUZIZUVE_DEFINE_FACTORY(ViConfig, viConfigFactory)

RUZIZUVE_MODULE(RuzizuVeTypes, RUZIZUVE_TYPES_RuzizuVeTypes, qorInitRuzizuVeTypes, detail::qorAttrCacheSlotsRuzizuVeTypes, 1005)
RUZIZUVE_DEFINE_ROOT_ENTITY(ViConfig)

}  // namespace RuzizuVE
