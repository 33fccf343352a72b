/*
 * Keeps a line as three coefficients and answers questions about it by arithmetic on them.
 */
#include "levels/geometry/MathRay.h"

#include <cmath>

namespace Inkvale {

// c is computed from a and b, so those two must stay declared before it.
MathRay::MathRay(Vector2 p0, Vector2 p1) : a(p1.y - p0.y), b(p0.x - p1.x), c(a * p0.x + b * p0.y) {}

float MathRay::Angle() const {
    return glm::degrees(std::atan(a / b));
}

IntersectState MathRay::IntersectRay(const MathRay& otherRay, Vector2& intersect) const {
    const float determinant = a * otherRay.b - otherRay.a * b;
    if (std::abs(determinant) < DefautEpsilon) {
        intersect = {};
        return IntersectState::Parallel;
    }
    // Cramer's rule: x + y = 2 and x - y = 0 have the determinant -2 and cross at (1, 1).
    intersect = Vector2(otherRay.b * c - b * otherRay.c, a * otherRay.c - otherRay.a * c) / determinant;
    return IntersectState::Intersect;
}

bool MathRay::IsPointLay(Vector2 p, float precision) const {
    return std::abs(a * p.x + b * p.y - c) < precision;
}

}  // namespace Inkvale
