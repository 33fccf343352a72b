/*
 * Shows what the stages do to the boss: a damage effect for each hit, hidden limbs during later
 * stage changes, and a timed explosion at the end. A finished stage change sets the index of the
 * effect and listens for one hit, which attaches that effect and keeps it in a list. A return to
 * the initial state takes back only the latest one. The defeat routine ends by finishing the
 * boss's game.
 */
#include "targets/boss/effects/StageLevelTargetFxComponent.h"

#include "core/animation/CameraShakeSettings.h"
#include "core/keys/AudioKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "levels/Level.h"
#include "levels/camera/IngameCamera.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelStageController.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "targets/TargetUtility.h"
#include "targets/boss/BossLevelTargetSettings.h"
#include "targets/boss/EnemyBossBase.h"

namespace Inkvale {

namespace {

LevelStageController* Stages() {
    return GameServices::Instance()->LevelControllerService()->Stage();
}

void ShakeCamera() {
    IngameCamera::Instance()->Shake(IngameData::Settings().cameraShakeSettings->bossStageChange);
}

}  // namespace

void StageLevelTargetFxComponent::EnableOnBoss() {
    Stages()->OnStartChangeStage.Add(this, &StageLevelTargetFxComponent::Stage_OnStartChangeStage);
    Stages()->OnFinishChangeStage.Add(this, &StageLevelTargetFxComponent::Stage_OnFinishChangeStage);
    Level::OnLevelStateChanged.Add(this, &StageLevelTargetFxComponent::Level_OnLevelStateChanged);
    enemyBoss->OnDefeated.Add(this, [this] { defeatRoutine = BehaviourLifecycle::PlayRoutine(DefeatRoutine()); });
    enemyBoss->SetLimbsEnabled(true);
}

void StageLevelTargetFxComponent::DisableOnBoss() {
    StopDefeat();
    DestroyDamageEffects();
    Stages()->OnStartChangeStage.RemoveAll(this);
    Stages()->OnFinishChangeStage.RemoveAll(this);
    Level::OnLevelStateChanged.RemoveAll(this);
    enemyBoss->OnDefeated.RemoveAll(this);
    enemyBoss->OnHitted.RemoveAll(this);
}

Routine StageLevelTargetFxComponent::DefeatRoutine() {
    const BossLevelTargetSettings& settings = *IngameData::Settings().bossLevelTargetSettings;
    // The settings count all three delays from the defeat, so each later wait is a difference: 1,
    // 3 and 4.5 give waits of 1, 2 and 1.5 seconds.
    co_await Wait::RealSeconds(settings.startDefeatDelay);

    SoundManager::Instance()->PlayOneShot(AudioKeys::Ingame::BOSSDEATH_EXPLOSION);
    // A copy, so the shared settings keep their own begin and end values.
    VectorAnimation drift = settings.defeatMoveToCenterAnimation;
    drift.beginValue = enemyBoss->transform->Position();
    // Moves towards the world origin: from (3, 4, 0) with a distance of 2 the end is (1.8, 2.4,
    // 0). A distance above 5 would carry it past the origin.
    drift.endValue = drift.beginValue - Normalized(drift.beginValue) * settings.defeatMoveToCenterDistance;
    drift.Play({this, [this](Vector3 position) { enemyBoss->transform->SetPosition(position); }}, this);
    settings.defeatColorAnimation.Play({enemyBoss.Get(), &EnemyBoss::SetSlotsColor}, this);
    co_await Wait::RealSeconds(settings.explosionDelay - settings.startDefeatDelay);

    TargetUtility::PlayEffect(destroyFxKey, enemyBoss->FocusPostion(), enemyBoss->transform->Rotation());
    co_await Wait::RealSeconds(settings.defeatDelay - settings.explosionDelay);

    DestroyDamageEffects();
    ShakeCamera();
    enemyBoss->FinishGame();
}

void StageLevelTargetFxComponent::StopDefeat() {
    defeatRoutine.Stop();
    // The drift and the colour change run apart from the routine, so stopping the routine alone
    // would leave them going.
    Tweens::Kill(this);
}

void StageLevelTargetFxComponent::DestroyDamageEffects() {
    // The list is emptied before the effects go back, so none is returned from it twice.
    for (HeldEffect& effect : std::exchange(damageEffectHandlers, {})) effect.ReturnToPool();
}

void StageLevelTargetFxComponent::Stage_OnStartChangeStage() {
    // At the first stage the limbs stay visible while the boss flies in.
    if (LevelStageController::CurrentStageIndex() != 0) enemyBoss->SetLimbsEnabled(false);
}

void StageLevelTargetFxComponent::Stage_OnFinishChangeStage() {
    // The last stage's damage stays in the list; forgetting it here keeps a return to this stage
    // from taking it away.
    currentHandler = nullptr;
    fxHitsIterator = LevelStageController::CurrentStageIndex();
    enemyBoss->OnHitted.AddOnce(this, &StageLevelTargetFxComponent::Boss_OnHitted);
    enemyBoss->SetLimbsEnabled(true);
}

void StageLevelTargetFxComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::Initialized) {
        for (const auto& shake : IngameData::Settings().cameraShakeSettings->bossFirstCome)
            IngameCamera::Instance()->Shake(shake, false);
    } else if (state == LevelState::ReturnToInitial) {
        enemyBoss->OnHitted.AddOnce(this, &StageLevelTargetFxComponent::Boss_OnHitted);
        // Undoes only the hit of the present stage; damage from earlier stages stays on the boss.
        currentHandler.ReturnToPool();
        std::erase_if(damageEffectHandlers, [](const HeldEffect& effect) { return !effect; });
        enemyBoss->SetLimbsEnabled(true);
        StopDefeat();
    }
}

void StageLevelTargetFxComponent::Boss_OnHitted() {
    // Both a finished stage change and a return add this listener, so all are removed at the first
    // hit, which leaves one effect for it.
    enemyBoss->OnHitted.RemoveAll(this);
    // With three entries, stages 0 to 2 leave damage; a hit at stage 3 only shakes the camera.
    if (fxHitsIterator < std::ssize(fxHitData)) {
        const EnemyBoss::HitFxInfo& damage = fxHitData[fxHitsIterator];
        currentHandler =
            EffectManager::Instance()->CreateSystem(damage.fxKey, true, {}, {}, damage.parent, TransformMode::Local);
        damageEffectHandlers.push_back(currentHandler);
    }
    ShakeCamera();
}

}  // namespace Inkvale
