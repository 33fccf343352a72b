/*
 * Adds the screen, the machine and the reward element to the type registry by name; the machine's
 * components are absent because it constructs them itself.
 */
#include "ui/forcemeter/RegisterForceMeterUiTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/forcemeter/ForceMeterScreen.h"
#include "ui/forcemeter/ForcemeterLevelObject.h"
#include "ui/forcemeter/ForcemeterRewardElement.h"

namespace Inkvale {

void RegisterForceMeterUiTypes() {
    TypeRegistry::Add<ForceMeterScreen>("ForceMeterScreen");
    TypeRegistry::Add<ForcemeterLevelObject>("ForcemeterLevelObject");
    TypeRegistry::Add<ForcemeterRewardElement>("ForcemeterRewardElement");
}

}  // namespace Inkvale
