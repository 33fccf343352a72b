/*
 * Outlines an `EnemyBoss` in its current stage colour. The outline is played anew when the boss
 * starts to come, and on arrival only if the colour has changed since, so it keeps the old colour
 * while the boss leaves.
 */
#include "targets/boss/effects/LevelTargetConstHighlightComponent.h"

#include "core/settings/IngameData.h"
#include "targets/boss/EnemyBoss.h"
#include "targets/settings/LevelTargetSkinsSettings.h"

namespace Inkvale {

namespace {

// A figure that is not an `EnemyBoss` gets a clear colour.
Color StageColor(const EnemyBoss* boss) {
    return boss != nullptr
               ? IngameData::Settings().levelTargetSkinsSettings->FindBossOutlineColor(boss->CurrentStageColorType())
               : Color::Clear();
}

}  // namespace

void LevelTargetConstHighlightComponent::Enable() {
    SetOutlineMaterial();
    ShowStageColor();
    if (EnemyBoss* boss = levelTarget.As<EnemyBoss>()) {
        boss->OnStartCome.Add(this, &LevelTargetConstHighlightComponent::ShowStageColor);
        boss->OnAppeared.Add(this, &LevelTargetConstHighlightComponent::Boss_OnAppeared);
    }
}

void LevelTargetConstHighlightComponent::Disable() {
    if (EnemyBoss* boss = levelTarget.As<EnemyBoss>()) {
        boss->OnStartCome.RemoveAll(this);
        boss->OnAppeared.RemoveAll(this);
    }
    RemoveOutline();
}

void LevelTargetConstHighlightComponent::ShowStageColor() {
    // Remembered so that an arrival after a flight does not start the same outline a second time.
    shownColor = StageColor(levelTarget.As<EnemyBoss>());
    PlayOutlineAnimation(shownColor);
}

void LevelTargetConstHighlightComponent::Boss_OnAppeared() {
    // A stage without a path begins with no flight.
    if (shownColor != StageColor(levelTarget.As<EnemyBoss>())) ShowStageColor();
}

}  // namespace Inkvale
