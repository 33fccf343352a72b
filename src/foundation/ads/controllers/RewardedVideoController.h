#pragma once

#include "foundation/ads/controllers/AdvertisingController.h"
#include "foundation/ads/services/ModuleImplementors.h"

namespace Inkvale {

/// Shows a rewarded video through the first implementor that has one ready. A request to hide one is
/// answered with an error and throws.
class RewardedVideoController final : public AdvertisingControllerOf<RewardedVideoModuleImplementor> {
public:
    void ShowVideo(const std::string& placement, AdCallback callback) {
        if (const auto implementor =
                BeginFullScreenAd(placement, std::move(callback)).As<RewardedVideoModuleImplementor>())
            implementor->ShowVideo(placement);
    }
    void HideRewardedVideo(const AdCallback& callback) {
        RefuseToHide(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
    }
};

}  // namespace Inkvale
