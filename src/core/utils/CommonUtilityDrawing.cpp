/*
 * Draws rectangles, circles, arrows and crosses as debug lines, keeping nothing between calls.
 */
#include "core/utils/CommonUtility.h"
#include "engine/render/DebugDraw.h"

namespace Inkvale {

void CommonUtility::DrawRect(Rect rect, Color color, float duration) {
    for (const float y : {rect.y, rect.YMax()}) DebugDraw::Line({rect.x, y}, {rect.XMax(), y}, color, duration);
    for (const float x : {rect.x, rect.XMax()}) DebugDraw::Line({x, rect.y}, {x, rect.YMax()}, color, duration);
}

void CommonUtility::DrawCircle(Vector3 center, float radius, int segmentsCount, Color color, bool shouldDrawRadius,
                               float duration) {
    const auto point = [&](int i) {
        return center +
               Vector3(Rotated({0.0f, radius}, -360.0f * static_cast<float>(i) / static_cast<float>(segmentsCount)),
                       0.0f);
    };
    // The last segment ends a full turn from point(0), which closes the outline; four segments
    // step by 90 degrees. A count of zero draws nothing, and the check below then keeps point(0)
    // from dividing by zero.
    for (int i = 0; i < segmentsCount; ++i) DebugDraw::Line(point(i), point(i + 1), color, duration);
    if (shouldDrawRadius && segmentsCount > 0) DebugDraw::Line(center, point(0), color, duration);
}

void CommonUtility::DrawArrow(Vector3 from, Vector3 to, Color color, float arrowHeadAngle, float arrowHeadLength) {
    DebugDraw::Line(from, to, color, 0.0f);
    // Vector2(arrowHeadLength) already points at 45 degrees, hence the subtraction. For an arrow
    // to the right this is 180 - 45 = 135, which turns that vector to point back left along the
    // shaft.
    const float back = SignedAngle({-1.0f, 0.0f}, to - from) - 45.0f;
    for (const float spread : {arrowHeadAngle, -arrowHeadAngle}) {
        DebugDraw::Line(to, to + Vector3(Rotated(Vector2(arrowHeadLength), back + spread), 0.0f), color, 0.0f);
    }
}

void CommonUtility::DrawCross(Vector3 position, float size, float duration, Color color) {
    // The arms are diagonals, so the cross is an X that spans twice `size` in width and height.
    for (const Vector3& arm : {Vector3(size, size, 0), Vector3(size, -size, 0)}) {
        DebugDraw::Line(position - arm, position + arm, color, duration);
    }
}

}  // namespace Inkvale
