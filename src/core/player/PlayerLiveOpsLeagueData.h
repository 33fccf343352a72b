/*
 * Defines the player's league record and the access to it. The getters return values out of
 * `data`, which the base class holds, and every setter goes through `Store`, which assigns and
 * then saves the record. No event is raised here, so code that shows a value has to read it again
 * to notice a change.
 */
#pragma once

#include "core/enums/LeagueType.h"
#include "core/persistence/BaseDataSaveHolder.h"

namespace Inkvale {

struct PlayerLiveOpsLeagueRecord : BaseDataSaveHolderData {
    void Fields(FieldVisitor& visit);

    // The name a new record carries until `SetNickName` replaces it.
    std::string nickName = "Inkvale";
    // Reached through `OldUsersSkullsCount`. The balance of the currency `Skulls` is kept apart,
    // under its own key in `PlayerCurrencyData`, and neither follows the other here.
    float skullsCount = 0.0f;
    int intermediateRewardEarned = 0;
    int intermediateRewardStage = 0;
    float intermediateRewardPoints = 0.0f;
    LeagueType leagueType = LeagueType::None;
    bool shouldShowPreviewScreen = false;
    bool shouldShowLeagueApplyScreen = false;
    // This field and the three after it are what `Reset` puts back to the values given here.
    float skullsCountOnPreviousLeaderboardShow = 0.0f;
    int previousLeaderBoardPosition = 0;
    int previousLeaderBoardAnimationPosition = 0;
    bool wasPlayerElementAnimatedOnStart = false;
};

/// The player's own side of the league. Every setter saves.
class PlayerLiveOpsLeagueData final : public BaseDataSaveHolder<PlayerLiveOpsLeagueRecord> {
public:
    using Data = PlayerLiveOpsLeagueRecord;
    /// The player's row among those of the leaderboard.
    static constexpr std::string_view Id = "player";

    PlayerLiveOpsLeagueData();

    /// Forgets what the leaderboard last showed.
    void Reset();

    // Returns a copy, so a text already fetched does not change with a later `SetNickName`.
    std::string NickName() const { return data.nickName; }
    void SetNickName(std::string value) { Store(data.nickName, std::move(value)); }
    float OldUsersSkullsCount() const { return data.skullsCount; }
    void SetOldUsersSkullsCount(float value) { Store(data.skullsCount, value); }
    int LeagueIntermediateRewardEarned() const { return data.intermediateRewardEarned; }
    void SetLeagueIntermediateRewardEarned(int value) { Store(data.intermediateRewardEarned, value); }
    int LeagueIntermediateRewardStage() const { return data.intermediateRewardStage; }
    void SetLeagueIntermediateRewardStage(int value) { Store(data.intermediateRewardStage, value); }
    float LeagueIntermediateRewardPoints() const { return data.intermediateRewardPoints; }
    void SetLeagueIntermediateRewardPoints(float value) { Store(data.intermediateRewardPoints, value); }
    // The enum is written with its namespace because this method has the same name and hides it
    // inside the class.
    Inkvale::LeagueType LeagueType() const { return data.leagueType; }
    void SetLeagueType(Inkvale::LeagueType value) { Store(data.leagueType, value); }
    bool ShouldShowPreviewScreen() const { return data.shouldShowPreviewScreen; }
    void SetShouldShowPreviewScreen(bool value) { Store(data.shouldShowPreviewScreen, value); }
    bool ShouldShowLeagueApplyScreen() const { return data.shouldShowLeagueApplyScreen; }
    void SetShouldShowLeagueApplyScreen(bool value) { Store(data.shouldShowLeagueApplyScreen, value); }
    float SkullsCountOnPreviousLeaderboardShow() const { return data.skullsCountOnPreviousLeaderboardShow; }
    void SetSkullsCountOnPreviousLeaderboardShow(float value) {
        Store(data.skullsCountOnPreviousLeaderboardShow, value);
    }
    int PreviousLeaderBoardPosition() const { return data.previousLeaderBoardPosition; }
    void SetPreviousLeaderBoardPosition(int value) { Store(data.previousLeaderBoardPosition, value); }
    int PreviousLeaderBoardAnimationPosition() const { return data.previousLeaderBoardAnimationPosition; }
    void SetPreviousLeaderBoardAnimationPosition(int value) { Store(data.previousLeaderBoardAnimationPosition, value); }
    bool WasPlayerElementAnimatedOnStart() const { return data.wasPlayerElementAnimatedOnStart; }
    void SetWasPlayerElementAnimatedOnStart(bool value) { Store(data.wasPlayerElementAnimatedOnStart, value); }

private:
    // `T` is deduced from both arguments, so their types must match exactly: an `int` passed for a
    // `float` field would not compile. It saves even when the value is unchanged, so each call
    // costs one save; to change several fields together, assign them in `data` and save once, as
    // `Reset` does.
    template <class T>
    void Store(T& field, T value) {
        field = std::move(value);
        SaveData();
    }
};

}  // namespace Inkvale
