#pragma once

#include "core/shop/IShopService.h"

namespace Inkvale {

/// Owns the three skin shops, which take their prices from the player's coins.
class ShopService final : public Object, public IShopService {
public:
    explicit ShopService(IPlayerStatisticService* playerStatistic)
        : shooterSkins(playerStatistic), weaponSkins(playerStatistic), petSkins(playerStatistic) {}

    ShooterSkinsShop* ShooterSkins() override { return &shooterSkins; }
    WeaponSkinsShop* WeaponSkins() override { return &weaponSkins; }
    PetSkinsShop* PetSkins() override { return &petSkins; }

private:
    ShooterSkinsShop shooterSkins;
    WeaponSkinsShop weaponSkins;
    PetSkinsShop petSkins;
};

}  // namespace Inkvale
