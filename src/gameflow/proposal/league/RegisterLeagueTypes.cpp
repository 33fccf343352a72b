/*
 * Registers the league's data types and the league itself as a proposal event. The types are added
 * by name, while the event is given as a name, an order and a function that builds the controller
 * from the league's settings and the services in the context.
 */
#include "gameflow/proposal/league/RegisterLeagueTypes.h"

#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/league/BotSettings.h"
#include "gameflow/proposal/league/ChestSettings.h"
#include "gameflow/proposal/league/LeaderBoardItem.h"
#include "gameflow/proposal/league/LeagueProposeController.h"
#include "gameflow/proposal/league/LeagueRewardSettings.h"
#include "gameflow/proposal/league/LeagueSettings.h"
#include "gameflow/proposal/league/LeagueVisualSettings.h"

namespace Inkvale {

void RegisterLeagueTypes() {
    TypeRegistry::Add<BotLiveOpsLeagueData>("BotLiveOpsLeagueData");
    TypeRegistry::Add<BotSettings>("BotSettings");
    TypeRegistry::Add<ChestSettings>("ChestSettings");
    TypeRegistry::Add<ChestSkinsRewardSettings>("ChestSkinsRewardSettings");
    TypeRegistry::Add<LeagueRewardSettings>("LeagueRewardSettings");
    TypeRegistry::Add<LeagueSettings>("LeagueSettings");
    TypeRegistry::Add<LeagueVisualSettings>("LeagueVisualSettings");
    // Order 40 has to stay below the 50 of "happyhours_league", whose controller is built from the
    // one made here. The settings are looked up inside the function, so they are needed when the
    // event is made and not yet at registration.
    ProposalEvents::Register({"league", 40, [](const ProposalEventContext& c) {
                                  return ProposalEvent::Of(Make<LeagueProposeController>(
                                      IngameData::Settings().league.leagueSettings,
                                      IngameData::Settings().league.leagueVisualSettings, c.abTestService,
                                      c.commonStatisticsService, c.playerStatisticService));
                              }});
}

}  // namespace Inkvale
