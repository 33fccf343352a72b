#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/enums/GameMode.h"
#include "core/rewards/RewardDataSerialization.h"
#include "events/boltreach/BoltreachPaidPoint.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"

namespace Inkvale {

class BoltreachLiveOpsLevelOrderService;
class BoltreachProposals;
class BoltreachSettings;
class BoltreachVisualSettings;
class IAbTestService;
class RewardData;

/// The spin-off event: each period plays one aiming mode of the A/B sequence, point by point along a map, and pays
/// its reward when the map's last point is passed.
class BoltreachProposeController final : public LiveOpsProposeController {
public:
    BoltreachProposeController(BoltreachSettings* settings, BoltreachVisualSettings* visualSettings,
                               IAbTestService* abTestService, ICommonStatisticsService* commonStatisticsService,
                               IPlayerStatisticService* playerStatisticService);
    ~BoltreachProposeController() override;

    void Initialize() override;
    /// Plays the next point of the map: its offer, or its level.
    void Propose() override;

    /// While the mode is not yet played to its end.
    bool IsActive() const override;
    bool ShouldShowAlert() const override { return false; }
    std::string LiveOpsAnalyticName() const override { return "boltreach"; }
    std::string LiveOpsAnalyticEventId() const override;
    std::string LiveOpsAnalyticPosition() const override { return {}; }

    GameMode LiveOpsGameMode() const;
    void SetLiveOpsGameMode(GameMode mode);
    bool ShouldShowPreviewScreen() const;
    void SetShouldShowPreviewScreen(bool value);
    bool ShouldScrollMapOnShow() const;
    void SetShouldScrollMapOnShow(bool value);
    void MarkMapOnShowScrolled() { SetShouldScrollMapOnShow(false); }

    /// Of an aiming mode; any other logs and is false.
    bool IsModeCompleted(GameMode gameMode) const;
    bool IsModeStarted(GameMode gameMode) const;
    /// True for none.
    bool IsAllModesCompleted(const std::vector<GameMode>& gameModes) const;
    bool IsCurrentLiveOpsCompleted() const { return IsModeCompleted(LiveOpsGameMode()); }
    /// (None, 0) once every mode of the sequence is completed.
    std::pair<GameMode, int> CurrentModeAndIndexToPlay() const;
    /// The points of the map passed in the present mode.
    int LiveOpsLevelCounter() const;
    /// May clear progress: all of it when every mode is completed, or that of the mode that it restarts.
    GameMode GetNextGameModeToPlay(GameMode oldMode);
    void ClearProgress();
    void ClearProgress(GameMode mode);

    /// Null when none is stored.
    std::shared_ptr<RewardData> GeneratedLiveOpsReward() const { return generatedLiveOpsRewardSerialization.Data(); }
    const RewardDataSerialization& GeneratedLiveOpsRewardSerialization() const {
        return generatedLiveOpsRewardSerialization;
    }

    BoltreachSettings& Settings() const { return *boltreachSettings; }
    BoltreachVisualSettings& VisualSettings() const { return *visualSettings; }
    BoltreachLiveOpsLevelOrderService& LevelOrderService() const;
    BoltreachProposals* Proposals() const { return proposals.get(); }
    void SetProposals(std::unique_ptr<BoltreachProposals> value);
    const std::vector<GameMode>& LoadedGameModeSequence() const { return loadedGameModeSequence; }

protected:
    void StartLiveOps() override;

private:
    void PlayNextPoint();

    Ref<BoltreachSettings> boltreachSettings;
    Ref<BoltreachVisualSettings> visualSettings;
    IAbTestService* abTestService;
    RewardDataSerialization generatedLiveOpsRewardSerialization;
    std::vector<GameMode> loadedGameModeSequence;
    std::unique_ptr<BoltreachProposals> proposals;
    BoltreachPaidPoint paidPoint;
};

}  // namespace Inkvale
