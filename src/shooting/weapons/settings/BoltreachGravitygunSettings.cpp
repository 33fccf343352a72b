/*
 * Lists the gravity gun's values for a visitor and answers two questions about limbs from the same
 * table. Both look a bone up by its name in limbsPullData, so the table decides which limbs can be
 * pulled and how strongly.
 */
#include "shooting/weapons/settings/BoltreachGravitygunSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void BoltreachGravitygunSettings::LimbsPullData::Fields(FieldVisitor& visit) {
    visit("limbsBoneName", limbsBoneName);
    visit("pullMultiplier", pullMultiplier);
}

void BoltreachGravitygunSettings::Fields(FieldVisitor& visit) {
    RayWeaponSettings::Fields(visit);
    visit("minDistanceFactorForThrowHit", minDistanceFactorForThrowHit);
    visit("throwImpulsMagnitudeObjects", throwImpulsMagnitudeObjects);
    visit("throwImpulsMagnitudeLevelTarget", throwImpulsMagnitudeLevelTarget);
    visit("throwImpulsMagnitudeLimbs", throwImpulsMagnitudeLimbs);
    visit("fallImpulsMagnitude", fallImpulsMagnitude);
    visit("gravityReturnAnimation", gravityReturnAnimation);
    visit("projectileSpeed", projectileSpeed);
    visit("pullSpeedForOneMassUnit", pullSpeedForOneMassUnit);
    visit("rootCharacterPullMultiplier", rootCharacterPullMultiplier);
    visit("distanceToStopPull", distanceToStopPull);
    visit("anglePerFrameToStopPull", anglePerFrameToStopPull);
    visit("anglePerFrameToReset", anglePerFrameToReset);
    visit("maxObjectsAngleToReset", maxObjectsAngleToReset);
    visit("maxObjectsDistanceToReset", maxObjectsDistanceToReset);
    visit("additionalRendererDistanceOnHit", additionalRendererDistanceOnHit);
    visit("disableCollisionDurationAfterPull", disableCollisionDurationAfterPull);
    visit("limbsPullData", limbsPullData);
}

bool BoltreachGravitygunSettings::AllowPullBodyLimb(std::string_view boneName) const {
    // Being listed is enough: a row whose multiplier is 0 still allows the pull.
    return FindRow(limbsPullData, &LimbsPullData::limbsBoneName, boneName) != nullptr;
}

float BoltreachGravitygunSettings::LimbPullMultiplierMagnitude(std::string_view boneName) const {
    // An unlisted bone and one listed with 0 both give 0 here, so only AllowPullBodyLimb tells
    // them apart. For a row with 1.5 the result is 1.5.
    return ValueOf(FindRow(limbsPullData, &LimbsPullData::limbsBoneName, boneName), &LimbsPullData::pullMultiplier);
}

}  // namespace Inkvale
