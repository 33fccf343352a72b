/*
 * Turns trigger entries from the notifier into two hooks for subclasses, one for the figure and
 * one for the limb. FindTarget lets through only colliders tagged as enemy triggers with a
 * LevelTarget as owner. A subclass that overrides Enable or Disable must also call the version
 * here, or the subscription is lost or left behind.
 */
#include "objects/spikes/LevelTargetCollisionSpikesComponent.h"

#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/collisions/CollisionNotifier.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimbPart.h"

namespace Inkvale {

void LevelTargetCollisionSpikesComponent::Fields(FieldVisitor& visit) {
    visit("hitLevelTargetCollisionNotifier", hitLevelTargetCollisionNotifier);
}

void LevelTargetCollisionSpikesComponent::Enable() {
    hitLevelTargetCollisionNotifier->OnCustomTriggerEnter2D.Add(
        this, &LevelTargetCollisionSpikesComponent::Notifier_OnTriggerEnter);
}

void LevelTargetCollisionSpikesComponent::Disable() {
    hitLevelTargetCollisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
}

LevelTarget* LevelTargetCollisionSpikesComponent::FindTarget(const Collider2D* collider) {
    const CollidableObject* tag = collider->GetComponent<CollidableObject>();
    // Other colliders are expected in the zone and are passed over in silence; only an enemy
    // trigger without a figure is logged.
    if (!tag || tag->Type() != CollidableObjectType::EnemyTrigger) return nullptr;

    LevelTarget* target = tag->Owner<LevelTarget>();
    if (!target) CustomDebug::Log("Wrong object reference on enemy bone");
    return target;
}

Rigidbody2D* LevelTargetCollisionSpikesComponent::FindLimbBody(const LevelTarget* target,
                                                               const LevelTargetLimbPart* part) {
    if (!part) CustomDebug::Log("Wrong object reference on enemy bone");
    return part && target->Ragdoll2D() ? target->Ragdoll2D()->GetRigidbody(part->BoneName()) : nullptr;
}

void LevelTargetCollisionSpikesComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    LevelTarget* target = FindTarget(other);
    if (!target) return;

    // The order matters: the figure hook may start the ragdoll in which FindLimbBody looks for the
    // limb's body. The part can be null, which FindLimbBody logs.
    OnLevelTargetCollision(target);
    OnLevelLimbTargetCollision(target, other->GetComponent<LevelTargetLimbPart>());
}

}  // namespace Inkvale
