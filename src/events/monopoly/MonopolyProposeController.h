#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/rewards/HeldRewards.h"
#include "core/rewards/RewardDataSerialization.h"
#include "core/timers/FlexibleUiTimerTimeConverter.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"

namespace Inkvale {

class IAbTestService;
class MonopolySettings;
class MonopolyVisualSettings;

/// The dice board: each throw of its die costs a roll bone and moves the token round a loop of cells, each of which
/// pays; three rewards wait for lap counts, and the third completes the event. It keeps the steps taken, the event's
/// lap rewards and the auto-roll switch, and the pause of the offer of bones for a video.
class MonopolyProposeController final : public LiveOpsProposeController {
public:
    Event<> OnAdsProposeRefresh;

    MonopolyProposeController(MonopolySettings* settings, MonopolyVisualSettings* visualSettings,
                              IAbTestService* abTestService, ICommonStatisticsService* commonStatisticsService,
                              IPlayerStatisticService* playerStatisticService);
    ~MonopolyProposeController() override;

    void Initialize() override;
    /// Opens the board.
    void Propose() override;

    /// While the time runs and the last lap reward is not yet in.
    bool IsActive() const override;
    bool ShouldShowAlert() const override;
    std::string LiveOpsAnalyticName() const override { return "monopoly"; }
    std::string LiveOpsAnalyticEventId() const override;
    std::string LiveOpsAnalyticPosition() const override { return {}; }

    bool IsPlayerRollAvailable() const;
    bool IsVideoProposeAvailable() const { return !adsRefreshTimer.IsTimerActive(); }
    std::string AdsReloadUiTimeLeft() const { return adsRefreshTimer.ConvertTime(converter); }
    void MarkBonesAdsWatched();
    void InvokeAdsRefresh();

    /// Every step of the event so far; never taken modulo the board.
    int MonopolyLiveOpsDeskCounter() const;
    void SetMonopolyLiveOpsDeskCounter(int value);
    void IncrementDeskCounter() { SetMonopolyLiveOpsDeskCounter(MonopolyLiveOpsDeskCounter() + 1); }
    /// What the board pays where the piece stands, `monopoly:PERIOD:KIND:STEP` by the stored count of periods and of
    /// steps: a cell's reward (`cell`), or the sums of a throw that ends there (`throw`). Empty while the journal is
    /// closed.
    std::string StepClaim(std::string_view kind) const;
    /// The lap rewards that a landing reached, from the landing until the board grants them; the next start grants
    /// those that a game closed or killed in between left. Its twin holds what a start paid for a throw or its laps
    /// that such a game left, until the player has seen it.
    static HeldRewards HeldLapRewards();
    /// The claim of a lap reward, `monopoly:PERIOD:lap:INDEX` by the stored count of periods.
    std::string LapClaim(int lap) const;
    /// The laps that so many steps make round the board; none on a board without cells.
    int LapsDone(int deskCounter) const;
    /// One flag for each lap reward: whether so many steps have reached its lap count.
    std::vector<bool> CollectedLapsReward(int deskCounter) const;
    /// Read anew at each call; empty before the first event.
    RewardList GeneratedLiveOpsReward() const { return generatedLiveOpsRewardSerialization.Data(); }
    const RewardDataSerializationArray& GeneratedLiveOpsRewardSerialization() const {
        return generatedLiveOpsRewardSerialization;
    }
    bool IsAutoRollEnabled() const;
    void SetAutoRollEnabled(bool isEnabled);

    /// Keeps the moves of a throw that has been paid for, and commits the store; each landing counts one off.
    void HoldThrow(int moves);
    void CountHeldMove();
    /// At the throw's end, in the commit of its payment.
    void ForgetHeldThrow();
    /// Pays the cell rewards that a throw reached and the board did not pay, and those of the moves that it had still
    /// to make, which it makes, summed by currency, once.
    void PayUnpaidCellRewards();

    MonopolySettings& Settings() const { return *settings; }
    MonopolyVisualSettings& VisualSettings() const { return *visualSettings; }

protected:
    void StartLiveOps() override;
    /// An event that ends while the board is open finishes when the board closes.
    void FinishLiveOps() override;

private:
    void OpenBoard();
    /// The start's payment of a throw that a game closed or killed left: what it pays, laps included, waits in the
    /// twin of the held lap rewards for the menu to show it, kept in the commit of the payment.
    void PayUnpaidCellRewardsAtStart();
    using PaidCallback = std::function<void(const std::shared_ptr<RewardData>& reward)>;
    /// The payment itself, which hands `paid` each reward as soon as it is granted, and commits the store once the
    /// throw and its unpaid rewards are gone with it.
    void PayUnpaidCellRewards(const PaidCallback& paid);

    Ref<MonopolySettings> settings;
    Ref<MonopolyVisualSettings> visualSettings;
    IAbTestService* abTestService;
    FlexibleUiTimerTimeConverter converter;
    RealtimeTimer adsRefreshTimer;
    RewardDataSerializationArray generatedLiveOpsRewardSerialization;
    bool isFinishWaiting = false;
};

}  // namespace Inkvale
