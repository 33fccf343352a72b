/*
 * Hands the outline to the partitioner, which appends its convex pieces.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/shapes/ConvexPartition.h"

namespace Inkvale {

void PolygonCollider2D::Describe(std::vector<ConvexShape>& pieces) const {
    PartitionIntoConvex(Points(), pieces);
}

}  // namespace Inkvale
