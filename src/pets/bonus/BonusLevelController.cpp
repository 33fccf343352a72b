/*
 * Moves a bonus level through its stages with delayed calls, one tween and a single time scale.
 * Once the level is initialized, StartSpawn announces a stage, BeginStage follows after the spawn
 * delay, and BeginDeceleration then eases the scale down. Drawing sets the scale to 0 and the end
 * of a shot sets it back to 1. When the helper reports that all objects have left, EndStage clears
 * what is pending and calls StartSpawn again, until no stage remains.
 */
#include "pets/bonus/BonusLevelController.h"

#include <utility>

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/Level.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelProjectileController.h"
#include "objects/bonus/LeaveObjectsHelpers.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "pets/service/PetLevelSettings.h"
#include "shooting/input/ShootersInputLevelController.h"
#include "shooting/projectiles/smash/ProjectileSmashApplyComponent.h"
#include "shooting/projectiles/stay/ProjectileStayApplyComponent.h"

namespace Inkvale {

BonusLevelController::BonusLevelController(ILevelEnvironment* levelEnvironment) : levelEnvironment(levelEnvironment) {}

void BonusLevelController::Initialize() {
    currentStageIndex = -1;
    customTimeScale = 1;
    isEnabled = levelEnvironment->Context()->isBonusLevel;
    // In other levels nothing is subscribed and leaveObjectsHelpers stays null, which is how
    // Deinitialize knows that there is nothing to undo.
    if (!isEnabled) return;

    Level::OnLevelStateChanged.Add(this, &BonusLevelController::Level_OnLevelStateChanged);
    leaveObjectsHelpers = Make<LeaveObjectsHelpers>(Monolith(), this);
    leaveObjectsHelpers->Initialize();
    leaveObjectsHelpers->OnAllObjectsLeftZone.Add(this, &BonusLevelController::EndStage);

    // A shot can end in three ways: the projectile leaves the zone, stays somewhere or is smashed.
    // Each of them has to release the objects that StopObjects halted.
    GameServices::Instance()->LevelControllerService()->Projectile()->OnProjectileLeftGameZone.Add(
        this, &BonusLevelController::UnstopObjects);
    ProjectileStayApplyComponent::OnStopProjectile.Add(this, &BonusLevelController::UnstopObjects);
    ProjectileSmashApplyComponent::OnSmashProjectile.Add(this, &BonusLevelController::UnstopObjects);
    ShootersInputLevelController::OnStartDraw.Add(this, &BonusLevelController::StopObjects);
}

void BonusLevelController::Deinitialize() {
    ClearAll();
    if (!leaveObjectsHelpers) return;

    Level::OnLevelStateChanged.RemoveAll(this);
    GameServices::Instance()->LevelControllerService()->Projectile()->OnProjectileLeftGameZone.RemoveAll(this);
    ProjectileStayApplyComponent::OnStopProjectile.RemoveAll(this);
    ProjectileSmashApplyComponent::OnSmashProjectile.RemoveAll(this);
    ShootersInputLevelController::OnStartDraw.RemoveAll(this);
    leaveObjectsHelpers->OnAllObjectsLeftZone.RemoveAll(this);
    // The member is emptied before the helper shuts down, so a second Deinitialize returns at the
    // null check.
    std::exchange(leaveObjectsHelpers, nullptr)->Deinitialize();
}

void BonusLevelController::AddMonolith(LevelObjectMonolith* levelObjectMonolith) {
    monolith = levelObjectMonolith;
}

void BonusLevelController::StartSpawn() {
    // With three stages the indexes are 0, 1 and 2. At index 2 the sum is 3, so the level finishes
    // and no stage 3 is announced.
    if (currentStageIndex + 1 == StagesCount) return OnBonusLevelFinished.Raise();

    OnStartSpawn.Raise(++currentStageIndex);
    Scheduler::Instance()->CallMethodWithDelay(this, &BonusLevelController::BeginStage,
                                               IngameData::Settings().bonusLevelSettings->spawnDelay);
}

void BonusLevelController::BeginStage() {
    // The previous stage may have ended while slowed down, so each stage starts again at full
    // pace.
    customTimeScale = 1;
    GameServices::Instance()->LevelControllerService()->Projectile()->ReturnToInitialState();
    OnStageBegun.Raise(currentStageIndex);
    Scheduler::Instance()->CallMethodWithDelay(this, &BonusLevelController::BeginDeceleration,
                                               IngameData::Settings().bonusLevelSettings->decelerationDelay);
}

void BonusLevelController::BeginDeceleration() {
    OnDecelerationBegin.Raise(currentStageIndex);

    const BonusLevelSettings& settings = *IngameData::Settings().bonusLevelSettings;
    const auto slowDown = Tweens::ToFloat(1, settings.minTimeScale, settings.timeScaleChangeDuration,
                                          {this, [this](float scale) { customTimeScale = scale; }})
                              .SetId(this);
    // A curve with fewer than two keys describes no change, so the tween then keeps its default
    // ease.
    if (settings.timeScaleCurve.Keys().size() > 1) slowDown.SetEase(settings.timeScaleCurve);
}

void BonusLevelController::StopObjects() {
    // This must come before the scale is set, or a running slow-down would overwrite the 0. It
    // also drops a slow-down that has not begun yet, so after an early draw the stage goes on at
    // full pace.
    ClearAll();
    customTimeScale = 0;
    OnStopObjects.Raise(currentStageIndex);
}

// Several events lead here, so the scale may already be 1. OnUnstopObjects is raised regardless.
void BonusLevelController::UnstopObjects() {
    customTimeScale = 1;
    OnUnstopObjects.Raise(currentStageIndex);
}

void BonusLevelController::EndStage() {
    OnStageEnded.Raise(currentStageIndex);
    // Clearing has to come before StartSpawn, because afterwards it would cancel the BeginStage
    // call that StartSpawn has just scheduled.
    ClearAll();
    StartSpawn();
}

void BonusLevelController::ClearAll() {
    Tweens::Kill(this, true);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void BonusLevelController::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Initialized) StartSpawn();
}

}  // namespace Inkvale
