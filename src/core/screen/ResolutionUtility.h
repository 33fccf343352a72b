#pragma once

#include "engine/base/Rect.h"

namespace Inkvale {

/// Answers questions about the shape of the screen. This platform has neither notches nor tablets.
class ResolutionUtility {
public:
    static constexpr float CommonIPhoneXOffset = 90.0f;

    static constexpr bool IsMonobrowDevice() { return false; }
    static constexpr bool IsIpad() { return false; }
    static constexpr Rect IPhoneXSafeArea() { return {0.0f, 102.0f, 1125.0f, 2202.0f}; }
    static constexpr Rect IPhone7SafeArea() { return IPhoneXSafeArea(); }
};

}  // namespace Inkvale
