/*
 * Switches the listed colliders off on Initialize and back on a set delay after the shot, by way
 * of the shared scheduler. Until the projectile is fired, nothing here turns them on again.
 */
#include "shooting/projectiles/flight/ProjectileDisableCollidersAfterShotComponent.h"

#include "engine/physics/Collider2D.h"
#include "foundation/scheduling/Scheduler.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileDisableCollidersAfterShotComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    SetCollidersEnabled(false);
    mainProjectile->OnShouldShot.Add(this, &ProjectileDisableCollidersAfterShotComponent::Projectile_OnShouldShot);
}

void ProjectileDisableCollidersAfterShotComponent::Deinitialize() {
    // Cancels a pending switch-on, whose callback captures this and would otherwise still be due
    // after Deinitialize.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    mainProjectile->OnShouldShot.RemoveAll(this);
    ProjectileComponent::Deinitialize();
}

void ProjectileDisableCollidersAfterShotComponent::Projectile_OnShouldShot() {
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { SetCollidersEnabled(true); }, delay);
}

void ProjectileDisableCollidersAfterShotComponent::SetCollidersEnabled(bool value) {
    for (const auto& collider : collidersToDisable) collider->SetEnabled(value);
}

}  // namespace Inkvale
