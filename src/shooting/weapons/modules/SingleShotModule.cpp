/*
 * Waits for the level to enter FinishDrawing and then asks its own shooter's input whether to
 * fire. The draw must be active and its trajectory must have left the rect; without an input
 * nothing is raised.
 */
#include "shooting/weapons/modules/SingleShotModule.h"

#include "levels/Level.h"
#include "shooting/input/ShooterInput.h"

namespace Inkvale {

SingleShotModule::SingleShotModule(ShooterInput* shooterInput) : shooterInput(shooterInput) {}

void SingleShotModule::Initialize() {
    Level::OnLevelStateChanged.Add(this, &SingleShotModule::Level_OnLevelStateChanged);
}

void SingleShotModule::Deinitialize() {
    Level::OnLevelStateChanged.RemoveAll(this);
}

void SingleShotModule::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::FinishDrawing || !shooterInput) return;
    if (shooterInput->IsDrawActive() && shooterInput->WasTrajectoryLeftRect()) OnShotReady.Raise();
}

}  // namespace Inkvale
