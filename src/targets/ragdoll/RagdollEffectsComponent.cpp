/*
 * Gives chosen bones a one-time twist as soon as this figure's ragdoll exists, with bone names and
 * strengths taken from the figure's settings.
 */
#include "targets/ragdoll/RagdollEffectsComponent.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/skeleton/SkeletonRagdoll2D.h"
#include "targets/LevelTarget.h"
#include "targets/ragdoll/RagdollLevelTargetComponent.h"
#include "targets/settings/LevelTargetSettings.h"

namespace Inkvale {

void RagdollEffectsComponent::Enable() {
    RagdollLevelTargetComponent::OnRagdollApplied.Add(this, &RagdollEffectsComponent::Ragdoll_OnRagdollApplied);
}

void RagdollEffectsComponent::Disable() {
    RagdollLevelTargetComponent::OnRagdollApplied.RemoveAll(this);
}

void RagdollEffectsComponent::Ragdoll_OnRagdollApplied(LevelTarget* target) {
    if (target != levelTarget) return;

    // A mirrored figure must twist the other way to look the same: a force of 5 becomes -5.
    const float side = levelTarget->IsMirrored() ? -1.0f : 1.0f;
    for (const auto& [boneName, force] : levelTarget->Settings()->bonesTorque) {
        // Bones in the settings that have no body in this ragdoll are passed over.
        if (const Ref<Rigidbody2D> body = levelTarget->Ragdoll2D()->GetRigidbody(boneName))
            body->AddTorque(force * side, ForceMode2D::Impulse);
    }
}

}  // namespace Inkvale
