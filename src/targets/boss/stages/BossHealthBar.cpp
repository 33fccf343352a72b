/*
 * Shows the share of stages left as the x scale of a sprite mask, and fades the bar through the
 * alpha of its renderers. Initialize leaves it full but invisible, the boss's appearance fades it
 * in, stage changes shorten it, and the defeat drains it before the closing fade. The animations
 * share this object as their id, so one call can complete or kill them.
 */
#include "targets/boss/stages/BossHealthBar.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/sprites/SpriteMask.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "levels/controllers/LevelStageController.h"
#include "targets/LevelTarget.h"
#include "targets/boss/EnemyBossBase.h"
#include "targets/boss/stages/StageLevelTargetComponent.h"

namespace Inkvale {

void BossHealthBar::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("barFillMask", barFillMask);
    visit("healthBarAnimation", healthBarAnimation);
    visit("renderers", renderers);
    visit("healthBarFadeAnimation", healthBarFadeAnimation);
    visit("healthBarAppearAnimation", healthBarAppearAnimation);
}

void BossHealthBar::Initialize(EnemyBossBase* boss) {
    SetFill(1);
    SetRenderersAlpha(0);
    enemyBoss = boss;
    StageLevelTargetComponent::OnShouldChangeStage.Add(this, &BossHealthBar::Stage_OnShouldChangeStage);
    enemyBoss->OnAppeared.Add(this, &BossHealthBar::Boss_OnAppeared);
    enemyBoss->OnDefeated.Add(this, &BossHealthBar::Boss_OnDefeated);
}

void BossHealthBar::Deinitialize() {
    Tweens::Kill(this);
    StageLevelTargetComponent::OnShouldChangeStage.RemoveAll(this);
    // Deinitialize may run without an earlier Initialize, when the target was no boss.
    if (!enemyBoss) return;
    enemyBoss->OnAppeared.RemoveAll(this);
    enemyBoss->OnDefeated.RemoveAll(this);
}

float BossHealthBar::Fill() const {
    return barFillMask->transform->LocalScale().x;
}

void BossHealthBar::PlayOnHitAnimation(float endFillValue, Callback<> callback) {
    // This must come before Fill() is read: a move from 1 to 0.75 that is cut short first lands on
    // 0.75, and the next starts there.
    Tweens::Complete(this);
    const auto move = [this, start = Fill(), endFillValue](float factor) {
        // The factor may pass 1: from 1 to 0.5, a factor of 1.1 gives 0.45.
        SetFill(LerpUnclamped(start, endFillValue, factor));
    };
    const auto finish = [this, endFillValue, callback] {
        // The exact end value is set here, whatever factor the animation ended on.
        SetFill(endFillValue);
        callback();
    };
    healthBarAnimation.Play({this, move}, this, {this, finish});
}

void BossHealthBar::SetFill(float value) {
    barFillMask->transform->SetLocalScale(Vector3(value, 1, 1));
}

void BossHealthBar::SetRenderersAlpha(float value) {
    for (SpriteRenderer* renderer : renderers) {
        if (renderer != nullptr) renderer->color.a = value;
    }
}

void BossHealthBar::Boss_OnAppeared() {
    // Only the first appearance fades the bar in.
    enemyBoss->OnAppeared.RemoveAll(this);
    healthBarAppearAnimation.Play({this, &BossHealthBar::SetRenderersAlpha}, this);
}

void BossHealthBar::Boss_OnDefeated() {
    // The analyser takes the captured host for possibly null; the callback runs only while its owner lives.
    PlayOnHitAnimation(0, {this, [this] {
                               // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                               healthBarFadeAnimation.Play({this, &BossHealthBar::SetRenderersAlpha}, this);
                           }});
}

void BossHealthBar::Stage_OnShouldChangeStage(int stage, LevelTarget*) {
    // With four stages, stage 1 leaves 0.75 and stage 3 leaves 0.25; the defeat takes the rest.
    // The casts prevent an integer division, which would give 0 here.
    PlayOnHitAnimation(1 - static_cast<float>(stage) / static_cast<float>(LevelStageController::StagesCount()));
}

}  // namespace Inkvale
