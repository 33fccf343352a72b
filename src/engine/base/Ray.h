#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

/// A half line in the world.
struct Ray {
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    /// Of length 1.
    Vector3 direction;
};

}  // namespace Inkvale
