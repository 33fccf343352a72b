/*
 * Listens for rewards dropped by crates and, when one is a pet, notes it and at once opens and
 * equips it. The list of earned pets covers a single attempt: it is emptied on Initialize, on a
 * reload and on the return to the initial state.
 */
#include "pets/bonus/BonusLevelPetCollectController.h"

#include "core/rewards/RewardType.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "engine/base/Journal.h"
#include "levels/environment/LevelProgressObserver.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsChargeController.h"

namespace Inkvale {

void BonusLevelPetCollectController::Initialize() {
    earnedPetSkins.clear();
    RewardCollectComponent::OnRewardDropped.Add(this, &BonusLevelPetCollectController::Crate_OnRewardDropped);
    LevelProgressObserver::OnLevelStateChanged.Add(this, &BonusLevelPetCollectController::Progress_OnResult);
}

void BonusLevelPetCollectController::Deinitialize() {
    RewardCollectComponent::OnRewardDropped.RemoveAll(this);
    LevelProgressObserver::OnLevelStateChanged.RemoveAll(this);
}

float BonusLevelPetCollectController::InitalPetCharge() {
    return IngameData::Settings().pets.levelSettings->chargePointsOnPetCollect;
}

void BonusLevelPetCollectController::Crate_OnRewardDropped(PhysicalLevelObject*, const BonusLevelObjectData& reward) {
    if (reward.rewardType != RewardType::PetSkin) return;
    // Duplicates are kept and the order is that of the drops. After pet A and then pet B,
    // LastCollectedPet gives B, which is also the one equipped last.
    earnedPetSkins.push_back(reward.petSkinType);
    // The claim is a named local so that it lives until Free has returned. An unnamed temporary
    // would end before the pet is granted.
    const Journal::Claim claim(RewardCollectComponent::BonusLevelClaim("pet"));
    Free(reward.petSkinType);
}

void BonusLevelPetCollectController::Free(PetSkinType skinType) {
    GameServices::Instance()->ShopService()->PetSkins()->Open(skinType, "bonus_level");
    GameServices::Instance()->PetsService()->ChargeController()->EquipPet(skinType, InitalPetCharge());
}

// Other results leave the list alone, so it can still be read when the level is over. A reload
// clears only the list and takes no opened pet back.
void BonusLevelPetCollectController::Progress_OnResult(LevelResult result) {
    if (result == LevelResult::Reload) earnedPetSkins.clear();
}

}  // namespace Inkvale
