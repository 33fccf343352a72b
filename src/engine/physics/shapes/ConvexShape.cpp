#include "engine/physics/shapes/ConvexShape.h"

#include <box2d/b2_distance.h>

namespace Inkvale {
namespace {

/// Shapes closer than this touch. It is well above the rounding error of a coordinate within a level.
constexpr float TouchingGap = 0.002f;
constexpr int MaxAdvances = 24;

/// Measures the gap between two shapes, again and again as the first one moves.
class GapGauge {
public:
    struct Gap {
        float width;
        Vector2 point;
        Vector2 normal;
    };

    GapGauge(const ConvexShape& moving, const ConvexShape& obstacle)
        : movingRadius(moving.radius), obstacleRadius(obstacle.radius) {
        Fill(input.proxyA, movingPoints, moving);
        Fill(input.proxyB, obstaclePoints, obstacle);
        input.transformA.SetIdentity();
        input.transformB.SetIdentity();
        input.useRadii = false;
    }

    Gap At(Vector2 offset) {
        input.transformA.p.Set(offset.x, offset.y);
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);

        const Vector2 onMoving(output.pointA.x, output.pointA.y);
        const Vector2 onObstacle(output.pointB.x, output.pointB.y);
        const Vector2 normal = output.distance > 0 ? (onMoving - onObstacle) / output.distance : Vector2();
        return {output.distance - movingRadius - obstacleRadius, onObstacle + normal * obstacleRadius, normal};
    }

private:
    using Points = std::array<b2Vec2, ConvexShape::MaxPoints>;

    static void Fill(b2DistanceProxy& proxy, Points& points, const ConvexShape& shape) {
        for (int i = 0; i < shape.count; ++i) points[i].Set(shape.points[i].x, shape.points[i].y);
        proxy.Set(points.data(), shape.count, 0);
    }

    Points movingPoints;
    Points obstaclePoints;
    float movingRadius;
    float obstacleRadius;
    b2DistanceInput input;
    b2SimplexCache cache{};
};

}  // namespace

ConvexShape ConvexShape::Circle(Vector2 center, float radius) {
    return {{center}, 1, radius};
}

ConvexShape ConvexShape::Edge(Vector2 from, Vector2 to) {
    return {{from, to}, 2};
}

ConvexShape ConvexShape::Box(Vector2 center, Vector2 size, float degrees) {
    const Vector2 axis(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    const Vector2 right = axis * (size.x / 2);
    const Vector2 up = Vector2(-axis.y, axis.x) * (size.y / 2);
    return {{center - right - up, center + right - up, center + right + up, center - right + up}, 4};
}

Extent ConvexShape::Bounds() const {
    Extent bounds{points[0], points[0]};
    for (const Vector2& point : Points()) bounds = bounds.Joined({point, point});
    return {bounds.min - radius, bounds.max + radius};
}

float ConvexShape::DistanceTo(Vector2 point) const {
    return std::max(GapGauge(Circle(point, 0), *this).At({}).width, 0.0f);
}

// The gap between two convex shapes is a convex function of the way covered, so advancing to where its tangent
// reaches zero never passes the first contact, however thin the obstacle.
std::optional<ShapeHit> ConvexShape::Sweep(Vector2 start, Vector2 travel, const ConvexShape& obstacle) const {
    GapGauge gauge(*this, obstacle);
    ShapeHit hit;
    for (int i = 0; i < MaxAdvances; ++i) {
        const GapGauge::Gap gap = gauge.At(start + travel * hit.fraction);
        hit.point = gap.point;
        if (gap.width <= TouchingGap) return hit;

        const float approach = -glm::dot(travel, gap.normal);
        if (approach <= 0) return std::nullopt;
        hit.fraction += (gap.width - TouchingGap / 2) / approach;
        if (hit.fraction > 1) return std::nullopt;
        // Taken before the advance: across the last, tiny gap the direction is mostly rounding error.
        hit.normal = gap.normal;
    }
    return std::nullopt;
}

}  // namespace Inkvale
