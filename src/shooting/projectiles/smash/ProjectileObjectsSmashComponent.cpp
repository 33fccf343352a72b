/*
 * Allows a smash on contacts owned by a physical prop, judged by its material; contacts without
 * such an owner are refused.
 */
#include "shooting/projectiles/smash/ProjectileObjectsSmashComponent.h"

#include "levels/collisions/CollidableObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

bool ProjectileObjectsSmashComponent::AllowSmash(CollidableObject* collidableObject) const {
    const auto prop = collidableObject->Owner<PhysicalLevelObject>();
    if (!prop) return false;
    const PhysicalLevelObjectType material = prop->PhysicalData().type;
    // A new material breaks arrows unless it is added to these exceptions.
    return material != PhysicalLevelObjectType::Dynamite && material != PhysicalLevelObjectType::Bonus;
}

}  // namespace Inkvale
