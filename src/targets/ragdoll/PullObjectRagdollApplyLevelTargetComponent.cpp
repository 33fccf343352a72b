/*
 * Remembers which object is being pulled and fells the figure when one of its limbs touches that
 * object. The pull and release events are static, so each enabled figure follows the same pull,
 * near or far. Any request for the ragdoll, from here or elsewhere, ends the listening.
 */
#include "targets/ragdoll/PullObjectRagdollApplyLevelTargetComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/model/LevelObject.h"
#include "shooting/weapons/ProjectilePullThrowComponent.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"

namespace Inkvale {

void PullObjectRagdollApplyLevelTargetComponent::Enable() {
    using Self = PullObjectRagdollApplyLevelTargetComponent;
    ProjectilePullThrowComponent::OnObjectPull.Add(this, &Self::PullThrow_OnObjectPull);
    ProjectilePullThrowComponent::OnObjectReleased.Add(this, &Self::PullThrow_OnObjectReleased);
    for (LevelTargetLimb* limb : levelTarget->Limbs())
        limb->OnCollidableObjectHitted.Add(this, &Self::Limb_OnCollidableObjectHitted);
    // Disable also forgets the pulled object; after a new Enable, a pull already under way stays
    // unknown until the next pull event.
    levelTarget->OnShouldApplyRagdoll.Add(this, &Self::Disable);
}

void PullObjectRagdollApplyLevelTargetComponent::Disable() {
    ProjectilePullThrowComponent::OnObjectPull.RemoveAll(this);
    ProjectilePullThrowComponent::OnObjectReleased.RemoveAll(this);
    for (LevelTargetLimb* limb : levelTarget->Limbs()) limb->OnCollidableObjectHitted.RemoveAll(this);
    levelTarget->OnShouldApplyRagdoll.RemoveAll(this);
    pulledLevelObject = nullptr;
}

void PullObjectRagdollApplyLevelTargetComponent::PullThrow_OnObjectPull(LevelObject* pulled, Rigidbody2D*) {
    pulledLevelObject = pulled;
}

void PullObjectRagdollApplyLevelTargetComponent::PullThrow_OnObjectReleased(LevelObject* released) {
    // The release of some other object must not clear the one that is still being pulled.
    if (released == pulledLevelObject) pulledLevelObject = nullptr;
}

void PullObjectRagdollApplyLevelTargetComponent::Limb_OnCollidableObjectHitted(CollidableObject* collidable,
                                                                               LevelTargetLimb*) {
    // The first test matters when nothing is pulled: a collidable without a level object as owner
    // would otherwise compare null with null and fell the figure.
    if (pulledLevelObject && collidable->Owner<LevelObject>() == pulledLevelObject) levelTarget->ApplyRagdoll();
}

}  // namespace Inkvale
