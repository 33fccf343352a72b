#include "engine/physics/PolygonCollider2D.h"

#include "engine/base/Fields.h"
#include "engine/physics/shapes/ConvexPartition.h"

namespace Inkvale {

void PolygonCollider2D::Fields(FieldVisitor& visit) {
    Collider2D::Fields(visit);
    visit("points", points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    if (points == value) return;
    points = std::move(value);
    MarkReshaped();
}

void PolygonCollider2D::Describe(std::vector<ConvexShape>& pieces) const {
    PartitionIntoConvex(points, pieces);
}

}  // namespace Inkvale
