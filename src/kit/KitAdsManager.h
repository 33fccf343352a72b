#pragma once

#include "foundation/ads/manager/AdvertisingManager.h"

namespace Inkvale {

/// The kit's ad manager. The kit's program has no rules for when an interstitial may come, so it offers none; and
/// while a full-screen ad is up, the sound is paused.
class KitAdsManager final : public AdvertisingManager {
public:
    bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) override;

private:
    void Controller_OnAdShow(const AdReport& report) override;
    void Controller_OnAdHide(const AdReport& report) override;
};

}  // namespace Inkvale
