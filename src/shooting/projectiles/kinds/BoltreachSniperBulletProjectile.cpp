/*
 * Assembles a bullet that works with two relays and two circle colliders. physicsCollisionNotifier
 * serves the prop push, the rebound and the saving of velocity, while projectileCollisionNotifier
 * serves the knock-down of enemies and the destruction of the bullet. The sound component takes
 * both. Fields names these references for a visitor, and CoreComponents hands them out, so they
 * must be set by then.
 */
#include "shooting/projectiles/kinds/BoltreachSniperBulletProjectile.h"

#include "engine/base/Fields.h"
#include "engine/physics/CircleCollider2D.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/projectiles/destroy/ProjectileDestroyBossLevelComponent.h"
#include "shooting/projectiles/destroy/ProjectileLaserHitComponent.h"
#include "shooting/projectiles/destroy/ProjectileShooterDestroyOnCollisionComponent.h"
#include "shooting/projectiles/flight/ProjectileCircleColliderComponent.h"
#include "shooting/projectiles/flight/ProjectileCollisionVelocitySaveComponent.h"
#include "shooting/projectiles/flight/ProjectileConstShotComponent.h"
#include "shooting/projectiles/flight/ProjectilePhysicsMaterialComponent.h"
#include "shooting/projectiles/flight/ProjectileReboundComponent.h"
#include "shooting/projectiles/flight/ProjectileRigidbodySettingsComponent.h"
#include "shooting/projectiles/flight/ProjectileRotation.h"
#include "shooting/projectiles/impact/ProjectileEnemyApplyRagdollComponent.h"
#include "shooting/projectiles/impact/SniperTriggerImpuls.h"
#include "shooting/projectiles/look/ProjectileSfxCollisionComponent.h"
#include "shooting/projectiles/look/ProjectileShooterTrail.h"

namespace Inkvale {

void BoltreachSniperBulletProjectile::Fields(FieldVisitor& visit) {
    Projectile::Fields(visit);
    // The quoted name does not follow a rename of the member, so whatever the visitor matches by
    // name depends on this text staying the same.
    visit("physicsCollisionNotifier", physicsCollisionNotifier);
    // Given to both the rebound and the sound component, so a change to this list concerns the
    // ricochet itself as well as its sound.
    visit("typesToRebound", typesToRebound);
    visit("triggerCollider", triggerCollider);
    visit("physicsCollider", physicsCollider);
}

Projectile::ComponentList BoltreachSniperBulletProjectile::CoreComponents() {
    // The push listens to the physics relay here, whereas the pellet's listens to
    // projectileCollisionNotifier. For the sounds, the first relay brings the ricochets and the
    // second the hits on figures. ProjectileCircleColliderComponent appears twice on purpose: each
    // instance is given one collider, so removing either leaves that collider without one.
    return {
        Make<SniperTriggerImpuls>(physicsCollisionNotifier),
        Make<ProjectileRigidbodySettingsComponent>(),
        Make<ProjectileEnemyApplyRagdollComponent>(projectileCollisionNotifier),
        Make<ProjectileShooterTrail>(),
        Make<ProjectileShooterDestroyOnCollisionComponent>(typesThatDestroyProjectile, physicalLevelObjectTypes,
                                                           projectileCollisionNotifier),
        Make<ProjectileSfxCollisionComponent>(physicsCollisionNotifier, typesToRebound, projectileCollisionNotifier),
        Make<ProjectileLaserHitComponent>(mainRenderer),
        Make<ProjectileDestroyBossLevelComponent>(),
        Make<ProjectileConstShotComponent>(),
        Make<ProjectileReboundComponent>(physicsCollisionNotifier, typesToRebound),
        Make<ProjectileCollisionVelocitySaveComponent>(physicsCollisionNotifier, mainRigidbody2D),
        Make<ProjectilePhysicsMaterialComponent>(),
        Make<ProjectileRotation>(),
        Make<ProjectileCircleColliderComponent>(triggerCollider),
        Make<ProjectileCircleColliderComponent>(physicsCollider),
    };
}

}  // namespace Inkvale
