/*
 * Stores the points, and marks the collider reshaped only when a new list differs from the old.
 */
#include "engine/physics/PointsCollider2D.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void PointsCollider2D::Fields(FieldVisitor& visit) {
    Collider2D::Fields(visit);
    visit("points", points);
}

void PointsCollider2D::SetPoints(std::vector<Vector2> value) {
    if (points == value) return;
    points = std::move(value);
    MarkReshaped();
}

}  // namespace Inkvale
