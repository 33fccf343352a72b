/*
 * Plays an effect at the projectile when the level enters the ReturnToInitial state, listening
 * from Initialize to Deinitialize. Subclasses choose the effect through FxKey, which is asked at
 * the moment of the event; the projectile itself is not destroyed here.
 */
#include "shooting/projectiles/destroy/ProjectileReturnToInitialFxComponent.h"

#include "levels/Level.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/ProjectileEffects.h"

namespace Inkvale {

void ProjectileReturnToInitialFxComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    Level::OnLevelStateChanged.Add(this, &ProjectileReturnToInitialFxComponent::Level_OnLevelStateChanged);
}

void ProjectileReturnToInitialFxComponent::Deinitialize() {
    Level::OnLevelStateChanged.RemoveAll(this);
    ProjectileComponent::Deinitialize();
}

void ProjectileReturnToInitialFxComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::ReturnToInitial) ProjectileEffects::PlayOn(FxKey(), *mainProjectile);
}

}  // namespace Inkvale
