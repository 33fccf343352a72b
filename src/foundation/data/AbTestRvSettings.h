#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"

namespace Inkvale {

class FieldVisitor;

INKVALE_ENUM(RewardedVideoShowingAdsState, None = 0, Rewarded = 1, FreeReward = 2);

/// What a rewarded-video placement offers at one level.
struct RewardedVideoPlacementSettings {
    RewardedVideoShowingAdsState showAdsState = RewardedVideoShowingAdsState::Rewarded;
    float reward = 0;
};

/// The rhythm of one rewarded-video placement: an entry for each of the first levels, then a loop.
struct AbTestRvSettings {
    using State = RewardedVideoShowingAdsState;

    void Fields(FieldVisitor& visit);
    /// Levels count from 1.
    RewardedVideoPlacementSettings ForLevel(int level) const;

    std::vector<State> rewardedMain{State::None, State::FreeReward, State::None, State::Rewarded};
    std::vector<State> rewardedLoop{State::Rewarded, State::None};
    float rewardValue = 50;
};

struct RvPlacementAbTestData {
    void Fields(FieldVisitor& visit);

    std::string placementName;
    AbTestRvSettings rvSettings;
};

}  // namespace Inkvale
