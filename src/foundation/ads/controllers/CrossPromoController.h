#pragma once

#include "foundation/ads/controllers/AdvertisingController.h"
#include "foundation/ads/services/ModuleImplementors.h"

namespace Inkvale {

/// Shows interstitials for the makers' other games, and counts them by the day since the first.
class CrossPromoController final : public AdvertisingControllerOf<CrossPromoModuleImplementor> {
public:
    static int CountInterstitialShownPerDay();
    /// Unix time; -1 before the first.
    static int FirstInterstitialShownDataInSeconds();
    static void UpdateInterstitialDailyData();

    bool IsInterstitialAvailable() const;
    void ShowInterstitial(const std::string& placement, AdCallback callback);

private:
    void AdvertisingService_OnAdShow(const AdReport& report) override;
};

}  // namespace Inkvale
