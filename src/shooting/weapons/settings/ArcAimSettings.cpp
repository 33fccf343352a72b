/*
 * Lists the arc aiming values for a visitor, pairing the name of a member with a reference to it.
 * A member added to the struct stays unknown to visitors until it is listed here too.
 */
#include "shooting/weapons/settings/ArcAimSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void ArcAimSettings::Fields(FieldVisitor& visit) {
    visit("defaultDirection", defaultDirection);
    visit("minOffsetForFlipX", minOffsetForFlipX);
    visit("directionOffsetPerUnit", directionOffsetPerUnit);
    visit("distanceForMinFlyTime", distanceForMinFlyTime);
    visit("distanceForMaxFlyTime", distanceForMaxFlyTime);
    visit("minProjectileFlyTime", minProjectileFlyTime);
    visit("maxProjectileFlyTime", maxProjectileFlyTime);
    visit("trajectorySpeed", trajectorySpeed);
    visit("dotsCount", dotsCount);
    visit("dotsSpawnDelay", dotsSpawnDelay);
    visit("interval", interval);
}

}  // namespace Inkvale
