#pragma once
// A directory of entities: as much as creation by type name needs to name it.

#include "Qor/Entity.h"

namespace Qor {

class Dir : public Entity {
public:
    using Entity::Entity;
};

}  // namespace Qor
