/*
 * Asks the player for a rating and reports when that is over. Show stores that the popup was
 * offered and asks the popup manager for it; a click on a star fills the row and unlocks the rate
 * button, which passes the answer to RateUsService. The close, next and rate buttons lead to
 * ClosePopup, whose static OnExit event tells RateUsState to close. The answers are kept through
 * CustomPreferenceStore, behind the static methods of RateUsSettings.
 */
#include "uikit/flow/RateUsPopup.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/appinfo/PlatformInfo.h"
#include "foundation/diagnostics/NotImplementedException.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "platform/ISystemShell.h"
#include "platform/Platform.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/managers/UiPopupManager.h"

namespace Inkvale::UiKit {

void RateUsSettings::Fields(FieldVisitor& visit) {
    AssetSingleton::Fields(visit);
    visit("urlIos", urlIos);
    visit("urlAndroid", urlAndroid);
    visit("urlAmazon", urlAmazon);
}

bool RateUsSettings::WasGameRated() {
    return CustomPreferenceStore::GetBool(WasGameRatedKey, false);
}

void RateUsSettings::SetWasGameRated(bool value) {
    CustomPreferenceStore::SetBool(WasGameRatedKey, value, false);
}

bool RateUsSettings::WasGameRateShown() {
    return CustomPreferenceStore::GetBool(WasRateUsShownKey, false);
}

void RateUsSettings::SetWasGameRateShown(bool value) {
    CustomPreferenceStore::SetBool(WasRateUsShownKey, value, false);
}

void RateUsService::RateApp() {
    const RateUsSettings& settings = *RateUsSettings::Instance();
    switch (PlatformInfo::AndroidTarget()) {
        case AndroidTarget::GooglePlay: Platform::Shell().OpenUrl(settings.UrlAndroid()); break;
        case AndroidTarget::Amazon: Platform::Shell().OpenUrl(settings.UrlAmazon()); break;
        default: throw NotImplementedException("There is no store page for this build's store");
    }
    // Reached only after a page was opened: the throw above leaves the game unrated.
    SetRated();
}

void RateUsService::SetRated() {
    RateUsSettings::SetWasGameRated(true);
}

bool RateUsService::TryToShowNativeRatePopupIos() {
    Platform::Shell().OpenUrl(RateUsSettings::Instance()->UrlIos());
    SetRated();
    return false;
}

void RateUsPopup::StateButton::Fields(FieldVisitor& visit) {
    visit("activeButton", activeButton);
    visit("inactiveButtonRoot", inactiveButtonRoot);
}

// Swaps the two looks of one button: exactly one of them is on. The inactive root is optional, as
// CheckContent asks only for the active button.
void RateUsPopup::StateButton::SetActive(bool isActive) const {
    if (activeButton) activeButton->sceneObject->SetActive(isActive);
    if (inactiveButtonRoot) inactiveButtonRoot->SetActive(!isActive);
}

void RateUsPopup::StarButton::Fields(FieldVisitor& visit) {
    visit("button", button);
    visit("bounceAnimator", bounceAnimator);
    visit("fillStar", fillStar);
}

bool RateUsPopup::Show() {
    if (RateUsSettings::WasGameRateShown()) return false;
    // Stored before the popup is asked for, so a showing that fails also counts as the one for
    // this install.
    RateUsSettings::SetWasGameRateShown(true);
    const Ref<IUiManager> ui = UiManager();
    // Without a popup to show, the flow that waits for its exit would wait for ever.
    return ui && ui->PopupManager()->Show(UiPopupType::RateUs);
}

void RateUsPopup::Fields(FieldVisitor& visit) {
    UiPopup::Fields(visit);
    visit("closePopupButton", closePopupButton);
    visit("nextStateButton", nextStateButton);
    visit("rateStateButton", rateStateButton);
    visit("starButtons", starButtons);
}

// OnEnable, OnDisable and SetCountStars use these references without checking them, so they must
// be present. A star's bounce animator may be absent and is tested where it is used.
void RateUsPopup::CheckContent() {
    UiPopup::CheckContent();
    if (!closePopupButton || !nextStateButton || !rateStateButton.activeButton)
        throw ContentError("the rate-us popup needs its close, next and rate buttons");
    for (const StarButton& star : starButtons) {
        if (!star.button || !star.fillStar) throw ContentError("each star needs its button and its fill");
    }
}

void RateUsPopup::ClosePopup() {
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
    // Raised after the hide, because the listening state closes on it and the flow then moves on.
    OnExit.Raise();
}

void RateUsPopup::Start() {
    currentRateStars = 0;
    // No star has an index of -1 or less, so the whole row starts empty.
    SetCountStars(-1);
    rateStateButton.SetActive(false);
}

void RateUsPopup::OnEnable() {
    UiPopup::OnEnable();
    for (int i = 0; i < static_cast<int>(starButtons.size()); ++i)
        starButtons[i].button->OnClick.Add(this, [this, i] { StarButton_OnClick(i); });
    closePopupButton->OnClick.Add(this, &RateUsPopup::ClosePopupButton_OnClick);
    nextStateButton->OnClick.Add(this, &RateUsPopup::ClosePopupButton_OnClick);
    rateStateButton.activeButton->OnClick.Add(this, &RateUsPopup::RateButton_OnClick);
}

void RateUsPopup::OnDisable() {
    // The star handlers are lambdas and cannot be named again for Remove, so everything of this
    // popup is taken off each star.
    for (const StarButton& star : starButtons) star.button->OnClick.RemoveAll(this);
    closePopupButton->OnClick.Remove(this, &RateUsPopup::ClosePopupButton_OnClick);
    nextStateButton->OnClick.Remove(this, &RateUsPopup::ClosePopupButton_OnClick);
    rateStateButton.activeButton->OnClick.Remove(this, &RateUsPopup::RateButton_OnClick);
    UiPopup::OnDisable();
}

// Takes the index of the last filled star, not a count: with five stars, 2 fills the first three
// and empties the other two.
void RateUsPopup::SetCountStars(int index) {
    for (int p = static_cast<int>(starButtons.size()) - 1; p >= 0; --p)
        starButtons[p].fillStar->sceneObject->SetActive(p <= index);
}

void RateUsPopup::StarButton_OnClick(int index) {
    // Zero means no star was picked yet, so the bouncing stops at the first click only. This must
    // be tested before the count changes below.
    if (currentRateStars == 0) {
        for (const StarButton& star : starButtons)
            if (star.bounceAnimator) star.bounceAnimator->SetEnabled(false);
    }
    SetCountStars(index);
    currentRateStars = index + 1;
    rateStateButton.SetActive(true);
}

void RateUsPopup::RateButton_OnClick() {
    // The count is one more than the index: the third star gives 3 and only marks the game as
    // rated, the fourth gives 4 and opens the store page. The button is inactive until a star is
    // picked.
    if (currentRateStars < StartCountToSendRating) {
        RateUsService::Instance()->SetRated();
    } else {
        RateUsService::Instance()->RateApp();
    }
    ClosePopup();
}

}  // namespace Inkvale::UiKit
