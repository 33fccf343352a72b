#pragma once

#include <vector>

#include "core/level/LevelResult.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Object.h"
#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/ILevelController.h"
#include "levels/data/BonusLevelObjectData.h"

namespace Inkvale {

class PhysicalLevelObject;

/// Frees the pets won from crates as their crates are hit, each a gain of its own that the crate's commit stores,
/// and remembers them for the level's result.
class BonusLevelPetCollectController final : public Object, public ILevelController, public IInitialStateReturn {
public:
    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override { earnedPetSkins.clear(); }

    /// Makes the pet the player's, and the current one with its first charge.
    static void Free(PetSkinType skinType);

    const std::vector<PetSkinType>& EarnedPetSkins() const { return earnedPetSkins; }
    bool IsAnyPetCollected() const { return !earnedPetSkins.empty(); }
    PetSkinType LastCollectedPet() const { return IsAnyPetCollected() ? earnedPetSkins.back() : PetSkinType::None; }
    static float InitalPetCharge();

private:
    void Crate_OnRewardDropped(PhysicalLevelObject* crate, const BonusLevelObjectData& reward);
    void Progress_OnResult(LevelResult result);

    std::vector<PetSkinType> earnedPetSkins;
};

}  // namespace Inkvale
