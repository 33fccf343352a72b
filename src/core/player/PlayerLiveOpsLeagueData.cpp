/*
 * Names the stored fields of the league record and clears those that remember the last showing of
 * the leaderboard.
 */
#include "core/player/PlayerLiveOpsLeagueData.h"

#include "core/keys/PrefsKeys.h"

namespace Inkvale {

// A new member needs a line here as well, or its value would not be stored with the others.
void PlayerLiveOpsLeagueRecord::Fields(FieldVisitor& visit) {
    visit("nickName", nickName);
    visit("skullsCount", skullsCount);
    visit("intermediateRewardEarned", intermediateRewardEarned);
    visit("intermediateRewardStage", intermediateRewardStage);
    visit("intermediateRewardPoints", intermediateRewardPoints);
    visit("leagueType", leagueType);
    visit("shouldShowPreviewScreen", shouldShowPreviewScreen);
    visit("shouldShowLeagueApplyScreen", shouldShowLeagueApplyScreen);
    visit("skullsCountOnPreviousLeaderboardShow", skullsCountOnPreviousLeaderboardShow);
    visit("previousLeaderBoardPosition", previousLeaderBoardPosition);
    visit("previousLeaderBoardAnimationPosition", previousLeaderBoardAnimationPosition);
    visit("wasPlayerElementAnimatedOnStart", wasPlayerElementAnimatedOnStart);
}

PlayerLiveOpsLeagueData::PlayerLiveOpsLeagueData()
    : BaseDataSaveHolder(PrefsKeys::Proposal::League::LeaguePlayerLiveOpsData) {}

// Writes the fields directly and saves once, where the four setters would save four times.
// Nickname, skulls, league, intermediate reward and screen flags stay as they are.
void PlayerLiveOpsLeagueData::Reset() {
    data.skullsCountOnPreviousLeaderboardShow = 0.0f;
    data.previousLeaderBoardPosition = 0;
    data.previousLeaderBoardAnimationPosition = 0;
    data.wasPlayerElementAnimatedOnStart = false;
    SaveData();
}

}  // namespace Inkvale
