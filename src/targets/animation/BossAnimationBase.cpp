/*
 * Turns a boss's events into clips: it greets or mocks on appearing, rages at a hit, loops a death
 * face over the defeat clip once beaten, and burns under a laser. Enable lets the base class start
 * its idle and then wipes it, so the boss holds its setup pose until it appears. Body clips and
 * the idle queued behind them share one track, while faces run on another.
 */
#include "targets/animation/BossAnimationBase.h"

#include "engine/scene/SceneObject.h"
#include "levels/controllers/LevelStageController.h"
#include "targets/LevelTarget.h"
#include "targets/animation/BossEnemyAnimationNames.h"
#include "targets/boss/EnemyBossBase.h"

namespace Inkvale {

BossAnimationBase::BossAnimationBase(BossEnemyAnimationNames* names)
    : LevelTargetAnimation(names), bossAnimationNames(names) {}

void BossAnimationBase::Enable() {
    LevelTargetAnimation::Enable();
    ClearAnimationState();
    levelTarget->OnHitted.Add(this, &BossAnimationBase::LevelTarget_OnHitted);
    levelTarget->OnDefeated.Add(this, &BossAnimationBase::LevelTarget_OnDefeated);
    levelTarget->OnShouldStartLaserDestroy.Add(this, &BossAnimationBase::LevelTarget_OnShouldStartLaserDestroy);
    if (auto* boss = RequireBoss<EnemyBossBase>()) boss->OnAppeared.Add(this, &BossAnimationBase::Boss_OnAppeared);
}

void BossAnimationBase::Disable() {
    levelTarget->OnHitted.RemoveAll(this);
    levelTarget->OnDefeated.RemoveAll(this);
    levelTarget->OnShouldStartLaserDestroy.RemoveAll(this);
    // A plain cast, unlike RequireBoss in Enable, so a target of another class is passed over
    // without logging again.
    if (const auto boss = levelTarget.As<EnemyBossBase>()) boss->OnAppeared.RemoveAll(this);
    LevelTargetAnimation::Disable();
}

void BossAnimationBase::PlayMockeryAnimation() {
    PlayAnimation(Pick(bossAnimationNames->mockeryAnimations), false, FaceIndex);
}

void BossAnimationBase::QueueIdle() {
    AddAnimation(animationNames->idleAnimationName, true, MoveAnimationIndex);
}

void BossAnimationBase::Boss_OnAppeared() {
    // The greeting is a body clip, so the idle waits behind it. From stage 1 on the mockery is a
    // face on its own track, and the idle does not wait for it.
    if (LevelStageController::CurrentStageIndex() == 0) {
        PlayAnimation(Pick(bossAnimationNames->greetingMockeryAnimations), false, MoveAnimationIndex);
    } else {
        PlayMockeryAnimation();
    }
    QueueIdle();
}

void BossAnimationBase::LevelTarget_OnHitted() {
    // The last hit can reach here after the defeat that it caused.
    if (levelTarget->IsHitted()) return;

    ClearTracks();
    PlayAnimation(Pick(animationNames->angryAnimations), false, MoveAnimationIndex);
    QueueIdle();
}

void BossAnimationBase::LevelTarget_OnDefeated() {
    levelTarget->OnHitted.RemoveAll(this);
    DisableOnAimAnimations();

    // The body track must be emptied too, since it covers the main one and would hide the defeat
    // clip.
    ClearTracks();
    PlayAnimation(Pick(animationNames->faceDeathAnimations), true, FaceIndex);
    PlayAnimation(animationNames->defeatAnimation, false, MainIndex);
    ApplyNow();
}

void BossAnimationBase::LevelTarget_OnShouldStartLaserDestroy() {
    if (!levelTarget->AllowVisualizeDamage()) return;
    // The burn plays once. The check comes first, so a refused call leaves the boss still
    // listening.
    levelTarget->OnShouldStartLaserDestroy.RemoveAll(this);
    PlayBurnAnimation();
}

}  // namespace Inkvale
