/*
 * Ties a projectile's scale to two events of the bonus level controller. When a spawn starts, it
 * schedules a vanishing effect and plays a shrinking animation; when a stage begins, the scale
 * goes back to one. Deinitialize undoes all of this, so that nothing fires on a projectile whose
 * flight has ended.
 */
#include "shooting/projectiles/destroy/ProjectileDestroyBonusLevelComponent.h"

#include "core/animation/ValueAnimation.h"
#include "core/keys/EffectKeys.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/service/PetLevelSettings.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void ProjectileDestroyBonusLevelComponent::Initialize(Projectile* mainProjectileValue, WeaponType type) {
    ProjectileComponent::Initialize(mainProjectileValue, type);
    bonusLevelController = GameServices::Instance()->LevelControllerService()->BonusLevelController();
    bonusLevelController->OnStartSpawn.Add(this, &ProjectileDestroyBonusLevelComponent::Bonus_OnStartSpawn);
    bonusLevelController->OnStageBegun.Add(this, &ProjectileDestroyBonusLevelComponent::Bonus_OnStageBegun);
}

void ProjectileDestroyBonusLevelComponent::Deinitialize() {
    // The tween and the delayed effect are stopped before the scale is reset, since a later tick
    // would overwrite the reset.
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    if (bonusLevelController) {
        bonusLevelController->OnStartSpawn.RemoveAll(this);
        bonusLevelController->OnStageBegun.RemoveAll(this);
    }

    // Restores full size in case the flight ended halfway through the shrinking, and does so
    // before the base class deinitializes.
    SetScale(Vector3(1));
    ProjectileComponent::Deinitialize();
}

void ProjectileDestroyBonusLevelComponent::SetScale(Vector3 scale) {
    // Does nothing without a projectile, so the reset in Deinitialize is harmless then.
    if (mainProjectile) mainProjectile->transform->SetLocalScale(scale);
}

void ProjectileDestroyBonusLevelComponent::PlayEffect() {
    EffectManager::Instance()->CreateSystem(EffectKeys::FxGUIBonusLevelWeaponDisappear, true,
                                            mainProjectile->transform->Position());
}

void ProjectileDestroyBonusLevelComponent::Bonus_OnStartSpawn() {
    if (IsFlightOver()) return;
    const VectorAnimation& shrinking = IngameData::Settings().bonusLevelSettings->projectileDestroyAnimation;
    // The effect waits for the animation's own delay: with a delay of 0.5, both the effect and the
    // shrinking start 0.5 after the event.
    Scheduler::Instance()->CallMethodWithDelay(this, &ProjectileDestroyBonusLevelComponent::PlayEffect,
                                               shrinking.delay);
    shrinking.Play({this, &ProjectileDestroyBonusLevelComponent::SetScale}, this);
}

}  // namespace Inkvale
