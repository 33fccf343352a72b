#include "engine/physics/solver/ColliderProxy.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/solver/PhysicsWorld.h"
#include "engine/physics/solver/SolverShape.h"
#include "engine/physics/solver/SolverUnits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

ConvexShape ColliderProxy::Placement::Apply(ConvexShape shape) const {
    for (Vector2& point : shape.Points()) point = origin + right * point.x + up * point.y;
    // A circle stays a circle under uneven scale and takes the larger one: radius 1 scaled by (2,
    // 0.5) becomes 2.
    if (shape.radius > 0) shape.radius *= std::max(glm::length(right), glm::length(up));
    return shape;
}

// The tolerances absorb the rounding of a recomputed matrix, which would otherwise cause needless
// rebuilding.
bool ColliderProxy::Placement::Differs(const Placement& other) const {
    return glm::distance(origin, other.origin) > 1e-3f || glm::distance(right, other.right) > 1e-4f ||
           glm::distance(up, other.up) > 1e-4f;
}

ColliderProxy& ColliderProxy::Of(b2Fixture& fixture) {
    // Box2D keeps a fixture's user data as an integer: the address of its proxy, stored when the fixture is made.
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

void ColliderProxy::Enable() {
    PhysicsWorld::Get().Add(*this);
}

void ColliderProxy::Disable() {
    Leave();
    Disown();
    PhysicsWorld::Get().Remove(*this);
    // A collider that is merely switched off on an active object keeps its ignored pairs.
    if (collider.sceneObject->IsActiveInHierarchy()) return;

    // `SetIgnored` erases from this same list, so it is emptied from the back instead of iterated.
    // Popping first also gets rid of entries whose collider is gone.
    while (!ignored.empty()) {
        const Ref<Collider2D> other = ignored.back();
        ignored.pop_back();
        if (other) SetIgnored(Of(*other), false);
    }
}

void ColliderProxy::Leave() {
    if (!IsSimulated()) return;
    DestroyFixtures();
    PhysicsWorld::Get().contacts.Part(*this);
    serial = 0;
}

void ColliderProxy::Disown() {
    // Has to come before the owner is cleared, since the fixtures are destroyed through it.
    DestroyFixtures();
    owner = nullptr;
    isOwnerStale = true;
    hasChanged = true;
}

void ColliderProxy::Refilter() {
    hasChanged = true;
    for (b2Fixture* fixture : fixtures) fixture->Refilter();
    // Box2D looks at a contact again only while one of its bodies is awake.
    WakeAround();
}

void ColliderProxy::SetIgnored(ColliderProxy& other, bool ignore) {
    const auto update = [ignore](ColliderProxy& proxy, Collider2D* partner) {
        // Both colliders list the pair, so `MayMeet` needs to search only one side. Erasing first
        // prevents duplicates and sweeps out dead references.
        std::erase_if(proxy.ignored, [&](const Ref<Collider2D>& entry) { return !entry || entry == partner; });
        if (ignore) proxy.ignored.emplace_back(partner);
    };
    update(*this, &other.collider);
    update(other, &collider);
    Refilter();
}

bool ColliderProxy::MayMeet(const ColliderProxy& other) const {
    // Two colliders without a body share a null owner, which does not make them parts of one body.
    if (owner != nullptr && owner == other.owner) return false;
    return PhysicsWorld::Get().settings.LayersMeet(collider.sceneObject->GetLayer(),
                                                   other.collider.sceneObject->GetLayer()) &&
           std::ranges::find(ignored, &other.collider, &Ref<Collider2D>::Get) == ignored.end();
}

void ColliderProxy::Sync() {
    if (isOwnerStale) FindOwner();
    if (owner != nullptr && owner->SolverBody() == nullptr) return Leave();

    if (!IsSimulated()) {
        serial = PhysicsWorld::Get().NextSerial();
        hasChanged = true;
    }
    FollowTransform();
    SyncFixtures();
}

void ColliderProxy::FindOwner() {
    Rigidbody2D* rigidbody = collider.AttachedRigidbody();
    BodyProxy* found = rigidbody != nullptr && rigidbody->IsActiveAndEnabled() ? &BodyProxy::Of(*rigidbody) : nullptr;
    if (found != owner) Disown();
    owner = found;
    // Cleared last, because `Disown` sets it.
    isOwnerStale = false;
}

bool ColliderProxy::FollowTransform() {
    const Transform& transform = *collider.transform;
    if (!isReshaped && transform.WorldVersion() == transformVersion) return false;
    transformVersion = transform.WorldVersion();

    const Matrix4& matrix = transform.LocalToWorld();
    const Placement now{matrix[0], matrix[1], transform.TransformPoint(collider.Offset())};
    // `placement` is not updated for a difference within the tolerance, so a slow drift adds up
    // until it counts.
    if (!isReshaped && !now.Differs(placement)) return false;
    placement = now;

    if (std::exchange(isReshaped, false)) {
        localShapes.clear();
        collider.Describe(localShapes);
        areFixturesStale = true;
    }
    shapes.clear();
    for (const ConvexShape& shape : localShapes) shapes.push_back(placement.Apply(shape));
    bounds = shapes.empty() ? Extent{placement.origin, placement.origin} : shapes.front().Bounds();
    for (size_t i = 1; i < shapes.size(); ++i) bounds = bounds.Joined(shapes[i].Bounds());

    // A collider carried by its body moves in the world but not on the body; `SyncFixtures` tells
    // the two apart.
    mayHaveShifted = true;
    hasChanged = true;
    return true;
}

void ColliderProxy::AfterStep() {
    if (!IsSimulated()) return;
    const Vector2 start = placement.origin;
    FollowTransform();
    // Zero when the placement did not change, so the way of an earlier step does not linger.
    travel = placement.origin - start;
}

void ColliderProxy::AfterTriggerPass() {
    hasChanged = false;
}

void ColliderProxy::SyncFixtures() {
    if (collider.IsTrigger()) return DestroyFixtures();

    PhysicsWorld& world = PhysicsWorld::Get();
    // The collider's own material wins over the body's, and that one over the default.
    PhysicsMaterial2D material = world.settings.defaultMaterial;
    if (owner != nullptr) material = owner->rigidbody.Material().value_or(material);
    material = collider.Material().value_or(material);
    if (material != fixtureMaterial) areFixturesStale = true;
    // The exchange stands first so that the flag is cleared even when the fixtures are stale
    // anyway.
    if (!std::exchange(mayHaveShifted, false) && !areFixturesStale) return;

    // Read afresh: `placement` may lag by its tolerance, which would look like a shift on the body.
    const Transform& transform = *collider.transform;
    const PlanePose frame = PlanePose::Of(owner != nullptr ? *owner->rigidbody.transform : transform);
    // Box2D bodies turn but do not scale, so only the rotation is taken out. On a body turned by
    // 90 degrees with scale 2, the right axis (0, 2) becomes (2, 0).
    const Placement onBody{Rotated(transform.LocalToWorld()[0], -frame.angle),
                           Rotated(transform.LocalToWorld()[1], -frame.angle),
                           frame.ToLocal(transform.TransformPoint(collider.Offset()))};

    if (!areFixturesStale && !onBody.Differs(placementOnBody)) {
        if (standIn == nullptr) return;
        // Wakes what touched it at the old place; the call after the move does so at the new one.
        WakeAround();
        standIn->SetTransform(ToSolver(frame.position), glm::radians(frame.angle));
        return WakeAround();
    }

    DestroyFixtures();
    areFixturesStale = false;
    placementOnBody = onBody;
    fixtureMaterial = material;
    if (owner == nullptr) standIn = world.CreateStandIn(frame);
    // The fixtures get Box2D's default density of 0 and bring no mass, so the body's own is spread
    // anew by `RefreshMass`.
    if (owner != nullptr) owner->MarkMassStale();

    b2FixtureDef definition;
    definition.friction = material.friction;
    definition.restitution = material.bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const ConvexShape& shape : localShapes) {
        const SolverShape solverShape(onBody.Apply(shape));
        definition.shape = solverShape.Get();
        // A piece without a solver shape still serves triggers and queries through `shapes`.
        if (definition.shape == nullptr) continue;
        fixtures.push_back((owner != nullptr ? owner->SolverBody() : standIn)->CreateFixture(&definition));
    }
}

void ColliderProxy::DestroyFixtures() {
    areFixturesStale = true;
    // Needs the fixtures, so it comes before they are destroyed.
    WakeAround();
    if (standIn != nullptr) {
        // Box2D destroys the fixtures together with their body.
        PhysicsWorld::Get().solver.DestroyBody(std::exchange(standIn, nullptr));
    } else if (!fixtures.empty()) {
        // Box2D derives the mass anew from what is left, and shifts the velocity with the centre.
        const BodyProxy::Velocities motion = owner->Motion();
        for (b2Fixture* fixture : fixtures) owner->SolverBody()->DestroyFixture(fixture);
        owner->ApplyMass();
        owner->SetMotion(motion);
    }
    fixtures.clear();
}

void ColliderProxy::WakeAround() const {
    for (const b2Fixture* fixture : fixtures) PhysicsWorld::Get().WakeAround(*fixture);
}

std::optional<ShapeHit> ColliderProxy::FirstHit(const ConvexShape& shape, Vector2 start, Vector2 way) const {
    const Extent resting = shape.Bounds();
    const Extent swept = Extent{resting.min + start, resting.max + start}.Swept(way);
    if (!swept.Overlaps(bounds)) return std::nullopt;

    std::optional<ShapeHit> first;
    for (const ConvexShape& own : shapes) {
        // With a single shape its bounds are those just tested.
        if (shapes.size() > 1 && !swept.Overlaps(own.Bounds())) continue;
        const std::optional<ShapeHit> hit = shape.Sweep(start, way, own);
        // On a tie the earlier shape stays.
        if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    }
    return first;
}

float ColliderProxy::DistanceTo(Vector2 point) const {
    // Remains the result when there are no shapes, so such a collider is never the nearest.
    float distance = std::numeric_limits<float>::max();
    for (const ConvexShape& shape : shapes) distance = std::min(distance, shape.DistanceTo(point));
    return distance;
}

}  // namespace Inkvale
