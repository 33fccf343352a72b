#pragma once

#include "engine/physics/Collider2D.h"

namespace Inkvale {

/// A filled outline of either winding. It may be concave but must not cross itself.
class PolygonCollider2D final : public Collider2D {
public:
    void Fields(FieldVisitor& visit) override;

    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);

private:
    void Describe(std::vector<ConvexShape>& pieces) const override;

    std::vector<Vector2> points;
};

}  // namespace Inkvale
