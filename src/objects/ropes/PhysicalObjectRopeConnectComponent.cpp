/*
 * Answers a rope's request to hold this prop by pointing a hinge at the rope's body. The request
 * is class-wide, so the handler first checks that it names this prop. The hinge is created on the
 * first request, reused afterwards, and switched on by a delayed call.
 */
#include "objects/ropes/PhysicalObjectRopeConnectComponent.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/model/LevelObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/ropes/RopeCreateComponent.h"

namespace Inkvale {

void PhysicalObjectRopeConnectComponent::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                                    PhysicalLevelObject* sourceObject) {
    PhysicalLevelObjectComponent::Initialize(notifier, rigidbody, sourceObject);
    // A joint kept from earlier use stays off until a rope asks for this prop again.
    if (joint) joint->SetEnabled(false);
    RopeCreateComponent::OnShouldConnectLevelObject.AddOnce(
        this, &PhysicalObjectRopeConnectComponent::Rope_OnShouldConnectLevelObject);
}

void PhysicalObjectRopeConnectComponent::Disable() {
    // Drops a pending switch-on, which would otherwise enable the joint after this component was
    // disabled.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    RopeCreateComponent::OnShouldConnectLevelObject.RemoveAll(this);
    if (joint) joint->SetEnabled(false);
}

void PhysicalObjectRopeConnectComponent::Rope_OnShouldConnectLevelObject(LevelObject* object, Rigidbody2D* ropeEnd,
                                                                         Vector3 anchor) {
    if (object == nullptr || object != sourceLevelObject || !ropeEnd) return;

    if (!joint) joint = object->sceneObject->AddComponent<HingeJoint2D>();
    // A reused joint may still be on, so it goes off before its body and anchors change.
    joint->SetEnabled(false);
    joint->SetAutoConfigureConnectedAnchor(false);
    joint->SetConnectedBody(ropeEnd);
    joint->SetAnchor(anchor);
    // The anchor is a point in the prop's space, while the zero here is the origin of the rope's
    // body. The hinge draws the two together.
    joint->SetConnectedAnchor(Vector2());
    // The rope's own joints come on at the next tick too.
    Scheduler::Instance()->CallMethodWithDelay(
        this,
        [this] {
            if (joint) joint->SetEnabled(true);
        },
        0.0f);
}

}  // namespace Inkvale
