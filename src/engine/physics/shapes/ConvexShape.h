#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.h"

namespace Inkvale {

/// An axis-aligned box by its corners; the cheap first test before two shapes are compared.
struct Extent {
    Vector2 min;
    Vector2 max;

    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Extent Joined(const Extent& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// Everything the box covers on its way along `travel`.
    Extent Swept(Vector2 travel) const { return Joined({min + travel, max + travel}); }
};

/// Where a moving shape first touches another.
struct ShapeHit {
    /// The share of the way covered, 0 when the shapes overlap from the start.
    float fraction = 0;
    Vector2 point;
    /// Points out of the shape that was met; zero when the shapes overlap from the start.
    Vector2 normal;
};

/// The hull of a few points, grown by a radius. One point makes a circle, two an edge, more a polygon;
/// every collider is a list of these.
struct ConvexShape {
    static constexpr int MaxPoints = 8;

    std::array<Vector2, MaxPoints> points;
    int count = 0;
    float radius = 0;

    static ConvexShape Circle(Vector2 center, float radius);
    static ConvexShape Edge(Vector2 from, Vector2 to);
    static ConvexShape Box(Vector2 center, Vector2 size, float degrees = 0);

    std::span<Vector2> Points() { return std::span(points).first(count); }
    std::span<const Vector2> Points() const { return std::span(points).first(count); }
    Extent Bounds() const;

    /// 0 for a point inside.
    float DistanceTo(Vector2 point) const;
    /// Moves this shape from `start` (an offset from where it is) along `travel`, without turning it. Without travel it
    /// tests for overlap; touching counts.
    std::optional<ShapeHit> Sweep(Vector2 start, Vector2 travel, const ConvexShape& obstacle) const;
};

}  // namespace Inkvale
