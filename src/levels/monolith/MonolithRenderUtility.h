#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "levels/monolith/PointData.h"

namespace Inkvale {

class Collider2D;
class CornerGraphic;
class Transform;
struct Spline;

/// Builds a wall's collider, spline and corner sprites from its record.
class MonolithRenderUtility {
public:
    /// `cornerObjects` is the wall's own list; its old corners go back to their pool.
    static void RenderMonolith(const std::vector<PointData>& pointsData, std::vector<Ref<CornerGraphic>>& cornerObjects,
                               Collider2D* shapeCollider, Spline& shapeSpline, Transform* parentTransform,
                               bool forEdge);
    static void ClearCorners(std::vector<Ref<CornerGraphic>>& cornerObjects);
};

}  // namespace Inkvale
