#pragma once

#include "core/level/LevelState.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Event.h"
#include "pets/actor/PetComponent.h"

namespace Inkvale {

class Pet;

/// Makes the pet's visual when the level starts, and again when another pet is picked.
class PetSkinComponent final : public PetComponent {
public:
    /// A pet has taken one of the level's places, even if the player has none to show.
    static inline Event<Pet*> OnPetOnLevelCreated;

    void Initialize(Pet* pet) override;
    void Deinitialize() override;

private:
    void RefreshSkin(PetSkinType petSkinType);
    void Level_OnLevelStateChanged(LevelState state);
    void Pet_OnPetSkinChange(PetSkinType petSkinType);

    bool hasPlaceInLevel = false;
};

}  // namespace Inkvale
