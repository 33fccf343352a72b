/*
 * Assembles the pet's rocket, whose sprite, trail and explosion effect are looked up by the pet's
 * current skin. Contacts on projectileCollisionNotifier feed the explosion, the push, the
 * knock-downs and the destruction, while physicsCollisionNotifier is used only for ricochet
 * sounds. Fields presents the rocket's own relay and lists to a visitor, and they must be set
 * before CoreComponents passes them on.
 */
#include "shooting/projectiles/kinds/PetRocketProjectile.h"

#include "core/settings/IngameData.h"
#include "core/skins/PetWeaponSkinSettings.h"
#include "engine/base/Fields.h"
#include "levels/collisions/CollisionNotifier.h"
#include "shooting/projectiles/destroy/ProjectilePetDestroyOnCollisionComponent.h"
#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"
#include "shooting/projectiles/explode/ProjectileExplodeOnCollisionComponent.h"
#include "shooting/projectiles/flight/ProjectileConstShotComponent.h"
#include "shooting/projectiles/flight/ProjectileRigidbodySettingsComponent.h"
#include "shooting/projectiles/impact/ProjectileColoredEnemyApplyRagdollComponent.h"
#include "shooting/projectiles/impact/ProjectileEnemyApplyRagdollComponent.h"
#include "shooting/projectiles/impact/SniperTriggerImpuls.h"
#include "shooting/projectiles/look/ProjectilePetSkinComponent.h"
#include "shooting/projectiles/look/ProjectilePetTrail.h"
#include "shooting/projectiles/look/ProjectileSfxCollisionComponent.h"
#include "shooting/projectiles/smash/ProjectileSmashShakeComponent.h"

namespace Inkvale {

void PetRocketProjectile::Fields(FieldVisitor& visit) {
    Projectile::Fields(visit);
    visit("physicsCollisionNotifier", physicsCollisionNotifier);
    visit("typesToRebound", typesToRebound);
    // Separate from typesThatDestroyProjectile, which goes to the destruction component: a type
    // placed in one list is not thereby in the other.
    visit("typesToExplodeOnCollision", typesToExplodeOnCollision);
}

Projectile::ComponentList PetRocketProjectile::CoreComponents() {
    // Passed as a function and not as a finished key, so the skin is read when the key is asked
    // for. If the pet's skin changes after the components are made, the next call gives the new
    // skin's effect.
    const auto effectKey = [] {
        return IngameData::Settings().pets.weaponSkinSettings->FindProjectileDestroyFxKey(
            ProjectileComponent::CurrentPetSkin());
    };
    const auto soundKey = [] { return std::string(); };
    // The prop push is the sniper's, so a wooden prop gets no impulse from this component. Both
    // enemy knock-down components are listed and hear the same relay. The sound component copies
    // typesToRebound when it is made, so a later change to the field does not reach it.
    return {
        Make<ProjectilePetSkinComponent>(mainRenderer),
        Make<ProjectileExplodeApplyComponent>(effectKey, soundKey),
        Make<ProjectileExplodeOnCollisionComponent>(typesToExplodeOnCollision, projectileCollisionNotifier),
        Make<SniperTriggerImpuls>(projectileCollisionNotifier),
        Make<ProjectileRigidbodySettingsComponent>(),
        Make<ProjectileEnemyApplyRagdollComponent>(projectileCollisionNotifier),
        Make<ProjectileConstShotComponent>(),
        Make<ProjectileColoredEnemyApplyRagdollComponent>(projectileCollisionNotifier),
        Make<ProjectilePetTrail>(),
        Make<ProjectileSfxCollisionComponent>(physicsCollisionNotifier, typesToRebound, projectileCollisionNotifier),
        Make<ProjectileSmashShakeComponent>(),
        Make<ProjectilePetDestroyOnCollisionComponent>(typesThatDestroyProjectile, physicalLevelObjectTypes,
                                                       projectileCollisionNotifier),
    };
}

}  // namespace Inkvale
