#pragma once

#include "foundation/ads/controllers/AdvertisingController.h"
#include "foundation/ads/services/ModuleImplementors.h"

namespace Inkvale {

/// Shows one banner at a time. A request is answered when the banner appears, not when it goes.
class BannerController final : public AdvertisingControllerOf<BannerModuleImplementor> {
public:
    /// An empty placement keeps the last one.
    void ShowBanner(const std::string& placement, AdCallback callback);
    void HideBanner(const AdCallback& callback = nullptr);

private:
    void AdvertisingService_OnAdShow(const AdReport& report) override;

    Ref<BannerModuleImplementor> activeBanner;
};

}  // namespace Inkvale
