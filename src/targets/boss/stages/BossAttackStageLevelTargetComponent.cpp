/*
 * Waits for two events that may come in either order, the hit and the end of the volley, and
 * changes the stage at the second. One flag remembers that the rockets are gone, the other that a
 * hit is waiting for them.
 */
#include "targets/boss/stages/BossAttackStageLevelTargetComponent.h"

#include "foundation/scheduling/Scheduler.h"
#include "levels/Level.h"
#include "targets/boss/rockets/LevelTargetRocketLaunchComponent.h"

namespace Inkvale {

void BossAttackStageLevelTargetComponent::Enable() {
    StageLevelTargetComponent::Enable();
    isRocketsForStageDestroyed = false;
    isWaitingForRockets = false;
    LevelTargetRocketLaunchComponent::OnAllRocketsDestroyed.Add(
        this, &BossAttackStageLevelTargetComponent::Launch_OnAllRocketsDestroyed);
    Level::OnLevelStateChanged.Add(this, &BossAttackStageLevelTargetComponent::Level_OnLevelStateChanged);
}

void BossAttackStageLevelTargetComponent::Disable() {
    StageLevelTargetComponent::Disable();
    LevelTargetRocketLaunchComponent::OnAllRocketsDestroyed.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
}

void BossAttackStageLevelTargetComponent::LevelTarget_OnHitted() {
    StageLevelTargetComponent::LevelTarget_OnHitted();
    isWaitingForRockets = !isRocketsForStageDestroyed;
    if (!isWaitingForRockets) ChangeStage();
}

void BossAttackStageLevelTargetComponent::Rearm() {
    StageLevelTargetComponent::Rearm();
    isRocketsForStageDestroyed = false;
}

void BossAttackStageLevelTargetComponent::Launch_OnAllRocketsDestroyed() {
    isRocketsForStageDestroyed = true;
    // The flag is cleared as it is read, so a repeated report for the same shot cannot change the
    // stage twice.
    if (std::exchange(isWaitingForRockets, false)) ChangeStage();
}

void BossAttackStageLevelTargetComponent::Level_OnLevelStateChanged(LevelState state) {
    using enum LevelState;
    if (state != FriendlyDeath && state != FinishDrawing && state != ReturnToInitial) return;

    // A volley without rockets reports its end during the launch itself. Clearing the flags after
    // that would lose the report.
    isRocketsForStageDestroyed = false;
    isWaitingForRockets = false;
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    if (state == FriendlyDeath) StopListeningForHit();
    // The line above cancelled any pending Rearm, so listening is resumed here.
    if (state == ReturnToInitial) ListenForHit();
}

}  // namespace Inkvale
