/*
 * Passes the first figure toppled by an explosion on to OnShouldStartLaserDestroy, together with
 * laserDestroyDelay.
 */
#include "shooting/projectiles/explode/ProjectileLaserOnExplodeComponent.h"

#include "shooting/projectiles/explode/ProjectileExplodeApplyComponent.h"

namespace Inkvale {

void ProjectileLaserOnExplodeComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    ProjectileExplodeApplyComponent::OnLevelTargetExploded.Add(
        this, &ProjectileLaserOnExplodeComponent::ProjectileExplodeApplyComponent_OnLevelTargetExploded);
}

void ProjectileLaserOnExplodeComponent::Deinitialize() {
    ProjectileExplodeApplyComponent::OnLevelTargetExploded.RemoveAll(this);
    ProjectileComponent::Deinitialize();
}

void ProjectileLaserOnExplodeComponent::ProjectileExplodeApplyComponent_OnLevelTargetExploded(LevelTarget* target) {
    // Unsubscribes before raising, so a blast that topples three figures starts the laser
    // destruction for the first alone. Initialize subscribes again for the next flight.
    ProjectileExplodeApplyComponent::OnLevelTargetExploded.RemoveAll(this);
    OnShouldStartLaserDestroy.Raise(target, laserDestroyDelay);
}

}  // namespace Inkvale
