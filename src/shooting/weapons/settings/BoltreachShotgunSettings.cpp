/*
 * Extends the ballistic field list with the pellet count, the spawn width and the impulse limit of
 * a shot.
 */
#include "shooting/weapons/settings/BoltreachShotgunSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BoltreachShotgunSettings::Fields(FieldVisitor& visit) {
    BallisticWeaponSettings::Fields(visit);
    visit("projectilesCountPerShot", projectilesCountPerShot);
    visit("spawnWidth", spawnWidth);
    visit("maxImpulsPerShot", maxImpulsPerShot);
}

}  // namespace Inkvale
