/*
 * Checks the tilt of the standing body on every update and asks for the ragdoll once it passes the
 * limit in the settings.
 */
#include "targets/ragdoll/RotationRagdollApplyLevelTargetComponent.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/settings/CommonLevelTargetSettings.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void RotationRagdollApplyLevelTargetComponent::Enable() {
    BehaviourLifecycle::OnUpdate.Add(this, &RotationRagdollApplyLevelTargetComponent::CheckRotation);
}

void RotationRagdollApplyLevelTargetComponent::Disable() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
}

void RotationRagdollApplyLevelTargetComponent::CheckRotation() {
    const Rigidbody2D* body = levelTarget ? levelTarget->StandRigidbody().Get() : nullptr;
    // Tilt counts alike to both sides, and the limit itself still stands: at a limit of 30, -30
    // stays up and -31 falls.
    if (body != nullptr &&
        std::abs(body->Rotation()) <= IngameData::Settings().levelTarget->maxRotationAngleToApplyRagdoll)
        return;

    // Reached on too much tilt or when the body is gone. Both end the polling, but only the first
    // fells the figure.
    Disable();
    if (body != nullptr) levelTarget->ApplyRagdoll();
}

}  // namespace Inkvale
