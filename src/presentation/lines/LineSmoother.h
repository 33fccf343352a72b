#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Inkvale {

/// Rounds off a polyline.
class LineSmoother {
public:
    /// The input points, with more about `segmentSize` apart between them. A size of 0 or less adds none.
    static std::vector<Vector3> SmoothLine(std::span<const Vector3> inputPoints, float segmentSize);
};

}  // namespace Inkvale
