#pragma once

#include "core/enums/WeaponType.h"
#include "core/rewards/SkinReward.h"
#include "core/skins/WeaponSkinType.h"

namespace Inkvale {

/// A weapon skin; applying it makes it the skin of its weapon.
class WeaponSkinReward final : public SkinReward<WeaponSkinReward, RewardType::WeaponSkin, WeaponSkinType> {
public:
    std::string RewardText() const override { return "weapon_skin_" + EnumName(skinType); }
    Ref<Sprite> GetUiSprite() const override;
    Ref<Sprite> GetForcemeterRewardSprite() const override;
    void Apply() override;

    /// Every skin fits None.
    bool FitsWeapon(WeaponType weaponType) const;

private:
    IngameItemsShop<WeaponSkinType>* Shop() const override;
};

}  // namespace Inkvale
