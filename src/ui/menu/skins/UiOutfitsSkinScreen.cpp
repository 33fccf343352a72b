/*
 * Runs the skin screen on which the player switches between shooter, weapon and pet tabs. A click
 * on a tab button goes to ShowTab, which starts the tab bar's animation and records the new state;
 * the animation's event then calls RefreshBehaviour, which disables the old tab and enables the
 * new one. Between the two, scrollState is already the new tab while currentBehaviour is still the
 * old one. The proposal indicators live from Show to Deinitialize.
 */
#include "ui/menu/skins/UiOutfitsSkinScreen.h"

#include "core/services/GameServices.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/skins/VideoShooterSkin.h"
#include "ui/menu/skins/PetSkinScroll.h"
#include "ui/menu/skins/ShooterSkinScroll.h"
#include "ui/menu/skins/WeaponSkinScroll.h"
#include "uikit/animation/AnimationEventsListener.h"

namespace Inkvale {

void UiOutfitsSkinScreen::Fields(FieldVisitor& visit) {
    UiSkinScreen::Fields(visit);
    visit("shooterSkinScrollData", shooterSkinScrollData);
    visit("weaponSkinScrollData", weaponSkinScrollData);
    visit("petSkinScrollData", petSkinScrollData);
    visit("shooterTabButton", shooterTabButton);
    visit("weapontTabButton", weapontTabButton);
    visit("petTabButton", petTabButton);
    visit("tabButtonsAnimator", tabButtonsAnimator);
    visit("animationEventsListener", animationEventsListener);
    visit("skinProposalIndicator", skinProposalIndicator);
    visit("weaponProposalIndicator", weaponProposalIndicator);
}

void UiOutfitsSkinScreen::Show() {
    UiSkinScreen::Show();
    IProposalService& proposals = *GameServices::Instance()->ProposalService();
    // Each indicator gets its proposal before it is initialized. The base's Show has already
    // enabled the first tab by now.
    weaponProposalIndicator.SetupSettings({proposals.VideoWeaponSkinProposal()});
    weaponProposalIndicator.Initialize();
    skinProposalIndicator.SetupSettings({proposals.VideoShooterSkinProposal()});
    skinProposalIndicator.Initialize();
}

void UiOutfitsSkinScreen::Deinitialize() {
    weaponProposalIndicator.Deinitialize();
    skinProposalIndicator.Deinitialize();
    UiSkinScreen::Deinitialize();
}

void UiOutfitsSkinScreen::InitializeButtons() {
    UiSkinScreen::InitializeButtons();
    shooterTabButton->OnClick.AddOnce(this, &UiOutfitsSkinScreen::ShooterTabButton_OnClick);
    weapontTabButton->OnClick.AddOnce(this, &UiOutfitsSkinScreen::WeaponTabButton_OnClick);
    petTabButton->OnClick.AddOnce(this, &UiOutfitsSkinScreen::PetTabButton_OnClick);
}

void UiOutfitsSkinScreen::DeinitializeButtons() {
    for (Button* button : {shooterTabButton, weapontTabButton, petTabButton}) button->OnClick.RemoveAll(this);
    UiSkinScreen::DeinitializeButtons();
}

void UiOutfitsSkinScreen::ShowTab(SkinScreenState state) {
    animationEventsListener->AddListener({this, &UiOutfitsSkinScreen::RefreshBehaviour});
    // The trigger's name is made of the old tab's key and the new one's, so it must be asked for
    // before scrollState changes. Going from the weapon tab, it starts with "Weapon".
    tabButtonsAnimator->SetTrigger(GetShowTabTriggerKey(scrollState, state));
    scrollState = state;
    // The old cards go at once, but their tab stays enabled until the animation's event arrives.
    if (currentBehaviour) currentBehaviour->Clear();
}

UiSkinScreen::Behaviours UiOutfitsSkinScreen::InitialBehaviours() const {
    return {{SkinScreenState::Shooter, Make<ShooterSkinScroll>(shooterSkinScrollData)},
            {SkinScreenState::Weapon, Make<WeaponSkinScroll>(weaponSkinScrollData)},
            {SkinScreenState::Pet, Make<PetSkinScroll>(petSkinScrollData)}};
}

}  // namespace Inkvale
