#pragma once

#include "core/level/LevelState.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

/// Leaves the shooter mortal until the last enemy is hit.
class ShooterImmortalityOnWinComponent final : public ShooterComponent {
public:
    void StartGame() override;
    void Deinitialize() override;

private:
    void Level_OnLevelStateChanged(LevelState state);
};

}  // namespace Inkvale
