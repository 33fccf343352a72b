#include "ui/menu/skins/PetSkinCard.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "engine/render/Sprite.h"
#include "gameflow/shop/skins/pet/PetSkinsSettings.h"
#include "ui/menu/MenuUtility.h"

namespace Inkvale {

bool PetSkinCard::IsActive() const {
    return MenuUtility::Player().CurrentPetSkin() == CurrentType();
}

void PetSkinCard::OnChooseCard() {
    MenuUtility::Player().SetCurrentPetSkin(CurrentType());
}

Ref<Sprite> PetSkinCard::GetIconSprite() const {
    return IngameData::Settings().pets.skinsSettings->GetSkinUiDisabledSprite(CurrentType());
}

bool PetSkinCard::IsBought() const {
    return GameServices::Instance()->ShopService()->PetSkins()->IsBought(CurrentType());
}

}  // namespace Inkvale
