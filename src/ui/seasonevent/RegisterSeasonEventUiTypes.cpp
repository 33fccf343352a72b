#include "ui/seasonevent/RegisterSeasonEventUiTypes.h"

#include "engine/base/TypeRegistry.h"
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
}

}  // namespace Inkvale
