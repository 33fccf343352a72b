#pragma once

#include <vector>

namespace Inkvale {

/// Solves equations of the fourth degree in closed form.
class QuadraticFunction {
public:
    /// The four roots of x⁴ + bx³ + cx² + dx + e; `a` is taken to be 1. A root that is not real is NaN.
    static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace Inkvale
