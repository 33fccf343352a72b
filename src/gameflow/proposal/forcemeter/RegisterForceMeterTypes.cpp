/*
 * Adds the force meter's settings classes to the type registry under their own names.
 */
#include "gameflow/proposal/forcemeter/RegisterForceMeterTypes.h"

#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/forcemeter/CommonDynamicSettings.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"
#include "gameflow/proposal/forcemeter/ForceMeterUiSettings.h"

namespace Inkvale {

void RegisterForceMeterTypes() {
    // The name is a plain string, so renaming the class does not change it.
    TypeRegistry::Add<ForceMeterRewardPackSettings>("ForceMeterRewardPackSettings");
    TypeRegistry::Add<ForceMeterUiSettings>("ForceMeterUiSettings");
    TypeRegistry::Add<CommonDynamicSettings>("CommonDynamicSettings");
}

}  // namespace Inkvale
