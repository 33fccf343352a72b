/*
 * Compares how the figure and whatever struck its limb were moving one step earlier, and fells the
 * figure if the impulse between them exceeds the limit in the settings. Contacts come from the
 * event of each limb; FindStriker picks the sampled body to compare with, or null to ignore the
 * contact. Once this figure's ragdoll is applied the component disables itself, as the standing
 * body is then no longer the one to measure.
 */
#include "targets/ragdoll/ImpulsRagdollApplyLevelTargetComponent.h"

#include "core/settings/IngameData.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollidableObjectType.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "objects/physical/PhysicsCalculation.h"
#include "targets/LevelTarget.h"
#include "targets/limbs/LevelTargetLimb.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"
#include "targets/ragdoll/RagdollPreviousFrameBodies.h"

namespace Inkvale {

void ImpulsRagdollApplyLevelTargetComponent::Enable() {
    for (LevelTargetLimb* limb : levelTarget->Limbs())
        limb->OnCollidableObjectHitted.Add(this,
                                           &ImpulsRagdollApplyLevelTargetComponent::Limb_OnCollidableObjectHitted);
    RagdollLevelTargetComponent::OnRagdollApplied.Add(
        this, &ImpulsRagdollApplyLevelTargetComponent::Ragdoll_OnRagdollApplied);
}

void ImpulsRagdollApplyLevelTargetComponent::Disable() {
    for (LevelTargetLimb* limb : levelTarget->Limbs()) limb->OnCollidableObjectHitted.RemoveAll(this);
    RagdollLevelTargetComponent::OnRagdollApplied.RemoveAll(this);
}

PreviousFrameRigidbody2D* ImpulsRagdollApplyLevelTargetComponent::FindStriker(CollidableObject* collidable,
                                                                              LevelTargetLimb* limb) {
    if (collidable->Type() == CollidableObjectType::PhysicalObject) {
        const PhysicalLevelObject* object = collidable->Owner<PhysicalLevelObject>();
        // The sampled motion is used because the contact itself may already have changed the
        // body's current velocity.
        return object != nullptr ? object->GetPreviousFrameRigidbody2D() : nullptr;
    }
    if (collidable->Type() != CollidableObjectType::EnemyTrigger) return nullptr;

    const LevelTarget* other = collidable->Owner<LevelTarget>();
    // Limbs of one figure touch each other constantly; without this test a figure could fell
    // itself.
    if (other == nullptr || other == limb->ParentEnemy()) return nullptr;
    // A standing figure moves as one body and has one sampler, while a ragdoll has a sampler for
    // each of its bodies.
    if (!other->Ragdoll2D()->IsActive()) return other->StandPreviousFrameRigidbody2D();
    // The other ragdoll counts with its limb of the same name, whichever part of it struck.
    return other->RigidbodyPairs()->GetPreviousRigidbody(other->Ragdoll2D()->GetRigidbody(limb->RootBoneName()));
}

void ImpulsRagdollApplyLevelTargetComponent::Limb_OnCollidableObjectHitted(CollidableObject* collidable,
                                                                           LevelTargetLimb* limb) {
    const PreviousFrameRigidbody2D* striker = FindStriker(collidable, limb);
    if (striker == nullptr) return;

    // The figure's side is its standing body as a whole, whichever limb was struck. The limit
    // itself is not enough: at a limit of 10, an impulse of 10 leaves the figure standing and 10.5
    // fells it.
    const float impuls = PhysicsCalculation::GetImpulsMagnitude(levelTarget->StandPreviousFrameRigidbody2D(), striker);
    if (impuls > IngameData::Settings().levelTarget->physicalsObjectsImpulsToApplyRagdoll) levelTarget->ApplyRagdoll();
}

void ImpulsRagdollApplyLevelTargetComponent::Ragdoll_OnRagdollApplied(LevelTarget* target) {
    // The event is static and is raised for every figure, so others' ragdolls must not switch this
    // one off.
    if (target == levelTarget) Disable();
}

}  // namespace Inkvale
