#pragma once

#include "core/level/LevelState.h"
#include "pets/actor/CalledPetComponent.h"

namespace Inkvale {

/// Has a called pet pull in the remaining coins as the last enemy falls. The pull makes them the player's, and the
/// level hears the fall before it decides the win, so the win holds them.
class PetCurrencyAbsorbComponent final : public CalledPetComponent {
private:
    void Activate() override;
    void Deactivate() override;
    void Level_OnLevelStateChanged(LevelState state);
};

}  // namespace Inkvale
