/*
 * Adds the season event's bars, elements, proposals and screens to the type registry, then adds
 * its happy hours to the boosts of the result screen. Each type is registered under a string equal
 * to its class name, which does not follow a rename of the class. The boost is tied to the
 * season's points as its currency and finds its controller through a function.
 */
#include "ui/seasonevent/RegisterSeasonEventUiTypes.h"

#include "core/services/GameServices.h"
#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/happyhours/HappyHoursSeasonEventProposeController.h"
#include "ui/happyhours/HappyHoursResultBoost.h"
#include "ui/seasonevent/UiSeasonEventBar.h"
#include "ui/seasonevent/UiSeasonEventLockLine.h"
#include "ui/seasonevent/UiSeasonEventPreviewScreen.h"
#include "ui/seasonevent/UiSeasonEventPropose.h"
#include "ui/seasonevent/UiSeasonEventRewardElement.h"
#include "ui/seasonevent/UiSeasonEventScreen.h"

namespace Inkvale {

void RegisterSeasonEventUiTypes() {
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
    ResultCurrencyBoosts::Add(
        "happyhours_seasonevent", 200,
        {"uiHappyHoursSeasonEvent",
         std::make_shared<HappyHoursResultBoost>(
             []() -> LiveOpsEventController* {
                 // Asked for whenever the function runs, not once at registration, so no
                 // controller pointer is kept here. The written return type turns the season's
                 // controller into the general event controller that the boost takes.
                 return GameServices::Instance()->ProposalService()->HappyHoursSeasonEventProposeController();
             },
             CurrencyType::SeasonEventPoints)});
}

}  // namespace Inkvale
