/*
 * Assembles a boss's rocket around a single relay, projectileCollisionNotifier, which serves the
 * push, the sounds, the explosion and the optional knock-down of shooters. The sprite and the
 * trail are found by the projectile's colour in the boss settings, while the explosion's effect
 * and sound are fixed keys. CoreComponents reads the two type lists that Fields presents, so they
 * must be filled before it runs.
 */
#include "shooting/projectiles/kinds/RocketProjectile.h"

#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/player/PlayerData.h"
#include "engine/base/Fields.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/projectiles/destroy/ProjectileReturnToInitialFxRocketComponent.h"
#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"
#include "shooting/projectiles/explode/ProjectileExplodeOnCollisionComponent.h"
#include "shooting/projectiles/flight/ProjectileRigidbodySettingsComponent.h"
#include "shooting/projectiles/flight/ProjectileTrajectoryConstShotComponent.h"
#include "shooting/projectiles/impact/ProjectileShooterApplyRagdollComponent.h"
#include "shooting/projectiles/impact/SniperTriggerImpuls.h"
#include "shooting/projectiles/look/ProjectileBossSkinComponent.h"
#include "shooting/projectiles/look/ProjectileRocketTrail.h"
#include "shooting/projectiles/look/ProjectileSfxCollisionComponent.h"
#include "shooting/projectiles/smash/ProjectileSmashShakeComponent.h"

namespace Inkvale {

void RocketProjectile::Fields(FieldVisitor& visit) {
    Projectile::Fields(visit);
    // Used only for choosing ricochet sounds; the rocket has no rebound component.
    visit("typesToRebound", typesToRebound);
    visit("typesToExplodeOnCollision", typesToExplodeOnCollision);
}

Projectile::ComponentList RocketProjectile::CoreComponents() {
    // The keys are constant here, yet they are wrapped in functions because
    // ProjectileExplodeApplyComponent is also given the pet rocket's key, which has to be looked
    // up at the time of the call.
    const auto effectKey = [] { return EffectKeys::FxObjectBombExplosion; };
    const auto soundKey = [] { return AudioKeys::Ingame::ROCKETS_EXPLOSIONS; };
    // Kept in a named list, and not returned at once, so that the optional component can be added
    // below.
    ComponentList components{
        Make<ProjectileBossSkinComponent>(mainRenderer),
        Make<SniperTriggerImpuls>(projectileCollisionNotifier),
        Make<ProjectileRigidbodySettingsComponent>(),
        Make<ProjectileTrajectoryConstShotComponent>(),
        Make<ProjectileRocketTrail>(),
        Make<ProjectileSfxCollisionComponent>(projectileCollisionNotifier, typesToRebound, projectileCollisionNotifier),
        Make<ProjectileSmashShakeComponent>(),
        Make<ProjectileExplodeApplyComponent>(effectKey, soundKey),
        Make<ProjectileExplodeOnCollisionComponent>(typesToExplodeOnCollision, projectileCollisionNotifier),
        Make<ProjectileReturnToInitialFxRocketComponent>(),
    };
    // The switch is read while the list is built, so turning it on or off later does not alter
    // components already made. With it off, the rocket has no component that knocks down shooters.
    if (PlayerData::IsUaKillingShootersEnabled())
        components.push_back(Make<ProjectileShooterApplyRagdollComponent>(projectileCollisionNotifier));
    return components;
}

}  // namespace Inkvale
