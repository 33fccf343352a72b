/*
 * Passes the league's tuning to the field visitor and gathers its proposal settings from the A/B
 * test data.
 */
#include "events/league/LeagueSettings.h"

#include "core/abtest/AbTestData.h"
#include "engine/base/Fields.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

void LeagueSettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("petsReplaceReward", petsReplaceReward);
    visit("skinsReplaceReward", skinsReplaceReward);
    visit("CountPositionForNextLeagueAchived", CountPositionForNextLeagueAchived);
    visit("LeaderBoardUniqueProposePositions", LeaderBoardUniqueProposePositions);
    visit("leaderBoardRefreshPeriod", leaderBoardRefreshPeriod);
}

Inkvale::LiveOpsProposeSettings LeagueSettings::LiveOpsProposeSettings(const AbTestData& abTestData) {
    // The member pointers are matched by position, so their order must follow what FromAbTest
    // expects. The qualified name is needed because inside the class the bare one means this
    // method.
    return Inkvale::LiveOpsProposeSettings::FromAbTest(
        abTestData,
        {&AbTestData::isLeagueAvailable, &AbTestData::minLevelForLeague, &AbTestData::leagueDurationSeconds,
         &AbTestData::leagueUseReloadTimer, &AbTestData::leagueReloadTime,
         &AbTestData::leagueNotificationSecondsBeforeLiveOpsFinish, &AbTestData::leagueAvailabilitySettings});
}

}  // namespace Inkvale
