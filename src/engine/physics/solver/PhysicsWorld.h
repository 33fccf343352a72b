#pragma once

#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/base/Event.h"
#include "engine/physics/ScenePointer.h"
#include "engine/physics/solver/BodyProxy.h"
#include "engine/physics/solver/ColliderProxy.h"
#include "engine/physics/solver/ContactLedger.h"
#include "engine/physics/solver/TriggerPass.h"

namespace Inkvale {

class Joint2D;
class PhysicsSettings;

/// Owns the Box2D world and steps it. The components are the truth: before each step and query the solver is brought in
/// line with them. Nothing outside `engine/physics` includes this folder; game code uses `Physics2D`.
class PhysicsWorld final : public Object, b2ContactFilter, b2ContactListener {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();

    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);
    void Add(ColliderProxy& collider) { colliders.push_back(&collider); }
    void Remove(ColliderProxy& collider) { std::erase(colliders, &collider); }
    void Add(Joint2D& joint) { joints.push_back(&joint); }
    void Remove(Joint2D& joint) { std::erase(joints, &joint); }

    void Sync();
    std::span<ColliderProxy* const> Colliders() const { return colliders; }
    std::uint32_t NextSerial() { return ++lastSerial; }
    int BodyCount() const { return solver.GetBodyCount() - 1; }
    int JointCount() const { return solver.GetJointCount(); }

    b2Body* CreateStandIn(const PlanePose& pose);
    /// Takes the fixtures and joints off a solver body, then destroys it.
    void DestroyBody(const BodyProxy& body);
    void ReportJump(const b2Body& body);
    /// Box2D wakes only what it knows to be touching, which it does not for a body that has slept from the start.
    void WakeAround(const b2Fixture& fixture);
    void WakeAround(const b2Body& body);

    const PhysicsSettings& settings;
    b2World solver;
    /// What joints to the world hang on.
    b2Body& ground;
    ContactLedger contacts;
    Event<> OnBodiesMoved;
    Event<> OnDrawPosesChanged;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;

    void FindNewOwners();
    void Step();
    void ReportCollision(b2Contact& contact, bool lasts);
    void SortParentsFirst();
    void ShowDrawPoses();
    void HideDrawPoses();

    std::vector<BodyProxy*> bodies;
    /// Since the last sync.
    std::vector<BodyProxy*> joinedBodies;
    std::vector<ColliderProxy*> colliders;
    std::vector<Joint2D*> joints;
    TriggerPass triggers;
    ScenePointer pointer;
    std::uint32_t lastSerial = 0;
    std::uint64_t sortedHierarchy = 0;
    bool areDrawPosesShown = false;
};

}  // namespace Inkvale
