#pragma once

#include "engine/base/Ray.h"

namespace Inkvale {

/// An endless flat surface through a point, facing along its normal; both of its sides count.
struct Plane {
    /// `normal` need not be of length 1; a zero one gives a plane that no ray meets.
    Plane(Vector3 normal, Vector3 point);

    /// The signed distance of a point, positive on the side that the normal faces.
    float GetDistanceToPoint(Vector3 point) const;
    /// Whether the ray meets the plane ahead of its origin, and where along it. A ray that runs parallel to the plane,
    /// or away from it, misses; `distance` is then 0 when parallel and the (negative) distance behind otherwise.
    bool Raycast(const Ray& ray, float& distance) const;

    Vector3 normal;
    /// The signed distance of the origin along the normal, negated.
    float distance = 0;
};

}  // namespace Inkvale
