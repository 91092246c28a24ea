#include "RuzizuVE/VeredeVsTypes.h"

namespace RuzizuVE {

VsDataModel::VsDataModel(::Qor::Name name, ::RuzizuVE::VsDataType type)
    : ::Qor::Entity(std::move(name)), type_(type) {}
VsDataModel::~VsDataModel() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(VsDataModel, RUZIZUVE_TABLE_VsDataModel)
RUZIZUVE_DEFINE_ROOT_ENTITY(VsDataModel)

#define RUZIZUVE_DEFINE_VS_RECORD(T)                                                             \
    T::T(::Qor::Name name, ::RuzizuVE::VsDataType type) : VsDataModel(std::move(name), type) {}  \
    T::~T() = default;                                                                           \
    RUZIZUVE_DEFINE_ENTITY(T, RUZIZUVE_TABLE_##T)
RUZIZUVE_DEFINE_VS_RECORD(Cluster)
RUZIZUVE_DEFINE_VS_RECORD(MulticastAddrRange)
RUZIZUVE_DEFINE_VS_RECORD(NetworkScope)
RUZIZUVE_DEFINE_VS_RECORD(VniRange)
RUZIZUVE_DEFINE_VS_RECORD(VxlanSegment)

VsConfig::VsConfig(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
VsConfig::~VsConfig() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(VsConfig, RUZIZUVE_TABLE_VsConfig)
RUZIZUVE_DEFINE_ROOT_ENTITY(VsConfig)

VS::VS(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
VS::~VS() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(VS, RUZIZUVE_TABLE_VS)
RUZIZUVE_DEFINE_ROOT_ENTITY(VS)

}  // namespace RuzizuVE
