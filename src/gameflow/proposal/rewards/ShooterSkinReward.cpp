/*
 * Connects the outfit reward to its settings, the player's data and the outfit shop, each looked
 * up anew on every call.
 */
#include "gameflow/proposal/rewards/ShooterSkinReward.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

Ref<Sprite> ShooterSkinReward::GetUiSprite() const {
    return IngameData::Settings().shooterSkinsSettings->GetSkinUiSprite(skinType);
}

// This sprite comes from the force meter's own settings, so it can differ from the one in
// GetUiSprite.
Ref<Sprite> ShooterSkinReward::GetForcemeterRewardSprite() const {
    return ForceMeterRewardPackSettings::GetShooterSkinSprite(skinType);
}

void ShooterSkinReward::Apply() {
    // Replaces the outfit now worn; ownership is not checked here.
    GameServices::Instance()->PlayerStatisticService()->PlayerData()->SetCurrentSkin(skinType);
}

IngameItemsShop<ShooterSkinType>* ShooterSkinReward::Shop() const {
    return GameServices::Instance()->ShopService()->ShooterSkins();
}

}  // namespace Inkvale
