#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/rewards/RewardDataSerialization.h"
#include "core/rewards/SeasonEventRewardType.h"
#include "core/skins/PetSkinType.h"
#include "foundation/data/AdModule.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"

namespace Inkvale {

class IAbTestService;
class IShopService;
class SeasonEventSettings;
class SeasonEventVisualSettings;
struct SeasonEventAbSettings;

/// The season event: won levels earn points, and the points open a track of rewards in four rows. At each level of
/// the track stand a tap reward (Simple) and a video reward (Pass); after the last stand the prize (Main, a video)
/// and a bonus that can be won again and again.
///
/// The rows are drawn at each start and stored; what is shown is a copy in which the skins the player has come to
/// own, and the currencies that cannot be shown, are replaced. Each row keeps a record of its claims and of the
/// levels whose opening the screen has still to show.
class SeasonEventProposeController final : public LiveOpsProposeController {
public:
    /// The claims of one row, stored under the row's key.
    struct SaveRewardData {
        void Fields(FieldVisitor& visit);

        std::vector<bool> receivedRewards;
        bool wasAnimatedOnce = false;
        std::vector<int> rewardsToAnimateOpen;
    };

    SeasonEventProposeController(SeasonEventSettings* settings, SeasonEventVisualSettings* visualSettings,
                                 IAbTestService* abTestService, IShopService* shopService,
                                 ICommonStatisticsService* commonStatisticsService,
                                 IPlayerStatisticService* playerStatisticService);
    ~SeasonEventProposeController() override;

    void Initialize() override;
    void Propose() override;
    bool ShouldShowAlert() const override;
    std::string LiveOpsAnalyticName() const override { return "season_event"; }
    std::string LiveOpsAnalyticEventId() const override;
    std::string LiveOpsAnalyticPosition() const override { return {}; }

    SeasonEventSettings& Settings() const { return *settings; }
    SeasonEventVisualSettings& VisualSettings() const { return *visualSettings; }

    int MinLevelForLiveOps() const { return LiveOpsProposeController::settings.MinLevelForLiveOps; }
    bool ShouldCollectPoints() const { return IsActive(); }
    float PointsPerLevelEnd() const;
    std::vector<int> PointsPerLevel() const;
    float EarnedPoints() const;
    int LevelReachIndex() const { return LevelReachIndex(EarnedPoints()); }
    int LevelReachIndex(float points) const;
    bool IsNextLevelReached(float previous, float current) const {
        return LevelReachIndex(previous) < LevelReachIndex(current);
    }
    std::pair<int, int> LevelMinMaxPoints(int level) const;

    /// The track index of a reward of a row.
    int TrackIndex(SeasonEventRewardType row, int localIndex) const;
    bool IsRewardReached(int localIndex, SeasonEventRewardType row) const;
    bool IsRewardClaimed(SeasonEventRewardType row, int localIndex) const;
    /// In any row, asked in their order.
    bool IsRewardClaimed(int localIndex) const;
    bool IsAllRewardClaimed(SeasonEventRewardType row) const;
    bool CanClaimAnyReward(int reach) const;
    bool CanClaimAnyReward(int reach, const std::vector<SeasonEventRewardType>& rows) const;
    /// Asking for a claimed bonus clears its claim: it is to be won again.
    SeasonEventCellState DefineElementInitialState(SeasonEventRewardType row, int localIndex);
    bool ShouldAnimateReward(int localIndex, SeasonEventRewardType row) const;
    bool WasRewardAnimatedOnce(SeasonEventRewardType row) const;
    bool ShouldPlayTutorialAnimation() const;
    bool ShouldShowPreviewScreen() const;
    void SetShouldShowPreviewScreen(bool value);

    /// Empty for a row that was never drawn.
    const RewardList& GetGeneratedReward(SeasonEventRewardType row) const;
    int MaxLevel() const { return maxLevel; }
    int MaxLevelIndexWithoutBonus() const { return maxLevel - RowLength(SeasonEventRewardType::Bonus) - 1; }
    int MaxLevelIndexWithoutMainAndBonus() const {
        return MaxLevelIndexWithoutBonus() - RowLength(SeasonEventRewardType::Main);
    }
    PetSkinType PetMainRewardType() const;
    bool IsPetMainReward() const { return PetMainRewardType() != PetSkinType::None; }
    bool ShouldConsiderMainRewardClaimedForOldUsers() const;
    Inkvale::AdModule AdModule() const;
    bool IsOldSeasonEventRules() const;

    void MarkRewardReceived(SeasonEventRewardType row, int localIndex);
    void MarkMainRewardReceived();
    void MarkBonusRewardReceived();
    void CancelBonusRewardClaim();
    void AddElementsToAnimate(int trackIndex, const std::vector<SeasonEventRewardType>& rows);
    void MarkAllReachedRewardAnimated();

    std::optional<SaveRewardData> GetClaimRewardData(SeasonEventRewardType row) const;
    void SetClaimRewardData(SeasonEventRewardType row, const SaveRewardData& record) const;

    /// Set after a won level to whether a tap reward waits; cleared when the screen shows.
    bool ShouldShowLevelFinishAlert = false;
    /// The points that the widgets and the screen showed last.
    float PointsCountOnPreviousShow = 0.0f;

protected:
    void StartLiveOps() override;
    void FinishLiveOps() override;

private:
    const SeasonEventAbSettings& AbSettings() const;
    int RowLength(SeasonEventRewardType row) const { return static_cast<int>(GetGeneratedReward(row).size()); }
    void SetOldSeasonEventRules(bool value);
    void RemovePoints(float amount) const;

    void AttemptRefreshRewardData();
    void AttemptRefreshReceiveData();
    void RefreshRewardData();
    RewardList ActualizeRewardData(SeasonEventRewardType row, RewardList rewards) const;
    void AttemptRestoreOldUsersData();
    void CurrencyData_OnCurrencyAdded(CurrencyType type, float amount);

    Ref<SeasonEventSettings> settings;
    Ref<SeasonEventVisualSettings> visualSettings;
    Ref<IAbTestService> abTestService;
    Ref<IShopService> shopService;
    std::map<SeasonEventRewardType, RewardList> generatedRows;
    std::map<SeasonEventRewardType, RewardDataSerializationArray> storedRows;
    int maxLevel = 0;
};

}  // namespace Inkvale
