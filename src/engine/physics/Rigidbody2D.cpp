/*
 * Keeps a body's settings and passes what concerns the solver to a `BodyProxy` that is made and
 * destroyed with the component. Setters store the new value first and then tell the proxy. Poses
 * go two ways: setting one writes the transform at once, while moving leaves a goal on the proxy.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/base/Fields.h"
#include "engine/physics/solver/BodyProxy.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

Rigidbody2D::Rigidbody2D() : proxy(std::make_unique<BodyProxy>(*this)) {}

// Defined here because destroying the `unique_ptr` needs the complete `BodyProxy`, which the
// header only declares.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Fields(FieldVisitor& visit) {
    visit("bodyType", bodyType);
    visit("simulated", simulated);
    visit("mass", mass);
    visit("gravityScale", gravityScale);
    visit("drag", drag);
    visit("angularDrag", angularDrag);
    visit("constraints", constraints);
    visit("collisionDetection", collisionDetection);
    visit("material", material);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    // `exchange` returns the old value, so the proxy is told only of a real change and by then the
    // field holds the new one.
    if (std::exchange(bodyType, value) != value) proxy->ApplyFreedom();
}

void Rigidbody2D::SetSimulated(bool value) {
    if (std::exchange(simulated, value) != value) proxy->ApplySimulated();
}

void Rigidbody2D::SetMass(float value) {
    mass = value;
    proxy->ApplyMass();
}

// Only leaving 0 wakes the body: 0 to 1 does, 1 to 2 does not.
void Rigidbody2D::SetGravityScale(float value) {
    // A weightless body may have fallen asleep in mid-air.
    if (std::exchange(gravityScale, value) == 0 && value != 0) WakeUp();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    if (std::exchange(constraints, value) != value) proxy->ApplyFreedom();
}

Vector2 Rigidbody2D::Position() const {
    return transform->Position();
}

void Rigidbody2D::SetPosition(Vector2 value) {
    transform->SetPosition(value);
    // A goal left from an earlier `MovePosition` would otherwise outlive the jump. A pending angle
    // is kept, as the two goals are independent.
    proxy->goalPosition.reset();
}

float Rigidbody2D::Rotation() const {
    return PlanePose::Of(*transform).angle;
}

void Rigidbody2D::SetRotation(float degrees) {
    PlanePose::Turn(*transform, degrees);
    proxy->goalAngle.reset();
}

Vector2 Rigidbody2D::Velocity() const {
    return proxy->Motion().linear;
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    // The proxy takes both velocities together, so the other one is read back and passed along
    // unchanged.
    proxy->SetMotion({value, AngularVelocity()});
}

float Rigidbody2D::AngularVelocity() const {
    return proxy->Motion().angular;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    proxy->SetMotion({Velocity(), degreesPerSecond});
}

void Rigidbody2D::MovePosition(Vector2 goal) {
    // Without a body that can move, no goal is left behind; the pose is simply set.
    if (!proxy->CanMove()) return SetPosition(goal);
    proxy->goalPosition = goal;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!proxy->CanMove()) return SetRotation(degrees);
    proxy->goalAngle = degrees;
}

Vector2 Rigidbody2D::GoalPosition() const {
    // With the body at x = 1 and a goal of x = 3 this gives 3, so a caller can add further
    // movement to it.
    return proxy->goalPosition.value_or(Position());
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    proxy->Push(force, std::nullopt, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    proxy->Push(force, worldPoint, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    proxy->Twist(torque, mode);
}

void Rigidbody2D::Sleep() {
    proxy->SetSleeping(true);
}

void Rigidbody2D::WakeUp() {
    proxy->SetSleeping(false);
}

bool Rigidbody2D::IsSleeping() const {
    return proxy->IsSleeping();
}

void Rigidbody2D::OnEnable() {
    proxy->Enable();
}

void Rigidbody2D::OnDisable() {
    proxy->Disable();
}

}  // namespace Inkvale
