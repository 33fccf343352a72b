/*
 * Works out turns and directions from vectors, and leaves the crossing of lines to MathRay.
 */
#include "levels/geometry/MathUtility.h"

#include <algorithm>
#include <cmath>

namespace Inkvale {

bool MathUtility::IsCounterClockwise(const PointPair& p0, const PointPair& p1, float& angle) {
    const Vector2 u = p0.p1 - p0.p0;
    const Vector2 w = p1.p1 - p1.p0;
    const float lengths = std::sqrt(glm::dot(u, u) * glm::dot(w, w));
    // Edges of almost no length have no direction and give 0. The clamp keeps rounding from
    // pushing the cosine past 1, where acos returns NaN.
    angle = lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(u, w) / lengths, -1.0f, 1.0f)));
    // acos gives only the size of the turn; the cross product gives its side. From (1, 0) to (0,
    // -1) it is -1, so 90 becomes -90.
    if (u.x * w.y - u.y * w.x < 0) angle = -angle;
    return angle > 0 && angle < 180;
}

float MathUtility::PositiveAngle(Vector2 v) {
    return PositiveAngle(glm::degrees(std::atan2(v.y, v.x)));
}

float MathUtility::PositiveAngle(float angle) {
    // fmod keeps the sign of its dividend, hence the turn added first: -90 gives 270, and 360
    // gives 0.
    return std::fmod(angle + 360, 360.0f);
}

IntersectState MathUtility::RaysIntersect(const PointPair& seg0, const PointPair& seg1, Vector2& intersect) {
    return MathRay(seg0.p0, seg0.p1).IntersectRay(MathRay(seg1.p0, seg1.p1), intersect);
}

bool MathUtility::IsRaysIntersect(const PointPair& seg0, const PointPair& seg1, Vector2& intersect) {
    return RaysIntersect(seg0, seg1, intersect) == IntersectState::Intersect;
}

}  // namespace Inkvale
