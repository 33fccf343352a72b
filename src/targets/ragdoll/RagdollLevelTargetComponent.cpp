/*
 * Answers the figure's request for a ragdoll: it builds the bodies from the skeleton, hands them
 * the motion of the standing figure, and then announces the change through a static event.
 * Initialize copies the mass, rotation limit and gravity scale into the ragdoll beforehand, as
 * they have to be there when it is built.
 */
#include "targets/ragdoll/RagdollLevelTargetComponent.h"

#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "levels/physics/PreviousFrameRigidbody2D.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "targets/LevelTarget.h"
#include "targets/settings/LevelTargetSkinsSettings.h"

namespace Inkvale {

void RagdollLevelTargetComponent::Initialize(LevelTarget* target) {
    LevelTargetComponent::Initialize(target);

    const CommonLevelTargetSettings& settings = *IngameData::Settings().levelTarget;
    SkeletonRagdoll2D* ragdoll = target->Ragdoll2D();
    ragdoll->rootMass = settings.ragdollRootMass;
    ragdoll->rotationLimit = settings.ragdollRotationLimit;
    ragdoll->gravityScale = settings.enemyGravityScale;
}

void RagdollLevelTargetComponent::Enable() {
    levelTarget->OnShouldApplyRagdoll.Add(this, &RagdollLevelTargetComponent::ApplyRagdoll);
}

void RagdollLevelTargetComponent::Disable() {
    levelTarget->OnShouldApplyRagdoll.RemoveAll(this);
}

void RagdollLevelTargetComponent::ApplyRagdoll() {
    SkeletonRagdoll2D* ragdoll = levelTarget->Ragdoll2D();
    // Several components may ask for the same fall; only the first request builds anything or
    // raises the event.
    if (ragdoll->IsActive()) return;

    Skeleton* skeleton = levelTarget->GetSkeletonAnimation()->GetSkeleton();
    const SkinPointer wornSkin = skeleton->GetSkin();
    // The ragdoll is built while the skeleton wears the skin with the bounding boxes, and the worn
    // skin is put back right after, so the figure keeps its look.
    skeleton->SetSkin(IngameData::Settings().levelTargetSkinsSettings->skinWithBoundingBoxes);
    ragdoll->Apply();
    skeleton->SetSkin(wornSkin);

    // Taken from the previous step, so that a blow that caused the fall doesn't distort the speed
    // that the bodies inherit.
    const Vector2 velocity = levelTarget->StandPreviousFrameRigidbody2D()->Velocity();
    for (Rigidbody2D* body : ragdoll->Rigidbodies()) {
        body->SetMaterial(IngameData::Settings().levelTarget->ragdollMaterial);
        body->SetVelocity(velocity);
        body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    }
    // Raised last: listeners add torque and start sampling, and a velocity set after them would no
    // longer be the bodies' starting state.
    OnRagdollApplied.Raise(levelTarget);
}

}  // namespace Inkvale
