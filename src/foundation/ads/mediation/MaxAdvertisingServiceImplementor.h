/*
 * Declares the ad service that wraps the mediation SDK and holds one optional implementor for each
 * of three formats.
 */
#pragma once

#include "foundation/ads/services/IAdvertisingService.h"

namespace Inkvale {

// Forward declarations are enough here, because a shared_ptr member accepts an incomplete type;
// the full classes are needed only where the objects are made and used.
class MaxBannerModuleImplementor;
class MaxInterstitialModuleImplementor;
class MaxRewardedAdModuleImplementor;

/// The mediation SDK as an ad service, with the formats that its settings switch on.
class MaxAdvertisingServiceImplementor final : public Object, public IAdvertisingService {
public:
    MaxAdvertisingServiceImplementor();

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "max"; }
    std::vector<Ref<EventAdsImplementor>> SupportedAdsModules() override { return supportedAdsModules; }
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;

private:
    // Defined in the .cpp file, so it can be instantiated only there.
    template <class Implementor>
    std::shared_ptr<Implementor> Offer(bool isEnabled, const std::string& adUnit);

    // Refers to the same objects as the pointers below, which are null for formats not offered.
    std::vector<Ref<EventAdsImplementor>> supportedAdsModules;
    std::shared_ptr<MaxBannerModuleImplementor> bannerModuleImplementor;
    std::shared_ptr<MaxInterstitialModuleImplementor> interstitialModuleImplementor;
    std::shared_ptr<MaxRewardedAdModuleImplementor> rewardedAdModuleImplementor;
};

}  // namespace Inkvale
