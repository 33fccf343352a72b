/*
 * Ties the shooter's immortality to the state of the level.
 */
#include "shooting/shooter/ShooterImmortalityOnWinComponent.h"

#include "levels/Level.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

void ShooterImmortalityOnWinComponent::StartGame() {
    // Cleared first, because an earlier win leaves the flag set and `Deinitialize` only stops the
    // listening.
    shooter->SetImmortal(false);
    Level::OnLevelStateChanged.Add(this, &ShooterImmortalityOnWinComponent::Level_OnLevelStateChanged);
}

void ShooterImmortalityOnWinComponent::Deinitialize() {
    Level::OnLevelStateChanged.RemoveAll(this);
}

void ShooterImmortalityOnWinComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::AllTargetsHitted) shooter->SetImmortal(true);
}

}  // namespace Inkvale
