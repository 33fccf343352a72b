/*
 * Shows the objects of one menu lesson and reports completion when the close button is pressed.
 * Initialize sets both groups each time, so a group left on by an earlier lesson is switched off,
 * and a type that is neither of the two hides both.
 */
#include "pets/tutorial/UiPetsPreviewScreen.h"

#include "core/utils/CommonUtility.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

namespace Inkvale {

void UiPetsPreviewScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("closeButton", closeButton);
    visit("seasonEventRoots", seasonEventRoots);
    visit("leagueRoots", leagueRoots);
}

void UiPetsPreviewScreen::Initialize(TutorialType type, Callback<> callback) {
    completeTutorialCallback = std::move(callback);
    CommonUtility::SetObjectsActive(seasonEventRoots, type == TutorialType::PetSeasonEventMenu);
    CommonUtility::SetObjectsActive(leagueRoots, type == TutorialType::PetLeagueMenu);
}

void UiPetsPreviewScreen::InitializeButtons() {
    closeButton->OnClick.AddOnce(this, &UiPetsPreviewScreen::CloseButton_OnClick);
}

void UiPetsPreviewScreen::DeinitializeButtons() {
    closeButton->OnClick.RemoveAll(this);
}

void UiPetsPreviewScreen::CloseButton_OnClick() {
    // The callback given to Initialize runs first, and the screen is told to hide afterwards.
    completeTutorialCallback.Take()();
    Hide();
}

}  // namespace Inkvale
