/*
 * Burns a figure's limbs for a set time, then marks it as hitted and finishes its game. The
 * target's own event starts the burn at once, and the static event of an exploding projectile
 * starts it after a delay. Two flags guard the start: one allows a single burn per enabling, the
 * other shuts out hits on a boss while its stage changes.
 */
#include "targets/limbs/LimbsLaserLevelTargetComponent.h"

#include "core/settings/IngameData.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/perfects/PerfectType.h"
#include "levels/perfects/PerfectsManager.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "shooting/projectiles/explode/ProjectileLaserOnExplodeComponent.h"
#include "targets/LevelTarget.h"
#include "targets/boss/BossLevelSettings.h"
#include "targets/boss/stages/StageLevelTargetComponent.h"
#include "targets/limbs/LevelTargetLimb.h"

namespace Inkvale {

void LimbsLaserLevelTargetComponent::Enable() {
    wasDestroyStarted = false;
    // Disable cancels the delayed call that would reopen boss hits, so the flag has to be set
    // again here.
    allowBossHits = true;
    levelTarget->OnShouldStartLaserDestroy.Add(this, [this] { StartLaserDestroy(false); });
    StageLevelTargetComponent::OnShouldChangeStage.Add(this,
                                                       &LimbsLaserLevelTargetComponent::Stage_OnShouldChangeStage);
    ProjectileLaserOnExplodeComponent::OnShouldStartLaserDestroy.Add(
        this, &LimbsLaserLevelTargetComponent::LaserOnExplode_OnShouldStartLaserDestroy);
}

void LimbsLaserLevelTargetComponent::Disable() {
    levelTarget->OnShouldStartLaserDestroy.RemoveAll(this);
    StageLevelTargetComponent::OnShouldChangeStage.RemoveAll(this);
    ProjectileLaserOnExplodeComponent::OnShouldStartLaserDestroy.RemoveAll(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void LimbsLaserLevelTargetComponent::StartLaserDestroy(bool shouldDestroyAllLimbs) {
    // Tested when the call runs, not when it was scheduled, so a delayed laser that lands during a
    // boss's stage change is dropped, not postponed.
    if (wasDestroyStarted || (levelTarget->IsBoss() && !allowBossHits)) return;

    PerfectsManager::PerfectReceiveNotify(PerfectType::LaserHit, levelTarget->transform->Position(), levelTarget);
    // This way out leaves wasDestroyStarted false, so the boss can be hit by a laser again in a
    // later stage.
    if (levelTarget->IsBoss() && !levelTarget->AllowVisualizeDamage()) {
        levelTarget->MarkHitted();
        return;
    }

    wasDestroyStarted = true;
    OnShouldSetLaserSoundEnabled.Raise(true);
    Scheduler::Instance()->CallMethodWithDelay(this, &LimbsLaserLevelTargetComponent::FinishBurn,
                                               IngameData::Settings().levelTarget->laserDestroyDuration);
    for (LevelTargetLimb* limb : levelTarget->Limbs()) {
        if (shouldDestroyAllLimbs || !levelTarget->IsChoppedOffLimb(limb->RootBoneName())) limb->StartLaserDestroy();
    }
}

void LimbsLaserLevelTargetComponent::FinishBurn() {
    OnShouldSetLaserSoundEnabled.Raise(false);
    levelTarget->MarkHitted();
    levelTarget->FinishGame();
}

void LimbsLaserLevelTargetComponent::Stage_OnShouldChangeStage(int, LevelTarget* target) {
    if (target != levelTarget) return;
    allowBossHits = false;
    // With a delay of 2 seconds, a laser 1.5 seconds after the stage change does nothing to the
    // boss, and one at 2.5 counts.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { allowBossHits = true; }, IngameData::Settings().bossLevelSettings->delayBetweenStages);
}

void LimbsLaserLevelTargetComponent::LaserOnExplode_OnShouldStartLaserDestroy(LevelTarget* target, float delay) {
    if (target == levelTarget)
        Scheduler::Instance()->CallMethodWithDelay(
            this, [this] { StartLaserDestroy(true); }, delay);
}

}  // namespace Inkvale
