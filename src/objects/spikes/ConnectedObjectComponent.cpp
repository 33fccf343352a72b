/*
 * Joins the spikes to one prop with a fixed joint and passes destruction or laser burning from
 * either to the other. The spikes' connect event starts it, and from then on the prop's
 * OnPreDestroy is heard besides the spikes' own. Disconnect is the one way back, shared by Disable
 * and both destruction handlers. It clears the state before the partner is destroyed, so that the
 * two do not destroy each other in turn.
 */
#include "objects/spikes/ConnectedObjectComponent.h"

#include <utility>

#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/collisions/CollisionNotifier.h"
#include "objects/physical/LaserDestroyComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/spikes/Spikes.h"

namespace Inkvale {

void ConnectedObjectComponent::Fields(FieldVisitor& visit) {
    visit("colliders2D", colliders2D);
}

void ConnectedObjectComponent::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                          PhysicalLevelObject* sourceObject) {
    PhysicalLevelObjectComponent::Initialize(notifier, rigidbody, sourceObject);
    if (Spikes* spikes = sourceLevelObject.As<Spikes>()) {
        spikes->OnShouldConnectObject.AddOnce(this, &ConnectedObjectComponent::Spikes_OnShouldConnectObject);
    }
}

void ConnectedObjectComponent::Enable() {
    sourceLevelObject->OnPreDestroy.Add(this, &ConnectedObjectComponent::Source_OnPreDestroy);
    LaserDestroyComponent::OnStartDestroy.Add(this, &ConnectedObjectComponent::Laser_OnStartDestroy);
}

void ConnectedObjectComponent::Disable() {
    sourceLevelObject->OnPreDestroy.RemoveAll(this);
    LaserDestroyComponent::OnStartDestroy.RemoveAll(this);
    if (Spikes* spikes = sourceLevelObject.As<Spikes>()) spikes->OnShouldConnectObject.RemoveAll(this);
    Disconnect();
}

PhysicalLevelObject* ConnectedObjectComponent::Disconnect() {
    Destroy(std::exchange(fixedJoint2D, nullptr).Get());
    if (connectedPhysicalObject) {
        connectedPhysicalObject->OnPreDestroy.RemoveAll(this);
        // Must come while connectedPhysicalObject is still set, because IgnoreCollisions takes the
        // prop's collider from it.
        IgnoreCollisions(false);
    }
    return std::exchange(connectedPhysicalObject, nullptr);
}

void ConnectedObjectComponent::IgnoreCollisions(bool ignore) const {
    for (Collider2D* collider : colliders2D)
        Physics2D::IgnoreCollision(collider, connectedPhysicalObject->MainCollider2D(), ignore);
}

void ConnectedObjectComponent::Spikes_OnShouldConnectObject(PhysicalLevelObject* object) {
    if (fixedJoint2D)
        return CustomDebug::Log("Multiply connected. Spikes will be connected to the first linked object");

    fixedJoint2D = sourceLevelObject->sceneObject->AddComponent<FixedJoint2D>();
    fixedJoint2D->SetConnectedBody(object->GetRigidbody2D());
    connectedPhysicalObject = object;
    object->OnPreDestroy.Add(this, &ConnectedObjectComponent::Connected_OnPreDestroy);
    IgnoreCollisions(true);
}

void ConnectedObjectComponent::Source_OnPreDestroy() {
    // Disconnect has already removed the listener from the prop, so destroying it does not come
    // back through Connected_OnPreDestroy.
    if (PhysicalLevelObject* connected = Disconnect()) connected->DestroyObject();
}

void ConnectedObjectComponent::Connected_OnPreDestroy() {
    // Comes first so that Source_OnPreDestroy, if raised by the next call, finds no prop left to
    // destroy.
    Disconnect();
    sourceLevelObject->DestroyObject();
}

void ConnectedObjectComponent::Laser_OnStartDestroy(PhysicalLevelObject* object) {
    // The event is static and reports burning objects that have nothing to do with this pair,
    // hence the filter.
    if (!connectedPhysicalObject || (object != sourceLevelObject && object != connectedPhysicalObject)) return;

    // Removed before raising, so that the partner's own burning does not return here and raise the
    // event for the first object again.
    LaserDestroyComponent::OnStartDestroy.RemoveAll(this);
    OnShouldLaserDestroy.Raise(object == sourceLevelObject ? connectedPhysicalObject : sourceLevelObject);
}

}  // namespace Inkvale
