#pragma once

#include "levels/geometry/MathRay.h"
#include "levels/geometry/PointPair.h"

namespace Inkvale {

/// Angles, turns and crossings of edges in the plane. Angles are in degrees.
class MathUtility {
public:
    /// Whether edge `p1` turns left from edge `p0`. `angle` receives the turn, from -180 to 180, left being positive.
    static bool IsCounterClockwise(const PointPair& p0, const PointPair& p1, float& angle);

    /// A direction's angle, from 0 up to but not including 360.
    static float PositiveAngle(Vector2 v);
    static float PositiveAngle(Vector2 v0, Vector2 v1) { return PositiveAngle(v1 - v0); }
    static float PositiveAngle(const PointPair& p) { return PositiveAngle(p.p0, p.p1); }
    /// Adds one turn only, so an angle below -360 stays negative.
    static float PositiveAngle(float angle);

    /// Crosses the infinite lines through the two pairs.
    static IntersectState RaysIntersect(const PointPair& seg0, const PointPair& seg1, Vector2& intersect);
    static bool IsRaysIntersect(const PointPair& seg0, const PointPair& seg1, Vector2& intersect);

    static bool InRange(float minBorder, float maxBorder, float value) {
        return minBorder <= value && value <= maxBorder;
    }
};

}  // namespace Inkvale
