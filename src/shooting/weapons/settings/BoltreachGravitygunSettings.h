#pragma once

#include <string>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "shooting/weapons/settings/RayWeaponSettings.h"

namespace Inkvale {

/// The settings of the gravity gun. Its "impulses" are speeds, and its angles degrees.
class BoltreachGravitygunSettings final : public RayWeaponSettings {
public:
    struct LimbsPullData {
        void Fields(FieldVisitor& visit);

        std::string limbsBoneName;
        float pullMultiplier = 0;
    };

    void Fields(FieldVisitor& visit) override;

    ProjectileType GetProjectileType() const override { return ProjectileType::BoltreachGravitygunBullet; }
    float Speed() const override { return projectileSpeed; }
    bool AllowPullBodyLimb(std::string_view boneName) const;
    /// 0 for a limb that is not listed.
    float LimbPullMultiplierMagnitude(std::string_view boneName) const;

    /// The share of its way that a body must have come for a throw not to be a drop.
    float minDistanceFactorForThrowHit = 0;
    float throwImpulsMagnitudeObjects = 0;
    float throwImpulsMagnitudeLevelTarget = 0;
    float throwImpulsMagnitudeLimbs = 0;
    float fallImpulsMagnitude = 0;
    /// The factor on a thrown body's gravity.
    FactorAnimation gravityReturnAnimation;
    float projectileSpeed = 0;
    /// Divided by the body's mass.
    float pullSpeedForOneMassUnit = 0;
    float rootCharacterPullMultiplier = 0;
    /// From the muzzle to where a body is held.
    float distanceToStopPull = 0;
    /// The turn of the aim in one physics step that breaks a pull.
    float anglePerFrameToStopPull = 0;
    /// How far a held body may lag behind the aim.
    float anglePerFrameToReset = 0;
    /// A pull breaks when the body is off the aim by more than both.
    float maxObjectsAngleToReset = 0;
    float maxObjectsDistanceToReset = 0;
    float additionalRendererDistanceOnHit = 0;
    float disableCollisionDurationAfterPull = 0;
    std::vector<LimbsPullData> limbsPullData;
};

}  // namespace Inkvale
