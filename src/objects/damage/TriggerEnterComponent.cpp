/*
 * While enabled, forwards trigger entries to the subclass's OnTriggerEnter. Colliders without a
 * CollidableObject are dropped here, so an override gets a reference and needs no null check.
 */
#include "objects/damage/TriggerEnterComponent.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"

namespace Inkvale {

void TriggerEnterComponent::Enable() {
    collisionNotifier->OnCustomTriggerEnter2D.Add(this, [this](SceneObject*, Collider2D* other) {
        if (const CollidableObject* tag = other->GetComponent<CollidableObject>()) OnTriggerEnter(*tag);
    });
}

void TriggerEnterComponent::Disable() {
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
}

}  // namespace Inkvale
