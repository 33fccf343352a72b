/*
 * Keeps the rewarded-video settings by placement name and picks those for a player's level.
 */
#include "foundation/ads/manager/AdsRewardedVideoPlacementsController.h"

namespace Inkvale {

void AdsRewardedVideoPlacementsController::Add(const RvPlacementAbTestData& placement) {
    // When the name is taken, emplace leaves the first entry as it is, so a duplicate throws
    // without changing the settings.
    if (!remoteRewardsSettings.emplace(placement.placementName, placement.rvSettings).second)
        throw std::invalid_argument("Placement " + placement.placementName + " is listed twice");
}

RewardedVideoPlacementSettings AdsRewardedVideoPlacementsController::GetPlacementSettings(const std::string& placement,
                                                                                          int level) const {
    if (!remoteRewardsSettings.contains(placement))
        throw std::invalid_argument("Placement " + placement + " is not valid");
    // Also catches the -1 that the ad manager passes on when there is no statistics manager.
    if (level <= 0) throw std::invalid_argument("Not valid level for " + placement);
    return remoteRewardsSettings.at(placement).ForLevel(level);
}

}  // namespace Inkvale
