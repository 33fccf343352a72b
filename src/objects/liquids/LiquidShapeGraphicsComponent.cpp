/*
 * Draws the pool's outline as a spline and makes its top edge ripple like a row of linked springs.
 * Enable builds the points and a velocity for each, then starts the idle impulses, the trigger
 * listener and the update. Impulses change only velocities; the update turns these into heights
 * and spreads them to the neighbours. The points and velocities share their indexes, so both have
 * to keep the same length.
 */
#include "objects/liquids/LiquidShapeGraphicsComponent.h"

#include <algorithm>
#include <limits>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/shapes/Spline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/collisions/CollisionUtility.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/liquids/LiquidSettings.h"
#include "objects/physical/PhysicsCalculation.h"

namespace Inkvale {

namespace {

/// At each end of the spline so many corners stay fixed.
constexpr std::size_t FixedPoints = 2;

}  // namespace

void LiquidShapeGraphicsComponent::Enable() {
    // The spline comes first because velocities takes its length from it, and RunIdleAnimation
    // picks an index into velocities straight away.
    CreateRectSpline();
    velocities.assign(liquid->GetSpline().points.size(), 0.0f);
    RunIdleAnimation();
    liquid->GetCollisionNotifier()->OnCustomTriggerEnter2D.Add(this,
                                                               &LiquidShapeGraphicsComponent::Notifier_OnTriggerEnter);
    BehaviourLifecycle::OnUpdate.Add(this, &LiquidShapeGraphicsComponent::BehaviourLifecycle_OnUpdate);
}

void LiquidShapeGraphicsComponent::Disable() {
    // RunIdleAnimation schedules itself again at each call, and this is what ends the chain.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    liquid->GetCollisionNotifier()->OnCustomTriggerEnter2D.RemoveAll(this);
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

void LiquidShapeGraphicsComponent::CreateRectSpline() {
    const LiquidSettings& settings = *IngameData::Settings().liquidSettings;
    const Vector2 size = liquid->LoadedData().size;
    const float halfWidth = size.x / 2;
    halfHeight = size.y / 2;

    std::vector<SplinePoint>& points = liquid->GetSpline().points;
    // The outline starts at the bottom left corner and runs clockwise, so the movable surface
    // points lie between the two corners at each end.
    points = {{.position = {-halfWidth, -halfHeight, 0}}, {.position = {-halfWidth, halfHeight, 0}}};
    // Starting at FixedPoints puts the first surface point two spacings from the left wall. At the
    // default spacing of 12.8 a pool 130 wide gets i from 2 to 9, that is x from -39.4 to 50.2,
    // and with the corners 12 points. A pool narrower than three spacings gets the corners alone.
    for (int i = FixedPoints; i < static_cast<int>(size.x / settings.distanceBetweenPoints); ++i) {
        points.push_back(
            {.position = {settings.distanceBetweenPoints * static_cast<float>(i) - halfWidth, halfHeight, 0},
             .tangentMode = ShapeTangentMode::Continuous,
             .leftTangent = {-settings.commonBezieMagnitude, 0},
             .rightTangent = {settings.commonBezieMagnitude, 0}});
    }
    points.push_back({.position = {halfWidth, halfHeight, 0}});
    points.push_back({.position = {halfWidth, -halfHeight, 0}});
}

void LiquidShapeGraphicsComponent::RunIdleAnimation() {
    const LiquidSettings& settings = *IngameData::Settings().liquidSettings;
    // The draw covers the corners too; an impulse that lands on one moves nothing, since the
    // update leaves their heights alone.
    velocities[Random::Range(0, static_cast<int>(velocities.size()))] += settings.idleImpulsMagnitude;
    Scheduler::Instance()->CallMethodWithDelay(this, &LiquidShapeGraphicsComponent::RunIdleAnimation,
                                               settings.idleImpulsPeriod);
}

std::size_t LiquidShapeGraphicsComponent::NearestSplinePoint(Vector2 worldPoint) const {
    // Spline points are local to the pool, so the world position has to be converted before the
    // distances mean anything.
    const Vector2 local = liquid->transform->InverseTransformPoint(worldPoint);
    const std::vector<SplinePoint>& points = liquid->GetSpline().points;

    std::size_t nearest = 0;
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float distance = glm::distance(Vector2(points[i].position), local);
        // Only points to the left of the position are considered. If there are none, the result
        // stays 0, which the caller's clamp lifts to the first index after the left corners.
        if (points[i].position.x < local.x && distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void LiquidShapeGraphicsComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    const Rigidbody2D* body = CollisionUtility::FindLevelObjectRigidbody(other);
    if (!body) return;

    // With just the four corners both bounds are 2, so the clamp's range is still valid.
    const std::size_t index =
        std::clamp(NearestSplinePoint(other->transform->Position()), FixedPoints, velocities.size() - FixedPoints);
    // Subtracted where the idle impulse is added, so a positive magnitude drives the surface down;
    // a heavier or faster body makes a deeper dent.
    velocities[index] -= PhysicsCalculation::GetImpulsMagnitude(body->Velocity(), body->Mass()) *
                         IngameData::Settings().liquidSettings->falledObjectImpulsMultiplier;
}

void LiquidShapeGraphicsComponent::BehaviourLifecycle_OnUpdate() {
    const LiquidSettings& settings = *IngameData::Settings().liquidSettings;
    std::vector<SplinePoint>& points = liquid->GetSpline().points;
    // With only the four corners this is 2, and both loops below do nothing.
    const std::size_t end = points.size() - FixedPoints;

    for (std::size_t i = FixedPoints; i < end; ++i) {
        float& height = points[i].position.y;
        // A damped spring that pulls the point back to halfHeight. It is worked out before the
        // height moves, and the height moves by the old velocity. With the defaults, a point at
        // rest 10 above halfHeight gets -(0.02 * 10) = -0.2: it stays put in this frame and,
        // leaving the spread aside, drops by 0.2 in the next.
        const float acceleration = -(settings.spring * (height - halfHeight) + velocities[i] * settings.damping);
        height += velocities[i];
        velocities[i] += acceleration;
    }

    // The heights stand still between the spreading passes, so all of them together are one larger pass.
    const float spread = settings.spread * static_cast<float>(settings.passesCount);
    // Runs after all heights have moved; it reads heights and writes velocities, so the order of
    // the points does not bias the wave. With the defaults the factor is 0.05 * 8 = 0.4, so a
    // point 1 above its neighbour adds 0.4 to the neighbour's velocity.
    for (std::size_t i = FixedPoints; i < end; ++i) {
        // Both neighbours exist because the fixed corners keep i away from the ends. A corner may
        // receive velocity here, but its height does not use it.
        for (const std::size_t neighbour : {i - 1, i + 1}) {
            velocities[neighbour] += spread * (points[i].position.y - points[neighbour].position.y);
        }
    }
}

}  // namespace Inkvale
