/*
 * Decides by a prop's type whether the inherited trigger handler may push it.
 */
#include "shooting/projectiles/impact/SniperTriggerImpuls.h"

#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

bool SniperTriggerImpuls::CanTakeCollision(const PhysicalLevelObject& physicalLevelObject) const {
    // A false result makes the handler return before an impulse is worked out or logged.
    return physicalLevelObject.PhysicalData().type != PhysicalLevelObjectType::Wood;
}

}  // namespace Inkvale
