#pragma once

#include <memory>
#include <vector>

#include "core/rewards/RewardData.h"
#include "engine/base/Callback.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"

namespace Inkvale {

class IAbTestService;
class ILeagueIntermediateRewardController;
class ILeagueRewardClaimController;
class ILeagueRewardController;
class LeagueClaimRewardController;
class LeagueIntermediateRewardController;
class LeagueLeaderBoard;
class LeagueRewardController;
class LeagueReachController;
class LeagueSettings;
class LeagueVisualSettings;
enum class CurrencyType;

/// The league: a period in which the skulls of won levels rank the player against rivals; the place pays at the end,
/// and the best places go up a league.
class LeagueProposeController final : public LiveOpsProposeController {
public:
    LeagueProposeController(LeagueSettings* settings, LeagueVisualSettings* visualSettings,
                            IAbTestService* abTestService, ICommonStatisticsService* commonStatisticsService,
                            IPlayerStatisticService* playerStatisticService);
    ~LeagueProposeController() override;

    void Initialize() override;
    bool CanStartLiveOps() const override;
    bool ShouldShowAlert() const override;
    std::string LiveOpsAnalyticName() const override { return "tournament"; }
    std::string LiveOpsAnalyticEventId() const override;
    std::string LiveOpsAnalyticPosition() const override;
    /// Opens the league from the menu: the name entry the first time, the board after.
    void Propose() override;
    /// `callback`, when given, runs instead of the way back to the menu when the board closes.
    void ProposeLeaderBoard(Callback<> callback = nullptr);

    /// The skull intake of one level: the board, the ladder's points and the chests they reach, all stored as the
    /// skulls are, for the commit that pays them. Commits nothing.
    void AddSkulls(float rawSkulls);
    bool IsSkullsCollectAvailable() const;
    bool IsInternetAvailable() const;
    /// Active, with time left: the rivals move only then, so that the standing that ends a period is the one that
    /// decides promotion and pays.
    bool IsPeriodRunning() const;
    int MinLevelForLiveOps() const { return LiveOpsProposeController::settings.MinLevelForLiveOps; }

    /// The menu's call once a finished period's end and rewards have been shown.
    void UiMainMenuScreen_OnFinishLeagueClaim() { FinishAction(); }
    void AddProposeListener(Callback<> callback);
    void InvokeProposeListener();
    void MarkAsProposed() { needAnyPropose = false; }
    void ResetSkullsCountCollectOnLastLevel() { skullsCountCollectOnLastLevel = 0.0f; }
    /// The headline prize of the first place: a pet, else a currency other than Simple, else the first reward.
    std::shared_ptr<RewardData> MainRewardData();

    LeagueSettings* Settings() const { return settings; }
    LeagueVisualSettings* VisualSettings() const { return visualSettings; }
    LeagueLeaderBoard* LeaderBoard() const { return leaderBoard.get(); }
    ILeagueRewardController* RewardController() const;
    ILeagueRewardClaimController* RewardClaimController() const;
    ILeagueIntermediateRewardController* IntermediateRewardController() const;
    Inkvale::LeagueReachController* LeagueReachController() const { return reachController.get(); }
    float SkullsCountCollectOnLastLevel() const { return skullsCountCollectOnLastLevel; }
    void SetSkullsCountCollectOnLastLevel(float value) { skullsCountCollectOnLastLevel = value; }
    int PreviousPlayerPosition() const { return previousPlayerPosition; }
    void SetPreviousPlayerPosition(int value) { previousPlayerPosition = value; }
    bool LeagueAvailableOffline() const { return leagueAvailableOffline; }
    bool NeedAnyPropose() const { return needAnyPropose; }
    void SetNeedAnyPropose(bool value) { needAnyPropose = value; }

protected:
    std::string_view LiveOpsIdKey() const override;
    void StartLiveOps() override;
    /// The id that the end of the last period drew for the next one, or a new one where there is none.
    std::string NewLiveOpsId() override;
    /// Decides the period's end: the move up, and what the place pays, granted and kept for the menu to show, in one
    /// commit, with the id of the next period, so that a game killed before that starts starts the same one. The
    /// pause and `OnFinished` come once the menu has shown it.
    void FinishLiveOps() override;

private:
    void CurrencyData_OnCurrencyAdded(CurrencyType currencyType, float value);
    float HappyHoursMultiplier(bool forRivals) const;

    std::vector<Callback<>> onLeaguePointsRecieved;
    Ref<LeagueSettings> settings;
    Ref<LeagueVisualSettings> visualSettings;
    bool leagueAvailableOffline = false;
    std::shared_ptr<LeagueLeaderBoard> leaderBoard;
    std::shared_ptr<LeagueRewardController> rewardController;
    std::shared_ptr<LeagueIntermediateRewardController> intermediateRewardController;
    std::shared_ptr<LeagueClaimRewardController> claimRewardController;
    std::shared_ptr<Inkvale::LeagueReachController> reachController;
    float skullsCountCollectOnLastLevel = 0.0f;
    int previousPlayerPosition = 0;
    bool needAnyPropose = false;
};

}  // namespace Inkvale
