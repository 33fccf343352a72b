/*
 * Holds a prop to a linked object with a fixed joint until a projectile touches it. Initialize
 * subscribes to the links event and to both kinds of contact; the links event then creates the
 * joint, and a contact may remove it. The joint reference is the whole state: while it is null,
 * contacts have no effect.
 */
#include "objects/damage/FixedJointObjectComponent.h"

#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/model/LevelObject.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

void FixedJointObjectComponent::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                           PhysicalLevelObject* sourceObject) {
    PhysicalLevelObjectComponent::Initialize(notifier, rigidbody, sourceObject);
    // Clears the handlers and joint of an earlier Initialize, so that a repeated call does not
    // subscribe twice. It has to follow the base call, since Disable uses the source object and
    // the notifier.
    Disable();

    // Links are set before the game starts, so this cannot wait for `Enable`.
    sourceLevelObject->OnLinksSet.Add(this, &FixedJointObjectComponent::Source_OnLinksSet);
    collisionNotifier->OnCustomTriggerEnter2D.Add(this,
                                                  [this](SceneObject*, Collider2D* other) { HandleContact(other); });
    collisionNotifier->OnCustomCollisionEnter2D.Add(
        this, [this](SceneObject*, const Collision2D& collision) { HandleContact(collision.collider); });
}

// Enable is empty, so after this the handlers come back only through another Initialize.
void FixedJointObjectComponent::Disable() {
    sourceLevelObject->OnLinksSet.RemoveAll(this);
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
    collisionNotifier->OnCustomCollisionEnter2D.RemoveAll(this);
    RemoveJoint();
}

void FixedJointObjectComponent::RemoveJoint() {
    // Empties the field in the same step, so later contacts see no joint and a second call finds
    // nothing left to remove.
    Destroy(std::exchange(fixedJoint2D, nullptr).Get());
}

void FixedJointObjectComponent::HandleContact(const Collider2D* other) {
    if (!fixedJoint2D) return;
    const PhysicalLevelObjectData& kind = sourceLevelObject->PhysicalData();
    if (kind.shapeType == PhysicalLevelObjectShapeType::Spikes || kind.type == PhysicalLevelObjectType::Metal) return;

    const CollidableObject* tag = other->GetComponent<CollidableObject>();
    if (tag && tag->Type() == CollidableObjectType::Projectile) RemoveJoint();
}

void FixedJointObjectComponent::Source_OnLinksSet(const std::vector<Ref<LevelObject>>& linkedObjects) {
    // A prop that is itself part of linked objects makes no joint of its own here.
    if (sourceLevelObject->IsLinkedObjectsPart() || linkedObjects.empty()) return;
    const LevelObject* anchor = linkedObjects.front();
    if (!anchor || !anchor->GetRigidbody2D()) return;

    // If links are set again, the old joint goes before the new one is added, so the prop is never
    // held by two.
    RemoveJoint();
    fixedJoint2D = sourceLevelObject->sceneObject->AddComponent<FixedJoint2D>();
    fixedJoint2D->SetConnectedBody(anchor->GetRigidbody2D());
}

}  // namespace Inkvale
