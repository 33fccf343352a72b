#pragma once

#include "engine/assets/Asset.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace Inkvale {

/// The masses, thresholds and timings that all figures share. Durations are in seconds and angles in degrees.
class CommonLevelTargetSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    float enemyMass = 0;
    float bossGravityScale = 0;
    float enemyGravityScale = 0;
    float ragdollRootMass = 0;
    /// How far a bone may turn against its parent.
    float ragdollRotationLimit = 0;

    float physicalsObjectsImpulsToApplyRagdoll = 0;
    float maxRotationAngleToApplyRagdoll = 0;
    PhysicsMaterial2D ragdollMaterial;

    float limbPartDamageReceiveImpulsMultiplier = 0;
    /// For the damage that a figure does to props, not for what it takes.
    float physicalObjectDamageMultiplier = 0;
    /// In acid: how long it lives, is being coloured, and then fades.
    float corroseDuration = 0;
    float greenColorSetDuration = 0;
    float clearColorSetDuration = 0;
    /// The same under a laser.
    float laserDestroyDuration = 0;
    float laserColorSetDuration = 0;
    float laserClearColorSetDuration = 0;
    float laserFxExplodeDelay = 0;

    int minIdlesCountBeforeSpecialIdle = 0;
    int maxIdlesCountBeforeSpecialIdle = 0;

    float SimultaneousDeathDuration = 0;
    float SimultaneousDeathSoundDelay = 0;
    float limbDamageForCollisionSound = 0;
};

}  // namespace Inkvale
