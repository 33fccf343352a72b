#pragma once

#include <vector>

#include "core/level/LevelState.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Pet;
class PetsChargeController;

/// Calls a charged pet into the level, and limits how many pets a level gets.
class PetsInvokeController final : public Object {
public:
    explicit PetsInvokeController(PetsChargeController* chargeController);

    /// Spends the whole charge. Logs and does nothing for no pet, or one that is not charged.
    void InvokePetForLevel(PetSkinType petSkinType);
    bool WasPetInvoked() const { return wasPetInvoked; }
    void SetWasPetInvoked(bool value) { wasPetInvoked = value; }
    bool CanCreatePetForLevel() const;
    const std::vector<Ref<Pet>>& CreatedPetsOnLevel() const { return createdPetsOnLevel; }
    void Reset();

    Event<PetSkinType> OnInvokePetForLevel;

private:
    void Skin_OnPetOnLevelCreated(Pet* pet);
    void Level_OnLevelStateChanged(LevelState state);

    Ref<PetsChargeController> chargeController;
    std::vector<Ref<Pet>> createdPetsOnLevel;
    bool wasPetInvoked = false;
};

}  // namespace Inkvale
