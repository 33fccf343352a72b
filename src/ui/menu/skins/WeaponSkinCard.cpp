/*
 * Answers a weapon skin card's questions from the player's data, the skin settings and the shop.
 * The worn skin is kept per weapon, so both reading and setting it need weaponType as well as the
 * card's own skin.
 */
#include "ui/menu/skins/WeaponSkinCard.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/skins/WeaponSkinSettings.h"
#include "engine/render/Sprite.h"
#include "ui/menu/MenuUtility.h"

namespace Inkvale {

bool WeaponSkinCard::IsActive() const {
    return MenuUtility::Player().GetCurrentWeaponSkin(weaponType) == CurrentType();
}

void WeaponSkinCard::OnChooseCard() {
    MenuUtility::Player().SetWeaponSkin(weaponType, CurrentType());
}

Ref<Sprite> WeaponSkinCard::GetIconSprite() const {
    return IngameData::Settings().weaponSkinSettings->GetSkinUiSprite(CurrentType());
}

bool WeaponSkinCard::IsBought() const {
    return GameServices::Instance()->ShopService()->WeaponSkins()->IsBought(CurrentType());
}

}  // namespace Inkvale
