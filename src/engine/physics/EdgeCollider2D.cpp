#include "engine/physics/EdgeCollider2D.h"

#include "engine/base/Fields.h"
#include "engine/physics/shapes/ConvexShape.h"

namespace Inkvale {

void EdgeCollider2D::Fields(FieldVisitor& visit) {
    Collider2D::Fields(visit);
    visit("points", points);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
    if (points == value) return;
    points = std::move(value);
    MarkReshaped();
}

void EdgeCollider2D::Describe(std::vector<ConvexShape>& pieces) const {
    for (size_t i = 1; i < points.size(); ++i) pieces.push_back(ConvexShape::Edge(points[i - 1], points[i]));
}

}  // namespace Inkvale
