#pragma once

#include <vector>

#include "foundation/data/AbTestRvSettings.h"
#include "foundation/data/IAdvertisingAbTestData.h"

namespace Inkvale {

/// An A/B record with the rhythms of rewarded-video placements, which the ad manager registers by name.
class IAbTestRewardSettingsData : public IAdvertisingAbTestData {
public:
    const std::vector<RvPlacementAbTestData>& GetRewardsSettings() const { return rewardSettings; }

    std::vector<RvPlacementAbTestData> rewardSettings;
};

}  // namespace Inkvale
