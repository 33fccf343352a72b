#pragma once

#include <memory>
#include <string>

#include "core/rewards/RewardDataSerialization.h"
#include "core/rewards/UnseenRewards.h"
#include "core/timers/FlexibleUiTimerTimeConverter.h"
#include "core/timers/RealtimeTimer.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/liveops/IProposalController.h"

namespace Inkvale {

class IAbTestService;
class ICommonStatisticsService;
class IMusicService;
class SequenceRewardPackSettings;
class SpinRouletteSettings;

/// The wheel of rewards on the menu. Each refresh, once `FreeRouletteSpinSeconds` have passed on the UTC clock, puts a
/// new set of segments on it and gives one free spin; further spins cost a video or gems. It also turns the season
/// event's wheels, which grant a single spin.
///
/// A spin's win is kept in the store from the moment that the spin starts until it is granted, so that the player
/// gets it exactly once whenever the game is closed or killed. A win that a start grants waits, in the same commit, for
/// the menu to show it.
class SpinRouletteController final : public Object,
                                     public IProposalController,
                                     public IForceProposal,
                                     public IShowsCount {
public:
    SpinRouletteController(SpinRouletteSettings* settings, IMusicService* musicService, IAbTestService* abTestService,
                           ICommonStatisticsService* commonStatisticsService);
    ~SpinRouletteController() override;

    bool IsMechanicAvailable() const override;
    bool IsEnoughLevelsFinished() const override;
    /// The count of finished levels that opens the wheel.
    int LevelsToOpen() const;
    bool IsActive() const override;
    bool WasFirstLiveOpsStarted() const override { return ShowsCount() > 0; }
    bool ShouldShowAlert() const override;
    std::string TimeUi() const override;
    void AttemptStartProposal() override {}
    /// Only once, at exactly the configured count of finished levels.
    bool CanForcePropose() const override;
    void MarkForceProposed() override { SetWasProposalTutorialShown(true); }

    SpinRouletteSettings* Settings() const { return settings.Get(); }
    bool ShouldGetOnlyOneReward() const { return shouldGetOnlyOneReward; }
    void SetShouldGetOnlyOneReward(bool value) { shouldGetOnlyOneReward = value; }
    bool IsFreeSpinAvailable() const;
    void SetIsFreeSpinAvailable(bool value);
    /// Whether the wheel has ever had segments.
    bool WasRouletteOpened() const;
    /// A new copy at every call.
    RewardList LastRewardData() const { return lastRewards.Data(); }
    void SetLastRewardData(const RewardList& rewards) { lastRewards.SetData(rewards); }
    bool WasProposalTutorialShown() const;
    void SetWasProposalTutorialShown(bool value);
    /// On the local clock: when the free spin comes back.
    DateTime NextRefreshDate() const;
    bool ShouldPlayTimerAnimation() const;
    Color FindSegmentColor(int index) const;
    float AngleForSegment(int index) const;

    /// Opens the wheel from the menu. `onProposeHidded` hears whether it opened, as the wheel begins to hide.
    void Propose(Callback<bool> onProposeHidded = nullptr);
    /// One spin of `pack`'s wheel. `proposalEndCallback` runs as the wheel begins to hide, `hidedCallback` once it has.
    void InstantPropose(Callback<> hidedCallback, SpinRouletteSettings* pack, int showIndex,
                        Callback<> proposalEndCallback);
    void MarkSpinedFree();
    /// A new set of segments and a free spin.
    void OnShouldRefreshRoulette();
    void RestartTimer();

    /// Stores the win of a spin that has started, and counts the spin. It stays there until it is taken or granted.
    void HoldSpinReward(const RewardData* reward);
    /// The held win's claim, `spinroulette:spin:N` for the stored count of spins: a spin may win what an earlier one
    /// did, and each is paid once. Empty while the journal is closed.
    std::string SpinClaim() const;
    /// Forgets the held win, which the caller has granted in this frame: forgetting commits the store.
    void ReleaseSpinReward();
    /// Grants a held win that its screen never granted, and forgets it.
    void GrantHeldSpinReward();
    /// The wins that a start granted and that the player has not yet seen.
    static UnseenRewards UnseenSpinRewards();
    bool HasHeldSpinReward() const;

    Event<> OnPreRewardRefresh;
    Event<> OnRewardRefreshed;
    Event<> OnFreeSpinned;

private:
    std::string_view ShowsCountKey() const override;
    int FinishedLevels() const;
    /// The start's work that needs the other services, which exist only once the first frame runs.
    void OnFirstFrame();
    void OnTimerRefreshOver();
    /// Grants a held win that a game closed or killed left, and forgets it; the win waits for the menu to show it,
    /// kept in the commit of the grant.
    void GrantHeldSpinRewardAtStart();
    /// Grants the held win under its claim, and gives it; commits nothing.
    std::shared_ptr<RewardData> OpenHeldSpinReward() const;

    Ref<SpinRouletteSettings> settings;
    Ref<IMusicService> musicService;
    Ref<IAbTestService> abTestService;
    Ref<ICommonStatisticsService> commonStatisticsService;
    std::shared_ptr<RealtimeTimer> refreshTimer;
    FlexibleUiTimerTimeConverter timerConverter;
    RewardDataSerializationArray lastRewards;
    RewardDataSerialization heldSpinReward;
    bool shouldGetOnlyOneReward = false;
};

}  // namespace Inkvale
