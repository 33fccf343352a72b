#pragma once

#include "core/rewards/SkinReward.h"
#include "core/skins/PetSkinType.h"

namespace Inkvale {

/// A pet; applying it makes it the current one, with this much charge.
class PetSkinReward final : public SkinReward<PetSkinReward, RewardType::PetSkin, PetSkinType> {
public:
    void Fields(FieldVisitor& visit) override;
    std::string RewardText() const override { return "pet_skin_" + EnumName(skinType); }
    Ref<Sprite> GetUiSprite() const override;
    Ref<Sprite> GetForcemeterRewardSprite() const override;
    void Apply() override;

    float petChargePoints = 0.0f;

private:
    IngameItemsShop<PetSkinType>* Shop() const override;
};

}  // namespace Inkvale
