/*
 * Keeps a joint's settings apart from the solver's joint, which exists only while both bodies are
 * in the simulation. Changes release that joint, and `Sync` builds it again through the `Create`
 * of the derived class, which ends in `Finish`. `Reconfigure` records the pose to be held, that is
 * the rest angle and, if automatic, the connected anchor. When a body is missing, that pose
 * becomes stale and is taken anew once both are back.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/b2_joint.h>

#include "engine/base/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/solver/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Inkvale {
namespace {

/// From an object's space, which may be scaled and mirrored, to its solver body's frame, which is neither.
Vector2 InBodyFrame(const Transform& transform, Vector2 point) {
    return PlanePose::Of(transform).ToLocal(transform.TransformPoint(point));
}

}  // namespace

void Joint2D::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("connectedBody", connectedBody);
    visit("anchor", anchor);
    visit("connectedAnchor", connectedAnchor);
    visit("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    visit("enableCollision", enableCollision);
}

void Joint2D::SetConnectedBody(Rigidbody2D* value) {
    connectedBody = value;
    Connect();
}

void Joint2D::SetAnchor(Vector2 value) {
    anchor = value;
    Reconfigure();
}

void Joint2D::SetConnectedAnchor(Vector2 value) {
    connectedAnchor = value;
    Reconfigure();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigureConnectedAnchor = value;
    Reconfigure();
}

void Joint2D::SetEnableCollision(bool value) {
    // The solver's joint takes this flag when it is created, so it has to be made again. The rest
    // pose stays.
    if (std::exchange(enableCollision, value) != value) Release();
}

b2Joint* Joint2D::Finish(b2JointDef& definition, const Ends& ends) {
    definition.bodyA = ends.connected;
    definition.bodyB = ends.own;
    definition.collideConnected = enableCollision;
    return PhysicsWorld::Get().solver.CreateJoint(&definition);
}

void Joint2D::Release() {
    // Clears the pointer along with the joint, so a second call does nothing.
    if (joint != nullptr) PhysicsWorld::Get().solver.DestroyJoint(std::exchange(joint, nullptr));
}

void Joint2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
    Connect();
}

void Joint2D::OnDisable() {
    Release();
    PhysicsWorld::Get().Remove(*this);
}

void Joint2D::Connect() {
    // `Sync` joins the body only while its `Life` is still this one; after a change, the joint
    // waits for another `Connect`.
    if (connectedBody) connectedLife = BodyProxy::Of(*connectedBody).Life();
    Reconfigure();
}

void Joint2D::Reconfigure() {
    if (!IsActiveAndEnabled()) return;
    Release();
    isRestPoseStale = false;
    // In degrees, own minus connected; without a connected body, the world's angle is 0.
    restAngle = PlanePose::Of(*transform).angle - (connectedBody ? connectedBody->Rotation() : 0);
    if (!autoConfigureConnectedAnchor) return;

    // The anchor's present place in the world, seen from the connected body. Without one it stays
    // in world units and axes.
    const Vector2 point = transform->TransformPoint(anchor);
    connectedAnchor = connectedBody ? connectedBody->transform->InverseTransformPoint(point) : point;
}

void Joint2D::Sync() {
    if (joint != nullptr) return;
    if (!ownBody || ownBody->IsDestroyed()) ownBody = GetComponent<Rigidbody2D>();

    b2Body* own = ownBody ? BodyProxy::Of(*ownBody).SolverBody() : nullptr;
    b2Body* connected = IsTiedToWorld() ? &PhysicsWorld::Get().ground : nullptr;
    if (connectedBody && BodyProxy::Of(*connectedBody).Life() == connectedLife) {
        connected = BodyProxy::Of(*connectedBody).SolverBody();
    }
    // Also refuses to join a body to itself.
    if (own == nullptr || connected == nullptr || own == connected) {
        isRestPoseStale = true;
        return;
    }
    if (isRestPoseStale) Reconfigure();

    // The solver's angles count whole turns, so the rest angle must count the same ones.
    const float angle = glm::degrees(own->GetAngle() - connected->GetAngle());
    // If the solver's angle is 725 degrees and the rest angle 10, the nearest equal angle is 730.
    // Passing 10 would make the joint unwind two turns.
    joint = Create(
        {.connected = connected,
         .own = own,
         .connectedAnchor = connectedBody ? InBodyFrame(*connectedBody->transform, connectedAnchor) : connectedAnchor,
         .ownAnchor = InBodyFrame(*transform, anchor),
         .restRadians = glm::radians(angle + DeltaAngle(angle, restAngle))});
}

// Has to run while the joint still exists, since it asks it for its bodies. Box2D destroys a
// body's joints along with the body, which would leave `joint` dangling.
void Joint2D::Body_OnLeaving(const b2Body* body) {
    if (joint == nullptr || (joint->GetBodyA() != body && joint->GetBodyB() != body)) return;
    Release();
    isRestPoseStale = true;
}

// A body that is pinned to the world and put elsewhere takes its pin along.
void Joint2D::Body_OnJumped(const b2Body* body) {
    if (!IsTiedToWorld() || !autoConfigureConnectedAnchor) return;
    // With no joint there is nothing to compare the body with, so the pose is taken again for any
    // body.
    if (joint == nullptr || joint->GetBodyB() == body) Reconfigure();
}

}  // namespace Inkvale
