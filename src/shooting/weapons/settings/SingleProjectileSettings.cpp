/*
 * Extends the ballistic field list with the values for wall entry, line drawing, turning and laser
 * burn. The call up the chain comes first, so a visitor meets the sight, ray and ballistic values
 * before these.
 */
#include "shooting/weapons/settings/SingleProjectileSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void SingleProjectileSettings::Fields(FieldVisitor& visit) {
    BallisticWeaponSettings::Fields(visit);
    visit("additionalOffsetForMonolithEnter", additionalOffsetForMonolithEnter);
    visit("borderShotRendererWidthStart", borderShotRendererWidthStart);
    visit("borderShotRendererWidthFinish", borderShotRendererWidthFinish);
    visit("lineSegmentSize", lineSegmentSize);
    visit("smoothDuration", smoothDuration);
    visit("laserDestroyDelay", laserDestroyDelay);
    visit("laserDestroyColorAnimation", laserDestroyColorAnimation);
}

}  // namespace Inkvale
