/*
 * Answers its projectile's OnShouldSmash: it first raises the static OnSmashProjectile, then
 * applies the physics of the smash if the flight goes on.
 */
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Transform.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/physics/PhysicsSolutions.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileSmashApplyComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnShouldSmash.Add(this, &ProjectileSmashApplyComponent::Projectile_OnShouldSmash);
}

void ProjectileSmashApplyComponent::Deinitialize() {
    mainProjectile->OnShouldSmash.RemoveAll(this);
    // Tweens bound to the projectile must not outlive its flight.
    Tweens::Kill(mainProjectile);
    ProjectileComponent::Deinitialize();
}

void ProjectileSmashApplyComponent::Projectile_OnShouldSmash(CollidableObject* collidableObject) {
    // A smash without an object raises no event either.
    if (collidableObject == nullptr) return;
    OnSmashProjectile.Raise(mainProjectile);
    // A listener of the event above may have ended the flight.
    if (IsFlightOver()) return;
    PhysicsSolutions::ApplySmashSettings(mainProjectile, collidableObject->transform->Position(),
                                         collidableObject->Type());
}

}  // namespace Inkvale
