/*
 * Looks up what a rewarded-video placement offers at a level, first in a fixed list and then in a
 * repeating one.
 */
#include "foundation/data/AbTestRvSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void AbTestRvSettings::Fields(FieldVisitor& visit) {
    visit("RewardedMain", rewardedMain);
    visit("RewardedLoop", rewardedLoop);
    visit("RewardValue", rewardValue);
}

RewardedVideoPlacementSettings AbTestRvSettings::ForLevel(int level) const {
    const auto index = static_cast<std::size_t>(std::max(level, 1) - 1);
    if (index < rewardedMain.size()) return {rewardedMain[index], rewardValue};
    // Also keeps the modulo below from dividing by zero.
    if (rewardedLoop.empty()) return {State::None, rewardValue};
    // With the default lists, level 6 has index 5, and (5 - 4) % 2 = 1 picks None.
    return {rewardedLoop[(index - rewardedMain.size()) % rewardedLoop.size()], rewardValue};
}

void RvPlacementAbTestData::Fields(FieldVisitor& visit) {
    visit("PlacementName", placementName);
    visit("RvSettings", rvSettings);
}

}  // namespace Inkvale
