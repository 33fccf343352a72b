/*
 * On a trigger contact, finds the level target that owns the touched object and ragdolls it if the
 * subclass's CanHitTarget agrees; objects without such an owner are passed over.
 */
#include "shooting/projectiles/impact/ProjectileApplyRagdollComponent.h"

#include "levels/collisions/CollidableObject.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void ProjectileApplyRagdollComponent::OnTriggerEnter(CollidableObject* collidableObject) {
    const auto target = collidableObject->Owner<LevelTarget>();
    if (target && CanHitTarget(*target, collidableObject->Type())) target->ApplyRagdoll();
}

}  // namespace Inkvale
