/*
 * Switches the outline when a shooter starts to draw, and takes it off a set delay after the
 * drawing finishes. A return to the initial state sets a flag, which the next Enable reads
 * together with the last shooter's colour to decide whether the outline comes back. On an aiming
 * level Enable leaves before it subscribes, so the component stays idle.
 */
#include "targets/components/LevelTargetHighlightComponent.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "levels/Level.h"
#include "shooting/ColorTypesSolutions.h"
#include "shooting/input/ShootersInputLevelController.h"
#include "shooting/shooter/Shooter.h"
#include "targets/LevelTarget.h"
#include "targets/TargetUtility.h"
#include "targets/settings/LevelTargetSkinsSettings.h"

namespace Inkvale {

void LevelTargetHighlightComponent::Enable() {
    if (TargetUtility::IsAimingLevel()) return;

    // The exchange clears the flag whether or not the colours match, so it counts for one Enable
    // only.
    if (std::exchange(shouldApplyOutlineMaterialOnEnable, false) &&
        ColorTypesSolutions::ShouldHighlightLevelTarget(levelTarget, lastShooterColorType)) {
        ShowOutline();
    } else {
        RemoveOutline();
    }
    lastShooterColorType = ShooterColorType::None;
    Level::OnLevelStateChanged.Add(this, &LevelTargetHighlightComponent::Level_OnLevelStateChanged);
    ShootersInputLevelController::OnStartDraw.Add(this, &LevelTargetHighlightComponent::Input_OnStartDraw);
}

// Leaves the flag and the last colour alone, because the next Enable needs them.
void LevelTargetHighlightComponent::Disable() {
    Level::OnLevelStateChanged.RemoveAll(this);
    ShootersInputLevelController::OnStartDraw.RemoveAll(this);
    resetOutlineColorRoutine.Stop();
    RemoveOutline();
}

void LevelTargetHighlightComponent::ShowOutline() {
    SetOutlineMaterial();
    PlayOutlineAnimation(IngameData::Settings().levelTargetSkinsSettings->FindOutlineColor(levelTarget->ColorType()));
}

void LevelTargetHighlightComponent::Input_OnStartDraw(Shooter* shooter, Vector2) {
    lastShooterColorType = shooter->ColorType();
    // A reset still waiting from the last shot would otherwise remove the outline that this stroke
    // shows.
    resetOutlineColorRoutine.Stop();
    RemoveOutline();
    if (levelTarget->IsColorsDataLoaded() && lastShooterColorType == levelTarget->ColorType()) ShowOutline();
}

void LevelTargetHighlightComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::ReturnToInitial) {
        shouldApplyOutlineMaterialOnEnable = true;
    } else if (state == LevelState::FinishDrawing) {
        resetOutlineColorRoutine.Stop();
        resetOutlineColorRoutine = BehaviourLifecycle::PlayRoutine(ResetOutlineMaterialRoutine());
    }
}

Routine LevelTargetHighlightComponent::ResetOutlineMaterialRoutine() {
    co_await Wait::Seconds(IngameData::Settings().levelTargetSkinsSettings->outlineResetOnShotDelay);
    RemoveOutline();
}

}  // namespace Inkvale
