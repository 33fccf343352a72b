#include "events/mansion/RegisterMansionTypes.h"

#include "core/player/CurrencyTypeExtensions.h"
#include "core/settings/IngameData.h"
#include "engine/base/TypeRegistry.h"
#include "events/mansion/MansionFinishRoute.h"
#include "events/mansion/MansionProposeController.h"
#include "events/mansion/MansionRewardController.h"
#include "events/mansion/MansionRewardPackSettings.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "levels/finishers/LevelFinishRoutes.h"

namespace Inkvale {

namespace {

// After a won level the mansion is offered after the league's board and the season's screen.
constexpr int MansionRoutePriority = 300;
// The hub's link to the mansion's settings stands among the plain links, before the events' groups.
constexpr int LinkSectionOrder = 0;
static_assert(LinkSectionOrder < IngameData::SettingsGroup::GroupsOrder);

// Its hammers are shown while the mansion is there.
void Connect(MansionProposeController& door) {
    LevelFinishRoutes::Add(MansionRoutePriority, std::make_shared<MansionFinishRoute>(&door));
    CurrencyTypeExtensions::SetMansionGate({.shown = [door = &door] { return door->IsMechanicAvailable(); }});
}

}  // namespace

// The mansion is no timed event, but it is one feature: its two controllers come first in the list, the rooms'
// income before the door, and neither has anything to start or to remind of.
void RegisterMansionTypes() {
    TypeRegistry::Add<MansionRewardPackSettings>("MansionRewardPackSettings");
    IngameData::SettingsGroup::AddSection<SettingsLink<MansionRewardPackSettings>>("mansionRewardPackSettings",
                                                                                   LinkSectionOrder);
    ProposalEvents::Register({.name = "mansion_income", .order = 1, .make = [](const ProposalEventContext&) {
                                  return ProposalEvent::Of(Make<MansionRewardController>());
                              }});
    ProposalEvents::Register({
        .name = "mansion",
        .order = 2,
        .make = [](const ProposalEventContext&) { return ProposalEvent::Of(Make<MansionProposeController>()); },
        .connect = ProposalEventKind::Connect<MansionProposeController>(&Connect),
    });
}

}  // namespace Inkvale
