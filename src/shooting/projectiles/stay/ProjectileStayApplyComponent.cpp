/*
 * Forwards its projectile's OnShouldStop to the static OnStopProjectile, so that listeners need
 * not subscribe to each projectile.
 */
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"

#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileStayApplyComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    mainProjectile->OnShouldStop.Add(this, &ProjectileStayApplyComponent::Projectile_OnShouldStop);
}

void ProjectileStayApplyComponent::Deinitialize() {
    // Ends the subscription with the flight, so a projectile that is initialized again reports
    // each stop once.
    mainProjectile->OnShouldStop.RemoveAll(this);
    ProjectileComponent::Deinitialize();
}

void ProjectileStayApplyComponent::Projectile_OnShouldStop() {
    OnStopProjectile.Raise(mainProjectile);
}

}  // namespace Inkvale
