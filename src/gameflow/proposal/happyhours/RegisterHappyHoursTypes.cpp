#include "gameflow/proposal/happyhours/RegisterHappyHoursTypes.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/happyhours/HappyHoursLeagueProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursSeasonEventProposeController.h"
#include "gameflow/proposal/happyhours/HappyHoursVisualSettings.h"
#include "gameflow/proposal/happyhours/UiHappyHoursEvent.h"
#include "gameflow/proposal/league/LeagueProposeController.h"
#include "gameflow/proposal/seasonevent/SeasonEventProposeController.h"

namespace Inkvale {

// Each happy hours come after the event that they belong to, which they are given.
void RegisterHappyHoursTypes() {
    TypeRegistry::Add<HappyHoursVisualSettings>("HappyHoursVisualSettings");
    TypeRegistry::Add<UiHappyHoursEvent>("UiHappyHoursEvent");
    ProposalEvents::Register({"happyhours_league", 50, [](const ProposalEventContext& c) {
                                  return ProposalEvent::Of(Make<HappyHoursLeagueProposeController>(
                                      c.Made<LeagueProposeController>(),
                                      IngameData::Settings().league.happyHoursVisualSettings,
                                      c.abTestService->CommonData().happyHoursSettingsLeague));
                              }});
    ProposalEvents::Register({"happyhours_seasonevent", 60, [](const ProposalEventContext& c) {
                                  return ProposalEvent::Of(Make<HappyHoursSeasonEventProposeController>(
                                      c.Made<SeasonEventProposeController>(),
                                      IngameData::Settings().seasonEvent.happyHoursVisualSettings.Get(),
                                      c.abTestService->CommonData().happyHoursSettingsSeasonEvent));
                              }});
}

}  // namespace Inkvale
