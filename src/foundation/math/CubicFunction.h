#pragma once

#include <vector>

namespace Inkvale {

/// Solves cubic equations in closed form.
class CubicFunction {
public:
    /// The one to three real roots of ax³ + bx² + cx + d, where a is not 0.
    static std::vector<float> Solutions(float a, float b, float c, float d);
};

}  // namespace Inkvale
