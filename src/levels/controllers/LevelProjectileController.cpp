#include "levels/controllers/LevelProjectileController.h"

#include "core/pool/PoolManager.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/projectiles/flight/ProjectileShotComponent.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"
#include "targets/boss/stages/StageLevelTargetComponent.h"

namespace Inkvale {
namespace {

bool IsListed(const std::vector<Ref<Projectile>>& projectiles, const Projectile* projectile) {
    return std::ranges::find(projectiles, projectile, &Ref<Projectile>::Get) != projectiles.end();
}

bool IsAny(const std::vector<Ref<Projectile>>& projectiles, auto matches) {
    return std::ranges::any_of(projectiles,
                               [&](const Projectile* projectile) { return projectile && matches(*projectile); });
}

}  // namespace

void LevelProjectileController::Initialize() {
    LevelObjectsFieldController::Initialize();
    ProjectileShotComponent::OnShotProduced.Add(this, &LevelProjectileController::Projectile_OnShotProduced);
    ProjectileStayApplyComponent::OnStopProjectile.Add(this, &LevelProjectileController::Projectile_OnStopped);
    ProjectileSmashApplyComponent::OnSmashProjectile.Add(this, &LevelProjectileController::Projectile_OnStopped);
    StageLevelTargetComponent::OnShouldChangeStage.Add(this, &LevelProjectileController::DestroyActiveProjectiles);
}

void LevelProjectileController::Deinitialize() {
    DestroyActiveProjectiles();
    ProjectileShotComponent::OnShotProduced.RemoveAll(this);
    ProjectileStayApplyComponent::OnStopProjectile.RemoveAll(this);
    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(this);
    StageLevelTargetComponent::OnShouldChangeStage.RemoveAll(this);
    LevelObjectsFieldController::Deinitialize();
}

bool LevelProjectileController::IsAnyActiveProjectileExists(ProjectileType type) const {
    return IsAny(activeProjectiles, [&](const Projectile& projectile) { return projectile.Type() == type; });
}

bool LevelProjectileController::IsAnyActiveProjectileExists(ShooterColorType colorType) const {
    return IsAny(activeProjectiles, [&](const Projectile& projectile) { return projectile.ColorType() == colorType; });
}

bool LevelProjectileController::IsAnyActiveProjectileExists(ProjectileType type, ShooterColorType colorType) const {
    return IsAny(activeProjectiles, [&](const Projectile& projectile) {
        return projectile.Type() == type && projectile.ColorType() == colorType;
    });
}

void LevelProjectileController::DestroyActiveProjectiles() {
    stoppedProjectiles.clear();
    for (Projectile* projectile : std::exchange(activeProjectiles, {})) {
        if (projectile != nullptr) ReturnToPool(projectile);
    }
    OnProjectilesCleared.Raise();
}

void LevelProjectileController::OnCheckGameZone() {
    // Destroying one projectile may take others off the list.
    for (std::size_t i = activeProjectiles.size(); i-- > 0;) {
        Projectile* projectile = i < activeProjectiles.size() ? activeProjectiles[i].Get() : nullptr;
        if (projectile != nullptr && IsOutOfGameZone(projectile->transform->Position())) projectile->Destroy();
    }
}

void LevelProjectileController::ReturnToPool(Projectile* projectile) {
    projectile->OnShouldDestroy.RemoveAll(this);
    projectile->Deinitialize();
    PoolManager::Instance()->Return(projectile);
}

void LevelProjectileController::Projectile_OnShotProduced(Projectile* projectile) {
    projectile->OnShouldDestroy.Add(this, &LevelProjectileController::Projectile_OnShouldDestroy);
    activeProjectiles.push_back(projectile);
}

void LevelProjectileController::Projectile_OnStopped(Projectile* projectile) {
    if (IsListed(activeProjectiles, projectile) && !IsListed(stoppedProjectiles, projectile))
        stoppedProjectiles.push_back(projectile);
}

void LevelProjectileController::Projectile_OnShouldDestroy(Projectile* projectile) {
    std::erase(stoppedProjectiles, projectile);
    if (std::erase(activeProjectiles, projectile) > 0) ReturnToPool(projectile);
    OnProjectileLeftGameZone.Raise();
}

}  // namespace Inkvale
