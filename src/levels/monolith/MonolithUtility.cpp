/*
 * Turns the raw outline of a wall into collider points, an inset contour and placed corner
 * sprites. MakePointsOffset yields one point for each source point, and GetCorners relies on that
 * to pair a turn of the source with its place on the inset outline. A turn is then snapped to an
 * angle that has art, and CornerAngle and CornerOffset choose the placement by that snapped angle
 * and the corner's form. Outlines are treated as closed: the last point is followed by the first.
 */
#include "levels/monolith/MonolithUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/settings/FindRow.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/shapes/Spline.h"
#include "engine/scene/Transform.h"
#include "levels/geometry/MathUtility.h"
#include "levels/geometry/PointPair.h"
#include "objects/monolith/CommonMonolithSettings.h"
#include "objects/monolith/LevelObjectMonolith.h"

namespace Inkvale {

namespace {

// Maps a measured turn, in degrees, to the angle of the art drawn for it.
struct AngleAccordance {
    float sourceAngle;
    float correctAngle;
};

/// The odd ones are the turns onto slopes of 2:1 and 1:2.
constexpr AngleAccordance Angles[] = {{63.435f, 60},  {26.565f, 30}, {90, 90},  {116.565f, 120},
                                      {57.5288f, 60}, {45, 45},      {135, 135}};

/// The edges that arrive at a point of a closed outline and leave it, and the signed turn between them.
struct Turn {
    // The index wraps both ways: with 4 points, index 0 takes its arriving edge from point 3, and
    // index 3 leaves towards point 0. The list must not be empty, since its size is the divisor.
    Turn(const std::vector<Vector2>& points, std::size_t index)
        : arriving{points[(index + points.size() - 1) % points.size()], points[index]},
          leaving{points[index], points[(index + 1) % points.size()]} {
        // IsCounterClockwise also fills in angle, which is why the member is passed along.
        isCounterClockwise = MathUtility::IsCounterClockwise(arriving, leaving, angle);
    }

    PointPair arriving;
    PointPair leaving;
    float angle = 0;
    bool isCounterClockwise = false;
};

// Both ends move by the same vector, so the edge keeps its direction and length.
PointPair Shifted(const PointPair& edge, float offset) {
    const Vector2 shift = MonolithUtility::VectorsNormalOffset(edge.p0, edge.p1, offset);
    return {edge.p0 + shift, edge.p1 + shift};
}

Vector2 Along(float length, float degrees) {
    return Rotated(Vector2(length, 0), degrees);
}

// Compares with a tolerance of one degree, so the angles given need not match exactly as floats.
bool IsAnyOf(float angle, std::initializer_list<float> angles) {
    return std::ranges::any_of(angles, [angle](float other) { return std::abs(angle - other) < 1; });
}

}  // namespace

std::vector<Vector2> MonolithUtility::GetUniquePoints(const std::vector<PointData>& pointData) {
    std::vector<Vector2> points;
    for (const PointData& record : pointData) {
        // FindRow returns the first record with this index, so comparing addresses drops later
        // duplicates and keeps the order of the rest.
        if (FindRow(pointData, &PointData::pointIndex, record.pointIndex) == &record)
            points.emplace_back(record.pointPosition);
    }
    return points;
}

std::vector<Vector2> MonolithUtility::GetPoints(const Spline& spline) {
    std::vector<Vector2> points;
    points.reserve(spline.points.size());
    for (const SplinePoint& point : spline.points) points.emplace_back(point.position);
    return points;
}

void MonolithUtility::UpdateCollider(Collider2D* collider, const std::vector<Vector2>& sourcePoints, bool needClose) {
    if (auto* polygon = dynamic_cast<PolygonCollider2D*>(collider)) {
        polygon->SetPoints(VerifyPoints(sourcePoints, needClose));
    } else if (auto* edge = dynamic_cast<EdgeCollider2D*>(collider)) {
        edge->SetPoints(VerifyPoints(sourcePoints, needClose));
    } else {
        // A null collider fails both casts too and ends here, before SetOffset could be called on
        // it.
        return;
    }
    // The points are already in the wall's space, so an offset left on the collider would shift
    // the shape away from the wall.
    collider->SetOffset(Vector2());
}

std::vector<Vector2> MonolithUtility::VerifyPoints(const std::vector<Vector2>& points, bool forEdge) {
    std::vector<Vector2> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The distance is taken to the previous source point, even if that one was dropped. Points
        // at x = 0, 0.6 and 1.2 keep only the first, as both steps are below PointsDifference.
        if (i == 0 || glm::distance(points[i], points[i - 1]) > PointsDifference) kept.push_back(points[i]);
    }
    // The closing point is added after the filter, so it is kept however near the last point lies.
    if (forEdge && !points.empty()) kept.push_back(points.front());
    return kept;
}

MonolithUtility::SplineOffset MonolithUtility::GetSplineOffset(const std::vector<Vector2>& sourcePoints) {
    // The height of the contour sprite is the thickness of the contour, and so the distance by
    // which the outline moves in.
    const float offset = IngameData::Settings().monolith->GetMonolithConturSprite()->Size().y;
    return {MakePointsOffset(sourcePoints, offset), offset};
}

std::vector<Vector2> MonolithUtility::MakePointsOffset(const std::vector<Vector2>& points, float offset) {
    std::vector<Vector2> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Turn turn(points, i);
        // The fallback below uses the end of this shifted edge, which is the source point moved
        // straight along the edge's normal.
        const PointPair arriving = Shifted(turn.arriving, offset);

        // Rounding makes edges that are in line cross somewhere far away, so they are told by their angle.
        Vector2 crossing;
        const bool isMitred = std::abs(turn.angle) >= AnglesDifference &&
                              MathUtility::IsRaysIntersect(arriving, Shifted(turn.leaving, offset), crossing);
        // Exactly one point is added for each source point, mitred or not. Skipping one would
        // shift all later corners against their turns in GetCorners.
        outline.push_back(isMitred ? crossing : arriving.p1);
    }
    return outline;
}

// Taking 90 degrees off the heading points to the right of the edge. An edge that runs along +x
// with magnitude 2 gives (0, -2).
Vector2 MonolithUtility::VectorsNormalOffset(Vector2 v0, Vector2 v1, float magnitude) {
    return Along(magnitude, MathUtility::PositiveAngle(v0, v1) - 90);
}

std::vector<CornerInfo> MonolithUtility::GetCorners(const std::vector<Vector2>& points,
                                                    const std::vector<Vector2>& sourcePoints, float offset) {
    std::vector<CornerInfo> corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The turn is measured on the source points, as the inset outline can have edges that
        // shrank or flipped. Both lists must have the same length.
        const Turn turn(sourcePoints, i);
        const std::optional<float> angle = RoundAngle(turn.angle);
        if (!angle) continue;

        // The snapped angle carries no sign, so the form type is what still tells the direction of
        // the turn.
        const CornerInfo corner(turn.isCounterClockwise ? CornerFormType::Inner : CornerFormType::Outer, points[i],
                                MathUtility::PositiveAngle(turn.arriving), *angle, offset);
        // CornerOffset reads the sprite's size, so a corner without a sprite must not get further.
        if (corner.cornerSprite) corners.push_back(corner);
    }
    return corners;
}

std::optional<float> MonolithUtility::RoundAngle(float angle) {
    for (const AngleAccordance& row : Angles) {
        // The sign is ignored and the rows lie further apart than the tolerance, so at most one
        // can match. A turn of -63.5 is 0.065 from 63.435 and becomes 60; a turn of 100 matches no
        // row and gets no sprite.
        if (std::abs(std::abs(angle) - row.sourceAngle) < AnglesDifference) return row.correctAngle;
    }
    return std::nullopt;
}

float MonolithUtility::CornerAngle(CornerFormType formType, float parentAngle, float cornerAngle) {
    // These angles are settled before the form type is looked at, so they follow the arriving edge
    // for every form.
    if (IsAnyOf(cornerAngle, {30, 120, 135})) return parentAngle;
    if (formType == CornerFormType::None || !IsAnyOf(cornerAngle, {90, 45, 60})) return 0;

    // Two cases need a quarter turn from the arriving edge. With parentAngle 90, an outer 90 gives
    // 0 and an inner 60 gives 180; the other combinations that reach this point keep 90.
    if (formType == CornerFormType::Outer && IsAnyOf(cornerAngle, {90})) return parentAngle - 90;
    if (formType == CornerFormType::Inner && IsAnyOf(cornerAngle, {60})) return parentAngle + 90;
    return parentAngle;
}

// Returns the step from the point on the inset outline to the sprite's position, in directions
// relative to the arriving edge.
Vector2 MonolithUtility::CornerOffset(const CornerInfo& corner) {
    const float width = corner.cornerSprite->Size().x;
    const float halfDiagonal = width * std::numbers::sqrt2_v<float> / 2;
    const float angle = corner.parentAngle;
    const bool isOuter = corner.formType == CornerFormType::Outer;

    if (IsAnyOf(corner.cornerAngle, {90, 45, 60, 30}) && corner.formType != CornerFormType::None) {
        // Half the diagonal at 45 degrees is half the width along each axis. For width 10 and
        // parentAngle 0, an outer corner moves by (5, 5) and an inner one by (-5, 5).
        return Along(halfDiagonal, angle + (isOuter ? 45.0f : 135.0f));
    }
    // Steps back along the edge and then to its left by the contour's thickness. With width 10,
    // tileOffset 4 and parentAngle 0 this is (-9, 4).
    if (IsAnyOf(corner.cornerAngle, {120}) && !isOuter)
        return Along(width - 1, angle + 180) + Along(corner.tileOffset, angle + 90);
    return Along(IsAnyOf(corner.cornerAngle, {120, 135, 150}) ? width / 2 : halfDiagonal, angle);
}

std::pair<Vector3, Vector3> MonolithUtility::GetLeftAndRightNearPoint(const LevelObjectMonolith* monolith,
                                                                      Vector3 anotherObjectPosition) {
    if (!monolith) throw std::invalid_argument("Monolith level object is null");

    const std::vector<SplinePoint>& points = monolith->GetSpline().points;
    std::pair<Vector3, Vector3> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points are taken to world space before measuring, because the other position is given
        // there. The modulo adds the segment that closes the outline.
        const Vector3 left = monolith->transform->TransformPoint(points[i].position);
        const Vector3 right = monolith->transform->TransformPoint(points[(i + 1) % points.size()].position);
        const float distance = CommonUtility::CalculateDistanceFromPointToSegment(anotherObjectPosition, left, right);
        // The strict comparison keeps the earlier segment on a tie, such as a position nearest to
        // a point that two segments share.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = {left, right};
        }
    }
    return nearest;
}

}  // namespace Inkvale
