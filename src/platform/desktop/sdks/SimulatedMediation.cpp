/*
 * Acts as an ad SDK by means of timers, overlay templates and events. A load waits and then raises
 * loaded or failed; a show puts up a card, waits until it is done with and then reports payment,
 * reward and hiding. Interstitials and rewarded videos share one card, so neither can be shown
 * while the other is up. The banner is separate, and its load cycle runs whether or not the strip
 * is visible.
 */
#include "platform/desktop/sdks/SimulatedMediation.h"

#include "engine/base/Journal.h"
#include "engine/base/MainThread.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/IDevice.h"
#include "platform/NetworkState.h"
#include "platform/Platform.h"
#include "platform/SystemDialogs.h"
#include "platform/desktop/sdks/SimulatedAdView.h"

namespace Inkvale {

namespace {

constexpr float LoadSeconds = 1;
constexpr float BannerRefreshSeconds = 30;
constexpr float SkipSeconds = 0.5f;
constexpr double RevenuePerAd = 0.01;

Ref<SceneObject> CreateOverlay(std::string_view templatePath) {
    const Ref<SceneObject> overlay = Instantiate(templatePath);
    overlay->isPersistent = true;
    return overlay;
}

}  // namespace

void SimulatedMediation::InitializeSdk() {
    // Posted, so that listeners added right after this call still hear the event.
    MainThread::Post({this, [this] { OnSdkInitialized.Raise(); }});
}

std::string SimulatedMediation::CountryCode() const {
    return Platform::Device().Facts().country;
}

bool SimulatedMediation::IsTablet() const {
    return Platform::Device().Facts().isTablet;
}

void SimulatedMediation::ShowMediationDebugger() {
    Platform::Dialogs().ShowToast(fmt::format("Simulated ads. Fill: {}. Consent: {}.", HasFill(), hasUserConsent));
}

void SimulatedMediation::CreateBanner(const std::string&, MediationBannerPosition) {
    // A second call restarts the cycle instead of running two side by side.
    bannerRefresh.Stop();
    bannerRefresh = RunRoutine(RefreshBanner());
}

void SimulatedMediation::ShowBanner(const std::string&) {
    if (bannerView) return;
    bannerView = CreateOverlay("templates/ads/SimulatedBanner");
    // A banner is measured in points, of which an inch has 160.
    const float pixels = (IsTablet() ? 90.0f : 50.0f) * Screen::Dpi() / 160.0f;
    // The strip is sized in the overlay's units, not in pixels. At 320 dpi, 50 points are 100
    // pixels; with an overlay 1280 units high on a screen of 2560 pixels, that gives 50 units.
    const float unitsPerPixel = RectTransform::Of(*bannerView->transform).Height() / Screen::Size().y;
    RectTransform::Of(*bannerView->transform->Find("Strip")).SetSize(Axis::Vertical, pixels * unitsPerPixel);
    Record(&banner, "displayed", "");
}

void SimulatedMediation::HideBanner(const std::string&) {
    if (!bannerView) return;
    Destroy(std::exchange(bannerView, nullptr));
    Record(&banner, "hidden", "");
}

bool SimulatedMediation::HasFill() const {
    return mode != Mode::NoFill && Platform::Network().IsReachable();
}

Routine SimulatedMediation::Load(MediationCallbacks* format) {
    co_await Wait::RealSeconds(LoadSeconds);
    // Checked after the wait, so the mode and network at the end of the load decide.
    if (HasFill()) {
        format->OnLoaded.Raise();
    } else {
        format->OnLoadFailed.Raise({"No fill", "simulated"});
    }
}

Routine SimulatedMediation::RefreshBanner() {
    while (true) {
        co_await Load(&banner);
        // Load has already used 1 of the 30 seconds, so 29 remain.
        co_await Wait::RealSeconds(BannerRefreshSeconds - LoadSeconds);
    }
}

// The texts are taken by value: the coroutine outlives the call, and references could dangle after
// the first wait.
Routine SimulatedMediation::Show(MediationCallbacks* format, std::string adUnit, std::string placement) {
    co_await Wait::Frame();
    if (mode == Mode::Fail || card) {
        Record(format, "failed", placement);
        format->OnDisplayFailed.Raise({"The ad could not be shown", "simulated"});
        co_return;
    }

    const bool isVideo = format == &rewarded;
    card = CreateOverlay(isVideo ? "templates/ads/SimulatedVideo" : "templates/ads/SimulatedInterstitial")
               ->GetComponent<SimulatedAdView>();
    isCloseRequested = false;
    card->OnCloseRequested.Add(this, [this] { isCloseRequested = true; });
    Record(format, "displayed", placement);
    format->OnDisplayed.Raise();

    if (mode == Mode::Skip) {
        co_await Wait::RealSeconds(SkipSeconds);
    } else {
        while (!isCloseRequested && !(mode == Mode::Finish && card->IsOver())) co_await Wait::Frame();
    }

    const bool isWatched = card->IsOver();
    // The member is cleared before the events below, so their listeners already find IsCardShown
    // false.
    Destroy(std::exchange(card, nullptr)->sceneObject);
    Record(format, isWatched ? "watched" : "skipped", placement);
    // A card closed before its end pays nothing. A watched interstitial brings revenue but no
    // reward. Hidden comes last, when listeners already know of both.
    if (isWatched) {
        format->OnRevenuePaid.Raise({RevenuePerAd, "simulated", "card", adUnit, placement});
        if (isVideo) format->OnRewardReceived.Raise();
    }
    format->OnHidden.Raise();
}

void SimulatedMediation::Record(const MediationCallbacks* format, std::string_view step,
                                const std::string& placement) const {
    const char* name = format == &banner ? "banner" : format == &rewarded ? "video" : "interstitial";
    Journal::Record(JournalKind::Ad, fmt::format("{}_{}", name, step), Json::MakeObject({{"placement", placement}}));
}

}  // namespace Inkvale
