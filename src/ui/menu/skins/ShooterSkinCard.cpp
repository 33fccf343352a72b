/*
 * Answers the questions of the generic card for one outfit. The worn outfit is read from and
 * written to the player data, ownership comes from the shop and the icon from the skin settings,
 * so the card stores none of them.
 */
#include "ui/menu/skins/ShooterSkinCard.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "engine/render/Sprite.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "ui/menu/MenuUtility.h"

namespace Inkvale {

bool ShooterSkinCard::IsActive() const {
    return MenuUtility::Player().CurrentSkin() == CurrentType();
}

void ShooterSkinCard::OnChooseCard() {
    MenuUtility::Player().SetCurrentSkin(CurrentType());
}

Ref<Sprite> ShooterSkinCard::GetIconSprite() const {
    return IngameData::Settings().shooterSkinsSettings->GetSkinUiSprite(CurrentType());
}

bool ShooterSkinCard::IsBought() const {
    return GameServices::Instance()->ShopService()->ShooterSkins()->IsBought(CurrentType());
}

}  // namespace Inkvale
