#pragma once

#include "foundation/ads/AdvertisingAbTestData.h"
#include "foundation/ads/manager/IAdvertisingNecessaryInfo.h"
#include "foundation/ads/services/IAdvertisingService.h"
#include "foundation/data/AdPlacementModel.h"

namespace Inkvale {

/// What the ad manager starts from.
class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;

    /// In order of priority.
    std::vector<std::shared_ptr<IAdvertisingService>> AdServices;
    std::shared_ptr<IAdvertisingNecessaryInfo> AdvertisingInfo;
    std::vector<std::shared_ptr<IAdvertisingAbTestData>> AbTestData;
    /// The game's own, beside the predefined ones.
    std::vector<AdAvailabilityParameter> AdAvailabilityParameters;
    std::vector<AdPlacementModel> AdvertisingPlacements;
};

class AdvertisingManagerSettings final : public Object, public IAdvertisingManagerSettings {
public:
    /// Makes these the settings that the ad manager starts from, with the simulated ads before the mediation. A
    /// program adds its own placements to what this returns before the manager starts.
    static AdvertisingManagerSettings& Register(std::vector<std::shared_ptr<IAdvertisingAbTestData>> records,
                                                std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo);
};

}  // namespace Inkvale
