#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

enum class IntersectState { None = 0, Intersect = 1, Parallel = 2, TheSame = 3, NonIntersect = 4 };

/// The infinite line through two points, as a*x + b*y = c. The coefficients are not normalised, so precisions scale
/// with the distance between the points.
class MathRay {
public:
    static constexpr float DefautEpsilon = 0.0001f;

    MathRay(Vector2 p0, Vector2 p1);
    virtual ~MathRay() = default;

    float A() const { return a; }
    float B() const { return b; }
    float C() const { return c; }

    /// In degrees.
    virtual float Angle() const;
    /// Identical lines count as parallel; `intersect` is then zero.
    virtual IntersectState IntersectRay(const MathRay& otherRay, Vector2& intersect) const;
    virtual bool IsPointLay(Vector2 p, float precision) const;
    bool IsPointLay(Vector2 p) const { return IsPointLay(p, DefautEpsilon); }

private:
    float a;
    float b;
    float c;
};

}  // namespace Inkvale
