#pragma once

#include "engine/base/Math.h"

namespace Inkvale {

/// The system's rules for the size of a splash picture.
class SplashHelperUtility {
public:
    /// Type 0 shrinks to fit and never enlarges, 1 fits inside the screen, 2 fills it. Any other raises.
    static Vector2 CalculateSplashSize(Vector2 textureSize, int splashType);
};

}  // namespace Inkvale
