#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

/// A placement in the plane: where the two unit axes and the origin go.
struct Affine2 {
    static Affine2 FromPose(Vector2 position, float degrees, Vector2 scale);
    /// What a 3D matrix does to the plane z = 0, seen from the front.
    static Affine2 FromMatrix(const Matrix4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

    Vector2 Direction(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vector2 Point(Vector2 point) const { return Direction(point) + origin; }
    /// A placement that flattens the plane has no inverse, and gives one that maps everything to zero.
    Affine2 Inverse() const;

    Affine2 operator*(const Affine2& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin{0, 0};
};

}  // namespace Inkvale
