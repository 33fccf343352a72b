/*
 * Lets the colour rules decide on contacts that belong to a figure, and refuses the others.
 */
#include "shooting/projectiles/smash/ProjectileEnemiesSmashComponent.h"

#include "levels/collisions/CollidableObject.h"
#include "shooting/ColorTypesSolutions.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

bool ProjectileEnemiesSmashComponent::AllowSmash(CollidableObject* collidableObject) const {
    const auto target = collidableObject->Owner<LevelTarget>();
    return target && ColorTypesSolutions::ShouldSmashProjectile(mainProjectile, target);
}

// Runs only after AllowSmash has found the figure, and only if the flight outlived the smash.
void ProjectileEnemiesSmashComponent::Smash(CollidableObject* collidableObject) {
    OnSmash.Raise(collidableObject->Owner<LevelTarget>());
}

}  // namespace Inkvale
