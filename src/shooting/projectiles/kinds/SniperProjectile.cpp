/*
 * Assembles the arrow, which splits its contacts between three relays. projectileCollisionNotifier
 * brings figures and props to the push, the knock-downs, the smashing of enemies and objects, the
 * destruction and the sticking in targets. physicsCollisionNotifier serves the arrow's own smash
 * and the ricochet sounds, and wallCollisionNotifier only the stay in a monolith. Fields presents
 * the last two relays to a visitor, and CoreComponents needs them set. A switch in the player data
 * adds the knock-down of shooters.
 */
#include "shooting/projectiles/kinds/SniperProjectile.h"

#include "core/player/PlayerData.h"
#include "engine/base/Fields.h"
#include "engine/physics/CircleCollider2D.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/projectiles/destroy/ProjectileDestroyBonusLevelComponent.h"
#include "shooting/projectiles/destroy/ProjectileDestroyBossLevelComponent.h"
#include "shooting/projectiles/destroy/ProjectileLaserHitComponent.h"
#include "shooting/projectiles/destroy/ProjectileShooterDestroyOnCollisionComponent.h"
#include "shooting/projectiles/flight/ProjectileRigidbodySettingsComponent.h"
#include "shooting/projectiles/flight/ProjectileTrajectoryConstShotComponent.h"
#include "shooting/projectiles/flight/ProjectileWallBodyComponent.h"
#include "shooting/projectiles/impact/ProjectileColoredEnemyApplyRagdollComponent.h"
#include "shooting/projectiles/impact/ProjectileShooterApplyRagdollComponent.h"
#include "shooting/projectiles/impact/SniperTriggerImpuls.h"
#include "shooting/projectiles/look/ProjectileSfxCollisionComponent.h"
#include "shooting/projectiles/look/ProjectileShooterSkinComponent.h"
#include "shooting/projectiles/look/ProjectileShooterTrail.h"
#include "shooting/projectiles/smash/ProjectileEnemiesSmashComponent.h"
#include "shooting/projectiles/smash/ProjectileObjectsSmashComponent.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/smash/ProjectileSmashComponent.h"
#include "shooting/projectiles/smash/ProjectileSmashShakeComponent.h"
#include "shooting/projectiles/stay/ProjectileLevelTargetStuckComponent.h"
#include "shooting/projectiles/stay/ProjectileMonolithStayComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"

namespace Inkvale {

void SniperProjectile::Fields(FieldVisitor& visit) {
    // The base goes first, then the arrow's own fields; without this call the base's fields would
    // be missing from the visit.
    Projectile::Fields(visit);
    visit("physicsCollisionNotifier", physicsCollisionNotifier);
    // Handed to ProjectileMonolithStayComponent alone, so pointing it at the broad trigger would
    // make the arrow stay in walls that its drawn head has not met.
    visit("wallCollisionNotifier", wallCollisionNotifier);
    // Only the sound component takes this list; the arrow has no rebound component, so a type
    // added here adds a ricochet sound and not a bounce.
    visit("typesToRebound", typesToRebound);
}

Projectile::ComponentList SniperProjectile::CoreComponents() {
    // physicsCollisionNotifier is dereferenced right here to find the circle collider beside it,
    // so it must be set before this call, not merely before the flight. Braces evaluate their
    // items from left to right, so the components are made in the order written. The sound
    // component hears ricochets through the physics relay and figures through the trigger, since
    // the solid collider passes through figures.
    ComponentList components{
        Make<ProjectileShooterSkinComponent>(mainRenderer),
        Make<SniperTriggerImpuls>(projectileCollisionNotifier),
        Make<ProjectileRigidbodySettingsComponent>(),
        Make<ProjectileWallBodyComponent>(physicsCollisionNotifier->GetComponent<CircleCollider2D>().Get()),
        Make<ProjectileTrajectoryConstShotComponent>(),
        Make<ProjectileColoredEnemyApplyRagdollComponent>(projectileCollisionNotifier),
        Make<ProjectileShooterTrail>(),
        Make<ProjectileSmashApplyComponent>(),
        Make<ProjectileSmashComponent>(physicsCollisionNotifier),
        Make<ProjectileEnemiesSmashComponent>(projectileCollisionNotifier),
        Make<ProjectileObjectsSmashComponent>(projectileCollisionNotifier),
        Make<ProjectileShooterDestroyOnCollisionComponent>(typesThatDestroyProjectile, physicalLevelObjectTypes,
                                                           projectileCollisionNotifier),
        Make<ProjectileSfxCollisionComponent>(physicsCollisionNotifier, typesToRebound, projectileCollisionNotifier),
        Make<ProjectileStayApplyComponent>(),
        Make<ProjectileMonolithStayComponent>(wallCollisionNotifier),
        Make<ProjectileLevelTargetStuckComponent>(projectileCollisionNotifier),
        Make<ProjectileSmashShakeComponent>(),
        Make<ProjectileLaserHitComponent>(mainRenderer),
        Make<ProjectileDestroyBossLevelComponent>(),
        Make<ProjectileDestroyBonusLevelComponent>(),
    };
    // Shooters are left to this optional component, which spares the archer of the arrow's colour
    // until the arrow has left him and a short time has passed. The switch is read once for each
    // list built.
    if (PlayerData::IsUaKillingShootersEnabled())
        components.push_back(Make<ProjectileShooterApplyRagdollComponent>(projectileCollisionNotifier));
    return components;
}

}  // namespace Inkvale
