#pragma once

#include "engine/physics/PointsCollider2D.h"

namespace Inkvale {

/// A filled outline of either winding. It may be concave but must not cross itself.
class PolygonCollider2D final : public PointsCollider2D {
private:
    void Describe(std::vector<ConvexShape>& pieces) const override;
};

}  // namespace Inkvale
