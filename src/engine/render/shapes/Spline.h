#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Inkvale {

class FieldVisitor;

/// A `Linear` point ignores its tangents.
INKVALE_ENUM(ShapeTangentMode, Linear = 0, Continuous = 1, Broken = 2);

struct SplinePoint {
    void Fields(FieldVisitor& visit);

    Vector3 position;
    ShapeTangentMode tangentMode = ShapeTangentMode::Linear;
    /// The Bezier handles towards the point before and the point after, from `position`.
    Vector2 leftTangent;
    Vector2 rightTangent;
    /// Scales the edge band here.
    float height = 1;
};

/// The outline of a sprite shape, clockwise with y up.
struct Spline {
    void Fields(FieldVisitor& visit);

    std::vector<SplinePoint> points;
    /// An open spline has no fill.
    bool isOpenEnded = false;
};

}  // namespace Inkvale
