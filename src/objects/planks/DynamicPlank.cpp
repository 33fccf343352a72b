/*
 * Drives a physics body along a list of points at a set speed, turning it in proportion to the
 * distance covered. SetData must come first: it puts the start at the head of the route and builds
 * the visible track. StartGame then picks the first leg and starts the Move routine, which takes
 * one step per fixed step. The previous and next indexes describe the current leg, and
 * MoveToNextPoint changes them on arrival or when a blocked plank turns back. FinishGame stops the
 * routine, resets the pose and destroys the track.
 */
#include "objects/planks/DynamicPlank.h"

#include <algorithm>
#include <utility>

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/data/LevelObjectData.h"

namespace Inkvale {

namespace {

constexpr float MinDistanceToPoint = 0.01f;
constexpr float Mass = 200;
constexpr float SecondsCountToCheckInactivity = 1;
/// Below this share of its speed it counts as blocked.
constexpr float InactivitySpeedCoeff = 0.05f;

}  // namespace

void DynamicPlank::PathPoint::Fields(FieldVisitor& visit) {
    visit("position", position);
    visit("rotation", rotation);
}

void DynamicPlank::SerializableData::Fields(FieldVisitor& visit) {
    visit("cycleType", cycleType);
    visit("speed", speed);
    visit("path", path);
}

void DynamicPlank::Fields(FieldVisitor& visit) {
    LevelObject::Fields(visit);
    visit("body", body);
    visit("bodyGears", bodyGears);
    visit("wayRendererTemplate", wayRendererTemplate);
    visit("waysGearTemplateM", waysGearTemplateM);
    visit("waysGearTemplateS", waysGearTemplateS);
    visit("wayOffset", wayOffset);
    visit("gearOffset", gearOffset);
}

void DynamicPlank::CheckData(const LevelObjectData& data) const {
    data.CheckInfo<SerializableData>();
}

void DynamicPlank::SetData(const LevelObjectData& data) {
    LevelObject::SetData(data);
    route = data.ReadInfo<SerializableData>();
    // Index 0 is the body's pose at this moment, so the path is never empty from here on.
    route.path.insert(route.path.begin(), {body->transform->Position(), body->transform->EulerAngles()});

    // DeltaAngle compares across the full turn, so 350 and -10 degrees count as the same rotation.
    // The gears show only if some pair of neighbouring points differs.
    const auto turns = [](const PathPoint& a, const PathPoint& b) {
        return !Approximately(DeltaAngle(a.rotation.z, b.rotation.z), 0);
    };
    bodyGears->SetEnabled(std::ranges::adjacent_find(route.path, turns) != route.path.end());
    CreateTrack();
}

void DynamicPlank::StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) {
    LevelObject::StartGame(mode, weaponType, levelTransform);
    Init();
}

void DynamicPlank::FinishGame() {
    // The routine stops before the pose is reset, or its next step could move the body off again.
    movementRoutine.Stop();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->transform->SetLocalPosition(Vector3());
    body->transform->SetLocalEulerAngles(Vector3());
    // The list is emptied as it is read, so a second call finds nothing left to destroy.
    for (SceneObject* object : std::exchange(trackObjects, {})) Destroy(object);
    LevelObject::FinishGame();
}

void DynamicPlank::Awake() {
    LevelObject::Awake();
    body->SetMass(Mass);
}

void DynamicPlank::FixedUpdate() {
    // Clears the velocity that contacts and forces give the dynamic body, leaving travel to
    // MovePosition.
    body->SetVelocity(Vector2());
}

void DynamicPlank::CreateTrack() {
    const std::vector<PathPoint>& path = route.path;
    const bool isCircle = route.cycleType == CycleType::Circle;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool isLast = i + 1 == path.size();
        // Four points give three lines on an open track and four on a circle, where (3 + 1) % 4 =
        // 0 joins the last point to the start.
        if (isCircle || !isLast) {
            const Ref<LineRenderer> way = Instantiate(wayRendererTemplate, transform);
            way->positions = {path[i].position + wayOffset, path[(i + 1) % path.size()].position + wayOffset};
            trackObjects.push_back(way->sceneObject);
        }
        const SceneObject* gear = !isCircle && (i == 0 || isLast) ? waysGearTemplateM : waysGearTemplateS;
        trackObjects.push_back(
            Instantiate(gear, path[i].position + gearOffset, gear->transform->Rotation(), transform));
    }
}

void DynamicPlank::Init() {
    body->SetBodyType(RigidbodyType2D::Dynamic);
    isMovingForward = true;
    // From 0, the MoveToNextPoint below makes the first leg run from point 0 to point 1.
    nextPathPointIndex = 0;
    if (route.path.size() < 2) return;

    MoveToNextPoint();
    movementRoutine = StartRoutine(Move());
}

Routine DynamicPlank::Move() {
    Vector2 lastPosition = body->Position();
    float inactivityTimer = 0;
    while (true) {
        const float step = Time::FixedDeltaTime();
        // At speed 2 and a step of 0.02 the plank should cover 0.04, so moving less than 0.002
        // counts as blocked. One unblocked step sets the timer back to zero.
        const bool isBlocked =
            glm::distance(body->Position(), lastPosition) < route.speed * step * InactivitySpeedCoeff;
        inactivityTimer = isBlocked ? inactivityTimer + step : 0;
        if (inactivityTimer > SecondsCountToCheckInactivity) {
            // Ends the routine for good on a blocked None or Circle track. A None plank that has
            // reached its last point stands still, so it leaves here too.
            if (route.cycleType != CycleType::YoYo) co_return;
            isMovingForward = !isMovingForward;
            MoveToNextPoint();
        }
        // Taken before the step, so the next pass measures how far physics really let the body
        // move.
        lastPosition = body->Position();
        StepTowardsTarget();
        co_await Wait::FixedStep();
    }
}

void DynamicPlank::MoveToNextPoint() {
    const int count = static_cast<int>(route.path.size());
    if (count < 2) return;
    int next = nextPathPointIndex + (isMovingForward ? 1 : -1);
    if (next < 0 || next >= count) {
        if (route.cycleType == CycleType::None) return;
        if (route.cycleType == CycleType::YoYo) isMovingForward = !isMovingForward;
        // With three points and index 2, a YoYo has just flipped and gets (2 - 1 + 3) % 3 = 1,
        // while a Circle gets (2 + 1 + 3) % 3 = 0.
        next = (nextPathPointIndex + (isMovingForward ? 1 : -1) + count) % count;
    }
    previousPathPointIndex = std::exchange(nextPathPointIndex, next);
}

void DynamicPlank::StepTowardsTarget() {
    const PathPoint& from = route.path[previousPathPointIndex];
    const PathPoint& to = route.path[nextPathPointIndex];
    const Vector2 target = to.position;
    const float remaining = glm::distance(body->Position(), target);
    const float leg = glm::distance(Vector2(from.position), target);
    // A leg of zero length counts as complete, which avoids dividing by zero. A body pushed
    // farther from the target than the leg is long is clamped to 0.
    const float progress = leg > 0 ? Clamp01(1 - remaining / leg) : 1;

    body->MovePosition(MoveTowards(body->Position(), target, route.speed * Time::FixedDeltaTime()));
    // Turns the short way: from 350 to 10 the difference is 20, so halfway the angle is 360.
    body->MoveRotation(from.rotation.z + DeltaAngle(from.rotation.z, to.rotation.z) * progress);
    // The distance was measured before this step's move, so the next leg is chosen one step after
    // arrival.
    if (remaining < MinDistanceToPoint) MoveToNextPoint();
}

}  // namespace Inkvale
