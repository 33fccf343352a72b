#include "gameflow/proposal/seasonevent/RegisterSeasonEventTypes.h"

#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/seasonevent/SeasonEventSettings.h"
#include "gameflow/proposal/seasonevent/SeasonEventVisualSettings.h"

namespace Inkvale {

void RegisterSeasonEventTypes() {
    TypeRegistry::Add<SeasonEventSettings>("SeasonEventSettings");
    TypeRegistry::Add<SeasonEventVisualSettings>("SeasonEventVisualSettings");
}

}  // namespace Inkvale
