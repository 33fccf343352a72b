/*
 * Shakes the camera according to the kind of object smashed on, at most once per flight. It
 * listens from Initialize and drops its own subscription as soon as a shake is found.
 */
#include "shooting/projectiles/smash/ProjectileSmashShakeComponent.h"

#include "core/settings/IngameData.h"
#include "levels/camera/IngameCamera.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/explosions/ProjectileSmashShakeSettings.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileSmashShakeComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnShouldSmash.Add(this, &ProjectileSmashShakeComponent::Projectile_OnShouldSmash);
}

void ProjectileSmashShakeComponent::Deinitialize() {
    mainProjectile->OnShouldSmash.RemoveAll(this);
    ProjectileComponent::Deinitialize();
}

void ProjectileSmashShakeComponent::Projectile_OnShouldSmash(CollidableObject* collidableObject) {
    if (collidableObject == nullptr) return;
    const auto* shake = IngameData::Settings().projectileSmashShakeSettings->FindShake(collidableObject->Type());
    // Kinds without a shake keep the subscription, so a later smash on another kind can still
    // shake.
    if (shake == nullptr) return;
    // Limits the flight to one shake; the next Initialize subscribes again.
    mainProjectile->OnShouldSmash.RemoveAll(this);
    IngameCamera::Instance()->Shake(*shake);
}

}  // namespace Inkvale
