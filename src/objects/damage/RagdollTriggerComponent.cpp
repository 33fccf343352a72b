/*
 * Calls ApplyRagdoll on the figure that owns a touched enemy trigger, and passes over other tags
 * and triggers without such an owner.
 */
#include "objects/damage/RagdollTriggerComponent.h"

#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void RagdollTriggerComponent::OnTriggerEnter(const CollidableObject& other) {
    if (other.Type() != CollidableObjectType::EnemyTrigger) return;
    if (LevelTarget* target = other.Owner<LevelTarget>()) target->ApplyRagdoll();
}

}  // namespace Inkvale
