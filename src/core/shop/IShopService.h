#pragma once

#include "core/shop/SkinShops.h"

namespace Inkvale {

/// Hands out the three shops that keep which skins the player owns.
class IShopService {
public:
    virtual ~IShopService() = default;
    virtual ShooterSkinsShop* ShooterSkins() = 0;
    virtual WeaponSkinsShop* WeaponSkins() = 0;
    virtual PetSkinsShop* PetSkins() = 0;
};

}  // namespace Inkvale
