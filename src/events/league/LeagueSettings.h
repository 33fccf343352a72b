#pragma once

#include <memory>
#include <vector>

#include "gameflow/proposal/liveops/LiveOpsProposeSettings.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"

namespace Inkvale {

struct AbTestData;
class CurrencyReward;

/// The league's tuning: who is promoted, when the board proposes itself, how often an open board refreshes.
class LeagueSettings final : public SingleRewardPackSettings {
public:
    void Fields(FieldVisitor& visit) override;

    /// The league has no common pack of its own.
    RewardList GetCommonShowRewardPack() override { return {}; }
    RewardList GetRewardsData(int) const { return {}; }

    static LiveOpsProposeSettings LiveOpsProposeSettings(const AbTestData& abTestData);

    std::shared_ptr<CurrencyReward> petsReplaceReward;
    std::shared_ptr<CurrencyReward> skinsReplaceReward;
    /// Places 0 to this minus 1 go up a league.
    int CountPositionForNextLeagueAchived = 10;
    /// Crossing one of these upwards opens the board even when the place pays the same.
    std::vector<int> LeaderBoardUniqueProposePositions;
    float leaderBoardRefreshPeriod = 2.0f;
};

}  // namespace Inkvale
