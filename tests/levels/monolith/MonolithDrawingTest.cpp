#include <fmt/format.h>

#include "app/GameTest.h"
#include "core/utils/CommonUtility.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/shapes/SpriteShapeRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/PlacedObjects.h"
#include "levels/monolith/CornerGraphic.h"
#include "objects/monolith/LevelObjectMonolith.h"

namespace Inkvale {
namespace {

/// How far the drawn wall may stray from where it collides, in world units: less than an arrow's radius.
constexpr float Tolerance = 0.5f;
/// Between the points where the outline is checked along each edge.
constexpr float Step = 0.5f;

struct Triangle {
    Vector2 a, b, c;
};

/// What the wall's renderer and its corner sprites put into a batch, in the world.
std::vector<Triangle> DrawnTriangles(const LevelObjectMonolith& wall) {
    std::vector<Renderer*> renderers{wall.GetComponent<SpriteShapeRenderer>().Get()};
    for (const Ref<CornerGraphic>& corner : wall.GetComponentsInChildren<CornerGraphic>())
        renderers.push_back(corner->GetComponent<SpriteRenderer>().Get());

    MeshBatch batch;
    batch.Begin(DrawList::Box::Everything(), 1.0f);
    for (Renderer* renderer : renderers) {
        batch.SetTransform(renderer->transform->LocalToWorld());
        renderer->Draw(batch);
    }
    DrawList& list = batch.End();
    list.Finish();
    const auto at = [&list](uint32_t index) { return Vector2(list.Vertices()[index].position); };
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i + 2 < list.Indices().size(); i += 3) {
        const std::span<const uint32_t> indices = list.Indices().subspan(i, 3);
        triangles.push_back({at(indices[0]), at(indices[1]), at(indices[2])});
    }
    return triangles;
}

float DistanceToTriangle(Vector2 point, const Triangle& triangle) {
    const float ab = Cross(triangle.b - triangle.a, point - triangle.a);
    const float bc = Cross(triangle.c - triangle.b, point - triangle.b);
    const float ca = Cross(triangle.a - triangle.c, point - triangle.c);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return 0;
    return std::min({CommonUtility::CalculateDistanceFromPointToSegment(point, triangle.a, triangle.b),
                     CommonUtility::CalculateDistanceFromPointToSegment(point, triangle.b, triangle.c),
                     CommonUtility::CalculateDistanceFromPointToSegment(point, triangle.c, triangle.a)});
}

float DistanceToOutline(Vector2 point, const std::vector<Vector2>& outline) {
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < outline.size(); ++i)
        nearest = std::min(nearest, CommonUtility::CalculateDistanceFromPointToSegment(
                                        point, outline[i], outline[(i + 1) % outline.size()]));
    return nearest;
}

/// The collider's closed loop in the world, without its closing point.
std::vector<Vector2> ColliderOutline(const LevelObjectMonolith& wall) {
    std::vector<Vector2> outline;
    for (Vector2 point : wall.MonolithCollider()->Points()) outline.push_back(wall.transform->TransformPoint(point));
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    return outline;
}

/// The drawn wall reaches every point of the collider's outline, and nothing of it lies beyond that outline.
void ExpectDrawnWhereItCollides(const LevelObjectMonolith& wall) {
    const std::vector<Vector2> outline = ColliderOutline(wall);
    const std::vector<Triangle> triangles = DrawnTriangles(wall);
    ASSERT_GE(outline.size(), 3u);
    ASSERT_FALSE(triangles.empty());

    int misses = 0;
    for (std::size_t i = 0; i < outline.size() && misses < 3; ++i) {
        const Vector2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const int steps = std::max(1, int(std::ceil(glm::distance(from, to) / Step)));
        for (int step = 0; step < steps && misses < 3; ++step) {
            const Vector2 point = glm::mix(from, to, float(step) / float(steps));
            float nearest = std::numeric_limits<float>::infinity();
            for (const Triangle& triangle : triangles) nearest = std::min(nearest, DistanceToTriangle(point, triangle));
            if (nearest > Tolerance) {
                ++misses;
                ADD_FAILURE() << "nothing is drawn within " << nearest << " of the outline at " << point.x << ", "
                              << point.y;
            }
        }
    }
    for (const Triangle& triangle : triangles) {
        for (Vector2 corner : {triangle.a, triangle.b, triangle.c}) {
            if (CommonUtility::IsPointInPolygon(corner, outline) || misses >= 6) continue;
            const float beyond = DistanceToOutline(corner, outline);
            if (beyond > Tolerance) {
                ++misses;
                ADD_FAILURE() << "drawn " << beyond << " beyond the outline at " << corner.x << ", " << corner.y;
            }
        }
    }
}

using MonolithDrawing = GameTest;

/// The levels' outlines hold every kind that a wall has: ledges cut at 45 degrees, slabs thinner than two bands, a
/// pillar four wide, edges two long between steep slopes, slopes of 2:1, and turns of 30, 60, 120 and 135 degrees.
TEST_F(MonolithDrawing, CoversTheColliderOfEveryWallOfEveryLevel) {
    Boot("--pref main_drw_tutorial=1");
    const Json answer = Run("levels");
    int walls = 0;
    for (const Json& level : answer.At("levels").AsArray()) {
        const std::string title = level.At("title").AsString();
        SCOPED_TRACE(title);
        Run(fmt::format("level {} {}", level.At("mode").AsString(), title));
        for (const Ref<LevelObjectMonolith>& wall : PlacedObjects::OfClass<LevelObjectMonolith>()) {
            ExpectDrawnWhereItCollides(*wall);
            ++walls;
        }
    }
    EXPECT_GT(walls, 400);
}

}  // namespace
}  // namespace Inkvale
