/*
 * Finds where a line of points first goes into a wall, by testing it against the walls' outlines
 * in world space. Along() first asks whether the start is inside an outline, and only then walks
 * the line segment by segment. Touch() turns the entry found into the place where a circle's
 * centre stops, using a physics cast against that same wall.
 */
#include "shooting/weapons/WallEntry.h"

#include <vector>

#include "core/utils/CommonUtility.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "objects/monolith/LevelObjectMonolith.h"

namespace Inkvale {
namespace {

struct Outline {
    Ref<LevelObjectMonolith> wall;
    std::vector<Vector2> points;
};

std::vector<Outline> WallOutlines() {
    std::vector<Outline> outlines;
    for (const Ref<LevelObjectMonolith>& wall : Scene::Get().FindAll<LevelObjectMonolith>()) {
        const EdgeCollider2D* collider = wall->MonolithCollider().Get();
        // Fewer than three points enclose no area, so there would be no inside to test.
        if (collider == nullptr || !collider->IsActiveAndEnabled() || collider->Points().size() < 3) continue;
        Outline& outline = outlines.emplace_back(Outline{wall, {}});
        for (const Vector2& point : collider->Points())
            outline.points.push_back(collider->transform->TransformPoint(point));
    }
    return outlines;
}

// The modulo closes the loop: with four points, the last edge runs from point 3 back to point 0.
// The outline must not be empty.
Vector2 NearestOnOutline(const std::vector<Vector2>& outline, Vector2 point) {
    Vector2 nearest = outline.front();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3 onEdge = CommonUtility::NearestPointOnSegment(
            Vector3(outline[i], 0), Vector3(outline[(i + 1) % outline.size()], 0), Vector3(point, 0));
        if (glm::distance(Vector2(onEdge), point) < glm::distance(nearest, point)) nearest = onEdge;
    }
    return nearest;
}

}  // namespace

std::optional<WallEntry> WallEntry::Along(std::span<const Vector2> line) {
    if (line.empty()) return std::nullopt;
    const std::vector<Outline> outlines = WallOutlines();
    for (const Outline& outline : outlines) {
        if (CommonUtility::IsPointInPolygon(line.front(), outline.points))
            return WallEntry{outline.wall, NearestOnOutline(outline.points, line.front()), true};
    }
    // Out of every wall up to here, so the first outline that the line crosses is one that it goes into.
    for (std::size_t i = 1; i < line.size(); ++i) {
        std::optional<WallEntry> nearest;
        float nearestDistance = 0;
        for (const Outline& outline : outlines) {
            for (std::size_t j = 0; j < outline.points.size(); ++j) {
                const Vector2 start = outline.points[j];
                const Vector2 end = outline.points[(j + 1) % outline.points.size()];
                const std::optional<Vector2> crossing =
                    CommonUtility::LineSegmentsIntersection(line[i - 1], line[i], start, end);
                if (!crossing) continue;
                const float distance = glm::distance(line[i - 1], *crossing);
                // Outlines come in no order of distance, so all are compared; on a tie the first
                // one found stays.
                if (nearest && distance >= nearestDistance) continue;
                nearest = WallEntry{outline.wall, *crossing};
                nearestDistance = distance;
            }
        }
        // Later segments lie further along the line, so the first segment with a crossing settles
        // it.
        if (nearest) return nearest;
    }
    return std::nullopt;
}

Vector2 WallEntry::Touch(Vector2 from, float radius) const {
    const Vector2 way = point - from;
    // With no radius or no way to go there is nothing to sweep, and the entry itself is the
    // answer.
    if (radius <= 0 || glm::length(way) < 1e-4f) return point;
    std::vector<RaycastHit2D> hits;
    Physics2D::CircleCastAll(from, radius, way, glm::length(way), LayerMask::All(), hits);
    // The cast meets other colliders too, so only this wall's counts. The centroid is the circle's
    // centre at contact: from (0, 0) with radius 0.5 towards a face at x = 10, it is (9.5, 0).
    const auto hit = std::ranges::find_if(
        hits, [&](const RaycastHit2D& candidate) { return candidate.collider == wall->MonolithCollider(); });
    return hit != hits.end() ? hit->centroid : point;
}

}  // namespace Inkvale
