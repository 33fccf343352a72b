#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/rewards/ChestReward.h"

namespace Inkvale {

class IPlayerStatisticService;
class LeagueRewardSettings;

class ILeagueIntermediateRewardController {
public:
    virtual ~ILeagueIntermediateRewardController() = default;

    /// Fired by the next apply, then emptied.
    Event<> OnApplyLeaguePoints;

    virtual bool IsActive() const = 0;
    virtual bool IsNewStageReached() const = 0;
    virtual bool IsNewRewardReached() const = 0;
    virtual int CurrentStageIndex() const = 0;
    virtual int EarnedRewardsPerStage() const = 0;
    virtual int LastStageIndex() const = 0;
    virtual int IntermediateRewardPointsBottomBound() const = 0;
    virtual int IntermediateRewardPointsTopBound() const = 0;
    virtual float LeaguePointsCount() const = 0;
    virtual float ReceivedLeaguePoints() const = 0;
    virtual std::optional<std::vector<ChestType>> ChestsOnCurrentStage() const = 0;
    virtual void AddLeaguePoints(float value) = 0;
    virtual void ApplyLeaguePoints() = 0;
    virtual void ResetLeaguePoints() = 0;
    virtual RewardList GetIntermediateEventRewards() = 0;
};

/// The ladder of chests that a period's skulls climb, stage by stage. Its place is kept in the league record.
class LeagueIntermediateRewardController final : public Object, public ILeagueIntermediateRewardController {
public:
    explicit LeagueIntermediateRewardController(IPlayerStatisticService* playerStatisticService);

    bool IsActive() const override { return CurrentStageIndex() <= LastStageIndex(); }
    bool IsNewStageReached() const override;
    bool IsNewRewardReached() const override;
    int CurrentStageIndex() const override;
    int EarnedRewardsPerStage() const override;
    int LastStageIndex() const override;
    int IntermediateRewardPointsBottomBound() const override { return 0; }
    int IntermediateRewardPointsTopBound() const override;
    float LeaguePointsCount() const override;
    float ReceivedLeaguePoints() const override { return receivedLeaguePoints; }
    std::optional<std::vector<ChestType>> ChestsOnCurrentStage() const override;
    void AddLeaguePoints(float value) override { receivedLeaguePoints += value; }
    void ApplyLeaguePoints() override;
    void ResetLeaguePoints() override;
    RewardList GetIntermediateEventRewards() override;

    void SetCurrentStageIndex(int value);
    void SetEarnedRewardsPerStage(int value);
    void SetLeaguePointsCount(float value);
    LeagueRewardSettings* Settings() const;

private:
    void UpReward();

    Ref<IPlayerStatisticService> playerStatisticService;
    /// Not stored: what the app loses before the menu applies it is gone.
    float receivedLeaguePoints = 0.0f;
};

}  // namespace Inkvale
