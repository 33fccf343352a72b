/*
 * Carries one body's pose and motion between its transform and Box2D. While there is no solver
 * body the motion rests in `keptMotion`; joining hands it to Box2D and leaving takes it back.
 * Around a step, `FollowTransform` turns outside writes to the transform into jumps, `BeforeStep`
 * notes the pose and steers towards a goal, and `AfterStep` compares with that noted pose and
 * writes the result to the transform. `knownPose` and `knownVersion` tell the body's own writes
 * from those of others. Drawing borrows the transform between steps, so `HideDrawPose` has to
 * follow `ShowDrawPose` before the pose is read again.
 */
#include "engine/physics/solver/BodyProxy.h"

#include <box2d/box2d.h>

#include "engine/physics/solver/PhysicsWorld.h"
#include "engine/physics/solver/SolverUnits.h"
#include "engine/scene/Transform.h"

namespace Inkvale {
namespace {

// Box2D takes a mass of zero or less as 1, so a mass of 0 is raised to this instead.
constexpr float LeastMass = 1e-4f;
/// A body without a solid area turns as if its mass lay this many units from its origin.
constexpr float BareGyrationRadius = 2;
/// Box2D caps what a body covers in a step; these stay a little below its caps.
constexpr float LongestMove = 0.99f * b2_maxTranslation;
// About 89 degrees, as the cap is a quarter turn.
constexpr float LongestTurn = 0.99f * b2_maxRotation;

b2BodyType SolverType(RigidbodyType2D type) {
    if (type == RigidbodyType2D::Dynamic) return b2_dynamicBody;
    return type == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// A NaN inside the solver spreads to whatever the body touches, so values are tested before they
// are handed over.
bool IsFinite(Vector2 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

// Box2D ignores this on a static body, and wakes any other when a velocity is not zero.
void SetSolverMotion(b2Body& body, const BodyProxy::Velocities& motion) {
    body.SetLinearVelocity(ToSolver(motion.linear));
    body.SetAngularVelocity(glm::radians(motion.angular));
}

}  // namespace

void BodyProxy::Enable() {
    PhysicsWorld::Get().Add(*this);
    ApplySimulated();
}

void BodyProxy::Disable() {
    Leave();
    PhysicsWorld::Get().Remove(*this);
    // `Leave` has just stored the motion. It is dropped here, so an enabled body starts at rest,
    // while one that only stopped being simulated goes on as before.
    keptMotion = {};
    startsAsleep = false;
    ++life;
}

void BodyProxy::ApplySimulated() {
    if (!rigidbody.IsActiveAndEnabled()) return;
    if (rigidbody.IsSimulated()) return Join();

    // Colliders go first, because they destroy their fixtures through this body's solver body,
    // which must still exist.
    for (ColliderProxy* collider : PhysicsWorld::Get().Colliders()) {
        if (collider->Owner() == this) collider->Leave();
    }
    Leave();
}

void BodyProxy::Join() {
    // Also marks the pose as known, so the next `FollowTransform` does not take it for a jump.
    RememberTransform();
    b2BodyDef definition;
    definition.type = SolverType(rigidbody.BodyType());
    definition.position = ToSolver(knownPose.position);
    definition.angle = glm::radians(knownPose.angle);
    definition.fixedRotation = Freezes(RigidbodyConstraints2D::FreezeRotation);
    definition.awake = !startsAsleep;
    body = PhysicsWorld::Get().solver.CreateBody(&definition);
    ApplyMass();
    SetMotion(keptMotion);
}

void BodyProxy::Leave() {
    if (body == nullptr) return;
    // Has to be read while the solver body exists; later `Motion` only returns `keptMotion`
    // itself.
    keptMotion = Motion();
    startsAsleep = false;
    movedInStep = false;
    goalPosition.reset();
    goalAngle.reset();
    // Box2D destroys a body's joints along with it, which would leave `positionLock` dangling.
    UnlockPosition();
    PhysicsWorld::Get().DestroyBody(*this);
    body = nullptr;
}

void BodyProxy::ApplyFreedom() {
    if (body == nullptr) return SetMotion(keptMotion);
    UnlockPosition();
    // Changing the type or the fixed rotation makes Box2D reset the mass and can alter the
    // velocity. So the motion is read first and set last, when `SetMotion` also applies the new
    // constraints.
    const Velocities motion = Motion();
    body->SetType(SolverType(rigidbody.BodyType()));
    body->SetFixedRotation(Freezes(RigidbodyConstraints2D::FreezeRotation));
    body->SetAwake(true);
    ApplyMass();
    SetMotion(motion);
}

// Spreads the rigidbody's mass evenly over the area of its fixtures. With density 1 the mass of a
// piece is its area, and its moment is taken about the body's origin. A box of 2 by 2 m centred at
// (3, 0) has area 4 and moment 38.67, so `spread` is 9.67 - 9 = 0.67. With mass 5 the moment about
// the origin is 5 * 9.67 = 48.3, the form `SetMassData` expects. Fixtures that overlap count
// twice.
void BodyProxy::ApplyMass() {
    if (body == nullptr) return;
    isMassStale = false;

    float area = 0;
    float moment = 0;
    b2Vec2 center(0, 0);
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        moment += piece.I;
        center += piece.mass * piece.center;
    }

    b2MassData data;
    data.mass = std::max(LeastMass, rigidbody.Mass());
    data.center = area > 0 ? (1 / area) * center : center;
    const float bareRadius = BareGyrationRadius * MetresPerUnit;
    const float spread = area > 0 ? moment / area - data.center.LengthSquared() : bareRadius * bareRadius;
    // The floor keeps a tiny shape far from the origin from losing its whole moment to rounding.
    data.I = data.mass * (std::max(spread, 1e-4f * (1 + data.center.LengthSquared())) + data.center.LengthSquared());

    // On a turning body `SetMassData` changes the linear velocity when the centre shifts, so the
    // old one is put back. A sleeping body has none to restore.
    const b2Vec2 velocity = body->GetLinearVelocity();
    const bool wasAwake = body->IsAwake();
    body->SetMassData(&data);
    if (wasAwake) body->SetLinearVelocity(velocity);
}

// Several colliders can mark the mass stale, and the fixtures are still summed up only once.
void BodyProxy::RefreshMass() {
    if (isMassStale) ApplyMass();
}

bool BodyProxy::Freezes(RigidbodyConstraints2D constraint) const {
    return (static_cast<int>(rigidbody.Constraints()) & static_cast<int>(constraint)) != 0;
}

BodyProxy::Velocities BodyProxy::Constrained(Velocities value) const {
    if (rigidbody.BodyType() == RigidbodyType2D::Static) return {};
    if (Freezes(RigidbodyConstraints2D::FreezePositionX)) value.linear.x = 0;
    if (Freezes(RigidbodyConstraints2D::FreezePositionY)) value.linear.y = 0;
    if (Freezes(RigidbodyConstraints2D::FreezeRotation)) value.angular = 0;
    return value;
}

// Box2D can only freeze rotation, so a joint to the ground holds a frozen axis.
void BodyProxy::LockPosition() {
    const bool freezesX = Freezes(RigidbodyConstraints2D::FreezePositionX);
    const bool freezesY = Freezes(RigidbodyConstraints2D::FreezePositionY);
    // A lock lasts over many steps. A jump, a change of freedom or leaving removes it, and the
    // next `BeforeStep` makes a new one where the body then is.
    if (positionLock != nullptr || body->GetType() != b2_dynamicBody || !(freezesX || freezesY)) return;

    PhysicsWorld& world = PhysicsWorld::Get();
    if (freezesX && freezesY) {
        b2RevoluteJointDef pin;
        pin.Initialize(&world.ground, body, body->GetWorldCenter());
        positionLock = world.solver.CreateJoint(&pin);
    } else {
        b2WheelJointDef rail;
        // The axis is the one left free: (0, 1) when X is frozen. A wheel joint lets the body
        // slide along it and still turn.
        rail.Initialize(&world.ground, body, body->GetWorldCenter(), freezesX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        positionLock = world.solver.CreateJoint(&rail);
    }
}

void BodyProxy::UnlockPosition() {
    if (positionLock != nullptr) PhysicsWorld::Get().solver.DestroyJoint(std::exchange(positionLock, nullptr));
}

BodyProxy::Velocities BodyProxy::Motion() const {
    if (body == nullptr) return keptMotion;
    return {FromSolver(body->GetLinearVelocity()), glm::degrees(body->GetAngularVelocity())};
}

void BodyProxy::SetMotion(const Velocities& value) {
    // If either part is not finite, the whole value is dropped and the old motion stays.
    if (!IsFinite(value.linear) || !std::isfinite(value.angular)) return;
    keptMotion = Constrained(value);
    if (body != nullptr) SetSolverMotion(*body, keptMotion);
}

void BodyProxy::Push(Vector2 force, std::optional<Vector2> point, ForceMode2D mode) {
    if (body == nullptr || !IsFinite(force)) return;
    // A push off the centre needs the pose and the spread of the mass as they are now.
    if (point) PhysicsWorld::Get().Sync();
    const b2Vec2 at = point ? ToSolver(*point) : body->GetWorldCenter();
    // An impulse changes the velocity at once, while a force is gathered and acts during the step.
    if (mode == ForceMode2D::Impulse) {
        body->ApplyLinearImpulse(ToSolver(force), at, true);
    } else {
        body->ApplyForce(ToSolver(force), at, true);
    }
}

void BodyProxy::Twist(float torque, ForceMode2D mode) {
    if (body == nullptr || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) {
        // The impulse is divided by the moment of inertia right here, so the mass must be current;
        // a torque is only added up until the step.
        PhysicsWorld::Get().Sync();
        // A torque contains a length squared, so the scale applies twice.
        body->ApplyAngularImpulse(torque * MetresPerUnit * MetresPerUnit, true);
    } else {
        body->ApplyTorque(torque * MetresPerUnit * MetresPerUnit, true);
    }
}

bool BodyProxy::IsSleeping() const {
    return body != nullptr ? !body->IsAwake() : startsAsleep;
}

void BodyProxy::SetSleeping(bool value) {
    startsAsleep = value;
    // A velocity kept from before would wake the body again in `Join`.
    if (value) keptMotion = {};
    if (body == nullptr) return;
    // A pose written before this call must not wake the body later.
    FollowTransform();
    body->SetAwake(!value);
}

// Needs a solver body. Box2D does not wrap the angle, so it may be 725 instead of 5.
PlanePose BodyProxy::SolverPose() const {
    return {FromSolver(body->GetPosition()), glm::degrees(body->GetAngle())};
}

void BodyProxy::RememberTransform() {
    knownPose = PlanePose::Of(*rigidbody.transform);
    knownVersion = rigidbody.transform->WorldVersion();
}

void BodyProxy::FollowTransform() {
    if (body == nullptr || rigidbody.transform->WorldVersion() == knownVersion) return;
    knownVersion = rigidbody.transform->WorldVersion();
    const PlanePose pose = PlanePose::Of(*rigidbody.transform);
    const bool isElsewhere = pose.IsElsewhere(knownPose);
    // `knownPose` is left alone here, so later poses are still measured against the last one that
    // was accepted.
    if (!(isElsewhere || pose.IsTurnedFrom(knownPose)) || !IsFinite(pose.position)) return;

    PhysicsWorld& world = PhysicsWorld::Get();
    const float angle = SolverPose().angle;
    // Whatever rests on the body must be woken while it is still at the old place.
    world.WakeAround(*body);
    // Keeps the solver's whole turns: from 725 to a transform angle of 10 the difference is 5, so
    // the body is set to 730.
    body->SetTransform(ToSolver(pose.position), glm::radians(angle + DeltaAngle(angle, pose.angle)));
    body->SetAwake(true);
    // Box2D does not update contacts between a static body and a sleeping one, so those at the new
    // place are woken as well.
    if (body->GetType() == b2_staticBody) world.WakeAround(*body);
    knownPose = pose;
    if (!isElsewhere) return;

    // Otherwise `ShowDrawPose` would draw the body somewhere between the old place and the new
    // one.
    movedInStep = false;
    // The joint is anchored at the old place and would drag the body back.
    UnlockPosition();
    world.ReportJump(*body);
}

void BodyProxy::BeforeStep(float seconds) {
    if (!CanMove()) return;
    // Taken before `SteerToGoal` may shift the body, so that `AfterStep` sees the whole way.
    poseBeforeStep = SolverPose();
    LockPosition();

    const bool hasGoal = goalPosition || goalAngle;
    body->SetBullet(rigidbody.CollisionDetection() == CollisionDetectionMode2D::Continuous);
    // Damping would eat into the velocity chosen to reach a goal, so each kind is off while its
    // goal is set; gravity is off with either.
    body->SetGravityScale(hasGoal ? 0 : rigidbody.GravityScale());
    body->SetLinearDamping(goalPosition ? 0 : std::max(rigidbody.Drag(), 0.0f));
    body->SetAngularDamping(goalAngle ? 0 : std::max(rigidbody.AngularDrag(), 0.0f));
    if (hasGoal) SteerToGoal(seconds);
}

void BodyProxy::SteerToGoal(float seconds) {
    keptMotion = Motion();
    Velocities motion = keptMotion;

    if (goalAngle && std::isfinite(*goalAngle)) {
        const float turn = glm::radians(DeltaAngle(poseBeforeStep.angle, *goalAngle));
        // What exceeds the cap is jumped before the step: of a turn by 180 degrees about 90.9 are
        // jumped and the last 89.1 are solved.
        const float solved = std::clamp(turn, -LongestTurn, LongestTurn);
        if (solved != turn) body->SetTransform(body->GetPosition(), body->GetAngle() + turn - solved);
        motion.angular = glm::degrees(solved) / seconds;
    }
    if (goalPosition && IsFinite(*goalPosition)) {
        // Velocity is that of the centre of mass, and the goal is the origin's.
        const b2Rot endRotation(body->GetAngle() + glm::radians(Constrained(motion).angular) * seconds);
        // From where the centre is now to where it will be after the turn. With the centre 1 m to
        // the right of an origin that is to stay, a turn from 0 to 60 degrees needs a move of
        // (-0.5, 0.87).
        const b2Vec2 move =
            ToSolver(*goalPosition) + b2Mul(endRotation, body->GetLocalCenter()) - body->GetWorldCenter();
        const b2Vec2 solved = move.Length() > LongestMove ? (LongestMove / move.Length()) * move : move;
        if (solved != move) body->SetTransform(body->GetPosition() + move - solved, body->GetAngle());
        motion.linear = FromSolver(solved) / seconds;
    }
    // Not `SetMotion`, which would overwrite the `keptMotion` that `AfterStep` gives back.
    SetSolverMotion(*body, Constrained(motion));
    // Box2D would put a body that is moved slowly enough to sleep.
    body->SetAwake(true);
}

void BodyProxy::AfterStep() {
    movedInStep = false;
    if (!CanMove()) return;

    // The steering velocity served only to reach the goal, so the earlier one returns. A part
    // without a goal keeps what the step made of it.
    if (goalPosition) body->SetLinearVelocity(ToSolver(keptMotion.linear));
    if (goalAngle) body->SetAngularVelocity(glm::radians(keptMotion.angular));
    goalPosition.reset();
    goalAngle.reset();

    const PlanePose pose = SolverPose();
    movedInStep = pose.position != poseBeforeStep.position || pose.angle != poseBeforeStep.angle;
    // A parent that moved carries an idle kinematic body along, but never a dynamic one.
    const bool wasCarried = rigidbody.transform->WorldVersion() != knownVersion;
    // For a carried kinematic body `knownVersion` stays old, so the next `FollowTransform` brings
    // the solver body along.
    if (!movedInStep && !(wasCarried && body->GetType() == b2_dynamicBody)) return;
    pose.WriteTo(*rigidbody.transform);
    // Without this the write above would look like a jump.
    RememberTransform();
}

bool BodyProxy::ShowDrawPose(float fraction) {
    if (!movedInStep) return false;
    Transform& transform = *rigidbody.transform;
    poseBehindDrawing = {transform.LocalPosition(), transform.LocalRotation()};
    // The pose before the step has the solver's angle and the known one the transform's, so only
    // their difference is scaled: halfway from 350 to 10 is 360, not 180.
    const PlanePose pose{Lerp(poseBeforeStep.position, knownPose.position, fraction),
                         poseBeforeStep.angle + DeltaAngle(poseBeforeStep.angle, knownPose.angle) * fraction};
    pose.WriteTo(transform);
    return true;
}

void BodyProxy::HideDrawPose() {
    if (!poseBehindDrawing) return;
    rigidbody.transform->SetLocalPosition(poseBehindDrawing->position);
    rigidbody.transform->SetLocalRotation(poseBehindDrawing->rotation);
    poseBehindDrawing.reset();
}

}  // namespace Inkvale
