/*
 * Stores the references that a component works with. An override must call this version, as
 * LevelFieldComponent does, or sourceLevelObject stays unset when Enable and later callbacks read
 * it.
 */
#include "objects/physical/PhysicalLevelObjectComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "levels/collisions/CollisionNotifier.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

void PhysicalLevelObjectComponent::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                              PhysicalLevelObject* sourceObject) {
    collisionNotifier = notifier;
    rigidbody2D = rigidbody;
    sourceLevelObject = sourceObject;
}

}  // namespace Inkvale
