/*
 * Turns a row of points into edges between neighbours: three points give two, and fewer than two
 * give none.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/shapes/ConvexShape.h"

namespace Inkvale {

void EdgeCollider2D::Describe(std::vector<ConvexShape>& pieces) const {
    const std::vector<Vector2>& points = Points();
    for (size_t i = 1; i < points.size(); ++i) pieces.push_back(ConvexShape::Edge(points[i - 1], points[i]));
}

}  // namespace Inkvale
