/*
 * Registers the season event's two settings types by name, along with the proposal entry whose
 * factory builds the season event controller. Both happen in one call, and no controller is built
 * until the factory is invoked.
 */
#include "gameflow/proposal/seasonevent/RegisterSeasonEventTypes.h"

#include "core/keys/PrefsKeys.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/seasonevent/SeasonEventProposeController.h"
#include "gameflow/proposal/seasonevent/SeasonEventSettings.h"
#include "gameflow/proposal/seasonevent/SeasonEventVisualSettings.h"

namespace Inkvale {

void RegisterSeasonEventTypes() {
    TypeRegistry::Add<SeasonEventSettings>("SeasonEventSettings");
    TypeRegistry::Add<SeasonEventVisualSettings>("SeasonEventVisualSettings");
    ProposalEvents::Register(
        {"seasonevent", 30,
         [](const ProposalEventContext& c) {
             // Both settings are looked up when the factory runs, not at registration, so they
             // need not be loaded while the types are being registered.
             return ProposalEvent::Of(Make<SeasonEventProposeController>(
                 IngameData::Settings().seasonEvent.seasonEventSettings.Get(),
                 IngameData::Settings().seasonEvent.seasonEventVisualSettings.Get(), c.abTestService, c.shopService,
                 c.commonStatisticsService, c.playerStatisticService));
         },
         PrefsKeys::Notifications::SeasonEventNextLiveOps, PrefsKeys::Notifications::SeasonEventFinishSoonLiveOps});
}

}  // namespace Inkvale
