#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Inkvale {

/// One of the nine places in a rectangle.
INKVALE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// From (0, 0) at the bottom left to (1, 1).
inline Vector2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace Inkvale
