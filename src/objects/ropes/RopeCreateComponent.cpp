/*
 * Builds the chain of segments between the hook and the main object, and takes it down again. The
 * links must arrive after Initialize and before Enable, because Enable lays the rope from them.
 * When the objects move to a new stage, the rope is destroyed beforehand and laid anew once they
 * have come. Other components follow through the static events, whose order within GenerateRope
 * matters.
 */
#include "objects/ropes/RopeCreateComponent.h"

#include <algorithm>
#include <utility>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/model/LevelObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeSegment.h"
#include "objects/ropes/RopeStageComponent.h"

namespace Inkvale {

namespace {

// An object at (2, 5) with offset (0, 1) gives (2, 4). Without an object, offset (0, -3) gives (0,
// 3).
Vector2 AnchorPoint(const LevelObject* object, Vector3 offset) {
    return (object ? object->transform->Position() : Vector3()) - offset;
}

/// Turns about the world's origin while the distance from it changes evenly.
Vector2 Slerp(Vector2 from, Vector2 to, float t) {
    // A point on the origin has no direction to turn from or to, so the path is straight.
    if (Normalized(from) == Vector2() || Normalized(to) == Vector2()) return Lerp(from, to, t);
    // From (2, 0) to (0, 4) at t = 0.5, the direction turns 45 degrees and the length is 3.
    return Rotated(Normalized(from), SignedAngle(from, to) * t) * Lerp(glm::length(from), glm::length(to), t);
}

void Connect(LevelObject* object, Rigidbody2D* ropeBody, Vector2 point) {
    RopeCreateComponent::OnShouldConnectLevelObject.Raise(object, ropeBody,
                                                          object->transform->InverseTransformPoint(Vector3(point, 0)));
}

}  // namespace

void RopeCreateComponent::Initialize(Rope* owner) {
    RopeComponent::Initialize(owner);
    rope->OnLinksSet.AddOnce(this, &RopeCreateComponent::Rope_OnLinksSet);
    rope->OnPrepareForCome.AddOnce(this, &RopeCreateComponent::Rope_OnPrepareForCome);
}

void RopeCreateComponent::Enable() {
    hasLostObject = false;
    if (hookObject) hookObject->OnPreDestroy.AddOnce(this, &RopeCreateComponent::HookObject_OnPreDestroy);
    RopeStageComponent::OnObjectsCame.Add(this, &RopeCreateComponent::Stage_OnObjectsCame);

    Rigidbody2D& hook = *rope->Hook();
    // A hook on an object must move with it, so it is dynamic and free. Without one it is the
    // fixed point that bears the rope.
    hook.SetBodyType(hookObject ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
    hook.SetConstraints(hookObject ? RigidbodyConstraints2D::None : RigidbodyConstraints2D::FreezeAll);
    hook.SetSimulated(true);
    GenerateRope();
}

void RopeCreateComponent::Disable() {
    RopeStageComponent::OnObjectsCame.RemoveAll(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    rope->OnLinksSet.RemoveAll(this);
    rope->OnPrepareForCome.RemoveAll(this);
    // Comes before the links are cleared and still raises OnRopeDestroyed for this rope.
    DestroyRope();

    // Both links are forgotten here, so they have to be set again before the next Enable.
    for (PhysicalLevelObject* object : {std::exchange(mainObject, nullptr), std::exchange(hookObject, nullptr)}) {
        if (object) object->OnPreDestroy.RemoveAll(this);
    }
}

void RopeCreateComponent::GenerateRope() {
    const Vector2 hookPoint = AnchorPoint(hookObject, rope->LoadedData().hookAnchorOffset);
    const Vector2 endPoint = AnchorPoint(mainObject, rope->LoadedData().endAnchorOffset);

    CreateSegments(hookPoint, endPoint);
    if (!ropeSegments.empty()) {
        // The object is hinged to the last segment. A rope shorter than one segmentShift has no
        // segments, and then the main object is not asked to connect.
        if (mainObject) Connect(mainObject, ropeSegments.back()->MainRigidbody2D(), endPoint);
        // The curve leaves out its last sample, which this entry makes a spare one.
        ropeSegments.push_back(ropeSegments.back());
    }
    if (hookObject) Connect(hookObject, rope->Hook(), hookPoint);
    rope->Hook()->SetPosition(hookPoint);

    // Scheduled first, so that it runs just before the joints are switched on.
    Scheduler::Instance()->CallMethodWithDelay(this, &RopeCreateComponent::PutFirstSegmentOnHook, 0.0f);
    OnRopeGenerated.Raise(rope, ropeSegments);
    // Must follow OnRopeGenerated, whose handler in EmptyRopeComponent sets the default gravity
    // scale that this event replaces.
    if (!hookObject) OnRopeBecomeEmpty.Raise(rope);
}

void RopeCreateComponent::CreateSegments(Vector2 hookPoint, Vector2 endPoint) {
    const Rope::SerializableData& data = rope->LoadedData();
    if (data.segmentShift <= 0) return;

    // With length 3, points 5 apart and a segmentShift of 0.5, the rope is 5 long and has 10
    // segments. With length 8 it has 16 and runs on past the end point in the same direction.
    const float length = std::max(data.length, glm::distance(hookPoint, endPoint));
    const Vector2 farPoint = hookPoint + Normalized(endPoint - hookPoint) * length;
    // Rounding down widens the spacing: length 5.2 at 0.5 gives 10 segments, 0.52 apart on a
    // straight rope.
    const int count = FloorToInt(length / data.segmentShift);

    Rigidbody2D* previous = rope->Hook();
    for (int i = 0; i < count; ++i) {
        // Starts one step from the hook and ends at exactly 1, so the last segment lies on
        // farPoint.
        const float t = static_cast<float>(i + 1) / static_cast<float>(count);
        const Vector2 position =
            data.isSphericalTrajectory ? Slerp(hookPoint, farPoint, t) : Lerp(hookPoint, farPoint, t);

        const Ref<RopeSegment> segment =
            Content::Management()->CreateRopeSegment(rope->transform)->GetComponent<RopeSegment>();
        // The segment is placed before Initialize, which records its pose.
        segment->transform->SetPosition(Vector3(position, 0));
        // The first segment is anchored at the hook's own origin, as GenerateRope moves the hook
        // to hookPoint only after this loop. Later segments hang from a body already in place, so
        // their position can be converted to its space.
        segment->Initialize(previous, i == 0 ? Vector2() : previous->transform->InverseTransformPoint(position));
        ropeSegments.push_back(segment);
        previous = segment->MainRigidbody2D();
    }
}

void RopeCreateComponent::DestroyRope() {
    // The member is emptied first, so a repeated call finds no segments, though it raises the
    // event again.
    for (const RopeSegment* segment : std::exchange(ropeSegments, {})) {
        if (segment) ContentManagement::DestroyObject(segment->sceneObject);
    }
    OnRopeDestroyed.Raise(rope);
}

void RopeCreateComponent::PutFirstSegmentOnHook() {
    // The first segment was laid one step along the rope, but its anchor is the hook's origin, so
    // it is moved there.
    if (!ropeSegments.empty()) ropeSegments.front()->transform->SetPosition(rope->Hook()->Position());
}

// Link 0 is the main object and link 1, if present, the hook's. Further links are ignored.
void RopeCreateComponent::Rope_OnLinksSet(const std::vector<Ref<LevelObject>>& linkedObjects) {
    if (linkedObjects.empty()) return;

    mainObject = linkedObjects[0].As<PhysicalLevelObject>();
    if (mainObject) mainObject->OnPreDestroy.AddOnce(this, &RopeCreateComponent::MainObject_OnPreDestroy);
    if (linkedObjects.size() > 1) hookObject = linkedObjects[1].As<PhysicalLevelObject>();
}

void RopeCreateComponent::Rope_OnPrepareForCome() {
    // A pending move of the first segment belongs to the rope being removed.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    DestroyRope();
}

void RopeCreateComponent::Stage_OnObjectsCame(Rope* arrivedRope) {
    if (arrivedRope != rope || hasLostObject) return;
    // Clears whatever is still laid, so that GenerateRope doesn't append to an old list.
    DestroyRope();
    GenerateRope();
}

void RopeCreateComponent::MainObject_OnPreDestroy() {
    if (!mainObject) return;
    // The link is cleared before unsubscribing, so a second call stops at the check above. The
    // segments stay, hanging from the hook.
    std::exchange(mainObject, nullptr)->OnPreDestroy.RemoveAll(this);
    hasLostObject = true;
    OnRopeBecomeEmpty.Raise(rope);
}

void RopeCreateComponent::HookObject_OnPreDestroy() {
    if (!hookObject) return;
    std::exchange(hookObject, nullptr)->OnPreDestroy.RemoveAll(this);
    hasLostObject = true;
    // With its object gone nothing carries the hook, so it leaves the simulation.
    rope->Hook()->SetSimulated(false);
    OnRopeBecomeEmpty.Raise(rope);
}

}  // namespace Inkvale
