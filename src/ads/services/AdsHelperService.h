#pragma once

#include "ads/AdsLimiter.h"
#include "ads/LifecycleAdController.h"
#include "core/services/IAdsHelperService.h"

namespace Inkvale {

/// Makes the ad limiter and the controller of the ads after inactivity once, and lends them out.
class AdsHelperService final : public Object, public IAdsHelperService {
public:
    AdsHelperService(IAbTestService* abTestService, ICommonStatisticsService* commonStatisticsService)
        : limiter(Make<Inkvale::AdsLimiter>(abTestService, commonStatisticsService)),
          inactivityController(Make<LifecycleAdController>()) {}

    Inkvale::AdsLimiter* AdsLimiter() const override { return limiter.get(); }
    LifecycleAdController* InactivityAdsController() const override { return inactivityController.get(); }

private:
    std::shared_ptr<Inkvale::AdsLimiter> limiter;
    std::shared_ptr<LifecycleAdController> inactivityController;
};

}  // namespace Inkvale
