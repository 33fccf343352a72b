#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "events/league/LeaderBoardItem.h"

namespace Inkvale {

class BotController;
class IPlayerStatisticService;
class LeagueProposeController;

/// The league's board: the rivals and the player, ranked by skulls.
class LeagueLeaderBoard final : public Object {
public:
    using Item = std::shared_ptr<LeaderBoardItem>;
    /// The place of whoever is not on the board.
    static constexpr int NoPosition = 2147483647;

    LeagueLeaderBoard(LeagueProposeController* controller, IPlayerStatisticService* playerStatisticService);
    ~LeagueLeaderBoard() override;

    void Initialize();
    /// At the start of a period: fresh rivals in the reached league, the player at zero.
    void StartNewBoard();
    /// After the period's rewards were shown.
    void Reset();
    /// Ranks the board again; raises `OnChangePlayerPosition` when the player's place moved.
    void UpdateLeaderList();

    /// Zero-based; `NoPosition` for an id that is not on the board.
    int GetPosition(std::string_view id) const;
    int CurrentPlayerPosition() const;
    /// In list order: the rivals, then the player.
    std::vector<Item> Items() const { return items; }
    std::vector<std::string> LidersListId() const;
    /// The first three, and the player after them when not among them.
    std::vector<Item> TournamentResult() const;
    /// Re-ranks first. Tests the player's league, whatever the id.
    bool IsNextLeagueAchived(std::string_view id);
    /// Whether to open the board after a won level; true at most once for each new best place in a run.
    bool CanPropose();
    bool IsUniquePositionMove() const;
    bool IsChangeBoardPosition() const;
    bool IsChangePlayerSkullCount() const;

    PlayerLeaderBoardData& PlayerData() { return *playerData; }
    const PlayerLeaderBoardData& PlayerData() const { return *playerData; }
    Inkvale::BotController& BotController() { return *botController; }
    bool IsOldMechanic() const;
    void SetIsOldMechanic(bool value);

    Inkvale::LeagueType LeagueType() const { return playerData->LeagueType(); }
    void SetLeagueType(Inkvale::LeagueType value) { playerData->SetLeagueType(value); }
    bool ShouldShowPreviewScreen() const { return playerData->ShouldShowPreviewScreen(); }
    void SetShouldShowPreviewScreen(bool value) { playerData->SetShouldShowPreviewScreen(value); }
    bool ShouldShowLeagueApplyScreen() const { return playerData->ShouldShowLeagueApplyScreen(); }
    void SetShouldShowLeagueApplyScreen(bool value) { playerData->SetShouldShowLeagueApplyScreen(value); }
    float SkullsCountOnPreviousLeaderboardShow() const { return playerData->SkullsCountOnPreviousLeaderboardShow(); }
    void SetSkullsCountOnPreviousLeaderboardShow(float value) {
        playerData->SetSkullsCountOnPreviousLeaderboardShow(value);
    }
    int PreviousLeaderBoardPosition() const { return playerData->PreviousLeaderBoardPosition(); }
    void SetPreviousLeaderBoardPosition(int value) { playerData->SetPreviousLeaderBoardPosition(value); }
    int PreviousLeaderBoardAnimationPosition() const { return playerData->PreviousLeaderBoardAnimationPosition(); }
    void SetPreviousLeaderBoardAnimationPosition(int value) {
        playerData->SetPreviousLeaderBoardAnimationPosition(value);
    }

    /// (old place, new place).
    Event<int, int> OnChangePlayerPosition;

private:
    void SetActiveBots();
    void RestoreOldUserData();

    Ref<LeagueProposeController> controller;
    Ref<IPlayerStatisticService> playerStatisticService;
    std::vector<Item> items;
    /// The ranking: ids with their skulls, best first.
    std::vector<std::pair<std::string, float>> competitorsSorted;
    std::shared_ptr<PlayerLeaderBoardData> playerData;
    std::shared_ptr<Inkvale::BotController> botController;
    int minPlayerPosition = NoPosition;
};

/// Remembers the highest league reached, and whether the player has yet to be told of a new one.
class LeagueReachController final : public Object {
public:
    explicit LeagueReachController(LeagueProposeController* controller);

    LeagueType ReachedLeague() const;
    void SetReachedLeague(LeagueType league);
    bool WasNewLeagueReached() const;
    void SetWasNewLeagueReached(bool value);
    std::string ReachedLeagueLiveOpsId() const;
    void SetReachedLeagueLiveOpsId(std::string_view id);

    /// True once for each new league reached.
    bool TryClaimNewReachedLeague(LeagueType& league);
    void WriteLeagueLiveOpsId(std::string_view id) { SetReachedLeagueLiveOpsId(id); }
    /// Stores the league when it is above the one reached.
    void SetupNewLeague(LeagueType league);
};

}  // namespace Inkvale
