#include "events/seasonevent/RegisterSeasonEventTypes.h"

#include "core/keys/PrefsKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "events/seasonevent/SeasonEventFinishRoute.h"
#include "events/seasonevent/SeasonEventPointsPayRule.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventSettings.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "levels/environment/LevelPayRules.h"
#include "levels/finishers/LevelFinishRoutes.h"
#include "pets/tutorial/PetLessonGates.h"

namespace Inkvale {

namespace {

// The season's screen is due after the league's board and before the mansion. Its points are paid at the end, after
// the league's skulls; its trial pet is offered after the league's.
constexpr int ScreenRoutePriority = 200;
constexpr int PointsPayOrder = 500;
constexpr int TrialLessonOrder = 200;

void Connect(SeasonEventProposeController& season) {
    LevelFinishRoutes::Add(ScreenRoutePriority, std::make_shared<SeasonEventFinishRoute>(&season));
    LevelPayRules::Add(PointsPayOrder, std::make_shared<SeasonEventPointsPayRule>(&season));
    PetLessonGates::Add(TrialLessonOrder, TutorialType::PetSeasonEventTrial,
                        [season = &season] { return season->MinLevelForLiveOps(); });
}

}  // namespace

void RegisterSeasonEventTypes() {
    TypeRegistry::Add<SeasonEventSettings>("SeasonEventSettings");
    TypeRegistry::Add<SeasonEventVisualSettings>("SeasonEventVisualSettings");
    ProposalEvents::Register({
        .name = "seasonevent",
        .order = 30,
        .make =
            [](const ProposalEventContext& c) {
                return ProposalEvent::Of(Make<SeasonEventProposeController>(
                    IngameData::Settings().seasonEvent.seasonEventSettings.Get(),
                    IngameData::Settings().seasonEvent.seasonEventVisualSettings.Get(), c.abTestService, c.shopService,
                    c.commonStatisticsService, c.playerStatisticService));
            },
        .nextStartReminderKey = PrefsKeys::Notifications::SeasonEventNextLiveOps,
        .finishSoonReminderKey = PrefsKeys::Notifications::SeasonEventFinishSoonLiveOps,
        .connect = ProposalEventKind::Connect<SeasonEventProposeController>(&Connect),
    });
}

}  // namespace Inkvale
