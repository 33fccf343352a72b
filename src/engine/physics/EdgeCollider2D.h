#pragma once

#include "engine/physics/Collider2D.h"

namespace Inkvale {

/// A two-sided line through points; repeating the first point at the end closes it. It has no inside, and two of them
/// never collide.
class EdgeCollider2D final : public Collider2D {
public:
    void Fields(FieldVisitor& visit) override;

    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);

private:
    void Describe(std::vector<ConvexShape>& pieces) const override;

    std::vector<Vector2> points;
};

}  // namespace Inkvale
