#include "engine/physics/solver/SolverShape.h"

#include "engine/physics/solver/SolverUnits.h"

namespace Inkvale {
namespace {

/// In world units.
constexpr float LeastSize = b2_linearSlop / MetresPerUnit;
/// Box2D rests polygons this far apart on each side. Without taking it off, blocks that are authored edge to edge
/// would start by pushing each other away.
constexpr float Skin = (b2_polygonRadius - b2_linearSlop / 2) / MetresPerUnit;

/// Moves the sides of a counter-clockwise polygon inwards, unless that would turn one of them over.
void RemoveSkin(ConvexShape& polygon) {
    const int count = polygon.count;
    const auto side = [count](const ConvexShape& shape, int i) {
        return shape.points[(i + 1) % count] - shape.points[i];
    };

    ConvexShape inner = polygon;
    for (int i = 0; i < count; ++i) {
        const Vector2 before = Rotated(Normalized(side(polygon, (i + count - 1) % count)), 90);
        const Vector2 after = Rotated(Normalized(side(polygon, i)), 90);
        inner.points[i] += (before + after) * (Skin / (1 + glm::dot(before, after)));
    }
    for (int i = 0; i < count; ++i) {
        if (!(glm::dot(side(inner, i), Normalized(side(polygon, i))) > 4 * LeastSize)) return;
    }
    polygon = inner;
}

}  // namespace

SolverShape::SolverShape(const ConvexShape& source) {
    if (source.count == 1) {
        b2CircleShape& circle = shape.emplace<b2CircleShape>();
        circle.m_p = ToSolver(source.points[0]);
        circle.m_radius = source.radius * MetresPerUnit;
        isUsable = source.radius > LeastSize;
    } else if (source.count == 2) {
        shape.emplace<b2EdgeShape>().SetTwoSided(ToSolver(source.points[0]), ToSolver(source.points[1]));
        isUsable = glm::distance(source.points[0], source.points[1]) > LeastSize;
    } else {
        isUsable = MakePolygon(source);
    }
}

bool SolverShape::MakePolygon(const ConvexShape& source) {
    ConvexShape polygon;
    for (const Vector2& point : source.Points()) {
        const auto isBeside = [&](Vector2 kept) { return !(glm::distance(kept, point) > LeastSize); };
        if (std::ranges::none_of(polygon.Points(), isBeside)) polygon.points[polygon.count++] = point;
    }

    float area = 0;
    for (int i = 2; i < polygon.count; ++i) {
        area += Cross(polygon.points[i - 1] - polygon.points[0], polygon.points[i] - polygon.points[0]) / 2;
    }
    if (!(std::abs(area) > 4 * LeastSize * LeastSize)) return false;
    if (area < 0) std::ranges::reverse(polygon.Points());
    RemoveSkin(polygon);

    std::array<b2Vec2, ConvexShape::MaxPoints> points;
    std::ranges::transform(polygon.Points(), points.begin(), ToSolver);
    shape.emplace<b2PolygonShape>().Set(points.data(), polygon.count);
    return true;
}

}  // namespace Inkvale
