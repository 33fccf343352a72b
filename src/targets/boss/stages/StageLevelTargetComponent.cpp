/*
 * Counts the stages a boss has lost and turns a hit into the next stage or the defeat. The base
 * handler stops the listening and plays the sounds and the effect, but leaves it to a subclass to
 * call ChangeStage. After a delay Rearm listens again, which closes the loop.
 */
#include "targets/boss/stages/StageLevelTargetComponent.h"

#include "core/keys/EffectKeys.h"
#include "core/keys/SoundGroupKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeName.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/controllers/LevelStageController.h"
#include "presentation/input/TouchManager.h"
#include "presentation/sound/SoundManager.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/boss/BossLevelSettings.h"
#include "targets/boss/EnemyBossBase.h"

namespace Inkvale {

void StageLevelTargetComponent::Enable() {
    currentStage = 0;
    ListenForHit();
}

void StageLevelTargetComponent::Disable() {
    // The level may end during a stage change, which locks the touches.
    TouchManager::Instance()->SetEnabled(true);
    // A Rearm still pending would otherwise start listening again after the disabling.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    StopListeningForHit();
}

void StageLevelTargetComponent::LevelTarget_OnHitted() {
    StopListeningForHit();
    SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomHitKey());
    SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomBossEmotionKey());
    TargetUtility::PlayEffect(EffectKeys::FxObjectBossCollision, levelTarget->CenterPosition());
}

void StageLevelTargetComponent::Defeat(EnemyBossBase* boss) {
    boss->MarkDefeated();
}

void StageLevelTargetComponent::ListenForHit() {
    // The handler is virtual, so a subclass's override is what runs.
    levelTarget->OnHitted.AddOnce(this, &StageLevelTargetComponent::LevelTarget_OnHitted);
}

void StageLevelTargetComponent::StopListeningForHit() {
    levelTarget->OnHitted.RemoveAll(this);
}

void StageLevelTargetComponent::ChangeStage() {
    // With three stages, the first two hits give 1 and 2 and raise the event; the third gives 3
    // and goes to the defeat, with no Rearm scheduled.
    if (++currentStage < LevelStageController::StagesCount()) {
        Scheduler::Instance()->CallMethodWithDelay(this, &StageLevelTargetComponent::Rearm,
                                                   IngameData::Settings().bossLevelSettings->delayBetweenStages);
        OnShouldChangeStage.Raise(currentStage, levelTarget);
    } else if (EnemyBossBase* boss = levelTarget.As<EnemyBossBase>()) {
        Defeat(boss);
    } else {
        CustomDebug::LogFormat("No logic for enemy {0} in {1}", levelTarget->Type(), TypeName(typeid(*this)));
    }
}

}  // namespace Inkvale
