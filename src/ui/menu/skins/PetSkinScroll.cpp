/*
 * Fills the pet tab with cards and tells the shared scroll which event and reward panel to use.
 * Unlike the outfit tab, it also lists pets that are not owned.
 */
#include "ui/menu/skins/PetSkinScroll.h"

#include <algorithm>
#include <vector>

#include "ads/AdPlaceKeys.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/skins/PetSkinType.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "ui/menu/MenuUtility.h"
#include "ui/menu/skins/PetSkinCard.h"

namespace Inkvale {

std::string PetSkinScroll::VideoPlacementKey() const {
    return AdsVideoPlaceKeys::PetSkinsPanel;
}

UiPanelRewardController& PetSkinScroll::Controller() const {
    return *GameServices::Instance()->ProposalService()->UiPanelShooterSkinRewardController();
}

Event<>& PetSkinScroll::SkinSetEvent() const {
    return MenuUtility::Player().OnPetSkinSetted;
}

void PetSkinScroll::CreateCards() {
    const PetSkinsShop& shop = *GameServices::Instance()->ShopService()->PetSkins();
    std::vector<PetSkinType> pets = PetSkinsShop::UserSkinTypes();
    // The partition is stable, so both groups keep the shop's order: with A, B, C, D and only B
    // and D owned, the cards run B, D, A, C. Ownership is read once here; a later purchase does
    // not reorder existing cards.
    std::ranges::stable_partition(pets, [&](PetSkinType pet) { return shop.IsBought(pet); });
    for (const PetSkinType pet : pets) AddCard<PetSkinCard>(pet);
}

}  // namespace Inkvale
