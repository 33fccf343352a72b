#include "levels/controllers/LevelSoundProjectileController.h"

#include "core/keys/AudioKeys.h"
#include "levels/controllers/LevelProjectileController.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"

namespace Inkvale {

LevelSoundProjectileController::LevelSoundProjectileController(LevelProjectileController* projectileController)
    : projectileController(projectileController) {}

void LevelSoundProjectileController::Initialize() {
    ProjectileShotComponent::OnShotProduced.Add(this, &LevelSoundProjectileController::Track);
    ProjectileStayApplyComponent::OnStopProjectile.Add(this, &LevelSoundProjectileController::Forget);
    ProjectileSmashApplyComponent::OnSmashProjectile.Add(this, &LevelSoundProjectileController::Forget);
    projectileController->OnProjectilesCleared.Add(this, &LevelSoundProjectileController::ClearProjectilesSound);
}

void LevelSoundProjectileController::Deinitialize() {
    ProjectileShotComponent::OnShotProduced.RemoveAll(this);
    ProjectileStayApplyComponent::OnStopProjectile.RemoveAll(this);
    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(this);
    projectileController->OnProjectilesCleared.RemoveAll(this);
    ClearProjectilesSound();
}

void LevelSoundProjectileController::ClearProjectilesSound() {
    for (Projectile* projectile : std::exchange(projectiles, {})) {
        if (projectile != nullptr) projectile->OnShouldDestroy.RemoveAll(this);
    }
    RefreshSound();
}

void LevelSoundProjectileController::Track(Projectile* projectile) {
    projectile->OnShouldDestroy.Add(this, &LevelSoundProjectileController::Forget);
    projectiles.push_back(projectile);
    RefreshSound();
}

void LevelSoundProjectileController::Forget(Projectile* projectile) {
    projectile->OnShouldDestroy.RemoveAll(this);
    std::erase(projectiles, projectile);
    RefreshSound();
}

void LevelSoundProjectileController::RefreshSound() {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (projectiles.empty()) {
        sounds->StopSound(std::exchange(soundGuid, {}));
    } else if (!sounds->IsActive(soundGuid)) {
        soundGuid = sounds->PlaySound(AudioKeys::Ingame::DART_FLYING_LOOP, 1.0f, true);
    }
}

}  // namespace Inkvale
