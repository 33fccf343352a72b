#pragma once

#include "foundation/ads/manager/AdvertisingManager.h"

namespace Inkvale {

class AdsLimiter;

/// The game's ad manager. An interstitial also needs the limiter's consent, and the game is paused and silent while a
/// full-screen ad is up.
class CustomAdsManager final : public AdvertisingManager {
public:
    bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) override;
    void TryShowAdByModule(AdModule adModule, const std::string& placementName, AdCallback callback = nullptr) override;
    bool IsInterstitialWithoutTimeAndMinLevelLimitAvailable() const;

private:
    /// Null until the game's services are built.
    static AdsLimiter* Limiter();
    void Controller_OnAdShow(const AdReport& report) override;
    void Controller_OnAdHide(const AdReport& report) override;
    void MarkAdsActive(bool isAdsActive);
};

}  // namespace Inkvale
