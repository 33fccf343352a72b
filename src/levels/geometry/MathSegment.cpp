/*
 * Narrows the line tests of MathRay to a segment by also checking x against its ends, which count
 * as inside.
 */
#include "levels/geometry/MathSegment.h"

#include <algorithm>

#include "levels/geometry/MathUtility.h"

namespace Inkvale {

IntersectState MathSegment::IntersectRay(const MathRay& otherRay, Vector2& intersect) const {
    const IntersectState state = MathRay::IntersectRay(otherRay, intersect);
    // When the state becomes NonIntersect, intersect still holds the point where the infinite
    // lines cross.
    return state == IntersectState::Intersect && !Spans(intersect.x) ? IntersectState::NonIntersect : state;
}

bool MathSegment::IsPointLay(Vector2 p, float precision) const {
    return Spans(p.x) && MathRay::IsPointLay(p, precision);
}

// The two points may come in either order, hence the min and max.
bool MathSegment::Spans(float x) const {
    return MathUtility::InRange(std::min(point0.x, point1.x), std::max(point0.x, point1.x), x);
}

}  // namespace Inkvale
