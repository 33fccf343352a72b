/*
 * Listens to the static level state event for the length of a flight and, on a friendly death in a
 * boss level, asks the projectile for its immediate laser destruction. The projectile is not
 * destroyed here directly; the request goes through the projectile itself.
 */
#include "shooting/projectiles/destroy/ProjectileDestroyBossLevelComponent.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "levels/Level.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileDestroyBossLevelComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    Level::OnLevelStateChanged.Add(this, &ProjectileDestroyBossLevelComponent::Level_OnLevelStateChanged);
}

void ProjectileDestroyBossLevelComponent::Deinitialize() {
    Level::OnLevelStateChanged.RemoveAll(this);
    ProjectileComponent::Deinitialize();
}

void ProjectileDestroyBossLevelComponent::Level_OnLevelStateChanged(LevelState state) {
    // A shot whose flight is already over is left alone, and the level context is read only after
    // both tests have passed.
    if (state != LevelState::FriendlyDeath || IsFlightOver()) return;
    if (GameServices::Instance()->LevelEnvironment()->Context()->isBossLevel)
        mainProjectile->StartImmediatelyLaserDestroy();
}

}  // namespace Inkvale
