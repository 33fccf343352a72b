#include "foundation/math/QuadraticFunction.h"

#include <cmath>

#include "foundation/math/CubicFunction.h"

namespace Inkvale {
namespace {

/// Substituting x = t - b/4 leaves t⁴ + pt² + r when the linear term vanishes.
std::vector<float> SolveBiquadratic(float b, float c, float d, float e) {
    const float p = c - 3 * b * b / 8;
    const float r = e - b * d / 4 + b * b * c / 16 - 3 * b * b * b * b / 256;
    const float spread = std::sqrt(p * p - 4 * r);
    const float outer = std::sqrt((spread - p) / 2);
    const float inner = std::sqrt((-p - spread) / 2);
    const float shift = b / 4;
    return {outer - shift, -outer - shift, inner - shift, -inner - shift};
}

}  // namespace

std::vector<float> QuadraticFunction::Solutions(float a, float b, float c, float d, float e) {
    const float q = b * b * b / 8 - b * c / 2 + d;
    if (q == 0) return SolveBiquadratic(b, c, d, e);

    // With three real roots the cubic's first is its smallest, which gives a real `s` if all four roots are real.
    const float y = CubicFunction::Solutions(1, -c, b * d - 4 * e, -(d * d + (b * b - 4 * c) * e)).front();
    const float s = std::sqrt(b * b / 4 - c + y);
    const float rest = b * b / 2 - c - y;
    const float upper = std::sqrt(rest - 2 * q / s);
    const float lower = std::sqrt(rest + 2 * q / s);
    return {(-b / 2 + s + upper) / 2, (-b / 2 + s - upper) / 2, (-b / 2 - s + lower) / 2, (-b / 2 - s - lower) / 2};
}

}  // namespace Inkvale
