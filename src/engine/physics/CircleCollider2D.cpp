/*
 * Gives a collider the shape of one circle; a new radius marks the shape as changed, and a
 * negative one counts by its absolute value.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/base/Fields.h"
#include "engine/physics/shapes/ConvexShape.h"

namespace Inkvale {

void CircleCollider2D::Fields(FieldVisitor& visit) {
    Collider2D::Fields(visit);
    visit("radius", radius);
}

void CircleCollider2D::SetRadius(float value) {
    if (radius == value) return;
    radius = value;
    MarkReshaped();
}

void CircleCollider2D::Describe(std::vector<ConvexShape>& pieces) const {
    pieces.push_back(ConvexShape::Circle({}, std::abs(radius)));
}

}  // namespace Inkvale
