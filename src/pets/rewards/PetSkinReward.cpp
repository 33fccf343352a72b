/*
 * Describes a pet as a reward: its charge is visited along with the base reward's fields, its
 * picture comes from the skin settings, and applying it goes through the charge controller.
 */
#include "pets/rewards/PetSkinReward.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetsChargeController.h"

namespace Inkvale {

void PetSkinReward::Fields(FieldVisitor& visit) {
    SkinReward::Fields(visit);
    visit("petChargePoints", petChargePoints);
}

Ref<Sprite> PetSkinReward::GetUiSprite() const {
    return IngameData::Settings().pets.skinsSettings->GetSkinUiSprite(skinType);
}

Ref<Sprite> PetSkinReward::GetForcemeterRewardSprite() const {
    // The force meter shows a pet by its plain icon.
    return GetUiSprite();
}

void PetSkinReward::Apply() {
    // EquipPet clears the pet's stored charge before it banks petChargePoints, so an earlier
    // charge is not added on top.
    GameServices::Instance()->PetsService()->ChargeController()->EquipPet(skinType, petChargePoints);
}

IngameItemsShop<PetSkinType>* PetSkinReward::Shop() const {
    return GameServices::Instance()->ShopService()->PetSkins();
}

}  // namespace Inkvale
