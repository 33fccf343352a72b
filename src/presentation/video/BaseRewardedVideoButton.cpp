/*
 * Drives a rewarded video from the press to the reported result. A press turns the click listener
 * off and asks the advertising manager; the answer comes back to `Advertising_OnVideoEnded`, which
 * either restores the button or, for `NotAvailable`, starts a wait. During a wait `Update` polls
 * until a video can be shown and asks again. `isTimerActive` is the wait itself, while `state`
 * follows the look, so the two can differ.
 */
#include "presentation/video/BaseRewardedVideoButton.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLabel.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/reachability/ReachabilityHandler.h"
#include "foundation/services/Services.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void BaseRewardedVideoButton::Fields(FieldVisitor& visit) {
    TrackableBehaviour::Fields(visit);
    visit("loadingStateRoot", loadingStateRoot);
    visit("normalStateRoot", normalStateRoot);
    visit("rotateDuration", rotateDuration);
    visit("loadingCircle", loadingCircle);
    visit("counterText", counterText);
    visit("ticksCount", ticksCount);
}

void BaseRewardedVideoButton::Initialize(std::string_view newPlacement, AdModule newAdModule) {
    placement = newPlacement;
    adModule = newAdModule;
    SetNormalStateActive(true);
    isTimerActive = false;
    InnerInitialize();
}

void BaseRewardedVideoButton::Deinitialize() {
    StopWaiting();
    InnerDeinitialize();
}

// The flag goes first, so that no later `Update` can start a video once the button looks normal
// again.
void BaseRewardedVideoButton::StopWaiting() {
    isTimerActive = false;
    CancelAdShowRequest();
}

void BaseRewardedVideoButton::CancelAdShowRequest() {
    SetNormalStateActive(true);
    InitializeButtons();
}

void BaseRewardedVideoButton::SetNormalStateActive(bool active) {
    normalStateRoot->SetActive(active);
    loadingStateRoot->SetActive(!active);
    state = active ? State::Idle : State::Loading;
    // Stops the spinner and the countdown, which both carry this button as their id.
    if (active) Tweens::Kill(this);
}

// A missing manager counts as no video, so a wait simply continues until one is there.
bool BaseRewardedVideoButton::CanShowVideo() const {
    const Ref<IAdvertisingManager> ads = Services::AdvertisingManager();
    return ads && ads->IsAdModuleByPlacementAvailable(adModule, placement) &&
           ReachabilityHandler::Instance().NetworkStatus() != NetworkStatus::NotReachable;
}

void BaseRewardedVideoButton::Update() {
    if (!isTimerActive || !CanShowVideo()) return;
    // Cleared before the request, because the answer can arrive inside `ShowVideo` and set the
    // flag again; clearing it afterwards would end that new wait.
    isTimerActive = false;
    ShowVideo();
}

void BaseRewardedVideoButton::Button_OnClick() {
    OnClick.Raise();
    // Stops further presses while the request is open. Listening resumes through
    // `CancelAdShowRequest`, once a result other than `NotAvailable` arrives.
    DeinitializeButtons();
    ShowVideo();
}

void BaseRewardedVideoButton::ShowVideo() {
    const Ref<IAdvertisingManager> ads = Services::AdvertisingManager();
    if (!ads) return Advertising_OnVideoEnded(AdActionResultType::NotAvailable);

    // The answer may come after the button is gone, so the callback holds a `Ref` and tests it
    // before use.
    ads->TryShowAdByModule(adModule, placement, [button = Ref(this)](AdActionResultType result) {
        if (!button) return CustomDebug::Log("Rewarded video button is null on showed callback");
        button->Advertising_OnVideoEnded(result);
    });
}

void BaseRewardedVideoButton::Advertising_OnVideoEnded(AdActionResultType result) {
    if (result == AdActionResultType::NoInternet)
        Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::NoInternet);

    isTimerActive = result == AdActionResultType::NotAvailable;
    if (isTimerActive) {
        DeinitializeButtons();
        EnterLoadingState();
    } else {
        CancelAdShowRequest();
    }
    // Raised last, so listeners see the settled state: after `NotAvailable`, `IsWaiting` is
    // already true. A wait whose retry fails raises it again.
    OnVideoShowEnded.Raise(result);
}

void BaseRewardedVideoButton::EnterLoadingState() {
    // A retry that fails during a wait ends up here again; returning keeps the spinner turning and
    // the countdown from starting over.
    if (state == State::Loading) return;
    Tweens::Kill(this);
    SetNormalStateActive(false);

    // Both run on real time, for the buttons of screens that pause the game.
    Tweens::LocalRotate(loadingCircle, {0.0f, 0.0f, 360.0f}, rotateDuration, RotateMode::FastBeyond360)
        .SetRelative()
        .SetLoops(Tween::endless, LoopType::Incremental)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .SetId(this);

    // A small button, such as a track cell's, shows only the spinner and has no counter.
    if (!counterText) return;
    // With the default of 9 the text runs from 9 to 0 over 9 seconds, one second to a count, and
    // is then emptied. That ends only the display: the spinner and the wait go on.
    const auto showCount = [this](int count) { counterText->SetText(std::to_string(count)); };
    showCount(ticksCount);
    Tweens::ToInt(ticksCount, 0, static_cast<float>(ticksCount), {this, showCount})
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .SetId(this)
        .OnComplete({this, [this] { counterText->SetText(""); }});
}

}  // namespace Inkvale
