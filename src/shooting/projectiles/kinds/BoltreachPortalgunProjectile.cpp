/*
 * Builds the portal shot from components for the portal, the destruction, the straight flight, the
 * rotation and the trail. Only the destruction component is handed the collision relay and the
 * lists of types, so these must be set before CoreComponents runs.
 */
#include "shooting/projectiles/kinds/BoltreachPortalgunProjectile.h"

#include "shooting/projectiles/destroy/ProjectilePortalComponent.h"
#include "shooting/projectiles/destroy/ProjectileShooterDestroyOnCollisionComponent.h"
#include "shooting/projectiles/flight/ProjectileConstShotComponent.h"
#include "shooting/projectiles/flight/ProjectileRotation.h"
#include "shooting/projectiles/look/PortalProjectileTrail.h"

namespace Inkvale {

Projectile::ComponentList BoltreachPortalgunProjectile::CoreComponents() {
    // No prop push or knock-down component is listed, unlike for the pellet and the sniper bullet.
    return {
        Make<ProjectilePortalComponent>(),
        Make<ProjectileShooterDestroyOnCollisionComponent>(typesThatDestroyProjectile, physicalLevelObjectTypes,
                                                           projectileCollisionNotifier),
        Make<ProjectileConstShotComponent>(),
        Make<ProjectileRotation>(),
        Make<PortalProjectileTrail>(),
    };
}

}  // namespace Inkvale
