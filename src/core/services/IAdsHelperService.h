#pragma once

namespace Inkvale {

class AdsLimiter;
class LifecycleAdController;

/// Owns the game's rules for interstitials.
class IAdsHelperService {
public:
    virtual ~IAdsHelperService() = default;

    virtual Inkvale::AdsLimiter* AdsLimiter() const = 0;
    virtual LifecycleAdController* InactivityAdsController() const = 0;
};

}  // namespace Inkvale
