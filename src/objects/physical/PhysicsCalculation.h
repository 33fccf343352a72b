#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

class LevelTarget;
class LevelTargetLimb;
class PhysicalLevelObject;
class PreviousFrameRigidbody2D;
class Projectile;
class Rigidbody2D;
struct ArcAimSettings;

/// The formulas that turn the motion of colliding things into an impulse or a damage. A sampled body counts with its
/// velocity before the contact; a limb counts with the present velocities of its parts, summed.
class PhysicsCalculation {
public:
    static float GetImpulsMagnitude(Vector2 velocity, float mass);
    static float GetImpulsMagnitude(const PreviousFrameRigidbody2D* a, const PreviousFrameRigidbody2D* b);
    static float GetImpulsFromEnemy(const PreviousFrameRigidbody2D* self, const PreviousFrameRigidbody2D* enemy,
                                    float enemyMass);
    static float GetImpulsMagnitudeWithMonolith(const PreviousFrameRigidbody2D* body);

    /// Along the projectile's flight; zero without one.
    static Vector2 GetCollisionImpulsForObject(Projectile* projectile, float impulsMagnitude);
    static Vector2 GetLimbPartImpuls(Projectile* projectile, float impulsMagnitude);

    static float CalculateLimbReceivedPureDamage(PhysicalLevelObject* object, LevelTargetLimb* limb,
                                                 LevelTarget* target);
    static float CalculateLimbReceivedDamage(PhysicalLevelObject* object, LevelTargetLimb* limb, LevelTarget* target);
    static float CalculateLimbReceivedDamageForChopOffAll(PhysicalLevelObject* object, LevelTargetLimb* limb,
                                                          LevelTarget* target);
    static float CalculateLimbReceivedDamageFromMonolit(LevelTargetLimb* limb, LevelTarget* target);
    static float CalculateLimbDamageFromRigidbody(LevelTargetLimb* limb, LevelTarget* target, Rigidbody2D* other);
    static float AverageLimbVelocityMagnitude(LevelTargetLimb* limb, LevelTarget* target);
    /// Of those parts that have a body in the ragdoll.
    static float LimbMass(LevelTargetLimb* limb, LevelTarget* target);

    /// The launch angle, in radians, and the speed of a parabola to the point at that offset.
    static float CalculateAngle(Vector3 direction, const ArcAimSettings& settings, float gravityScale);
    static float CalculateAutoAimProjectileSpeed(Vector2 aimVector, const ArcAimSettings& settings, float gravityScale);

    static float CalculateAcceleration(float beginVelocity, float endVelocity, float time);
};

}  // namespace Inkvale
