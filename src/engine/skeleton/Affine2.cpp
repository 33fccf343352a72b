/*
 * Builds and inverts 2D affine maps held as two axes and an origin.
 */
#include "engine/skeleton/Affine2.h"

namespace Inkvale {

Affine2 Affine2::FromPose(Vector2 position, float degrees, Vector2 scale) {
    const float cosine = std::cos(degrees * DegreesToRadians);
    const float sine = std::sin(degrees * DegreesToRadians);
    return {Vector2(cosine, sine) * scale.x, Vector2(-sine, cosine) * scale.y, position};
}

Affine2 Affine2::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    // A nearly flat map has no usable inverse; the factor 0 then gives zero axes instead of huge
    // or infinite ones.
    const float factor = std::abs(determinant) > 1e-12f ? 1 / determinant : 0;
    Affine2 inverse{Vector2(yAxis.y, -xAxis.y) * factor, Vector2(-yAxis.x, xAxis.x) * factor};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Inkvale
