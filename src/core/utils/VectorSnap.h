#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

/// Puts a vector on a grid.
template <class Vector>
struct VectorSnap {
    /// Cuts each component towards zero, to a multiple of the step.
    static Vector Snap(Vector vector, float snapDenominator) {
        return glm::trunc(vector / snapDenominator) * snapDenominator;
    }
};

using Vector2Extension = VectorSnap<Vector2>;
using Vector3Extension = VectorSnap<Vector3>;

}  // namespace Inkvale
