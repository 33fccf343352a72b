/*
 * Limits smashes to contacts between two projectiles and leaves the decision to the colour rules.
 */
#include "shooting/projectiles/smash/ProjectileSmashComponent.h"

#include "levels/collisions/CollidableObject.h"
#include "shooting/ColorTypesSolutions.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

bool ProjectileSmashComponent::AllowSmash(CollidableObject* collidableObject) const {
    if (collidableObject->Type() != CollidableObjectType::Projectile) return false;
    const auto other = collidableObject->Owner<Projectile>();
    // The type alone is not enough, as the owner lookup may find nothing.
    return other && ColorTypesSolutions::ShouldSmashProjectiles(mainProjectile, other);
}

}  // namespace Inkvale
