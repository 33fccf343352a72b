#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "levels/monolith/CornerInfo.h"
#include "levels/monolith/PointData.h"

namespace Inkvale {

class Collider2D;
class LevelObjectMonolith;
struct Spline;

/// The geometry of a wall: its collider's points, its spline and its corners. Angles are in degrees.
class MonolithUtility {
public:
    struct SplineOffset {
        std::vector<Vector2> points;
        /// The thickness of the contour.
        float offset = 0;
    };

    static constexpr float PointsDifference = 1.0f;
    static constexpr float AnglesDifference = 0.25f;

    static std::vector<Vector2> GetUniquePoints(const std::vector<PointData>& pointData);
    static std::vector<Vector2> GetPoints(const Spline& spline);
    /// Only polygon and edge colliders are changed.
    static void UpdateCollider(Collider2D* collider, const std::vector<Vector2>& sourcePoints, bool needClose);
    /// Drops each point that lies too near the one given before it; `forEdge` closes the loop.
    static std::vector<Vector2> VerifyPoints(const std::vector<Vector2>& points, bool forEdge);

    static SplineOffset GetSplineOffset(const std::vector<Vector2>& sourcePoints);
    /// Moves every edge to its right, which is into a clockwise outline, and mitres the corners.
    static std::vector<Vector2> MakePointsOffset(const std::vector<Vector2>& points, float offset);
    static Vector2 VectorsNormalOffset(Vector2 v0, Vector2 v1, float magnitude);

    static std::vector<CornerInfo> GetCorners(const std::vector<Vector2>& points,
                                              const std::vector<Vector2>& sourcePoints, float offset);
    /// The angle of the corner art that serves this turn, if any does.
    static std::optional<float> RoundAngle(float angle);
    static float CornerAngle(CornerFormType formType, float parentAngle, float cornerAngle);
    static Vector2 CornerOffset(const CornerInfo& corner);

    /// The ends, in the world, of the wall's spline segment that is nearest to the position. Throws without a wall.
    static std::pair<Vector3, Vector3> GetLeftAndRightNearPoint(const LevelObjectMonolith* monolith,
                                                                Vector3 anotherObjectPosition);
};

}  // namespace Inkvale
