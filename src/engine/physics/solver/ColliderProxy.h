#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/shapes/ConvexShape.h"
#include "engine/physics/solver/PlanePose.h"

class b2Body;
class b2Fixture;

namespace Inkvale {

class BodyProxy;

/// The solver's side of a `Collider2D`: its shapes in the world, which triggers and queries work on, and, if it is
/// solid, their fixtures. It joins the simulation at the next sync and leaves it at once.
class ColliderProxy {
public:
    static ColliderProxy& Of(Collider2D& collider) { return *collider.proxy; }
    static ColliderProxy& Of(b2Fixture& fixture);

    explicit ColliderProxy(Collider2D& collider) : collider(collider) {}

    void Enable();
    void Disable();
    void Leave();
    void MarkReshaped() { isReshaped = true; }
    void MarkOwnerStale() { isOwnerStale = true; }
    /// Forgets the body it belongs to, with the fixtures on it.
    void Disown();
    void Refilter();
    void SetIgnored(ColliderProxy& other, bool ignore);

    /// Brings everything up to date; a move is a jump.
    void Sync();
    /// Brings only the shapes in the world up to date, and says whether they changed.
    bool FollowTransform();
    /// Follows the transform after the world step; a move is travelled.
    void AfterStep();
    void AfterTriggerPass();

    bool IsSimulated() const { return serial != 0; }
    /// New each time it joins the simulation, and 0 outside of it.
    std::uint32_t Serial() const { return serial; }
    BodyProxy* Owner() const { return owner; }
    bool MayMeet(const ColliderProxy& other) const;

    const Extent& Bounds() const { return bounds; }
    std::span<const ConvexShape> Shapes() const { return shapes; }
    /// The way it came in this step.
    Vector2 Travel() const { return travel; }
    /// Whether it has neither moved nor changed since the last trigger pass.
    bool IsIdle() const { return !hasChanged; }

    std::optional<ShapeHit> FirstHit(const ConvexShape& shape, Vector2 start, Vector2 way) const;
    float DistanceTo(Vector2 point) const;

    Collider2D& collider;

private:
    /// An affine map of the plane.
    struct Placement {
        Vector2 right;
        Vector2 up;
        Vector2 origin;

        ConvexShape Apply(ConvexShape shape) const;
        bool Differs(const Placement& other) const;
    };

    void FindOwner();
    void SyncFixtures();
    void DestroyFixtures();
    void WakeAround() const;

    BodyProxy* owner = nullptr;
    bool isOwnerStale = true;
    std::uint32_t serial = 0;
    std::vector<Ref<Collider2D>> ignored;

    std::vector<ConvexShape> localShapes;
    std::vector<ConvexShape> shapes;
    Extent bounds;
    Placement placement;
    std::uint32_t transformVersion = 0;
    bool isReshaped = true;

    Vector2 travel;
    bool hasChanged = false;

    /// The static body that holds the fixtures when it belongs to no body.
    b2Body* standIn = nullptr;
    std::vector<b2Fixture*> fixtures;
    Placement placementOnBody;
    PhysicsMaterial2D fixtureMaterial;
    bool areFixturesStale = true;
    bool mayHaveShifted = false;
};

}  // namespace Inkvale
