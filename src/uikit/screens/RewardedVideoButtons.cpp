/*
 * Turns a press into a request for a rewarded video and its outcome into events. Each class adds
 * its own step and, with few exceptions, calls its base: more buttons to enable, more objects to
 * show, one more event to raise. `Initialize` comes first, as it stores the placement that
 * requests use and puts the button into its starting look. When no video is to be had, the button
 * goes into a waiting state in which `Update` polls the advertising manager and repeats the
 * request by itself.
 */
#include "uikit/screens/RewardedVideoButtons.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/Services.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/UiManager.h"
#include "uikit/managers/UiPopupManager.h"

namespace Inkvale::UiKit {

namespace {

// Accepts null, so the pictures and roots that pass through here may be left out of the content.
void SetActive(SceneObject* object, bool isActive) {
    if (object != nullptr) object->SetActive(isActive);
}

}  // namespace

void SingleRewardedVideoButton::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("rewardButton", rewardButton);
    visit("videoImageComponent", videoImageComponent);
    visit("advertisingLoaderComponent", advertisingLoaderComponent);
    visit("counter", counter);
}

// Only this button is required, because it is used without a test below. The picture, the loader
// and the counter are tested at each use.
void SingleRewardedVideoButton::CheckContent() {
    if (!rewardButton) throw ContentError("a video button needs its \"rewardButton\"");
}

// The manager is looked up once and kept as an `Object`; while the reference is empty, each call
// tries again. A `dynamic_cast` of null gives null, so callers get null when there is no manager.
IAdvertisingManager* SingleRewardedVideoButton::AdvertisingManager() {
    if (!advertisingManager) advertisingManager = LifetimeOf(Services::AdvertisingManager().Get()).Get();
    return dynamic_cast<IAdvertisingManager*>(advertisingManager.Get());
}

IUiManager* SingleRewardedVideoButton::UiManager() {
    if (!uiManager) {
        IUiManager* found = Services::GetService<IUiManager>();
        // The registered service has precedence; the static instance is only the fallback.
        if (found == nullptr) found = UiKit::UiManager::Instance();
        uiManager = LifetimeOf(found).Get();
    }
    return dynamic_cast<IUiManager*>(uiManager.Get());
}

void SingleRewardedVideoButton::Initialize(std::string buttonPlacement) {
    placement = std::move(buttonPlacement);
    // A virtual call: it runs the most derived version, so whatever that version reads has to be
    // set before this method is entered.
    ResetButtonCondition();
}

void SingleRewardedVideoButton::SetInteractable(bool isOn) {
    rewardButton->SetInteractable(isOn);
}

void SingleRewardedVideoButton::ResetButtonCondition() {
    ShowVideoLook();
    ResetTimer();
}

// Also switches the counter back on, which `UpdateLabel` turns off once the countdown has passed
// zero.
void SingleRewardedVideoButton::ShowVideoLook() {
    SetActive(videoImageComponent, true);
    if (counter) counter->sceneObject->SetActive(true);
    SetActive(advertisingLoaderComponent, false);
}

// The label starts one below the time. With 10.0 left the floor is 10, which is not below 9, and
// the first change comes when the time drops under 9: the label then shows 8.
void SingleRewardedVideoButton::ResetTimer() {
    isTimerStarted = false;
    currentCounterValue = ButtonLabelCounterValue;
    remainingTime = ButtonTimerValue;
}

void SingleRewardedVideoButton::OnEnable() {
    Behaviour::OnEnable();
    rewardButton->OnClick.AddOnce(this, &SingleRewardedVideoButton::RewardButton_OnClick);
}

void SingleRewardedVideoButton::OnDisable() {
    rewardButton->OnClick.Remove(this, &SingleRewardedVideoButton::RewardButton_OnClick);
    Behaviour::OnDisable();
}

void SingleRewardedVideoButton::RewardButton_OnClick() {
    // Tested before the button is disabled: without a manager no outcome would ever arrive to
    // enable it again.
    if (AdvertisingManager() == nullptr) return;
    SetInteractable(false);
    RequestVideo();
}

// Needs a manager; both callers have tested for one. The flag is cleared before the call because
// the outcome may come back during it, and clearing it afterwards would end a wait that the
// outcome had just started.
void SingleRewardedVideoButton::RequestVideo() {
    isTimerStarted = false;
    AdvertisingManager()->TryShowAdByModule(AdModule::RewardedVideo, placement,
                                            {this, &SingleRewardedVideoButton::OnRewardedVideoShow});
}

void SingleRewardedVideoButton::OnRewardedVideoShow(AdActionResultType type) {
    SetInteractable(true);
    // The look is settled here and the event is raised last, so a listener that hides or disables
    // the button has the final word. An outcome without a case of its own changes no look but is
    // still reported.
    switch (type) {
        case AdActionResultType::Success:
        case AdActionResultType::Skip: ResetButtonCondition(); break;
        case AdActionResultType::NoInternet:
            ResetButtonCondition();
            if (IUiManager* ui = UiManager()) ui->PopupManager()->Show(UiPopupType::NoInternet);
            break;
        case AdActionResultType::Error:
        case AdActionResultType::NotAvailable:
            // `RequestVideo` has cleared the flag, so the first refusal takes the other branch and
            // starts the wait. One that arrives during the wait only brings the label into line
            // with the time left. Neither resets `remainingTime`: if 4 of the 10 seconds are gone
            // when a repeated request fails, the countdown goes on from 6.
            if (isTimerStarted) {
                currentCounterValue = static_cast<int>(std::floor(remainingTime));
            } else {
                SetActive(videoImageComponent, false);
                SetActive(advertisingLoaderComponent, true);
                isTimerStarted = true;
            }
            UpdateLabel();
            break;
        default: break;
    }
    OnRewardedVideoShown.Raise(type);
}

// The wait does not end at zero. The time runs on below it and the polling continues until a video
// is available or something resets the button.
void SingleRewardedVideoButton::Update() {
    if (!isTimerStarted) return;
    IAdvertisingManager* ads = AdvertisingManager();
    if (ads != nullptr && ads->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, placement)) RequestVideo();
    // `floor` matters below zero: -0.1 becomes -1, which hides the label, while a bare cast would
    // give 0 and leave it showing.
    const int seconds = static_cast<int>(std::floor(remainingTime));
    // The text is rewritten only when a whole second has gone by, not on each frame.
    if (seconds < currentCounterValue) {
        currentCounterValue = seconds;
        UpdateLabel();
    }
    remainingTime -= Time::DeltaTime();
}

void SingleRewardedVideoButton::UpdateLabel() {
    if (!counter) return;
    if (currentCounterValue >= 0) {
        counter->SetText(fmt::format("{}", currentCounterValue));
    } else if (counter->sceneObject->IsActiveSelf()) {
        counter->sceneObject->SetActive(false);
    }
}

void BaseRewardVideoButton::Fields(FieldVisitor& visit) {
    SingleRewardedVideoButton::Fields(visit);
    visit("skipButton", skipButton);
}

void BaseRewardVideoButton::SetInteractable(bool isOn) {
    SingleRewardedVideoButton::SetInteractable(isOn);
    // The skip button follows the video button, so it cannot be pressed between a press on the
    // video button and its outcome.
    if (skipButton) skipButton->SetInteractable(isOn);
}

void BaseRewardVideoButton::OnEnable() {
    SingleRewardedVideoButton::OnEnable();
    if (!skipButton) return;
    skipButton->OnClick.AddOnce(this, &BaseRewardVideoButton::SkipButton_OnClick);
}

void BaseRewardVideoButton::OnDisable() {
    if (skipButton) skipButton->OnClick.Remove(this, &BaseRewardVideoButton::SkipButton_OnClick);
    SingleRewardedVideoButton::OnDisable();
}

void BaseRewardVideoButton::SkipButton_OnClick() {
    OnSkipButtonClick.Raise();
    // Ends a running wait as well; otherwise `Update` could still open a video after the player
    // has skipped it.
    ResetButtonCondition();
}

void RewardedVideoButton::Fields(FieldVisitor& visit) {
    BaseRewardVideoButton::Fields(visit);
    visit("freeRewardButton", freeRewardButton);
    visit("rewardButtonComponent", rewardButtonComponent);
    visit("secondaryButtonComponent", secondaryButtonComponent);
    visit("freeRewardButtonComponent", freeRewardButtonComponent);
}

void RewardedVideoButton::CheckContent() {
    BaseRewardVideoButton::CheckContent();
    // Required because enabling, disabling and `SetInteractable` use it without a test. The roots
    // go through `SetActive` and may be absent.
    if (!freeRewardButton) throw ContentError("a video button with a free reward needs its \"freeRewardButton\"");
}

void RewardedVideoButton::Initialize(std::string buttonPlacement) {
    // Without an advertising manager, the defaults: a video that pays nothing.
    placementSettings = {};
    if (IAdvertisingManager* ads = AdvertisingManager()) placementSettings = ads->GetPlacementSettings(buttonPlacement);
    // Has to come last: the base calls `ResetButtonCondition`, which reads `placementSettings`,
    // and the move leaves `buttonPlacement` unfit for the lookup above.
    BaseRewardVideoButton::Initialize(std::move(buttonPlacement));
}

void RewardedVideoButton::SetInteractable(bool isOn) {
    BaseRewardVideoButton::SetInteractable(isOn);
    freeRewardButton->SetInteractable(isOn);
}

void RewardedVideoButton::ResetButtonCondition() {
    using State = RewardedVideoShowingAdsState;
    // The secondary root stays visible with and without a video offer; only a free reward replaces
    // it.
    switch (placementSettings.showAdsState) {
        case State::None:
            SetActive(rewardButtonComponent, false);
            SetActive(secondaryButtonComponent, true);
            SetActive(freeRewardButtonComponent, false);
            break;
        case State::Rewarded:
            SetActive(rewardButtonComponent, true);
            SetActive(secondaryButtonComponent, true);
            SetActive(freeRewardButtonComponent, false);
            break;
        case State::FreeReward:
            SetActive(rewardButtonComponent, false);
            SetActive(secondaryButtonComponent, false);
            SetActive(freeRewardButtonComponent, true);
            break;
    }
    BaseRewardVideoButton::ResetButtonCondition();
}

void RewardedVideoButton::OnEnable() {
    BaseRewardVideoButton::OnEnable();
    freeRewardButton->OnClick.AddOnce(this, &RewardedVideoButton::FreeRewardButton_OnClick);
}

void RewardedVideoButton::OnDisable() {
    freeRewardButton->OnClick.Remove(this, &RewardedVideoButton::FreeRewardButton_OnClick);
    BaseRewardVideoButton::OnDisable();
}

void RewardedVideoButton::OnRewardedVideoShow(AdActionResultType type) {
    // The base has raised `OnRewardedVideoShown` by the time the next event goes out, so each
    // outcome is reported twice, the second time with the reward.
    BaseRewardVideoButton::OnRewardedVideoShow(type);
    OnRewardedVideoButtonShow.Raise(RewardedVideoShowingAdsState::Rewarded, type, placementSettings.reward);
}

// No advertisement is involved, so success is reported at once. `OnRewardedVideoShown` is not
// raised on this path, and a listener of that event alone does not hear of a free reward.
void RewardedVideoButton::FreeRewardButton_OnClick() {
    OnRewardedVideoButtonShow.Raise(RewardedVideoShowingAdsState::FreeReward, AdActionResultType::Success,
                                    placementSettings.reward);
}

void CompositeRewardedVideoButton::Fields(FieldVisitor& visit) {
    RewardedVideoButton::Fields(visit);
    visit("compositeSkipButton", compositeSkipButton);
    visit("compositeSkipButtonComponent", compositeSkipButtonComponent);
}

void CompositeRewardedVideoButton::CheckContent() {
    RewardedVideoButton::CheckContent();
    if (!compositeSkipButton) throw ContentError("a composite video button needs its \"compositeSkipButton\"");
}

void CompositeRewardedVideoButton::SetInteractable(bool isOn) {
    RewardedVideoButton::SetInteractable(isOn);
    compositeSkipButton->SetInteractable(isOn);
}

// Does not call the base version, which would show the secondary root in the `None` state; here
// the composite skip button takes that place. The video look is restored only where a video is
// offered, the timer in each state.
void CompositeRewardedVideoButton::ResetButtonCondition() {
    using State = RewardedVideoShowingAdsState;
    const State state = placementSettings.showAdsState;
    SetActive(rewardButtonComponent, state == State::Rewarded);
    SetActive(secondaryButtonComponent, state == State::Rewarded);
    SetActive(freeRewardButtonComponent, state == State::FreeReward);
    SetActive(compositeSkipButtonComponent, state == State::None);
    if (state == State::Rewarded) ShowVideoLook();
    ResetTimer();
}

void CompositeRewardedVideoButton::OnEnable() {
    RewardedVideoButton::OnEnable();
    // Both skip buttons lead to the same handler. It is named through this class because C++ does
    // not let a derived class take the address of a protected member through the base's name.
    compositeSkipButton->OnClick.AddOnce(this, &CompositeRewardedVideoButton::SkipButton_OnClick);
}

void CompositeRewardedVideoButton::OnDisable() {
    compositeSkipButton->OnClick.Remove(this, &CompositeRewardedVideoButton::SkipButton_OnClick);
    RewardedVideoButton::OnDisable();
}

// Two events go out for each outcome here too, but this one carries only the result, without a
// state or an amount.
void RewardedVideoAdvertisingButton::OnRewardedVideoShow(AdActionResultType type) {
    BaseRewardVideoButton::OnRewardedVideoShow(type);
    OnRewardedVideoButtonShow.Raise(type);
}

}  // namespace Inkvale::UiKit
