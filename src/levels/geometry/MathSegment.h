#pragma once

#include "levels/geometry/MathRay.h"

namespace Inkvale {

/// The stretch of a line between two points. Only x bounds it, so a vertical segment is as long as its line.
class MathSegment final : public MathRay {
public:
    MathSegment(Vector2 p0, Vector2 p1) : MathRay(p0, p1), point0(p0), point1(p1) {}

    IntersectState IntersectRay(const MathRay& otherRay, Vector2& intersect) const override;
    bool IsPointLay(Vector2 p, float precision) const override;
    using MathRay::IsPointLay;

private:
    bool Spans(float x) const;

    Vector2 point0;
    Vector2 point1;
};

}  // namespace Inkvale
