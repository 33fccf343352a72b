#include "events/league/RegisterLeagueTypes.h"

#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "events/league/BotSettings.h"
#include "events/league/ChestSettings.h"
#include "events/league/LeaderBoardItem.h"
#include "events/league/LeagueFinishRoute.h"
#include "events/league/LeagueLinks.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueRewardSettings.h"
#include "events/league/LeagueSettings.h"
#include "events/league/LeagueSkullsPayRule.h"
#include "events/league/LeagueVisualSettings.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/rewards/ChestReward.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/finishers/LevelFinishRoutes.h"
#include "pets/tutorial/PetLessonGates.h"

namespace Inkvale {

namespace {

// The league's board is the first of the screens due after a won level. Its skulls are paid after both happy hours
// have multiplied and before the season's points; its trial pet is offered before the season's.
constexpr int BoardRoutePriority = 100;
constexpr int SkullsPayOrder = 400;
constexpr int TrialLessonOrder = 100;
// The hub's group of the league comes last of the events'.
constexpr int LinksSectionOrder = 400;

void Connect(LeagueProposeController& league) {
    LevelFinishRoutes::Add(BoardRoutePriority, std::make_shared<LeagueFinishRoute>(&league));
    LevelPayRules::Add(SkullsPayOrder, std::make_shared<LeagueSkullsPayRule>(&league));
    PetLessonGates::Add(TrialLessonOrder, TutorialType::PetLeagueTrial,
                        [league = &league] { return league->MinLevelForLiveOps(); });
}

/// A chest holds what the league's chest settings roll for its kind, or nothing without them.
RewardList ChestContents(ChestType type) {
    const ChestSettings* chests = LeagueLinks::Get().chestSettings.Get();
    const ChestData* chest = chests ? chests->GetChestData(type) : nullptr;
    return chest ? chest->RandomChestRewards() : RewardList{};
}

}  // namespace

void RegisterLeagueTypes() {
    IngameData::SettingsGroup::AddSection<LeagueLinks>("league", LinksSectionOrder);
    TypeRegistry::Add<BotLiveOpsLeagueData>("BotLiveOpsLeagueData");
    TypeRegistry::Add<BotSettings>("BotSettings");
    TypeRegistry::Add<ChestSettings>("ChestSettings");
    TypeRegistry::Add<ChestSkinsRewardSettings>("ChestSkinsRewardSettings");
    TypeRegistry::Add<LeagueRewardSettings>("LeagueRewardSettings");
    TypeRegistry::Add<LeagueSettings>("LeagueSettings");
    TypeRegistry::Add<LeagueVisualSettings>("LeagueVisualSettings");
    ChestReward::SetContents(&ChestContents);
    ProposalEvents::Register({
        .name = "league",
        .order = 40,
        .make =
            [](const ProposalEventContext& c) {
                return ProposalEvent::Of(Make<LeagueProposeController>(
                    LeagueLinks::Get().leagueSettings, LeagueLinks::Get().leagueVisualSettings, c.abTestService,
                    c.commonStatisticsService, c.playerStatisticService));
            },
        .connect = ProposalEventKind::Connect<LeagueProposeController>(&Connect),
    });
}

}  // namespace Inkvale
