/*
 * Builds the carrier from just two components, one for pulling and throwing and one for rotation;
 * neither is handed a notifier or a collider here.
 */
#include "shooting/projectiles/kinds/BoltreachGravitygunProjectile.h"

#include "shooting/projectiles/flight/ProjectileRotation.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"

namespace Inkvale {

Projectile::ComponentList BoltreachGravitygunProjectile::CoreComponents() {
    return {
        Make<ProjectilePullThrowComponent>(),
        Make<ProjectileRotation>(),
    };
}

}  // namespace Inkvale
