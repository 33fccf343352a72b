/*
 * Passes the shared figure settings to a visitor, one name and one member at a time. No value is
 * checked or converted on the way, so limits such as a minimum below its maximum are left to the
 * data and its readers.
 */
#include "levels/settings/CommonLevelTargetSettings.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void CommonLevelTargetSettings::Fields(FieldVisitor& visit) {
    // The names repeat the members letter for letter, odd spellings included. A member without a
    // line here is not seen by the visitor.
    visit("enemyMass", enemyMass);
    visit("bossGravityScale", bossGravityScale);
    visit("enemyGravityScale", enemyGravityScale);
    visit("ragdollRootMass", ragdollRootMass);
    visit("ragdollRotationLimit", ragdollRotationLimit);
    visit("physicalsObjectsImpulsToApplyRagdoll", physicalsObjectsImpulsToApplyRagdoll);
    visit("maxRotationAngleToApplyRagdoll", maxRotationAngleToApplyRagdoll);
    visit("ragdollMaterial", ragdollMaterial);
    visit("limbPartDamageReceiveImpulsMultiplier", limbPartDamageReceiveImpulsMultiplier);
    visit("physicalObjectDamageMultiplier", physicalObjectDamageMultiplier);
    visit("corroseDuration", corroseDuration);
    visit("greenColorSetDuration", greenColorSetDuration);
    visit("clearColorSetDuration", clearColorSetDuration);
    visit("laserDestroyDuration", laserDestroyDuration);
    visit("laserColorSetDuration", laserColorSetDuration);
    visit("laserClearColorSetDuration", laserClearColorSetDuration);
    visit("laserFxExplodeDelay", laserFxExplodeDelay);
    visit("minIdlesCountBeforeSpecialIdle", minIdlesCountBeforeSpecialIdle);
    visit("maxIdlesCountBeforeSpecialIdle", maxIdlesCountBeforeSpecialIdle);
    // This name and the next begin with a capital, unlike the others, just as their members do.
    visit("SimultaneousDeathDuration", SimultaneousDeathDuration);
    visit("SimultaneousDeathSoundDelay", SimultaneousDeathSoundDelay);
    visit("limbDamageForCollisionSound", limbDamageForCollisionSound);
}

}  // namespace Inkvale
