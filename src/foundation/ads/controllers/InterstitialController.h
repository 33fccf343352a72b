#pragma once

#include "foundation/ads/controllers/AdvertisingController.h"
#include "foundation/ads/services/ModuleImplementors.h"

namespace Inkvale {

/// Shows an interstitial through the first implementor that has one ready. A request to hide one is
/// answered with an error and throws.
class InterstitialController final : public AdvertisingControllerOf<InterstitialModuleImplementor> {
public:
    void ShowInterstitial(const std::string& placement, AdCallback callback) {
        if (const auto implementor =
                BeginFullScreenAd(placement, std::move(callback)).As<InterstitialModuleImplementor>())
            implementor->ShowInterstitial(placement);
    }
    void HideInterstitial(const AdCallback& callback) {
        RefuseToHide(callback, "HideInterstitial method for IInterstitial not implemented");
    }
};

}  // namespace Inkvale
