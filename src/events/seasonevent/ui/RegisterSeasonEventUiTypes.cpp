/*
 * Makes the season event's widget classes known to the type registry by name and adds the season's
 * happy hours to the boosts of the result screen. The classes are independent of one another here,
 * while the boost is tied to SeasonEventPoints and finds its controller through a callback.
 */
#include "events/seasonevent/ui/RegisterSeasonEventUiTypes.h"

#include "core/services/GameServices.h"
#include "engine/base/TypeRegistry.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursSeasonEventProposeController.h"
#include "events/happyhours/ui/HappyHoursResultBoost.h"
#include "events/seasonevent/ui/UiSeasonEventBar.h"
#include "events/seasonevent/ui/UiSeasonEventLockLine.h"
#include "events/seasonevent/ui/UiSeasonEventPreviewScreen.h"
#include "events/seasonevent/ui/UiSeasonEventPropose.h"
#include "events/seasonevent/ui/UiSeasonEventRewardElement.h"
#include "events/seasonevent/ui/UiSeasonEventScreen.h"
#include "gameflow/proposal/IProposalService.h"

namespace Inkvale {

void RegisterSeasonEventUiTypes() {
    // The registered name is a string literal apart from the class, so renaming a class doesn't
    // change the name it is known by. Whoever looks a type up by name depends on that string
    // staying the same.
    TypeRegistry::Add<UiSeasonEventBar>("UiSeasonEventBar");
    TypeRegistry::Add<UiSeasonEventBigPropose>("UiSeasonEventBigPropose");
    TypeRegistry::Add<UiSeasonEventLevelElement>("UiSeasonEventLevelElement");
    TypeRegistry::Add<UiSeasonEventLockLine>("UiSeasonEventLockLine");
    TypeRegistry::Add<UiSeasonEventPreviewScreen>("UiSeasonEventPreviewScreen");
    TypeRegistry::Add<UiSeasonEventRewardBonusElement>("UiSeasonEventRewardBonusElement");
    TypeRegistry::Add<UiSeasonEventRewardElementReachedPlank>("UiSeasonEventRewardElementReachedPlank");
    TypeRegistry::Add<UiSeasonEventRewardMainElement>("UiSeasonEventRewardMainElement");
    TypeRegistry::Add<UiSeasonEventRewardPassElement>("UiSeasonEventRewardPassElement");
    TypeRegistry::Add<UiSeasonEventRewardSimpleElement>("UiSeasonEventRewardSimpleElement");
    TypeRegistry::Add<UiSeasonEventScreen>("UiSeasonEventScreen");
    TypeRegistry::Add<UiSeasonEventScreenInfo>("UiSeasonEventScreenInfo");
    TypeRegistry::Add<UiSeasonEventSmallPropose>("UiSeasonEventSmallPropose");
    // The season's happy hours go on the result screen after the league's.
    ResultCurrencyBoosts::Add("happyhours_seasonevent", 200,
                              {"uiHappyHoursSeasonEvent", std::make_shared<HappyHoursResultBoost>(
                                                              []() -> LiveOpsEventController* {
                                                                  // The lookup sits inside the callback, so
                                                                  // GameServices and its proposal service are needed
                                                                  // when the boost asks for its controller and not at
                                                                  // registration. No controller pointer is captured
                                                                  // that could go stale. The explicit return type
                                                                  // turns the pointer found into the base type that
                                                                  // the boost expects.
                                                                  return EventLookups::SeasonHappyHours(
                                                                      *GameServices::Instance()->ProposalService());
                                                              },
                                                              CurrencyType::SeasonEventPoints)});
}

}  // namespace Inkvale
