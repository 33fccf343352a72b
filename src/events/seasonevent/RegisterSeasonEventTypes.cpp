#include "events/seasonevent/RegisterSeasonEventTypes.h"

#include "core/keys/PrefsKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "events/seasonevent/SeasonEventFinishRoute.h"
#include "events/seasonevent/SeasonEventLinks.h"
#include "events/seasonevent/SeasonEventPointsPayRule.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventSettings.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/packs/SequenceRewardPackSettings.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/finishers/LevelFinishRoutes.h"
#include "pets/tutorial/PetLessonGates.h"
#include "ui/level/rewards/RewardPrizePacks.h"

namespace Inkvale {

namespace {

// The season's screen is due after the league's board and before the mansion. Its points are paid at the end, after
// the league's skulls; its trial pet is offered after the league's.
constexpr int ScreenRoutePriority = 200;
constexpr int PointsPayOrder = 500;
constexpr int TrialLessonOrder = 200;
// The hub's group of the season comes after the spin-off's and before the league's.
constexpr int LinksSectionOrder = 300;

void Connect(SeasonEventProposeController& season) {
    LevelFinishRoutes::Add(ScreenRoutePriority, std::make_shared<SeasonEventFinishRoute>(&season));
    LevelPayRules::Add(PointsPayOrder, std::make_shared<SeasonEventPointsPayRule>(&season));
    PetLessonGates::Add(TrialLessonOrder, TutorialType::PetSeasonEventTrial,
                        [season = &season] { return season->MinLevelForLiveOps(); });
}

}  // namespace

void RegisterSeasonEventTypes() {
    IngameData::SettingsGroup::AddSection<SeasonEventLinks>("seasonEvent", LinksSectionOrder);
    // The season's track is the one that pays wheel and force meter prizes.
    RewardPrizePacks::Set([] {
        const SeasonEventLinks& links = SeasonEventLinks::Get();
        return RewardPrizePacks::Packs{
            .cash = links.spinRouletteCashSeasonEventRewardPackSettings,
            .skin = links.spinRouletteSkinSeasonEventRewardPackSettings,
            .weapon = links.spinRouletteWaiponSeasonEventRewardPackSettings,
            .forceMeter = links.forceMeterSeasonEventRewardPackSettings,
        };
    });
    TypeRegistry::Add<SeasonEventSettings>("SeasonEventSettings");
    TypeRegistry::Add<SeasonEventVisualSettings>("SeasonEventVisualSettings");
    ProposalEvents::Register({
        .name = "seasonevent",
        .order = 30,
        .make =
            [](const ProposalEventContext& c) {
                return ProposalEvent::Of(Make<SeasonEventProposeController>(
                    SeasonEventLinks::Get().seasonEventSettings.Get(),
                    SeasonEventLinks::Get().seasonEventVisualSettings.Get(), c.abTestService, c.shopService,
                    c.commonStatisticsService, c.playerStatisticService));
            },
        .nextStartReminderKey = PrefsKeys::Notifications::SeasonEventNextLiveOps,
        .finishSoonReminderKey = PrefsKeys::Notifications::SeasonEventFinishSoonLiveOps,
        .connect = ProposalEventKind::Connect<SeasonEventProposeController>(&Connect),
    });
}

}  // namespace Inkvale
