#pragma once

#include <cmath>

namespace Inkvale {

/// Clamping, cutting and parity of numbers.
class NumericExtension {
public:
    /// Unlike std::clamp this accepts min > max: the lower bound is tested first.
    template <class T>
    static constexpr T Clamp(const T& value, const T& min, const T& max) {
        if (value < min) return min;
        return max < value ? max : value;
    }

    /// Drops all but `tail` decimal places, towards zero.
    static float Cut(float value, int tail) {
        const float scale = std::pow(10.0f, static_cast<float>(tail));
        return std::trunc(value * scale) / scale;
    }

    static constexpr bool IsEven(int value) { return (value & 1) == 0; }
    static constexpr bool IsOdd(int value) { return !IsEven(value); }
};

}  // namespace Inkvale
