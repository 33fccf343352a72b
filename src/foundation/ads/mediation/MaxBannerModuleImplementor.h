#pragma once

#include "foundation/ads/mediation/MaxModuleImplementor.h"

namespace Inkvale {

/// Loads and shows the mediation's banner. The SDK confirms neither the show nor the hide of a banner, so both are
/// reported at once.
class MaxBannerModuleImplementor final : public MaxModuleImplementor<BannerModuleImplementor> {
public:
    explicit MaxBannerModuleImplementor(IAdvertisingService& service);

    bool IsBannerAvailable() const override { return isLoaded; }
    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override;
    void LoadBanner();

private:
    void Load() override { LoadBanner(); }
};

}  // namespace Inkvale
