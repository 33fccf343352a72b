/*
 * Evaluates linear, quadratic and cubic Bézier points and samples them into polylines at even
 * steps of t, falling back to a simpler curve where the pivots add no bend of their own.
 */
#include "foundation/math/Bezier.h"

#include <cmath>

namespace Inkvale {
namespace {

std::vector<Vector3> Sample(int count, const auto& pointAt) {
    std::vector<Vector3> points;
    if (count <= 0) return points;
    const float step = 1.0f / static_cast<float>(count);
    // Counting from 1 leaves out t = 0: a count of 4 gives t = 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= count; ++i) points.push_back(pointAt(static_cast<float>(i) * step));
    return points;
}

}  // namespace

Vector3 Bezier::GetLinearPoint(Vector3 start, Vector3 end, float t) {
    return start + (end - start) * t;
}

Vector3 Bezier::GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t) {
    const float u = 1 - t;
    return u * u * start + 2 * u * t * pivot + t * t * end;
}

Vector3 Bezier::GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * pivot1 + 3 * u * t * t * pivot2 + t * t * t * end;
}

std::vector<Vector3> Bezier::GetLinearCurve(Vector3 start, Vector3 end, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Vector3> Bezier::GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Vector3> Bezier::GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount) {
    const Vector3 middle = (start + end) * 0.5f;
    const Vector3 back = middle - end;
    const float flatLength = std::hypot(back.x, back.y);
    // Without a distance in x and y there is no sideways direction, and the division below would
    // be by zero.
    if (curviness == 0 || flatLength == 0) return GetLinearCurve(start, end, pointsCount);

    // The offset is `back` turned by a quarter and scaled. From (0, 0) to (10, 0) with curviness
    // 1, `back` is (-5, 0), flatLength 5 and reach 1, so the pivot is (5, -5). Its z is 0 whatever
    // the ends have.
    const float reach = 0.5f * glm::distance(start, end) * curviness / flatLength;
    const Vector3 pivot(middle.x - back.y * reach, middle.y + back.x * reach, 0);
    return GetQuadraticCurve(start, end, pivot, pointsCount);
}

std::vector<Vector3> Bezier::GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2,
                                           int pointsCount) {
    if (glm::distance(pivot1, pivot2) < 1e-5f) return GetQuadraticCurve(start, end, pivot1, pointsCount);
    return Sample(pointsCount, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

}  // namespace Inkvale
