#pragma once

#include <functional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "foundation/data/AbTestRvSettings.h"
#include "foundation/data/AdActionResultType.h"
#include "foundation/data/AdModule.h"

namespace Inkvale {

using AdCallback = Callback<AdActionResultType>;

/// The one service through which the game asks for ads, by module and placement name.
class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;

    /// A full-screen request is answered exactly once: at once when it is refused, otherwise when the ad has ended.
    virtual void TryShowAdByModule(AdModule adModule, const std::string& placementName,
                                   AdCallback callback = nullptr) = 0;
    /// Only the banner can be hidden; the other modules throw.
    virtual void TryHideAdByModule(AdModule adModule, AdCallback callback = nullptr) = 0;
    virtual bool IsAdModuleByPlacementAvailable(AdModule adModule, const std::string& placementName) = 0;
    /// Throws for a placement without reward settings.
    virtual RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placementName) const = 0;
    /// A module is unavailable while it has any reason; the same reason counts each time.
    virtual void LockAd(AdModule adModule, std::string reason) = 0;
    virtual void UnlockAd(AdModule adModule, const std::string& reason) = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    /// Starts showing an interstitial after a while without a touch. That time runs only while the condition holds.
    virtual void CreateInactivityTimer(std::function<bool()> updateTimerCondition) = 0;

    /// An ad has loaded, has started, or has closed.
    Event<AdModule, AdActionResultType> OnAdRespond;
    Event<AdModule, AdActionResultType> OnAdShow;
    Event<AdModule, AdActionResultType> OnAdHide;
    Event<AdModule> OnAdClick;
};

}  // namespace Inkvale
