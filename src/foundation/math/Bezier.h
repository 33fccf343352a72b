#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Inkvale {

/// Points and polylines on Bézier curves. A polyline leaves out the start and finishes on the end.
class Bezier {
public:
    static Vector3 GetLinearPoint(Vector3 start, Vector3 end, float t);
    static Vector3 GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t);
    static Vector3 GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t);

    static std::vector<Vector3> GetLinearCurve(Vector3 start, Vector3 end, int pointsCount);
    static std::vector<Vector3> GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount);
    /// The pivot lies to the right of the way, off its middle by `curviness` times half its length.
    static std::vector<Vector3> GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount);
    /// With equal pivots this is the quadratic curve through that one.
    static std::vector<Vector3> GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2,
                                              int pointsCount);
};

}  // namespace Inkvale
