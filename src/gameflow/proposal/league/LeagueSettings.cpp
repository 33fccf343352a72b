/*
 * Lists the league's stored fields for a visitor and builds the league's timed-event rules from
 * the A/B data.
 */
#include "gameflow/proposal/league/LeagueSettings.h"

#include "core/abtest/AbTestData.h"
#include "engine/base/Fields.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

// The base class's fields are visited first, then the league's own. The strings are the field
// names handed to the visitor, so their spelling, "Achived" included, has to match the data.
void LeagueSettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("petsReplaceReward", petsReplaceReward);
    visit("skinsReplaceReward", skinsReplaceReward);
    visit("CountPositionForNextLeagueAchived", CountPositionForNextLeagueAchived);
    visit("LeaderBoardUniqueProposePositions", LeaderBoardUniqueProposePositions);
    visit("leaderBoardRefreshPeriod", leaderBoardRefreshPeriod);
}

// The method shares its name with the type that it returns, which hides the type inside the class;
// hence the `Inkvale::` in front.
Inkvale::LiveOpsProposeSettings LeagueSettings::LiveOpsProposeSettings(const AbTestData& abTestData) {
    Inkvale::LiveOpsProposeSettings settings;
    settings.IsAvailable = abTestData.isLeagueAvailable;
    settings.DurationTime = abTestData.leagueDurationSeconds;
    settings.MinLevelForLiveOps = abTestData.minLevelForLeague;
    settings.IsReloadTimeUsed = abTestData.leagueUseReloadTimer;
    settings.ReloadTime = abTestData.leagueReloadTime.ReloadSeconds();
    settings.NotificationSecondsBeforeLiveOpsFinish = abTestData.leagueNotificationSecondsBeforeLiveOpsFinish;
    settings.AvailabilitySettings = abTestData.leagueAvailabilitySettings;
    return settings;
}

}  // namespace Inkvale
