/*
 * Offers a bonus level and remembers the answer in one flag. Show clears the flag; the free
 * button, or a video that ended in success, sets it through Accept, while closing hides the screen
 * with the flag untouched. The flag outlives the hide, so the opener can read it afterwards, until
 * the next show.
 */
#include "ui/level/rewards/UiBonusLevelProposeScreen.h"

#include "ads/AdPlaceKeys.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

void UiBonusLevelProposeScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("goAdsButton", goAdsButton);
    visit("goFreeButton", goFreeButton);
    visit("closeButton", closeButton);
}

void UiBonusLevelProposeScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    goAdsButton->Initialize(AdsVideoPlaceKeys::BonusLevelPropose, AdModule::RewardedVideo);
    goAdsButton->OnVideoShowEnded.Add(this, &UiBonusLevelProposeScreen::GoAdsButton_OnVideoShowEnded);
}

void UiBonusLevelProposeScreen::Deinitialize() {
    goAdsButton->Deinitialize();
    goAdsButton->OnVideoShowEnded.RemoveAll(this);
    AnimatorScreen::Deinitialize();
}

// Resets the buttons and the answer on each show, since the same screen object can be shown again
// with an old answer still in it.
void UiBonusLevelProposeScreen::Show() {
    AnimatorScreen::Show();
    goAdsButton->sceneObject->SetActive(false);
    goFreeButton->sceneObject->SetActive(true);
    closeButton->sceneObject->SetActive(false);
    wasProposeAccepted = false;
}

void UiBonusLevelProposeScreen::InitializeButtons() {
    goAdsButton->InitializeButtons();
    goFreeButton->OnClick.AddOnce(this, &UiBonusLevelProposeScreen::Accept);
    closeButton->OnClick.AddOnce(this, &UiBonusLevelProposeScreen::CloseButton_OnClick);
}

void UiBonusLevelProposeScreen::DeinitializeButtons() {
    goAdsButton->DeinitializeButtons();
    goFreeButton->OnClick.RemoveAll(this);
    closeButton->OnClick.RemoveAll(this);
}

// The flag is set before Hide, so that whatever runs on hiding already sees the acceptance.
void UiBonusLevelProposeScreen::Accept() {
    wasProposeAccepted = true;
    Hide();
}

// A video that did not succeed leaves the screen open and the offer unanswered.
void UiBonusLevelProposeScreen::GoAdsButton_OnVideoShowEnded(AdActionResultType result) {
    if (result == AdActionResultType::Success) Accept();
}

}  // namespace Inkvale
