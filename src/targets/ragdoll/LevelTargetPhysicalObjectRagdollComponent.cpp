/*
 * Waits for a collision reported by the notifier it was given, and fells the figure when the other
 * collider belongs to a prop. How hard the prop struck plays no part. The component then stays
 * idle until it is enabled again.
 */
#include "targets/ragdoll/LevelTargetPhysicalObjectRagdollComponent.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

LevelTargetPhysicalObjectRagdollComponent::LevelTargetPhysicalObjectRagdollComponent(
    CollisionNotifier* collisionNotifier)
    : collisionNotifier(collisionNotifier) {}

void LevelTargetPhysicalObjectRagdollComponent::Enable() {
    collisionNotifier->OnCustomCollisionEnter2D.Add(
        this, &LevelTargetPhysicalObjectRagdollComponent::CollisionNotifier_OnCollisionEnter);
}

void LevelTargetPhysicalObjectRagdollComponent::Disable() {
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
}

void LevelTargetPhysicalObjectRagdollComponent::CollisionNotifier_OnCollisionEnter(SceneObject*,
                                                                                   const Collision2D& collision) {
    const Ref<CollidableObject> collidable = collision.collider->GetComponent<CollidableObject>();
    // Colliders without a collidable, such as plain scenery, and those whose owner is no prop
    // leave the component listening.
    if (!collidable || !collidable->Owner<PhysicalLevelObject>()) return;

    // Unsubscribes before the request, so that several contacts in a row ask for the ragdoll once.
    Disable();
    levelTarget->ApplyRagdoll();
}

}  // namespace Inkvale
