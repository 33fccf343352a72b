/*
 * Fires the current stage's rockets when the level reaches FinishDrawing, then checks at
 * projectile exits whether a boss rocket is still active. Launch announces the volley before it
 * can report the end, so listeners hear the two in that order even for a stage without rockets.
 * The weapon lives from EnableOnBoss to DisableOnBoss.
 */
#include "targets/boss/rockets/LevelTargetRocketLaunchComponent.h"

#include <algorithm>
#include <limits>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/enums/ProjectileType.h"
#include "core/enums/WeaponType.h"
#include "core/services/GameServices.h"
#include "levels/Level.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "shooting/weapons/Weapon.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/boss/EnemyBossBase.h"

namespace Inkvale {

namespace {

LevelProjectileController* Projectiles() {
    return GameServices::Instance()->LevelControllerService()->Projectile();
}

}  // namespace

void LevelTargetRocketLaunchComponent::EnableOnBoss() {
    Level::OnLevelStateChanged.Add(this, &LevelTargetRocketLaunchComponent::Level_OnLevelStateChanged);
    weapon = Content::Management()->CreateWeapon(WeaponType::BossLauncher, enemyBoss->transform, enemyBoss->transform,
                                                 std::numeric_limits<int>::max());
}

void LevelTargetRocketLaunchComponent::DisableOnBoss() {
    Projectiles()->OnProjectileLeftGameZone.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    weapon = nullptr;
}

void LevelTargetRocketLaunchComponent::Launch() {
    std::vector<RocketLaunchData::Data> rockets;
    // Rockets with fewer than two points are left out, because the aim below reads path[0] and
    // path[1].
    std::ranges::copy_if(enemyBoss->CurrentRockets(), std::back_inserter(rockets), &RocketLaunchData::Data::CanFly);
    for (const RocketLaunchData::Data& rocket : rockets) {
        weapon->SetupShooterColorType(rocket.colorType);
        // A rocket flies its path, aimed along the path's first leg.
        const std::vector<Vector2> path(rocket.trajectory.begin(), rocket.trajectory.end());
        // For a path that starts (0, 0), (3, 4) the aim is (0.6, 0.8).
        weapon->Shot({path[0], Normalized(path[1] - path[0])}, path);
    }
    OnRocketsLaunched.Raise(rockets);

    // With nothing fired, no rocket will leave to trigger the check, so the end is reported here.
    if (rockets.empty()) {
        OnAllRocketsDestroyed.Raise();
    } else {
        Projectiles()->OnProjectileLeftGameZone.AddOnce(this, &LevelTargetRocketLaunchComponent::CheckRocketsGone);
    }
}

void LevelTargetRocketLaunchComponent::CheckRocketsGone() {
    // The exit may be that of another projectile, so rockets are asked for by type.
    if (!Projectiles()->IsAnyActiveProjectileExists(ProjectileType::BossRocket)) OnAllRocketsDestroyed.Raise();
}

void LevelTargetRocketLaunchComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::FinishDrawing) {
        Launch();
    } else if (state == LevelState::ReturnToInitial) {
        // Exits after the return must not report the end of the abandoned volley.
        Projectiles()->OnProjectileLeftGameZone.RemoveAll(this);
    }
}

}  // namespace Inkvale
