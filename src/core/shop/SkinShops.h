#pragma once

#include "core/shop/IngameItemsShop.h"
#include "core/skins/PetSkinType.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinType.h"

namespace Inkvale {

/// Outfits are only ever granted; asking for a price throws.
class ShooterSkinsShop final : public IngameItemsShop<ShooterSkinType> {
public:
    explicit ShooterSkinsShop(IPlayerStatisticService* playerStatistic);
    float GetItemPrice(ShooterSkinType type) const override;
};

class WeaponSkinsShop final : public IngameItemsShop<WeaponSkinType> {
public:
    explicit WeaponSkinsShop(IPlayerStatisticService* playerStatistic);
    float GetItemPrice(WeaponSkinType type) const override;
};

/// Having no pet counts as an owned item.
class PetSkinsShop final : public IngameItemsShop<PetSkinType> {
public:
    static std::vector<PetSkinType> UserSkinTypes() { return EnumValues<PetSkinType>(); }

    explicit PetSkinsShop(IPlayerStatisticService* playerStatistic);
    float GetItemPrice(PetSkinType type) const override;
};

}  // namespace Inkvale
