#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Inkvale {

/// The base of the colliders that are given as a list of points in their object's space.
class PointsCollider2D : public Collider2D {
public:
    void Fields(FieldVisitor& visit) override;

    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);

private:
    std::vector<Vector2> points;
};

}  // namespace Inkvale
