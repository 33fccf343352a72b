/*
 * Stands in for real ads with an on-screen banner and a full-screen view. A show request sets the
 * current module and its hot keys, reports success through the scheduler and brings up the view.
 * Update then runs the timers and reads the keys. A click or a hot key leads through Close to
 * Hide, which reports the result through the scheduler as well. Banner and full-screen ads share
 * the current module, so the latest request decides which one the hot keys close.
 */
#include "foundation/ads/editor/AdvertisingEditorCanvas.h"

#include <cmath>

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/ads/editor/BannerView.h"
#include "foundation/scheduling/Scheduler.h"

namespace Inkvale {

// Built from its template on first use and then kept in class-wide state.
Ref<AdvertisingEditorCanvas> AdvertisingEditorCanvas::Instance() {
    struct State {
        Ref<AdvertisingEditorCanvas> instance;
    };
    Ref<AdvertisingEditorCanvas>& instance = ClassWide<State>().instance;
    if (!instance)
        instance = Instantiate("templates/ads/AdvertisingEditorCanvas")->GetComponent<AdvertisingEditorCanvas>();
    return instance;
}

void AdvertisingEditorCanvas::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("closeButton", closeButton);
    visit("bannerView", bannerView);
    visit("fullScreenView", fullScreenView);
    visit("moduleText", moduleText);
    visit("timerText", timerText);
    visit("placementText", placementText);
    visit("eventSystemTemplate", eventSystemTemplate);
}

void AdvertisingEditorCanvas::ShowBanner(const std::string& placement, const CustomBannerSettings& settings,
                                         const ShowCallback& callback) {
    Begin(settings, callback);
    bannerView->Show(settings, placement);
    // Kept so that the left Shift key can repeat the request.
    lastBanner = BannerRequest{placement, settings, callback};
    OnShowBanner.Raise();
}

void AdvertisingEditorCanvas::ShowInterstitial(const std::string& placement, const VideoSettings& video,
                                               const AdModuleSettings& settings, const ShowCallback& callback) {
    // Hidden until the delay has run out; the timer's handler brings it back.
    closeButton->sceneObject->SetActive(false);
    interstitialCloseButtonTimer.ResetTimer(video.interstitialCloseButtonDelay,
                                            {this, [this] { closeButton->sceneObject->SetActive(true); }});
    ShowFullScreen(placement, video, settings, callback);
}

void AdvertisingEditorCanvas::ShowRewardedVideo(const std::string& placement, const VideoSettings& video,
                                                const AdModuleSettings& settings, const ShowCallback& callback) {
    // An earlier interstitial may have left the button hidden.
    closeButton->sceneObject->SetActive(true);
    ShowFullScreen(placement, video, settings, callback);
}

void AdvertisingEditorCanvas::Hide(AdModule adModule, AdActionResultType result) {
    if (adModule == AdModule::Banner) {
        bannerView->Hide();
    } else if (adModule == AdModule::Interstitial || adModule == AdModule::RewardedVideo) {
        fullScreenView->SetActive(false);
    } else {
        // Returns before the hide is reported, so listeners hear nothing of an unknown module.
        return Log::Info("Try to hide advertising with unknown type!");
    }
    // The lambda captures only values, and raises the event without going through this canvas.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [adModule, result] { OnEditorAdHide.Raise(adModule, result); }, 0);
    if (adModule == AdModule::Banner) OnHideBanner.Raise();
}

void AdvertisingEditorCanvas::Awake() {
    fullScreenView->SetActive(false);
    bannerView->Hide();
    // Buttons need an event system to receive clicks, so one is created only where the scene has
    // none.
    if (!EventSystem::Current()) Instantiate(eventSystemTemplate, transform);
}

void AdvertisingEditorCanvas::Update() {
    // Both timers follow the same clock. Unscaled time lets them go on while the game's time scale
    // is zero.
    const float deltaTime = shouldTimersUseUnscaledDeltaTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    timer.CustomUpdate(deltaTime);
    interstitialCloseButtonTimer.CustomUpdate(deltaTime);
    // Rounded up, so 0.2 seconds left reads as 1. A displayed 0 means the time is up and a click
    // on the close button counts as Success.
    timerText->SetText(std::to_string(static_cast<int>(std::ceil(timer.RemainingTime()))));

    for (const AdCloseStatusHotKey& key : moduleHotKeys[currentModule]) {
        if (!Input::GetKeyDown(key.hotkey)) continue;
        // The click handler waits for a single click that will not come when a key closes the ad.
        // Left in place, it would still be there for the next one.
        closeButton->OnClick.Remove(this, &AdvertisingEditorCanvas::CloseButton_OnClick);
        Close(key.closeResultType);
    }
    if (lastBanner && Input::GetKeyDown(KeyCode::LeftShift)) {
        // Copied because ShowBanner takes references and overwrites lastBanner while using them.
        const BannerRequest request = *lastBanner;
        ShowBanner(request.placement, request.settings, request.callback);
    }
    // Simulates a banner lost to a missing connection, whichever module is current.
    if (Input::GetKeyDown(KeyCode::LeftControl)) Hide(AdModule::Banner, AdActionResultType::NoInternet);
}

void AdvertisingEditorCanvas::Begin(const AdModuleSettings& settings, const ShowCallback& callback) {
    currentModule = settings.ModuleType();
    moduleHotKeys[currentModule] = settings.hotKeys;
    // The callback is captured by value, as the caller's reference may be gone when the scheduler
    // runs this.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [callback] { callback(AdActionResultType::Success, 0, "", AdIdentifier); }, 0);
}

void AdvertisingEditorCanvas::ShowFullScreen(const std::string& placement, const VideoSettings& video,
                                             const AdModuleSettings& settings, const ShowCallback& callback) {
    // Comes first because it sets the current module, whose name is displayed below.
    Begin(settings, callback);
    shouldTimersUseUnscaledDeltaTime = video.shouldUseUnscaledDeltaTime;
    timer.ResetTimer(video.fullScreenAdDuration);
    moduleText->SetText(EnumName(currentModule));
    placementText->SetText(placement);
    fullScreenView->SetActive(true);
    closeButton->OnClick.AddOnce(this, &AdvertisingEditorCanvas::CloseButton_OnClick);
}

void AdvertisingEditorCanvas::Close(AdActionResultType result) {
    Hide(currentModule, result);
    timer.ResetTimer(0);
}

void AdvertisingEditorCanvas::CloseButton_OnClick() {
    // The remaining time is read before Close resets the timer. Closing a 30 second ad after 12
    // leaves 18, which gives Skip; from 0 on it is Success.
    Close(timer.RemainingTime() <= 0 ? AdActionResultType::Success : AdActionResultType::Skip);
}

}  // namespace Inkvale
