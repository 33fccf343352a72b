/*
 * Runs the rating popup from the choice of stars to the thanks or the gift. A low rating passes
 * through a short loading phase with the buttons unhooked, while a high one opens the store and is
 * picked up when the application returns to the foreground. Both ways end in RunRatedAction, which
 * also serves a gift still held when the popup opens. The gift's own part is played by the reward
 * behaviour, which this screen creates, enables and deinitialises along with itself. The feedback
 * field keeps its last accepted text in previousText.
 */
#include "ui/menu/rateus/RateUsFeedbackPopupScreen.h"

#include "core/keys/AudioKeys.h"
#include "core/screen/AnimationKeys.h"
#include "core/services/GameServices.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/analytics/CommonEvents.h"
#include "foundation/native/PnApplicationStateRegister.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/rateus/IRateUsService.h"
#include "gameflow/proposal/rateus/RateUsProposal.h"
#include "presentation/sound/SoundManager.h"
#include "ui/menu/rateus/FeedbackValidator.h"

namespace Inkvale {

void RateUsFeedbackPopupScreen::StateButton::Fields(FieldVisitor& visit) {
    visit("activeButton", activeButton);
    visit("inactiveButton", inactiveButton);
}

void RateUsFeedbackPopupScreen::StateButton::Show(bool showsActive, bool showsInactive) const {
    if (activeButton) activeButton->sceneObject->SetActive(showsActive);
    CommonUtility::SetObjectActive(inactiveButton, showsInactive);
}

void RateUsFeedbackPopupScreen::StarButton::Fields(FieldVisitor& visit) {
    visit("button", button);
    visit("bounceAnimator", bounceAnimator);
    visit("fillStar", fillStar);
    visit("audioKey", audioKey);
}

void RateUsFeedbackPopupScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("closePopupButton", closePopupButton);
    visit("nextStateButton", nextStateButton);
    visit("rateStateButton", rateStateButton);
    visit("starButtons", starButtons);
    visit("caret", caret);
    visit("inputField", inputField);
    visit("openInStoreButton", openInStoreButton);
    visit("sendFeedbackStateButton", sendFeedbackStateButton);
    visit("containerRoot", containerRoot);
    visit("centerContainerRoot", centerContainerRoot);
    visit("upContainerRoot", upContainerRoot);
    visit("commonData", commonData);
}

void RateUsFeedbackPopupScreen::ClipMethods(ClipCall& call) {
    AnimatorScreen::ClipMethods(call);
    // The clip finds the method by this string, so it must match the name used in the animation.
    call.Offer("PlayRatedFxs", this, &RateUsFeedbackPopupScreen::PlayRatedFxs);
}

void RateUsFeedbackPopupScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    PnApplicationStateRegister::OnApplicationEnteredBackground.Add(
        this, &RateUsFeedbackPopupScreen::Application_OnEnteredBackground);
    ShowStars(0);
    sendFeedbackStateButton.SetActive(!inputField->Text().empty());
    commonData.loaderButton->SetActive(false);
    // Created here because InitializeButtons and DeinitializeButtons both pass their call on to it
    // and use it without a check.
    uiCustomBehaviour = Make<RateUsRewardBehaviour>(commonData, this);
    uiCustomBehaviour->Enable();
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::RATEUS_POPUP_APPEAR);
    // A gift that an earlier rating earned, and that its button has not paid yet, is shown straight away.
    if (GameServices::Instance()->RateUsService()->IsRewardHeld()) RunRatedAction();
}

void RateUsFeedbackPopupScreen::Deinitialize() {
    uiCustomBehaviour->Deinitialize();
    // Drops a FinishLoading that is still waiting, which would otherwise hook the buttons up again
    // on a screen that has been closed.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    PnApplicationStateRegister::OnApplicationEnteredBackground.Remove(
        this, &RateUsFeedbackPopupScreen::Application_OnEnteredBackground);
    AnimatorScreen::Deinitialize();
}

void RateUsFeedbackPopupScreen::InitializeButtons() {
    for (int i = 0; i < std::ssize(starButtons); ++i)
        starButtons[i].button->OnClick.Add(this, [this, i] { StarButton_OnClick(i); });
    uiCustomBehaviour->InitializeButtons();
    closePopupButton->OnClick.Add(this, &RateUsFeedbackPopupScreen::ClosePopupButton_OnClick);
    rateStateButton.activeButton->OnClick.Add(this, &RateUsFeedbackPopupScreen::RateButton_OnClick);
    openInStoreButton->OnClick.Add(this, &RateUsFeedbackPopupScreen::OpenStore);
    sendFeedbackStateButton.activeButton->OnClick.Add(this, &RateUsFeedbackPopupScreen::SendFeedbackButton_OnClick);
    nextStateButton->OnClick.Add(this, [this] { Hide(); });

    inputField->OnValueChanged.Add(this, &RateUsFeedbackPopupScreen::InputField_OnValueChanged);
    inputField->OnFocused.Add(this, [this] { MoveContainer(*upContainerRoot); });
    inputField->OnUnfocused.Add(this, [this] { MoveContainer(*centerContainerRoot); });
}

// Must undo everything InitializeButtons adds, as the pair also runs around the loading phase: a
// handler left behind would be added a second time by FinishLoading, and one click would then act
// twice.
void RateUsFeedbackPopupScreen::DeinitializeButtons() {
    for (const StarButton& star : starButtons) star.button->OnClick.RemoveAll(this);
    uiCustomBehaviour->DeinitializeButtons();
    for (Button* button : {closePopupButton, rateStateButton.activeButton, openInStoreButton,
                           sendFeedbackStateButton.activeButton, nextStateButton})
        button->OnClick.RemoveAll(this);

    inputField->OnValueChanged.RemoveAll(this);
    inputField->OnFocused.RemoveAll(this);
    inputField->OnUnfocused.RemoveAll(this);
}

void RateUsFeedbackPopupScreen::ShowStars(int count) {
    currentRateStars = count;
    // A count of 3 fills the stars at index 0, 1 and 2 and clears the others, so a lower choice
    // also takes back a higher one.
    for (int i = 0; i < std::ssize(starButtons); ++i) starButtons[i].fillStar->sceneObject->SetActive(i < count);
    rateStateButton.SetActive(count > 0);
}

void RateUsFeedbackPopupScreen::OpenStore() {
    GameServices::Instance()->ProposalService()->RateUsProposal()->RateRequset();
}

void RateUsFeedbackPopupScreen::FinishLoading() {
    commonData.loaderButton->SetActive(false);
    // Restores what RateButton_OnClick took away, including the reward behaviour's handlers,
    // before RunRatedAction can switch the popup to the gift.
    InitializeButtons();
    RunRatedAction();
}

void RateUsFeedbackPopupScreen::RunRatedAction() {
    IRateUsService& rateUs = *GameServices::Instance()->RateUsService();
    if (rateUs.IsRewardAvailable()) {
        // Earned now: it waits for its button whatever becomes of the game meanwhile.
        rateUs.HoldReward();
        rateStateButton.DisableAll();
        mainAnimator->SetTrigger(SwitchToRewardAnimatorKey);
        SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::RATEUS_THANK_YOU);
    }
    // Raised with or without a gift, so listeners cannot take it as a sign that one was earned.
    OnRated.Raise();
}

void RateUsFeedbackPopupScreen::MoveContainer(const Transform& target) {
    // A move that is turned round has only as far to go as it has come.
    const float duration =
        moveTween.IsPlaying() ? static_cast<float>(Time::Now() - moveStartTime) : MoveContainerDuration;
    moveTween.Kill();
    moveStartTime = Time::Now();
    moveTween = Tweens::Move(containerRoot, target.Position(), duration).SetId(this);
}

void RateUsFeedbackPopupScreen::StarButton_OnClick(int index) {
    // Has to be tested before ShowStars changes the count. It holds for the first press only,
    // since a press sets at least one star, so the trigger is set once.
    if (currentRateStars == 0) {
        for (const StarButton& star : starButtons) {
            star.bounceAnimator->SetEnabled(false);
            // An animator switched off in the middle of a bounce would leave its star at whatever
            // size it had reached.
            star.bounceAnimator->transform->SetLocalScale(1.0f);
        }
        mainAnimator->SetTrigger(AnimationKeys::RateFeedback::StarPressed);
    }
    ShowStars(index + 1);
    SoundManager::Instance()->PlayOneShot(starButtons[index].audioKey);
}

void RateUsFeedbackPopupScreen::RateButton_OnClick() {
    CommonEvents::SendRateUs(std::to_string(currentRateStars));
    // Four or five stars go to the store and leave the buttons hooked up, so the player can press
    // again after coming back. One to three go on to the loading phase below.
    if (currentRateStars > CountRateStarsToFeedback) return OpenStore();

    // No button of the popup responds until FinishLoading, so the rating cannot be sent twice or
    // the popup closed by its button meanwhile.
    DeinitializeButtons();
    rateStateButton.SetActive(false);
    commonData.loaderButton->SetActive(true);
    Scheduler::Instance()->CallMethodWithDelay(this, &RateUsFeedbackPopupScreen::FinishLoading,
                                               commonData.loaderButtonShowDuration);
}

void RateUsFeedbackPopupScreen::SendFeedbackButton_OnClick() {
    GameServices::Instance()->RateUsService()->RateApplication();
    Hide();
}

void RateUsFeedbackPopupScreen::ClosePopupButton_OnClick() {
    Hide();
    // Closing is reported as "0" even when stars were lit, because only the rate button reports
    // the chosen count.
    CommonEvents::SendRateUs("0");
}

void RateUsFeedbackPopupScreen::InputField_OnValueChanged(const std::string& newText) {
    if (FeedbackValidator::IsInputValid(newText)) {
        previousText = newText;
    } else {
        // The whole change is refused, not just the offending character: pasting "a!b" after "abc"
        // brings back "abc". The restored text was accepted before, so it passes again if setting
        // it raises this event.
        inputField->SetText(previousText);
    }
    // Both go by previousText, because after a refusal newText is no longer what the field holds.
    sendFeedbackStateButton.SetActive(!previousText.empty());
    caret->SetActive(previousText.empty());
}

void RateUsFeedbackPopupScreen::Application_OnEnteredBackground(bool isInBackground) {
    // Acts only on the return to the foreground, and only if the service counts the application as
    // rated; coming back without a rating leaves the popup as it was.
    if (!isInBackground && GameServices::Instance()->RateUsService()->IsRated())
        StartRoutine(CommonUtility::CallInEndOfFrame({this, &RateUsFeedbackPopupScreen::RunRatedAction}));
}

}  // namespace Inkvale
