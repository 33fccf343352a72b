/*
 * Fits the shared skin reward to outfits by adding their text, sprites, shop and way of equipping.
 */
#pragma once

#include "core/rewards/SkinReward.h"
#include "core/skins/ShooterSkinType.h"

namespace Inkvale {

/// An outfit; applying it puts it on.
class ShooterSkinReward final : public SkinReward<ShooterSkinReward, RewardType::ShooterSkin, ShooterSkinType> {
public:
    std::string RewardText() const override { return "shooter_skin_" + EnumName(skinType); }
    Ref<Sprite> GetUiSprite() const override;
    Ref<Sprite> GetForcemeterRewardSprite() const override;
    void Apply() override;

private:
    // Tells the shared skin code which shop deals in this type of skin.
    IngameItemsShop<ShooterSkinType>* Shop() const override;
};

}  // namespace Inkvale
