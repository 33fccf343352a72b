#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Inkvale {

/// A cell of a grid.
struct Vector2i {
    int x = 0;
    int y = 0;

    static const Vector2i zero, one, left, right, up, down;

    /// Reads what ToString writes. Anything but two pieces gives zero, and a piece that is no number counts as 0.
    static Vector2i Parse(std::string_view text);
    /// Manhattan distance.
    static int Distance(Vector2i first, Vector2i second) {
        return std::abs(first.x - second.x) + std::abs(first.y - second.y);
    }

    Vector3 ConvertToV3() const { return {static_cast<float>(x), static_cast<float>(y), 0}; }
    std::string ToString() const;

    constexpr Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const Vector2i&) const = default;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

}  // namespace Inkvale

template <>
struct std::hash<Inkvale::Vector2i> {
    std::size_t operator()(Inkvale::Vector2i cell) const { return static_cast<std::size_t>(cell.x ^ cell.y); }
};
