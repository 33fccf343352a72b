#pragma once

#include "core/level/LevelState.h"
#include "pets/actor/CalledPetComponent.h"

namespace Inkvale {

/// Has a called pet pull in the remaining coins when the level is won.
class PetCurrencyAbsorbComponent final : public CalledPetComponent {
private:
    void Activate() override;
    void Deactivate() override;
    void Level_OnLevelStateChanged(LevelState state);
};

}  // namespace Inkvale
