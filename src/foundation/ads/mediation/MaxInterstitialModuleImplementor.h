#pragma once

#include "foundation/ads/mediation/MaxModuleImplementor.h"

namespace Inkvale {

/// Loads and shows the mediation's interstitials. One counts as watched when it has paid before it closes.
class MaxInterstitialModuleImplementor final : public MaxModuleImplementor<InterstitialModuleImplementor> {
public:
    explicit MaxInterstitialModuleImplementor(IAdvertisingService& service);

    bool IsInterstitialAvailable() const override { return isLoaded; }
    void ShowInterstitial(const std::string& placementName) override;
    void LoadInterstitial();

private:
    void Load() override { LoadInterstitial(); }
    void Sdk_OnRevenuePaid(const MediationImpression& impression);
    void Sdk_OnHidden();

    bool isWatched = false;
};

}  // namespace Inkvale
