#pragma once

#include "foundation/ads/mediation/MaxModuleImplementor.h"

namespace Inkvale {

/// Loads and shows the mediation's rewarded videos. A video is reported closed once: when its reward arrives, or else
/// when it really closes.
class MaxRewardedAdModuleImplementor final : public MaxModuleImplementor<RewardedVideoModuleImplementor> {
public:
    explicit MaxRewardedAdModuleImplementor(IAdvertisingService& service);

    bool IsVideoAvailable() const override { return isLoaded; }
    void ShowVideo(const std::string& placementName) override;
    void LoadRewardedAd();

private:
    void Load() override { LoadRewardedAd(); }
    void Sdk_OnRevenuePaid(const MediationImpression& impression);
    void Sdk_OnRewardReceived();
    void Sdk_OnHidden();

    bool isWatched = false;
};

}  // namespace Inkvale
