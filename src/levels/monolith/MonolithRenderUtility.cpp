#include "levels/monolith/MonolithRenderUtility.h"

#include <utility>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/shapes/Spline.h"
#include "engine/scene/Transform.h"
#include "levels/monolith/CornerGraphic.h"
#include "levels/monolith/CornerInfo.h"
#include "levels/monolith/MonolithUtility.h"

namespace Inkvale {

void MonolithRenderUtility::RenderMonolith(const std::vector<PointData>& pointsData,
                                           std::vector<Ref<CornerGraphic>>& cornerObjects, Collider2D* shapeCollider,
                                           Spline& shapeSpline, Transform* parentTransform, bool forEdge) {
    ClearCorners(cornerObjects);

    const std::vector<Vector2> sourcePoints = MonolithUtility::GetUniquePoints(pointsData);
    MonolithUtility::UpdateCollider(shapeCollider, sourcePoints, forEdge);

    const auto [outline, offset] = MonolithUtility::GetSplineOffset(sourcePoints);
    shapeSpline.points.clear();
    for (const Vector2& point : outline) shapeSpline.points.push_back({.position = Vector3(point, 0)});

    for (const CornerInfo& corner : MonolithUtility::GetCorners(outline, sourcePoints, offset)) {
        cornerObjects.push_back(Content::Management()->CreateCorner(corner, parentTransform));
    }
}

void MonolithRenderUtility::ClearCorners(std::vector<Ref<CornerGraphic>>& cornerObjects) {
    for (CornerGraphic* corner : std::exchange(cornerObjects, {})) {
        if (corner) Content::Management()->DestroyCorner(corner);
    }
}

}  // namespace Inkvale
