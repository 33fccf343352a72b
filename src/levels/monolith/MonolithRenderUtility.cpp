/*
 * Rebuilds what is drawn and collided with for one wall. The unique points of the record feed the
 * collider unchanged, then are moved inwards to become the spline, and the corners are found from
 * both lists together. Corner sprites come from the content manager and go back to it before a
 * rebuild.
 */
#include "levels/monolith/MonolithRenderUtility.h"

#include <utility>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/utils/CommonUtility.h"
#include "engine/base/Rect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/shapes/Spline.h"
#include "engine/scene/Transform.h"
#include "levels/monolith/CornerGraphic.h"
#include "levels/monolith/CornerInfo.h"
#include "levels/monolith/MonolithUtility.h"

namespace Inkvale {

namespace {

/// Where a wall is thinner than two contours, or an edge is shorter than the contour takes at its corners, the
/// moved-in outline leaves the wall, and a corner sprite placed by it would be drawn outside.
bool LiesInside(const CornerInfo& corner, const std::vector<Vector2>& outline) {
    // The box is in the sprite's own space, so each of its four corners is rotated and then moved
    // to the corner's position before the test. One corner outside the wall is enough to reject
    // the sprite.
    const Rect& box = corner.cornerSprite->Box();
    for (Vector2 point : {box.Min(), Vector2(box.XMax(), box.y), box.Max(), Vector2(box.x, box.YMax())}) {
        if (!CommonUtility::IsPointInPolygon(corner.Position() + Rotated(point, corner.Rotation()), outline))
            return false;
    }
    return true;
}

}  // namespace

void MonolithRenderUtility::RenderMonolith(const std::vector<PointData>& pointsData,
                                           std::vector<Ref<CornerGraphic>>& cornerObjects, Collider2D* shapeCollider,
                                           Spline& shapeSpline, Transform* parentTransform, bool forEdge) {
    // Old corners are returned first; the loop below only appends to the list.
    ClearCorners(cornerObjects);

    const std::vector<Vector2> sourcePoints = MonolithUtility::GetUniquePoints(pointsData);
    MonolithUtility::UpdateCollider(shapeCollider, sourcePoints, forEdge);

    const auto [outline, offset] = MonolithUtility::GetSplineOffset(sourcePoints);
    shapeSpline.points.clear();
    for (const Vector2& point : outline) shapeSpline.points.push_back({.position = Vector3(point, 0)});

    // The two lists must match index by index: outline[i] is sourcePoints[i] moved inwards. Turns
    // are measured on the source and sprites are placed on the outline.
    for (const CornerInfo& corner : MonolithUtility::GetCorners(outline, sourcePoints, offset)) {
        if (LiesInside(corner, sourcePoints))
            cornerObjects.push_back(Content::Management()->CreateCorner(corner, parentTransform));
    }
}

void MonolithRenderUtility::ClearCorners(std::vector<Ref<CornerGraphic>>& cornerObjects) {
    // The list is emptied before any corner is destroyed, so it never holds a corner that has
    // already been given back.
    for (CornerGraphic* corner : std::exchange(cornerObjects, {})) {
        if (corner) Content::Management()->DestroyCorner(corner);
    }
}

}  // namespace Inkvale
