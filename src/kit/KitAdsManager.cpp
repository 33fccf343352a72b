#include "kit/KitAdsManager.h"

#include "engine/audio/Audio.h"

namespace Inkvale {

bool KitAdsManager::IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) {
    // Asked first all the same: a placement that has no entry of its own gets one here.
    return AdvertisingManager::IsAdModuleByPlacementAvailable(adModule, placementName) &&
           adModule != AdModule::Interstitial;
}

void KitAdsManager::Controller_OnAdShow(const AdReport& report) {
    AdvertisingManager::Controller_OnAdShow(report);
    if (IsFullScreen(report.adModule) && report.result == AdActionResultType::Success) Audio::SetPaused(true);
}

void KitAdsManager::Controller_OnAdHide(const AdReport& report) {
    AdvertisingManager::Controller_OnAdHide(report);
    if (IsFullScreen(report.adModule)) Audio::SetPaused(false);
}

}  // namespace Inkvale
