/*
 * Answers casts and overlap queries by walking the colliders of the physics world, and forwards
 * the rest to that world. Ray, circle and box casts all end in one sweep of a convex shape, a ray
 * being a circle of radius 0. A query first syncs the world, then passes over colliders that are
 * unsimulated or on a layer outside the mask. Hits go into a list that is kept sorted as it grows.
 * `Raycast` and `OverlapCircleAll` borrow the same scratch list, so its contents must not be
 * relied on across queries.
 */
#include "engine/physics/Physics2D.h"

#include "engine/base/ClassWide.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/solver/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {
namespace {

struct QueryScratch {
    std::vector<RaycastHit2D> hits;
};

/// Of equal distances the earlier stays first.
void InsertByDistance(std::vector<RaycastHit2D>& hits, const RaycastHit2D& hit) {
    // `upper_bound` gives the first hit that is strictly farther: into distances 1, 2, 2, 5 a new
    // 2 goes just before the 5.
    hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit2D::distance), hit);
}

template <class Visit>
void ForEachCollider(LayerMask mask, Visit visit) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    for (const ColliderProxy* proxy : world.Colliders()) {
        if (proxy->IsSimulated() && mask.Contains(proxy->collider.sceneObject->GetLayer())) visit(*proxy);
    }
}

void Cast(const ConvexShape& shape, Vector2 origin, Vector2 direction, float distance, LayerMask mask,
          std::vector<RaycastHit2D>& hits) {
    hits.clear();
    // A unit direction makes `reach * fraction` a distance in world units.
    direction = Normalized(direction);
    const Extent bounds = shape.Bounds();
    ForEachCollider(mask, [&](const ColliderProxy& proxy) {
        const Extent both = bounds.Joined(proxy.Bounds());
        // An unlimited distance is the largest float, far too long to sweep with precision. The
        // diagonal of the box around both shapes is as far as a first contact can be. A circle of
        // radius 1 at the origin and a collider from (9, -1) to (11, 1) give about 12.2, while
        // contact comes at 8. A negative distance becomes 0.
        const float reach = std::clamp(distance, 0.0f, glm::distance(both.min, both.max));
        const Vector2 travel = direction * reach;
        const std::optional<ShapeHit> hit = proxy.FirstHit(shape, {}, travel);
        if (!hit) return;

        // Shapes that touch at the start have no contact found by moving, so the origin and the
        // reversed direction stand in.
        const bool startsInside = hit->fraction == 0;
        InsertByDistance(hits, {.collider = &proxy.collider,
                                .point = startsInside ? origin : hit->point,
                                .normal = startsInside ? -direction : hit->normal,
                                .centroid = origin + travel * hit->fraction,
                                .distance = reach * hit->fraction});
    });
}

}  // namespace

Vector2 Physics2D::Gravity() {
    return PhysicsWorld::Get().settings.gravity;
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (a != nullptr && b != nullptr) ColliderProxy::Of(*a).SetIgnored(ColliderProxy::Of(*b), ignore);
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit2D>& hits = ClassWide<QueryScratch>().hits;
    // Gathers and sorts every hit on the ray, though only the nearest is copied out.
    RaycastAll(origin, direction, distance, mask, hits);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                           std::vector<RaycastHit2D>& hits) {
    CircleCastAll(origin, 0, direction, distance, mask, hits);
}

void Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, LayerMask mask,
                              std::vector<RaycastHit2D>& hits) {
    Cast(ConvexShape::Circle(origin, radius), origin, direction, distance, mask, hits);
}

void Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, LayerMask mask,
                           std::vector<RaycastHit2D>& hits) {
    Cast(ConvexShape::Box(origin, size, angle), origin, direction, distance, mask, hits);
}

void Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask,
                                 std::vector<Ref<Collider2D>>& colliders) {
    std::vector<RaycastHit2D>& hits = ClassWide<QueryScratch>().hits;
    hits.clear();
    const ConvexShape circle = ConvexShape::Circle(center, radius);
    ForEachCollider(mask, [&](const ColliderProxy& proxy) {
        // With no travel the sweep is a plain overlap test. The distance to the centre serves only
        // to sort the results.
        if (!proxy.FirstHit(circle, {}, {})) return;
        InsertByDistance(hits, {.collider = &proxy.collider, .distance = proxy.DistanceTo(center)});
    });

    colliders.clear();
    for (const RaycastHit2D& hit : hits) colliders.push_back(hit.collider);
}

Event<>& Physics2D::OnBodiesMoved() {
    return PhysicsWorld::Get().OnBodiesMoved;
}

Event<>& Physics2D::OnDrawPosesChanged() {
    return PhysicsWorld::Get().OnDrawPosesChanged;
}

int Physics2D::BodyCount() {
    return PhysicsWorld::Get().BodyCount();
}

int Physics2D::JointCount() {
    return PhysicsWorld::Get().JointCount();
}

}  // namespace Inkvale
