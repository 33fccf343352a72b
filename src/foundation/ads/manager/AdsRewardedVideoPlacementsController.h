#pragma once

#include <map>

#include "foundation/data/AbTestRvSettings.h"

namespace Inkvale {

/// What each rewarded-video placement offers at each level.
class AdsRewardedVideoPlacementsController {
public:
    /// Throws for a placement that is there already.
    void Add(const RvPlacementAbTestData& placement);
    /// Throws for an unknown placement, and for a level below 1.
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement, int level) const;

private:
    std::map<std::string, AbTestRvSettings> remoteRewardsSettings;
};

}  // namespace Inkvale
