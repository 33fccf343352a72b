/*
 * Turns trigger contacts at one bone into an event that carries both the touched object and this
 * part. The subscription follows enabling and disabling.
 */
#include "targets/limbs/LevelTargetLimbPart.h"

#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"

namespace Inkvale {

void LevelTargetLimbPart::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("collisionNotifier", collisionNotifier);
    visit("boneName", boneName);
    visit("mainCollider", mainCollider);
}

void LevelTargetLimbPart::Initialize() {
    if (mainCollider) mainCollider->SetEnabled(true);
}

void LevelTargetLimbPart::OnEnable() {
    collisionNotifier->OnCustomTriggerEnter2D.Add(this, &LevelTargetLimbPart::CollisionNotifier_OnTriggerEnter);
}

void LevelTargetLimbPart::OnDisable() {
    // Unlike OnEnable, this accepts a notifier that is no longer there.
    if (collisionNotifier) collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
}

void LevelTargetLimbPart::CollisionNotifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    // Colliders without a CollidableObject are dropped here, so listeners never receive a null
    // one.
    if (CollidableObject* collidable = other->GetComponent<CollidableObject>())
        OnCollidableObjectHitted.Raise(collidable, this);
}

}  // namespace Inkvale
