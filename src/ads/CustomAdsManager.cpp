/*
 * Adds the game's own conditions to the base ad manager. Availability asks the base first and
 * then, for interstitials, the limiter; the show and hide handlers let the base act before they
 * switch sound, touch and pause together.
 */
#include "ads/CustomAdsManager.h"

#include "ads/AdsLimiter.h"
#include "ads/AdsWrapper.h"
#include "core/services/GameServices.h"
#include "core/services/IAdsHelperService.h"
#include "core/startup/GameManager.h"
#include "presentation/input/TouchManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

bool CustomAdsManager::IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) {
    if (!AdvertisingManager::IsAdModuleByPlacementAvailable(adModule, placementName)) return false;
    if (adModule != AdModule::Interstitial) return true;
    const AdsLimiter* limiter = Limiter();
    // Without a limiter the answer is no, so no interstitial is reported available before the
    // services exist.
    return limiter != nullptr && limiter->CanProposeInterstitial() && limiter->IsEnoughTimePassed() &&
           IsInterstitialWithoutTimeAndMinLevelLimitAvailable();
}

void CustomAdsManager::TryShowAdByModule(AdModule adModule, const std::string& placementName, AdCallback callback) {
    // The test answer replaces the base call altogether, so this request starts no real ad.
    if (AdsWrapper::IsAvailableForModule(adModule)) return AdsWrapper::ShowAdsTryShowAdByModule(adModule, callback);
    AdvertisingManager::TryShowAdByModule(adModule, placementName, std::move(callback));
}

// Deleted personal data rules out ordinary interstitials but not cross-promotion ones.
bool CustomAdsManager::IsInterstitialWithoutTimeAndMinLevelLimitAvailable() const {
    return IsCrossPromoInterstitialAvailable() ||
           (!AdvertisingNecessaryInfo().IsPersonalDataDeleted() && IsInterstitialAvailable());
}

AdsLimiter* CustomAdsManager::Limiter() {
    return GameServices::IsInstanceExist() ? GameServices::Instance()->AdsHelperService()->AdsLimiter() : nullptr;
}

void CustomAdsManager::Controller_OnAdShow(const AdReport& report) {
    AdvertisingManager::Controller_OnAdShow(report);
    if (IsFullScreen(report.adModule) && report.result == AdActionResultType::Success) MarkAdsActive(true);
}

void CustomAdsManager::Controller_OnAdHide(const AdReport& report) {
    AdvertisingManager::Controller_OnAdHide(report);
    // Unlike showing, hiding ignores the result, so an ad that ended badly still gives back sound,
    // touch and play.
    if (IsFullScreen(report.adModule)) MarkAdsActive(false);
}

void CustomAdsManager::MarkAdsActive(bool isAdsActive) {
    SoundManager::MuteAll(isAdsActive);
    // The ad takes the finger: what it was drawing is not a shot, nor is a touch on the ad once it has gone.
    if (const Ref<TouchManager> touches = TouchManager::InstanceIfExist()) touches->SetCovered(isAdsActive);
    // Looks up an existing manager only, so an ad closing without one does not create it.
    if (const Ref<GameManager> gameManager = GameManager::InstanceIfExist())
        gameManager->SetGamePaused(isAdsActive, this);
}

}  // namespace Inkvale
