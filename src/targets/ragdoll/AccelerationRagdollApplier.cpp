/*
 * Counts physics steps in which the standing body gains speed faster than a threshold, and asks
 * for the ragdoll once enough of them come in a row. The polling ends when any component has the
 * figure felled, since it listens to the same request.
 */
#include "targets/ragdoll/AccelerationRagdollApplier.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "targets/LevelTarget.h"

namespace Inkvale {

void AccelerationRagdollApplier::Initialize(LevelTarget* target) {
    LevelTargetComponent::Initialize(target);
    // Speed gained per step, not per second: with gravity 9.81, scale 1 and a step of 0.02 s it is
    // 9.81 * 0.02 * 0.5 = 0.0981. It is worked out once, so a later change of gravity or scale has
    // no effect on it.
    acceleration = glm::length(Physics2D::Gravity()) * target->StandRigidbody()->GravityScale() *
                   Time::FixedDeltaTime() * FramesFactor;
}

void AccelerationRagdollApplier::Enable() {
    BehaviourLifecycle::OnFixedUpdate.Add(this, &AccelerationRagdollApplier::CheckVelocity);
    levelTarget->OnShouldApplyRagdoll.Add(this, &AccelerationRagdollApplier::StopCheckVelocity);
    previousVelocity = 0;
    accelerationFrames = 0;
}

void AccelerationRagdollApplier::Disable() {
    StopCheckVelocity();
    levelTarget->OnShouldApplyRagdoll.RemoveAll(this);
}

void AccelerationRagdollApplier::CheckVelocity() {
    if (!levelTarget || !levelTarget->StandRigidbody()) {
        StopCheckVelocity();
        return;
    }

    const float speed = glm::length(levelTarget->StandRigidbody()->Velocity());
    // One step at or below the threshold starts the count again. Speed has no direction, so a fast
    // slide counts like a fall.
    accelerationFrames = speed - previousVelocity > acceleration ? accelerationFrames + 1 : 0;
    previousVelocity = speed;
    if (accelerationFrames >= AccelerationFramesRagdoll) levelTarget->ApplyRagdoll();
}

void AccelerationRagdollApplier::StopCheckVelocity() {
    BehaviourLifecycle::OnFixedUpdate.RemoveAll(this);
}

}  // namespace Inkvale
