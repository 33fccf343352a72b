/*
 * Supplies the outfit tab with its cards, its video offer and the event that reports a newly set
 * skin. The offer and the panel controller both come from the proposal service, while the cards
 * come from the shop.
 */
#include "ui/menu/skins/ShooterSkinScroll.h"

#include "ads/AdPlaceKeys.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/skins/ShooterSkinType.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "gameflow/proposal/skins/VideoShooterSkin.h"
#include "ui/menu/MenuUtility.h"
#include "ui/menu/skins/ShooterSkinCard.h"

namespace Inkvale {

IProposable* ShooterSkinScroll::Proposal() const {
    return GameServices::Instance()->ProposalService()->VideoShooterSkinProposal();
}

std::string ShooterSkinScroll::VideoPlacementKey() const {
    return AdsVideoPlaceKeys::ShooterSkinsPanel;
}

UiPanelRewardController& ShooterSkinScroll::Controller() const {
    return *GameServices::Instance()->ProposalService()->UiPanelShooterSkinRewardController();
}

Event<>& ShooterSkinScroll::SkinSetEvent() const {
    return MenuUtility::Player().OnShooterSkinSetted;
}

void ShooterSkinScroll::CreateCards() {
    // Just the bought outfits get a card, in the order in which the shop returns them. One bought
    // after this loop has no card until the cards are created again.
    for (const ShooterSkinType skin : GameServices::Instance()->ShopService()->ShooterSkins()->BoughtItems())
        AddCard<ShooterSkinCard>(skin);
}

}  // namespace Inkvale
