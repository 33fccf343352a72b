/*
 * Supplies the weapon tab's side of the shared scroll: its proposal, video placement, reward
 * controller, change event and cards. Enable reads the weapon from the level's context, and
 * CreateCards later uses it to pick the skins that belong to that weapon.
 */
#include "ui/menu/skins/WeaponSkinScroll.h"

#include "ads/AdPlaceKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/skins/WeaponSkinType.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"
#include "gameflow/proposal/skins/UiPanelRewardController.h"
#include "gameflow/proposal/skins/VideoShooterSkin.h"
#include "ui/menu/MenuUtility.h"
#include "ui/menu/skins/WeaponSkinCard.h"

namespace Inkvale {

void WeaponSkinScroll::Enable() {
    weaponType = GameServices::Instance()->LevelEnvironment()->Context()->weaponType;
    // The weapon must be known to this tab and to the panel's settings before the base's Enable,
    // which starts building the cards and showing the offer.
    Controller().Settings()->SetAvailableWeaponType(weaponType);
    UiSkinScroll::Enable();
}

IProposable* WeaponSkinScroll::Proposal() const {
    return GameServices::Instance()->ProposalService()->VideoWeaponSkinProposal();
}

std::string WeaponSkinScroll::VideoPlacementKey() const {
    return AdsVideoPlaceKeys::WeaponSkinsPanel;
}

UiPanelRewardController& WeaponSkinScroll::Controller() const {
    return *GameServices::Instance()->ProposalService()->UiPanelWeaponSkinRewardController();
}

Event<>& WeaponSkinScroll::SkinSetEvent() const {
    return MenuUtility::Player().OnWeaponSkinSetted;
}

void WeaponSkinScroll::CreateCards() {
    for (const WeaponSkinType skin : GameServices::Instance()->ShopService()->WeaponSkins()->BoughtItems()) {
        // Owned skins of other weapons get no card. If two of five owned skins are for this
        // weapon, the row has two cards, in the order of BoughtItems.
        if (IngameData::Settings().weaponSkinSettings->GetWeaponType(skin) == weaponType)
            AddCard<WeaponSkinCard>(skin).SetupWeaponType(weaponType);
    }
}

}  // namespace Inkvale
