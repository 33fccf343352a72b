/*
 * Assembles a shotgun pellet from components. Fields presents the pellet's own collider and type
 * list to a visitor, and CoreComponents passes them on, so they must hold their values before the
 * list is built. The push, the knock-down, the destruction and the sounds share one relay,
 * projectileCollisionNotifier.
 */
#include "shooting/projectiles/kinds/BoltreachShotgunProjectile.h"

#include "engine/base/Fields.h"
#include "engine/physics/CircleCollider2D.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/projectiles/destroy/ProjectileShooterDestroyOnCollisionComponent.h"
#include "shooting/projectiles/flight/ProjectileCircleColliderComponent.h"
#include "shooting/projectiles/flight/ProjectileConstShotComponent.h"
#include "shooting/projectiles/flight/ProjectileRigidbodySettingsComponent.h"
#include "shooting/projectiles/impact/ProjectileEnemyApplyRagdollComponent.h"
#include "shooting/projectiles/impact/ShotgunTriggerImpuls.h"
#include "shooting/projectiles/look/ProjectileSfxCollisionComponent.h"
#include "shooting/projectiles/look/ProjectileShooterTrail.h"

namespace Inkvale {

void BoltreachShotgunProjectile::Fields(FieldVisitor& visit) {
    // Leaving out this call would drop the base class's fields from the visit.
    Projectile::Fields(visit);
    visit("triggerCollider", triggerCollider);
    visit("typesToRebound", typesToRebound);
}

Projectile::ComponentList BoltreachShotgunProjectile::CoreComponents() {
    // The sound component gets the same relay for both of its roles, so one contact may reach it
    // by two routes; its record of figures already heard keeps that to one hit sound.
    // typesToRebound goes to that component alone, so here it chooses ricochet sounds and no
    // rebound component uses it.
    return {
        Make<ShotgunTriggerImpuls>(projectileCollisionNotifier),
        Make<ProjectileConstShotComponent>(),
        Make<ProjectileRigidbodySettingsComponent>(),
        Make<ProjectileEnemyApplyRagdollComponent>(projectileCollisionNotifier),
        Make<ProjectileShooterDestroyOnCollisionComponent>(typesThatDestroyProjectile, physicalLevelObjectTypes,
                                                           projectileCollisionNotifier),
        Make<ProjectileShooterTrail>(),
        Make<ProjectileSfxCollisionComponent>(projectileCollisionNotifier, typesToRebound, projectileCollisionNotifier),
        Make<ProjectileCircleColliderComponent>(triggerCollider),
    };
}

}  // namespace Inkvale
