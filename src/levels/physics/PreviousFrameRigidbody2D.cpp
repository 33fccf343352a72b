/*
 * Keeps two samples of a body's motion, moving each one along by a step whenever a fixed update
 * arrives.
 */
#include "levels/physics/PreviousFrameRigidbody2D.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/physics/Rigidbody2D.h"

namespace Inkvale {

PreviousFrameRigidbody2D::PreviousFrameRigidbody2D(Rigidbody2D* rigidbody2D) : mainRigidbody2D(rigidbody2D) {}

void PreviousFrameRigidbody2D::Initialize() {
    BehaviourLifecycle::OnFixedUpdate.Add(this, &PreviousFrameRigidbody2D::Sample);
    Sample();
    // The first sample only filled the saved pair, so it is copied over; otherwise the getters
    // would lag behind until the next step.
    velocity = savedVelocity;
    position = savedPosition;
}

void PreviousFrameRigidbody2D::Deinitialize() {
    BehaviourLifecycle::OnFixedUpdate.Remove(this, &PreviousFrameRigidbody2D::Sample);
}

float PreviousFrameRigidbody2D::Mass() const {
    return mainRigidbody2D ? mainRigidbody2D->Mass() : 0;
}

void PreviousFrameRigidbody2D::Sample() {
    // After samples of 1, 2 and 3, the saved value is 3 and the readable one is 2.
    velocity = std::exchange(savedVelocity, mainRigidbody2D ? mainRigidbody2D->Velocity() : Vector2());
    position = std::exchange(savedPosition, mainRigidbody2D ? Vector3(mainRigidbody2D->Position(), 0) : Vector3());
}

}  // namespace Inkvale
