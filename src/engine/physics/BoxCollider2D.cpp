/*
 * Gives a collider the shape of one box; a new size marks the shape as changed, and setting the
 * same size again does nothing.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/base/Fields.h"
#include "engine/physics/shapes/ConvexShape.h"

namespace Inkvale {

void BoxCollider2D::Fields(FieldVisitor& visit) {
    Collider2D::Fields(visit);
    visit("size", size);
}

void BoxCollider2D::SetSize(Vector2 value) {
    if (size == value) return;
    size = value;
    MarkReshaped();
}

void BoxCollider2D::Describe(std::vector<ConvexShape>& pieces) const {
    pieces.push_back(ConvexShape::Box({}, size));
}

}  // namespace Inkvale
