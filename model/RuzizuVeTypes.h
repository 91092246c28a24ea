#pragma once
// Module RuzizuVeTypes: the settings of the VI connection.

#include "RuzizuVE/Support.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// allowedVlans is free text: nothing here parses or checks it.
// clang-format off
#define RUZIZUVE_TABLE_ViConfig(STORED, FIXED, SET, COLLECTION, FUNCTION)                                                  \
    STORED(ViConfig, 258, ::Qor::String8, url, urlIs, onUrl, ::Qor::String8(), )                                           \
    STORED(ViConfig, 259, ::Qor::String8, username, usernameIs, onUsername, ::Qor::String8(), )                            \
    STORED(ViConfig, 260, ::Qor::String8, password, passwordIs, onPassword, ::Qor::String8(), )                            \
    STORED(ViConfig, 261, bool, autoVlan, autoVlanIs, onAutoVlan, true, )                                                  \
    STORED(ViConfig, 262, ::Qor::String8, allowedVlans, allowedVlansIs, onAllowedVlans, ::Qor::String8("1-4094"), )
// clang-format on

class ViConfig : public ::Qor::Entity {
    RUZIZUVE_ENTITY_COMMON(ViConfig, ::Qor::Entity)
    RUZIZUVE_ROOT_ENTITY_BEGIN(ViConfig)
    explicit ViConfig(::Qor::Name name);
    RUZIZUVE_ENTITY_MEMBERS(RUZIZUVE_TABLE_ViConfig)
    RUZIZUVE_ROOT_ENTITY_END(ViConfig)
};

// The module's types in declaration order.
#define RUZIZUVE_TYPES_RuzizuVeTypes(ENTITY, ENUM) ENTITY(ViConfig)

// A new ViConfig with its defaults, no parent and one reference.
RUZIZUVE_DECLARE_FACTORY(ViConfig, viConfigFactory)

namespace detail {
inline constexpr std::size_t qorAttrCacheSlotsRuzizuVeTypes = 8;
RUZIZUVE_INTERNAL ::Qor::QorAttr* const* qorAttrCacheRuzizuVeTypes();
}  // namespace detail

RUZIZUVE_ROOT_NOTIFIEE_CLASS(ViConfig)

}  // namespace RuzizuVE

#pragma GCC visibility pop
