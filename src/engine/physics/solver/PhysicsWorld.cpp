/*
 * Keeps a Box2D world in line with the scene's bodies, colliders and joints and advances it by
 * fixed steps. Step syncs the solver, advances it, and notes collisions and then trigger touches
 * in the ledger; the handlers for these are called in the separate StepContacts phase. Between
 * BeforeDraw and AfterDraw bodies may show draw poses, and Sync does nothing while they do. The
 * lists hold plain pointers, so whatever is added has to be removed before it dies.
 */
#include "engine/physics/solver/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/base/ClassWide.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Time.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/solver/SolverUnits.h"
#include "engine/scene/Transform.h"

namespace Inkvale {
namespace {

class Waker final : public b2QueryCallback {
public:
    explicit Waker(const b2AABB& area) : area(area) {}

    bool ReportFixture(b2Fixture* fixture) override {
        b2Body& body = *fixture->GetBody();
        // The tree that Box2D searches holds fattened boxes, so a reported fixture may lie outside
        // the area; its own box decides.
        if (body.GetType() == b2_dynamicBody && b2TestOverlap(area, fixture->GetAABB(0))) body.SetAwake(true);
        return true;
    }

private:
    b2AABB area;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return ClassWide<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld()
    : settings(PhysicsSettings::Get()), solver(ToSolver(settings.gravity)), ground(*CreateStandIn({})) {
    solver.SetContactFilter(this);
    solver.SetContactListener(this);
    FrameLoop::On(FramePhase::StepWorld).Add(this, &PhysicsWorld::Step);
    FrameLoop::On(FramePhase::StepContacts).Add(this, [this] { contacts.DeliverStep(); });
    FrameLoop::On(FramePhase::BeforeDraw).Add(this, &PhysicsWorld::ShowDrawPoses);
    FrameLoop::On(FramePhase::AfterDraw).Add(this, &PhysicsWorld::HideDrawPoses);
}

void PhysicsWorld::Add(BodyProxy& body) {
    bodies.push_back(&body);
    joinedBodies.push_back(&body);
}

void PhysicsWorld::Remove(BodyProxy& body) {
    for (ColliderProxy* collider : colliders) {
        if (collider->Owner() == &body) collider->Disown();
    }
    std::erase(bodies, &body);
    std::erase(joinedBodies, &body);
}

void PhysicsWorld::FindNewOwners() {
    std::vector<const Transform*> places;
    for (const BodyProxy* body : std::exchange(joinedBodies, {})) places.push_back(body->rigidbody.transform);
    std::ranges::sort(places);
    // Only a collider at or below a body that has just joined can have a new owner.
    for (ColliderProxy* collider : colliders) {
        for (const Transform* above = collider->collider.transform; above != nullptr; above = above->Parent()) {
            if (std::ranges::binary_search(places, above)) {
                collider->MarkOwnerStale();
                break;
            }
        }
    }
}

void PhysicsWorld::Sync() {
    // The transforms are not the game's just now, and a debug overlay may well cast a ray.
    if (areDrawPosesShown) return;

    for (BodyProxy* body : bodies) body->FollowTransform();
    // Stale owners are marked before the colliders sync, masses are refreshed once all colliders
    // have synced, and the joints come last.
    if (!joinedBodies.empty()) FindNewOwners();
    for (ColliderProxy* collider : colliders) collider->Sync();
    for (BodyProxy* body : bodies) body->RefreshMass();
    for (Joint2D* joint : joints) joint->Sync();
}

b2Body* PhysicsWorld::CreateStandIn(const PlanePose& pose) {
    b2BodyDef definition;
    definition.position = ToSolver(pose.position);
    definition.angle = glm::radians(pose.angle);
    return solver.CreateBody(&definition);
}

void PhysicsWorld::DestroyBody(const BodyProxy& body) {
    // Box2D deletes a body's fixtures and joints along with it, so colliders and joints have to
    // let go of theirs first.
    for (ColliderProxy* collider : colliders) {
        if (collider->Owner() == &body) collider->Disown();
    }
    for (Joint2D* joint : joints) joint->Body_OnLeaving(body.SolverBody());
    solver.DestroyBody(body.SolverBody());
}

void PhysicsWorld::ReportJump(const b2Body& body) {
    for (Joint2D* joint : joints) joint->Body_OnJumped(&body);
}

void PhysicsWorld::WakeAround(const b2Fixture& fixture) {
    // A level may leave a hair's breadth under what is meant to rest.
    const b2Vec2 margin = ToSolver(Vector2(0.5f));
    // Half a unit is 0.05 in solver units, added on each side. Circles, edges and polygons have a
    // single child, so box 0 covers the whole fixture.
    const b2AABB area{fixture.GetAABB(0).lowerBound - margin, fixture.GetAABB(0).upperBound + margin};
    Waker waker(area);
    solver.QueryAABB(&waker, area);
}

void PhysicsWorld::WakeAround(const b2Body& body) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
        WakeAround(*fixture);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return ColliderProxy::Of(*a).MayMeet(ColliderProxy::Of(*b));
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    // Box2D calls this in the middle of its step, when it is not yet known whether the touch will
    // last; Step reports again those that do. Without this call, a touch that begins and ends
    // within one step would go unseen.
    ReportCollision(*contact, false);
}

void PhysicsWorld::Step() {
    contacts.DeliverExits();
    OnBodiesMoved.Raise();
    Sync();
    SortParentsFirst();

    const float seconds = Time::FixedDeltaTime();
    for (BodyProxy* body : bodies) body->BeforeStep(seconds);
    solver.Step(seconds, settings.velocityIterations, settings.positionIterations);
    for (b2Contact* contact = solver.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        // The contact list also holds pairs whose boxes merely overlap.
        if (contact->IsTouching()) ReportCollision(*contact, true);
    }
    for (BodyProxy* body : bodies) body->AfterStep();

    OnBodiesMoved.Raise();
    for (ColliderProxy* collider : colliders) collider->AfterStep();
    triggers.Run(colliders, contacts);
}

void PhysicsWorld::ReportCollision(b2Contact& contact, bool lasts) {
    constexpr ContactLedger::Kind kind = ContactLedger::Kind::Collision;
    ColliderProxy& a = ColliderProxy::Of(*contact.GetFixtureA());
    ColliderProxy& b = ColliderProxy::Of(*contact.GetFixtureB());
    // The solver may begin a contact for a pair that already touches, through another piece or a
    // rebuilt one, and that is no news. A lasting contact also marks its pair, or DeliverStep
    // would end it.
    if (lasts ? contacts.Renew(kind, a, b) : contacts.AreTouching(kind, a, b)) return;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    Collision2D collision{.pointCount = contact.GetManifold()->pointCount};
    for (int i = 0; i < collision.pointCount; ++i) {
        // Box2D's normal points from A to B; negated, it points towards A, from whose side Meet
        // takes the collision.
        collision.points[i] = {FromSolver(manifold.points[i]), -Vector2(manifold.normal.x, manifold.normal.y)};
    }
    const auto velocityOf = [&](b2Fixture* fixture) {
        return FromSolver(fixture->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
    };
    // With A moving at (3, 0) and B at rest, A sees (-3, 0).
    collision.relativeVelocity = velocityOf(contact.GetFixtureB()) - velocityOf(contact.GetFixtureA());
    contacts.Meet(a, b, {.kind = kind, .lasts = lasts, .collision = collision});
}

void PhysicsWorld::SortParentsFirst() {
    if (std::exchange(sortedHierarchy, Transform::HierarchyVersion()) == Transform::HierarchyVersion()) return;
    for (auto body = bodies.begin(); body != bodies.end(); ++body) {
        int& depth = (*body)->depth = 0;
        for (const Transform* above = (*body)->rigidbody.transform->Parent(); above != nullptr; above = above->Parent())
            ++depth;
        // An insertion sort: after depths 0 and 2, a body of depth 1 is rotated in before the 2.
        // Equal depths keep their order.
        std::rotate(std::ranges::upper_bound(bodies.begin(), body, depth, {}, &BodyProxy::depth), body, body + 1);
    }
}

void PhysicsWorld::ShowDrawPoses() {
    contacts.DeliverExits();
    // All bodies read their transforms before the first draw pose is shown; in a single loop a
    // child could take its parent's draw pose for a move of its own.
    for (BodyProxy* body : bodies) body->FollowTransform();
    // `|=` does not short-circuit, so each body gets its call even after one has returned true.
    for (BodyProxy* body : bodies) areDrawPosesShown |= body->ShowDrawPose(Time::StepFraction());
    if (areDrawPosesShown) OnDrawPosesChanged.Raise();
}

void PhysicsWorld::HideDrawPoses() {
    // The flag falls before the event is raised, so Sync works again for its listeners.
    if (!std::exchange(areDrawPosesShown, false)) return;
    for (BodyProxy* body : bodies) body->HideDrawPose();
    OnDrawPosesChanged.Raise();
}

}  // namespace Inkvale
