/*
 * Ties the projectile's fire event to a launch step that subclasses supply, then raises a static
 * event with the projectile.
 */
#include "shooting/projectiles/flight/ProjectileShotComponent.h"

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileShotComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileSettingsComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnShouldShot.Add(this, &ProjectileShotComponent::Projectile_OnShouldShot);
}

void ProjectileShotComponent::Deinitialize() {
    mainProjectile->OnShouldShot.Remove(this, &ProjectileShotComponent::Projectile_OnShouldShot);
    ProjectileSettingsComponent::Deinitialize();
}

void ProjectileShotComponent::Projectile_OnShouldShot(const std::vector<Vector2>& trajectory) {
    OnTrajectoryShot(trajectory);
    // Raised last, so that listeners run after the subclass has handled the launch; the velocity
    // sampler that starts on this event relies on the order.
    OnShotProduced.Raise(mainProjectile);
}

}  // namespace Inkvale
