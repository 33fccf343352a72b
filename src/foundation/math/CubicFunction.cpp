/*
 * Finds the real roots by Cardano's method, taking the trigonometric form when there are three
 * distinct ones.
 */
#include "foundation/math/CubicFunction.h"

#include <algorithm>
#include <cmath>

namespace Inkvale {

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    const float a1 = b / a;
    const float a2 = c / a;
    const float a3 = d / a;
    const float q = (a1 * a1 - 3 * a2) / 9;
    const float r = (2 * a1 * a1 * a1 - 9 * a1 * a2 + 27 * a3) / 54;
    const float qCubed = q * q * q;
    const float shift = a1 / 3;

    if (r * r < qCubed) {
        constexpr float ThirdOfTurn = 2.0943952f;
        const float angle = std::acos(std::clamp(r / std::sqrt(qCubed), -1.0f, 1.0f)) / 3;
        const auto root = [&](float turn) { return -2 * std::sqrt(q) * std::cos(angle + turn) - shift; };
        // The angle lies between 0 and a third of pi, so root(0) is the smallest;
        // QuadraticFunction relies on it coming first.
        return {root(0), root(ThirdOfTurn), root(-ThirdOfTurn)};
    }

    const float first = (r >= 0 ? -1.0f : 1.0f) * std::pow(std::abs(r) + std::sqrt(r * r - qCubed), 0.33333334f);
    const float second = first == 0 ? 0 : q / first;
    std::vector<float> roots{first + second - shift};
    // Equal parts mean a double root: x³ - 3x + 2 gives first = second = -1, hence the roots -2
    // and 1.
    if (first != 0 && first == second) roots.push_back(-first - shift);
    return roots;
}

}  // namespace Inkvale
