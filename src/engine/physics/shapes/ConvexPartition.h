#pragma once

#include <span>
#include <vector>

#include "engine/physics/shapes/ConvexShape.h"

namespace Inkvale {

/// Appends convex pieces that together cover a simple polygon of either winding. Repeated and collinear points are
/// dropped; an outline that crosses itself is covered only in part.
void PartitionIntoConvex(std::span<const Vector2> outline, std::vector<ConvexShape>& pieces);

}  // namespace Inkvale
