#pragma once

#include "engine/physics/PointsCollider2D.h"

namespace Inkvale {

/// A two-sided line through points; repeating the first point at the end closes it. It has no inside, and two of them
/// never collide.
class EdgeCollider2D final : public PointsCollider2D {
private:
    void Describe(std::vector<ConvexShape>& pieces) const override;
};

}  // namespace Inkvale
