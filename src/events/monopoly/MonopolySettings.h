#pragma once

#include "core/utils/RandomExtentions.h"
#include "gameflow/proposal/liveops/LiveOpsProposeSettings.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"

namespace Inkvale {

struct AbTestData;
class CurrencyReward;
class ShooterSkinReward;
class WeaponSkinReward;

/// What the dice board pays and how its die falls: the reward of each cell, the three lap rewards of an event, the
/// laps that they wait for, the die's faces, the first event's gift and the packs of roll bones on sale. While the
/// mansion is switched off, the cells and the first lap pay from lists without hammers.
class MonopolySettings final : public SingleRewardPackSettings {
public:
    static LiveOpsProposeSettings LiveOpsProposeSettings(const AbTestData& abTestData);

    void Fields(FieldVisitor& visit) override;

    /// The cells, in board order from the start cell.
    RewardList GetCommonShowRewardPack() override;
    /// The steps of one lap.
    int DescMovementsForLaps();
    const std::vector<int>& CountsLapsForReward() const { return countsLapsForReward; }
    /// The steps of one throw; `RandomExtentions::NothingPicked` for a die without faces.
    int GenerateRollValue() const;
    /// The three lap rewards of the event with this number, counted from 1; a slot that cannot be filled is null.
    RewardList GetRandomLapReward(int eventIndex) const;

    std::vector<std::shared_ptr<CurrencyReward>> cellRewards;
    std::vector<std::shared_ptr<CurrencyReward>> cellNoMansionRewards;
    std::vector<std::shared_ptr<CurrencyReward>> firstLapsRewards;
    std::vector<std::shared_ptr<CurrencyReward>> firstLapsRewardsNoMansion;
    std::vector<std::shared_ptr<CurrencyReward>> secondLapsRewards;
    std::vector<std::shared_ptr<WeaponSkinReward>> thirdLapsWeaponRewards;
    /// Its first two are the third lap rewards of the first two events.
    std::vector<std::shared_ptr<ShooterSkinReward>> thirdLapsShooterRewards;
    std::vector<std::shared_ptr<CurrencyReward>> thirdLapsCurrencyRewards;
    std::vector<int> countsLapsForReward;
    std::vector<RandomExtentions::DropWeight> rollDropWeight;
    std::shared_ptr<CurrencyReward> firstStartReward;
    std::shared_ptr<CurrencyReward> rewardForAds;
    /// Its price and price type are the cost.
    std::shared_ptr<CurrencyReward> rewardForCurrencyBuy;

private:
    static bool IsMansionAvailable();
};

}  // namespace Inkvale
