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
    /// Where the chest bars show the ladder.
    struct ShownStage {
        bool isActive = false;
        int stage = 0;
        int earnedRewards = 0;
        float points = 0.0f;
    };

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
    /// Stores the points of an intake at once, with the skulls that brought them, and keeps them waiting for the menu
    /// that shows them. Commits nothing.
    virtual void AddLeaguePoints(float value) = 0;
    /// The menu has shown the waiting points: they are no longer waiting.
    virtual void ApplyLeaguePoints() = 0;
    /// The ladder as the player last saw it, before the waiting points and the chests they reached; the stored one
    /// when nothing waits.
    virtual ShownStage Shown() const = 0;
    /// The largest threshold of a stage, and its chests, as of `IntermediateRewardPointsTopBound` and
    /// `ChestsOnCurrentStage` for the current one.
    virtual int PointsTopBound(int stage) const = 0;
    virtual std::optional<std::vector<ChestType>> Chests(int stage) const = 0;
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
    int IntermediateRewardPointsTopBound() const override { return PointsTopBound(CurrentStageIndex()); }
    float LeaguePointsCount() const override;
    float ReceivedLeaguePoints() const override { return receivedLeaguePoints; }
    std::optional<std::vector<ChestType>> ChestsOnCurrentStage() const override { return Chests(CurrentStageIndex()); }
    void AddLeaguePoints(float value) override;
    void ApplyLeaguePoints() override;
    ShownStage Shown() const override;
    int PointsTopBound(int stage) const override;
    std::optional<std::vector<ChestType>> Chests(int stage) const override;
    void ResetLeaguePoints() override;
    RewardList GetIntermediateEventRewards() override;

    void SetCurrentStageIndex(int value);
    void SetEarnedRewardsPerStage(int value);
    void SetLeaguePointsCount(float value);
    LeagueRewardSettings* Settings() const;

private:
    void UpReward();

    struct Place {
        int stage = 0;
        int earnedRewards = 0;
        float points = 0.0f;
    };

    Ref<IPlayerStatisticService> playerStatisticService;
    /// The points stored and not yet shown, and where the ladder stood before them. Not stored: a game that ends
    /// before the menu shows them shows the stored ladder.
    float receivedLeaguePoints = 0.0f;
    std::optional<Place> shownPlace;
};

}  // namespace Inkvale
