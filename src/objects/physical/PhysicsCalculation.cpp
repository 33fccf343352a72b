/*
 * Works out impulses, damage and aiming for collisions and shots. The impulse functions multiply a
 * relative speed by a mass, and differ in which masses they average and which settings multiplier
 * they apply. The limb functions first gather the limb's ragdoll bodies through MotionOf. The
 * aiming functions share FlyTime, so the angle and the speed computed for one target belong to the
 * same arc.
 */
#include "objects/physical/PhysicsCalculation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/animation/AnimationUtility.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "objects/monolith/CommonMonolithSettings.h"
#include "objects/physical/CommonPhysicalObjectsSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"
#include "shooting/projectiles/Projectile.h"
#include "shooting/weapons/settings/ArcAimSettings.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

namespace {

/// Sums over those parts of a limb that have a body in the ragdoll.
struct LimbMotion {
    /// The masses are averaged with the other body's, but the velocities stay summed.
    float ImpulseAgainst(float otherMass, Vector2 otherVelocity) const {
        // Two parts with a total mass of 4 and a summed velocity of (2, 0), against a mass of 2 at
        // (5, 0), give 6 / 3 * 3 = 6. With no parts this is simply the other body's mass times its
        // speed.
        return (otherMass + mass) / static_cast<float>(1 + partCount) * glm::length(otherVelocity - velocity);
    }

    int partCount = 0;
    float mass = 0;
    Vector2 velocity;
    float speed = 0;
};

// The target must exist even when the limb is null. A null limb or a missing ragdoll gives no
// parts and no mass.
LimbMotion MotionOf(const LevelTargetLimb* limb, const LevelTarget* target) {
    LimbMotion motion;
    const SkeletonRagdoll2D* ragdoll = target->Ragdoll2D();
    if (!limb || !ragdoll) return motion;

    for (const LevelTargetLimbPart* part : limb->LimbParts()) {
        const Rigidbody2D* body = ragdoll->GetRigidbody(part->BoneName());
        // Parts without a body are left out of the count as well, so they do not lower the
        // averages.
        if (!body) continue;
        ++motion.partCount;
        motion.mass += body->Mass();
        motion.velocity += body->Velocity();
        // Speeds are summed apart from the velocities because opposite velocities cancel out, and
        // AverageLimbVelocityMagnitude needs them not to.
        motion.speed += glm::length(body->Velocity());
    }
    return motion;
}

float FlyTime(float height, const ArcAimSettings& settings) {
    // Only the size of the height difference matters, so a target above and one equally far below
    // get the same time. With distances 0 and 10 and times 1 and 3, a height of -5 gives a share
    // of 0.5 and, on a straight curve, a time of 2.
    const float share = InverseLerp(settings.distanceForMinFlyTime, settings.distanceForMaxFlyTime, std::abs(height));
    return Lerp(settings.minProjectileFlyTime, settings.maxProjectileFlyTime,
                AnimationUtility::LinearCurve().Evaluate(share));
}

}  // namespace

float PhysicsCalculation::GetImpulsMagnitude(Vector2 velocity, float mass) {
    return glm::length(velocity) * mass;
}

float PhysicsCalculation::GetImpulsMagnitude(const PreviousFrameRigidbody2D* a, const PreviousFrameRigidbody2D* b) {
    // Masses 2 and 4 average to 3; velocities (3, 0) and (-1, 0) differ by 4, so the result is 12.
    return GetImpulsMagnitude(a->Velocity() - b->Velocity(), (a->Mass() + b->Mass()) * 0.5f);
}

// Unlike the two-body version, this counts the passed enemy mass alone; the prop's own mass has no
// part in it.
float PhysicsCalculation::GetImpulsFromEnemy(const PreviousFrameRigidbody2D* self,
                                             const PreviousFrameRigidbody2D* enemy, float enemyMass) {
    return GetImpulsMagnitude(self->Velocity() - enemy->Velocity(), enemyMass) *
           IngameData::Settings().levelTarget->physicalObjectDamageMultiplier;
}

float PhysicsCalculation::GetImpulsMagnitudeWithMonolith(const PreviousFrameRigidbody2D* body) {
    // The monolith counts as standing still, so the body's own velocity is the relative one.
    return GetImpulsMagnitude(body->Velocity(), (body->Mass() + IngameData::Settings().monolith->mass) * 0.5f);
}

Vector2 PhysicsCalculation::GetCollisionImpulsForObject(Projectile* projectile, float impulsMagnitude) {
    return projectile ? GetLimbPartImpuls(projectile, impulsMagnitude) : Vector2();
}

Vector2 PhysicsCalculation::GetLimbPartImpuls(Projectile* projectile, float impulsMagnitude) {
    // The projectile gives only the direction: a velocity of (0, -20) with a magnitude of 5 yields
    // (0, -5).
    return Normalized(projectile->PreviousFrameRigidbody2D()->Velocity()) * impulsMagnitude;
}

// The raw impulse before any multiplier; the two functions below scale it by different per-kind
// settings, one for ordinary damage and one for chopping off all limbs.
float PhysicsCalculation::CalculateLimbReceivedPureDamage(PhysicalLevelObject* object, LevelTargetLimb* limb,
                                                          LevelTarget* target) {
    const PreviousFrameRigidbody2D* sampler = object->GetPreviousFrameRigidbody2D();
    return MotionOf(limb, target).ImpulseAgainst(sampler->Mass(), sampler->Velocity());
}

float PhysicsCalculation::CalculateLimbReceivedDamage(PhysicalLevelObject* object, LevelTargetLimb* limb,
                                                      LevelTarget* target) {
    return CalculateLimbReceivedPureDamage(object, limb, target) *
           IngameData::Settings().physicalObject->GetDamageImpulsMultiplier(object->PhysicalData());
}

float PhysicsCalculation::CalculateLimbReceivedDamageForChopOffAll(PhysicalLevelObject* object, LevelTargetLimb* limb,
                                                                   LevelTarget* target) {
    return CalculateLimbReceivedPureDamage(object, limb, target) *
           IngameData::Settings().physicalObject->GetAllLimbsChopOffDamageImpulsMultiplier(object->PhysicalData());
}

float PhysicsCalculation::CalculateLimbReceivedDamageFromMonolit(LevelTargetLimb* limb, LevelTarget* target) {
    const CommonMonolithSettings& wall = *IngameData::Settings().monolith;
    // The empty vector is the velocity of the wall, which does not move.
    return MotionOf(limb, target).ImpulseAgainst(wall.mass, Vector2()) * wall.damageConversionImpulsMultiplier;
}

float PhysicsCalculation::CalculateLimbDamageFromRigidbody(LevelTargetLimb* limb, LevelTarget* target,
                                                           Rigidbody2D* other) {
    if (!other) return 0;
    return IngameData::Settings().levelTarget->limbPartDamageReceiveImpulsMultiplier *
           MotionOf(limb, target).ImpulseAgainst(other->Mass(), other->Velocity());
}

float PhysicsCalculation::AverageLimbVelocityMagnitude(LevelTargetLimb* limb, LevelTarget* target) {
    const LimbMotion motion = MotionOf(limb, target);
    // Averages the parts' speeds: two parts moving at (3, 0) and (-3, 0) give 3, not 0. A limb
    // without bodies gives 0 instead of a division by zero.
    return motion.partCount > 0 ? motion.speed / static_cast<float>(motion.partCount) : 0;
}

float PhysicsCalculation::LimbMass(LevelTargetLimb* limb, LevelTarget* target) {
    return MotionOf(limb, target).mass;
}

float PhysicsCalculation::CalculateAngle(Vector3 direction, const ArcAimSettings& settings, float gravityScale) {
    const float time = FlyTime(direction.y, settings);
    // Solves y = vy * t + g * t * t / 2 for the launch slope, vy / vx = (2y - g * t * t) / (2x).
    // For a target at (3, 4), a time of 1 and a gravity of -10, that is 18 / 6 = 3.
    const float rise = 2 * direction.y - time * time * Physics2D::Gravity().y * gravityScale;
    const float angle = std::atan(rise / (2 * std::abs(direction.x)));
    // The slope is taken with the absolute x, so an aim to the left is mirrored about the
    // vertical.
    return direction.x < 0 ? Pi - angle : angle;
}

float PhysicsCalculation::CalculateAutoAimProjectileSpeed(Vector2 aimVector, const ArcAimSettings& settings,
                                                          float gravityScale) {
    // The horizontal speed, x over time, is divided by the cosine of the launch angle to get the
    // full speed. For the target at (3, 4) above, 3 / cos(atan 3) is about 9.49. To the left both
    // x and the cosine are negative, so the speed stays positive.
    return aimVector.x / FlyTime(aimVector.y, settings) /
           std::cos(CalculateAngle(Vector3(aimVector, 0), settings, gravityScale));
}

float PhysicsCalculation::CalculateAcceleration(float beginVelocity, float endVelocity, float time) {
    // The lower limit on time keeps the divisor above zero, so equal velocities over no time give
    // 0 rather than NaN.
    return (endVelocity - beginVelocity) / std::max(time, std::numeric_limits<float>::denorm_min());
}

}  // namespace Inkvale
