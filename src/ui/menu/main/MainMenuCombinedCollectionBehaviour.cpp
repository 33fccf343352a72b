/*
 * Adds to the common layout an outfits button and an indicator that is fed by the video proposals
 * for shooter and weapon skins.
 */
#include "ui/menu/main/MainMenuCombinedCollectionBehaviour.h"

#include "core/enums/ScreenType.h"
#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/skins/VideoShooterSkin.h"
#include "ui/menu/main/UiMainMenuScreen.h"

namespace Inkvale {

void MainMenuCombinedCollectionBehaviour::Data::Fields(FieldVisitor& visit) {
    BaseData::Fields(visit);
    visit("outfitsButton", outfitsButton);
}

// The indicator gets its proposals before the base layout is enabled, and is initialised once the
// root object is active.
void MainMenuCombinedCollectionBehaviour::Enable() {
    IProposalService& proposals = *GameServices::Instance()->ProposalService();
    baseData.proposeIndicator.SetupSettings(
        {proposals.VideoShooterSkinProposal(), proposals.VideoWeaponSkinProposal()});
    MainMenuBehaviour::Enable();
    baseData.proposeIndicator.Initialize();
}

// Runs in the reverse order of Enable. The screen also calls it before the first Enable.
void MainMenuCombinedCollectionBehaviour::Disable() {
    baseData.proposeIndicator.Deinitialize();
    MainMenuBehaviour::Disable();
}

void MainMenuCombinedCollectionBehaviour::InitializeButtons() {
    MainMenuBehaviour::InitializeButtons();
    outfitsButton->OnClick.AddOnce(this, &MainMenuCombinedCollectionBehaviour::OutfitsButton_OnClick);
}

void MainMenuCombinedCollectionBehaviour::DeinitializeButtons() {
    outfitsButton->OnClick.RemoveAll(this);
    MainMenuBehaviour::DeinitializeButtons();
}

// The screen hides itself first and opens the outfits from there.
void MainMenuCombinedCollectionBehaviour::OutfitsButton_OnClick() {
    mainMenuScreen->ShowSkinScreen(ScreenType::OutfitsSkinScreen);
}

}  // namespace Inkvale
