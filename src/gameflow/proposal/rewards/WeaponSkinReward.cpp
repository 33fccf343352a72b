/*
 * Connects the weapon skin reward to its settings, the player's data and the weapon skin shop. The
 * settings tell which weapon a skin belongs to, and both equipping and the fit test rely on that.
 */
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"

namespace Inkvale {

Ref<Sprite> WeaponSkinReward::GetUiSprite() const {
    return IngameData::Settings().weaponSkinSettings->GetSkinUiSprite(skinType);
}

Ref<Sprite> WeaponSkinReward::GetForcemeterRewardSprite() const {
    return ForceMeterRewardPackSettings::GetWeaponSkinSprite(skinType);
}

void WeaponSkinReward::Apply() {
    // The player's data takes a skin per weapon, so the weapon has to be looked up from the skin
    // first.
    const WeaponType weaponType = IngameData::Settings().weaponSkinSettings->GetWeaponType(skinType);
    GameServices::Instance()->PlayerStatisticService()->PlayerData()->SetWeaponSkin(weaponType, skinType);
}

bool WeaponSkinReward::FitsWeapon(WeaponType weaponType) const {
    // None acts as a wildcard and is tested first, so the settings are not read for it.
    return weaponType == WeaponType::None ||
           IngameData::Settings().weaponSkinSettings->GetWeaponType(skinType) == weaponType;
}

IngameItemsShop<WeaponSkinType>* WeaponSkinReward::Shop() const {
    return GameServices::Instance()->ShopService()->WeaponSkins();
}

}  // namespace Inkvale
